// The menu core: laying a page out item by item, the keyboard selection
// and what an activated item does.
#include <cstring>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/save.h"

PLIXO_GAME_BEGIN

int32_t guiSettings[GUI_SETTINGS];
int32_t& guiTextScroll = guiSettings[GUI_SET_TEXT_SCROLL];
uint8_t guiCloseOnBack = 0;
uint32_t inputRepeatTime = 0;

namespace {

const int32_t kTitleY = 389;
const int32_t kFirstEntryY = 360;
const int32_t kRowHeight = 18;

// The settings columns: where the items of the kinds with a place of their
// own stand, and how wide they are. A text page's scroll bar is a slider
// of its own column.
const GuiFixedPlace kSettingsColumns[] = {
    {GUI_KIND_KEY, 420, 77, kRowHeight},
    {GUI_KIND_TOGGLE, 415, 33, kRowHeight},
    {GUI_KIND_ARROW_LEFT, 411, 18, kRowHeight},
    {GUI_KIND_ARROW_RIGHT, 522, 18, kRowHeight},
    {GUI_KIND_SLIDER, 415, 100, kRowHeight},
};
const int32_t kNumSettingsColumns = (int32_t)(sizeof(kSettingsColumns) / sizeof(kSettingsColumns[0]));
const int32_t kTextScrollX = 210;
// An option pair's two arrows stand this far apart; both keep the span,
// which the left arrow's highlight covers.
const int32_t kArrowSpan = 111;

// A load entry whose slot has no save file.
bool EmptyLoadSlot(int32_t param) {
    return param >= GUI_ACTION_LOAD_FIRST && param <= GUI_ACTION_LOAD_AUTOSAVE &&
           !saveSlotUsed[param - GUI_ACTION_LOAD_FIRST];
}

// Places the item by its kind; false when the next item shares its row.
bool LayOut(GuiItem& item) {
    int32_t param = item.param;
    if (const GuiFixedPlace* column = GUI_FixedPlaceOf(kSettingsColumns, kNumSettingsColumns, item.kind)) {
        item.x = column->x;
        item.w = column->w;
    }
    switch (item.kind) {
    case GUI_KIND_KEY:
    case GUI_KIND_TOGGLE:
        return true;
    case GUI_KIND_ARROW_LEFT:
        return false;
    case GUI_KIND_ARROW_RIGHT:
        item.aux = kArrowSpan;
        if (item.id >= 2) {
            guiItems[item.id - 2].aux = kArrowSpan;
        }
        return true;
    case GUI_KIND_SLIDER:
        if (param == GUI_SET_TEXT_SCROLL) {
            item.x = kTextScrollX;
        }
        return param != GUI_SET_TEXT_SCROLL;
    case GUI_KIND_TITLE:
    case GUI_KIND_TITLE_DIM:
        G_StringToUpper(item.label);
        item.w = GL_TextWidth(item.label, 1);
        item.x = 400 - item.w / 2;
        item.h = 36;
        return true;
    case GUI_KIND_TEXT_BOX:
        // The box's first line stands on the cursor; what follows keeps 18
        // units more clear of its last line than a row would.
        item.h = 216;
        guiCursorY -= 18;
        return true;
    default:
        break;
    }
    item.w = GL_TextWidth(item.label, 0);
    if (item.kind == GUI_KIND_PAIR_LEFT) {
        item.x = 320;
    } else if (item.kind == GUI_KIND_PAIR_RIGHT) {
        item.x = 480 - item.w;
    } else {
        item.x = 400 - item.w / 2;
    }
    if (item.kind < GUI_KIND_TEXT && EmptyLoadSlot(param)) {
        item.kind = GUI_KIND_DISABLED;
    }
    return item.kind != GUI_KIND_PAIR_LEFT && param != GUI_SET_TEXT_SCROLL;
}

// Whether the keyboard selection passes over the item.
bool Skipped(const GuiItem& item) {
    if (item.kind == GUI_KIND_ARROW_LEFT || item.kind >= GUI_KIND_TEXT) {
        return true;
    }
    if (item.kind == GUI_KIND_SLIDER && guiTextPage) {
        return true;
    }
    return item.kind == GUI_KIND_BUTTON && EmptyLoadSlot(item.param);
}

// The first index a selection step of 100 or more tries: the entry that
// leads back to where the player came from, on the pages that have one.
int32_t ReturnStart() {
    bool back = (guiPage == GUI_PAGE_MAIN && guiPrevPage > GUI_PAGE_MAIN) ||
                (guiPage == GUI_PAGE_CONTROLS && guiPrevPage > GUI_PAGE_CONTROLS) ||
                (guiPage == GUI_PAGE_HELP && guiPrevPage > GUI_PAGE_HELP);
    if (back) {
        for (int32_t i = 0; i < numGuiItems; i++) {
            if (guiItems[i].param == guiPrevPage) {
                return i;
            }
        }
    }
    return 0;
}

}  // namespace

void GUI_BeginPage(const char* title) {
    guiTextPage = 0;
    guiCursorY = kTitleY;
    GUI_AddItem(title, GUI_KIND_TITLE, 0);
    guiCursorY = kFirstEntryY;
}

void GUI_AddItem(const char* label, int32_t kind, int32_t param) {
    // The pages never need more; a 33rd item would write past the table.
    if (numGuiItems < 0 || numGuiItems >= GUI_MAX_ITEMS) {
        Sys_Warning("Too many menu items", label, "GUI_AddItem", "");
        return;
    }
    int32_t n = numGuiItems;
    GuiItem& item = guiItems[n];
    item = guiItemTemplate;
    if (label[0] == '_') {
        GuiItem source = guiItemTemplate;
        GUI_GetStrings(&item, &source, label);
    } else {
        Str_Copy(item.label, label, sizeof(item.label));
    }
    item.kind = kind;
    item.param = param;
    item.id = n + 1;
    item.y = guiCursorY;
    item.h = kRowHeight;
    bool nextRow = LayOut(item);
    if (nextRow) {
        guiCursorY -= item.h + 1;
    }
    numGuiItems = n + 1;
}

void GUI_CursorStep(float lines) {
    guiCursorY += (int32_t)(lines * -19.0f);
}

bool GUI_IsHoverable(const GuiItem& item) {
    return item.kind < GUI_KIND_PASSIVE;
}

void GUI_UpdateHover() {
    GUI_HoverItems(guiItems, numGuiItems);
}

void GUI_SelectStep(int32_t step) {
    int32_t n = numGuiItems;
    int32_t index;
    if (step >= 100) {
        index = ReturnStart();
    } else if (guiHovering && guiHoverItem.id >= 1) {
        index = guiHoverItem.id - 1 + step;
    } else {
        index = step < 0 ? n - 1 : 0;
    }
    int32_t move = G_ClampInt(step, -1, 1);
    for (int32_t tries = 0; tries < n; tries++) {
        if (tries > 0) {
            index += move;
        }
        if (index < 0) {
            index = n - 1;
        } else if (index > n - 1) {
            index = 0;
        }
        if (!Skipped(guiItems[index])) {
            break;
        }
    }
    if (index >= 0 && index < n && index < GUI_MAX_ITEMS) {
        const GuiItem& item = guiItems[index];
        inputPointerY = item.y + 1;
        if (item.kind == GUI_KIND_SLIDER && !guiTextPage) {
            // The pointer sits at the end of the slider's fill.
            int32_t p = G_ClampInt(item.param, 0, 100);
            int32_t value = p < GUI_SETTINGS ? guiSettings[p] : 0;
            inputPointerX = item.x + (int32_t)((float)value / 2.55f);
        } else {
            inputPointerX = item.x + item.w / 2;
        }
    }
    GUI_UpdateHover();
}

void GUI_ActivateItem(GuiItem item) {
    if (item.param >= 100 && item.param <= 199 && item.kind != GUI_KIND_KEY) {
        GUI_OpenMenu(item.param, 0, 1);
    } else {
        GUI_DoItem(item);
    }
}

PLIXO_GAME_END
