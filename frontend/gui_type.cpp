// Typing into a text field (the editor's file names and values): one
// frame of keys at a time into guiTypeBuffer.
#include <cstring>

#include "frontend/gui.h"
#include "platform/input/input.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

uint8_t guiTyping = 0;
char guiTypeBuffer[GUI_TYPE_LENGTH];

namespace {

// A field takes characters up to this length; a blank may still follow.
const size_t kTypedCharacters = 47;

}  // namespace

void GUI_TypeText(const char* previous) {
    if (inputKeys[KEY_ESCAPE]) {
        guiTyping = 0;
        Str_Copy(guiTypeBuffer, previous, sizeof(guiTypeBuffer));
        return;
    }
    if (inputKeys[KEY_ENTER]) {
        guiTyping = 0;
        return;
    }
    size_t length = strlen(guiTypeBuffer);
    if (Input_KeyOnce(KEY_DELETE)) {
        guiTypeBuffer[0] = 0;
        return;
    }
    if (Input_KeyOnce(KEY_BACK) || Input_KeyOnce(KEY_LEFT)) {
        // An empty field has nothing to take back.
        if (length > 0) {
            guiTypeBuffer[length - 1] = 0;
        }
        return;
    }
    if (length > kTypedCharacters) {
        return;
    }
    // The field's blank is "_".
    if (Input_KeyOnce(KEY_SPACE) || Input_KeyOnce(KEY_RIGHT)) {
        guiTypeBuffer[length] = '_';
        guiTypeBuffer[length + 1] = 0;
        return;
    }
    bool shift = inputKeys[KEY_SHIFT] != 0;
    for (int32_t key = 0; key < INPUT_KEYS; key++) {
        char name[INPUT_KEY_NAME_LENGTH];
        Input_KeyName(name, key, shift);
        // Only keys that type are taken, so the function keys (F12's
        // screenshot) still act while a field is typed into.
        if (strlen(name) != 1 || !Input_KeyOnce(key)) {
            continue;
        }
        // Keys of one frame write the same place: the last one stays.
        if (length < kTypedCharacters) {
            guiTypeBuffer[length] = name[0];
            guiTypeBuffer[length + 1] = 0;
        }
    }
}

PLIXO_GAME_END
