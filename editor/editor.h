// The developer-mode level editor.
#pragma once

#include <cstdint>

// The editor is on.
extern uint8_t editActive;

// Per-frame editor logic, in place of the game tick.
void Edit_Frame();
// Draws the whole editor screen; a capture leaves out the pointer.
void Edit_Draw(bool capture);
// Pointer update, and left press and release.
void Edit_UpdateMouse();
void Edit_MousePress();
void Edit_MouseRelease();
