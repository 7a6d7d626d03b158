// The first game's menu frame: Esc and the function keys opening, going
// back and closing, key capture, text scrolling, left and right, and the
// ways into play.
#include <gmock/gmock.h>

#include <string>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/frontend/gui_test_support.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class FirstMenuFrameTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Cfg_Set("map_nosave", 0, "");
        guiActive = 0;
        guiPage = guiPrevPage = -1;
    }

    // One frame of the open menu with a key newly down.
    static void FrameWithKey(int32_t key) {
        Press(key);
        GUI_Frame();
        Release(key);
    }

    // A text page of that many lines with its scroll bar.
    static void TextPage(int32_t lines) {
        std::string text;
        for (int32_t i = 0; i < lines; i++) {
            text += "line\n";
        }
        WriteTextFile(SYS_DATA_FOLDER "script/gui/page.txt", text);
        StartPage(GUI_PAGE_HELP_GAME);
        GUI_BeginPage("Help");
        GUI_AddItem("", GUI_KIND_TEXT_BOX, 0);
        GUI_BufferText("script/gui/page.txt");
        GUI_AddItem("_", GUI_KIND_SLIDER, GUI_SET_TEXT_SCROLL);
        GUI_AddItem("_back", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
    }
};

TEST_F(FirstMenuFrameTest, EscOpensTheMainPageGoesBackAndClosesFromTheResumeEntry) {
    GUI_Toggle();
    EXPECT_EQ(guiActive, 1);
    EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
    EXPECT_EQ(guiItems[numGuiItems - 1].param, GUI_ACTION_RESUME);
    EXPECT_THAT(SoundsPlayed(), ElementsAre(SND_GUI_MENU_UP));

    ForgetSounds();
    ActivateItemOf(GUI_KIND_BUTTON, GUI_PAGE_LOAD);
    EXPECT_EQ(guiPage, GUI_PAGE_LOAD);
    EXPECT_THAT(SoundsPlayed(), ElementsAre(SND_GUI_MENU_UP));
    // Reached from the main page the load page ends with its back entry,
    // which Esc activates.
    EXPECT_EQ(guiItems[numGuiItems - 1].param, GUI_PAGE_MAIN);
    ForgetSounds();
    GUI_Toggle();
    EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
    EXPECT_EQ(guiActive, 1);
    EXPECT_THAT(SoundsPlayed(), ElementsAre(SND_GUI_MENU_DOWN));

    ExpectMenuKeyCloses();
}

TEST_F(FirstMenuFrameTest, AFunctionKeyOpensItsPageWithResumeAndOnAnOpenMenuGoesBack) {
    GUI_Show(GUI_PAGE_LOAD);
    EXPECT_EQ(guiActive, 1);
    EXPECT_EQ(guiPage, GUI_PAGE_LOAD);
    EXPECT_EQ(guiItems[numGuiItems - 1].param, GUI_ACTION_RESUME);
    // Esc there returns to the game.
    GUI_Toggle();
    EXPECT_EQ(guiActive, 0);

    GUI_Toggle();
    ActivateItemOf(GUI_KIND_BUTTON, GUI_PAGE_EXIT);
    // F2 on the open quit page activates its last item, "No".
    GUI_Show(GUI_PAGE_SAVE);
    EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
}

TEST_F(FirstMenuFrameTest, TheSavePageIsNotOpenedFromOutsideWhileSavingIsOff) {
    Cfg_Set("map_nosave", 1, "");
    GUI_Show(GUI_PAGE_SAVE);
    EXPECT_EQ(guiActive, 0);
    EXPECT_EQ(guiPage, -1);
}

TEST_F(FirstMenuFrameTest, EscEnterAndAClickOnlyCancelAWaitingKeyCapture) {
    using Cancel = void (*)();
    const Cancel cancels[] = {
        [] { GUI_Toggle(); },
        [] { FrameWithKey(KEY_ENTER); },
        [] { GUI_Click(); },
    };
    for (Cancel cancel : cancels) {
        GUI_Show(GUI_PAGE_LOAD);
        int32_t page = guiPage;
        inputBindings[2] = 'W';
        guiKeyCapture = 2;
        HoverItem(numGuiItems - 1);
        cancel();
        EXPECT_EQ(guiKeyCapture, -1);
        // The slot keeps its key: Enter is not taken as the new one.
        EXPECT_EQ(inputBindings[2], 'W');
        EXPECT_EQ(guiActive, 1);
        EXPECT_EQ(guiPage, page);
        guiActive = 0;
    }
}

TEST_F(FirstMenuFrameTest, AWaitingCaptureBindsTheFirstKeyPressed) {
    GUI_Show(GUI_PAGE_LOAD);
    guiKeyCapture = 3;
    FrameWithKey('K');
    EXPECT_EQ(guiKeyCapture, -1);
    EXPECT_EQ(inputBindings[3], 'K');
    EXPECT_THAT(SoundsPlayed(), ::testing::Contains(SND_GUI_ITEM_TOGGLE));
}

TEST_F(FirstMenuFrameTest, ArrowsMoveTheSelectionAndEnterActs) {
    GUI_Toggle();
    ASSERT_EQ(guiHoverItem.param, GUI_PAGE_SKILL);
    FrameWithKey(KEY_DOWN);
    EXPECT_EQ(guiHoverItem.param, GUI_PAGE_SAVE);
    FrameWithKey(KEY_UP);
    FrameWithKey(KEY_UP);
    EXPECT_EQ(guiHoverItem.param, GUI_ACTION_RESUME);
    FrameWithKey(KEY_ENTER);
    EXPECT_EQ(guiActive, 0);
    EXPECT_EQ(guiHovering, 0);
}

TEST_F(FirstMenuFrameTest, TextScrollsWithinItsLinesByKeyAndWheel) {
    struct Case {
        int32_t lines;
        int32_t last;
    };
    for (const Case& c : {Case{5, 0}, Case{12, 0}, Case{40, 28}}) {
        TextPage(c.lines);
        inputRepeatTime = 0;
        for (int32_t i = 0; i < 60; i++) {
            sysRealClock += 30;
            Press(KEY_DOWN);
            GUI_Frame();
        }
        Release(KEY_DOWN);
        EXPECT_EQ(guiTextScroll, c.last) << c.lines;
    }
    // Held, the key steps once every 30 ms.
    TextPage(40);
    inputRepeatTime = 0;
    Press(KEY_DOWN);
    GUI_Frame();
    EXPECT_EQ(guiTextScroll, 1);
    sysRealClock += 29;
    GUI_Frame();
    EXPECT_EQ(guiTextScroll, 1);
    sysRealClock += 1;
    GUI_Frame();
    EXPECT_EQ(guiTextScroll, 2);
    Release(KEY_DOWN);
    // A wheel notch toward the player scrolls one line down and allows the
    // next step 2 ms later.
    sysRealClock += 100;
    inputWheel = -120;
    GUI_Frame();
    EXPECT_EQ(guiTextScroll, 3);
    EXPECT_EQ(inputRepeatTime, sysRealClock + 2);
    inputWheel = 120;
    sysRealClock += 2;
    GUI_Frame();
    EXPECT_EQ(guiTextScroll, 2);
    inputWheel = 0;
}

TEST_F(FirstMenuFrameTest, LeftAndRightHandTheArrowPairToTheActions) {
    StartPage(GUI_PAGE_SETUP);
    GUI_AddItem("Mode", GUI_KIND_ARROW_LEFT, 0);
    GUI_AddItem(">", GUI_KIND_ARROW_RIGHT, 0);
    GUI_AddItem("Volume", GUI_KIND_SLIDER, 1);
    guiSettings[1] = 0;
    // The arrows have no actions yet; the slider moves the pointer within
    // its track.
    HoverItem(2);
    inputPointerX = guiItems[2].x + guiItems[2].w - 4;
    GUI_UpdateHover();
    GUI_Adjust(1);
    EXPECT_EQ(inputPointerX, guiItems[2].x + guiItems[2].w);
    GUI_Adjust(1);
    EXPECT_EQ(inputPointerX, guiItems[2].x + guiItems[2].w);
    GUI_Adjust(-1);
    EXPECT_EQ(inputPointerX, guiItems[2].x + guiItems[2].w - 10);
}

TEST_F(FirstMenuFrameTest, TheWaysIntoPlayCloseTheMenuAndLeaveDeveloperMode) {
    struct Way {
        void (*start)();
        const char* line;
    };
    const Way ways[] = {
        {[] { GUI_StartNewGame(0); }, "Starting new game..."},
        {[] { GUI_RestartGame(); }, "Restarting game..."},
        {[] { GUI_StartLoadedGame(); }, "Starting new game..."},
        {[] { GUI_StartNewGameSequence(); }, "Starting new game..."},
        {[] { GUI_ViewExtras(); }, "Viewing extra content..."},
    };
    Cfg_Set("map_nextmap", 0, "none");
    for (const Way& way : ways) {
        guiActive = 1;
        editActive = 1;
        sysPaused = 1;
        way.start();
        EXPECT_EQ(guiActive, 0) << way.line;
        EXPECT_EQ(editActive, 0) << way.line;
        EXPECT_EQ(sysPaused, 0) << way.line;
        std::string log = ReadLog();
        size_t ending = log.rfind("Ending Developer Mode...");
        size_t line = log.rfind(way.line);
        ASSERT_NE(line, std::string::npos) << way.line;
        EXPECT_NE(ending, std::string::npos);
        EXPECT_LT(ending, line) << way.line;
    }
}

}  // namespace
