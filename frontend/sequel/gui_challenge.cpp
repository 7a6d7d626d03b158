// Challenge texts come from the GUI string keyed by the challenge's
// variable.
#include "frontend/gui.h"
#include "platform/challenge/challenge.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

void Challenge_DefineByString(const char* key, int32_t index, uint32_t target, uint8_t kind) {
    int32_t row = GUI_FindString(key);
    if (row < 0) {
        Sys_Warning("No corresponding GUI string found", key, "Challenge_DefineByString", "");
        return;
    }
    const GuiString& text = guiStrings[row];
    Challenge_Define(text.label, text.tip1, text.tip2, key, index, (int32_t)target, kind);
}

PLIXO_GAME_END
