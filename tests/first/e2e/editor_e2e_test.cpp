// Runs the real plixo in developer mode: F6 enters the editor and leaves
// it again, and the editor saves an unedited level as it was.
#include <gmock/gmock.h>

#include <string>

#include "tests/support/program_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstEditorE2e : public ProgramFixture {
protected:
    FirstEditorE2e() : ProgramFixture("plixo") {}

    // The share of a screenshot's pixels in the grey of the editor's grid
    // (0.2 of full): the game's own pictures have next to none of it.
    static double GridShare(const std::string& shot) {
        std::string data = ReadTextFile(shot);
        if (data.size() < 18) {
            return 0.0;
        }
        size_t start = 18 + (unsigned char)data[0];
        size_t pixels = 0, grid = 0;
        for (size_t k = start; k + 2 < data.size() - 26; k += 3, pixels++) {
            int b = (unsigned char)data[k], g = (unsigned char)data[k + 1], r = (unsigned char)data[k + 2];
            if (r == g && g == b && r >= 48 && r <= 54) {
                grid++;
            }
        }
        return pixels ? (double)grid / (double)pixels : 0.0;
    }
};

TEST_F(FirstEditorE2e, F6OpensTheDrawnEditorAndF6PlaysAgain) {
    X11Probe probe;
    unsigned long window = StartInEditor(probe, "Level_1-A");
    ASSERT_NE(window, 0u) << ReadLog();
    // The grid's one-pixel lines cover a little under 1 % of the window.
    std::string shot = ShotWhen(probe, window, [](const std::string& s) { return GridShare(s) > 0.004; });
    ASSERT_FALSE(shot.empty()) << ReadLog();
    KeepShot(shot, "first_editor_entered");
    double editorShare = GridShare(shot);
    EXPECT_GT(editorShare, 0.004);

    ASSERT_TRUE(TapUntilLogged(probe, window, "F6", "Ending Developer Mode...", 1)) << ReadLog();
    ASSERT_TRUE(WaitForLogCount("\t- Loading level Level_1-A", 3)) << ReadLog();
    auto noGrid = [editorShare](const std::string& s) { return GridShare(s) < editorShare / 4; };
    std::string played = ShotWhen(probe, window, noGrid);
    ASSERT_FALSE(played.empty()) << ReadLog();
    KeepShot(played, "first_editor_left");
    EXPECT_TRUE(noGrid(played)) << GridShare(played);
    EXPECT_EQ(EndWithControlX(), 0);
    ExpectInOrder({"Starting Developer Mode...", "\t- Loading level Level_1-A", "Ending Developer Mode...",
                   "Starting new game...", "\t- Loading level Level_1-A"});
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
}

TEST_F(FirstEditorE2e, SavingTheUneditedDemoLevelWritesItBackByteForByte) {
    const std::string path = "data/script/maps/Level_1-A.map";
    const std::string original = ReadTextFile(std::string(testSourceDir) + "/content/" + path);
    ASSERT_FALSE(original.empty());
    X11Probe probe;
    unsigned long window = StartInEditor(probe, "Level_1-A");
    ASSERT_NE(window, 0u) << ReadLog();
    fs::file_time_type before = fs::last_write_time(path);
    // Control stays down until the save is logged: a tap alone may fall
    // between two frames.
    probe.SendKey(window, "Control_L", true);
    bool saved = TapUntilLogged(probe, window, "s", "\t- Writing level Level_1-A", 1);
    probe.SendKey(window, "Control_L", false);
    ASSERT_TRUE(saved) << ReadLog();
    // The log line comes before the new file replaces the old one.
    WaitUntil([&] { return fs::last_write_time(path) != before; });
    EXPECT_NE(fs::last_write_time(path), before);
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_EQ(ReadTextFile(path), original);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Unable to write map")));
}

}  // namespace
