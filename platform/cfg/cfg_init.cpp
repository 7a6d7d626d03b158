// Cfg_Init: the whole configuration, built on the main thread before the
// window exists. A game's own steps come from its cfg.h.
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

void ReadColor(float* color, const char* r, const char* g, const char* b) {
    G_SetColor(color, (float)Cfg_GetInt(r) / 255.0f, (float)Cfg_GetInt(g) / 255.0f,
               (float)Cfg_GetInt(b) / 255.0f);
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
    Cfg_ReadChallenges();

    Cfg_ResetOnRequest();

    Cfg_ReadUserFile();

    Cfg_ReadDatabase();
    // Developer mode and cheats turn achievements off: the switches are
    // known before the progress file, which is then neither written nor
    // changed.
    Sys_ReadSwitches();
    Cfg_LoadProgress();

    if (!Script_Load(SCRIPT_MAIN_GAME, SCRIPT_DATA_ONLY)) {
        Sys_Error("Game cannot be identified", "Cfg_Init", false);
        return false;
    }
    Cfg_TakeGameScriptValues();

    G_SetColor(cfgWhiteColor, 0.95f, 0.95f, 0.95f);
    ReadColor(cfgGuiColor, "user_color_gui_r", "user_color_gui_g", "user_color_gui_b");
    ReadColor(cfgTextColor, "user_color_text_r", "user_color_text_g", "user_color_text_b");
    return true;
}

PLIXO_GAME_END
