// Starting samples: world sounds with and without position, interface
// sounds and voice lines, and stopping everything at a level change.
#include <cstring>

#include "frontend/seq.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

uint32_t sndVoiceEnd = 0;
uint32_t sndVoiceRampEnd = 0;

namespace {

const int32_t kPriorityVoice = 28;
const int32_t kPriorityNormal = 128;

// Some numbered samples play one of their neighbours at random.
int32_t ChooseVariant(int32_t sample) {
    if (sample == SND_WORLD_GORE_1 || sample == SND_WORLD_GORE_4) {
        return sample + G_RandomInt(2);
    }
    if (sample == SND_WORLD_BREAK_METAL_1) {
        // break_metal_4 plays only when asked for by name.
        return sample + OS_Random() % 3;
    }
    return sample;
}

// A voice line ducks the effects: the ramp starts with the first line, and
// the window lasts until the longest line ends.
void OpenVoiceWindow(OSSound* sound) {
    uint32_t now = sysRealClock;
    if (!G_TimeAhead(sndVoiceEnd, now)) {
        sndVoiceRampEnd = now + 150;
    }
    uint32_t length = 0;
    OS_SoundGetLength(sound, &length);
    if (G_TimeAhead(now + length, sndVoiceEnd)) {
        sndVoiceEnd = now + length;
    }
}

// The world play calls take static index 0 (the menu click) and every
// negative index as no sound.
bool NoWorldSound(int32_t sample, bool dynamic) {
    return dynamic ? sample < 0 : sample < 1;
}

}  // namespace

void Snd_SetSample(int32_t sample, uint8_t dynamic, float volume, float x, float y, uint8_t positional,
                   uint8_t voice, uint8_t unscaled, uint8_t outdoorOnly, uint8_t pausable) {
    if (sndDisabled || (positional && gameFadeLevel <= 0.1f) || (positional && !dynamic && sample == 0) ||
        sample < 0) {
        return;
    }
    OSSound* sound = nullptr;
    if (dynamic) {
        // An index past the level's samples plays nothing.
        if (sample >= numSndDynamicSamples) {
            return;
        }
        sound = sndDynamicSamples[sample];
    } else {
        if (sample >= numSndSamples) {
            return;
        }
        if (!voice && !Snd_SampleAllowed(sample)) {
            return;
        }
        sample = ChooseVariant(sample);
        sound = Snd_SampleHandle(sample, 0);
    }
    int32_t group = voice ? SND_GROUP_VOICE : (unscaled && !positional) ? SND_GROUP_INTERFACE : SND_GROUP_WORLD;
    OSChannel handle = 0;
    int32_t index = Snd_StartPaused(sound, group, &handle);
    if (index < 0) {
        return;
    }
    OS_ChannelSetPriority(handle, voice ? kPriorityVoice : kPriorityNormal);
    SoundChannel& channel = sndChannels[index];
    channel.dynamic = dynamic;
    channel.positional = positional;
    channel.x = x;
    channel.y = y;
    channel.outdoorOnly = outdoorOnly;
    channel.pausable = pausable;
    channel.volume = volume;
    channel.voice = voice;
    channel.unscaled = unscaled;
    channel.startTime = sysRealClock;
    channel.sample = sample;
    channel.channel = handle;
    if (voice) {
        OpenVoiceWindow(sound);
    }
    Snd_UpdateChannel(index);
}

void Snd_PlaySample(int32_t sample, uint8_t dynamic, float volume, uint8_t outdoorOnly) {
    if (NoWorldSound(sample, dynamic)) {
        return;
    }
    Snd_SetSample(sample, dynamic, volume, 0.0f, 0.0f, 0, 0, 0, outdoorOnly, 1);
}

void Snd_PlaySampleAt(float x, float y, int32_t sample, uint8_t dynamic, float range) {
    if (NoWorldSound(sample, dynamic) || !G_InViewWindow(x, y)) {
        return;
    }
    Snd_SetSample(sample, dynamic, range, x, y, 1, 0, 0, 0, 1);
}

void Snd_PlaySampleAtPoint(Vec2 point, int32_t sample, bool dynamic, bool unscaled, bool forced) {
    if (NoWorldSound(sample, dynamic)) {
        return;
    }
    if (forced) {
        Snd_SetSample(sample, dynamic, 1.0f, point.x, point.y, 0, 0, unscaled, 0, 1);
        return;
    }
    if (!G_InViewWindow(point.x, point.y)) {
        return;
    }
    Snd_SetSample(sample, dynamic, 1.0f, point.x, point.y, 1, 0, unscaled, 0, 1);
}

void Snd_PlaySample2D(int32_t sample) {
    if (sndDisabled || sample < 0 || sample >= numSndSamples || !Snd_SampleAllowed(sample)) {
        return;
    }
    sample = ChooseVariant(sample);
    OSChannel handle = 0;
    int32_t index = Snd_StartPaused(Snd_SampleHandle(sample, 0), SND_GROUP_INTERFACE, &handle);
    if (index < 0) {
        return;
    }
    OS_ChannelSetPriority(handle, kPriorityNormal);
    SoundChannel& channel = sndChannels[index];
    channel = SoundChannel();
    channel.volume = 1.0f;
    channel.unscaled = 1;
    channel.startTime = sysRealClock;
    channel.sample = sample;
    channel.channel = handle;
    Snd_UpdateChannel(index);
}

bool Snd_PlayVoiceSample(int32_t sample) {
    if (sndLastVoiceover >= 0 && !seqActive) {
        for (const SoundChannel& channel : sndChannels) {
            if (channel.voice && Snd_ChannelPlaying(channel.channel)) {
                return false;
            }
        }
    }
    // A line that cannot play still counts as spoken.
    if (sndDisabled || sample < 0 || sample >= numSndSamples) {
        return true;
    }
    sample = ChooseVariant(sample);
    OSSound* sound = Snd_SampleHandle(sample, 0);
    OSChannel handle = 0;
    int32_t index = Snd_StartPaused(sound, SND_GROUP_VOICE, &handle);
    if (index < 0) {
        return true;
    }
    OS_ChannelSetPriority(handle, kPriorityVoice);
    SoundChannel& channel = sndChannels[index];
    channel = SoundChannel();
    channel.pausable = 1;
    channel.volume = 1.0f;
    channel.voice = 1;
    channel.unscaled = 1;
    channel.startTime = sysRealClock;
    channel.sample = sample;
    channel.channel = handle;
    OpenVoiceWindow(sound);
    Snd_UpdateChannel(index);
    return true;
}

void Snd_StopAll(bool stopMusic) {
    if (sndDisabled) {
        return;
    }
    Snd_StopReinforcements();
    if (stopMusic) {
        if (sndMusicActive) {
            Snd_ReleaseStream(&sndMusicSound, &sndMusicChannel);
        }
        sndMusicName[0] = 0;
        sndMusicActive = 0;
    }
    if (sndAmbienceActive) {
        Snd_ReleaseStream(&sndAmbienceSound, &sndAmbienceChannel);
    }
    sndAmbienceName[0] = 0;
    sndAmbienceActive = 0;
    sndSwitchTime = 0;
    sndSwitchMode = 0;
    for (SoundChannel& channel : sndChannels) {
        // Menu sounds play on.
        if (channel.unscaled && !channel.positional && !channel.voice) {
            continue;
        }
        Snd_StopChannel(channel.channel);
        channel.x = 0.0f;
        channel.y = 0.0f;
        channel.positional = 0;
        channel.volume = 1.0f;
        channel.sample = -1;
        channel.startTime = sysRealClock;
    }
    for (int32_t i = 0; i < SND_LOOP_SETS * SND_LOOP_INSTANCES; i++) {
        Snd_StopChannel(sndLoopInstances[i].channel);
    }
    memset(sndLoopRequested, 0, sizeof(sndLoopRequested));
}

PLIXO_GAME_END
