#include "tests/fuzz/fuzz_play_input.h"

#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/fuzz/fuzz_keys.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/fuzz_world.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

const int kTicks = 300;
const int kFrames = 8;

// The log is a link to nowhere unless PLIXO_FUZZ_LOG keeps it.
bool logNowhere = false;

bool LoadInput() {
#if PLIXO_GAME == 2
    return Map_Load("input", false, false, true, false);
#else
    return Map_Load("input", false, false, true);
#endif
}

}  // namespace

void Fuzz_StartPlayTarget() {
    logNowhere = !Fuzz_StartEngine();
    Fuzz_StartPlay();
}

void Fuzz_StartPlay() {
    // The whole engine, not only what a level file fills: play leaves its
    // mark in far more (the player, the clocks, the random generator, the
    // effects and the trigger guards), and an input that starts from an
    // earlier one's world plays another game than it does alone. The
    // reset and the demo game's scripts cost little beside the play.
    ResetEngineState();
    // A log sent nowhere stays started, so that its link is kept; a kept
    // one starts over with each input, as it does with each process.
    sysLogStarted = logNowhere ? 1 : 0;
    Cfg_RegisterVariables();
    GL_BuildRotationTable();
    Cfg_Set("user_mapdir", 0, "maps/");
    Fuzz_LoadDemoGame();
    Input_LoadBindings();
    // No window: the drawing goes to the recorder.
    DrawRecorder::Install();
}

void Fuzz_PlayInput(const uint8_t* data, size_t size) {
    Fuzz_StartPlay();
    Fuzz_WriteFile("maps/input.map", data, size);
    if (!LoadInput()) {
        return;
    }
#if PLIXO_GAME == 2
    const int32_t bit7Control = CONTROL_GRENADE;
#else
    const int32_t bit7Control = CONTROL_PEEK;
#endif
    size_t keys = Fuzz_KeysStart(data, size);
    for (int t = 0; t < kTicks; t++) {
        Fuzz_LevelTick(keys < size ? data[keys + (size_t)t % (size - keys)] : 0, bit7Control);
    }
    Fuzz_DrawAndBreak(kFrames);
}
