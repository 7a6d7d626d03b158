// The first game's sequences: script lines into the sequence tables, the
// load of a script as a scene, and the tick's events, timers, cursor and
// buttons.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/first/support/level_fixture.h"
#include "tests/frontend/seq_test_support.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const char kLevel[] = "LINEDEF 0 0 500 0 0\nENTITY_SET player 100 50 0 0\n";

class FirstSeqTest : public FirstLevelTest {
protected:
    void SetUp() override {
        FirstLevelTest::SetUp();
        sysDataDir[0] = 0;
        for (float& width : glFontWidths) {
            width = 20.0f;  // 10 units a glyph at size 0, 20 at size 1
        }
        GUI_ParseString("GUISTR +go GO Go_on -");
        Seq_ResetTables();
        numMapLayers = 0;
    }

    static void Line(const char* line) { DispatchScriptLine(line); }

    static void Script(const std::string& name, const std::string& lines) {
        WriteTextFile("script/sequences/" + name + ".txt", "//PLIXO_START\n" + lines + "PLIXO_END\n");
    }

    // One tick of the sequence at the given sequence clock.
    static void TickAt(uint32_t now) {
        gameClocks[CLOCK_REAL] = now;
        sysFrameMs = 16;
        Seq_Update();
    }
};

TEST_F(FirstSeqTest, AnItemLineBecomesOneButtonOrTextByItsWordAndPlacement) {
    Cfg_Set("_x_add", 3600, "");
    Cfg_Set("_x_cp3", 0, "");
    Cfg_Set("_x_cp4", 1, "");
    const SeqItemCase cases[] = {
        // -2 centres a button on x, and the action is kept beside it.
        {"SEQUENCE MAP 400 100 Continue -2 level2", true, SEQ_KIND_BUTTON, SEQ_ACTION_MAP, 360, 80, "Continue"},
        {"SEQUENCE MENU 400 100 +go -2", true, SEQ_KIND_BUTTON, SEQ_ACTION_MENU, 390, 20, "GO"},
        {"SEQUENCE SEQ 10 20 Next 1 outro", true, SEQ_KIND_BUTTON, SEQ_ACTION_SEQ, 10, 40, "Next"},
        {"SEQUENCE SAVE 10 20 Save 1", true, SEQ_KIND_BUTTON, SEQ_ACTION_SAVE, 10, 40, "Save"},
        {"SEQUENCE NEWGAME 10 20 New 1", true, SEQ_KIND_BUTTON, SEQ_ACTION_NEWGAME, 10, 30, "New"},
        {"SEQUENCE RESTART 10 20 Again 1", true, SEQ_KIND_BUTTON, SEQ_ACTION_RESTART, 10, 50, "Again"},
        // A button word placed at 0 is shown but never selected.
        {"SEQUENCE MAP 10 20 Shown 0", false, SEQ_KIND_BUTTON, SEQ_ACTION_MAP, 10, 50, "Shown"},
        // -1 right-aligns a text at x; -3 centres it and makes it selectable.
        {"SEQUENCE TEXT 400 100 Right -1", false, SEQ_KIND_TEXT, -200, 350, 50, "Right"},
        {"SEQUENCE TEXT 400 100 Mid -3", true, SEQ_KIND_TEXT, -200, 385, 30, "Mid"},
        // Large texts are measured at the large size.
        {"SEQUENCE TEXT_LARGE 400 100 Big -2", false, SEQ_KIND_TEXT_LARGE, -200, 370, 60, "Big"},
        {"SEQUENCE TEXT_DIM 10 20 Ab 0", false, 714, -200, 10, 20, "Ab"},
        {"SEQUENCE TEXT_LARGE_DIM 10 20 Ab 0", false, 716, -200, 10, 40, "Ab"},
        {"SEQUENCE TEXT_WHITE 10 20 Ab 0", false, 717, -200, 10, 20, "Ab"},
        {"SEQUENCE TEXT_WHITE_DIM 10 20 Ab 0", false, 718, -200, 10, 20, "Ab"},
        // A text naming an unmet goal is dimmed; a met one is not.
        {"SEQUENCE TEXT 10 20 Locked 0 _x_cp3", false, 714, -200, 10, 60, "Locked"},
        {"SEQUENCE TEXT 10 20 Open 0 _x_cp4", false, SEQ_KIND_TEXT, -200, 10, 40, "Open"},
        // A counter's label is its length in seconds, one more than it says;
        // a score shows a variable, as a time for the play-time goals.
        {"SEQUENCE COUNTER 10 20 9 1", true, SEQ_KIND_COUNTER, 10000, 10, 10, "9"},
        {"SEQUENCE SCORE 10 20 Time 0 _x_add", false, SEQ_KIND_SCORE, 3600, 10, 40, "Time"},
        {"SEQUENCE Whatever 10 20 Hi_there 0", false, SEQ_KIND_TEXT, -200, 10, 80, "Hi there"},
    };
    ExpectSeqItems(cases, sizeof(cases) / sizeof(cases[0]));
    Seq_ResetTables();
    Line("SEQUENCE SCORE 10 20 Time 0 _x_add");
    EXPECT_EQ(seqTexts[0].aux, 1);
    Line("SEQUENCE MENU 400 100 +go -2");
    EXPECT_STREQ(seqButtons[0].tip1, "Go on");
    Line("SEQUENCE MAP 400 100 Continue -2 level2");
    EXPECT_STREQ(seqButtonActions[1], "level2");
    // A button without an action keeps the one-character reset value.
    EXPECT_STREQ(seqButtonActions[0], "");
    EXPECT_STREQ(seqButtonActions[2], "_");
    EXPECT_THAT(ReadLog(), HasSubstr("Unknown sequence item [value: Whatever]"));
}

TEST_F(FirstSeqTest, TimedEventsSetTheirTimesAndTheLastEndSaysWhatFollows) {
    Line("SEQUENCE TIMER 5000 MAP level2");
    Line("SEQUENCE TIMER 9000 NEWGAME level1");
    Line("SEQUENCE TIMER 3000 FREEZEAI x");
    Line("SEQUENCE TIMER 1000 STOPSOUND x");
    Line("SEQUENCE TIMER 2000 STOPSTREAM x");
    EXPECT_TRUE(seqEvents[SEQ_EVENT_END]);
    EXPECT_EQ(seqEventTimes[SEQ_EVENT_END], 9000u);
    EXPECT_TRUE(seqEndMap && seqEndNewGame && !seqEndRestart);
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "level1");
    EXPECT_EQ(seqEventTimes[SEQ_EVENT_FREEZEAI], 3000u);
    EXPECT_EQ(seqEventTimes[SEQ_EVENT_STOPSOUND], 1000u);
    EXPECT_EQ(seqEventTimes[SEQ_EVENT_STOPSTREAM], 2000u);

    Line("SEQUENCE TIMER 4000 RESTART x");
    EXPECT_TRUE(!seqEndMap && !seqEndNewGame && seqEndRestart);
    Line("SEQUENCE TIMER 7000 SEQ outro");
    EXPECT_TRUE(!seqEndMap && !seqEndNewGame && !seqEndRestart);
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "outro");
    EXPECT_EQ(seqEventTimes[SEQ_EVENT_END], 7000u);
    // A time before the start is the start, not the far future.
    Line("SEQUENCE TIMER -5 SEQ outro");
    EXPECT_EQ(seqEventTimes[SEQ_EVENT_END], 0u);
}

TEST_F(FirstSeqTest, FlagLinesFillTheirSlotAndPrimeTheirStartState) {
    numMapLayers = 4;
    Cfg_Set("_x_sco", 150000, "");
    Line("SEQFLAG _x_sco 3 0 5");
    EXPECT_EQ(seqPictureFlags[3][SEQ_FLAG_SWAP].a, 1.0f);
    EXPECT_EQ(seqPictureFlags[3][SEQ_FLAG_SWAP].b, 5.0f);
    Cfg_Set("_x_sco", 150001, "");
    Line("SEQFLAG _x_sco 3 0 5");
    EXPECT_EQ(seqPictureFlags[3][SEQ_FLAG_SWAP].a, 0.0f);

    Line("SEQFLAG FADE 1 -2 3");
    EXPECT_EQ(seqPictureStates[1].fadeLevel, 1.0f);
    EXPECT_EQ(seqPictureStates[1].fadeTime, 3000.0f);
    EXPECT_EQ(seqPictureFlags[1][SEQ_FLAG_FADE].a, -2.0f);
    Line("SEQFLAG DIM -1 1 0");
    EXPECT_EQ(seqViewState.dimLevel, 1.0f);
    Line("SEQFLAG GLARE -1 1 2");
    EXPECT_EQ(seqViewState.glareLevel, 0.0f);
    Line("SEQFLAG ZOOM 2 -1 0");
    EXPECT_EQ(seqPictureStates[2].zoom, 1.0f);
    Line("SEQFLAG FRONT 3 -1 0");
    EXPECT_FALSE(seqMapBackdrop);
    Line("SEQFLAG FRONT 0 -1 0");
    EXPECT_TRUE(seqMapBackdrop);
    Line("SEQFLAG SCISSOR -1 10 20");
    EXPECT_TRUE(seqViewScissor);
    EXPECT_EQ(seqViewFlags[SEQ_VIEW_SCISSOR].b, 20.0f);
    Line("SEQFLAG RELOCATE 2 100.7 -200.2");
    EXPECT_EQ(Map_PictureX(mapLayers[2]), 100);
    EXPECT_EQ(Map_PictureY(mapLayers[2]), -200);

    // A picture button: its button's line comes first.
    Line("SEQUENCE MAP 10 20 Go 1");
    Line("SEQFLAG BUTTON 2 1 0");
    EXPECT_EQ(seqButtons[0].kind, SEQ_KIND_PICTURE_BUTTON);
    EXPECT_EQ(seqButtons[0].aux, 2);
    EXPECT_EQ(seqPictureFlags[2][SEQ_FLAG_BUTTON].a, 1.0f);
}

TEST_F(FirstSeqTest, FlagLinesThatCannotApplyChangeNothing) {
    numMapLayers = 4;
    const struct {
        const char* line;
        const char* warning;  // nullptr: dropped without a word
    } cases[] = {
        {"SEQFLAG BLANK -1 1 1", nullptr},
        {"SEQFLAG SCISSOR 0 1 1", nullptr},
        {"SEQFLAG ZOOM", "Cannot assign image flag [value: ZOOM]"},
        {"SEQFLAG SPIN 0 1 1", "Invalid sequence image flag [value: SPIN]"},
        {"SEQFLAG rotate 0 1 1", "Invalid sequence image flag [value: rotate]"},
        {"SEQFLAG SCALE 24 2 2", "Invalid sequence picture [value: 24]"},
        {"SEQFLAG SCALE -7 2 2", "Invalid sequence picture [value: -7]"},
        {"SEQFLAG _x_sco 1 0 24", "Invalid sequence picture [value: 24]"},
        {"SEQFLAG _x_sco 1 0 -1", "Invalid sequence picture [value: -1]"},
        {"SEQFLAG BUTTON 1 1 0", "Invalid sequence button [value: 0]"},
        {"SEQFLAG RELOCATE -1 5 5", nullptr},
    };
    for (const auto& c : cases) {
        Seq_ResetTables();
        seqMapBackdrop = 0;
        SequenceFlag views[SEQ_FLAGS];
        memcpy(views, seqViewFlags, sizeof(views));
        SequenceFlag pictures[SEQ_MAX_PICTURES][SEQ_FLAGS];
        memcpy(pictures, seqPictureFlags, sizeof(pictures));
        Line(c.line);
        EXPECT_EQ(memcmp(views, seqViewFlags, sizeof(views)), 0) << c.line;
        EXPECT_EQ(memcmp(pictures, seqPictureFlags, sizeof(pictures)), 0) << c.line;
        EXPECT_FALSE(seqViewScissor) << c.line;
        if (c.warning) {
            EXPECT_THAT(ReadLog(), HasSubstr(c.warning)) << c.line;
        }
    }
}

TEST_F(FirstSeqTest, FullTablesAndNumbersOutOfRangeAreRefusedOrCut) {
    for (int i = 0; i < SEQ_MAX_BUTTONS + 1; i++) {
        Line("SEQUENCE MENU 10 20 B 1");
    }
    for (int i = 0; i < SEQ_MAX_TEXTS + 1; i++) {
        Line("SEQUENCE TEXT 10 20 T 0");
    }
    for (int i = 0; i < SEQ_MAX_TRIGGER_TIMERS + 1; i++) {
        Line("SEQTIMER 3 1.5");
    }
    EXPECT_EQ(numSeqButtons, 64);
    EXPECT_EQ(numSeqTexts, 64);
    EXPECT_EQ(numSeqTriggerTimers, 512);
    EXPECT_EQ(seqTriggerTimes[511], 1500);
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("Sequence buttons full"));
    EXPECT_THAT(log, HasSubstr("Sequence texts full"));
    EXPECT_THAT(log, HasSubstr("Sequence trigger timers full"));

    Seq_ResetTables();
    Line("SEQTIMER -1 2");
    EXPECT_EQ(numSeqTriggerTimers, 0);
    Line("SEQSOUND 64 3");
    Line("SEQSOUND -1 3");
    for (int32_t sound : seqSounds) {
        EXPECT_EQ(sound, -1);
    }
    Line("SEQSOUND 63 99999");
    EXPECT_EQ(seqSounds[63], SND_NUM_BUILTIN - 1);
    Line("SEQSOUND 0 -4");
    EXPECT_EQ(seqSounds[0], 0);

    // Numbers near the limits saturate instead of wrapping.
    Line("SEQUENCE COUNTER 10 20 2147483647 1");
    EXPECT_EQ(seqButtons[0].param, INT32_MAX);
    Line("SEQUENCE MAP -2147483640 20 Wide -1");
    EXPECT_EQ(seqButtons[1].x, INT32_MIN);
}

TEST_F(FirstSeqTest, LoadingStartsTheSceneWithItsTablesAndKeepsThePlayersCounters) {
    Script("scene",
           "CVAR map_scheme NULL\n"
           "LAYER 10 20 0 0 back 0\n"
           "LAYER 30 40 0 0 front 0\n"
           "SEQUENCE MAP 400 100 Continue -2 level2\n"
           "SEQTIMER 0 2\n"
           "SEQUENCE TIMER 8000 SEQ after\n");
    players[0].health = 37;
    players[0].ammo[2] = 12;
    Cfg_Set("map_nextmap", 0, "Later");
    Seq_Load("scene");
    EXPECT_TRUE(seqActive);
    EXPECT_EQ(numMapLayers, 2);
    EXPECT_EQ(numSeqButtons, 1);
    EXPECT_EQ(numSeqTriggerTimers, 1);
    EXPECT_EQ(seqEventTimes[SEQ_EVENT_END], 8000u);
    EXPECT_EQ(players[0].health, 37);
    EXPECT_EQ(players[0].ammo[2], 12);
    EXPECT_EQ(players[0].width, 0.0f);
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "Later");
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "after");
    // Pictures are placed by their lower-left corner.
    EXPECT_EQ(mapLayers[1].top, 560);
    EXPECT_THAT(ReadLog(), HasSubstr("\t- Loading sequence scene"));

    // A chained sequence that the first one marked starts on its pictures.
    Script("keeps", "CVAR noreload 1\nLAYER 0 0 0 0 first 0\nSEQUENCE TIMER 0 SEQ reuses\n");
    Script("reuses", "LAYER 5 5 0 0 extra 0\nSEQFLAG SCALE 0 2 2\n");
    Seq_Load("keeps");
    TickAt(0);
    EXPECT_THAT(ReadLog(), HasSubstr("\t- Loading sequence reuses"));
    EXPECT_EQ(numMapLayers, 2);
    EXPECT_STREQ(mapLayerNames[0], "first");
    EXPECT_STREQ(mapLayerNames[1], "extra");
    EXPECT_EQ(seqPictureFlags[0][SEQ_FLAG_SCALE].a, 2.0f);
}

TEST_F(FirstSeqTest, NamesStayInsideTheSequenceFolderAndNoneLoadsTheNextLevel) {
    Script("hid/x360a", "SEQUENCE MENU 10 20 Pad 1\n");
    Seq_Load("hid/x360a");
    EXPECT_EQ(numSeqButtons, 1);
    for (const char* name : {"../maps/Test", "/tmp/x", "hid/../x", "hid\\x"}) {
        Seq_Load(name);
        EXPECT_TRUE(seqActive) << name;
        EXPECT_EQ(numSeqButtons, 0) << name;
        EXPECT_THAT(ReadLog(), HasSubstr(std::string("Invalid sequence script [value: script/sequences/") + name))
            << name;
    }

    WriteLevel("Next", kLevel);
    Cfg_Set("map_nextmap", 0, "Next");
    Seq_Load("none");
    EXPECT_FALSE(seqActive);
    EXPECT_STREQ(mapName, "Next");
}

TEST_F(FirstSeqTest, TheEndEventAndTheWorldFollowTheirClocks) {
    // A trigger for the timers; FREEZEAI stops the world at 3 s.
    Script("frozen",
           "TRIGGER 0 100 100 0 1 trigger NULL NONE 1\n"
           "SEQTIMER 0 2\n"
           "SEQTIMER 0 5\n"
           "SEQTIMER 7 0\n"
           "SEQUENCE TIMER 3000 FREEZEAI x\n"
           "SEQUENCE TIMER 6000 SEQ next\n");
    Script("next", "SEQUENCE TIMER 0 SEQ last\n");
    Script("last", "");
    Seq_Load("frozen");
    ASSERT_GE(numMapTriggers, 1);
    gameClocks[CLOCK_WORLD] = 0;
    for (uint32_t now = 16; now < 6000; now += 16) {
        TickAt(now);
    }
    EXPECT_EQ(seqTriggerTimers[0], -1);
    EXPECT_EQ(seqTriggerTimers[1], 0);
    // A timer on a trigger the scene does not have waits for ever.
    EXPECT_EQ(seqTriggerTimers[2], 7);
    EXPECT_LE(gameClocks[CLOCK_WORLD], 3016u);
    EXPECT_GE(gameClocks[CLOCK_WORLD], 2980u);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Loading sequence next")));
    TickAt(6000);
    EXPECT_THAT(ReadLog(), HasSubstr("\t- Loading sequence next"));
    // An end at 0 ms comes on the first tick.
    TickAt(0);
    EXPECT_THAT(ReadLog(), HasSubstr("\t- Loading sequence last"));
}

// A scene that names no theme keeps the first one quietly, as a level does;
// a theme that is not there is still warned about.
TEST_F(FirstSeqTest, ASceneWithoutAThemeTakesTheFirstWithoutAWarning) {
    Script("plain", "LAYER 10 20 0 0 back 0\n");
    Seq_Load("plain");
    ASSERT_TRUE(seqActive);
    EXPECT_EQ(themeCurrent, 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Unknown theme")));

    Script("misnamed", "CVAR map_scheme nowhere\n");
    Seq_Load("misnamed");
    EXPECT_EQ(themeCurrent, 0);
    EXPECT_THAT(ReadLog(), HasSubstr("Unknown theme [value: nowhere]"));
}

// A sequence's timer on a terminal or a switch uses it as the player would:
// the terminal answers and both send their target on after their delay.
TEST_F(FirstSeqTest, ATimerOnATerminalOrASwitchUsesIt) {
    Script("scene",
           "TRIGGER 0 100 60 0 3 terminal NULL LNK_TRIGGER 0\n"
           "TRIGGER 70 100 110 0 4 trigger NULL LNK_TRIGGER 0\n"
           "TRIGGER 120 228 136 100 0 door NULL NONE 0\n"
           "TRIGGER 150 228 166 100 0 door NULL NONE 0\n"
           "SEQTIMER 0 1\n"
           "SEQTIMER 1 1\n"
           "SEQUENCE TIMER 60000 SEQ next\n");
    Seq_Load("scene");
    ASSERT_EQ(numMapTriggers, 4);
    ASSERT_EQ(mapTriggers[0].type, TRIGGER_TERMINAL);
    ASSERT_EQ(mapTriggers[1].type, TRIGGER_TRIGGER);
    gameClocks[CLOCK_WORLD] = 0;
    for (uint32_t now = 16; now < 1200; now += 16) {
        TickAt(now);
    }
    EXPECT_EQ(seqTriggerTimers[0], -1);
    EXPECT_EQ(seqTriggerTimers[1], -1);
    EXPECT_EQ(mapTriggers[0].extra, 1);  // the terminal shows its answer
    EXPECT_EQ(mapTriggers[0].state, TRIGGER_STATE_SPENT);
    EXPECT_EQ(mapTriggers[1].state, TRIGGER_STATE_SPENT);
    ASSERT_EQ(numTriggerQueue, 2);
    EXPECT_EQ(triggerQueue[0].target, 2);
    EXPECT_EQ(triggerQueue[0].source, 0);
    EXPECT_EQ(triggerQueue[1].target, 3);
    EXPECT_EQ(triggerQueue[1].source, 1);
}

// Damage comes with the weapons: the tick's own path from a player without
// health to the game-over sequence, as the game takes it once damage lands.
TEST_F(FirstSeqTest, APlayerWithoutHealthLeftGetsTheGameOverFromTheTick) {
    Script("gameover", "SEQUENCE TEXT 10 20 Over 0\n");
    ASSERT_TRUE(LoadLevel(kLevel));
    players[0].health = 0;
    sysFrameMs = 16;
    for (int tick = 0; tick < 200 && !seqActive; tick++) {
        gameClocks[CLOCK_REAL] += 16;
        G_RunFrame();
    }
    EXPECT_TRUE(seqActive);
    EXPECT_THAT(ReadLog(), HasSubstr("\t- Loading sequence gameover"));
    EXPECT_EQ(numSeqTexts, 1);
}

TEST_F(FirstSeqTest, SequencesThatEndAtOnceIntoEachOtherStillLetEscapeOpenTheMenu) {
    // A sequence that waits, and sequences that each start the next on
    // their first tick: a sequence load every pass.
    Script("still", "SEQUENCE TEXT 10 20 Waiting 0\n");
    Script("loop", "SEQUENCE TIMER 0 SEQ loop\n");
    Script("ping", "SEQUENCE TIMER 0 SEQ pong\n");
    Script("pong", "SEQUENCE TIMER 0 SEQ ping\n");
    FineClock::Install(5000000);
    Sys_InitTimer();
    Input_RawInputInit();
    sysReady = 1;
    sysStartRequest = 0;
    players[0].health = 100;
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
        ASSERT_TRUE(seqActive) << first;
        ASSERT_FALSE(guiActive) << first;
        inputKeysRaw[KEY_ESCAPE] = 1;
        pass();
        pass();
        inputKeysRaw[KEY_ESCAPE] = 0;
        pass();
        EXPECT_TRUE(guiActive) << first;
    }
}

class FirstSeqCursorTest : public FirstSeqTest {
protected:
    void SetUp() override {
        FirstSeqTest::SetUp();
        seqActive = 1;
        sysRealClock = 100000;
        inputMouseShowUntil = 0;
        // Buttons 0, 1 (dimmed text) and 2, one above the other.
        Line("SEQUENCE MAP 100 300 Zero 1");
        Line("SEQUENCE TEXT_DIM 100 250 One 1");
        Line("SEQUENCE SEQ 100 200 Two 1 ab");
    }
    static int32_t Hovered() { return guiHovering ? guiHoverItem.id - 1 : -1; }
};

TEST_F(FirstSeqCursorTest, TheCursorWalksOverSelectableButtonsAndWraps) {
    Seq_SelectButton(1);
    EXPECT_EQ(Hovered(), 0);
    EXPECT_EQ(inputPointerX, 100 + 20);
    EXPECT_EQ(inputPointerY, 301);
    guiHovering = 0;
    Seq_SelectButton(-1);
    EXPECT_EQ(Hovered(), 2);
    Seq_SelectButton(1);
    EXPECT_EQ(Hovered(), 0);
    Seq_SelectButton(1);
    EXPECT_EQ(Hovered(), 2);

    // With nothing to select the pointer stays where it is.
    Seq_ResetTables();
    Line("SEQUENCE TEXT_DIM 100 250 One 1");
    inputPointerX = 7;
    inputPointerY = 8;
    Seq_SelectButton(1);
    EXPECT_EQ(inputPointerX, 7);
    EXPECT_EQ(inputPointerY, 8);
}

TEST_F(FirstSeqCursorTest, ASequenceStartPutsThePointerOnTheFirstButtonUnlessTheMouseIsInUse) {
    inputPointerX = 700;
    inputPointerY = 500;
    inputMouseShowUntil = sysRealClock + 3000;
    Seq_SetButtonCursor(true);
    EXPECT_EQ(inputPointerX, 700);
    inputMouseShowUntil = sysRealClock;
    Seq_SetButtonCursor(true);
    EXPECT_EQ(Hovered(), 0);
    EXPECT_EQ(inputPointerY, 301);
}

TEST_F(FirstSeqCursorTest, ButtonsLoadTheirLevelOrSequence) {
    WriteLevel("Named", kLevel);
    WriteLevel("Next", kLevel);
    Script("ab", "SEQUENCE MENU 10 20 X 1\n");
    // SEQ with a two-letter action.
    ASSERT_TRUE(ShowSequenceWhole());
    Seq_SelectButton(-1);
    Seq_ActivateButton();
    EXPECT_THAT(ReadLog(), HasSubstr("\t- Loading sequence ab"));
    EXPECT_TRUE(seqActive);

    // MAP without an action: map_nextmap, the player kept.
    Seq_ResetTables();
    Line("SEQUENCE MAP 100 300 Zero 1");
    Cfg_Set("map_nextmap", 0, "Next");
    ASSERT_TRUE(ShowSequenceWhole());
    players[0].health = 70;
    Seq_SelectButton(1);
    Seq_ActivateButton();
    EXPECT_STREQ(mapName, "Next");
    EXPECT_FALSE(seqActive);
    EXPECT_EQ(players[0].health, 70);

    // MAP with a level named: loaded afresh.
    Seq_ResetTables();
    seqActive = 1;
    Line("SEQUENCE MAP 100 300 Zero 1 Named");
    ASSERT_TRUE(ShowSequenceWhole());
    Seq_SelectButton(1);
    Seq_ActivateButton();
    EXPECT_STREQ(mapName, "Named");
    EXPECT_NE(players[0].health, 70);
}

}  // namespace
