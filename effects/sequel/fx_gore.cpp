// Blood and gibs: the speed of a hit body's gibs, one flying gib or clot,
// the blood splash with its splats, and the two gore bursts of a
// definition's GORE_BLOOD and GORE_GIBS effects.
#include "effects/effects.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// Sets one gib up around the point and throws it into layer 0 or 1, in the
// water it lands in.
void ThrowGib(int32_t column, Particle p, float x, float y, int32_t index, bool explosive) {
    Particle q = FX_GoreParticle(&p, x, y, explosive ? 4 : 5, index, explosive);
    q.water = G_WaterAt({q.x, q.y}, column);
    q.flip = q.vx < 0.0f ? 1 : 0;
    FX_SpawnParticle(&q, FX_RandomBit(), 1.0f, false);
}

}  // namespace

float FX_BurstGibSpeed() {
    return 1.0f + (float)FX_Random(20) * 0.1f;
}

float FX_ScatterOffset(int32_t random) {
    return (float)random - 12.0f;
}

void FX_BloodSplash(int32_t column, float x, float y, bool reduced) {
    Particle p = FX_EmptyParticle();
    G_SetColor(p.colour, 1.0f, 0.0f, 0.0f);
    // A ring of drops.
    for (int32_t i = 0; i < 15; i++) {
        p.kind = FX_TEX_LIQUID1;
        p.x = x + 12.0f - (float)FX_Random(23);
        p.y = y + 12.0f - (float)FX_Random(23);
        float a = (float)(24 * i + 5 - FX_Random(10));
        p.rotation = a - 90.0f;
        float speed = 2.0f + (float)FX_Random(100) * 0.01f + (i > 7 ? 2.0f : 0.0f);
        p.baseSize = i > 7 ? 0.7f : 1.0f;
        FX_SetParticleVelocity(&p, a, speed);
        p.endTime = 200 + (uint32_t)FX_Random(100);
        p.flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
    // Splats, one into each layer in turn.
    int32_t splats = reduced ? 1 : 3;
    for (int32_t i = 0; i < splats; i++) {
        p.kind = FX_TEX_BLOODMESS;
        p.x = x + 24.0f - (float)FX_Random(48);
        p.y = y + (float)FX_Random(32);
        p.water = G_WaterAt({p.x, p.y}, column);
        p.vx = p.vy = 0.0f;
        p.baseSize = 1.0f;
        p.endTime = (uint32_t)(FX_Random(32768) & 550);
        p.flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(&p, i, 1.0f, false);
    }
    // Four heavy drops, one per quarter.
    for (int32_t k = 0; k < 4; k++) {
        p.kind = FX_TEX_LIQUID3;
        p.x = x - 12.0f + (float)FX_Random(23);
        p.y = y - 12.0f + (float)FX_Random(23);
        float a = (float)(90 * k + FX_Random(45) + 5 - FX_Random(10));
        p.rotation = a - 90.0f;
        FX_SetParticleVelocity(&p, a, 2.0f + (float)FX_Random(100) * 0.01f);
        p.baseSize = 1.0f;
        p.endTime = 400 + (uint32_t)FX_Random(300);
        p.flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
}

void FX_GoreBlood(int32_t column, float x, float y, float scale, bool explosive, bool reduced) {
    int32_t n = G_FloatToInt(12.0f * scale);
    if (reduced) {
        n /= 3;
    }
    n = G_ClampInt(n, 1, 96);
    for (int32_t i = 0; i < n; i++) {
        Particle p = FX_EmptyParticle();
        p.kind = FX_TEX_GIBS1;
        p.endTime = 1500 + (uint32_t)FX_Random(500);
        p.baseSize = 1.0f - (float)FX_Random(50) * 0.01f;
        ThrowGib(column, p, x, y, i, explosive);
    }
    FX_BloodSplash(column, x, y, reduced);
}

void FX_GoreGibs(int32_t column, float x, float y, float scale, bool explosive) {
    int32_t n = G_ClampInt((explosive ? 24 : 0) + G_FloatToInt(12.0f * scale), 1, 96);
    for (int32_t i = 0; i < n; i++) {
        Particle p = FX_EmptyParticle();
        if (i < 2) {
            p.kind = FX_TEX_GIBS2;
            p.endTime = 2000;
            p.baseSize = 1.0f;
        } else {
            p.kind = FX_TEX_GIBS1;
            p.endTime = 1500 + (uint32_t)FX_Random(500);
            p.baseSize = 1.0f - (float)FX_Random(30) * 0.01f - (i >= 24 ? 0.2f : 0.0f);
        }
        ThrowGib(column, p, x, y, i, explosive);
    }
    FX_BloodSplash(column, x, y, false);
}

PLIXO_GAME_END
