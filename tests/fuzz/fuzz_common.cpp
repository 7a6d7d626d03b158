// What every fuzz target of either game shares: a private working folder,
// the engine's start and the input written as a file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

std::string workFolder;

void RemoveWorkFolder() {
    if (workFolder.empty()) {
        return;
    }
    std::error_code ignored;
    fs::remove_all(workFolder, ignored);
}

}  // namespace

void Fuzz_EnterWorkFolder() {
    // A memory-backed folder where there is one: every input is a file.
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : nullptr;
    std::string pattern = (base ? fs::path(base) : fs::temp_directory_path()) / "plixo-fuzz-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    if (!mkdtemp(buffer.data())) {
        perror("mkdtemp");
        abort();
    }
    workFolder = buffer.data();
    if (chdir(workFolder.c_str()) != 0) {
        perror("chdir");
        abort();
    }
    atexit(RemoveWorkFolder);
    fs::create_directories("user/saves");
    fs::create_directories("maps");
}

void Fuzz_WriteFile(const char* path, const uint8_t* data, size_t size) {
    FILE* f = fopen(path, "wb");
    if (!f) {
        fs::path p(path);
        if (p.has_parent_path()) {
            fs::create_directories(p.parent_path());
        }
        f = fopen(path, "wb");
    }
    if (!f) {
        perror(path);
        abort();
    }
    if (size) {
        fwrite(data, 1, size, f);
    }
    fclose(f);
}

bool Fuzz_StartEngine() {
    Fuzz_EnterWorkFolder();
    ResetEngineState();
    // The log goes nowhere: a report per bad line would cost more than the
    // input. PLIXO_FUZZ_LOG keeps it, for looking at one input.
    bool keepLog = getenv("PLIXO_FUZZ_LOG") != nullptr;
    if (!keepLog) {
        fs::create_symlink("/dev/null", "user/log." SYS_PROGRAM_WORD ".txt");
    }
    Cfg_RegisterVariables();
    return keepLog;
}

size_t Fuzz_KeysStart(const uint8_t* data, size_t size) {
    const char marker[] = "PLIXO_END";
    const size_t length = sizeof(marker) - 1;
    for (size_t i = 0; i + length <= size; i++) {
        if (memcmp(data + i, marker, length) != 0) {
            continue;
        }
        size_t k = i + length;
        while (k < size && data[k] != '\n') {
            k++;
        }
        return k < size ? k + 1 : size;
    }
    return size;
}
