// The first game's demo levels as the game builds them: the themes, the
// machines of the first stretch, the pump hall's lockdown, the blasting
// lever and a clean log.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/gui.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/script/script.h"
#include "render/render.h"
#include "tests/first/support/demo_game.h"
#include "tests/first/world/trigger_test_fixture.h"
#include "tests/support/input_driver.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstLevelContentTest : public EngineTest {
protected:
    void LoadGame() {
        AssembleRunFolder();
        Cfg_RegisterVariables();
        ASSERT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA));
        Script_LoadGameScripts();
        GL_BuildTextureTable();
        G_InitTriggerTypes();
    }

    static int32_t TriggerOfType(int32_t type, int32_t nth = 0) {
        for (int32_t i = 0; i < numMapTriggers; i++) {
            if (mapTriggers[i].type == type && nth-- == 0) {
                return i;
            }
        }
        return -1;
    }

    // The player standing inside a trigger's box, a little above its floor.
    static void StandIn(int32_t t) {
        FirstTriggerTest::PlacePlayer((float)(mapTriggers[t].xMin + mapTriggers[t].xMax) * 0.5f,
                                      (float)mapTriggers[t].yMin + 16.0f);
    }

    // A new game on a demo level at Normal, as the menu starts one, played
    // below frame by frame through the keys.
    bool StartNewGameOn(const char* level) {
        if (!LoadDemoGameOnSkill(1)) {
            return false;
        }
        sysReady = 1;
        Input_Init();
        Cfg_Set("map_nextmap", 0, level);
        GUI_StartNewGame(0);
        return strcmp(mapName, level) == 0;
    }
    // One frame of play, as the game loop runs it.
    void Frame() {
        Input_Update();
        gameClocks[CLOCK_REAL] += kFrameMs;
        sysRealClock += kFrameMs;
        sysFrameMs = sysFrameMsFull = sysTickMs = kFrameMs;
        G_RunFrame();
        G_PlaceCamera();
        played_ += kFrameMs;
    }
    // Frames until done() holds or patienceMs of play have passed.
    template <typename Done>
    bool PlayUntil(Done done, uint32_t patienceMs) {
        for (uint32_t ms = 0; ms < patienceMs && !done(); ms += kFrameMs) {
            Frame();
        }
        return done();
    }
    static void Key(int32_t control, bool down) { Test_KeyPacket(inputBindings[control], down); }
    void Press(int32_t control) {
        Key(control, true);
        Frame();
        Frame();
        Key(control, false);
        Frame();
    }

    static const uint32_t kFrameMs = 16;
    // Play time since the game started.
    uint32_t played_ = 0;
};

TEST_F(FirstLevelContentTest, TheFirstLevelBuildsItsMachines) {
    LoadGame();

    // The weathers of the themes (the rain in the entrance hall, the flooded
    // stretch of the cellar, the pump hall's alarm and its lights once the
    // alarm is over, and the dry hall behind the sequences' pictures), and
    // a theme for the overdose.
    ASSERT_EQ(numThemes, 8);
    const int32_t environments[8] = {ENV_RAIN,       ENV_NONE, ENV_RAININT, ENV_SNOW,
                                     ENV_UNDERWATER, ENV_NONE, ENV_NONE,    ENV_NONE};
    for (int32_t i = 0; i < 8; i++) {
        EXPECT_EQ(themes[i].environment, environments[i]) << themes[i].name;
    }
    ASSERT_EQ(numDrugTripThemes, 1);
    EXPECT_STREQ(drugTripThemes[0].name, "_trip");

    ASSERT_TRUE(Map_Load(Cfg_GetString("map_nextmap"), false, false, true));
    EXPECT_STREQ(G_CurrentTheme().name, "outside");
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "intermission");
    bool kinds[4] = {};
    bool slope = false;
    for (int32_t i = 0; i < numMapLinedefs; i++) {
        kinds[mapLinedefKinds[i] & 3] = true;
        slope = slope || mapLinedefs[i].slope != 0.0f;
    }
    EXPECT_TRUE(kinds[LINEDEF_CEIL] && kinds[LINEDEF_MFLOOR] && kinds[LINEDEF_MCEIL] && slope);

    // Two leaves of one door, held shut until the switch's multitap opens
    // them; a lift waiting at the top of its shaft; a teleport up to its
    // receiver; a brick on the floor; water and a gas cloud in the flooded
    // cellar.
    auto type = [](int32_t t) { return mapTriggers[t].type; };
    EXPECT_EQ(type(2), TRIGGER_DOOR);
    EXPECT_EQ(mapTriggers[2].linkClass, -6);
    EXPECT_EQ(mapTriggers[3].linkClass, -6);
    EXPECT_EQ(mapTriggerObjects[mapTriggers[3].object].state, 5);
    ASSERT_EQ(type(6), TRIGGER_ELEVATOR);
    EXPECT_FLOAT_EQ(mapLinedefs[mapTriggerObjects[mapTriggers[6].object].firstLinedef].y1, 100.0f);
    ASSERT_EQ(type(8), TRIGGER_TELEPORT);
    int32_t receiver = G_TriggerLinkTarget(mapTriggers[8].link);
    ASSERT_EQ(type(receiver), TRIGGER_TELEPORT);
    EXPECT_EQ(mapTriggers[receiver].link, 0);
    ASSERT_EQ(type(10), TRIGGER_BRICK);
    EXPECT_EQ(Map_BrickGrounded(mapTriggers[10]), 1);
    ASSERT_EQ(numMapLiquidTriggers, 2);
    EXPECT_EQ(type(mapLiquidTriggers[0]), TRIGGER_WATER);
    EXPECT_EQ(type(mapLiquidTriggers[1]), TRIGGER_GAS);
    EXPECT_EQ(numMapLayers, 2);
    // Without a window or sound the pictures and streams cannot start here
    // (the program's own run checks those); the level names nothing that
    // its game lacks.
    std::string log = ReadLog();
    for (const char* reporter : {"[G_", "[Map_", "[GL_GetTexture]", "[Snd_GetSample]"}) {
        EXPECT_THAT(log, Not(HasSubstr(std::string("**WARNING ") + reporter))) << log;
    }
}

// The pump hall: crossing into it trips the lockdown (the red alarm and
// the two hatches); the pulse counts the counter down from 3 on its first
// three beats, and only its fourth beat restores the locked exit and turns
// the station's lights back on.
TEST_F(FirstLevelContentTest, ThePumpHallLockdownEndsOnItsFourthBeatAndFreesTheExit) {
    LoadGame();
    ASSERT_TRUE(Map_Load("Level_1-C", false, false, true));
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "end");
    EXPECT_STREQ(G_CurrentTheme().name, "cellar");
    EXPECT_GT(G_CurrentTheme().darkness[0], 0) << "the station is lit before its lockdown";
    int32_t field = TriggerOfType(TRIGGER_FIELD);
    int32_t counter = TriggerOfType(TRIGGER_COUNTER);
    int32_t exit = TriggerOfType(TRIGGER_EXIT);
    ASSERT_GE(field, 0);
    ASSERT_GE(counter, 0);
    ASSERT_GE(exit, 0);
    players[0].health = 100;
    players[0].timers[TIMER_APPEAR] = gameClocks[CLOCK_WORLD];
    gameFocusEndTime = gameClocks[CLOCK_REAL];
    mapEndRequest = 0;

    // The exit is locked: the use key there does nothing.
    EXPECT_FLOAT_EQ(mapTriggers[exit].state, TRIGGER_STATE_OFF);
    StandIn(exit);
    G_PlayerUse(-1);
    FirstTriggerTest::Step(20);
    EXPECT_EQ(mapEndRequest, 0);

    int32_t entitiesBefore = numEntities;
    std::vector<int32_t> shown = {mapTriggers[counter].link};
    StandIn(field);
    FirstTriggerTest::Step(20);
    EXPECT_STREQ(G_CurrentTheme().name, "alarm");
    // What the hatches let out is all it sends: a fodder grunt dropped
    // behind a player whom the hatch's grunt had reached held it between
    // two, and a slow player lost life after life there.
    EXPECT_EQ(mapFodderList, 0);
    EXPECT_GT(gameFocusEndTime, gameClocks[CLOCK_REAL]);
    EXPECT_EQ(numEntities, entitiesBefore + 2) << "a grunt and a trooper from the hatches";

    // Each beat shows on the counter (the first comes with the trip); the
    // exit stays locked through the third and opens on the fourth.
    auto beat = [&] {
        if (mapTriggers[counter].link != shown.back()) {
            shown.push_back(mapTriggers[counter].link);
            EXPECT_FLOAT_EQ(mapTriggers[exit].state, TRIGGER_STATE_OFF) << "beat " << shown.size() - 1;
            EXPECT_EQ(mapFodderList, 0) << "beat " << shown.size() - 1;
        }
        return mapTriggers[exit].state == TRIGGER_STATE_ON;
    };
    ASSERT_FALSE(beat());
    int32_t opened = FirstTriggerTest::StepUntil(beat, 20, 20000);
    ASSERT_GT(opened, 0);
    EXPECT_EQ(shown, (std::vector<int32_t>{-3, -2, -1, 0}));
    EXPECT_EQ(mapFodderList, 0);
    EXPECT_EQ(numEntities, entitiesBefore + 2) << "more came than the hatches let out";
    // Lit, so that what the hatches let out is fought where it shows.
    EXPECT_STREQ(G_CurrentTheme().name, "pumps");
    EXPECT_EQ(G_CurrentTheme().darkness[0], 0);
    EXPECT_EQ(G_CurrentTheme().darkness[1], 0);

    // The pulse goes quiet, and the exit now ends the level into the end.
    int32_t pulse = TriggerOfType(TRIGGER_PULSE);
    ASSERT_GE(pulse, 0);
    EXPECT_GT(FirstTriggerTest::StepUntil([&] { return mapTriggers[pulse].state == TRIGGER_STATE_OFF; }, 20, 1000),
              0);
    StandIn(exit);
    G_PlayerUse(-1);
    EXPECT_EQ(mapEndRequest, 1);
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "end");
    // Nothing went round in a loop, and the level names nothing its game
    // lacks (pictures and streams need the program's window and sound).
    std::string log = ReadLog();
    for (const char* reporter : {"[G_", "[Map_", "[GL_GetTexture]", "[Snd_GetSample]"}) {
        EXPECT_THAT(log, Not(HasSubstr(std::string("**WARNING ") + reporter))) << log;
    }
}

// The pump station's blasting lever, played as a new game on Normal through
// the keys: the player walks from the start over the keycard, opens the
// card reader's door and walks on to the lever at the cracked wall; one
// press there brings the wall down two seconds of play later, while the
// player sees it. On the way lay a medkit that only a full-health player
// ever reached: it set off a drug trip, whose slowed world held the blast
// back for eight seconds.
TEST_F(FirstLevelContentTest, ThePumpStationsLeverBlowsTheWallTwoSecondsAfterOnePress) {
    ASSERT_TRUE(StartNewGameOn("Level_1-C"));
    const Entity& p = players[0];
    ASSERT_TRUE(PlayUntil([&] { return p.onGround && gameClocks[CLOCK_WORLD] > 1000; }, 10000));

    // The lever, the delay it starts and the wall the delay brings down.
    int32_t lever = -1, delay = -1, wall = -1;
    for (int32_t t = 0; t < numMapTriggers; t++) {
        int32_t d = G_TriggerLinkTarget(mapTriggers[t].link);
        int32_t w = d >= 0 ? G_TriggerLinkTarget(mapTriggers[d].link) : -1;
        if (mapTriggers[t].type == TRIGGER_TRIGGER && d >= 0 && mapTriggers[d].type == TRIGGER_DELAY && w >= 0 &&
            mapTriggers[w].type == TRIGGER_BREAKAWAY) {
            lever = t;
            delay = d;
            wall = w;
        }
    }
    ASSERT_GE(lever, 0);
    ASSERT_EQ(FirstTriggerTest::ObjectState(delay), 2000) << "the level asks two seconds";
    int32_t lock = TriggerOfType(TRIGGER_LOCK);
    int32_t door = TriggerOfType(TRIGGER_DOOR);
    ASSERT_GE(lock, 0);

    // Over the keycard to the card reader, whose door stops the player.
    Key(CONTROL_RIGHT, true);
    ASSERT_TRUE(PlayUntil([&] { return p.x > (float)mapTriggers[lock].xMin + 20.0f; }, 10000));
    Key(CONTROL_RIGHT, false);
    ASSERT_TRUE(PlayUntil([&] { return std::fabs(p.velX) < 0.01f; }, 3000));
    ASSERT_EQ(p.keys, 1);
    Press(CONTROL_DOWN);
    ASSERT_TRUE(PlayUntil([&] { return FirstTriggerTest::ObjectState(door) == OBJECT_OPEN; }, 5000));

    // On to the cracked wall, which stops the player at the lever.
    Key(CONTROL_RIGHT, true);
    ASSERT_TRUE(PlayUntil([&] { return p.x > (float)mapTriggers[lever].xMin + 20.0f; }, 15000));
    float lastX = p.x;
    int32_t still = 0;
    ASSERT_TRUE(PlayUntil(
        [&] {
            still = std::fabs(p.x - lastX) < 0.01f ? still + 1 : 0;
            lastX = p.x;
            return still > 10;
        },
        5000));
    Key(CONTROL_RIGHT, false);
    Frame();
    ASSERT_GT(p.x, (float)mapTriggers[lever].xMin);
    ASSERT_LT(p.x, (float)mapTriggers[lever].xMax);
    ASSERT_FLOAT_EQ(mapTriggers[wall].state, TRIGGER_STATE_ON);

    // One press; the wall comes down two seconds of play later.
    Press(CONTROL_DOWN);
    uint32_t pressed = played_;
    ASSERT_TRUE(PlayUntil([&] { return mapTriggers[wall].state == TRIGGER_STATE_SPENT; }, 20000))
        << "the wall stands";
    uint32_t took = played_ - pressed;
    EXPECT_GE(took, 2000u);
    EXPECT_LE(took, 2500u) << "the wall fell " << took << " ms after the press";
}

// The cargo yard's grunts, played as a new game on Normal through the keys:
// nothing comes while the player is before the switched door; past it the
// grunts come; once the player is past the catwalk, by the fish tank, none
// comes any more, however long it stands there. A new player taking its
// time on the way to the terminal was met by one every ten seconds until
// the terminal, and they piled up on it.
TEST_F(FirstLevelContentTest, TheYardsGruntsComeOnlyFromTheDoorToThePlayerPastTheCatwalk) {
    ASSERT_TRUE(StartNewGameOn("Level_1-B"));
    Entity& p = players[0];
    ASSERT_TRUE(PlayUntil([&] { return p.onGround && gameClocks[CLOCK_WORLD] > 1000; }, 10000));
    int32_t button = TriggerOfType(TRIGGER_TRIGGER);
    int32_t door = TriggerOfType(TRIGGER_DOOR);
    int32_t tank = TriggerOfType(TRIGGER_FISHTANK);
    ASSERT_GE(button, 0);
    ASSERT_GE(door, 0);
    ASSERT_GE(tank, 0);

    // Grunts that came: the fodder alive, counted up as it grows. The
    // player is kept alive, so that it stands where it is put.
    int32_t came = 0;
    int32_t alive = 0;
    auto stand = [&](uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += kFrameMs) {
            p.health = 100;
            Frame();
            int32_t now = 0;
            for (int32_t i = 0; i < numEntities; i++) {
                now += entities[i].fodder != 0 && entities[i].health > 0 ? 1 : 0;
            }
            came += std::max(now - alive, 0);
            alive = now;
        }
    };
    // Walks right until the player is past x, then presses left to stop
    // the slide there.
    auto walkPast = [&](float x) {
        Key(CONTROL_RIGHT, true);
        bool past = PlayUntil([&] { return p.x > x; }, 15000);
        Key(CONTROL_RIGHT, false);
        Key(CONTROL_LEFT, true);
        PlayUntil([&] { return p.velX <= 0.0f; }, 3000);
        Key(CONTROL_LEFT, false);
        PlayUntil([&] { return std::fabs(p.velX) < 0.01f; }, 3000);
        return past;
    };

    stand(20000);
    EXPECT_EQ(came, 0) << "before the door";

    ASSERT_TRUE(walkPast((float)mapTriggers[button].xMin + 20.0f));
    Press(CONTROL_DOWN);
    ASSERT_TRUE(PlayUntil([&] { return FirstTriggerTest::ObjectState(door) == OBJECT_OPEN; }, 5000));
    ASSERT_TRUE(walkPast((float)mapTriggers[door].xMax + 200.0f));
    stand(30000);
    EXPECT_GE(came, 1) << "in the yard, below the catwalk";

    // The player shoots down what came, whose bodies would bar the way.
    for (int32_t i = 0; i < numEntities; i++) {
        if (entities[i].fodder != 0 && entities[i].health > 0) {
            G_DamageEntity(i, ENTITY_PLAYER1, p.defIndex, {entities[i].x, entities[i].y}, entities[i].health, 0);
        }
    }
    alive = 0;
    ASSERT_TRUE(walkPast((float)mapTriggers[tank].xMin));
    int32_t before = came;
    stand(40000);
    EXPECT_EQ(came, before) << "past the catwalk, at x " << p.x;
}

// The hero's answers that the configuration names are voiced, and a
// refusal is one that is not said again while it was the last thing said:
// an exit refusing every frame of contact says it once.
TEST_F(FirstLevelContentTest, TheHerosAnswersAreVoicedAndARefusalIsNotRepeated) {
    LoadGame();
    struct Answer {
        const char* variable;
        const char* name;
        uint8_t noRepeat;
    };
    for (const Answer& a : {Answer{"user_vo_pos", "BONUS", 0}, Answer{"user_vo_neg", "DENY", 1},
                            Answer{"user_vo_ex", "!", 0}}) {
        EXPECT_STREQ(Cfg_GetString(a.variable), a.name);
        int32_t v = Snd_VoiceIndex(a.name);
        ASSERT_STREQ(sndVoiceovers[v].name, a.name);
        EXPECT_EQ(sndVoiceovers[v].numSamples, 1) << a.name;
        EXPECT_EQ(sndVoiceovers[v].noRepeat, a.noRepeat) << a.name;
    }
}

// The pump station's card reader: without a key it refuses and the door
// stays shut; with the keycard that lies on the way it opens the door and
// uses the key.
TEST_F(FirstLevelContentTest, ThePumpStationsCardReaderOpensItsDoorOnlyWithAKey) {
    LoadGame();
    ASSERT_TRUE(Map_Load("Level_1-C", false, false, true));
    int32_t lock = TriggerOfType(TRIGGER_LOCK);
    int32_t door = TriggerOfType(TRIGGER_DOOR);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(G_TriggerLinkTarget(mapTriggers[lock].link), door);
    bool keycardBeforeTheLock = false;
    for (int32_t i = 0; i < numEntities; i++) {
        keycardBeforeTheLock = keycardBeforeTheLock ||
                               (strcmp(G_DefOf(entities[i]).name, "keycard") == 0 &&
                                entities[i].x < (float)mapTriggers[lock].xMin && entities[i].x > players[0].x);
    }
    EXPECT_TRUE(keycardBeforeTheLock);
    players[0].health = 100;
    players[0].keys = 0;
    StandIn(lock);
    G_PlayerUse(-1);
    EXPECT_EQ(FirstTriggerTest::StepUntil([&] { return FirstTriggerTest::ObjectState(door) == OBJECT_OPEN; }, 20,
                                          1000),
              -1);
    players[0].keys = 1;
    G_PlayerUse(-1);
    EXPECT_GT(FirstTriggerTest::StepUntil([&] { return FirstTriggerTest::ObjectState(door) == OBJECT_OPEN; }, 20,
                                          5000),
              0);
    EXPECT_EQ(players[0].keys, 0);
}

// The entrance hall's cellar: the use key on the teleport's pad takes the
// player up to its receiver, the way out of the flooded cellar.
TEST_F(FirstLevelContentTest, TheCellarTeleportTakesThePlayerUpToItsReceiver) {
    LoadGame();
    ASSERT_TRUE(Map_Load("Level_1-A", false, false, true));
    int32_t sender = -1;
    for (int32_t t = 0; t < numMapTriggers; t++) {
        if (mapTriggers[t].type == TRIGGER_TELEPORT && mapTriggers[t].link != 0) {
            sender = t;
        }
    }
    ASSERT_GE(sender, 0);
    int32_t receiver = G_TriggerLinkTarget(mapTriggers[sender].link);
    ASSERT_GE(receiver, 0);
    // The pad's own line is the floor where the player stands on it.
    int32_t object = mapTriggers[sender].object;
    ASSERT_GE(object, 0);
    int32_t pad = mapTriggerObjects[object].firstLinedef;
    float padX = (mapLinedefs[pad].x1 + mapLinedefs[pad].x2) * 0.5f;
    int32_t under = -1;
    for (int32_t l = 0; l < numMapLinedefs; l++) {
        const Linedef& line = mapLinedefs[l];
        if (l != pad && mapLinedefKinds[l] == LINEDEF_FLOOR && !line.vertical && line.x1 < padX && padX < line.x2 &&
            line.y1 == mapLinedefs[pad].y1) {
            under = l;
        }
    }
    EXPECT_EQ(under, -1) << "a level floor under the pad hides it from the use key";
    StandIn(sender);
    players[0].onGround = 1;
    players[0].groundLinedef = pad;
    G_PlayerUse(object);
    EXPECT_FLOAT_EQ(players[0].x, mapTriggers[receiver].centerX);
    EXPECT_GT(players[0].y, (float)mapTriggers[receiver].yMin);
}

// The entrance hall's first switch opens both leaves of the door behind it,
// the only way on into the building.
TEST_F(FirstLevelContentTest, TheEntranceSwitchOpensBothLeavesOfItsDoor) {
    LoadGame();
    ASSERT_TRUE(Map_Load("Level_1-A", false, false, true));
    int32_t button = TriggerOfType(TRIGGER_TRIGGER);
    int32_t upper = TriggerOfType(TRIGGER_DOOR, 0);
    int32_t lower = TriggerOfType(TRIGGER_DOOR, 1);
    ASSERT_GE(button, 0);
    ASSERT_GE(lower, 0);
    players[0].health = 100;
    StandIn(button);
    players[0].onGround = 1;
    G_PlayerUse(-1);
    // A held door stands open as OBJECT_HELD_OPEN.
    auto open = [&] {
        return FirstTriggerTest::ObjectState(upper) == OBJECT_HELD_OPEN &&
               FirstTriggerTest::ObjectState(lower) == OBJECT_HELD_OPEN;
    };
    EXPECT_GT(FirstTriggerTest::StepUntil(open, 20, 5000), 0)
        << FirstTriggerTest::ObjectState(upper) << " " << FirstTriggerTest::ObjectState(lower);
}

// The entrance hall's far end, with its brick and its exit, lies past a wall
// that rises from the lift shaft to the hall's ceiling: a player who runs
// at it from the hall and jumps, early or late, never gets past the shaft
// into the far end. The way on is the lift, the cellar and its teleport.
TEST_F(FirstLevelContentTest, TheEntranceHallsExitIsReachedOnlyThroughTheCellar) {
    LoadGame();
    sysReady = 1;
    Input_Init();
    const float shaftRight = 1428.0f;
    for (float jumpAt : {1150.0f, 1200.0f, 1240.0f, 1270.0f, 1295.0f}) {
        SCOPED_TRACE("jumping at " + std::to_string((int)jumpAt));
        Cfg_Set("map_nextmap", 0, "Level_1-A");
        GUI_StartNewGame(0);
        ASSERT_STREQ(mapName, "Level_1-A");
        players[0].x = 1080.0f;
        players[0].y = 120.0f;
        players[0].velX = players[0].velY = 0.0f;
        gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_REAL] = 100000;
        players[0].timers[TIMER_APPEAR] = 0;
        bool jumped = false;
        float farthest = 0.0f;
        Test_KeyPacket(inputBindings[CONTROL_RIGHT], true);
        for (uint32_t ms = 0; ms < 4000; ms += 16) {
            bool jump = players[0].x >= jumpAt && !jumped;
            if (jump) {
                Test_KeyPacket(inputBindings[CONTROL_JUMP], true);
                jumped = true;
            } else if (jumped && players[0].onGround) {
                Test_KeyPacket(inputBindings[CONTROL_JUMP], false);
            }
            Input_Update();
            gameClocks[CLOCK_REAL] += 16;
            sysFrameMs = sysFrameMsFull = sysTickMs = 16;
            G_RunFrame();
            // Up in the hall, not down in the shaft or the cellar.
            if (players[0].y > 50.0f) {
                farthest = std::max(farthest, players[0].x);
            }
        }
        Test_KeyPacket(inputBindings[CONTROL_RIGHT], false);
        Test_KeyPacket(inputBindings[CONTROL_JUMP], false);
        Input_Update();
        EXPECT_TRUE(jumped);
        EXPECT_LT(farthest, shaftRight) << "the player reached the far end of the hall over the shaft";
    }
}

// The demo levels hold what moves in them: a flier and a walker pressing
// against a level's ends, or against the rock beside the entrance hall's
// lift shaft, stay on the side they came from. A wall that faces the rock
// lets them into it, where no shot reaches them and no floor holds them.
TEST_F(FirstLevelContentTest, TheDemoWallsHoldWhatPressesAgainstThemFromTheLevel) {
    LoadGame();
    struct Case {
        const char* level;
        float wallX;
        float floorY;
        // +1: the level lies right of the wall, -1: left of it.
        float side;
    };
    const Case cases[] = {{"Level_1-A", -400.0f, 0.0f, 1.0f},
                          {"Level_1-A", 1300.0f, -300.0f, 1.0f},
                          {"Level_1-A", 2500.0f, -300.0f, -1.0f},
                          {"Level_1-B", -400.0f, 0.0f, 1.0f},
                          {"Level_1-B", 2600.0f, 0.0f, -1.0f},
                          {"Level_1-C", -400.0f, 0.0f, 1.0f},
                          {"Level_1-C", 3400.0f, 0.0f, -1.0f}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Map_Load(c.level, false, false, true));
        for (const char* kind : {"drone", "grunt"}) {
            SCOPED_TRACE(std::string(c.level) + " " + kind + " at " + std::to_string((int)c.wallX));
            gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 100000;
            int32_t before = numEntities;
            G_SpawnEntity(kind, c.wallX + c.side * 40.0f, c.floorY + 40.0f, 0, 0, 0);
            ASSERT_EQ(numEntities, before + 1);
            Entity& e = entities[before];
            e.timers[TIMER_APPEAR] = 0;
            float farthest = c.side * (e.x - c.wallX);
            for (int32_t frame = 0; frame < 100; frame++) {
                e.moveLeft = c.side > 0.0f;
                e.moveRight = c.side < 0.0f;
                sysFrameMs = sysFrameMsFull = gameScaledFrameMs = 20;
                gameClocks[CLOCK_REAL] += 20;
                gameClocks[CLOCK_WORLD] += 20;
                G_MoveEntityInPlace(e);
                farthest = std::min(farthest, c.side * (e.x - c.wallX));
            }
            EXPECT_GT(farthest, 0.0f) << e.x;
            EXPECT_GT(e.y, c.floorY) << "fell out of the level";
        }
    }
}

// Every pool of the demo's levels lies where a player meets it: the first
// line above the middle of its surface is a room's ceiling or none (the
// open sky), never a floor. Under a floor a pool lies inside the ground:
// out of every player's reach, and drawn glowing through the concrete.
TEST_F(FirstLevelContentTest, EveryPoolLiesWhereAPlayerMeetsIt) {
    LoadGame();
    for (const char* level : {"Level_1-A", "Level_1-B", "Level_1-C"}) {
        ASSERT_TRUE(Map_Load(level, false, false, true));
        for (int32_t k = 0; k < numMapLiquidTriggers; k++) {
            const Trigger& t = mapTriggers[mapLiquidTriggers[k]];
            float x = (float)(t.xMin + t.xMax) * 0.5f;
            float surface = (float)t.yMax;
            int32_t above = -1;
            float gap = 0.0f;
            for (int32_t i = 0; i < numMapLinedefs; i++) {
                const Linedef& l = mapLinedefs[i];
                if (l.vertical || x < l.x1 || x > l.x2) {
                    continue;
                }
                float y = l.y1 + (x - l.x1) * l.slope;
                if (y >= surface && (above < 0 || y - surface < gap)) {
                    above = i;
                    gap = y - surface;
                }
            }
            EXPECT_TRUE(above < 0 || Map_IsCeiling(above))
                << level << ": the pool at " << t.xMin << ".." << t.xMax << " lies " << gap << " under a floor";
        }
    }
}

}  // namespace
