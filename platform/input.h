// Keyboard, mouse and gamepad input.
#pragma once

// Confines the pointer to the window (true) or releases it (false).
void Input_ClipCursor(bool clip);
