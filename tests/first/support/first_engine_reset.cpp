// The first game's engine state back to its start-of-program values,
// around every test.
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
#include "game/move.h"
#include "game/player.h"
#include "game/think.h"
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

void ResetPlatformState() {
    ResetSharedPlatformState();
    vidModes[0] = {800, 600, 0};
    numGlTextures = 0;
    numGlSprites = 0;
    numGlDynamicSprites = 0;
    for (int i = 0; i < TEX_MAX_SLOTS; i++) {
        memset(&glTextures[i], 0, sizeof(glTextures[i]));
        glTextureClones[i] = -1;
        glTextureDamage[i] = i;
        glTextureFullbright[i] = 0;
        glTextureOverlay[i] = 0;
        glTextureModulation[i][0] = glTextureModulation[i][1] = 0.0f;
    }
    for (TextureEntity& entity : glTextureEntities) {
        entity = {0, 0, -1};
    }
    numTextureEntityLines = 0;
    numTextureNames = 0;
    numEditTextures = 0;
    postSplashEnd = 0;
    // The font as before any FONTW line.
    memset(glFontWidths, 0, sizeof(glFontWidths));
    glFontBase = 0;
    glFontTexture = 0;
}

// Sound: the shared tables, then the first game's loop slots, theme factor
// and queued song change.
void ResetSoundState() {
    ResetSharedSoundState();
    memset(sndLoopSamples, 0, sizeof(sndLoopSamples));
    memset(sndLoopInstances, 0, sizeof(sndLoopInstances));
    memset(sndLoopCorners, 0, sizeof(sndLoopCorners));
    memset(sndLoopRequests, 0, sizeof(sndLoopRequests));
    sndThemeVolume = 1.0f;
    sndMusicQueueName[0] = 0;
    sndMusicQueueMode = 0;
    sndMusicQueueTime = 0;
}

// Progress and save games.
void ResetProgressState() {
    challengeState = ChallengeState();
    memset(saveSlotUsed, 0, sizeof(saveSlotUsed));
    saveLevelStart = SaveLevelStart();
}

void ResetGameState() {
    numEntities = 0;
    G_InvalidateEntityGrid();
    for (int32_t i = 0; i < ENTITY_MAX_DEFS; i++) {
        G_ClearEntityDef(i);
        entityTemplates[i] = G_DefaultEntity();
    }
    numEntityDefs = 1;
    players[0] = G_DefaultEntity();
    gameBossSerial = 0;
    mapObjectivesLeft = 0;
    entityAcidDef = -1;
    memset(fodderLists, 0, sizeof(fodderLists));
    fodderNextTime = 0;
    gameFinaleTime = 0;
    fodderSide = 0;
    fodderLastY[0] = fodderLastY[1] = 0.0f;
    for (int32_t k = 0; k < WEAPON_MAX_SLOTS; k++) {
        weaponSlots[k] = {-1, -1};
        weaponNames[k][0] = 0;
    }
    weaponTwinName[0] = 0;
    memset(weaponSeenFlags, 0, sizeof(weaponSeenFlags));
    gameAutoSwitch = 0;
    weaponAltClickDone = 0;
    shotTrace = ShotTrace();
    fragStreak = 0;
    fragStreakEnd = 0;
    gameImmortal = 0;
    gameFinaleTime = 0;
    gameFinaleDone = 0;
    gamePeek = 0;
    playerCycleTime = 0;
    memset(playerControls, 0, sizeof(playerControls));
    memset(playerControlsHeld, 0, sizeof(playerControlsHeld));
    memset(gameClocks, 0, sizeof(gameClocks));
    gameFadeLevel = 1.0f;
    gameOver = 0;
    gameOverTime = 0;
    gameSkill = gameScore = 0;
    gameFocusEndTime = 0;
    gameLevelStartPending = 1;
    // What a level start sets and the tick reads: a level end asked for, or
    // its fade, holds the world; the rest are the tick's own stamps.
    mapEndRequest = 0;
    mapEndTime = 0;
    playerHealthTime = gamePlayerLandTime = acidSpawnTime = playerRespiteEnd = 0;
    playerGroundSeen = playerFallWarned = gameJumpLatch = 0;
    gameScaledFrameMs = 0;
    triggerEffectTime = fxScreenCopyTime = 0;
    gameTimeOfDay = 0;
    gameKills = gameKillStreak = 0;
    numThemes = numDrugTripThemes = 0;
    memset(themes, 0, sizeof(themes));
    memset(drugTripThemes, 0, sizeof(drugTripThemes));
    themeCurrent = 0;
    memset(themeShiftOn, 0, sizeof(themeShiftOn));
    memset(themeShiftTime, 0, sizeof(themeShiftTime));
    themeDarkness = 0;
    themeRainEnd = 0;
    drugTripTheme = 0;
    drugTripLevel = 0.0f;
    G_SetColor(glLayerColor, 1.0f, 1.0f, 1.0f);
    levelEntryStats = LevelEntryStats();
    for (Entity& e : entities) {
        e = G_DefaultEntity();
    }
}

void ResetWorldState() {
    Map_EmptyLevelTables(false);
    // A level's progress lines go back into the next file written.
    memset(mapPolygons, 0, sizeof(mapPolygons));
    memset(mapTriggers, 0, sizeof(mapTriggers));
    mapName[0] = mapTitle[0] = 0;
    mapHasTitle = mapInterior = 0;
    mapFodderList = mapFodderRain = 0;
    mapFodderSpeed = 10;
    memset(triggerTypes, 0, sizeof(triggerTypes));
    for (int32_t& linkedBy : mapTriggerLinkedBy) {
        linkedBy = -1;
    }
    Map_ClearVisBlocks();
    memset(&mapVisCurrent, 0, sizeof(mapVisCurrent));
    mapVisCurrentColumn = -200;
    mapLeft = mapRight = mapInnerLeft = mapInnerRight = 0.0f;
    mapBottom = 0;
    memset(mapLinedefs, 0, sizeof(mapLinedefs));
    memset(mapFrontPolygons, 0, sizeof(mapFrontPolygons));
    memset(mapTriggerObjects, 0, sizeof(mapTriggerObjects));
    // Nothing running, kept or reported from the test before.
    G_ResetTriggerLoopReport();
    Map_ResetNameReports();
    Map_ForgetCuts();
    Map_ForgetKeptLines();
}

// The menu: the shared state, then the first game's own.
void ResetMenuState() {
    ResetSharedMenuState();
    guiCloseOnBack = 0;
    inputRepeatTime = 0;
    memset(saveSlotUsed, 0, sizeof(saveSlotUsed));
}

// State of the first game's parts that are not built yet.
void ResetPendingState() {
    seqActive = 0;
    Seq_ResetTables();
    viewInvScale = 1.0f;
    editActive = 0;
    editUnsaved = 0;
    editDiscardWarned = EDIT_DISCARD_NONE;
    memset(editPaletteCounts, 0, sizeof(editPaletteCounts));
    cameraX = cameraY = 0;
}

// The world drawing: OpenGL in the draw layer, the camera, shake, monitor
// and animation values at their start.
void ResetRenderState() {
    Draw_UseOpenGL();
    cameraLookAhead = 0.0f;
    cameraLookDir[0] = 1.0f;
    cameraLookDir[1] = 0.0f;
    cameraLookOffset[0] = cameraLookOffset[1] = 0.0f;
    fxShake = 0.0f;
    fxShakeOffset[0] = fxShakeOffset[1] = 0;
    glMonitorWanted = fxScreenCopied = 0;
    fxScreenCopyTime = 0;
    animFrame45 = animFrame9 = animSwing = 0;
    animPulse = animPulseSlow = 0.0f;
    weatherScrollX = weatherScrollY = 0.0f;
    memset(mapLayerScroll, 0, sizeof(mapLayerScroll));
    memset(mapLayers, 0, sizeof(mapLayers));
    for (ImageRecord& image : mapLayerImages) {
        image = glEmptyImage;
    }
    numMapLayers = 0;
    sndOutdoorLevel = 1.0f;
    viewInvScale = 1.0f;
    // No particles, beams or explosions left from the last test's frames.
    FX_ClearParticles();
    numFxLights = 0;
    numFxFlashes = 0;
    fxScreenFlash = 0.0f;
    inputPeek = 0;
}

// The HUD's timers, prompt, boss boxes, icons and message boxes.
void ResetHudState() {
    memset(hudStatBlink, 0, sizeof(hudStatBlink));
    hudUsePrompt = {0, 0, -1, 0, 0};
    hudWeaponDisplayTime = 0;
    hudHeartbeatArmed = 0;
    for (HudBossBar& bar : hudBossBars) {
        bar = {0, 0, 0, 0, -1, -1};
    }
    for (Entity& icon : hudIcons) {
        icon = G_DefaultEntity();
    }
    memset(hudMessageBoxes, 0, sizeof(hudMessageBoxes));
}

}  // namespace

void ResetEngineState() {
    ResetPlatformState();
    ResetSoundState();
    ResetProgressState();
    ResetGameState();
    ResetMenuState();
    ResetPendingState();
    ResetWorldState();
    ResetRenderState();
    ResetHudState();
    ResetSharedEditorState();
}
