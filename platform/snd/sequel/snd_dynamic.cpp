// The sequel's dynamic samples: the sounds a level names for itself, loaded
// with the level and freed when it ends.
#include <cstring>

#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

// Registering a name and loading its sound are separate steps. Snd_GetSampleDynamic only records
// the name and loop flag and hands out an index; Snd_LoadDynamicSamples later fills the sound for
// each recorded slot. The parallel tables share that index, and Snd_ClearDynamic makes indexes
// handed out earlier meaningless.
PLIXO_GAME_BEGIN

char sndDynamicNames[SND_MAX_DYNAMIC][SND_NAME_LENGTH];
uint8_t sndDynamicLoops[SND_MAX_DYNAMIC];
OSSound* sndDynamicSamples[SND_MAX_DYNAMIC];
int32_t numSndDynamicSamples = 0;

void Snd_LoadSampleDynamic(const char* name, int32_t index, uint8_t loop) {
    if (sndDisabled || index < 0 || index >= SND_MAX_DYNAMIC) {
        return;
    }
    Snd_LoadSoundFile(&sndDynamicSamples[index], name, loop, "Snd_LoadSampleDynamic");
}

void Snd_LoadDynamicSamples() {
    if (sndDisabled) {
        return;
    }
    for (int32_t i = 0; i < numSndDynamicSamples; i++) {
        Snd_LoadSampleDynamic(sndDynamicNames[i], i, sndDynamicLoops[i]);
    }
}

int32_t Snd_GetSampleDynamic(const char* fullName, bool loop) {
    if (sndDisabled) {
        return 0;
    }
    char name[SND_NAME_LENGTH];
    // The lookup compares the name in the form the table stores, so an overlong name still matches
    // its own entry.
    Str_Copy(name, fullName, sizeof(name));
    for (int32_t i = 0; i < numSndDynamicSamples; i++) {
        if (strcmp(sndDynamicNames[i], name) == 0) {
            // A repeated name keeps the loop flag of its first registration.
            return i;
        }
    }
    if (numSndDynamicSamples >= SND_MAX_DYNAMIC) {
        Sys_WarningInt("Dynamic sounds are full", SND_MAX_DYNAMIC, "Snd_GetSampleDynamic", name);
        return 0;
    }
    int32_t index = numSndDynamicSamples++;
    Str_Copy(sndDynamicNames[index], name, sizeof(sndDynamicNames[index]));
    sndDynamicLoops[index] = loop ? 1 : 0;
    return index;
}

void Snd_ClearDynamic() {
    if (sndDisabled) {
        return;
    }
    Sys_Printf("\t\t- Clearing dynamic sounds");
    // Channels stop before the release below, so none is left playing a freed sound.
    for (SoundChannel& channel : sndChannels) {
        if (channel.dynamic) {
            Snd_StopChannel(channel.channel);
        }
    }
    for (int32_t i = 0; i < SND_MAX_DYNAMIC; i++) {
        if (sndDynamicSamples[i]) {
            OS_SoundRelease(sndDynamicSamples[i]);
            sndDynamicSamples[i] = nullptr;
        }
        sndDynamicLoops[i] = 0;
    }
    // The names stay behind, but a zero count hides them from the lookup.
    numSndDynamicSamples = 0;
    // A dynamic loop's sample indexes the table just emptied, so it becomes unresolved again.
    for (int32_t i = 0; i < numSndLoops; i++) {
        if (sndLoops[i].dynamic) {
            sndLoops[i].sample = -1;
        }
    }
}

OSSound* Snd_SampleHandle(int32_t index, uint8_t dynamic) {
    if (dynamic) {
        return index >= 0 && index < numSndDynamicSamples ? sndDynamicSamples[index] : nullptr;
    }
    // A negative static index falls back to sample 0, while a negative dynamic one gives null.
    if (index < 0) {
        index = 0;
    }
    return index < numSndSamples ? sndSamples[index] : nullptr;
}

PLIXO_GAME_END
