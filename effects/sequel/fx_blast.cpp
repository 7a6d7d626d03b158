// The big many-piece effects: the fire explosion, the coloured energy
// explosion and its weak push, the heavy liquid splash, and the
// destruction laid along a breakable trigger.
#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// The white flash and the shake of a blast that is in view; promotion
// mode 2 keeps the flash away.
void BlastFlash(float x, float y, float size) {
    if (!G_InViewWindow(x, y)) {
        return;
    }
    if (sysPromo < 2) {
        fxScreenFlash = G_ClampFloat(fxScreenFlash + 0.3f * size, 0.0f, 2.0f);
    }
    FX_Shake(size);
}

// The height the spots of a breaking trigger sit at: the end of its
// object's third line, or the box's bottom when it has no such line.
// Sparks and debris of a breaking spot fly this far: spots farther out of
// view leave nothing to see.
const float kBreakReach = 1024.0f;

float BreakHeight(const Trigger& t) {
    int32_t object = t.object;
    if (object < 0 || object >= numMapTriggerObjects || object >= MAP_MAX_TRIGGER_OBJECTS) {
        return (float)t.yMin;
    }
    int32_t line = mapTriggerObjects[object].firstLinedef + 2;
    if (mapTriggerObjects[object].firstLinedef < 0 || line >= numMapLinedefs || line >= MAP_MAX_LINEDEFS ||
        mapLinedefObjects[line] != object) {
        return (float)t.yMin;
    }
    return mapLinedefs[line].y2;
}

}  // namespace

void FX_Explosion(int32_t column, float x, float y, float size) {
    if (!(size > 0.0f)) {
        return;
    }
    float s = size;
    int32_t n = G_ClampInt(G_FloatToInt(12.0f * s), 1, 96);
    int32_t m = G_ClampInt(2 * n, 1, 96);
    BlastFlash(x, y, s);
    Explosion blast = {};
    blast.x = x;
    blast.y = y;
    uint32_t life = (uint32_t)G_FloatToInt(G_ClampFloat(300.0f * s, 0.0f, 550.0f));
    if (s >= 1.85f) {
        blast.grow = 1;
        blast.size = 2.0f * s;
        blast.endTime = life + 500;
        FX_AddExplosion(blast, false, 0);
    }
    blast.grow = 0;
    blast.size = s;
    blast.endTime = life;
    FX_AddExplosion(blast, false, 1);
    FX_Smoke(column, x, y, s);
    Particle p = FX_EmptyParticle();
    G_SetColor(p.colour, 1.0f, 0.7f, 0.0f);
    p.baseSize = 1.5f * s;
    p.water = G_WaterAt({x, y}, column);
    for (int32_t i = 0; i < m; i++) {
        float a = (float)FX_Random(359);
        p.kind = FX_KIND_STREAK;
        p.x = x;
        p.y = y;
        p.rotation = a;
        FX_SetParticleVelocity(&p, a, (float)(FX_Random(12) + 8));
        p.endTime = 500 + (uint32_t)FX_Random(200);
        if (i > n) {
            p.baseSize = 0.5f;
        }
        FX_SpawnParticle(&p, i <= n ? 1 : 0, 1.0f, false);
    }
}

void FX_ExplosionPlasma(int32_t column, float x, float y, float r, float g, float b, float size, bool plasma,
                        bool smoke, bool full) {
    if (!(size > 0.0f)) {
        return;
    }
    bool weak = size < 0.4f;
    float big = size > 1.0f ? size : 1.0f;
    if (full && G_InViewWindow(x, y)) {
        FX_AddScreenFlash(size);
        FX_Shake(size);
    }
    Explosion blast = {};
    blast.x = x;
    blast.y = y;
    blast.endTime = 300;
    blast.glowSprite = 1;
    blast.flash = plasma ? 1 : 0;
    blast.size = big;
    if (full) {
        G_SetColor(blast.colour, r, g, b);
    } else {
        G_SetColor(blast.colour, r / 2.0f, g / 2.0f, b / 2.0f);
    }
    if (big >= 2.0f) {
        blast.grow = 1;
        FX_AddExplosion(blast, false, 0);
        blast.size = big / 2.0f;
    }
    blast.grow = 0;
    FX_AddExplosion(blast, false, weak ? 0 : 1);
    if (weak || !full) {
        return;
    }
    if (smoke) {
        FX_Smoke(column, x, y, big);
    }
    int32_t n = G_ClampInt(G_FloatToInt(12.0f * big), 1, 96);
    Particle p = FX_EmptyParticle();
    p.x = x;
    p.y = y;
    p.baseSize = (plasma ? 2.0f : 1.0f) * big;
    G_SetColor(p.colour, r, g, b);
    int32_t kind = plasma ? FX_KIND_STREAK_BEAM : FX_KIND_STREAK;
    p.water = G_WaterAt({x, y}, column);
    for (int32_t i = 0; i < n; i++) {
        float a = (float)FX_Random(359);
        float v = (float)(FX_Random(12) + 8);
        p.rotation = a;
        FX_SetParticleVelocity(&p, a, v);
        p.x = x;
        p.y = y;
        p.endTime = 400 + (uint32_t)FX_Random(200);
        // Past the first plasma sparks the rest are plain, half as wide.
        if (plasma && (float)i > 6.0f * big) {
            p.baseSize = big;
            kind = FX_KIND_STREAK;
        }
        p.kind = kind;
        FX_SpawnParticle(&p, 1, 1.0f, false);
    }
}

void FX_LiquidBurst(int32_t column, float x, float y, float size, int32_t liquid) {
    int32_t n = G_ClampInt(G_FloatToInt(G_ClampFloat(size, 0.3f, 2.0f) * 24.0f), 1, 96);
    int32_t h = n / 2;
    int32_t water = G_WaterAt({x, y}, column);
    if (G_IsEntityRef(water)) {
        return;
    }
    float start = (float)FX_Random(180);
    Particle p = FX_EmptyParticle();
    FX_LiquidColour(&p, liquid);
    p.water = water;
    // A ring of drops evenly spaced from a random start.
    float spacing = h > 0 ? 360.0f / (float)h : 360.0f;
    for (int32_t i = 0; i < n; i++) {
        p.kind = FX_TEX_LIQUID1;
        p.x = x + (float)(FX_Random(n) - h);
        p.y = y + (float)(FX_Random(n) - h);
        float a = (float)i * spacing + start + 5.0f - (float)FX_Random(10);
        float v = 2.0f + 0.01f * (float)FX_Random(100) + (i > 7 ? 2.0f : 0.0f);
        FX_SetParticleVelocity(&p, a, v);
        p.rotation = a - 90.0f;
        p.baseSize = G_ClampFloat(size, 0.7f, 1.0f) - (i > h ? 0.3f : 0.0f);
        p.endTime = 200 + (uint32_t)FX_Random(100);
        p.flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
    int32_t blobs = G_ClampInt(h, 1, 8);
    p.baseSize = 1.0f;
    for (int32_t i = 0; i < blobs; i++) {
        p.kind = FX_TEX_LIQUID3;
        p.x = x + (float)(FX_Random(n) - h);
        p.y = y + (float)(FX_Random(n) - h);
        float a = (float)(FX_Random(45) + 90 * i + 5 - FX_Random(10));
        FX_SetParticleVelocity(&p, a, 2.0f + 0.01f * (float)FX_Random(100));
        p.rotation = a - 90.0f;
        p.endTime = 400 + (uint32_t)FX_Random(300);
        p.flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
}

void FX_BreakTrigger(int32_t trigger, bool falling, bool sound) {
    if (trigger < 0 || trigger >= numMapTriggers || trigger >= MAP_MAX_TRIGGERS) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    int32_t span = G_NextPowerOfTwo(t.width - 32, 64);
    float cx = t.centerX, cy = t.centerY;
    int32_t column = t.entity.visColumn;
    bool concrete = Map_BrickMaterial(t) == 1;
    float bottom = BreakHeight(t);
    if (falling) {
        if (sound) {
            Snd_PlaySampleAt(cx, bottom, SND_WORLD_FALL, 0, 1.5f);
        }
        FX_Shake(2.0f);
    } else if (concrete && sound) {
        Snd_PlaySampleAtPoint({cx, cy}, SND_WORLD_EXPLOSION_CONCRETE, false, false, false);
    }
    // A spot every 64 units from the left end: only the spots the views can
    // show (or whose sparks and debris can fly into view) are made, so the
    // work stays that of a screen's width however wide the trigger is.
    float left = cx - (float)(span / 2);
    ViewWindows windows;
    G_TakeViewWindows(&windows);
    float spans[2][2];
    int32_t parts = G_VisibleSpansX(windows, left + 32.0f, left + (float)(span - 1), kBreakReach, spans);
    for (int32_t part = 0; part < parts; part++) {
        int32_t first = G_FloatToInt(ceilf((spans[part][0] - left - 32.0f) / 64.0f));
        int32_t last = G_FloatToInt(floorf((spans[part][1] - left - 32.0f) / 64.0f));
        for (int32_t j = first < 0 ? 0 : first; j <= last; j++) {
            int64_t k = 32 + 64 * (int64_t)j;
            if (k >= span) {
                break;
            }
            float px = left + (float)k;
            if (concrete && !falling) {
                FX_Explosion(column, px, cy, 0.8f);
                FX_DebrisConcrete(column, px, cy, 1.0f, true, true);
            } else {
                FX_Smoke(column, px, bottom, 1.0f);
            }
        }
    }
}

PLIXO_GAME_END
