// A first-game level played: the input is loaded as the game loads a level
// on the demo game's definitions, and a player presses keys for a few
// hundred ticks while the enemies think, aim and attack and the cannon
// fodder comes. The bytes after the line that ends the level are the keys,
// one byte a tick, read round and round: bits 0 to 3 walk left and right,
// jump and crouch, bits 4 to 6 are the mouse buttons (fire, alternate fire,
// use) and bit 7 peeks. What is left is then drawn and broken for a few
// frames.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/fuzz_world.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace fs = std::filesystem;

namespace {

const int kTicks = 300;
const int kFrames = 8;

// What the demo game's start leaves, put back before every input: a level
// may define entities, themes and variables of its own.
struct Baseline {
    int32_t entityDefs, themes, textures, includes;
    std::vector<CVar> vars;
    int32_t numVars;
    std::vector<FodderList> fodder;
    std::vector<WeaponSlot> weapons;
} baseline;

void KeepBaseline() {
    baseline.entityDefs = numEntityDefs;
    baseline.themes = numThemes;
    baseline.textures = numGlTextures;
    baseline.includes = numScriptIncludes;
    baseline.vars.assign(cfgVars, cfgVars + CFG_MAX_VARS);
    baseline.numVars = numCfgVars;
    baseline.fodder.assign(fodderLists, fodderLists + FODDER_MAX_LISTS);
    baseline.weapons.assign(weaponSlots, weaponSlots + WEAPON_MAX_SLOTS);
}

void RestoreBaseline() {
    numEntityDefs = baseline.entityDefs;
    numThemes = baseline.themes;
    numGlTextures = baseline.textures;
    numScriptIncludes = baseline.includes;
    std::copy(baseline.vars.begin(), baseline.vars.end(), cfgVars);
    numCfgVars = baseline.numVars;
    std::copy(baseline.fodder.begin(), baseline.fodder.end(), fodderLists);
    std::copy(baseline.weapons.begin(), baseline.weapons.end(), weaponSlots);
    themeCurrent = 0;
    sysStartRequest = 0;
    editActive = 0;
    memset(inputKeys, 0, sizeof(inputKeys));
    memset(inputMouse, 0, sizeof(inputMouse));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_StartEngine();
    GL_BuildRotationTable();
    snprintf(sysDataDir, sizeof(sysDataDir), "%s/content/data/", testSourceDir);
    if (!Script_Load("script/game/game.txt", SCRIPT_DATA_ONLY)) {
        fprintf(stderr, "fuzz: no demo game below %s\n", sysDataDir);
        abort();
    }
    Script_LoadGameScripts();
    G_InitTriggerTypes();
    gameSparkDef = G_EntityIndex(Cfg_GetString("user_fx_spark"));
    Input_LoadBindings();
    Cfg_Set("user_mapdir", 0, "maps/");
    KeepBaseline();
    // No window: the drawing goes to the recorder.
    DrawRecorder::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RestoreBaseline();
    Fuzz_WriteFile("maps/input.map", data, size);
    if (!Map_Load("input", false, false, true)) {
        return 0;
    }
    size_t keys = Fuzz_KeysStart(data, size);
    for (int t = 0; t < kTicks; t++) {
        Fuzz_LevelTick(keys < size ? data[keys + (size_t)t % (size - keys)] : 0, CONTROL_PEEK);
    }
    Fuzz_DrawAndBreak(kFrames);
    return 0;
}
