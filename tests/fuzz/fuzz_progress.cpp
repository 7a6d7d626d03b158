// The database script and the progress file, read as the start-up reads
// them: the input up to its first PLIXO_END line is the database, the rest
// the progress file. The progress file written from them reads back to the
// same progress.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/challenge/challenge.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/test_paths.h"

namespace {

char first[1 << 16];
char second[1 << 16];
char progressPath[512];

// False when the progress file itself defines database entries: the
// written file keeps only what a progress file holds.
bool ReadBoth() {
    Script_Load("script/gui/database.txt", SCRIPT_DATA_ONLY);
    int32_t entries = numCfgUnlockables;
    Cfg_LoadProgress();
    return numCfgUnlockables == entries;
}

// Where the database part ends: after the first line that starts with
// PLIXO_END, or the whole input.
size_t DatabaseLength(const uint8_t* data, size_t size) {
    static const char kEnd[] = "PLIXO_END";
    size_t start = 0;
    while (start < size) {
        size_t end = start;
        while (end < size && data[end] != '\n') {
            end++;
        }
        if (end - start >= sizeof(kEnd) - 1 && memcmp(data + start, kEnd, sizeof(kEnd) - 1) == 0) {
            return end < size ? end + 1 : size;
        }
        start = end + 1;
    }
    return size;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_Start(argc, argv);
    // The challenges take their texts from the demo's GUI strings.
    snprintf(sysDataDir, sizeof(sysDataDir), "%s/content/plixo2/", testSourceDir);
    Challenge_Init();
    snprintf(sysDataDir, sizeof(sysDataDir), "data/");
    snprintf(progressPath, sizeof(progressPath), "user/%s.%s", sysUserName, sysGameWord);
    Fuzz_KeepBaseline(FUZZ_CONFIG | FUZZ_DEFS | FUZZ_TEXTURES | FUZZ_SOUND | FUZZ_GUI | FUZZ_PROGRESS | FUZZ_MAP);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_RestoreBaseline();
    size_t split = DatabaseLength(data, size);
    Fuzz_WriteFile("data/script/gui/database.txt", data, split);
    Fuzz_WriteFile(progressPath, data + split, size - split);
    if (!ReadBoth()) {
        return 0;
    }
    Cfg_Progress();
    Fuzz_ReadFile(progressPath, first, sizeof(first));
    Fuzz_RestoreBaseline();
    ReadBoth();
    Cfg_Progress();
    Fuzz_ReadFile(progressPath, second, sizeof(second));
    if (strcmp(first, second) != 0) {
        Fuzz_Fail("a written progress file reads back differently", first, second);
    }
    return 0;
}
