// Control and X in each game, as the window procedure hands the keys to the
// game loop: with unsaved editor edits one press only warns and the game
// goes on, however long the press or the frame; the next press ends it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"

namespace {

class QuitKeysTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartRunningGame();
        sysActive = 1;
        // No wait for the frame cap on the test's clock.
        sysFrameCap = 0;
        editActive = 1;
    }

    void TearDown() override {
        editActive = 0;
        editUnsaved = 0;
        sysQuitRequest = 0;
        EngineTest::TearDown();
    }

    static void Key(int32_t key, bool down) {
        OSEvent event = {};
        event.type = OS_EVENT_KEY;
        event.key = key;
        event.keyFlags = down ? 0 : OS_KEY_BREAK;
        Sys_WindowProc(&event);
    }

    // One pass of the loop, drawing nothing: false when it ended the game.
    static bool Pass() {
        sysSkipDraw = 1;
        return Sys_GameLoopPass();
    }

    // Whether the game still runs after a press and a few passes more.
    static bool RunsOnAfter(const std::function<bool()>& press) {
        if (!press()) {
            return false;
        }
        for (int i = 0; i < 3; i++) {
            if (!Pass()) {
                return false;
            }
        }
        return true;
    }

    static int UnsavedNotices() {
        int count = 0;
        for (int32_t i = 0; i < numGuiNotices && i < GUI_MAX_NOTICES; i++) {
            count += std::string(guiNotices[i]).find("Unsaved changes") != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

TEST_F(QuitKeysTest, OnePressWithUnsavedEditsWarnsAndTheNextEndsTheGame) {
    const struct {
        const char* way;
        std::function<bool()> press;
    } ways[] = {
        // Pressed and let go while one long frame ran.
        {"within one frame",
         [] {
             TapKeysTogether({KEY_CONTROL, 'X'});
             return Pass();
         }},
        // Held across two passes, then let go.
        {"held across two passes",
         [] {
             Key(KEY_CONTROL, true);
             Key('X', true);
             bool goesOn = Pass() && Pass();
             Key('X', false);
             Key(KEY_CONTROL, false);
             return goesOn && Pass();
         }},
        // Control held first, X pressed later and held over three passes.
        {"X pressed under a held Control",
         [] {
             Key(KEY_CONTROL, true);
             bool goesOn = Pass();
             Key('X', true);
             goesOn = goesOn && Pass() && Pass() && Pass();
             Key('X', false);
             Key(KEY_CONTROL, false);
             return goesOn && Pass();
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        sysQuitRequest = 0;
        numGuiNotices = 0;
        Pass();
        Edit_MarkUnsaved();
        EXPECT_TRUE(RunsOnAfter(w.press));
        EXPECT_EQ(sysQuitRequest, 0);
        EXPECT_EQ(UnsavedNotices(), 1);
        EXPECT_EQ(editUnsaved, 1);
        EXPECT_FALSE(RunsOnAfter(w.press));
        EXPECT_EQ(sysQuitRequest, 1);
        EXPECT_EQ(UnsavedNotices(), 1);
    }
}

// A close of the window with unsaved edits only warns; a window another
// program destroyed can show no warning and take no second close: it ends
// the game at the next pass.
TEST_F(QuitKeysTest, AWindowAnotherProgramDestroyedEndsTheGameDespiteUnsavedEdits) {
    const struct {
        OSEventType event;
        bool runsOn;
        int notices;
    } cases[] = {
        {OS_EVENT_CLOSE, true, 1},
        {OS_EVENT_GONE, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        sysQuitRequest = 0;
        sysWindowGone = 0;
        numGuiNotices = 0;
        Pass();
        Edit_MarkUnsaved();
        OSEvent event = {};
        event.type = c.event;
        Sys_WindowProc(&event);
        EXPECT_EQ(RunsOnAfter([] { return Pass(); }), c.runsOn);
        EXPECT_EQ(sysQuitRequest, c.runsOn ? 0 : 1);
        EXPECT_EQ(UnsavedNotices(), c.notices);
    }
}

}  // namespace
