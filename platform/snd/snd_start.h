// Starting a placed sample, as both games' sample starters do
// (platform/snd/snd_channels.cpp).
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

#include "platform/snd/snd.h"

PLIXO_GAME_BEGIN

// The group a placed sample plays in: a voice line's; an unscaled sound
// without position the interface's; else the world's.
int32_t Snd_PlacedGroup(uint8_t positional, uint8_t voice, uint8_t unscaled);
// Whether a sample of that group may start: a sound of the world takes its
// place in the tick's pool of what the world throws (WORK_TICK_EFFECTS),
// before the start limit and the channel search, so that hundreds of
// breaks in a tick cost no more than the pool; voice lines and the
// interface's sounds always may.
bool Snd_WorldSoundRoom(uint8_t positional, uint8_t voice, uint8_t unscaled);
// Starts a sample in the group its kind plays in (Snd_PlacedGroup) and
// sets where and how loud it plays, as Snd_StartSample does; the caller
// adds what its game keeps more and calls Snd_UpdateChannel. -1 when the
// sample cannot play.
int32_t Snd_StartPlacedSample(OSSound* sound, int32_t sample, float volume, float x, float y, uint8_t positional,
                              uint8_t voice, uint8_t unscaled, uint8_t themeScaled, uint8_t pausable);

PLIXO_GAME_END
