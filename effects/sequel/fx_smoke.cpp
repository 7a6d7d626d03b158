// Smoke and dust: puffs and clouds (bubbles under water), directed jets,
// dust raised under hovering things and by landings, and three small glows:
// exhaust sparks, a glow flash on an entity and a pair of sparkles.
#include "effects/effects.h"
#include "game/entity.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Fills particle records on the stack with random scatter and hands them to FX_SpawnParticle; one
// glow goes to FX_AddExplosion instead. Puffs, jets and clouds first ask whether their point lies
// in water and turn into bubbles if it does, while ground dust and sparkles give nothing there.
// One record often serves several spawns, so the fields that differ are set again before each of
// them. The endTime given here is a length of life, not a moment on the world clock. No state is
// kept between calls.
PLIXO_GAME_BEGIN

namespace {

// A smoke cloud's scatter is drawn from twice its spread.
const int32_t kLargestSpread = 0x3FFFFFFF;
// Under water, the big bubbles of one cloud: all the particle layers hold.
const int32_t kMostBubbles = FX_PARTICLE_LAYERS * FX_MAX_PARTICLES;

// A smoke puff record: kind 7 whose red component scales its alpha.
Particle SmokeRecord(float alphaFactor) {
    Particle p = FX_EmptyParticle();
    p.kind = FX_TEX_SMOKE1;
    p.colour[0] = alphaFactor;
    return p;
}

// The floor line under the point within reach, as the dust point's height;
// false when there is none to raise dust from.
bool DustFloor(int32_t column, float x, float y, float reach, float* floorY) {
    // The column indexes mapVisBlocks directly, so a column outside the map gives no dust instead
    // of a read past the table.
    if (column < 0 || column >= MAP_VIS_COLUMNS) {
        return false;
    }
    const VisBlock& block = mapVisBlocks[column];
    int32_t best = -1;
    // Starts at the full reach and shrinks with each better line, so the loop ends on the highest
    // floor below the point. With a reach of 200 and floors 150 and 40 below, the second replaces
    // the first.
    float bestDistance = reach;
    for (int32_t k = 0; k < block.numLinedefs && k < VIS_MAX_LINEDEFS; k++) {
        int32_t l = block.linedefs[k];
        if (l >= numMapLinedefs || l >= MAP_MAX_LINEDEFS) {
            continue;
        }
        const Linedef& line = mapLinedefs[l];
        // Only solid, sloped or level lines spanning x can carry dust; a vertical line has no
        // single height at x.
        if (line.vertical || line.open || mapLinedefKinds[l] != 0 || x < line.x1 || x > line.x2) {
            continue;
        }
        // A line with no valid style is kept as a floor; only a known style marked passThrough is
        // skipped.
        int32_t style = mapLinedefFloors[l];
        if (style >= 0 && style < numFloorStyles && style < FLOOR_MAX_STYLES && floorStyles[style].passThrough) {
            continue;
        }
        float height = Map_LineYAt(line, x);
        float distance = y - height;
        // Both comparisons are strict: a line at the point's own height does not count, and of two
        // lines equally far below, the first listed wins.
        if (height >= y || distance >= bestDistance) {
            continue;
        }
        best = l;
        bestDistance = distance;
        *floorY = height + 1.0f;
    }
    if (best < 0) {
        return false;
    }
    // The force wall test looks only at the nearest floor. If that floor belongs to one, the dust
    // is dropped altogether and the next floor down is not tried.
    int32_t object = mapLinedefObjects[best];
    if (object >= 0 && object < numMapTriggerObjects && object < MAP_MAX_TRIGGER_OBJECTS) {
        int32_t t = mapTriggerObjects[object].trigger;
        if (t >= 0 && t < numMapTriggers && mapTriggers[t].type == TRIGGER_FORCEWALL) {
            return false;
        }
    }
    // Tested one unit above the floor, where the dust would start, so a flooded floor gives none
    // even when the point asked about is in the air. By now floorY has been written, so callers
    // must go by the result, not by the value.
    return !G_UnderWater({x, *floorY}, column);
}

}  // namespace

// The sign of lifetime carries a second meaning: -800 lives 800 and fades in, 800 lives as long
// without fading in, and 0 stands for 500. A negative column is looked up from x. In water the
// size is ignored and only the sign of lifetime still matters.
void FX_Puff(int32_t column, float x, float y, float size, float alpha, int32_t lifetime, bool back) {
    if (column < 0) {
        column = Map_VisColumn(x);
    }
    bool fadeIn = lifetime < 0;
    // Negated in 64 bits because the lowest 32-bit value has no positive counterpart in 32 bits.
    uint32_t life = lifetime == 0 ? 500u : (uint32_t)(fadeIn ? -(int64_t)lifetime : lifetime);
    int32_t layer = back ? 0 : 1;
    Particle p = SmokeRecord(alpha);
    p.vx = (float)(FX_Random(4) - 2) * 0.1f;
    p.vy = 0.5f;
    p.water = G_WaterAt({x, y}, column);
    p.x = x;
    p.y = y;
    // An entity reference here means the point is in water; anything else takes the smoke path.
    if (!G_IsEntityRef(p.water)) {
        p.flip = (uint8_t)FX_RandomBit();
        p.baseSize = size;
        p.endTime = life;
        FX_SpawnParticle(&p, layer, 1.0f, fadeIn);
        return;
    }
    p.kind = FX_TEX_BUBBLE;
    p.flip = 0;
    // A puff that would fade in leaves out the large bubble and gives just the small one below.
    if (!fadeIn) {
        p.baseSize = 1.0f;
        p.endTime = 700 + (uint32_t)FX_Random(200);
        FX_SpawnParticle(&p, layer, 1.0f, false);
    }
    p.kind = FX_TEX_BUBBLE;
    p.baseSize = 0.5f;
    p.vy = 0.0f;
    p.endTime = 1000 + (uint32_t)FX_Random(200);
    FX_SpawnParticle(&p, layer, 1.0f, false);
}

void FX_SmokeTrail(int32_t column, float x, float y, float angle, int32_t sizePercent, float speed, float alpha,
                   int32_t layerMode, bool fadeIn) {
    // Mode 0 is always the back layer, mode 1 picks either at random, and anything above 1 is the
    // front layer.
    int32_t layer = layerMode > 1 ? 1 : FX_RandomBit() * layerMode;
    float d = angle - 20.0f + (float)FX_Random(40);
    Particle p = SmokeRecord(alpha);
    // Size scales the speed as well as the picture: 50 percent at speed 4 sets off at 2.
    FX_SetParticleVelocity(&p, d, (float)sizePercent * 0.01f * speed);
    // Kept before the jitter is added, so the small bubbles below follow the jet itself and not
    // the first bubble's random sideways push.
    float along = p.vx;
    p.vx += (float)(3 - FX_Random(6)) * 0.05f;
    p.vy += (float)(3 - FX_Random(6)) * 0.05f;
    p.water = G_WaterAt({x, y}, column);
    p.x = x;
    p.y = y;
    if (!G_IsEntityRef(p.water)) {
        p.flip = (uint8_t)FX_RandomBit();
        p.baseSize = (float)sizePercent * 0.01f;
        p.endTime = 500;
        FX_SpawnParticle(&p, layer, 1.0f, fadeIn);
        return;
    }
    p.kind = FX_TEX_BUBBLE;
    p.flip = 0;
    p.baseSize = 1.0f;
    p.endTime = 1000 + (uint32_t)FX_Random(200);
    FX_SpawnParticle(&p, layer, 1.0f, false);
    // The three small bubbles keep the first one's vertical speed and get a sideways speed of
    // their own, which spreads them around the jet.
    for (int32_t i = 0; i < 3; i++) {
        p.kind = FX_TEX_BUBBLE;
        p.baseSize = 0.5f;
        p.vx = (float)(4 - FX_Random(8)) * 0.05f + along;
        p.endTime = 1000 + (uint32_t)FX_Random(200);
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
}

void FX_Smoke(int32_t column, float x, float y, float size) {
    // Written as a negated test so that a size that is not a number is turned away too, before it
    // reaches the integer conversions.
    if (!(size > 0.0f)) {
        return;
    }
    float s = size;
    if (!G_UnderWater({x, y}, column)) {
        Particle p = SmokeRecord(1.0f);
        // Six passes of one narrow and one wide puff make twelve in all. The narrow ones appear at
        // once and move faster sideways; the wide ones are larger and fade in behind them.
        for (int32_t pass = 0; pass < 6; pass++) {
            for (int32_t wide = 0; wide < 2; wide++) {
                p.kind = FX_TEX_SMOKE1;
                p.flip = (uint8_t)FX_RandomBit();
                // Clouds above size 4 stay wholly in the front layer; smaller ones are split
                // between both at random.
                int32_t layer = (FX_RandomBit() || s > 4.0f) ? 1 : 0;
                // Spreads of any size, kept where twice them fits an integer.
                int32_t q = G_ClampInt(G_FloatToInt((wide ? 64.0f : 48.0f) * s), 1, kLargestSpread);
                // k is the speed range in hundredths. At size 1 it is 50, so a narrow puff with a
                // draw of 0 gets a vx of -0.5. The lower bound of 1 keeps the random span from
                // being empty for tiny clouds.
                int32_t k = G_ClampInt(G_FloatToInt(50.0f * s), 1, kLargestSpread);
                p.x = x - (float)q + (float)FX_Random(2 * q);
                p.y = y - (float)q + (float)FX_Random(2 * q);
                if (!wide) {
                    p.vx = (float)(FX_Random(2 * k) - k) * 0.01f;
                    // Taking off half of k instead of all of it tilts the cloud upward: at size 1
                    // a draw of 0 gives -0.15, while a draw of 75 gives 0.6.
                    p.vy = (float)(FX_Random(2 * k) - k / 2) * 0.01f + 0.1f;
                    // The square of the size lengthens the life of big clouds: size 20 adds 400.
                    // It is clamped while still a float, so a huge size cannot overflow the
                    // conversion to an integer.
                    float life = G_ClampFloat(1000.0f + (float)FX_Random(500) + s * s, 100.0f, 2500.0f);
                    p.endTime = (uint32_t)life;
                    p.baseSize = 3.0f * s;
                    FX_SpawnParticle(&p, layer, 1.0f, false);
                } else {
                    p.vx = (float)(FX_Random(2 * k) - k) * 0.005f;
                    p.vy = (float)(FX_Random(2 * k) - k / 2) * 0.01f + 0.05f;
                    p.endTime = 1100 + (uint32_t)FX_Random(700);
                    p.baseSize = 4.0f * s;
                    FX_SpawnParticle(&p, layer, 1.0f, true);
                }
            }
        }
        return;
    }
    Vec2 at = {x, y};
    Snd_PlaySampleAtPoint(at, FX_RandomBit() ? SND_WORLD_WATER_BLOW_2 : SND_WORLD_WATER_BLOW_1, false, false, false);
    Particle p = FX_EmptyParticle();
    p.water = G_WaterAt(at, column);
    // The bubbles all rise from one spot: more than the particle layers hold
    // add nothing to see.
    int32_t big = G_ClampInt(G_FloatToInt(16.0f * s), 0, kMostBubbles);
    // Size 1 makes 16 large bubbles and then 8 small ones. The small ones come even when the size
    // is too low for a single large one.
    for (int32_t i = 0; i < big + 8; i++) {
        bool small = i >= big;
        p.kind = FX_TEX_BUBBLE;
        p.x = x + 32.0f - (float)FX_Random(63);
        p.y = y + 32.0f - (float)FX_Random(63);
        p.endTime = 1000 + (uint32_t)FX_Random(500);
        p.baseSize = small ? 0.5f : 1.0f;
        // Small bubbles scatter about half as fast: at size 1 a draw of 0 gives 0.5 for them
        // against 1.05 for the large ones.
        float spread = small ? 0.01f : 0.021f;
        p.vx = (float)(50 - FX_Random(100)) * s * spread;
        p.vy = (float)(50 - FX_Random(100)) * s * spread;
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
}

void FX_GroundDust(int32_t column, float x, float y, int32_t strength, int32_t alphaPercent, float height,
                   bool sideways) {
    // Three times the height, held between 200 and 1000: a height of 50 still searches 200 down,
    // and 100 searches 300.
    float reach = G_ClampFloat(3.0f * height, 200.0f, 1000.0f);
    float floorY = 0.0f;
    if (!DustFloor(column, x, y, reach, &floorY)) {
        return;
    }
    float r = (float)strength * 0.01f;
    float alpha = (float)alphaPercent * 0.01f;
    float dustX = x + (float)(FX_Random(32768) & G_FloatToInt(16.0f * r)) - 8.0f * r;
    Particle p = SmokeRecord(1.0f);
    p.x = dustX;
    p.y = floorY;
    // The sideways pair shares one lift and one lifetime and takes opposite horizontal speeds, so
    // the two puffs part evenly from the same spot. The larger puff after this block is spawned in
    // either case.
    if (sideways) {
        p.baseSize = 0.7f * r;
        float vx = (float)(50 - FX_Random(100)) * r * 0.014f;
        float vy = (float)FX_Random(50) * 0.01f + 0.3f;
        uint32_t life = 500 + (uint32_t)FX_Random(200);
        for (int32_t i = 0; i < 2; i++) {
            p.kind = FX_TEX_SMOKE1;
            p.vx = i == 0 ? vx : -vx;
            p.vy = vy;
            p.endTime = life;
            p.flip = (uint8_t)FX_RandomBit();
            FX_SpawnParticle(&p, FX_RandomBit(), alpha, true);
        }
    }
    p.kind = FX_TEX_SMOKE1;
    p.baseSize = r;
    p.vx = (float)(50 - FX_Random(100)) * r * 0.015f;
    p.vy = (float)FX_Random(25) * 0.01f + 0.1f;
    p.endTime = 500 + (uint32_t)FX_Random(200);
    p.flip = (uint8_t)FX_RandomBit();
    // The strength of the dust goes in as the spawn alpha, since the record's own alpha factor was
    // left at 1.
    FX_SpawnParticle(&p, FX_RandomBit(), alpha, true);
}

// Kinds 1 and 2 shake the view and throw either concrete debris or a smoke cloud. Kinds above 2
// add two clouds to a large pair of puffs, and the rest raise just a small pair. The water test
// comes after the first branch because FX_Smoke makes its own choice between smoke and bubbles.
void FX_LandingDust(int32_t column, float x, float y, int32_t kind, int32_t linedef) {
    if (kind == 1 || kind == 2) {
        FX_Shake(2.0f);
        // A landing with no valid line gets style -1, which cannot be concrete and so falls
        // through to smoke.
        int32_t style = linedef >= 0 && linedef < MAP_MAX_LINEDEFS ? mapLinedefFloors[linedef] : -1;
        bool concrete = style >= 0 && style < numFloorStyles && style < FLOOR_MAX_STYLES &&
                        floorStyles[style].floorMaterial == 0;
        if (concrete) {
            FX_DebrisConcrete(column, x, y, 1.0f, true, true);
        } else {
            FX_Smoke(column, x, y, 1.0f);
        }
        return;
    }
    if (G_UnderWater({x, y}, column)) {
        return;
    }
    // This one factor scales size, offset and speed: 6 starts the puffs 36 above y and parts them
    // at 1.8, while 1.5 gives 9 and 0.45.
    float f = kind > 2 ? 6.0f : 1.5f;
    if (kind > 2) {
        FX_Smoke(column, x - 32.0f, y, 1.0f);
        FX_Smoke(column, x + 32.0f, y, 1.0f);
    }
    Particle p = SmokeRecord(1.0f);
    p.x = x + (float)FX_Random(G_FloatToInt(16.0f * f)) - 8.0f * f;
    p.y = y + 6.0f * f;
    uint32_t life = 500 + (uint32_t)(FX_Random(200) * G_FloatToInt(0.5f * f));
    for (int32_t i = 0; i < 2; i++) {
        p.kind = FX_TEX_SMOKE1;
        p.baseSize = f;
        p.vx = (i == 0 ? 0.3f : -0.3f) * f;
        p.vy = 0.1f;
        p.endTime = life;
        p.flip = (uint8_t)FX_RandomBit();
        // The loop index doubles as the layer, so the puff going right is in the back layer and
        // the one going left in the front.
        FX_SpawnParticle(&p, i, 1.0f, false);
    }
}

void FX_ExhaustSparks(Vec2 point, float angle) {
    Particle p = FX_EmptyParticle();
    G_SetColor(p.colour, 1.0f, 0.7f, 0.0f);
    p.baseSize = 1.0f;
    for (int32_t i = 0; i < 2; i++) {
        // Centred on the direction opposite to angle, with about ten degrees to either side. The
        // same value turns the streak, so it lies along its path.
        float d = angle - 190.0f + (float)FX_Random(20);
        p.kind = FX_KIND_STREAK;
        p.x = point.x;
        p.y = point.y;
        p.rotation = d;
        FX_SetParticleVelocity(&p, d, 1.2f);
        p.endTime = 200 + (uint32_t)FX_Random(150);
        FX_SpawnParticle(&p, 1, 1.0f, false);
    }
}

// The entity gives only the span to scatter over; the place comes from point. A body without width
// or height gets no glow.
void FX_GlowLight(const Entity& e, Vec2 point) {
    float w = e.width;
    float h = e.height;
    if (w <= 0.0f || h <= 0.0f) {
        return;
    }
    // A body under a unit across has no span to pick from: the glow sits at
    // the corner the random helper then gives.
    int32_t tw = G_FloatToInt(w);
    int32_t m = G_FloatToInt(w * 0.5f);
    Explosion glow = {};
    glow.x = point.x - (float)m + (float)FX_Random(tw);
    glow.y = point.y - (float)m + (float)FX_Random(G_FloatToInt(h));
    // A body that is not square is scattered up to half its width further up. At 32 by 64 the
    // height begins 16 below point, and both random parts are added to that.
    if (w != h) {
        glow.y += (float)(FX_Random(tw) / 2);
    }
    glow.endTime = 100;
    glow.lightOnly = 1;
    glow.glowSprite = 1;
    G_SetColor(glow.colour, 0.8f, 0.8f, 0.8f);
    glow.size = 0.1f;
    FX_AddExplosion(glow, false, 0);
}

void FX_SparkleGlow(int32_t column, float x, float y, float size, float r, float g, float b) {
    int32_t water = G_WaterAt({x, y}, column);
    // A point in water gets no sparkle at all, not a bubble in its place.
    if (G_IsEntityRef(water)) {
        return;
    }
    Particle p = FX_EmptyParticle();
    p.water = water;
    G_SetColor(p.colour, r, g, b);
    p.baseSize = size;
    // Both glows sit on the same spot without moving; their separate turn and lifetime keep them
    // from looking like one.
    for (int32_t i = 0; i < 2; i++) {
        p.kind = FX_KIND_GLOW;
        p.x = x;
        p.y = y;
        p.vx = p.vy = 0.0f;
        p.rotation = (float)FX_Random(359);
        p.endTime = 1100 + (uint32_t)FX_Random(800);
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, true);
    }
}

PLIXO_GAME_END
