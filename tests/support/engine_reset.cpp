// The sequel's engine state back to its start-of-program values, around
// every test.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "effects/effects.h"
#include "effects/hud.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/entity_grid.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/save.h"
#include "world/theme.h"

namespace {

// Sound: the shared tables, then the sequel's dynamic samples, loop sets,
// voice ducking, song switches and sting.
void ResetSoundState() {
    ResetSharedSoundState();
    memset(sndDynamicSamples, 0, sizeof(sndDynamicSamples));
    numSndDynamicSamples = 0;
    memset(sndLoopInstances, 0, sizeof(sndLoopInstances));
    memset(sndLoopRequests, 0, sizeof(sndLoopRequests));
    sndVoiceEnd = sndVoiceRampEnd = 0;
    sndMusicQueueName[0] = 0;
    sndStingSound = nullptr;
    sndStingChannel = 0;
    sndMusicQueueTime = sndStingEnd = sndStingLength = 0;
    sndMusicQueueMode = sndFadeLength = 0;
}

void ResetPlatformState() {
    ResetSharedPlatformState();
    // Challenges and the database.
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
    postSplashEnd = 0;
}

void ResetGameState() {
    // Only what is in use is reset; the definition reader clears each
    // record before it fills it.
    entityDefaultRecord = G_DefaultEntity();
    numEntities = 0;
    G_InvalidateEntityGrid();
    numEntityAssists = 0;
    numPlayers = 1;
    players[0] = entityDefaultRecord;
    players[1] = entityDefaultRecord;
    memset(playerStates, 0, sizeof(playerStates));
    G_ClearEntityDef(0);
    entityTemplates[0] = entityDefaultRecord;
    entityTemplates[0].def = 0;
    numEntityDefs = 1;
    // Lists past the count read as empty.
    memset(fodderLists, 0, sizeof(fodderLists));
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
    gameFadeOutEnd = gameWorldFrameMs = 0;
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
    Map_ForgetTriggerTypes();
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
    // A level's progress lines go back into the next file written.
    G_ResetTriggerLoopReport();
    Map_ResetNameReports();
    Map_ForgetCuts();
    Map_ForgetKeptLines();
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
    gameFocusEndTime = 0;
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
    editUnsaved = 0;
    editDiscardWarned = EDIT_DISCARD_NONE;
    numEditTextures = 0;
    memset(editPaletteCounts, 0, sizeof(editPaletteCounts));
    cameraX = cameraY = cameraX2 = cameraY2 = 0;
}

// The menu core: no page, no items, no hover, the GUI lists, the text
// buffer and the picture slots empty.
void ResetMenuState() {
    ResetSharedMenuState();
    guiListSelection = 0;
    guiScrollDrag = -1;
    guiCoopStage = GUI_COOP_DONE;
    guiCoopDevices[0] = guiCoopDevices[1] = -1;
    guiCloseRequest = 0;
    guiListPage = guiMessagePage = guiFromNewEntry = 0;
    guiDatabaseEntry = 0;
    guiDatabaseItem = -1;
    memset(guiLists, 0, sizeof(guiLists));
    for (GuiImage& slot : guiImages) {
        slot.x = slot.y = 0;
        slot.image = glEmptyImage;
    }
    numGuiImages = 0;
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
    // No frame drawn yet: what an entity may see follows the camera to come,
    // not the last test's.
    G_ForgetShownViews();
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
    memset(playerStatBlinks, 0, sizeof(playerStatBlinks));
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
    ResetSharedEditorState();
}
