// Cfg_Init: the whole configuration, built on the main thread before the
// window exists.
#include <cstdio>

#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

namespace {

void ReadColor(float* color, const char* r, const char* g, const char* b) {
    color[0] = (float)Cfg_GetInt(r) / 255.0f;
    color[1] = (float)Cfg_GetInt(g) / 255.0f;
    color[2] = (float)Cfg_GetInt(b) / 255.0f;
}

}  // namespace

bool Cfg_Init(const char* commandLine) {
    Sys_Printf("\t- Initializing configuration");
    Cfg_RegisterVariables();
    CPLIXO_GetDesktopResolution();

    if (!Cfg_ReadDefaultsFile()) {
        return false;
    }

    Cfg_ParseCommandLine(commandLine);
    Challenge_Init();

    Cfg_ResetOnRequest();

    Cfg_ReadUserFile();

    Script_Load("script/gui/database.txt", SCRIPT_DATA_ONLY);
    Cfg_LoadProgress();

    if (!Script_Load("script/game/game.txt", SCRIPT_DATA_ONLY)) {
        Sys_Error("Game cannot be identified", "Cfg_Init", false);
        return false;
    }

    cfgWhiteColor[0] = cfgWhiteColor[1] = cfgWhiteColor[2] = 0.95f;
    ReadColor(cfgGuiColor, "user_color_gui_r", "user_color_gui_g", "user_color_gui_b");
    ReadColor(cfgTextColor, "user_color_text_r", "user_color_text_g", "user_color_text_b");
    return true;
}

PLIXO_GAME_END
