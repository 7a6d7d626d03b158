// A sequence played: the input is loaded as the game loads a sequence
// script, and a player walks its buttons and presses them for a few
// hundred ticks, each tick drawn through the recording draw layer. The
// bytes after the line that ends the script are the keys, one byte a tick,
// read round and round: bits 0 to 3 press up, down, left and right, bit 4
// Enter and bit 5 clicks where the pointer stands. The scene left is then
// drawn and broken for a few frames.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/fuzz_world.h"
#include "tests/render/draw_recorder.h"

namespace {

const int kTicks = 300;
const int kFrames = 8;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_Start(argc, argv);
    Fuzz_LoadDemoGame();
    // The demo's button texts, then the sequences are read from the working
    // folder, where each input is written.
    Script_Load("script/gui/gui_sequences.txt", SCRIPT_DATA_ONLY);
    Str_Copy(sysDataDir, "", sizeof(sysDataDir));
    Fuzz_KeepBaseline(FUZZ_CONFIG | FUZZ_DEFS | FUZZ_TEXTURES | FUZZ_SOUND | FUZZ_GUI | FUZZ_MAP);
    // No window: the drawing goes to the recorder, cleared after each frame.
    DrawRecorder::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_RestoreBaseline();
    Fuzz_WriteFile("script/sequences/input.txt", data, size);
    memset(inputKeys, 0, sizeof(inputKeys));
    memset(inputKeysUsed, 0, sizeof(inputKeysUsed));
    seqActive = 0;
    guiActive = 0;
    Seq_Load("input");
    size_t keys = Fuzz_KeysStart(data, size);
    // The ticks end where the game would leave the sequence: a level, or
    // the menu, which the menu's own targets cover.
    for (int t = 0; t < kTicks && seqActive && !guiActive; t++) {
        Fuzz_SequenceTick(keys < size ? data[keys + (size_t)t % (size - keys)] : 0);
    }
    // The scene it built, drawn and broken.
    if (seqActive && !guiActive) {
        Fuzz_DrawAndBreak(kFrames);
    }
    return 0;
}
