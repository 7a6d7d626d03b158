// The developer-mode level editor.
#pragma once

#include <cstdint>

#include "game/entity.h"

#define EDIT_MAX_TEXTURES 256

// The editor is on (developer mode).
extern uint8_t editActive;

// The editor's texture palette: texture slots in the order shown.
extern int32_t editTextures[EDIT_MAX_TEXTURES];
extern int32_t numEditTextures;

// The entity palette: per category, definition indexes sorted by name.
#define EDIT_PALETTE_LISTS 4
#define EDIT_PALETTE_SIZE 4096
extern int32_t editPaletteLists[EDIT_PALETTE_LISTS][EDIT_PALETTE_SIZE];
extern int32_t editPaletteCounts[EDIT_PALETTE_LISTS];

// Facing and aim angle of an entity placed facing left or right.
Entity Edit_SetupEntityFacing(Entity e, bool facingLeft, int32_t step);

// Per-frame editor logic, in place of the game tick.
void Edit_Frame();
// Draws the whole editor screen; a capture leaves out the pointer.
void Edit_Draw(bool capture);
// Pointer update, and left press and release.
void Edit_UpdateMouse();
void Edit_MousePress();
void Edit_MouseRelease();

// A rectangle outline in an opaque colour with the given line width (the
// world view's developer boxes use it too).
void Edit_DrawRectOutline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float r, float g, float b,
                          int32_t width);

// The editor's marker box of an entity by category, with its link number.
void Edit_DrawEntityMarker(const Entity& e, float x, float y, bool flag);

// The persistent editor buttons, entity palette and default entities.
void Edit_Init();
// Switches the editor on in object mode (developer mode starts it).
void Edit_Activate();
