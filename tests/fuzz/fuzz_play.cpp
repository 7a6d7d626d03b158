// A level played: the input is loaded as a game loads a level, and a
// player presses keys for a few hundred ticks. The bytes after the line
// that ends the level are the keys, one byte a tick, read round and round:
// bits 0 to 3 walk left and right, jump and crouch, bits 4 to 6 are the
// mouse buttons (fire, alternate fire, use) and bit 7 throws a grenade.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/fuzz/fuzz_support.h"
#include "world/map.h"

namespace {

const int kTicks = 300;
const uint32_t kTickMs = 16;

const int32_t kKeyControls[5] = {CONTROL_LEFT, CONTROL_RIGHT, CONTROL_JUMP, CONTROL_DOWN, CONTROL_GRENADE};
const int kKeyBits[5] = {0, 1, 2, 3, 7};

void Press(int32_t key, bool down) {
    if (key >= 0 && key < INPUT_KEYS) {
        inputKeys[key] = down ? 1 : 0;
    }
}

void PressKeys(uint8_t bits) {
    for (int k = 0; k < 5; k++) {
        Press(inputBindings[kKeyControls[k]], (bits >> kKeyBits[k]) & 1);
    }
    for (int button = 0; button < 3; button++) {
        inputMouse[button] = (bits >> (4 + button)) & 1;
    }
}

// One frame of the game as the frame loop runs it, on a steady clock.
void Tick() {
    gameClocks[CLOCK_REAL] += kTickMs;
    sysRealClock += kTickMs;
    sysTickMs = kTickMs;
    sysFrameMs = kTickMs;
    G_RunFrame();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_StartOnDemoGame(argc, argv, FUZZ_CONFIG | FUZZ_DEFS | FUZZ_TEXTURES | FUZZ_SOUND | FUZZ_MAP);
    Input_LoadBindings();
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
        PressKeys(keys < size ? data[keys + (size_t)t % (size - keys)] : 0);
        Tick();
    }
    return 0;
}
