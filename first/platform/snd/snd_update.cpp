// The first game's part of the per-frame sound update: the power-up pitch,
// distance and pan from the one camera, the theme's factor and the music
// with its queued change.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

// Overdose slows the world's sounds to a quarter, invulnerability doubles
// their pitch; each eases back to normal over its last second. A camera
// focus holds the world and the pitch with it.
float Snd_PitchFactor() {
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

float Snd_DistanceVolume(float x, float y, float range) {
    float d = range * 900.0f;
    // A range of 0 (or less) is never heard.
    if (!(d > 0.0f)) {
        return 0.0f;
    }
    return 1.0f - G_ClampFloat(G_Distance(x, y, (float)cameraX, (float)cameraY) / d, 0.0f, 1.0f);
}

float Snd_Pan(float x) {
    return G_ClampFloat((x - (float)cameraX) / 900.0f, -1.0f, 1.0f);
}

float Snd_ThemeVolume() {
    return sndOutdoorLevel;
}

void Snd_UpdateSong() {
    // A change queued while no song plays still has to start.
    if (sndMusicActive || sndMusicQueueMode > 0) {
        Snd_UpdateMusic();
    }
}

PLIXO_GAME_END
