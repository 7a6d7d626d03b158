// The level editor.
#pragma once

#include <cstdint>

#include "game/entity.h"

// The editor is on.
extern uint8_t editActive;

// Facing and aim angle of an entity placed facing left or right.
Entity Edit_SetupEntityFacing(Entity e, bool facingLeft, int32_t step);
