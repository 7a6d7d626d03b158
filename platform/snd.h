// Sound: samples, channels, music, ambience, loops and voiceovers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/util.h"

// The built-in samples, registered first into an empty table, so each name's
// index is its place in this list. Index 0 doubles as "no sound" for the
// world play calls.
enum SndBuiltinSample {
    SND_GUI_ITEM_ADJUST = 0,
    SND_GUI_ITEM_SELECT,
    SND_GUI_ITEM_TOGGLE,
    SND_GUI_ACHIEVEMENT,
    SND_GUI_DATABASE,
    SND_GUI_HEARTBEAT,
    SND_GUI_MENU_DOWN,
    SND_GUI_MENU_UP,
};

// Plays an interface sound without position.
void Snd_PlaySample2D(int32_t sample);

// "SOUNDLOOP ..." line of the game scripts.
void Snd_ParseSoundLoop(const char* line);
// "VOICEOVER <name> <number>" block of the game scripts.
void Snd_ParseVoice(const char* line, FILE* file, const char* path);

// Static index of a sample name; a new name is registered when add is set,
// else -1.
int32_t Snd_GetSample(const char* name, bool loop, bool add);
// Dynamic index of a sample name, registered when new.
int32_t Snd_GetSampleDynamic(const char* name, bool loop);
// Index of the first voiceover of that name, 0 when none.
int32_t Snd_VoiceIndex(const char* name);
// The voiceover's negative flag; false for 0 and indexes outside the table.
bool Snd_VoiceNegative(int32_t index);
extern int32_t numSndVoiceovers;

// Sound loops (SOUNDLOOP lines).
extern int32_t numSndLoops;
// Index of the loop of that name, -1 when none ("Unknown loop" unless the
// name is "NULL").
int32_t Snd_LoopIndex(const char* name);
// The loop's name: "NULL" for -1.
void Snd_LoopName(char* buffer, size_t size, int32_t index);
// Plays a world sample at a point: positional inside a view window, or
// wherever the point is when forced.
void Snd_PlaySampleAtPoint(Vec2 point, int32_t sample, bool dynamic, bool unscaled, bool forced);
// Stops the looping sound of an entity's unique id.
void Snd_StopLoop(int32_t uniqueId);
