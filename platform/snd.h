// Sound: samples, channels, music, ambience, loops and voiceovers.
#pragma once

#include <cstdint>
#include <cstdio>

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

// Starts and stops the sound system (game thread).
void Snd_Init();
void Snd_Shutdown();
// Once per frame, and once when the window goes inactive.
void Snd_Update();
// The music-driven time step of a frame in game mode.
void Snd_MusicTimeStep();
