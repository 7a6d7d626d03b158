// A first-game sequence played and drawn: the input is loaded as the game
// loads a sequence script, then ticked and drawn into the draw recorder
// for a few hundred frames while a player walks its buttons and presses
// them. The bytes after the line that ends the script are the keys, one
// byte a tick, read round and round (see Fuzz_SequenceTick). The scene
// left is then drawn and broken for a few frames.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/fuzz/fuzz_keys.h"
#include "tests/render/draw_recorder.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/fuzz_world.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace fs = std::filesystem;

namespace {

const int kTicks = 300;
const int kFrames = 8;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_StartEngine();
    fs::create_directories("script/sequences");
    Cfg_Set("user_mapdir", 0, "maps/");
    G_InitTriggerTypes();
    Str_Copy(sysDataDir, "", sizeof(sysDataDir));
    GUI_ParseString("GUISTR +go GO Go_on -");
    DrawRecorder::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input((const char*)data, size);
    WriteTextFile("script/sequences/input.txt", input);
    memset(inputKeys, 0, sizeof(inputKeys));
    memset(inputKeysUsed, 0, sizeof(inputKeysUsed));
    memset(gameClocks, 0, sizeof(gameClocks));
    seqActive = 0;
    guiActive = 0;
    editActive = 0;
    Seq_Load("input");
    size_t keys = Fuzz_KeysStart(data, size);
    // The ticks end where the game would leave the sequence: a level, or
    // the menu, which the menu's own targets cover.
    for (int t = 0; t < kTicks && seqActive && !guiActive; t++) {
        Fuzz_SequenceTick(keys < size ? data[keys + (size_t)t % (size - keys)] : 0);
        if (!seqActive || guiActive) {
            break;
        }
        DrawRecorder::Clear();
        Seq_Draw(t % 2 == 0);
    }
    // The scene it built, drawn and broken.
    if (seqActive && !guiActive) {
        Fuzz_DrawAndBreak(kFrames);
    }
    return 0;
}
