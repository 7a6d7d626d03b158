// The real plixo's menu over a running level: Esc opens it over the dimmed
// game, the arrow keys move the selection, Enter opens the quit page, the
// mouse takes the hover away and a click on Yes ends the program.
#include <gmock/gmock.h>

#include <chrono>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>
#include <string>

#include "tests/support/menu_shot.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstMenuE2e : public ProgramFixture {
protected:
    FirstMenuE2e() : ProgramFixture("plixo") {}

    // A new screenshot (F12 is tapped again when one does not come soon:
    // a key that arrives in the frame the menu opens or changes page is
    // let go with every other key). Empty when none came.
    std::string Shot(X11Probe& probe, unsigned long window) { return TakeScreenshot(probe, window); }

    // Screenshots until one shows what is awaited; the last one taken.
    std::string ShotUntil(X11Probe& probe, unsigned long window, const std::function<bool(const MenuShot&)>& shown,
                          std::chrono::seconds patience = kProgramPatience) {
        std::string shot;
        auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline && !Exited()) {
            shot = Shot(probe, window);
            if (!shot.empty() && shown(MenuShot(shot))) {
                break;
            }
        }
        return shot;
    }

    // Taps the key, then takes screenshots until one shows what is awaited.
    std::string KeyUntil(X11Probe& probe, unsigned long window, const char* key,
                         const std::function<bool(const MenuShot&)>& shown,
                         std::chrono::seconds patience = kProgramPatience) {
        probe.TapKey(window, key);
        return ShotUntil(probe, window, shown, patience);
    }
};

// Rows of the main page's first entries and of the quit page's buttons.
const int kNewGameY = 360;
const int kSaveGameY = 341;
const int kExitY = 246;
const int kYesY = 303;

TEST_F(FirstMenuE2e, EscOpensTheMenuKeysAndTheMouseMoveAndActAndQuitEndsTheProgram) {
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Level_1-A"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack music")) << ReadLog();
    probe.Focus(window);

    // The level as it plays, then Esc until the menu shows: the first
    // frames of a level take no keys.
    std::string game = ShotUntil(probe, window, [](const MenuShot& s) { return !s.PanelShown(); });
    ASSERT_FALSE(game.empty());
    std::string opened;
    for (int attempt = 0; attempt < 10 && opened.empty() && !Exited(); attempt++) {
        std::string shot = KeyUntil(
            probe, window, "Escape", [](const MenuShot& s) { return s.PanelShown(); }, std::chrono::seconds(8));
        if (!shot.empty() && MenuShot(shot).PanelShown()) {
            opened = shot;
        } else if (!shot.empty()) {
            KeepShot(shot, "first_menu_e2e_closed");
        }
    }
    ASSERT_FALSE(opened.empty()) << ReadLog();
    KeepShot(opened, "first_menu_e2e_open");
    {
        // The game stays behind the panel at half its brightness.
        MenuShot before(game);
        MenuShot after(opened);
        for (int x : {60, 700}) {
            Rgb a = before.At(x, 300);
            Rgb b = after.At(x, 300);
            EXPECT_NEAR(b.r, a.r / 2, 12) << x;
            EXPECT_NEAR(b.g, a.g / 2, 12) << x;
            EXPECT_NEAR(b.b, a.b / 2, 12) << x;
        }
        // The first entry is chosen.
        EXPECT_TRUE(after.BarLit(400, kNewGameY));
    }

    // Down to Save Game, up again, then down to Quit.
    std::string shot = KeyUntil(probe, window, "Down", [](const MenuShot& s) {
        return s.BarLit(400, kSaveGameY) && !s.BarLit(400, kNewGameY);
    });
    ASSERT_TRUE(MenuShot(shot).BarLit(400, kSaveGameY)) << ReadLog();
    KeepShot(shot, "first_menu_e2e_down");
    shot = KeyUntil(probe, window, "Up", [](const MenuShot& s) { return s.BarLit(400, kNewGameY); });
    ASSERT_TRUE(MenuShot(shot).BarLit(400, kNewGameY));
    for (int row = 1; row <= 6; row++) {
        int y = kNewGameY - 19 * row;
        shot = KeyUntil(probe, window, "Down", [y](const MenuShot& s) { return s.BarLit(400, y); });
        ASSERT_TRUE(MenuShot(shot).BarLit(400, y)) << "row " << row;
    }
    ASSERT_TRUE(MenuShot(shot).BarLit(400, kExitY));

    // Enter opens the quit page with Yes chosen.
    shot = KeyUntil(probe, window, "Return", [](const MenuShot& s) { return s.BarLit(330, kYesY); });
    ASSERT_TRUE(MenuShot(shot).BarLit(330, kYesY)) << ReadLog();
    KeepShot(shot, "first_menu_e2e_quit");

    // The mouse into the upper left corner: nothing is hovered and the
    // pointer shows there.
    probe.MovePointer(-3000, -3000);
    shot = ShotUntil(probe, window, [](const MenuShot& s) {
        Rgb corner = s.At(4, 594);
        return !s.BarLit(330, kYesY) && corner.g > 150 && corner.r < 90;
    });
    ASSERT_FALSE(MenuShot(shot).BarLit(330, kYesY)) << ReadLog();
    KeepShot(shot, "first_menu_e2e_pointer");

    // Down chooses Yes again and puts the pointer on it; a click on it ends
    // the program.
    shot = KeyUntil(probe, window, "Down", [](const MenuShot& s) { return s.BarLit(330, kYesY); });
    ASSERT_TRUE(MenuShot(shot).BarLit(330, kYesY));
    probe.SendButton(window, 1, true);
    probe.SendButton(window, 1, false);
    EXPECT_EQ(WaitForExit(), 0) << ReadLog();
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(ReadLog(), HasSubstr("end of session"));
}

}  // namespace
