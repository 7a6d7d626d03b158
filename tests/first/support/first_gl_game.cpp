#include "tests/first/support/first_gl_game.h"

#include "frontend/gui.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "world/map.h"

bool StartFirstDemoLevel() {
    if (!Script_Load("script/game/game.txt", SCRIPT_DATA)) {
        return false;
    }
    Script_LoadGameScripts();
    GL_BuildTextureTable();
    GL_LoadGameGraphics();
    G_InitTriggerTypes();
    GUI_Init();
    bool loaded = Map_Load(Cfg_GetString("map_nextmap"), false, false, true);
    sysBooting = 0;
    return loaded;
}
