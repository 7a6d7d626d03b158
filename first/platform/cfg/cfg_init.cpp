// The first game's own step of Cfg_Init: the loading screen's text the game
// script may set.
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

void Cfg_TakeGameScriptValues() {
    char info[CFG_STRING_LENGTH];
    Str_Copy(info, Cfg_GetString("user_info"), sizeof(info));
    GL_TextToGlyphs(info);
    Cfg_Set("user_info", 0, info);
}

PLIXO_GAME_END
