/*
 * Turns one byte of fuzz input into held keys and mouse buttons, then runs a game frame on them.
 * Both ticks set the input state before the frame and share clocks that move on by a fixed step,
 * so timing follows the number of ticks and not the speed of the machine.
 */
#include "tests/fuzz/fuzz_keys.h"

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/render/draw_recorder.h"

namespace {

const uint32_t kTickMs = 16;
const int32_t kKeys[5] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_ENTER};

// One frame of the game as the frame loop runs it, on a steady clock.
void RunFrame() {
    gameClocks[CLOCK_REAL] += kTickMs;
    sysRealClock += kTickMs;
    sysTickMs = kTickMs;
    sysFrameMs = kTickMs;
    G_RunFrame();
}

// A binding outside the key table is ignored, not written past its end.
void Press(int32_t key, bool down) {
    if (key >= 0 && key < INPUT_KEYS) {
        inputKeys[key] = down ? 1 : 0;
    }
}

}  // namespace

void Fuzz_LevelTick(uint8_t bits, int32_t bit7Control) {
    const int32_t controls[5] = {CONTROL_LEFT, CONTROL_RIGHT, CONTROL_JUMP, CONTROL_DOWN, bit7Control};
    const int bitOf[5] = {0, 1, 2, 3, 7};
    for (int k = 0; k < 5; k++) {
        Press(inputBindings[controls[k]], (bits >> bitOf[k]) & 1);
    }
    for (int button = 0; button < 3; button++) {
        inputMouse[button] = (bits >> (4 + button)) & 1;
    }
    RunFrame();
}

void Fuzz_SequenceTick(uint8_t bits) {
    for (int k = 0; k < 5; k++) {
        bool down = (bits >> k) & 1;
        // A fresh press clears the used mark and a key still held keeps it, so this has to run
        // before inputKeys changes.
        inputKeysUsed[kKeys[k]] = down && !inputKeys[kKeys[k]] ? 0 : inputKeysUsed[kKeys[k]];
        inputKeys[kKeys[k]] = down ? 1 : 0;
    }
    RunFrame();
    if ((bits >> 5) & 1 && seqActive && !guiActive) {
        Seq_ActivateButton();
    }
    // The frame as the loop draws it while the sequence runs.
    if (seqActive && !guiActive) {
        Seq_Draw(false);
        DrawRecorder::Clear();
    }
}
