// The command line: "+name value" items, then the user profile and the
// data folder they choose.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/cfg/cfg.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_Start(argc, argv);
    Fuzz_KeepBaseline(FUZZ_CONFIG);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_RestoreBaseline();
    // The program gets its command line as one string.
    static char line[8192];
    size_t n = size < sizeof(line) - 1 ? size : sizeof(line) - 1;
    memcpy(line, data, n);
    line[n] = 0;
    Cfg_ParseCommandLine(line);
    return 0;
}
