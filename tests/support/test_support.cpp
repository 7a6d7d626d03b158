#include "tests/support/test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/cfg.h"
#include "platform/gl.h"
#include "platform/os/os.h"
#include "platform/script.h"
#include "platform/sys.h"
#include "platform/util.h"
#include "render/render.h"
#include "world/map.h"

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

void ResetEngineState() {
    sysLogStarted = 0;
    sysBooting = 1;
    sysStartRequest = 3;
    sysUglyHack = 0;
    sysRealClock = 0;
    snprintf(sysUserName, sizeof(sysUserName), "System");
    snprintf(sysGameWord, sizeof(sysGameWord), SYS_PROGRAM_WORD);
    snprintf(sysDataDir, sizeof(sysDataDir), SYS_DATA_FOLDER);
    sysModActive = 0;
    numCfgVars = 0;
    cfgProgressFirst = 0;
    cfgSlotVarFirst = 0;
    numVidModes = 1;
    numScriptIncludes = 0;
    numGuiNotices = 0;
    seqActive = 0;
    OS_SetTimeHooks(nullptr);
    OS_SetRandomHook(nullptr);
    OS_GL_SetHooks(nullptr);
    OS_SeedRandom(1);

    // Graphics base and the state it reads.
    vidWidth = 800;
    vidHeight = 600;
    vidViewportX = 0;
    vidViewportY = 0;
    vidUpscale = 1;
    vidVsync = 1;
    vidFrames = 1;
    sysReady = 0;
    G_SetColor(cfgGuiColor, 0.0f, 1.0f, 0.0f);
    glHasShaders = 0;
    glHasFramebuffers = 0;
    glHasRectTextures = 0;
    glHasSwapControl = 0;
    glSwapInterval = 1;
    glTextureState = 0;
    glViewIndex = 0;
    glScreenCopyValid = 0;
    numGlTextures = 0;
    numGlTexturesUsed = 0;
    numTextureEntityLines = 0;
    numTextureNames = 0;
    for (int i = 0; i < TEX_MAX_SLOTS; i++) {
        memset(&glTextures[i], 0, sizeof(glTextures[i]));
        glTextureClones[i] = -1;
        glTextureDamage[i] = i;
        glTextureFullbright[i] = 0;
        glTextureOverlay[i] = 0;
        glTextureDynamic[i] = 0;
        glTextureModulation[i][0] = 0.0f;
        glTextureModulation[i][1] = 0.0f;
    }
    for (int i = 0; i < TEX_MAX_ENTITIES; i++) {
        glTextureEntities[i] = {0, 0, -1};
    }
    numGlSprites = 0;
    numGlDynamicSprites = 0;
    memset(glFontWidths, 0, sizeof(glFontWidths));
    glFontBase = 0;
    glFontTexture = 0;
    G_SetColor(glWorldColor, 1.0f, 1.0f, 1.0f);
    G_SetColor(glShadeColor, 1.0f, 1.0f, 1.0f);
    postSplashEnd = 0;
    numEditTextures = 0;
    editActive = 0;
    gameClocks[0] = gameClocks[1] = gameClocks[2] = 0;
    numPlayers = 1;
    cameraX = 0;
    cameraY = 0;
    numMapLayers = 0;
    numMapPolygons = 0;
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
