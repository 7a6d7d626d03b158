// Text screens: the help, database and message texts that text pages read
// into the two-column text buffer, with their column switches, picture
// lines and end marker.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "frontend/gui.h"
#include "platform/sys/sys.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_Start(argc, argv);
    sysBooting = 0;
    Fuzz_KeepBaseline(FUZZ_GUI);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_RestoreBaseline();
    Fuzz_WriteFile(SYS_DATA_FOLDER "script/gui/txt_input.txt", data, size);
    numGuiItems = 0;
    GUI_BufferText("script/gui/txt_input.txt");
    for (int32_t column = 0; column < GUI_TEXT_COLUMNS; column++) {
        if (guiTextLines[column] < 0 || guiTextLines[column] > GUI_TEXT_LINES) {
            Fuzz_Fail("text column count out of range", guiTextBuffer[column][0], "");
        }
        for (int32_t line = 0; line < guiTextLines[column]; line++) {
            if (strlen(guiTextBuffer[column][line]) > GUI_TEXT_READ_LENGTH) {
                Fuzz_Fail("text line longer than a read", guiTextBuffer[column][line], "");
            }
        }
    }
    if (numGuiImages < 0 || numGuiImages > GUI_MAX_IMAGES) {
        Fuzz_Fail("picture slots out of range", "", "");
    }
    GUI_ClearImages();
    return 0;
}
