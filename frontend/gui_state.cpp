// The menu state both games keep: the open page, its hover and tooltip,
// and the text buffer of text pages; and the places of the item kinds that
// stand where their kind says.
#include "frontend/gui.h"

PLIXO_GAME_BEGIN

uint8_t guiActive = 0;
GuiItem guiItems[GUI_MAX_ITEMS];
int32_t numGuiItems = 0;
int32_t guiPage = -1;
int32_t guiPrevPage = -1;
int32_t guiCursorY = 0;
int32_t guiKeyCapture = -1;
GuiItem guiHoverItem = {0, 0, 0, 0, "", -200, -1, -200, 0, "", ""};
uint8_t guiHovering = 0;
GuiItem guiTooltipItem = {0, 0, 0, 0, "", -200, -1, -200, 0, "", ""};
uint32_t guiTooltipShowTime = 0;
uint32_t guiTooltipHideTime = 0;
uint8_t guiTextPage = 0;
char guiTextBuffer[GUI_TEXT_COLUMNS][GUI_TEXT_LINES][GUI_TEXT_LINE_LENGTH];
int32_t guiTextLines[GUI_TEXT_COLUMNS];

const GuiFixedPlace* GUI_FixedPlaceOf(const GuiFixedPlace* places, int32_t count, int32_t kind) {
    for (int32_t i = 0; i < count; i++) {
        if (places[i].kind == kind) {
            return &places[i];
        }
    }
    return nullptr;
}

PLIXO_GAME_END
