#include "tests/world/world_test_support.h"

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/cfg.h"
#include "platform/gl.h"
#include "platform/script.h"
#include "world/map.h"

std::string WorldFixture(const std::string& name) {
    return std::string(PLIXO_SOURCE_DIR) + "/tests/world/fixtures/" + name;
}

void LoadTestWorld() {
    Cfg_RegisterVariables();
    GL_BuildRotationTable();
    // The texture folder scan registers these before any script is read.
    GL_GetTexture("(fade)", false, true, false);
    GL_GetTexture("brick_wall", false, true, false);
    GL_GetTexture("metal", false, true, false);
    Script_Load(WorldFixture("world.txt").c_str(), SCRIPT_PLAIN);
    G_InitTriggerTypes();
}

bool LoadTestLevel(const std::string& path) {
    bool read = Script_Load(path.c_str(), SCRIPT_PLAIN);
    Map_TakeLevelValues();
    return read;
}
