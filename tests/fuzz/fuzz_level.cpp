// Level files, read as a game reads them and as the editor reads them.
// Both reads write the same file, and that file reads back (in one mode or
// the other, by the input's length) to tables that write it unchanged: one
// save settles a level for good. A file that also defines entities,
// themes, floors or fodder lists is read but not checked: what its lines
// name changes with the definitions beside them.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "editor/editor.h"
#include "platform/cfg.h"
#include "platform/script.h"
#include "tests/fuzz/fuzz_support.h"
#include "world/map.h"

namespace {

char written[3][1 << 18];

void ReadLevel(const char* path, bool editor) {
    Fuzz_RestoreBaseline();
    editActive = editor ? 1 : 0;
    Script_Load(path, SCRIPT_PLAIN);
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

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_Start();
    Fuzz_LoadDemoGame();
    Fuzz_KeepBaseline(FUZZ_CONFIG | FUZZ_DEFS | FUZZ_TEXTURES | FUZZ_SOUND | FUZZ_MAP);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_RestoreBaseline();
    Fuzz_WriteFile("input.map", data, size);
    ReadLevel("input.map", false);
    if (Fuzz_DefinitionsAdded()) {
        return 0;
    }
    WriteLevel("game", written[0]);
    ReadLevel("input.map", true);
    WriteLevel("editor", written[1]);
    if (strcmp(written[0], written[1]) != 0) {
        Fuzz_Fail("a level read in a game and in the editor writes differently", written[0], written[1]);
    }
    ReadLevel("maps/game.map", size % 2 == 1);
    WriteLevel("again", written[2]);
    if (strcmp(written[0], written[2]) != 0) {
        Fuzz_Fail("a written level reads back differently", written[0], written[2]);
    }
    return 0;
}
