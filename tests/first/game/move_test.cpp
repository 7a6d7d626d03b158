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
#include <cmath>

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
        Entity e = Run(Mover(MOVE_FLY, c.width, c.width, 0.0f, c.width + 20.0f, 0.0f, -3.0f), 30);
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
        Entity e = Mover(MOVE_FLY, 16.0f, 16.0f, 0.0f, 300.0f, 1.0f, 0.0f);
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
        Entity e = Mover(MOVE_FLY, 16.0f, c.height, 50.0f, 20.0f, 2.0f, 0.0f);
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

// An entity thrown far beyond the i32 range (a script's speed) still moves
// and floats: its distances to the lines and its float phase are kept
// within the range rather than cast past it.
TEST_F(FirstMoveTest, AnEntityFarBeyondTheLevelStillMoves) {
    ASSERT_TRUE(LoadLevel("LINEDEF -1000 0 1000 0 0\nLINEDEF 100 60 100 300 0\n"));
    for (float far : {3.0e9f, -3.0e9f}) {
        SCOPED_TRACE(far);
        Entity e = Mover(MOVE_FLY, 16.0f, 16.0f, far, far, 1.0f, 0.0f);
        e.fxFloat = 1;
        e = Run(e, 3);
        EXPECT_EQ(e.hitWall, 0);
        EXPECT_LE(e.floatOffset, 8.0f);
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

// A small, fast blow missile (85 units a step in the slowest frames, 77
// ms) meets a thin wall it steps right across: a wall solid on the side it
// comes from stops it there and spends it, however far past the wall the
// step would have ended; one solid only on the other side lets it on.
TEST_F(FirstMoveTest, AFastMissileStopsAtAWallItStepsAcross) {
    ASSERT_TRUE(LoadLevel("LINEDEF -1000 0 1000 0 0\nLINEDEF 300 0 300 400 0\nLINEDEF -300 0 -300 400 1\n"));
    int32_t bolt = Define("bolt", AI_MISSILE, MOVE_FLY, 5.0f);
    struct Case {
        const char* what;
        float x, velX;
        bool stops;
        float stopX;
    };
    const Case cases[] = {
        {"rightward at a wall solid from the left", 0.0f, 11.0f, true, 295.0f},
        {"leftward at a wall solid from the right", 0.0f, -11.0f, true, -295.0f},
        {"leftward at a wall solid from the left", 500.0f, -11.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity e = entityTemplates[bolt];
        e.attackKind = AI_BLOW;
        e.x = c.x;
        e.y = 50.0f;
        e.spawnX = (int32_t)c.x;
        e.velX = c.velX;
        e.groundLinedef = -1;
        for (int32_t step = 0; step < 8 && !e.removeRequest; step++) {
            sysFrameMs = sysFrameMsFull = gameScaledFrameMs = 77;
            e = G_MoveEntity(e);
        }
        EXPECT_EQ(e.removeRequest != 0, c.stops) << e.x;
        if (c.stops) {
            EXPECT_FLOAT_EQ(e.x, c.stopX);
        } else {
            EXPECT_LT(e.x, 300.0f - 400.0f);
        }
    }
}

// A door closing with its crushing state (11) on what stands under it: its
// side or its bottom crushes an entity that takes damage (health -666); a
// boss or a big entity under its side stops the door instead (state 10),
// and so does the player under its bottom; a platform, a door in another
// state and an entity that takes no damage change nothing.
TEST_F(FirstMoveTest, AClosingDoorCrushesOrIsStopped) {
    ASSERT_TRUE(LoadLevel("LINEDEF -1000 0 1000 0 0\nTRIGGER 100 228 116 100 1 door NULL NONE 0\n"));
    int32_t door = ObjectOf(0);
    ASSERT_GE(door, 0);
    int32_t side = -1, bottom = -1;
    for (int32_t l = 0; l < numMapLinedefs; l++) {
        if (mapLinedefObjects[l] != door) {
            continue;
        }
        if (mapLinedefs[l].vertical && side < 0) {
            side = l;
        } else if (!mapLinedefs[l].vertical && Map_IsCeiling(l) && bottom < 0) {
            bottom = l;
        }
    }
    ASSERT_GE(side, 0);
    ASSERT_GE(bottom, 0);
    int32_t walker = Define("walker", AI_ZOMBIE, MOVE_WALK, 16.0f);
    int32_t boss = Define("boss", AI_ZOMBIE, MOVE_WALK, 16.0f);
    entityDefs[boss].flags[DEF_AI_BOSS] = 1;
    int32_t big = Define("big", AI_ZOMBIE, MOVE_WALK, 16.0f);
    entityDefs[big].stats[STAT_AI_SIZE] = 1;
    int32_t hero = G_EntityIndex("player");
    struct Case {
        const char* what;
        int32_t def;
        bool underBottom;  // else beside the side, below its lower end
        int32_t type, state;
        int32_t takeDamage;
        int32_t health, doorState;
    };
    const int32_t kDoor = TRIGGER_DOOR, kPlatform = TRIGGER_PLATFORM;
    const Case cases[] = {
        {"a walker beside it", walker, false, kDoor, 11, TAKEDAMAGE_BLEED, HEALTH_CRUSHED, 11},
        {"a boss beside it", boss, false, kDoor, 11, TAKEDAMAGE_BLEED, 50, 10},
        {"a big one beside it", big, false, kDoor, 11, TAKEDAMAGE_BLEED, 50, 10},
        {"the player beside it", hero, false, kDoor, 11, TAKEDAMAGE_BLEED, 50, 11},
        {"a walker under it", walker, true, kDoor, 11, TAKEDAMAGE_BLEED, HEALTH_CRUSHED, 11},
        {"a boss under it", boss, true, kDoor, 11, TAKEDAMAGE_BLEED, 50, 11},
        {"the player under it", hero, true, kDoor, 11, TAKEDAMAGE_BLEED, 50, 10},
        {"a platform", walker, true, kPlatform, 11, TAKEDAMAGE_BLEED, 50, 11},
        {"a door not crushing", walker, false, kDoor, 9, TAKEDAMAGE_BLEED, 50, 9},
        {"nothing to hurt", walker, true, kDoor, 11, TAKEDAMAGE_NONE, 50, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mapTriggers[0].type = c.type;
        mapTriggerObjects[door].state = c.state;
        int32_t l = c.underBottom ? bottom : side;
        const Linedef& L = mapLinedefs[l];
        Entity e = entityTemplates[c.def];
        e.defIndex = c.def;
        e.health = 50;
        e.takeDamage = c.takeDamage;
        e.x = c.underBottom ? (L.x1 + L.x2) * 0.5f : L.x1 - e.width;
        e.y = c.underBottom ? L.y1 - e.width : fminf(L.y1, L.y2) - 10.0f;
        Entity after = G_CollideLinedef(e, l, 0.0f, 0.0f, e.x, e.y, e.x, e.y, 0, 0, 1);
        EXPECT_EQ(after.health, c.health);
        EXPECT_EQ(mapTriggerObjects[door].state, c.doorState);
    }
}

// A lift rising in the slowest frames (77 ms, 15.4 units a step) under a
// bolt falling onto it (23 units a step): a bolt a little over the lift's
// floor when the step begins is stopped and spent by the floor the lift
// carried up to it, not left beneath it; falling onto a lift going down,
// or onto one at rest, it is stopped the same.
TEST_F(FirstMoveTest, ABoltFallingOntoAMovingLiftMeetsItsFloor) {
    ASSERT_TRUE(LoadLevel("LINEDEF -1000 0 1000 0 0\nTRIGGER 100 400 228 0 0 elevator NULL NONE 0\n"));
    int32_t lift = ObjectOf(0);
    ASSERT_GE(lift, 0);
    const int32_t line = mapTriggerObjects[lift].firstLinedef;
    ASSERT_TRUE(Map_ValidLinedef(line));
    int32_t bolt = Define("bolt", AI_MISSILE, MOVE_FLY, 5.0f);
    struct Case {
        const char* what;
        int32_t state;   // the lift's object state while it moves
        float above;     // where the bolt starts over the lift's floor
    };
    const Case cases[] = {
        {"going up, a step short of the floor", OBJECT_LIFT_UP, 8.0f},
        {"going up, further off", OBJECT_LIFT_UP, 14.0f},
        {"going down", OBJECT_LIFT_DOWN, 8.0f},
        {"at rest", OBJECT_LIFT_TOP, 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Map_ShiftLinedefs(mapLinedefs, numMapLinedefs, line, 200.0f - mapLinedefs[line].y1, 1, true);
        Map_SaveLinedefEnds(mapLinedefs, mapLinedefEnds, numMapLinedefs, line, 1, -1);
        mapTriggerObjects[lift].state = c.state;
        Entity e = entityTemplates[bolt];
        e.attackKind = AI_BLOW;
        e.x = 164.0f;
        e.y = 200.0f + c.above;
        e.spawnX = 164;
        e.velY = -3.0f;
        e.groundLinedef = -1;
        e.visColumn = Map_VisColumn(e.x);
        float floor = mapLinedefs[line].y1;
        for (int32_t step = 0; step < 10 && !e.removeRequest && e.y >= floor; step++) {
            sysFrameMs = sysFrameMsFull = gameScaledFrameMs = 77;
            G_UpdateMovers();
            e = G_MoveEntity(e);
            floor = mapLinedefs[line].y1;
        }
        EXPECT_TRUE(e.removeRequest) << "at " << e.y << ", the lift's floor at " << floor;
        EXPECT_GE(e.y, floor) << "the lift's floor at " << floor;
    }
}

// A door closing down in the slowest frames (23.1 units a step) over a bolt
// rising into it: a bolt a little under the door's bottom when the step
// begins is stopped by the bottom that came down past it, not let up into
// the door.
TEST_F(FirstMoveTest, ABoltRisingIntoAClosingDoorMeetsItsBottom) {
    ASSERT_TRUE(LoadLevel("LINEDEF -1000 0 1000 0 0\nTRIGGER 100 228 116 100 1 door NULL NONE 0\n"));
    int32_t door = ObjectOf(0);
    ASSERT_GE(door, 0);
    const int32_t first = mapTriggerObjects[door].firstLinedef;
    int32_t bottom = -1;
    for (int32_t l = first; l < first + 3; l++) {
        if (!mapLinedefs[l].vertical) {
            bottom = l;
        }
    }
    ASSERT_GE(bottom, 0);
    int32_t bolt = Define("bolt", AI_MISSILE, MOVE_FLY, 5.0f);
    for (float under : {4.0f, 12.0f}) {
        SCOPED_TRACE(under);
        // Open, its bottom at the top of its box, and closing.
        Map_ShiftLinedefs(mapLinedefs, numMapLinedefs, first, 228.0f - mapLinedefs[bottom].y1, 3, true);
        Map_SaveLinedefEnds(mapLinedefs, mapLinedefEnds, numMapLinedefs, first, 3, 0);
        mapTriggerObjects[door].state = OBJECT_CLOSING;
        Entity e = entityTemplates[bolt];
        e.attackKind = AI_BLOW;
        e.x = 108.0f;
        e.y = 228.0f - under;
        e.spawnX = 108;
        e.velY = 3.0f;
        e.groundLinedef = -1;
        e.visColumn = Map_VisColumn(e.x);
        sysFrameMs = sysFrameMsFull = gameScaledFrameMs = 77;
        G_UpdateMovers();
        e = G_MoveEntity(e);
        const float at = mapLinedefs[bottom].y1;
        EXPECT_TRUE(e.removeRequest) << "at " << e.y << ", the door's bottom at " << at;
        EXPECT_LE(e.y, at) << "the door's bottom at " << at;
    }
}


// A floor, a slope rising at 0.5 from its end and a higher floor beyond.
const char* const kRisingSlope = "LINEDEF -1000 0 400 0 0\nLINEDEF 400 0 600 100 0\nLINEDEF 600 100 1600 100 0\n";
const int32_t kSlope = 1;

// How far the body's feet lie above the slope (below it when negative).
float AboveSlope(const Entity& e) {
    return e.y - e.width - Map_LineYAt(mapLinedefs[kSlope], e.x);
}

// A walker that steps past the floor's end, onto the slope rising from
// there, stands on the slope at once at any step length and speed: it kept
// standing on the floor's line drawn on past its end, inside the slope, met
// no floor on the step after (it had stood when it began) and, at the
// player's speed in a long step, was out of the slope's reach beneath it.
TEST_F(FirstMoveTest, AWalkerSteppingOntoASlopeKeepsAboveItAtAnyStep) {
    ASSERT_TRUE(LoadLevel(kRisingSlope));
    for (uint32_t dt : {16u, 33u, 50u, 77u}) {
        for (float speed : {2.0f, 4.0f}) {
            SCOPED_TRACE(testing::Message() << dt << " ms at " << speed);
            Entity e = Mover(MOVE_WALK, 16.0f, 16.0f, 330.0f, 16.0f, speed, 0.0f);
            e.speed = speed;
            e.onGround = 1;
            e.groundLinedef = 0;
            float lowest = 0.0f;
            for (int32_t step = 0; step < 400 && e.x < 500.0f; step++) {
                e.moveRight = 1;
                sysFrameMs = sysFrameMsFull = gameScaledFrameMs = dt;
                e = G_MoveEntity(e);
                if (e.x >= 400.0f) {
                    lowest = fminf(lowest, AboveSlope(e));
                }
            }
            EXPECT_GE(e.x, 500.0f);
            EXPECT_GE(lowest, -1.5f);
            EXPECT_TRUE(e.onGround);
            EXPECT_EQ(e.groundLinedef, kSlope);
        }
    }
}

// A body coming down on a slope while it goes up it lands on it, however
// long the step: its start lay above the slope, though below where the
// slope stands under the step's end, which alone judged it, and it went on
// through.
TEST_F(FirstMoveTest, ABodyComingDownOnASlopeAsItGoesUpItLandsOnIt) {
    ASSERT_TRUE(LoadLevel(kRisingSlope));
    for (uint32_t dt : {16u, 33u, 50u, 77u}) {
        for (float velX : {2.0f, 4.0f}) {
            for (float above : {1.0f, 4.0f}) {
                SCOPED_TRACE(testing::Message() << dt << " ms at " << velX << ", " << above << " above");
                float y = Map_LineYAt(mapLinedefs[kSlope], 420.0f) + 16.0f + above;
                Entity e = Mover(MOVE_WALK, 16.0f, 16.0f, 420.0f, y, velX, -0.5f);
                // Thrown off the slope a moment before.
                e.groundLinedef = kSlope;
                float lowest = above;
                for (int32_t step = 0; step < 400 && !e.onGround && e.x < 600.0f; step++) {
                    sysFrameMs = sysFrameMsFull = gameScaledFrameMs = dt;
                    e = G_MoveEntity(e);
                    lowest = fminf(lowest, AboveSlope(e));
                }
                EXPECT_TRUE(e.onGround);
                EXPECT_EQ(e.groundLinedef, kSlope);
                EXPECT_GE(lowest, -1.5f);
            }
        }
    }
}

}  // namespace
