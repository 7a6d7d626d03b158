// Keyboard: the raw key table, presses taken once, the action bindings and
// the key names.
#include <cstring>

#include "game/game.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

// Turns key packets that arrive at any time into one steady key state per frame. The raw and
// pressed tables are atomics shared with the thread that receives the packets; Input_UpdateKeys
// folds them into inputKeys. Input_KeyOnce then hands a press to the first caller that asks and
// marks it used until the key is up again. A full reset therefore has two halves, the raw tables
// and the frame's own.
PLIXO_GAME_BEGIN

uint8_t inputKeys[INPUT_KEYS];
uint8_t inputKeysUsed[INPUT_KEYS];
std::atomic<uint8_t> inputKeysRaw[INPUT_KEYS];
std::atomic<uint8_t> inputKeysPressed[INPUT_KEYS];
uint8_t inputEscapeState = 0;
uint8_t inputEscapeConsumed = 0;

// Input_KeyName takes the first row with a code, so for 21 KANA wins over HANGUL and for 25 HANJA
// over KANJI. Keep INPUT_KEY_NAMES equal to the number of rows: a spare row would hold null texts
// under key 0.
const KeyName inputKeyNames[INPUT_KEY_NAMES] = {
    {")", "0", 48}, {"!", "1", 49}, {"@", "2", 50}, {"#", "3", 51}, {"$", "4", 52},
    {"5", "5", 53}, {"^", "6", 54}, {"&", "7", 55}, {"*", "8", 56}, {"(", "9", 57},
    {"A", "a", 65}, {"B", "b", 66}, {"C", "c", 67}, {"D", "d", 68}, {"E", "e", 69},
    {"F", "f", 70}, {"G", "g", 71}, {"H", "h", 72}, {"I", "i", 73}, {"J", "j", 74},
    {"K", "k", 75}, {"L", "l", 76}, {"M", "m", 77}, {"N", "n", 78}, {"O", "o", 79},
    {"P", "p", 80}, {"Q", "q", 81}, {"R", "r", 82}, {"S", "s", 83}, {"T", "t", 84},
    {"U", "u", 85}, {"V", "v", 86}, {"W", "w", 87}, {"X", "x", 88}, {"Y", "y", 89},
    {"Z", "z", 90},
    {"", "L-MOUSE", 1}, {"", "R-MOUSE", 2}, {"", "CANCEL", 3}, {"", "M-MOUSE", 4},
    {"", "X1MOUSE", 5}, {"", "X2MOUSE", 6}, {"", "BACK", 8}, {"", "TAB", 9},
    {"", "CLEAR", 12}, {"", "ENTER", 13}, {"", "SHIFT", 16}, {"", "CONTROL", 17},
    {"", "ALT", 18}, {"", "PAUSE", 19}, {"", "CAPITAL", 20}, {"", "KANA", 21},
    {"", "HANGUL", 21}, {"", "JUNJA", 23}, {"", "FINAL", 24}, {"", "HANJA", 25},
    {"", "KANJI", 25}, {"", "ESC", 27}, {"", "CONVERT", 28}, {"", "NONCONV", 29},
    {"", "ACCEPT", 30}, {"", "MODE", 31}, {"", "SPACE", 32}, {"", "PG-UP", 33},
    {"", "PG-DOWN", 34}, {"", "END", 35}, {"", "HOME", 36}, {"", "LEFT", 37},
    {"", "UP", 38}, {"", "RIGHT", 39}, {"", "DOWN", 40}, {"", "SELECT", 41},
    {"", "PRINT", 42}, {"", "EXECUTE", 43}, {"", "PRNTSCR", 44}, {"", "INSERT", 45},
    {"", "DELETE", 46}, {"", "HELP", 47}, {"", "L-WIN", 91}, {"", "R-WIN", 92},
    {"", "APPS", 93}, {"", "SLEEP", 95},
    {"", "0", 96}, {"", "1", 97}, {"", "2", 98}, {"", "3", 99}, {"", "4", 100},
    {"", "5", 101}, {"", "6", 102}, {"", "7", 103}, {"", "8", 104}, {"", "9", 105},
    {"", "*", 106}, {"", "+", 107}, {"", "SEPARAT", 108}, {"_", "-", 109}, {"", ".", 110},
    {"", "/", 111},
    {"", "F1", 112}, {"", "F2", 113}, {"", "F3", 114}, {"", "F4", 115}, {"", "F5", 116},
    {"", "F6", 117}, {"", "F7", 118}, {"", "F8", 119}, {"", "F9", 120}, {"", "F10", 121},
    {"", "F11", 122}, {"", "F12", 123}, {"", "F13", 124}, {"", "F14", 125}, {"", "F15", 126},
    {"", "F16", 127}, {"", "F17", 128}, {"", "F18", 129}, {"", "F19", 130}, {"", "F20", 131},
    {"", "F21", 132}, {"", "F22", 133}, {"", "F23", 134}, {"", "F24", 135},
    {"", "NUMLOCK", 144}, {"", "SCROLL", 145},
    {"", "L-SHIFT", 160}, {"", "R-SHIFT", 161}, {"", "L-CTRL", 162}, {"", "R-CTRL", 163},
    {"", "L-ALT", 164}, {"", "R-ALT", 165}, {"", "WEBBACK", 166}, {"", "WEBNEXT", 167},
    {"", "WEBUPDT", 168}, {"", "WEBSTOP", 169}, {"", "WEBFIND", 170}, {"", "WEBFAVS", 171},
    {"", "WEBHOME", 172}, {"", "MUTE", 173}, {"", "VOLUME-", 174}, {"", "VOLUME+", 175},
    {"", "TRACK+", 176}, {"", "TRACK-", 177}, {"", "MUSSTOP", 178}, {"", "MUSPLAY", 179},
    {"", "APPMAIL", 180}, {"", "APPMUS", 181}, {"", "APP1", 182}, {"", "APP2", 183},
    {";", ":", 186}, {"", "+", 187}, {";", ",", 188}, {"_", "-", 189}, {":", ".", 190},
    {"?", "/", 191}, {"~", "`", 192},
    {"[", "[", 219}, {"\"", "'", 220}, {"]", "]", 221}, {"'", "'", 222}, {"_", "_", 223},
    {"\\", "\\", 226}, {"", "PROCESS", 229}, {"", "PACKET", 231},
    {"", "ATTN", 246}, {"", "CRSEL", 247}, {"", "EXSEL", 248}, {"", "EREOF", 249},
    {"", "PLAY", 250}, {"", "ZOOM", 251}, {"", "PA1", 253}, {"", "CLEAR", 254},
};

namespace {

bool IsKeyCode(int32_t key) {
    return key >= 0 && key < INPUT_KEYS;
}

}  // namespace

void Input_UpdateKeys() {
    for (int key = 0; key < INPUT_KEYS; key++) {
        // The latch is taken in the same step, so a press that arrives
        // meanwhile is kept for the next frame.
        uint8_t pressed = inputKeysPressed[key].exchange(0);
        inputKeys[key] = (inputKeysRaw[key].load() || pressed) ? 1 : 0;
        // The used mark goes only when the key is up, so a held key gives Input_KeyOnce a single
        // press.
        if (!inputKeys[key]) {
            inputKeysUsed[key] = 0;
        }
    }
}

// Asking takes the press: a second caller in the same frame gets false. The reset code is tested
// first, since 666 is no key code and would be refused below.
bool Input_KeyOnce(int32_t key) {
    if (key == INPUT_RESET_CODE) {
        Input_Reset();
        return false;
    }
    if (!IsKeyCode(key) || !inputKeys[key] || inputKeysUsed[key]) {
        return false;
    }
    inputKeysUsed[key] = 1;
    return true;
}

void Input_Reset() {
    Input_ResetRaw();
    Input_ResetFrame();
}

void Input_ResetRaw() {
    for (int button = 0; button < INPUT_BUTTONS; button++) {
        inputMouseRaw[button] = 0;
        inputMousePressed[button] = 0;
    }
    for (std::atomic<int32_t>& delta : inputMouseDelta) {
        delta = 0;
    }
    for (int key = 0; key < INPUT_KEYS; key++) {
        inputKeysRaw[key] = 0;
        inputKeysPressed[key] = 0;
    }
}

// Only the raw table is written, not the pressed latch, so no press is made up. If no frame ran
// since Input_ResetFrame, a key found down here still has its used mark and stays silent until let
// go.
void Input_ReadKeyboardState() {
    uint8_t down[INPUT_KEYS];
    OS_KeyboardState(down);
    for (int key = 0; key < INPUT_KEYS; key++) {
        inputKeysRaw[key] = down[key];
    }
}

void Input_ResetFrame() {
    for (int button = 0; button < INPUT_BUTTONS; button++) {
        inputMouse[button] = 0;
        inputMouseUsed[button] = 1;
    }
    // A key still held after the reset fires nothing until it is released.
    for (int key = 0; key < INPUT_KEYS; key++) {
        inputKeys[key] = 0;
        // The next Input_UpdateKeys lifts the mark from keys that are up, so they can fire on
        // their next press; keys still down in the raw table keep it.
        inputKeysUsed[key] = 1;
    }
    inputEscapeState = 0;
    G_ConsumeControls();
}

// Binding a key takes it from the action that had it: Space (32) moved to action 5 leaves its old
// action at -1 and replaces the key action 5 had. A refused key or action changes nothing.
void Input_BindKey(int32_t key, int32_t action) {
    if (!IsKeyCode(key) || action < 0 || action >= INPUT_ACTIONS) {
        return;
    }
    // KEY_F1 to KEY_F15 are codes 112 to 126; F16, code 127, can be bound.
    if ((key >= KEY_F1 && key <= KEY_F15) || key == KEY_PAUSE || key == KEY_ESCAPE) {
        return;
    }
    for (int32_t i = 0; i < INPUT_ACTIONS; i++) {
        if (inputBindings[i] == key) {
            inputBindings[i] = -1;
        }
    }
    // Set after the loop, which would otherwise wipe the new binding too.
    inputBindings[action] = key;
}

// out must hold INPUT_KEY_NAME_LENGTH bytes. With shifted, code 49 gives "!", while 13 has an
// empty shifted text and still gives "ENTER".
void Input_KeyName(char* out, int32_t key, bool shifted) {
    out[0] = 0;
    for (const KeyName& row : inputKeyNames) {
        if (row.key == key) {
            const char* text = shifted && row.shifted[0] ? row.shifted : row.name;
            Str_Copy(out, text, INPUT_KEY_NAME_LENGTH);
            return;
        }
    }
}

PLIXO_GAME_END
