// The demo's enemies in the real plixo: a minute in developer mode with
// the immortality cheat, walking into the entrance hall's enemies, then on
// to the cargo yard with its cannon fodder and boss; and fights without
// any cheat on small levels of the test's own, where the player shoots a
// walker dead and a wall gun's bolts kill the player.
#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/first/e2e/screenshot_pixels.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstEnemiesE2e : public ProgramFixture {
protected:
    FirstEnemiesE2e() : ProgramFixture("plixo") {}

    // Half a second of play walking right while firing, then a jump.
    void PlayAStep(X11Probe& probe, unsigned long window) {
        probe.SendKey(window, "d", true);
        probe.SendButton(window, 1, true);
        WaitForPlay(500);
        probe.SendButton(window, 1, false);
        probe.SendKey(window, "d", false);
        probe.TapKey(window, "w");
    }

    // Steps for that many milliseconds of play.
    void Play(X11Probe& probe, unsigned long window, uint64_t lengthMs) {
        uint64_t end = Progress().playMs + lengthMs;
        while (Progress().playMs < end && !Exited()) {
            PlayAStep(probe, window);
        }
    }
};

TEST_F(FirstEnemiesE2e, AMinuteAmongTheEnemiesEndsCleanly) {
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+user_developer", "1", "+user_cheats",
                                                   "1", "+czwjsbrz", "1", "+map_nextmap", "Level_1-A"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack music")) << ReadLog();
    probe.Focus(window);
    ASSERT_TRUE(TapUntilLogged(probe, window, "Tab", "**CHEATER:  Immortality ON", 1)) << ReadLog();

    // The hall: the walker ahead wakes and comes for the player.
    Play(probe, window, 30000);
    ASSERT_FALSE(Exited()) << ReadLog();
    // The yard, by the next-level key: fodder from both sides, the boss.
    ASSERT_TRUE(TapUntilLogged(probe, window, "F5", "\t- Loading level Level_1-B", 1)) << ReadLog();
    Play(probe, window, 30000);
    ASSERT_FALSE(Exited()) << ReadLog();

    // A sanitizer report would have ended the program with a failure.
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Invalid entity in fodder list")));
}

// A level of the test's own: a floor between a wall close behind the
// player (a hit's push cannot move it out of reach) and one 500 units ahead
// (a walker there turns back while still awake), the player near the left
// wall, and the entities of the lines given.
class FirstFightE2e : public FirstEnemiesE2e {
protected:
    // Writes the level and starts the program on it for a player without
    // cheats, at the skill given (Normal unless asked); the window, 0 when
    // it did not come.
    unsigned long StartFight(X11Probe& probe, const std::string& name, const std::string& entities,
                             const std::string& skill = "1") {
        WriteFightLevel(name, entities);
        return StartWithWindow(probe, {"+user_name", "Tester", "+user_skill", skill, "+map_nextmap", name});
    }

    void WriteFightLevel(const std::string& name, const std::string& entities) {
        WriteTextFile("data/script/maps/" + name + ".map",
                      "//PLIXO_START\nCVAR map_nextmap " + name + "\nCVAR map_cannonfodder 0\n"
                      "LINEDEF -300 0 300 0 0\nLINEDEF -240 0 -240 600 1\nLINEDEF 300 0 300 600 0\n"
                      "ENTITY_SET player -200 0 0 0\n" + entities + "PLIXO_END\n");
        // The 800 x 600 picture itself, unscaled and unframed.
        WriteTextFile("user/Tester.PLIXO.cfg", "//PLIXO_START\nCVAR vid_windowmode 0\nCVAR vid_width 800\n"
                                               "CVAR vid_height 600\nCVAR vid_frames 0\nPLIXO_END\n");
    }

    // The white of the score and kill count digits in the HUD's box at the
    // top of the picture.
    static int ScoreBoxDigits(const std::string& shot) {
        ScreenshotPixels pixels(shot);
        if (pixels.Width() != 800u || pixels.Height() != 600u) {
            return -1;
        }
        int white = 0;
        for (int y = 520; y < 600; y++) {
            for (int x = 300; x < 500; x++) {
                bool bright = pixels.Channel(x, y, FI_RGBA_RED) > 200 && pixels.Channel(x, y, FI_RGBA_GREEN) > 200 &&
                              pixels.Channel(x, y, FI_RGBA_BLUE) > 200;
                white += bright ? 1 : 0;
            }
        }
        return white;
    }
};

// A walker comes at the player, who holds the fire button with the pointer
// out to the right: the pistol's shots kill it and the kill scores, so the
// score box's "0 | 0" turns into more digits ("100 | 1").
TEST_F(FirstFightE2e, ThePistolShootsAWalkerDeadAndTheScoreBoxChanges) {
    X11Probe probe;
    unsigned long window = StartFight(probe, "Fight", "ENTITY_SET grunt 200 0 1 0\n");
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Loading image layers")) << ReadLog();
    probe.Focus(window);
    std::string before = ShotWhen(probe, window, [](const std::string& shot) { return ScoreBoxDigits(shot) > 0; });
    int digitsBefore = ScoreBoxDigits(before);
    ASSERT_GT(digitsBefore, 0) << ReadLog();

    probe.MovePointer(2000, 0);
    probe.SendButton(window, 1, true);
    std::string after = ShotWhen(probe, window, [&](const std::string& shot) {
        return ScoreBoxDigits(shot) > digitsBefore * 3 / 2;
    });
    probe.SendButton(window, 1, false);
    ASSERT_FALSE(after.empty()) << ReadLog();
    ScreenshotPixels(after).Keep("first_fight_score");
    EXPECT_GT(ScoreBoxDigits(after), digitsBefore * 3 / 2) << ReadLog();
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Player died...")));
    EXPECT_EQ(EndWithControlX(), 0);
}

// A wall gun 300 units ahead of the player, aimed at it and on its screen:
// its bolts hurt the player, who stands still and without any cheat dies
// of them (each hit pushes the player back against the wall behind, never
// out of the gun's line of fire nor off the screen the gun shoots from).
// On Insane, where a new game gives no spare life, the first death ends
// the game.
TEST_F(FirstFightE2e, AWallGunsBoltsKillAPlayerWhoStandsStill) {
    X11Probe probe;
    ASSERT_NE(StartFight(probe, "Bolts", "ENTITY_SET turret 100 20 180 0\n", "3"), 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("Player died...")) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
}

}  // namespace
