// Game scripts through the script reader with every keyword. INCLUDE
// lines fill the include list but are not followed: the list is read only
// when the game starts.
#include <cstddef>
#include <cstdint>

#include "platform/script/script.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_StartOnDemoGame(argc, argv, FUZZ_CONFIG | FUZZ_DEFS | FUZZ_TEXTURES | FUZZ_SOUND | FUZZ_GUI | FUZZ_PROGRESS | FUZZ_MAP);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_RestoreBaseline();
    Fuzz_WriteFile("input.txt", data, size);
    Script_Load("input.txt", SCRIPT_PLAIN);
    return 0;
}
