// The per-frame sound update both games share: the pitch, every loop and
// channel brought up to date, then the streams. How a game places a sound
// (its cameras), scales it by its theme and moves its music comes from its
// snd.h.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

void Snd_UpdateChannel(int32_t index) {
    if (index < 0 || index >= SND_CHANNELS) {
        return;
    }
    const SoundChannel& channel = sndChannels[index];
    if (!Snd_ChannelPlaying(channel.channel) || Snd_IsStreamChannel(channel.channel)) {
        return;
    }
    float frequency = channel.unscaled ? SND_SAMPLE_RATE : Snd_SlowMotionFrequency();
    float volume = 0.0f;
    float pan = 0.0f;
    if (channel.positional) {
        volume = Snd_DistanceVolume(channel.x, channel.y, channel.volume) * gameFadeLevel * Snd_SlowMotionVolume();
        pan = Snd_Pan(channel.x);
    } else {
        volume = channel.volume;
        if (!channel.unscaled) {
            volume *= gameFadeLevel;
        }
        volume = G_ClampFloat(volume, 0.0f, 1.0f);
        if (channel.themeScaled) {
            volume = G_ClampFloat(volume * Snd_ThemeVolume(), 0.0f, 1.0f);
        }
    }
    OS_ChannelSetVolume(channel.channel, volume);
    OS_ChannelSetPan(channel.channel, pan);
    OS_ChannelSetFrequency(channel.channel, frequency);
    bool paused = (channel.pausable && (sysPaused || guiActive)) || !sysActive;
    OS_ChannelSetPaused(channel.channel, paused);
}

void Snd_Update() {
    if (sndDisabled) {
        return;
    }
    if (editActive) {
        // The editor leaves every channel as it is, but streams decode as
        // they play: the music goes on under the editor.
        OS_SoundUpdate();
        return;
    }
    sndPitchFactor = Snd_PitchFactor();
    Snd_UpdateEffectsGroup();
    Snd_UpdateLoops();
    for (int32_t i = 0; i < SND_CHANNELS; i++) {
        Snd_UpdateChannel(i);
    }
    if (sndAmbienceActive) {
        Snd_UpdateAmbience();
    }
    Snd_UpdateSong();
    OS_SoundUpdate();
}

PLIXO_GAME_END
