// The game tick: clocks and the time scale, the fade-in, the level start,
// the paused frame, the entity walk and game over.
#include <gmock/gmock.h>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/game/move_test_support.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// Drives the game tick through the engine's global state: a test writes clocks, players, entities
// or map data, runs one or more frames, then reads the same globals back. RunWorldTick is used
// where the frame should move the clocks, TickAt where a test has to pin the real clock to an
// exact value first. Code that leaves no state of its own, such as a started sequence, is observed
// through the log lines that SequenceLoads counts. The base SetUp has to come first, and the
// variables are registered before a test sets them or runs a tick.
class TickTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
        // A pending start request ends the tick before the world clock moves, so it has to be
        // clear for the other tests.
        sysStartRequest = 0;
        // With numPlayers at one, a first player at zero health would count as everyone being down
        // and could bring in game over.
        players[0].health = 100;
    }

    // A tick with the real clock set to `real` and the frame time f.
    void TickAt(uint32_t real, uint32_t f) {
        gameClocks[CLOCK_REAL] = real;
        sysTickMs = f;
        sysFrameMs = f;
        G_RunFrame();
    }

    int SequenceLoads(const std::string& name) {
        int n = 0;
        for (const std::string& line : ReadLogLines()) {
            // The whole line must match, so a sequence whose name merely begins with this one is
            // not counted.
            n += line == "\t-  Loading sequence " + name ? 1 : 0;
        }
        return n;
    }
};

TEST_F(TickTest, LongFramesAdvanceTheWorldAndPlayerClocksBy77) {
    for (int k = 0; k < 3; k++) {
        RunWorldTick(200);
    }
    EXPECT_EQ(gameClocks[CLOCK_REAL], 600u);
    // Each frame gives these clocks at most 77 ms, so three make 231, while the real clock takes
    // the full 3 x 200 = 600.
    EXPECT_EQ(gameClocks[CLOCK_WORLD], 231u);
    EXPECT_EQ(gameClocks[CLOCK_PLAYER], 231u);
}

TEST_F(TickTest, APausedFrameChangesNoClock) {
    RunWorldTick(50);
    // The loop below compares by plain index, so the order here has to match the values of the
    // CLOCK_ constants.
    uint32_t before[3] = {gameClocks[CLOCK_REAL], gameClocks[CLOCK_WORLD], gameClocks[CLOCK_PLAYER]};
    // Both start non-zero, so the checks for 0 prove that the paused frame cleared them.
    sysFrameMs = sysTickMs = 40;
    G_RunPausedFrame();
    EXPECT_EQ(sysFrameMs, 0u);
    EXPECT_EQ(sysTickMs, 0u);
    for (int c = 0; c < 3; c++) {
        EXPECT_EQ(gameClocks[c], before[c]) << c;
    }
}

// The fade rises from 0 to 1 over 1000 ms and is held at both ends. Without a title, real time 900
// gives (900 - 400) / 1000 = 0.5; with one, 1500 gives (1500 - 1000) / 1000 = 0.5.
TEST_F(TickTest, TheFadeInStartsAfter400MsOr1000WithATitle) {
    struct Case {
        uint8_t title;
        uint32_t real;
        float fade;
    } cases[] = {{0, 0, 0.0f},    {0, 400, 0.0f},    {0, 900, 0.5f},    {0, 1400, 1.0f}, {0, 3000, 1.0f},
                 {1, 999, 0.0f},  {1, 1500, 0.5f},   {1, 2000, 1.0f},   {1, 2499, 1.0f}};
    for (const Case& c : cases) {
        mapHasTitle = c.title;
        gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 0;
        TickAt(c.real, 0);
        EXPECT_NEAR(gameFadeLevel, c.fade, 0.002f) << (int)c.title << " at " << c.real;
    }
}

TEST_F(TickTest, PowerUpsAndTimeFluxScaleTheWorldAndPlayerDeltas) {
    // A stalled frame of 250 ms, clamped to 77 by the frame loop.
    const uint32_t f = 77;
    const uint32_t real = 10000;
    // Whole numbers for f = 77: a quarter is 19, a half is 38, double is 154. Overdose wins when
    // both effects run. Invulnerability eases back to normal speed in its last second: with 500 ms
    // left the scale is halfway between 0.5 and 1, and 1 / 0.75 has the whole part 1, so the world
    // delta stays 77.
    struct Case {
        const char* what;
        uint32_t overdoseLeft;
        uint32_t invulnerableLeft;
        float fluxAmount;
        float scale;
        uint32_t world;
        uint32_t player;
    } cases[] = {
        {"nothing", 0, 0, 0.0f, 1.0f, f, f},
        {"overdose at its strongest", 5000, 0, 0.0f, 4.0f, f / 4, f / 2},
        {"overdose over invulnerability", 5000, 5000, 0.0f, 4.0f, f / 4, f / 2},
        {"invulnerability", 0, 5000, 0.0f, 0.5f, 2 * f, f},
        {"invulnerability's last second", 0, 500, 0.0f, 0.75f, f, f},
        // A negative flux takes the scale below 1, which cannot divide.
        {"negative time flux", 0, 0, -0.9f, 0.1f, f, f},
    };
    for (const Case& c : cases) {
        // End times are absolute on the real clock, so 5000 left becomes 15000; 0 means the effect
        // is not running.
        playerStates[0].overdoseEnd = c.overdoseLeft ? real + c.overdoseLeft : 0;
        playerStates[0].invulnerableEnd = c.invulnerableLeft ? real + c.invulnerableLeft : 0;
        numThemes = 1;
        // The first value switches the flux on and the second is its amount, so the other cases
        // leave both at 0.
        themes[0].timeFlux[0] = c.fluxAmount != 0.0f ? 1.0f : 0.0f;
        themes[0].timeFlux[1] = c.fluxAmount;
        // Starting from 0, each clock reads exactly the one delta it was given.
        gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 0;
        gameClocks[CLOCK_REAL] = real;
        // sin(real x 0.005) for real 10000 is sin(50), about -0.26: the
        // flux factor x is then about 0.37.
        sysTickMs = 250;
        sysFrameMs = f;
        G_RunFrame();
        // The flux swings with the sine of the real clock, so its case is held only to a scale
        // below 1, not to an exact figure.
        if (c.fluxAmount == 0.0f) {
            EXPECT_NEAR(gameTimeScale, c.scale, 0.001f) << c.what;
        } else {
            EXPECT_LT(gameTimeScale, 1.0f) << c.what;
        }
        EXPECT_EQ(gameClocks[CLOCK_WORLD], c.world) << c.what;
        EXPECT_EQ(gameClocks[CLOCK_PLAYER], c.player) << c.what;
    }
}

// The factor is cut to its whole part before dividing: 3.9 becomes 3, and 40 / 3 is 13. Factors
// whose whole part is below 1 (0.99, 0, -2) return the time unchanged, which avoids a division by
// zero. 1e12 does not fit 32 bits and still has to give 0.
TEST(ScaleFrameTime, DividesByTheWholeFactorOnlyWhenItCan) {
    struct Case {
        uint32_t f;
        float factor;
        uint32_t result;
    } cases[] = {{40, 1.0f, 40}, {40, 3.9f, 13}, {40, 4.0f, 10}, {40, 0.99f, 40},
                 {40, 0.0f, 40}, {40, -2.0f, 40}, {40, 1e12f, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(G_ScaleFrameTime(c.f, c.factor), c.result) << c.factor;
    }
}

TEST_F(TickTest, TheLevelStartResetsClocksAndTimersAndSkipsTheDraw) {
    int32_t d = AddMoverDefinition("thing", AI_ZOMBIE, MOVE_WALK, 8, 8, 0.0f);
    // 300 entities reach past the 256 records whose timers the level start resets, and 123456
    // marks a timer nobody touched.
    for (int k = 0; k < 300; k++) {
        int32_t i = PlaceEntity(d, (float)k, 0.0f);
        for (uint32_t& t : entities[i].timers) {
            t = 123456;
        }
    }
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 5000;
    mapHasTitle = 1;
    mapTriggers[3].timer1 = 77;
    gameLevelStartPending = 1;
    TickAt(5000, 30);

    EXPECT_EQ(gameLevelStartPending, 0);
    EXPECT_EQ(sysSkipDraw, 1);
    // The clocks read 0 and not 30: the tick that starts the level adds no frame time to them.
    EXPECT_EQ(gameClocks[CLOCK_REAL], 0u);
    EXPECT_EQ(gameClocks[CLOCK_WORLD], 0u);
    EXPECT_EQ(gameClocks[CLOCK_PLAYER], 0u);
    EXPECT_EQ(gameLevelEndTime, 1000u);
    EXPECT_EQ(mapTriggers[3].timer1, 0u);
    for (int32_t i = 0; i < 256; i++) {
        // The next breath is checked as a range below one second, not as a fixed value.
        EXPECT_LE(entities[i].timers[TIMER_NEXT_BREATH], 999u) << i;
        EXPECT_EQ(entities[i].timers[TIMER_NUMB], 0u) << i;
    }
    // Records beyond the first 256 keep their timers.
    EXPECT_EQ(entities[256].timers[TIMER_NUMB], 123456u);
}

// What a camera focus, a drug trip and the monitors of the last level left
// behind is gone when the next one starts, though the clocks start again at 0.
TEST_F(TickTest, TheLevelStartForgetsTheLastLevelsFocusTripAndMonitor) {
    players[0].health = 100;
    // Left in place, a time of 300000 would lie five minutes ahead once the clock is back at 0.
    cameraFocusStart = gameFocusEndTime = 300000;
    drugTripLevel = drugTripLateLevel = 0.8f;
    gameMonitorLive = 1;
    gameMonitorNextCapture = 300020;
    cameraY2 = -4000;
    gameLevelStartPending = 1;
    TickAt(299000, 30);
    ASSERT_EQ(gameLevelStartPending, 0);
    EXPECT_EQ(cameraFocusStart, 0u);
    EXPECT_EQ(gameFocusEndTime, 0u);
    EXPECT_EQ(drugTripLevel, 0.0f);
    EXPECT_EQ(drugTripLateLevel, 0.0f);
    EXPECT_EQ(gameMonitorLive, 0);
    EXPECT_EQ(gameMonitorNextCapture, 550u);
    EXPECT_EQ(cameraY2, cameraY);

    // An overdose taken now starts its trip at once.
    playerStates[0].overdoseEnd = 20000;
    // 25 ticks of 16 ms, 400 ms in all, must carry the trip past half strength.
    for (uint32_t t = 16; t <= 400; t += 16) {
        TickAt(t, 16);
        // Set again so the trip update sees 16 ms whatever the tick left there.
        sysTickMs = 16;
        G_UpdateDrugTrip();
    }
    EXPECT_GT(drugTripLevel, 0.5f);
    playerStates[0].overdoseEnd = 0;
}

TEST_F(TickTest, TheEntityMovingIntoAFinishedDeathsIndexRunsInTheSameTick) {
    int32_t flyer = AddMoverDefinition("flyer", AI_ZOMBIE, MOVE_FLY, 8, 8, 0.0f);
    PlaceEntity(flyer, 0, 300);
    PlaceEntity(flyer, 100, 300);
    // Removing entity 0 moves entity 1 into its index, which a walk that simply steps on would
    // skip.
    entities[0].dying = 1;
    // Speed 1 x 0.1 x 20 ms is 2 units, so x ends at 102; a skipped entity would stay at 100 and
    // one run twice would reach 104.
    entities[1].velocityX = 1.0f;
    entities[1].constVelocityX = 1.0f;
    RunWorldTick(20);
    ASSERT_EQ(numEntities, 1);
    // It was moved in this tick, once.
    EXPECT_FLOAT_EQ(entities[0].x, 100.0f + 1.0f * 0.1f * 20.0f);
}

TEST_F(TickTest, AnEntityFarBelowTheMapDiesSilently) {
    int32_t d = AddMoverDefinition("faller", AI_ZOMBIE, MOVE_NONE, 8, 8, 0.0f);
    // Entities are dropped more than 500 below the bottom, here under -600, so the two stand one
    // unit either side of that limit.
    mapBottom = -100;
    PlaceEntity(d, 0, -599);  // 499 below the bottom
    PlaceEntity(d, 0, -601);  // 501 below it
    RunWorldTick(16);
    // The lower one is gone after a single tick, with no dying record left in the table.
    ASSERT_EQ(numEntities, 1);
    EXPECT_FLOAT_EQ(entities[0].y, -599.0f);
    EXPECT_FALSE(entities[0].dying);
}

TEST_F(TickTest, GameOverStartsItsSequenceWhenEveryPlayerIsDown) {
    // In co-op one living player, here with 50 health, is enough to hold the sequence back.
    struct Case {
        int32_t players;
        int32_t health2;
        const char* sequence;
        int loads;
    } cases[] = {{1, 0, "gameover_sp", 1}, {2, 50, "gameover_coop", 0}, {2, 0, "gameover_coop", 1}};
    for (const Case& c : cases) {
        // Each case needs gameOver and the log fresh, and the reset is followed by registering the
        // variables again.
        ResetEngineState();
        Cfg_RegisterVariables();
        // The first line after the reset starts a fresh log for the case.
        Sys_Printf("case");
        sysStartRequest = 0;
        numPlayers = c.players;
        players[0].health = 0;
        players[1].health = c.health2;
        // The clock goes from 90 to 200 around this time, so the first walk is too early and the
        // second is due.
        gameOverTime = 100;
        gameClocks[CLOCK_REAL] = 90;
        G_RunEntities();
        EXPECT_EQ(SequenceLoads(c.sequence), 0) << "before its time";
        gameClocks[CLOCK_REAL] = 200;
        G_RunEntities();
        EXPECT_EQ(gameOver, c.loads > 0 ? 1 : 0) << c.sequence << " " << c.health2;
        EXPECT_EQ(SequenceLoads(c.sequence), c.loads) << c.sequence << " " << c.health2;
        // While the sequence it started plays, nothing more is started.
        seqActive = 1;
        // Two more walks past the due time would raise the count if the sequence were started
        // again.
        G_RunEntities();
        G_RunEntities();
        EXPECT_EQ(SequenceLoads(c.sequence), c.loads) << c.sequence << " " << c.health2;
    }
}

TEST_F(TickTest, TheBehindListRefusesEntitiesWhenFull) {
    int32_t d = AddMoverDefinition("back", AI_ZOMBIE, MOVE_NONE, 8, 8, 0.0f);
    entityDefs[d].flags[DF_FX_RENDERFIRST] = 1;
    PlaceEntity(d, 0, 0);
    G_AddToBehindList(0);
    EXPECT_EQ(numEntityBehind, 1);
    EXPECT_EQ(entityBehindList[0], 0);
    // Raising the count alone makes the list full; another add must neither raise it nor write
    // past the end.
    numEntityBehind = ENTITY_BEHIND_MAX;
    G_AddToBehindList(0);
    EXPECT_EQ(numEntityBehind, ENTITY_BEHIND_MAX);
    // Paused frames that are never drawn keep within the list.
    for (int k = 0; k < 3; k++) {
        G_RunPausedFrame();
    }
    EXPECT_EQ(numEntityBehind, ENTITY_BEHIND_MAX);
}

TEST_F(TickTest, TheStartRequestStartsItsSequenceAndEndsTheTick) {
    // The sequence name comes from this variable, so the log shows whether the request read it.
    Cfg_Set("user_seq_start", 0, "intro_test");
    sysStartRequest = 3;
    RunWorldTick(30);
    EXPECT_EQ(SequenceLoads("intro_test"), 1);
    EXPECT_EQ(sysSkipSoundUpdate, 1);
    // A world clock still at 0 after a 30 ms tick shows that the tick stopped before advancing it.
    EXPECT_EQ(gameClocks[CLOCK_WORLD], 0u);
}

}  // namespace
