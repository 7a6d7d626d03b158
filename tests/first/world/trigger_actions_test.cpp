// The first game's trigger activation, firing and use: counters, screens,
// forbid zones, rotaways, pulses, delays, exits with objectives, secrets,
// locks, buttons, restores and breaking.
#include <gtest/gtest.h>

#include <string>

#include "effects/effects.h"
#include "effects/hud.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/first/world/trigger_test_fixture.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

using FirstTriggerActionsTest = FirstTriggerTest;

TEST_F(FirstTriggerActionsTest, ACounterStepsTowardsItsEndAndStopsThere) {
    Load("TRIGGER 100 164 164 100 0 counter NULL NONE 0\n");
    struct Case {
        int32_t before, after;
    } cases[] = {{9, 9}, {-3, -2}, {0, 0}, {1, 2}, {-10, -9}};
    for (const Case& c : cases) {
        mapTriggers[0].link = c.before;
        G_ActivateTrigger(0, -1, LNK_TRIGGER);
        EXPECT_EQ(mapTriggers[0].link, c.after) << c.before;
        EXPECT_EQ(mapTriggers[0].state, TRIGGER_STATE_ON);
    }
}

TEST_F(FirstTriggerActionsTest, ScreensTurnIntoMonitorsAndForbidZonesToggle) {
    Load("TRIGGER 100 164 300 100 1 screen NULL NONE 0\n"
         "TRIGGER 400 300 500 0 3 forbid NULL NONE 0\n");
    for (int32_t expected : {2, 3}) {
        G_ActivateTrigger(0, -1, LNK_TRIGGER);
        EXPECT_EQ(mapTriggers[0].type, TRIGGER_SCREEN);
        EXPECT_EQ(mapTriggers[0].link, expected);
    }
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    EXPECT_EQ(mapTriggers[0].type, TRIGGER_MONITOR);
    EXPECT_EQ(mapTriggers[0].link, 3);

    G_ActivateTrigger(1, -1, LNK_TRIGGER);
    EXPECT_EQ(mapTriggers[1].link, -3);
    G_ActivateTrigger(1, -1, LNK_TRIGGER);
    EXPECT_EQ(mapTriggers[1].link, 3);
}

TEST_F(FirstTriggerActionsTest, ARotawayOfThreeFiresItsLinkOnTheThirdFiring) {
    // The rotaway (value 3) drives the forbid zone (trigger 1).
    Load("TRIGGER 100 200 200 100 2 rotaway 3 LNK_TRIGGER 0\n"
         "TRIGGER 400 300 500 0 1 forbid NULL NONE 0\n");
    ASSERT_EQ(mapTriggers[0].number, 3);
    int32_t links[] = {1, 1, -1, -1};
    int firing = 1;
    for (int32_t link : links) {
        G_FireTrigger(0, -1);
        EXPECT_EQ(mapTriggers[1].link, link) << "firing " << firing;
        firing++;
    }
    EXPECT_EQ(mapTriggers[0].state, TRIGGER_STATE_SPENT);
}

TEST_F(FirstTriggerActionsTest, APulseFiresItsLinkWhileArmedAndATriggerSwitchesItOff) {
    Load("TRIGGER 100 200 200 100 2 pulse NULL LNK_TRIGGER 500\n"
         "TRIGGER 400 164 464 100 0 counter NULL NONE 0\n",
         150.0f, 0.0f);
    ASSERT_EQ(mapTriggers[0].state, TRIGGER_STATE_ON);
    // A counter at 0 stays there; from 1 it counts up.
    mapTriggers[1].link = 1;
    mapTriggers[0].timer1 = gameClocks[CLOCK_WORLD] + 500;
    // Three periods of 500 ms, in ticks of 50.
    for (int k = 0; k < 30; k++) {
        Step(50);
    }
    EXPECT_EQ(mapTriggers[1].link, 4);
    G_ActivateTrigger(0, 5, LNK_TRIGGER);
    EXPECT_EQ(mapTriggers[0].state, TRIGGER_STATE_OFF);
    for (int k = 0; k < 30; k++) {
        Step(50);
    }
    EXPECT_EQ(mapTriggers[1].link, 4);
}

TEST_F(FirstTriggerActionsTest, ADelayActsOnWorldTimeAlsoWhenTheCameraIsElsewhere) {
    Load("TRIGGER 100 200 200 100 2 delay NULL LNK_TRIGGER 1500\n"
         "TRIGGER 400 164 464 100 0 counter NULL NONE 0\n");
    mapTriggers[1].link = 1;
    G_FireTrigger(0, -1);
    EXPECT_EQ(mapTriggers[0].state, TRIGGER_STATE_SPENT);
    ASSERT_EQ(numTriggerQueue, 1);
    PlacePlayer(4000.0f, 0.0f);
    EXPECT_EQ(StepUntil([] { return mapTriggers[1].link == 2; }, 20, 3000), 1500);
    EXPECT_EQ(numTriggerQueue, 0);
    // Spent, it does not fire again.
    G_FireTrigger(0, -1);
    EXPECT_EQ(numTriggerQueue, 0);
}

TEST_F(FirstTriggerActionsTest, AnExitWaitsForItsObjectivesAndNamesTheSequenceUnlessNull) {
    Load("TRIGGER 100 228 228 0 0 exit outro NONE 0\n"
         "TRIGGER 300 228 428 0 0 exit NULL NONE 0\n",
         164.0f, 50.0f);
    Cfg_Set("map_sequence", 0, "intermission");
    mapObjectivesLeft = 2;
    for (int k = 0; k < 3; k++) {
        hudMessageBoxes[0].endTime = 0;
        Step(20);
        EXPECT_EQ(mapEndRequest, 0);
        // The player is told every frame of contact.
        EXPECT_GT(hudMessageBoxes[0].lineCount, 0) << k;
        EXPECT_NE(hudMessageBoxes[0].endTime, 0u) << k;
    }
    mapObjectivesLeft = 0;
    Step(20);
    EXPECT_EQ(mapEndRequest, 1);
    EXPECT_EQ(mapEndTime, gameClocks[CLOCK_REAL] + 500);
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "outro");

    mapEndRequest = 0;
    Cfg_Set("map_sequence", 0, "intermission");
    PlacePlayer(364.0f, 50.0f);
    Step(20);
    EXPECT_EQ(mapEndRequest, 1);
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "intermission");
}

TEST_F(FirstTriggerActionsTest, ASecretPaysOnce) {
    Load("TRIGGER 100 200 200 0 0 secret NULL NONE 0\n", 150.0f, 50.0f);
    int32_t score = gameScore;
    for (int k = 0; k < 5; k++) {
        Step(20);
    }
    EXPECT_EQ(gameScore, score + 5000);
    EXPECT_EQ(mapTriggers[0].state, TRIGGER_STATE_SPENT);
}

TEST_F(FirstTriggerActionsTest, AForbidZoneHoldsAPlayerWalkingInFromTheRightAtItsEdge) {
    // Narrower than high: it blocks sideways.
    Load("TRIGGER 400 300 500 0 1 forbid NULL NONE 0\n", 495.0f, 50.0f);
    ASSERT_EQ(mapTriggers[0].state, 1.0f);
    players[0].velX = -2.0f;
    Step(20);
    EXPECT_EQ(players[0].x, 500.0f);
    EXPECT_EQ(players[0].velX, 0.0f);
    // Switched off (a negative link) it lets the player in.
    PlacePlayer(495.0f, 50.0f);
    players[0].velX = -2.0f;
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    Step(20);
    EXPECT_EQ(players[0].x, 495.0f);
}

// A lock opens the door it names (trigger 1): not without a key.
TEST_F(FirstTriggerActionsTest, ALockNeedsAKeyAndUsesIt) {
    Load("TRIGGER 100 164 164 100 2 lock NULL LNK_TRIGGER 0\n"
         "TRIGGER 300 228 316 100 0 door NULL NONE 0\n",
         132.0f, 130.0f);
    players[0].keys = 0;
    G_PlayerUse(-1);
    EXPECT_EQ(ObjectState(1), OBJECT_CLOSED);
    EXPECT_GT(hudMessageBoxes[0].lineCount, 0);
    EXPECT_EQ(mapTriggers[0].state, TRIGGER_STATE_ON);

    players[0].keys = 1;
    int32_t score = gameScore;
    G_PlayerUse(-1);
    EXPECT_EQ(ObjectState(1), OBJECT_OPENING);
    EXPECT_EQ(players[0].keys, 0);
    EXPECT_EQ(gameScore, score + 1000);
    EXPECT_EQ(mapTriggers[0].state, TRIGGER_STATE_SPENT);
    // Used, it does nothing more.
    players[0].keys = 1;
    G_PlayerUse(-1);
    EXPECT_EQ(players[0].keys, 1);
}

TEST_F(FirstTriggerActionsTest, AButtonOpensItsDoorAfterTheLeverHasMoved) {
    Load("TRIGGER 100 164 164 100 2 trigger NULL LNK_TRIGGER 0\n"
         "TRIGGER 300 228 316 100 0 door NULL NONE 0\n",
         132.0f, 130.0f);
    ASSERT_EQ(ObjectState(1), OBJECT_CLOSED);
    G_PlayerUse(-1);
    EXPECT_EQ(numTriggerQueue, 1);
    EXPECT_EQ(ObjectState(1), OBJECT_CLOSED);
    EXPECT_EQ(StepUntil([] { return ObjectState(1) == OBJECT_OPENING; }, 10, 1000), 210);
    EXPECT_GT(StepUntil([] { return ObjectState(1) == OBJECT_OPEN; }, 20, 2000), 0);
    // The door stands open; its lines are up out of the way.
    int32_t first = mapTriggerObjects[mapTriggers[1].object].firstLinedef;
    EXPECT_FLOAT_EQ(mapLinedefs[first].y1, 228.0f);
}

// The use key's prompt frames a lever or terminal the player stands at
// only while using it would still do something.
TEST_F(FirstTriggerActionsTest, AUsedUpLeverOrTerminalOffersNoUsePrompt) {
    for (const char* type : {"trigger", "terminal"}) {
        Load(std::string("TRIGGER 100 164 164 100 2 ") + type + " NULL LNK_TRIGGER 0\n"
             "TRIGGER 300 228 316 100 0 door NULL NONE 0\n",
             132.0f, 130.0f);
        sysRealClock = 10000;
        hudUsePrompt.target = -1;
        hudUsePrompt.visibleUntil = 0;
        Step(20);
        EXPECT_EQ(hudUsePrompt.target, 0) << type;
        EXPECT_GT(hudUsePrompt.visibleUntil, sysRealClock) << type;

        G_PlayerUse(-1);
        ASSERT_EQ(mapTriggers[0].state, TRIGGER_STATE_SPENT) << type;
        sysRealClock += 1000;
        Step(20);
        EXPECT_LE(hudUsePrompt.visibleUntil, sysRealClock) << type;
    }
}

// A long level leaves the trigger pass's effect step and the monitor
// capture timed far ahead; the next level's start puts both on its own
// clocks, so its waterfall sprays from the first tick.
TEST_F(FirstTriggerActionsTest, ALevelStartRestartsTheWaterEffectsAndTheMonitorCapture) {
    Load("TRIGGER 100 300 164 100 0 waterfall NULL NONE 0\n", 132.0f, 130.0f);
    for (int k = 0; k < 100; k++) {
        Step(300);
    }
    ASSERT_GT(triggerEffectTime, 30000u);
    fxScreenCopied = 1;
    fxScreenCopyTime = 99999;
    G_StartLevel();
    EXPECT_EQ(fxScreenCopyTime, 550u);
    EXPECT_EQ(fxScreenCopied, 0);
    ASSERT_EQ(numFxParticles[0] + numFxParticles[1] + numFxParticles[2], 0);
    Step(20);
    EXPECT_GT(numFxParticles[0] + numFxParticles[1] + numFxParticles[2], 0);
}

// An entity that shows itself with a spark does so at its weapon's muzzle.
TEST_F(FirstTriggerActionsTest, AnActivationSparkStandsAtTheMuzzle) {
    GL_BuildRotationTable();
    int32_t d = Define("sentry", AI_NONE, MOVETYPE_NONE, 16.0f);
    entityDefs[d].flags[DEF_FX_ACTIVATION_SPARK] = 1;
    entityDefs[d].stats[STAT_WEAPON_OFFSET] = 20;
    entityDefs[d].stats[STAT_WEAPON_OFFSET + 1] = 8;
    entityDefs[d].stats[STAT_WEAPON_ORIGIN + 1] = 10;
    Load("ENTITY_SET sentry 500 100 0 0\n", 132.0f, 130.0f);
    int32_t sentry = -1;
    for (int32_t i = 0; i < numEntities; i++) {
        sentry = entities[i].defIndex == d ? i : sentry;
    }
    ASSERT_GE(sentry, 0);
    Entity& e = entities[sentry];
    e.angle = 0.0f;
    e.facingLeft = 0;
    FX_ClearParticles();
    G_ShowEntity(sentry);
    ASSERT_GT(numFxParticles[0], 0);
    EXPECT_FLOAT_EQ(fxParticles[0][0].x, e.x + 20.0f);
    EXPECT_FLOAT_EQ(fxParticles[0][0].y, e.y + e.floatOffset + 18.0f);
}

TEST_F(FirstTriggerActionsTest, AMultitapFromARestoreReArmsWithoutFiring) {
    // Trigger 0 restores through multitap 0, which names the delay (1) and
    // the counter (2).
    Load("MULTITAP\nLINK 1 LNK_TRIGGER\nLINK 2 LNK_TRIGGER\nMULTITAP_END\n"
         "TRIGGER 100 200 200 100 1 restore NULL LNK_MTAP 0\n"
         "TRIGGER 300 200 400 100 3 delay NULL LNK_TRIGGER 100\n"
         "TRIGGER 500 164 564 100 0 counter NULL NONE 0\n");
    mapTriggers[1].state = TRIGGER_STATE_SPENT;
    G_FireTrigger(0, -1);
    EXPECT_EQ(mapTriggers[1].state, TRIGGER_STATE_ON);
    EXPECT_EQ(mapTriggers[2].link, 0) << "the counter is not activated";
    EXPECT_EQ(numTriggerQueue, 0);
}

TEST_F(FirstTriggerActionsTest, BreakingMarksOnceAndALayerOfStateZeroIsOnlyHidden) {
    Load("TRIGGER 100 200 200 100 2 envdamage NULL NONE 0\n"
         "TRIGGER 300 400 400 100 2 layer 0 NONE 0\n");
    G_BreakTrigger(0);
    EXPECT_EQ(Map_TriggerBroken(mapTriggers[0]), 1);
    G_BreakTrigger(0);
    EXPECT_EQ(Map_TriggerBroken(mapTriggers[0]), 1);
    mapTriggers[1].state = 0.0f;
    G_ActivateTrigger(1, -1, LNK_TRIGGER);
    EXPECT_EQ(Map_TriggerBroken(mapTriggers[1]), 1);
}

TEST_F(FirstTriggerActionsTest, ARowOfExplosiveGuidesGoesOffOneAfterAnotherInOneBreak) {
    // Each guide's bomb blows up as it breaks and its blast reaches the
    // next: a row as long as a level may have breaks whole, each once,
    // without nesting each break in the last.
    int32_t bomb = Define("bomb", AI_ZOMBIE, MOVETYPE_WALK, 10.0f);
    entityTemplates[bomb].takeDamage = TAKEDAMAGE_SURFACE;
    entityTemplates[bomb].splashAmount = 200;
    entityDefs[bomb].stats[STAT_DAMAGE] = 100;
    std::string lines;
    for (int32_t k = 0; k < MAP_FILE_TRIGGERS; k++) {
        lines += "TRIGGER 100 116 116 100 0 guide bomb NONE 0\n";
    }
    Load(lines);
    ASSERT_EQ(numMapTriggers, MAP_FILE_TRIGGERS);
    ASSERT_EQ(mapTriggers[0].number, bomb);
    G_BreakTrigger(0);
    for (int32_t k = 0; k < numMapTriggers; k++) {
        ASSERT_EQ(Map_TriggerBroken(mapTriggers[k]), 1) << k;
    }
}

TEST_F(FirstTriggerActionsTest, AnArmedBreakawayShattersOnceAndFreesItsLines) {
    Load("TRIGGER 100 228 228 100 0 breakaway concrete NONE 0\n");
    int32_t first = mapTriggerObjects[mapTriggers[0].object].firstLinedef;
    ASSERT_GE(first, 0);
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    EXPECT_EQ(mapTriggers[0].state, TRIGGER_STATE_SPENT);
    for (int32_t k = 0; k < 4; k++) {
        EXPECT_EQ(mapLinedefs[first + k].open, 1) << k;
    }
}

// A level's song or stream that climbs out of its folder neither plays
// nor becomes the level's song, however often the trigger pulses.
TEST_F(FirstTriggerActionsTest, ASongOrStreamOutsideItsFolderChangesNothing) {
    Load("TRIGGER 100 164 164 100 0 music ../../../../x NONE 0\n"
         "TRIGGER 200 164 264 100 0 stream ../../x NONE 0\n"
         "TRIGGER 300 164 364 100 0 music world/boss NONE 0\n");
    Cfg_Set("snd_song", 0, "off");
    for (int k = 0; k < 4; k++) {
        G_ActivateTrigger(0, -1, LNK_TRIGGER);
        G_ActivateTrigger(1, -1, LNK_TRIGGER);
    }
    EXPECT_STREQ(Cfg_GetString("snd_song"), "off");
    EXPECT_EQ(LogLinesWith("Name outside its folder [value: ../../../../x]"), 1) << ReadLog();
    // A song in a subfolder is the level's.
    G_ActivateTrigger(2, -1, LNK_TRIGGER);
    EXPECT_STREQ(Cfg_GetString("snd_song"), "world/boss");
}

TEST_F(FirstTriggerActionsTest, AmmunitionFromAnUnknownSlotIsNotPickedUp) {
    Load("");
    int32_t good = Define("clip", AI_ITEM, MOVETYPE_WALK, 16.0f);
    int32_t bad = Define("bad clip", AI_ITEM, MOVETYPE_WALK, 16.0f);
    entityDefs[good].stats[STAT_AI_AMMO_PICKUP] = 3;
    entityDefs[bad].stats[STAT_AI_AMMO_PICKUP] = 40;
    for (int32_t d : {good, bad}) {
        Entity e = entityTemplates[d];
        e.x = players[0].x;
        e.y = players[0].y;
        e.ammoLife = 12;
        entities[numEntities++] = e;
    }
    int32_t before = players[0].ammo[3];
    G_PlayerUse(-1);
    EXPECT_EQ(players[0].ammo[3], before + 12);
    EXPECT_EQ(entities[numEntities - 2].pickedUp, 1);
    EXPECT_EQ(entities[numEntities - 1].pickedUp, 0);
    // A count near the limit (a shot's share of an ammunition counter that a
    // script's spend filled) fills the counter to its end, never past it.
    Entity full = entityTemplates[good];
    full.x = players[0].x;
    full.y = players[0].y;
    full.ammoLife = INT32_MAX;
    entities[numEntities++] = full;
    G_PlayerUse(-1);
    EXPECT_EQ(players[0].ammo[3], INT32_MAX);
}

}  // namespace

namespace {

// The yard's machines as a player meets them: the switch by the door opens
// it, the terminal ahead drops the force wall, and the exit behind lets
// the level end.
class FirstDemoMachinesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AssembleRunFolder();
        Cfg_RegisterVariables();
        ASSERT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA));
        Script_LoadGameScripts();
        G_InitTriggerTypes();
    }
};

int32_t TriggerOfType(int32_t type, int32_t nth = 0) {
    for (int32_t i = 0; i < numMapTriggers; i++) {
        if (mapTriggers[i].type == type && nth-- == 0) {
            return i;
        }
    }
    return -1;
}

TEST_F(FirstDemoMachinesTest, TheYardsSwitchOpensItsDoorAndItsTerminalDropsTheForceWall) {
    ASSERT_TRUE(Map_Load("Level_1-B", false, false, true));
    int32_t button = TriggerOfType(TRIGGER_TRIGGER);
    int32_t door = TriggerOfType(TRIGGER_DOOR);
    int32_t terminal = TriggerOfType(TRIGGER_TERMINAL);
    int32_t wall = TriggerOfType(TRIGGER_FORCEWALL);
    ASSERT_GE(button, 0);
    ASSERT_GE(door, 0);
    ASSERT_GE(terminal, 0);
    ASSERT_GE(wall, 0);
    struct Use {
        int32_t at;
        int32_t machine;
        int32_t state;
    } uses[] = {{button, door, OBJECT_OPEN}, {terminal, wall, OBJECT_OFF}};
    for (const Use& u : uses) {
        // Standing against the machine, inside its switch.
        FirstTriggerTest::PlacePlayer((float)mapTriggers[u.at].xMax - 12.0f, (float)mapTriggers[u.at].yMin + 16.0f);
        G_PlayerUse(-1);
        EXPECT_GT(FirstTriggerTest::StepUntil(
                      [&] { return FirstTriggerTest::ObjectState(u.machine) == u.state; }, 20, 3000),
                  0)
            << u.machine;
    }
    int32_t first = mapTriggerObjects[mapTriggers[wall].object].firstLinedef;
    EXPECT_EQ(mapLinedefs[first].open, 1);
    EXPECT_EQ(mapLinedefs[first + 1].open, 1);
}

}  // namespace
