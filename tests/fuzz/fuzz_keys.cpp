#include "tests/fuzz/fuzz_keys.h"

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/render/draw_recorder.h"

namespace {

const uint32_t kTickMs = 16;
const int32_t kKeys[5] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_ENTER};

}  // namespace

void Fuzz_SequenceTick(uint8_t bits) {
    for (int k = 0; k < 5; k++) {
        bool down = (bits >> k) & 1;
        inputKeysUsed[kKeys[k]] = down && !inputKeys[kKeys[k]] ? 0 : inputKeysUsed[kKeys[k]];
        inputKeys[kKeys[k]] = down ? 1 : 0;
    }
    gameClocks[CLOCK_REAL] += kTickMs;
    sysRealClock += kTickMs;
    sysTickMs = kTickMs;
    sysFrameMs = kTickMs;
    G_RunFrame();
    if ((bits >> 5) & 1 && seqActive && !guiActive) {
        Seq_ActivateButton();
    }
    // The frame as the loop draws it while the sequence runs.
    if (seqActive && !guiActive) {
        Seq_Draw(false);
        DrawRecorder::Clear();
    }
}
