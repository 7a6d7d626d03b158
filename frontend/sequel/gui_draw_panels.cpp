// The menu's panel items: the scrolled text box with its pictures, the
// achievement list (and one achievement, which the main screen's recent
// list shares), and the co-op join panel in which two players claim their
// devices.
#include <algorithm>
#include <cstdio>

#include "effects/hud.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "render/draw.h"

PLIXO_GAME_BEGIN

namespace {

// The box reaches from y - 274 to y + 24 and 20 units left of x; one line
// is 18 units.
const int32_t kBoxLeft = 20;
const int32_t kBoxWidth = 480;
const int32_t kBoxBelow = 274;
const int32_t kBoxHeight = 298;
const int32_t kSecondColumn = 150;

// Challenges below this are the level completions, shown as one entry.
const int32_t kLevelChallenges = 18;
const int32_t kListFirst = 17;
const int32_t kEntryHeight = 54;

// The co-op pictures by slot.
const int32_t kSlotMouse = 2;
const int32_t kSlotPad = 3;
const int32_t kSlotPadLight = 4;
const int32_t kSlotEscape = 5;
// The line on the co-op pages that tells how to cancel.
const int32_t kCancelHintX = 299;
const int32_t kSlotPadButton = 6;
const int32_t kSlotMouseButton = 7;

const float kScrollGrey[3] = {0.4f, 0.4f, 0.4f};

const ImageRecord& Slot(int32_t slot) {
    return slot >= 0 && slot < GUI_MAX_IMAGES ? guiImages[slot].image : glEmptyImage;
}

// A black shade from alpha a0 at y0 to a1 at y1 across the box.
void Shade(int32_t x, int32_t y0, float a0, int32_t y1, float a1) {
    float left = (float)(x - kBoxLeft);
    float right = (float)(x + 460);
    const DrawVertex v[4] = {
        {left, (float)y0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, a0},
        {left, (float)y1, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, a1},
        {right, (float)y0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, a0},
        {right, (float)y1, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, a1},
    };
    drawLayer.strip(nullptr, v, 4);
}

// Two scroll arrows along the box edge, turned to point up or down.
void ScrollMarkers(float x, float y, float turn, int32_t first, int32_t second) {
    const ImageRecord& arrow = guiPictures[GUI_PIC_MOUSE_SCROLL];
    int32_t w = (int32_t)arrow.fileWidth;
    int32_t h = (int32_t)arrow.fileHeight;
    drawLayer.pushRotate(x, y, turn);
    drawLayer.imageRegion(&arrow, 0.0f, (float)first, w, h, 0.0f, 0.0f, 1.0f, 1.0f, kScrollGrey, 1.0f);
    drawLayer.imageRegion(&arrow, 0.0f, (float)second, w, h, 0.0f, 0.0f, 1.0f, 1.0f, kScrollGrey, 1.0f);
    drawLayer.pop();
}

bool BoxVisible(const GuiItem& item) {
    return drawLayer.scissor(item.x - kBoxLeft, item.y - kBoxBelow, kBoxWidth, kBoxHeight, true);
}

}  // namespace

void GUI_DrawTextBoxEdges(GuiItem item) {
    Shade(item.x, item.y + 16, 0.0f, item.y + 24, 1.0f);
    Shade(item.x, item.y - kBoxBelow, 1.0f, item.y - 266, 0.0f);
    if (guiTextScroll > 0) {
        ScrollMarkers((float)(item.x + 20), (float)(item.y + 18), 90.0f, -45, -263);
    }
    if (guiTextScroll < GUI_TextPageLines() - GUI_TEXT_BOX_LINES) {
        ScrollMarkers((float)(item.x + 20), (float)(item.y - 268), -90.0f, 27, 245);
    }
}

void GUI_DrawTextBox(GuiItem item) {
    if (BoxVisible(item)) {
        // The pictures stand at their lines and scroll with them.
        for (const GuiImage& slot : guiImages) {
            if (slot.image.loaded) {
                int32_t y = item.y + GUI_LINE_HEIGHT + GUI_LINE_HEIGHT * guiTextScroll - slot.y - (int32_t)slot.image.fileHeight;
                drawLayer.image(item.x + slot.x, y, &slot.image, 1.0f, true);
            }
        }
        // From the line above the first shown one, which the box cuts.
        int32_t i = guiTextScroll - 1;
        int32_t y = item.y + GUI_LINE_HEIGHT;
        int32_t first = guiTextLines[0] < GUI_TEXT_LINES ? guiTextLines[0] : GUI_TEXT_LINES;
        int32_t second = guiTextLines[1] < GUI_TEXT_LINES ? guiTextLines[1] : GUI_TEXT_LINES;
        // Down to the end of the longer column: a right column longer than
        // the left shows its rest too.
        int32_t lines = GUI_TextPageLines();
        while (i < lines) {
            if (i >= 0) {
                const char* line = guiTextBuffer[0][i];
                // A line in brackets is a heading.
                if (i < first) {
                    drawLayer.text(item.x, y, guiTextColor, line[0] == '[' ? 0.9f : 0.3f, 1.0f, 0, line);
                }
                if (i < second) {
                    drawLayer.text(item.x + kSecondColumn, y, guiTextColor, 0.3f, 1.0f, 0, guiTextBuffer[1][i]);
                }
            }
            y -= GUI_LINE_HEIGHT;
            if (y < item.y - item.h) {
                break;
            }
            i++;
        }
        drawLayer.scissorOff();
    }
    GUI_DrawTextBoxEdges(item);
}

void GUI_DrawAchievementList(GuiItem item) {
    if (BoxVisible(item)) {
        int32_t top = item.y + GUI_LINE_HEIGHT * guiTextScroll;
        drawLayer.text(item.x, top - 2, guiTextColor, 0.3f, 1.0f, 0, item.label);
        for (int32_t index = kListFirst, k = 0; index < CHALLENGE_COUNT; index++, k++) {
            GUI_DrawAchievement(item.x, top - 38 - kEntryHeight * k, index, false);
        }
        drawLayer.scissorOff();
    }
    GUI_DrawTextBoxEdges(item);
}

bool GUI_DrawAchievement(int32_t x, int32_t y, int32_t index, bool compact) {
    if (index < 0 || index >= CHALLENGE_COUNT) {
        return false;
    }
    const Challenge& c = challenges[index];
    bool shown = c.unlocked != 0;
    int32_t levels = 0;
    if (index < kLevelChallenges) {
        for (int32_t i = 0; i < kLevelChallenges; i++) {
            levels += challenges[i].unlocked ? 1 : 0;
        }
        shown = levels > 0;
    }
    float iconAlpha = 1.0f;
    if (compact) {
        if (!shown) {
            return false;
        }
        GUI_PrintFromLeft(x + 64, y - 9, guiTextColor, 0.3f, 1.0f, 0.75f, c.title);
        iconAlpha = 0.6f;
    } else {
        char text[CHALLENGE_TEXT_LENGTH];
        if (index < kLevelChallenges) {
            if (levels == 0) {
                snprintf(text, sizeof(text), "No levels completed yet");
            } else {
                snprintf(text, sizeof(text), "%d level%s completed", levels, levels == 1 ? "" : "s");
            }
        } else {
            // A locked entry tells how to earn it.
            snprintf(text, sizeof(text), "%s", shown ? c.thirdLine : c.text);
        }
        drawLayer.text(x + 64, y - 18, guiTextColor, shown ? 0.3f : 0.2f, 1.0f, 0, text);
        if (!shown && guiPage == GUI_PAGE_ACHIEVEMENTS) {
            drawLayer.text(x + 64, y, guiTextColor, 0.3f, 1.0f, 0, c.title);
            const ImageRecord& lock = Slot(0);
            drawLayer.sprite(&lock, (float)(x + 32), (float)y, 0, 0, 0.0f, 1.0f, 1.0f, false, true, false);
            return true;
        }
        drawLayer.text(x + 64, y, cfgGuiColor, 0.7f, 1.0f, 0, c.title);
    }
    GUI_DrawNoticeIcon(c.kind + 2, x + 32, y, iconAlpha, 1.0f);
    return true;
}

void GUI_DrawCoopPanel(GuiItem item) {
    if (guiCoopStage < GUI_COOP_DONE) {
        // "Press", the Esc key cap, "to cancel": each placed after the one
        // before by its width, so the cap stands clear of the words in any
        // font.
        const ImageRecord& escape = Slot(kSlotEscape);
        int32_t space = GL_TextWidth(" ", 0);
        int32_t x = kCancelHintX;
        drawLayer.text(x, item.y, guiTextColor, 0.3f, 1.0f, 0, "Press");
        x += GL_TextWidth("Press", 0) + space;
        drawLayer.image(x, item.y - 1, &escape, 1.0f, true);
        x += (int32_t)escape.fileWidth + space;
        drawLayer.text(x, item.y, guiTextColor, 0.3f, 1.0f, 0, "to cancel");
    }
    GUI_DrawCoopJoin(item.x, item.y - 40, 0);
    if (guiCoopStage > 0) {
        GUI_DrawCoopJoin(item.x, item.y - 124, 1);
    }
}

void GUI_DrawCoopJoin(int32_t x, int32_t y, int32_t player) {
    if (player < 0 || player > 1) {
        return;
    }
    bool joined = guiCoopStage > player;
    GL_DrawPanelLines(x, y - 44, 252, 3, joined ? 0.25f : 1.0f);
    const ImageRecord& portrait = Slot(player);
    drawLayer.image(x + 2, y - (int32_t)portrait.fileHeight / 2 - 6, &portrait, 1.0f, true);
    char name[32];
    snprintf(name, sizeof(name), "Player #%d", player + 1);
    drawLayer.text(x + 75, y + 6, cfgGuiColor, joined ? 0.4f : 1.0f, 1.0f, 0, name);
    if (joined) {
        int32_t device = guiCoopDevices[player];
        if (device >= 0) {
            // The pad's player light, turned to its number.
            drawLayer.sprite(&Slot(kSlotPadLight), (float)(x + 93), (float)(y - 18), 0, 0, -90.0f * (float)device,
                             1.0f, 1.0f, false, true, false);
        }
        const ImageRecord& taken = Slot(device >= 0 ? kSlotPad : kSlotMouse);
        drawLayer.image(x + 75, y - 36, &taken, 1.0f, true);
        // "Ready!" stands a space clear of the device, however wide its
        // picture: a pad wider than the gap covered the word's first letters.
        int32_t ready = std::max(x + 120, x + 75 + (int32_t)taken.fileWidth + GL_TextWidth(" ", 0));
        drawLayer.text(ready, y - 36, cfgGuiColor, 0.3f, 1.0f, 1, "Ready!");
        return;
    }
    drawLayer.text(x + 75, y - 27, guiTextColor, 0.3f, 1.0f, 0, "Hit");
    int32_t cx = x + 106;
    // Player 2 cannot take the keyboard and mouse that player 1 took.
    if (!(player == 1 && guiCoopDevices[0] < 0)) {
        drawLayer.image(cx, y - 28, &Slot(kSlotMouseButton), 1.0f, true);
        drawLayer.text(cx + 47, y - 27, guiTextColor, 0.3f, 1.0f, 0, "or");
        cx += 73;
    }
    drawLayer.image(cx, y - 28, &Slot(kSlotPadButton), 1.0f, true);
}

PLIXO_GAME_END
