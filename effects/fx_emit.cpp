// Particle set-ups both games' emitters share: a velocity along an angle,
// the blood spurt and gibs at a hit body, the throw of a gib or piece out
// of a point, and shell casings.
#include <cmath>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Fills in particle records for blood, gibs, thrown pieces and shell casings, with random picks
// varying where they start and how they move. The blood and casing emitters build their records
// and hand them to FX_SpawnParticle, while the velocity and gore helpers only alter the caller's
// record and leave spawning to it.
PLIXO_GAME_BEGIN

void FX_SetParticleVelocity(Particle* p, float angle, float speed) {
    const float* dir = glSinCosTable[G_AngleIndex(angle)];
    p->vx = speed * dir[0];
    p->vy = speed * dir[1];
}

void FX_BloodBurst(int32_t column, float x, float y, bool mirrored) {
    Particle p = FX_EmptyParticle();
    p.kind = FX_TEX_BLOOD;
    // FX_Random(2) gives 0 or 1, so the spurt starts at x + 1 or x, and likewise in y.
    p.x = x + 1.0f - (float)FX_Random(2);
    p.y = y + 1.0f - (float)FX_Random(2);
    p.vx = mirrored ? -0.5f : 0.5f;
    p.flip = mirrored ? 1 : 0;
    p.baseSize = 1.0f;
    p.endTime = 200;
    p.water = G_WaterAt({p.x, p.y}, column);
    FX_SpawnParticle(&p, 1, 1.0f, false);
    Particle g = FX_EmptyParticle();
    g.kind = FX_TEX_GIBS1;
    g.x = x;
    g.y = y;
    g.baseSize = 1.0f;
    g.water = G_WaterAt({x, y}, column);
    // One record serves both gibs, so speed, flip and end time are drawn afresh on each pass.
    for (int32_t i = 0; i < 2; i++) {
        g.vx = G_FlipFloat(FX_BurstGibSpeed(), mirrored);
        g.vy = (float)FX_Random(512) / 100.0f;
        g.flip = g.vx < 0.0f ? 1 : 0;
        g.endTime = (uint32_t)FX_RandomBetween(800, 999);
        FX_SpawnParticle(&g, FX_RandomBit(), 1.0f, false);
    }
}

// Writes position and velocity in place and returns a copy; the other fields stay as the caller
// set them.
Particle FX_GoreParticle(Particle* p, float x, float y, int32_t lift, int32_t index, bool explosive) {
    p->x = x + FX_ScatterOffset(FX_Random(23));
    p->y = y + FX_ScatterOffset(FX_Random(23));
    p->vx = (float)(FX_Random(511) - 255) * 0.01f;
    float g = G_CurrentTheme().gravity;
    // With gravity 0.5 the pick is 0 to 610, a vy of 0 to 6.1 before lift.
    p->vy = (float)FX_Random(G_FloatToInt(g * 200.0f + 511.0f)) / 100.0f + (float)lift;
    if (explosive) {
        // The bonuses add up: index 20 gets 1.7 across and 1.6 on vy, lift included.
        p->vx *= 1.3f + (index >= 12 ? 0.2f : 0.0f) + (index >= 20 ? 0.2f : 0.0f);
        p->vy *= 1.0f + (index >= 12 ? 0.4f : 0.0f) + (index >= 20 ? 0.2f : 0.0f);
    }
    return *p;
}

void FX_EjectShells(int32_t column, Vec2 point, float angle, int32_t shellType, int32_t count, bool back,
                    bool reverse) {
    // Only the two casing pictures exist; a definition naming another has
    // no casing to throw.
    if (shellType < 1 || shellType > 2) {
        return;
    }
    float offset = (float)(reverse ? 270 + FX_Random(15) : 120 + FX_Random(15));
    // Mirrors the throw: angle 0 with offset 120 gives 120, angle 180 gives 60.
    if (angle > 90.0f) {
        offset = -offset;
    }
    float d = angle + offset;
    const float* dir = glSinCosTable[G_AngleIndex(d)];
    Particle p = FX_EmptyParticle();
    p.x = point.x;
    p.y = point.y;
    p.baseSize = 1.0f;
    p.vx = 2.0f * dir[0];
    p.vy = 6.0f * dir[1];
    p.water = G_WaterAt(point, column);
    int32_t layer = back ? 0 : 1;
    // No layer holds more casings than its records.
    count = G_ClampInt(count, 0, FX_MAX_PARTICLES);
    // The damping compounds through the shared record: a third casing has vx at 0.343 in back,
    // 0.81 otherwise.
    for (int32_t i = 0; i < count; i++) {
        if (back) {
            p.vx *= 0.7f;
        } else if (i > 0) {
            p.vx *= 0.9f;
            p.vy *= 0.9f;
        }
        p.kind = FX_TEX_SHELL1 + shellType - 1;
        p.endTime = 2000;
        p.flip = p.vx > 0.0f ? 1 : 0;
        p.rotation = d - 115.0f + (float)FX_Random(25);
        FX_SpawnParticle(&p, layer, 1.0f, false);
    }
}

PLIXO_GAME_END
