// The developer-mode level editor.
#pragma once

#include <cstdint>

#define EDIT_MAX_TEXTURES 256

// The editor is on (developer mode).
extern uint8_t editActive;

// The editor's texture palette: texture slots in the order shown.
extern int32_t editTextures[EDIT_MAX_TEXTURES];
extern int32_t numEditTextures;
