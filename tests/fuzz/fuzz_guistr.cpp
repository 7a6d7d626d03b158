// GUISTR rows of the GUI scripts, and the look-ups that read them.
#include <cstddef>
#include <cstdint>

#include "frontend/gui.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
const char* const kKeywords[] = {"GUISTR", nullptr};
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_Start(argc, argv);
    Fuzz_KeepBaseline(FUZZ_GUI);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_RestoreBaseline();
    Fuzz_WriteFile("input.txt", data, size);
    Fuzz_ReadScript("input.txt", kKeywords);
    for (int32_t i = 0; i < numGuiStrings && i < 4; i++) {
        GUI_FindString(guiStrings[i].key);
    }
    return 0;
}
