// The first game's flying pieces: rubble, glass and metal debris, drops of
// liquid, paper scraps, and the gore of a gibbed body with its blood
// splats.
#include <cmath>

#include "effects/effects.h"
#include "platform/util/util.h"
#include "world/map.h"

// Throws pieces of a broken thing or body as bursts of short-lived particles. Each emitter turns
// its amount into a bounded count, then rolls every piece from one reused template, mostly through
// FX_ScatterParticle, and passes it to Throw, which adds liquid and layer. Because the template
// carries over from piece to piece, a field not set in the loop keeps its last value. The gore
// emitters finish with FX_BloodSplash, and some debris adds smoke.
PLIXO_GAME_BEGIN

namespace {

// An amount that is not a number counts as the least.
float Amount(float amount, float low, float high) {
    // NaN is caught before the clamp because callers such as FX_DebrisConcrete cast the scaled
    // result to an integer, which is undefined for NaN.
    return std::isnan(amount) ? low : G_ClampFloat(amount, low, high);
}

// Spawns a thrown piece in the liquid it starts in, on a random layer.
void Throw(int32_t column, Particle* p) {
    // The lookup uses the piece's own position, so x and y must be final before Throw is called.
    p->water = FX_WaterOf(p->x, p->y, column);
    FX_SpawnParticle(p, FX_RandomBit(), 1.0f, false);
}

}  // namespace

// Turns a roll counted from 0 into an offset to either side: 0 gives 12, 12 gives 0 and 23 gives
// -11.
float FX_ScatterOffset(int32_t random) {
    return 12.0f - (float)random;
}

// Works on its own copy, so the caller must assign the result back. Anything that depends on the
// scattered speed, such as flip, has to come after that.
Particle FX_ScatterParticle(Particle p, float x, float y, int32_t up, int32_t index, bool large) {
    return FX_GoreParticle(&p, x, y, up, index, large);
}

void FX_DebrisConcrete(int32_t column, float x, float y, float amount, bool smoke, bool large) {
    // The clamp to 1..5 gives 12 to 60 pieces, or 26 to 130 when large; an amount of 0.3 still
    // throws the minimum.
    int32_t n = (int32_t)floorf(Amount(amount, 1.0f, 5.0f) * (large ? 26.0f : 12.0f));
    Particle p = FX_EmptyParticle();
    p.kind = FX_TEX_RUBBLE;
    p.baseSize = 1.0f;
    for (int32_t i = 0; i < n; i++) {
        p.x = x + 12.0f - (float)FX_Random(23);
        p.y = y + 12.0f - (float)FX_Random(23);
        p.vx = (float)(255 - FX_Random(511)) * 0.01f;
        p.vy = (float)FX_Random(5) + (float)FX_Random(512) / 100.0f;
        if (large) {
            // Later pieces fly faster, which spreads a large burst: the upward factor is 1.1 below
            // index 12, 1.3 up to 19 and 1.4 from 20 on.
            p.vy *= 1.1f + (i >= 12 ? 0.2f : 0.0f) + (i >= 20 ? 0.1f : 0.0f);
            p.vx *= 1.3f + (i >= 12 ? 0.2f : 0.0f) + (i >= 20 ? 0.2f : 0.0f);
        }
        p.endTime = (uint32_t)FX_RandomBetween(1500, 1999);
        p.flip = (uint8_t)FX_RandomBit();
        Throw(column, &p);
    }
    if (smoke) {
        FX_Smoke(column, x, y, 1.0f);
    }
}

void FX_DebrisGlass(int32_t column, float x, float y, float amount, bool down, bool large) {
    // Gives 21 to 72 pieces. The first four use the debris picture, and half-size shards start at
    // index 22, so the smallest burst has none.
    int32_t n = (int32_t)floorf(Amount(amount, 0.6f, 2.0f) * 36.0f);
    Particle p = FX_EmptyParticle();
    for (int32_t i = 0; i < n; i++) {
        p.kind = i < 4 ? FX_TEX_DEBRIS : FX_TEX_GLASS;
        p.baseSize = i >= 22 ? 0.5f : 1.0f;
        p.endTime = (uint32_t)FX_RandomBetween(1500, 1999);
        p.flip = (uint8_t)FX_RandomBit();
        p = FX_ScatterParticle(p, x, y, FX_RandomBetween(2, 4), i, large);
        // Replaces the upward speed from the scatter with a downward one, so it must follow
        // FX_ScatterParticle.
        if (down) {
            p.vy = -(float)FX_Random(200) * 0.1f;
        }
        Throw(column, &p);
    }
}

void FX_DebrisMetal(int32_t column, float x, float y, float amount, bool smoke, bool large) {
    // NaN counts as 0, which FX_CountOf raises to one piece. Amount 1 gives 12 pieces, or 36 when
    // large; a large amount of 3 would be 108 and stops at 96.
    int32_t n = FX_CountOf(floorf((std::isnan(amount) ? 0.0f : amount) * (large ? 36.0f : 12.0f)), 96);
    Particle p = FX_EmptyParticle();
    p.kind = FX_TEX_DEBRIS;
    p.baseSize = 1.0f;
    for (int32_t i = 0; i < n; i++) {
        p.endTime = (uint32_t)FX_RandomBetween(1500, 1999);
        p.flip = (uint8_t)FX_RandomBit();
        p = FX_ScatterParticle(p, x, y, FX_RandomBetween(2, 3), i, large);
        Throw(column, &p);
    }
    if (!smoke || FX_InWater(x, y, column)) {
        return;
    }
    // Sizes and spreads stay within what one screen shows.
    float a = Amount(amount, 0.0f, 4.0f);
    // Scales spread, speed and the size of the last three puffs together. Amount 1 gives c = 0.5,
    // so all four puffs have size 1.5 and start within about 8 units.
    float c = G_ClampFloat(a * 0.5f, 0.33f, 1.0f);
    Particle s = FX_EmptyParticle();
    s.kind = FX_TEX_SMOKE;
    for (int32_t i = 0; i < 4; i++) {
        s.baseSize = i == 0 ? G_ClampFloat(1.5f * a, 1.0f, 3.0f) : G_ClampFloat(3.0f * c, 1.0f, 3.0f);
        s.x = x + (float)(16 - FX_Random(32)) * c;
        s.y = y + (float)(16 - FX_Random(32)) * c;
        s.vx = (float)(50 - FX_Random(100)) * c * 0.01f;
        s.vy = ((float)(FX_Random(100) - 25) * 0.01f + 0.1f) * c;
        s.endTime = (uint32_t)FX_RandomBetween(1000, 1499);
        s.flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(&s, FX_RandomBit(), 1.0f, false);
    }
}

void FX_Liquid(int32_t column, float x, float y, float amount, int32_t liquid) {
    // The number is an offset into four pictures in a row from FX_TEX_WATER, so other values must
    // not reach the sum below.
    if (liquid < 1 || liquid > 4) {
        return;
    }
    int32_t n = (int32_t)floorf(Amount(amount, 0.3f, 2.0f) * 24.0f);
    Particle p = FX_EmptyParticle();
    p.kind = FX_TEX_WATER + liquid - 1;
    for (int32_t i = 0; i < n; i++) {
        // The second half of the drops is smaller: with the least count of 7, indexes 0 to 2 are
        // full size and 3 to 6 are 0.7.
        p.baseSize = i >= n / 2 ? 0.7f : 1.0f;
        p.endTime = (uint32_t)FX_RandomBetween(1500, 1999);
        p = FX_ScatterParticle(p, x, y, 3, i, false);
        p.flip = p.vx < 0.0f ? 1 : 0;
        Throw(column, &p);
    }
}

void FX_Paper(int32_t column, float x, float y, float amount) {
    // Amount 1 gives 12 scraps. They drift sideways at half the speed of concrete and last 3 to 5
    // seconds instead of under 2.
    int32_t n = FX_CountOf(floorf((std::isnan(amount) ? 0.0f : amount) * 12.0f), 96);
    Particle p = FX_EmptyParticle();
    p.kind = FX_TEX_PAPER;
    p.baseSize = 0.6f;
    for (int32_t i = 0; i < n; i++) {
        p.x = x + 12.0f - (float)FX_Random(24);
        p.y = y + 12.0f - (float)FX_Random(24);
        p.vx = (float)(255 - FX_Random(512)) * 0.005f;
        p.vy = (float)FX_Random(5) + (float)FX_Random(700) / 100.0f;
        p.endTime = (uint32_t)FX_RandomBetween(3000, 4999);
        p.flip = (uint8_t)FX_RandomBit();
        Throw(column, &p);
    }
}

void FX_BloodSplash(int32_t column, float x, float y, bool single) {
    int32_t n = single ? 1 : 3;
    Particle p = FX_EmptyParticle();
    p.kind = FX_TEX_BLOODMESS;
    p.baseSize = 1.0f;
    for (int32_t i = 0; i < n; i++) {
        p.x = x - 24.0f + (float)FX_Random(48);
        p.y = y + (float)FX_Random(32);
        p.endTime = (uint32_t)FX_RandomBetween(450, 549);
        p.flip = (uint8_t)FX_RandomBit();
        p.water = FX_WaterOf(p.x, p.y, column);
        // The index doubles as the layer, so three splats land on layers 0, 1 and 2, and a single
        // one on layer 0.
        FX_SpawnParticle(&p, i, 1.0f, false);
    }
}

void FX_GoreBlood(int32_t column, float x, float y, float amount, bool large, bool single) {
    // Rounds up, so a single burst of amount 0.3 gives 1.2 and throws 2 drops.
    float scaled = ceilf((single ? 4.0f : 12.0f) * (std::isnan(amount) ? 0.0f : amount));
    int32_t n = FX_CountOf(scaled, 96);
    Particle p = FX_EmptyParticle();
    p.kind = FX_TEX_GIBS1;
    p.baseSize = 1.0f;
    for (int32_t i = 0; i < n; i++) {
        p.endTime = (uint32_t)FX_RandomBetween(1500, 1999);
        p = FX_ScatterParticle(p, x, y, large ? 4 : 5, i, large);
        p.flip = p.vx < 0.0f ? 1 : 0;
        Throw(column, &p);
    }
    FX_BloodSplash(column, x, y, single);
}

void FX_GoreGibs(int32_t column, float x, float y, float amount, bool large) {
    // A large body adds 24 pieces to the 12 per unit of amount: amount 1 gives 36 instead of 12.
    // Pieces from index 24 on are drawn at 0.7.
    float scaled = (large ? 24.0f : 0.0f) + floorf(12.0f * (std::isnan(amount) ? 0.0f : amount));
    int32_t n = FX_CountOf(scaled, 96);
    Particle p = FX_EmptyParticle();
    for (int32_t i = 0; i < n; i++) {
        p.kind = i < 2 ? FX_TEX_GIBS2 : FX_TEX_GIBS1;
        p.endTime = i < 2 ? 2000u : (uint32_t)FX_RandomBetween(1500, 1999);
        p.baseSize = i >= 24 ? 0.7f : 1.0f;
        p = FX_ScatterParticle(p, x, y, large ? 4 : 5, i, large);
        p.flip = p.vx < 0.0f ? 1 : 0;
        Throw(column, &p);
    }
    FX_BloodSplash(column, x, y, false);
}

PLIXO_GAME_END
