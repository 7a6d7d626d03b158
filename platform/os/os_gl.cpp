// OpenGL services of the window system: entry points by name, the swap
// interval, the drawable size and the desktop's display mode.
#include <GL/glx.h>
#include <SDL.h>

#include <cstring>

#include "platform/os/os.h"

PLIXO_GAME_BEGIN

namespace {

// Room for the two names the engine looks for.
char swapExtensions[64];

OSGLHooks glHooks = {};

bool HasWord(const char* list, const char* word) {
    size_t length = strlen(word);
    const char* at = list;
    while ((at = strstr(at, word)) != nullptr) {
        bool starts = at == list || at[-1] == ' ';
        bool ends = at[length] == '\0' || at[length] == ' ';
        if (starts && ends) {
            return true;
        }
        at += length;
    }
    return false;
}

}  // namespace

void* OS_GL_GetProcAddress(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

void OS_GL_SetHooks(const OSGLHooks* hooks) {
    glHooks = hooks ? *hooks : OSGLHooks{};
}

const char* OS_GL_SwapExtensions() {
    if (glHooks.swapExtensions) {
        return glHooks.swapExtensions();
    }
    if (!SDL_GL_GetCurrentContext()) {
        return nullptr;
    }
    swapExtensions[0] = '\0';
    Display* display = glXGetCurrentDisplay();
    if (!display) {
        // Not a GLX context (EGL under Wayland): EGL always offers a swap
        // interval, but no adaptive one that can be asked for.
        snprintf(swapExtensions, sizeof(swapExtensions), "WGL_EXT_swap_control");
        return swapExtensions;
    }
    const char* glx = glXQueryExtensionsString(display, DefaultScreen(display));
    if (!glx) {
        return swapExtensions;
    }
    bool control = HasWord(glx, "GLX_EXT_swap_control") || HasWord(glx, "GLX_MESA_swap_control") ||
                   HasWord(glx, "GLX_SGI_swap_control");
    bool tear = HasWord(glx, "GLX_EXT_swap_control_tear");
    snprintf(swapExtensions, sizeof(swapExtensions), "%s%s", control ? "WGL_EXT_swap_control " : "",
             control && tear ? "WGL_EXT_swap_control_tear" : "");
    return swapExtensions;
}

bool OS_GL_SetSwapInterval(int interval) {
    int (*set)(int) = glHooks.setSwapInterval ? glHooks.setSwapInterval : SDL_GL_SetSwapInterval;
    if (set(interval) == 0) {
        return true;
    }
    return interval == -1 && set(1) == 0;
}

void OS_GL_DrawableSize(int* width, int* height) {
    *width = 0;
    *height = 0;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (window) {
        SDL_GL_GetDrawableSize(window, width, height);
    }
}

bool OS_DesktopSize(int* width, int* height) {
    // The configuration start-up asks before the window exists, so the
    // video subsystem may have to be brought up (and down) for the question.
    bool started = false;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return false;
        }
        started = true;
    }
    // Without a display SDL may fall back to a driver that only pretends to
    // have a screen; its made-up size is no desktop.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool real = driver && strcmp(driver, "offscreen") != 0 && strcmp(driver, "dummy") != 0;
    SDL_DisplayMode mode;
    bool found = real && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0;
    if (found) {
        *width = mode.w;
        *height = mode.h;
    }
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return found;
}

PLIXO_GAME_END
