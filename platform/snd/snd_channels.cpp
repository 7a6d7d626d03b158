// The 64 sample channels: starting a sample, voice lines, the free-channel
// search, the start limit, stopping, and the slow-motion rate and volume
// every world channel follows.
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/snd/snd_start.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

// Each sample started here gets a SoundChannel record, and a slot is free again as soon as its
// handle stops playing, so nothing has to hand it back. Snd_StartSample takes a handle and a slot
// from Snd_StartPaused and resets the record. The caller then fills in volume and kind and calls
// Snd_UpdateChannel, which sets the levels and lifts the pause. The slow-motion functions at the
// end feed that update and the ambience stream.
PLIXO_GAME_BEGIN

SoundChannel sndChannels[SND_CHANNELS];
float sndPitchFactor = 1.0f;
uint32_t sndOverdoseEnd = 0;
uint32_t sndInvulnerableEnd = 0;

namespace {

// Lower numbers win: music is set to 0, so a voice at 28 gives way to music but outranks an
// ordinary sample at 128.
const int32_t kPriorityVoice = 28;
const int32_t kPriorityNormal = 128;

int32_t VariantGroupOf(int32_t sample) {
    for (int32_t i = 0; i < numSndVariantGroups; i++) {
        if (sample >= sndVariantGroups[i].first && sample <= sndVariantGroups[i].last) {
            return i;
        }
    }
    return -1;
}

}  // namespace

bool Snd_ChannelPlaying(OSChannel channel) {
    bool playing = false;
    OS_ChannelIsPlaying(channel, &playing);
    return playing;
}

bool Snd_IsStreamChannel(OSChannel channel) {
    // The active flags must be tested too: a released stream's handle is 0, and so is that of a
    // cleared slot, so comparing handles alone would take an idle slot for a stream.
    return (sndMusicActive && channel == sndMusicChannel) || (sndAmbienceActive && channel == sndAmbienceChannel);
}

// Clears the caller's sound and handle but not its active flag, which the caller must reset
// itself. A null sound is accepted and only the channel is stopped.
void Snd_ReleaseStream(OSSound** stream, OSChannel* channel) {
    OS_ChannelStop(*channel);
    if (*stream) {
        OS_SoundRelease(*stream);
    }
    *stream = nullptr;
    *channel = 0;
}

// Starts the sound paused so that it is not heard before its volume, pan and rate are set. Returns
// the slot for the record, or -1 if playback fails.
int32_t Snd_StartPaused(OSSound* sound, int32_t group, OSChannel* out) {
    int32_t index = Snd_FreeChannel();
    if (OS_SoundPlay(sound, sndGroups[group], true, out) != OS_SOUND_OK) {
        Sys_Printf("**WARNING [Snd_SetSample]: Sample playback failed");
        return -1;
    }
    // The slot was chosen before the sound started, and a full table yields slot 0 although it is
    // busy. If starting the sound ended another channel, that one's slot is found here; otherwise
    // slot 0 is reused.
    if (Snd_ChannelPlaying(sndChannels[index].channel)) {
        for (int32_t i = 0; i < SND_CHANNELS; i++) {
            if (!Snd_ChannelPlaying(sndChannels[i].channel)) {
                return i;
            }
        }
    }
    return index;
}

int32_t Snd_StartSample(OSSound* sound, int32_t group, int32_t sample, bool voice) {
    OSChannel handle = 0;
    int32_t index = Snd_StartPaused(sound, group, &handle);
    if (index < 0) {
        return -1;
    }
    OS_ChannelSetPriority(handle, voice ? kPriorityVoice : kPriorityNormal);
    SoundChannel& channel = sndChannels[index];
    // Resetting the whole record keeps position, flags and volume of the slot's last sound from
    // leaking into this one.
    channel = SoundChannel();
    channel.voice = voice ? 1 : 0;
    channel.startTime = sysRealClock;
    channel.sample = sample;
    channel.channel = handle;
    return index;
}

int32_t Snd_PlacedGroup(uint8_t positional, uint8_t voice, uint8_t unscaled) {
    return voice ? SND_GROUP_VOICE : (unscaled && !positional) ? SND_GROUP_INTERFACE : SND_GROUP_WORLD;
}

bool Snd_WorldSoundRoom(uint8_t positional, uint8_t voice, uint8_t unscaled) {
    // The left test short-circuits, so voice and interface sounds take nothing from the pool. A
    // world sound draws on it here, so ask once per start.
    return Snd_PlacedGroup(positional, voice, unscaled) != SND_GROUP_WORLD || G_TakeWork(WORK_TICK_EFFECTS, TICK_SOUND_COST);
}

int32_t Snd_StartPlacedSample(OSSound* sound, int32_t sample, float volume, float x, float y, uint8_t positional,
                              uint8_t voice, uint8_t unscaled, uint8_t themeScaled, uint8_t pausable) {
    int32_t group = Snd_PlacedGroup(positional, voice, unscaled);
    int32_t index = Snd_StartSample(sound, group, sample, voice != 0);
    if (index < 0) {
        return -1;
    }
    SoundChannel& channel = sndChannels[index];
    channel.positional = positional;
    channel.x = x;
    channel.y = y;
    channel.volume = volume;
    channel.unscaled = unscaled;
    channel.themeScaled = themeScaled;
    channel.pausable = pausable;
    return index;
}

bool Snd_VoiceTalking() {
    for (const SoundChannel& channel : sndChannels) {
        if (channel.voice && Snd_ChannelPlaying(channel.channel)) {
            return true;
        }
    }
    return false;
}

void Snd_PlaySample2D(int32_t sample) {
    if (sndDisabled || sample < 0 || sample >= numSndSamples || !Snd_SampleAllowed(sample)) {
        return;
    }
    // The variant is picked after the limit check, which counts the whole variant group, so the
    // pick cannot get round the limit.
    sample = Snd_ChooseVariant(sample);
    int32_t index = Snd_StartSample(sndSamples[sample], SND_GROUP_INTERFACE, sample, false);
    if (index < 0) {
        return;
    }
    sndChannels[index].volume = 1.0f;
    sndChannels[index].unscaled = 1;
    Snd_UpdateChannel(index);
}

bool Snd_PlayVoiceSample(int32_t sample) {
    // Returning false below means the line was held back and may be tried again; true means it is
    // done with. After Snd_StopVoices the last voiceover is -1, so the next line does not wait.
    bool waits = sndLastVoiceover >= 0 && (SND_VOICES_WAIT_IN_SEQUENCES || !seqActive);
    if (waits && Snd_VoiceTalking()) {
        return false;
    }
    // A line that cannot play still counts as spoken.
    if (sndDisabled || sample < 0 || sample >= numSndSamples) {
        return true;
    }
    sample = Snd_ChooseVariant(sample);
    OSSound* sound = sndSamples[sample];
    int32_t index = Snd_StartSample(sound, SND_GROUP_VOICE, sample, true);
    if (index < 0) {
        return true;
    }
    SoundChannel& channel = sndChannels[index];
    channel.pausable = 1;
    channel.volume = 1.0f;
    channel.unscaled = 1;
    Snd_VoiceStarted(sound);
    Snd_UpdateChannel(index);
    return true;
}

void Snd_StopAll(bool stopMusic) {
    if (sndDisabled) {
        return;
    }
    Snd_StopGameStreams();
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
    sndMusicQueueTime = 0;
    sndMusicQueueMode = 0;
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
    Snd_StopAllLoops();
}

int32_t Snd_FreeChannel() {
    for (int32_t i = 0; i < SND_CHANNELS; i++) {
        if (!Snd_ChannelPlaying(sndChannels[i].channel)) {
            return i;
        }
    }
    // With every slot busy the answer is still a valid index, so callers cannot read it as proof
    // that slot 0 is free.
    return 0;
}

bool Snd_SampleAllowed(int32_t sample) {
    uint32_t now = sysRealClock;
    int32_t group = VariantGroupOf(sample);
    // Four counted copies refuse a start. Ordinary samples weigh 1, so three recent copies let a
    // fourth in; the heavy sample weighs 5, so one recent copy already blocks the next.
    int32_t weight = sample == SND_RATE_HEAVY_SAMPLE ? 5 : 1;
    int32_t count = 0;
    for (const SoundChannel& channel : sndChannels) {
#if PLIXO_GAME != 1
        // Dynamic channels number their samples in another table.
        if (channel.dynamic) {
            continue;
        }
#endif
        // Start times may lie on either side of now; the difference is signed.
        int32_t age = (int32_t)(channel.startTime - now);
        if (age < -10 || age > 10) {
            continue;
        }
        // The group test must exclude -1, or two unrelated samples outside all groups would count
        // as the same sound.
        bool same = channel.sample == sample || (group >= 0 && VariantGroupOf(channel.sample) == group);
        if (same && Snd_ChannelPlaying(channel.channel)) {
            count += weight;
        }
    }
    return count < 4;
}

OSChannel Snd_StopChannel(OSChannel channel) {
    // A slot may hold a handle that now belongs to a stream; stopping it here would cut the music
    // or ambience.
    if (sndDisabled || !Snd_ChannelPlaying(channel) || Snd_IsStreamChannel(channel)) {
        return channel;
    }
    OS_ChannelSetVolume(channel, 0.0f);
    OS_ChannelStop(channel);
    return channel;
}

void Snd_StopVoices() {
    if (sndDisabled) {
        return;
    }
    for (const SoundChannel& channel : sndChannels) {
        if (channel.voice) {
            Snd_StopChannel(channel.channel);
        }
    }
    sndLastVoiceover = -1;
}

float Snd_SlowMotionFrequency() {
    if (gameOver && !seqActive) {
        // The signed difference keeps a passed deadline negative, where an unsigned one would turn
        // into a huge time left.
        int32_t remaining = (int32_t)(gameOverTime - gameClocks[CLOCK_REAL]);
        if (remaining <= 0) {
            return 0.0f;
        }
        // The rate falls with the time left: with 1000 remaining and a pitch factor of 1 it is
        // half of SND_SAMPLE_RATE.
        return (float)remaining / 2000.0f * sndPitchFactor * SND_SAMPLE_RATE;
    }
    return sndPitchFactor * SND_SAMPLE_RATE;
}

float Snd_SlowMotionVolume() {
    if (gameOver && !seqActive) {
        int32_t remaining = (int32_t)(gameOverTime - gameClocks[CLOCK_REAL]);
        // Full volume holds until 250 remain, then falls in a line: 125 left gives 0.5, and a
        // passed deadline clamps to 0.
        return G_ClampFloat((float)remaining / 250.0f, 0.0f, 1.0f);
    }
    return 1.0f;
}

PLIXO_GAME_END
