// A minute of the demo with its enemies awake: the real plixo in developer
// mode with the immortality cheat, walking into the entrance hall's
// enemies, then on to the cargo yard with its cannon fodder and boss.
#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <thread>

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

}  // namespace
