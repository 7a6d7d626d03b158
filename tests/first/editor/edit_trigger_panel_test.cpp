// The first game's trigger panel and values, the type list, the multitap
// panel and the level properties, pressed through the editor's own button
// dispatch on the small editor level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/fodder.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/text/text.h"
#include "tests/first/editor/first_edit_fixture.h"
#include "tests/render/draw_recorder.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// Opens the editor on a small level and presses its panels' buttons through Edit_ButtonCommand,
// then checks the map data and the rebuilt buttons. A panel is a run of entries in editButtons
// starting at editBaseButtons, and the helpers search that run by command, kind or label. Building
// a panel rewrites these entries, so a pointer from Find or All describes the panel as it stood
// then and must be fetched again after a press. Setting map data directly does not refresh the
// buttons; the panel function has to be called for that.
class FirstEditorTriggerPanelTest : public FirstEditorTest {
protected:
    void SetUp() override {
        FirstEditorTest::SetUp();
        EnterEditor();
        ASSERT_EQ(editActive, 1);
        // The tests address triggers by fixed index, up to 3 and 4, so a different level stops
        // them here before they read the wrong ones.
        ASSERT_EQ(numMapTriggers, 5);
    }

    // The panel's button of that command (and kind, unless -1), or null.
    static const GuiItem* Find(int32_t command, int32_t kind = -1) {
        for (int32_t i = editBaseButtons; i < numEditButtons; i++) {
            // One command can belong to several buttons, such as the two arrows of a value, and
            // then the kind tells them apart. Without a kind the first match in table order wins.
            if (editButtons[i].param == command && (kind < 0 || editButtons[i].kind == kind)) {
                return &editButtons[i];
            }
        }
        return nullptr;
    }
    static const GuiItem* FindLabel(const std::string& label) {
        for (int32_t i = editBaseButtons; i < numEditButtons; i++) {
            if (label == editButtons[i].label) {
                return &editButtons[i];
            }
        }
        return nullptr;
    }
    // Collects in table order, so tests may rely on the order in which the panel was built.
    static std::vector<const GuiItem*> All(int32_t kind) {
        std::vector<const GuiItem*> found;
        for (int32_t i = editBaseButtons; i < numEditButtons; i++) {
            if (editButtons[i].kind == kind) {
                found.push_back(&editButtons[i]);
            }
        }
        return found;
    }
    // Presses the panel's button as the pointer does.
    static void Press(int32_t command, int32_t kind = -1) {
        const GuiItem* b = Find(command, kind);
        // A failed assertion leaves this helper but not the calling test, which records the
        // failure and runs on.
        ASSERT_NE(b, nullptr) << "no button " << command << " of kind " << kind;
        Edit_ButtonCommand(*b);
    }
    static std::string ValueText(int32_t command) {
        // A copy of the template with the command filled in is enough, so a value can be read even
        // when no button for it is on the panel.
        GuiItem b = guiItemTemplate;
        b.param = command;
        char text[GUI_STRING_LENGTH] = "?";
        Edit_ButtonValueText(text, b);
        return text;
    }
    // A GUI string's label as the strings store it.
    static std::string Glyphs(const char* text) {
        // The conversion works in place, so the text is first copied into a buffer of its own.
        char glyphs[GUI_STRING_LENGTH];
        Str_Copy(glyphs, text, sizeof(glyphs));
        GL_TextToGlyphs(glyphs);
        return glyphs;
    }
    // The level's crate.
    static int32_t Crate() {
        for (int32_t i = 0; i < numEntities; i++) {
            if (std::string(G_DefOf(entities[i]).name) == "crate") {
                return i;
            }
        }
        return -1;
    }
    // Trigger 0 made one of the type, selected with its panel up.
    static Trigger& Select(int32_t type, int32_t link = 0, int32_t extra = 0) {
        // The reference points into the trigger table and not at a button, so it stays good when
        // later presses rebuild the panel.
        Trigger& t = mapTriggers[0];
        t.type = type;
        t.link = link;
        t.extra = extra;
        // The class is cleared so that the link counts as the type's own value and not as a
        // reference to another object.
        t.linkClass = LNK_NONE;
        // Built last, because the buttons offered depend on the type and link just written.
        Edit_TriggerPanel(0);
        return t;
    }
};

TEST_F(FirstEditorTriggerPanelTest, TheValueArrowsStepWithinTheTypesLimitsAndSkipZeroWhereTheTypeDoes) {
    struct Case {
        const char* name;
        int32_t type, link, kind, want;
        const char* text;
    };
    // The link doubles as the type's value here. Types without a meaning for 0 step over it: an
    // elevator goes from -1 to 1, and a brick from 16 to -16 because its step is 16. A forbid's
    // arrows change the size and keep the sign, so up takes -2 to -3 and down stops at -1.
    const Case cases[] = {
        {"elevator up from -1 skips 0", TRIGGER_ELEVATOR, -1, EDIT_KIND_STEP_UP, 1, "Move up"},
        {"counter up from -1 rests on 0", TRIGGER_COUNTER, -1, EDIT_KIND_STEP_UP, 0, "Time (0)"},
        {"counter stops at 9", TRIGGER_COUNTER, 9, EDIT_KIND_STEP_UP, 9, "Count (9)"},
        {"forbid -2 up goes further out", TRIGGER_FORBID, -2, EDIT_KIND_STEP_UP, -3, "No: all"},
        {"forbid -2 down comes back in", TRIGGER_FORBID, -2, EDIT_KIND_STEP_DOWN, -1, "No: player"},
        {"forbid -1 down stays", TRIGGER_FORBID, -1, EDIT_KIND_STEP_DOWN, -1, "No: player"},
        {"door down from 1 skips 0", TRIGGER_DOOR, 1, EDIT_KIND_STEP_DOWN, -1, "Move down"},
        {"brick steps by 16 over 0", TRIGGER_BRICK, 16, EDIT_KIND_STEP_DOWN, -16, "Range: -16"},
        {"window stops at 3", TRIGGER_WINDOW, 3, EDIT_KIND_STEP_UP, 3, "Unbreakable"},
        {"water up to toxic", TRIGGER_WATER, 0, EDIT_KIND_STEP_UP, 1, "Toxic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trigger& t = Select(c.type, c.link);
        Press(EDIT_CMD_TARGET, c.kind);
        EXPECT_EQ(t.link, c.want);
        // Read after the press, so the text has to follow the new value.
        EXPECT_EQ(ValueText(EDIT_CMD_TARGET), c.text);
    }
}

TEST_F(FirstEditorTriggerPanelTest, ASignsButtonTogglesItsLinkAndTheOptionWordFollows) {
    Trigger& t = Select(TRIGGER_SIGN, 0);
    // The plain kind picks the toggle out from any arrows that share the command.
    const GuiItem* option = Find(EDIT_CMD_TARGET, EDIT_KIND_PLAIN);
    ASSERT_NE(option, nullptr);
    EXPECT_STREQ(option->label, "Electric");
    EXPECT_EQ(option->x, 250);
    Press(EDIT_CMD_TARGET, EDIT_KIND_PLAIN);
    EXPECT_EQ(t.link, 1);
    // Looked up afresh, since the earlier pointer belongs to the panel before the press.
    EXPECT_STREQ(Find(EDIT_CMD_TARGET, EDIT_KIND_PLAIN)->label, "Metal");
    Press(EDIT_CMD_TARGET, EDIT_KIND_PLAIN);
    EXPECT_EQ(t.link, 0);

    // A forbid's option reads its start state from the sign of its link.
    Select(TRIGGER_FORBID, -2);
    const GuiItem* start = Find(EDIT_CMD_SHADE_OR_VALUE, EDIT_KIND_PLAIN);
    ASSERT_NE(start, nullptr);
    EXPECT_STREQ(start->label, "Start inactive");
}

TEST_F(FirstEditorTriggerPanelTest, AnInformationComputerStepsOnlyThroughTheMessagesThereAre) {
    // Trigger 3 names message 0 of the level's one message.
    Edit_TriggerPanel(3);
    Trigger& t = mapTriggers[3];
    // Opening the panel copies the message's lines into consecutive text fields, line k into field
    // EDIT_FIELD_MESSAGE0 + k.
    EXPECT_STREQ(editTextFields[EDIT_FIELD_MESSAGE0], mapMessages[0].lines[0]);
    EXPECT_STREQ(editTextFields[EDIT_FIELD_MESSAGE0 + 1], mapMessages[0].lines[1]);
    // The eighth and last line checked. Text fields keep their field number where other buttons
    // keep a command, so the kind is needed to find them.
    ASSERT_NE(Find(EDIT_FIELD_MESSAGE0 + 7, EDIT_KIND_TEXT_FIELD), nullptr);
    EXPECT_EQ(Find(EDIT_FIELD_MESSAGE0 + 7, EDIT_KIND_TEXT_FIELD)->y, 30);
    // The increase arrow of its value stands closer.
    const GuiItem* up = Find(EDIT_CMD_TARGET, EDIT_KIND_STEP_UP);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->x - Find(EDIT_CMD_TARGET, EDIT_KIND_STEP_DOWN)->x, 110);

    Press(EDIT_CMD_TARGET, EDIT_KIND_STEP_UP);
    // With one message the highest index is 0, so the arrow has nowhere to go.
    EXPECT_EQ(t.link, 0);
    EXPECT_EQ(ValueText(EDIT_CMD_TARGET), "Info #0");
    // Raising the count alone is enough, as the limit is taken when the arrow is pressed. The
    // first press reaches 1 and the second stays there.
    numMapMessages = 2;
    Press(EDIT_CMD_TARGET, EDIT_KIND_STEP_UP);
    Press(EDIT_CMD_TARGET, EDIT_KIND_STEP_UP);
    EXPECT_EQ(t.link, 1);

    // With no message there is nothing to name: the value stays.
    numMapMessages = 0;
    Edit_TriggerPanel(3);
    Press(EDIT_CMD_TARGET, EDIT_KIND_STEP_DOWN);
    // The link keeps its 1 even though it names no message now, and the text says so without
    // showing a number.
    EXPECT_EQ(t.link, 1);
    EXPECT_EQ(ValueText(EDIT_CMD_TARGET), "No infos");
    // No message also means no lines to edit, so the text fields are left out.
    EXPECT_EQ(Find(EDIT_FIELD_MESSAGE0, EDIT_KIND_TEXT_FIELD), nullptr);
}

TEST_F(FirstEditorTriggerPanelTest, ALayersSmallNumberStepsWithinZeroToSixFromAStateThatIsNoNumber) {
    Trigger& t = Select(TRIGGER_LAYER);
    // A state that is not a number counts as 0, so one step up gives 1. Without that, stepping
    // would yield another non-number and no limit could catch it.
    t.state = std::nanf("");
    Press(EDIT_CMD_SMALL_VALUE, EDIT_KIND_STEP_UP);
    EXPECT_EQ(t.state, 1.0f);
    // The number is also kept as text in the trigger, and both forms have to change together.
    EXPECT_STREQ(t.value, "1");
    EXPECT_EQ(ValueText(EDIT_CMD_SMALL_VALUE), "Concrete");
    // Eight further steps from 1 would reach 9; the value stops at 6.
    for (int32_t k = 0; k < 8; k++) {
        Press(EDIT_CMD_SMALL_VALUE, EDIT_KIND_STEP_UP);
    }
    EXPECT_EQ(t.state, 6.0f);
    EXPECT_STREQ(t.value, "6");
    EXPECT_EQ(ValueText(EDIT_CMD_SMALL_VALUE), "Combined");
    t.state = INFINITY;
    Press(EDIT_CMD_SMALL_VALUE, EDIT_KIND_STEP_DOWN);
    // Infinity is read as 0 too, and a step down stays there. Had it been cut to the upper limit
    // first, the result would be 5.
    EXPECT_EQ(t.state, 0.0f);
    EXPECT_STREQ(t.value, "0");
}

TEST_F(FirstEditorTriggerPanelTest, TheTypeListHoldsTheFortyNineNamedTypesInSixColumns) {
    Edit_TriggerPanel(0);
    Press(EDIT_CMD_TRIGGER_TYPES);
    std::vector<const GuiItem*> entries = All(EDIT_KIND_TRIGGER_TYPE_LIST);
    // The 49 types and the Cancel entry, which comes first.
    ASSERT_EQ(entries.size(), 50u);
    EXPECT_EQ(entries[0]->param, EDIT_CMD_LIST_CANCEL);
    EXPECT_EQ(entries[0]->x, 180);
    EXPECT_EQ(entries[0]->y, 170);
    std::vector<int32_t> perColumn(6, 0);
    for (size_t k = 1; k < entries.size(); k++) {
        const GuiItem* e = entries[k];
        // Two type numbers have no place in the list, so the entries do not run through the type
        // numbers without a gap.
        EXPECT_NE(e->param, EDIT_CMD_TRIGGER_TYPE0 + TRIGGER_TYPE4);
        EXPECT_NE(e->param, EDIT_CMD_TRIGGER_TYPE0 + TRIGGER_UNLINKED_TERMINAL);
        EXPECT_GE(e->y, 18);
        // Columns are 100 wide and start at 180, so x 380 falls in column 2. The division rounds,
        // and the comparison after it makes sure that the entry stands exactly on its column.
        int32_t column = (e->x - 180) / 100;
        ASSERT_TRUE(column >= 0 && column < 6) << e->label;
        EXPECT_EQ(e->x, 180 + 100 * column);
        perColumn[column]++;
    }
    // The counts add up to 49. The first column holds fewer than the next because Cancel stands at
    // its top, with the first type below it at 132.
    EXPECT_EQ(perColumn, (std::vector<int32_t>{7, 9, 9, 9, 9, 6}));
    EXPECT_EQ(entries[1]->y, 132);
    EXPECT_STREQ(entries[1]->label, "always");
    EXPECT_STREQ(entries.back()->label, "window");

    // Cancel goes back to the trigger unchanged; an entry sets the type
    // with its defaults.
    Press(EDIT_CMD_LIST_CANCEL);
    EXPECT_EQ(mapTriggers[0].type, TRIGGER_ALWAYS);
    EXPECT_EQ(Find(EDIT_CMD_TRIGGER_TYPES, EDIT_KIND_HEADER) != nullptr, true);
    // A leftover link gives the type change something to replace; it must not survive as a door's
    // value.
    mapTriggers[0].linkClass = LNK_TRIGGER;
    mapTriggers[0].link = 3;
    // Cancel closed the list, so it has to be opened again before an entry can be pressed.
    Press(EDIT_CMD_TRIGGER_TYPES);
    // An entry's command is the base plus the type number.
    Press(EDIT_CMD_TRIGGER_TYPE0 + TRIGGER_DOOR);
    const Trigger& t = mapTriggers[0];
    EXPECT_EQ(t.type, TRIGGER_DOOR);
    // A door starts with a link of 1, its own value, so the class is back to none as well.
    EXPECT_EQ(t.link, 1);
    EXPECT_EQ(t.linkClass, LNK_NONE);
    EXPECT_EQ(t.xMin, 100);
    EXPECT_EQ(t.yMax, 160);
    EXPECT_STREQ(editStatus, "Trigger set to door");
    ASSERT_NE(Find(EDIT_CMD_TRIGGER_TYPES, EDIT_KIND_HEADER), nullptr);
    EXPECT_STREQ(Find(EDIT_CMD_TRIGGER_TYPES, EDIT_KIND_HEADER)->label, "door [#0]");
}

TEST_F(FirstEditorTriggerPanelTest, TheLinkLineNamesWhatTheTriggerLinksToAndNoneForALinkOutOfRange) {
    int32_t crate = Crate();
    ASSERT_GE(crate, 0);
    std::string crateLine = "LNK: #" + std::to_string(crate) + " [crate]";
    numMapMultitaps = 1;
    mapMultitaps[0].count = 2;
    struct Case {
        int32_t linkClass, link;
        const char* line;
    };
    // Links are one-based and their sign is left out of the line, so 4 shows #3 and -5 shows #4.
    // The last three cases point past their tables; numEntities + 1 is the nearest such number for
    // entities.
    const Case cases[] = {
        {LNK_TRIGGER, 4, "LNK: #3 (infocomp)"},
        {LNK_TRIGGER, -5, "LNK: #4 (brick)"},
        {LNK_ENTITY, crate + 1, crateLine.c_str()},
        {LNK_MTAP, 1, "LNK: #0 (2 LNK Multitap)"},
        {LNK_TRIGGER, 99, "LNK: No target!"},
        {LNK_MTAP, 7, "LNK: No target!"},
        {LNK_ENTITY, numEntities + 1, "LNK: No target!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Trigger& t = mapTriggers[0];
        // Set directly and not through Select, which would clear the class.
        t.linkClass = c.linkClass;
        t.link = c.link;
        Edit_TriggerPanel(0);
        const GuiItem* line = FindLabel(c.line);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->kind, EDIT_KIND_LABEL);
        EXPECT_EQ(line->x, 250);
        EXPECT_EQ(line->y, 40);
        // A level with a multitap offers to link to it.
        EXPECT_NE(Find(EDIT_CMD_MULTITAP_LIST), nullptr);
    }
    numMapMultitaps = 0;
    Edit_TriggerPanel(0);
    // With no multitap left, the button that opens their list goes away.
    EXPECT_EQ(Find(EDIT_CMD_MULTITAP_LIST), nullptr);
}

TEST_F(FirstEditorTriggerPanelTest, TheFitButtonIsOfferedOnlyWhereTheTypeHasASize) {
    struct Case {
        int32_t type, link;
        bool fit;
    };
    // For an exit the answer depends on the link as well as the type: 1 has a size to fit and 0
    // has none.
    const Case cases[] = {
        {TRIGGER_DOOR, 1, true},    {TRIGGER_EXIT, 1, true},   {TRIGGER_EXIT, 0, false},
        {TRIGGER_ALWAYS, 0, false}, {TRIGGER_WATER, 0, false}, {TRIGGER_TICKER, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.link);
        Select(c.type, c.link);
        EXPECT_EQ(Find(EDIT_CMD_FIT_TRIGGER) != nullptr, c.fit);
        // Every trigger can be nudged.
        EXPECT_NE(Find(EDIT_CMD_NUDGE_UP, EDIT_KIND_NUDGE), nullptr);
    }
}

TEST_F(FirstEditorTriggerPanelTest, AFodderListShowsTwelveMembersAtMostAndNamesWhatItCannotShow) {
    ASSERT_GE(Crate(), 0);
    // List members are definition indices, so the crate entity is used here just to find its
    // definition.
    int32_t crate = entities[Crate()].defIndex;
    FodderList& list = fodderLists[0];
    list.count = 14;
    for (int32_t k = 0; k < 14; k++) {
        list.members[k] = crate;
    }
    // A number that names no definition, placed at row 7 to show that a bad member keeps its row.
    list.members[7] = 9999;
    // The link is one-based: 1 selects fodderLists[0].
    Select(TRIGGER_FODDER, 1);
    std::vector<const GuiItem*> rows;
    for (const GuiItem* label : All(EDIT_KIND_LABEL)) {
        // Member rows start at x 360; labels further left do not belong to the list.
        if (label->x >= 360) {
            rows.push_back(label);
        }
    }
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0]->x, 360);
    EXPECT_EQ(rows[0]->y, 170);
    // A column has six rows, 20 apart from 170 down to 70, so the seventh member opens the second
    // column at 510.
    EXPECT_EQ(rows[5]->y, 70);
    EXPECT_EQ(rows[6]->x, 510);
    EXPECT_EQ(rows[6]->y, 170);
    EXPECT_STREQ(rows[0]->label, "crate");
    EXPECT_EQ(rows[7]->label, Glyphs("UNKNOWN"));
    // The text gives the full length of 14, although twelve rows are shown.
    EXPECT_EQ(ValueText(EDIT_CMD_TARGET), "1 [x14]");

    // A list number that names no list, and an empty list.
    Select(TRIGGER_FODDER, 40);
    EXPECT_EQ(ValueText(EDIT_CMD_TARGET), "40 [x0]");
    ASSERT_EQ(All(EDIT_KIND_LABEL).size(), 1u);
    EXPECT_EQ(All(EDIT_KIND_LABEL)[0]->x, 360);
    EXPECT_EQ(All(EDIT_KIND_LABEL)[0]->label, Glyphs("NO_LIST"));
    list.count = 0;
    Select(TRIGGER_FODDER, 1);
    ASSERT_EQ(All(EDIT_KIND_LABEL).size(), 1u);
    EXPECT_EQ(All(EDIT_KIND_LABEL)[0]->label, Glyphs("EMPTY_LIST"));
    list.count = 2;
    // A negative index must be caught as well as one that is too large.
    list.members[1] = -1;
    Select(TRIGGER_FODDER, 1);
    ASSERT_EQ(All(EDIT_KIND_LABEL).size(), 2u);
    EXPECT_EQ(All(EDIT_KIND_LABEL)[1]->label, Glyphs("UNKNOWN"));
    // The lists are global, so this one is emptied again for whatever runs next.
    list.count = 0;
}

TEST_F(FirstEditorTriggerPanelTest, ASelectedFanShowsItsWheelStandingStillBesideThePanel) {
    ASSERT_GE(glWorldSprites[WORLD_SPRITE_FAN], 0);
    // Six frames make three pairs, so the second pair that a link of 2 asks for exists.
    glSprites[glWorldSprites[WORLD_SPRITE_FAN]].numFrames = 6;
    DrawRecorder::Install();
    auto wheelFrames = [] {
        std::vector<DrawCall> frames;
        for (const DrawCall& c : DrawRecorder::Find("spriteFrame")) {
            // Other sprites are drawn in the same pass, so the wheel is recognised by its
            // position. Arguments 0 to 3 are frame, x, y and angle.
            if (c.args[1] == 672.0 && c.args[2] == 100.0) {
                frames.push_back(c);
            }
        }
        return frames;
    };
    Select(TRIGGER_FAN, 2);
    EXPECT_EQ(editPanelPreview, 1);
    // Drops what was drawn so far, so that the count of two covers this single draw.
    DrawRecorder::Clear();
    Edit_Draw(true);
    std::vector<DrawCall> frames = wheelFrames();
    ASSERT_EQ(frames.size(), 2u);
    // The second pair of frames for a link of 2; the wheel at 45 degrees,
    // its hub upright.
    EXPECT_EQ(frames[0].args[0], 2.0);
    EXPECT_EQ(frames[0].args[3], 45.0);
    EXPECT_EQ(frames[1].args[0], 3.0);
    EXPECT_EQ(frames[1].args[3], 0.0);

    Select(TRIGGER_DOOR, 1);
    DrawRecorder::Clear();
    Edit_Draw(true);
    // Selecting another type has to take the preview away again.
    EXPECT_TRUE(wheelFrames().empty());
}

TEST_F(FirstEditorTriggerPanelTest, AMultitapOfEightTargetsShowsTwoColumnsOfFour) {
    numMapMultitaps = 1;
    Multitap& tap = mapMultitaps[0];
    tap.count = 8;
    for (int32_t k = 0; k < 8; k++) {
        tap.kinds[k] = LNK_TRIGGER;
        // The remainder keeps the targets within the level's five triggers. Targets are
        // zero-based, so target 3 appears below as #3.
        tap.targets[k] = k % 5;
    }
    editSelMultitap = 0;
    Edit_MultitapPanel();
    ASSERT_NE(FindLabel("8 LNK Multitap"), nullptr);
    for (int32_t slot = 0; slot < 8; slot++) {
        // A slot's unlink button has the first unlink command plus the slot number.
        const GuiItem* unlink = Find(EDIT_CMD_UNLINK_FIRST + slot);
        ASSERT_NE(unlink, nullptr);
        EXPECT_EQ(unlink->x, slot < 4 ? 360 : 620);
        // Slots 0 to 3 fill the left column downwards and 4 to 7 the right one: slot 5 stands at x
        // 620 and y 90 - 20 = 70.
        EXPECT_EQ(unlink->y, 90 - 20 * (slot % 4));
    }
    EXPECT_NE(FindLabel("#3: [infocomp]"), nullptr);
    // The panel ends with the add button: L links to this multitap.
    EXPECT_EQ(editButtons[numEditButtons - 1].param, EDIT_CMD_MULTITAP_ADD);
}

// Reuses the helpers above but starts on the level properties page. The base set-up has to come
// first, as it enters the editor whose mode is then changed.
class FirstEditorPropertiesTest : public FirstEditorTriggerPanelTest {
protected:
    void SetUp() override {
        FirstEditorTriggerPanelTest::SetUp();
        Edit_SetMode(EDIT_MODE_PROPERTIES);
    }
};

TEST_F(FirstEditorPropertiesTest, EveryPressRebuildsThePageSoTheValuesShowAtOnce) {
    // The fodder rain's button names the value.
    const char* words[] = {"FROM_ABOVE", "FROM_SIDES", "FROM_BOTH", "FROM_ABOVE"};
    mapFodderRain = 0;
    // The variable was set behind the panel's back, so the page is rebuilt by hand once; after
    // that the presses do it.
    Edit_PropertiesPanel();
    for (const char* word : words) {
        // Fetched anew in every round, because the press at the end of the last one rebuilt the
        // buttons.
        const GuiItem* rain = Find(EDIT_CMD_FODDER_RAIN);
        ASSERT_NE(rain, nullptr);
        EXPECT_EQ(rain->label, Glyphs(word)) << mapFodderRain;
        Press(EDIT_CMD_FODDER_RAIN);
    }

    // Two themes, the second with a name longer than the button shows.
    Str_Copy(themes[0].name, "dry", THEME_TEXT_LENGTH);
    Str_Copy(themes[1].name, "flooded_basement", THEME_TEXT_LENGTH);
    numThemes = 2;
    themeCurrent = 0;
    Edit_PropertiesPanel();
    Press(EDIT_CMD_THEME, EDIT_KIND_STEP_UP);
    EXPECT_EQ(themeCurrent, 1);
    // Long names are cut for the display: eight characters and three dots. The theme's own name is
    // not shortened.
    EXPECT_EQ(ValueText(EDIT_CMD_THEME), "flooded_...");
    Press(EDIT_CMD_THEME, EDIT_KIND_STEP_UP);
    // The theme stops at the last one and does not wrap, unlike the fodder rain.
    EXPECT_EQ(themeCurrent, 1);

    // A text typed but not confirmed is lost on the next press.
    Str_Copy(editTextFields[EDIT_FIELD_NEXT], "half-typed", EDIT_FIELD_LENGTH);
    // An unrelated button is enough, as the rebuild fills the fields from the stored settings
    // again.
    Press(EDIT_CMD_INTERIOR);
    EXPECT_STREQ(editTextFields[EDIT_FIELD_NEXT], Cfg_GetString("map_nextmap"));
}

TEST_F(FirstEditorPropertiesTest, TheBottomBlockShowsTheFodderListOrTheStatistics) {
    // Activation shows the level's fodder list; this level has none.
    mapFodderList = 0;
    Edit_PropertiesPanel();
    const GuiItem* none = nullptr;
    for (const GuiItem* label : All(EDIT_KIND_LABEL)) {
        // The label is found by its place, where the list's block begins, so that its text can be
        // checked separately.
        if (label->x == 180 && label->y == 130) {
            none = label;
        }
    }
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->label, Glyphs("NO_LIST"));

    // The same command switches the block between the two views and back, which is why it must
    // still be offered afterwards.
    Press(EDIT_CMD_STATISTICS);
    EXPECT_EQ(editShowProperties, 0);
    ASSERT_NE(FindLabel("Triggers:"), nullptr);
    EXPECT_NE(FindLabel("5/512"), nullptr);
    EXPECT_NE(FindLabel("1/256"), nullptr);
    // 768 polygons and 70 multitaps are the limits at which the paste and add commands stop too.
    EXPECT_NE(FindLabel("0/768 (0 points)"), nullptr);
    EXPECT_NE(FindLabel("0/70 (0 links)"), nullptr);
    const GuiItem* back = Find(EDIT_CMD_STATISTICS);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->x + back->w, 770);
}

TEST_F(FirstEditorPropertiesTest, TheLayersPageListsFifteenLayersWithTheModesOfTheFirstThree) {
    // The main page: three detailed rows, their mode buttons on the row of
    // numbers.
    for (int32_t layer = 0; layer < 3; layer++) {
        EXPECT_NE(Find(EDIT_FIELD_LAYER0 + layer, EDIT_KIND_TEXT_FIELD), nullptr);
        // A layer owns four consecutive value commands, so number n of a layer is at 4 * layer +
        // n; the fourth of layer 2 is at 11.
        EXPECT_NE(Find(EDIT_CMD_LAYER_VALUE0 + 4 * layer + 3, EDIT_KIND_STEP_DOWN), nullptr);
    }
    EXPECT_EQ(Find(EDIT_FIELD_LAYER0 + 3, EDIT_KIND_TEXT_FIELD), nullptr);
    // The mode of a detailed layer stands on its picture's row, clear of
    // the numbers' arrows below; the menu's drawing shows a number between
    // its arrows, the increase arrow naming its partner in the panel.
    const GuiItem* mode0 = Find(0, EDIT_KIND_PLAIN);
    ASSERT_NE(mode0, nullptr);
    EXPECT_EQ(mode0->y, Find(EDIT_FIELD_LAYER0, EDIT_KIND_TEXT_FIELD)->y);
    const GuiItem* driftUp = Find(EDIT_CMD_LAYER_VALUE0 + 2, EDIT_KIND_STEP_UP);
    ASSERT_NE(driftUp, nullptr);
    EXPECT_EQ(driftUp->aux, -1);
    // The button's id is its index in the table, and -1 in aux is paired with the entry two places
    // before it, the decrease arrow of the same value.
    EXPECT_EQ(editButtons[driftUp->id - 2].param, EDIT_CMD_LAYER_VALUE0 + 2);
    mapLayers[1].offset = 40;
    // Command 4 is the first number of layer 1, its offset. The value text reads the map directly,
    // so no rebuild is needed.
    EXPECT_EQ(ValueText(EDIT_CMD_LAYER_VALUE0 + 4), "40");

    Press(EDIT_CMD_LAYER_PAGE);
    EXPECT_EQ(editLayerPage, 1);
    for (int32_t layer = 0; layer < 15; layer++) {
        const GuiItem* field = Find(EDIT_FIELD_LAYER0 + layer, EDIT_KIND_TEXT_FIELD);
        ASSERT_NE(field, nullptr) << layer;
        // Rows are 19 apart, from 501 for layer 0 down to 235 for layer 14.
        EXPECT_EQ(field->y, 520 - 19 * (layer + 1));
        EXPECT_NE(Find(EDIT_FIELD_LAYER0 + layer, EDIT_KIND_BROWSE), nullptr);
    }
    // The page has no room for the four numbers, so their arrows must be gone from it.
    EXPECT_EQ(Find(EDIT_CMD_LAYER_VALUE0), nullptr);
    // The mode is set to a known start and the page rebuilt, so that one press leads to 1 and its
    // word.
    mapLayers[0].mode = 0;
    Edit_PropertiesPanel();
    const GuiItem* mode = Find(0, EDIT_KIND_PLAIN);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->x, 690);
    Press(0, EDIT_KIND_PLAIN);
    EXPECT_EQ(mapLayers[0].mode, 1);
    EXPECT_EQ(Find(0, EDIT_KIND_PLAIN)->label, Glyphs("FADE"));
    // The first three layers have mode buttons; -3 would be the parameter of a fourth.
    EXPECT_EQ(Find(-3, EDIT_KIND_PLAIN), nullptr);
    ASSERT_NE(Find(EDIT_CMD_LAYER_PAGE), nullptr);
    // The button that leads back stands 22 below the last row: 235 - 22 = 213.
    EXPECT_EQ(Find(EDIT_CMD_LAYER_PAGE)->y, 520 - 19 * 15 - 22);
}

}  // namespace
