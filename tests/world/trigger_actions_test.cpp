// What an activation does to each kind of trigger, breakables, spawners
// and the camera focus.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "render/render.h"
#include "tests/platform/snd/snd_fixture.h"
#include "tests/world/trigger_test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

// Builds small levels out of test triggers, activates them and checks the states, links, timers,
// sounds and entities that come of it. Tests add their triggers first, then call Build, and set
// states or object fields by hand after that. Actions go either through G_ActivateTrigger or
// straight to the routines for breaking, shattering, spawning, moving an elevator or focusing the
// camera. A trigger and its map object hold a state each, so several tests check both. TakeSounds
// empties the list of played sounds, and calling it before an action leaves just that action's
// sounds to check.
class TriggerActionsTest : public TriggerWorldTest {
protected:
    void SetUp() override {
        TriggerWorldTest::SetUp();
        // This becomes linedef 0, which runs along y 0 past the boxes the tests place; tests that
        // empty the level keep it by setting the linedef count to 1.
        AddTestLinedef(-400, 0, 1600, 0, 0, 0);
    }
    // An activator of -1 stands for the run-time pass, with no trigger behind the activation; a
    // squad reacts differently to the two.
    void Activate(int32_t t, int32_t activator = -1) {
        G_ActivateTrigger(t, activator, LNK_TRIGGER);
    }
};

// The steps are functions because they run at different points: make before Build, prepare after
// it, when the trigger has its object, and check after a single activation. The index is passed
// along since it is known only once make has run.
struct ActionCase {
    const char* name;
    std::function<int32_t()> make;                 // adds the trigger, returns its index
    std::function<void(int32_t)> prepare;           // after the build
    std::function<void(int32_t, uint32_t)> check;   // after one activation, with the world clock
};

TEST_F(TriggerActionsTest, ReactionsByType) {
    ActionCase cases[] = {
        {"counter at 9 stays at 9", [] { return AddTestTrigger(TRIGGER_COUNTER, 0, 0, 64, 64, 9, 0); },
         [](int32_t) {},
         [this](int32_t t, uint32_t now) {
             // At 9 the count goes no further, yet the activation still restarts the timer and
             // plays the sound.
             EXPECT_EQ(mapTriggers[t].link, 9);
             EXPECT_EQ(mapTriggers[t].timer1, now + 1250);
             EXPECT_TRUE(Played(SND_WORLD_COUNTER));
         }},
        {"counter at -10 counts up", [] { return AddTestTrigger(TRIGGER_COUNTER, 0, 0, 64, 64, -10, 0); },
         [](int32_t) {}, [](int32_t t, uint32_t) { EXPECT_EQ(mapTriggers[t].link, -9); }},
        {"monitor mode 1 becomes 0", [] { return AddTestTrigger(TRIGGER_MONITOR, 0, 0, 64, 64, 1, 0); },
         [](int32_t) {}, [](int32_t t, uint32_t) { EXPECT_EQ(mapTriggers[t].link, 0); }},
        {"monitor mode 3 becomes 2", [] { return AddTestTrigger(TRIGGER_MONITOR, 0, 0, 64, 64, 3, 0); },
         [](int32_t) {}, [](int32_t t, uint32_t) { EXPECT_EQ(mapTriggers[t].link, 2); }},
        {"gas turns on", [] { return AddTestTrigger(TRIGGER_GAS, 0, 0, 64, 64, -1, 0); },
         [](int32_t t) { mapTriggers[t].state = TRIGGER_STATE_OFF; },
         [](int32_t t, uint32_t now) {
             EXPECT_EQ(mapTriggers[t].state, TRIGGER_STATE_ON);
             EXPECT_EQ(mapTriggers[t].link, 1);
             EXPECT_EQ(mapTriggers[t].timer1, now + 1000);
         }},
        {"tempo sets the fodder speed", [] { return AddTestTrigger(TRIGGER_TEMPO, 0, 0, 64, 64, 0, 25); },
         [](int32_t) {}, [](int32_t, uint32_t) { EXPECT_EQ(mapFodderSpeed, 25); }},
        {"teleport flips its extra", [] { return AddTestTrigger(TRIGGER_TELEPORT, 0, 0, 64, 64, 0, 0); },
         [](int32_t) {},
         [](int32_t t, uint32_t now) {
             EXPECT_EQ(mapTriggers[t].extra, 1);
             EXPECT_EQ(mapTriggers[t].entity.timers[TIMER_PAD_GLOW], now + 1000);
         }},
        {"relocate puts player 1 at its centre", [] { return AddTestTrigger(TRIGGER_RELOCATE, 0, 0, 64, 64, 0, 0); },
         [](int32_t t) {
             // The middle of the box would be 32, 32; a y of 40 shows that the stored centre is
             // used and not one worked out from the box.
             mapTriggers[t].centerX = 32.0f;
             mapTriggers[t].centerY = 40.0f;
         },
         [](int32_t, uint32_t) {
             EXPECT_FLOAT_EQ(players[0].x, 32.0f);
             EXPECT_FLOAT_EQ(players[0].y, 40.0f);
         }},
        {"elevator at its end sets off back", [] { return AddTestTrigger(TRIGGER_ELEVATOR, 0, 0, 64, 200, 1, 0); },
         [](int32_t t) { mapTriggerObjects[mapTriggers[t].object].state = 1; },
         [this](int32_t t, uint32_t) { EXPECT_EQ(ObjectState(t), 3); }},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty level with the SetUp line as its one linedef; triggers,
        // objects and lines of the previous case are dropped by resetting the counts.
        numMapTriggers = numMapTriggerObjects = 0;
        numMapLinedefs = 1;
        int32_t t = c.make();
        Build();
        c.prepare(t);
        TakeSounds();
        Activate(t);
        c.check(t, gameClocks[CLOCK_WORLD]);
    }
}

TEST_F(TriggerActionsTest, ToggledTriggersReturnToTheirFirstState) {
    int32_t ambient = AddTestTrigger(TRIGGER_AMBIENT, 0, 0, 64, 64, 0, 0);
    int32_t squad = AddTestTrigger(TRIGGER_SQUAD, 100, 0, 164, 64, 2, 0, "street");
    Build();
    int32_t first = mapTriggers[ambient].state;
    Activate(ambient);
    EXPECT_NE(mapTriggers[ambient].state, first);
    EXPECT_EQ(mapTriggers[ambient].timer1, gameClocks[CLOCK_WORLD] + 1000);
    // With 50 ms gone, a timer left over from the first activation would read 50 ms short, so the
    // check below proves a restart.
    Step(50);
    Activate(ambient);
    EXPECT_EQ(mapTriggers[ambient].state, first);
    EXPECT_EQ(mapTriggers[ambient].timer1, gameClocks[CLOCK_WORLD] + 1000);

    // A squad activated by another trigger toggles; by the run-time pass
    // (no activator) while on it spawns.
    ASSERT_EQ(mapTriggers[squad].state, TRIGGER_STATE_OFF);
    Activate(squad, ambient);
    EXPECT_EQ(mapTriggers[squad].state, TRIGGER_STATE_ON);
    EXPECT_EQ(numEntities, 0);
    Activate(squad, -1);
    EXPECT_EQ(numEntities, 1);
    Activate(squad, ambient);
    EXPECT_EQ(mapTriggers[squad].state, TRIGGER_STATE_OFF);
    Activate(squad, -1);
    EXPECT_EQ(numEntities, 1);
}

TEST_F(TriggerActionsTest, SwitchingAScreensEntityLeavesOtherTriggersAlone) {
    // The order matters: used gets gas's index plus one. An entity's linkedObject holds a trigger
    // index plus one, as in the next test, so the used index read as such a link would point at
    // gas.
    int32_t gas = AddTestTrigger(TRIGGER_GAS, 0, 0, 64, 64, -1, 0);
    int32_t used = AddTestTrigger(TRIGGER_USED, 100, 0, 164, 64, 0, 0);
    int32_t screen = AddTestTrigger(TRIGGER_SCREEN, 200, 0, 264, 64, 0, 0);
    Build();
    // The screen's own entity names its used trigger, which is not a
    // trigger to tell about the switch.
    mapTriggers[screen].entity = entityTemplates[G_EntityIndex("crate")];
    Map_UsedTrigger(mapTriggers[screen]) = used;
    mapTriggers[gas].state = TRIGGER_STATE_OFF;
    mapTriggerObjects[mapTriggers[gas].object].state = TRIGGER_STATE_OFF;
    int32_t before = ObjectState(screen);
    Activate(screen);
    EXPECT_NE(ObjectState(screen), before);
    EXPECT_EQ(mapTriggers[screen].state, ObjectState(screen));
    EXPECT_EQ(Map_UsedTrigger(mapTriggers[screen]), used);
    EXPECT_EQ(ObjectState(gas), TRIGGER_STATE_OFF);
    EXPECT_EQ(mapTriggers[gas].state, TRIGGER_STATE_OFF);
}

TEST_F(TriggerActionsTest, ALinkedEntitySwitchesOffAndOnAndItsTriggerFollows) {
    int32_t gas = AddTestTrigger(TRIGGER_GAS, 0, 0, 64, 64, 1, 0);
    Build();
    int32_t grunt = G_EntityIndex("grunt");
    entities[0] = entityTemplates[grunt];
    entities[0].linkedObject = gas + 1;
    entities[0].x = 500.0f;
    numEntities = 1;
    ASSERT_EQ(ObjectState(gas), TRIGGER_STATE_ON);
    // With LNK_ENTITY the first argument is an entity index, not a trigger index. Hiding the
    // entity switches the linked gas trigger off, and showing it again switches it back on.
    G_ActivateTrigger(0, gas, LNK_ENTITY);
    EXPECT_EQ(entities[0].hidden, 1);
    EXPECT_EQ(entities[0].timers[TIMER_SWITCH], gameClocks[CLOCK_WORLD]);
    EXPECT_EQ(ObjectState(gas), TRIGGER_STATE_OFF);
    EXPECT_EQ(mapTriggers[gas].state, TRIGGER_STATE_OFF);
    Step(100);
    G_ActivateTrigger(0, gas, LNK_ENTITY);
    EXPECT_EQ(entities[0].hidden, 0);
    EXPECT_EQ(entities[0].awake, 1);
    EXPECT_FLOAT_EQ(entities[0].spawnY, entities[0].y);
    EXPECT_EQ(ObjectState(gas), TRIGGER_STATE_ON);

    // A kill switch flips and expires, telling nobody.
    entityDefs[grunt].flags[DF_AI_KILLSWITCH] = 1;
    // The gas trigger is on at this point. Hiding an ordinary linked entity would switch it off,
    // as the first activation did, so its staying on shows that the kill switch passes nothing on.
    // The flag sits on the definition, which the entity refers to, and so must be set before this
    // call.
    G_ActivateTrigger(0, gas, LNK_ENTITY);
    EXPECT_EQ(entities[0].hidden, 1);
    EXPECT_EQ(entities[0].expiring, 1);
    EXPECT_EQ(entities[0].timers[TIMER_TEMPMISSILE], gameClocks[CLOCK_WORLD]);
    EXPECT_EQ(ObjectState(gas), TRIGGER_STATE_ON);
}

TEST_F(TriggerActionsTest, ADisableTriggerTurnsItsTargetOffOnlyWhileOn) {
    int32_t target = AddTestTrigger(TRIGGER_GAS, 0, 0, 64, 64, 1, 0);
    int32_t disable = AddTestTrigger(TRIGGER_DISABLE, 100, 0, 164, 64, target + 1, 0);
    Build();
    ASSERT_EQ(mapTriggers[target].state, TRIGGER_STATE_ON);
    mapTriggers[disable].state = TRIGGER_STATE_OFF;
    // While off, the disable trigger does nothing. While on, it turns its target off, in trigger
    // and object, and itself too, so it must be switched on again before it can act a second time.
    Activate(disable);
    EXPECT_EQ(mapTriggers[target].state, TRIGGER_STATE_ON);
    mapTriggers[disable].state = TRIGGER_STATE_ON;
    Activate(disable);
    EXPECT_EQ(mapTriggers[target].state, TRIGGER_STATE_OFF);
    EXPECT_EQ(ObjectState(target), TRIGGER_STATE_OFF);
    EXPECT_EQ(mapTriggers[disable].state, TRIGGER_STATE_OFF);
}

TEST_F(TriggerActionsTest, ADoorOpensWithItsLatchAndTurnsBackWhenActivatedAgain) {
    int32_t door = AddTestTrigger(TRIGGER_DOOR, 300, 0, 316, 128, 1, 0);
    Build();
    // The door is put in state 5 by hand. One activation takes it to 11, with the latch sound and
    // timer2 set 100 ms ahead; a second one at the same clock time takes it to 12, with the door
    // sound.
    mapTriggerObjects[mapTriggers[door].object].state = 5;
    Activate(door);
    EXPECT_EQ(ObjectState(door), 11);
    EXPECT_EQ(mapTriggers[door].timer2, gameClocks[CLOCK_WORLD] + 100);
    EXPECT_TRUE(Played(SND_WORLD_DOOR_LATCH));
    Activate(door);
    EXPECT_EQ(ObjectState(door), 12);
    EXPECT_TRUE(Played(SND_WORLD_DOOR_BASE));
}

TEST_F(TriggerActionsTest, AMovingElevatorTurnsOnlyWhenForced) {
    int32_t lift = AddTestTrigger(TRIGGER_ELEVATOR, 0, 0, 64, 200, 1, 0);
    Build();
    int32_t object = mapTriggers[lift].object;
    // State 2 is a lift under way. Unforced, the call leaves it alone; forced, it goes to 3, the
    // state that a lift waiting in state 1 also takes when it is activated.
    mapTriggerObjects[object].state = 2;
    G_MoveElevator(lift, object, false);
    EXPECT_EQ(ObjectState(lift), 2);
    G_MoveElevator(lift, object, true);
    EXPECT_EQ(ObjectState(lift), 3);
    // Switched off, only a forced activation moves it.
    mapTriggerObjects[object].state = 0;
    mapTriggers[lift].state = TRIGGER_STATE_OFF;
    G_MoveElevator(lift, object, false);
    EXPECT_EQ(ObjectState(lift), 0);
}

TEST_F(TriggerActionsTest, BreakablesPlayTheirMaterialAndBreakOnce) {
    int32_t glass = AddTestTrigger(TRIGGER_ENVDAMAGE, 0, 0, 16, 16, 2, 0);
    int32_t window = AddTestTrigger(TRIGGER_WINDOW, 100, 0, 400, 200, 0, 0);
    int32_t layer = AddTestTrigger(TRIGGER_LAYER, 500, 0, 564, 64, 0, 0, "1");
    Build();
    LookAt(200.0f, 100.0f);
    struct Case {
        int32_t trigger;
        int32_t sample;
    } cases[] = {{glass, SND_WORLD_BREAK_GLASS_2}, {window, SND_WORLD_BREAK_GLASS_4}};
    for (const Case& c : cases) {
        TakeSounds();
        G_BreakTrigger(c.trigger, false);
        EXPECT_EQ(mapTriggers[c.trigger].flag2, 1);
        EXPECT_EQ(TakeSounds(), std::vector<int32_t>{c.sample}) << c.trigger;
        Step(20);
        // Broken, it breaks again only when forced.
        G_BreakTrigger(c.trigger, false);
        EXPECT_TRUE(TakeSounds().empty());
        Step(20);
        G_BreakTrigger(c.trigger, true);
        EXPECT_EQ(TakeSounds(), std::vector<int32_t>{c.sample});
        Step(20);
    }
    // A layer with a number counts its breaks in its link.
    mapTriggers[layer].number = 1;
    // The link starts at 0; the activation counts as one break and the forced break as another,
    // which gives 2.
    Activate(layer);
    G_BreakTrigger(layer, true);
    EXPECT_EQ(mapTriggers[layer].link, 2);
    EXPECT_EQ(mapTriggers[layer].flag2, 1);
}

// A level's song that climbs out of the music folder neither plays nor
// becomes the level's song, however often the trigger pulses.
TEST_F(TriggerActionsTest, ASongOutsideTheMusicFolderChangesNothing) {
    // The file exists in the sound folder, so silence cannot be put down to a missing file: the
    // name has to be refused for climbing out of its folder.
    WriteOgg(SYS_DATA_FOLDER "sound/escaped.ogg", 22050, 1, SineTone(22050, 1000, 220.0f, 0.3f));
    int32_t outside = AddTestTrigger(TRIGGER_MUSIC, 0, 0, 64, 64, 0, 0, "../escaped");
    int32_t stream = AddTestTrigger(TRIGGER_STREAM, 100, 0, 164, 64, 0, 0, "../escaped");
    int32_t inside = AddTestTrigger(TRIGGER_MUSIC, 200, 0, 264, 64, 0, 0, "world/boss");
    Build();
    Cfg_Set("snd_song", 0, "off");
    // Eight activations by two triggers lead to one log line, since the same warning is not logged
    // again.
    for (int k = 0; k < 4; k++) {
        Activate(outside);
        Activate(stream);
    }
    EXPECT_STREQ(Cfg_GetString("snd_song"), "off");
    EXPECT_FALSE(sndMusicActive);
    EXPECT_FALSE(sndAmbienceActive);
    EXPECT_EQ(LogLineCount("**WARNING [G_ActivateTrigger]: Name outside its folder [value: ../escaped]"), 1)
        << ReadLog();
    Activate(inside);
    EXPECT_STREQ(Cfg_GetString("snd_song"), "world/boss");
}

TEST_F(TriggerActionsTest, AShatterOpensOnlyItsOwnLines) {
    SetTestTexture("metal", 64, 64);
    // The link given here decides whether a breakaway has lines: 2 builds four of them, 0 none.
    // The neighbour supplies lines that belong to another trigger.
    int32_t walled = AddTestTrigger(TRIGGER_BREAKAWAY, 100, 100, 228, 228, 2, 0, "metal");
    int32_t bare = AddTestTrigger(TRIGGER_BREAKAWAY, 300, 100, 428, 228, 0, 0, "metal");
    int32_t kept = AddTestTrigger(TRIGGER_BREAKAWAY, 500, 100, 628, 228, 2, 0, "(fade)");
    int32_t neighbour = AddTestTrigger(TRIGGER_BRICK, 700, 100, 732, 132, 0, 0, "metal");
    Build();
    LookAt(300.0f, 150.0f);
    // A box's four lines lie one after another from firstLinedef. They are asserted closed first,
    // so an open one must come from the shatter.
    int32_t first = mapTriggerObjects[mapTriggers[walled].object].firstLinedef;
    ASSERT_GE(first, 0);
    for (int32_t k = 0; k < 4; k++) {
        ASSERT_EQ(mapLinedefs[first + k].open, 0);
    }
    TakeSounds();
    G_ShatterTrigger(walled);
    for (int32_t k = 0; k < 4; k++) {
        EXPECT_EQ(mapLinedefs[first + k].open, 1) << k;
    }
    EXPECT_EQ(mapTriggers[walled].state, TRIGGER_STATE_SPENT);
    EXPECT_TRUE(Played(SND_WORLD_EXPLOSION_CONCRETE));

    // A breakaway without lines opens nobody else's, whatever its object
    // says; one textured with the fade texture makes no explosion sound.
    int32_t before[MAP_MAX_LINEDEFS];
    for (int32_t i = 0; i < numMapLinedefs; i++) {
        mapLinedefs[i].open = 0;
        before[i] = 0;
    }
    // The object is made to point at the neighbour's lines, a value the shatter must not act on,
    // since bare has none of its own.
    mapTriggerObjects[mapTriggers[bare].object].firstLinedef =
        mapTriggerObjects[mapTriggers[neighbour].object].firstLinedef;
    G_ShatterTrigger(bare);
    TakeSounds();
    mapTriggers[kept].link = 3;
    G_ShatterTrigger(kept);
    EXPECT_FALSE(Played(SND_WORLD_EXPLOSION_CONCRETE));
    int32_t keptFirst = mapTriggerObjects[mapTriggers[kept].object].firstLinedef;
    for (int32_t i = 0; i < numMapLinedefs; i++) {
        bool own = i >= keptFirst && i < keptFirst + 4;
        EXPECT_EQ(mapLinedefs[i].open, own ? 1 : before[i]) << i;
    }
    // Spent, it does not blow twice.
    mapLinedefs[keptFirst].open = 0;
    G_ShatterTrigger(kept);
    EXPECT_EQ(mapLinedefs[keptFirst].open, 0);
}

TEST_F(TriggerActionsTest, AFocusPansAcrossItsBoxThenHolds) {
    // The text 2500 becomes number, the whole length of the focus in milliseconds, and 500 is the
    // hold at its end. That leaves 2000 ms to cross a box 400 wide: x is 200 at 1000 ms, 400 at
    // 2000 ms and still 400 at 2400 ms. The camera's y stays at the middle of the box, 100.
    int32_t focus = AddTestTrigger(TRIGGER_FOCUS, 0, 0, 400, 200, 1, 500, "2500");
    Build();
    ASSERT_EQ(mapTriggers[focus].number, 2500);
    ASSERT_EQ(mapTriggers[focus].extra, 500);
    uint32_t start = gameClocks[CLOCK_REAL];
    Activate(focus);
    EXPECT_EQ(mapFocusTrigger, focus);
    EXPECT_EQ(gameFocusEndTime, start + 2500);
    EXPECT_EQ(cameraFocusStart, start);
    struct Sample {
        uint32_t at;
        int32_t x;
    } samples[] = {{0, 0}, {1000, 200}, {2000, 400}, {2400, 400}};
    for (const Sample& s : samples) {
        gameClocks[CLOCK_REAL] = start + s.at;
        G_FocusCamera();
        EXPECT_NEAR(cameraX, s.x, 1) << s.at;
        EXPECT_EQ(cameraY, 100) << s.at;
    }
    // -1 ends it at once.
    G_StartFocus(-1);
    EXPECT_EQ(gameFocusEndTime, gameClocks[CLOCK_REAL]);
    EXPECT_EQ(mapFocusTrigger, -1);
}

TEST_F(TriggerActionsTest, SquadsSpawnTheirListInOrderAndManholesPauseAfterABurst) {
    for (const char* member : {"grunt", "turret", "crate", "tank"}) {
        // Lines with the same list name add to one list, so four calls make a list of four
        // members, and the fifth spawn below starts over with the first.
        G_ParseCannonFodder((std::string("CANNONFODDER four ") + member).c_str());
    }
    int32_t squad = AddTestTrigger(TRIGGER_SQUAD, 0, 0, 64, 64, 2, 0, "four");
    int32_t manhole = AddTestTrigger(TRIGGER_MANHOLE, 200, 0, 264, 64, 1, 0, "street");
    Build();
    mapTriggers[squad].state = TRIGGER_STATE_ON;
    std::vector<int32_t> spawned;
    for (int k = 0; k < 5; k++) {
        G_SquadSpawn(squad, -1);
        ASSERT_EQ(numEntities, k + 1);
        spawned.push_back(entities[k].def);
    }
    const FodderList& four = fodderLists[mapTriggers[squad].number];
    std::vector<int32_t> expected = {four.members[0], four.members[1], four.members[2], four.members[3],
                                     four.members[0]};
    EXPECT_EQ(spawned, expected);
    // Spawned at the centre of the box.
    EXPECT_FLOAT_EQ(entities[0].x, mapTriggers[squad].centerX);

    numEntities = 0;
    // Here aux is the burst size: after three spawns the manhole pauses for 3000 ms and its
    // spawnedCount returns to 0 for the next burst.
    mapTriggers[manhole].aux = 3;
    ASSERT_EQ(mapTriggers[manhole].state, TRIGGER_STATE_ON);
    for (int k = 0; k < 3; k++) {
        EXPECT_NE(mapTriggers[manhole].timer1, gameClocks[CLOCK_WORLD] + 3000) << k;
        G_ManholeSpawn(manhole, -1);
        Step(10);
    }
    EXPECT_EQ(numEntities, 3);
    // The 10 is taken off because the loop steps the clock once more after the third spawn, which
    // is where the pause starts.
    EXPECT_EQ(mapTriggers[manhole].timer1, gameClocks[CLOCK_WORLD] - 10 + 3000);
    EXPECT_EQ(mapTriggers[manhole].entity.spawnedCount, 0);
}

// A squad or a manhole puts nobody out on or beside a player standing at
// its point: it waits for its next turn, and its order and counts hold.
TEST_F(TriggerActionsTest, SquadsAndManholesWaitWhileAPlayerStandsAtTheirPoint) {
    G_ParseCannonFodder("CANNONFODDER pair grunt");
    G_ParseCannonFodder("CANNONFODDER pair turret");
    int32_t squad = AddTestTrigger(TRIGGER_SQUAD, 0, 0, 64, 64, 2, 0, "pair");
    int32_t manhole = AddTestTrigger(TRIGGER_MANHOLE, 600, 0, 664, 64, 1, 0, "pair");
    Build();
    mapTriggers[squad].state = TRIGGER_STATE_ON;
    mapTriggers[manhole].aux = 3;
    numPlayers = 1;
    Entity& p = players[0];
    p.health = 100;
    p.width = 14.0f;
    p.height = 36.0f;
    p.y = p.width;
    struct Case {
        const char* what;
        int32_t trigger;
        void (*spawn)(int32_t, int32_t);
    } cases[] = {{"squad", squad, G_SquadSpawn}, {"manhole", manhole, G_ManholeSpawn}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numEntities = 0;
        const Trigger& t = mapTriggers[c.trigger];
        // On the point, 100 to one side and 140 to the other all hold the spawn back, while 250
        // further down lets it through, so the reach for this player ends somewhere between 140
        // and 250.
        for (float beside : {0.0f, 100.0f, -140.0f}) {
            p.x = t.centerX + beside;
            c.spawn(c.trigger, -1);
            EXPECT_EQ(numEntities, 0) << beside;
        }
        // Three refused turns leave the place in the list and the burst count where they were, so
        // the next member is not skipped.
        EXPECT_EQ(t.entity.squadPosition, 0);
        EXPECT_EQ(t.entity.spawnedCount, 0);
        // Stepped out of reach, the player sees it come.
        p.x = t.centerX + 250.0f;
        c.spawn(c.trigger, -1);
        ASSERT_EQ(numEntities, 1);
        EXPECT_FLOAT_EQ(entities[0].x, t.centerX);
    }
}

TEST_F(TriggerActionsTest, ARowOfExplosiveBreakablesGoesOffOneAfterAnotherInOneBreak) {
    // Each breakable's bomb blows up as it breaks and its blast reaches the
    // next: a row as long as a level may have breaks whole, each once,
    // without nesting each break in the last.
    WriteTextFile("bombs.txt", "ENTITY bomb\nTHINK NONE 0 NONE 0\nOFFSET SIZE 10 10\nSTAT S_HEALTH 10\n"
                               "STAT TAKEDAMAGE_SURFACE 1\nSTAT DAMAGE 100\nSTAT DAMAGE_SPLASH 200\nEND\nPLIXO_END\n");
    ASSERT_TRUE(Script_Load("bombs.txt", SCRIPT_PLAIN));
    numMapTriggers = numMapTriggerObjects = 0;
    numMapLinedefs = 1;
    const int32_t count = MAP_FILE_TRIGGERS;
    for (int32_t k = 0; k < count; k++) {
        // All the breakables share one box, which puts each within reach of the others' blasts.
        AddTestTrigger(TRIGGER_BRICK2, 0, 0, 16, 16, 0, 0, "bomb");
    }
    Build();
    ASSERT_EQ(numMapTriggers, count);
    // The test breaks just the first one; the rest have to be set off by the blasts. No Step
    // follows, so the whole chain must be done by the time this call returns.
    G_BreakTrigger(0, false);
    for (int32_t k = 0; k < count; k++) {
        ASSERT_EQ(Map_Broken(mapTriggers[k]), 1) << k;
    }
}

}  // namespace
