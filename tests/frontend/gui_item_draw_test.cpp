// Menu items on the recording draw layer: how hover, selection, key
// capture and typing light an item, and the look of each kind with its
// value box, option value, save slot or scroll bar.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/frontend/gui_draw_support.h"
#include "world/save.h"

namespace {

// The GUI colour of the fixture is green: a green channel is a brightness.
class GuiItemDrawTest : public MenuDrawTest {
protected:
    void SetUp() override {
        MenuDrawTest::SetUp();
        guiPage = GUI_PAGE_SETUP;
    }

    // Hovers the item; the hover began ago milliseconds before now.
    static void Hover(const GuiItem& item, uint32_t ago) {
        // The hovered item is stored as a copy, so a test that changes its item afterwards has to
        // call this again.
        guiHovering = 1;
        guiHoverItem = item;
        // The drawing reads the hover's start from the tooltip time, which lies 800 ms after it:
        // with the clock at 10000 an ago of 50 stores 10750, a start at 9950.
        guiTooltipShowTime = sysRealClock - ago + 800;
    }

    // The body of the highlight band (the select picture's centre column).
    static std::vector<DrawCall> Bands() {
        std::vector<DrawCall> bands;
        for (const DrawCall& call : CallsWith("imageRegion", GUI_PIC_MENU_SELECT)) {
            // After the texture, args 1 to 4 are x, y, width and height, 5 to 8 the texture
            // corners and 9 to 12 the colour with alpha last. A body stretched from the centre
            // column starts and ends at 0.5 across.
            if (call.args[5] == 0.5 && call.args[7] == 0.5) {
                bands.push_back(call);
            }
        }
        return bands;
    }
};

TEST_F(GuiItemDrawTest, AHoveredItemIsLitAndGrowsOverItsFirst100Ms) {
    GuiItem button = Item(3, 0, 105, "Load");
    GUI_DrawItem(button, true);
    EXPECT_TRUE(Bands().empty());
    DrawCall text = TextCall("Load");
    ASSERT_EQ(text.name, "textScaled");
    // A textScaled call has x and y in args 0 and 1, green in 3, brightness in 5, scale in 7 and
    // style in 8.
    EXPECT_NEAR(text.args[3], 1.0, 1e-6);  // green
    EXPECT_NEAR(text.args[5], 0.5, 1e-6);  // brightness
    EXPECT_NEAR(text.args[7], 1.0, 1e-6);  // scale

    struct Case {
        uint32_t ago;
        double fade;
    } cases[] = {{0, 0.0}, {50, 0.5}, {100, 1.0}, {2000, 1.0}};
    // Brightness jumps to 1 with the hover, while band and size ease in: 50 ms gives a band alpha
    // of 0.5 and a scale of 1.05, and from 100 ms on they stay at 1 and 1.1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ago);
        Hover(button, c.ago);
        DrawRecorder::Clear();
        GUI_DrawItem(button, true);
        std::vector<DrawCall> bands = Bands();
        ASSERT_EQ(bands.size(), 1u);
        EXPECT_EQ(std::vector<double>(bands[0].args.begin() + 1, bands[0].args.begin() + 4),
                  (std::vector<double>{200, 299, 80}));
        EXPECT_NEAR(bands[0].args[12], c.fade, 1e-6);
        // Faded out 20 units beyond each end.
        std::vector<DrawCall> fades = DrawRecorder::Find("strip");
        ASSERT_EQ(fades.size(), 2u);
        // A strip's vertices start at arg 2 and take 8 values each, x first and alpha last; 2 is
        // the first vertex and 18 the third, on the opposite edge. The item spans 200 to 280, so
        // the ends reach 180 and 300.
        EXPECT_EQ(fades[0].args[2], 180.0);
        EXPECT_EQ(fades[0].args[2 + 7], 0.0);
        EXPECT_NEAR(fades[0].args[18 + 7], c.fade, 1e-6);
        EXPECT_EQ(fades[1].args[2 + 16], 300.0);
        text = TextCall("Load");
        EXPECT_NEAR(text.args[5], 1.0, 1e-6);
        EXPECT_NEAR(text.args[7], 1.0 + 0.1 * c.fade, 1e-6);
    }
}

TEST_F(GuiItemDrawTest, EachKindHasItsOwnBrightnessAndOnlyLineItemsGrow) {
    struct Case {
        int32_t kind;
        bool hovered;
        double green, brightness, scale;
        int32_t style;
    } cases[] = {
        {0, false, 1.0, 0.5, 1.0, 0},     {5, true, 1.0, 1.0, 1.1, 0},      {9, false, 1.0, 1.0, 1.0, 0},
        {713, false, 1.0, 1.0, 1.0, 0},   {714, true, 1.0, 0.5, 1.0, 0},    {715, false, 1.0, 1.0, 1.0, 1},
        {716, false, 0.95, 0.9, 1.0, 0},  {717, false, 0.95, 0.3, 1.0, 1},  {718, true, 0.95, 0.3, 1.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        GuiItem item = Item(2, c.kind, 0, "Text");
        // Hover state is global: without this reset the case of kind 9 would still run with the
        // hover set for kind 5.
        guiHovering = 0;
        if (c.hovered) {
            Hover(item, 1000);
        }
        DrawRecorder::Clear();
        GUI_DrawItem(item, true);
        DrawCall text = TextCall("Text");
        ASSERT_EQ(text.name, "textScaled");
        EXPECT_NEAR(text.args[3], c.green, 1e-6);
        EXPECT_NEAR(text.args[5], c.brightness, 1e-6);
        EXPECT_NEAR(text.args[7], c.scale, 1e-6);
        EXPECT_EQ(text.args[8], c.style);
        // Texts and boxes never get the band.
        EXPECT_EQ(Bands().size(), c.hovered && c.kind < GUI_KIND_PASSIVE ? 1u : 0u);
    }
}

TEST_F(GuiItemDrawTest, BothArrowsOfAPairLightTogetherWithTheirValue) {
    GUI_ParseString("GUISTR _winopt Windowed Fullscreen Borderless");
    GuiItem left = Item(4, GUI_KIND_ARROW_LEFT, 0, "Window", 411, 300, 18);
    GuiItem right = Item(5, GUI_KIND_ARROW_RIGHT, 0, "Window", 535, 300, 18);
    left.aux = right.aux = 124;
    // GUI_DrawItem is handed a single arrow while the value stands between two, so the pair also
    // goes into the page's items, next to each other and each at its id minus one.
    numGuiItems = 5;
    guiItems[3] = left;
    guiItems[4] = right;

    Hover(right, 1000);
    GUI_DrawItem(left, true);
    // The left arrow's band reaches over to the right arrow.
    std::vector<DrawCall> bands = Bands();
    ASSERT_EQ(bands.size(), 1u);
    // The band runs between the arrows' centres, from 411 + 9 = 420 to 535 + 9 = 544.
    EXPECT_EQ(bands[0].args[1], 420.0);
    EXPECT_EQ(bands[0].args[3], 124.0);
    // Its label stands left of it, lit.
    DrawCall label = TextCall("Window");
    // Window is 6 glyphs of 8, so 48 wide, and ends 11 units before the arrow.
    EXPECT_EQ(label.args[0], 411.0 - 48 - 11);
    EXPECT_NEAR(label.args[5], 0.9, 1e-6);

    Hover(left, 1000);
    DrawRecorder::Clear();
    GUI_DrawItem(right, true);
    // The value, centred between the arrows, bright and grown.
    DrawCall value = TextCall("Windowed");
    ASSERT_EQ(value.name, "textScaled");
    // Windowed is 8 * 8 = 64 wide, which leaves 30 on each side of it within the 124 and puts it
    // at 450. The hover's growth does not enter into this x.
    EXPECT_EQ(value.args[0], 411.0 + 9 + (124 - 64) / 2);
    EXPECT_NEAR(value.args[5], 1.0, 1e-6);
    EXPECT_NEAR(value.args[7], 1.1, 1e-6);
    // The arrow is the left arrow's picture mirrored.
    std::vector<DrawCall> arrow = CallsWith("imageRegion", GUI_PIC_MENU_NEXT);
    ASSERT_EQ(arrow.size(), 1u);
    EXPECT_EQ(arrow[0].args[1], 537.0);
    EXPECT_EQ(arrow[0].args[5], 1.0);
    EXPECT_EQ(arrow[0].args[7], 0.0);

    guiHovering = 0;
    DrawRecorder::Clear();
    GUI_DrawItem(right, true);
    EXPECT_NEAR(TextCall("Windowed").args[5], 0.5, 1e-6);
}

TEST_F(GuiItemDrawTest, AnItemLightsWithTheBrowseButtonAfterItButNotWithTheLoadButton) {
    guiActive = 0;
    editActive = 1;
    GuiItem field = Item(2, GUI_KIND_BUTTON, 5, "Sky layer");
    // The ids make the pair: 3 comes directly after the field's 2, and the hover on 3 lights 2.
    GuiItem browse = Item(3, EDIT_KIND_BROWSE, 300, "...");
    Hover(browse, 1000);
    GUI_DrawItem(field, false);
    ASSERT_EQ(Bands().size(), 1u);
    EXPECT_NEAR(TextCall("Sky layer").args[5], 1.0, 1e-6);

    // The same two ids with only the command changed, so the command alone takes the light away.
    browse.param = EDIT_CMD_LOAD;
    Hover(browse, 1000);
    DrawRecorder::Clear();
    GUI_DrawItem(field, false);
    EXPECT_TRUE(Bands().empty());
    EXPECT_NEAR(TextCall("Sky layer").args[5], 0.5, 1e-6);
}

TEST_F(GuiItemDrawTest, TheOptionValueIsTheChoiceOfItsSetting) {
    GUI_ParseString("GUISTR _winopt Windowed Fullscreen Borderless");
    GUI_ParseString("GUISTR _border3 Tinted - -");
    // These two feed texts of their own: the cap gives 60 FPS for param 10, and 3 goes with the
    // row _border3 that param 15 reads.
    sysFrameCap = 60;
    vidFrames = 3;
    GuiItem left = Item(4, GUI_KIND_ARROW_LEFT, 0, "x", 411, 300, 18);
    struct Case {
        int32_t param, setting;
        const char* text;
    } cases[] = {
        {0, 0, "Windowed"}, {0, 1, "Fullscreen"}, {0, 2, "Borderless"},
        // A value past the third choice has no text.
        {0, 3, ""},        {0, -1, ""},           {15, 0, "Tinted"},     {10, 0, "60 FPS"},
        // A row the strings lack leaves the text empty.
        {12, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param * 100 + c.setting);
        left.param = c.param;
        guiSettings[c.param] = c.setting;
        GuiItem right = Item(5, GUI_KIND_ARROW_RIGHT, c.param, "x", 535, 300, 18);
        right.aux = 124;
        DrawRecorder::Clear();
        GUI_DrawOptionValue(right, left, false, true);
        std::vector<DrawCall> texts = DrawRecorder::Find("textScaled");
        // An empty choice is still drawn as one call with an empty text, so the count is 1 in each
        // case.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.text);
        guiSettings[c.param] = 0;
    }
}

TEST_F(GuiItemDrawTest, WhileAKeyWaitsOnlyItsBoxIsLitAndItsNameBlinks) {
    inputBindings[2] = 'W';
    inputBindings[3] = -1;
    GuiItem waiting = Item(4, GUI_KIND_KEY, 2, "Jump", 420, 300, 77);
    GuiItem other = Item(5, GUI_KIND_KEY, 3, "Fire", 420, 281, 77);
    GuiItem button = Item(6, 0, 100, "Back");
    // The capture holds the action, which is the param of the box that waits, not its item id 4.
    guiKeyCapture = 2;
    Hover(button, 1000);

    // 250 ms on, 250 ms off.
    struct Case {
        uint32_t now;
        bool shown;
    } cases[] = {{10000, false}, {10250, true}, {10499, true}, {10500, false}};
    // The name shows while now / 250 is odd: 10250 and 10499 both give 41, 10000 gives 40 and
    // 10500 gives 42.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        SetNow(c.now);
        DrawRecorder::Clear();
        GUI_DrawItem(waiting, true);
        std::vector<DrawCall> bands = Bands();
        // The band is there at full strength in both halves of the blink, although the hover lies
        // on another item; only the key's name comes and goes.
        ASSERT_EQ(bands.size(), 1u);
        EXPECT_NEAR(bands[0].args[12], 1.0, 1e-6);
        DrawCall name = TextCall("w");
        ASSERT_EQ(name.name, c.shown ? "textScaled" : "");
        if (c.shown) {
            EXPECT_NEAR(name.args[7], 1.0, 1e-6);  // no zoom
            EXPECT_NEAR(name.args[5], 1.0, 1e-6);
        }
        EXPECT_EQ(TextCall("Jump").args[0], 420.0 - 32 - 20);
    }
    // The hovered button and the other key box stay dark; an unbound
    // action shows "???".
    DrawRecorder::Clear();
    GUI_DrawItem(button, true);
    GUI_DrawItem(other, true);
    EXPECT_TRUE(Bands().empty());
    EXPECT_NEAR(TextCall("Back").args[5], 0.5, 1e-6);
    EXPECT_NEAR(TextCall("???").args[5], 0.5, 1e-6);
}

TEST_F(GuiItemDrawTest, WhileTypingOnlyTheFieldBeingTypedIsLit) {
    GuiItem field = Item(7, 0, 0, "Name");
    GuiItem button = Item(8, 0, 0, "Back");
    guiTyping = 1;
    // The field is lit through this copy; the hover on the button counts for nothing while
    // guiTyping is set.
    editActiveField = field;
    Hover(button, 1000);
    GUI_DrawItem(field, false);
    GUI_DrawItem(button, false);
    EXPECT_NEAR(TextCall("Name").args[5], 1.0, 1e-6);
    EXPECT_NEAR(TextCall("Name").args[7], 1.0, 1e-6);
    EXPECT_NEAR(TextCall("Back").args[5], 0.5, 1e-6);
    EXPECT_EQ(Bands().size(), 1u);
}

TEST_F(GuiItemDrawTest, TheChosenRowModeAndFieldKeepAHalfBandWithoutHover) {
    // Each of these three settings names the param of a chosen row: 2 for list options, 4 for
    // video modes and 101 for kind 8. The same kinds with another param must have no band.
    guiListSelection = 2;
    guiSettings[13] = 4;
    editMode = 101;
    struct Case {
        int32_t kind, param;
        bool selected;
    } cases[] = {
        {GUI_KIND_LIST_OPTION, 2, true}, {GUI_KIND_LIST_OPTION, 1, false}, {GUI_KIND_VIDEO_MODE, 4, true},
        {GUI_KIND_VIDEO_MODE, 2, false}, {8, 101, true},                   {8, 100, false},
        {7, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 1000 + c.param);
        GuiItem item = Item(2, c.kind, c.param, "Row");
        // A selected case ends with its item hovered, which would spoil the half-strength check of
        // the next.
        guiHovering = 0;
        DrawRecorder::Clear();
        GUI_DrawItem(item, true);
        std::vector<DrawCall> bands = Bands();
        ASSERT_EQ(bands.size(), c.selected ? 1u : 0u);
        if (!c.selected) {
            continue;
        }
        EXPECT_NEAR(bands[0].args[12], 0.5, 1e-6);
        // Hovering brings it to full strength within 100 ms.
        Hover(item, 100);
        DrawRecorder::Clear();
        GUI_DrawItem(item, true);
        EXPECT_NEAR(Bands()[0].args[12], 1.0, 1e-6);
    }
}

TEST_F(GuiItemDrawTest, ASliderFillsAHundredUnitsAtFull) {
    struct Case {
        int32_t value;
        double fill;
    } cases[] = {{0, 0}, {1, 0}, {128, 50}, {254, 99}, {255, 100}, {400, 100}, {-5, 0}};
    // The fill is value * 100 / 255 cut to a whole number and held between 0 and 100: 128 gives
    // 50, 254 gives 99 (from 99.6), 400 gives 100 and -5 gives 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        guiSettings[1] = c.value;
        DrawRecorder::Clear();
        GUI_DrawItem(Item(3, GUI_KIND_SLIDER, 1, "Volume", 415, 300, 100), true);
        std::vector<DrawCall> rects = DrawRecorder::Find("rect");
        ASSERT_EQ(rects.size(), 2u);
        // The track at half strength, the fill over it.
        EXPECT_EQ(rects[0].args, (std::vector<double>{415, 303, 100, 10, 0, 0.5, 0, 0.5}));
        EXPECT_EQ(rects[1].args[2], c.fill);
        EXPECT_EQ(rects[1].args[7], 1.0);
    }
}

TEST_F(GuiItemDrawTest, KeyBoxesAndSlidersShowALabelOfOneLetterTheOthersDoNot) {
    // Glyphs 8 units wide: a one-letter label stands its width and the
    // kind's gap left of the item.
    struct Case {
        int32_t kind;
        double labelX;  // -1: no label drawn
    } cases[] = {
        {GUI_KIND_KEY, 415 - 8 - 20},
        {GUI_KIND_SLIDER, 415 - 8 - 15},
        {GUI_KIND_TOGGLE, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        DrawRecorder::Clear();
        GUI_DrawItem(Item(3, c.kind, 1, "X", 415, 300, 100), true);
        DrawCall label = TextCall("X");
        if (c.labelX < 0) {
            EXPECT_EQ(label.name, "");
        } else {
            ASSERT_EQ(label.name, "text");
            EXPECT_EQ(label.args[0], c.labelX);
        }
    }
}

TEST_F(GuiItemDrawTest, AToggleShowsOnOrOff) {
    struct Case {
        int32_t value;
        const char* text;
    } cases[] = {{0, "OFF"}, {1, "ON"}, {-3, "ON"}};
    for (const Case& c : cases) {
        guiSettings[9] = c.value;
        DrawRecorder::Clear();
        GUI_DrawItem(Item(3, GUI_KIND_TOGGLE, 9, "Auto-switch", 415, 300, 33), true);
        DrawCall text = TextCall(c.text);
        ASSERT_EQ(text.name, "textScaled") << c.value;
        // Both words start 4 units inside the box at 415, though OFF is 24 wide and ON 16, so the
        // text is not centred.
        EXPECT_EQ(text.args[0], 419.0);
    }
}

TEST_F(GuiItemDrawTest, ASequenceButtonStandsOnABlackBandThatTheMenuLeavesOut) {
    GuiItem button = Item(2, GUI_KIND_BUTTON, 0, "Next", 300, 100, 60);
    seqActive = 1;
    guiActive = 0;
    GUI_DrawItem(button, false);
    std::vector<DrawCall> band = CallsWith("imageRegion", GUI_PIC_MENU_BACK);
    ASSERT_EQ(band.size(), 1u);
    // The first arg, the texture, is skipped. The band starts one unit below the item and is 32
    // high, opaque black.
    EXPECT_EQ(std::vector<double>(band[0].args.begin() + 1, band[0].args.end()),
              (std::vector<double>{300, 99, 60, 32, 0.5, 0, 0.5, 1, 0, 0, 0, 1}));
    std::vector<DrawCall> ends = DrawRecorder::Find("strip");
    ASSERT_EQ(ends.size(), 2u);
    // From 20 units left (alpha 0 to 1) to 20 units right (1 to 0).
    EXPECT_EQ(ends[0].args[2], 280.0);
    EXPECT_EQ(ends[0].args[2 + 7], 0.0);
    EXPECT_EQ(ends[0].args[18 + 7], 1.0);
    EXPECT_EQ(ends[1].args[2], 360.0);
    EXPECT_EQ(ends[1].args[18], 380.0);
    EXPECT_EQ(ends[1].args[18 + 7], 0.0);

    // seqActive stays 1, so the open menu is what removes the band.
    guiActive = 1;
    DrawRecorder::Clear();
    GUI_DrawItem(button, true);
    EXPECT_TRUE(CallsWith("imageRegion", GUI_PIC_MENU_BACK).empty());
}

TEST_F(GuiItemDrawTest, SaveAndLoadSlotsShowTheirNumberDescriptionAndDate) {
    // Index 0 belongs to param 219, the save slot numbered 1; save param 220 and load param 214
    // both show 2, and load param 218 shows A.
    snprintf(guiTextBuffer[0][0], GUI_TEXT_LINE_LENGTH, "2026-01-02");
    saveSlotUsed[0] = 1;
    struct Case {
        const char* name;
        int32_t kind, param;
        uint32_t hoverAgo;  // 0: not hovered
        const char* number;
        bool plainNumber;
        double labelY, labelScale;
        bool date;
    } cases[] = {
        {"used save slot", GUI_KIND_SAVE_SLOT, 219, 0, "1", false, 324, 1.0, true},
        {"hovered used slot", GUI_KIND_SAVE_SLOT, 219, 1000, "1", false, 324, 1.045, true},
        {"empty save slot", GUI_KIND_SAVE_SLOT, 220, 0, "2", false, 315, 0.75, false},
        {"empty load slot", GUI_KIND_LOAD_SLOT, 214, 0, "2", true, 315, 0.75, false},
        {"no autosave", GUI_KIND_LOAD_SLOT, 218, 0, "A", true, 315, 0.75, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuiItem slot = Item(2, c.kind, c.param, "Street level", 290, 300, 264);
        slot.h = 48;
        guiHovering = 0;
        if (c.hoverAgo) {
            Hover(slot, c.hoverAgo);
        }
        DrawRecorder::Clear();
        GUI_DrawItem(slot, true);
        DrawCall number = TextCall(c.number);
        ASSERT_EQ(number.name, c.plainNumber ? "text" : "textScaled");
        EXPECT_EQ(number.args[0], 290.0);
        EXPECT_EQ(number.args[1], 308.0);
        EXPECT_NEAR(number.args[7], c.plainNumber ? 1.0 : (c.hoverAgo ? 1.1 : 1.0), 1e-6);
        DrawCall label = TextCall("Street level");
        ASSERT_EQ(label.name, "textScaled");
        // With a date at 306 the label sits at 324; without one it takes the middle of the two,
        // 315.
        EXPECT_EQ(label.args[1], c.labelY);
        EXPECT_NEAR(label.args[7], c.labelScale, 1e-6);
        // The left edge stays at x + 42 whatever the scale: 12 glyphs of 8.
        EXPECT_EQ(label.args[0], 332.0 + (int32_t)(96 * c.labelScale - 96) / 2);
        DrawCall date = TextCall("2026-01-02");
        EXPECT_EQ(date.name, c.date ? "textScaled" : "");
        if (c.date) {
            EXPECT_EQ(date.args[1], 306.0);
            EXPECT_NEAR(date.args[7], 0.75, 1e-6);
        }
        // The panel behind brightens with the hover; it fills the slot's
        // line but its last unit.
        std::vector<DrawCall> panel = DrawRecorder::Find("nineSlice");
        ASSERT_EQ(panel.size(), 1u);
        // From 290 - 16 = 274 with width 264 + 16 = 280, and a height of 48 - 1 = 47. The last
        // arg, the brightness, is checked by itself.
        EXPECT_EQ(std::vector<double>(panel[0].args.begin() + 1, panel[0].args.end() - 1),
                  (std::vector<double>{274, 300, 280, 47}));
        EXPECT_NEAR(panel[0].args[5], c.hoverAgo ? 1.0 : 0.2, 1e-6);
    }
}

TEST_F(GuiItemDrawTest, TheScrollBarKnobFollowsTheFirstShownLine) {
    struct Case {
        int32_t lines, scroll;
        double knob;
    } cases[] = {
        {40, 0, 0}, {40, 12, 134}, {40, 24, 268},
        // A text that fits has no range: the knob stays at the top.
        {16, 0, 0}, {10, 3, 0}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines * 100 + c.scroll);
        guiTextLines[0] = c.lines;
        guiTextScroll = c.scroll;
        GuiItem bar = Item(3, GUI_KIND_SCROLL_BAR, GUI_SET_TEXT_SCROLL, " ", 744, 143, 18);
        bar.h = 288;
        DrawRecorder::Clear();
        GUI_DrawItem(bar, true);
        // Drawn along the bar from its top.
        std::vector<DrawCall> turn = DrawRecorder::Find("pushRotate");
        ASSERT_EQ(turn.size(), 1u);
        // The origin is the bar's top, 143 + 288 = 431, and the turn by -90 points x downwards, so
        // the knob's x is its distance from the top.
        EXPECT_EQ(turn[0].args, (std::vector<double>{744, 431, -90}));
        std::vector<DrawCall> rects = DrawRecorder::Find("rect");
        ASSERT_EQ(rects.size(), 2u);
        // The knob moves over 288 - 20 = 268 units while the scroll runs to 40 - 16 = 24 lines, so
        // scroll 12 lands at 12 / 24 * 268 = 134.
        EXPECT_EQ(rects[1].args[0], c.knob);
        EXPECT_EQ(rects[1].args[2], 20.0);
    }
}

}  // namespace
