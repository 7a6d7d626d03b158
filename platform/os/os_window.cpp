// The program window, its display modes and cursor, and the OpenGL context.
// Window calls belong to the main thread; a call from the game thread is
// handed to the main thread's event pump and waited for.
#include <signal.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/os/os.h"
#include "platform/os/os_internal.h"

// Owns one SDL window and one OpenGL context. Most public window functions pack their arguments
// into a request on the stack and pass it with a matching OnMain body to RunOnMainThread, which
// runs it at once on the main thread or parks it in a single slot until OS_RunPendingMainCall
// picks it up. Results come back through the same request. OS_InitVideo has to come before a
// window can be made, and a window before a context. The context functions skip the hand-over and
// work on the calling thread.
PLIXO_GAME_BEGIN

namespace {

// Atomic because OS_SdlWindow, OS_HasWindow and the context functions read it on whatever thread
// calls them, while CreateOnMain and DestroyOnMain change it.
std::atomic<SDL_Window*> osWindow{nullptr};
SDL_GLContext osContext = nullptr;
bool videoStarted = false;
bool cursorConfined = false;
std::atomic<uint32_t> swapCount{0};
std::atomic<bool> stopBeforeShow{false};

std::mutex threadLock;
bool mainThreadKnown = false;
std::thread::id mainThread;

// One window call waiting for the main thread.
std::mutex callLock;
std::condition_variable callChanged;
void (*callBody)(void*) = nullptr;
void* callContext = nullptr;
// True from the hand-over until the caller has woken with its result, so a second caller can't
// overwrite the slot or its finished flag in between.
bool callWaiting = false;
bool callFinished = false;

// Returns only after the body has run, which is why callers can pass pointers to their own locals
// as context. From another thread it blocks until the main thread reaches OS_RunPendingMainCall,
// so the main thread must not be waiting for that caller meanwhile.
void RunOnMainThread(void (*body)(void*), void* context) {
    if (OS_OnMainThread()) {
        body(context);
        return;
    }
    std::unique_lock<std::mutex> lock(callLock);
    callChanged.wait(lock, [] { return !callWaiting; });
    callBody = body;
    callContext = context;
    callWaiting = true;
    callFinished = false;
    // The lock is still held here, so a main thread that wakes at once can't look at the slot
    // before the wait below releases it.
    OS_WakeEventLoop();
    callChanged.wait(lock, [] { return callFinished; });
    callWaiting = false;
    // Callers queued for the slot sleep on the same condition as the one waiting for its result,
    // so all are woken and each checks its own predicate.
    callChanged.notify_all();
}

// Looks for an exact size match on the window's display, or on display 0 without a window or when
// its display is unknown. If SDL reports an error instead of a count, the number is negative, the
// loop doesn't run and the mode counts as missing.
bool FindExactMode(SDL_Window* window, int width, int height, SDL_DisplayMode* out) {
    int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    if (display < 0) {
        display = 0;
    }
    int count = SDL_GetNumDisplayModes(display);
    // Modes come sorted by bits per pixel first, so the first match is the
    // deepest.
    for (int i = 0; i < count; i++) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0 && mode.w == width && mode.h == height) {
            *out = mode;
            return true;
        }
    }
    return false;
}

// SDL chooses the window's pixel format from these when the window is created, so they must be set
// before SDL_CreateWindow; later changes don't alter an existing window.
void SetGlAttributes() {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

// Full screen demands a display mode of exactly the requested size and is refused before the
// window is touched if there is none. The other modes take any size and differ only in border and
// position.
OSWindowResult ApplyMode(SDL_Window* window, int mode, int width, int height) {
    if (mode == OS_FULLSCREEN) {
        SDL_DisplayMode display;
        if (!FindExactMode(window, width, height, &display)) {
            return OS_WINDOW_MODE_REFUSED;
        }
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowSize(window, width, height);
        SDL_SetWindowPosition(window, 0, 0);
        if (SDL_SetWindowDisplayMode(window, &display) != 0 ||
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0) {
            return OS_WINDOW_MODE_REFUSED;
        }
        SDL_SetWindowAlwaysOnTop(window, SDL_TRUE);
        return OS_WINDOW_OK;
    }
    // Full screen is left first, so that the border, size and position below apply to an ordinary
    // window.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowBordered(window, mode == OS_WINDOWED ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowSize(window, width, height);
    if (mode == OS_WINDOWED) {
        SDL_SetWindowPosition(window, 25, 70);
    } else {
        SDL_SetWindowPosition(window, 0, 0);
    }
    SDL_SetWindowAlwaysOnTop(window, SDL_FALSE);
    return OS_WINDOW_OK;
}

struct WindowRequest {
    const char* title;
    int mode;
    int width;
    int height;
    OSWindowResult result;
};

// The new window, or null with the reason in the request.
SDL_Window* MakeWindow(WindowRequest* request) {
    SetGlAttributes();
    // Created hidden so that mode changes happen out of sight; ShowOnMain makes it visible later.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    int x = 0;
    int y = 0;
    if (request->mode == OS_WINDOWED) {
        x = 25;
        y = 70;
    } else {
        flags |= SDL_WINDOW_BORDERLESS;
    }
    SDL_DisplayMode display;
    // Checked before a window exists, so an impossible size costs no window creation. With a null
    // window the search uses display 0.
    if (request->mode == OS_FULLSCREEN && !FindExactMode(nullptr, request->width, request->height, &display)) {
        request->result = OS_WINDOW_MODE_REFUSED;
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(request->title, x, y, request->width, request->height, flags);
    if (!window) {
        // Tell a missing OpenGL format apart from a window system that
        // cannot make windows at all.
        SDL_Window* plain = SDL_CreateWindow(request->title, x, y, request->width, request->height,
                                             SDL_WINDOW_HIDDEN);
        if (plain) {
            SDL_DestroyWindow(plain);
            request->result = OS_WINDOW_NO_PIXEL_FORMAT;
        }
        // If the plain window failed too, the result keeps the OS_WINDOW_FAILED that CreateOnMain
        // stored.
        return nullptr;
    }
    if (request->mode == OS_FULLSCREEN && ApplyMode(window, OS_FULLSCREEN, request->width, request->height) != OS_WINDOW_OK) {
        SDL_DestroyWindow(window);
        request->result = OS_WINDOW_MODE_REFUSED;
        return nullptr;
    }
    request->result = OS_WINDOW_OK;
    return window;
}

void CreateOnMain(void* context) {
    WindowRequest* request = (WindowRequest*)context;
    // Stands for each early exit that gives no better reason: video not started, a window already
    // present, no display, or no window of either kind.
    request->result = OS_WINDOW_FAILED;
    // A window nobody can see would leave the game running invisibly.
    if (!videoStarted || osWindow.load() || !OS_HasDisplay()) {
        return;
    }
    // Another program may destroy the window before SDL is done making it.
    OS_ExpectNewWindow();
    SDL_Window* window = MakeWindow(request);
    OS_WatchGoneWindow(window);
    osWindow = window;
}

void SetModeOnMain(void* context) {
    WindowRequest* request = (WindowRequest*)context;
    SDL_Window* window = osWindow.load();
    request->result = window ? ApplyMode(window, request->mode, request->width, request->height) : OS_WINDOW_FAILED;
}

void DestroyOnMain(void*) {
    // Cleared before the window is destroyed, so a thread that reads the pointer from now on finds
    // null. A second destroy finds null as well and does nothing.
    SDL_Window* window = osWindow.exchange(nullptr);
    if (window) {
        OS_ForgetGoneWindow();
        if (cursorConfined) {
            SDL_SetRelativeMouseMode(SDL_FALSE);
            cursorConfined = false;
        }
        SDL_DestroyWindow(window);
    }
}

void ShowOnMain(void*) {
    SDL_Window* window = osWindow.load();
    // Showing waits for the window system to say the window is shown, which
    // it never says of a window another program destroyed.
    if (window && !OS_WindowGone()) {
        // A test destroys the window here, as another program may just
        // after the look.
        if (stopBeforeShow.exchange(false)) {
            // Stops the whole process until something sends it SIGCONT. The exchange above has
            // already cleared the flag, so it happens once per request.
            raise(SIGSTOP);
        }
        // Showing alone leaves a minimised window minimised.
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) {
            SDL_RestoreWindow(window);
        }
        SDL_ShowWindow(window);
        SDL_RaiseWindow(window);
        // Refused by some window managers; the window works without it.
        SDL_SetWindowInputFocus(window);
    }
}

void MinimizeOnMain(void*) {
    if (SDL_Window* window = osWindow.load()) {
        SDL_MinimizeWindow(window);
    }
}

// Leaves full screen without changing the window's size, border or always-on-top state; a window
// that isn't full screen is left alone.
void RestoreDesktopOnMain(void*) {
    SDL_Window* window = osWindow.load();
    if (window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) {
        SDL_SetWindowFullscreen(window, 0);
    }
}

void ShowCursorOnMain(void* context) {
    if (videoStarted) {
        SDL_ShowCursor(*(bool*)context ? SDL_ENABLE : SDL_DISABLE);
    }
}

void ConfineOnMain(void* context) {
    bool confine = *(bool*)context;
    SDL_Window* window = osWindow.load();
    // Without a window the request is dropped, not remembered, so it must be made again once a
    // window exists. A repeated request changes nothing.
    if (!window || confine == cursorConfined) {
        return;
    }
    SDL_SetWindowGrab(window, confine ? SDL_TRUE : SDL_FALSE);
    SDL_SetRelativeMouseMode(confine ? SDL_TRUE : SDL_FALSE);
    cursorConfined = confine;
}

struct IconRequest {
    const uint8_t* rgba;
    int width;
    int height;
};

void SetIconOnMain(void* context) {
    IconRequest* request = (IconRequest*)context;
    SDL_Window* window = osWindow.load();
    if (!window || request->width <= 0 || request->height <= 0) {
        return;
    }
    // The surface borrows the caller's pixels, four bytes each with no row padding, so a 32 pixel
    // wide icon has rows of 128 bytes. SDL_SetWindowIcon keeps its own copy, and freeing the
    // surface leaves the caller's buffer alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom((void*)request->rgba, request->width,
                                                              request->height, 32, request->width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}

void MinimizedOnMain(void* context) {
    SDL_Window* window = osWindow.load();
    *(bool*)context = window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

void ClientRectOnMain(void* context) {
    int* rect = (int*)context;
    // Without a window the caller gets four zeros. Otherwise the last two values are width and
    // height, not the right and bottom edges.
    rect[0] = rect[1] = rect[2] = rect[3] = 0;
    if (SDL_Window* window = osWindow.load()) {
        SDL_GetWindowPosition(window, &rect[0], &rect[1]);
        SDL_GetWindowSize(window, &rect[2], &rect[3]);
    }
}

struct DisplaySizeRequest {
    int width;
    int height;
    bool found;
};

void DisplaySizeOnMain(void* context) {
    DisplaySizeRequest* request = (DisplaySizeRequest*)context;
    SDL_Window* window = osWindow.load();
    // Falls back to display 0 without a window or when SDL can't tell which display the window is
    // on.
    int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    SDL_Rect bounds;
    request->found = OS_HasDisplay() && SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) == 0 &&
                     bounds.w > 0 && bounds.h > 0;
    if (request->found) {
        request->width = bounds.w;
        request->height = bounds.h;
    }
}

}  // namespace

SDL_Window* OS_SdlWindow() {
    return osWindow.load();
}

void OS_RememberMainThread() {
    std::lock_guard<std::mutex> guard(threadLock);
    if (!mainThreadKnown) {
        mainThread = std::this_thread::get_id();
        mainThreadKnown = true;
    }
}

bool OS_OnMainThread() {
    std::lock_guard<std::mutex> guard(threadLock);
    // Until OS_RememberMainThread has run, every thread counts as the main one, so window calls
    // run directly instead of waiting for a pump that may not exist.
    return !mainThreadKnown || std::this_thread::get_id() == mainThread;
}

// The main thread's half of RunOnMainThread. It does nothing when the slot is empty, or when the
// call has run but its caller hasn't yet woken to free the slot.
void OS_RunPendingMainCall() {
    std::unique_lock<std::mutex> lock(callLock);
    if (!callWaiting || callFinished) {
        return;
    }
    void (*body)(void*) = callBody;
    void* context = callContext;
    // The body runs without the lock; callWaiting stays true, so other callers keep waiting and
    // the slot isn't refilled.
    lock.unlock();
    body(context);
    lock.lock();
    callFinished = true;
    callChanged.notify_all();
}

// The first call makes its thread the main one, unless one is already remembered. After success
// further calls return true and ignore windowClass; after a failure the start can be tried again.
bool OS_InitVideo(const char* windowClass) {
    OS_RememberMainThread();
    if (videoStarted) {
        return true;
    }
    // The program minimises itself when a full-screen window loses the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // SDL reads the class names from its environment when the video starts.
    if (windowClass && windowClass[0]) {
        setenv("SDL_VIDEO_X11_WMCLASS", windowClass, 1);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass, 1);
    }
    // Before the video starts: the X driver keeps the handler it finds and
    // puts it back as it ends, when its connections are closed and the
    // errors still on their way come in; and the connections it opens are
    // to outlive a server that ends.
    OS_HandleXErrors();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    videoStarted = true;
    OS_StartEventHooks();
    return true;
}

// False before the video starts and with SDL's offscreen and dummy drivers, which draw nothing a
// user could see. CreateOnMain then refuses to make a window.
bool OS_HasDisplay() {
    const char* driver = videoStarted ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver && strcmp(driver, "offscreen") != 0 && strcmp(driver, "dummy") != 0;
}

void OS_ShutdownVideo() {
    if (!videoStarted) {
        return;
    }
    // Called directly rather than through RunOnMainThread, so this belongs on the main thread. The
    // window has to go before the video subsystem that made it.
    DestroyOnMain(nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted = false;
}

OSWindowResult OS_CreateWindow(const char* title, int mode, int width, int height) {
    WindowRequest request = {title, mode, width, height, OS_WINDOW_FAILED};
    RunOnMainThread(CreateOnMain, &request);
    return request.result;
}

OSWindowResult OS_SetWindowMode(int mode, int width, int height) {
    WindowRequest request = {nullptr, mode, width, height, OS_WINDOW_FAILED};
    RunOnMainThread(SetModeOnMain, &request);
    return request.result;
}

void OS_DestroyWindow() {
    RunOnMainThread(DestroyOnMain, nullptr);
}

bool OS_HasWindow() {
    return osWindow.load() != nullptr;
}

void OS_ShowWindow() {
    RunOnMainThread(ShowOnMain, nullptr);
}

void OS_StopBeforeFirstShow() {
    stopBeforeShow = true;
}

bool OS_WindowMinimized() {
    bool minimized = false;
    RunOnMainThread(MinimizedOnMain, &minimized);
    return minimized;
}

void OS_SetWindowIcon(const uint8_t* rgba, int width, int height) {
    IconRequest request = {rgba, width, height};
    RunOnMainThread(SetIconOnMain, &request);
}

void OS_MinimizeWindow() {
    RunOnMainThread(MinimizeOnMain, nullptr);
}

void OS_RestoreDesktopMode() {
    RunOnMainThread(RestoreDesktopOnMain, nullptr);
}

void OS_ShowCursor(bool show) {
    RunOnMainThread(ShowCursorOnMain, &show);
}

void OS_ConfineCursor(bool confine) {
    RunOnMainThread(ConfineOnMain, &confine);
}

void OS_WindowClientRect(int32_t rect[4]) {
    int values[4];
    RunOnMainThread(ClientRectOnMain, values);
    for (int i = 0; i < 4; i++) {
        rect[i] = values[i];
    }
}

// Leaves width and height untouched when it returns false, so callers must check the result before
// using them.
bool OS_WindowDisplaySize(int* width, int* height) {
    DisplaySizeRequest request = {0, 0, false};
    RunOnMainThread(DisplaySizeOnMain, &request);
    if (request.found) {
        *width = request.width;
        *height = request.height;
    }
    return request.found;
}

bool OS_GL_CreateContext() {
    SDL_Window* window = osWindow.load();
    // SDL reads the window's visual from an answer a window that is gone
    // never gets.
    if (!window || osContext || OS_WindowGone()) {
        return false;
    }
    // SDL also makes the new context current on the calling thread. Another thread needs
    // OS_GL_MakeCurrent before it can draw, after this one has let go of it.
    osContext = SDL_GL_CreateContext(window);
    return osContext != nullptr;
}

bool OS_GL_MakeCurrent() {
    SDL_Window* window = osWindow.load();
    return window && osContext && SDL_GL_MakeCurrent(window, osContext) == 0;
}

void OS_GL_DeleteContext() {
    if (!osContext) {
        return;
    }
    // Detaches the context from this thread before deleting it. This works after the window is
    // destroyed too, since SDL accepts a null window together with a null context.
    SDL_GL_MakeCurrent(osWindow.load(), nullptr);
    SDL_GL_DeleteContext(osContext);
    osContext = nullptr;
}

void OS_GL_SwapBuffers() {
    // Counted even when there is no window or context to swap, so the count follows calls rather
    // than frames shown.
    swapCount++;
    SDL_Window* window = osWindow.load();
    if (window && osContext) {
        SDL_GL_SwapWindow(window);
    }
}

uint32_t OS_GL_SwapCount() {
    return swapCount.load();
}

PLIXO_GAME_END
