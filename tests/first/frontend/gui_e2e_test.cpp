// The real plixo's menu over a running level: Esc opens it over the dimmed
// game, the arrow keys move the selection, Enter opens the quit page, the
// mouse takes the hover away and a click on Yes ends the program.
#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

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

    // Screenshots until one shows what is awaited, or (when passes is not
    // 0) the game has run that many passes; the last one taken.
    std::string ShotUntil(X11Probe& probe, unsigned long window, const std::function<bool(const MenuShot&)>& shown,
                          uint64_t passes = 0) {
        return ShotWhen(
            probe, window, [&](const std::string& path) { return shown(MenuShot(path)); }, passes);
    }

    // Taps the key, then takes screenshots until one shows what is awaited.
    std::string KeyUntil(X11Probe& probe, unsigned long window, const char* key,
                         const std::function<bool(const MenuShot&)>& shown, uint64_t passes = 0) {
        probe.TapKey(window, key);
        return ShotUntil(probe, window, shown, passes);
    }
};

// The mean colours of the bands left and right of the panel: red, green and
// blue of the left band, then of the right one.
std::array<int, 6> BandMeans(const MenuShot& shot) {
    std::array<int, 6> means{};
    for (int band = 0; band < 2; band++) {
        int x0 = band == 0 ? 30 : 700;
        int n = 0;
        for (int x = x0; x < x0 + 60; x += 6) {
            for (int y = 150; y < 450; y += 10) {
                Rgb p = shot.At(x, y);
                means[band * 3] += p.r;
                means[band * 3 + 1] += p.g;
                means[band * 3 + 2] += p.b;
                n++;
            }
        }
        for (int c = 0; c < 3; c++) {
            means[band * 3 + c] /= n;
        }
    }
    return means;
}

// Whether two shots' bands differ by no more than the tolerance.
bool Near(const std::array<int, 6>& a, const std::array<int, 6>& b, int tolerance) {
    for (size_t c = 0; c < a.size(); c++) {
        if (std::abs(a[c] - b[c]) > tolerance) {
            return false;
        }
    }
    return true;
}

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
    // frames of a level take no keys. The level goes on moving between the
    // two screenshots (a flash of the sky, the camera settling), so a pair
    // that does not show the dimming is taken again after closing the menu.
    std::string opened;
    bool dimmed = false;
    for (int pair = 0; pair < 6 && !dimmed && !Exited(); pair++) {
        // The level fades in from black: two shots alike and not black
        // show it has come up.
        std::array<int, 6> last{};
        std::string game = ShotUntil(probe, window, [&last](const MenuShot& s) {
            std::array<int, 6> now = BandMeans(s);
            bool settled = !s.PanelShown() && now[2] > 20 && Near(now, last, 2);
            last = now;
            return settled;
        });
        ASSERT_FALSE(game.empty());
        opened.clear();
        for (int attempt = 0; attempt < 10 && opened.empty() && !Exited(); attempt++) {
            std::string shot = KeyUntil(
                probe, window, "Escape", [](const MenuShot& s) { return s.PanelShown(); }, 120);
            if (!shot.empty() && MenuShot(shot).PanelShown()) {
                opened = shot;
            } else if (!shot.empty()) {
                KeepShot(shot, "first_menu_e2e_closed");
            }
        }
        ASSERT_FALSE(opened.empty()) << ReadLog();
        std::array<int, 6> half = BandMeans(MenuShot(game));
        for (int& c : half) {
            c /= 2;
        }
        dimmed = Near(BandMeans(MenuShot(opened)), half, 8);
        if (!dimmed) {
            KeepShot(game, "first_menu_e2e_undimmed_game");
            KeepShot(opened, "first_menu_e2e_undimmed_menu");
            KeyUntil(probe, window, "Escape", [](const MenuShot& s) { return !s.PanelShown(); });
        }
    }
    KeepShot(opened, "first_menu_e2e_open");
    // The game stays behind the panel at half its brightness, and the
    // first entry is chosen.
    EXPECT_TRUE(dimmed);
    EXPECT_TRUE(MenuShot(opened).BarLit(400, kNewGameY));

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
        Rgb corner = s.At(3, 588);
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
