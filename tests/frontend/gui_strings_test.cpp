// GUI string rows and their look-up.
#include <gmock/gmock.h>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "tests/support/test_support.h"

using ::testing::HasSubstr;

namespace {

using GuiStringsTest = EngineTest;

// The stale tip and the param of 7 differ from a zeroed item, so a test can tell what a call
// overwrote, cleared or carried over.
GuiItem Item(const char* label) {
    GuiItem item = {};
    snprintf(item.label, sizeof(item.label), "%s", label);
    snprintf(item.tip1, sizeof(item.tip1), "old tip");
    item.param = 7;
    return item;
}

// Underscores in labels and tips are read as spaces, while keys keep theirs. The second _start row
// still takes a slot, which is why the count is 3 and _short stands at index 2, but look-up stops
// at the first match.
TEST_F(GuiStringsTest, RowsAreReadAsGlyphTextAndTheFirstKeyWins) {
    GUI_ParseString("GUISTR _start New_game Start_from_the_beginning \xe9t\xe9\n");
    GUI_ParseString("GUISTR _start Other - -\n");
    // A row may end early: the tips it leaves out are read as empty strings.
    GUI_ParseString("GUISTR _short Label\n");
    ASSERT_EQ(numGuiStrings, 3);
    EXPECT_STREQ(guiStrings[0].key, "_start");
    EXPECT_STREQ(guiStrings[0].label, "New game");
    EXPECT_STREQ(guiStrings[0].tip2, "\x82t\x82");
    EXPECT_STREQ(guiStrings[2].tip1, "");
    EXPECT_EQ(GUI_FindString("_start"), 0);
    // Keys are compared with their case.
    EXPECT_EQ(GUI_FindString("_START"), -1);
    EXPECT_EQ(GUI_FindString("_short"), 2);
}

TEST_F(GuiStringsTest, FieldsAreCutToOneWordOf63Characters) {
    // A word too long for its field is cut; the rest of it never spills
    // into the fields after it.
    std::string word(100, 'k');
    // The key keeps 63 of the 100 characters and the other 37 are dropped. Were they read on as
    // the next word, they would land in the label and push each later field along by one.
    GUI_ParseString(("GUISTR " + word + " label tip1 tip2\n").c_str());
    EXPECT_EQ(std::string(guiStrings[0].key), std::string(63, 'k'));
    EXPECT_STREQ(guiStrings[0].label, "label");
    EXPECT_STREQ(guiStrings[0].tip1, "tip1");
    EXPECT_STREQ(guiStrings[0].tip2, "tip2");
    // The same cut one field further on. This row has no fourth word, so tip2 must come out empty
    // and not hold what was left of the long label.
    GUI_ParseString(("GUISTR _key " + word + " tip1\n").c_str());
    EXPECT_STREQ(guiStrings[1].key, "_key");
    EXPECT_EQ(std::string(guiStrings[1].label), std::string(63, 'k'));
    EXPECT_STREQ(guiStrings[1].tip1, "tip1");
    EXPECT_STREQ(guiStrings[1].tip2, "");
}

TEST_F(GuiStringsTest, TableFullDropsFurtherRows) {
    // Two rows more than fit. The keys count from _k0, so the table's 512 slots end with _k511 and
    // the first row refused is _k512, the one named in the warning.
    for (int i = 0; i < GUI_MAX_STRINGS + 2; i++) {
        GUI_ParseString(("GUISTR _k" + std::to_string(i) + " x\n").c_str());
    }
    EXPECT_EQ(numGuiStrings, GUI_MAX_STRINGS);
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [GUI_ParseString]: GUI strings full [value: _k512]"));
}

TEST_F(GuiStringsTest, ItemTakesLabelAndTipsAndOneCharacterTipsMeanNone) {
    GUI_ParseString("GUISTR _opt Options - Second_line\n");
    // The destination starts zeroed, so its param of 7 can only have come from the source. The
    // row's label is written to the source as well, not just to the copy.
    GuiItem source = Item("before");
    GuiItem destination = {};
    EXPECT_EQ(GUI_GetStrings(&destination, &source, "_opt"), &destination);
    EXPECT_STREQ(destination.label, "Options");
    EXPECT_STREQ(destination.tip1, "");
    EXPECT_STREQ(destination.tip2, "Second line");
    EXPECT_EQ(destination.param, 7);
    EXPECT_STREQ(source.label, "Options");
}

// A failed look-up still copies the item. The label stays as a usable fallback, but "old tip" is
// cleared so that no item shows a tip of another text.
TEST_F(GuiStringsTest, MissingKeyKeepsTheLabelAndDropsTheTips) {
    GuiItem source = Item("kept");
    GuiItem destination = {};
    GUI_GetStrings(&destination, &source, "_nothing");
    EXPECT_STREQ(destination.label, "kept");
    EXPECT_STREQ(destination.tip1, "");
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [GUI_GetStrings]: No corresponding GUI string found "
                                     "[value: _nothing]"));
}

TEST_F(GuiStringsTest, ItemTipsComeFromTheKeyAndTheLabelStays) {
    // The lone underscore is a tip of one character and so means none, as a dash does.
    GUI_ParseString("GUISTR _slot Slot Saved_game _\n");
    GuiItem item = Item("Level 3");
    item.param = 4;
    EXPECT_EQ(GUI_SetItemTips(&item, "_slot"), &item);
    EXPECT_STREQ(item.label, "Level 3");
    EXPECT_STREQ(item.tip1, "Saved game");
    EXPECT_STREQ(item.tip2, "");
    EXPECT_EQ(item.param, 4);

    // The tip set by the first call must not outlive a failed second one. The warning bears the
    // name of GUI_GetStrings because the look-up goes through it.
    GUI_SetItemTips(&item, "_gone");
    EXPECT_STREQ(item.label, "Level 3");
    EXPECT_STREQ(item.tip1, "");
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [GUI_GetStrings]: No corresponding GUI string found [value: _gone]"));
}

// A blank item is not a zeroed one: param, id and kind hold negative marks where GuiItem{} would
// give 0.
TEST_F(GuiStringsTest, TemplateIsTheBlankItem) {
    EXPECT_EQ(guiItemTemplate.x, 0);
    EXPECT_EQ(guiItemTemplate.w, 0);
    EXPECT_STREQ(guiItemTemplate.label, "");
    EXPECT_EQ(guiItemTemplate.param, -200);
    EXPECT_EQ(guiItemTemplate.id, -100);
    EXPECT_EQ(guiItemTemplate.kind, -200);
}

TEST_F(GuiStringsTest, StringFieldsByNumber) {
    GUI_ParseString("GUISTR *grid Grid Snap_to_grid Hold_shift\n");
    // Fields 0 to 3 are the key, the label and the two tips, in the order of the row.
    const char* expected[] = {"*grid", "Grid", "Snap to grid", "Hold shift"};
    for (int32_t field = 0; field < 4; field++) {
        char text[GUI_STRING_LENGTH] = "before";
        EXPECT_EQ(GUI_GetString(text, "*grid", field), text);
        EXPECT_STREQ(text, expected[field]) << field;
    }
    // One number below the range and one above it: the caller's buffer is left as it was.
    for (int32_t field : {-1, 4}) {
        char text[GUI_STRING_LENGTH] = "before";
        GUI_GetString(text, "*grid", field);
        EXPECT_STREQ(text, "before") << field;
    }
    // An unknown key leaves the buffer alone too, and without a warning, unlike GUI_GetStrings;
    // the empty log covers all the calls above.
    char text[GUI_STRING_LENGTH] = "before";
    GUI_GetString(text, "*none", 1);
    EXPECT_STREQ(text, "before");
    EXPECT_EQ(ReadLog(), "");
}

TEST_F(GuiStringsTest, ChallengeTakesTheTextsOfItsVariable) {
    Cfg_RegisterVariables();
    GUI_ParseString("GUISTR _x_tut Quick_Study Finish_the_course. Training_complete\n");
    // Counted after the engine's own variables are registered, so the difference shows only what
    // the two definitions add.
    int before = numCfgVars;
    Challenge_DefineByString("_x_tut", 19, 1, 2);
    // No row has this key, so slot 20 gets no variable and the count grows by one, not two.
    Challenge_DefineByString("_x_sco", 20, 1000000, 3);
    EXPECT_STREQ(challenges[19].title, "Quick Study");
    EXPECT_STREQ(challenges[19].text, "Finish the course.");
    EXPECT_STREQ(challenges[19].thirdLine, "Training complete");
    EXPECT_STREQ(challenges[19].variable, "_x_tut");
    EXPECT_EQ(challenges[19].kind, 2);
    EXPECT_EQ(challenges[19].counterSlot, -1);
    EXPECT_STREQ(challenges[20].variable, "");
    EXPECT_EQ(numCfgVars, before + 1);
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [Challenge_DefineByString]: No corresponding GUI string found "
                                     "[value: _x_sco]"));
}

}  // namespace
