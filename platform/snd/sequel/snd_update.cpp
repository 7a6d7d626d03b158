// The per-frame sound update: distance volume and pan from the cameras,
// voice ducking, the slow-motion pitch, and every channel, loop and stream
// brought up to date.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

float sndViewVolumes[2] = {0.0f, 0.0f};

namespace {

// 1 at the camera, 0 at d units and beyond; a range of 0 is silent.
float ViewVolume(float x, float y, float cameraXValue, float cameraYValue, float d) {
    if (!(d > 0.0f)) {
        return 0.0f;
    }
    return 1.0f - G_ClampFloat(G_Distance(x, y, cameraXValue, cameraYValue) / d, 0.0f, 1.0f);
}

// The pitch factor of world sounds: slow motion lowers it, the
// invulnerability power-up raises it.
float PitchFactor() {
    uint32_t now = gameClocks[CLOCK_REAL];
    if (gameTimeScale == 1.0f) {
        bool focusing = G_TimeAhead(mapFocusEnd, now);
        int32_t remaining = (int32_t)(sndInvulnerableEnd - now);
        if (!focusing && remaining > 0) {
            return remaining < 1000 ? 1.0f + (float)remaining / 1000.0f : 2.0f;
        }
        return 1.0f;
    }
    // A time scale of 0 or below has no rate to follow.
    return gameTimeScale > 0.0f ? 1.0f / gameTimeScale : 1.0f;
}

}  // namespace

float Snd_DistanceVolume(float x, float y, float range) {
    float d = range * 900.0f;
    if (glViewIndex < 1) {
        float v = ViewVolume(x, y, (float)cameraX, (float)cameraY, d);
        sndViewVolumes[0] = v;
        sndViewVolumes[1] = v;
        return v;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    float second = ViewVolume(x, y, (float)cameraX2, (float)(cameraY2 - 150), d);
    if (playerDying[0]) {
        second *= G_TimeFadeOut(playerDeathTime[0], now, 0, 2000);
    }
    float first = ViewVolume(x, y, (float)cameraX, (float)(cameraY - 150), d);
    if (playerDying[1]) {
        first *= G_TimeFadeOut(playerDeathTime[1], now, 0, 2000);
    }
    sndViewVolumes[0] = first;
    sndViewVolumes[1] = second;
    return first > second ? first : second;
}

float Snd_BlendViews(float first, float second) {
    float a = sndViewVolumes[0];
    float b = sndViewVolumes[1];
    if (a <= 0.0f) {
        return second;
    }
    if (b <= a) {
        return first;
    }
    float w = b - a < 0.3f ? G_ClampFloat((b - a) / 0.3f, 0.0f, 1.0f) : 1.0f;
    return (1.0f - w) * first + w * second;
}

float Snd_Pan(float x) {
    float pan = G_ClampFloat((x - (float)cameraX) / 900.0f, -1.0f, 1.0f);
    if (glViewIndex < 1) {
        return pan;
    }
    float second = G_ClampFloat((x - (float)cameraX2) / 900.0f, -1.0f, 1.0f);
    return Snd_BlendViews(pan, second);
}

float Snd_DuckFactor() {
    uint32_t now = sysRealClock;
    float duck = 0.0f;
    if (G_TimeAhead(sndVoiceEnd, now)) {
        duck = G_TimeFadeOut(sndVoiceEnd, now, 0, 200);
        if (G_TimeAhead(sndVoiceRampEnd, now)) {
            float ramp = 1.0f - G_TimeFadeOut(sndVoiceRampEnd, now, 0, 150);
            duck = ramp < duck ? ramp : duck;
        }
    }
    return 1.0f - 0.4f * duck;
}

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
        if (channel.outdoorOnly) {
            volume = G_ClampFloat(volume * themeOutdoor, 0.0f, 1.0f);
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
    sndPitchFactor = PitchFactor();
    OS_SoundSetGroupVolume(sndGroups[SND_GROUP_EFFECTS], Snd_DuckFactor() * sndMasterVolume * sndSoundVolume);
    Snd_UpdateLoops();
    for (int32_t i = 0; i < SND_CHANNELS; i++) {
        Snd_UpdateChannel(i);
    }
    if (sndAmbienceActive) {
        Snd_UpdateAmbience();
    }
    if (G_TimeAhead(sndStingEnd, gameClocks[CLOCK_REAL]) || sndMusicActive) {
        Snd_UpdateMusic(false);
    }
    OS_SoundUpdate();
}

PLIXO_GAME_END
