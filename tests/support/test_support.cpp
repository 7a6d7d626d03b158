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
#include "game/player.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "effects/effects.h"
#include "effects/hud.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/save.h"
#include "world/theme.h"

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

namespace {

// Sound: the engine closed (every sound freed) and the tables emptied. Tests
// never open an audio device: the null output mixes only when asked.
void ResetSoundState() {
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
    memset(sndDynamicSamples, 0, sizeof(sndDynamicSamples));
    numSndSamples = 0;
    numSndDynamicSamples = 0;
    memset(sndLoops, 0, sizeof(sndLoops));
    numSndLoops = 0;
    memset(sndVoiceovers, 0, sizeof(sndVoiceovers));
    numSndVoiceovers = 0;
    sndLastVoiceover = -1;
    memset(sndChannels, 0, sizeof(sndChannels));
    memset(sndLoopInstances, 0, sizeof(sndLoopInstances));
    memset(sndLoopRequested, 0, sizeof(sndLoopRequested));
    sndPitchFactor = 1.0f;
    sndVoiceEnd = sndVoiceRampEnd = sndOverdoseEnd = sndInvulnerableEnd = 0;
    sndSongName[0] = sndPendingSong[0] = sndAmbienceName[0] = 0;
    sndMusicPlaying = sndAmbiencePlaying = sndAmbienceFading = sndPauseSong = sndNoLoop = 0;
    sndMusicStream = sndAmbienceStream = sndStingSound = nullptr;
    sndMusicChannel = sndAmbienceChannel = sndStingChannel = 0;
    sndSwitchTime = sndStingEnd = sndStingLength = sndAmbienceFadeEnd = sndLastStreamPosition = 0;
    sndSwitchMode = sndFadeLength = 0;
}

void ResetPlatformState() {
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
    vidWidth = VID_SCREEN_WIDTH;
    vidHeight = VID_SCREEN_HEIGHT;
    vidWindowMode = 0;
    vidViewportX = vidViewportY = 0;
    vidUpscale = 1;
    vidVsync = 1;
    vidFrames = 1;
    sysNow = sysLastFrame = sysFrameStart = 0;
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
        inputKeysPressed[key] = 0;
    }
    for (int button = 0; button < INPUT_BUTTONS; button++) {
        inputMouseRaw[button] = 0;
        inputMousePressed[button] = 0;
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
}

void ResetGraphicsState() {
    glHasShaders = 0;
    glHasFramebuffers = 0;
    glHasRectTextures = 0;
    glHasSwapControl = 0;
    glSwapInterval = 1;
    glHasNpotTextures = 0;
    glMaxTextureSize = IMAGE_MAX_SIZE;
    glMaxRectangleSize = IMAGE_MAX_SIZE;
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
    glFadeTexture = glShadeTexture = glShade2Texture = glBaseTexture = 0;
    numGlSprites = 0;
    numGlDynamicSprites = 0;
    memset(glFontWidths, 0, sizeof(glFontWidths));
    glFontBase = 0;
    glFontTexture = 0;
    G_SetColor(glWorldColor, 1.0f, 1.0f, 1.0f);
    G_SetColor(glShadeColor, 1.0f, 1.0f, 1.0f);
    postSplashEnd = 0;
}

void ResetGameState() {
    // Only what is in use is reset; the definition reader clears each
    // record before it fills it.
    entityDefaultRecord = G_DefaultEntity();
    numEntities = 0;
    numEntityAssists = 0;
    numPlayers = 1;
    players[0] = entityDefaultRecord;
    players[1] = entityDefaultRecord;
    memset(playerStates, 0, sizeof(playerStates));
    G_ClearEntityDef(0);
    entityTemplates[0] = entityDefaultRecord;
    entityTemplates[0].def = 0;
    numEntityDefs = 1;
    numFodderLists = 0;
    for (int32_t& option : mapFodderOptions) {
        option = -1;
    }
    G_InitWeapons();
    memset(gameClocks, 0, sizeof(gameClocks));
    gameDroneDef = -1;
    gameBossCounter = 0;
    gameWeakPointHit = 0;
    gameTimeScale = 1.0f;
    gameFadeLevel = 1.0f;
    gameLevelEndTime = gameOverTime = 0;
    gameOver = 0;
    memset(playerDying, 0, sizeof(playerDying));
    memset(playerDeathTime, 0, sizeof(playerDeathTime));
    memset(playerFallOutHeld, 0, sizeof(playerFallOutHeld));
    // The tick's state.
    gameLevelStartPending = gameLevelEnding = gameFadeOut = 0;
    gameFadeOutStart = gameWorldFrameMs = 0;
    gameMonitorVisible = cheatGodMode = 0;
    numEntityBehind = 0;
    gameUseCandidate = -1;
    gamePickupLockTime = 0;
    themeWindStep = themeWindVelocity = Vec2{0.0f, 0.0f};
    // Fodder spawning, on-demand resources and the power-ups.
    G_ResetFodderSpawn();
    G_ClearDynamicData();
    mapFocusEase = 0;
    drugTripLevel = drugTripLateLevel = 0.0f;
    sndOverdoseEnd = sndInvulnerableEnd = 0;
}

void ResetWorldState() {
    // An empty level, no trigger types, floor styles or themes.
    numMapLinedefs = numMapPolygons = numMapFrontPolygons = 0;
    numMapTriggers = numMapTriggerObjects = numMapLiquidTriggers = 0;
    numMapMultitaps = numMapMessages = 0;
    numMapLayers = 0;
    memset(mapMessages, 0, sizeof(mapMessages));
    memset(mapLayers, 0, sizeof(mapLayers));
    memset(mapLayerNames, 0, sizeof(mapLayerNames));
    memset(mapVisBlocks, 0, sizeof(mapVisBlocks));
    for (Multitap& m : mapMultitaps) {
        m.count = 0;
        for (int32_t k = 0; k < MAP_MULTITAP_TARGETS; k++) {
            m.targets[k] = m.kinds[k] = -1;
        }
    }
    for (int32_t i = 0; i < MAP_MAX_LINEDEFS; i++) {
        mapLinedefKinds[i] = 0;
        mapLinedefFloors[i] = 0;
        mapLinedefObjects[i] = -1;
    }
    for (Trigger& t : mapTriggers) {
        t.type = TRIGGER_TYPE_NONE;
        G_ClearTrigger(&t);
    }
    Map_ForgetLevelRecords();
    G_ResetTriggerLoopReport();
    mapName[0] = mapTitle[0] = 0;
    mapHasTitle = mapInterior = 0;
    mapFodderList = mapFodderRain = mapAssist = mapGuide = 0;
    mapFodderSpeed = 10;
    mapLeft = mapRight = mapClampLeft = mapClampRight = 0.0f;
    mapBottom = 0;
    memset(triggerTypes, 0, sizeof(triggerTypes));
    G_ResetFloorStyles();
    numThemes = numDrugTripThemes = 0;
    G_ResetThemes(true);
    themeCurrent = themePrevious = 0;
    themeTransitionEnd = themeTransitionTime = 0;
    themeOutdoor = 1.0f;
    mapFocusEnd = 0;
    mapFocusTrigger = -1;
    mapFocusEase = 0;
    G_SetColor(themeObjectColor, 1.0f, 1.0f, 1.0f);
    themeDarkness = 0;
    drugTripCurrent = 0;
    drugTripLevel = drugTripLateLevel = 0.0f;
}

// State of the subsystems that are not built yet, read by those that are.
void ResetPendingState() {
    seqActive = 0;
    editActive = 0;
    numEditTextures = 0;
    memset(editPaletteCounts, 0, sizeof(editPaletteCounts));
    cameraX = cameraY = cameraX2 = cameraY2 = 0;
}

// The menu core: no page, no items, no hover, the GUI lists, the text
// buffer and the picture slots empty.
void ResetMenuState() {
    guiActive = 0;
    memset(guiItems, 0, sizeof(guiItems));
    numGuiItems = 0;
    guiPage = guiPrevPage = -1;
    guiCursorY = 0;
    guiListSelection = 0;
    guiKeyCapture = -1;
    guiScrollDrag = -1;
    guiCoopStage = GUI_COOP_DONE;
    guiCoopDevices[0] = guiCoopDevices[1] = -1;
    guiHoverItem = guiItemTemplate;
    guiHoverItem.id = -1;
    guiHovering = 0;
    guiTooltipItem = guiHoverItem;
    guiTooltipShowTime = guiTooltipHideTime = 0;
    guiCloseRequest = guiTyping = 0;
    guiTypeBuffer[0] = 0;
    guiTextPage = guiListPage = guiMessagePage = guiFromNewEntry = 0;
    guiDatabaseEntry = 0;
    guiDatabaseItem = -1;
    memset(guiSettings, 0, sizeof(guiSettings));
    memset(guiLists, 0, sizeof(guiLists));
    memset(guiTextBuffer, 0, sizeof(guiTextBuffer));
    guiTextLines[0] = guiTextLines[1] = 0;
    for (GuiImage& slot : guiImages) {
        slot.x = slot.y = 0;
        slot.image = glEmptyImage;
    }
    numGuiImages = 0;
    for (ImageRecord& picture : guiPictures) {
        picture = glEmptyImage;
    }
    guiLoadingSkip = 0;
}

// World rendering: camera, shake, animation, monitor capture, the draw
// layer back on OpenGL, and the values the frame reads from parts that
// are not built yet.
void ResetRenderState() {
    Draw_UseOpenGL();
    cameraLookAhead[0] = cameraLookAhead[1] = 0.0f;
    cameraPanTarget[0] = cameraPanTarget[1] = 0.0f;
    cameraFocusStart = 0;
    fxShakeOffset[0] = fxShakeOffset[1] = 0;
    fxShakeSlow = fxShakeFast = 0.0f;
    gameAnimFrame = gameAnimStep = 0;
    gamePulse = fxFlicker = gameSwayPhase = 0.0f;
    gameWeatherScroll[0] = gameWeatherScroll[1] = 0.0f;
    memset(mapLayerScroll, 0, sizeof(mapLayerScroll));
    memset(mapLayerImages, 0, sizeof(mapLayerImages));
    memset(&mapVisCurrent, 0, sizeof(mapVisCurrent));
    gameMonitorLive = 0;
    gameMonitorNextCapture = 0;
    gameMonitorVisible = 0;
    numEntityBehind = 0;
    G_SetColor(themeLayerColor, 1.0f, 1.0f, 1.0f);
    themeFlash[0] = themeFlash[1] = 0.0f;
    glViewScale = 1.0f;
    seqParallaxLayers = 0;
}

// Effect tables, textures and screen values.
void ResetEffectsState() {
    FX_ClearParticles();
    fxRainSplashTime = 0;
    memset(fxTextures, 0, sizeof(fxTextures));
    fxSmokeScale = 1.0f;
    fxWarpLevel = 0;
    // The HUD: its timers, boxes, icons and pictures.
    memset(hudWeaponTime, 0, sizeof(hudWeaponTime));
    memset(hudMessageBoxes, 0, sizeof(hudMessageBoxes));
    for (HudBossBar& bar : hudBossBars) {
        bar = HudBossBar();
        bar.owner = bar.iconDef = -1;
    }
    for (Entity& icon : hudIcons) {
        icon = G_DefaultEntity();
        icon.def = -1;
    }
    hudIconEntity = G_DefaultEntity();
    hudIconEntity.def = -1;
    memset(guiPictures, 0, sizeof(guiPictures));
}

// What a game carries between levels, the checkpoints and the save slots.
void ResetLevelLoadState() {
    gameSkill = gameScore = gameKills = gameKillStreak = 0;
    gameTimerEnd = gameTimerLeft = 0;
    gamePlayerDef = -1;
    gameLevelStartPending = 0;
    playerGadget = G_DefaultEntity();
    playerCoopDevices[0] = -1;
    playerCoopDevices[1] = 0;
    Save_ClearCheckpoints();
    memset(saveSlotUsed, 0, sizeof(saveSlotUsed));
    for (int32_t slot = 0; slot < SAVE_SLOTS; slot++) {
        guiTextBuffer[0][slot][0] = 0;
    }
    numTriggerQueue = 0;
}

}  // namespace

void ResetEngineState() {
    ResetPlatformState();
    ResetSoundState();
    ResetGraphicsState();
    ResetGameState();
    ResetWorldState();
    ResetPendingState();
    ResetMenuState();
    ResetRenderState();
    ResetLevelLoadState();
    ResetEffectsState();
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
