// The visible side of firing: tracers and shot beams, sparks where a beam
// ends, the muzzle flash with its light core, shell casings, muzzle smoke
// (bubbles under water), the light growing at a charging muzzle and the
// trail of an expiring projectile.
#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

// Turns firing events into entries of the shared effect pools: beams, particles, light-only
// explosions, lights and flashes. The functions that draw a beam ask for room first and drop their
// whole effect when there is none, sparks included. The particle functions fill one Particle and
// spawn it repeatedly, changing fields between spawns, so a value set early carries over into
// later ones. At the muzzle, the water found there decides between bubbles and smoke.
PLIXO_GAME_BEGIN

namespace {

// FX_BeamSparks reads the newest beam back after adding it, so room has to be certain before the
// add.
bool BeamRoom() {
    return numFxBeams < FX_MAX_BEAMS;
}

// A bubble of the muzzle effects: a first one at the muzzle's own speed,
// then small ones drifting along the barrel.
void MuzzleBubble(Particle* p, float size, int32_t layer) {
    p->kind = FX_TEX_BUBBLE;
    p->baseSize = size;
    p->endTime = 1000 + (uint32_t)FX_Random(200);
    FX_SpawnParticle(p, layer, 1.0f, false);
}

}  // namespace

void FX_BulletTracer(Vec2 from, Vec2 to, float r, float g, float b, float width, int32_t time) {
    if (!BeamRoom()) {
        return;
    }
    // Very short or long times are pulled into range: 50 becomes 100 and 800 becomes 500.
    FX_AddBeam(from.x, from.y, to.x, to.y, 90.0f, -1, r, g, b, width, 1, G_ClampInt(time, 100, 500));
}

void FX_ShotBeam(Vec2 from, float x2, float y2, float impactAngle, int32_t material) {
    if (!BeamRoom()) {
        return;
    }
    FX_AddBeam(from.x, from.y, x2, y2, impactAngle, material, 1.0f, 0.8f, 0.4f, 0.05f, -1, 80);
}

void FX_BeamSparks(int32_t column, float x1, float y1, float x2, float y2, float r, float g, float b, float width,
                   uint8_t sparks, int32_t mode) {
    if (!BeamRoom()) {
        return;
    }
    // Mode 2 gets the long time at any width, mode 0 only from width 1.0 up. Mode 0 at width 0.5
    // gives 200, and so does mode 1 at width 3.
    int32_t time = (mode == 2 || (mode == 0 && width >= 1.0f)) ? 500 : 200;
    FX_AddBeam(x1, y1, x2, y2, 90.0f, -1, r, g, b, width, mode, time);
    if (!sparks) {
        return;
    }
    // Thrown back along the beam from its end.
    float back = fxBeams[numFxBeams - 1].angle - 180.0f;
    // A negative column stands for an unknown one. It is looked up from the beam's end, because
    // the water is tested there.
    if (column < 0) {
        column = Map_VisColumn(x2);
    }
    Particle p = FX_EmptyParticle();
    p.water = G_WaterAt({x2, y2}, column);
    G_SetColor(p.colour, r, g, b);
    p.kind = FX_KIND_STREAK_BEAM;
    p.baseSize = width * 5.0f;
    for (int32_t i = 0; i < 3; i++) {
        // A fan of about 30 degrees to either side of the way back. For a beam at angle 90, back
        // is -90 and the fan starts at -120.
        float a = back - 30.0f + (float)FX_Random(60);
        p.rotation = a;
        FX_SetParticleVelocity(&p, a, (float)(3 + FX_Random(8)));
        p.x = x2;
        p.y = y2;
        p.endTime = 800 + (uint32_t)FX_Random(200);
        FX_SpawnParticle(&p, 1, 1.0f, false);
    }
}

void FX_MuzzleFlash(int32_t column, Vec2 muzzle, float angle, bool mirrored, bool back, float size) {
    Particle p = FX_EmptyParticle();
    FX_SetParticleVelocity(&p, angle, mirrored ? -1.0f : 1.0f);
    p.vx += (float)(FX_Random(4) - 2) * 0.05f;
    p.vy += (float)(FX_Random(4) - 2) * 0.05f;
    int32_t layer = back ? 0 : 1;
    p.water = G_WaterAt(muzzle, column);
    p.x = muzzle.x;
    p.y = muzzle.y;
    if (G_IsEntityRef(p.water)) {
        // The large bubble goes first because it uses the jittered velocity set above, which the
        // loop then overwrites.
        MuzzleBubble(&p, 1.0f, layer);
        float along = 0.4f * G_FlipFloat(glSinCosTable[G_AngleIndex(angle)][0], mirrored);
        for (int32_t i = 0; i < 3; i++) {
            p.vx = (float)(2 - FX_Random(4)) * 0.05f + along;
            p.vy = 0.0f;
            MuzzleBubble(&p, 0.5f, layer);
        }
    } else {
        p.kind = FX_TEX_SMOKE1;
        p.colour[0] = 1.0f;
        p.flip = (uint8_t)FX_RandomBit();
        p.endTime = 500 + (uint32_t)FX_Random(100);
        // The size is flat between 1 and 2, then jumps: 0.5 gives 1.6, 1.5 gives 2.1 and 2 gives
        // 4.1.
        p.baseSize = G_ClampFloat(size, 0.0f, 1.0f) + 1.1f + (size >= 2.0f ? size : 0.0f);
        FX_SpawnParticle(&p, layer, 1.0f, false);
    }
    // The light core is added under water as well, and takes the size unclamped.
    Explosion core = {};
    core.endTime = 100;
    core.lightOnly = 1;
    core.x = muzzle.x;
    core.y = muzzle.y;
    core.size = size;
    FX_AddExplosion(core, false, 0);
}

void FX_MuzzleSmoke(int32_t column, Vec2 muzzle, float angle, const EntityLight& light, bool mirrored) {
    Particle p = FX_EmptyParticle();
    p.water = G_WaterAt(muzzle, column);
    bool wet = G_IsEntityRef(p.water);
    // Rolled once, so the three main puffs share one life, while each small bubble below rolls its
    // own.
    uint32_t life;
    if (wet) {
        life = 1000 + (uint32_t)FX_Random(200);
        p.baseSize = 1.0f;
    } else {
        life = 550 + (uint32_t)FX_Random(100);
        p.colour[0] = 1.0f;
        p.flip = (uint8_t)FX_RandomBit();
        p.baseSize = 1.3f;
    }
    int32_t kind = wet ? FX_TEX_BUBBLE : FX_TEX_SMOKE1;
    const float angles[3] = {angle - 25.0f, angle + 25.0f, angle};
    const float speeds[3] = {-1.2f, -1.2f, -1.4f};
    for (int32_t i = 0; i < 3; i++) {
        p.kind = kind;
        p.x = muzzle.x;
        p.y = muzzle.y;
        p.endTime = life;
        FX_SetParticleVelocity(&p, angles[i], G_FlipFloat(speeds[i], mirrored));
        // Only the middle puff is larger. It has to be the last pass, since the size stays in the
        // shared particle.
        if (i == 2 && !wet) {
            p.baseSize = 1.6f;
        }
        FX_SpawnParticle(&p, 1, 1.0f, false);
    }
    if (wet) {
        for (int32_t i = 0; i < 5; i++) {
            p.kind = FX_TEX_BUBBLE;
            p.x = muzzle.x;
            p.y = muzzle.y;
            p.baseSize = 0.5f;
            p.endTime = 1000 + (uint32_t)FX_Random(200);
            // The speeds run from 0.6 to 1.4 in steps of 0.2, which strings the bubbles out. They
            // are positive where those above are negative, hence the inverted flip to send them
            // the same way.
            FX_SetParticleVelocity(&p, angle - 5.0f + (float)FX_Random(10), G_FlipFloat(0.6f + 0.2f * (float)i,
                                                                                         !mirrored));
            FX_SpawnParticle(&p, 1, 1.0f, false);
        }
    }
    // Three glow streaks, each a step further along from the last.
    Particle s = FX_EmptyParticle();
    s.water = p.water;
    G_SetColor(s.colour, light.r, light.g, light.b);
    s.baseSize = 1.0f;
    s.x = muzzle.x;
    s.y = muzzle.y;
    for (int32_t j = 0; j <= 20; j += 10) {
        float a = angle - 10.0f + (float)j;
        s.kind = FX_KIND_STREAK;
        FX_SetParticleVelocity(&s, a, mirrored ? 1.2f : -1.2f);
        // A negative speed at angle a travels towards a + 180, so the unmirrored streak is turned
        // to lie along its path.
        s.rotation = mirrored ? a : a + 180.0f;
        // The position is not reset between passes, so the steps add up.
        s.x -= s.vx;
        s.y += s.vy;
        s.endTime = 200 + (uint32_t)FX_Random(100);
        FX_SpawnParticle(&s, 1, 1.0f, false);
    }
}

void FX_MuzzleLight(Vec2 muzzle, float elapsed, int32_t duration, const EntityLight& light, float intensity) {
    // A charge of no length is complete at once: full size, not a division
    // by nothing.
    float q = duration > 0 ? elapsed / (float)duration : 1.0f;
    // Light and flash grow together: at 300 of 600 elapsed, q is 0.5, giving 0.165 and 9. Only the
    // flash flickers.
    FX_AddLight(muzzle.x, muzzle.y, 0.33f * q, light.r, light.g, light.b, intensity);
    FX_AddFlash(muzzle.x, muzzle.y, 1.0f, 18.0f * q, light.r, light.g, light.b, intensity * fxFlicker, 1);
}

void FX_ExpireTrail(int32_t, const Entity& e, float x, float y) {
    if (!BeamRoom()) {
        return;
    }
    float length = FX_TrailLength(e, e);
    // Along the way the projectile flew: its own angle (the drawing angle
    // of a non-model projectile holds only an offset).
    const float* dir = glSinCosTable[G_AngleIndex(e.angle)];
    // The second light colours and sizes the trail when the entity has more than one.
    const EntityLight& light = e.lightCount > 1 ? e.lights[1] : e.lights[0];
    // The beam ends at the given point and starts one trail length behind it.
    FX_AddBeam(x - length * dir[0], y - length * dir[1], x, y, 90.0f, -1, light.r, light.g, light.b, light.size, 4,
               200);
}

PLIXO_GAME_END
