// ENTITY blocks of the game scripts, read on top of the demo game's
// definitions so that references between definitions resolve.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_support.h"

namespace {
const char* const kKeywords[] = {"ENTITY", nullptr};
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_Start(argc, argv);
    Fuzz_LoadDemoGame();
    Fuzz_KeepBaseline(FUZZ_DEFS | FUZZ_TEXTURES | FUZZ_SOUND | FUZZ_PROGRESS);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_RestoreBaseline();
    Fuzz_WriteFile("input.txt", data, size);
    Fuzz_ReadScript("input.txt", kKeywords);
    return 0;
}
