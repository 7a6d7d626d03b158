// The sequel's notice sounds and variant groups, and its part of the sound
// start and end: the loops' samples, the reinforcements sting and the
// level's dynamic samples.
#include <cstring>

#include "frontend/gui.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"

// These are the sequel's hooks into sound start and shutdown. The sting is loaded along with its
// length and released only after it has been stopped, while the dynamic samples are released apart
// from it. The tables refer to built-in samples by index.
PLIXO_GAME_BEGIN

const int32_t sndNoticeSamples[SND_NOTICE_KINDS] = {SND_GUI_ITEM_ADJUST, SND_GUI_DATABASE, SND_GUI_ACHIEVEMENT};

// Each entry gives both ends of a run, such as the four from SND_WORLD_BREAK_METAL_1 to
// SND_WORLD_BREAK_METAL_4, so the order of SND_BUILTIN_SAMPLES matters here.
const SndVariantGroup sndVariantGroups[] = {
    {SND_WORLD_WATER_SPLASH_1, SND_WORLD_WATER_SPLASH_2},
    {SND_WORLD_GORE_1, SND_WORLD_GORE_3},
    {SND_WORLD_GORE_4, SND_WORLD_GORE_6},
    {SND_WORLD_SPARK_1, SND_WORLD_SPARK_2},
    {SND_WORLD_BREAK_METAL_1, SND_WORLD_BREAK_METAL_4},
    {SND_WORLD_HIT_CONCRETE_1, SND_WORLD_HIT_CONCRETE_4},
    {SND_WORLD_HIT_METAL_1, SND_WORLD_HIT_METAL_4},
    {SND_WORLD_HIT_METAL_5, SND_WORLD_HIT_METAL_7},
    {SND_WORLD_WATER_BLOW_1, SND_WORLD_WATER_BLOW_3},
};
const int32_t numSndVariantGroups = sizeof(sndVariantGroups) / sizeof(sndVariantGroups[0]);

void Snd_ResetLoopSamples() {
    for (SoundLoop& loop : sndLoops) {
        loop.sample = -1;
        loop.dynamic = 0;
    }
}

void Snd_ShowSampleLoading(int32_t index) {
    // Only every second sample redraws the screen: 0, 2 and 4 do, 1 and 3 don't.
    if (index % 2 == 0) {
        GUI_DrawLoading(3, index, numSndSamples + 1);
    }
}

void Snd_LoadGameSounds() {
    // The sting is an Ogg file only.
    if (sndStingSound) {
        OS_SoundRelease(sndStingSound);
    }
    sndStingSound = Snd_SamplePath("music/Reinforcements", "ogg");
    // The length stays 0 when the sting could not be loaded.
    sndStingLength = 0;
    if (sndStingSound) {
        OS_SoundGetLength(sndStingSound, &sndStingLength);
    }
}

void Snd_ReleaseGameStreams() {
    Snd_StopReinforcements();
    if (sndStingSound) {
        OS_SoundRelease(sndStingSound);
        sndStingSound = nullptr;
    }
}

void Snd_ReleaseGameSamples() {
    // Taking each slot by reference lets the null reach the table; names and count stay.
    for (OSSound*& sample : sndDynamicSamples) {
        if (sample) {
            OS_SoundRelease(sample);
            sample = nullptr;
        }
    }
}

PLIXO_GAME_END
