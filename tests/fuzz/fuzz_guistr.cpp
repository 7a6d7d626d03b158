// GUISTR rows and GUILIST blocks of the GUI scripts, and the look-ups that
// read them.
#include <cstddef>
#include <cstdint>

#include "frontend/gui.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
const char* const kKeywords[] = {"GUISTR", "GUILIST", nullptr};
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_Start(argc, argv);
    Fuzz_KeepBaseline(FUZZ_GUI);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_ReadInputScript(data, size, kKeywords);
    // The look-ups menus make, on the first rows read and on a key that
    // names none.
    static char text[GUI_STRING_LENGTH];
    for (int32_t i = 0; i <= numGuiStrings && i < 4; i++) {
        const char* key = i < numGuiStrings ? guiStrings[i].key : "_no_such_key";
        GUI_FindString(key);
        GuiItem source = guiItemTemplate;
        GuiItem item;
        GUI_GetStrings(&item, &source, key);
        GUI_SetItemTips(&item, key);
        GUI_GetString(text, key, i);
    }
    for (const GuiList& list : guiLists) {
        if (list.count < 0 || list.count > GUI_LIST_ROWS) {
            Fuzz_Fail("level list count out of range", list.maps[0], "");
        }
    }
    return 0;
}
