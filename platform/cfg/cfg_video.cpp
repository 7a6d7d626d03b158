// The list of screen sizes the video settings offer.
#include <cstdio>

#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

VideoMode vidModes[VID_MAX_MODES];
// Row 0 is the desktop's mode, measured at start-up.
int32_t numVidModes = 1;

namespace {

// Aspect indexes: 4:3, 16:9, 16:10 and 64:27.
const int32_t kLastAspect = 3;

}  // namespace

void Cfg_ParseRez(const char* line) {
    VideoMode mode;
    // A mode the settings could not show or the window could not take is
    // no mode at all.
    if (G_ScanLine(line, "ddd", &mode.aspect, &mode.width, &mode.height) != 3 || mode.aspect < 0 ||
        mode.aspect > kLastAspect || mode.width <= 0 || mode.height <= 0) {
        char text[128] = "";
        sscanf(line, "%127[^\n]", text);
        Sys_Warning("Invalid video mode", text, "Cfg_ParseRez", "");
        return;
    }
    if (numVidModes >= VID_MAX_MODES) {
        Sys_WarningInt("Video modes full", VID_MAX_MODES, "Cfg_ParseRez", "");
        return;
    }
    vidModes[numVidModes++] = mode;
}

int32_t Cfg_FindVideoMode(int32_t width, int32_t height) {
    for (int i = 0; i < numVidModes; i++) {
        if (vidModes[i].width == width && vidModes[i].height == height) {
            return i;
        }
    }
    return -1;
}

int32_t Cfg_VideoModeValue(int32_t width, int32_t height) {
    int32_t index = Cfg_FindVideoMode(width, height);
    return index >= 0 ? vidModes[index].aspect : 0;
}

PLIXO_GAME_END
