#include "tests/fuzz/fuzz_keys.h"

#include <cstring>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"

namespace {

const uint32_t kTickMs = 16;
const int32_t kKeys[5] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_ENTER};

}  // namespace

size_t Fuzz_KeysStart(const uint8_t* data, size_t size) {
    const char marker[] = "PLIXO_END";
    const size_t length = sizeof(marker) - 1;
    for (size_t i = 0; i + length <= size; i++) {
        if (memcmp(data + i, marker, length) != 0) {
            continue;
        }
        size_t k = i + length;
        while (k < size && data[k] != '\n') {
            k++;
        }
        return k < size ? k + 1 : size;
    }
    return size;
}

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
}
