// Solid bits of breaking things: concrete rubble, metal debris, glass
// shards, single falling pieces, paper scraps, leaves and grass blades.
// Explosive bursts throw more and faster pieces, the later ones fastest.
#include "effects/effects.h"
#include "game/entity.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Makes each burst by filling a Particle with random place, speed and life and handing it to
// FX_SpawnParticle once per piece. Burst sizes grow with scale but are held between 1 and 96, so a
// tiny scale still throws something and a huge one stays bounded. Apart from the metal pieces, the
// loops reuse one Particle, so each pass must set again whatever it varies or multiplies. The
// water a piece starts in is looked up from its position and the caller's column.
PLIXO_GAME_BEGIN

namespace {

// The speed-up of piece i of an explosive burst: from the 12th piece on
// and again from the 20th.
float Boost(int32_t i, float base, float step1, float step2) {
    // The steps add to the base: 1.3 with two steps of 0.2 gives 1.3 for pieces 0 to 11, 1.5 for
    // 12 to 19 and 1.7 from 20 on.
    return base + (i >= 12 ? step1 : 0.0f) + (i >= 20 ? step2 : 0.0f);
}

// Paper scraps and leaves: n flat pieces fluttering down from around the
// point.
void Scraps(int32_t column, float x, float y, int32_t n, int32_t kind, int32_t jitter) {
    Particle p = FX_EmptyParticle();
    for (int32_t i = 0; i < n; i++) {
        p.kind = kind;
        p.x = x + 12.0f - (float)FX_Random(jitter);
        p.y = y + 12.0f - (float)FX_Random(jitter);
        p.vx = (float)(255 - FX_Random(511)) * 0.005f;
        p.vy = (float)FX_Random(5) + (float)FX_Random(700) / 100.0f;
        p.baseSize = 0.6f;
        p.endTime = 3000 + (uint32_t)FX_Random(2000);
        p.flip = (uint8_t)FX_RandomBit();
        // Looked up at the scattered position, not at the burst's centre, as the two may lie on
        // different sides of a water surface.
        p.water = G_WaterAt({p.x, p.y}, column);
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
}

}  // namespace

void FX_DebrisConcrete(int32_t column, float x, float y, float scale, bool smoke, bool explosive) {
    // Scales below 1 count as 1, so a burst has at least 12 pieces, or 36 when explosive. An
    // explosive burst reaches the cap of 96 at a scale of about 2.7; beyond that a larger scale
    // adds no rubble.
    int32_t n = G_ClampInt(G_FloatToInt(G_ClampFloat(scale, 1.0f, 5.0f) * 12.0f) * (explosive ? 3 : 1), 1, 96);
    Particle p = FX_EmptyParticle();
    for (int32_t i = 0; i < n; i++) {
        p.kind = FX_TEX_RUBBLE;
        p.baseSize = 1.0f;
        p.x = x + 12.0f - (float)FX_Random(23);
        p.y = y + 12.0f - (float)FX_Random(23);
        p.vx = (float)(255 - FX_Random(511)) * 0.01f;
        p.vy = (float)FX_Random(5) + (float)FX_Random(512) / 100.0f;
        if (explosive) {
            // Both speeds were assigned afresh just above; without that the factors would pile up
            // from piece to piece in the reused p.
            p.vx *= Boost(i, 1.3f, 0.2f, 0.2f);
            p.vy *= Boost(i, 1.1f, 0.2f, 0.1f);
        }
        p.endTime = 1500 + (uint32_t)FX_Random(500);
        p.flip = (uint8_t)FX_RandomBit();
        p.water = G_WaterAt({p.x, p.y}, column);
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
    if (smoke) {
        FX_Smoke(column, x, y, G_ClampFloat(scale, 0.5f, 1.0f));
    }
}

void FX_DebrisMetal(int32_t column, float x, float y, float scale, bool smoke, bool explosive) {
    int32_t n = G_ClampInt(G_FloatToInt(G_ClampFloat(scale, 0.1f, 3.0f) * 12.0f) * (explosive ? 3 : 1), 1, 96);
    // One lookup at the burst's centre serves all the pieces and also decides about the smoke
    // further down.
    int32_t water = G_WaterAt({x, y}, column);
    for (int32_t i = 0; i < n; i++) {
        // Made new on each pass because FX_GoreParticle gets a pointer to it and may write to it.
        // That call supplies the place and speed, so neither is set here.
        Particle p = FX_EmptyParticle();
        p.water = water;
        p.kind = FX_TEX_DEBRIS1;
        p.baseSize = 1.0f;
        p.endTime = 1500 + (uint32_t)FX_Random(500);
        p.flip = (uint8_t)FX_RandomBit();
        Particle piece = FX_GoreParticle(&p, x, y, 2 + FX_Random(2), i, explosive);
        FX_SpawnParticle(&piece, FX_RandomBit(), 1.0f, false);
    }
    // No smoke when the water lookup found an entity. The pieces themselves are already thrown by
    // then.
    if (!smoke || G_IsEntityRef(water)) {
        return;
    }
    // Shrinks both the scatter and the drift of the four puffs: scale 1 gives 0.5, so they start
    // within about 8 units of the point.
    float m = G_ClampFloat(scale * 0.5f, 0.33f, 1.0f);
    Particle p = FX_EmptyParticle();
    p.colour[0] = 1.0f;
    for (int32_t i = 0; i < 4; i++) {
        p.kind = FX_TEX_SMOKE1;
        p.baseSize = G_ClampFloat(1.5f * scale, 1.0f, 3.0f);
        p.x = x + (float)(16 - FX_Random(32)) * m;
        p.y = y + (float)(16 - FX_Random(32)) * m;
        p.vx = (float)(50 - FX_Random(100)) * 0.01f * m;
        p.vy = ((float)(FX_Random(100) - 25) * 0.01f + 0.1f) * m;
        p.endTime = 1000 + (uint32_t)FX_Random(500);
        p.flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
}

void FX_DebrisGlass(int32_t column, float x, float y, float scale, bool drop, bool explosive) {
    float s = G_ClampFloat(scale, 0.2f, 2.5f);
    int32_t n = G_ClampInt(G_FloatToInt(s * 36.0f), 1, 96);
    float g = G_CurrentTheme().gravity;
    Particle p = FX_EmptyParticle();
    for (int32_t i = 0; i < n; i++) {
        // At s = 1 the burst has 36 shards, the first 22 full size and the other 14 half size. At
        // the largest s of 2.5 it has 90, still under the cap; explosive adds speed here, not
        // pieces.
        p.baseSize = (float)i >= s * 22.0f ? 0.5f : 1.0f;
        p.kind = (i < 4 && s > 0.5f) ? FX_TEX_DEBRIS1 : FX_TEX_GLASS;
        p.endTime = 1500 + (uint32_t)FX_Random(500);
        p.flip = (uint8_t)FX_RandomBit();
        p.x = x + (float)FX_Random(23) - 12.0f;
        p.y = y + (float)FX_Random(23) - 12.0f;
        p.vx = (float)(FX_Random(511) - 255) * 0.01f;
        // The random range widens with the theme's gravity, from 511 at zero to 711 at 1, so
        // heavier gravity is met with a stronger throw.
        p.vy = (float)FX_Random(G_FloatToInt(g * 200.0f + 511.0f)) / 100.0f + 2.0f + (float)FX_Random(3);
        if (explosive) {
            p.vx *= Boost(i, 1.3f, 0.2f, 0.2f);
            p.vy *= Boost(i, 1.0f, 0.4f, 0.2f);
        }
        p.water = G_WaterAt({p.x, p.y}, column);
        // Replaces the upward speed, boost included, with a downward or zero one. A burst that is
        // both drop and explosive keeps only the sideways boost.
        if (drop) {
            p.vy = (float)FX_Random(200) * -0.1f;
        }
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
}

void FX_DebrisPiece(int32_t column, float x, float y, int32_t kind) {
    Particle p = FX_EmptyParticle();
    p.kind = kind;
    p.x = x;
    p.y = y;
    // Hardly any sideways speed and none upward, so the piece starts almost at rest instead of
    // being thrown.
    p.vx = (float)(255 - FX_Random(511)) * 0.001f;
    p.vy = 0.0f;
    p.baseSize = 0.5f + (float)FX_Random(5000) * 0.0001f;
    p.endTime = 1500 + (uint32_t)FX_Random(500);
    p.flip = (uint8_t)FX_RandomBit();
    p.water = G_WaterAt({x, y}, column);
    FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, true);
}

void FX_Paper(int32_t column, float x, float y, float scale) {
    // Half as many scraps as FX_Leaves throws at the same scale: 12 against 24 at scale 1.
    Scraps(column, x, y, G_ClampInt(G_FloatToInt(12.0f * scale), 1, 96), FX_TEX_PAPER, 24);
}

void FX_Leaves(int32_t column, float x, float y, float scale) {
    Scraps(column, x, y, G_ClampInt(G_FloatToInt(24.0f * scale), 1, 96), FX_TEX_GRASS, 23);
}

void FX_GrassBlade(const Entity& e, float x, float y) {
    float w = e.width;
    float h = e.height;
    if (w <= 0.0f) {
        return;
    }
    // Sizes under a unit leave a range empty; the random helper then picks
    // its start, so a thin entity sheds from its corner.
    int32_t tw = G_FloatToInt(w);
    Particle p = FX_EmptyParticle();
    p.kind = FX_TEX_GRASS;
    // For width 20 and height 40 the blade starts within 20 units either side of x, and from 20
    // below y to about 40 above it. No speed is set, so it keeps that of FX_EmptyParticle.
    p.x = x - (float)tw + (float)FX_Random(G_FloatToInt(2.0f * w));
    p.y = y - (float)tw + (float)FX_Random(tw) + (float)FX_Random(G_FloatToInt(h));
    p.baseSize = 0.6f;
    p.endTime = 3000 + (uint32_t)FX_Random(2000);
    p.flip = (uint8_t)FX_RandomBit();
    p.water = G_WaterAt({p.x, p.y}, e.visColumn);
    FX_SpawnParticle(&p, 0, 1.0f, true);
}

PLIXO_GAME_END
