// WEAPON, CANNONFODDER, FLOOR and THEME lines of the game scripts, read on
// top of the demo game's definitions.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_support.h"

namespace {
const char* const kKeywords[] = {"WEAPON", "CANNONFODDER", "FLOOR", "THEME", nullptr};
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_StartOnDemoGame(argc, argv, FUZZ_DEFS | FUZZ_SOUND);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_ReadInputScript(data, size, kKeywords);
    return 0;
}
