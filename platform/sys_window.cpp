// The program window in its three video modes, its change at run time and
// the fall-back to an 800 x 600 window.
#include <GL/gl.h>

#include "platform/cfg.h"
#include "platform/input.h"
#include "platform/os/os.h"
#include "platform/sys.h"

// Holds the video state and carries the window through creation, mode change and closing. The
// configuration is read into the vid variables first, and the window calls then work from those. A
// refused fullscreen mode resets both the variables and the saved configuration, after which the
// same call goes on with a plain window.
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

void ResetViewport() {
    // Clearing is not limited by the viewport, so the area outside the virtual screen is blanked
    // as well.
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(vidViewportX, vidViewportY, VID_SCREEN_WIDTH, VID_SCREEN_HEIGHT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

}  // namespace

void Sys_ResetVideo() {
    vidViewportX = 0;
    vidViewportY = 0;
    vidWidth = VID_SCREEN_WIDTH;
    vidHeight = VID_SCREEN_HEIGHT;
    vidWindowMode = OS_WINDOWED;
    vidUpscale = 0;
    // The configuration must follow the variables: the next Sys_ReadVideoCvars would otherwise
    // bring the old mode back.
    Cfg_Set("vid_upscale", 0, "");
    Cfg_Set("vid_windowmode", OS_WINDOWED, "");
    Cfg_Set("vid_width", VID_SCREEN_WIDTH, "");
    Cfg_Set("vid_height", VID_SCREEN_HEIGHT, "");
    Cfg_WriteConfig(sysUserName);
}

bool Sys_CreateWindow() {
    Sys_ReadVideoCvars();
    if (!OS_InitVideo()) {
        Sys_Error("Failed to register the window class", "Sys_CreateWindow", false);
        return false;
    }
    // Marks what Sys_KillWindow has to undo, even when creating the window fails below.
    windowClassRegistered = true;
    Sys_Printf("Creating application window...");
    OS_ShowCursor(false);

    OSWindowResult result = OS_CreateWindow(SYS_PROGRAM_WORD, vidWindowMode, vidWidth, vidHeight);
    if (result == OS_WINDOW_MODE_REFUSED) {
        Sys_Error(kFullscreenRefused, "Sys_CreateWindow", false);
        Sys_ResetVideo();
        // The sizes were replaced by Sys_ResetVideo, so this attempt does not repeat the refused
        // ones.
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
    Input_ClipCursor(true, true);
    return true;
}

void Sys_Resize() {
    Sys_ReadVideoCvars();
    OS_ShowCursor(false);
    if (vidWindowMode == OS_FULLSCREEN &&
        OS_SetWindowMode(OS_FULLSCREEN, vidWidth, vidHeight) != OS_WINDOW_OK) {
        Sys_Error(kFullscreenRefused, "Sys_Resize", false);
        Sys_ResetVideo();
    }
    // Reached for an ordinary windowed change and also after a refusal, because the reset has
    // changed vidWindowMode.
    if (vidWindowMode != OS_FULLSCREEN) {
        OS_SetWindowMode(vidWindowMode, vidWidth, vidHeight);
    }
    ResetViewport();
    Input_ClipCursor(true, true);
}

void Sys_KillWindow() {
    Sys_Printf("\t- Closing window");
    if (OS_HasWindow()) {
        OS_DestroyWindow();
    }
    // A call with no successful OS_InitVideo since the last close reports an error and changes
    // nothing more.
    if (!windowClassRegistered) {
        Sys_Error("Failed to unregister window class", "Sys_KillWindow", false);
        return;
    }
    windowClassRegistered = false;
}
