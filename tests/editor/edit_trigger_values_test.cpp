// Trigger values on the panel: how a click steps a row within the type's
// limits, the type's own controls, and the words and value texts the
// panel's buttons show.
#include <gmock/gmock.h>

#include <string>

#include "editor/editor.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/text/text.h"
#include "tests/editor/edit_test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

using ::testing::HasSubstr;

// Exercises the trigger panel without mouse input: a test places a trigger with Selected, sends a
// button's command through Click and checks mapTriggers, or reads what a button would print with
// ValueText and Option. A command is a bare number whose meaning depends on the selected trigger's
// type, so the trigger under test has to be the one last selected when a text is read. The
// triggers live in the global mapTriggers, which is why the loops over many types empty it for
// each case. The stepping rule itself is tested apart from any type, straight through
// Edit_StepValue.
class EditTriggerValuesTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        EnterEditorWithoutTriggers();
    }
    // A selected trigger of the type with its three numbers.
    int32_t Selected(int32_t type, int32_t link, int32_t extra = 0, int32_t number = 0) {
        int32_t t = AddTestTrigger(type, 0, 0, 64, 64, link, extra);
        // AddTestTrigger takes no number, so it is set here, before the panel is built, because
        // the panel's contents can depend on it (a squad shows the fodder list it numbers).
        mapTriggers[t].number = number;
        Edit_TriggerPanel(t);
        return t;
    }
    // A click on a button of the command: kind 3 down, 4 up, 0 plain.
    void Click(int32_t t, int32_t command, int32_t kind) {
        // The button starts from the template and gets just the command and the kind; no button
        // has to exist on the panel for the click to work.
        GuiItem b = guiItemTemplate;
        b.param = command;
        b.kind = kind;
        Edit_TriggerValueButton(t, b, kind);
    }
    std::string ValueText(int32_t command) {
        // The buffer starts with a marker word, so a command that has no text for the selected
        // type is seen as "unchanged" and not as stray memory. The table test below expects
        // exactly that for TRIGGER_ALWAYS.
        char text[EDIT_VALUE_TEXT_LENGTH] = "unchanged";
        GuiItem b = guiItemTemplate;
        b.param = command;
        Edit_ButtonValueText(text, b);
        return text;
    }
    std::string Option(int32_t command) {
        // No trigger is passed in, so the word comes from the selected one. The marker serves as
        // in ValueText: a window's 432 has no option word and leaves it.
        char text[EDIT_VALUE_TEXT_LENGTH] = "unchanged";
        Edit_OptionLabel(text, command);
        return text;
    }
};

TEST_F(EditTriggerValuesTest, StepValueKeepsEachRowWithinItsRule) {
    struct Case {
        const char* name;
        // A toggle or sign row gives its result whatever the step is, hence the steps of 0. With
        // noZero set, 0 is not a resting place.
        int32_t value, step, minimum, maximum, mode, noZero, want;
    };
    // The limits decide how a negative value moves. The door's minimum is -1, so it walks through
    // the signed range: 1 - 1 would be 0, which is skipped, giving -1. The layer's minimum is 1,
    // so a negative value keeps its sign and its magnitude is stepped within 1 to 4: -2 with step
    // 1 becomes -3, and -1 with step -1 stays. Where the maximum is below the minimum, the value
    // comes back as it was and is not pulled to either limit.
    const Case cases[] = {
        {"toggle on", 0, 0, 0, 1, SLOT_TOGGLE, 0, 1},
        {"toggle turns any other value off", 7, 1, 0, 1, SLOT_TOGGLE, 0, 0},
        {"sign flips", -3, 0, 0, 0, SLOT_SIGN, 0, 3},
        {"door down from 1 skips 0", 1, -1, -1, 3, SLOT_RANGE, 1, -1},
        {"door up from -1 skips 0", -1, 1, -1, 3, SLOT_RANGE, 1, 1},
        {"door stops at its top", 3, 1, -1, 3, SLOT_RANGE, 1, 3},
        {"layer's negative grows in magnitude", -2, 1, 1, 4, SLOT_RANGE, 1, -3},
        {"layer's negative shrinks", -2, -1, 1, 4, SLOT_RANGE, 1, -1},
        {"layer's -1 stays", -1, -1, 1, 4, SLOT_RANGE, 1, -1},
        {"layer's positive steps on", 2, 1, 1, 4, SLOT_RANGE, 1, 3},
        {"plain range clamps", 0, -1, 0, 5, SLOT_RANGE, 0, 0},
        {"plain range reaches 0", 1, -1, 0, 5, SLOT_RANGE, 0, 0},
        {"an empty range leaves the value", 0, 1, 0, -1, SLOT_RANGE, 0, 0},
        {"an empty range leaves none", -1, 1, -1, -2, SLOT_RANGE, 0, -1},
        {"fixed rows never change", 5, 1, 0, 9, SLOT_FIXED, 0, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Edit_StepValue(c.value, c.step, c.minimum, c.maximum, c.mode, c.noZero), c.want) << c.name;
    }
}

TEST_F(EditTriggerValuesTest, BrickRangesAndWaterTidesStepBySixteen) {
    struct Case {
        const char* name;
        int32_t type, start, kind, want;
        // Command 434 steps a different field by type: link for bricks and backgrounds, extra for
        // water. This flag picks the field that gets the start value and is read back.
        bool inLink;
    };
    // Steps land on multiples of 16 even from a start off that grid: a brick at -8 goes up to 16,
    // not to -8 + 16 = 8, and 0 is passed over. A brick cannot be stepped onto 0, though it may
    // start there, while a tide stops on it between 16 and -16.
    const Case cases[] = {
        {"brick range down from 16 jumps over 0", TRIGGER_BRICK, 16, EDIT_KIND_STEP_DOWN, -16, true},
        {"brick range up from 0", TRIGGER_BRICK, 0, EDIT_KIND_STEP_UP, 16, true},
        {"brick range up from -8", TRIGGER_BRICK2, -8, EDIT_KIND_STEP_UP, 16, true},
        {"brick range stops at 960", TRIGGER_BRICK, 960, EDIT_KIND_STEP_UP, 960, true},
        {"tide down from 16 rests on 0", TRIGGER_WATER, 16, EDIT_KIND_STEP_DOWN, 0, false},
        {"tide down from 0", TRIGGER_WATER, 0, EDIT_KIND_STEP_DOWN, -16, false},
        {"tide up from -16 rests on 0", TRIGGER_WATER, -16, EDIT_KIND_STEP_UP, 0, false},
        {"background cap up from -4", TRIGGER_BACKGROUND, -4, EDIT_KIND_STEP_UP, 16, true},
        {"background cap never below 0", TRIGGER_BACKGROUND, 0, EDIT_KIND_STEP_DOWN, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty trigger table, so triggers of earlier cases neither pile
        // up nor take part.
        numMapTriggers = 0;
        int32_t t = c.inLink ? Selected(c.type, c.start) : Selected(c.type, 0, c.start);
        Click(t, 434, c.kind);
        EXPECT_EQ(c.inLink ? mapTriggers[t].link : mapTriggers[t].extra, c.want);
    }
}

TEST_F(EditTriggerValuesTest, AClickKeepsWhatTheTypeDerivesFromTheRow) {
    // A monitor leaving the entity mode forgets its entity.
    int32_t monitor = Selected(TRIGGER_MONITOR, 4, 0, 2);
    // Selected leaves the value text alone, so an entity name is planted here to show that the
    // click replaces it.
    Str_Copy(mapTriggers[monitor].value, "grunt", MAP_TEXT_LENGTH);
    EXPECT_EQ(ValueText(431), "VID: entity");
    Click(monitor, 431, EDIT_KIND_STEP_DOWN);
    EXPECT_EQ(mapTriggers[monitor].link, 3);
    EXPECT_STREQ(mapTriggers[monitor].value, "NULL");
    EXPECT_EQ(mapTriggers[monitor].number, -1);
    EXPECT_EQ(ValueText(431), "LRG: static");

    // A hologram keeps its material only in mode 1.
    int32_t hologram = Selected(TRIGGER_HOLOGRAM, 1, 3);
    // Going from mode 1 to 2 must also clear extra, which held material 3; otherwise a mode
    // without a material would carry a stale one.
    Click(hologram, 431, EDIT_KIND_STEP_UP);
    EXPECT_EQ(mapTriggers[hologram].link, 2);
    EXPECT_EQ(mapTriggers[hologram].extra, 0);

    // A fodder list is named by its list, none by "NONE".
    int32_t fodder = Selected(TRIGGER_FODDER, 0, 0, -1);
    // Number -1 stands for no list. The step up reaches list 0 and copies its name into value; the
    // step down returns to -1 and writes "NONE", so number and text stay in agreement both ways.
    Click(fodder, 433, EDIT_KIND_STEP_UP);
    EXPECT_EQ(mapTriggers[fodder].number, 0);
    EXPECT_STREQ(mapTriggers[fodder].value, "street");
    Click(fodder, 433, EDIT_KIND_STEP_DOWN);
    EXPECT_STREQ(mapTriggers[fodder].value, "NONE");

    // A theme is named by its theme.
    int32_t theme = Selected(TRIGGER_THEME, 0, 0, 0);
    // The expected name is read from the themes table, so the test holds whatever the fixture's
    // second theme is called.
    Click(theme, 433, EDIT_KIND_STEP_UP);
    EXPECT_STREQ(mapTriggers[theme].value, themes[1].name);

    // An odor names its particles; a number from a file that names none
    // leaves the text.
    int32_t odor = Selected(TRIGGER_ODOR, 1, 50, 2);
    Click(odor, 433, EDIT_KIND_STEP_UP);
    EXPECT_STREQ(mapTriggers[odor].value, "MIST");
    mapTriggers[odor].number = 40;
    // This click is on another row: it moves extra by 10, from 50 to 60, and must not damage the
    // name although number 40 cannot be looked up.
    Click(odor, 434, EDIT_KIND_STEP_UP);
    EXPECT_STREQ(mapTriggers[odor].value, "MIST");
    EXPECT_EQ(mapTriggers[odor].extra, 60);

    // A brick stepped down to plated metal takes the base texture.
    Cfg_Set("user_tex_base", 0, "brick_wall");
    // Extra goes from 4 to 3, and the planted "metal" gives way to the configured texture. The
    // setting has to be in place before the click that reads it.
    int32_t brick = Selected(TRIGGER_BRICK, 16, 4);
    Str_Copy(mapTriggers[brick].value, "metal", MAP_TEXT_LENGTH);
    Click(brick, 432, EDIT_KIND_STEP_DOWN);
    EXPECT_EQ(mapTriggers[brick].extra, 3);
    EXPECT_STREQ(mapTriggers[brick].value, "brick_wall");
}

TEST_F(EditTriggerValuesTest, RangesOfEmptyTablesLeaveTheFieldAlone) {
    // The fixture game has no voiceovers.
    ASSERT_EQ(numSndVoiceovers, 0);
    // Both directions are tried, since a range with no entries could fail at either end: number
    // must become neither 1 nor -1, and the text must not take a name from an empty table.
    int32_t dialogue = Selected(TRIGGER_DIALOGUE, 0, 0, 0);
    Str_Copy(mapTriggers[dialogue].value, "NULL", MAP_TEXT_LENGTH);
    Click(dialogue, 433, EDIT_KIND_STEP_UP);
    EXPECT_EQ(mapTriggers[dialogue].number, 0);
    EXPECT_STREQ(mapTriggers[dialogue].value, "NULL");
    Click(dialogue, 433, EDIT_KIND_STEP_DOWN);
    EXPECT_EQ(mapTriggers[dialogue].number, 0);
}

TEST_F(EditTriggerValuesTest, SpecialControlsOfTheirTypes) {
    // The focus row moves by 200 a click, from 4800 to 5000.
    int32_t focus = Selected(TRIGGER_FOCUS, 0, 4800);
    Click(focus, 434, EDIT_KIND_STEP_UP);
    EXPECT_EQ(mapTriggers[focus].extra, 5000);
    EXPECT_EQ(ValueText(434), "Stop: 5000");

    // A plain click swaps the magnitude between 1 and 2 and keeps the sign: 1 becomes 2 and then 1
    // again, while -1 becomes -2.
    int32_t forbid = Selected(TRIGGER_FORBID, 1, 1);
    Click(forbid, 434, EDIT_KIND_PLAIN);
    EXPECT_EQ(mapTriggers[forbid].extra, 2);
    EXPECT_EQ(Option(434), "Guide player");
    Click(forbid, 434, EDIT_KIND_PLAIN);
    EXPECT_EQ(mapTriggers[forbid].extra, 1);
    mapTriggers[forbid].extra = -1;
    Click(forbid, 434, EDIT_KIND_PLAIN);
    EXPECT_EQ(mapTriggers[forbid].extra, -2);

    // For a squad the stepped field is aux, not extra, and 15 is its top, so a further step up
    // changes nothing.
    int32_t squad = Selected(TRIGGER_SQUAD, 1, 10);
    mapTriggers[squad].aux = 15;
    Click(squad, 434, EDIT_KIND_STEP_UP);
    EXPECT_EQ(mapTriggers[squad].aux, 15);
    EXPECT_EQ(ValueText(434), "Burst: 15");

    // The click flips the sign of link and leaves its magnitude: 3 becomes -3.
    int32_t manhole = Selected(TRIGGER_MANHOLE, 3, 10);
    Click(manhole, 434, EDIT_KIND_PLAIN);
    EXPECT_EQ(mapTriggers[manhole].link, -3);

    // The flag is kept twice, as number and as its text in value, and the click has to change
    // both.
    int32_t waterfall = Selected(TRIGGER_WATERFALL, 0, 0, 0);
    Click(waterfall, 434, EDIT_KIND_PLAIN);
    EXPECT_EQ(mapTriggers[waterfall].number, 1);
    EXPECT_STREQ(mapTriggers[waterfall].value, "1");
    EXPECT_EQ(Option(434), "Background");

    // A layer's material is stored as text in value, so the test checks both the parsed number and
    // the string. It steps from 0 to -1 and stops there. The plain click on 434 then flips the
    // sign of extra, from 2 to -2, without touching the magnitude.
    int32_t layer = Selected(TRIGGER_LAYER, 0, 2);
    Str_Copy(mapTriggers[layer].value, "0", MAP_TEXT_LENGTH);
    Edit_StepTriggerSmallValue(layer, EDIT_KIND_STEP_DOWN);
    EXPECT_EQ(Map_LayerMaterial(mapTriggers[layer]), -1);
    EXPECT_STREQ(mapTriggers[layer].value, "-1");
    Edit_StepTriggerSmallValue(layer, EDIT_KIND_STEP_DOWN);
    EXPECT_EQ(Map_LayerMaterial(mapTriggers[layer]), -1);
    EXPECT_EQ(ValueText(436), "Repeat");
    Click(layer, 434, EDIT_KIND_PLAIN);
    EXPECT_EQ(mapTriggers[layer].extra, -2);

    int32_t portal = Selected(TRIGGER_PORTAL, 5, 1);
    mapTriggers[portal].linkClass = LNK_TRIGGER;
    // Selected built the panel before linkClass was set, so it is built again for the button to
    // appear. After the click the test does not rebuild it: the click itself must refresh the
    // panel for the label to go.
    Edit_TriggerPanel(portal);
    EXPECT_THAT(PanelLabels(), HasSubstr("Clear link"));
    Click(portal, 434, EDIT_KIND_PLAIN);
    EXPECT_EQ(mapTriggers[portal].link, 0);
    EXPECT_EQ(mapTriggers[portal].linkClass, LNK_NONE);
    EXPECT_THAT(PanelLabels(), ::testing::Not(HasSubstr("Clear link")));
}

TEST_F(EditTriggerValuesTest, ValueTextsAndOptionWordsBySelectedTrigger) {
    // Value texts first, then option words (the word column set).
    struct Case {
        int32_t type, link, extra, number, command;
        const char* want;
        // Chooses the function under test: Option when true, ValueText when false.
        bool word;
    };
    // Several texts are not the stored number. A dispenser's link is one more than its count, so 4
    // reads "Spawns: 3" and 1 is left for "Infinite"; a text tag's extra works alike, 4 reading
    // "Layer: 3" and 0 "Default". A counter's sign picks time or count and the magnitude is shown.
    // A teleport is a receiver only at 0; both -1 and 900 read "Teleporter".
    const Case cases[] = {
        {TRIGGER_BREAKAWAY, 2, 0, 0, 431, "Shootable", false},
        {TRIGGER_BREAKAWAY, 1, 0, 0, 431, "Non-solid", false},
        {TRIGGER_COUNTER, -7, 0, 0, 431, "Time (7)", false},
        {TRIGGER_COUNTER, 3, 0, 0, 431, "Count (3)", false},
        {TRIGGER_DISPENSER, 4, 0, 0, 431, "Spawns: 3", false},
        {TRIGGER_DOOR, -1, 0, 0, 431, "Move down", false},
        {TRIGGER_DOOR, 3, 0, 0, 431, "Open door", false},
        {TRIGGER_ELEVATOR, -2, 0, 0, 431, "Simple down", false},
        {TRIGGER_ENVDAMAGE, 4, 0, 0, 431, "Electric", false},
        {TRIGGER_ENVDAMAGE, -1, 0, 0, 431, "Unbreakable", false},
        {TRIGGER_FODDEROPT, 2, 0, 0, 431, "Powertool", false},
        {TRIGGER_FODDEROPT, 0, 0, 0, 431, "Tool #1", false},
        {TRIGGER_GUNCLOSET, 5, 0, 0, 431, "Guns 2-5", false},
        {TRIGGER_LAYER, -3, 0, 0, 431, "Frame: 3", false},
        {TRIGGER_MANHOLE, -2, 0, 0, 431, "Spawn left", false},
        {TRIGGER_SPAWNER, -1, 0, 0, 431, "No effect", false},
        {TRIGGER_SQUAD, 5, 0, 0, 431, "Spawn bottom", false},
        {TRIGGER_SHADOW, -3, 0, 0, 431, "Box from T-R", false},
        {TRIGGER_WATER, -1, 0, 0, 431, "Blood", false},
        {TRIGGER_WINDOW, 3, 0, 0, 431, "Unbreakable", false},
        {TRIGGER_DIALOGUE, 0, 1, 0, 432, "Player 2", false},
        {TRIGGER_DIALOGUE, 0, 2, 0, 432, "Non-player", false},
        {TRIGGER_DISPENSER, 1, 0, 0, 432, "Infinite", false},
        {TRIGGER_EXIT, 1, 0, 0, 432, "Exit field", false},
        {TRIGGER_HOLOGRAM, 1, 3, 0, 432, "Glass", false},
        {TRIGGER_LAYER, 0, -3, 0, 432, "Fullbright", false},
        {TRIGGER_TEXTAG, 1, 0, 0, 432, "Default", false},
        {TRIGGER_TEXTAG, 1, 4, 0, 432, "Layer: 3", false},
        {TRIGGER_SOUND, 1, 750, 0, 434, "Fade: 750", false},
        {TRIGGER_WATER, 0, -32, 0, 434, "Tide: -32", false},
        {TRIGGER_ALWAYS, 0, 0, 0, 431, "unchanged", false},
        {TRIGGER_AMBIENT, 1, 1, 0, 432, "Muted when off", true},
        {TRIGGER_AMBIENT, 0, 0, 0, 431, "Start inactive", true},
        {TRIGGER_BRICK, 0, 0, 0, 434, "Freefall", true},
        {TRIGGER_COOP1, -1, 0, 0, 431, "Start off", true},
        {TRIGGER_DELAY, -1, 0, 0, 431, "Start inactive", true},
        {TRIGGER_DELAY, 0, 0, 0, 431, "Start active", true},
        {TRIGGER_GAS, 0, 1, 0, 432, "Lethal", true},
        {TRIGGER_GUIDE, 1, 1, 0, 432, "Face left", true},
        {TRIGGER_PLAYER, 0, 1, 0, 432, "Player 2", true},
        {TRIGGER_PLATFORM, -1, 0, 0, 431, "Move left", true},
        {TRIGGER_SIGN, 1, 0, 0, 431, "Metal", true},
        {TRIGGER_TELEPORT, 0, 0, 0, 431, "Receiver", true},
        {TRIGGER_TELEPORT, -1, 0, 0, 431, "Teleporter", true},
        {TRIGGER_TELEPORT, 900, 0, 0, 431, "Teleporter", true},
        {TRIGGER_TEXBLOCK, 1, -2, 0, 434, "Horizontal", true},
        {TRIGGER_WINDOW, 0, 0, 0, 432, "unchanged", true},
    };
    for (const Case& c : cases) {
        numMapTriggers = 0;
        // The returned index is not needed: selecting the trigger is what the text functions
        // depend on.
        Selected(c.type, c.link, c.extra, c.number);
        EXPECT_EQ(c.word ? Option(c.command) : ValueText(c.command), c.want)
            << triggerTypes[c.type].name << " " << c.command;
    }
}

TEST_F(EditTriggerValuesTest, LevelValueTextsCutACopyAndNameTheRightAssist) {
    // 671 names the assist mapAssist counts from 1.
    ASSERT_GE(numEntityDefs, 4);
    // With two assists, mapAssist 2 means entityAssists[1], the turret. Both 0 and 3 fall outside
    // 1 to 2 and must read "NONE" and not index the table.
    numEntityAssists = 2;
    entityAssists[0].def = G_EntityIndex("grunt");
    entityAssists[1].def = G_EntityIndex("turret");
    mapAssist = 2;
    EXPECT_EQ(ValueText(671), "turret");
    mapAssist = 0;
    EXPECT_EQ(ValueText(671), "NONE");
    mapAssist = 3;
    EXPECT_EQ(ValueText(671), "NONE");

    // A theme name longer than 11 characters is cut for the panel only.
    Str_Copy(themes[1].name, "thunderstorm_night", sizeof(themes[1].name));
    // The 18 characters are cut to the first 8 plus three dots, 11 in all. The check on
    // themes[1].name guards against cutting the table's own string in place.
    themeCurrent = 1;
    EXPECT_EQ(ValueText(669), "thunders...");
    EXPECT_STREQ(themes[1].name, "thunderstorm_night");

    // This row has more room: 13 characters and the dots, 16 in all. The configured string must
    // likewise survive whole.
    Cfg_Set("map_fodderopt2", 0, "a_rather_long_entity_name");
    EXPECT_EQ(ValueText(674), "a_rather_long...");
    EXPECT_STREQ(Cfg_GetString("map_fodderopt2"), "a_rather_long_entity_name");

    // The two layers get different values in different fields, so a command that reads the wrong
    // layer or field shows up.
    mapLayers[1].driftX = -7;
    mapLayers[2].parallax = 4;
    EXPECT_EQ(ValueText(504), "-7");
    EXPECT_EQ(ValueText(511), "4");
    EXPECT_EQ(ValueText(600), "-1");
    // Below 500 the selected polygon's origin vertex, counted from 1.
    EXPECT_EQ(ValueText(420), "-1");
}

TEST_F(EditTriggerValuesTest, ThePanelShowsTheEntityAndFodderMembersItCanName) {
    int32_t grunt = G_EntityIndex("grunt");
    int32_t spawner = Selected(TRIGGER_SPAWNER, 0, 0, grunt);
    Str_Copy(mapTriggers[spawner].value, "grunt", MAP_TEXT_LENGTH);
    // The value text was set after Selected built the panel, so the panel is built again to show
    // it.
    Edit_TriggerPanel(spawner);
    EXPECT_THAT(PanelLabels(), HasSubstr("[grunt]"));
    EXPECT_EQ(editEntityClipboard.def, grunt);
    EXPECT_EQ(editPanelPreview, 1);

    // A definition number that names none: the label, no preview.
    mapTriggers[spawner].number = 5000;
    // The rebuild must also clear what the grunt left behind: the clipboard's definition goes to
    // -1 and the preview is switched off.
    Edit_TriggerPanel(spawner);
    EXPECT_EQ(editEntityClipboard.def, -1);
    EXPECT_EQ(editPanelPreview, 0);

    // The fodder list's members; a list the file names wrongly says so.
    int32_t squad = Selected(TRIGGER_SQUAD, 1, 10, 0);
    // The line break makes this match a label ending in the bare name; the spawner's "[grunt]"
    // would not satisfy it.
    EXPECT_THAT(PanelLabels(), HasSubstr("grunt\n"));
    mapTriggers[squad].number = 31;
    Edit_TriggerPanel(squad);
    EXPECT_THAT(PanelLabels(), HasSubstr("NO LIST"));
    // A negative member is no entity definition, so the panel must print a word for it and not
    // look up a name. The number goes back to 0 to select the changed list.
    fodderLists[0].members[0] = -3;
    mapTriggers[squad].number = 0;
    Edit_TriggerPanel(squad);
    EXPECT_THAT(PanelLabels(), HasSubstr("OPTION"));
}

TEST_F(EditTriggerValuesTest, ThePanelOffersFittingOnlyWhereATypeHasASize) {
    Selected(TRIGGER_TRIGGER, 0);
    EXPECT_GE(ButtonOf(417, EDIT_KIND_PLAIN), 0);
    numMapTriggers = 0;
    int32_t exit = Selected(TRIGGER_EXIT, 1, 0);
    EXPECT_EQ(ButtonOf(417, EDIT_KIND_PLAIN), -1);
    // The same exit gains a size once extra is 1, so the fitting button depends on the trigger's
    // fields as well as its type, and the panel has to be rebuilt to offer it.
    mapTriggers[exit].extra = 1;
    Edit_TriggerPanel(exit);
    EXPECT_GE(ButtonOf(417, EDIT_KIND_PLAIN), 0);
    numMapTriggers = 0;
    Selected(TRIGGER_ALWAYS, 0);
    EXPECT_EQ(ButtonOf(417, EDIT_KIND_PLAIN), -1);
}

}  // namespace
