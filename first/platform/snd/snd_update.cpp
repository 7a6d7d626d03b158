// The first game's per-frame sound update: the power-up pitch, and every
// loop, channel and stream brought up to date from the one camera.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

namespace {

// Overdose slows the world's sounds to a quarter, invulnerability doubles
// their pitch; each eases back to normal over its last second. A camera
// focus holds the world and the pitch with it.
float PitchFactor() {
    uint32_t now = gameClocks[CLOCK_REAL];
    if (G_TimeAhead(gameFocusEndTime, now)) {
        return 1.0f;
    }
    if (G_TimeAhead(sndOverdoseEnd, now)) {
        float left = (float)(int32_t)(sndOverdoseEnd - now) / 1000.0f;
        return left < 1.0f ? 1.0f / (1.0f + 3.0f * left) : 0.25f;
    }
    if (G_TimeAhead(sndInvulnerableEnd, now)) {
        float left = (float)(int32_t)(sndInvulnerableEnd - now) / 1000.0f;
        return left < 1.0f ? 1.0f + left : 2.0f;
    }
    return 1.0f;
}

}  // namespace

float Snd_DistanceVolume(float x, float y, float range) {
    float d = range * 900.0f;
    // A range of 0 (or less) is never heard.
    if (!(d > 0.0f)) {
        return 0.0f;
    }
    return 1.0f - G_ClampFloat(G_Distance(x, y, (float)cameraX, (float)cameraY) / d, 0.0f, 1.0f);
}

void Snd_UpdateChannel(int32_t index) {
    if (index < 0 || index >= SND_CHANNELS) {
        return;
    }
    const SoundChannel& channel = sndChannels[index];
    if (!Snd_ChannelPlaying(channel.channel) || Snd_IsStreamChannel(channel.channel)) {
        return;
    }
    float frequency = channel.interfaceSound ? SND_SAMPLE_RATE : Snd_SlowMotionFrequency();
    float volume = 0.0f;
    float pan = 0.0f;
    if (channel.positional) {
        pan = G_ClampFloat((channel.x - (float)cameraX) / 900.0f, -1.0f, 1.0f);
        volume = Snd_DistanceVolume(channel.x, channel.y, channel.volume) * gameFadeLevel * Snd_SlowMotionVolume();
    } else {
        volume = channel.volume;
        if (!channel.interfaceSound) {
            volume *= gameFadeLevel;
        }
        volume = G_ClampFloat(volume, 0.0f, 1.0f);
        if (channel.themeScaled) {
            volume = G_ClampFloat(volume * sndThemeVolume, 0.0f, 1.0f);
        }
    }
    bool paused = (channel.pausable && (sysPaused || guiActive)) || !sysActive;
    OS_ChannelSetVolume(channel.channel, volume);
    OS_ChannelSetPan(channel.channel, pan);
    OS_ChannelSetFrequency(channel.channel, frequency);
    OS_ChannelSetPaused(channel.channel, paused);
}

void Snd_Update() {
    if (sndDisabled) {
        return;
    }
    if (editActive) {
        // The editor leaves every channel as it is; streams still decode.
        OS_SoundUpdate();
        return;
    }
    sndPitchFactor = PitchFactor();
    Snd_UpdateLoops();
    for (int32_t i = 0; i < SND_CHANNELS; i++) {
        Snd_UpdateChannel(i);
    }
    if (sndAmbienceActive) {
        Snd_UpdateAmbience();
    }
    // A change queued while no song plays still has to start.
    if (sndMusicActive || sndMusicQueueMode > 0) {
        Snd_UpdateMusic();
    }
    OS_SoundUpdate();
}

PLIXO_GAME_END
