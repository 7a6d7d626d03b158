// Runs the real plixo in developer mode and builds a level from an empty
// file with the editor's keys, pointer and palette: the start point, a
// floor line under a box polygon, an item and an enemy; saves it, reads
// the file, and plays it.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "tests/support/editor_session.h"
#include "tests/support/test_support.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstEditorBuildE2e : public EditorSessionFixture {
protected:
    FirstEditorBuildE2e() : EditorSessionFixture("plixo") {}

    // The log's warnings from the line on.
    static std::string WarningsFrom(const std::string& log, const std::string& from) {
        std::string warnings;
        size_t at = std::min(log.find(from), log.size());
        while ((at = log.find("WARNING", at)) != std::string::npos) {
            size_t end = std::min(log.find('\n', at), log.size());
            warnings += log.substr(at, end - at) + "\n";
            at = end;
        }
        return warnings;
    }
};

TEST_F(FirstEditorBuildE2e, ALevelBuiltFromNothingIsSavedReloadedAndPlayed) {
    const std::string level = "data/script/maps/Built.map";
    const std::string original = "//PLIXO_START\nCVAR map_scheme hall\nCVAR snd_song off\nPLIXO_END\n";
    WriteTextFile(level, original);
    // From the lower left corner of the virtual screen. The empty level's
    // start point lies at (0, 0): the view shows a map point (x, y) at
    // (x + 400, y + 400).
    ASSERT_TRUE(StartSession("Built", 400, 400)) << ReadLog();
    // The selection's header (its definition's name at (180, 170)) opens
    // the palette of its category; entries stand 19 apart from (180, 170)
    // down.
    auto choose = [&](int row) { Click(190, 176 - 19 * row); };
    auto fromPalette = [&](int row) {
        Click(190, 176);
        choose(row);
    };

    // The start point, moved and given the player from its palette.
    TapAtMap("Insert", -160, 16);
    Click(-160 + 400, 16 + 400);
    fromPalette(0);
    // The floor line.
    TapAtMap("space", -288, 0);
    TapAtMap("space", 352, 0);
    // An item (the palette's first, ammo_cell) and an enemy (its second
    // one, grunt): with no type chosen yet, each key opens the palette of
    // its kind, and the choice is placed where the key was pressed.
    TapAtMap("i", 96, 16);
    choose(0);
    TapAtMap("e", 320, 16);
    choose(1);
    // The ground under the floor, a box polygon.
    Tap("F2");
    TapAtMap("t", -288, 0);
    TapAtMap("t", 352, -64);
    Tap("F1");
    std::string editing = TakeScreenshot(probe, window);
    ASSERT_FALSE(editing.empty()) << ReadLog();
    KeepShot(editing, "first_editor_built_level");

    // Control stays down until the save is logged.
    probe.SendKey(window, "Control_L", true);
    bool saved = TapUntilLogged(probe, window, "s", "\t- Writing level Built", 1);
    probe.SendKey(window, "Control_L", false);
    ASSERT_TRUE(saved) << ReadLog();
    std::string file = original;
    for (int k = 0; k < 1500 && file == original; k++) {
        Settle();
        file = ReadTextFile(level);
    }
    EXPECT_THAT(file, HasSubstr("LINEDEF -288 0 352 0 0\n")) << file;
    EXPECT_THAT(file, HasSubstr("POLYPOINT -288 0\nPOLYPOINT 352 0\nPOLYPOINT 352 -64\nPOLYPOINT -288 -64\n"))
        << file;
    EXPECT_THAT(file, HasSubstr("ENTITY_SET player -160 16 ")) << file;
    EXPECT_THAT(file, HasSubstr("ENTITY_SET ammo_cell 96 16 ")) << file;
    EXPECT_THAT(file, HasSubstr("ENTITY_SET grunt 320 16 ")) << file;

    // Ctrl+L reads the saved file back into the editor; F6 then plays it
    // from its file.
    probe.SendKey(window, "Control_L", true);
    bool reloaded = TapUntilLogged(probe, window, "l", "\t- Loading level Built", 3);
    probe.SendKey(window, "Control_L", false);
    ASSERT_TRUE(reloaded) << ReadLog();
    ASSERT_TRUE(TapUntilLogged(probe, window, "F6", "Ending Developer Mode...", 1)) << ReadLog();
    ASSERT_TRUE(WaitForLogCount("\t- Loading level Built", 4)) << ReadLog();

    // A player on the floor stands still and the view with him; one who
    // fell through would drag the view along. Two pictures in a row that
    // match show him standing.
    std::string previous = TakeScreenshot(probe, window);
    std::string standing = ShotWhen(probe, window, [&](const std::string& path) {
        bool still = !previous.empty() && DifferentShare(previous, path) < 0.002;
        previous = path;
        return still;
    });
    ASSERT_FALSE(standing.empty()) << ReadLog();
    KeepShot(standing, "first_editor_built_level_played");
    probe.SendKey(window, "d", true);
    double moved = 0.0;
    std::string walked = ShotWhen(probe, window, [&](const std::string& path) {
        moved = DifferentShare(standing, path);
        return moved > 0.02;
    });
    probe.SendKey(window, "d", false);
    KeepShot(walked, "first_editor_built_level_walked");
    EXPECT_GT(moved, 0.02);
    EXPECT_EQ(EndWithControlX(), 0);

    ExpectInOrder({"Starting Developer Mode...", "\t- Writing level Built", "Ending Developer Mode...",
                   "Starting new game...", "\t- Loading level Built"});
    // The empty file may warn that it has no player; from the editor on,
    // nothing may.
    std::string log = ReadLog();
    EXPECT_EQ(WarningsFrom(log, "Starting Developer Mode..."), "") << log;
    EXPECT_THAT(log, Not(HasSubstr("ERROR")));
}

}  // namespace
