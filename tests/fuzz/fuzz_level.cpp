// Level files, read as a game reads them and as the editor reads them. A
// level written from what one mode read reads back in the other mode to
// tables that write the same file: one save settles a level for good, and
// both modes read it alike. A file that also defines entities,
// themes, floors or fodder lists is read but not checked: what its lines
// name changes with the definitions beside them. Last, every input is
// loaded as a game loads a level, the map build runs on it, and what it
// built is drawn and broken for a few frames.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/script/script.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/fuzz_world.h"
#include "tests/render/draw_recorder.h"
#include "world/map.h"

namespace {

const int kFrames = 8;

char written[2][1 << 18];

void ReadLevel(const char* path, bool editor) {
    Fuzz_RestoreBaseline();
    Map_ForgetCuts();
    editActive = editor ? 1 : 0;
    Script_Load(path, SCRIPT_LEVEL);
    Map_TakeLevelValues();
}

// Writes the tables as maps/<name>.map into out.
void WriteLevel(const char* name, char* out) {
    // The level's own CVAR lines may have moved the level folder.
    Cfg_Set("user_mapdir", 0, "maps/");
    Map_Write(name);
    char path[64];
    snprintf(path, sizeof(path), "maps/%s.map", name);
    Fuzz_ReadFile(path, out, sizeof(written[0]));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_StartOnDemoGame(argc, argv, FUZZ_CONFIG | FUZZ_DEFS | FUZZ_TEXTURES | FUZZ_SOUND | FUZZ_MAP);
    // No window: the drawing goes to the recorder.
    DrawRecorder::Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_RestoreBaseline();
    Fuzz_WriteFile("input.map", data, size);
    // The input's length picks which mode reads it; the other reads it back.
    bool editorFirst = size % 2 == 1;
    ReadLevel("input.map", editorFirst);
    if (!Fuzz_DefinitionsAdded()) {
        WriteLevel("first", written[0]);
        ReadLevel("maps/first.map", !editorFirst);
        WriteLevel("second", written[1]);
        // What was written takes more kept lines than what was read (each
        // setting line the writer adds is one): read back past their room,
        // the level is cut, and knows it.
        if (!Map_CutFrom(mapName, nullptr, 0) && strcmp(written[0], written[1]) != 0) {
            Fuzz_Fail(editorFirst ? "a level written in the editor reads back differently in a game"
                                  : "a level written in a game reads back differently in the editor",
                      written[0], written[1]);
        }
    }
    Fuzz_RestoreBaseline();
    Fuzz_WriteFile("maps/input.map", data, size);
    Cfg_Set("user_mapdir", 0, "maps/");
    if (Map_Load("input", false, false, true, false)) {
        Fuzz_DrawAndBreak(kFrames);
    }
    return 0;
}
