// The think of computer-driven entities: patrols and distance bands, wake
// and sleep, the hide cycle, lobotomy, wandering and the leash links.
#include <gmock/gmock.h>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/think.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "tests/game/move_test_support.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// A long floor at y 0 from x 0 to 2000, and player 1 standing by.
class ThinkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadTestWorld();
        AddTestLinedef(0, 0, 2000, 0, 0, 0);
        ListTestLinedefs();
        sysStartRequest = 0;
        players[0] = G_DefaultEntity();
        players[0].health = 100;
        // Tests lean on this position: items placed at (1000, 300) lie right on the player, and
        // the wanderers' goals are measured from it.
        players[0].x = 1000;
        players[0].y = 300;
        // Timers hold absolute world times, so this start value shows up in the expectations: a
        // turn asked for at once starts its ring at 10000.
        gameClocks[CLOCK_WORLD] = 10000;
    }
    // sysLobotomy is a global that outlives the test object. It is cleared here so that one test
    // setting it does not stop the walkers of the next.
    void TearDown() override {
        sysLobotomy = 0;
        EngineTest::TearDown();
    }

    // Returns the entity's index, not the definition's; tests reach the definition through
    // entities[i].def to set its ranges and flags. The walker is placed at height 16 and then
    // settled by G_FindFloor, whose result has to be stored back. spawnXi takes x cut to a whole
    // number.
    int32_t Walker(const char* name, int32_t kind, float x) {
        int32_t def = AddMoverDefinition(name, kind, MOVE_WALK, 16, 16, 1.0f);
        int32_t i = PlaceEntity(def, x, 16);
        entities[i] = G_FindFloor(entities[i], true);
        entities[i].spawnXi = (int32_t)x;
        return i;
    }

    void Ticks(int n) {
        for (int k = 0; k < n; k++) {
            RunWorldTick(16);
        }
    }
};

TEST_F(ThinkTest, AWalkerPatrolsItsRangeAroundItsSpawnPoint) {
    int32_t i = Walker("patrol", AI_ZOMBIE, 1000);
    entityDefs[entities[i].def].values[DV_AI_RANGE] = 200;
    // A facing of 1 is left and 0 is right, so the patrol heads for its lower end first.
    entities[i].facing = 1;
    float lowest = 1000, highest = 1000;
    int turns = 0;
    uint8_t facing = entities[i].facing;
    // 1200 ticks of 16 ms are 19.2 seconds of world time, enough for several legs of the patrol.
    for (int k = 0; k < 1200; k++) {
        RunWorldTick(16);
        const Entity& e = entities[i];
        lowest = std::min(lowest, e.x);
        highest = std::max(highest, e.x);
        // Each change of facing is checked where it happens: with a range of 200 around 1000 the
        // ends are 800 and 1200, and a turn more than 15 inside them fails.
        if (e.facing != facing) {
            turns++;
            facing = e.facing;
            EXPECT_THAT(e.x, ::testing::AnyOf(::testing::Lt(815.0f), ::testing::Gt(1185.0f)));
        }
    }
    EXPECT_NEAR(lowest, 800.0f, 15.0f);
    EXPECT_NEAR(highest, 1200.0f, 15.0f);
    // Starting leftward, three turns mean one at the left end, one at the right and one more at
    // the left, so the walker has covered the whole range and come back.
    EXPECT_GE(turns, 3);
}

// The band runs from 200 to 400. At 300 the gunner stays put, at 150 it backs away to the left,
// and at 500 it chases. Exactly 400 already counts as too far, so the upper limit is not part of
// the band.
TEST_F(ThinkTest, AnAimerKeepsItsDistanceBand) {
    int32_t i = Walker("gunner", AI_AIM, 1000);
    EntityDef& d = entityDefs[entities[i].def];
    d.values[DV_AI_DISTANCE_MIN] = 200;
    d.values[DV_AI_DISTANCE_MAX] = 400;
    struct Case {
        float distance;
        bool chases;
        bool backsLeft, backsRight;
    };
    // The player stands right of the gunner.
    const Case cases[] = {
        {300, false, false, false},
        {150, false, true, false},
        {500, true, false, false},
        {400, true, false, false},
    };
    // This only settles which side the player is on. The distance under test is handed to
    // G_EntityRange as an argument and need not match the positions.
    players[0].x = 1300;
    for (const Case& c : cases) {
        Entity& e = entities[i];
        // The same entity serves all the cases, so the intents of the case before are wiped first.
        e.mayMove = e.moveLeft = e.moveRight = 0;
        e.onGround = 1;
        G_EntityRange(i, 0, c.distance);
        EXPECT_EQ(entities[i].mayMove != 0, c.chases) << c.distance;
        EXPECT_EQ(entities[i].moveLeft != 0, c.backsLeft) << c.distance;
        EXPECT_EQ(entities[i].moveRight != 0, c.backsRight) << c.distance;
    }
}

TEST_F(ThinkTest, EntitiesWakeWithin550AndSleepBeyondIt) {
    int32_t i = Walker("sleeper", AI_ZOMBIE, 1000);
    int32_t child = Walker("child", AI_ZOMBIE, 1000);
    // The link is set on both ends, the child's parent and the parent's count. Only the parent is
    // passed to G_WakeOrSleep below, so the child's waking and sleeping come through this link.
    entities[child].parent = i;
    entities[i].childCount = 1;
    G_WakeOrSleep(i, 600);
    EXPECT_EQ(entities[i].awake, 0);
    G_WakeOrSleep(i, 549);
    EXPECT_EQ(entities[i].awake, 1);
    EXPECT_EQ(entities[child].awake, 1);
    G_WakeOrSleep(i, 551);
    EXPECT_EQ(entities[i].awake, 0);
    EXPECT_EQ(entities[child].awake, 0);
    // Falling asleep is what starts the keep-awake time, here 10000 + 2500 = 12500.
    EXPECT_EQ(entities[i].timers[TIMER_KEEP_AWAKE], gameClocks[CLOCK_WORLD] + 2500);
    // While the keep-awake time runs it is woken whatever the distance.
    G_WakeOrSleep(i, 5000);
    EXPECT_EQ(entities[i].awake, 1);
    // The clock moves to 12501, one past the end of the keep-awake time, and distance decides
    // again.
    gameClocks[CLOCK_WORLD] += 2501;
    G_WakeOrSleep(i, 5000);
    EXPECT_EQ(entities[i].awake, 0);
}

TEST_F(ThinkTest, AHiddenEntityNeitherWakesNorSleeps) {
    int32_t i = Walker("ghost", AI_ZOMBIE, 1000);
    entities[i].hidden = 1;
    // A distance of 10 is far inside the waking range of 550, so being hidden is what keeps the
    // entity asleep.
    G_WakeOrSleep(i, 10);
    EXPECT_EQ(entities[i].awake, 0);
}

TEST_F(ThinkTest, WithoutAParentTheHideCycleTogglesOnlyItself) {
    int32_t i = Walker("popper", AI_ZOMBIE, 1000);
    int32_t other = Walker("bystander", AI_ZOMBIE, 1100);
    EntityDef& d = entityDefs[entities[i].def];
    d.values[DV_AI_HIDE] = 300;
    d.values[DV_AI_HIDE_TIME] = 200;
    entities[i].awake = entities[other].awake = 1;
    Entity before = entities[other];
    uint8_t hidden = entities[i].hidden;
    int toggles = 0;
    // The ticks are 10 ms rather than 16, so that 100 of them make the 1000 ms counted below.
    for (int k = 0; k < 100; k++) {
        RunWorldTick(10);
        if (entities[i].hidden != hidden) {
            toggles++;
            hidden = entities[i].hidden;
        }
    }
    // 1000 ms: about two cycles of 300 + 200.
    EXPECT_GE(toggles, 3);
    // Each cycle hides once and shows once, so two cycles give about four toggles; one more or
    // less allows for where in the cycle the test begins.
    EXPECT_LE(toggles, 5);
    EXPECT_EQ(entities[other].hidden, before.hidden);
    EXPECT_EQ(entities[other].held, before.held);
}

// Only the turret's think is called, so whatever happens to the zombie's facing and held is the
// work of its child. The player stands to the left at 800, which makes facing 0 away from the
// player and facing 1 toward.
TEST_F(ThinkTest, AZombiesChildHidesTurningTheZombieAndShowsOnlyBehindIt) {
    int32_t zombie = Walker("zombie", AI_ZOMBIE, 1000);
    int32_t turret = Walker("turret", AI_AIM, 1000);
    EntityDef& d = entityDefs[entities[turret].def];
    d.values[DV_AI_HIDE] = 500;
    d.values[DV_AI_HIDE_TIME] = 500;
    entities[turret].parent = zombie;
    entities[zombie].childCount = 1;
    entities[turret].awake = entities[zombie].awake = 1;
    players[0].x = 800;
    players[0].y = 16;
    // The zombie faces away from the player: the child ducks and the
    // zombie turns round.
    entities[zombie].facing = 0;
    G_EntityThink(turret, false);
    EXPECT_EQ(entities[turret].hidden, 1);
    EXPECT_EQ(entities[zombie].facing, 1);
    EXPECT_EQ(entities[zombie].held, 0);
    // Facing the player, the zombie keeps its child hidden.
    gameClocks[CLOCK_WORLD] += 600;
    G_EntityThink(turret, false);
    EXPECT_EQ(entities[turret].hidden, 1);
    // Turned away again, the child shows and faces the player.
    entities[zombie].facing = 0;
    G_EntityThink(turret, false);
    EXPECT_EQ(entities[turret].hidden, 0);
    EXPECT_EQ(entities[turret].facing, 1);
    // The zombie is held while its child is out; it was free as long as the child was hidden.
    EXPECT_EQ(entities[zombie].held, 1);
}

// With a level of 1 the shy entity is hidden at darkness 2 and shown at 1, so a darkness equal to
// the level still shows it. The plain one is hidden by hand, and its think leaves that alone.
TEST_F(ThinkTest, OnlyADefinitionWithADarknessLevelFollowsTheDarkness) {
    int32_t plain = Walker("plain", AI_ZOMBIE, 1000);
    int32_t shy = Walker("shy", AI_ZOMBIE, 1010);
    entityDefs[entities[shy].def].values[DV_AI_DARKNESS_ACTIVE] = 1;
    entities[plain].hidden = 1;
    entities[plain].awake = entities[shy].awake = 1;
    themeDarkness = 2;
    G_EntityThink(plain, false);
    G_EntityThink(shy, false);
    EXPECT_EQ(entities[plain].hidden, 1);
    EXPECT_EQ(entities[shy].hidden, 1);
    themeDarkness = 1;
    G_EntityThink(shy, false);
    EXPECT_EQ(entities[shy].hidden, 0);
    themeDarkness = 0;
}

TEST_F(ThinkTest, UnderLobotomyOnlyItemsThink) {
    sysLobotomy = 1;
    int32_t walker = Walker("walker", AI_ZOMBIE, 1000);
    // With a range and awake, this walker would patrol if it were allowed to think.
    entityDefs[entities[walker].def].values[DV_AI_RANGE] = 200;
    int32_t item = PlaceEntity(AddMoverDefinition("medkit", AI_ITEM, MOVE_NONE, 10, 10, 0.0f), 1000, 300);
    entities[walker].awake = entities[item].awake = 1;
    players[0].width = 10;
    G_EntityThink(walker, false);
    EXPECT_EQ(entities[walker].moveLeft | entities[walker].moveRight | entities[walker].mayMove, 0);
    G_EntityThink(item, false);
    EXPECT_EQ(entities[item].dying, 1);
    // The picker is a player index, so 0 is player 1, on whose position the item was placed.
    EXPECT_EQ(G_ItemPicker(entities[item]), 0);
}

TEST_F(ThinkTest, AGadgetIsCarriedOrOfferedForASwap) {
    int32_t jetpack = AddMoverDefinition("jetpack", AI_ITEM, MOVE_NONE, 10, 10, 0.0f);
    int32_t shield = AddMoverDefinition("shield", AI_ITEM, MOVE_NONE, 10, 10, 0.0f);
    entityDefs[jetpack].flags[DF_AI_GADGET] = 1;
    entityDefs[shield].flags[DF_AI_GADGET] = 1;
    players[0].width = 10;
    playerGadget = G_DefaultEntity();
    // Definition 0 stands for carrying nothing, which is why the first jetpack is taken straight
    // away instead of being offered.
    playerGadget.def = 0;
    gamePickupLockTime = 0;
    int32_t first = PlaceEntity(jetpack, 1000, 300);
    G_ThinkItem(first, false);
    EXPECT_EQ(playerGadget.def, jetpack);
    EXPECT_EQ(entities[first].pickedUp, 1);
    EXPECT_EQ(entities[first].dying, 1);
    // Carrying one, another kind is offered for the use key and stays.
    int32_t other = PlaceEntity(shield, 1000, 300);
    // -1 means no candidate. It is set again before each think so that the check sees only what
    // that call did.
    gameUseCandidate = -1;
    G_ThinkItem(other, false);
    EXPECT_EQ(gameUseCandidate, other);
    EXPECT_EQ(entities[other].dying, 0);
    // One of the carried kind is left alone.
    int32_t same = PlaceEntity(jetpack, 1000, 300);
    gameUseCandidate = -1;
    G_ThinkItem(same, false);
    EXPECT_EQ(gameUseCandidate, -1);
    EXPECT_EQ(entities[same].dying, 0);
    playerGadget = G_DefaultEntity();
}

TEST_F(ThinkTest, KindsWithoutBehaviourSetNoIntents) {
    // The casts give all the elements one type, which the loop needs to deduce its braced list.
    for (int32_t kind : {(int32_t)AI_NONE, (int32_t)AI_FIRE, (int32_t)AI_BLOW, 99}) {
        int32_t i = Walker("inert", kind, 1000);
        entities[i].awake = 1;
        G_EntityThink(i, false);
        const Entity& e = entities[i];
        // The intents are joined with a bitwise or, so the result is 0 only if not one of them is
        // set.
        EXPECT_EQ(e.moveLeft | e.moveRight | e.mayMove | e.moveUp | e.moveDown, 0) << kind;
    }
}

TEST_F(ThinkTest, AWandererWithATinyRangeGoesToItsAnchor) {
    int32_t def = AddMoverDefinition("drone", AI_WANDER, MOVE_FLY, 8, 8, 1.0f);
    // A range of 100 spreads goals up to 50 from the anchor, as the next test shows. Half of 0, 1
    // or -4 in whole numbers leaves no spread, so the goal must be the anchor itself.
    for (int32_t range : {0, 1, -4}) {
        entityDefs[def].values[DV_AI_RANGE] = range;
        int32_t i = PlaceEntity(def, 900, 200);
        entities[i].owner = ENTITY_NONE;
        entities[i].awake = 1;
        entities[i].ownerDistance = 40;
        G_ThinkWander(i, 0, 100);
        // Owner -1 wanders around player 1.
        EXPECT_EQ(entities[i].offsetX, 1000) << range;
        // The anchor lies ownerDistance above the player: 300 + 40 = 340. From (900, 200) that is
        // to the right and up, hence the two intents below.
        EXPECT_EQ(entities[i].offsetY, 340) << range;
        EXPECT_EQ(entities[i].moveRight, 1);
        EXPECT_EQ(entities[i].moveUp, 1);
    }
}

TEST_F(ThinkTest, AWandererPicksGoalsWithinItsRange) {
    int32_t def = AddMoverDefinition("drone", AI_WANDER, MOVE_FLY, 8, 8, 1.0f);
    entityDefs[def].values[DV_AI_RANGE] = 100;
    int32_t i = PlaceEntity(def, 900, 200);
    entities[i].owner = ENTITY_PLAYER1;
    for (int k = 0; k < 50; k++) {
        // Clearing the replan time makes each pass pick a new goal; otherwise the loop could go on
        // checking the first one.
        entities[i].timers[TIMER_REPLAN] = 0;
        G_ThinkWander(i, 0, 100);
        // Goals lie up to half the range to either side of the player, 950 to 1049, but in height
        // only above, 300 to 349.
        EXPECT_GE(entities[i].offsetX, 950);
        EXPECT_LT(entities[i].offsetX, 1050);
        EXPECT_GE(entities[i].offsetY, 300);
        EXPECT_LT(entities[i].offsetY, 350);
    }
}

TEST_F(ThinkTest, ALeashLinkOutsideTheTriggerTableIsNoLink) {
    int32_t i = Walker("leashed", AI_ZOMBIE, 1000);
    entityDefs[entities[i].def].values[DV_AI_RANGE] = 200;
    entities[i].facing = 1;
    // Past the level's triggers but inside the table's room.
    entities[i].link = numMapTriggers + 5;
    EXPECT_EQ(G_LeashTrigger(entities[i].link), -1);
    EXPECT_FALSE(G_LeashCheck(i, 0, -1, 100, true));
    // Treated as unleashed, the walker gets its ordinary patrol intent, to the left because it
    // faces that way.
    EXPECT_EQ(entities[i].moveLeft, 1);
    G_EntityRange(i, 0, 100);
    EXPECT_EQ(entities[i].moveLeft, 1);
}

TEST_F(ThinkTest, ARangeOfOneWithALeashTriggerNeverChases) {
    int32_t i = Walker("guard", AI_ZOMBIE, 1000);
    entityDefs[entities[i].def].values[DV_AI_RANGE] = 1;
    int32_t t = AddTestTrigger(TRIGGER_AREA, 900, 0, 1100, 100, 0, 0);
    // A link holds the trigger's index plus one.
    entities[i].link = t + 1;
    G_EntityRange(i, 0, 100);
    EXPECT_EQ(entities[i].mayMove | entities[i].moveLeft | entities[i].moveRight, 0);
}

TEST_F(ThinkTest, AFollowerInItsBoxStopsAtTheEdgeOnceThePlayerIsFar) {
    int32_t i = Walker("hound", AI_FOLLOW, 1095);
    EntityDef& d = entityDefs[entities[i].def];
    d.values[DV_AI_DISTANCE_MAX] = 300;
    int32_t t = AddTestTrigger(TRIGGER_AREA, 900, 0, 1100, 100, 0, 0);
    entities[i].link = t + 1;
    players[0].x = 1500;
    // Mid-box it chases a far player.
    entities[i].x = 1000;
    G_EntityRange(i, 0, 500);
    EXPECT_EQ(entities[i].mayMove, 1);
    entities[i].x = 1095;
    // The hound is 5 short of the box's right edge and 1500 - 1095 = 405 from the player, beyond
    // the maximum of 300. mayMove is still 1 from the call before, so G_EntityRange has to clear
    // it as well.
    G_EntityRange(i, 0, 405);
    EXPECT_EQ(entities[i].mayMove | entities[i].moveLeft | entities[i].moveRight, 0);
}

TEST_F(ThinkTest, AHoveringFlyerIsMovingOnlyWhileItsLoopRuns) {
    int32_t def = AddMoverDefinition("hover", AI_ZOMBIE, MOVE_FLY, 8, 8, 1.0f);
    int32_t i = PlaceEntity(def, 1000, 200);
    EXPECT_FALSE(G_EntityMoving(entities[i]));
    entities[i].velocityY = 0.3f;
    EXPECT_TRUE(G_EntityMoving(entities[i]));
    entities[i].velocityY = 0.0f;
    entityDefs[def].flags[DF_FX_MOVE_LOOP] = 1;
    // The velocity is back to 0, so the flag together with a loop time still ahead of the clock is
    // what counts as moving here.
    entities[i].timers[TIMER_MOVE_LOOP] = gameClocks[CLOCK_WORLD] + 100;
    EXPECT_TRUE(G_EntityMoving(entities[i]));
}

// Two players: an entity chooses its target player.
// A player's repelling entity turns back a walker that reaches its weak
// point as well as one that reaches its body.
TEST_F(ThinkTest, ARepellerTurnsBackWalkersAtItsBodyAndAtItsWeakPoint) {
    int32_t shieldDef = AddMoverDefinition("shield", AI_NONE, MOVE_NONE, 16, 16, 0.0f);
    entityDefs[shieldDef].flags[DF_AI_REPEL] = 1;
    // A weak point 100 ahead of the shield, 20 across.
    entityDefs[shieldDef].weakPoint[0] = 100;
    entityDefs[shieldDef].weakPoint[2] = 20;
    struct Case {
        float x;
        bool turns;
    } cases[] = {{1020.0f, true}, {1100.0f, true}, {1300.0f, false}};
    for (const Case& c : cases) {
        // Empties the entity table, so that a walker left from the case before cannot meet the new
        // shield.
        numEntities = 0;
        int32_t shield = PlaceEntity(shieldDef, 1000, 16);
        entities[shield].owner = ENTITY_PLAYER1;
        entities[shield].awake = 1;
        int32_t walker = Walker("walker", AI_ZOMBIE, c.x);
        entities[walker].awake = 1;
        entities[walker].facing = 1;
        // Walker() settles its entity on the floor while the shield stays where it was placed.
        // Giving both the same height leaves x as the only difference between the cases.
        entities[walker].y = entities[shield].y;
        G_EntityThink(shield, false);
        EXPECT_EQ(entities[walker].facing, c.turns ? 0 : 1) << c.x;
    }
}

TEST_F(ThinkTest, TurnsTowardTheTargetPlayerAfterTheTurnDelay) {
    int32_t i = Walker("turret", AI_AIM, 1000);
    entityDefs[entities[i].def].thinkValue = 1.0f;
    entityDefs[entities[i].def].spriteCount = 1;
    entities[i].awake = 1;
    players[0].x = 800;
    entities[i].facing = 0;
    G_EntityThink(i, false);
    EXPECT_EQ(entities[i].turnPending, 1);
    EXPECT_EQ(entities[i].facing, 0);
    // The ring drawn around a turning entity runs from the request to the
    // turn.
    EXPECT_EQ(entities[i].timers[TIMER_RING_START], 10000u);
    EXPECT_EQ(entities[i].timers[TIMER_RING], 10450u);
    // 500 ms pass the delay of 450, but the turn itself is made by the next think, not by the
    // clock alone.
    gameClocks[CLOCK_WORLD] += 500;
    G_EntityThink(i, false);
    EXPECT_EQ(entities[i].facing, 1);
    EXPECT_EQ(entities[i].turnPending, 0);
}

}  // namespace
