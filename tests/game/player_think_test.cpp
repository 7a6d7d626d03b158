// The player control: walking, jumps and their lift, the running jump,
// slides, the favourite keys, and which player the AI deals with.
#include <gmock/gmock.h>

#include <cstring>

#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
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

// The letters serve as indexes into inputKeys and as the values stored in the bindings.
const int32_t kKeyLeft = 'A';
const int32_t kKeyRight = 'D';
const int32_t kKeyDown = 'S';
const int32_t kKeyJump = 'W';
const int32_t kKeyFavourite1 = 'Q';

class PlayerThinkTest : public EngineTest {
protected:
    // Loads a level, then spends one tick on the pending level start. The hero is placed before
    // that tick so that there is a player to run it with, and again afterwards so that tests begin
    // from a fresh copy at x 200.
    void SetUp() override {
        EngineTest::SetUp();
        LoadTestWorld();
        Cfg_Set("user_mapdir", 0, (std::string(testSourceDir) + "/tests/game/fixtures/").c_str());
        ASSERT_TRUE(Map_Load("move", false, false, false, false));
        sysStartRequest = 0;
        sysFrameCap = 60;
        hero = AddMoverDefinition("hero", AI_USER, MOVE_WALK, 14, 36, 2.2f);
        PlaceHero(200.0f);
        RunWorldTick(16);
        ASSERT_EQ(gameLevelStartPending, 0);
        PlaceHero(200.0f);
        memset(inputKeys, 0, sizeof(inputKeys));
        memset(inputKeysUsed, 0, sizeof(inputKeysUsed));
        // Unbinding everything first means that just the keys bound below can act, whatever
        // bindings were set before.
        for (int32_t& b : inputBindings) {
            b = -1;
        }
        inputBindings[CONTROL_LEFT] = kKeyLeft;
        inputBindings[CONTROL_RIGHT] = kKeyRight;
        inputBindings[CONTROL_DOWN] = kKeyDown;
        inputBindings[CONTROL_JUMP] = kKeyJump;
        inputBindings[CONTROL_FAVOURITE1] = kKeyFavourite1;
        inputGamepadOn = 0;
    }

    void TearDown() override {
        // Held keys are globals and would otherwise carry over into the next test.
        memset(inputKeys, 0, sizeof(inputKeys));
        EngineTest::TearDown();
    }

    // Player 1 of the hero definition standing on the upper floor.
    void PlaceHero(float x) {
        // Copying the template wipes velocity, timers and commands, but playerStates stays as it
        // was. Tests that place the hero repeatedly have to reset run meter, jumps or power-ups
        // themselves.
        players[0] = entityTemplates[hero];
        players[0].health = 100;
        players[0].x = x;
        players[0].y = 150.0f;
        // Brings the hero from y 150 down to the floor at y 100, where it rests at 100 plus its
        // width.
        players[0] = G_FindFloor(players[0], true);
        players[0].weaponSlot = 0;
        ASSERT_TRUE(players[0].onGround);
    }

    void Ticks(int n, uint32_t dt = 10) {
        for (int k = 0; k < n; k++) {
            RunWorldTick(dt);
        }
    }

    // How long, from the first tick with the jump key down, the player
    // keeps rising at the jump speed while the key stays down.
    uint32_t LiftTime() {
        inputKeys[kKeyJump] = 1;
        uint32_t start = gameClocks[CLOCK_REAL];
        uint32_t last = start;
        for (int k = 0; k < 40; k++) {
            RunWorldTick(10);
            // The exact comparison works because the lift holds the speed at 5, and the first tick
            // without lift falls below it.
            if (players[0].velocityY == 5.0f) {
                last = gameClocks[CLOCK_REAL];
            }
        }
        // The first tick of the jump is 10 ms in.
        return last - start + 10;
    }

    int32_t hero = 0;
};

TEST_F(PlayerThinkTest, HoldingADirectionKeyWalksThatWay) {
    float x0 = players[0].x;
    inputKeys[kKeyRight] = 1;
    Ticks(50);
    EXPECT_GT(players[0].x, x0 + 20.0f);
    EXPECT_TRUE(players[0].onGround);
    float x1 = players[0].x;
    inputKeys[kKeyRight] = 0;
    inputKeys[kKeyLeft] = 1;
    // Walking back gets 80 ticks instead of 50, since the player first has to lose its speed to
    // the right.
    Ticks(80);
    EXPECT_LT(players[0].x, x1 - 20.0f);
}

// Under a power-up the player steps by its own time, which the frame loop's
// clamp bounds like the world's: a stalled frame moves no further.
TEST_F(PlayerThinkTest, AStalledFrameUnderAPowerUpMovesThePlayerOneClampedFrame) {
    struct Case {
        const char* what;
        bool overdose;
    } cases[] = {{"invulnerability", false}, {"overdose", true}};
    for (const Case& c : cases) {
        PlaceHero(200.0f);
        // Leaving the ground first keeps the hero from still counting as standing on the floor
        // when it is lifted to 300.
        players[0] = G_LeaveGround(players[0]);
        players[0].y = 300.0f;
        players[0].velocityY = -8.0f;
        // One end time is set and the other zeroed, so a case tests a single power-up.
        playerStates[0].invulnerableEnd = c.overdose ? 0 : gameClocks[CLOCK_REAL] + 10000;
        playerStates[0].overdoseEnd = c.overdose ? gameClocks[CLOCK_REAL] + 10000 : 0;
        float y0 = players[0].y;
        RunWorldTick(250);
        // 77 ms at speed 8 is 61.6 units, and the bound of 62.4 adds one millisecond of slack. A
        // fall over the full 250 ms would be 200 units.
        EXPECT_GT(players[0].y, y0 - 8.0f * 0.1f * 78.0f) << c.what << ": no more than 77 ms of fall";
        Ticks(6, 250);
        EXPECT_TRUE(players[0].onGround) << c.what;
        EXPECT_EQ(players[0].groundLinedef, 0) << c.what << ": lands on the upper floor";
        // The floor's 100 plus the width of 14 puts the resting height at 114.
        EXPECT_NEAR(players[0].y, 100.0f + players[0].width, 1.0f) << c.what;
    }
    playerStates[0].invulnerableEnd = playerStates[0].overdoseEnd = 0;
}

// A camera focus takes the controls from a player walking at full speed:
// the walk stops where the focus caught it, the key held on or let go, and
// goes on once the view is back. It slid on unsteered while the view was
// away.
TEST_F(PlayerThinkTest, ACameraFocusStopsAWalkingPlayerWhereItStands) {
    for (bool held : {true, false}) {
        SCOPED_TRACE(held ? "the key held on" : "the key let go");
        PlaceHero(100.0f);
        inputKeys[kKeyRight] = 1;
        Ticks(40);
        // Guards the premise: a player that had not reached about 2.09 of its 2.2 would stop too
        // easily to prove anything.
        ASSERT_GT(players[0].velocityX, 0.95f * players[0].speed);
        gameFocusEndTime = gameClocks[CLOCK_REAL] + 2500;
        const float caught = players[0].x;
        inputKeys[kKeyRight] = held ? 1 : 0;
        // The ticks advance the real clock, which is what ends the focus after 2500 ms.
        while (G_FocusRuns()) {
            RunWorldTick(10);
        }
        // The tolerance is one tick of full walking: 2.2 x 0.1 x 10 = 2.2 units. Sliding on
        // through the whole focus would go far beyond it.
        EXPECT_NEAR(players[0].x, caught, players[0].speed * 0.1f * 10.0f);
        EXPECT_TRUE(players[0].onGround);
        inputKeys[kKeyRight] = 1;
        // 200 ms at full speed would cover 44 units, so asking for 10 leaves room to gather speed
        // again.
        Ticks(20);
        EXPECT_GT(players[0].x, caught + 10.0f) << "the walk did not go on";
        inputKeys[kKeyRight] = 0;
    }
}

TEST_F(PlayerThinkTest, AJumpLiftsForItsTimeWhileTheKeyIsHeld) {
    EXPECT_NEAR((double)LiftTime(), 250.0, 10.0);
    // The measurement runs for 400 ms, so the lift has ended but the player has not landed yet.
    EXPECT_FALSE(players[0].onGround);
}

TEST_F(PlayerThinkTest, ADoubleJumpDefinitionLiftsShorterAndItsDoubleJumpBriefly) {
    entityDefs[hero].flags[DF_SPECIAL_DOUBLEJUMP] = 1;
    // The flag sits on the definition and shortens even the first jump, from 250 ms to 170.
    EXPECT_NEAR((double)LiftTime(), 170.0, 10.0);
    ASSERT_FALSE(players[0].onGround);
    EXPECT_EQ(playerStates[0].doubleJumpUsed, 0);
    // A tick with the key up has to come between two presses, or the second would count as the
    // first still being held.
    inputKeys[kKeyJump] = 0;
    Ticks(1);
    // LiftTime presses the key again while the player is airborne, so this measures the double
    // jump.
    EXPECT_NEAR((double)LiftTime(), 50.0, 10.0);
    EXPECT_EQ(playerStates[0].doubleJumpUsed, 1);
    EXPECT_GT(playerStates[0].flipEnd, 0u);
    // Spent: a third press in the air does nothing.
    inputKeys[kKeyJump] = 0;
    Ticks(1);
    inputKeys[kKeyJump] = 1;
    Ticks(1);
    EXPECT_LT(players[0].velocityY, 5.0f);
}

TEST_F(PlayerThinkTest, ReleasingTheKeyEndsTheLift) {
    inputKeys[kKeyJump] = 1;
    // 50 ms lies well inside the 250 ms lift, so the later drop in speed comes from the release.
    Ticks(5);
    ASSERT_EQ(players[0].velocityY, 5.0f);
    inputKeys[kKeyJump] = 0;
    Ticks(1);
    EXPECT_LT(players[0].velocityY, 5.0f);
    // Holding it again in the air does not lift without a jump left.
    inputKeys[kKeyJump] = 1;
    Ticks(3);
    EXPECT_LT(players[0].velocityY, 5.0f);
}

TEST_F(PlayerThinkTest, ARunningJumpIsLowerAndFaster) {
    struct Case {
        float runMeter;
        float vx;          // in units of speed
        float expectVy;
        float expectVx;    // in units of speed
    };
    // At a full run the sideways speed grows by half, while the upward speed loses 0.75 times the
    // share of full speed. At half speed that is 5 - 0.375 = 4.625 upward and 0.5 x 1.5 = 0.75
    // sideways.
    const Case cases[] = {
        {0.0f, 1.0f, 5.0f, 1.0f},      // walking, not a run
        {1.0f, 1.0f, 4.25f, 1.5f},     // full run at full speed
        {1.0f, 0.5f, 4.625f, 0.75f},   // full run meter at half speed
        {0.4f, 1.0f, 5.0f, 1.0f},      // the meter has not reached a run
    };
    for (const Case& c : cases) {
        PlaceHero(200.0f);
        Entity& e = players[0];
        // The jump is called directly, without a tick, so the command and the velocity set here
        // reach it unchanged.
        e.moveRight = 1;
        e.velocityX = c.vx * e.speed;
        playerStates[0].runMeter = c.runMeter;
        // Placing the hero does not clear this, and a jump from the previous case must not
        // influence the next.
        playerStates[0].doubleJumpUsed = 0;
        G_PlayerJump(0, true);
        EXPECT_FLOAT_EQ(players[0].velocityY, c.expectVy) << c.runMeter << " " << c.vx;
        EXPECT_FLOAT_EQ(players[0].velocityX, c.expectVx * players[0].speed) << c.runMeter << " " << c.vx;
        EXPECT_FALSE(players[0].onGround);
    }
}

TEST_F(PlayerThinkTest, ASpeedUpLetsThePlayerJumpAgainInTheAir) {
    // Picked up as an item, so the status tick keeps it running.
    Entity boost = G_DefaultEntity();
    boost.health = 0;
    boost.speedUp = 30;
    G_PickUpItem(boost, 0);
    ASSERT_GT(players[0].speedUp, 0);
    inputKeys[kKeyJump] = 1;
    // 300 ms is meant to outlast the lift. The check that the speed is below 5 confirms it, so the
    // 5 seen after the next press must come from a new jump.
    Ticks(30);
    inputKeys[kKeyJump] = 0;
    Ticks(1);
    ASSERT_FALSE(players[0].onGround);
    ASSERT_LT(players[0].velocityY, 5.0f);
    inputKeys[kKeyJump] = 1;
    Ticks(1);
    // The definition has no double jump flag, so the jump in the air is owed to the speed-up.
    EXPECT_EQ(players[0].velocityY, 5.0f);
}

TEST_F(PlayerThinkTest, TheDownKeyWithADirectionSlides) {
    entityDefs[hero].flags[DF_SPECIAL_SLIDE] = 1;
    inputKeys[kKeyRight] = 1;
    // The player is already walking when the down key comes, because the slide needs a direction
    // along with it.
    Ticks(10);
    inputKeys[kKeyDown] = 1;
    Ticks(1);
    EXPECT_GT(playerStates[0].slideEnd, gameClocks[CLOCK_REAL] + 1000);
    EXPECT_GT(players[0].velocityX, players[0].speed);
    // Held on, it does not start again.
    uint32_t end = playerStates[0].slideEnd;
    Ticks(5);
    EXPECT_LE(playerStates[0].slideEnd, end);
}

TEST_F(PlayerThinkTest, TheDownKeyInTheAirArmsAStomp) {
    entityDefs[hero].flags[DF_SPECIAL_STOMP] = 1;
    inputKeys[kKeyDown] = 1;
    // On the ground the key arms nothing, even over several ticks.
    Ticks(3);
    EXPECT_EQ(playerStates[0].stompArmed, 0);
    // The key is let go here so that pressing it in the air counts as a new press.
    inputKeys[kKeyDown] = 0;
    inputKeys[kKeyJump] = 1;
    Ticks(20);
    inputKeys[kKeyJump] = 0;
    ASSERT_FALSE(players[0].onGround);
    inputKeys[kKeyDown] = 1;
    Ticks(1);
    EXPECT_EQ(playerStates[0].stompArmed, 1);
    // Arming also uses up the double jump.
    EXPECT_EQ(playerStates[0].doubleJumpUsed, 1);
    EXPECT_EQ(playerStates[0].stompReady, gameClocks[CLOCK_REAL] + 400);
}

TEST_F(PlayerThinkTest, HoldingAFavouriteKeyForASecondStoresTheSlot) {
    players[0].weaponSlot = 2;
    playerFavourites[0][0] = 3;
    inputKeys[kKeyFavourite1] = 1;
    // 900 ms is just short of the second, and the next 20 ticks take the hold to 1100.
    Ticks(90);
    EXPECT_EQ(playerFavourites[0][0], 3);
    Ticks(20);
    EXPECT_EQ(playerFavourites[0][0], 2);
    EXPECT_EQ(Cfg_GetInt("user_p1f1"), 2);
    // The blink entry of a weapon slot is the slot plus 11, so slot 2 blinks at 13, the stat that
    // G_PlayerStat books as ammo[2].
    EXPECT_GT(playerStatBlinks[0][2 + 11][0], gameClocks[CLOCK_REAL]);
    inputKeys[kKeyFavourite1] = 0;
    Ticks(1);
    // Storing the same slot again writes nothing.
    Cfg_Set("user_p1f1", 7, "");
    inputKeys[kKeyFavourite1] = 1;
    Ticks(120);
    EXPECT_EQ(Cfg_GetInt("user_p1f1"), 7);
}

TEST_F(PlayerThinkTest, OnlyTheTenPlayerSlotsAreFavourites) {
    EXPECT_TRUE(G_ValidFavourite(0));
    EXPECT_TRUE(G_ValidFavourite(9));
    EXPECT_FALSE(G_ValidFavourite(-1));
    EXPECT_FALSE(G_ValidFavourite(10));
    // Slot 12 is outside 0 to 9, so the attempt to store it leaves the favourite at 3.
    players[0].weaponSlot = 12;
    playerFavourites[0][0] = 3;
    G_StoreFavouriteWeapon(0, 0);
    EXPECT_EQ(playerFavourites[0][0], 3);
}

TEST_F(PlayerThinkTest, APlayerOnHoldOrDeadDoesNothing) {
    inputKeys[kKeyRight] = 1;
    // The hold lasts far longer than the 200 ms of ticks. The held key must not even become a move
    // command.
    players[0].timers[TIMER_APPEAR] = gameClocks[CLOCK_WORLD] + 10000;
    float x0 = players[0].x;
    Ticks(20);
    EXPECT_NEAR(players[0].x, x0, 0.5f);
    EXPECT_EQ(players[0].moveRight, 0);
}

TEST_F(PlayerThinkTest, PeekFollowsTheKeyOrTogglesByTheSetting) {
    inputBindings[CONTROL_PEEK] = 'E';
    inputPeek = 0;
    inputKeys['E'] = 1;
    Ticks(1);
    EXPECT_EQ(playerStates[0].peek, 1);
    inputKeys['E'] = 0;
    Ticks(1);
    EXPECT_EQ(playerStates[0].peek, 0);
    inputPeek = 1;
    for (int press = 0; press < 2; press++) {
        inputKeys['E'] = 1;
        // Two ticks with the key down show that the toggle reacts to the press: switching on each
        // tick would undo itself.
        Ticks(2);
        inputKeys['E'] = 0;
        Ticks(2);
        EXPECT_EQ(playerStates[0].peek, press == 0 ? 1 : 0);
    }
}

// The players the AI picks from, in co-op.
class PlayerChoiceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        int32_t def = AddMoverDefinition("hero", AI_USER, MOVE_WALK, 14, 36, 2.2f);
        int32_t def2 = AddMoverDefinition("hero2", AI_USER, MOVE_WALK, 14, 36, 2.2f);
        entityDefs[def2].playerSlot = 1;
        players[0] = entityTemplates[def];
        players[1] = entityTemplates[def2];
        players[0].health = players[1].health = 100;
        numPlayers = 2;
        // With the clock at 10000, an appear timer of 20000 keeps a player on hold and one of 0
        // has long run out.
        gameClocks[CLOCK_WORLD] = 10000;
    }
    void TearDown() override {
        // Later tests expect a single player unless they ask for two.
        numPlayers = 1;
        EngineTest::TearDown();
    }
};

TEST_F(PlayerChoiceTest, TheTargetIsTheBodyContactSourceElseTheNearerPlayerThatCanAct) {
    struct Case {
        float p1x, p2x;
        int32_t source;
        bool p1Holds, p2Dead;
        bool expectTwo;
    };
    // The source outranks distance: with -2 player 1 is chosen at 300 although player 2 stands at
    // 100, and -3 does the reverse. -1 leaves the choice to the distance.
    const Case cases[] = {
        {100, 300, -1, false, false, false},   // player 1 nearer
        {300, 100, -1, false, false, true},    // player 2 nearer
        {100, -100, -1, false, false, false},  // a tie goes to player 1
        {300, 100, -2, false, false, false},   // player 1's body hit it
        {100, 300, -3, false, false, true},    // player 2's body hit it
        {100, 300, -1, true, false, true},     // player 1 cannot act
        {300, 100, -1, false, true, false},    // player 2 is dead
    };
    for (const Case& c : cases) {
        players[0].x = c.p1x;
        players[1].x = c.p2x;
        players[0].timers[TIMER_APPEAR] = c.p1Holds ? 20000 : 0;
        players[1].health = c.p2Dead ? 0 : 100;
        Entity e = G_DefaultEntity();
        e.x = 0;
        e.damageSource = c.source;
        EXPECT_EQ(G_EntityPlayerTwo(e), c.expectTwo) << c.p1x << " " << c.p2x << " " << c.source;
    }
}

TEST_F(PlayerChoiceTest, DistancesCountOnlyPlayersThatCanAct) {
    players[0].x = 100;
    players[1].x = 30;
    EXPECT_FLOAT_EQ(G_NearestPlayerDistance(0, 0, false), 30.0f);
    EXPECT_TRUE(G_PlayerTwoNearer(0, 0, false));
    // On hold, the nearer player drops out, and the distance jumps from 30 to player 1's 100.
    players[1].timers[TIMER_APPEAR] = 20000;
    EXPECT_FLOAT_EQ(G_NearestPlayerDistance(0, 0, false), 100.0f);
    EXPECT_FALSE(G_PlayerTwoNearer(0, 0, false));
    EXPECT_TRUE(G_AnyPlayerActive());
    players[0].health = 0;
    EXPECT_FALSE(G_AnyPlayerActive());
    // Nobody can act, yet player 2 is merely on hold and still has its health, so not all are
    // dead.
    EXPECT_FALSE(G_AllPlayersDead());
    players[1].health = 0;
    EXPECT_TRUE(G_AllPlayersDead());
}

TEST_F(PlayerChoiceTest, StatChangesBlinkAndOnlySomeChangeTheValue) {
    gameClocks[CLOCK_REAL] = 5000;
    players[0].health = 0;
    // A player at zero health stays there: the loss must not take it to -10.
    G_PlayerStat(0, 0, -10, false);
    EXPECT_EQ(players[0].health, 0);
    players[0].health = 50;
    G_PlayerStat(0, 0, -10, false);
    EXPECT_EQ(players[0].health, 40);
    // The loss blinks in the second entry, until 150 ms past the clock's 5000, while the gains
    // below use the first.
    EXPECT_EQ(playerStatBlinks[0][0][1], 5150u);
    players[0].weaponSlot = 3;
    // Stat 10 just blinks, so the weapon slot stays 3.
    G_PlayerStat(0, 10, 4, false);
    EXPECT_EQ(players[0].weaponSlot, 3);
    EXPECT_EQ(playerStatBlinks[0][10][0], 5300u);
    G_PlayerStat(0, 13, 5, false);
    EXPECT_EQ(players[0].ammo[2], 5);
    EXPECT_EQ(playerStatBlinks[0][13][0], 6500u);
    G_PlayerStat(0, 13, 0, true);
    // The last argument makes the blink run 150 ms beyond the end already set, from 6500 to 6650,
    // even with an amount of 0.
    EXPECT_EQ(playerStatBlinks[0][13][0], 6650u);
    G_PlayerStat(0, 40, 1, false);
}

TEST_F(PlayerChoiceTest, ResetStatesClearsControlStateAndMarksNoTriggers) {
    playerStates[1].stompArmed = 1;
    playerStates[1].droneCount = 3;
    playerStates[1].promptTrigger = 4;
    playerStates[1].jumpEnd = 99;
    G_ResetPlayerStates();
    EXPECT_EQ(playerStates[1].stompArmed, 0);
    EXPECT_EQ(playerStates[1].droneCount, 0);
    // No trigger is -1 and not 0, because 0 is a valid trigger index.
    EXPECT_EQ(playerStates[1].promptTrigger, -1);
    EXPECT_EQ(playerStates[1].touchedPickup, -1);
    // Times belong to the level start.
    EXPECT_EQ(playerStates[1].jumpEnd, 99u);
}

TEST_F(PlayerChoiceTest, FollowersPassToTheOtherPlayer) {
    int32_t drone = AddMoverDefinition("drone", AI_WANDER, MOVE_FLY, 8, 8, 1.0f);
    entityDefs[drone].flags[DF_AI_DRONE] = 1;
    for (int k = 0; k < 6; k++) {
        int32_t i = PlaceEntity(drone, 0, 0);
        entities[i].owner = k < 3 ? ENTITY_PLAYER1 : ENTITY_PLAYER2;
    }
    playerStates[0].droneCount = 3;
    playerStates[1].droneCount = 3;
    // Owner and counter have to change together: three drones join the other three, leaving counts
    // of 0 and 6.
    G_GiveDronesToOtherPlayer(0);
    EXPECT_EQ(playerStates[0].droneCount, 0);
    EXPECT_EQ(playerStates[1].droneCount, 6);
    for (int32_t i = 0; i < numEntities; i++) {
        EXPECT_EQ(entities[i].owner, ENTITY_PLAYER2);
    }
}

TEST_F(PlayerChoiceTest, ACoopRespawnTakesPlayerOnesLifeAndStandsInFrontOfThePartner) {
    LoadTestWorld();
    players[0].lives = 3;
    players[0].x = 100;
    players[0].y = 50;
    players[0].facing = 0;
    players[0].visColumn = 0;
    players[1].health = 0;
    players[1].lives = 3;
    players[1].width = 14;
    G_RespawnPlayer(1, true);
    // The life comes from player 1's count although player 2 respawns, whose own 3 stay untouched.
    EXPECT_EQ(players[0].lives, 2);
    EXPECT_EQ(players[1].lives, 3);
    EXPECT_EQ(players[1].health, 100);
    // Facing 0 is to the right, so the spot lies 35 units right of the partner and 16 above it.
    EXPECT_FLOAT_EQ(players[1].x, 135.0f);
    EXPECT_FLOAT_EQ(players[1].y, 66.0f);
    EXPECT_EQ(players[1].timers[TIMER_APPEAR], gameClocks[CLOCK_WORLD] + 1500);
    // Protected for a person's 1.5 to 2 seconds after it may move.
    EXPECT_GE(playerStates[1].protectEnd, players[1].timers[TIMER_APPEAR] + 1500);
    EXPECT_LE(playerStates[1].protectEnd, players[1].timers[TIMER_APPEAR] + 2000);

    // A wall end between them, high above: pulled back left of it.
    AddTestLinedef(120, 300, 120, 500, 1, 0);
    // The new linedef has to be listed again before the respawn can take it into account.
    ListTestLinedefs();
    G_RespawnPlayer(1, true);
    // The wall at x 120 less the body's width of 14 gives 106. The wall starts at y 300, far above
    // both players, and still limits the spot.
    EXPECT_FLOAT_EQ(players[1].x, 106.0f);
    EXPECT_EQ(players[0].lives, 1);
}

TEST_F(PlayerChoiceTest, AHiddenPlayerEntersALevelThroughItsTeleport) {
    LoadTestWorld();
    // The pad's box runs from 0 to 100 both ways, so the player at (50, 50) stands inside it.
    int32_t pad = AddTestTrigger(TRIGGER_TELEPORT, 0, 0, 100, 100, 0, 5);
    players[0].x = 50;
    players[0].y = 50;
    players[0].hidden = 1;
    G_PlayerEnterLevel(0);
    EXPECT_EQ(players[0].teleportInPending, 1);
    EXPECT_EQ(players[0].timers[TIMER_APPEAR], gameClocks[CLOCK_WORLD] + 900);
    // The link holds the index of the pad the player came in by.
    EXPECT_EQ(players[0].link, pad);
    // A visible player is already in.
    players[1].hidden = 0;
    players[1].x = 50;
    G_PlayerEnterLevel(1);
    EXPECT_EQ(players[1].teleportInPending, 0);
}

}  // namespace
