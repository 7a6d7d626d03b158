// Keyboard, mouse and gamepad input.
#pragma once

#include "platform/sys/program.h"

#include <atomic>
#include <cstdint>

PLIXO_GAME_BEGIN

struct OSEvent;

#define INPUT_KEYS 256
#define INPUT_BUTTONS 3   // left, right, middle
// The key code that resets all input instead of asking for a key.
#define INPUT_RESET_CODE 666
#define INPUT_KEY_NAME_LENGTH 8

// Windows virtual-key codes the engine names.
#define KEY_BACK 8
#define KEY_TAB 9
#define KEY_ENTER 13
#define KEY_SHIFT 16
#define KEY_CONTROL 17
#define KEY_ALT 18
#define KEY_PAUSE 19
#define KEY_ESCAPE 27
#define KEY_SPACE 32
#define KEY_PAGE_UP 33
#define KEY_PAGE_DOWN 34
#define KEY_LEFT 37
#define KEY_UP 38
#define KEY_RIGHT 39
#define KEY_DOWN 40
#define KEY_DELETE 46
#define KEY_F1 112
#define KEY_F2 113
#define KEY_F3 114
#define KEY_F4 115
#define KEY_F5 116
#define KEY_F6 117
#define KEY_F7 118
#define KEY_F8 119
#define KEY_F12 123
#define KEY_F15 126

// Key state of this frame (1 down), and whether its press was reported.
extern uint8_t inputKeys[INPUT_KEYS];
extern uint8_t inputKeysUsed[INPUT_KEYS];
// Written by the main thread's window procedure, read once per frame.
extern std::atomic<uint8_t> inputKeysRaw[INPUT_KEYS];
// A down packet came since the game thread's last frame: a key pressed and
// released between two frames still counts as down for one frame.
extern std::atomic<uint8_t> inputKeysPressed[INPUT_KEYS];

extern std::atomic<uint8_t> inputMouseRaw[INPUT_BUTTONS];
// A button went down since the last frame (as inputKeysPressed).
extern std::atomic<uint8_t> inputMousePressed[INPUT_BUTTONS];
extern uint8_t inputMouse[INPUT_BUTTONS];
extern uint8_t inputMouseUsed[INPUT_BUTTONS];
// The left press has been routed.
extern uint8_t inputMouseLeftHeld;
// Set by a left press, cleared by motion: the pointer still rests where the
// last click acted.
extern uint8_t inputPointerAtClick;
// The right button went up since the last frame.
extern uint8_t inputMouseRightReleased;
// Accumulated raw x and y motion and wheel, taken every frame.
extern std::atomic<int32_t> inputMouseDelta[3];
// Wheel of this frame, positive away from the user.
extern int32_t inputWheel;
// Scaled motion of this frame.
extern float inputMouseMove[2];
// The pointer on the virtual screen, y upward.
extern int32_t inputPointerX;
extern int32_t inputPointerY;
// Real-clock time until which the mouse counts as in use.
extern uint32_t inputMouseShowUntil;
// The rectangle the system cursor is confined to: x, y, width, height.
extern int32_t inputClipRect[4];

extern uint8_t inputMouseSpeed;
extern int32_t inputMouseSens;
extern int32_t inputPeek;

// Escape (or a pad's menu button) is held, and that press was taken.
extern uint8_t inputEscapeState;
extern uint8_t inputEscapeConsumed;
// Keyboard and mouse reach the program.
extern std::atomic<uint8_t> inputReady;
// Key and mouse-button packets the main thread has handed over so far, and
// how many of them the game thread's last frame had seen: a program built
// for the tests reports it, so a test knows its keys have arrived.
extern std::atomic<uint32_t> inputPacketsArrived;
extern uint32_t inputPacketsTaken;

struct KeyName {
    const char* shifted;  // empty for most keys
    const char* name;
    int32_t key;
};
#define INPUT_KEY_NAMES 171
extern const KeyName inputKeyNames[INPUT_KEY_NAMES];

bool Input_Init();
bool Input_RawInputInit();
// Main thread: one key or mouse packet.
void Input_RawInput(const OSEvent* packet);
// Game thread, once per frame.
void Input_Update();
void Input_UpdateKeys();
void Input_UpdateMouse();
// This frame's buttons, wheel and scaled motion taken from the raw ones
// (the editor slows the pointer, more while dragging), the pointer moved
// when it is live and kept on the 800 x 600 screen. Gives the raw motion
// and whether the right button was down before.
void Input_TakeMouse(bool pointerLive, int32_t* dx, int32_t* dy, uint8_t* rightBefore);
// Sends this frame's motion and clicks to the menu, the editor or a
// sequence (a click in the game does nothing here), marks the pointer in
// use, and clears the latch and block marks of released buttons.
void Input_RouteMouse(int32_t dx, int32_t dy, uint8_t rightBefore);
// True once per press of the key. INPUT_RESET_CODE resets all input.
bool Input_KeyOnce(int32_t key);
// Resets all input: Input_ResetRaw and Input_ResetFrame.
void Input_Reset();
// Main thread: the raw keys, buttons and motion up and zero, in order with
// the packets that follow.
void Input_ResetRaw();
// Main thread: the raw keys from the keys the window system reports held,
// so that keys held through a reset are down again (a held key sends no
// new press).
void Input_ReadKeyboardState();
// Game thread: this frame's keys and buttons up and marked used, so that
// what is still held fires nothing until released; escape cleared and the
// player controls consumed.
void Input_ResetFrame();
// Binds a key to an action; function keys up to F15, Pause and Escape stay
// free.
void Input_BindKey(int32_t key, int32_t action);
void Input_LoadBindings();
void Input_SaveBindings();
// The key's name (its shifted text when asked and it has one), at most 7
// characters; empty for an unknown code.
void Input_KeyName(char* out, int32_t key, bool shifted);
// refresh: take the window's client area as the confinement rectangle;
// on: confine the cursor to it; off: release the mouse buttons and free it.
void Input_ClipCursor(bool on, bool refresh = false);

// ---------------------------------------------------------------------------
// Gamepads and player controls
// ---------------------------------------------------------------------------

#define INPUT_MAX_PADS 4

// Pad buttons, in the bit layout of the pad state.
#define PAD_DPAD_UP 0x0001
#define PAD_DPAD_DOWN 0x0002
#define PAD_DPAD_LEFT 0x0004
#define PAD_DPAD_RIGHT 0x0008
#define PAD_START 0x0010
#define PAD_BACK 0x0020
#define PAD_LEFT_THUMB 0x0040
#define PAD_RIGHT_THUMB 0x0080
#define PAD_LEFT_SHOULDER 0x0100
#define PAD_RIGHT_SHOULDER 0x0200
#define PAD_A 0x1000
#define PAD_B 0x2000
#define PAD_X 0x4000
#define PAD_Y 0x8000

// One pad: buttons, triggers 0..255, sticks -32768..32767 with y up.
struct InputPad {
    uint16_t buttons;
    uint8_t leftTrigger;
    uint8_t rightTrigger;
    int16_t thumbLX, thumbLY;
    int16_t thumbRX, thumbRY;
};

// This frame's pad states after the dead zones, and per pad whether it is
// connected and whether it has been asked what it is.
extern InputPad inputPads[INPUT_MAX_PADS];
extern uint8_t inputPadConnected[INPUT_MAX_PADS];
extern uint8_t inputPadExamined[INPUT_MAX_PADS];
// The lowest pad that is a gamepad, -1 none.
extern int32_t inputFirstPad;
// input_gamepad and input_analogue are above 0.
extern uint8_t inputGamepadOn;
extern uint8_t inputAnalogue;

void Input_SetGamepadCvars();
void Input_PollGamepads();
// Escape or a pad's menu button is down.
bool Input_EscapeHeld();
// A connected pad holds one of the buttons.
bool Input_AnyPadHolds(uint16_t buttons);
// True once per press of the menu key.
bool Input_PadPauseRequested();
// Player 1's controls from the pads, for the menus and sequences.
void Input_GamepadMenuControls();
// The way a pad points in the menus: by its d-pad, or by its left stick
// where one axis leads (a stick pushed far up or down is not also left or
// right).
struct PadMenuWay {
    bool up, down, left, right;
};
PadMenuWay Input_PadMenuWay(const InputPad& pad);
// With once: player 1's control newly on, or the key newly pressed (the
// control is then marked handled). Without: the control on or the key
// down, unless player one's menu repeat time still runs.
bool G_MenuKeyPressed(int32_t control, int32_t key, bool once);
// Player 1's controls and their handled marks (CONTROL_COUNT each), and
// whether a held control may repeat in the menus now; each game's own.
uint8_t* G_MenuControls();
uint8_t* G_MenuControlsHandled();
bool G_MenuRepeatDue();
// Marks every control handled so nothing fires until it is released.
void G_ConsumeControls();
// Controls that are off lose their handled mark.
void G_ReleaseControls();

PLIXO_GAME_END

// Each game's own actions, controls and calls.
#if PLIXO_GAME == 1
#include "first/platform/input/input.h"
#else
#include "platform/input/sequel/input.h"
#endif
