// The real program driven through its menu with keys only: a new game on a
// chosen skill, saving and loading it back, the sound volume and a key
// binding written to the user's file, and quitting.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class MenuE2e : public ProgramFixture {
protected:
    MenuE2e() : ProgramFixture("plixo2") {}

    // Starts the program as Tester and waits until the demo level plays
    // and takes keys, and the mouse has been left alone long enough for
    // the menu to put its pointer on each page's first item.
    unsigned long StartPlaying(X11Probe& probe) {
        unsigned long window = StartWithWindow(probe, {"+user_name", "Tester"});
        if (window == 0 || !WaitForLogLine("\t\t- Loading image layers")) {
            return 0;
        }
        return WaitForPointerRest() && WaitForFrame(probe, window) ? window : 0;
    }

    // Waits until the keyboard page's jump slot blinks, as a slot waiting
    // for its key does: its key name (in the value column, third row) is
    // gone from some frames. Read off the window itself, because a key
    // sent for a screenshot would be taken as the new binding.
    bool WaitForJumpSlotBlink(X11Probe& probe, unsigned long window) {
        return WaitUntil([&] { return !JumpKeyShown(probe, window); });
    }

    // Whether the jump slot's key name shows in the window now.
    static bool JumpKeyShown(X11Probe& probe, unsigned long window) {
        int width = 0, height = 0;
        probe.WindowSize(window, &width, &height);
        double unit = height / 600.0;
        double side = (width - height * 4.0 / 3.0) / 2.0;
        return probe.AnyGreenAbove(window, (int)(side + 416 * unit), (int)(211 * unit), (int)(16 * unit),
                                   (int)(11 * unit), 150);
    }

    // Taps the keys one after another, each in a frame of its own: a key
    // tapped twice within one frame counts once, and a page that opens or a
    // level that starts lets go of the keys of its frame.
    bool KeysInTurn(X11Probe& probe, unsigned long window, const std::vector<const char*>& keys) {
        for (const char* key : keys) {
            if (!TapInTurn(probe, window, key)) {
                return false;
            }
        }
        return true;
    }

    // Waits until the first level plays the count-th time and takes keys: a
    // new game shows its intro, which goes on to the level by itself, and a
    // sequence or level that starts drops the keys of its frame.
    bool WaitForFirstLevel(X11Probe& probe, unsigned long window, int count) {
        return WaitForLogCount("\t- Loading level Level_1", count) && WaitForFrame(probe, window);
    }

    // The SAVEGAME line of a slot file: level, players, skill, score, kills.
    static std::string SaveGameLine(const std::string& path) {
        std::string text = ReadTextFile(path);
        size_t at = text.find("SAVEGAME ");
        return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
    }
};

TEST_F(MenuE2e, ANewGameOnAChosenSkillIsSavedAndLoadedBack) {
    X11Probe probe;
    unsigned long window = StartPlaying(probe);
    ASSERT_NE(window, 0u) << ReadLog();
    int levels = LogLineCount("\t- Loading level Level_1");

    // Main page, New Game, Start, then the third skill.
    ASSERT_TRUE(KeysInTurn(probe, window, {"Escape", "Return", "Return", "Down", "Down", "Return"})) << ReadLog();
    ASSERT_TRUE(WaitForFirstLevel(probe, window, levels + 1)) << ReadLog();

    // Main page, Save Game, the first slot.
    ASSERT_TRUE(KeysInTurn(probe, window, {"Escape", "Down", "Down", "Return", "Return"})) << ReadLog();
    const std::string first = "user/saves/Tester.PLIXO20.sav";
    ASSERT_TRUE(WaitForFileText(first, "PLIXO_END")) << ReadLog();
    EXPECT_THAT(SaveGameLine(first), HasSubstr("SAVEGAME Level_1 1 2 "));

    // An easy game, then Load Game and the first slot: the hard game is
    // back, as a save of it into the second slot shows.
    ASSERT_TRUE(KeysInTurn(probe, window, {"Escape", "Return", "Return", "Return"})) << ReadLog();
    ASSERT_TRUE(WaitForFirstLevel(probe, window, levels + 2)) << ReadLog();
    ASSERT_TRUE(KeysInTurn(probe, window, {"Escape", "Down", "Down", "Down", "Return", "Return"})) << ReadLog();
    ASSERT_TRUE(WaitForFirstLevel(probe, window, levels + 3)) << ReadLog();
    ASSERT_TRUE(KeysInTurn(probe, window, {"Escape", "Down", "Down", "Return", "Down", "Return"})) << ReadLog();
    const std::string second = "user/saves/Tester.PLIXO21.sav";
    ASSERT_TRUE(WaitForFileText(second, "PLIXO_END")) << ReadLog();
    EXPECT_EQ(SaveGameLine(second), SaveGameLine(first));

    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
}

TEST_F(MenuE2e, TheVolumeAndAKeyBindingAreWrittenAndQuitEndsTheProgram) {
    X11Probe probe;
    unsigned long window = StartPlaying(probe);
    ASSERT_NE(window, 0u) << ReadLog();
    const std::string file = "user/Tester.PLIXO2.cfg";

    // Setup: the sound volume slider is chosen first; two steps left take
    // it from 255 to 204; up from it wraps to Cancel, left is Accept.
    ASSERT_TRUE(KeysInTurn(probe, window, {"Escape", "Down", "Down", "Down", "Down", "Down", "Return", "Left", "Left",
                                           "Up", "Left", "Return"}))
        << ReadLog();
    ASSERT_TRUE(WaitForFileText(file, "CVAR snd_soundvol 204\n")) << ReadTextFile(file) << ReadLog();

    // Back on the main page at Setup: up to Controls, down to Keyboard, the
    // jump slot, J; back to Controls and down past the gamepad help to
    // Accept.
    ASSERT_TRUE(KeysInTurn(probe, window, {"Up", "Return", "Down", "Down", "Down", "Down", "Down", "Down", "Return",
                                           "Down", "Down"}))
        << ReadLog();
    ASSERT_TRUE(JumpKeyShown(probe, window));
    probe.TapKey(window, "Return");
    ASSERT_TRUE(WaitForJumpSlotBlink(probe, window)) << ReadLog();
    // The slot takes the lowest key of its frame: a screenshot's F12 that
    // comes with the J is left to the screenshot.
    probe.TapKey(window, "j");
    ASSERT_TRUE(WaitForFrame(probe, window)) << ReadLog();
    ASSERT_TRUE(KeysInTurn(probe, window, {"Escape", "Down", "Down", "Return"})) << ReadLog();
    ASSERT_TRUE(WaitForFileText(file, "CVAR input_keyjump 74\n")) << ReadTextFile(file) << ReadLog();

    // Back on the main page at Controls: down to Quit, and Yes.
    ASSERT_TRUE(KeysInTurn(probe, window, {"Down", "Down", "Down", "Return"})) << ReadLog();
    probe.TapKey(window, "Return");
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_THAT(ReadLog(), HasSubstr("end of session"));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
}

}  // namespace
