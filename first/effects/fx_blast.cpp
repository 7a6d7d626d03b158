// The first game's blasts: fire and plasma explosions with their sparks,
// smoke clouds (bubbles under water), electric sparks, shot impacts and
// teleport flashes, and the helpers every emitter shares.
#include <cmath>

#include "effects/effects.h"
#include "first/effects/fx_bubbles.h"
#include "game/damage.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

// Turns a blast, spark, impact or teleport into records for the shared particle and explosion
// lists. Each emitter fills one template, rolls the changing fields anew for each particle and
// hands it to FX_SpawnParticle or FX_AddExplosion; endTime carries a lifetime in milliseconds at
// that point. The larger emitters drop a strength that is not above zero and cap it before
// deriving counts and sizes from it. Screen flash and shake gather in the shared fxScreenFlash and
// fxShake.
PLIXO_GAME_BEGIN

namespace {

// A strength beyond this only makes sprites larger than any screen.
const float kMostStrength = 16.0f;

// Glow sparks flying out along random directions, in the liquid at the
// point (so under water they are slowed and stay below the surface).
void GlowSparks(int32_t column, int32_t count, float x, float y, float r, float g, float b, float size,
                int32_t lifeLow, int32_t lifeHigh, int32_t layer) {
    Particle p = FX_EmptyParticle();
    p.kind = FX_KIND_STREAK;
    p.x = x;
    p.y = y;
    // One lookup serves the whole burst because all sparks start at the same point; the loop rolls
    // only direction, speed and lifetime again.
    p.water = FX_WaterOf(x, y, column);
    G_SetColor(p.colour, r, g, b);
    p.baseSize = size;
    for (int32_t i = 0; i < count; i++) {
        p.rotation = (float)FX_Random(360);
        FX_SetParticleVelocity(&p, p.rotation, (float)FX_RandomBetween(8, 19));
        p.endTime = (uint32_t)FX_RandomBetween(lifeLow, lifeHigh);
        FX_SpawnParticle(&p, layer, 1.0f, false);
    }
}

int32_t WorldSample(const char* name) {
    return Snd_GetSample(name, false, false);
}

}  // namespace

// Adds an explosion that FX_DrawExplosions lights but draws no sprite or flash for. It still
// shrinks and fades like a visible one, since grow stays 0.
void FX_LightRecord(float x, float y, uint32_t lifetime, float scale, bool plasma) {
    Explosion e = {};
    e.x = x;
    e.y = y;
    e.endTime = lifetime;
    e.size = scale;
    e.lightOnly = 1;
    FX_AddExplosion(e, plasma, 0);
}

int32_t FX_WaterOf(float x, float y, int32_t column) {
    return G_WaterAt(Vec2{x, y}, column);
}

bool FX_InWater(float x, float y, int32_t column) {
    return G_IsEntityRef(FX_WaterOf(x, y, column));
}

// Adds to what earlier blasts left, so several small ones build up, each sum held at 2. A strength
// of 1 adds 0.3 flash and 0.5 shake; the negated test also turns away NaN.
void FX_ScreenPunch(float x, float y, float s) {
    if (!(s > 0.0f) || !G_InViewWindow(x, y) || sysPromo >= 2) {
        return;
    }
    fxScreenFlash = G_ClampFloat(fxScreenFlash + s * 0.3f, 0.0f, 2.0f);
    fxShake = G_ClampFloat(fxShake + s * 0.5f, 0.0f, 2.0f);
}

// Yields 1 to most for every input. NaN fails the first test and gives 1, and large or infinite
// values return before the cast, which would be undefined for them.
int32_t FX_CountOf(float value, int32_t most) {
    if (!(value >= 1.0f)) {
        return 1;
    }
    if (value >= (float)most) {
        return most;
    }
    return (int32_t)value;
}

void FX_Explosion(int32_t column, float x, float y, float s) {
    if (!(s > 0.0f)) {
        return;
    }
    s = fminf(s, kMostStrength);
    // Strength 1 gives n = 12 and m = 24 sparks; from strength 8 on both stand at 96.
    int32_t n = FX_CountOf(floorf(s * 12.0f), 96);
    int32_t m = G_ClampInt(2 * n, 1, 96);
    FX_ScreenPunch(x, y, s);
    Explosion e = {};
    e.x = x;
    e.y = y;
    e.endTime = (uint32_t)floorf(G_ClampFloat(s * 300.0f, 0.0f, 550.0f));
    e.size = s;
    FX_AddExplosion(e, false, 0);
    // At this strength the first lifetime has already reached its 550 ms cap, so the second,
    // growing fireball of double size lasts 1050 ms.
    if (s >= 1.85f) {
        e.endTime += 500;
        e.size = 2.0f * s;
        e.grow = 1;
        FX_AddExplosion(e, false, 0);
    }
    FX_Smoke(column, x, y, s);
    Particle p = FX_EmptyParticle();
    p.kind = FX_KIND_STREAK;
    p.x = x;
    p.y = y;
    p.water = FX_WaterOf(x, y, column);
    G_SetColor(p.colour, 1.0f, 0.7f, 0.0f);
    for (int32_t i = 0; i < m; i++) {
        p.rotation = (float)FX_Random(360);
        FX_SetParticleVelocity(&p, p.rotation, (float)FX_RandomBetween(8, 19));
        p.endTime = (uint32_t)FX_RandomBetween(500, 699);
        // The early sparks scale with the blast and go on layer 1, the rest stay at 0.5 on layer
        // 0. At strength 8 and above no small ones are left.
        bool big = i <= n;
        p.baseSize = big ? 1.5f * s : 0.5f;
        FX_SpawnParticle(&p, big ? 1 : 0, 1.0f, false);
    }
}

void FX_ExplosionPlasma(int32_t column, float x, float y, float r, float g, float b, float size, bool flash,
                        bool smoke) {
    if (!(size > 0.0f)) {
        return;
    }
    size = fminf(size, kMostStrength);
    FX_ScreenPunch(x, y, size);
    // Weak blasts still get a glow of size 1, while the screen punch above and the 0.4 threshold
    // below use the unraised size. Size 0.3 therefore shows a full glow without sparks or smoke.
    float s = fmaxf(size, 1.0f);
    Explosion e = {};
    e.x = x;
    e.y = y;
    e.endTime = 300;
    e.tinted = 1;
    e.flash = flash ? 1 : 0;
    G_SetColor(e.colour, r, g, b);
    // A strong blast is two glows: size 3 gives one growing towards 3 and one shrinking from 1.5.
    // The record is reused, so size and grow must both be set again before the second add.
    if (s >= 2.0f) {
        e.size = s;
        e.grow = 1;
        FX_AddExplosion(e, false, 0);
        e.size = s / 2.0f;
        e.grow = 0;
    } else {
        e.size = s;
    }
    FX_AddExplosion(e, false, 0);
    if (size >= 0.4f) {
        if (smoke) {
            FX_Smoke(column, x, y, s);
        }
        GlowSparks(column, FX_CountOf(floorf(s * 10.0f), 96), x, y, r, g, b, s, 400, 599, 1);
    }
}

void FX_Smoke(int32_t column, float x, float y, float s) {
    if (!(s > 0.0f)) {
        return;
    }
    // Cloud sizes beyond the cap would only spread puffs off every screen
    // and overflow the integer spreads below.
    s = fminf(s, kMostStrength);
    Particle p = FX_EmptyParticle();
    if (FX_InWater(x, y, column)) {
        Snd_PlaySampleAtPoint(Vec2{x, y}, WorldSample("world/water_blow"), false, false);
        p.kind = FX_TEX_BUBBLE;
        p.baseSize = 1.0f;
        // Strength 1 makes 16 full bubbles and then 8 small, slower ones; the cap allows 96 + 8.
        int32_t n = FX_CountOf(floorf(16.0f * s), 96);
        for (int32_t i = 0; i < n + 8; i++) {
            bool small = i >= n;
            float k = small ? 0.01f : 0.021f;
            p.baseSize = small ? 0.5f : 1.0f;
            p.x = x + 32.0f - (float)FX_Random(63);
            p.y = y + 32.0f - (float)FX_Random(63);
            p.vx = (float)(50 - FX_Random(100)) * s * k;
            p.vy = (float)(50 - FX_Random(100)) * s * k;
            p.endTime = (uint32_t)FX_RandomBetween(1000, 1499);
            // Looked up for each bubble, as the scatter can carry it out of the liquid at the
            // centre.
            p.water = FX_WaterOf(p.x, p.y, column);
            FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
        }
        return;
    }
    p.kind = FX_TEX_SMOKE;
    p.water = -1;
    // The floor of 1 keeps the random ranges below from reaching zero: strength 0.01 would
    // otherwise give floor(0.48) = 0.
    int32_t r48 = (int32_t)fmaxf(1.0f, floorf(48.0f * s));
    int32_t r50 = (int32_t)fmaxf(1.0f, floorf(50.0f * s));
    int32_t r64 = (int32_t)fmaxf(1.0f, floorf(64.0f * s));
    for (int32_t pass = 0; pass < 6; pass++) {
        p.x = x - (float)r48 + (float)FX_Random(2 * r48);
        p.y = y - (float)r48 + (float)FX_Random(2 * r48);
        p.vx = (float)(FX_Random(2 * r50) - r50) * 0.01f;
        // Subtracting only half of r50 tilts the spread upward: at strength 1 the speed runs from
        // -0.15 to about 0.85.
        p.vy = (float)(FX_Random(2 * r50) - r50 / 2) * 0.01f + 0.1f;
        p.endTime = (uint32_t)floorf(G_ClampFloat((float)FX_RandomBetween(1000, 1499) + s * s, 100.0f, 2500.0f));
        p.baseSize = 3.0f * s;
        p.flip = (uint8_t)FX_RandomBit();
        // The || binds before the ?:, so above strength 4 every puff goes on layer 1 and below it
        // the layer is random.
        FX_SpawnParticle(&p, FX_RandomBit() || s > 4.0f ? 1 : 0, 1.0f, false);

        p.x = x - (float)r64 + (float)FX_Random(2 * r64);
        p.y = y - (float)r64 + (float)FX_Random(2 * r64);
        p.vx = (float)(FX_Random(2 * r50) - r50) * 0.005f;
        p.vy = (float)(FX_Random(2 * r50) - r50 / 2) * 0.01f + 0.05f;
        p.endTime = (uint32_t)FX_RandomBetween(1100, 1799);
        p.baseSize = 4.0f * s;
        p.flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(&p, FX_RandomBit() || s > 4.0f ? 1 : 0, 1.0f, true);
    }
}

void FX_Sparks(int32_t column, float x, float y, int32_t layer, bool silent, bool) {
    layer = G_ClampInt(layer, 0, FX_PARTICLE_LAYERS - 1);
    Particle p = FX_EmptyParticle();
    p.x = x;
    p.y = y;
    p.vy = 0.5f;
    p.vx = (float)(FX_Random(6) - 3) * 0.1f;
    p.water = FX_WaterOf(x, y, column);
    // Under water the smoke puff becomes one full bubble and three half-size ones, which take the
    // speed and liquid already set in p, so those must be filled before this branch.
    if (G_IsEntityRef(p.water)) {
        FX_SpawnBubbles(p, {true, {800, 800}, 3, {1000, 1199}, true, layer, 1.0f},
                        [](float) { return (float)(FX_Random(6) - 3) * 0.1f; });
    } else {
        p.kind = FX_TEX_SMOKE;
        p.baseSize = 2.0f;
        p.endTime = 500;
        p.flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(&p, layer, 1.0f, false);
    }
    Particle s = FX_EmptyParticle();
    s.kind = FX_KIND_STREAK;
    s.x = x;
    s.y = y;
    s.water = FX_WaterOf(x, y, column);
    s.baseSize = 1.0f;
    G_SetColor(s.colour, 1.0f, 1.0f, 0.0f);
    // The three streaks form a fan 10 degrees apart around the rolled angle: a roll of 90 gives
    // 80, 90 and 100.
    float angle = (float)(FX_Random(360) - 10);
    for (int32_t i = 0; i < 3; i++, angle += 10.0f) {
        s.rotation = angle;
        FX_SetParticleVelocity(&s, angle, (float)FX_RandomBetween(1, 3));
        s.endTime = (uint32_t)FX_RandomBetween(200, 299);
        FX_SpawnParticle(&s, 0, 1.0f, false);
    }
    FX_LightRecord(x, y, 200, 0.1f, false);
    if (!silent) {
        static const char* const kSparks[3] = {"world/spark_1", "world/spark_2", "world/spark_3"};
        Snd_PlaySampleAtPoint(Vec2{x, y}, WorldSample(kSparks[G_ClampInt(G_RandomInt(2), 0, 2)]), false, false);
    }
}

void FX_Impact(int32_t column, float x, float y, float angle, bool mirrored, bool plasma) {
    G_RadiusDamage(Vec2{x, y}, 0.0f);
    float d = angle - 90.0f;
    const float* dir = glSinCosTable[G_AngleIndex(d)];
    FxImpactPuff puff = {false, 250, 900, 250, true};
    FX_ImpactPuff(column, x, y, dir, mirrored, puff);
    // The light sits 2 units back along the flight, given that FX_EntityEvent passes mirrored for
    // a negative x speed.
    FX_LightRecord(mirrored ? x + 2.0f : x - 2.0f, y, 90, 0.2f, plasma);
}

void FX_Teleport(float x, float y, bool in, float size, float flash) {
    Explosion e = {};
    e.x = x;
    e.y = y;
    e.flash = 1;
    e.size = G_ClampFloat(size, 1.0f, 3.0f);
    // Replaces the clamped value, so an infinite size gives 1 and not the upper limit of 3.
    if (!std::isfinite(size)) {
        e.size = 1.0f;
    }
    e.grow = in ? 1 : 0;
    e.endTime = in ? 600 : 200;
    FX_AddExplosion(e, true, 0);
    if (flash > 0.0f && G_InViewWindow(x, y) && sysPromo < 2) {
        fxScreenFlash = G_ClampFloat(fxScreenFlash + flash * 0.3f, 0.0f, 2.0f);
    }
}

PLIXO_GAME_END
