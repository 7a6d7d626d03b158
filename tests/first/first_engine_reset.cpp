// The first game's engine state back to its start-of-program values,
// around every test.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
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
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// The start values are written straight into the engine's globals, so what one test leaves in the
// variables named here does not reach the next. Four helpers divide the work by area, and
// ResetEngineState, which is visible outside this source, runs them in turn. Lists are emptied
// through their counts, and many tables are cleared as well, with -1 in places where 0 could pass
// for an index. A global added to the engine needs a line here if tests can change it, or its
// value carries over.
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
    numVidModes = 1;
    // Matches the count of 1 set just above, so the mode list is never empty after a reset: row 0
    // is 800 by 600.
    vidModes[0] = {800, 600, 0};
    numScriptIncludes = 0;
    numGuiNotices = 0;
    memset(guiStrings, 0, sizeof(guiStrings));
    numGuiStrings = 0;
    OS_SetTimeHooks(nullptr);
    OS_SetRandomHook(nullptr);
    OS_GL_SetHooks(nullptr);
    OS_SetKeyboardHook(nullptr);
    // A fixed seed, set after the random hook is dropped, gives tests the same starting point for
    // random numbers.
    OS_SeedRandom(1);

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
    sysNow = sysLastFrame = sysFrameStart = 0;
    // This and the next value have to agree: 1000 ticks a second make 1.0 tick a millisecond.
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
    }
    // The elements are atomics, which cannot be copied, so the loop takes them by reference and
    // stores into them one at a time instead of using memset.
    for (std::atomic<int32_t>& delta : inputMouseDelta) {
        delta = 0;
    }
    // The middle of the 800 by 600 mode set above.
    inputPointerX = 400;
    inputPointerY = 300;
    inputEscapeState = inputEscapeConsumed = 0;
    inputReady = 0;

    numGlTextures = 0;
    numGlSprites = 0;
    // Goes over the whole table and not just the slots in use, because the count has already been
    // set to zero. A clone entry gets -1, since 0 is itself a slot number.
    for (int i = 0; i < TEX_MAX_SLOTS; i++) {
        memset(&glTextures[i], 0, sizeof(glTextures[i]));
        glTextureClones[i] = -1;
        glTextureDynamic[i] = 0;
        glTextureOverlay[i] = 0;
    }
    numEditTextures = 0;
    numSndLoops = 0;
    numSndVoiceovers = 0;
}

void ResetGameState() {
    numEntities = 0;
    for (int32_t i = 0; i < ENTITY_MAX_DEFS; i++) {
        G_ClearEntityDef(i);
        entityTemplates[i] = G_DefaultEntity();
    }
    // Starts at 1, unlike the entity count above: definition 0 counts as present from the
    // beginning.
    numEntityDefs = 1;
    players[0] = G_DefaultEntity();
    memset(gameClocks, 0, sizeof(gameClocks));
    gameFadeLevel = 1.0f;
    gameLevelStartPending = 1;
    numThemes = numDrugTripThemes = 0;
    memset(themes, 0, sizeof(themes));
    themeCurrent = 0;
}

void ResetWorldState() {
    numMapLinedefs = numMapPolygons = numMapFrontPolygons = 0;
    numMapTriggers = numMapTriggerObjects = numMapLiquidTriggers = 0;
    numMapMultitaps = numMapMessages = 0;
    numMapLayers = 0;
    memset(mapMessages, 0, sizeof(mapMessages));
    memset(mapLayers, 0, sizeof(mapLayers));
    memset(mapLayerNames, 0, sizeof(mapLayerNames));
    // Targets and kinds get -1 in addition to the zero count, so that an unused entry does not
    // read as index 0.
    for (Multitap& m : mapMultitaps) {
        m.count = 0;
        for (int32_t k = 0; k < MAP_MULTITAP_TARGETS; k++) {
            m.targets[k] = m.kinds[k] = -1;
        }
    }
    for (int32_t i = 0; i < MAP_MAX_LINEDEFS; i++) {
        mapLinedefKinds[i] = 0;
        mapLinedefObjects[i] = -1;
    }
    Map_ForgetLevelRecords();
    memset(mapPolygons, 0, sizeof(mapPolygons));
    memset(mapTriggers, 0, sizeof(mapTriggers));
    // Only the first character is cleared, which is enough to make both strings empty; the bytes
    // after it keep their old content.
    mapName[0] = mapTitle[0] = 0;
    mapTitled = mapInterior = 0;
    mapFodderList = mapFodderRain = 0;
    mapFodderSpeed = 10;
    memset(triggerTypes, 0, sizeof(triggerTypes));
}

// State of the first game's parts that are not built yet.
void ResetPendingState() {
    seqActive = 0;
    guiActive = 0;
    // Not 0 but -1, the value the menu core test also uses for arriving at the main page from no
    // other page.
    guiPage = -1;
    editActive = 0;
    memset(editPaletteCounts, 0, sizeof(editPaletteCounts));
}

}  // namespace

void ResetEngineState() {
    ResetPlatformState();
    ResetGameState();
    ResetPendingState();
    ResetWorldState();
}
