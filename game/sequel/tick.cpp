// Game start-up, level start and the game tick with its clocks.
#include <cmath>
#include <cstring>

#include "editor/editor.h"
#include "effects/effects.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/game_frame.h"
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
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"
#include "world/save.h"
#include "world/theme.h"

// Loads the definitions and graphics once at start-up, puts clocks, timers and players back to a
// known state for each level, and then drives the game one tick at a time. Nearly everything here
// is measured against three clocks: real, world and player. A tick sets the fade from the real
// clock, lets a finished level hand over to its sequence, and advances the world and player
// clocks. Only then do movers, entities and players run, since they read those clocks and the
// scaled sysFrameMs. Because the clocks restart at zero with each level, a time stamp that
// outlives a level must be cleared in G_StartLevel.
PLIXO_GAME_BEGIN

uint32_t gameWorldFrameMs = 0;
// Milliseconds of this tick before any slow-down or speed-up, so it can differ from what the
// player clock advances by; 0 while paused.
uint32_t gamePlayerFrameMs = 0;
uint8_t gameLevelEnding = 0;
uint8_t gameFadeOut = 0;
// A world clock time, so slowed time stretches this fade, whereas gameLevelEndTime is compared
// with the real clock.
uint32_t gameFadeOutEnd = 0;
uint8_t gameLevelStartPending = 0;
int32_t gameTimeOfDay = 0;
// Both indexes stay -1 until G_Init looks up the configured names, which needs the scripts loaded.
int32_t gameSparkDef = -1;
int32_t gamePlayerDef = -1;
int32_t gameVoice1 = 0;
int32_t gameVoice2 = 0;
uint8_t gameMonitorVisible = 0;
uint8_t cheatGodMode = 0;

namespace {

// Virtual key codes of the developer keys.
const int32_t kKeyTab = 9;
const int32_t kKeyEnter = 13;
const int32_t kKeyAlt = 18;
const int32_t kKeyF5 = 116;
const int32_t kKeyF6 = 117;
const int32_t kKeyF7 = 118;

// Timers of the first records that the level start resets; records beyond
// keep theirs.
const int32_t kLevelStartEntities = 256;

// Loading-screen steps of the game start-up after the game scripts.
void AdvanceLoading(int32_t* step) {
    // G_Init calls this four times, with step 0 to 3, so the bar runs from numScriptIncludes + 3
    // up to the full numScriptIncludes + 6. Another call there needs a higher total.
    GUI_DrawLoading(0, numScriptIncludes + 3 + *step, numScriptIncludes + 6);
    (*step)++;
}

void ClearVisBlock(VisBlock* block) {
    block->numFrontPolygons = block->numLiquids = block->numLinedefs = 0;
    block->numPolygons = block->numTriggers = 0;
    block->numFrontObjects = block->numBackObjects = block->numFloorEdges = 0;
    block->rain = 0;
}

// The per-level part of a player's status: every timer of the previous
// level would lie far ahead of the restarted clocks.
void ClearPlayerLevelStatus(PlayerState* ps) {
    ps->streakEnd = ps->healthTick = ps->hudTimer = 0;
    ps->jumpEnd = ps->jumpKickEnd = ps->flipEnd = 0;
    ps->overdoseEnd = ps->quadEnd = ps->speedUpEnd = ps->freeLoadEnd = ps->invulnerableEnd = 0;
    ps->protectEnd = ps->slideEnd = ps->dipEnd = ps->stompReady = ps->fireHoldEnd = 0;
    ps->favouriteTimer[0] = ps->favouriteTimer[1] = 0;
    ps->cycleRepeat = 0;
    ps->promptFade[0] = ps->promptFade[1] = 0;
    ps->deathFadeEnd = 0;
    ps->streakCount = 0;
}

// Zero lies in the past for any running clock, so the waits these timers hold count as over.
void ResetTimers(Entity* e) {
    memset(e->timers, 0, sizeof(e->timers));
}

// The fade-in, the level end's fade and the finale fade-out.
void UpdateFade() {
    uint32_t real = gameClocks[CLOCK_REAL];
    // The order decides which fade wins: a level end hides the finale fade, and both hide the
    // fade-in. The level end's brightness falls to 0 over its last 399 ms and stays there until
    // G_RunFrame leaves the level.
    if (gameLevelEnding) {
        if (gameLevelEndTime > real) {
            gameFadeLevel = G_ClampFloat((float)(gameLevelEndTime - real) / 399.0f, 0.0f, 1.0f);
        } else {
            gameFadeLevel = 0.0f;
        }
    } else if (gameFadeOut) {
        gameFadeLevel = G_TimeFadeOut(gameFadeOutEnd, gameClocks[CLOCK_WORLD], 0, 500);
    } else if (real < 2500) {
        // With a title the picture stays black for the first 1000 ms and is full at 2000; without
        // one it starts at 400 and is full at 1400. Both end before the 2500 limit, so there is no
        // jump to the full level.
        float level = (float)real / 1000.0f - 0.4f - (mapHasTitle ? 0.6f : 0.0f);
        gameFadeLevel = G_ClampFloat(level, 0.0f, 1.0f);
    } else {
        gameFadeLevel = 1.0f;
    }
}

// The time scale and the world and player clocks of this tick.
void AdvanceClocks() {
    // Works out p and w, the steps of the player and world clocks, from the frame time f. The real
    // clock is only read here. gameTimeScale must be 1 on entry, because the effects below add to
    // it.
    uint32_t real = gameClocks[CLOCK_REAL];
    uint32_t f = sysFrameMs;
    uint32_t p = f;
    uint32_t w = f;
    gamePlayerFrameMs = f;
    if (sysChallengesOn) {
        challengePlayTime += f;
    }
    const Theme& theme = G_CurrentTheme();
    float fluxSpeed = theme.timeFlux[0];
    float fluxAmount = theme.timeFlux[1];
    if (fluxSpeed != 0.0f && fluxAmount != 0.0f) {
        // x swings between 0 and 1. G_ScaleFrameTime drops the fraction of its factor, so the
        // player clock runs at full speed until x reaches 2/3 and at half speed above that.
        float x = (sinf((float)real * 0.005f * fluxSpeed) + 1.0f) * 0.5f;
        gameTimeScale += fluxAmount * x;
        p = G_ScaleFrameTime(f, 1.0f + 1.5f * x);
        w = G_ScaleFrameTime(f, gameTimeScale);
        sysFrameMs = gameWorldFrameMs = w;
    }
    // Player 1's power-ups act for both players, but not while the camera
    // looks at a trigger.
    const PlayerState& ps = playerStates[0];
    if (gameFocusEndTime <= real) {
        bool changed = false;
        // Overdose comes first, so invulnerability has no effect on time while both run. With g at
        // 1, no flux and a 16 ms frame, the player factor 2.5 counts as 2 and gives 8 ms, and the
        // world factor 4 gives 4 ms: the player is slowed less than the world.
        if (ps.overdoseEnd > real) {
            if (sysChallengesOn) {
                challengeOveTime += f;
            }
            float g = G_TimeFadeOut(ps.overdoseEnd, real, 0, 1000);
            gameTimeScale += 3.0f * g;
            p = G_ScaleFrameTime(sysFrameMs, 1.5f * g + 1.0f);
            w = G_ScaleFrameTime(sysFrameMs, gameTimeScale);
            changed = true;
        } else if (ps.invulnerableEnd > real) {
            float g = G_TimeFadeOut(ps.invulnerableEnd, real, 0, 1000);
            gameTimeScale -= 0.5f * g;
            uint32_t remaining = ps.invulnerableEnd - real;
            // The world runs at double speed until the last second, then at normal speed, while
            // the player clock takes the plain frame time.
            w = sysFrameMs * (remaining >= 1000 ? 2 : 1);
            p = f;
            changed = true;
        }
        if (changed) {
            // Entities move by sysFrameMs, so it must carry the world's step from here on.
            sysFrameMs = gameWorldFrameMs = w;
        }
    }
    gameClocks[CLOCK_PLAYER] += p;
    gameClocks[CLOCK_WORLD] += w;
}

void UpdateChallenges() {
    if (!sysChallengesOn || seqActive) {
        return;
    }
    challenges[CHALLENGE_OVERDOSE].progress = (int32_t)(challengeOveTime / 1000);
    challenges[CHALLENGE_PLAYTIME].progress = (int32_t)(challengePlayTime / 1000);
    // The totals are in milliseconds and the limits in seconds: 1800 is half an hour of overdose,
    // and 18000 below is five hours of play. The unlocked test keeps a reached challenge from
    // being added again on later ticks.
    if (!challenges[CHALLENGE_OVERDOSE].unlocked && challengeOveTime / 1000 >= 1800) {
        Challenge_Add(CHALLENGE_OVERDOSE, 0);
    }
    if (!challenges[CHALLENGE_PLAYTIME].unlocked && challengePlayTime / 1000 >= 18000) {
        Challenge_Add(CHALLENGE_PLAYTIME, 0);
    }
}

void DeveloperKeys() {
    if (Cfg_GetInt("user_developer") != 1) {
        return;
    }
    // The two keys here need only the developer setting; the ones further down also need
    // user_cheats and sysUglyHack. Keys that change the level return at once, so no later key acts
    // on the new one.
    if (Input_KeyOnce(kKeyF6)) {
        GUI_StartDeveloperMode();
        return;
    }
    if (Input_KeyOnce(kKeyF7)) {
        // Remembers the current map under the setting that F5 loads from.
        Cfg_Set("map_nextmap", 0, mapName);
        GUI_StartNewGame(numPlayers, true, false, true);
        return;
    }
    if (!Cfg_GetInt("user_cheats") || !sysUglyHack) {
        return;
    }
    if (Input_KeyOnce(kKeyF5)) {
        if (!Map_Load(Cfg_GetString("map_nextmap"), 1, 0, 0, 0)) {
            G_LevelMissing();
        }
        return;
    }
    // Alt+Tab switches windows and must not toggle the cheat.
    if (!inputKeys[kKeyAlt] && Input_KeyOnce(kKeyTab)) {
        cheatGodMode = !cheatGodMode;
        char text[64];
        snprintf(text, sizeof(text), "%s", cheatGodMode ? "UGLYHACK: IDDQD ON" : "UGLYHACK: IDDQD OFF");
        GUI_Notice(text, 0);
    }
    if (Input_KeyOnce(kKeyEnter)) {
        G_CheatGive(-1);
        char text[64];
        snprintf(text, sizeof(text), "%s", "UGLYHACK:  Full ammo");
        GUI_Notice(text, 0);
    }
    if (Input_KeyOnce('T')) {
        G_StartOverdose(10);
    }
    if (Input_KeyOnce('Y')) {
        G_StartInvulnerability(5);
    }
    if (Input_KeyOnce('K')) {
        Vec2 at = {players[0].x, players[0].y};
        G_DamageEntity(ENTITY_PLAYER1, -1, -1, at, 999, false, false, false, false);
    }
    if (Input_KeyOnce('J') && numPlayers > 1) {
        Vec2 at = {players[1].x, players[1].y};
        G_DamageEntity(ENTITY_PLAYER2, -1, -1, at, 999, false, false, false, false);
    }
}

}  // namespace

// Divides by the whole part of the factor: 16 ms at 2.9 gives 8, and at 1.9 stays 16. The result
// is rounded down too, so 3 ms at factor 4 gives 0 and the clock stands still for that tick.
uint32_t G_ScaleFrameTime(uint32_t f, float factor) {
    // Guards the division: a factor below 1 (a negative time flux) would
    // truncate to 0, and a huge one must not overflow the conversion.
    if (!(factor >= 1.0f)) {
        return f;
    }
    if (factor >= 4294967295.0f) {
        return 0;
    }
    return f / (uint32_t)factor;
}

void G_Init() {
    Sys_Printf("Initializing the game...");
    Sys_Printf("\t- Reseting all variables");
    // The default record, the templates, definition 0, the fodder lists
    // and the weapon slots.
    G_ResetDefinitions();
    for (VisBlock& block : mapVisBlocks) {
        ClearVisBlock(&block);
    }
    ClearVisBlock(&mapVisCurrent);
    G_ResetThemes(true);
    Script_LoadGameScripts();

    int32_t usable = 0;
    for (int32_t d = 0; d < numEntityDefs; d++) {
        if (!entityDefs[d].noList) {
            usable++;
        }
        // Runs for unlisted definitions too; only the count in the summary leaves them out.
        G_PropagateDynamicFlags(d);
    }
    gameSparkDef = G_EntityIndex(Cfg_GetString("user_fx_spark"));
    gamePlayerDef = G_EntityIndex(Cfg_GetString("user_player"));
    gameVoice1 = Snd_VoiceIndex(Cfg_GetString("user_vo1"));
    gameVoice2 = Snd_VoiceIndex(Cfg_GetString("user_vo2"));

    Sys_Printf("\t\t- Game summary:");
    Sys_Printf("\t\t\t- %d entities (%d usable)\n\t\t\t- %d level themes", numEntityDefs, usable, numThemes);
    GL_PrintTextureStats();
    Sys_Printf("\t\t\t- %d user interface strings", numGuiStrings);

    int32_t step = 0;
    AdvanceLoading(&step);
    Edit_Init();
    G_InitHudIcons();
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 0;
    AdvanceLoading(&step);
    FX_LoadEffects();
    AdvanceLoading(&step);
    GL_LoadGameGraphics();
    Snd_LoadSamples();
    G_InitTriggerTypes();
    AdvanceLoading(&step);
    GUI_ClearImages();

    sysBooting = 0;
    // Taken after all the loading, so the time that took lies before this mark.
    sysRealClock = OS_Milliseconds();
    GUI_StartNotice();
}

void G_StartLevel() {
    Snd_StopAllLoops();
    // In the editor only the sound loops stop; clocks, timers and players stay as they are.
    if (editActive) {
        return;
    }
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 0;
    sysFrameMs = sysTickMs = 0;
    gameWorldFrameMs = gamePlayerFrameMs = 0;
    // A focus or assist pan of the last level would otherwise hold the
    // camera, the monitors and the drug trip for as long as that level ran.
    gameFocusEndTime = 0;
    cameraFocusStart = 0;
    G_ForgetShownViews();
    gameLevelEndTime = 0;
    gameTimeOfDay = 0;
    gameFadeOutEnd = 0;
    playerDeathTime[0] = playerDeathTime[1] = 0;
    for (PlayerState& ps : playerStates) {
        ClearPlayerLevelStatus(&ps);
    }

    Sys_RestartFrameTimers();
    G_ResetThemes(false);

    sndLastVoiceover = -1;
    gameLevelEnding = 0;
    gameLevelEndTime = mapHasTitle ? 1000 : 400;
    // The list holds entity indexes, which would point at other records in the new level.
    numEntityBehind = 0;
    drugTripLevel = drugTripLateLevel = 0.0f;
    gameMonitorLive = 0;
    gameMonitorNextCapture = 550;
    gameBossCounter = 0;
    G_ResetFodderSpawn();

    gameTimeOfDay = G_LocalTimeOfDay();

    // Timer 21 gets a random head start so that entities do not act in step.
    for (Entity& p : players) {
        ResetTimers(&p);
    }
    int32_t count = numEntities < kLevelStartEntities ? numEntities : kLevelStartEntities;
    for (int32_t i = 0; i < count; i++) {
        ResetTimers(&entities[i]);
        // Added to a timer just set to 0, so the first breath falls between 0 and 999 ms.
        entities[i].timers[TIMER_NEXT_BREATH] += (uint32_t)(OS_Random() % 1000);
    }
    for (Trigger& t : mapTriggers) {
        t.timer1 = t.timer2 = t.timer3 = 0;
        ResetTimers(&t.entity);
        // Ripple and spray times count on the world clock, which starts
        // again.
        t.ripples.count = 0;
        t.nextRipple = 0;
    }
    fxRainSplashTime = 0;

    if (!seqActive) {
        // Players enter before the visible column and the camera are set, as both are taken from
        // player 1's position, also with two players.
        G_PlayerEnterLevel(0);
        if (numPlayers > 1) {
            G_PlayerEnterLevel(1);
        }
        mapVisCurrent = mapVisBlocks[Map_VisColumn(players[0].x)];
        G_CameraFollow(players[0], true);
        // The weapon counter goes on with what the last level left of it.
        gameTimerEnd = gameTimerLeft + gameClocks[CLOCK_PLAYER];
    } else {
        Seq_StartPictureTimers();
    }
    cameraY2 = cameraY;
    FX_ClearParticles();
    G_SetTheme(themeCurrent, true, 1);
    G_ResetHudTimers();
    sysPaused = 0;
    if (!seqActive) {
        G_PlayerMouseAim(true);
    }
    gameLevelStartPending = 0;
    sysSkipDraw = 1;
}

void G_RunFrame() {
    G_RefillTickPools();
    if (G_TakeStartRequest([] { GUI_StartNewGame(1, false, false, true); })) {
        return;
    }
    // AdvanceClocks adds to this value, so without the reset the slow-down would grow from tick to
    // tick.
    gameTimeScale = 1.0f;
    if (G_RunLevelStartOrSequence()) {
        return;
    }
    UpdateFade();

    bool someoneAlive = players[0].health > 0 || (numPlayers > 1 && players[1].health >= 1);
    // The end time must have passed, so UpdateFade has already made the picture black. With every
    // player dead the level does not finish, and G_RunEntities goes on to the game over.
    if (someoneAlive && gameLevelEndTime < gameClocks[CLOCK_REAL] && gameLevelEnding) {
        Save_StoreCheckpoint(1);
        G_PlayLevelSequence();
        return;
    }

    AdvanceClocks();
    UpdateChallenges();

    G_UpdateMovers();
    G_RunEntities();
    G_PlayerMouseAim(false);
    G_PlayerThink(0);
    if (numPlayers > 1) {
        G_PlayerThink(1);
    }
    // Comes last because a key may load another map, which must not happen while the entities are
    // being walked.
    DeveloperKeys();
}

void G_RunPausedFrame() {
    sysFrameMs = 0;
    sysTickMs = 0;
    gamePlayerFrameMs = 0;
    // G_RunEntities normally fills this list but does not run while paused; entities that are not
    // drawn behind are skipped inside the call.
    for (int32_t i = 0; i < numEntities; i++) {
        G_AddToBehindList(i);
    }
    gameMonitorVisible = 0;
    // During a camera focus no monitor counts as visible.
    if (gameFocusEndTime >= gameClocks[CLOCK_REAL]) {
        return;
    }
    for (int32_t t = 0; t < numMapTriggers; t++) {
        const Trigger& trigger = mapTriggers[t];
        if (trigger.type != TRIGGER_MONITOR || trigger.flag != 0 ||
            (Map_MonitorMode(trigger) != 1 && Map_MonitorMode(trigger) != 2)) {
            continue;
        }
        if (G_InViewWindow((float)trigger.xMin, 0.0f) || G_InViewWindow((float)trigger.xMax, 0.0f)) {
            gameMonitorVisible = 1;
            break;
        }
    }
}

PLIXO_GAME_END
