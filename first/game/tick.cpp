// The first game's game start, level start and tick: start requests, the
// fade and level-end hold, play-time counters, the clocks with their
// power-up scaling, the world and the player, and the developer keys.
#include <cstring>

#include "editor/editor.h"
#include "effects/effects.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/game_frame.h"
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
#include "platform/text/text.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

// Loads the game's data once, prepares each level and runs one frame at a time. G_StartLevel
// zeroes the clocks and puts the time stamps back with them, because a stamp kept from the last
// level would lie far ahead of a clock that restarts at 0. G_RunFrame either starts something,
// holds the world, or scales the frame time in AdvanceClocks and then runs movers, entities and
// player in that order. mapEndTime serves both ends of a level: it closes the opening hold and,
// once mapEndRequest is set, times the closing fade.
PLIXO_GAME_BEGIN

uint8_t gameLevelStartPending = 1;
int32_t gameScore = 0;
uint8_t mapEndRequest = 0;
uint32_t mapEndTime = 0;
uint8_t gameImmortal = 0;
// CLOCK_REAL time from which health above 100 may lose its next point.
uint32_t playerHealthTime = 0;
uint32_t playerRespiteEnd = 0;
uint8_t playerGroundSeen = 0;
uint8_t playerFallWarned = 0;
uint32_t acidSpawnTime = 0;
// A streak of 4 or more earns an item once fragStreakEnd has passed; a shorter one just drops back
// to 0.
int32_t fragStreak = 0;
uint32_t fragStreakEnd = 0;
uint8_t gameFinaleDone = 0;
uint32_t gameFinaleTime = 0;
int32_t gameVoPositive = -1;
int32_t gameVoNegative = -1;
int32_t gameVoExtra = -1;
int32_t gameSparkDef = -1;
int32_t gameTimeOfDay = 0;

namespace {

const int32_t kKeyLeftAlt = 164;

// Compares against the room left before adding, so the sum stops at UINT32_MAX and cannot wrap to
// a small play time.
uint32_t AddSaturating(uint32_t total, uint32_t add) {
    return total > UINT32_MAX - add ? UINT32_MAX : total + add;
}

void LoadGameData() {
    Sys_Printf("Initializing the game...");
    Sys_Printf("\t- Reseting all variables");
    // The weapon slots are emptied before the scripts load, because the WEAPON lines in them fill
    // the slots.
    G_InitWeapons();
    for (int32_t i = 0; i < ENTITY_MAX_DEFS; i++) {
        entityTemplates[i] = G_DefaultEntity();
        G_ClearEntityDef(i);
    }
    numEntityDefs = 1;
    memset(fodderLists, 0, sizeof(fodderLists));
    G_ResetThemes(true);
    numThemes = 0;
    numDrugTripThemes = 0;
    Script_LoadGameScripts();
}

void Summary() {
    int32_t usable = 0;
    for (int32_t i = 0; i < numEntityDefs; i++) {
        usable += entityDefs[i].flags[DEF_NOLIST] ? 0 : 1;
    }
    Sys_Printf("\t\t- Game summary:");
    Sys_Printf("\t\t\t- %d entities (%d usable)\n\t\t\t- %d level themes", numEntityDefs, usable, numThemes);
    GL_PrintTextureStats();
    Sys_Printf("\t\t\t- %d user interface strings", numGuiStrings);
}

void UpdateFade() {
    uint32_t real = gameClocks[CLOCK_REAL];
    // The end fade runs down over the last 399 ms before mapEndTime: with 200 ms left the level is
    // about 0.5. Testing the order first keeps the unsigned difference from wrapping once the time
    // has passed.
    if (mapEndRequest) {
        gameFadeLevel = mapEndTime > real ? G_ClampFloat((float)(mapEndTime - real) / 399.0f, 0.0f, 1.0f) : 0.0f;
        return;
    }
    if (real >= 2500) {
        gameFadeLevel = 1.0f;
        return;
    }
    // Without a title the picture is black until 400 ms and full at 1400 ms; with mapHasTitle at 1
    // it is black until 1000 ms and full at 2000 ms. Both ramps are over before the 2500 ms
    // shortcut above.
    gameFadeLevel = G_ClampFloat((float)real / 1000.0f - 0.4f - 0.6f * (float)mapHasTitle, 0.0f, 1.0f);
}

void AdvanceClocks() {
    uint32_t w = sysFrameMs;
    uint32_t p = sysFrameMs;
    uint32_t real = gameClocks[CLOCK_REAL];
    // A running focus skips both power-ups, so world and player then advance by the same unscaled
    // step.
    if (gameFocusEndTime <= real) {
        if (playerOverdoseEnd() > real) {
            if (sysChallengesOn && !challengeState.tripTimeReached) {
                challengeState.tripTime = AddSaturating(challengeState.tripTime, sysFrameMs);
            }
            // The divisors are cut to whole numbers and never fall below 1. With a second or more
            // left, t is 1 and a 16 ms frame gives the player 8 ms and the world 4; with 500 ms
            // left it gives 16 and 8. Trip time is added above and p is worked out first, because
            // sysFrameMs is then overwritten with the world's step.
            float t = G_ClampFloat((float)(playerOverdoseEnd() - real) / 1000.0f, 0.0f, 1.0f);
            p = sysFrameMs / (uint32_t)(1.0f + 1.5f * t);
            w = sysFrameMs / (uint32_t)(1.0f + 3.0f * t);
            gameScaledFrameMs = sysFrameMs = w;
        } else if (playerInvulnerableEnd() > real) {
            // The world runs at double speed until less than a second remains, then at normal
            // speed, while the player's clock takes the full frame time.
            w = (playerInvulnerableEnd() - real >= 1000 ? 2 : 1) * sysFrameMs;
            p = sysFrameMsFull;
            gameScaledFrameMs = sysFrameMs = w;
        }
    }
    gameClocks[CLOCK_WORLD] += w;
    gameClocks[CLOCK_PLAYER] += p;
}

void Challenges() {
    if (!sysChallengesOn) {
        return;
    }
    // The reached flag makes the notice appear once, and it also stops AdvanceClocks from adding
    // more trip time.
    if (challengeState.tripTime >= CHALLENGE_TRIP_TIME && !challengeState.tripTimeReached) {
        challengeState.tripTimeReached = 1;
        GUI_NotifyCheckpoint("_x_ove", (int32_t)(challengeState.tripTime / 1000));
    }
    if (challengeState.longPlayTime >= CHALLENGE_LONG_PLAY_TIME && !challengeState.longPlayTimeReached) {
        challengeState.longPlayTimeReached = 1;
        GUI_NotifyCheckpoint("_x_add", (int32_t)(challengeState.longPlayTime / 1000));
    }
}

void DeveloperKeys() {
    if (!sysDeveloper) {
        return;
    }
    if (Input_KeyOnce(KEY_F6)) {
        GUI_StartDeveloperMode();
    }
    if (Input_KeyOnce(KEY_F7)) {
        char name[MAP_TEXT_LENGTH];
        // The load gets a local copy, so a change to mapName during it cannot alter the name being
        // loaded.
        Str_Copy(name, mapName, sizeof(name));
        if (!Map_Load(name, false, true, false)) {
            G_LevelMissing();
        }
        return;
    }
    if (!sysCheats || !Cfg_GetInt("czwjsbrz")) {
        return;
    }
    if (Input_KeyOnce(KEY_F5)) {
        char next[MAP_TEXT_LENGTH];
        Str_Copy(next, Cfg_GetString("map_nextmap"), sizeof(next));
        if (!Map_Load(next, true, false, false)) {
            G_LevelMissing();
        }
        return;
    }
    // Left Alt is tested first so that switching windows with Alt+Tab does not toggle immortality.
    if (!inputKeys[kKeyLeftAlt] && Input_KeyOnce(KEY_TAB)) {
        gameImmortal = gameImmortal ? 0 : 1;
        GUI_Notice(gameImmortal ? "CHEATER:  Immortality ON" : "CHEATER:  Immortality OFF", 0);
    }
    if (Input_KeyOnce(KEY_ENTER)) {
        // -1 matches none of the numbered gifts and so hands out the whole arsenal.
        G_CheatGive(-1);
    }
    if (Input_KeyOnce('T')) {
        G_GiveOverdose(10);
    }
    if (Input_KeyOnce('Y')) {
        G_GiveInvulnerability(5);
    }
    if (Input_KeyOnce('K')) {
        G_DamageEntity(ENTITY_PLAYER1, ENTITY_NONE, -1, Vec2{players[0].x, players[0].y}, 999, 0);
    }
    // Reads the key state directly, so the score grows by 1250 on each frame the key is held,
    // unlike the single-press keys above.
    if (inputKeys[(uint8_t)'L']) {
        G_AddScore(1250);
    }
}

// The timers of the player, the placed entities, the triggers and the boss
// bars start from the level-start stamp.
void StampTimers(uint32_t stamp) {
    for (uint32_t& t : players[0].timers) {
        t = stamp;
    }
    // Covers the whole range for placed entities and not just those in use.
    for (int32_t i = 0; i < ENTITY_MAX_PLACED; i++) {
        for (uint32_t& t : entities[i].timers) {
            t = stamp;
        }
    }
    for (Trigger& t : mapTriggers) {
        t.timer1 = t.timer2 = stamp;
    }
    G_ResetBossBarTimers(stamp);
}

}  // namespace

void G_Init() {
    // The definitions must be loaded before the spark is looked up among them and before Summary
    // counts them.
    LoadGameData();
    gameSparkDef = G_EntityIndex(Cfg_GetString("user_fx_spark"));
    gameVoPositive = Snd_VoiceIndex(Cfg_GetString("user_vo_pos"));
    gameVoNegative = Snd_VoiceIndex(Cfg_GetString("user_vo_neg"));
    gameVoExtra = Snd_VoiceIndex(Cfg_GetString("user_vo_ex"));
    cameraLookDir[0] = 1.0f;
    cameraLookDir[1] = 0.0f;
    playerPointerAim[0] = 400;
    playerPointerAim[1] = 300;
    playerPad = -1;
    gamePeek = 0;
    Summary();
    GUI_DrawLoading(0, 4, 6);
    Edit_Init();
    G_InitHudIcons();
    memset(gameClocks, 0, sizeof(gameClocks));
    GUI_DrawLoading(0, 5, 6);
    FX_LoadEffects();
    GUI_DrawLoading(0, 6, 6);
    GL_LoadGameGraphics();
    Snd_LoadSamples();
    // A column outside the valid range from 0, so it matches no real one until a level start sets
    // it.
    mapVisCurrentColumn = -200;
    G_InitTriggerTypes();
    sysRealClock = OS_Milliseconds();
    sysBooting = 0;
    GUI_StartNotice();
}

void G_StartLevel() {
    Snd_StopAllLoops();
    // In the editor only the sound loops stop; the clocks, the player and the pending start flag
    // stay as they are.
    if (editActive) {
        return;
    }
    memset(gameClocks, 0, sizeof(gameClocks));
    sysTickMs = sysFrameMs = sysFrameMsFull = 0;
    sndOverdoseEnd = sndInvulnerableEnd = 0;
    gameFinaleTime = 0;
    gamePlayerLandTime = playerHealthTime = gameOverTime = mapEndTime = gameFocusEndTime = 0;
    playerRespiteEnd = 0;
    fragStreakEnd = acidSpawnTime = 0;
    fodderNextTime = 0;
    // The trigger pass's water effects and the monitor capture run on the
    // new level's clocks: a monitor shows its first picture after 550 ms.
    triggerEffectTime = 0;
    fxScreenCopyTime = gameClocks[CLOCK_REAL] + 550;
    fxScreenCopied = 0;
    fodderSide = 0;
    fodderLastY[0] = fodderLastY[1] = 0.0f;
    gameTimeOfDay = 0;
    playerGroundSeen = playerFallWarned = 0;
    Sys_RestartFrameTimers();
    playerCycleTime = sysRealClock;
    G_ResetThemes(false);
    fragStreak = 0;
    mapEndRequest = 0;
    // The clocks were just zeroed, so this is the length of the opening hold: 400 ms, or 1000 ms
    // with a title, which is when the fade-in begins to show the picture.
    mapEndTime += mapHasTitle ? 1000 : 400;
    drugTripLevel = 0.0f;
    gameTimeOfDay = G_LocalTimeOfDay();
    // Must come before the appear timer is set below, or it would overwrite that timer.
    StampTimers(gameClocks[CLOCK_REAL]);
    Entity& p = players[0];
    if (!seqActive) {
        p.visColumn = Map_VisColumn(p.x);
        // The clamp gives a player standing outside the map's columns the nearest edge block
        // instead of an index out of range.
        mapVisCurrent = mapVisBlocks[G_ClampInt(p.visColumn, 0, MAP_VIS_COLUMNS - 1)];
        mapVisCurrentColumn = p.visColumn;
        G_CameraFollow();
        if (p.hidden) {
            p.appearing = 1;
            // The appear timer ends at 600 ms of world time, or 800 with a title. PlayerStatus
            // unhides the player 400 ms earlier and keeps the pass frozen until the timer ends.
            p.timers[TIMER_APPEAR] = ((uint32_t)mapHasTitle + 3) * 200 + gameClocks[CLOCK_WORLD];
            if (mapHasTitle) {
                mapEndTime += 200;
            }
        }
    } else {
        Seq_StartPictureTimers();
    }
    FX_ClearParticles();
    G_SetTheme(themeCurrent, true);
    G_ResetHudTimers();
    sysPaused = 0;
    G_PlayerMouseAim(true);
    gameLevelStartPending = 0;
    sysSkipDraw = 1;
}

void G_RunFrame() {
    G_RefillTickPools();
    // Either call may take over the frame; the second is not made when the first has.
    if (G_TakeStartRequest([] { GUI_StartNewGame(0); }) || G_RunLevelStartOrSequence()) {
        return;
    }
    UpdateFade();
    uint32_t real = gameClocks[CLOCK_REAL];
    // With no health left, neither the hold nor the end sequence applies, so the pass keeps
    // running and PlayerStatus can bring on the game over.
    if (players[0].health > 0) {
        if (mapEndTime <= real && mapEndRequest) {
            G_PlayLevelSequence();
            return;
        }
        if (mapEndTime > real) {
            return;  // the world holds at a level start and during the end fade
        }
    }
    if (sysChallengesOn) {
        // Counted before AdvanceClocks changes sysFrameMs, so power-ups do not stretch or shrink
        // the play time.
        challengeState.longPlayTime = AddSaturating(challengeState.longPlayTime, sysFrameMs);
    }
    gameScaledFrameMs = sysFrameMs;
    AdvanceClocks();
    Challenges();
    G_UpdateMovers();
    G_RunEntities();
    G_PlayerMouseAim(false);
    G_PlayerThink();
    // Last, because a key here can load another level, and nothing after it in the frame should
    // still work on the old one.
    DeveloperKeys();
}

PLIXO_GAME_END
