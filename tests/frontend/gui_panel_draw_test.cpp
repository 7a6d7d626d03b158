// The menu's panel items on the recording draw layer: the scrolled text
// box, the achievement list and one achievement, and the co-op join panel.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frontend/gui.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "tests/frontend/gui_draw_support.h"

namespace {

class GuiPanelDrawTest : public MenuDrawTest {
protected:
    static GuiItem Box(int32_t kind, const char* label) {
        GuiItem item = guiItemTemplate;
        item.id = 2;
        item.kind = kind;
        item.x = 280;
        item.y = 412;
        item.w = 460;
        item.h = 288;
        snprintf(item.label, sizeof(item.label), "%s", label);
        return item;
    }

    // Gives a picture slot a recognisable texture.
    static void FillSlot(int32_t slot, int32_t x, int32_t y, uint32_t texture) {
        guiImages[slot].image = guiPictures[GUI_PIC_MENU_LOGO];
        guiImages[slot].image.texture = texture;
        guiImages[slot].x = x;
        guiImages[slot].y = y;
    }

    // The scroll markers: the turns of the box edges, +90 above, -90 below.
    static std::vector<double> MarkerTurns() {
        std::vector<double> turns;
        for (const DrawCall& call : DrawRecorder::Find("pushRotate")) {
            turns.push_back(call.args[2]);
        }
        return turns;
    }
};

TEST_F(GuiPanelDrawTest, TheTextBoxShowsSixteenLinesFromTheScrollWithHeadingsBright) {
    guiTextLines[0] = 40;
    guiTextLines[1] = 6;
    for (int32_t i = 0; i < 40; i++) {
        snprintf(guiTextBuffer[0][i], GUI_TEXT_LINE_LENGTH, i % 10 == 0 ? "[Part %d" : "line %d", i);
    }
    for (int32_t i = 0; i < 6; i++) {
        snprintf(guiTextBuffer[1][i], GUI_TEXT_LINE_LENGTH, "right %d", i);
    }
    struct Case {
        int32_t scroll;
        int32_t first;  // the first line drawn, at y + 18 (-1: the line at y + 18 is above the text)
        std::vector<double> turns;
    } cases[] = {{0, 0, {-90}}, {5, 4, {90, -90}}, {24, 23, {90}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        guiTextScroll = c.scroll;
        DrawRecorder::Clear();
        GUI_DrawItem(Box(GUI_KIND_TEXT_BOX, " "), true);
        std::vector<DrawCall> scissor = DrawRecorder::Find("scissor");
        ASSERT_EQ(scissor.size(), 1u);
        EXPECT_EQ(scissor[0].args, (std::vector<double>{260, 138, 480, 298, 1}));
        EXPECT_EQ(DrawRecorder::Find("scissorOff").size(), 1u);

        std::vector<DrawCall> left, right;
        for (const DrawCall& call : DrawRecorder::Find("text")) {
            (call.args[0] == 280.0 ? left : right).push_back(call);
        }
        // Eighteen places of 18 units down to y - 288; the first is cut.
        int32_t top = c.scroll > 0 ? c.scroll - 1 : 0;
        int32_t expectedLines = c.scroll > 0 ? 18 : 17;
        if (top + expectedLines > 40) {
            expectedLines = 40 - top;
        }
        ASSERT_EQ((int32_t)left.size(), expectedLines);
        EXPECT_EQ(left[0].text, std::string(top % 10 == 0 ? "[Part " : "line ") + std::to_string(top));
        EXPECT_EQ(left[0].args[1], c.scroll > 0 ? 430.0 : 412.0);
        for (const DrawCall& line : left) {
            EXPECT_NEAR(line.args[5], line.text[0] == '[' ? 0.9 : 0.3, 1e-6) << line.text;
        }
        // Column 1 only while it has lines, 150 units right.
        for (const DrawCall& line : right) {
            EXPECT_EQ(line.args[0], 430.0);
            EXPECT_EQ(line.text.rfind("right ", 0), 0u);
        }
        EXPECT_EQ((int32_t)right.size(), top < 6 ? 6 - top : 0);
        EXPECT_EQ(MarkerTurns(), c.turns);
    }
}

TEST_F(GuiPanelDrawTest, ARightColumnLongerThanTheLeftIsShownToItsEnd) {
    guiTextLines[0] = 4;
    guiTextLines[1] = 30;
    for (int32_t i = 0; i < 30; i++) {
        snprintf(guiTextBuffer[0][i], GUI_TEXT_LINE_LENGTH, "left %d", i);
        snprintf(guiTextBuffer[1][i], GUI_TEXT_LINE_LENGTH, "right %d", i);
    }
    // At the top more lies below; scrolled to the end the right column's
    // last line shows and nothing lies below, and the left column's lines
    // past its end are not drawn.
    guiTextScroll = 0;
    GUI_DrawItem(Box(GUI_KIND_TEXT_BOX, " "), true);
    EXPECT_EQ(MarkerTurns(), (std::vector<double>{-90}));
    guiTextScroll = 14;
    DrawRecorder::Clear();
    GUI_DrawItem(Box(GUI_KIND_TEXT_BOX, " "), true);
    EXPECT_EQ(MarkerTurns(), (std::vector<double>{90}));
    std::vector<std::string> texts;
    for (const DrawCall& call : DrawRecorder::Find("text")) {
        texts.push_back(call.text);
    }
    EXPECT_THAT(texts, ::testing::Contains("right 29"));
    EXPECT_THAT(texts, ::testing::Not(::testing::Contains("left 13")));
}

TEST_F(GuiPanelDrawTest, TextPicturesMove18UnitsPerScrollStepWithTheLines) {
    guiTextLines[0] = 30;
    FillSlot(0, 10, 40, 901);
    FillSlot(3, 200, 400, 902);
    struct Case {
        int32_t scroll;
        double y0, y3;
    } cases[] = {{0, 412 + 18 - 40 - 32, 412 + 18 - 400 - 32}, {3, 412 + 18 + 54 - 40 - 32, 412 + 18 + 54 - 400 - 32}};
    for (const Case& c : cases) {
        guiTextScroll = c.scroll;
        DrawRecorder::Clear();
        GUI_DrawTextBox(Box(GUI_KIND_TEXT_BOX, " "));
        EXPECT_EQ(ImageOf(901).args, (std::vector<double>{290, c.y0, 901, 1, 1}));
        EXPECT_EQ(ImageOf(902).args[1], c.y3);
    }
}

TEST_F(GuiPanelDrawTest, TheBoxEdgesAreBlackShadesAtTopAndBottom) {
    GUI_DrawTextBoxEdges(Box(GUI_KIND_TEXT_BOX, " "));
    std::vector<DrawCall> shades = DrawRecorder::Find("strip");
    ASSERT_EQ(shades.size(), 2u);
    // Untextured, from alpha 0 at y + 16 to 1 at y + 24, and from 1 at
    // y - 274 to 0 at y - 266, across x - 20 .. x + 460.
    EXPECT_EQ(shades[0].args[0], -1.0);
    const double top[4][3] = {{260, 428, 0}, {260, 436, 1}, {740, 428, 0}, {740, 436, 1}};
    const double bottom[4][3] = {{260, 138, 1}, {260, 146, 0}, {740, 138, 1}, {740, 146, 0}};
    for (int v = 0; v < 4; v++) {
        EXPECT_EQ(shades[0].args[2 + 8 * v], top[v][0]);
        EXPECT_EQ(shades[0].args[3 + 8 * v], top[v][1]);
        EXPECT_EQ(shades[0].args[9 + 8 * v], top[v][2]);
        EXPECT_EQ(shades[1].args[2 + 8 * v], bottom[v][0]);
        EXPECT_EQ(shades[1].args[3 + 8 * v], bottom[v][1]);
        EXPECT_EQ(shades[1].args[9 + 8 * v], bottom[v][2]);
        EXPECT_EQ(shades[0].args[6 + 8 * v], 0.0);  // black
    }
}

TEST_F(GuiPanelDrawTest, TheAchievementListCountsTheLevelsAndHintsAtLockedEntries) {
    guiPage = GUI_PAGE_ACHIEVEMENTS;
    guiTextLines[0] = 95;
    for (int32_t i = 0; i < CHALLENGE_COUNT; i++) {
        snprintf(challenges[i].title, sizeof(challenges[i].title), "Title %d", i);
        snprintf(challenges[i].text, sizeof(challenges[i].text), "How %d", i);
        snprintf(challenges[i].thirdLine, sizeof(challenges[i].thirdLine), "Done %d", i);
        challenges[i].kind = 1;
    }
    challenges[20].unlocked = 1;
    guiImages[0].image = guiPictures[GUI_PIC_MENU_LOGO];
    guiImages[0].image.texture = 950;

    struct Case {
        std::vector<int32_t> levels;
        const char* text;
    } cases[] = {{{}, "No levels completed yet"}, {{4}, "1 level completed"}, {{0, 1, 2}, "3 levels completed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (int32_t i = 0; i < 18; i++) {
            challenges[i].unlocked = 0;
        }
        for (int32_t level : c.levels) {
            challenges[level].unlocked = 1;
        }
        DrawRecorder::Clear();
        GUI_DrawItem(Box(GUI_KIND_ACHIEVEMENT_BOX, "Achievements unlocked: 2/48"), true);
        DrawCall heading = TextCall("Achievements unlocked: 2/48");
        EXPECT_EQ(heading.args[0], 280.0);
        EXPECT_EQ(heading.args[1], 410.0);
        DrawCall levels = TextCall(c.text);
        ASSERT_EQ(levels.name, "text");
        EXPECT_EQ(levels.args[0], 344.0);
        EXPECT_EQ(levels.args[1], 412.0 - 38 - 18);
        EXPECT_NEAR(levels.args[5], c.levels.empty() ? 0.2 : 0.3, 1e-6);
    }
    // The second entry (challenge 18) is locked: its title dim, its hint
    // dimmer, and the lock in place of its icon.
    DrawCall locked = TextCall("Title 18");
    EXPECT_EQ(locked.args[1], 412.0 - 38 - 54);
    EXPECT_NEAR(locked.args[3], 0.95, 1e-6);
    EXPECT_NEAR(locked.args[5], 0.3, 1e-6);
    EXPECT_NEAR(TextCall("How 18").args[5], 0.2, 1e-6);
    EXPECT_EQ(TextCall("Done 18").name, "");
    // An unlocked one: its title in the GUI colour and how it was earned.
    DrawCall open = TextCall("Title 20");
    EXPECT_NEAR(open.args[3], 1.0, 1e-6);
    EXPECT_NEAR(open.args[5], 0.7, 1e-6);
    EXPECT_NEAR(TextCall("Done 20").args[5], 0.3, 1e-6);
    EXPECT_EQ(TextCall("How 20").name, "");
    // One lock per locked entry after the levels: 31 entries, one open.
    int32_t locks = 0;
    for (const DrawCall& call : DrawRecorder::Find("sprite")) {
        locks += call.args[0] == 950.0 ? 1 : 0;
    }
    EXPECT_EQ(locks, 29);

    // Scrolled, everything moves up 18 units a line.
    guiTextScroll = 10;
    DrawRecorder::Clear();
    GUI_DrawItem(Box(GUI_KIND_ACHIEVEMENT_BOX, "x"), true);
    EXPECT_EQ(TextCall("Title 20").args[1], 412.0 + 180 - 38 - 54 * 3);
}

TEST_F(GuiPanelDrawTest, AnAchievementOutsideItsPageShowsItsIconEvenWhenLocked) {
    guiPage = GUI_PAGE_MAIN;
    challenges[30].kind = 5;
    EXPECT_TRUE(GUI_DrawAchievement(100, 200, 30, false));
    // Nothing to draw: index out of range, or locked in the compact list.
    EXPECT_FALSE(GUI_DrawAchievement(100, 200, 48, false));
    EXPECT_FALSE(GUI_DrawAchievement(100, 200, -1, true));
    EXPECT_FALSE(GUI_DrawAchievement(100, 200, 30, true));
    challenges[30].unlocked = 1;
    EXPECT_TRUE(GUI_DrawAchievement(100, 200, 30, true));
}

TEST_F(GuiPanelDrawTest, TheJoinPanelOffersEachPlayerWhatIsStillFree) {
    for (int32_t slot = 0; slot < 8; slot++) {
        FillSlot(slot, 0, 0, (uint32_t)(800 + slot));
    }
    guiPage = GUI_PAGE_COOP_PLAYERS;
    GuiItem panel = Box(GUI_KIND_COOP_PANEL, "");
    panel.x = 274;
    panel.y = 400;

    // Nobody joined: how to cancel, the key cap standing clear of the
    // words on either side, and player 1 offered mouse or pad.
    guiCoopStage = 0;
    GUI_DrawItem(panel, true);
    int32_t space = GL_TextWidth(" ", 0);
    double cap = 299.0 + GL_TextWidth("Press", 0) + space;
    EXPECT_EQ(TextCall("Press").args[0], 299.0);
    EXPECT_EQ(ImageOf(805).args[0], cap);
    EXPECT_EQ(TextCall("to cancel").args[0], cap + guiImages[5].image.fileWidth + space);
    EXPECT_EQ(TextCall("Player #2").name, "");
    EXPECT_EQ(ImageOf(807).args[0], 274.0 + 106);
    EXPECT_EQ(ImageOf(806).args[0], 274.0 + 179);
    std::vector<DrawCall> boxes = CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE);
    EXPECT_TRUE(boxes.empty());  // three lines: the nine-slice box
    std::vector<DrawCall> nine = DrawRecorder::Find("nineSlice");
    ASSERT_EQ(nine.size(), 1u);
    EXPECT_EQ(std::vector<double>(nine[0].args.begin() + 1, nine[0].args.end()),
              (std::vector<double>{274, 316, 252, 84, 1}));

    // Player 1 took the keyboard and mouse: ready, dimmed; player 2 is
    // offered the pad only.
    guiCoopStage = 1;
    guiCoopDevices[0] = -1;
    DrawRecorder::Clear();
    GUI_DrawItem(panel, true);
    nine = DrawRecorder::Find("nineSlice");
    ASSERT_EQ(nine.size(), 2u);
    EXPECT_NEAR(nine[0].args[5], 0.25, 1e-6);
    EXPECT_NEAR(nine[1].args[5], 1.0, 1e-6);
    EXPECT_NEAR(TextCall("Player #1").args[5], 0.4, 1e-6);
    EXPECT_EQ(TextCall("Ready!").args[7], 1.0);
    EXPECT_EQ(ImageOf(802).args[1], 360.0 - 36);
    EXPECT_EQ(ImageOf(807).name, "");
    EXPECT_EQ(ImageOf(806).args[0], 274.0 + 106);
    EXPECT_EQ(ImageOf(806).args[1], 276.0 - 28);

    // Both joined on pads 0 and 2: the pad light turned to each number,
    // and nothing more to cancel.
    guiCoopStage = 2;
    guiCoopDevices[0] = 0;
    guiCoopDevices[1] = 2;
    DrawRecorder::Clear();
    GUI_DrawItem(panel, true);
    EXPECT_EQ(TextCall("to cancel").name, "");
    std::vector<DrawCall> lights = DrawRecorder::Find("sprite");
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_EQ(lights[0].args[0], 804.0);
    EXPECT_EQ(lights[0].args[5], 0.0);
    EXPECT_EQ(lights[1].args[5], -180.0);
    EXPECT_EQ(lights[1].args[1], 274.0 + 93);
    EXPECT_EQ(lights[1].args[2], 276.0 - 18);
    EXPECT_EQ(ImageOf(803).name, "image");
    EXPECT_EQ(ImageOf(802).name, "");
}

}  // namespace
