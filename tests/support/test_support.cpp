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
#include "game/game.h"
#include "platform/cfg.h"
#include "platform/challenge.h"
#include "platform/input.h"
#include "platform/os/os.h"
#include "platform/script.h"
#include "platform/sys.h"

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
    // Program, window and frame loop.
    sysShowBoxes = sysCheats = sysDeveloper = sysPromo = sysLobotomy = sysShowFps = 0;
    sysChallengesOn = 1;
    sysReady = 0;
    sysQuitRequest = 0;
    sysActive = 1;
    sysResume = 0;
    sysFocusSoundPending = 0;
    sysTerminate = 0;
    sysActivationPending = 0;
    sysClosePending = 0;
    vidWidth = VID_SCREEN_WIDTH;
    vidHeight = VID_SCREEN_HEIGHT;
    vidWindowMode = 0;
    vidViewportX = vidViewportY = 0;
    sysNow = sysLastFrame = sysFrameStart = 0;
    sysPerfFreq = 1000;
    sysTicksPerMs = 1.0;
    sysPriorityRaised = 0;
    sysFrameMs = sysTickMs = 0;
    sysFrameCap = 120;
    sysFps = 0.0f;
    sysFpsCount = 0;
    sysFpsTime = 0;
    sysSkipDraw = sysSkipSoundUpdate = sysPaused = 0;
    cfgGuiColor[0] = cfgGuiColor[2] = 0.0f;
    cfgGuiColor[1] = 1.0f;
    // Challenges, database and GUI strings.
    memset(challenges, 0, sizeof(challenges));
    memset(challengeCounters, 0, sizeof(challengeCounters));
    for (int32_t& entry : challengeRecent) {
        entry = -1;
    }
    memset(challengeIdolFlags, 0, sizeof(challengeIdolFlags));
    memset(challengeCoopFlags, 0, sizeof(challengeCoopFlags));
    challengeFirstIdol = -1;
    challengeShotsFired = challengeKills = challengeRewards = 0;
    challengeOveTime = challengePlayTime = 0;
    numCfgUnlockables = 0;
    cfgLastUnlocked = -1;
    memset(guiStrings, 0, sizeof(guiStrings));
    numGuiStrings = 0;
    // Input.
    for (int key = 0; key < INPUT_KEYS; key++) {
        inputKeys[key] = 0;
        inputKeysUsed[key] = 0;
        inputKeysRaw[key] = 0;
    }
    for (int button = 0; button < INPUT_BUTTONS; button++) {
        inputMouseRaw[button] = 0;
        inputMouse[button] = 0;
        inputMouseUsed[button] = 0;
    }
    for (std::atomic<int32_t>& delta : inputMouseDelta) {
        delta = 0;
    }
    inputMouseLeftHeld = inputMouseRightReleased = 0;
    inputWheel = 0;
    inputMouseMove[0] = inputMouseMove[1] = 0.0f;
    inputPointerX = 400;
    inputPointerY = 300;
    inputMouseShowUntil = 0;
    inputMouseSpeed = 255;
    for (int32_t& binding : inputBindings) {
        binding = -1;
    }
    inputEscapeState = inputEscapeConsumed = 0;
    inputReady = 0;
    // Placeholders of the later subsystems.
    guiActive = 0;
    guiScrollDrag = -1;
    editActive = 0;
    gameClocks[0] = gameClocks[1] = gameClocks[2] = 0;
    gameFadeLevel = 1.0f;
    numPlayers = 1;
    OS_SetTimeHooks(nullptr);
    OS_SetRandomHook(nullptr);
    OS_SeedRandom(1);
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
    // Program, window and frame loop.
    sysShowBoxes = sysCheats = sysDeveloper = sysPromo = sysLobotomy = sysShowFps = 0;
    sysChallengesOn = 1;
    sysReady = 0;
    sysQuitRequest = 0;
    sysActive = 1;
    sysResume = 0;
    sysFocusSoundPending = 0;
    sysTerminate = 0;
    sysActivationPending = 0;
    sysClosePending = 0;
    vidWidth = VID_SCREEN_WIDTH;
    vidHeight = VID_SCREEN_HEIGHT;
    vidWindowMode = 0;
    vidViewportX = vidViewportY = 0;
    sysNow = sysLastFrame = sysFrameStart = 0;
    sysPerfFreq = 1000;
    sysTicksPerMs = 1.0;
    sysPriorityRaised = 0;
    sysFrameMs = sysTickMs = 0;
    sysFrameCap = 120;
    sysFps = 0.0f;
    sysFpsCount = 0;
    sysFpsTime = 0;
    sysSkipDraw = sysSkipSoundUpdate = sysPaused = 0;
    cfgGuiColor[0] = cfgGuiColor[2] = 0.0f;
    cfgGuiColor[1] = 1.0f;
    // Challenges, database and GUI strings.
    memset(challenges, 0, sizeof(challenges));
    memset(challengeCounters, 0, sizeof(challengeCounters));
    for (int32_t& entry : challengeRecent) {
        entry = -1;
    }
    memset(challengeIdolFlags, 0, sizeof(challengeIdolFlags));
    memset(challengeCoopFlags, 0, sizeof(challengeCoopFlags));
    challengeFirstIdol = -1;
    challengeShotsFired = challengeKills = challengeRewards = 0;
    challengeOveTime = challengePlayTime = 0;
    numCfgUnlockables = 0;
    cfgLastUnlocked = -1;
    memset(guiStrings, 0, sizeof(guiStrings));
    numGuiStrings = 0;
    // Input.
    for (int key = 0; key < INPUT_KEYS; key++) {
        inputKeys[key] = 0;
        inputKeysUsed[key] = 0;
        inputKeysRaw[key] = 0;
    }
    for (int button = 0; button < INPUT_BUTTONS; button++) {
        inputMouseRaw[button] = 0;
        inputMouse[button] = 0;
        inputMouseUsed[button] = 0;
    }
    for (std::atomic<int32_t>& delta : inputMouseDelta) {
        delta = 0;
    }
    inputMouseLeftHeld = inputMouseRightReleased = 0;
    inputWheel = 0;
    inputMouseMove[0] = inputMouseMove[1] = 0.0f;
    inputPointerX = 400;
    inputPointerY = 300;
    inputMouseShowUntil = 0;
    inputMouseSpeed = 255;
    for (int32_t& binding : inputBindings) {
        binding = -1;
    }
    inputEscapeState = inputEscapeConsumed = 0;
    inputReady = 0;
    // Placeholders of the later subsystems.
    guiActive = 0;
    guiScrollDrag = -1;
    editActive = 0;
    gameClocks[0] = gameClocks[1] = gameClocks[2] = 0;
    gameFadeLevel = 1.0f;
    numPlayers = 1;
    OS_SetTimeHooks(nullptr);
}

void Advance(uint32_t milliseconds) {
    now += milliseconds;
}

uint32_t Now() {
    return now;
}
}  // namespace FakeClock
