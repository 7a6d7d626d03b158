// Reading the video variables into the window's video state.
#include <cstdio>

#include "platform/cfg/cfg.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

void Sys_ReadVideoCvars() {
    vidWidth = Cfg_GetInt("vid_width");
    vidHeight = Cfg_GetInt("vid_height");
    int32_t mode = Cfg_GetInt("vid_windowmode");
    // A mode from a hand-edited file that names none of the three is a
    // window.
    vidWindowMode = (mode >= OS_WINDOWED && mode <= OS_BORDERLESS) ? mode : OS_WINDOWED;
    vidUpscale = Cfg_GetInt("vid_upscale");
    vidVsync = Cfg_GetInt("vid_vsync") > 0 ? 1 : 0;
    // A window too small or too large for the system takes the virtual
    // screen's own size.
    if (vidWidth < 1 || vidHeight < 1 || vidWidth > 16384 || vidHeight > 16384) {
        vidWidth = VID_SCREEN_WIDTH;
        vidHeight = VID_SCREEN_HEIGHT;
    }
    Sys_PlaceViewport();
}

void Sys_PlaceViewport() {
    vidViewportX = (vidWidth - VID_SCREEN_WIDTH) / 2;
    vidViewportY = (vidHeight - VID_SCREEN_HEIGHT) / 2;
}

namespace {

void HoldSide(int32_t* side, int32_t display, const char* name, const char* reporter) {
    if (*side > display) {
        char read[16];
        snprintf(read, sizeof(read), "%d", (int)*side);
        Sys_Warning("Setting out of range", name, reporter, read);
        *side = display;
    }
}

}  // namespace

void Sys_HoldWindowToDisplay(const char* reporter) {
    int width = 0;
    int height = 0;
    if (vidWindowMode == OS_FULLSCREEN || !OS_WindowDisplaySize(&width, &height)) {
        return;
    }
    HoldSide(&vidWidth, width, "vid_width", reporter);
    HoldSide(&vidHeight, height, "vid_height", reporter);
    Sys_PlaceViewport();
}

PLIXO_GAME_END
