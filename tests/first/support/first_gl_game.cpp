/*
 * Fills the engine's global tables with the first game's demo, so that a test can draw from a
 * known start. The level and game starters share one loading helper and give up when it fails. The
 * sequence starter loads through LoadDemoGame instead, then sets the clock and the next level
 * itself.
 */
#include "tests/first/support/first_gl_game.h"

#include "effects/effects.h"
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

namespace {

// The game's scripts, textures, game graphics, trigger types and menu.
bool LoadDemoForDrawing() {
    if (!Script_Load("script/game/game.txt", SCRIPT_DATA)) {
        return false;
    }
    Script_LoadGameScripts();
    GL_BuildTextureTable();
    GL_LoadGameGraphics();
    G_InitTriggerTypes();
    GUI_Init();
    return true;
}

}  // namespace

bool StartFirstDemoLevel() {
    if (!LoadDemoForDrawing()) {
        return false;
    }
    bool loaded = Map_Load(Cfg_GetString("map_nextmap"), false, false, true);
    // Cleared even when the level failed to load, which is why the result is held in loaded.
    sysBooting = 0;
    return loaded;
}

bool StartFirstDemoGame(int32_t skill) {
    if (!LoadDemoForDrawing()) {
        return false;
    }
    G_InitHudIcons();
    GL_BuildRotationTable();
    Cfg_Set("user_skill", skill, "");
    sysBooting = 0;
    return FX_LoadEffects();
}

bool StartFirstDemoSequences() {
    if (!LoadDemoGame()) {
        return false;
    }
    GUI_Init();
    sysRealClock = 100000;
    // Zero lies behind the real clock's 100000, so the pointer's showing time is already over.
    inputMouseShowUntil = 0;
    Cfg_Set("map_nextmap", 0, "Level_1-B");
    return true;
}
