// The sequel's part of the per-frame sound update: distance volume and pan
// from one or two cameras, voice ducking, the pitch of slow motion and
// invulnerability, the outdoor factor and the music with its sting.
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

}  // namespace

// The pitch factor of world sounds: slow motion lowers it, the
// invulnerability power-up raises it.
float Snd_PitchFactor() {
    uint32_t now = gameClocks[CLOCK_REAL];
    if (gameTimeScale == 1.0f) {
        bool focusing = G_TimeAhead(gameFocusEndTime, now);
        int32_t remaining = (int32_t)(sndInvulnerableEnd - now);
        if (!focusing && remaining > 0) {
            return remaining < 1000 ? 1.0f + (float)remaining / 1000.0f : 2.0f;
        }
        return 1.0f;
    }
    // A time scale of 0 or below has no rate to follow.
    return gameTimeScale > 0.0f ? 1.0f / gameTimeScale : 1.0f;
}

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

float Snd_ThemeVolume() {
    return themeOutdoor;
}

void Snd_UpdateEffectsGroup() {
    OS_SoundSetGroupVolume(sndGroups[SND_GROUP_EFFECTS], Snd_DuckFactor() * sndMasterVolume * sndSoundVolume);
}

void Snd_UpdateSong() {
    if (G_TimeAhead(sndStingEnd, gameClocks[CLOCK_REAL]) || sndMusicActive) {
        Snd_UpdateMusic(false);
    }
}

PLIXO_GAME_END
