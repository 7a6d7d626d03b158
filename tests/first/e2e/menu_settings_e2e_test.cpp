// The real plixo's settings pages over a running level: a volume changed
// and cancelled stays out of the user's configuration file, one accepted
// lands there, and a key captured on the controls page is saved on accept.
#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/support/menu_shot.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const char kConfig[] = "user/Tester.PLIXO.cfg";
const char kWritten[] = "\t\t- Writing configuration user/Tester.PLIXO.cfg";

class FirstMenuSettingsE2e : public ProgramFixture {
protected:
    FirstMenuSettingsE2e() : ProgramFixture("plixo") {}

    // A slider's fill at the first entry's row: the setup and controls
    // pages both open on one.
    static bool SliderShown(const MenuShot& s) {
        Rgb p = s.At(418, 369);
        return p.g > 100 && p.r < 60 && p.b < 60;
    }

    // Taps the key until the page shows; the first frames of a level take
    // no keys.
    bool OpenPage(X11Probe& probe, unsigned long window, const char* key, const char* name,
                  bool (*shown)(const MenuShot&)) {
        for (int attempt = 0; attempt < 10 && !Exited(); attempt++) {
            probe.TapKey(window, key);
            std::string shot = ShotWhen(
                probe, window, [shown](const std::string& path) { return shown(MenuShot(path)); }, 120);
            if (!shot.empty() && shown(MenuShot(shot))) {
                KeepShot(shot, name);
                return true;
            }
        }
        return false;
    }

    // The notice pop-up's words at the lower left, white over whatever is
    // behind them (the menu's dimmed backdrop, the title's night).
    static bool NoticeShown(const MenuShot& s) {
        int white = 0;
        for (int y = 48; y < 64; y++) {
            for (int x = 40; x < 230; x++) {
                Rgb p = s.At(x, y);
                white += p.r > 200 && p.g > 200 && p.b > 200 ? 1 : 0;
            }
        }
        return white > 60;
    }

    bool OpenSliderPage(X11Probe& probe, unsigned long window, const char* key, const char* name) {
        return OpenPage(probe, window, key, name, SliderShown);
    }

    static bool PanelShown(const MenuShot& s) { return s.PanelShown(); }

    // The program on the demo's first level with its music playing and its
    // window focused; 0 when the window or the level does not come.
    unsigned long StartOnTheFirstLevel(X11Probe& probe) {
        unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Level_1-A"});
        if (window == 0 || !WaitForLogLine("\t\t- Streaming soundtrack music")) {
            return 0;
        }
        probe.Focus(window);
        return window;
    }

    // Each key in a frame of its own.
    bool Keys(X11Probe& probe, unsigned long window, const char* key, int times) {
        for (int i = 0; i < times; i++) {
            if (!TapInTurn(probe, window, key)) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(FirstMenuSettingsE2e, AcceptedSettingsAndKeysLandInTheUsersFileAndCancelledOnesDoNot) {
    X11Probe probe;
    unsigned long window = StartOnTheFirstLevel(probe);
    ASSERT_NE(window, 0u) << ReadLog();
    std::string before = ReadTextFile(kConfig);
    int writes = LogLineCount(kWritten);

    // F5, three steps down on the sound volume, then Esc cancels and Esc
    // again leaves the menu: nothing is written.
    ASSERT_TRUE(OpenSliderPage(probe, window, "F5", "first_settings_e2e_setup")) << ReadLog();
    ASSERT_TRUE(Keys(probe, window, "Left", 3));
    KeepShot(TakeScreenshot(probe, window), "first_settings_e2e_quieter");
    ASSERT_TRUE(Keys(probe, window, "Escape", 2));
    EXPECT_EQ(LogLineCount(kWritten), writes);
    EXPECT_EQ(ReadTextFile(kConfig), before);

    // Again, two steps down from the volume the file holds, then Up twice
    // to Accept and Enter: the file has the new volume.
    ASSERT_TRUE(OpenSliderPage(probe, window, "F5", "first_settings_e2e_setup_again")) << ReadLog();
    ASSERT_TRUE(Keys(probe, window, "Left", 2));
    ASSERT_TRUE(Keys(probe, window, "Up", 2));
    probe.TapKey(window, "Return");
    ASSERT_TRUE(WaitForLogCount(kWritten, writes + 1)) << ReadLog();
    // The default volume 205 shows as a fill of 80 units; two steps of 10
    // leave 60 units: 153.
    EXPECT_TRUE(WaitForFileText(kConfig, "CVAR snd_soundvol 153\n")) << ReadTextFile(kConfig);
    ASSERT_TRUE(Keys(probe, window, "Escape", 1));

    // F4, down to the jump key, Enter, J; down to Accept and Enter.
    ASSERT_TRUE(OpenSliderPage(probe, window, "F4", "first_settings_e2e_controls")) << ReadLog();
    ASSERT_TRUE(Keys(probe, window, "Down", 8));
    // J is held down while frames pass: the capture takes the lowest key
    // code pressed, J before the screenshot key.
    probe.TapKey(window, "Return");
    probe.SendKey(window, "j", true);
    ASSERT_TRUE(WaitForFrame(probe, window));
    std::string captured = TakeScreenshot(probe, window);
    probe.SendKey(window, "j", false);
    KeepShot(captured, "first_settings_e2e_captured");
    ASSERT_TRUE(Keys(probe, window, "Down", 6));
    probe.TapKey(window, "Return");
    ASSERT_TRUE(WaitForLogCount(kWritten, writes + 2)) << ReadLog();
    EXPECT_TRUE(WaitForFileText(kConfig, "CVAR input_keyjump 74\n")) << ReadTextFile(kConfig);
    EXPECT_THAT(ReadTextFile(kConfig), HasSubstr("CVAR snd_soundvol 153\n"));

    EXPECT_EQ(EndWithControlX(), 0) << ReadLog();
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

// Esc, New Game, Hard; through the intro into the level; F2 saves into
// the first slot, F3 loads it back.
TEST_F(FirstMenuSettingsE2e, ANewGameOnAChosenSkillIsSavedAndLoadedBack) {
    X11Probe probe;
    unsigned long window = StartOnTheFirstLevel(probe);
    ASSERT_NE(window, 0u) << ReadLog();
    const std::string level = "\t- Loading level Level_1-A";

    ASSERT_TRUE(OpenPage(probe, window, "Escape", "first_play_e2e_menu", PanelShown)) << ReadLog();
    ASSERT_TRUE(Keys(probe, window, "Return", 1));
    // Tourist, Easy, Normal, Hard.
    ASSERT_TRUE(Keys(probe, window, "Down", 3));
    KeepShot(TakeScreenshot(probe, window), "first_play_e2e_skill");
    probe.TapKey(window, "Return");
    ASSERT_TRUE(WaitForLogLine("\t- Loading sequence intro")) << ReadLog();
    ASSERT_TRUE(TapUntilLogged(probe, window, "Return", level, 2)) << ReadLog();

    // F2 opens the save page on the first slot.
    ASSERT_TRUE(OpenPage(probe, window, "F2", "first_play_e2e_save", PanelShown)) << ReadLog();
    probe.TapKey(window, "Return");
    ASSERT_TRUE(WaitForLogLine("\t\t- Saving game to Tester.PLIXO0")) << ReadLog();
    std::string saved;
    for (int i = 0; i < 500 && saved.find("PLIXO_END") == std::string::npos; i++) {
        saved = ReadTextFile("user/saves/Tester.PLIXO0.sav");
        WaitForFrame(probe, window);
    }
    // The level start, on skill 2.
    EXPECT_THAT(saved, HasSubstr(" Level_1-A 2 ")) << saved;

    // F3 opens the load page on that slot; Enter loads it.
    ASSERT_TRUE(OpenPage(probe, window, "F3", "first_play_e2e_load", PanelShown)) << ReadLog();
    probe.TapKey(window, "Return");
    ASSERT_TRUE(WaitForLogCount(level, 3)) << ReadLog();
    KeepShot(TakeScreenshot(probe, window), "first_play_e2e_loaded");
    ExpectInOrder({"\t\t- Saving game to Tester.PLIXO0", "Starting new game...", "\t- Loading level Level_1-A"});

    EXPECT_EQ(EndWithControlX(), 0) << ReadLog();
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

// A saved game whose level the game refuses to read (it lies outside the
// level folder): F3 and Enter on it keep the load page open, and the
// notice at the lower left says so; no level starts in its place.
TEST_F(FirstMenuSettingsE2e, ASaveOfARefusedLevelKeepsTheLoadPageOpenUnderItsNotice) {
    WriteTextFile("user/saves/Tester.PLIXO0.sav",
                  "//PLIXO_START\nSAVE Elsewhere_________24/01/01_00:00 ../Elsewhere 1 0 100 3 0 0 12 0 0 0 0 0 0 0 0 "
                  "0\nPLIXO_END\n");
    X11Probe probe;
    unsigned long window = StartOnTheFirstLevel(probe);
    ASSERT_NE(window, 0u) << ReadLog();
    const std::string level = "\t- Loading level Level_1-A";
    const std::string refused =
        "**WARNING [Map_CheckLevelName]: Level name outside the level folder [value: ../Elsewhere]";

    // The new game saved its first level's start: the load page lists that
    // autosave first, and Down chooses the refused save below it.
    ASSERT_TRUE(WaitForLogLine("\t\t- Saving game to Tester.PLIXO5")) << ReadLog();
    ASSERT_TRUE(OpenPage(probe, window, "F3", "first_refused_e2e_load", PanelShown)) << ReadLog();
    ASSERT_TRUE(TapInTurn(probe, window, "Down")) << ReadLog();
    // The notice shows for two and a half seconds of the real clock, fading
    // in over its first tenth of a second, and the screenshot comes a pass
    // or two after the Enter: a fast machine may catch it still faint, a
    // busy one only once it has gone. A few pictures follow each Enter, and
    // while none shows the notice, Enter is pressed again on the same save,
    // refused and told again each time. A level started in its place would
    // let go of F12: TakeScreenshot taps it again then.
    std::vector<std::string> shots;
    bool noticed = false;
    int enters = 0;
    for (; enters < 8 && !noticed && !Exited(); enters++) {
        size_t before = Screenshots().size();
        probe.TapKey(window, "Return");
        probe.TapKey(window, "F12");
        WaitForTaken(probe);
        std::string shot = WaitForPassesOr(kPassesForKey, [&] { return Screenshots().size() > before; })
                               ? Screenshots().back()
                               : TakeScreenshot(probe, window);
        for (int more = 0; more < 3 && !shot.empty(); more++) {
            shots.push_back(shot);
            noticed = NoticeShown(MenuShot(shot));
            if (noticed) {
                break;
            }
            shot = TakeScreenshot(probe, window);
        }
        ASSERT_FALSE(shots.empty()) << ReadLog();
    }
    KeepShot(shots.back(), "first_refused_e2e_notice");
    EXPECT_TRUE(noticed) << enters << " Enters, none of the pictures after them showed the notice";
    // Each Enter was refused and told, and the load page stayed open
    // through all of them.
    EXPECT_TRUE(WaitForLogCount(refused, enters)) << ReadLog();
    EXPECT_EQ(LogLineCount(refused), enters) << ReadLog();
    for (const std::string& shot : shots) {
        EXPECT_TRUE(MenuShot(shot).PanelShown()) << shot;
    }
    EXPECT_EQ(LogLineCount(level), 1) << ReadLog();

    EXPECT_EQ(EndWithControlX(), 0) << ReadLog();
}

}  // namespace
