// One menu item by its kind: entries, option arrows, toggles, sliders,
// key fields, titles and texts, with the selection bar and the pulse of the
// highlighted item; the value between option arrows, the text box and the
// nine-slice panel.
#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Draws a single menu item from its record. GUI_DrawItem works out the item's light once, then
// paints from back to front: a sequence button's band, the selection bar, then the widget and
// words of its kind; a text box leaves this path at the start. What is lit follows from the
// typing, key-capture and hover globals, which the code here reads but does not change.
// GUI_LabelReach, GUI_HoverReach and GUI_LogoRect give the sizes of what is drawn to layout and
// hover code, so they must change together with the drawing.
PLIXO_GAME_BEGIN

namespace {

struct Light {
    // Can be true for a disabled item too, whose brightness then stays dim.
    bool lit;
    float first;   // bar, label and values
    float second;  // side labels
    // 1.0 at rest; a lit item below GUI_KIND_PASSIVE swings between 1.0 and 1.1.
    float scale;   // the pulse
};

// Side labels end this far left of their item: the key fields' and the
// option arrows', the toggles' and the sliders'; a text field's label
// starts this far left of it.
const int32_t kNarrowLabelGap = 11;
const int32_t kWideLabelGap = 15;
const int32_t kFieldLabelReach = 150;

const ImageRecord& Picture(GuiPicture picture) {
    return guiPictures[picture];
}

// Labels are text, never a format: a "%" in one is printed as it stands.
void Label(int32_t x, int32_t y, const float* colour, float brightness, float scale, int32_t style,
           const char* text) {
    GL_PrintScaled(x, y, colour, brightness, 1.0f, scale, style, "%s", text);
}

// Typing outranks a key capture, which outranks the hover. The first state in force decides alone,
// so an item under the pointer stays unlit while another field is typed in.
bool Highlighted(const GuiItem& item) {
    if (guiTyping) {
        return item.id == editActiveField.id;
    }
    // Capture number 0 is a real key field; a negative value means that none waits.
    if (guiKeyCapture >= 0) {
        return item.kind == GUI_KIND_KEY && item.param == guiKeyCapture;
    }
    if (!guiHovering) {
        return false;
    }
    const GuiItem& h = guiHoverItem;
    // An id is just a place in a table, counted from 1, so items of different pages can share one.
    // The param and the label must match as well.
    if (h.id == item.id && h.param == item.param && strcmp(h.label, item.label) == 0) {
        return true;
    }
    // The arrows of a pair have neighbouring ids, the left one first, and light together: with the
    // left at 4 and the right at 5, hovering 5 lights 4 here, and hovering 4 lights 5 in the next
    // test.
    if (item.kind == GUI_KIND_ARROW_LEFT && h.id == item.id + 1) {
        return true;
    }
    if (item.kind == GUI_KIND_ARROW_RIGHT && h.id == item.id - 1) {
        return true;
    }
    return h.id == item.id + 1 && h.kind == GUI_KIND_EDIT_BROWSE && h.param != 203;
}

Light LightOf(const GuiItem& item) {
    Light light;
    light.lit = Highlighted(item);
    // Titles and plain texts are bright without a hover; a disabled item stays dim even with one.
    bool bright = (light.lit && item.kind != GUI_KIND_DISABLED) || item.kind == GUI_KIND_EDIT_TITLE ||
                  item.kind == GUI_KIND_TEXT || item.kind == GUI_KIND_TITLE;
    light.first = bright ? 1.0f : 0.5f;
    light.second = bright ? 0.9f : 0.3f;
    light.scale = 1.0f;
    if (light.lit && item.kind < GUI_KIND_PASSIVE) {
        // 1 - sin runs from 0 to 2, so the scale runs from 1.0 to 1.1, one pulse in about 628
        // units of the clock.
        light.scale = 1.0f + (1.0f - std::sin((float)sysRealClock * 0.01f)) / 20.0f;
    }
    return light;
}

// A picture as a bar: caps from its halves at both ends, the middle
// stretched from its centre column.
void Bar(const ImageRecord& picture, int32_t leftX, int32_t rightX, int32_t middleX, int32_t middleW, int32_t y,
         float brightness) {
    // The caps are measured on the selection picture even when another picture is drawn, so a
    // button's band and the bar over it cover the same area. rightX is the left edge of the right
    // cap, not the end of the bar.
    const ImageRecord& select = guiSelectImage;
    int32_t s = (int32_t)select.fileWidth / 2;
    int32_t h = (int32_t)select.fileHeight;
    GL_DrawImageRegionGui(&picture, leftX, y, s, h, 0.0f, 0.0f, 0.5f, 1.0f, brightness, 1.0f);
    GL_DrawImageRegionGui(&picture, rightX, y, s, h, 0.5f, 0.0f, 1.0f, 1.0f, brightness, 1.0f);
    GL_DrawImageRegionGui(&picture, middleX, y, middleW, h, 0.5f, 0.0f, 0.5f, 1.0f, brightness, 1.0f);
}

void ItemBar(const ImageRecord& picture, const GuiItem& item, float brightness) {
    // A sequence places its items anywhere: the ends are worked out in 64
    // bits and held to the integers.
    int64_t s = (int64_t)guiSelectImage.fileWidth / 2;
    // With a cap 9 wide, an item at x 360 and 80 wide gets caps at 351 to 360 and 440 to 449, and
    // the middle fills 360 to 440.
    Bar(picture, G_SaturateInt((int64_t)item.x - GUI_BAR_REACH),
        G_SaturateInt((int64_t)item.x + item.w + GUI_BAR_REACH - s), item.x, item.w, item.y, brightness);
}

// The kinds that light with the bar behind them.
bool BarredWhenLit(int32_t kind) {
    // Toggles, left arrows and sliders draw a bar of their own size in their widgets, and the left
    // arrow's bar runs under the right arrow too. GUI_HoverReach asks this same question, which
    // keeps the hover area equal to the bar.
    return kind < GUI_KIND_PASSIVE && kind != GUI_KIND_TOGGLE && kind != GUI_KIND_ARROW_LEFT &&
           kind != GUI_KIND_ARROW_RIGHT && kind != GUI_KIND_SLIDER;
}

// A text field has its bar even when unlit, and so does the button of the editor mode in force;
// both are then drawn at the dim brightness.
bool SelectionBar(const GuiItem& item, bool lit) {
    int32_t k = item.kind;
    if (k == GUI_KIND_TEXT_FIELD) {
        return true;
    }
    if (k == GUI_KIND_EDIT_MODE && editMode == item.param) {
        return true;
    }
    return lit && BarredWhenLit(k);
}

// The label at its right end gap units left of x.
void SideLabel(const GuiItem& item, int32_t gap, const Light& light) {
    int32_t w = GL_TextWidth(item.label, 0);
    GL_Print(item.x - gap - w, item.y, cfgWhiteColor, light.second, 0, "%s", item.label);
}

// A param outside the settings table, such as an action id, reads as 0 instead of indexing past
// its end.
int32_t Setting(int32_t param) {
    return param >= 0 && param < GUI_SETTINGS ? guiSettings[param] : 0;
}

void DrawKey(const GuiItem& item, const Light& light) {
    SideLabel(item, kNarrowLabelGap, light);
    // The param indexes the bindings, so outside 0 to 7 just the label is drawn.
    if (item.param > 7 || item.param < 0) {
        return;
    }
    bool waiting = guiKeyCapture == item.param;
    // A waiting field blinks: hidden while the whole part is even, so for clock 0 to 249, shown
    // for 250 to 499, and so on.
    if (waiting && (int64_t)((double)sysRealClock * 0.004) % 2 == 0) {
        return;
    }
    char name[32] = "???";
    int32_t key = inputBindings[item.param];
    // A negative binding means no key, and the question marks stay.
    if (key >= 0) {
        Input_KeyName(name, key, false);
        name[7] = 0;
        G_StringToUpper(name);
    }
    Label(item.x, item.y, cfgGuiColor, light.first, light.scale, 0, name);
}

void DrawToggle(const GuiItem& item, const Light& light) {
    SideLabel(item, kWideLabelGap, light);
    bool on = Setting(item.param) != 0;
    if (light.lit) {
        // The bar follows the word: its right cap starts 8 units further right for OFF than for
        // ON.
        Bar(guiSelectImage, item.x - 4, item.x + (on ? 21 : 29), item.x + 5, on ? 17 : 25, item.y, light.first);
    }
    Label(item.x + 5, item.y, cfgGuiColor, light.first, light.scale, 0, on ? "ON" : "OFF");
}

void DrawLeftArrow(const GuiItem& item, const Light& light) {
    if (strlen(item.label) >= 2) {
        SideLabel(item, kNarrowLabelGap, light);
    }
    if (light.lit) {
        int32_t s = (int32_t)guiSelectImage.fileWidth / 2;
        // One bar covers the whole pair. With x 411 and aux 111 it ends at 539, just inside the
        // right arrow's far edge at 540. The left arrow comes first in the table, so the value and
        // the right arrow are painted over the bar.
        Bar(guiSelectImage, item.x, item.x + 17 + item.aux - s, item.x + 9, item.aux, item.y, light.first);
    }
    const ImageRecord& next = Picture(GUI_PIC_NEXT);
    GL_DrawImageRegionGui(&next, item.x + 4, item.y + 3, (int32_t)next.fileWidth, (int32_t)next.fileHeight, 0.0f,
                          0.0f, 1.0f, 1.0f, light.first, 1.0f);
}

void DrawRightArrow(const GuiItem& item, const Light& light) {
    // Ids count from 1, so id 5 sits at index 4 and its left arrow at index 3. A negative aux
    // marks an editor button, whose partner is in the editor's table.
    int32_t partner = item.id - 2;
    const GuiItem* table = item.aux < 0 ? editButtons : guiItems;
    int32_t count = item.aux < 0 ? EDIT_MAX_BUTTONS : numGuiItems;
    if (partner >= 0 && partner < count) {
        GUI_DrawOptionValue(item, table[partner], light.lit);
    }
    const ImageRecord& next = Picture(GUI_PIC_NEXT);
    // The texture runs from 1 to 0 across, which mirrors the left arrow's picture.
    GL_DrawImageRegionGui(&next, item.x + 2, item.y + 3, (int32_t)next.fileWidth, (int32_t)next.fileHeight, 1.0f,
                          0.0f, 0.0f, 1.0f, light.first, 1.0f);
}

void DrawSlider(const GuiItem& item, const Light& light) {
    if (item.label[0] != '_') {
        SideLabel(item, kWideLabelGap, light);
    }
    const float* c = cfgGuiColor;
    float b = light.first;
    GL_DrawRect(item.x, item.y + 4, item.w, item.h - 8, c[0] * b, c[1] * b, c[2] * b, 0.5f);
    int32_t fill = 0;
    if (item.param == GUI_SET_TEXT_SCROLL) {
        // A text that fits the box has nothing to scroll and no fill.
        int32_t range = guiTextLines[0] - GUI_TEXT_BOX_LINES;
        // With 30 lines the range is 18, so a scroll of 9 fills 50 of the 100 units.
        fill = range > 0 ? (int32_t)((float)guiTextScroll / (float)range * 100.0f) : 0;
    } else {
        // Values of 0 to 255 map to 0 to 100 units, the width of the settings column: 128 gives
        // 50. GUI_SelectStep puts the pointer at the end of the fill with the same division.
        fill = (int32_t)((float)Setting(item.param) / 2.55f);
    }
    GL_DrawRect(item.x, item.y + 4, fill, item.h - 8, c[0] * b, c[1] * b, c[2] * b, 1.0f);
    int32_t s = (int32_t)guiSelectImage.fileWidth / 2;
    Bar(guiSelectImage, item.x - 4, item.x + item.w + 4 - s, item.x + 5, item.w - 10, item.y, light.lit ? 1.0f : 0.0f);
}

void DrawNudge(const GuiItem& item, const Light& light) {
    float turn = item.param == 423 ? 90.0f : item.param == 425 ? 180.0f : item.param == 426 ? -90.0f : 0.0f;
    const ImageRecord& next = Picture(GUI_PIC_NEXT);
    int32_t w = (int32_t)next.fileWidth;
    int32_t h = (int32_t)next.fileHeight;
    glPushMatrix();
    // The origin moves to the item's centre before the turn, and the picture is drawn around it;
    // turning first would swing the arrow around the screen's corner.
    glTranslatef((float)(item.x + item.w / 2), (float)(item.y + item.h / 2), 0.0f);
    glRotatef(turn, 0.0f, 0.0f, 1.0f);
    GL_DrawImageRegionGui(&next, -w / 2, -h / 2 - 1, w, h, 0.0f, 1.0f, 1.0f, 0.0f, light.first, 1.0f);
    glPopMatrix();
}

// The kind's own widget and text.
void DrawKind(const GuiItem& item, const Light& light) {
    switch (item.kind) {
    case GUI_KIND_KEY: DrawKey(item, light); return;
    case GUI_KIND_TOGGLE: DrawToggle(item, light); return;
    case GUI_KIND_ARROW_LEFT: DrawLeftArrow(item, light); return;
    case GUI_KIND_ARROW_RIGHT: DrawRightArrow(item, light); return;
    case GUI_KIND_SLIDER: DrawSlider(item, light); return;
    case GUI_KIND_EDIT_NUDGE: DrawNudge(item, light); return;
    case GUI_KIND_TEXT_FIELD:
        Edit_DrawTextField(item, light.lit);
        // A one-character label is a filler, as beside an arrow.
        if (strlen(item.label) >= 2) {
            GL_Print(item.x - kFieldLabelReach, item.y, cfgWhiteColor, light.second, 0, "%s", item.label);
        }
        return;
    case GUI_KIND_WHITE_TEXT: Label(item.x, item.y, cfgWhiteColor, 0.9f, 1.0f, 0, item.label); return;
    case GUI_KIND_DIM_TEXT: Label(item.x, item.y, cfgWhiteColor, 0.3f, 1.0f, 0, item.label); return;
    case GUI_KIND_TITLE:
    case GUI_KIND_TITLE_DIM: Label(item.x, item.y, cfgGuiColor, light.first, light.scale, 1, item.label); return;
    default: Label(item.x, item.y, cfgGuiColor, light.first, light.scale, 0, item.label); return;
    }
}

}  // namespace

// How far a side label extends left of item.x, under the same gaps and label tests as the widgets:
// a key field with a label 60 wide gives 71. A text field's label starts at a fixed distance, so
// its width does not count.
int32_t GUI_LabelReach(const GuiItem& item) {
    int32_t w = GL_TextWidth(item.label, 0);
    switch (item.kind) {
    case GUI_KIND_KEY: return w + kNarrowLabelGap;
    case GUI_KIND_TOGGLE: return w + kWideLabelGap;
    case GUI_KIND_ARROW_LEFT: return strlen(item.label) >= 2 ? w + kNarrowLabelGap : 0;
    case GUI_KIND_SLIDER: return item.label[0] != '_' ? w + kWideLabelGap : 0;
    case GUI_KIND_TEXT_FIELD: return strlen(item.label) >= 2 ? kFieldLabelReach : 0;
    default: return 0;
    }
}

// The pointer anywhere on what lighting an item shows acts on it: a menu
// entry's bar past both ends of its words, and a running sequence's button
// on its band, which stands taller than its words too (a column of menu
// entries leaves the bar's top to the entry above).
GuiReach GUI_HoverReach(const GuiItem& item) {
    if (guiActive) {
        return GuiReach{BarredWhenLit(item.kind) ? GUI_BAR_REACH : 0, 0};
    }
    if (item.kind != GUI_KIND_BUTTON || !seqActive) {
        return GuiReach{0, 0};
    }
    int32_t band = (int32_t)guiSelectImage.fileHeight;
    // A band 32 high on an item 18 high adds 14; a band no taller than the item adds 0, never a
    // negative reach.
    return GuiReach{GUI_BAR_REACH, band > item.h ? band - item.h : 0};
}

void GUI_DrawItem(GuiItem item) {
    if (item.kind == GUI_KIND_TEXT_BOX) {
        GUI_DrawTextBox(item);
        return;
    }
    Light light = LightOf(item);
    // The band goes under the selection bar, so it must come first. A menu opened over a running
    // sequence gets no bands.
    if (seqActive && !guiActive && item.kind == GUI_KIND_BUTTON) {
        ItemBar(Picture(GUI_PIC_BACK), item, light.first);
    }
    if (SelectionBar(item, light.lit)) {
        ItemBar(guiSelectImage, item, light.first);
    }
    DrawKind(item, light);
}

void GUI_DrawOptionValue(GuiItem item, GuiItem partner, bool highlighted) {
    char text[GUI_STRING_LENGTH] = "";
    char key[32];
    switch (item.param) {
    case 0:
    case 14: {
        // The cast turns a negative setting into a large number, so -1 becomes 255 and leaves the
        // text empty, like other values above 2. The strings count from 1, the setting from 0.
        int32_t value = (uint8_t)Setting(partner.param);
        if (value <= 2) {
            GUI_GetString(text, item.param == 0 ? "_winopt" : "_upscale", value + 1);
        }
        break;
    }
    case 10:
        // The frame cap, like the border below, is shown from the value in force, not from the
        // page's working settings.
        snprintf(text, sizeof(text), "%d FPS", (int)sysFrameCap);
        break;
    case 12:
        snprintf(text, sizeof(text), "%dx%d", (int)guiSettings[15], (int)guiSettings[16]);
        break;
    case 13:
        snprintf(key, sizeof(key), "_aspect%d", (int)guiSettings[13]);
        GUI_GetString(text, key, 1);
        break;
    case 23:
        snprintf(key, sizeof(key), "_border%d", (int)vidFrames);
        GUI_GetString(text, key, 1);
        break;
    default:
        Edit_ButtonValueText(text, item);
        break;
    }
    // Centres the text between the middles of the two arrows, 9 units into each: with arrows at
    // 411 and 522, a text 61 wide starts at 445.
    int32_t x = partner.x + 9 + (item.x - partner.x - GL_TextWidth(text, 0)) / 2;
    float scale = highlighted ? 1.0f + (1.0f - std::sin((float)sysRealClock * 0.01f)) / 20.0f : 1.0f;
    Label(x, item.y, cfgGuiColor, highlighted ? 1.0f : 0.5f, scale, 0, text);
}

void GUI_DrawTextBox(GuiItem item) {
    int32_t y = item.y;
    int32_t line = guiTextScroll;
    // A negative scroll draws nothing, and the line count is also held to the buffer's size.
    while (line >= 0 && line < guiTextLines[0] && line < GUI_TEXT_LINES) {
        const char* text = guiTextBuffer[0][line];
        GL_Print(180, y, cfgWhiteColor, text[0] == '[' ? 0.9f : 0.3f, 0, "%s", text);
        if (line < guiTextLines[1]) {
            GL_Print(330, y, cfgWhiteColor, 0.3f, 0, "%s", guiTextBuffer[1][line]);
        }
        line++;
        // With item.y 360 and a height of 216 the last line stands at 162, which makes the 12
        // lines of GUI_TEXT_BOX_LINES.
        if (y - 18 < item.y - item.h + 18) {
            break;
        }
        y -= 18;
    }
    const ImageRecord& scroll = Picture(GUI_PIC_MOUSE_SCROLL);
    if (guiTextScroll > 0) {
        glPushMatrix();
        glTranslatef(300.0f, (float)(item.y + 18), 0.0f);
        glRotatef(90.0f, 0.0f, 0.0f, 1.0f);
        GL_DrawImage(0, 0, &scroll, 0.5f, true);
        // The axes are turned by 90 degrees, so -218 down the picture's own axis is 218 units to
        // the right on screen.
        GL_DrawImage(0, -218, &scroll, 0.5f, true);
        glPopMatrix();
    }
    // More text lies below: with 30 lines the lower marks go once the scroll reaches 18.
    if (guiTextScroll < guiTextLines[0] - GUI_TEXT_BOX_LINES) {
        glPushMatrix();
        glTranslatef(300.0f, (float)(item.y - 196), 0.0f);
        glRotatef(-90.0f, 0.0f, 0.0f, 1.0f);
        GL_DrawImage(0, -18, &scroll, 0.5f, true);
        GL_DrawImage(0, 200, &scroll, 0.5f, true);
        glPopMatrix();
    }
}

// The corners keep their size, a quarter of the picture each, while the edges and the inside
// stretch one row, column or point from its middle. The box must be at least as large as the
// picture, or the stretched lengths w - bw and h - bh turn negative.
void GUI_DrawBox(int32_t x, int32_t y, int32_t w, int32_t h, bool fill, bool logo) {
    const ImageRecord& box = Picture(GUI_PIC_BOX);
    int32_t bw = (int32_t)box.fileWidth;
    int32_t bh = (int32_t)box.fileHeight;
    int32_t hw = bw / 2;
    int32_t hh = bh / 2;
    if (fill) {
        GL_DrawImageRegionGui(&box, x + hw, y + hh, w - bw, h - bh, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f);
    }
    GL_DrawImageRegionBright(&box, x, y, hw, hh, 0.0f, 0.0f, 0.5f, 0.5f, 1.0f, 1.0f);
    GL_DrawImageRegionBright(&box, x + w - hw, y, hw, hh, 0.5f, 0.0f, 1.0f, 0.5f, 1.0f, 1.0f);
    GL_DrawImageRegionBright(&box, x + w - hw, y + h - hh, hw, hh, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f);
    GL_DrawImageRegionBright(&box, x, y + h - hh, hw, hh, 0.0f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f);
    GL_DrawImageRegionBright(&box, x + hw, y, w - bw, hh, 0.5f, 0.0f, 0.5f, 0.5f, 1.0f, 1.0f);
    GL_DrawImageRegionBright(&box, x + hw, y + h - hh, w - bw, hh, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f);
    GL_DrawImageRegionBright(&box, x, y + hh, hw, h - bh, 0.0f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f);
    GL_DrawImageRegionBright(&box, x + w - hw, y + hh, hw, h - bh, 0.5f, 0.5f, 1.0f, 0.5f, 1.0f, 1.0f);
    if (logo) {
        GuiRect at = GUI_LogoRect(x, y, w, h);
        GL_DrawImage(at.x, at.y, &Picture(GUI_PIC_LOGO), 1.0f, false);
    }
}

// GUI_DrawTooltip also uses this place to keep tooltips off the logo. A logo of 200 by 60 on the
// panel at 240, 80 of 320 by 420 lands at 300, 440.
GuiRect GUI_LogoRect(int32_t x, int32_t y, int32_t w, int32_t h) {
    const ImageRecord& picture = Picture(GUI_PIC_LOGO);
    int32_t lw = (int32_t)picture.fileWidth;
    int32_t lh = (int32_t)picture.fileHeight;
    return GuiRect{x + (w - lw) / 2, y + h - 90 + lh / 2, lw, lh};
}

PLIXO_GAME_END
