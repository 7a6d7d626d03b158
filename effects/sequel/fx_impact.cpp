// What a shot, a beam or a missile leaves where it hits: smoke (bubbles
// under water), rubble or sparks by the surface, a short light core, and a
// hit on whatever lies exactly at the point.
#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "platform/util/util.h"
#include "world/map.h"

// Turns a hit into particles and lights, with damage dealt first where the hit calls for it. One
// Particle record is filled and passed to FX_SpawnParticle several times; that call stores a copy
// but also turns the record's endTime from a lifetime in milliseconds into a clock time, so a new
// lifetime is set before each spawn. The surface angle less 90 degrees is the main direction in
// which fragments leave, and water at a point 2 units to the side of the hit decides about
// bubbles.
PLIXO_GAME_BEGIN

namespace {

void HitAtPoint(int32_t column, float x, float y) {
    G_RadiusDamage(column, {x, y}, 0.0f, true, false, true, false);
}

// Four bubbles of an impact under water: one along the direction, three
// small ones drifting.
void ImpactBubbles(Particle* p, float d, float rotation) {
    p->kind = FX_TEX_BUBBLE;
    p->flip = 0;
    p->rotation = rotation;
    p->baseSize = 1.0f;
    p->endTime = 700 + (uint32_t)FX_Random(200);
    FX_SpawnParticle(p, FX_RandomBit(), 1.0f, false);
    // The small bubbles keep 40% of the sideways part of the first one's speed of 1.2: along d = 0
    // that is 0.48, and straight up it is about 0.
    float drift = 0.4f * 1.2f * glSinCosTable[G_AngleIndex(d)][0];
    for (int32_t i = 0; i < 3; i++) {
        p->kind = FX_TEX_BUBBLE;
        p->baseSize = 0.5f;
        // No rise is set here: FX_UpdateParticle adds 0.005 per millisecond to a bubble's vy up to
        // 2, which from 0 takes 400 ms.
        p->vy = 0.0f;
        p->vx = (float)(2 - FX_Random(4)) * 0.05f + drift;
        p->endTime = 700 + (uint32_t)FX_Random(200);
        FX_SpawnParticle(p, FX_RandomBit(), 1.0f, false);
    }
}

// Two puffs of smoke along the direction, or bubbles under water. The
// second puff, further out and slower, fades in.
void SmokeOrBubbles(int32_t column, float d, Vec2 at, uint32_t life1, uint32_t life2, int32_t spread) {
    Particle p = FX_EmptyParticle();
    FX_SetParticleVelocity(&p, d, 1.2f);
    p.vx += (float)(2 - FX_Random(4)) * 0.05f;
    p.vy += (float)(2 - FX_Random(4)) * 0.05f;
    p.water = G_WaterAt(at, column);
    p.x = at.x;
    p.y = at.y;
    if (G_IsEntityRef(p.water)) {
        ImpactBubbles(&p, d, 0.0f);
        return;
    }
    p.kind = FX_TEX_SMOKE1;
    p.colour[0] = 1.0f;
    p.flip = (uint8_t)FX_RandomBit();
    p.baseSize = 1.0f;
    p.endTime = life1;
    FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    p.kind = FX_TEX_SMOKE1;
    // The first puff's velocity, jitter included, places the second: at speed 1.2 it starts about
    // 19 units out and then moves at 0.36.
    p.x = at.x + 16.0f * p.vx;
    p.y = at.y + 16.0f * p.vy;
    p.vx *= 0.3f;
    p.vy *= 0.3f;
    p.baseSize = 2.0f;
    p.endTime = life2 + (uint32_t)FX_Random(spread);
    // With the fade-in flag, alpha climbs from 0 to its peak at half the life and falls again; a
    // life of 1000 ms peaks at 500.
    FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, true);
}

// A short light of an impact; tinted cores keep their colour.
void LightCore(float x, float y, uint32_t life, float size, bool tinted, const float* colour) {
    Explosion core = {};
    core.endTime = life;
    core.lightOnly = 1;
    core.glowSprite = tinted ? 1 : 0;
    if (colour) {
        G_SetColor(core.colour, colour[0], colour[1], colour[2]);
    }
    core.size = size;
    core.x = x;
    core.y = y;
    FX_AddExplosion(core, false, 0);
}

// Three glow streaks scattered from a point, each starting a little further
// out from the one before.
void ScatterStreaks(float x, float y, const float* colour, float size, bool anyDirection, float angle) {
    Particle p = FX_EmptyParticle();
    G_SetColor(p.colour, colour[0], colour[1], colour[2]);
    p.baseSize = size;
    p.x = x;
    p.y = y;
    for (int32_t i = 0; i < 3; i++) {
        // The bounded case starts 60 degrees short of angle - 90 and spreads over about 120, so
        // angle 90 gives roughly -60 to 60.
        float e = anyDirection ? (float)FX_Random(359) : angle - 150.0f + (float)FX_Random(120);
        const float* dir = glSinCosTable[G_AngleIndex(e)];
        p.kind = FX_KIND_STREAK;
        p.x += 5.0f * dir[0];
        p.y += 5.0f * dir[1];
        FX_SetParticleVelocity(&p, e, (float)FX_Random(10) * 0.1f);
        p.rotation = e;
        p.endTime = 100 + (uint32_t)FX_Random(200);
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
}

// The shield's bubble jitter: 0 or 0.2 from a bitwise mix of two draws.
float ShieldJitter() {
    int32_t r1 = FX_Random(32768);
    int32_t r2 = FX_Random(32768);
    // The mask leaves just bit 2, so the mix is 0 or 4. A draw r1 of 1 gives 1 & 4 = 0 whatever r2
    // is; r1 of 3 gives -1, with all bits set, and r2 decides. The jitter is never negative.
    return 0.05f * (float)((2 - r1) & r2 & 4);
}

}  // namespace

void FX_BulletImpact(int32_t column, float x, float y, float angle, bool mirrored, int32_t material,
                     bool damage) {
    if (damage) {
        HitAtPoint(column, x, y);
    }
    float d = angle - 90.0f;
    Vec2 at = {mirrored ? x + 2.0f : x - 2.0f, y};
    SmokeOrBubbles(column, d, at, 400, 1000, material == 1 ? 300 : 0);
    LightCore(x, y, 90, 0.05f, false, nullptr);
    Particle p = FX_EmptyParticle();
    p.x = x;
    p.y = y;
    if (material == 1) {
        p.baseSize = 0.5f;
        for (int32_t i = 0; i < 10; i++) {
            p.kind = FX_TEX_RUBBLE;
            p.flip = (uint8_t)FX_RandomBit();
            p.x = x;
            p.y = y;
            // Rubble shrinks over its last 1000 ms, so a piece born with 800 ms is drawn at about
            // 0.8 of its base size from its first update.
            p.endTime = 800 + (uint32_t)FX_Random(200);
            // Eight pieces fly within about 12 degrees of d at speeds up to about 10; the last two
            // go anywhere at about 1 to 2.
            if (i < 8) {
                FX_SetParticleVelocity(&p, d + 12.0f - (float)FX_Random(24), (float)FX_Random(100) * 0.1f);
            } else {
                FX_SetParticleVelocity(&p, (float)FX_Random(360), 1.0f + (float)FX_Random(10) * 0.1f);
            }
            FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
        }
        return;
    }
    G_SetColor(p.colour, 1.0f, 0.7f, 0.0f);
    p.baseSize = 0.5f;
    for (int32_t i = 0; i < 3; i++) {
        // Materials other than -1 get a 45 degree fan centred almost on d: angle 90 gives 22 down
        // to about -23.
        float e = material == -1 ? (float)FX_Random(360) : angle - 68.0f - (float)FX_Random(45);
        p.kind = FX_KIND_STREAK;
        p.rotation = e;
        FX_SetParticleVelocity(&p, e, 2.5f);
        p.x = x;
        p.y = y;
        p.endTime = 100 + (uint32_t)FX_Random(100);
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
}

void FX_ShieldImpact(int32_t column, float x, float y, float angle, bool mirrored) {
    Vec2 at = {mirrored ? x + 2.0f : x - 2.0f, y};
    int32_t water = G_WaterAt(at, column);
    float d = angle - 90.0f;
    if (G_IsEntityRef(water)) {
        Particle p = FX_EmptyParticle();
        p.water = water;
        FX_SetParticleVelocity(&p, d, 1.2f);
        p.vx += ShieldJitter();
        p.vy += ShieldJitter();
        p.x = at.x;
        p.y = at.y;
        p.kind = FX_TEX_BUBBLE;
        p.rotation = d;
        p.baseSize = 1.0f;
        p.endTime = 700 + (uint32_t)FX_Random(200);
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
        float drift = 0.4f * 1.2f * glSinCosTable[G_AngleIndex(d)][0];
        for (int32_t i = 0; i < 3; i++) {
            p.kind = FX_TEX_BUBBLE;
            p.baseSize = 0.5f;
            p.vy = 0.0f;
            p.vx = ShieldJitter() + drift;
            p.endTime = 700 + (uint32_t)FX_Random(200);
            FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
        }
    }
    const float blue[3] = {0.0f, 0.5f, 1.0f};
    ScatterStreaks(x, y, blue, 0.6f, false, angle);
    const float glow[3] = {0.1f, 0.5f, 0.8f};
    Explosion core = {};
    core.endTime = 200;
    core.glowSprite = 1;
    G_SetColor(core.colour, glow[0], glow[1], glow[2]);
    core.size = 0.2f;
    core.x = mirrored ? x + 3.0f : x - 3.0f;
    core.y = y;
    FX_AddExplosion(core, false, 0);
}

void FX_Impact(int32_t column, float x, float y, float angle, bool mirrored, const Entity& e) {
    HitAtPoint(column, x, y);
    Vec2 at = {mirrored ? x + 2.0f : x - 2.0f, y};
    bool hit = e.lineHit != 0;
    // The flag holds back smoke and bubbles only when no line was hit; the streaks and lights
    // below come either way. Without a line hit the smoke goes straight up, at 90 degrees.
    if (!(G_DefOf(e).flags[DF_AI_REQUIRE_IMPACT] && !hit)) {
        SmokeOrBubbles(column, hit ? angle - 90.0f : 90.0f, at, 250, 900, 250);
    }
    int32_t lights = G_ClampInt(e.lightCount, 0, ENTITY_MAX_LIGHTS);
    // The second light, if there is one, colours the streaks; with no lights counted, the first
    // slot's colour is still used.
    const EntityLight& spark = lights > 1 ? e.lights[1] : e.lights[0];
    const float colour[3] = {spark.r, spark.g, spark.b};
    ScatterStreaks(x, y, colour, 0.6f, !hit, angle);
    for (int32_t j = 0; j < lights; j++) {
        const EntityLight& light = e.lights[j];
        const float c[3] = {light.r, light.g, light.b};
        LightCore(at.x, at.y, (uint32_t)(100 - 10 * j), G_ClampFloat(light.size, 0.01f, 0.2f), true, c);
    }
}

PLIXO_GAME_END
