// The first game's screens reached with the mouse, through the frame loop
// as the program runs it: from the title's Start, or from the menu's skill
// page opened from the title, the intro's Go takes the first click; the
// game over takes none made before it is shown whole, and the first after.
// Each click is made where the pointer rests, as a player clicks the button
// the screen shows lit under it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "tests/first/support/first_gl_game.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/input_driver.h"
#include "world/map.h"

namespace {

class FirstIntroClickGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        StartDemoGraphics();
        ASSERT_TRUE(StartFirstDemoGame(1));
        StartRunningGame();
        // One unit of motion moves the pointer one unit.
        inputMouseSpeed = 50;
    }

    // One pass of the frame loop, 16 ms after the last.
    static void Pass() {
        FineClock::ticks += 160;
        sysSkipDraw = 1;
        Sys_MainLoop();
    }

    // Passes until the sequence's screen has come up out of black: its
    // buttons take no click before.
    static void ComeUp() {
        for (int k = 0; k < 2000 && gameFadeLevel < 1.0f; k++) {
            Pass();
        }
        ASSERT_GE(gameFadeLevel, 1.0f);
    }

    // The mouse moved until the pointer stands on the middle of the item.
    static void MoveOnto(const GuiItem& item) {
        Test_MousePacket(item.x + item.w / 2 - inputPointerX, inputPointerY - (item.y + item.h / 2));
        Pass();
    }

    // A press and, after held passes, the release.
    static void Click(int held) {
        Test_MousePacket(0, 0, OS_MOUSE_LEFT_DOWN);
        for (int k = 0; k < held; k++) {
            Pass();
        }
        Test_MousePacket(0, 0, OS_MOUSE_LEFT_UP);
        Pass();
    }

    static const GuiItem* Labelled(const GuiItem* items, int32_t count, const char* label) {
        for (int32_t i = 0; i < count; i++) {
            if (strcmp(items[i].label, label) == 0) {
                return &items[i];
            }
        }
        return nullptr;
    }
};

TEST_F(FirstIntroClickGl, TheIntrosGoActsAtTheFirstClickWhateverWasClickedBeforeIt) {
    struct Case {
        const char* way;
        bool throughTheMenu;
        // Passes the button is held down: a quick click, a slow one.
        int held;
    };
    const Case cases[] = {
        {"Start clicked on the title", false, 0},
        {"Normal clicked on the skill page", true, 0},
        {"Normal clicked slowly on the skill page", true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        ASSERT_TRUE(Seq_Load("start"));
        ComeUp();
        if (c.throughTheMenu) {
            const GuiItem* menu = Labelled(seqButtons, numSeqButtons, "Menu");
            ASSERT_NE(menu, nullptr);
            MoveOnto(*menu);
            Click(c.held);
            ASSERT_TRUE(guiActive);
            const GuiItem* newGame = Labelled(guiItems, numGuiItems, "New Game");
            ASSERT_NE(newGame, nullptr);
            MoveOnto(*newGame);
            Click(c.held);
            const GuiItem* normal = Labelled(guiItems, numGuiItems, "Normal");
            ASSERT_NE(normal, nullptr) << "page " << guiPage;
            MoveOnto(*normal);
        } else {
            const GuiItem* start = Labelled(seqButtons, numSeqButtons, "Start");
            ASSERT_NE(start, nullptr);
            MoveOnto(*start);
        }
        Click(c.held);
        ASSERT_TRUE(seqActive);
        ASSERT_FALSE(guiActive);
        const GuiItem* go = Labelled(seqButtons, numSeqButtons, "Go");
        ASSERT_NE(go, nullptr) << "the intro is not on";
        // The intro comes up and is read for a moment; the mouse is not
        // touched.
        ComeUp();
        for (int k = 0; k < 60; k++) {
            Pass();
        }
        EXPECT_EQ(Seq_HoveredButton(), go->id - 1) << "Go is not lit under the pointer at " << inputPointerX << ", "
                                                   << inputPointerY;
        Click(0);
        EXPECT_FALSE(seqActive) << "the first click on Go did nothing";
        EXPECT_STREQ(mapName, "Level_1-A");
    }
}

// Fire clicked again and again as the last life goes, or held down from
// then on: the game over comes up out of the dark of the death without any
// of those presses trying the level again, and the first click once it is
// up does.
TEST_F(FirstIntroClickGl, TheGameOverTakesNoClickBeforeItIsShownWholeAndTheFirstAfter) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "fire held" : "fire clicked");
        Cfg_Set("map_nextmap", 0, "Level_1-A");
        GUI_StartNewGame(0);
        for (int k = 0; k < 100 && (gameLevelStartPending || seqActive); k++) {
            Pass();
        }
        ASSERT_FALSE(seqActive);
        ASSERT_STREQ(mapName, "Level_1-A");
        players[0].lives = 0;
        size_t loadsAtShow = 0;
        int comingUp = 0;
        bool down = false;
        for (int k = 0; k < 2000 && (loadsAtShow == 0 || gameFadeLevel < 1.0f); k++) {
            if (!held || !down) {
                down = !down;
                Test_MousePacket(0, 0, down ? OS_MOUSE_LEFT_DOWN : OS_MOUSE_LEFT_UP);
            }
            if (k == 10) {
                G_DamageEntity(ENTITY_PLAYER1, ENTITY_NONE, -1, Vec2{players[0].x, players[0].y}, 999, 0);
            }
            Pass();
            std::vector<std::string> loads = LoadLines();
            if (loadsAtShow == 0 && seqActive && !loads.empty() && loads.back() == "\t- Loading sequence gameover") {
                loadsAtShow = loads.size();
            }
            if (loadsAtShow > 0) {
                ASSERT_EQ(loads.size(), loadsAtShow) << "a click acted at " << gameFadeLevel << ": " << loads.back();
                ASSERT_FALSE(guiActive);
                comingUp += gameFadeLevel < 1.0f ? 1 : 0;
            }
        }
        ASSERT_GT(loadsAtShow, 0u) << "no game over";
        ASSERT_GE(gameFadeLevel, 1.0f);
        // It comes up out of the dark over a while, not in the first frame.
        EXPECT_GE(comingUp, 30);
        if (down) {
            Test_MousePacket(0, 0, OS_MOUSE_LEFT_UP);
            Pass();
            Pass();
            ASSERT_EQ(LoadLines().size(), loadsAtShow) << "letting go acted";
        }
        // TRY AGAIN stands under the pointer, where the game over put it.
        ASSERT_EQ(Seq_HoveredButton(), 0);
        Click(0);
        EXPECT_FALSE(seqActive) << "the first click on the shown game over did nothing";
        EXPECT_EQ(LoadLines().back(), "\t- Loading level Level_1-A");
        EXPECT_EQ(LogLineCount("Restarting game..."), held ? 2 : 1);
    }
}

}  // namespace
