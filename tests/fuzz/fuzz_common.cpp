// What every fuzz target of either game shares: its file arguments, a
// private working folder, the engine's start, the demo game and the input
// written as a file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "world/map.h"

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

// Options of libFuzzer whose value is a path.
const char* const kPathOptions[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict=", nullptr};

std::vector<std::string> arguments;
std::vector<char*> argumentPointers;

std::string Absolute(const std::string& path) {
    return path.empty() || path[0] == '/' ? path : (fs::current_path() / path).string();
}

}  // namespace

void Fuzz_MakePathsAbsolute(int* argc, char*** argv) {
    bool prefix = false;
    for (int i = 0; i < *argc; i++) {
        std::string arg = (*argv)[i];
        if (i > 0 && arg[0] != '-') {
            arg = Absolute(arg);
        }
        for (const char* const* option = kPathOptions; *option; option++) {
            size_t n = strlen(*option);
            if (arg.compare(0, n, *option) == 0) {
                arg = *option + Absolute(arg.substr(n));
                prefix = prefix || strcmp(*option, "-artifact_prefix=") == 0;
            }
        }
        arguments.push_back(arg);
    }
    if (!prefix) {
        arguments.push_back("-artifact_prefix=" + fs::current_path().string() + "/");
    }
    for (std::string& arg : arguments) {
        argumentPointers.push_back(arg.data());
    }
    argumentPointers.push_back(nullptr);
    *argc = (int)arguments.size();
    *argv = argumentPointers.data();
}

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

void Fuzz_LoadDemoGame() {
#if PLIXO_GAME == 2
    snprintf(sysDataDir, sizeof(sysDataDir), "%s/content/plixo2/", testSourceDir);
#else
    snprintf(sysDataDir, sizeof(sysDataDir), "%s/content/data/", testSourceDir);
#endif
    if (!Script_Load("script/game/game.txt", SCRIPT_DATA_ONLY)) {
        fprintf(stderr, "fuzz: no demo game below %s\n", sysDataDir);
        abort();
    }
    Script_LoadGameScripts();
    G_InitTriggerTypes();
    // What the game start picks from the scripts for a level to start.
    gameSparkDef = G_EntityIndex(Cfg_GetString("user_fx_spark"));
#if PLIXO_GAME == 2
    gamePlayerDef = G_EntityIndex(Cfg_GetString("user_player"));
#endif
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
