// Trigger set-up of the map build: starting states, objects and the lines
// and polygons each type generates, the links between triggers, and the
// size rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "editor/editor.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "tests/game/game_test_support.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

// Each test adds triggers to a bare world, runs Map_BuildMapData and reads the result straight
// from the map tables. Trigger indexes in the checks follow the order of the AddTestTrigger calls,
// from 0.
class TriggerSetupTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeWorld();
    }
    // A fresh game and a floor line, with an empty log.
    void MakeWorld() {
        ResetEngineState();
        // The log is removed with the old world, so the warnings a case counts are its own.
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        LoadTestWorld();
        doorTrack = SetTestTexture("(world-track-door)", 32, 64);
        SetTestTexture("(world-track-elevator)", 16, 64);
        AddTestLinedef(-400, 0, 1200, 0, 0, 0);
    }
    // Index of the door track texture, set anew by each MakeWorld because the reset world gets its
    // textures again.
    int32_t doorTrack = 0;
};

// Needs a trigger that has an object: some types get none and hold -1 here, which would index
// before the table. Check that first where it is in doubt.
const TriggerObject& ObjectOf(int32_t t) {
    return mapTriggerObjects[mapTriggers[t].object];
}

// Line k of trigger t's object.
const Linedef& LineOf(int32_t t, int32_t k) {
    // The lines of one object lie side by side from firstLinedef. That is -1 for an object without
    // lines, so this must not be called for one.
    return mapLinedefs[ObjectOf(t).firstLinedef + k];
}

// Counts polygons of a texture whose third corner lies exactly the given height above the first.
// The exact float comparison holds because the door edges are whole numbers.
int CountTracks(int32_t texture, float height) {
    int count = 0;
    for (int32_t p = 0; p < numMapPolygons; p++) {
        const MapPolygon& polygon = mapPolygons[p];
        if (polygon.texture == texture && polygon.points[2][1] - polygon.points[0][1] == height) {
            count++;
        }
    }
    return count;
}

// The level step runs before the build and the check after it, so one table row holds a whole
// scenario.
struct SetupCase {
    const char* name;
    std::function<void()> level;
    std::function<void()> check;
};

TEST_F(TriggerSetupTest, StatesObjectsAndLinesByType) {
    const SetupCase cases[] = {
        {"a door with link 3 starts open, its lines 128 up",
         [] { AddTestTrigger(TRIGGER_DOOR, 100, 0, 140, 100, 3, 0); },
         [] {
             // The written link of 3 carries the starting state as well as the direction: the
             // build turns it into 1 and records the open start as object state 9.
             EXPECT_EQ(mapTriggers[0].link, 1);
             EXPECT_EQ(ObjectOf(0).state, 9);
             // Fitted to 16 x 128, then moved up by 128.
             EXPECT_EQ(mapTriggers[0].xMax, 116);
             for (int32_t k = 0; k < 3; k++) {
                 EXPECT_EQ(LineOf(0, k).open, 1) << k;
             }
             EXPECT_FLOAT_EQ(LineOf(0, 0).y1, 128.0f);
             EXPECT_FLOAT_EQ(LineOf(0, 0).y2, 256.0f);
             EXPECT_FLOAT_EQ(LineOf(0, 2).y1, 128.0f);  // the cap, at yMin
         }},
        {"a door with link 2 has no lines",
         [] { AddTestTrigger(TRIGGER_DOOR, 100, 0, 116, 128, 2, 0); },
         [] {
             // Link 2 still gets an object, in state 10 like a closed door, but its firstLinedef
             // of -1 says that it owns no lines.
             EXPECT_EQ(ObjectOf(0).state, 10);
             EXPECT_EQ(ObjectOf(0).firstLinedef, -1);
         }},
        {"a closed door opening upward leaves only its cap open",
         [] { AddTestTrigger(TRIGGER_DOOR, 100, 0, 116, 128, 1, 0); },
         [] {
             EXPECT_EQ(ObjectOf(0).state, 10);
             EXPECT_EQ(LineOf(0, 0).open, 0);
             EXPECT_EQ(LineOf(0, 1).open, 0);
             EXPECT_EQ(LineOf(0, 2).open, 1);
             EXPECT_EQ(mapLinedefKinds[ObjectOf(0).firstLinedef + 2], 1);
             EXPECT_EQ(mapLinedefObjects[ObjectOf(0).firstLinedef + 2], mapTriggers[0].object);
         }},
        {"a delay with link -4 starts spent with link 4",
         [] { AddTestTrigger(TRIGGER_DELAY, 0, 0, 10, 10, -4, 500); },
         [] {
             // The minus sign is the starting state and is stripped from the link: -4 becomes link
             // 4 with the trigger spent. The delay time of 500 moves into the object's state.
             EXPECT_EQ(mapTriggers[0].state, TRIGGER_STATE_SPENT);
             EXPECT_EQ(mapTriggers[0].link, 4);
             EXPECT_EQ(ObjectOf(0).state, 500);
         }},
        {"a terminal that controls nothing is a plain screen",
         [] { AddTestTrigger(TRIGGER_TERMINAL, 0, 0, 10, 10, 0, 0); },
         [] {
             // With link 0 the type itself changes, and the object's state keeps the type it was
             // placed as. The box stays 10 wide, where the linked terminal in the next case is
             // fitted to 64.
             EXPECT_EQ(mapTriggers[0].type, TRIGGER_TYPE24);
             EXPECT_EQ(mapTriggers[0].number, 0);
             EXPECT_EQ(mapTriggers[0].xMax, 10);  // not fitted
             EXPECT_EQ(ObjectOf(0).state, TRIGGER_TERMINAL);
         }},
        {"a terminal with a target stays one, 64 x 112",
         [] {
             // The target comes first, so it is trigger 0 and the terminal's link of 1 reaches it.
             // The terminal is therefore trigger 1 in the check.
             AddTestTrigger(TRIGGER_ALWAYS, 500, 0, 510, 10, 0, 0);
             AddTestTrigger(TRIGGER_TERMINAL, 0, 0, 10, 10, 1, 0);
         },
         [] {
             EXPECT_EQ(mapTriggers[1].type, TRIGGER_TERMINAL);
             EXPECT_EQ(mapTriggers[1].flag, 0);
             EXPECT_EQ(mapTriggers[1].xMax, 64);
             EXPECT_EQ(mapTriggers[1].yMax, 112);
         }},
        {"a forcewall 200 wide and 40 high: two horizontal lines 32 apart",
         [] { AddTestTrigger(TRIGGER_FORCEWALL, 0, 100, 200, 140, 1, 0); },
         [] {
             // The upper line lies on the box's top at 140 and the lower one at 140 - 32 = 108,
             // both across the full width of 200.
             EXPECT_FLOAT_EQ(LineOf(0, 0).y1, 140.0f);
             EXPECT_FLOAT_EQ(LineOf(0, 1).y1, 108.0f);
             EXPECT_FLOAT_EQ(LineOf(0, 0).x2 - LineOf(0, 0).x1, 200.0f);
             EXPECT_EQ(mapLinedefKinds[ObjectOf(0).firstLinedef + 1], 1);
             EXPECT_EQ(LineOf(0, 0).open, 0);
         }},
        {"a forcewall 40 wide and 200 high: two vertical lines 16 apart, open while off",
         [] { AddTestTrigger(TRIGGER_FORCEWALL, 0, 0, 40, 200, -1, 0); },
         [] {
             EXPECT_EQ(mapTriggers[0].state, TRIGGER_STATE_OFF);
             EXPECT_TRUE(LineOf(0, 0).vertical && LineOf(0, 1).vertical);
             // The lines stand 16 apart and evenly about x = 16, the middle of a bar 32 wide, the
             // width SizeRules expects for a vertical forcewall. The link of -1 starts it off, so
             // both lines are open.
             EXPECT_FLOAT_EQ(LineOf(0, 0).x1, 8.0f);
             EXPECT_FLOAT_EQ(LineOf(0, 1).x1, 24.0f);
             EXPECT_EQ(LineOf(0, 0).open, 1);
             EXPECT_EQ(LineOf(0, 1).open, 1);
         }},
        {"a brick with extra 0 is not solid; with extra 3 it is",
         [] {
             AddTestTrigger(TRIGGER_BRICK, 0, 0, 32, 32, 16, 0, "metal");
             AddTestTrigger(TRIGGER_BRICK, 100, 0, 132, 32, 16, 3, "metal");
         },
         [] {
             // The four sides of the brick follow its extra value: open lets things through for 0,
             // closed blocks them for 3.
             for (int32_t k = 0; k < 4; k++) {
                 EXPECT_EQ(LineOf(0, k).open, 1) << k;
                 EXPECT_EQ(LineOf(1, k).open, 0) << k;
             }
             EXPECT_EQ(mapTriggers[0].state, 1);
             EXPECT_EQ(mapTriggers[0].entity.hidden, 1);
             EXPECT_EQ(mapTriggers[0].flag, 1);  // it had no link class
         }},
        {"squads start off; manholes only with a positive link",
         [] {
             AddTestTrigger(TRIGGER_SQUAD, 0, 0, 10, 10, 1, 10, "street");
             AddTestTrigger(TRIGGER_MANHOLE, 0, 0, 10, 10, 1, 10, "street");
             AddTestTrigger(TRIGGER_MANHOLE, 0, 0, 10, 10, 0, 10, "street");
             AddTestTrigger(TRIGGER_MANHOLE, 0, 0, 10, 10, -2, 10, "street");
         },
         [] {
             // Squad and first manhole both have link 1, so the different start comes from the
             // type alone. For manholes, zero and negative links both start off, and -2 is stored
             // as 2.
             EXPECT_EQ(mapTriggers[0].state, TRIGGER_STATE_OFF);
             EXPECT_EQ(mapTriggers[1].state, TRIGGER_STATE_ON);
             EXPECT_EQ(mapTriggers[2].state, TRIGGER_STATE_OFF);
             EXPECT_EQ(mapTriggers[3].state, TRIGGER_STATE_OFF);
             EXPECT_EQ(mapTriggers[3].link, 2);
             // The written extra of 10 is stored a hundred times larger, as 1000.
             EXPECT_EQ(mapTriggers[1].extra, 1000);
             EXPECT_EQ(mapTriggers[1].object, -1);
         }},
        {"a breakaway without lines claims no line slots",
         [] {
             AddTestTrigger(TRIGGER_BREAKAWAY, 0, 0, 32, 32, 1, 0, "metal");
             AddTestTrigger(TRIGGER_BREAKAWAY, 100, 0, 132, 32, 2, 0, "metal");
         },
         [] {
             EXPECT_EQ(ObjectOf(0).firstLinedef, -1);
             // Trigger 1 must own all four of its lines through the back references. If the
             // lineless breakaway before it had claimed slots as well, some of these would name
             // the wrong object.
             int32_t first = ObjectOf(1).firstLinedef;
             ASSERT_GE(first, 0);
             for (int32_t k = 0; k < 4; k++) {
                 EXPECT_EQ(mapLinedefObjects[first + k], mapTriggers[1].object);
             }
             EXPECT_FLOAT_EQ(LineOf(1, 1).y2, 30.0f);  // the right side stops 2 below the top
         }},
        {"an open platform has slid its width along its link",
         [] { AddTestTrigger(TRIGGER_PLATFORM, 0, 0, 100, 40, -1, 0); },
         [] {
             // The box spans 0 to 100 and the link is -1, so the open platform has moved left by
             // its own width, to 0 - 100 = -100. Its height of 40 was first fitted to 16.
             EXPECT_EQ(mapTriggers[0].state, 9);
             EXPECT_EQ(mapTriggers[0].yMax, 16);
             EXPECT_FLOAT_EQ(LineOf(0, 0).x1, -100.0f);
             EXPECT_EQ(LineOf(0, 0).open, 1);
             EXPECT_EQ(mapTriggers[0].entity.facing, 1);
         }},
        {"a restore re-arms a button and ignores a link past the table",
         [] {
             AddTestTrigger(TRIGGER_BUTTON, 0, 0, 64, 80, 0, 0);
             AddTestTrigger(TRIGGER_RESTORE, 100, 0, 110, 10, 1, 0);
             AddTestTrigger(TRIGGER_RESTORE, 200, 0, 210, 10, 900, 0);
             AddTestTrigger(TRIGGER_COOP1, 300, 0, 364, 80, 0, 0);
             AddTestTrigger(TRIGGER_COOP2, 400, 0, 464, 80, 4, 0);
             AddTestTrigger(TRIGGER_COOP2, 500, 0, 564, 80, 70, 0);
         },
         [] {
             // The button is the target of the first restore. The second restore's link of 900 has
             // no trigger behind it and must pass without a warning, as the loop below checks
             // after each case.
             EXPECT_EQ(mapTriggers[0].state, TRIGGER_STATE_SPENT);
             // Partners are found from either side: trigger 4 names gate 3 by its link of 4, and
             // trigger 3, with link 0, finds it in return. Link 70 lies past the six triggers,
             // which gives -1.
             EXPECT_EQ(Map_PartnerGate(mapTriggers[3]), 4);
             EXPECT_EQ(Map_PartnerGate(mapTriggers[4]), 3);
             EXPECT_EQ(Map_PartnerGate(mapTriggers[5]), -1);
         }},
        {"an elevator with a trigger box at its top edge has a call switch",
         [] {
             AddTestTrigger(TRIGGER_ELEVATOR, 0, 0, 64, 200, 1, 0);
             AddTestTrigger(TRIGGER_TRIGGER, 0, 200, 64, 280, 0, 0);
             AddTestTrigger(TRIGGER_ELEVATOR, 300, 0, 364, 200, -2, 0);
         },
         [] {
             // The box that starts at y = 200 meets the first lift's top edge, so aux is set. The
             // second lift has no box there.
             EXPECT_EQ(mapTriggers[0].aux, 1);
             EXPECT_EQ(mapTriggers[2].aux, 0);
             EXPECT_FLOAT_EQ(LineOf(0, 0).y1, 0.0f);
             // A negative link starts the lift at the top: its floor line is at 200 instead of 0,
             // its object state is 1, and the link is stored as 2.
             EXPECT_FLOAT_EQ(LineOf(2, 0).y1, 200.0f);
             EXPECT_EQ(ObjectOf(2).state, 1);
             EXPECT_EQ(mapTriggers[2].link, 2);
             EXPECT_EQ(Map_StartState(mapTriggers[0]), 0);
         }},
        {"a gun closet holds no more than a player can carry, whatever its multiplier",
         [] {
             // One ammo pack serves both weapon slots, so a single closet hands out two kinds of
             // ammo. The closet's name argument is the multiplier and its extra the number of
             // grenades.
             Entity pack = G_DefaultEntity();
             pack.ammo[1] = 5;
             pack.ammo[2] = 7;
             int32_t item = AddTestDefinition("ammo_pack", AI_ITEM, pack);
             weaponSlots[1].primary = weaponSlots[2].primary = item;
             AddTestTrigger(TRIGGER_GUNCLOSET, 600, 0, 664, 128, 3, 2, "2147483647");
             AddTestTrigger(TRIGGER_GUNCLOSET, 700, 0, 764, 128, 3, 2, "2");
         },
         [] {
             // Five rounds times 2147483647 does not fit in 32 bits, so the limit has to hold for
             // products past that range too: 999 rounds, 99 grenades. With multiplier 2 nothing is
             // capped: 5 gives 10, 7 gives 14 and 2 grenades give 4.
             EXPECT_EQ(mapTriggers[0].entity.ammo[1], 999);
             EXPECT_EQ(mapTriggers[0].entity.ammo[2], 999);
             EXPECT_EQ(mapTriggers[0].entity.grenades, 99);
             EXPECT_EQ(mapTriggers[1].entity.ammo[1], 10);
             EXPECT_EQ(mapTriggers[1].entity.ammo[2], 14);
             EXPECT_EQ(mapTriggers[1].entity.grenades, 4);
         }},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh world, since the checks count triggers from 0.
        MakeWorld();
        c.level();
        Map_BuildMapData(0, 2);
        c.check();
        EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
    }
}

// The second door sits on the first, its bottom at 128 where the other ends, and opens the other
// way. Those two become a pair; the third door stands alone and keeps no link class.
TEST_F(TriggerSetupTest, StackedDoorsPairAndOnlyTheDownwardOneDrawsTheTallTrack) {
    AddTestTrigger(TRIGGER_DOOR, 100, 0, 116, 128, 1, 0);
    AddTestTrigger(TRIGGER_DOOR, 100, 128, 116, 256, -1, 0);
    AddTestTrigger(TRIGGER_DOOR, 400, 0, 416, 128, 1, 0);
    Map_BuildMapData(0, 2);
    EXPECT_EQ(mapTriggers[0].linkClass, LNK_DOOR_PAIR);
    EXPECT_EQ(mapTriggers[1].linkClass, LNK_DOOR_PAIR);
    EXPECT_EQ(mapTriggers[2].linkClass, LNK_NONE);
    EXPECT_EQ(Map_DoorSilent(mapTriggers[0]), 0);
    EXPECT_EQ(Map_DoorSilent(mapTriggers[1]), 1);
    // The pair shares one track of 128 + 128 = 256, so a second track drawn by the other door
    // would raise one of these two counts.
    EXPECT_EQ(CountTracks(doorTrack, 256.0f), 1);
    EXPECT_EQ(CountTracks(doorTrack, 128.0f), 1);  // the lone door's
}

TEST_F(TriggerSetupTest, ASlopedFenceKeepsItsEndsShearAndRailPitch) {
    // Rising to the right: from (332, 200) to (468, 236).
    AddTestTrigger(TRIGGER_FENCE, 300, 200, 500, 300, 1, 0);
    // Falling to the right, and as steep as it is wide.
    AddTestTrigger(TRIGGER_FENCE, 600, 200, 800, 400, 2, 0);
    Map_BuildMapData(0, 2);
    const Trigger& up = mapTriggers[0];
    // The fence's ends lie 32 inside the box at each side, so it runs 200 - 64 = 136 across. The
    // height of 100 less 64 leaves a rise of 36, from 200 to 236.
    EXPECT_EQ(Map_FenceLeftY(up), 200);
    EXPECT_EQ(Map_FenceRightY(up), 236);
    float slope = 36.0f / 136.0f;
    // The slope is given per 8 units across, here 36 / 136 * 8, about 2.12.
    EXPECT_NEAR(Map_FenceSlope(up), slope * 8.0f, 1e-4);
    // The line's length less 32 times its slope.
    EXPECT_NEAR(Map_FenceLength(up), sqrtf(136.0f * 136.0f + 36.0f * 36.0f) - 32.0f * slope, 1e-3);
    const Trigger& down = mapTriggers[1];
    // Link 2 falls to the right, so the high end is on the left: 200 + (200 - 64) = 336. The slope
    // is 1, which is why the length below loses the full 32.
    EXPECT_EQ(Map_FenceLeftY(down), 336);
    EXPECT_EQ(Map_FenceRightY(down), 200);
    EXPECT_NEAR(Map_FenceLength(down), sqrtf(2.0f * 136.0f * 136.0f) - 32.0f, 1e-3);
}

// Two lifts with the same link start differently because of what calls them. The second half
// repeats the first lift and its gate with seqActive set, where the gate no longer counts as a
// call switch even with two players.
TEST_F(TriggerSetupTest, LiftsWaitForTheirCallersAndCoopGatesCallOnlyInCoop) {
    // Gate at the top of the first lift; the second lift is a delay's target.
    AddTestTrigger(TRIGGER_ELEVATOR, 0, 0, 64, 200, 1, 0);
    // The gate's bottom edge at 200 meets the lift's top, the same place a plain trigger box takes
    // as a call switch.
    AddTestTrigger(TRIGGER_COOP1, 0, 200, 64, 280, 0, 0);
    AddTestTrigger(TRIGGER_ELEVATOR, 300, 0, 364, 200, 1, 0);
    // Link 3 is trigger 2, the second lift. The link class is set by hand to make it a trigger
    // link, and a lift that waits for such a caller starts off.
    int32_t delay = AddTestTrigger(TRIGGER_DELAY, 500, 0, 510, 10, 3, 1000);
    mapTriggers[delay].linkClass = LNK_TRIGGER;
    numPlayers = 2;
    Map_BuildMapData(0, 2);
    EXPECT_EQ(mapTriggers[0].aux, 1);
    EXPECT_EQ(mapTriggers[0].state, TRIGGER_STATE_ON);
    EXPECT_EQ(mapTriggers[2].state, TRIGGER_STATE_OFF);

    // Starting over also resets the player count, so it is set again before the build.
    MakeWorld();
    AddTestTrigger(TRIGGER_ELEVATOR, 0, 0, 64, 200, 1, 0);
    AddTestTrigger(TRIGGER_COOP1, 0, 200, 64, 280, 0, 0);
    numPlayers = 2;
    seqActive = 1;
    Map_BuildMapData(0, 2);
    EXPECT_EQ(mapTriggers[0].aux, 0);
}

// Fills both tables almost to the end so that the build has to give up halfway through a door and
// then on whole triggers, without harming entries already there.
TEST_F(TriggerSetupTest, FullTablesSkipWhatTheBuildWouldAdd) {
    // Room for one more line: the first door gets none, nor does the next.
    while (numMapLinedefs < MAP_MAX_LINEDEFS - 3) {
        AddTestLinedef(0, 10, 10, 10, 0, 0);
    }
    // A door that starts open but got no lines only changes state.
    AddTestTrigger(TRIGGER_DOOR, 100, 0, 116, 128, 3, 0);
    AddTestTrigger(TRIGGER_DOOR, 200, 0, 216, 128, 1, 0);
    // Leaves one free object, which the first door takes. The second door and the button then get
    // none.
    numMapTriggerObjects = MAP_MAX_TRIGGER_OBJECTS - 1;
    AddTestTrigger(TRIGGER_BUTTON, 300, 0, 364, 80, 0, 0);
    Map_BuildMapData(0, 2);

    // The two side walls took two of the three slots.
    EXPECT_EQ(numMapLinedefs, MAP_MAX_LINEDEFS - 1);
    EXPECT_EQ(ObjectOf(0).firstLinedef, -1);
    EXPECT_EQ(ObjectOf(0).state, 9);
    // This is the last filler line, just before the slots the door tried to use. A door that
    // starts open moves its lines up, and this one must not move with them.
    EXPECT_FLOAT_EQ(mapLinedefs[MAP_MAX_LINEDEFS - 4].y1, 10.0f);
    EXPECT_EQ(mapTriggers[1].object, -1);
    EXPECT_EQ(mapTriggers[2].object, -1);
    // Each full table is reported once, though two triggers went without an object.
    EXPECT_EQ(CountWarnings("Map_AddLinedef", "Linedefs full"), 1);
    EXPECT_EQ(CountWarnings("Map_AddTriggerObject", "Trigger objects full"), 1);
}

// One box before and after fitting. Link and extra matter because some types pick their size from
// them, and the editor flag because some sizes differ there.
struct FitCase {
    const char* name;
    int32_t type, xMin, yMin, xMax, yMax, link, extra;
    bool editor;
    int32_t wantXMin, wantYMin, wantXMax, wantYMax;
};

TEST_F(TriggerSetupTest, SizeRules) {
    // A counter is made of cells 68 wide: 150 holds two, so it becomes 136, and 50 still gets one
    // whole cell. Types that hang from their top keep yMax and move yMin: the sign gives 200 - 32
    // = 168, the clock 100 - 48 = 52, the large monitor 300 - 192 = 108.
    const FitCase cases[] = {
        {"counter of two cells and a bit", TRIGGER_COUNTER, 0, 0, 150, 30, 0, 0, false, 0, 0, 136, 64},
        {"counter narrower than a cell", TRIGGER_COUNTER, 0, 0, 50, 70, 0, 0, false, 0, 0, 68, 64},
        {"large monitor", TRIGGER_MONITOR, 0, 0, 10, 300, 2, 0, false, 0, 108, 256, 300},
        {"square forcewall is a vertical bar", TRIGGER_FORCEWALL, 0, 0, 100, 100, 1, 0, false, 0, 0, 32, 100},
        {"terminal in the game", TRIGGER_TERMINAL, 0, 0, 10, 10, 0, 0, false, 0, 0, 64, 112},
        {"terminal in the editor", TRIGGER_TERMINAL, 0, 0, 10, 10, 0, 0, true, 0, 0, 80, 64},
        {"sign keeps its top", TRIGGER_SIGN, 0, 0, 50, 200, 0, 0, false, 0, 168, 128, 200},
        {"clock hangs from its top", TRIGGER_CLOCK, 0, 0, 10, 100, 0, 0, false, 0, 52, 48, 100},
        {"platform width clamped", TRIGGER_PLATFORM, 0, 0, 300, 40, 1, 0, false, 0, 0, 128, 16},
        {"narrow elevator", TRIGGER_ELEVATOR, 0, 0, 40, 90, 1, 0, false, 0, 0, 64, 90},
        {"exit door", TRIGGER_EXIT, 0, 0, 10, 10, 1, 1, false, 0, 0, 128, 128},
        {"exit field keeps its box", TRIGGER_EXIT, 0, 0, 10, 10, 1, 0, false, 0, 0, 10, 10},
        {"linked hologram in the game", TRIGGER_HOLOGRAM, 0, 0, 10, 10, 1, 0, false, 0, 0, 10, 10},
        {"round shadow grows to its default", TRIGGER_SHADOW, 0, 0, 10, 50, 0, 0, false, 0, 0, 32, 50},
        {"fence only in the editor", TRIGGER_FENCE, 0, 0, 100, 10, 0, 0, false, 0, 0, 100, 10},
        {"fence in the editor", TRIGGER_FENCE, 0, 0, 100, 10, 0, 0, true, 0, 0, 100, 64},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the count reuses slot 0 for each case. No map build is needed, since the
        // fitting works on the trigger's box alone.
        numMapTriggers = 0;
        int32_t t = AddTestTrigger(c.type, c.xMin, c.yMin, c.xMax, c.yMax, c.link, c.extra);
        // Set in both directions, so an editor case does not carry over into the next one.
        editActive = c.editor ? 1 : 0;
        Edit_FitTriggerBounds(t);
        EXPECT_EQ(mapTriggers[t].xMin, c.wantXMin);
        EXPECT_EQ(mapTriggers[t].yMin, c.wantYMin);
        EXPECT_EQ(mapTriggers[t].xMax, c.wantXMax);
        EXPECT_EQ(mapTriggers[t].yMax, c.wantYMax);
    }
}

}  // namespace
