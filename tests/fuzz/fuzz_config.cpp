// The configuration file, read as the start-up reads the user's file; a
// file that reads writes back to one that reads to the same variables.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/cfg/cfg.h"
#include "platform/script/script.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
char first[1 << 16];
char second[1 << 16];
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_Start(argc, argv);
    Fuzz_KeepBaseline(FUZZ_CONFIG | FUZZ_DEFS | FUZZ_TEXTURES | FUZZ_SOUND | FUZZ_GUI | FUZZ_PROGRESS | FUZZ_MAP);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_RestoreBaseline();
    char path[512];
    Cfg_ConfigPath(path, sizeof(path), "input");
    Fuzz_WriteFile(path, data, size);
    Script_Load(path, SCRIPT_PLAIN);

    Cfg_WriteConfig("first");
    Fuzz_RestoreBaseline();
    Cfg_ConfigPath(path, sizeof(path), "first");
    Script_Load(path, SCRIPT_PLAIN);
    Cfg_WriteConfig("second");
    Fuzz_ReadFile(path, first, sizeof(first));
    Cfg_ConfigPath(path, sizeof(path), "second");
    Fuzz_ReadFile(path, second, sizeof(second));
    if (strcmp(first, second) != 0) {
        Fuzz_Fail("a written configuration reads back differently", first, second);
    }
    return 0;
}
