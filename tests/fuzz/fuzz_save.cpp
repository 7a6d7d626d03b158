// Save files: read into a state, loaded into a game, and written back; a
// written save reads back to a state that writes the same file.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "tests/fuzz/fuzz_support.h"
#include "world/save.h"

namespace {
char first[1 << 16];
char second[1 << 16];
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_StartOnDemoGame(argc, argv, FUZZ_CONFIG | FUZZ_MAP);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_RestoreBaseline();
    Fuzz_WriteFile("user/saves/input.sav", data, size);
    SaveState state = Save_FileRead("user/saves/input.sav");
    Save_Load("user/saves/input.sav");
    if (!state.valid) {
        return 0;
    }
    Save_FileWrite("user/saves/first.sav", state);
    SaveState again = Save_FileRead("user/saves/first.sav");
    Save_FileWrite("user/saves/second.sav", again);
    Fuzz_ReadFile("user/saves/first.sav", first, sizeof(first));
    Fuzz_ReadFile("user/saves/second.sav", second, sizeof(second));
    // The header line carries the time of writing, which may tick over
    // between the two writes; the rest must match.
    const char* firstBody = strchr(first, '\n');
    const char* secondBody = strchr(second, '\n');
    if (strcmp(firstBody ? firstBody : first, secondBody ? secondBody : second) != 0) {
        Fuzz_Fail("a written save reads back differently", first, second);
    }
    return 0;
}
