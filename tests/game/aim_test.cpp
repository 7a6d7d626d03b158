// How computer-driven entities aim: turn rates, limits, guns that tilt,
// targets straight above and the drones' target search.
#include <gmock/gmock.h>

#include <cmath>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/think.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/game/move_test_support.h"
#include "tests/support/test_support.h"

namespace {

// One living player as the target and one aiming definition, gun, whose thinkValue sets how fast
// it turns. Tests change the definition before they aim, since the limits and rates are read from
// it and not from the placed entity.
class AimTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GL_BuildRotationTable();
        players[0] = G_DefaultEntity();
        players[0].health = 100;
        numPlayers = 1;
        // Well above 0, so that entity timers left at 0 count as run out.
        gameClocks[CLOCK_WORLD] = 10000;
        sysFrameMs = 20;
        sysTickMs = 20;
        gun = AddMoverDefinition("gun", AI_AIM, MOVE_NONE, 10, 10, 0.0f);
        entityDefs[gun].thinkValue = 1.0f;
        fire = AddMoverDefinition("bullet", AI_NONE, MOVE_NONE, 2, 2, 0.0f);
        weaponSlots[10].primary = fire;
    }

    // An armed entity gets slot 10, whose primary is the bullet defined in SetUp; a bare one gets
    // -1, no weapon.
    int32_t Place(float x, float y, bool armed) {
        int32_t i = PlaceEntity(gun, x, y);
        entities[i].weaponSlot = armed ? 10 : -1;
        entities[i].awake = 1;
        return i;
    }

    int32_t gun = 0;
    int32_t fire = 0;
};

// From (100, 0) the target lies about 45 degrees up, far more than one step, so the angle after a
// single call is the step itself: 1 degree with a weapon, 2 without, at a thinkValue of 1.
TEST_F(AimTest, AWeaponTurnsAtHalfTheRateOfAFullCircleAim) {
    // A target high up and to the right.
    players[0].x = 500;
    players[0].y = 400;
    int32_t armed = Place(100, 0, true);
    int32_t bare = Place(100, 0, false);
    G_AimAtTarget(armed, 0);
    G_AimAtTarget(bare, 0);
    EXPECT_FLOAT_EQ(entities[armed].angle, 1.0f);
    EXPECT_FLOAT_EQ(entities[bare].angle, 2.0f);
}

// With no horizontal distance there is no slope to take an angle from, and the result is fixed at
// 89. The rate of 100 covers the way from 80 in one call, so the turn rate is not what stops it
// there.
TEST_F(AimTest, ATargetStraightAboveTheMuzzleIsAt89Degrees) {
    int32_t i = Place(100, 0, true);
    entities[i].angle = 80.0f;
    players[0].x = 100;
    players[0].y = 300;
    entityDefs[gun].thinkValue = 100.0f;
    G_AimWeapon(i, 0);
    EXPECT_FLOAT_EQ(entities[i].angle, 89.0f);
}

// The target at (120, 400) is about 87 degrees up from (100, 0), well past the limit of 45, and
// the high rate leaves the limit as the one thing that can stop the turn.
TEST_F(AimTest, TheAngleLimitHoldsOnBothSides) {
    entityDefs[gun].values[DV_AI_LIMIT_ANGLE] = 45;
    entityDefs[gun].thinkValue = 100.0f;
    int32_t i = Place(100, 0, false);
    players[0].x = 120;
    players[0].y = 400;
    for (int k = 0; k < 10; k++) {
        // Cleared before each call, so that a wait set by the call before cannot hold the aim
        // back.
        entities[i].timers[TIMER_RETARGET] = 0;
        G_AimAtTarget(i, 0);
    }
    EXPECT_LE(entities[i].angle, 45.0f);
    EXPECT_FLOAT_EQ(entities[i].angle, 45.0f);
    // Up and to the left: never past -225.
    entities[i].angle = -180.0f;
    // Now the target is about 93 degrees up, or -267 counted the other way round. The limit
    // mirrored to the left is -180 - 45 = -225, so the aim has to stop there.
    players[0].x = 80;
    for (int k = 0; k < 10; k++) {
        entities[i].timers[TIMER_RETARGET] = 0;
        G_AimAtTarget(i, 0);
        EXPECT_GE(entities[i].angle, -225.0f);
    }
    EXPECT_FLOAT_EQ(entities[i].angle, -225.0f);
}

TEST_F(AimTest, ATiltingGunStopsAtItsTilt) {
    entityDefs[gun].values[DV_AI_AIM_TILT] = -30;
    entityDefs[gun].thinkValue = 5.0f;
    int32_t i = Place(100, 0, false);
    entities[i].keepAngle = 30;
    entities[i].angle = 30.0f;
    // The way from 30 to -30 is 60 degrees; the many calls also show that the angle stays put once
    // it has arrived.
    for (int k = 0; k < 50; k++) {
        G_AimAtTarget(i, 0);
    }
    EXPECT_FLOAT_EQ(entities[i].angle, -30.0f);
    EXPECT_EQ(entities[i].aimLocked, 1);
}

// A player's drone reaches its aim offsets toward the pointer; with the
// player on a pad there is no point to reach for and they stay.
TEST_F(AimTest, APadAimingOwnersDroneKeepsItsAimOffsets) {
    entityDefs[gun].hasAimMove = 1;
    struct Case {
        int32_t device;
        bool kept;
    } cases[] = {{0, true}, {-1, false}};
    for (const Case& c : cases) {
        // Each case starts from an empty table, so the drone of the case before is gone.
        numEntities = 0;
        int32_t i = Place(1000, 0, false);
        entities[i].owner = ENTITY_PLAYER1;
        entities[i].aimOffsetX = 500;
        entities[i].aimOffsetY = 300;
        players[0].x = 1000;
        players[0].angle = 30.0f;
        playerStates[0].device = c.device;
        inputMouseShowUntil = 0;
        G_AimAtTarget(i, 0);
        EXPECT_EQ(entities[i].aimOffsetX == 500 && entities[i].aimOffsetY == 300, c.kept) << c.device;
    }
    // playerStates is global, so the pad is taken away again.
    playerStates[0].device = -1;
}

TEST_F(AimTest, AnIndependentDroneFindsNothingBeyond550) {
    entityDefs[gun].values[DV_AI_AIM_INDEPENDENT] = 1;
    int32_t drone = Place(0, 0, true);
    entities[drone].owner = ENTITY_PLAYER1;
    int32_t enemyDef = AddMoverDefinition("enemy", AI_ZOMBIE, MOVE_WALK, 10, 10, 1.0f);
    // 600 away, just past the reach of 550; at 400 further down the same enemy is found.
    int32_t far = PlaceEntity(enemyDef, 600, 0);
    // A target counts for frags and is awake.
    entityDefs[enemyDef].flags[DF_FRAG] = 1;
    entities[far].awake = 1;
    EXPECT_EQ(G_FindAimTarget(entities[drone], false), -1);
    G_AimAtTarget(drone, 0);
    EXPECT_EQ(entities[drone].aimLocked, 0);
    // Still no target in reach: the ammo and the cleared timer are what differ from the call
    // before, and aimLocked goes from 0 to 1.
    entities[drone].ammo[0] = 2;
    entities[drone].timers[TIMER_RETARGET] = 0;
    G_AimAtTarget(drone, 0);
    EXPECT_EQ(entities[drone].aimLocked, 1);
    entities[far].x = 400;
    EXPECT_EQ(G_FindAimTarget(entities[drone], false), far);
}

// Both face left, yet the weapon alone decides: the armed one goes to 0, the bare one to -180. Its
// prevAngle moves along, so no trace of the old 33 degrees is left.
TEST_F(AimTest, LevelAimPointsAheadOrBackForAnUnarmedLeftFacer) {
    int32_t armed = Place(0, 0, true);
    int32_t bare = Place(0, 0, false);
    entities[armed].facing = entities[bare].facing = 1;
    entities[armed].angle = entities[bare].angle = 33.0f;
    G_LevelAim(armed);
    G_LevelAim(bare);
    EXPECT_EQ(entities[armed].angle, 0.0f);
    EXPECT_EQ(entities[bare].angle, -180.0f);
    EXPECT_EQ(entities[bare].prevAngle, -180.0f);
}

}  // namespace
