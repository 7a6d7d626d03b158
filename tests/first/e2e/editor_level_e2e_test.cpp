// Runs the real plixo in developer mode on a copy of the first demo level:
// draws a door, a button linked to it with L, an exit and an information
// computer with a message, a multitap of two links, sets the theme and the
// next level on the properties page, saves; then plays the saved level
// from the start: the button opens the door and the exit leads on to the
// next level.
#include <gmock/gmock.h>

#include <sstream>
#include <string>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "tests/first/e2e/level_walker.h"
#include "tests/support/test_support.h"

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstEditorLevelE2e : public FirstWalkFixture {
protected:
    // Where the program puts a button: the run folder's editor strings
    // and font widths measure it as the program does.
    static void MeasureLikeTheProgram() {
        ASSERT_TRUE(Script_Load("data/script/gui/editor.txt", SCRIPT_PLAIN));
        std::istringstream graphics(ReadTextFile("data/script/game/graphics.txt"));
        std::string line;
        while (std::getline(graphics, line)) {
            if (line.rfind("FONTW ", 0) == 0) {
                GL_ParseFontWidths(line.c_str());
            }
        }
        editBaseButtons = 0;
    }
    // The x of a step pair's increase arrow (second true) or decrease
    // arrow, its label key at x with the increase arrow offset by gap.
    static int32_t ArrowX(int32_t x, const char* key, int32_t gap, bool second) {
        numEditButtons = 0;
        Edit_AddButton(x, 0, key, EDIT_KIND_STEP_DOWN, 0);
        Edit_AddButton(gap, 0, key, EDIT_KIND_STEP_UP, 0);
        return editButtons[second ? 1 : 0].x;
    }
    // The place of a trigger type in the type list: seven in the first
    // column, nine in each after it, the unnamed types 4 and 11 left out.
    static void TypeEntry(int32_t type, int32_t* x, int32_t* y) {
        int32_t i = type - 1 - (type > 4 ? 1 : 0) - (type > 11 ? 1 : 0);
        if (i < 7) {
            *x = 180;
            *y = 132 - 19 * i;
        } else {
            *x = 180 + 100 * (1 + (i - 7) / 9);
            *y = 170 - 19 * ((i - 7) % 9);
        }
    }
};

TEST_F(FirstEditorLevelE2e, ALevelEditedInTheEditorIsSavedAndPlayedThrough) {
    const std::string path = "data/script/maps/Edited.map";
    const std::string original = ReadTextFile("data/script/maps/Level_1-A.map");
    ASSERT_THAT(original, HasSubstr("ENTITY_SET player -300 0 0 0\n"));
    ASSERT_THAT(original, HasSubstr("CVAR map_scheme outside\n"));
    WriteTextFile(path, original);
    MeasureLikeTheProgram();
    const int32_t themeUpX = ArrowX(400, "*prop_scheme", 150, true);

    X11Probe probe;
    unsigned long window = StartInEditor(probe, "Edited");
    ASSERT_NE(window, 0u) << ReadLog();
    auto settle = [&] { ASSERT_TRUE(Settle(probe)) << ReadLog(); };
    auto tap = [&](const char* key) {
        probe.TapKey(window, key);
        settle();
    };
    ASSERT_TRUE(EditorPointerToCorner(probe, window)) << ReadLog();
    auto pointAt = [&](int x, int y) { ASSERT_TRUE(MovePointerTo(probe, window, x, y)) << ReadLog(); };
    // Home puts the start point (-300, 0) at (400, 400) of the virtual
    // screen.
    tap("Home");
    auto pointAtMap = [&](int x, int y) { pointAt(x + 700, y + 400); };
    auto click = [&](int x, int y) {
        pointAt(x, y);
        probe.PointerButton(1, true);
        settle();
        probe.PointerButton(1, false);
        settle();
    };
    // A trigger's box by two corners, then its type from the list its
    // panel's title opens.
    auto trigger = [&](int x1, int y1, int x2, int y2, int type) {
        pointAtMap(x1, y1);
        tap("t");
        pointAtMap(x2, y2);
        tap("t");
        click(190, 176);
        int32_t x = 0, y = 0;
        TypeEntry(type, &x, &y);
        click(x + 8, y + 5);
    };

    // The level has 29 triggers: the door is 29, the button 30.
    trigger(-160, 128, -144, 0, TRIGGER_DOOR);
    trigger(-272, 80, -208, 0, TRIGGER_TRIGGER);
    // The button still selected, L on the door links them.
    pointAtMap(-152, 64);
    tap("l");
    // An exit that asks for the use key, its value one step up.
    trigger(-128, 128, 0, 0, TRIGGER_EXIT);
    click(406, 45);
    // An information computer left of the start with a new message.
    trigger(-384, 112, -320, 0, TRIGGER_INFOCOMP);
    click(258, 65);
    // The first line's field, right of the panel's title.
    click(600, 176);
    for (const char* key : {"h", "e", "l", "l", "o"}) {
        tap(key);
    }
    tap("Return");
    // A new multitap (the level has one), linked to the door and the sign.
    tap("m");
    click(188, 135);
    pointAtMap(-152, 64);
    tap("l");
    pointAtMap(-236, 104);
    tap("l");
    std::string editing = TakeScreenshot(probe, window);

    // The properties: the next theme, and the next level from the list of
    // levels (Edited, Level_1-A, Level_1-B, Level_1-C).
    tap("F3");
    std::string properties = TakeScreenshot(probe, window);
    click(themeUpX + 8, 265);
    click(572, 487);
    click(38, 410);
    std::string chosen = TakeScreenshot(probe, window);
    tap("F1");

    // Control stays down until the save is logged.
    probe.SendKey(window, "Control_L", true);
    bool saved = TapUntilLogged(probe, window, "s", "\t- Writing level Edited", 1);
    probe.SendKey(window, "Control_L", false);
    ASSERT_TRUE(saved) << ReadLog();
    std::string written = original;
    WaitUntil([&] { return (written = ReadTextFile(path)) != original; });
    KeepShot(editing, "first_editor_level_objects");
    KeepShot(properties, "first_editor_level_properties");
    KeepShot(chosen, "first_editor_level_properties_set");
    std::string editLog = ReadLog();

    EXPECT_THAT(written, HasSubstr("TRIGGER -160 128 -144 0 1 door NULL NONE 0\n")) << written;
    EXPECT_THAT(written, HasSubstr("TRIGGER -272 80 -208 0 30 trigger NULL LNK_TRIGGER 0\n")) << written;
    EXPECT_THAT(written, HasSubstr("TRIGGER -128 128 0 0 1 exit NULL NONE ")) << written;
    EXPECT_THAT(written, HasSubstr("TRIGGER -384 112 -320 0 2 infocomp ")) << written;
    EXPECT_THAT(written, ContainsRegex("MESSAGE_LINE [Hh][Ee][Ll][Ll][Oo]\n")) << written;
    EXPECT_THAT(written, HasSubstr("MULTITAP\nLINK 29 LNK_TRIGGER\nLINK 0 LNK_TRIGGER\nMULTITAP_END\n")) << written;
    EXPECT_THAT(written, HasSubstr("CVAR map_nextmap Level_1-C\n")) << written;
    EXPECT_THAT(written, HasSubstr("CVAR map_scheme ")) << written;
    EXPECT_THAT(written, Not(HasSubstr("CVAR map_scheme outside\n"))) << written;
    EXPECT_THAT(editLog, Not(HasSubstr("No corresponding GUI string found")));

    // Leaving the editor plays the saved level from its file, from the
    // start: walking right with the use key, the button opens the door and
    // the exit ends the level; the way on from the intermission loads the
    // level chosen.
    ASSERT_TRUE(TapUntilLogged(probe, window, "F6", "Ending Developer Mode...", 1)) << ReadLog();
    ASSERT_TRUE(WaitForLogCount("\t- Loading level Edited", 3)) << ReadLog();
    // The level fades in over its first second of play.
    ASSERT_TRUE(WaitForPlay(1500)) << ReadLog();
    std::string start = TakeScreenshot(probe, window);
    ASSERT_FALSE(start.empty()) << ReadLog();
    KeepShot(start, "first_editor_level_played");
    Walk walk;
    walk.rounds = 40;
    walk.shotAt = 0;
    walk.shotName = "first_editor_level_door";
    ASSERT_TRUE(WalkRightUntil(probe, window, "\t- Loading sequence intermission", 1, walk)) << ReadLog();
    ASSERT_TRUE(TapUntilLogged(probe, window, "Return", "\t- Loading level Level_1-C", 1)) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    ExpectInOrder({"\t- Loading level Edited", "\t- Loading sequence intermission", "\t- Loading level Level_1-C"});
}

}  // namespace
