// World rendering.
#pragma once

// Draws the game frame: one view or two split-screen views, effects and
// HUD; skipPointers leaves out the pointers (screen captures, sequences).
void G_DrawFrame(bool skipPointers);
