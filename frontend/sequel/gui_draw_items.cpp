// One item of a menu page, the editor panel or a sequence, drawn by its
// kind: lit while hovered (growing a little), with a band behind the lit
// or chosen item, and the value boxes, option values, save slots and
// scroll bars of the settings and slot pages.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "effects/hud.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "world/save.h"

PLIXO_GAME_BEGIN

namespace {

// Kinds that draw their band themselves (or have none).
const int32_t kOwnBandKinds[] = {GUI_KIND_TOGGLE,      GUI_KIND_ARROW_LEFT, GUI_KIND_ARROW_RIGHT,
                                 GUI_KIND_SLIDER,      GUI_KIND_SCROLL_BAR, GUI_KIND_SAVE_SLOT,
                                 GUI_KIND_LOAD_SLOT,   GUI_KIND_VALUE_TOGGLE};

const float kBlack[3] = {0.0f, 0.0f, 0.0f};

// A band fades out over this many units past each end of its words.
const int32_t kBandFade = 20;

// How an item is lit this frame.
struct ItemLight {
    bool hl;
    float g;  // pictures and text in the GUI colour
    float t;  // text in the text grey
    float f;  // band strength
    float s;  // zoom
};

bool OwnBand(int32_t kind) {
    for (int32_t k : kOwnBandKinds) {
        if (k == kind) {
            return true;
        }
    }
    return false;
}

// The GUI colour at a brightness.
void Tint(float brightness, float* colour) {
    for (int32_t c = 0; c < 3; c++) {
        colour[c] = cfgGuiColor[c] * brightness;
    }
}

int32_t Setting(int32_t index) {
    return index >= 0 && index < GUI_SETTINGS ? guiSettings[index] : 0;
}

// The hover fade: up over the first 100 ms of hovering (the tooltip's time
// lies 800 ms ahead of the hover, 1000 on the editor panel).
float HoverFade(uint32_t now) {
    uint32_t lead = editActive && !guiActive ? 900u : 700u;
    return G_TimeFadeIn(guiTooltipShowTime, now, 0u - lead, 100);
}

bool HoverLights(const GuiItem& item) {
    const GuiItem& hover = guiHoverItem;
    if (hover.kind == GUI_KIND_SCROLL_BAR && guiScrollDrag == item.id - 1) {
        return true;
    }
    if (!guiHovering) {
        return false;
    }
    if (hover.id == item.id && hover.param == item.param && strcmp(hover.label, item.label) == 0) {
        return true;
    }
    // Both arrows of a pair light together, and an item with the browse
    // button that follows it (the file list's load button stands alone).
    return (hover.id == item.id + 1 && item.kind == GUI_KIND_ARROW_LEFT) ||
           (hover.id == item.id - 1 && item.kind == GUI_KIND_ARROW_RIGHT) ||
           (hover.id == item.id + 1 && hover.kind == EDIT_KIND_BROWSE && hover.param != EDIT_CMD_LOAD);
}

ItemLight LightOf(const GuiItem& item, uint32_t now) {
    ItemLight light = {false, 0.5f, 0.3f, 0.0f, 1.0f};
    bool hoverRule = false;
    if (guiTyping) {
        light.hl = item.id == editActiveField.id;
    } else if (guiKeyCapture >= 0) {
        light.hl = item.kind == GUI_KIND_KEY && item.param == guiKeyCapture;
    } else {
        light.hl = HoverLights(item);
        hoverRule = true;
    }
    bool bright = item.kind == EDIT_KIND_HEADER || item.kind == GUI_KIND_PASSIVE || item.kind == GUI_KIND_TITLE;
    if ((light.hl && item.kind != EDIT_KIND_LAYER_LABEL) || bright) {
        light.g = 1.0f;
        light.t = 0.9f;
    }
    if (!hoverRule) {
        light.f = light.hl ? 1.0f : 0.0f;
    } else if (light.hl && item.kind < GUI_KIND_PASSIVE) {
        light.f = HoverFade(now);
        light.s = 1.0f + 0.1f * light.f;
    }
    return light;
}

bool Selected(const GuiItem& item) {
    switch (item.kind) {
        case EDIT_KIND_TEXT_FIELD:
            return true;
        case EDIT_KIND_MODE:
            return editMode == item.param;
        case GUI_KIND_LIST_OPTION:
            return guiListSelection == item.param;
        case GUI_KIND_VIDEO_MODE:
            return Setting(GUI_SET_VIDEO_MODE) == item.param;
        default:
            return false;
    }
}

// A band of a picture's centre column from the left alpha to the right one.
void DrawCentreFade(const ImageRecord& image, float x, float y, int32_t w, int32_t h, const float* colour,
                    float leftAlpha, float rightAlpha) {
    const float alphas[4] = {leftAlpha, leftAlpha, rightAlpha, rightAlpha};
    GUI_DrawRegionFade(&image, x, y, w, h, 0.5f, 0.0f, 0.5f, 1.0f, colour, alphas);
}

// A sequence button stands on a black band that fades out at both ends.
void DrawSequenceBacking(const GuiItem& item) {
    const ImageRecord& back = guiPictures[GUI_PIC_MENU_BACK];
    int32_t h = (int32_t)back.fileHeight;
    // A script may place a button near the integer limits: the edges are
    // taken wide.
    float x = (float)item.x;
    float y = (float)((int64_t)item.y - 1);
    drawLayer.imageRegion(&back, x, y, item.w, h, 0.5f, 0.0f, 0.5f, 1.0f, kBlack, 1.0f);
    DrawCentreFade(back, (float)((int64_t)item.x - kBandFade), y, kBandFade, h, kBlack, 0.0f, 1.0f);
    DrawCentreFade(back, (float)((int64_t)item.x + item.w), y, kBandFade, h, kBlack, 1.0f, 0.0f);
}

// An editor text field's label stands this far left of it, a save slot's
// box this far.
const int32_t kFieldLabelReach = 150;
const int32_t kSlotPanelReach = 16;

// The kinds whose label stands left of their value, and the gap between
// them. Shown when more than a one-letter stand-in; the key boxes and
// sliders show any label, one letter too (a key named by a letter).
struct SideLabel {
    int32_t kind;
    int32_t gap;
    bool anyLength;
};
const SideLabel kSideLabels[] = {
    {GUI_KIND_KEY, 20, true},          {GUI_KIND_TOGGLE, 15, false}, {GUI_KIND_ARROW_LEFT, 11, false},
    {GUI_KIND_SLIDER, 15, true},       {GUI_KIND_VALUE_TOGGLE, 20, false},
};

// The gap left of the item's x to its label's end; -1 when it shows none.
int32_t SideLabelGap(const GuiItem& item) {
    for (const SideLabel& side : kSideLabels) {
        if (side.kind == item.kind) {
            return strlen(item.label) > (side.anyLength ? 0u : 1u) ? side.gap : -1;
        }
    }
    return -1;
}

void DrawSideLabel(const GuiItem& item, float t) {
    int32_t gap = SideLabelGap(item);
    if (gap >= 0) {
        int32_t lw = GL_TextWidth(item.label, 0);
        drawLayer.text(item.x - lw - gap, item.y, guiTextColor, t, 1.0f, 0, item.label);
    }
}

// The three pieces of "gui/menu_select" that outline a slider or a scroll
// bar of length w from x.
void DrawOutline(int32_t x, int32_t y, int32_t w, float brightness) {
    const ImageRecord& select = guiPictures[GUI_PIC_MENU_SELECT];
    int32_t sw = (int32_t)select.fileWidth;
    int32_t sh = (int32_t)select.fileHeight;
    float colour[3];
    Tint(brightness, colour);
    drawLayer.imageRegion(&select, (float)(x - 4), (float)y, sw / 2, sh, 0.0f, 0.0f, 0.5f, 1.0f, colour, 1.0f);
    drawLayer.imageRegion(&select, (float)(x + w + 4 - sw / 2), (float)y, sw / 2, sh, 0.5f, 0.0f, 1.0f, 1.0f, colour,
                          1.0f);
    drawLayer.imageRegion(&select, (float)(x + 5), (float)y, w - 10, sh, 0.5f, 0.0f, 0.5f, 1.0f, colour, 1.0f);
}

void DrawKeyBox(const GuiItem& item, const ItemLight& light, uint32_t now) {
    DrawSideLabel(item, light.t);
    if (item.param < 0) {
        return;
    }
    // A slot waiting for its key blinks its name, 250 ms on and 250 off.
    if (item.param == guiKeyCapture && (int64_t)((double)now * 0.004) % 2 == 0) {
        return;
    }
    char name[16] = "???";
    int32_t key = item.param < INPUT_ACTIONS ? inputBindings[item.param] : -1;
    if (key != -1) {
        Input_KeyName(name, key, false);
    }
    drawLayer.textScaled(item.x, item.y, cfgGuiColor, light.g, 1.0f, light.s, 0, name);
}

void DrawToggle(const GuiItem& item, const ItemLight& light) {
    DrawSideLabel(item, light.t);
    const char* text = Setting(item.param) != 0 ? "ON" : "OFF";
    GUI_DrawValueBox(item.x + 5, item.y, GL_TextWidth(text, 0) - 2, light.f, light.g);
    drawLayer.textScaled(item.x + 4, item.y, cfgGuiColor, light.g, 1.0f, light.s, 0, text);
}

// The option arrow picture points left; mirrored it is the right arrow.
void DrawArrow(int32_t x, int32_t y, bool right, float brightness) {
    const ImageRecord& next = guiPictures[GUI_PIC_MENU_NEXT];
    float colour[3];
    Tint(brightness, colour);
    drawLayer.imageRegion(&next, (float)x, (float)y, (int32_t)next.fileWidth, (int32_t)next.fileHeight,
                          right ? 1.0f : 0.0f, 0.0f, right ? 0.0f : 1.0f, 1.0f, colour, 1.0f);
}

// The item before a right arrow: its left arrow.
GuiItem LeftPartner(const GuiItem& right, bool menu) {
    int32_t index = right.id - 2;
    if (menu) {
        return index >= 0 && index < numGuiItems && index < GUI_MAX_ITEMS ? guiItems[index] : guiItemTemplate;
    }
    return index >= 0 && index < numEditButtons && index < EDIT_MAX_BUTTONS ? editButtons[index] : guiItemTemplate;
}

void DrawSlider(const GuiItem& item, const ItemLight& light) {
    DrawSideLabel(item, light.t);
    int32_t v = G_ClampInt(Setting(item.param), 0, 255);
    float c[3];
    Tint(light.g, c);
    drawLayer.rect(item.x, item.y + 3, item.w, item.h - 8, c[0], c[1], c[2], 0.5f);
    // Full at 255: a hundred units.
    drawLayer.rect(item.x, item.y + 3, v * 100 / 255, item.h - 8, c[0], c[1], c[2], 1.0f);
    DrawOutline(item.x, item.y - 1, item.w, 0.0f);
    GUI_DrawValueBox(item.x + 5, item.y, item.w - 10, light.f, light.g);
}

void DrawValueToggle(const GuiItem& item, const ItemLight& light) {
    DrawSideLabel(item, light.t);
    char text[GUI_STRING_LENGTH] = "";
    GUI_GetString(text, "_stringopt0", Setting(item.param) > 0 ? 3 : 2);
    drawLayer.textScaled(item.x, item.y, cfgGuiColor, light.g, 1.0f, light.s, 0, text);
    GUI_DrawValueBox(item.x, item.y, GL_TextWidth(text, 0), light.f, light.g);
}

// The editor's turned arrow buttons: each points toward the others, the
// lower one up, the right one left and the upper one down.
void DrawNudge(const GuiItem& item, const ItemLight& light) {
    float turn = 0.0f;
    if (item.param == EDIT_CMD_NUDGE_DOWN) {
        turn = 90.0f;
    } else if (item.param == EDIT_CMD_NUDGE_RIGHT) {
        turn = 180.0f;
    } else if (item.param == EDIT_CMD_NUDGE_UP) {
        turn = -90.0f;
    }
    const ImageRecord& next = guiPictures[GUI_PIC_MENU_NEXT];
    int32_t nw = (int32_t)next.fileWidth;
    int32_t nh = (int32_t)next.fileHeight;
    float colour[3];
    Tint(light.g, colour);
    drawLayer.pushRotate((float)(item.x + item.w / 2), (float)(item.y + item.h / 2), turn);
    drawLayer.imageRegion(&next, (float)(-nw / 2), (float)(-nw / 2 - 1), nw, nh, 0.0f, 1.0f, 1.0f, 0.0f, colour,
                          1.0f);
    drawLayer.pop();
}

}  // namespace

// The pointer anywhere on what lighting an item shows acts on it: the band
// past both ends of a lit entry's words, and a sequence button's band,
// which stands taller than its words too (in a column of menu entries the
// band's top lies on the entry above, which keeps it).
GuiReach GUI_HoverReach(const GuiItem& item) {
    if (guiActive) {
        return GuiReach{item.kind < GUI_KIND_PASSIVE && !OwnBand(item.kind) ? kBandFade : 0, 0};
    }
    if (!seqActive || item.kind != GUI_KIND_BUTTON) {
        return GuiReach{0, 0};
    }
    int32_t band = (int32_t)guiPictures[GUI_PIC_MENU_BACK].fileHeight;
    int32_t lit = (int32_t)guiPictures[GUI_PIC_MENU_SELECT].fileHeight;
    // Both stand one unit below the words.
    int32_t top = (band > lit ? band : lit) - 1 - item.h;
    return GuiReach{kBandFade, top > 0 ? top : 0};
}

int32_t GUI_LabelReach(const GuiItem& item) {
    if (item.kind == EDIT_KIND_TEXT_FIELD) {
        return strlen(item.label) > 1 ? kFieldLabelReach : 0;
    }
    if (item.kind == GUI_KIND_SAVE_SLOT || item.kind == GUI_KIND_LOAD_SLOT) {
        return kSlotPanelReach;
    }
    int32_t gap = SideLabelGap(item);
    return gap >= 0 ? GL_TextWidth(item.label, 0) + gap : 0;
}

void GUI_PrintFromLeft(int32_t x, int32_t y, const float* colour, float brightness, float alpha, float scale,
                       const char* text) {
    int32_t width = GL_TextWidth(text, 0);
    int32_t grow = (int32_t)((float)width * scale - (float)width) / 2;
    drawLayer.textScaled(x + grow, y, colour, brightness, alpha, scale, 0, text);
}

void GUI_DrawValueBox(int32_t x, int32_t y, int32_t w, float alpha, float brightness) {
    if (alpha < 0.0f) {
        return;
    }
    const ImageRecord& select = guiPictures[GUI_PIC_MENU_SELECT];
    int32_t h = (int32_t)select.fileHeight;
    float colour[3];
    Tint(brightness, colour);
    // A sequence's button may stand anywhere: the ends are held to the
    // integers.
    float top = (float)G_SaturateInt((int64_t)y - 1);
    drawLayer.imageRegion(&select, (float)x, top, w, h, 0.5f, 0.0f, 0.5f, 1.0f, colour, alpha);
    DrawCentreFade(select, (float)G_SaturateInt((int64_t)x - kBandFade), top, kBandFade, h, colour, 0.0f, alpha);
    DrawCentreFade(select, (float)G_SaturateInt((int64_t)x + w), top, kBandFade, h, colour, alpha, 0.0f);
}

void GUI_DrawOptionValue(GuiItem right, GuiItem left, bool highlighted, bool menu) {
    char text[GUI_STRING_LENGTH] = "";
    if (!menu) {
        Edit_ButtonValueText(text, right);
    } else {
        const char* row = nullptr;
        switch (right.param) {
            case GUI_SET_WINDOW_MODE:
                row = "_winopt";
                break;
            case GUI_SET_WARP:
                row = "_wrpopt";
                break;
            case GUI_SET_UPSCALE:
                row = "_upscale";
                break;
            case GUI_SET_BORDER: {
                char key[32];
                snprintf(key, sizeof(key), "_border%d", vidFrames);
                GUI_GetString(text, key, 1);
                break;
            }
            default:
                snprintf(text, sizeof(text), "%d FPS", sysFrameCap);
                break;
        }
        // The choices are the row's label and its two tooltip lines; a
        // value past the third has no text.
        uint8_t n = (uint8_t)Setting(left.param);
        if (row && n <= 2) {
            GUI_GetString(text, row, n + 1);
        }
    }
    float zoom = 1.0f;
    float brightness = 0.5f;
    if (highlighted) {
        zoom = 1.0f + 0.1f * HoverFade(sysRealClock);
        brightness = 1.0f;
    }
    int32_t x = left.x + 9 + (right.aux - GL_TextWidth(text, 0)) / 2;
    drawLayer.textScaled(x, right.y, cfgGuiColor, brightness, 1.0f, zoom, 0, text);
}

void GUI_DrawSaveSlot(GuiItem item, int32_t slot, float fade, float brightness, float textBrightness, float zoom) {
    bool exists = slot >= 0 && slot < SAVE_SLOTS && saveSlotUsed[slot];
    char number[16];
    if (slot == SAVE_AUTOSAVE_SLOT) {
        snprintf(number, sizeof(number), "A");
    } else {
        snprintf(number, sizeof(number), "%d", slot + 1);
    }
    // The box fills the slot's own line but its last unit: the slots stand
    // apart, and the box under the pointer is the slot it lights.
    const ImageRecord& box = guiPictures[GUI_PIC_OVERLAY_BASE];
    if (box.loaded) {
        drawLayer.nineSlice(&box, item.x - kSlotPanelReach, item.y, item.w + kSlotPanelReach, item.h - 1,
                            0.2f + 0.8f * fade);
    }
    if (item.kind == GUI_KIND_LOAD_SLOT && !exists) {
        drawLayer.text(item.x, item.y + 8, guiTextColor, textBrightness, 1.0f, 1, number);
    } else {
        drawLayer.textScaled(item.x, item.y + 8, cfgGuiColor, brightness, 1.0f, zoom, 1, number);
    }
    if (!exists) {
        GUI_PrintFromLeft(item.x + 42, item.y + 15, guiTextColor, textBrightness, 1.0f, 0.75f, item.label);
        return;
    }
    float z = G_ClampFloat(0.95f * zoom, 1.0f, 1.05f);
    GUI_PrintFromLeft(item.x + 42, item.y + 24, cfgGuiColor, brightness, 1.0f, z, item.label);
    GUI_PrintFromLeft(item.x + 42, item.y + 6, guiTextColor, textBrightness, 1.0f, 0.75f, guiTextBuffer[0][slot]);
}

void GUI_DrawScrollBarItem(GuiItem item, float brightness, bool highlighted) {
    // A text that fits the box has nothing to scroll: the knob stays at the
    // top.
    int32_t range = GUI_TextPageLines() - GUI_TEXT_BOX_LINES;
    float k = range > 0 ? (float)Setting(item.param) / (float)range * (float)(item.h - 20) : 0.0f;
    float c[3];
    Tint(brightness, c);
    // Along the bar from its top: local x runs down, local y to the right.
    drawLayer.pushRotate((float)item.x, (float)(item.y + item.h), -90.0f);
    drawLayer.rect(0, 4, item.h, 10, c[0], c[1], c[2], 0.5f);
    drawLayer.rect((int32_t)k, 4, 20, 10, c[0], c[1], c[2], 1.0f);
    DrawOutline(0, 0, item.h, highlighted ? 1.0f : 0.0f);
    drawLayer.pop();
}

void GUI_DrawItem(GuiItem item, bool menu) {
    switch (item.kind) {
        case GUI_KIND_TEXT_BOX:
            GUI_DrawTextBox(item);
            return;
        case GUI_KIND_ACHIEVEMENT_BOX:
            GUI_DrawAchievementList(item);
            return;
        case GUI_KIND_COOP_PANEL:
            GUI_DrawCoopPanel(item);
            return;
        default:
            break;
    }
    uint32_t now = sysRealClock;
    ItemLight light = LightOf(item, now);
    if (seqActive && !guiActive && item.kind == GUI_KIND_BUTTON) {
        DrawSequenceBacking(item);
    }
    bool selected = Selected(item);
    if (selected) {
        light.f = G_ClampFloat(light.f, 0.5f, 1.0f);
    }
    if ((light.hl || selected) && item.kind < GUI_KIND_PASSIVE && !OwnBand(item.kind)) {
        GUI_DrawValueBox(item.x, item.y, item.w, light.f, light.g);
    }

    switch (item.kind) {
        case GUI_KIND_KEY:
            DrawKeyBox(item, light, now);
            return;
        case GUI_KIND_TOGGLE:
            DrawToggle(item, light);
            return;
        case GUI_KIND_ARROW_LEFT:
            DrawSideLabel(item, light.t);
            GUI_DrawValueBox(item.x + 9, item.y, item.aux, light.f, light.g);
            DrawArrow(item.x + 4, item.y + 3, false, light.g);
            return;
        case GUI_KIND_ARROW_RIGHT:
            GUI_DrawOptionValue(item, LeftPartner(item, menu), light.hl, menu);
            DrawArrow(item.x + 2, item.y + 3, true, light.g);
            return;
        case EDIT_KIND_TEXT_FIELD:
            Edit_DrawTextField(item, light.hl);
            if (strlen(item.label) > 1) {
                drawLayer.text(item.x - kFieldLabelReach, item.y, guiTextColor, light.t, 1.0f, 0, item.label);
            }
            return;
        case GUI_KIND_SLIDER:
            DrawSlider(item, light);
            return;
        case GUI_KIND_SCROLL_BAR:
            GUI_DrawScrollBarItem(item, light.g, light.hl);
            return;
        case GUI_KIND_SAVE_SLOT:
            GUI_DrawSaveSlot(item, item.param - GUI_ACTION_SAVE, light.f, light.g, light.t, light.s);
            return;
        case GUI_KIND_LOAD_SLOT:
            GUI_DrawSaveSlot(item, item.param - GUI_ACTION_LOAD, light.f, light.g, light.t, light.s);
            return;
        case GUI_KIND_VALUE_TOGGLE:
            DrawValueToggle(item, light);
            return;
        case EDIT_KIND_NUDGE:
            DrawNudge(item, light);
            return;
        case EDIT_KIND_TRIGGER_TYPE_LIST: {
            int32_t lw = GL_TextWidth(item.label, 0);
            drawLayer.textScaled((int32_t)((float)item.x - (float)lw * 0.125f), item.y, cfgGuiColor, light.g, 1.0f,
                                 0.75f * light.s, 0, item.label);
            return;
        }
        default:
            break;
    }
    if (item.kind >= GUI_KIND_MISSING_ROW) {
        float brightness = item.kind == GUI_KIND_MISSING_ROW ? 0.9f : 0.3f;
        drawLayer.textScaled(item.x, item.y, guiTextColor, brightness, 1.0f, light.s,
                             item.kind == GUI_KIND_LARGE_DIM ? 1 : 0, item.label);
        return;
    }
    drawLayer.textScaled(item.x, item.y, cfgGuiColor, light.g, 1.0f, light.s, item.kind == GUI_KIND_TITLE ? 1 : 0,
                         item.label);
}

PLIXO_GAME_END
