// The first game's effect textures and its own effect drawers; included by
// effects/effects.h.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

PLIXO_GAME_BEGIN

#define FX_NUM_TEXTURES 28

// Effect textures by slot; a particle's kind is the slot of its texture.
enum FxTexture {
    FX_TEX_EXPLOSION = 0, FX_TEX_TELEPORT = 1, FX_TEX_LIGHT = 2, FX_TEX_WATERFALL = 3,
    FX_TEX_SHELL1 = 4, FX_TEX_SHELL2 = 5, FX_TEX_SMOKE = 6, FX_TEX_RUBBLE = 7,
    FX_TEX_DEBRIS = 8, FX_TEX_GLASS = 9, FX_TEX_BUBBLE = 10, FX_TEX_WATER = 11,
    FX_TEX_WATER_TOXIC = 12, FX_TEX_WATER_TANK = 13, FX_TEX_WATER_LAVA = 14, FX_TEX_GIBS1 = 15,
    FX_TEX_GIBS2 = 16, FX_TEX_BLOOD = 17, FX_TEX_RAIN = 18, FX_TEX_SNOW = 19,
    FX_TEX_BLOODMESS = 20, FX_TEX_POWERUP = 21, FX_TEX_FLASHLIGHT = 22, FX_TEX_WATERFALL_TOP = 23,
    FX_TEX_ELECTRIC = 24, FX_TEX_LIGHTNING = 25, FX_TEX_GAS = 26, FX_TEX_PAPER = 27,
};

// The slots in the order they are loaded.
extern const int32_t fxTextureLoadOrder[FX_NUM_TEXTURES];

// The scrolling lightning band of beam `beam` from (x, y) over length.
void FX_DrawLightningStrip(float x, float y, int32_t beam, float length);
// The bubbles of a fish tank rising from (x, bottom), at a phase in
// milliseconds.
void FX_DrawTankBubbles(float x, float bottom, float phase, int32_t trigger);
// The two clamps the effect start-up applies to the display settings.
uint8_t FX_FrameCapOf(int32_t maxFps);

PLIXO_GAME_END
