// The first game's menu screen drawn: the panel by the page's layout, the
// highlighted entry's bar, sliders and the text box's scroll bar, the
// pointer only while it is in use, and the captured game behind it all,
// without the buttons of a title it was opened over; a click wherever a lit
// entry shows acts on it at once.
#include <GL/gl.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/first/support/first_gl_game.h"
#include "tests/frontend/band_click_check.h"
#include "tests/frontend/menu_over_sequence_check.h"
#include "tests/frontend/tooltip_frame_check.h"
#include "tests/support/gl_fixture.h"

namespace {

class FirstMenuDrawGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        StartDemoGraphics();
        Cfg_Set("map_nosave", 0, "");
        // The font's glyph widths come with the game scripts.
        Script_Load("script/game/graphics.txt", SCRIPT_DATA);
        GUI_Init();
        cfgGuiColor[0] = 0.0f;
        cfgGuiColor[1] = 1.0f;
        cfgGuiColor[2] = 0.0f;
        sysRealClock = 100000;
        inputMouseShowUntil = 0;
        guiTooltipShowTime = guiTooltipHideTime = sysRealClock + 10000;
    }

    static void Draw() {
        GL_BeginFrame();
        GUI_Draw();
        ASSERT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    }

    // Green, the GUI colour, of some strength; nothing red or blue.
    static bool Green(TestPixel p, int least) {
        return p.g >= least && p.r < 20 && p.b < 20;
    }

    // Opens the page and hovers each entry with a tooltip in turn, as
    // ExpectTooltipsBesideTheirItems asks; how many it looked at.
    int32_t ExpectPageTooltipsBeside(int32_t page, const std::string& name, bool alwaysLevel) {
        GUI_OpenMenu(page, 0, 0);
        const auto draw = [this] { Draw(); };
        std::vector<FrameBox> boxes = DrawnBoxes(draw, guiItems, numGuiItems);
        return ExpectTooltipsBesideTheirItems(
            draw,
            [](int32_t i) {
                inputPointerX = guiItems[i].x + guiItems[i].w / 2;
                inputPointerY = guiItems[i].y + 1;
                GUI_UpdateHover();
                return guiHovering && guiHoverItem.id == guiItems[i].id;
            },
            guiItems, numGuiItems, boxes, {}, name,
            [] {
                GL_BeginFrame();
                GUI_DrawTooltip();
            },
            alwaysLevel);
    }
};

TEST_F(FirstMenuDrawGl, TheMainPageStandsOnTheNarrowPanelWithItsEntryLit) {
    GUI_Toggle();
    ASSERT_EQ(guiHoverItem.param, GUI_PAGE_SKILL);
    Draw();
    SaveArtifact("first_menu_main");
    // Without a captured game nothing is drawn behind the panel.
    EXPECT_TRUE(PixelNear(ReadPixel(100, 300), 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(200, 300), 0, 0, 0));
    // The panel's inside in the GUI colour, its rim light.
    EXPECT_TRUE(Green(ReadPixel(400, 120), 25)) << ReadPixel(400, 120).g;
    TestPixel rim = ReadPixel(240, 300);
    EXPECT_GT(rim.r, 100);
    // The chosen entry's bar is bright at its ends; an entry not chosen
    // has none.
    const GuiItem& lit = guiItems[1];
    const GuiItem& other = guiItems[2];
    EXPECT_TRUE(Green(ReadPixel(lit.x - 8, lit.y + 10), 150));
    EXPECT_FALSE(Green(ReadPixel(other.x - 8, other.y + 10), 150));
    // No pointer while the mouse is idle.
    EXPECT_FALSE(Green(ReadPixel(inputPointerX + 2, inputPointerY - 4), 150));
}

// The first entry of the main, skill and save pages: its tooltip covers
// neither its own entry and those after it nor the page's title and the
// logo above.
TEST_F(FirstMenuDrawGl, TheFirstEntrysTooltipStandsClearOfTheRestOfItsPage) {
    sysChallengesOn = 1;
    const struct {
        int32_t page;
        const char* name;
    } pages[] = {{GUI_PAGE_MAIN, "first_menu_main_tooltip"}, {GUI_PAGE_SKILL, "first_menu_skill_tooltip"},
                 {GUI_PAGE_SAVE, "first_menu_save_tooltip"}};
    GUI_Toggle();
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        GUI_OpenMenu(p.page, 0, 0);
        int32_t first = FirstEntryWithTooltip();
        ASSERT_GE(first, 0);
        inputPointerX = guiItems[first].x + guiItems[first].w / 2;
        inputPointerY = guiItems[first].y + 1;
        GUI_UpdateHover();
        std::vector<uint8_t> plain;
        FrameBox tip = TooltipClearOfEntries([this] { Draw(); }, p.name, &plain);
        uint8_t had = guiPictures[GUI_PIC_LOGO].hasTexture;
        guiPictures[GUI_PIC_LOGO].hasTexture = 0;
        Draw();
        guiPictures[GUI_PIC_LOGO].hasTexture = had;
        EXPECT_FALSE(BoxesMeet(tip, ChangedBox(plain, ReadFrame()))) << "the logo";
    }
}

// Every page of the menu: each entry's tooltip stands level with its entry
// and covers no words of the page.
TEST_F(FirstMenuDrawGl, EveryTooltipStandsBesideItsOwnEntry) {
    sysChallengesOn = 1;
    GUI_Toggle();
    int32_t looked = 0;
    for (int32_t page = GUI_PAGE_MAIN; page <= GUI_PAGE_EXTRAS; page++) {
        looked += ExpectPageTooltipsBeside(page, "first_menu_tooltips_" + std::to_string(page), false);
    }
    EXPECT_GT(looked, 20);
}

// The settings pages' tooltips are short enough to stand level with their
// entries: Screen border's, too wide for either side of its row, stood
// rows below it beside Cancel, and read as Cancel's.
TEST_F(FirstMenuDrawGl, EverySettingsTooltipStandsLevelWithItsEntry) {
    glHasSwapControl = 1;
    GUI_Toggle();
    int32_t looked = 0;
    for (int32_t page : {GUI_PAGE_SETUP, GUI_PAGE_CONTROLS, GUI_PAGE_DEVELOPER}) {
        looked += ExpectPageTooltipsBeside(page, "first_settings_tooltips_" + std::to_string(page), true);
    }
    EXPECT_GT(looked, 20);
}

TEST_F(FirstMenuDrawGl, ThePointerShowsWhileTheMouseIsInUse) {
    GUI_Toggle();
    inputPointerX = 120;
    inputPointerY = 560;
    GUI_UpdateHover();
    inputMouseShowUntil = sysRealClock + 5000;
    Draw();
    EXPECT_TRUE(Green(ReadPixel(121, 551), 150));
    inputMouseShowUntil = sysRealClock - 1;
    Draw();
    EXPECT_TRUE(PixelNear(ReadPixel(121, 551), 0, 0, 0));
}

TEST_F(FirstMenuDrawGl, ATextPageGetsTheWidePanelAndAShortTextAnEmptyScrollBar) {
    std::string text;
    for (int i = 0; i < 12; i++) {
        text += "[Line] " + std::to_string(i) + "\n";
    }
    WriteTextFile("data/script/gui/page.txt", text);
    guiActive = 1;
    guiPage = GUI_PAGE_HELP_GAME;
    numGuiItems = 0;
    GUI_BeginPage("_help");
    GUI_AddItem("", GUI_KIND_TEXT_BOX, 0);
    GUI_BufferText("script/gui/page.txt");
    GUI_AddItem("_", GUI_KIND_SLIDER, GUI_SET_TEXT_SCROLL);
    GUI_AddItem("_back", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
    // Twelve lines fit: the bar has no fill (and no division by zero).
    const GuiItem bar = guiItems[2];
    Draw();
    SaveArtifact("first_menu_text");
    EXPECT_TRUE(Green(ReadPixel(200, 300), 25));
    EXPECT_TRUE(Green(ReadPixel(620, 300), 25));
    TestPixel track = ReadPixel(bar.x + 50, bar.y + 9);
    EXPECT_LT(track.g, 160);
    EXPECT_GT(track.g, 30);
}

// A text page as the menu opens it, scrolled into a long text: its lines
// and the arrows that say more lies above or below stay clear of the
// scroll bar, whose row has no label.
TEST_F(FirstMenuDrawGl, ATextPagesLinesAndArrowsStandClearOfItsScrollBar) {
    std::string text;
    for (int i = 0; i < 40; i++) {
        text += "[Line] " + std::to_string(i) + "\n";
    }
    WriteTextFile("data/script/gui/help_game.txt", text);
    GUI_Toggle();
    GUI_OpenMenu(GUI_PAGE_HELP_GAME, 0, 0);
    ASSERT_EQ(guiItems[1].kind, GUI_KIND_TEXT_BOX);
    guiTextScroll = 10;
    Draw();
    SaveArtifact("first_menu_text_page");
    const GuiItem bar = guiItems[2];
    ASSERT_EQ(bar.param, GUI_SET_TEXT_SCROLL);
    // Grey-white text and arrows, against the panel's green.
    auto white = [](TestPixel p) { return p.r > 40 && p.b > 40; };
    int lowestText = 600;
    for (int y = bar.y; y < bar.y + 60; y++) {
        for (int x = 170; x < 640; x++) {
            if (white(ReadPixel(x, y))) {
                lowestText = std::min(lowestText, y);
            }
        }
    }
    EXPECT_GE(lowestText, bar.y + bar.h + 2) << "text or arrows reach the scroll bar's row";
    // Nothing printed left of the bar.
    for (int y = bar.y; y < bar.y + bar.h; y++) {
        for (int x = 152; x < bar.x - 2; x++) {
            ASSERT_FALSE(white(ReadPixel(x, y))) << x << ", " << y;
        }
    }
}

TEST_F(FirstMenuDrawGl, AFullSliderFillsItsWholeTrack) {
    guiActive = 1;
    guiPage = GUI_PAGE_SETUP;
    numGuiItems = 0;
    GUI_BeginPage("_setup");
    GUI_AddItem("Volume", GUI_KIND_SLIDER, 1);
    GUI_AddItem("Music", GUI_KIND_SLIDER, 2);
    guiSettings[1] = 255;
    guiSettings[2] = 0;
    Draw();
    SaveArtifact("first_menu_sliders");
    const GuiItem full = guiItems[1];
    const GuiItem empty = guiItems[2];
    EXPECT_TRUE(Green(ReadPixel(full.x + 95, full.y + 9), 110));
    EXPECT_FALSE(Green(ReadPixel(empty.x + 50, empty.y + 9), 110));
}

TEST_F(FirstMenuDrawGl, TheCapturedGameIsDimmedBehindTheMenu) {
    // A white game picture in the screen copy, as the capture leaves it.
    GL_BeginFrame();
    GL_DrawRect(0, 0, 800, 600, 1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(2);
    glBindTexture(glBufferTarget, glScreenCopy);
    glCopyTexSubImage2D(glBufferTarget, 0, 0, 0, 0, 0, 800, 600);
    GL_SetTextureTarget(1);
    glScreenCopyValid = 1;
    guiActive = 1;
    GUI_OpenMenu(GUI_PAGE_MAIN, 0, 0);
    Draw();
    SaveArtifact("first_menu_backdrop");
    EXPECT_TRUE(PixelNear(ReadPixel(100, 300), 128, 128, 128, 12));
}

// The menu opened over the title keeps the title's START and Menu out of
// its picture behind the panel: they cannot be pressed there. The main
// page and the skill page look as they do over a title without buttons.
TEST_F(FirstMenuDrawGl, TheTitlesButtonsStayOutOfTheMenuOverIt) {
    ASSERT_TRUE(StartFirstDemoSequences());
    ASSERT_TRUE(Seq_Load("start"));
    ASSERT_GE(numSeqButtons, 2);
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = 20000;
    sysFrameMs = 0;
    // The menu over the title, then a page it links to.
    const auto openPage = [](int32_t page) {
        GUI_OpenMenu(page, 0, 1);
        Draw();
        return ReadFrame();
    };
    const auto title = [] {
        GL_BeginFrame();
        Seq_Draw(false);
        return ReadFrame();
    };
    ExpectSequenceButtonsLeftOut(
        {{GUI_PAGE_MAIN, "first_menu_over_title_main"}, {GUI_PAGE_SKILL, "first_menu_over_title_skill"}}, openPage,
        title);
}

// A lit entry's bar reaches past its words, to both ends and above them: a
// click anywhere on it acts on the entry at once, through the input layer,
// with the pointer resting there unhovered (no motion came).
TEST_F(FirstMenuDrawGl, AClickWhereALitEntryShowsActsAtOnce) {
    ASSERT_TRUE(Input_RawInputInit());
    // The main page as Escape opens it, the mouse idle: its first entry is
    // chosen.
    const auto openMain = [] {
        guiActive = 0;
        GUI_Toggle();
    };
    openMain();
    int32_t load = -1;
    for (int32_t i = 0; i < numGuiItems && load < 0; i++) {
        load = guiItems[i].kind == GUI_KIND_BUTTON && guiItems[i].param == GUI_PAGE_LOAD ? i : -1;
    }
    ASSERT_GE(load, 0);
    const GuiItem item = guiItems[load];
    const GuiItem first = guiHoverItem;
    ASSERT_NE(first.id, item.id);
    // What lighting the entry draws: the page with it lit against the page
    // with the first entry lit.
    const auto drawHovering = [](const GuiItem& hovered) {
        inputPointerX = hovered.x + hovered.w / 2;
        inputPointerY = hovered.y + hovered.h / 2;
        GUI_UpdateHover();
        Draw();
        return ReadFrame();
    };
    const std::vector<uint8_t> lit = drawHovering(item);
    SaveArtifact("first_menu_load_entry_lit");
    const FrameBox drawn = ChangedBox(lit, drawHovering(first), item.y - 4, item.y + item.h + 12);
    ASSERT_GE(drawn.right, 0);
    ExpectEachClickOpens(SpotsPastTheWords(item, drawn, false), item, openMain);
}

}  // namespace
