/*
 * Runs the start steps in order and gives up at an unreadable game script, before the texture
 * table and trigger types are built.
 */
#include "tests/first/support/demo_game.h"

#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "tests/support/test_support.h"
#include "world/map.h"

bool LoadDemoGame() {
    AssembleRunFolder();
    Cfg_RegisterVariables();
    if (!Script_Load("script/game/game.txt", SCRIPT_DATA)) {
        return false;
    }
    Script_LoadGameScripts();
    GL_BuildTextureTable();
    G_InitTriggerTypes();
    return true;
}

bool LoadDemoGameOnSkill(int32_t skill) {
    if (!LoadDemoGame()) {
        return false;
    }
    GL_BuildRotationTable();
    // Comes after LoadDemoGame, which registers the variables.
    Cfg_Set("user_skill", skill, "");
    return true;
}
