// Display panels (counters, tickers, monitors, screens) and signs.
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "tests/render/trigger_drawers_support.h"

namespace {

class PanelTest : public TriggerDrawTest {
protected:
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const DrawCall& c : DrawRecorder::Find("textScaled")) {
            if (c.text != "...") {
                out.push_back(c.text);
            }
        }
        return out;
    }
};

TEST_F(PanelTest, CounterTextsAreCutToTheirBuffer) {
    const struct {
        int32_t number;
        const char* text;
    } cases[] = {
        {-5, "05"},      {-12, "12"},      {3, "#3"},     {0, "00"},     {-9, "09"},
        {-10, "10"},     {1234567, "#123456"}, {-1234567, "1234567"},
        {-123456789, "1234567"}, {INT_MIN, "2147483"}, {INT_MAX, "#214748"},
    };
    for (const auto& c : cases) {
        char text[8];
        memset(text, 'x', sizeof(text));
        G_FormatCounter(text, sizeof(text), c.number);
        EXPECT_STREQ(text, c.text) << c.number;
    }
}

TEST_F(PanelTest, CounterCellShowsItsNumberWithClosedFlaps) {
    int32_t t = AddBox(TRIGGER_COUNTER, 300, 200, 400, 330);
    mapTriggers[t].link = -5;
    mapTriggers[t].state = TRIGGER_STATE_ON;
    G_DrawDisplayPanel(t, mapTriggers[t].object, TRIGGER_COUNTER, 1.0f, false);
    // 100 x 130: one column (68 is not below 66) and two rows.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"05", "05"}));
    std::vector<DrawCall> flaps = Frames("world/screen", 8);
    ASSERT_EQ(flaps.size(), 4u);
    EXPECT_FLOAT_EQ(flaps[0].args[1], 334.0f);  // cell x
    EXPECT_FLOAT_EQ(flaps[0].args[2], 298.0f + 12.0f);
    EXPECT_FLOAT_EQ(flaps[1].args[3], 180.0f);
    EXPECT_FLOAT_EQ(flaps[2].args[2], 240.0f + 12.0f);
    EXPECT_EQ(LoopSample(t), SND_WORLD_LOOP_COMPUTER_HUM);
}

TEST_F(PanelTest, CounterFlapsOpenWhileItCounts) {
    int32_t t = AddBox(TRIGGER_COUNTER, 300, 200, 400, 270);
    mapTriggers[t].link = 3;
    mapTriggers[t].timer1 = gameClocks[CLOCK_WORLD] + 125;
    G_DrawDisplayPanel(t, mapTriggers[t].object, TRIGGER_COUNTER, 1.0f, false);
    std::vector<DrawCall> texts = DrawRecorder::Find("textScaled");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NEAR(texts[0].args[6], 0.5, 1e-6);   // dots fade as f rises
    EXPECT_NEAR(texts[2].args[7], 0.8, 1e-6);   // the number grows: 0.6 + 0.4 f
    EXPECT_EQ(texts[2].text, "#3");
}

TEST_F(PanelTest, TickerCountsWithinZeroToNinetyNine) {
    int32_t t = AddBox(TRIGGER_TICKER, 300, 200, 400, 270);
    Trigger& tr = mapTriggers[t];
    uint32_t now = gameClocks[CLOCK_WORLD];
    const struct {
        int32_t speed, extra, value;
        uint8_t reverse;
        int32_t limit;
        uint32_t ahead;
        int32_t objectState;
        const char* shown;
    } cases[] = {
        // Reverse flag with last number above 0: 99 until switched.
        {10, 1, 5, 1, 99, 0, 7, "99"},
        // Counts down from 99 by one per second of the period.
        {10, 1, 5, 1, 99, 250 + 3000, 7, "96"},
        // Never below 0 however far the timer is ahead.
        {1, 0, 3, 1, 500, 100000, 7, "00"},
        // Negative speed, flag clear: counts up from B, at most 99.
        {-1, 0, 50, 0, 500, 100000, 7, "99"},
        // Once the timer has passed a switched-off ticker shows the rest.
        {10, 0, 42, 0, 99, 0, 5, "42"},
        // Speed 0 has no period: the ticker stands still.
        {0, 0, 7, 1, 99, 5000, 7, "07"},
    };
    for (const auto& c : cases) {
        DrawRecorder::Clear();
        tr.link = c.speed;
        tr.extra = c.extra;
        tr.number = c.value;
        Map_TickerReverse(tr) = c.reverse;
        Map_TickerCount(tr) = c.limit;
        tr.timer1 = c.ahead ? now + c.ahead : 0;
        mapTriggerObjects[tr.object].state = c.objectState;
        G_DrawDisplayPanel(t, tr.object, TRIGGER_TICKER, 1.0f, false);
        ASSERT_EQ(Texts().size(), 1u);
        EXPECT_EQ(Texts()[0], c.shown) << c.speed << " " << c.value << " " << c.ahead;
    }
}

TEST_F(PanelTest, BrokenSmallMonitorShowsItsCoverAndStaysSilent) {
    int32_t t = AddBox(TRIGGER_MONITOR, 300, 200, 400, 270);
    mapTriggers[t].link = 1;
    mapTriggers[t].flag2 = 1;
    G_DrawDisplayPanel(t, mapTriggers[t].object, TRIGGER_MONITOR, 0.5f, false);
    std::vector<DrawCall> cover = Frames("world/terminal", 2);
    ASSERT_EQ(cover.size(), 1u);
    EXPECT_FLOAT_EQ(cover[0].args[2], 238.0f + 4.0f);
    EXPECT_EQ(LoopSample(t), -1);

    // Intact and fading: the static loop.
    mapTriggers[t].flag2 = 0;
    sysRealClock++;
    G_DrawDisplayPanel(t, mapTriggers[t].object, TRIGGER_MONITOR, 0.5f, false);
    EXPECT_EQ(LoopSample(t), SND_WORLD_LOOP_WHITENOISE);
}

// A panel as large as a level draws the cells near the views only, where
// it used to draw its first cells from the left edge, 65 536 a frame.
TEST_F(PanelTest, AHugePanelDrawsOnlyTheCellsNearTheViews) {
    for (int32_t type : {TRIGGER_MONITOR, TRIGGER_COUNTER}) {
        int32_t t = AddBox(type, -100000000, -100000000, 100000000, 100000000);
        mapTriggers[t].link = 0;
        mapTriggers[t].state = TRIGGER_STATE_ON;
        cameraX = cameraX2 = 3000;
        cameraY = cameraY2 = -2000;
        DrawRecorder::Clear();
        sysRealClock++;
        G_DrawDisplayPanel(t, mapTriggers[t].object, type, 1.0f, false);
        std::vector<DrawCall> all = DrawRecorder::Find("spriteFrame");
        EXPECT_GT(all.size(), 100u) << type;
        EXPECT_LE(all.size(), (size_t)(4 * DISPLAY_CELL_BUDGET)) << type;
        for (const DrawCall& f : all) {
            EXPECT_LT(std::fabs(f.args[1] - 3000.0), G_VIEW_REACH_X + DISPLAY_CELL_MARGIN + 64.0) << type;
            EXPECT_LT(std::fabs(f.args[2] + 2000.0), G_VIEW_REACH_Y + DISPLAY_CELL_MARGIN + 64.0) << type;
        }
    }
}

// Any number of level-wide panels draw one frame's cells between them,
// where each used to draw a screenful of its own; a panel the view shows
// is not starved by panels out of it.
TEST_F(PanelTest, ManyPanelsShareOneFrameOfCellsWhatTheViewShowsFirst) {
    auto cells = [] {
        size_t n = 0;
        for (const DrawCall& c : DrawRecorder::Find("rect")) {
            n += c.args[2] == 56.0 && c.args[3] == 46.0 ? 1 : 0;
        }
        return n;
    };
    auto counter = [](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        int32_t t = AddBox(TRIGGER_COUNTER, x0, y0, x1, y1);
        mapTriggers[t].link = -5;
        mapTriggers[t].state = TRIGGER_STATE_ON;
        return t;
    };
    auto draw = [](int32_t t) { G_DrawDisplayPanel(t, mapTriggers[t].object, TRIGGER_COUNTER, 1.0f, false); };
    cameraX = cameraX2 = 3000;
    cameraY = cameraY2 = -2000;
    std::vector<int32_t> huge;
    for (int32_t k = 0; k < 40; k++) {
        huge.push_back(counter(-100000000, -100000000, 100000000, 100000000));
    }
    for (int32_t frame = 0; frame < 2; frame++) {
        sysRealClock++;
        DrawRecorder::Clear();
        for (int32_t t : huge) {
            draw(t);
        }
        EXPECT_LE(cells(), (size_t)DISPLAY_CELL_BUDGET) << frame;
        EXPECT_GE(cells(), (size_t)DISPLAY_CELL_BUDGET / 2) << frame;
    }

    // Thirty panels of 400 cells each far to the left, then one of two
    // cells in the view: it shows both.
    std::vector<int32_t> far;
    for (int32_t k = 0; k < 30; k++) {
        far.push_back(counter(-90000 + 2000 * k, 0, -90000 + 2000 * k + 1394, 1218));
    }
    int32_t seen = counter(2900, -2100, 3050, -1984);
    sysRealClock++;
    DrawRecorder::Clear();
    for (int32_t t : far) {
        draw(t);
    }
    size_t farCells = cells();
    EXPECT_GE(farCells, 400u);
    EXPECT_LE(farCells, (size_t)DISPLAY_CELL_BUDGET / 2);
    draw(seen);
    EXPECT_EQ(cells() - farCells, 2u);
}

TEST_F(PanelTest, NarrowBoxHasNoCellsAndScreenIsOneBigCell) {
    int32_t t = AddBox(TRIGGER_COUNTER, 300, 200, 334, 330);
    G_DrawDisplayPanel(t, mapTriggers[t].object, TRIGGER_COUNTER, 1.0f, false);
    EXPECT_TRUE(DrawRecorder::Find("rect").empty());

    // A screen with count field 1 is the wall of nine; off, each is black.
    int32_t s = AddBox(TRIGGER_SCREEN, 300, 200, 500, 400);
    mapTriggers[s].aux = 1;
    mapTriggers[s].flag2 = 1;
    mapTriggers[s].state = TRIGGER_STATE_OFF;
    Map_ScreenPicture1(mapTriggers[s]) = 4;
    Map_ScreenPicture2(mapTriggers[s]) = 4;
    DrawRecorder::Clear();
    G_DrawDisplayPanel(s, mapTriggers[s].object, TRIGGER_SCREEN, 1.0f, true);
    EXPECT_EQ(DrawRecorder::Find("rect").size(), 8u);
    EXPECT_EQ(Frames("world/terminal", 2).size(), 1u);
}

TEST_F(PanelTest, UpdateStampHoldsOncePerFrame) {
    int32_t t = AddBox(TRIGGER_TICKER, 300, 200, 400, 270);
    G_DrawDisplayPanel(t, mapTriggers[t].object, TRIGGER_TICKER, 1.0f, false);
    EXPECT_EQ(mapTriggers[t].drawStamp, sysRealClock);
}

class SignTest : public TriggerDrawTest {
protected:
    void SetUp() override {
        TriggerDrawTest::SetUp();
        // Every glyph 10 units wide at style 0 (half the font-picture width).
        for (float& w : glFontWidths) {
            w = 20.0f;
        }
    }
    int32_t Sign(const char* text, int32_t number) {
        int32_t t = AddBox(TRIGGER_SIGN, 300, 200, 428, 240);
        snprintf(mapTriggers[t].value, sizeof(mapTriggers[t].value), "%s", text);
        mapTriggers[t].link = number;
        mapTriggers[t].state = TRIGGER_STATE_ON;
        return t;
    }
};

TEST_F(SignTest, PaintedSignPrintsPercentSignsLiterally) {
    int32_t t = Sign("100%s %d%%", 1);
    G_DrawSign(t, 1.0f);
    std::vector<DrawCall> texts = DrawRecorder::Find("textScaled");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "100%s %d%%");
    EXPECT_NEAR(texts[0].args[6], 0.55, 1e-6);
    EXPECT_TRUE(Frames("world/terminal").empty());
}

TEST_F(SignTest, BoardCentresShortTextsAndScrollsLongOnes) {
    int32_t t = Sign("abcdefghijklmn", 0);  // 140 wide, 112 scaled: centred
    G_DrawSign(t, 1.0f);
    std::vector<DrawCall> texts = DrawRecorder::Find("textScaled");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].args[0], 364 - 70);
    EXPECT_EQ(LoopSample(t), SND_WORLD_LOOP_LIGHT);

    DrawRecorder::Clear();
    gameClocks[CLOCK_WORLD] = 0;  // sin 0: no swing
    int32_t u = Sign("abcdefghijklmnop", 0);  // 160 wide, 128 scaled
    G_DrawSign(u, 1.0f);
    texts = DrawRecorder::Find("textScaled");
    ASSERT_EQ(texts.size(), 1u);
    // xmax - tw - 6, within xmin - tw + 6 .. xmin + 6.
    EXPECT_EQ(texts[0].args[0], 428 - 160 - 6);
    EXPECT_EQ(Frames("world/terminal", 8).size(), 1u);
}

TEST_F(SignTest, BrokenBoardOffShowsOnlyStaticAndFrames) {
    int32_t t = Sign("HELLO", 0);
    mapTriggers[t].flag2 = 1;
    mapTriggers[t].state = TRIGGER_STATE_OFF;
    G_DrawSign(t, 0.5f);
    EXPECT_TRUE(DrawRecorder::Find("textScaled").empty());
    EXPECT_EQ(Frames("world/terminal", 9).size(), 1u);
    EXPECT_EQ(Frames("world/terminal", 8).size(), 1u);
    EXPECT_EQ(LoopSample(t), SND_WORLD_LOOP_WHITENOISE);

    // At full fade the broken board is silent (the flicker may have lit
    // it after the first drawing; it is off again here).
    sysRealClock++;
    mapTriggers[t].state = TRIGGER_STATE_OFF;
    G_DrawSign(t, 1.0f);
    EXPECT_EQ(LoopSample(t), -1);
}

}  // namespace
