// The first game's text screens read into the two-column text buffer: the
// counts stay within the columns, every stored line fits a read, and the
// page is marked a text page at its first line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {


void Fail(const char* what, const char* text) {
    fprintf(stderr, "\n==== fuzz check failed: %s\n%s\n", what, text);
    abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_StartEngine();
    fs::create_directories(SYS_DATA_FOLDER "script/gui");
    sysBooting = 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteTextFile(SYS_DATA_FOLDER "script/gui/txt_input.txt", std::string((const char*)data, size));
    guiTextPage = 0;
    GUI_BufferText("script/gui/txt_input.txt");
    if (!guiTextPage || guiTextScroll != 0) {
        Fail("the page is no text page at its first line", "");
    }
    for (int32_t column = 0; column < GUI_TEXT_COLUMNS; column++) {
        if (guiTextLines[column] < 0 || guiTextLines[column] > GUI_TEXT_LINES) {
            Fail("text column count out of range", guiTextBuffer[column][0]);
        }
        for (int32_t line = 0; line < guiTextLines[column]; line++) {
            if (strlen(guiTextBuffer[column][line]) > 254) {
                Fail("text line longer than a read", guiTextBuffer[column][line]);
            }
        }
    }
    return 0;
}
