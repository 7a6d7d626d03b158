/*
 * Gives each engine test its own temporary folder and known global state, and supplies the helpers
 * that drive the engine and read back what it did. EngineTest::SetUp enters the folder before
 * anything else runs, because the log and content helpers use relative paths. The reset functions
 * put shared globals back one subsystem at a time. FakeClock and FineClock both work through
 * OS_SetTimeHooks, and ResetSharedPlatformState takes those hooks away again.
 */
#include "tests/support/test_support.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "editor/editor.h"
#include "effects/effects.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

// Replaces a file that already exists. Binary mode keeps line endings exactly as given, and a bare
// file name has no parent folder to create.
void WriteTextFile(const std::string& path, const std::string& content) {
    fs::path p(path);
    if (p.has_parent_path()) {
        fs::create_directories(p.parent_path());
    }
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// A file that can't be opened gives an empty string, the same as an empty file; use FileExists to
// tell them apart.
std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool FileExists(const std::string& path) {
    return fs::exists(path);
}

// Counts exact matches of the whole line, leading tabs included and without the newline, which
// getline has removed.
int LogLineCount(const std::string& line) {
    int count = 0;
    for (const std::string& logged : ReadLogLines()) {
        count += logged == line ? 1 : 0;
    }
    return count;
}

std::string ReadLog() {
    return ReadTextFile("user/log." SYS_PROGRAM_WORD ".txt");
}

std::string NoiseBytes(size_t count, uint32_t seed) {
    std::string bytes;
    uint32_t state = seed;
    for (size_t i = 0; i < count; i++) {
        // The state also advances during the first 256 bytes, although they don't use it. Those
        // bytes take each value once because 167 is odd and so shares no factor with 256: seed 0
        // gives 0, 167, 78 and so on.
        state = state * 1103515245u + 12345u;
        // Every value once in the first 256, then what the generator gives.
        bytes.push_back((char)(i < 256 ? (i * 167 + seed) & 0xFF : (state >> 16) & 0xFF));
    }
    return bytes;
}

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; i++) {
        out += text;
    }
    return out;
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

std::vector<std::string> LoadLines() {
    std::vector<std::string> loads;
    for (const std::string& line : ReadLogLines()) {
        for (const char* kind : {"\t- Loading level ", "\t- Loading sequence ", "\t-  Loading sequence "}) {
            // rfind with position 0 can match only at the start, so this is a prefix test. No
            // prefix in the list begins another, so a line is added at most once.
            if (line.rfind(kind, 0) == 0) {
                loads.push_back(line);
            }
        }
    }
    return loads;
}

void DispatchScriptLine(const char* line) {
    char keyword[SCRIPT_KEYWORD_LENGTH] = "";
    // Reads at most 31 characters plus the terminator, so SCRIPT_KEYWORD_LENGTH must be at least
    // 32. A blank line leaves the keyword empty.
    sscanf(line, "%31s", keyword);
    // A failed ASSERT returns from this helper only; the calling test goes on unless it checks for
    // the fatal failure itself.
    ASSERT_TRUE(Script_Dispatch(keyword, line, nullptr, "test")) << line;
}

// Fills the current folder, so the test must already stand in its own one. The generated files are
// copied second and replace content files of the same name.
void AssembleRunFolder() {
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(fs::path(testSourceDir) / "content", ".", options);
    fs::path generated = fs::path(testBinaryDir) / "generated";
    if (fs::exists(generated)) {
        fs::copy(generated, ".", options);
    }
    fs::create_directories("user");
}

// Sound: the engine closed (every sound freed) and the tables both games
// share emptied. Tests never open an audio device: the null output mixes
// only when asked.
void ResetSharedSoundState() {
    // Closing comes first, while the tables below still hold what the engine was using.
    OS_SoundClose();
    OSSoundHooks hooks = {};
    hooks.nullOutput = true;
    OS_SetSoundHooks(&hooks);
    sndDisabled = 0;
    for (OSSoundGroup& group : sndGroups) {
        group = -1;
    }
    memset(sndSamples, 0, sizeof(sndSamples));
    memset(sndSampleLoops, 0, sizeof(sndSampleLoops));
    numSndSamples = 0;
    memset(sndLoops, 0, sizeof(sndLoops));
    numSndLoops = 0;
    memset(sndVoiceovers, 0, sizeof(sndVoiceovers));
    numSndVoiceovers = 0;
    sndLastVoiceover = -1;
    memset(sndChannels, 0, sizeof(sndChannels));
    sndPitchFactor = 1.0f;
    sndOverdoseEnd = sndInvulnerableEnd = 0;
    sndMusicName[0] = sndAmbienceName[0] = 0;
    sndMusicActive = sndAmbienceActive = sndAmbienceFading = sndPauseSong = sndNoLoop = 0;
    sndMusicSound = sndAmbienceSound = nullptr;
    sndMusicChannel = sndAmbienceChannel = 0;
    sndAmbienceFadeEnd = sndLastStreamPosition = 0;
}

// The platform's state, the same in both games.
void ResetSharedMenuState() {
    guiActive = 0;
    memset(guiItems, 0, sizeof(guiItems));
    numGuiItems = 0;
    guiPage = guiPrevPage = -1;
    guiCursorY = 0;
    guiKeyCapture = -1;
    // The id is set to -1 before guiTooltipItem copies this item below, so both end up with the
    // same empty item.
    guiHoverItem = guiItemTemplate;
    guiHoverItem.id = -1;
    guiHovering = 0;
    guiTooltipItem = guiHoverItem;
    guiTooltipShowTime = guiTooltipHideTime = 0;
    guiTyping = 0;
    guiTypeBuffer[0] = 0;
    guiTextPage = 0;
    memset(guiSettings, 0, sizeof(guiSettings));
    memset(guiTextBuffer, 0, sizeof(guiTextBuffer));
    guiTextLines[0] = guiTextLines[1] = 0;
    for (ImageRecord& picture : guiPictures) {
        picture = glEmptyImage;
    }
}

// The editor as at program start: objects mode, nothing selected, hovered,
// drawn, copied or said.
void ResetSharedEditorState() {
    editMode = editPrevMode = EDIT_MODE_OBJECTS;
    editStatus[0] = 0;
    memset(editButtons, 0, sizeof(editButtons));
    numEditButtons = editBaseButtons = 0;
    editSelEntity = ENTITY_NONE;
    editEntitySelected = 0;
    numEditGroup = 0;
    editKeepGroup = 0;
    editSelLinedef = editSelPolygon = editSelTrigger = editSelMultitap = -1;
    editAddCategory = -1;
    editDrawing = editBoxPolygon = 0;
    editGrabPoint[0] = editGrabPoint[1] = 0;
    editGrabbedPart = -1;
    editMouseMap[0] = editMouseMap[1] = 0;
    editPointerMap[0] = editPointerMap[1] = 0.0f;
    editHoverEntity = editHoverLinedef = editHoverTrigger = editHoverPolygon = -1;
    numEditHoverTriggers = 0;
    editBoxSelecting = 0;
    editBoxStart[0] = editBoxStart[1] = editBoxEnd[0] = editBoxEnd[1] = 0;
    editNoDrag = 0;
    editEdgeScroll = 0;
    editPanelPreview = 0;
    editFillTexture = -1;
    editLayerPage = 0;
    editShowProperties = 1;
    editPolygonClipboardValid = 0;
    editActiveField = guiItemTemplate;
    editActiveFieldId = -1;
    memset(editTextFields, 0, sizeof(editTextFields));
    numEditFiles = editFileListStart = 0;
    editEntityClipboard = G_DefaultEntity();
    // Nothing copied: a trigger of no type.
    Edit_ClearTriggerValues(editTriggerClipboard);
    editTriggerClipboard.type = TRIGGER_TYPE0;
}

void ResetSharedPlatformState() {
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
    guiNoticeHeld = 0;
    // Drops whatever clock FakeClock or FineClock installed. The random hook goes before the
    // seeding below, so the test starts from the engine's own generator at seed 1.
    OS_SetTimeHooks(nullptr);
    OS_SetRandomHook(nullptr);
    OS_GL_SetHooks(nullptr);
    OS_SetKeyboardHook(nullptr);
    OS_SeedRandom(1);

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
    sysWindowGone = 0;
    sysQuitKeysPressed = 0;
    sysStartFailed = 0;
    Sys_ForgetLevelReports();
    G_RefillWorkPools();
    vidWidth = VID_SCREEN_WIDTH;
    vidHeight = VID_SCREEN_HEIGHT;
    vidWindowMode = 0;
    vidViewportX = vidViewportY = 0;
    vidUpscale = 1;
    vidVsync = 1;
    vidFrames = 1;
    sysNow = sysLastFrame = sysFrameStart = 0;
    // These two must agree: 1000 counts a second is 1.0 count a millisecond.
    sysPerfFreq = 1000;
    sysTicksPerMs = 1.0;
    sysPriorityRaised = 0;
    sysFrameMs = sysTickMs = 0;
    sysFrameCap = 120;
    sysFps = 0.0f;
    sysFpsCount = 0;
    sysFpsTime = 0;
    sysSkipDraw = sysSkipSoundUpdate = sysPaused = sysScreenshotPending = 0;
    G_SetColor(cfgGuiColor, 0.0f, 1.0f, 0.0f);
    G_SetColor(cfgTextColor, 0.0f, 1.0f, 0.0f);
    // The world and its shaded scenery lit in full, as before any theme.
    G_SetColor(glWorldColor, 1.0f, 1.0f, 1.0f);
    G_SetColor(glShadeColor, 1.0f, 1.0f, 1.0f);
    memset(guiStrings, 0, sizeof(guiStrings));
    numGuiStrings = 0;
    // Sprites a test filled in by hand, and the world's sprites it pointed
    // at them, would draw in the next test's level.
    for (SpriteRecord& sprite : glSprites) {
        // Either sign is enough, since a test may load the first frame without setting a count.
        // Untouched records are left as they are.
        if (sprite.numFrames != 0 || sprite.frames[0].loaded) {
            sprite = SpriteRecord{};
        }
    }
    for (SpriteRecord& sprite : glDynamicSprites) {
        if (sprite.numFrames != 0 || sprite.frames[0].loaded) {
            sprite = SpriteRecord{};
        }
    }
    memset(glWorldSprites, 0, sizeof(glWorldSprites));
    // Input.
    for (int key = 0; key < INPUT_KEYS; key++) {
        inputKeys[key] = 0;
        inputKeysUsed[key] = 0;
        inputKeysRaw[key] = 0;
        inputKeysPressed[key] = 0;
    }
    for (int button = 0; button < INPUT_BUTTONS; button++) {
        inputMouseRaw[button] = 0;
        inputMousePressed[button] = 0;
        inputMouse[button] = 0;
        inputMouseUsed[button] = 0;
    }
    // These are atomics, so each is stored to by itself instead of being cleared with memset.
    for (std::atomic<int32_t>& delta : inputMouseDelta) {
        delta = 0;
    }
    inputMouseLeftHeld = inputMouseRightReleased = inputPointerAtClick = 0;
    inputWheel = 0;
    inputMouseMove[0] = inputMouseMove[1] = 0.0f;
    inputPointerX = 400;
    inputPointerY = 300;
    inputMouseShowUntil = 0;
    inputMouseSpeed = 255;
    for (int32_t i = 0; i < INPUT_ACTIONS; i++) {
        inputBindings[i] = -1;
    }
    inputEscapeState = inputEscapeConsumed = 0;
    inputReady = 0;
}

// Each ASSERT returns at once, so without a temporary folder the engine state is not reset and
// nothing is written to the caller's folder. The "user" folder is made after the chdir because its
// path is relative.
void EngineTest::SetUp() {
    char cwd[4096];
    previousFolder = getcwd(cwd, sizeof(cwd)) ? cwd : ".";
    std::string pattern = (fs::temp_directory_path() / "plixo-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp rewrites the X's in place, so it needs a writable buffer with a terminator, which
    // copying the string's characters leaves out.
    buffer.push_back(0);
    ASSERT_NE(mkdtemp(buffer.data()), nullptr);
    folder = buffer.data();
    ASSERT_EQ(chdir(folder.c_str()), 0);
    fs::create_directories("user");
    ResetEngineState();
}

// The engine is reset while the test's folder is still current, and the folder is left before it
// is removed. The error code keeps a failed removal from throwing, so it does not fail the test.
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
// Moves the clock on at once instead of waiting, so engine code that sleeps until a time gets
// there without real time passing.
void Sleep(uint32_t milliseconds) {
    now += milliseconds;
}
}  // namespace

// The counter returns the same milliseconds as the clock, which is why the frequency is 1000.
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

// The clock is 32 bits and wraps: installed at 0xFFFFFFF0 and advanced by 32, it reads 16.
void Advance(uint32_t milliseconds) {
    now += milliseconds;
}

uint32_t Now() {
    return now;
}
}  // namespace FakeClock

namespace FineClock {
// Tenths of a millisecond, matching the frequency of 10000 set in Install. It sits outside the
// unnamed namespace, so code beyond this file can move it directly.
int64_t ticks = 0;
namespace {
int64_t Counter() {
    return ticks;
}
uint32_t Milliseconds() {
    // Whole milliseconds from a base of 1000000, with the fraction dropped: 25 ticks read as
    // 1000002. The millisecond clock and the counter therefore never share a zero point.
    return 1000000u + (uint32_t)(ticks / 10);
}
void Sleep(uint32_t ms) {
    // A sleep of 0 still moves one tick, so a loop that only yields makes progress. Sleep(3) moves
    // 30 ticks.
    ticks += ms == 0 ? 1 : (int64_t)ms * 10;
}
}  // namespace

void Install(int64_t start) {
    ticks = start;
    OSTimeHooks hooks = {};
    hooks.milliseconds = Milliseconds;
    hooks.counter = Counter;
    hooks.frequency = 10000;
    hooks.sleep = Sleep;
    OS_SetTimeHooks(&hooks);
}
}  // namespace FineClock

// Steps the sequence in 16 ms frames until it is fully faded in, and returns true with it still
// active. False means that it ended first or that 4000 passes, 64 seconds of game clock, were not
// enough.
bool ShowSequenceWhole() {
    for (int k = 0; k < 4000 && seqActive; k++) {
        gameClocks[CLOCK_REAL] += 16;
        sysFrameMs = 16;
        // A pending level start takes a pass of its own, and the sequence is first updated on a
        // later one.
        if (gameLevelStartPending) {
            G_StartLevel();
            continue;
        }
        Seq_Update();
        // Checked again after the update, which may have ended the sequence or asked for another
        // level.
        if (seqActive && !gameLevelStartPending && gameFadeLevel >= 1.0f) {
            return true;
        }
    }
    return false;
}

// Installs the clock before Sys_InitTimer so that the timer is set up with the hooks in place.
// FineClock stays installed afterwards, its millisecond clock reading 1500000 at the start.
void StartRunningGame() {
    FineClock::Install(5000000);
    Sys_InitTimer();
    Cfg_RegisterVariables();
    Input_RawInputInit();
    sysReady = 1;
    sysStartRequest = 0;
    gameLevelStartPending = 0;
    players[0].health = 100;
}

void TapKeysTogether(std::initializer_list<int32_t> keys) {
    OSEvent event = {};
    event.type = OS_EVENT_KEY;
    for (int32_t key : keys) {
        event.key = key;
        event.keyFlags = 0;
        Sys_WindowProc(&event);
    }
    // Releases in reverse order, so keys A and B go A down, B down, B up, A up, and all are held
    // together when the last one goes down.
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
        event.key = *key;
        event.keyFlags = OS_KEY_BREAK;
        Sys_WindowProc(&event);
    }
}

// Clearing and seeding before each run makes the texts of two runs comparable. Numbers print with
// six significant digits, so 1234.5678 and 1234.5701 look the same. The particles stay in the
// tables afterwards, where ExpectParticlesNear can check them.
std::string ParticlesThrownBy(const std::function<void()>& run) {
    FX_ClearParticles();
    OS_SeedRandom(4242);
    run();
    std::ostringstream out;
    for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
        out << "layer " << layer << ": " << numFxParticles[layer] << "\n";
        // The count above is printed as it stands, but the listing stops at the table's size so
        // that it never reads past the end.
        for (int32_t i = 0; i < numFxParticles[layer] && i < FX_MAX_PARTICLES; i++) {
            const Particle& p = fxParticles[layer][i];
            out << p.kind << " " << p.x << " " << p.y << " " << p.vx << " " << p.vy << " " << p.baseSize << " "
                << p.endTime << " " << (int)p.flip << " " << p.water << "\n";
        }
    }
    return out.str();
}

// The reaches form a box around (x, y), and a particle exactly on its edge fails.
void ExpectParticlesNear(float x, float y, float reachX, float reachY) {
    int32_t thrown = 0;
    for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
        for (int32_t i = 0; i < numFxParticles[layer] && i < FX_MAX_PARTICLES; i++) {
            const Particle& p = fxParticles[layer][i];
            EXPECT_LT(std::fabs(p.x - x), reachX) << p.x;
            EXPECT_LT(std::fabs(p.y - y), reachY) << p.y;
            thrown++;
        }
    }
    // Without this, a run that threw nothing would pass, as the loops would have nothing to check.
    EXPECT_GT(thrown, 0);
}

// Runs Edit_Init to lay out the buttons, so it changes the editor's state. The result is the
// largest y + h among the base buttons: 60 for one at y 40 with height 20, and 0 when there are
// none.
int32_t EditorBaseColumnTop() {
    Edit_Init();
    int32_t top = 0;
    for (int32_t i = 0; i < editBaseButtons && i < EDIT_MAX_BUTTONS; i++) {
        top = std::max(top, editButtons[i].y + editButtons[i].h);
    }
    return top;
}
