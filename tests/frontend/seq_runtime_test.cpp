// A sequence from its script to its end, driven through the game tick as
// the frame loop drives it: loading, the timed events, chaining, the world
// behind the pictures with its trigger timers, and the button cursor.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/game/game_test_support.h"
#include "tests/platform/snd/snd_fixture.h"
#include "tests/frontend/seq_test_support.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace fs = std::filesystem;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class SeqRuntimeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadTestWorld();
        for (float& width : glFontWidths) {
            width = 20.0f;  // 10 units a glyph
        }
        sysRealClock = 100000;
        Snd_Init();
        ASSERT_FALSE(sndDisabled);
        Cfg_Set("user_mapdir", 0, "maps/");
        WriteTextFile("maps/min.map",
                      "//PLIXO_START\nCVAR map_scheme BASE\nCVAR snd_song off\nLINEDEF 0 0 800 0 0 ground\n"
                      "ENTITY_SET hero 100 10 0 0 0\nPLIXO_END\n");
        WriteTextFile("maps/E1M2.map", "//PLIXO_START\nCVAR snd_song off\nLINEDEF 0 0 800 0 0 ground\n"
                                       "ENTITY_SET hero 100 10 0 0 0\nPLIXO_END\n");
        Cfg_Set("map_nextmap", 0, "min");
        gamePlayerDef = G_EntityIndex("hero");
        numPlayers = 1;
        sysChallengesOn = 1;
        inputMouseShowUntil = 0;
    }

    static void WriteSequence(const std::string& name, const std::string& lines) {
        WriteTextFile(std::string(SYS_DATA_FOLDER) + "script/sequences/" + name + ".txt",
                      "//PLIXO_START\nCVAR map_scheme BASE\n" + lines + "PLIXO_END\n");
    }

    // One frame of the loop: the sequence clock moves, then the tick.
    static void Tick(uint32_t ms) {
        sysFrameMs = ms;
        gameClocks[CLOCK_REAL] += ms;
        G_RunFrame();
    }
    // Ticks of 100 ms until the sequence clock reaches the time.
    static void RunUntil(uint32_t now) {
        while (gameClocks[CLOCK_REAL] < now) {
            Tick(100);
        }
    }

    static void Press(int32_t key) {
        inputKeys[key] = 1;
        inputKeysUsed[key] = 0;
    }

    // Whether the progress file has been written.
    static bool ProgressWritten() {
        return fs::exists(std::string("user/") + sysUserName + "." + sysGameWord);
    }

    static int32_t Hovered() { return guiHovering ? guiHoverItem.id - 1 : -1; }
};

TEST_F(SeqRuntimeTest, LoadingReadsTheScriptBuildsTheSceneAndStartsIt) {
    WriteSequence("opening",
                  "CVAR map_backitems 1\nCVAR map_guide 2\nCVAR map_interior 1\n"
                  "LINEDEF 0 0 800 0 0 ground\nENTITY_SET hero 400 190 0 1 0\n"
                  "SEQUENCE MAP 100 100 Go 1 _\nSEQUENCE MENU 300 100 Menu 1 _\nSEQSELECT 1\n");
    players[0].health = 42;
    players[0].ammo[3] = 7;
    Seq_Load("opening");
    EXPECT_EQ(seqActive, 1);
    EXPECT_EQ(seqBackItems, 1);
    EXPECT_EQ(mapGuide, 2);
    EXPECT_EQ(mapInterior, 1);
    EXPECT_EQ(gameLevelStartPending, 1);
    EXPECT_EQ(sysSkipDraw, 1);
    EXPECT_EQ(numSeqButtons, 2);
    EXPECT_EQ(guiTooltipShowTime, sysRealClock + 750);
    // The player stands where the script put it, with what it carried, and
    // takes no room in the scene.
    EXPECT_FLOAT_EQ(players[0].x, 400.0f);
    EXPECT_EQ(players[0].health, 42);
    EXPECT_EQ(players[0].ammo[3], 7);
    EXPECT_FLOAT_EQ(players[0].width, 0.0f);
    // The pointer stands on the selected button.
    EXPECT_EQ(Hovered(), 1);
    EXPECT_EQ(inputPointerX, 300 + 20);
    EXPECT_EQ(inputPointerY, 101);
    EXPECT_THAT(ReadLog(), HasSubstr("\t-  Loading sequence opening"));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));

    // The next tick starts the level again and runs nothing else.
    Tick(16);
    EXPECT_EQ(gameLevelStartPending, 0);
    EXPECT_EQ(gameClocks[CLOCK_REAL], 0u);
    Tick(16);
    EXPECT_EQ(gameClocks[CLOCK_WORLD], 16u);
}

TEST_F(SeqRuntimeTest, ActorsThatWakeOnTheirFirstWakeWakeWithTheSceneNumbForTheirDelay) {
    Entity tmpl = G_DefaultEntity();
    tmpl.health = 10;
    int32_t actor = AddTestDefinition("actor", AI_ZOMBIE, tmpl);
    entityDefs[actor].flags[DF_AI_NUMB_WAKE] = 1;
    entityDefs[actor].values[DV_AI_NUMB] = 1500;
    AddTestDefinition("sleeper", AI_ZOMBIE, tmpl);
    WriteSequence("actors", "LINEDEF 0 0 800 0 0 ground\nENTITY_SET actor 300 10 0 0 0\n"
                            "ENTITY_SET sleeper 500 10 0 0 0\n");
    Seq_Load("actors");
    Tick(16);
    ASSERT_EQ(numEntities, 2);
    const Entity& woken = entities[0].def == actor ? entities[0] : entities[1];
    const Entity& asleep = entities[0].def == actor ? entities[1] : entities[0];
    EXPECT_EQ(woken.awake, 1);
    EXPECT_EQ(woken.timers[TIMER_NUMB], gameClocks[CLOCK_WORLD] + 1500u);
    EXPECT_EQ(asleep.awake, 0);
}

TEST_F(SeqRuntimeTest, WhileTheMouseIsInUseTheCursorIsNotMovedToTheDefaultButton) {
    WriteSequence("pick", "SEQUENCE MAP 100 100 Go 1 _\nSEQUENCE MENU 300 100 Menu 1 _\nSEQSELECT 1\n");
    inputMouseShowUntil = sysRealClock + 4000;
    inputPointerX = 5;
    inputPointerY = 5;
    Seq_Load("pick");
    EXPECT_EQ(inputPointerX, 5);
    EXPECT_EQ(Hovered(), -1);
}

TEST_F(SeqRuntimeTest, APointerOnAButtonFarOffTheScreenStopsAtItsEdge) {
    // A script may place a button anywhere; pointing at it keeps to the
    // screen and does no overflowing sum on the way.
    WriteSequence("far", "SEQUENCE RESTART 400 2044444444 Again -2 _\nSEQUENCE MENU 2147483647 100 Menu 1 _\n"
                         "SEQSELECT 1\n");
    Seq_Load("far");
    EXPECT_EQ(inputPointerX, 800);
    EXPECT_EQ(inputPointerY, 100 + 1);
    Seq_SetButtonCursor(false);
    EXPECT_GE(inputPointerY, 0);
    EXPECT_LE(inputPointerY, 600);
}

TEST_F(SeqRuntimeTest, ItemsAtTheEndsOfTheIntegersAreDrawnAndPointedAtWithoutOverflowing) {
    // A script may place its items anywhere: each kind at both ends of the
    // integers, a picture button among them whose hover picture is smaller
    // than its own.
    numMapLayers = 2;
    mapLayerImages[0].fileWidth = mapLayerImages[0].fileHeight = 64;
    mapLayerImages[1].fileWidth = mapLayerImages[1].fileHeight = 8;
    ExpectItemsAtTheIntegerEndsDrawnAndPointedAt({"MAP%sGo 1 _", "MENU%sMenu -2 _", "RESTART%sAgain -1 _",
                                                  "SEQ%sPicture 1 _", "TEXT%sWords 0 _", "TEXT_LARGE%sBig -3 _",
                                                  "SCORE%sKills 0 _x_kil", "COUNTER%s9 0 _"},
                                                 "SEQFLAG BUTTON 0 1 3");
    EXPECT_EQ(seqButtons[3].kind, SEQ_KIND_PICTURE_BUTTON);
}

TEST_F(SeqRuntimeTest, AnEndTimerChainsToTheNextSequenceWithoutAProgressWriteOrASoundStop) {
    WriteOgg(std::string(SYS_DATA_FOLDER) + "sound/music/first.ogg", 44100, 1, SineTone(44100, 3000, 220, 0.3f));
    WriteOgg(std::string(SYS_DATA_FOLDER) + "sound/music/second.ogg", 44100, 1, SineTone(44100, 3000, 330, 0.3f));
    WriteSequence("first", "CVAR snd_song first\nSEQUENCE TIMER 1000 SEQ second\n");
    WriteSequence("second", "CVAR snd_song second\nSEQUENCE TEXT_WHITE 0 0 Two 0\n");
    Seq_Load("first");
    EXPECT_TRUE(ProgressWritten());
    EXPECT_STREQ(sndMusicName, "first");
    fs::remove(std::string("user/") + sysUserName + "." + sysGameWord);
    // A sound that plays on across the chain.
    WriteWave(std::string(SYS_DATA_FOLDER) + "sound/" + sndBuiltinNames[SND_GUI_MENU_UP] + ".wav", 22050, 1,
              ConstantPcm(22050 * 5, 100));
    Snd_LoadSample(sndBuiltinNames[SND_GUI_MENU_UP], SND_GUI_MENU_UP, 0);
    Snd_PlaySample2D(SND_GUI_MENU_UP);
    OSChannel channel = 0;
    for (const SoundChannel& c : sndChannels) {
        if (c.sample == SND_GUI_MENU_UP) {
            channel = c.channel;
        }
    }
    ASSERT_NE(channel, 0u);

    RunUntil(900);
    EXPECT_EQ(numSeqTexts, 0);
    RunUntil(1000);
    ASSERT_EQ(numSeqTexts, 1);
    EXPECT_STREQ(seqTexts[0].label, "Two");
    EXPECT_EQ(seqActive, 1);
    EXPECT_FALSE(ProgressWritten());
    EXPECT_TRUE(Plays(channel));
    EXPECT_STREQ(sndMusicName, "second");
    EXPECT_THAT(ReadLog(), HasSubstr("\t-  Loading sequence second"));
}

TEST_F(SeqRuntimeTest, TheEndEventLoadsTheNextLevelWithThePlayersCarriedOver) {
    WriteSequence("outro", "SEQUENCE TIMER 500 MAP\n");
    Seq_Load("outro");
    gameScore = 77;
    RunUntil(600);
    EXPECT_EQ(seqActive, 0);
    EXPECT_STREQ(mapName, "min");
    EXPECT_EQ(gameScore, 77);
    // A level that is not there leaves the sequence running, asked once.
    WriteSequence("broken", "SEQUENCE TIMER 500 MAP Nowhere\n");
    Seq_Load("broken");
    RunUntil(gameClocks[CLOCK_REAL] + 2000);
    EXPECT_EQ(seqActive, 1);
    std::string log = ReadLog();
    EXPECT_EQ(log.find("Invalid level script"), log.rfind("Invalid level script"));
}

TEST_F(SeqRuntimeTest, AMapButtonLoadsItsOwnLevelFreshAndTheNextLevelCarriedOver) {
    WriteSequence("choice", "SEQUENCE MAP 100 100 Own 1 E1M2\nSEQUENCE MAP 300 100 Next 1 _\n");
    struct Case {
        int32_t button;
        const char* level;
        int32_t score;
    };
    const Case cases[] = {{0, "E1M2", 0}, {1, "min", 77}};
    for (const Case& c : cases) {
        Seq_Load("choice");
        ASSERT_TRUE(ShowSequenceWhole());
        gameScore = 77;
        inputPointerX = seqButtons[c.button].x + 5;
        inputPointerY = seqButtons[c.button].y + 5;
        Seq_ActivateButton();
        EXPECT_EQ(seqActive, 0);
        EXPECT_STREQ(mapName, c.level);
        EXPECT_EQ(gameScore, c.score) << c.level;
    }
}

TEST_F(SeqRuntimeTest, TheAcidOfASequenceDoesNotFollowIntoTheLevel) {
    WriteSequence("dizzy", "SEQFLAG ACID -1 1 1\nSEQUENCE MAP 100 100 Go 1 _\n");
    drugTripLevel = 0.7f;
    Seq_Load("dizzy");
    EXPECT_FLOAT_EQ(drugTripLevel, 0.0f);
    ASSERT_TRUE(ShowSequenceWhole());
    // The drawing raises it while the sequence runs.
    drugTripLevel = 1.0f;
    inputPointerX = 105;
    inputPointerY = 105;
    Seq_ActivateButton();
    EXPECT_EQ(seqActive, 0);
    EXPECT_FLOAT_EQ(drugTripLevel, 0.0f);
}

TEST_F(SeqRuntimeTest, ASeqButtonWithAMissingScriptLeavesAnEmptyRunningSequence) {
    WriteSequence("lost", "SEQUENCE SEQ 100 100 Away 1 nowhere\nSEQUENCE TEXT_WHITE 0 0 Here 0\n");
    Seq_Load("lost");
    ASSERT_TRUE(ShowSequenceWhole());
    inputPointerX = 105;
    inputPointerY = 105;
    Seq_ActivateButton();
    EXPECT_EQ(seqActive, 1);
    EXPECT_EQ(numSeqButtons + numSeqTexts, 0);
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Seq_Load]: Invalid sequence script "
                                     "[value: script/sequences/nowhere.txt]"));
    // A name that would leave the folder reads as no script at all.
    Seq_Load("../../user/secret");
    EXPECT_THAT(ReadLog(), HasSubstr("[value: script/sequences/../../user/secret.txt]"));
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Seq_Load]: Name outside its folder [value: ../../user/secret]"));
    // One in a subfolder is a sequence like any other.
    WriteSequence("hid/pad", "SEQUENCE MENU 100 100 Back 1 _\n");
    Seq_Load("hid/pad");
    EXPECT_EQ(numSeqButtons, 1);
    EXPECT_EQ(seqActive, 1);
    // Ticks of an empty sequence do nothing but keep the world.
    Tick(16);
    Tick(16);
    EXPECT_EQ(seqActive, 1);
}

TEST_F(SeqRuntimeTest, NoneLoadsTheNextLevelAndLeavesTheSequenceTables) {
    WriteSequence("keep", "SEQUENCE MAP 100 100 Go 1 _\n");
    Seq_Load("keep");
    Seq_Load("none");
    EXPECT_EQ(seqActive, 0);
    EXPECT_STREQ(mapName, "min");
    EXPECT_EQ(numSeqButtons, 1);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Loading sequence none")));
}

TEST_F(SeqRuntimeTest, SequencesThatEndAtOnceIntoEachOtherStillLetEscapeOpenTheMenu) {
    // A sequence that waits, and sequences that each start the next on
    // their first tick: a sequence load every pass.
    WriteSequence("still", "SEQUENCE TEXT_WHITE 0 0 Waiting 0\n");
    WriteSequence("loop", "SEQUENCE TIMER 0 SEQ loop\n");
    WriteSequence("ping", "SEQUENCE TIMER 0 SEQ pong\n");
    WriteSequence("pong", "SEQUENCE TIMER 0 SEQ ping\n");
    FineClock::Install(5000000);
    Sys_InitTimer();
    Input_RawInputInit();
    sysReady = 1;
    sysStartRequest = 0;
    for (const char* first : {"still", "loop", "ping"}) {
        guiActive = 0;
        Seq_Load(first);
        auto pass = [] {
            FineClock::ticks += 160;
            sysSkipDraw = 1;
            Sys_MainLoop();
        };
        for (int k = 0; k < 4; k++) {
            pass();
        }
        ASSERT_EQ(seqActive, 1) << first;
        ASSERT_EQ(guiActive, 0) << first;
        inputKeysRaw[KEY_ESCAPE] = 1;
        pass();
        pass();
        inputKeysRaw[KEY_ESCAPE] = 0;
        pass();
        EXPECT_EQ(guiActive, 1) << first;
    }
}

TEST_F(SeqRuntimeTest, FreezingTheWorldStopsItsClockAndTheTriggerTimersButNotTheEvents) {
    // Trigger 0 switches to the rainy theme at 4 s of the world clock.
    WriteSequence("frozen", "TRIGGER 0 100 100 0 0 theme rainy NONE 0\nSEQTIMER 0 4\nSEQTIMER 9 1\n"
                            "SEQUENCE TIMER 3000 FREEZEAI\nSEQUENCE TIMER 6000 SEQ after\n");
    WriteSequence("after", "SEQUENCE TEXT_WHITE 0 0 After 0\n");
    Seq_Load("frozen");
    int32_t base = G_ThemeIndex("BASE");
    int32_t rainy = G_ThemeIndex("rainy");
    ASSERT_EQ(themeCurrent, base);
    Tick(100);
    RunUntil(3000);
    uint32_t world = gameClocks[CLOCK_WORLD];
    EXPECT_EQ(world, 2900u);
    RunUntil(5900);
    EXPECT_EQ(gameClocks[CLOCK_WORLD], world);
    EXPECT_EQ(themeCurrent, base);
    EXPECT_EQ(seqTriggerTimers[0], 0);
    // A timer of a trigger the scene does not have stays.
    EXPECT_EQ(seqTriggerTimers[1], 9);
    // The end still comes on the sequence clock.
    RunUntil(6000);
    ASSERT_EQ(numSeqTexts, 1);
    EXPECT_STREQ(seqTexts[0].label, "After");
    (void)rainy;
}

TEST_F(SeqRuntimeTest, ATriggerTimerFiresOnceWhenTheWorldClockReachesIt) {
    WriteSequence("timed", "TRIGGER 0 100 100 0 0 theme rainy NONE 0\nSEQTIMER 0 1.5\n");
    Seq_Load("timed");
    int32_t base = G_ThemeIndex("BASE");
    int32_t rainy = G_ThemeIndex("rainy");
    Tick(100);
    RunUntil(1500);
    EXPECT_EQ(themeCurrent, base);
    Tick(100);
    EXPECT_EQ(themeCurrent, rainy);
    EXPECT_EQ(seqTriggerTimers[0], -1);
    // Once only: switched back, it stays.
    G_SetTheme(base, true, 1);
    RunUntil(4000);
    EXPECT_EQ(themeCurrent, base);
}

TEST_F(SeqRuntimeTest, TheArrowsWalkTheCursorOverActiveButtonsAndWrap) {
    WriteSequence("walk", "SEQUENCE MAP 100 100 Zero 1 _\nSEQUENCE TEXT_WHITE_DIM 300 100 One 1\n"
                          "SEQUENCE MENU 500 100 Two 1 _\nSEQUENCE COUNTER 700 100 9 1\n");
    Seq_Load("walk");
    Tick(16);
    ASSERT_EQ(Hovered(), 0);
    struct Step {
        int32_t key;
        int32_t hovered;
    };
    // Down and right go on, up and left go back; the dim text and the
    // counter are passed over.
    const Step steps[] = {{KEY_DOWN, 2}, {KEY_DOWN, 0}, {KEY_UP, 2}, {KEY_LEFT, 0}, {KEY_RIGHT, 2}, {KEY_UP, 0}};
    for (const Step& step : steps) {
        Press(step.key);
        Tick(16);
        EXPECT_EQ(Hovered(), step.hovered) << step.key;
        inputKeys[step.key] = 0;
    }
    // Enter presses the hovered button: the menu opens.
    Press(KEY_RIGHT);
    Tick(16);
    inputKeys[KEY_RIGHT] = 0;
    Press(KEY_ENTER);
    Tick(16);
    EXPECT_EQ(guiActive, 1);
}

TEST_F(SeqRuntimeTest, TheViewDimSetsTheScreenLevelAndStopSoundStopsTheSounds) {
    WriteSequence("dark", "SEQFLAG DIM -1 10 1\nSEQUENCE TIMER 500 STOPSOUND\n");
    Seq_Load("dark");
    EXPECT_FLOAT_EQ(gameFadeLevel, 0.0f);
    // The first tick starts the level; then the level rises 0.001 a
    // millisecond, read before each step.
    Tick(100);
    Tick(100);
    EXPECT_FLOAT_EQ(gameFadeLevel, 0.0f);
    Tick(100);
    EXPECT_NEAR(gameFadeLevel, 0.1f, 1e-4);
    EXPECT_EQ(seqEvents[SEQ_EVENT_STOPSOUND], 1);
    RunUntil(500);
    EXPECT_EQ(seqEvents[SEQ_EVENT_STOPSOUND], 0);
    RunUntil(2000);
    EXPECT_FLOAT_EQ(gameFadeLevel, 1.0f);
}

}  // namespace
