// A player riding a lift: standing on its platform, started by the use key
// or by an activation, and carried up with it.
#include <gmock/gmock.h>

#include <cstring>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/game/move_test_support.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

const int32_t kKeyUse = 'R';

// fixtures/lift.map: a floor at y 100 with a shaft from x 400 to 464, the
// lift in the shaft (its platform from y 100 up to 400) and an upper floor
// right of the shaft's top.
class LiftRideTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadTestWorld();
        Cfg_Set("user_mapdir", 0, (std::string(testSourceDir) + "/tests/game/fixtures/").c_str());
        ASSERT_TRUE(Map_Load("lift", false, false, false, false));
        sysStartRequest = 0;
        sysFrameCap = 60;
        hero = AddMoverDefinition("hero", AI_USER, MOVE_WALK, 14, 36, 2.2f);
        PlaceHero();
        RunWorldTick(16);
        ASSERT_EQ(gameLevelStartPending, 0);
        PlaceHero();
        memset(inputKeys, 0, sizeof(inputKeys));
        memset(inputKeysUsed, 0, sizeof(inputKeysUsed));
        for (int32_t& b : inputBindings) {
            b = -1;
        }
        inputBindings[CONTROL_USE] = kKeyUse;
        inputGamepadOn = 0;
        lift = -1;
        for (int32_t i = 0; i < numMapTriggers; i++) {
            if (mapTriggers[i].type == TRIGGER_ELEVATOR) {
                lift = i;
            }
        }
        ASSERT_GE(lift, 0);
        ASSERT_GE(mapTriggers[lift].object, 0);
        platform = mapTriggerObjects[mapTriggers[lift].object].firstLinedef;
    }

    void TearDown() override {
        memset(inputKeys, 0, sizeof(inputKeys));
        EngineTest::TearDown();
    }

    // Player 1 standing in the middle of the lift's platform.
    void PlaceHero() {
        players[0] = entityTemplates[hero];
        players[0].health = 100;
        players[0].x = 432.0f;
        players[0].y = 150.0f;
        players[0] = G_FindFloor(players[0], true);
        players[0].weaponSlot = 0;
        ASSERT_TRUE(players[0].onGround);
    }

    int32_t LiftState() const {
        return mapTriggerObjects[mapTriggers[lift].object].state;
    }

    // Ticks until the lift has come to rest at its top (or a long time).
    void RideUp() {
        for (int k = 0; k < 2000 && LiftState() != 1; k++) {
            RunWorldTick(16);
        }
        ASSERT_EQ(LiftState(), 1);
        for (int k = 0; k < 20; k++) {
            RunWorldTick(16);
        }
    }

    void ExpectCarriedToTheTop() {
        EXPECT_FLOAT_EQ(mapLinedefs[platform].y1, 400.0f);
        EXPECT_NEAR(players[0].x, 432.0f, 8.0f) << "still over the platform";
        EXPECT_NEAR(players[0].y, 400.0f + players[0].width, 2.0f) << "standing on the risen platform";
        EXPECT_TRUE(players[0].onGround);
        EXPECT_EQ(players[0].groundLinedef, platform);
    }

    int32_t hero = 0;
    int32_t lift = -1;
    int32_t platform = -1;
};

TEST_F(LiftRideTest, TheHeroStandsOnThePlatformAndIsOfferedTheLift) {
    RunWorldTick(16);
    EXPECT_EQ(players[0].groundLinedef, platform);
    EXPECT_EQ(playerStates[0].promptTrigger, lift);
}

TEST_F(LiftRideTest, TheUseKeyStartsTheLiftAndItCarriesTheHeroUp) {
    RunWorldTick(16);
    inputKeys[kKeyUse] = 1;
    RunWorldTick(16);
    inputKeys[kKeyUse] = 0;
    EXPECT_EQ(LiftState(), 2) << "rising";
    RideUp();
    ExpectCarriedToTheTop();
}

TEST_F(LiftRideTest, AnActivatedLiftCarriesTheHeroUp) {
    RunWorldTick(16);
    G_MoveElevator(lift, mapTriggers[lift].object, true);
    RideUp();
    ExpectCarriedToTheTop();
}

}  // namespace
