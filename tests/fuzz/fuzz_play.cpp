// A level played: the input is loaded as a game loads a level, and a
// player presses keys for a few hundred ticks. The bytes after the line
// that ends the level are the keys, one byte a tick, read round and round:
// bits 0 to 3 walk left and right, jump and crouch, bits 4 to 6 are the
// mouse buttons (fire, alternate fire, use) and bit 7 throws a grenade.
// What is left is then drawn and broken for a few frames.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/fuzz_world.h"
#include "tests/render/draw_recorder.h"
#include "world/map.h"

namespace {

const int kTicks = 300;
const int kFrames = 8;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_StartOnDemoGame(argc, argv, FUZZ_CONFIG | FUZZ_DEFS | FUZZ_TEXTURES | FUZZ_SOUND | FUZZ_MAP);
    Input_LoadBindings();
    // No window: the drawing goes to the recorder.
    DrawRecorder::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_RestoreBaseline();
    Fuzz_WriteFile("maps/input.map", data, size);
    Cfg_Set("user_mapdir", 0, "maps/");
    memset(inputKeys, 0, sizeof(inputKeys));
    memset(inputMouse, 0, sizeof(inputMouse));
    if (!Map_Load("input", false, false, true, false)) {
        return 0;
    }
    size_t keys = Fuzz_KeysStart(data, size);
    for (int t = 0; t < kTicks; t++) {
        Fuzz_LevelTick(keys < size ? data[keys + (size_t)t % (size - keys)] : 0, CONTROL_GRENADE);
    }
    Fuzz_DrawAndBreak(kFrames);
    return 0;
}
