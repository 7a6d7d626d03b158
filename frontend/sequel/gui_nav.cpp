// The menu without a mouse: the keyboard and pad selection, left and right
// on settings, list cycling, text scrolling, the key capture for bindings,
// and the per-frame input and mouse button of the open menu.
#include <cstdlib>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/player.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/save.h"

PLIXO_GAME_BEGIN

namespace {

// Player one's menu controls, which the pads and the keys both drive.
const int32_t kMenuLeft = CONTROL_LEFT;
const int32_t kMenuRight = CONTROL_RIGHT;
const int32_t kMenuDown = CONTROL_DOWN;
const int32_t kMenuUp = CONTROL_JUMP;
const int32_t kMenuNextPage = CONTROL_NEXT_WEAPON;
const int32_t kMenuPrevPage = CONTROL_PREV_WEAPON;
const int32_t kMenuConfirm = CONTROL_SLIDE;

// The text box shows 16 lines; text scrolls a line every 30 ms while a key
// is held, every 2 ms while the wheel turns.
const int32_t kMaxTextScroll = GUI_TEXT_LINES - GUI_TEXT_BOX_LINES;
const uint32_t kHeldScrollMs = 30;
const uint32_t kWheelScrollMs = 2;
const int32_t kWheelUp = 30;
const int32_t kWheelDown = -31;
// A tooltip after list cycling waits a little less than after a move.
const uint32_t kCycledTooltipMs = 650;
// Items within this many units of height stand on one line.
const int32_t kSameLine = 16;

// The hovered item's index on the page, -1 when none.
int32_t HoveredIndex() {
    if (!guiHovering) {
        return -1;
    }
    int32_t index = guiHoverItem.id - 1;
    return index >= 0 && index < numGuiItems ? index : -1;
}

bool HoveredKind(int32_t kind) {
    return guiHovering && guiHoverItem.kind == kind;
}

int32_t Wrap(int32_t index) {
    if (index < 0) {
        return numGuiItems - 1;
    }
    return index >= numGuiItems ? 0 : index;
}

// Where the selection starts on a page: the link the player came back
// through on the main, setup, controls and help pages, else the top.
int32_t DefaultStart() {
    bool back = ((guiPage == GUI_PAGE_MAIN || guiPage == GUI_PAGE_SETUP || guiPage == GUI_PAGE_CONTROLS) &&
                 guiPrevPage > guiPage) ||
                (guiPage == GUI_PAGE_HELP && guiPrevPage >= GUI_PAGE_ABOUT);
    if (back) {
        for (int32_t i = 0; i < numGuiItems; i++) {
            if (guiItems[i].param == guiPrevPage) {
                return i;
            }
        }
    }
    return 0;
}

// Up and down in the database columns and the video modes keep to the
// column; from the top of a column up reaches the bottom buttons.
bool FollowsDirection(const GuiItem& hovered, const GuiItem& candidate, int32_t step) {
    if (hovered.kind == GUI_KIND_DATABASE_ENTRY || hovered.kind == GUI_KIND_VIDEO_MODE) {
        if (step < 0) {
            return candidate.y > hovered.y || (candidate.y <= 105 && hovered.y >= 370);
        }
        return candidate.y < hovered.y;
    }
    if (guiPage == GUI_PAGE_DATABASE && hovered.kind == GUI_KIND_BUTTON && hovered.y < 106 && step < 0) {
        return candidate.x < 400;
    }
    return true;
}

void ScrollText() {
    uint32_t now = sysRealClock;
    uint32_t& repeat = G_MenuRepeatTime(playerStates[0]);
    if (repeat > now) {
        return;
    }
    int32_t highest = G_ClampInt(GUI_TextPageLines() - GUI_TEXT_BOX_LINES, 0, kMaxTextScroll);
    if (inputWheel >= kWheelUp || G_MenuKeyPressed(kMenuUp, KEY_UP, false)) {
        guiTextScroll = G_ClampInt(guiTextScroll - 1, 0, highest);
        repeat = now + (inputWheel > kWheelUp ? kWheelScrollMs : kHeldScrollMs);
    } else if (inputWheel <= kWheelDown || G_MenuKeyPressed(kMenuDown, KEY_DOWN, false)) {
        guiTextScroll = G_ClampInt(guiTextScroll + 1, 0, highest);
        repeat = now + (inputWheel <= kWheelDown ? kWheelScrollMs : kHeldScrollMs);
    }
}

void LeftOrRight(int32_t direction) {
    int32_t kind = guiHovering ? guiHoverItem.kind : -1;
    if (kind == GUI_KIND_TOGGLE || kind == GUI_KIND_ARROW_LEFT || kind == GUI_KIND_ARROW_RIGHT ||
        kind == GUI_KIND_SLIDER || kind == GUI_KIND_VALUE_TOGGLE) {
        GUI_Adjust(direction);
    } else {
        GUI_SpatialStep(direction);
    }
}

// The keyboard and mouse player joins a co-op game, as first player or as
// second beside a pad.
void JoinKeyboardPlayer() {
    bool joins = guiCoopStage == 0 || (guiCoopStage == 1 && guiCoopDevices[0] != -1);
    if (!joins) {
        return;
    }
    guiCoopDevices[guiCoopStage] = -1;
    Snd_PlaySample2D(SND_GUI_ITEM_TOGGLE);
    guiCoopStage++;
    if (guiCoopStage == GUI_COOP_DONE) {
        GUI_AddCoopConfirmItems();
    }
}

// Enter, a pad's confirm or a click.
void Confirm() {
    GUI_UpdateHover();
    if (guiCoopStage >= 0 && guiCoopStage < GUI_COOP_DONE) {
        JoinKeyboardPlayer();
        return;
    }
    if (!guiHovering) {
        return;
    }
    GUI_ActivateItem(guiHoverItem);
    GUI_AfterActivation();
}

}  // namespace

bool GUI_IsUnselectable(int32_t index) {
    if (index < 0 || index >= numGuiItems) {
        return true;
    }
    const GuiItem& item = guiItems[index];
    if (item.kind == GUI_KIND_LIST_OPTION || item.kind >= GUI_KIND_PASSIVE) {
        return true;
    }
    if (item.kind == GUI_KIND_SCROLL_BAR && guiTextPage) {
        return true;
    }
    if (item.kind == GUI_KIND_LOAD_SLOT) {
        int32_t slot = item.param - GUI_ACTION_LOAD;
        return slot < 0 || slot >= SAVE_SLOTS || !saveSlotUsed[slot];
    }
    return false;
}

void GUI_SelectStep(int32_t step) {
    if (numGuiItems <= 0) {
        return;
    }
    int32_t hovered = HoveredIndex();
    bool directed = hovered >= 0 && step < 100;
    int32_t index;
    if (step >= 100) {
        index = DefaultStart();
    } else if (hovered >= 0) {
        index = hovered + step;
    } else {
        index = step < 0 ? numGuiItems - 1 : 0;
    }
    int32_t move = G_ClampInt(step, -1, 1);
    int32_t tried = Wrap(index);
    for (int32_t n = 0; n < numGuiItems; n++) {
        tried = Wrap(index);
        if (!GUI_IsUnselectable(tried) && (!directed || FollowsDirection(guiHoverItem, guiItems[tried], step))) {
            break;
        }
        index = tried + move;
    }
    GUI_PointAt(tried);
}

void GUI_PointAt(int32_t index) {
    if (index < 0 || index >= numGuiItems) {
        return;
    }
    const GuiItem& item = guiItems[index];
    int32_t x = item.x + item.w / 2;
    // A slider is pointed at its value, so that left and right move on
    // from there.
    if (item.kind == GUI_KIND_SLIDER && !guiTextPage && item.param >= 0 && item.param < GUI_SETTINGS) {
        x = item.x + (int32_t)((double)guiSettings[item.param] / 2.55);
    }
    inputPointerX = G_ClampInt(x, 0, 800);
    inputPointerY = G_ClampInt(item.y + 1, 0, 600);
    GUI_UpdateHover();
}

void GUI_Adjust(int32_t direction) {
    int32_t index = HoveredIndex();
    if (index < 0) {
        return;
    }
    const GuiItem& item = guiItems[index];
    switch (item.kind) {
        case GUI_KIND_TOGGLE:
        case GUI_KIND_VALUE_TOGGLE:
            // A toggle flips whichever way it is pushed.
            GUI_DoItem(item);
            break;
        case GUI_KIND_ARROW_LEFT:
        case GUI_KIND_ARROW_RIGHT: {
            int32_t left = item.kind == GUI_KIND_ARROW_LEFT ? index : index - 1;
            int32_t right = item.kind == GUI_KIND_ARROW_RIGHT ? index : index + 1;
            int32_t arrow = direction < 0 ? left : right;
            if (arrow >= 0 && arrow < numGuiItems) {
                GUI_DoItem(guiItems[arrow]);
            }
            break;
        }
        case GUI_KIND_SLIDER: {
            if (guiTextPage) {
                break;
            }
            int32_t before = inputPointerX;
            inputPointerX = G_ClampInt(before + 10 * direction, item.x, item.x + item.w);
            if (inputPointerX != before) {
                GuiItem slider = item;
                GUI_SetSlider(&slider);
                Snd_PlaySample2D(SND_GUI_ITEM_ADJUST);
                GUI_UpdateHover();
            }
            break;
        }
        default:
            break;
    }
}

void GUI_SpatialStep(int32_t direction) {
    int32_t hovered = HoveredIndex();
    if (hovered < 0) {
        GUI_SelectStep(100);
        return;
    }
    const GuiItem& from = guiItems[hovered];
    int32_t nearest = -1;
    float best = 0.0f;
    for (int32_t i = 0; i < numGuiItems; i++) {
        const GuiItem& item = guiItems[i];
        if (i == hovered || GUI_IsUnselectable(i) || abs(item.y - from.y) >= kSameLine) {
            continue;
        }
        bool beside = direction < 0 ? item.x < from.x : item.x > from.x;
        if (!beside) {
            continue;
        }
        float d = G_Distance((float)item.x, (float)item.y, (float)from.x, (float)from.y);
        if (nearest < 0 || d < best) {
            nearest = i;
            best = d;
        }
    }
    if (nearest >= 0) {
        GUI_PointAt(nearest);
    }
}

int32_t GUI_StepListSelection(int32_t direction, int32_t highest, bool anyKind) {
    int32_t start = guiListSelection;
    if (highest < 0 || direction == 0) {
        return start;
    }
    int32_t step = direction < 0 ? -1 : 1;
    int32_t selection = start;
    // One pass over the rows at most: a list without an open row keeps its
    // selection.
    for (int32_t n = 0; n <= highest; n++) {
        selection += step;
        if (selection < 0) {
            selection = highest;
        } else if (selection > highest) {
            selection = 0;
        }
        int32_t row = selection + 1;  // item 0 is the title
        if (anyKind || (row < numGuiItems && guiItems[row].kind == GUI_KIND_LIST_OPTION)) {
            return selection;
        }
    }
    return start;
}

void GUI_CycleList(int32_t direction) {
    int32_t page = guiPage;
    int32_t highest;
    if (page == GUI_PAGE_VIDEO || page == GUI_PAGE_DATABASE) {
        highest = 3;  // four aspect filters, four categories
    } else if (page == GUI_PAGE_NEW_GAME || page == GUI_PAGE_NEW_COOP) {
        highest = guiLists[page - GUI_PAGE_NEW_GAME].count - 1;
    } else {
        return;
    }
    int32_t next = GUI_StepListSelection(direction, highest, page == GUI_PAGE_VIDEO || page == GUI_PAGE_DATABASE);
    if (next == guiListSelection) {
        return;
    }
    guiListSelection = next;
    Snd_PlaySample2D(SND_GUI_ITEM_SELECT);
    GUI_OpenMenu(page, false, false, page >= GUI_PAGE_DATABASE);
    guiTooltipShowTime = sysRealClock + kCycledTooltipMs;
}

void GUI_Frame() {
    if (!GUI_MenuFrameStart(Input_EscapeHeld())) {
        return;
    }
    if (guiCoopStage == GUI_COOP_BACK_OUT) {
        guiCoopStage = GUI_COOP_DONE;
        GUI_OpenMenu(guiPage == GUI_PAGE_COOP_PLAYERS ? GUI_PAGE_NEW_COOP : GUI_PAGE_MAIN, false, true, true);
        return;
    }
    if (!guiTextPage) {
        if (G_MenuKeyPressed(kMenuUp, KEY_UP, true)) {
            // Up and down leave an arrow pair in one press.
            GUI_SelectStep(HoveredKind(GUI_KIND_ARROW_RIGHT) ? -2 : -1);
        }
        if (G_MenuKeyPressed(kMenuDown, KEY_DOWN, true)) {
            GUI_SelectStep(HoveredKind(GUI_KIND_ARROW_LEFT) ? 2 : 1);
        }
        if (G_MenuKeyPressed(kMenuPrevPage, KEY_PAGE_UP, true)) {
            GUI_CycleList(-1);
        }
        if (G_MenuKeyPressed(kMenuNextPage, KEY_PAGE_DOWN, true)) {
            GUI_CycleList(1);
        }
    } else {
        ScrollText();
    }
    if (G_MenuKeyPressed(kMenuLeft, KEY_LEFT, true)) {
        LeftOrRight(-1);
    }
    if (G_MenuKeyPressed(kMenuRight, KEY_RIGHT, true)) {
        LeftOrRight(1);
    }
    if (G_MenuKeyPressed(kMenuConfirm, KEY_ENTER, true)) {
        Confirm();
    }
}

void GUI_Click() {
    GUI_UpdateHover();
    // A click ends a key capture without binding anything.
    if (guiKeyCapture >= 0) {
        guiKeyCapture = -1;
        return;
    }
    Confirm();
}

PLIXO_GAME_END
