// The demo level's wiring: the field at the players' start relays through a
// multitap to a delayed door, the lift, a glass block, the camera focus and
// a spawner, and an always trigger at the start passes to the theme trigger
// that brings the storm and its wind; the rooftops' lift carries the player
// up; the last level's boss guards its exit.
#include <gtest/gtest.h>

#include "game/entity.h"
#include "game/game.h"
#include "effects/hud.h"
#include "game/move.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "tests/game/move_test_support.h"
#include "tests/support/demo_content.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class ContentTriggersTest : public EngineTest {};

int32_t FindTrigger(int32_t type, int32_t xMin) {
    for (int32_t i = 0; i < numMapTriggers; i++) {
        if (mapTriggers[i].type == type && mapTriggers[i].xMin == xMin) {
            return i;
        }
    }
    return -1;
}

int32_t ObjectState(int32_t t) {
    return mapTriggerObjects[mapTriggers[t].object].state;
}

TEST_F(ContentTriggersTest, TheDemoLevelsTriggersRunFromTheStart) {
    ASSERT_TRUE(LoadDemoLevel(kDemoTestBed));
    sysStartRequest = 0;
    // The street's cannon fodder brings troopers of its own; the count below
    // is the spawner's alone.
    mapFodderList = -1;

    int32_t door = FindTrigger(TRIGGER_DOOR, 1760);
    int32_t lift = FindTrigger(TRIGGER_ELEVATOR, 1200);
    int32_t glass = FindTrigger(TRIGGER_ENVDAMAGE, 300);
    int32_t focus = FindTrigger(TRIGGER_FOCUS, 1200);
    int32_t field = FindTrigger(TRIGGER_FIELD, 20);
    ASSERT_GE(door, 0);
    ASSERT_GE(lift, 0);
    ASSERT_GE(glass, 0);
    ASSERT_GE(focus, 0);
    ASSERT_GE(field, 0);
    ASSERT_EQ(ObjectState(door), 10);
    int32_t troopers = 0;
    int32_t trooper = G_EntityIndex("trooper");
    for (int32_t i = 0; i < numEntities; i++) {
        troopers += entities[i].def == trooper ? 1 : 0;
    }

    bool focused = false;
    for (int k = 0; k < 250; k++) {
        RunWorldTick(16);
        focused = focused || mapFocusTrigger == focus;
    }
    EXPECT_EQ(mapTriggers[field].state, TRIGGER_STATE_SPENT);
    EXPECT_TRUE(focused);
    EXPECT_EQ(ObjectState(door), 9) << "the delayed door opened";
    EXPECT_EQ(ObjectState(lift), 1) << "the lift went up";
    EXPECT_EQ(mapTriggers[glass].flag2, 1) << "the glass broke";
    int32_t after = 0;
    for (int32_t i = 0; i < numEntities; i++) {
        after += entities[i].def == trooper ? 1 : 0;
    }
    EXPECT_EQ(after, troopers + 1) << "the spawner put out a trooper";
    EXPECT_EQ(themeCurrent, G_ThemeIndex("storm"));
    G_UpdateThemeWind();
    EXPECT_LT(themeWindStep.x, 0.0f);
    // Without a GL context no picture becomes a texture, so the sprites made
    // of them are missing too.
    EXPECT_EQ(CountWarningsBesideGlAndSound(), 0) << ReadLog();
}

// Past the exit the street runs on to lifts of three widths, a pair of
// teleport pads that send the player to each other, and a portal: each must
// come out of the level build with a run-time object to be drawn at all.
TEST_F(ContentTriggersTest, TheDemoStreetEndShowsLiftsPadsAndAPortal) {
    ASSERT_TRUE(LoadDemoLevel(kDemoTestBed));

    const struct {
        int32_t xMin;
        int32_t width;
    } lifts[] = {{1200, 64}, {1840, 96}, {1980, 128}};
    for (const auto& lift : lifts) {
        int32_t t = FindTrigger(TRIGGER_ELEVATOR, lift.xMin);
        ASSERT_GE(t, 0) << lift.xMin;
        EXPECT_EQ(mapTriggers[t].xMax - mapTriggers[t].xMin, lift.width);
        ASSERT_GE(mapTriggers[t].object, 0) << lift.xMin;
        EXPECT_GE(mapTriggerObjects[mapTriggers[t].object].firstLinedef, 0);
    }

    int32_t padA = FindTrigger(TRIGGER_TELEPORT, 2160);
    int32_t padB = FindTrigger(TRIGGER_TELEPORT, 2560);
    ASSERT_GE(padA, 0);
    ASSERT_GE(padB, 0);
    for (int32_t pad : {padA, padB}) {
        ASSERT_GE(mapTriggers[pad].object, 0);
        EXPECT_GE(mapTriggerObjects[mapTriggers[pad].object].firstLinedef, 0);
        EXPECT_EQ(mapTriggers[pad].linkClass, 2);
        EXPECT_GT(mapTriggers[pad].extra, 0);
    }
    EXPECT_EQ(G_TriggerLinkTarget(mapTriggers[padA].link), padB);
    EXPECT_EQ(G_TriggerLinkTarget(mapTriggers[padB].link), padA);

    int32_t portal = FindTrigger(TRIGGER_PORTAL, 2360);
    ASSERT_GE(portal, 0);
    EXPECT_GE(mapTriggers[portal].object, 0);
    EXPECT_EQ(mapTriggers[portal].state, 5);
}

}  // namespace

namespace {

// The last level's boss: the brute stands before a force wall that keeps
// the players from the exit; its boss box shows once it is hurt, and its
// death switches the wall off.
TEST_F(ContentTriggersTest, TheAntennasBruteHoldsTheWallBeforeTheExitUntilItDies) {
    ASSERT_TRUE(LoadDemoScripts());
    gamePlayerDef = G_EntityIndex(Cfg_GetString("user_player"));
    ASSERT_TRUE(Map_Load("Level_3", false, false, true, false));
    RunWorldTick(16);
    sysStartRequest = 0;
    mapFodderList = -1;

    int32_t wall = FindTrigger(TRIGGER_FORCEWALL, 2880);
    int32_t exit = FindTrigger(TRIGGER_EXIT, 2960);
    ASSERT_GE(wall, 0);
    ASSERT_GE(exit, 0);
    EXPECT_EQ(ObjectState(wall), TRIGGER_STATE_ON);
    int32_t brute = -1;
    for (int32_t i = 0; i < numEntities; i++) {
        brute = entities[i].def == G_EntityIndex("brute") ? i : brute;
    }
    ASSERT_GE(brute, 0);
    EXPECT_LT(entities[brute].x, (float)mapTriggers[wall].xMin) << "the brute stands before the wall";

    G_DamageEntity(brute, ENTITY_NONE, -1, Vec2{entities[brute].x, entities[brute].y + 40.0f}, 50, false, false,
                   false, false);
    RunWorldTick(16);
    bool shown = false;
    for (const HudBossBar& bar : hudBossBars) {
        shown = shown || (bar.owner >= 0 && bar.iconDef == G_EntityIndex("boss_icon"));
    }
    EXPECT_TRUE(shown) << "the hurt brute's boss box";
    EXPECT_EQ(ObjectState(wall), TRIGGER_STATE_ON);

    for (int k = 0; k < 20 && G_ValidEntity(brute) && entities[brute].def == G_EntityIndex("brute"); k++) {
        G_DamageEntity(brute, ENTITY_NONE, -1, Vec2{entities[brute].x, entities[brute].y + 40.0f}, 100, false, false,
                       false, false);
        RunWorldTick(16);
    }
    for (int k = 0; k < 200; k++) {
        RunWorldTick(16);
    }
    EXPECT_EQ(ObjectState(wall), TRIGGER_STATE_OFF) << "the brute's death switched the wall off";
    EXPECT_EQ(mapLinedefs[mapTriggerObjects[mapTriggers[wall].object].firstLinedef].open, 1) << "the way is open";
    EXPECT_EQ(CountWarningsBesideGlAndSound(), 0) << ReadLog();
}


// The rooftops' lift: the player standing on it starts it with the use key
// and rides it up to the high roof; the button at its foot then calls it.
TEST_F(ContentTriggersTest, TheRooftopsLiftCarriesThePlayerUpToTheHighRoof) {
    ASSERT_TRUE(LoadDemoScripts());
    gamePlayerDef = G_EntityIndex(Cfg_GetString("user_player"));
    ASSERT_TRUE(Map_Load("Level_2", false, false, true, false));
    RunWorldTick(16);
    sysStartRequest = 0;
    mapFodderList = -1;
    numEntities = 0;

    int32_t lift = FindTrigger(TRIGGER_ELEVATOR, 1700);
    int32_t call = FindTrigger(TRIGGER_BUTTON, 1700);
    ASSERT_GE(lift, 0);
    ASSERT_GE(call, 0);
    int32_t platform = mapTriggerObjects[mapTriggers[lift].object].firstLinedef;
    players[0].x = 1732.0f;
    players[0].y = 150.0f;
    players[0].velocityX = players[0].velocityY = 0.0f;
    players[0].visColumn = Map_VisColumn(players[0].x);
    players[0] = G_FindFloor(players[0], true);
    RunWorldTick(16);
    ASSERT_EQ(players[0].groundLinedef, platform) << "the player stands on the lift, not on the shaft's floor";
    EXPECT_FALSE(G_ButtonUsable(call)) << "the lift is already down";

    G_PlayerUse(0, -1);
    EXPECT_EQ(ObjectState(lift), 2) << "the use key starts the lift";
    for (int k = 0; k < 2000 && ObjectState(lift) != 1; k++) {
        RunWorldTick(16);
    }
    ASSERT_EQ(ObjectState(lift), 1);
    RunWorldTick(16);
    EXPECT_NEAR(players[0].x, 1732.0f, 8.0f);
    EXPECT_NEAR(players[0].y, 300.0f + players[0].width, 2.0f) << "carried up to the high roof";
    EXPECT_EQ(players[0].groundLinedef, platform);
    EXPECT_TRUE(G_ButtonUsable(call)) << "the button at the foot calls the risen lift down";
    EXPECT_EQ(CountWarningsBesideGlAndSound(), 0) << ReadLog();
}

}  // namespace
