// The program window in its three video modes, its change at run time and
// the fall-back to an 800 x 600 window.
#include <FreeImage.h>
#include <GL/gl.h>

#include <cstdio>

#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"

// Creates, resizes and closes the program window from the shared vid state. Creation and resizing
// both read the configuration first and hold the size to the display. When fullscreen is refused,
// both report it, reset the video state and the saved configuration to a window, and go on
// windowed. Closing depends on a flag that creation sets.
PLIXO_GAME_BEGIN

int32_t vidWidth = VID_SCREEN_WIDTH;
int32_t vidHeight = VID_SCREEN_HEIGHT;
std::atomic<int32_t> vidWindowMode{OS_WINDOWED};
int32_t vidUpscale = 0;
uint8_t vidVsync = 1;
int32_t vidViewportX = 0;
int32_t vidViewportY = 0;

namespace {

const char kFullscreenRefused[] =
    "The requested fullscreen mode is not supported by\nyour video card. Using windowed mode instead.";

// Stands for the registered window class: created with the first window,
// gone once the window has been closed.
bool windowClassRegistered = false;

// The icon picture, below the art folder of the data folder.
const char kIconPicture[] = "gui/icon";
// Icons above this size are scaled down to it.
const int kIconLargest = 128;
uint8_t iconPixels[kIconLargest * kIconLargest * 4];

// Loads the icon picture and hands it to the window. A missing picture is
// reported; the window keeps the system's icon.
void SetWindowIcon() {
    char path[512];
    snprintf(path, sizeof(path), "%sart/%s.tga", sysDataDir, kIconPicture);
    if (!OS_FileExists(path)) {
        // Second place to look; path is overwritten, so the load below takes whichever file was
        // found.
        snprintf(path, sizeof(path), SYS_FALLBACK_FOLDER "art/%s.tga", kIconPicture);
    }
    FIBITMAP* loaded = OS_FileExists(path) ? FreeImage_Load(FIF_TARGA, path, TARGA_DEFAULT) : nullptr;
    if (!loaded) {
        Sys_Warning("Image not found", kIconPicture, "Sys_CreateWindow", "");
        return;
    }
    // The copy below reads four bytes per pixel, so other depths are converted first. The loaded
    // picture is freed whether or not the conversion worked.
    FIBITMAP* picture = FreeImage_ConvertTo32Bits(loaded);
    FreeImage_Unload(loaded);
    int width = picture ? (int)FreeImage_GetWidth(picture) : 0;
    int height = picture ? (int)FreeImage_GetHeight(picture) : 0;
    if (picture && (width > kIconLargest || height > kIconLargest)) {
        // Both sides become 128 even if only one was too large: 256 x 64 turns into 128 x 128.
        // This keeps the copy inside iconPixels.
        FIBITMAP* scaled = FreeImage_Rescale(picture, kIconLargest, kIconLargest, FILTER_BILINEAR);
        FreeImage_Unload(picture);
        picture = scaled;
        width = height = kIconLargest;
    }
    if (!picture || width <= 0 || height <= 0) {
        Sys_Warning("Image not found", kIconPicture, "Sys_CreateWindow", "");
        if (picture) {
            FreeImage_Unload(picture);
        }
        return;
    }
    // FreeImage keeps the bottom row first and its own channel order.
    for (int y = 0; y < height; y++) {
        const BYTE* line = FreeImage_GetScanLine(picture, height - 1 - y);
        for (int x = 0; x < width; x++) {
            // Rows are packed by the picture's own width, not by kIconLargest, as width and height
            // are what the window is told.
            uint8_t* out = &iconPixels[((size_t)y * (size_t)width + (size_t)x) * 4];
            out[0] = line[x * 4 + FI_RGBA_RED];
            out[1] = line[x * 4 + FI_RGBA_GREEN];
            out[2] = line[x * 4 + FI_RGBA_BLUE];
            out[3] = line[x * 4 + FI_RGBA_ALPHA];
        }
    }
    FreeImage_Unload(picture);
    OS_SetWindowIcon(iconPixels, width, height);
}

}  // namespace

void Sys_ResetViewport() {
    // A clear ignores the viewport, so the borders around a centred virtual screen are wiped too.
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(vidViewportX, vidViewportY, VID_SCREEN_WIDTH, VID_SCREEN_HEIGHT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void Sys_ResetVideo() {
    vidViewportX = 0;
    vidViewportY = 0;
    vidWidth = VID_SCREEN_WIDTH;
    vidHeight = VID_SCREEN_HEIGHT;
    vidWindowMode = OS_WINDOWED;
    vidUpscale = 0;
    Cfg_Set("vid_upscale", 0, "");
    Cfg_Set("vid_windowmode", OS_WINDOWED, "");
    Cfg_Set("vid_width", VID_SCREEN_WIDTH, "");
    Cfg_Set("vid_height", VID_SCREEN_HEIGHT, "");
    // Saved at once, so the next start does not ask for the refused mode again.
    Cfg_WriteConfig(sysUserName);
}

bool Sys_CreateWindow() {
    Sys_ReadVideoCvars();
    if (!OS_InitVideo(SYS_PROGRAM_WORD)) {
        Sys_Error("Failed to register the window class", "Sys_CreateWindow", false);
        return false;
    }
    windowClassRegistered = true;
    // Must follow the reading of the variables, whose sizes it cuts; fullscreen sizes are left
    // alone.
    Sys_HoldWindowToDisplay("Sys_CreateWindow");
    Sys_Printf("Creating application window...");
    OS_ShowCursor(false);

    OSWindowResult result = OS_CreateWindow(SYS_PROGRAM_WORD, vidWindowMode, vidWidth, vidHeight);
    if (result == OS_WINDOW_MODE_REFUSED) {
        Sys_Error(kFullscreenRefused, "Sys_CreateWindow", false);
        Sys_ResetVideo();
        // Uses the sizes Sys_ResetVideo has just put back, not those that were refused. The checks
        // below judge whichever attempt came last.
        result = OS_CreateWindow(SYS_PROGRAM_WORD, OS_WINDOWED, vidWidth, vidHeight);
    }
    if (result == OS_WINDOW_NO_PIXEL_FORMAT) {
        Sys_Error("Can't find a suitable pixel format", "Sys_CreateWindow", true);
        return false;
    }
    if (result != OS_WINDOW_OK) {
        Sys_Error("Failed to create application window", "Sys_CreateWindow", true);
        return false;
    }
    SetWindowIcon();
    Input_ClipCursor(true, true);
    return true;
}

void Sys_Resize() {
    Sys_ReadVideoCvars();
    Sys_HoldWindowToDisplay("Sys_Resize");
    OS_ShowCursor(false);
    if (vidWindowMode == OS_FULLSCREEN &&
        OS_SetWindowMode(OS_FULLSCREEN, vidWidth, vidHeight) != OS_WINDOW_OK) {
        Sys_Error(kFullscreenRefused, "Sys_Resize", false);
        Sys_ResetVideo();
    }
    // Deliberately no else: after a refusal Sys_ResetVideo has set the mode to windowed, so this
    // branch also carries out the fall-back.
    if (vidWindowMode != OS_FULLSCREEN) {
        OS_SetWindowMode(vidWindowMode, vidWidth, vidHeight);
    }
    // Comes after the mode change, since a refusal moves the viewport origin.
    Sys_ResetViewport();
    Input_ClipCursor(true, true);
}

void Sys_KillWindow() {
    Sys_Printf("\t- Closing window");
    if (OS_HasWindow()) {
        OS_DestroyWindow();
    }
    // Set once OS_InitVideo succeeds, even if no window followed. A second call without a new
    // creation ends here with an error.
    if (!windowClassRegistered) {
        Sys_Error("Failed to unregister window class", "Sys_KillWindow", false);
        return;
    }
    windowClassRegistered = false;
}

PLIXO_GAME_END
