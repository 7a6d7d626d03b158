// The demo's screens after a level take no press made before they are
// shown whole: fire clicked, or Enter or the pad's A pressed, at a level's
// exit and on through the screen's fade-in from black presses none of its
// buttons, a press held across the show none either, and the first press
// after it the button under the pointer. Driven through the frame loop as
// the devices give the input.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/support/demo_content.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/input_driver.h"
#include "tests/support/test_support.h"

namespace {

// How a player presses: the left button (fire in the level), Enter or the
// pad's A; tapped again and again from the exit on, or held down, from the
// exit or from when the screen has begun to come up out of black, and let
// go only once it is up.
struct Way {
    const char* name;
    enum { MOUSE, ENTER, PAD } device;
    enum { TAPPED, HELD_FROM_EXIT, HELD_FROM_FADE_IN } press;
};

const Way kWays[] = {
    {"FireClicked", Way::MOUSE, Way::TAPPED},
    {"FireHeldFromTheExit", Way::MOUSE, Way::HELD_FROM_EXIT},
    {"FireHeldInTheFadeIn", Way::MOUSE, Way::HELD_FROM_FADE_IN},
    {"EnterTapped", Way::ENTER, Way::TAPPED},
    {"EnterHeldInTheFadeIn", Way::ENTER, Way::HELD_FROM_FADE_IN},
    {"ATapped", Way::PAD, Way::TAPPED},
    {"AHeldInTheFadeIn", Way::PAD, Way::HELD_FROM_FADE_IN},
};

std::string WayName(const ::testing::TestParamInfo<Way>& info) {
    return info.param.name;
}

// Passes of 16 ms: far more than any of the demo's fade-ins takes.
const int kPatience = 2000;

// In a window: the title's buttons are pictures, as large as they are.
class SeqPressGl : public GlTest, public ::testing::WithParamInterface<Way> {
protected:
    void SetUp() override {
        GlTest::SetUp();
        OpenWindow(800, 600);
        StartGraphics();
        StartRunningGame();
        ASSERT_TRUE(LoadDemoScripts());
        // The buttons' words, which give them their size.
        ASSERT_TRUE(Script_Load("script/gui/gui_sequences.txt", SCRIPT_DATA));
        for (float& width : glFontWidths) {
            width = 20.0f;
        }
        if (GetParam().device == Way::PAD && !(pad.Plug() && pad.device >= 0 && pad.joystick)) {
            GTEST_SKIP() << "no game controller to press";
        }
    }

    void TearDown() override {
        if (pad.device >= 0) {
            pad.Unplug();
        }
        GlTest::TearDown();
    }

    // One pass of the frame loop, 16 ms after the last.
    static void Pass() {
        FineClock::ticks += 160;
        sysSkipDraw = 1;
        Sys_MainLoop();
    }

    void Press(bool down) {
        switch (GetParam().device) {
            case Way::MOUSE:
                Test_MousePacket(0, 0, down ? OS_MOUSE_LEFT_DOWN : OS_MOUSE_LEFT_UP);
                break;
            case Way::ENTER:
                Test_KeyPacket(KEY_ENTER, down);
                break;
            case Way::PAD:
                SDL_JoystickSetVirtualButton(pad.joystick, SDL_CONTROLLER_BUTTON_A, down ? 1 : 0);
                break;
        }
    }

    // From now on presses as the way does, pass after pass, until the
    // sequence of that name runs and its screen is up (the screen level at
    // 1); none of the presses may load anything after the sequence, nor
    // open the menu. A held press is let go once the screen is up. False
    // when the screen did not come.
    ::testing::AssertionResult PressUntilShownWhole(const char* sequence) {
        const std::string loading = std::string("\t-  Loading sequence ") + sequence;
        size_t loadsAtShow = 0;
        bool down = false;
        for (int k = 0; k < kPatience; k++) {
            bool pressing = GetParam().press == Way::TAPPED ||
                            (!down && (GetParam().press == Way::HELD_FROM_EXIT ||
                                       (loadsAtShow > 0 && gameFadeLevel > 0.0f)));
            if (pressing) {
                down = !down;
                Press(down);
            }
            Pass();
            std::vector<std::string> loads = LoadLines();
            if (loadsAtShow == 0 && seqActive && !loads.empty() && loads.back() == loading) {
                loadsAtShow = loads.size();
            }
            if (loadsAtShow > 0 && (loads.size() != loadsAtShow || guiActive)) {
                return ::testing::AssertionFailure() << "a press acted on " << sequence
                                                     << " before it was shown whole, at " << gameFadeLevel
                                                     << " of its fade-in: " << loads.back();
            }
            if (loadsAtShow > 0 && gameFadeLevel >= 1.0f) {
                break;
            }
        }
        if (loadsAtShow == 0 || gameFadeLevel < 1.0f) {
            return ::testing::AssertionFailure() << sequence << " was not shown whole";
        }
        // The held press is let go over the whole screen; a tap ends.
        if (down) {
            Press(false);
            Pass();
            Pass();
        }
        if (LoadLines().size() != loadsAtShow || guiActive) {
            return ::testing::AssertionFailure() << "letting go acted on " << sequence;
        }
        return ::testing::AssertionSuccess();
    }

    // One press and its release, as a player makes it on the screen now
    // shown; whether it loaded that level or sequence.
    ::testing::AssertionResult PressLoads(const std::string& line) {
        Press(true);
        Pass();
        Pass();
        Press(false);
        Pass();
        std::vector<std::string> loads = LoadLines();
        if (!loads.empty() && loads.back() == line) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the press did not load " << line;
    }

    // The level ends as its exit ends it.
    static void LeaveLevel() {
        gameLevelEnding = 1;
        gameLevelEndTime = gameClocks[CLOCK_REAL] + 500;
    }

    VirtualPad pad;
};

TEST_P(SeqPressGl, TheIntermissionTakesNoPressBeforeItIsShownWholeAndTheFirstAfter) {
    ASSERT_TRUE(StartDemoLevelOnNormal("Level_1"));
    Pass();
    LeaveLevel();
    ASSERT_TRUE(PressUntilShownWhole("intermission"));
    // The pointer stands on CONTINUE, where the sequence put it.
    ASSERT_EQ(Seq_HoveredButton(), 0);
    EXPECT_TRUE(PressLoads("\t- Loading level Level_2"));
    EXPECT_EQ(seqActive, 0);
}

TEST_P(SeqPressGl, TheEndAndTheTitleAfterItTakeNoPressBeforeTheyAreShownWholeAndTheFirstAfter) {
    ASSERT_TRUE(StartDemoLevelOnNormal("Level_3"));
    Pass();
    LeaveLevel();
    ASSERT_TRUE(PressUntilShownWhole("end"));
    // TITLE, then the title's PLAY, which tells the first level's story.
    ASSERT_EQ(Seq_HoveredButton(), 0);
    ASSERT_TRUE(PressLoads("\t-  Loading sequence start"));
    ASSERT_TRUE(PressUntilShownWhole("start"));
    ASSERT_EQ(Seq_HoveredButton(), 0);
    EXPECT_TRUE(PressLoads("\t-  Loading sequence intro_Level_1"));
}

INSTANTIATE_TEST_SUITE_P(Ways, SeqPressGl, ::testing::ValuesIn(kWays), WayName);

}  // namespace
