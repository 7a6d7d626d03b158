#include "tests/support/test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os/os.h"
#include "platform/sys/sys.h"

namespace fs = std::filesystem;

void WriteTextFile(const std::string& path, const std::string& content) {
    fs::path p(path);
    if (p.has_parent_path()) {
        fs::create_directories(p.parent_path());
    }
    std::ofstream out(path, std::ios::binary);
    out << content;
}

std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool FileExists(const std::string& path) {
    return fs::exists(path);
}

std::string ReadLog() {
    return ReadTextFile("user/log." SYS_PROGRAM_WORD ".txt");
}

std::vector<std::string> ReadLogLines() {
    std::vector<std::string> lines;
    std::stringstream text(ReadLog());
    std::string line;
    while (std::getline(text, line)) {
        lines.push_back(line);
    }
    return lines;
}

void AssembleRunFolder() {
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(fs::path(PLIXO_SOURCE_DIR) / "content", ".", options);
    fs::path generated = fs::path(PLIXO_BINARY_DIR) / "generated";
    if (fs::exists(generated)) {
        fs::copy(generated, ".", options);
    }
    fs::create_directories("user");
}

void EngineTest::SetUp() {
    char cwd[4096];
    previousFolder = getcwd(cwd, sizeof(cwd)) ? cwd : ".";
    std::string pattern = (fs::temp_directory_path() / "plixo-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    ASSERT_NE(mkdtemp(buffer.data()), nullptr);
    folder = buffer.data();
    ASSERT_EQ(chdir(folder.c_str()), 0);
    fs::create_directories("user");
    ResetEngineState();
}

void EngineTest::TearDown() {
    ResetEngineState();
    if (chdir(previousFolder.c_str()) != 0) {
        ADD_FAILURE() << "cannot return to " << previousFolder;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

namespace FakeClock {
namespace {
uint32_t now = 0;
uint32_t Milliseconds() {
    return now;
}
int64_t Counter() {
    return now;
}
void Sleep(uint32_t milliseconds) {
    now += milliseconds;
}
}  // namespace

void Install(uint32_t startMilliseconds) {
    now = startMilliseconds;
    OSTimeHooks hooks = {};
    hooks.milliseconds = Milliseconds;
    hooks.counter = Counter;
    hooks.frequency = 1000;
    hooks.sleep = Sleep;
    OS_SetTimeHooks(&hooks);
}

void Uninstall() {
    OS_SetTimeHooks(nullptr);
}

void Advance(uint32_t milliseconds) {
    now += milliseconds;
}

uint32_t Now() {
    return now;
}
}  // namespace FakeClock
