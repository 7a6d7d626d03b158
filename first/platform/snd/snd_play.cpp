// Starting samples in the first game: interface, plain, positional and
// voice sounds, all through one starter.
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

const int32_t kPriorityVoice = 28;
const int32_t kPriorityNormal = 128;

// The first of each gore group plays itself or one of the two after it.
int32_t ChooseVariant(int32_t sample) {
    if (sample == SND_WORLD_GORE_1 || sample == SND_WORLD_GORE_4) {
        return sample + G_RandomInt(2);
    }
    return sample;
}

bool ValidSample(int32_t sample) {
    return sample >= 0 && sample < numSndSamples;
}

}  // namespace

void Snd_SetSample(int32_t sample, float volume, float x, float y, uint8_t positional, uint8_t voice,
                   uint8_t interfaceSound, uint8_t themeScaled, uint8_t pausable) {
    if (sndDisabled || !ValidSample(sample)) {
        return;
    }
    // The warning beep is never placed in the world.
    if (positional && (gameFadeLevel <= 0.1f || sample == SND_GUI_WARNING)) {
        return;
    }
    if (!voice && !Snd_SampleAllowed(sample)) {
        return;
    }
    int32_t group = voice ? SND_GROUP_VOICE : (interfaceSound && !positional) ? SND_GROUP_INTERFACE : SND_GROUP_WORLD;
    sample = ChooseVariant(sample);
    OSChannel handle = 0;
    int32_t index = Snd_StartPaused(sndSamples[sample], group, &handle);
    if (index < 0) {
        return;
    }
    OS_ChannelSetPriority(handle, voice ? kPriorityVoice : kPriorityNormal);
    SoundChannel& channel = sndChannels[index];
    channel.x = x;
    channel.y = y;
    channel.positional = positional;
    channel.volume = volume;
    channel.voice = voice;
    channel.interfaceSound = interfaceSound;
    channel.themeScaled = themeScaled;
    channel.pausable = pausable;
    channel.startTime = sysRealClock;
    channel.sample = sample;
    channel.channel = handle;
    Snd_UpdateChannel(index);
}

void Snd_PlaySample2D(int32_t sample) {
    Snd_SetSample(sample, 1.0f, 0.0f, 0.0f, 0, 0, 1, 0, 0);
}

void Snd_PlaySample(int32_t sample, float volume, uint8_t themeScaled) {
    Snd_SetSample(sample, volume, 0.0f, 0.0f, 0, 0, 0, themeScaled, 1);
}

void Snd_PlaySampleAt(float x, float y, int32_t sample, float range) {
    if (sndDisabled || sample < 0 || !G_InViewWindow(x, y)) {
        return;
    }
    Snd_SetSample(sample, range, x, y, 1, 0, 0, 0, 1);
}

void Snd_PlaySampleAtPoint(Vec2 point, int32_t sample, bool interfaceSound, bool forced) {
    if (sndDisabled || sample < 0 || (!forced && !G_InViewWindow(point.x, point.y))) {
        return;
    }
    Snd_SetSample(sample, 1.0f, point.x, point.y, forced ? 0 : 1, 0, interfaceSound ? 1 : 0, 0, 1);
}

bool Snd_PlayVoiceSample(int32_t sample) {
    if (sndLastVoiceover != -1) {
        for (const SoundChannel& channel : sndChannels) {
            if (channel.voice && Snd_ChannelPlaying(channel.channel)) {
                return false;
            }
        }
    }
    // Without sound, or without the sample, the line counts as spoken.
    if (sndDisabled || !ValidSample(sample)) {
        return true;
    }
    sample = ChooseVariant(sample);
    OSChannel handle = 0;
    int32_t index = Snd_StartPaused(sndSamples[sample], SND_GROUP_VOICE, &handle);
    if (index < 0) {
        return true;
    }
    OS_ChannelSetPriority(handle, kPriorityVoice);
    SoundChannel& channel = sndChannels[index];
    channel = SoundChannel();
    channel.volume = 1.0f;
    channel.voice = 1;
    channel.interfaceSound = 1;
    channel.pausable = 1;
    channel.startTime = sysRealClock;
    channel.sample = sample;
    channel.channel = handle;
    Snd_UpdateChannel(index);
    return true;
}

PLIXO_GAME_END
