// The menu screen on the recording draw layer: the backdrop, the band, the
// page's pictures or recent achievements, the key hints, the nine-slice
// box, the tooltip and the pointer.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <string>
#include <vector>

#include "frontend/gui.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/frontend/gui_draw_support.h"

namespace {

class GuiScreenTest : public MenuDrawTest {
protected:
    void SetUp() override {
        MenuDrawTest::SetUp();
        guiPage = GUI_PAGE_MAIN;
        inputMouseShowUntil = 0;
    }

    // A button with its tooltip lines.
    static GuiItem TipItem(int32_t id, int32_t x, int32_t y, int32_t w, const char* tip1, const char* tip2) {
        GuiItem item = Item(id, GUI_KIND_BUTTON, 0, "", x, y, w);
        snprintf(item.tip1, sizeof(item.tip1), "%s", tip1);
        snprintf(item.tip2, sizeof(item.tip2), "%s", tip2);
        return item;
    }
};

TEST_F(GuiScreenTest, TheBackdropIsTheCapturedGameAtHalfGreyOnceThereIsOne) {
    glScreenCopy = 999;
    GUI_Draw();
    ASSERT_FALSE(DrawRecorder::Calls().empty());
    EXPECT_EQ(DrawRecorder::Calls()[0].name, "setOrtho");
    EXPECT_EQ(DrawRecorder::Calls()[0].args[0], 0.0);
    for (const DrawCall& call : DrawRecorder::Find("imageRegion")) {
        EXPECT_NE(call.args[0], 999.0);
    }

    // Over the whole screen, in pixels on the rectangle target and as a
    // share of the larger square texture without it.
    struct Case {
        uint32_t target;
        int32_t width, height;
        double s1, t1;
    } cases[] = {{GL_TEXTURE_RECTANGLE_ARB, 800, 600, 1.0, 1.0}, {GL_TEXTURE_2D, 1024, 1024, 800.0 / 1024, 600.0 / 1024}};
    for (const Case& c : cases) {
        glBufferTarget = c.target;
        glBufferWidth = c.width;
        glBufferHeight = c.height;
        glScreenCopyValid = 1;
        DrawRecorder::Clear();
        GUI_Draw();
        ASSERT_GE(DrawRecorder::Calls().size(), 2u);
        const DrawCall& backdrop = DrawRecorder::Calls()[1];
        ASSERT_EQ(backdrop.name, "imageRegion");
        const std::vector<double> expected = {999, 0, 0, 800, 600, 0, 0, c.s1, c.t1, 0.5, 0.5, 0.5, 1};
        for (size_t i = 0; i < expected.size(); i++) {
            EXPECT_NEAR(backdrop.args[i], expected[i], 1e-6) << c.width << " arg " << i;
        }
    }
}

TEST_F(GuiScreenTest, TheBandCoversTheMiddleWithThreeLightStripsAndTheTitleOnTheMainPage) {
    GUI_Draw();
    std::vector<DrawCall> band = CallsWith("imageRegion", GUI_PIC_MENU_BOX);
    ASSERT_EQ(band.size(), 3u);
    // The 32-unit box: the middle from 106 up 388, the edges 16 high.
    EXPECT_EQ(std::vector<double>(band[0].args.begin() + 1, band[0].args.begin() + 5),
              (std::vector<double>{0, 106, 800, 388}));
    EXPECT_EQ(band[1].args[2], 90.0);
    EXPECT_EQ(band[2].args[2], 494.0);
    EXPECT_EQ(band[2].args[4], 16.0);
    // The strips are added to the picture, each fading in over its cap.
    std::vector<DrawCall> strips = CallsWith("imageRegion", GUI_PIC_MENU_EFFECT);
    ASSERT_EQ(strips.size(), 3u);
    const double xs[] = {72, 172, 92};
    const double widths[] = {22, 22, 32};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(strips[i].args[1], xs[i]);
        EXPECT_EQ(strips[i].args[2], 108.0);
        EXPECT_EQ(strips[i].args[3], widths[i]);
        EXPECT_EQ(strips[i].args[4], 400.0);
    }
    // The second strip is mirrored; the third is the brightest.
    EXPECT_EQ(strips[1].args[5], 1.0);
    EXPECT_NEAR(strips[2].args[12], 0.5, 1e-6);
    std::vector<DrawCall> blends = DrawRecorder::Find("blend");
    ASSERT_EQ(blends.size(), 2u);
    EXPECT_EQ(blends[0].args[0], 1.0);
    EXPECT_EQ(blends[1].args[0], 0.0);
    EXPECT_EQ(CallsWith("image", GUI_PIC_MENU_LOGO).size(), 1u);
    std::vector<DrawCall> title = CallsWith("image", GUI_PIC_MENU_TITLE);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].args[0], 384.0);
    EXPECT_EQ(title[0].args[1], 466.0);

    guiPage = GUI_PAGE_SETUP;
    DrawRecorder::Clear();
    GUI_Draw();
    EXPECT_TRUE(CallsWith("image", GUI_PIC_MENU_TITLE).empty());
}

TEST_F(GuiScreenTest, TheLightStripsScrollWithTheClock) {
    // 10 s: the first strip has run 1000 steps of 10 ms, a whole repeat.
    SetNow(12345);
    GUI_Draw();
    std::vector<DrawCall> strips = CallsWith("imageRegion", GUI_PIC_MENU_EFFECT);
    ASSERT_EQ(strips.size(), 3u);
    EXPECT_NEAR(strips[0].args[6], -0.234, 1e-6);
    EXPECT_NEAR(strips[1].args[6], 0.493, 1e-6);
    EXPECT_NEAR(strips[2].args[6], -0.617, 1e-6);
    // The body repeats the picture at its scaled size: 400 units over
    // 32 x 0.7.
    EXPECT_NEAR(strips[0].args[8] - strips[0].args[6], 400.0 / (32 * 0.7), 1e-4);
    // The cap below it runs from alpha 0 to the strip's own.
    std::vector<DrawCall> caps = DrawRecorder::Find("strip");
    ASSERT_EQ(caps.size(), 3u);
    const std::vector<double>& cap = caps[0].args;
    EXPECT_EQ(cap[1], 4.0);
    EXPECT_EQ(cap[2 + 1], 94.0);
    EXPECT_EQ(cap[2 + 7], 0.0);
    EXPECT_EQ(cap[10 + 1], 108.0);
    EXPECT_NEAR(cap[10 + 7], 0.2, 1e-6);
    EXPECT_NEAR(cap[10 + 3], -0.234, 1e-6);
    EXPECT_NEAR(cap[2 + 3], -0.234 - 14.0 / (32 * 0.7), 1e-5);
}

TEST_F(GuiScreenTest, RecentAchievementsSkipLockedEntriesWithoutAGap) {
    snprintf(challenges[20].title, sizeof(challenges[20].title), "Twenty");
    snprintf(challenges[30].title, sizeof(challenges[30].title), "Thirty");
    challenges[20].unlocked = challenges[30].unlocked = 1;
    const int32_t recent[CHALLENGE_RECENT] = {40, 20, 5, 30, -1};
    for (int32_t i = 0; i < CHALLENGE_RECENT; i++) {
        challengeRecent[i] = recent[i];
    }
    GUI_Draw();
    DrawCall twenty = TextCall("Twenty");
    DrawCall thirty = TextCall("Thirty");
    ASSERT_EQ(twenty.name, "textScaled");
    ASSERT_EQ(thirty.name, "textScaled");
    EXPECT_EQ(twenty.args[1], 390.0 - 9);
    EXPECT_EQ(thirty.args[1], 336.0 - 9);
    // The compact title starts at x + 64 at three quarters of its size.
    EXPECT_EQ(twenty.args[0], 583.0 + 64 - 6);
    EXPECT_NEAR(twenty.args[7], 0.75, 1e-6);
    DrawCall heading = TextCall("Recent achievements:");
    ASSERT_EQ(heading.name, "text");
    EXPECT_EQ(heading.args[0], 591.0);
    EXPECT_EQ(heading.args[1], 434.0);

    // Nothing unlocked: no heading; on a text page no achievements at all.
    challenges[20].unlocked = challenges[30].unlocked = 0;
    DrawRecorder::Clear();
    GUI_Draw();
    EXPECT_EQ(TextCall("Recent achievements:").name, "");
    challenges[20].unlocked = 1;
    guiTextPage = 1;
    DrawRecorder::Clear();
    GUI_Draw();
    EXPECT_EQ(TextCall("Twenty").name, "");
}

TEST_F(GuiScreenTest, AListPageShowsItsPicturesInPlaceOfTheAchievements) {
    challenges[20].unlocked = 1;
    challengeRecent[0] = 20;
    guiImages[1].image = guiPictures[GUI_PIC_MENU_LOGO];
    guiImages[1].image.texture = 777;
    guiImages[1].x = 270;
    guiImages[1].y = 302;
    guiListPage = 1;
    GUI_Draw();
    EXPECT_EQ(TextCall("Recent achievements:").name, "");
    std::vector<DrawCall> pictures = DrawRecorder::Find("image");
    bool found = false;
    for (const DrawCall& call : pictures) {
        if (call.args[2] == 777.0) {
            found = true;
            EXPECT_EQ(call.args[0], 270.0);
            EXPECT_EQ(call.args[1], 302.0);
        }
    }
    EXPECT_TRUE(found);
    // A text page shows neither.
    guiTextPage = 1;
    DrawRecorder::Clear();
    GUI_Draw();
    for (const DrawCall& call : DrawRecorder::Find("image")) {
        EXPECT_NE(call.args[2], 777.0);
    }
}

TEST_F(GuiScreenTest, TheHintBarFollowsThePage) {
    struct Case {
        int32_t page;
        uint8_t textPage, messagePage;
        std::vector<std::string> hints;
        double x, width, height;  // of the panel; height 0: the short panel of one line
    } cases[] = {
        {GUI_PAGE_MAIN, 0, 0, {"Select", "Back"}, 10, 150, 62},
        {GUI_PAGE_SETUP, 0, 0, {"Select", "Cancel"}, 10, 150, 62},
        {GUI_PAGE_VIDEO, 0, 0, {"Select", "Cancel", "Select aspect ratio"}, 10, 250, 84},
        {GUI_PAGE_NEW_COOP, 0, 0, {"Select", "Back", "Select level"}, 10, 250, 84},
        {GUI_PAGE_DATABASE_BACK, 0, 0, {"Select", "Back", "Database category"}, 10, 250, 84},
        {GUI_PAGE_HELP_GAME, 1, 0, {"Select", "Back", "Scroll"}, 10, 150, 84},
        {-1, 1, 1, {"Select", "Back", "Scroll"}, 548, 150, 84},
        {GUI_PAGE_COOP_PLAYERS, 0, 0, {}, 0, 0, 0},
        {GUI_PAGE_COOP_REASSIGN, 0, 0, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        guiPage = c.page;
        guiTextPage = c.textPage;
        guiMessagePage = c.messagePage;
        DrawRecorder::Clear();
        GUI_DrawHintBar();
        EXPECT_EQ(Texts(), c.hints);
        std::vector<DrawCall> panel = DrawRecorder::Find("nineSlice");
        if (c.hints.empty()) {
            EXPECT_TRUE(panel.empty());
            EXPECT_TRUE(DrawRecorder::Calls().empty());
            continue;
        }
        ASSERT_EQ(panel.size(), 1u);
        EXPECT_EQ(std::vector<double>(panel[0].args.begin() + 1, panel[0].args.end()),
                  (std::vector<double>{c.x, 11, c.width, c.height, 1}));
        // One line every 19 units from lines x 20, the text 8 units right
        // of its 32-unit picture.
        std::vector<DrawCall> texts = DrawRecorder::Find("text");
        ASSERT_EQ(texts.size(), c.hints.size());
        for (size_t i = 0; i < texts.size(); i++) {
            EXPECT_EQ(texts[i].args[0], c.x + 10 + 40);
            EXPECT_EQ(texts[i].args[1], (double)(c.hints.size() * 20 - 19 * i));
            EXPECT_NEAR(texts[i].args[5], 0.3, 1e-6);
        }
    }
}

TEST_F(GuiScreenTest, AMessagePageIsATerminalInsteadOfTheBand) {
    guiMessagePage = 1;
    guiTextPage = 1;
    guiPage = -1;
    GUI_Draw();
    // The filled box: nine pieces, the centre first.
    std::vector<DrawCall> box = CallsWith("imageRegion", GUI_PIC_MENU_BOX);
    ASSERT_EQ(box.size(), 9u);
    EXPECT_EQ(std::vector<double>(box[0].args.begin() + 1, box[0].args.begin() + 5),
              (std::vector<double>{116, 106, 568, 388}));
    EXPECT_TRUE(CallsWith("imageRegion", GUI_PIC_MENU_EFFECT).empty());
    EXPECT_TRUE(CallsWith("image", GUI_PIC_MENU_LOGO).empty());
    DrawCall title = TextCall("infoCOMP");
    ASSERT_EQ(title.name, "textScaled");
    EXPECT_EQ(title.args[0], 324.0);
    EXPECT_EQ(title.args[1], 128.0);
    EXPECT_NEAR(title.args[7], 1.5, 1e-6);
    EXPECT_EQ(title.args[8], 1.0);
}

TEST_F(GuiScreenTest, TheBoxKeepsItsCornersAndWithoutFillLeavesTheInside) {
    GUI_DrawBox(100, 50, 200, 120, false);
    std::vector<DrawCall> pieces = CallsWith("imageRegion", GUI_PIC_MENU_BOX);
    ASSERT_EQ(pieces.size(), 8u);
    // Position, size and texture region of each piece, hw = hh = 16.
    const std::vector<std::vector<double>> expected = {
        {100, 50, 16, 16, 0, 0, 0.5, 0.5},       {284, 50, 16, 16, 0.5, 0, 1, 0.5},
        {284, 154, 16, 16, 0.5, 0.5, 1, 1},      {100, 154, 16, 16, 0, 0.5, 0.5, 1},
        {116, 50, 168, 16, 0.5, 0, 0.5, 0.5},    {116, 154, 168, 16, 0.5, 0.5, 0.5, 1},
        {100, 66, 16, 88, 0, 0.5, 0.5, 0.5},     {284, 66, 16, 88, 0.5, 0.5, 1, 0.5},
    };
    for (size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(std::vector<double>(pieces[i].args.begin() + 1, pieces[i].args.begin() + 9), expected[i]) << i;
        EXPECT_EQ(pieces[i].args[9], 1.0);
        EXPECT_EQ(pieces[i].args[12], 1.0);
    }
    DrawRecorder::Clear();
    GUI_DrawBox(100, 50, 200, 120, true);
    pieces = CallsWith("imageRegion", GUI_PIC_MENU_BOX);
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(std::vector<double>(pieces[0].args.begin() + 1, pieces[0].args.begin() + 5),
              (std::vector<double>{116, 66, 168, 88}));
}

// The tooltip of guiTooltipItem drawn among items.
void DrawTooltipAmong(const GuiItem* items, int32_t count) {
    GuiTooltipScene around;
    around.entries = items;
    around.entryCount = count;
    GUI_DrawTooltip(around);
}

TEST_F(GuiScreenTest, TheTooltipStaysOnTheScreenAndClearOfTheOtherButtons) {
    // Glyphs 8 units wide: the first line is 96 units, the second 200.
    const char* kSecond = "A much longer second line";
    // A button beside the item on its row, as the intro's SKIP beside NEXT.
    GuiItem beside = TipItem(9, 230, 10, 60, "", "");
    beside.h = 18;
    struct Case {
        const char* name;
        int32_t x, y, w;
        const char* tip2;
        bool withBeside;
        double tx, ty;                  // the first line's text
        std::vector<double> panel;      // the two-line box; empty: the one-line panel at
        double panelX, panelY, panelW;  // ... this place
    } cases[] = {
        // Level with its item (the 40-unit box centred on the item's 18),
        // 8 units right of it.
        {"middle: beside its item", 100, 300, 50, "", false, 168, 298, {}, 158, 289, 116},
        // Beside and below, the box would leave the screen: above its item
        // instead.
        {"low one line", 100, 10, 50, "", false, 157, 41, {}, 147, 32, 116},
        // No room right of it: left of it.
        {"right edge", 780, 300, 50, "", false, 666, 298, {}, 656, 289, 116},
        {"low two lines", 100, 10, 50, kSecond, false, 209, 60, {147, 32, 220, 62, 1}, 0, 0, 0},
        // The wider second line keeps the box clear of the item too.
        {"right edge two lines", 780, 300, 50, kSecond, false, 614, 306, {552, 278, 220, 62, 1}, 0, 0, 0},
        // The button beside it on its row: right of that button.
        {"a button beside", 100, 40, 50, "", true, 308, 38, {}, 298, 29, 116},
    };
    guiHovering = 1;
    guiTooltipShowTime = 9000;
    guiTooltipHideTime = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuiItem items[2] = {TipItem(3, c.x, c.y, c.w, "Hello there!", c.tip2), beside};
        items[0].h = 18;
        items[1].y = c.y - 20;
        guiTooltipItem = items[0];
        DrawRecorder::Clear();
        DrawTooltipAmong(items, c.withBeside ? 2 : 1);
        DrawCall first = TextCall("Hello there!");
        ASSERT_EQ(first.name, "text");
        EXPECT_EQ(first.args[0], c.tx);
        EXPECT_EQ(first.args[1], c.ty);
        EXPECT_NEAR(first.args[5], 0.5, 1e-6);
        std::vector<DrawCall> nine = DrawRecorder::Find("nineSlice");
        if (c.panel.empty()) {
            EXPECT_TRUE(nine.empty());
            std::vector<DrawCall> panel = CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE);
            ASSERT_EQ(panel.size(), 3u);
            EXPECT_EQ(panel[0].args[1], c.panelX);
            EXPECT_EQ(panel[0].args[2], c.panelY);
            EXPECT_EQ(panel[2].args[1] + 32, c.panelX + c.panelW);
        } else {
            ASSERT_EQ(nine.size(), 1u);
            EXPECT_EQ(std::vector<double>(nine[0].args.begin() + 1, nine[0].args.end()), c.panel);
            // The second line stands under the first, centred with it.
            DrawCall second = TextCall(kSecond);
            ASSERT_EQ(second.name, "text");
            EXPECT_EQ(second.args[0], c.tx - 52);
            EXPECT_EQ(second.args[1], c.ty - 18);
        }
    }
    // A script may place its buttons at the far ends of an int: the box still
    // lands on the screen.
    for (int32_t far : {INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(far);
        GuiItem items[2] = {TipItem(3, far, far, 50, "Hello there!", ""), TipItem(9, far, far, 60, "", "")};
        items[0].h = items[1].h = INT32_MAX;
        guiTooltipItem = items[0];
        DrawRecorder::Clear();
        DrawTooltipAmong(items, 2);
        DrawCall first = TextCall("Hello there!");
        ASSERT_EQ(first.name, "text");
        EXPECT_GE(first.args[0], 0);
        EXPECT_LE(first.args[0], 800);
        EXPECT_GE(first.args[1], 0);
        EXPECT_LE(first.args[1], 600);
    }
}

TEST_F(GuiScreenTest, TheTooltipFadesInAndOutAndHidesWhileTypingOrBinding) {
    guiTooltipItem = TipItem(3, 100, 300, 50, "Hello", "");
    struct Case {
        const char* name;
        uint8_t hovering;
        uint32_t show, hide;
        double alpha;  // -1: not shown
    } cases[] = {
        {"just shown", 1, 10000, 0, 0.0},
        {"half in", 1, 9950, 0, 0.5},
        {"fully in", 1, 9000, 0, 1.0},
        {"not yet", 1, 10001, 0, -1},
        {"fading out", 0, 9000, 10030, 0.3},
        {"faded", 0, 9000, 10000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guiHovering = c.hovering;
        guiTooltipShowTime = c.show;
        guiTooltipHideTime = c.hide;
        DrawRecorder::Clear();
        DrawTooltipAmong(&guiTooltipItem, 1);
        DrawCall text = TextCall("Hello");
        if (c.alpha < 0) {
            EXPECT_TRUE(DrawRecorder::Calls().empty());
            continue;
        }
        ASSERT_EQ(text.name, "text");
        EXPECT_NEAR(text.args[6], c.alpha, 1e-6);
    }

    guiHovering = 1;
    guiTooltipShowTime = 9000;
    guiTooltipHideTime = 0;
    struct Hidden {
        const char* name;
        uint8_t typing;
        int32_t capture, id;
        const char* tip1;
    } hidden[] = {
        {"typing", 1, -1, 3, "Hello"},
        {"binding a key", 0, 2, 3, "Hello"},
        {"no item", 0, -1, 0, "Hello"},
        {"no text", 0, -1, 3, ""},
    };
    for (const Hidden& h : hidden) {
        SCOPED_TRACE(h.name);
        guiTyping = h.typing;
        guiKeyCapture = h.capture;
        guiTooltipItem = TipItem(h.id, 100, 300, 50, h.tip1, "");
        DrawRecorder::Clear();
        DrawTooltipAmong(&guiTooltipItem, 1);
        EXPECT_TRUE(DrawRecorder::Calls().empty());
    }
}

TEST_F(GuiScreenTest, ThePointerShowsFor5SecondsAfterTheMouseWasUsed) {
    inputPointerX = 320;
    inputPointerY = 240;
    inputMouseShowUntil = 10000;
    GUI_Draw();
    std::vector<DrawCall> pointer = CallsWith("imageRegion", GUI_PIC_MOUSE_POINTER);
    ASSERT_EQ(pointer.size(), 1u);
    // Last of all, over the items and the tooltip.
    EXPECT_EQ(DrawRecorder::Calls()[DrawRecorder::Calls().size() - 2].name, "imageRegion");
    EXPECT_EQ(DrawRecorder::Find("pushRotate").back().args, (std::vector<double>{320, 240, 0}));

    inputMouseShowUntil = 9999;
    DrawRecorder::Clear();
    GUI_Draw();
    EXPECT_TRUE(CallsWith("imageRegion", GUI_PIC_MOUSE_POINTER).empty());
}

}  // namespace
