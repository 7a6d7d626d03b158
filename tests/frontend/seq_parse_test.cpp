// Sequence script lines, each handed to its parser by the script reader's
// keyword table: one line in, one table entry out.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/frontend/seq_test_support.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Fixture that sends each script line through DispatchScriptLine, so a case covers the keyword
// lookup as well as the parser behind it. Results are read straight from the global sequence
// tables, which is why tests that feed several independent cases empty those tables between them.
class SeqParseTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
        for (float& width : glFontWidths) {
            width = 20.0f;  // 10 units a glyph at size 0, 20 at size 1
        }
        // Gives the key +seq_menu its row: MENU becomes the label and Opens_the_menu the tooltip,
        // shown with spaces for underscores. It has to exist before a line names the key, since
        // the label is looked up while the line is parsed.
        GUI_ParseString("GUISTR +seq_menu MENU Opens_the_menu -");
        Seq_ResetTables();
        // Picture tests read mapLayers from index 0, so the count has to start at nothing.
        numMapLayers = 0;
        // One player is the base the coop tests rely on: SEQCOOP 1 fails under it unless a case
        // sets another count.
        numPlayers = 1;
    }

    static void Line(const char* line) { DispatchScriptLine(line); }
};

TEST_F(SeqParseTest, AnItemLineBecomesOneButtonOrTextByItsKindAndPlacement) {
    // Feeds the SCORE row at the end of the table. The value has to be set before the line is
    // parsed, because the label, "1 234 kills", is built from it then.
    Cfg_Set("_x_kil", 1234, "");
    // Each row gives the line, whether it lands among the buttons, then the expected kind,
    // parameter, x, width and label. Widths follow from the fixture's glyphs: MENU at size 0 is 4
    // x 10 = 40, so centring on 400 puts x at 400 - 40 / 2 = 380. Go with -1 is 20 wide and ends
    // at 400, so it starts at 380 too. Big is drawn large, 3 x 20 = 60, and centres to 370.
    const SeqItemCase cases[] = {
        // A string key: label and tooltip from the row; -2 centres and makes
        // a button, 0 leaves a text that can never be selected.
        {"SEQUENCE MENU 400 100 +seq_menu -2 _", true, 0, SEQ_ACTION_MENU, 380, 40, "MENU"},
        {"SEQUENCE MENU 400 100 +seq_menu 0 _", false, 0, SEQ_ACTION_MENU, 400, 40, "MENU"},
        // -1 puts the right edge at x.
        {"SEQUENCE MAP 400 100 Go -1 E1M2", true, 0, SEQ_ACTION_MAP, 380, 20, "Go"},
        {"SEQUENCE SEQ 10 20 Next 3 outro", true, 0, SEQ_ACTION_SEQ, 10, 40, "Next"},
        {"SEQUENCE SAVE 10 20 Save 1", true, 0, SEQ_ACTION_SAVE, 10, 40, "Save"},
        {"SEQUENCE NEWGAME 10 20 New 1", true, 0, SEQ_ACTION_NEWGAME, 10, 30, "New"},
        {"SEQUENCE RESTART 10 20 Again 1", true, 0, SEQ_ACTION_RESTART, 10, 50, "Again"},
        // Texts: any negative placement but -3 makes a text, -3 a member of
        // the button table, above 0 too.
        {"SEQUENCE TEXT_LARGE 400 100 Big -2", false, SEQ_KIND_TEXT_LARGE, -200, 370, 60, "Big"},
        {"SEQUENCE TEXT_WHITE 400 100 Hi -3", true, SEQ_KIND_TEXT_WHITE, -200, 390, 20, "Hi"},
        {"SEQUENCE TEXT_DIM 10 20 Dim 1", true, SEQ_KIND_TEXT_DIM, -200, 10, 30, "Dim"},
        {"SEQUENCE TEXT_LARGE_DIM 10 20 Ab 0", false, SEQ_KIND_TEXT_LARGE_DIM, -200, 10, 40, "Ab"},
        {"SEQUENCE TEXT_WHITE_DIM 10 20 Ab 0", false, SEQ_KIND_TEXT_WHITE_DIM, -200, 10, 20, "Ab"},
        {"SEQUENCE Whatever 10 20 Hello_there 0", false, SEQ_KIND_TEXT, -200, 10, 110, "Hello there"},
        // A counter's label is its length in seconds; counters and scores
        // keep their place and their placement.
        {"SEQUENCE COUNTER 700 570 90 0", false, SEQ_KIND_COUNTER, 90000, 700, 20, "90"},
        {"SEQUENCE COUNTER 700 570 90 -2", true, SEQ_KIND_COUNTER, 90000, 700, 20, "90"},
        {"SEQUENCE SCORE 10 20 _kill 0 _x_kil", false, SEQ_KIND_SCORE, 1234, 10, 110, "1 234 kills"},
    };
    ExpectSeqItems(cases, sizeof(cases) / sizeof(cases[0]));
    // The key's row gives the tooltip; a plain label has none.
    Seq_ResetTables();
    // Parsed again on empty tables, so that the entry to look at is button 0.
    Line("SEQUENCE MENU 400 100 +seq_menu -2 _");
    EXPECT_STREQ(seqButtons[0].tip1, "Opens the menu");
    EXPECT_STREQ(seqButtonActions[0], "_");
    Seq_ResetTables();
    Line("SEQUENCE MAP 400 100 Go -1 E1M2");
    EXPECT_STREQ(seqButtons[0].tip1, "");
    // The last word of the line is kept beside the button, at the same index, as the argument of
    // its action.
    EXPECT_STREQ(seqButtonActions[0], "E1M2");
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));

    // A key without a row is reported and shows as itself.
    Seq_ResetTables();
    Line("SEQUENCE MENU 400 100 +seq_nowhere 1 _");
    EXPECT_STREQ(seqButtons[0].label, "+seq_nowhere");
    EXPECT_THAT(ReadLog(), HasSubstr("No corresponding GUI string found [value: +seq_nowhere]"));
}

// Calls Seq_ScoreText directly. The item's label carries the suffix in and the finished text out,
// and the variable's name decides whether the value reads as a count or as a duration.
TEST_F(SeqParseTest, AScoreShowsItsValueAsACountOrATime) {
    // One value and the text it should give. A suffix of "0" adds no word; any other is put after
    // the number and takes an s unless the value is 1.
    struct ScoreCase {
        const char* action;
        const char* suffix;
        int32_t value;
        const char* label;
    };
    // The time values are registered with their challenges.
    Cfg_Register("_x_add", 0, "", 0);
    Cfg_Register("_x_ove", 0, "", 0);
    // Counts are grouped by thousands with a space, the sign kept in front. Durations leave out
    // units that are zero, and seconds once there are larger units: 26 * 3600 + 3 * 60 + 4 is
    // 93784 seconds, shown as 1 day, 2 hours, 3 minutes with the 4 seconds dropped, and 2 * 86400
    // + 60 skips the hours.
    const ScoreCase cases[] = {
        {"_x_kil", "0", 123, "123"},
        {"_x_kil", "0", 1234, "1 234"},
        {"_x_kil", "0", 1234567, "1 234 567"},
        {"_x_kil", "_kill", 1, "1 kill"},
        {"_x_kil", "_kill", -1234, "-1 234 kills"},
        {"_x_add", "0", 3600, "1 hour"},
        {"_x_add", "0", 59, "59 seconds"},
        {"_x_add", "0", 1, "1 second"},
        {"_x_add", "0", 0, "0 seconds"},
        {"_x_ove", "0", 26 * 3600 + 3 * 60 + 4, "1 day, 2 hours, 3 minutes"},
        {"_x_ove", "0", 2 * 86400 + 60, "2 days, 1 minute"},
    };
    for (const ScoreCase& c : cases) {
        Cfg_Set(c.action, c.value, "");
        // A fresh copy for each case, because the label is both input and output and the last
        // result must not serve as the next suffix.
        GuiItem item = guiItemTemplate;
        Str_Copy(item.label, c.suffix, sizeof(item.label));
        GL_TextToGlyphs(item.label);
        GuiItem score = Seq_ScoreText(item, c.action);
        EXPECT_STREQ(score.label, c.label) << c.action << " " << c.value;
        EXPECT_EQ(score.kind, SEQ_KIND_SCORE);
        // The raw value stays with the item beside its text, negative values included.
        EXPECT_EQ(score.param, c.value);
        // aux tells the two forms apart: 0 for a count, 1 for a time.
        EXPECT_EQ(score.aux, strcmp(c.action, "_x_kil") == 0 ? 0 : 1);
    }
    // Counts of what is unlocked.
    Cfg_AddUnlockable("one", "One", 1, 0);
    // One of the two entries is unlocked and the other is not, which gives the 1/2 expected of
    // _z0.
    Cfg_AddUnlockable("two", "Two", 0, 0);
    EXPECT_STREQ(Seq_ScoreText(guiItemTemplate, "_z0").label, "1/2");
    challenges[0].unlocked = 1;
    // Entry 30 lies outside the group of 19 that _z1 counts but inside the 48 of _z2. With entry 0
    // also unlocked, the first shows 1 and the second 2; the coop flag adds the part in brackets.
    challenges[30].unlocked = 1;
    challengeCoopFlags[4] = 1;
    EXPECT_STREQ(Seq_ScoreText(guiItemTemplate, "_z1").label, "1/19 (1 in coop)");
    EXPECT_STREQ(Seq_ScoreText(guiItemTemplate, "_z2").label, "2/48");
    // The takedowns of the level are the kills its HUD counted, not the
    // lifetime count.
    gameKills = 7;
    // Set to a number unlike gameKills, so that reading the wrong source would show 1 234 in place
    // of 7.
    Cfg_Set("_x_kil", 1234, "");
    GuiItem takedowns = guiItemTemplate;
    Str_Copy(takedowns.label, "_takedown", sizeof(takedowns.label));
    GL_TextToGlyphs(takedowns.label);
    GuiItem score = Seq_ScoreText(takedowns, "_z3");
    EXPECT_STREQ(score.label, "7 takedowns");
    EXPECT_EQ(score.param, 7);
}

// One TIMER line and the whole state expected after it: the event and its time, the three end
// flags, and the two configuration strings that say where the end leads.
struct TimerCase {
    const char* line;
    int32_t event;  // the timed event set
    uint32_t time;
    // NEWGAME sets endMap along with its own flag, while RESTART sets endRestart alone. An end
    // with all three at 0 goes on to a sequence.
    uint8_t endMap, endNewGame, endRestart;
    const char* nextMap;
    const char* sequence;
};

TEST_F(SeqParseTest, ATimerLineSetsItsEventAndWhatTheEndLeadsTo) {
    // The number is kept as written, except that a negative one becomes 0, as the -50 row shows.
    // An argument of _ counts as no level name. The rejected ../up still sets the end event and
    // endMap; just the name is refused, so map_nextmap stays at Start.
    const TimerCase cases[] = {
        {"SEQUENCE TIMER 3000 FREEZEAI", SEQ_EVENT_FREEZEAI, 3000, 0, 0, 0, "Start", "intermission"},
        {"SEQUENCE TIMER 100 STOPSOUND", SEQ_EVENT_STOPSOUND, 100, 0, 0, 0, "Start", "intermission"},
        {"SEQUENCE TIMER 200 STOPSTREAM", SEQ_EVENT_STOPSTREAM, 200, 0, 0, 0, "Start", "intermission"},
        {"SEQUENCE TIMER 300 STOPACID", SEQ_EVENT_STOPACID, 300, 0, 0, 0, "Start", "intermission"},
        // MAP without a level keeps map_nextmap; with one it names it.
        {"SEQUENCE TIMER 5000 MAP", SEQ_EVENT_END, 5000, 1, 0, 0, "Start", "intermission"},
        {"SEQUENCE TIMER 5000 MAP E1M2", SEQ_EVENT_END, 5000, 1, 0, 0, "E1M2", "intermission"},
        {"SEQUENCE TIMER 5000 MAP _", SEQ_EVENT_END, 5000, 1, 0, 0, "Start", "intermission"},
        {"SEQUENCE TIMER 4000 NEWGAME E1M3", SEQ_EVENT_END, 4000, 1, 1, 0, "E1M3", "intermission"},
        {"SEQUENCE TIMER 1000 RESTART", SEQ_EVENT_END, 1000, 0, 0, 1, "Start", "intermission"},
        // Any other word goes on to the sequence its argument names.
        {"SEQUENCE TIMER 2000 SEQ outro", SEQ_EVENT_END, 2000, 0, 0, 0, "Start", "outro"},
        {"SEQUENCE TIMER 2000 ANYTHING credits", SEQ_EVENT_END, 2000, 0, 0, 0, "Start", "credits"},
        {"SEQUENCE TIMER -50 SEQ x", SEQ_EVENT_END, 0, 0, 0, 0, "Start", "x"},
        // A level name that leaves the level folder changes nothing.
        {"SEQUENCE TIMER 5000 MAP ../up", SEQ_EVENT_END, 5000, 1, 0, 0, "Start", "intermission"},
    };
    for (const TimerCase& c : cases) {
        Seq_ResetTables();
        // The lines under test write these two variables, so both go back to known values for each
        // case. Otherwise the E1M2 of one row would still be there in the next, which expects
        // Start.
        Cfg_Set("map_nextmap", 0, "Start");
        Cfg_Set("map_sequence", 0, "intermission");
        Line(c.line);
        // Looks at the whole event table, so a line that sets a second event besides its own fails
        // too.
        for (int32_t e = 0; e < SEQ_EVENTS; e++) {
            EXPECT_EQ(seqEvents[e], e == c.event ? 1 : 0) << c.line << " event " << e;
        }
        EXPECT_EQ(seqEventTimes[c.event], c.time) << c.line;
        EXPECT_EQ(seqEndMap, c.endMap) << c.line;
        EXPECT_EQ(seqEndNewGame, c.endNewGame) << c.line;
        EXPECT_EQ(seqEndRestart, c.endRestart) << c.line;
        EXPECT_STREQ(Cfg_GetString("map_nextmap"), c.nextMap) << c.line;
        EXPECT_STREQ(Cfg_GetString("map_sequence"), c.sequence) << c.line;
        // TIMER shares the SEQUENCE keyword with the items but must add neither a button nor a
        // text.
        EXPECT_EQ(numSeqButtons + numSeqTexts, 0) << c.line;
    }
    EXPECT_THAT(ReadLog(), HasSubstr("Level name outside the level folder [value: ../up]"));

    // A later end line replaces the earlier one.
    Seq_ResetTables();
    Line("SEQUENCE TIMER 5000 MAP");
    Line("SEQUENCE TIMER 7000 SEQ next");
    EXPECT_EQ(seqEventTimes[SEQ_EVENT_END], 7000u);
    // The flag left by the MAP line has to be cleared, not just the time overwritten, or the end
    // would be marked for both a level and a sequence.
    EXPECT_EQ(seqEndMap, 0);
}

TEST_F(SeqParseTest, ACoopConditionSkipsTheNextSequenceLineOnly) {
    // With one player, condition 1 is not met, so the next SEQUENCE line is dropped.
    Line("SEQCOOP 1");
    Line("SEQUENCE TEXT_DIM 0 0 Two 0");
    // The skipped line uses the condition up: it is back at -1, which lets the following line
    // through.
    EXPECT_EQ(seqCoop, -1);
    Line("SEQUENCE TEXT_DIM 0 0 Any 0");
    ASSERT_EQ(numSeqTexts, 1);
    EXPECT_STREQ(seqTexts[0].label, "Any");
    // A timer line under a condition is skipped as well.
    Line("SEQCOOP 1");
    Line("SEQUENCE TIMER 100 MAP");
    EXPECT_EQ(seqEvents[SEQ_EVENT_END], 0);

    // A condition, a number of players, and whether the next item line is taken.
    struct CoopCase {
        int16_t condition;
        int32_t players;
        bool taken;
    };
    // A negative condition admits either count, 0 asks for one player and 1 for two. A condition
    // of 2 is met by neither count tried here.
    const CoopCase cases[] = {{-1, 1, true}, {-7, 2, true}, {0, 1, true}, {0, 2, false},
                              {1, 2, true},  {1, 1, false}, {2, 1, false}, {2, 2, false}};
    for (const CoopCase& c : cases) {
        Seq_ResetTables();
        numPlayers = c.players;
        char line[32];
        snprintf(line, sizeof(line), "SEQCOOP %d", c.condition);
        Line(line);
        // The number is stored as written: -7 stays -7 and is not turned into -1, although both
        // let the line through.
        EXPECT_EQ(seqCoop, c.condition);
        Line("SEQUENCE TEXT_DIM 0 0 X 0");
        EXPECT_EQ(numSeqTexts, c.taken ? 1 : 0) << c.condition << " with " << c.players;
    }
}

TEST_F(SeqParseTest, ALockedChallengeGivesTheLastItemItsInactiveText) {
    // Ties the variable _x_tut to challenge slot 19, the slot whose unlocked field is switched
    // further down. It is still locked when the first SEQCVAR lines run.
    Challenge_Define("Quick", "Finish", "Done", "_x_tut", 19, 1, 2);
    Line("SEQUENCE TEXT_WHITE 0 0 Bonus 0");
    Line("SEQUENCE SEQ 0 0 Play 1 bonus");
    // The final number picks the table: 0 changes the last text, 1 the last button. The item is
    // changed in place, so its kind, label and parameter are replaced while the button beside it
    // stays as it was.
    Line("SEQCVAR _x_tut Locked_away 0");
    EXPECT_EQ(seqTexts[0].kind, SEQ_KIND_TEXT_WHITE_DIM);
    EXPECT_STREQ(seqTexts[0].label, "Locked away");
    EXPECT_EQ(seqTexts[0].param, -1);
    EXPECT_EQ(seqButtons[0].kind, 0);
    // Target 1 is the last button; any larger target too.
    Line("SEQCVAR _x_tut Not_yet 5");
    EXPECT_EQ(seqButtons[0].kind, SEQ_KIND_TEXT_WHITE_DIM);
    EXPECT_STREQ(seqButtons[0].label, "Not yet");

    // Unlocked, unknown, or under a failing condition: nothing changes;
    // the condition stays for the next item line.
    Seq_ResetTables();
    Line("SEQUENCE SEQ 0 0 Play 1 bonus");
    challenges[19].unlocked = 1;
    Line("SEQCVAR _x_tut Locked 1");
    Line("SEQCVAR _x_none Locked 1");
    // Locked again, so that in the next lines the unmet coop condition is the sole reason for the
    // button to stay unchanged.
    challenges[19].unlocked = 0;
    Line("SEQCOOP 1");
    Line("SEQCVAR _x_tut Locked 1");
    // Unlike a SEQUENCE line, SEQCVAR obeys the condition without using it up.
    EXPECT_EQ(seqCoop, 1);
    EXPECT_EQ(seqButtons[0].kind, 0);
    EXPECT_STREQ(seqButtons[0].label, "Play");

    // Before any item there is nothing to change.
    Seq_ResetTables();
    // Both targets are tried on empty tables, where there is no last entry to write to.
    Line("SEQCVAR _x_tut Locked 0");
    Line("SEQCVAR _x_tut Locked 1");
    EXPECT_EQ(numSeqTexts + numSeqButtons, 0);
}

// A SEQFLAG line, the table and slot it should land in, and the pair stored there.
struct FlagCase {
    const char* line;
    int32_t index;  // -1 the view
    int32_t slot;
    float a, b;
};

TEST_F(SeqParseTest, AFlagLineStoresItsPairForAPictureOrTheView) {
    // SCISSOR on a picture shares the slot of FRONT, whereas the view has slots of its own. Any
    // negative index means the view, as -5 shows, and a missing second number is stored as 0, as
    // in the ANGLE row.
    const FlagCase cases[] = {
        {"SEQFLAG ROTATE 0 90 180", 0, SEQ_FLAG_ROTATE, 90.0f, 180.0f},
        {"SEQFLAG SCISSOR 2 -1 0", 2, SEQ_FLAG_FRONT, -1.0f, 0.0f},
        {"SEQFLAG FRONT 31 3 0", 31, SEQ_FLAG_FRONT, 3.0f, 0.0f},
        {"SEQFLAG ANGLE -1 45", -1, SEQ_FLAG_ANGLE, 45.0f, 0.0f},
        {"SEQFLAG ACID -1 1", -1, SEQ_VIEW_ACID, 1.0f, 0.0f},
        {"SEQFLAG ALT_MOVEY -5 3 2", -1, SEQ_VIEW_ALT_MOVEY, 3.0f, 2.0f},
        {"SEQFLAG SCISSORSIZE -1 200 100", -1, SEQ_VIEW_SCISSORSIZE, 200.0f, 100.0f},
        {"SEQFLAG BLITRANDOMIZE 4 0.5 0.25", 4, SEQ_FLAG_BLITRANDOMIZE, 0.5f, 0.25f},
        {"SEQFLAG HARDLIGHT 1 0 1", 1, SEQ_FLAG_HARDLIGHT, 0.0f, 1.0f},
    };
    for (const FlagCase& c : cases) {
        Seq_ResetTables();
        Line(c.line);
        // Pictures and the view have separate tables and partly separate slot names, so the slot
        // has a meaning only together with the index.
        const SequenceFlag& stored = c.index < 0 ? seqViewFlags[c.slot] : seqPictureFlags[c.index][c.slot];
        EXPECT_FLOAT_EQ(stored.a, c.a) << c.line;
        EXPECT_FLOAT_EQ(stored.b, c.b) << c.line;
    }
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    // Unset flags are (0, 0), SCALE (1, 1).
    EXPECT_FLOAT_EQ(seqPictureFlags[5][SEQ_FLAG_SCALE].a, 1.0f);
    // The default of 1 holds in the view's table as well as in the pictures', and for b as well as
    // a.
    EXPECT_FLOAT_EQ(seqViewFlags[SEQ_FLAG_SCALE].b, 1.0f);
    EXPECT_FLOAT_EQ(seqPictureFlags[5][SEQ_FLAG_DIM].a, 0.0f);
}

TEST_F(SeqParseTest, SomeFlagsPrimeTheirStartState) {
    // A negative rate falls, so its level starts at 1. The second number is in seconds and is
    // stored in milliseconds: 2 becomes 2000.
    Line("SEQFLAG DIM 0 -10 2");
    EXPECT_FLOAT_EQ(seqPictureStates[0].dimLevel, 1.0f);
    EXPECT_FLOAT_EQ(seqPictureStates[0].dimTime, 2000.0f);
    // A picture's rising dim starts dark; the view's pulse starts primed.
    Line("SEQFLAG DIM 1 10 2");
    EXPECT_FLOAT_EQ(seqPictureStates[1].dimLevel, 0.0f);
    Line("SEQFLAG DIM -1 10 0");
    EXPECT_FLOAT_EQ(seqViewState.dimLevel, 1.0f);
    EXPECT_FLOAT_EQ(seqViewState.dimTime, 0.0f);
    Line("SEQFLAG ZOOM 3 -5 2");
    EXPECT_FLOAT_EQ(seqPictureStates[3].zoom, 1.0f);
    Line("SEQFLAG GLARE -1 -2 1.5");
    EXPECT_FLOAT_EQ(seqViewState.glareLevel, 1.0f);
    EXPECT_FLOAT_EQ(seqViewState.glareTime, 1500.0f);
    Line("SEQFLAG FADE 2 -3 4");
    EXPECT_FLOAT_EQ(seqPictureStates[2].fadeLevel, 1.0f);
    EXPECT_FLOAT_EQ(seqPictureStates[2].fadeTime, 4000.0f);

    EXPECT_EQ(seqViewScissor, 0);
    Line("SEQFLAG SCISSOR -1 10 20");
    EXPECT_EQ(seqViewScissor, 1);
    // Only the first three pictures become parallax layers.
    Line("SEQFLAG FRONT 3 -1 0");
    EXPECT_EQ(seqParallaxLayers, 0);
    // Picture 2 is among the first three, but with -2 it does not count as a layer. Picture 0 with
    // -1 does, and through the name SCISSOR, which fills the same slot as FRONT.
    Line("SEQFLAG FRONT 2 -2 0");
    EXPECT_EQ(seqParallaxLayers, 0);
    Line("SEQFLAG SCISSOR 0 -1 0");
    EXPECT_EQ(seqParallaxLayers, 1);

    Line("SEQUENCE MAP 0 0 Go 1 _");
    Line("SEQUENCE MAP 0 0 On 1 _");
    // The first number is the picture and the last the button: button 1 becomes a picture button
    // and keeps picture 6 in aux, while button 0 stays plain.
    Line("SEQFLAG BUTTON 6 1 1");
    EXPECT_EQ(seqButtons[0].kind, 0);
    EXPECT_EQ(seqButtons[1].kind, SEQ_KIND_PICTURE_BUTTON);
    EXPECT_EQ(seqButtons[1].aux, 6);

    // A progress name swaps in picture b while the variable is as a asks.
    Cfg_Set("_x_kil", 0, "");
    // The variable is 0 and the line asks for 1, so a is stored as 0 and there is no swap. Asking
    // for 0 further down matches and stores 1. Picture 7 is kept in b either way.
    Line("SEQFLAG _x_kil 4 1 7");
    EXPECT_FLOAT_EQ(seqPictureFlags[4][SEQ_FLAG_SWAP].a, 0.0f);
    EXPECT_FLOAT_EQ(seqPictureFlags[4][SEQ_FLAG_SWAP].b, 7.0f);
    Line("SEQFLAG _x_kil 4 0 7");
    EXPECT_FLOAT_EQ(seqPictureFlags[4][SEQ_FLAG_SWAP].a, 1.0f);
    Line("SEQDELAY ZOOM 1500");
    EXPECT_EQ(seqViewDelays[SEQ_FLAG_ZOOM], 1500);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

TEST_F(SeqParseTest, InvalidFlagsAndIndexesAreReportedAndDropped) {
    struct BadCase {
        const char* line;
        const char* report;
    };
    // The rows step just past each range: pictures run from 0 to 31, buttons and sound slots from
    // 0 to 63. The DIM row without numbers has a valid name but nothing to assign.
    const BadCase cases[] = {
        {"SEQFLAG WOBBLE 0 1 1", "[Seq_ParseFlag]: Invalid sequence image flag [value: WOBBLE]"},
        // A whole-view name given to a picture, and a picture name to the view.
        {"SEQFLAG ACID 0 1 1", "[Seq_ParseFlag]: Invalid sequence image flag [value: ACID]"},
        {"SEQFLAG FADE -1 1 1", "[Seq_ParseFlag]: Invalid sequence image flag [value: FADE]"},
        {"SEQFLAG DIM", "[Seq_ParseFlag]: Cannot assign image flag [value: DIM]"},
        {"SEQFLAG DIM 32 -1 1", "[Seq_ParseFlag]: Invalid sequence picture [value: 32]"},
        {"SEQFLAG _x_kil 40 1 1", "[Seq_ParseFlag]: Invalid sequence picture [value: 40]"},
        {"SEQFLAG RELOCATE 32 1 1", "[Seq_ParseFlag]: Invalid sequence picture [value: 32]"},
        {"SEQFLAG BUTTON 0 1 64", "[Seq_ParseFlag]: Invalid sequence button [value: 64]"},
        {"SEQFLAG BUTTON 0 1 -1", "[Seq_ParseFlag]: Invalid sequence button [value: -1]"},
        {"SEQDELAY FADE 10", "[Seq_ParseDelay]: Invalid sequence image flag [value: FADE]"},
        {"SEQSOUND 64 1", "[Seq_ParseSound]: Invalid sequence sound slot [value: 64]"},
        {"SEQSOUND -1 1", "[Seq_ParseSound]: Invalid sequence sound slot [value: -1]"},
    };
    for (const BadCase& c : cases) {
        Seq_ResetTables();
        // The log is deleted before each line, so that a report from an earlier row cannot satisfy
        // this one.
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        Line(c.line);
        EXPECT_THAT(ReadLog(), HasSubstr(std::string("**WARNING ") + c.report)) << c.line;
        // Nothing of the line was kept.
        EXPECT_FLOAT_EQ(seqViewFlags[SEQ_FLAG_DIM].a, 0.0f) << c.line;
        EXPECT_FLOAT_EQ(seqViewState.dimLevel, 0.0f) << c.line;
        EXPECT_FLOAT_EQ(seqPictureFlags[0][SEQ_FLAG_BUTTON].a, 0.0f) << c.line;
        EXPECT_EQ(seqViewDelays[SEQ_FLAG_FADE], 0) << c.line;
        // An empty sound slot holds -1, because 0 is a sound that a line can name.
        for (int32_t s = 0; s < SEQ_MAX_BUTTONS; s++) {
            EXPECT_EQ(seqSounds[s], -1) << c.line;
        }
    }
}

TEST_F(SeqParseTest, PicturesCutsTimersAndSoundsFillTheirTables) {
    Line("PICTURE 120 40 sky.tga");
    ASSERT_EQ(numMapLayers, 1);
    EXPECT_EQ(Map_PictureX(mapLayers[0]), 120);
    EXPECT_EQ(mapLayers[0].offset, 40);
    // top is measured from the other edge of a 600 unit screen: 600 - 40 = 560. RELOCATE has to
    // renew it together with the offset, giving 600 - 100 = 500 below.
    EXPECT_EQ(mapLayers[0].top, 560);
    EXPECT_EQ(mapLayers[0].mode, 3);
    EXPECT_EQ(mapLayers[0].driftX, 0);
    EXPECT_EQ(mapLayerFlags[0], 1);
    EXPECT_STREQ(mapLayerNames[0], "sky.tga");
    Line("SEQFLAG RELOCATE 0 300 100");
    EXPECT_EQ(Map_PictureX(mapLayers[0]), 300);
    EXPECT_EQ(mapLayers[0].offset, 100);
    EXPECT_EQ(mapLayers[0].top, 500);
    // Starts at 1 because one picture is already stored; 31 more fill the 32 places without a
    // warning.
    for (int32_t i = 1; i < 32; i++) {
        Line("PICTURE 0 0 more.tga");
    }
    EXPECT_EQ(numMapLayers, 32);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    Line("PICTURE 0 0 one_too_many.tga");
    EXPECT_EQ(numMapLayers, 32);
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Seq_ParsePicture]: Layers full [value: 32]"));

    // A fourth cut is ignored without a word.
    Line("SEQCUT 1 2 100 1000");
    Line("SEQCUT 3 4 150 2000");
    Line("SEQCUT 5 6 200 3000");
    // The whole log is kept for comparison, which proves that the extra cut writes nothing at all,
    // not merely no warning.
    std::string before = ReadLog();
    Line("SEQCUT 7 8 250 4000");
    EXPECT_EQ(numSeqCuts, 3);
    EXPECT_EQ(seqCuts[2].x, 5);
    EXPECT_EQ(seqCuts[2].zoom, 200);
    EXPECT_EQ(seqCuts[2].start, 3000);
    EXPECT_EQ(ReadLog(), before);

    Line("SEQTIMER 5 2.5");
    // A negative trigger adds no entry, so the count checked next is still 1.
    Line("SEQTIMER -1 1");
    ASSERT_EQ(numSeqTriggerTimers, 1);
    EXPECT_EQ(seqTriggerTimers[0], 5);
    // Written in seconds, stored in milliseconds: 2.5 becomes 2500.
    EXPECT_EQ(seqTriggerTimes[0], 2500);
    for (int32_t i = 1; i < SEQ_MAX_TRIGGER_TIMERS; i++) {
        Line("SEQTIMER 1 1");
    }
    Line("SEQTIMER 2 1");
    EXPECT_EQ(numSeqTriggerTimers, SEQ_MAX_TRIGGER_TIMERS);
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Seq_ParseTimer]: Sequence trigger timers full [value: 128]"));

    // An out-of-range sound number is pulled to the nearest valid one, 200 to the last built-in
    // and -5 to 0. This differs from a bad slot, which drops the line.
    Line("SEQSOUND 3 200");
    Line("SEQSOUND 4 -5");
    EXPECT_EQ(seqSounds[3], SND_NUM_BUILTIN - 1);
    EXPECT_EQ(seqSounds[4], 0);
    Line("SEQSELECT 2");
    // The stored selection is one more than the number in the line.
    EXPECT_EQ(seqSelect, 3);
}

// A picture is looked up in the layer folder: one named outside it keeps
// its place, so that the flags of the pictures after it still find them,
// and loads nothing.
TEST_F(SeqParseTest, APictureNamedOutsideTheLayerFolderKeepsItsPlaceBlank) {
    Line("PICTURE 0 0 ../../escape.tga");
    Line("PICTURE 10 20 /etc/escape.tga");
    Line("PICTURE 30 40 sky.tga");
    // All three lines take a layer, so sky.tga is still picture 2 for any flag line that refers to
    // it by index.
    ASSERT_EQ(numMapLayers, 3);
    EXPECT_STREQ(mapLayerNames[0], "");
    EXPECT_STREQ(mapLayerNames[1], "");
    // The refused picture keeps the position from its line; just its name is blank.
    EXPECT_EQ(Map_PictureX(mapLayers[1]), 10);
    EXPECT_EQ(mapLayers[1].offset, 20);
    EXPECT_STREQ(mapLayerNames[2], "sky.tga");
    EXPECT_THAT(ReadLog(), HasSubstr("[Seq_ParsePicture]: Name outside its folder [value: ../../escape.tga]"));
    EXPECT_THAT(ReadLog(), HasSubstr("[Seq_ParsePicture]: Name outside its folder [value: /etc/escape.tga]"));
}

// Buttons and texts have limits of their own, so each table is filled to its last place before one
// more line of each kind is tried.
TEST_F(SeqParseTest, FullItemTablesDropTheLineWithAWarning) {
    for (int32_t i = 0; i < SEQ_MAX_BUTTONS; i++) {
        Line("SEQUENCE MAP 0 0 Go 1 _");
    }
    for (int32_t i = 0; i < SEQ_MAX_TEXTS; i++) {
        Line("SEQUENCE TEXT_DIM 0 0 Words 0");
    }
    // Filling the last place is not an error; the warnings begin with the line after it.
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    Line("SEQUENCE MAP 0 0 Extra 1 E1M9");
    Line("SEQUENCE TEXT_DIM 0 0 Extra 0");
    EXPECT_EQ(numSeqButtons, SEQ_MAX_BUTTONS);
    EXPECT_EQ(numSeqTexts, SEQ_MAX_TEXTS);
    // The extra line carried E1M9, so finding _ here shows that it did not overwrite the last
    // button's action.
    EXPECT_STREQ(seqButtonActions[SEQ_MAX_BUTTONS - 1], "_");
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Seq_ParseItem]: Sequence buttons full [value: 64]"));
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Seq_ParseItem]: Sequence texts full [value: 128]"));
}

}  // namespace
