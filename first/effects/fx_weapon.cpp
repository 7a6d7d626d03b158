// The first game's effects of firing and of being hit: muzzle puffs and
// lights, the back-blast smoke, the glow of a charging weapon, the blood
// burst of a hit body and shot impacts by surface material.
#include <cmath>

#include "effects/effects.h"
#include "first/effects/fx_bubbles.h"
#include "game/damage.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "render/render.h"

// Turns shots and hits into particles, lights and sounds. Each effect fills a particle template,
// looks up the liquid at its point and chooses bubbles when wet or smoke when dry. Surface impacts
// go by material to a blood burst, a shield effect or a bullet impact, which builds its puff first
// and throws rubble or sparks from the point the puff returns. Templates are reused between spawns
// because the spawner stores a copy, and their end time holds a life in milliseconds until the
// spawner adds the world clock.
PLIXO_GAME_BEGIN

namespace {

// The small shove a muzzle or impact puff gets on each axis.
float Jitter() {
    // A draw of 0 gives 0.1 and a draw of 3 gives -0.05.
    return (float)(2 - FX_Random(4)) * 0.05f;
}

// 0.2 about one time in four: the value-4 bit set both in 2 minus one
// random integer and in another.
float ImpactJitter() {
    int32_t a = 2 - (int32_t)OS_Random();
    int32_t b = (int32_t)OS_Random();
    return (a & 4) && (b & 4) ? 0.2f : 0.0f;
}

// Sample numbers run from first to first + variants - 1, so 5 and 3 choose among _5, _6 and _7.
// The clamp keeps the draw inside that run, and variants must be at least 1.
void PlayHit(float x, float y, const char* stem, int32_t first, int32_t variants) {
    char name[48];
    int32_t k = first + G_ClampInt(G_RandomInt(variants - 1), 0, variants - 1);
    snprintf(name, sizeof(name), "world/%s_%d", stem, (int)k);
    Snd_PlaySampleAt(x, y, Snd_GetSample(name, false, false), 0.5f);
}

}  // namespace

void FX_MuzzleFlash(int32_t column, Vec2 muzzle, float vx, float vy, bool behind, float strength) {
    // A strength that is not finite would spoil both the puff size and the recorded light, so it
    // counts as 0.
    if (!std::isfinite(strength)) {
        strength = 0.0f;
    }
    strength = fminf(strength, 16.0f);
    int32_t layer = behind ? 0 : 1;
    Particle p = FX_EmptyParticle();
    p.x = muzzle.x;
    p.y = muzzle.y;
    p.vx = vx + Jitter();
    p.vy = vy + Jitter();
    p.water = FX_WaterOf(muzzle.x, muzzle.y, column);
    if (G_IsEntityRef(p.water)) {
        FX_SpawnBubbles(p, {true, {1000, 1199}, 3, {1000, 1199}, true, layer, 1.0f},
                        [vx](float) { return Jitter() + 0.4f * vx; });
    } else {
        p.kind = FX_TEX_SMOKE;
        // The spawner moves a particle with a liquid reference of 0 or more from layer 1 to layer
        // 2, so a dry puff must carry -1.
        p.water = -1;
        // The size jumps once strength reaches 2: 0.5 gives 1.6, 1.5 gives 2.1 and 3 gives 5.1.
        p.baseSize = G_ClampFloat(strength, 0.0f, 1.0f) + 1.1f + (strength >= 2.0f ? strength : 0.0f);
        p.endTime = (uint32_t)FX_RandomBetween(500, 599);
        p.flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(&p, layer, 1.0f, false);
    }
    FX_LightRecord(muzzle.x, muzzle.y, 100, strength, false);
}

void FX_MuzzleSmoke(int32_t column, Vec2 muzzle, float angle, float vx, float vy, float r, float g, float b,
                    bool mirrored) {
    Particle p = FX_EmptyParticle();
    p.x = muzzle.x;
    p.y = muzzle.y;
    p.water = FX_WaterOf(muzzle.x, muzzle.y, column);
    bool wet = G_IsEntityRef(p.water);
    // Drawn anew for each puff, so puffs born together do not vanish together.
    auto puffLife = [wet]() { return (uint32_t)(wet ? FX_RandomBetween(1000, 1199) : FX_RandomBetween(550, 649)); };
    if (wet) {
        p.kind = FX_TEX_BUBBLE;
        p.baseSize = 1.0f;
    } else {
        p.kind = FX_TEX_SMOKE;
        p.water = -1;
        p.baseSize = 1.3f;
    }
    // Two puffs leave 25 degrees either side of the angle; the negative speed sends them
    // backwards, away from the shot.
    for (int32_t side = -1; side <= 1; side += 2) {
        FX_SetParticleVelocity(&p, angle + 25.0f * (float)side, -1.2f);
        p.endTime = puffLife();
        p.flip = wet ? 0 : (uint8_t)FX_RandomBit();
        FX_SpawnParticle(&p, 1, 1.0f, false);
    }
    float sv = mirrored ? -vx : vx;
    float svy = mirrored ? -vy : vy;
    p.vx = -1.4f * sv;
    p.vy = -1.4f * sv;
    if (!wet) {
        p.baseSize = 1.6f;
        p.flip = (uint8_t)FX_RandomBit();
    }
    p.endTime = puffLife();
    FX_SpawnParticle(&p, 1, 1.0f, false);
    // Under water five smaller bubbles follow at stepped speeds, from 0.6 to 1.4 of the horizontal
    // velocity and 0.8 to 1.6 of the vertical, so they string out instead of moving as a clump.
    if (wet) {
        p.baseSize = 0.5f;
        for (int32_t i = 0; i < 5; i++) {
            p.vx = (0.6f + 0.2f * (float)i) * -sv;
            p.vy = (0.8f + 0.2f * (float)i) * -svy;
            p.endTime = (uint32_t)FX_RandomBetween(1000, 1199);
            FX_SpawnParticle(&p, 1, 1.0f, false);
        }
    }
    Particle s = FX_EmptyParticle();
    s.kind = FX_KIND_STREAK;
    s.x = muzzle.x;
    s.y = muzzle.y;
    s.baseSize = 1.0f;
    G_SetColor(s.colour, r, g, b);
    // The start point carries over from one streak to the next, so the liquid is looked up again
    // each time. The rotations are the angle less 190, 180 and 170 degrees, a narrow fan about
    // straight back.
    for (int32_t i = 0; i < 3; i++) {
        s.x -= sv;
        s.y += svy;
        s.water = FX_WaterOf(s.x, s.y, column);
        s.rotation = angle - 190.0f + 10.0f * (float)i;
        FX_SetParticleVelocity(&s, s.rotation, 1.2f);
        s.endTime = (uint32_t)FX_RandomBetween(200, 299);
        FX_SpawnParticle(&s, 1, 1.0f, false);
    }
}

void FX_MuzzleLight(Vec2 point, float size, int32_t divisor, float r, float g, float b) {
    // A charge of no length has no glow to show.
    if (divisor == 0) {
        return;
    }
    float s = size / (float)divisor;
    // Tested before the clamp, which would otherwise turn an infinite quotient into an ordinary
    // 64.
    if (!std::isfinite(s) || !std::isfinite(point.x) || !std::isfinite(point.y)) {
        return;
    }
    // The bound also limits what is derived from it: at 64 the light gets 32 and the flash 1536. A
    // size of 200 over a divisor of 100 gives 2, hence 1 and 48.
    s = G_ClampFloat(s, -64.0f, 64.0f);
    FX_AddLight(point.x, point.y, s * 0.5f, r, g, b, 1.0f);
    FX_AddFlash(point.x, point.y, 1.0f, s * 24.0f, r, g, b, animPulse, 1);
}

float FX_BurstGibSpeed() {
    // 1, 1.4, 2.6 or 3: the random integer's bits of value 4 and 16.
    return (float)(OS_Random() & 20) * 0.1f + 1.0f;
}

// Returns the x it used, 2 units to the side of the hit as mirrored decides, so the caller can
// start its own pieces there. In liquid it makes bubbles and no cloud.
float FX_ImpactPuff(int32_t column, float x, float y, const float* dir, bool mirrored, const FxImpactPuff& puff) {
    auto jitter = [&puff]() { return puff.bulletJitter ? ImpactJitter() : Jitter(); };
    Particle p = FX_EmptyParticle();
    p.vx = 1.2f * dir[0] + jitter();
    p.vy = 1.2f * dir[1] + jitter();
    float sx = mirrored ? x + 2.0f : x - 2.0f;
    p.x = sx;
    p.y = y;
    p.baseSize = 1.0f;
    p.water = FX_WaterOf(sx, y, column);
    if (G_IsEntityRef(p.water)) {
        FX_SpawnBubbles(p, {true, {700, 899}, 3, {700, 899}, true, -1, 1.0f},
                        [&jitter, dir](float) { return jitter() + 0.48f * dir[0]; });
        return sx;
    }
    p.kind = FX_TEX_SMOKE;
    p.water = -1;
    p.endTime = puff.smokeLife;
    p.flip = (uint8_t)FX_RandomBit();
    FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    // The cloud starts 16 times the puff's velocity away, so this must run before the velocity is
    // cut to 0.3. With a velocity of 1.2 along x it lies 19.2 from the shifted point, or 16 from
    // the hit itself when clamped.
    if (puff.cloudFromHit) {
        p.x = x + G_ClampFloat(16.0f * p.vx, -16.0f, 16.0f);
        p.y = y + G_ClampFloat(16.0f * p.vy, -16.0f, 16.0f);
    } else {
        p.x = sx + 16.0f * p.vx;
        p.y = y + 16.0f * p.vy;
    }
    p.vx *= 0.3f;
    p.vy *= 0.3f;
    p.baseSize = 2.0f;
    p.endTime = puff.cloudLife + (uint32_t)FX_Random(puff.cloudSpread);
    // Fading in starts the cloud at alpha 0 and brings it to full at half its life, so it takes
    // over from the first puff.
    FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, true);
    return sx;
}

// A sparkKind of 1 throws rubble, -1 throws sparks in every direction, and other values throw
// sparks in a fan. The unnamed last argument has no effect.
void FX_BulletImpact(int32_t column, float x, float y, float angle, bool mirrored, int32_t sparkKind, bool) {
    G_RadiusDamage(Vec2{x, y}, 0.0f);
    float d = angle - 90.0f;
    const float* dir = glSinCosTable[G_AngleIndex(d)];
    FxImpactPuff puff = {true, 400, 1000, sparkKind == 1 ? 300 : 0, false};
    float sx = FX_ImpactPuff(column, x, y, dir, mirrored, puff);
    FX_LightRecord(x, y, 90, 0.05f, false);
    Particle q = FX_EmptyParticle();
    q.x = sx;
    q.y = y;
    q.water = FX_WaterOf(sx, y, column);
    if (sparkKind == 1) {
        q.kind = FX_TEX_RUBBLE;
        q.baseSize = 0.5f;
        for (int32_t i = 0; i < 10; i++) {
            // Eight pieces fly within about 12 degrees of the impact direction at widely varied
            // speeds; the last two go anywhere, slowly but never at rest.
            if (i < 8) {
                FX_SetParticleVelocity(&q, d + (float)(FX_Random(24) - 12), (float)FX_Random(100) * 0.1f);
            } else {
                FX_SetParticleVelocity(&q, (float)FX_Random(360), (float)FX_Random(10) * 0.1f + 1.0f);
            }
            q.endTime = (uint32_t)FX_RandomBetween(800, 999);
            q.flip = (uint8_t)FX_RandomBit();
            FX_SpawnParticle(&q, FX_RandomBit(), 1.0f, false);
        }
        return;
    }
    q.kind = FX_KIND_STREAK;
    q.baseSize = 0.5f;
    G_SetColor(q.colour, 1.0f, 0.7f, 0.0f);
    for (int32_t i = 0; i < 3; i++) {
        // Since d is angle - 90, the fan begins at d + 22 and reaches back to about d - 23, which
        // centres it on the impact direction.
        q.rotation = sparkKind == -1 ? (float)FX_Random(360) : angle - 68.0f - (float)FX_Random(45);
        FX_SetParticleVelocity(&q, q.rotation, 2.5f);
        q.endTime = (uint32_t)FX_RandomBetween(100, 199);
        FX_SpawnParticle(&q, FX_RandomBit(), 1.0f, false);
    }
}

// A negative material does nothing at all, while an unlisted positive one shows and plays nothing
// but still reaches the final damage call. Materials 3 and 4 differ only in their sounds: samples
// 5 to 7 against 1 to 4.
void FX_SurfaceImpact(int32_t column, float x, float y, float angle, int32_t material, bool mirrored) {
    if (material < 0) {
        return;
    }
    switch (material) {
    case 0:
        FX_BloodBurst(column, x, y, mirrored);
        break;
    case 1:
        PlayHit(x, y, "hit_concrete", 1, 4);
        FX_BulletImpact(column, x, y, angle, mirrored, 1, true);
        break;
    case 2:
        PlayHit(x, y, "hit_metal", 1, 4);
        FX_BulletImpact(column, x, y, angle, mirrored, 0, true);
        break;
    case 3:
        PlayHit(x, y, "hit_metal", 5, 3);
        FX_BulletImpact(column, x, y, angle, mirrored, -1, true);
        break;
    case 4:
        PlayHit(x, y, "hit_metal", 1, 4);
        FX_BulletImpact(column, x, y, angle, mirrored, -1, true);
        break;
    case 5:
        Snd_PlaySampleAt(x, y, Snd_GetSample("world/hit_shield", false, false), 0.5f);
        FX_Impact(column, x, y, angle, mirrored, true);
        break;
    default:
        break;
    }
    G_RadiusDamage(Vec2{x, y}, 0.0f);
}

PLIXO_GAME_END
