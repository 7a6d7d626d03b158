// The first game's movement against the level's lines: a floor stops a
// falling entity that has a size and not one without, and an entity taller
// than it is wide meets a wall at its head as well as at its feet.
#include <gtest/gtest.h>

#include "game/entity.h"
#include "game/move.h"
#include "game/player.h"
#include "tests/support/test_support.h"
#include "platform/sys/sys.h"
#include "tests/first/support/level_fixture.h"
#include "world/map.h"

namespace {

class FirstMoveTest : public FirstLevelTest {
protected:
    // An entity of that size at (x, y) moving with (velX, velY); its
    // definition walks or flies.
    static Entity Mover(int32_t moveType, float width, float height, float x, float y, float velX, float velY) {
        Entity e = G_DefaultEntity();
        e.defIndex = Define("mover", AI_WANDER, moveType, width);
        e.moveType = moveType;
        e.width = width;
        e.height = height;
        e.x = x;
        e.y = y;
        e.velX = velX;
        e.velY = velY;
        e.groundLinedef = -1;
        return e;
    }
    // Moves the entity for that many 20 ms steps.
    static Entity Run(Entity e, int32_t steps) {
        for (int32_t i = 0; i < steps; i++) {
            sysFrameMs = sysFrameMsFull = gameScaledFrameMs = 20;
            e = G_MoveEntity(e);
        }
        return e;
    }
};

TEST_F(FirstMoveTest, AFloorStopsAFallOnlyForAnEntityWithASize) {
    ASSERT_TRUE(LoadLevel("LINEDEF -1000 0 1000 0 0\n"));
    struct Case {
        float width;
        bool stands;
    };
    const Case cases[] = {{16.0f, true}, {4.0f, true}, {0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Entity e = Run(Mover(MOVETYPE_FLY, c.width, c.width, 0.0f, c.width + 20.0f, 0.0f, -3.0f), 30);
        EXPECT_EQ(e.y >= 0.0f, c.stands) << e.y;
    }
}

// An overdose slows the world but not the player's own motion; the
// weapon in the player's hands turns with the world's slowed time.
TEST_F(FirstMoveTest, AnOverdosedPlayerMovesAtFullSpeedWhileItsWeaponSpinsSlowed) {
    ASSERT_TRUE(LoadLevel("LINEDEF -1000 0 1000 0 0\n"));
    struct Case {
        bool overdosed;
        float moved, turned;
    };
    // 40 ms of real time, 10 of world time; the spin rate is 0.5 degrees a
    // millisecond.
    const Case cases[] = {{false, 1.0f, 5.0f}, {true, 4.0f, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overdosed);
        gameClocks[CLOCK_REAL] = 1000;
        gameFocusEndTime = 0;
        Entity e = Mover(MOVETYPE_FLY, 16.0f, 16.0f, 0.0f, 300.0f, 1.0f, 0.0f);
        e.timers[TIMER_REFIRE] = 0xFFFFFFF0u;  // a weapon still busy turns
        e.timers[TIMER_OVERDOSE] = c.overdosed ? 6000 : 0;
        e.spinAngle = 180.0f;
        sysFrameMsFull = 40;
        sysFrameMs = gameScaledFrameMs = 10;
        e = G_MoveEntity(e);
        EXPECT_FLOAT_EQ(e.x, c.moved);
        EXPECT_FLOAT_EQ(e.spinAngle, 180.0f - c.turned);
        EXPECT_EQ(sysFrameMs, 10u);
    }
}

// A wall that ends above the foot circle stops only the entity whose head
// circle (one height above the feet) reaches it: placed against the wall,
// one radius short of it.
TEST_F(FirstMoveTest, ATallEntityMeetsAWallWithItsHeadCircle) {
    ASSERT_TRUE(LoadLevel("LINEDEF -1000 0 1000 0 0\nLINEDEF 100 60 100 300 0\n"));
    struct Case {
        float height;
        bool stopped;
    };
    const Case cases[] = {{64.0f, true}, {16.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        Entity e = Mover(MOVETYPE_FLY, 16.0f, c.height, 50.0f, 20.0f, 2.0f, 0.0f);
        bool hit = false;
        for (int32_t step = 0; step < 30 && !hit; step++) {
            e = Run(e, 1);
            hit = e.hitWall != 0;
        }
        EXPECT_EQ(hit, c.stopped) << e.x;
        if (c.stopped) {
            EXPECT_FLOAT_EQ(e.x, 84.0f);
        }
    }
}

// A player who falls out of the level having stood on ground restarts it
// once; one who never stood (a start below the level or over nothing) gets
// one warning and waits at the bottom, the level never loaded again.
TEST_F(FirstMoveTest, AFallOutRestartsOnlyAfterGround) {
    WriteLevel("Fall", "LINEDEF -1000 0 1000 0 0\n");
    struct Case {
        bool stood;
        int32_t loads, warnings;
    };
    // Standing first: one restart, whose start (held below here) then waits.
    const Case cases[] = {{true, 1, 1}, {false, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stood);
        ASSERT_TRUE(Map_Load("Fall", false, false, false));
        G_StartLevel();
        int32_t loadsBefore = LogLineCount("\t- Loading level Fall");
        int32_t warningsBefore = LogLineCount("**WARNING [G_RunEntities]: Player start below the level or over nothing [value: Fall]");
        playerGroundSeen = c.stood ? 1 : 0;
        for (int32_t tick = 0; tick < 20; tick++) {
            players[0].health = 100;
            players[0].y = -500.0f;
            sysFrameMs = sysFrameMsFull = gameScaledFrameMs = 20;
            gameClocks[CLOCK_REAL] += 20;
            gameClocks[CLOCK_WORLD] += 20;
            G_RunEntities();
            if (c.stood) {
                playerGroundSeen = 0;  // the restarted level's start is the one over nothing
            }
        }
        EXPECT_EQ(LogLineCount("\t- Loading level Fall") - loadsBefore, c.loads);
        EXPECT_EQ(LogLineCount("**WARNING [G_RunEntities]: Player start below the level or over nothing [value: Fall]") -
                      warningsBefore,
                  c.warnings);
    }
}

}  // namespace
