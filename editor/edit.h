// The level editor.
#pragma once

#include <cstdint>

#include "game/entity.h"

// The editor is on.
extern uint8_t editActive;

// The entity palette: per category, definition indexes sorted by name.
#define EDIT_PALETTE_LISTS 4
#define EDIT_PALETTE_SIZE 4096
extern int32_t editPaletteLists[EDIT_PALETTE_LISTS][EDIT_PALETTE_SIZE];
extern int32_t editPaletteCounts[EDIT_PALETTE_LISTS];

// Facing and aim angle of an entity placed facing left or right.
Entity Edit_SetupEntityFacing(Entity e, bool facingLeft, int32_t step);
