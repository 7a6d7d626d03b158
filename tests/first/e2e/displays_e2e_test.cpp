// The first game's displays and fluids end to end: a level with pools of
// each kind, a waterfall, gas, monitors, a counter, a ticker and its dial,
// a large screen, a projection and a fish tank around the player; the
// running program draws them and a showcase shot is kept.
#include <gmock/gmock.h>

#include <string>

#include "tests/support/menu_shot.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstDisplaysE2e : public ProgramFixture {
protected:
    FirstDisplaysE2e() : ProgramFixture("plixo") {}
};

// Orange red: the lava pool over the grey ground.
bool LavaShows(const MenuShot& shot) {
    Rgb p = shot.At(200, 120);
    return p.r > p.g + 30 && p.r > p.b + 40;
}

TEST_F(FirstDisplaysE2e, TheShowcaseDrawsItsPoolsAndDisplays) {
    WriteTextFile("data/script/maps/Showcase.map",
                  "//PLIXO_START\nCVAR map_title Showcase\nCVAR map_sequence intermission\n"
                  "CVAR map_nextmap Level_1-B\nCVAR map_scheme outside\nCVAR snd_song music\n"
                  "LAYER 0 0 0 0 sky 1\nLAYER 40 260 0 0 skyline 0\n"
                  "LINEDEF -900 0 900 0 0\n"
                  "POLYGON concrete 0 0\nPOLYPOINT -900 0\nPOLYPOINT 900 0\nPOLYPOINT 900 -600\n"
                  "POLYPOINT -900 -600\nPOLYGON_END\n"
                  // Under the floor, left to right: lava, toxic, tank, water
                  // with a waterfall into it.
                  "TRIGGER -380 -40 -40 -280 3 water NULL NONE 0\n"
                  "TRIGGER -20 -40 120 -200 1 water NULL NONE 0\n"
                  "TRIGGER 140 -40 260 -200 2 water NULL NONE 0\n"
                  "TRIGGER 280 -40 390 -200 0 water NULL NONE 0\n"
                  "TRIGGER 310 40 360 -120 0 waterfall NULL NONE 0\n"
                  // Above the floor: gas, monitors, a counter, a ticker and
                  // its dial, a screen, a projection and a fish tank.
                  "TRIGGER -380 260 -220 120 0 gas NULL NONE 0\n"
                  "TRIGGER -200 200 -136 136 1 monitor NULL NONE 0\n"
                  "TRIGGER -120 200 -56 136 0 monitor NULL NONE 0\n"
                  "TRIGGER -40 136 62 20 -7 counter NULL NONE 0\n"
                  "TRIGGER 80 136 182 20 1 ticker 12 NONE 0\n"
                  "TRIGGER 200 136 264 72 3 ticker 10 NONE 1\n"
                  "TRIGGER 100 400 340 210 0 screen NULL NONE 0\n"
                  "TRIGGER -330 100 -266 0 0 hologram grunt NONE 0\n"
                  "TRIGGER 280 128 344 0 1 fishtank moth NONE 0\n"
                  "ENTITY_SET player 0 10 0 0\nPLIXO_END\n");
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Showcase"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Loading image layers")) << ReadLog();
    std::string shot = ShotWhen(probe, window, [](const std::string& path) { return LavaShows(MenuShot(path)); });
    ASSERT_FALSE(shot.empty()) << ReadLog();
    ASSERT_TRUE(LavaShows(MenuShot(shot)));
    KeepShot(shot, "first_displays_e2e_showcase");
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
}

}  // namespace
