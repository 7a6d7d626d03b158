#include "tests/first/support/first_gl_game.h"

#include "frontend/gui.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/first/support/demo_game.h"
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

bool StartFirstDemoSequences() {
    if (!LoadDemoGame()) {
        return false;
    }
    GUI_Init();
    sysRealClock = 100000;
    inputMouseShowUntil = 0;
    Cfg_Set("map_nextmap", 0, "Level_1-B");
    return true;
}
