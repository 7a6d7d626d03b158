// Starting a placed sample, as both games' sample starters do
// (platform/snd/snd_channels.cpp).
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

#include "platform/snd/snd.h"

PLIXO_GAME_BEGIN

// Starts a sample in the group its kind plays in (a voice line's; an
// unscaled sound without position the interface's; else the world's) and
// sets where and how loud it plays, as Snd_StartSample does; the caller
// adds what its game keeps more and calls Snd_UpdateChannel. -1 when the
// sample cannot play.
int32_t Snd_StartPlacedSample(OSSound* sound, int32_t sample, float volume, float x, float y, uint8_t positional,
                              uint8_t voice, uint8_t unscaled, uint8_t themeScaled, uint8_t pausable);

PLIXO_GAME_END
