// The sound start and end both games share: the built-in samples
// registered, every registered sample loaded once the game scripts have
// named theirs, and the shut-down. What a game adds (the sequel's sting and
// dynamic samples) comes through its hooks in its snd.h.
#include <cstring>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

// Registering and loading are separate steps: Snd_Init only enters names in the sample table, and
// Snd_LoadSamples later reads the file for each index, so an index is usable before its sound
// exists. Snd_Shutdown works from what plays down to what it depends on: streams and channels,
// then groups, then samples, and the sound system last.
PLIXO_GAME_BEGIN

const char* const sndBuiltinNames[SND_NUM_BUILTIN] = {
#define SND_BUILTIN_NAME(sample, name) name,
    SND_BUILTIN_SAMPLES(SND_BUILTIN_NAME)
#undef SND_BUILTIN_NAME
};

void Snd_Init() {
    sndDisabled = Cfg_GetInt("nosound") != 0 ? 1 : 0;
    memset(sndChannels, 0, sizeof(sndChannels));
    memset(sndLoopInstances, 0, sizeof(sndLoopInstances));
    memset(sndLoopRequests, 0, sizeof(sndLoopRequests));
    Str_Copy(sndMusicName, "off", sizeof(sndMusicName));
    // With nosound set this still returns true, so the built-in names are registered all the same.
    // Only a failed start leaves here without them.
    if (!Snd_Initialize()) {
        sndDisabled = 1;
        return;
    }
    for (SoundChannel& channel : sndChannels) {
        channel = SoundChannel();
        channel.volume = 1.0f;
    }
    memset(sndSampleLoops, 0, sizeof(sndSampleLoops));
    Snd_ResetLoopSamples();
    for (const char* name : sndBuiltinNames) {
        // The 11 is the length of the prefix, so every built-in name that begins with it is
        // registered as looping.
        uint8_t loop = strncmp(name, "world/loop_", 11) == 0 ? 1 : 0;
        Snd_GetSample(name, loop, true);
    }
}

void Snd_LoadSamples() {
    if (!sndDisabled) {
        Sys_Printf("\t- Loading sounds");
        for (int32_t i = 0; i < numSndSamples; i++) {
            Snd_LoadSample(sndSampleNames[i], i, sndSampleLoops[i]);
            Snd_ShowSampleLoading(i);
        }
        Snd_LoadGameSounds();
    }
    // Stands outside the test so that the loading screen moves on without sound too.
    GUI_DrawLoading(3, 1, 1);
}

void Snd_Shutdown() {
    if (sndDisabled) {
        return;
    }
    Sys_Printf("\t- Closing FMOD");
    // Must run before sndDisabled is set at the end, since it returns at once when sound is off.
    Snd_StopAll(true);
    Sys_Printf("\t\t- Stopping streams");
    if (sndAmbienceActive) {
        Snd_ReleaseStream(&sndAmbienceSound, &sndAmbienceChannel);
    }
    if (sndMusicActive) {
        Snd_ReleaseStream(&sndMusicSound, &sndMusicChannel);
    }
    sndAmbienceActive = 0;
    sndMusicActive = 0;
    Snd_ReleaseGameStreams();
    Sys_Printf("\t\t- Stopping samples");
    for (SoundChannel& channel : sndChannels) {
        // Snd_StopAll lets menu sounds play on, so each channel is stopped directly before the
        // samples are released.
        OS_ChannelStop(channel.channel);
        channel.channel = 0;
    }
    Sys_Printf("\t\t- Releasing channel groups");
    for (int32_t i = 0; i < SND_GROUPS; i++) {
        if (OS_SoundReleaseGroup(sndGroups[i]) != OS_SOUND_OK) {
            Sys_WarningInt("Unable to release sound group", i, "Snd_Shutdown", "");
        }
        sndGroups[i] = -1;
    }
    Sys_Printf("\t\t- Unloading sound samples");
    Snd_ReleaseGameSamples();
    // Taken by reference so that the null is written to the table itself and no released pointer
    // stays there.
    for (OSSound*& sample : sndSamples) {
        if (sample) {
            OS_SoundRelease(sample);
            sample = nullptr;
        }
    }
    Sys_Printf("\t\t- Closing the sound engine");
    OS_SoundClose();
    // Nothing may reach the closed system.
    sndDisabled = 1;
}

PLIXO_GAME_END
