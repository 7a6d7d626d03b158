// The first game's small emitters that keep the world alive: puffs and
// jets, hover and landing dust, splashes, spray and drips, glitter and
// sparks, glows, breath, wheel puffs, aquarium bubbles, pulsing rings and
// the breaking of a trigger object.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "effects/effects.h"
#include "first/effects/fx_bubbles.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

// Makes short-lived effects around entities, triggers and surfaces. The usual path is to fill one
// particle template, ask FX_WaterOf or FX_InWater about the spawn point, then either switch to
// bubbles, give up, or hand the template to FX_SpawnParticle, often several times with a few
// fields changed between calls. Glows, rings and tank bubbles bypass that path and go to the
// explosion, flash or sprite calls directly. Wide triggers are first cut to what the view windows
// can show. Fan puffs also keep state between calls, in the trigger's own timer.
PLIXO_GAME_BEGIN

namespace {

// The drop kind of a water trigger's liquid (0 water .. 3 lava).
int32_t DropKind(const Trigger& t) {
    // The clamp keeps the result inside the four liquid slots 11 to 14, whatever number the
    // trigger holds: a link of 2 gives 13, and a link of 9 is cut to 3 and gives 14.
    return FX_TEX_WATER + G_ClampInt(t.link, 0, 3);
}

// How far past a view's edge drops along a line are still worth making.
const float kDropReach = 64.0f;

}  // namespace

// Returns a reference because FX_TriggerPuff both tests the time and moves it on through the same
// call.
uint32_t& FX_FanPuffTime(Trigger& fan) {
    return fan.timer2;
}

void FX_Puff(int32_t column, float x, float y, float size, float alpha, int32_t lifetime, bool behind) {
    // The sign of lifetime is only a flag: -700 means a fading puff that lives 700, 700 the same
    // puff without the fade, and 0 a plain 500. The value is widened to 64 bits before its sign is
    // dropped, since the lowest 32-bit integer has no positive counterpart.
    bool fade = lifetime < 0;
    // A puff outliving ten seconds is a number from a file gone wrong.
    uint32_t life = lifetime == 0 ? 500u : (uint32_t)std::min<int64_t>(std::llabs((int64_t)lifetime), 10000);
    int32_t layer = behind ? 0 : 1;
    Particle p = FX_EmptyParticle();
    p.x = x;
    p.y = y;
    p.vy = 0.5f;
    p.vx = (float)(2 - FX_Random(4)) * 0.1f;
    p.baseSize = size;
    p.water = FX_WaterOf(x, y, column);
    // An entity reference here means the point lies in water, so the smoke template becomes
    // bubbles that keep the position, size and drift set above.
    if (G_IsEntityRef(p.water)) {
        FX_SpawnBubbles(p, {!fade, {700, 899}, 1, {1000, 1199}, true, layer, alpha}, [](float vx) { return vx; });
        return;
    }
    p.kind = FX_TEX_SMOKE;
    // Smoke carries -1 whatever FX_WaterOf answered, so a result that is not a reference never
    // travels with the particle.
    p.water = -1;
    p.flip = (uint8_t)FX_RandomBit();
    // Templates hold a duration in endTime, not a clock time.
    p.endTime = life;
    FX_SpawnParticle(&p, layer, alpha, fade);
}

void FX_SmokeTrail(int32_t column, float x, float y, float angle, int32_t strength, float, float, int32_t randomLayer,
                   bool) {
    // One number drives both speed and size: a strength of 100 gives 1.0, and anything from 1600
    // up stays at 16.
    float s = G_ClampFloat((float)strength * 0.01f, 0.0f, 16.0f);
    float d = angle - 20.0f + (float)FX_Random(40);
    const float* dir = glSinCosTable[G_AngleIndex(d)];
    Particle p = FX_EmptyParticle();
    p.x = x;
    p.y = y;
    p.vx = s * dir[0] + (float)(3 - FX_Random(6)) * 0.05f;
    p.vy = s * dir[1] + (float)(3 - FX_Random(6)) * 0.05f;
    // Drawn only when the smoke is spawned; the bubble path passes -1 instead when a random layer
    // is wanted.
    auto layer = [randomLayer]() { return randomLayer ? FX_RandomBit() : 0; };
    p.water = FX_WaterOf(x, y, column);
    if (G_IsEntityRef(p.water)) {
        // These keep rising with the trail.
        FxBubbles bubbles = {true, {1000, 1199}, 3, {1000, 1199}, false, randomLayer ? -1 : 0, 1.0f};
        // The callback ignores the velocity it is given and makes a new sideways one around the
        // trail's direction, where FX_Puff's callback hands the old one back. It captures dir as a
        // pointer into the angle table, so nothing local is left dangling.
        FX_SpawnBubbles(p, bubbles, [s, dir](float) { return (float)(4 - FX_Random(8)) * 0.05f + s * dir[0]; });
        return;
    }
    p.kind = FX_TEX_SMOKE;
    p.water = -1;
    p.baseSize = s;
    p.endTime = 500;
    p.flip = (uint8_t)FX_RandomBit();
    FX_SpawnParticle(&p, layer(), 1.0f, strength >= 2 && randomLayer);
}

void FX_GlowLight(const Entity& e, Vec2) {
    // Written as "not greater than zero" so that a NaN size is turned away together with zero and
    // negative ones.
    if (!(e.width > 0.0f) || !(e.height > 0.0f) || !std::isfinite(e.x) || !std::isfinite(e.y)) {
        return;
    }
    // Whole units, at least one, and no further out than a screen.
    int32_t w = G_ClampInt(G_FloatToInt(e.width), 1, 1024);
    int32_t h = G_ClampInt(G_FloatToInt(e.height), 1, 1024);
    // A light-only record that lives 100, so a steady glow needs this to be called again and
    // again; the random offset below makes it flicker about the entity.
    Explosion x = {};
    x.endTime = 100;
    x.lightOnly = 1;
    x.tinted = 1;
    G_SetColor(x.colour, 0.8f, 0.8f, 0.8f);
    x.size = 0.1f;
    x.x = e.x - (float)(w / 2) + (float)FX_Random(w);
    x.y = e.y - (float)(w / 2) + (float)FX_Random(h);
    if (w != h) {
        x.y += (float)(FX_Random(w) / 2);
    }
    FX_AddExplosion(x, false, 0);
}

void FX_GroundDust(int32_t column, float x, float y, int32_t range, int32_t, float, bool) {
    // A range under 50 raises no dust, and without visible linedefs there is no floor to find.
    if (range < 50 || mapVisCurrent.numLinedefs <= 0 || !std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    int32_t best = -1;
    // Starting at the range makes it the search limit too: a surface exactly that far away, or
    // further, never wins. Of two equally near lines the first in the list is kept.
    float bestDistance = (float)range;
    float dustY = 0.0f;
    int32_t lines = G_ClampInt(mapVisCurrent.numLinedefs, 0, VIS_MAX_LINEDEFS);
    for (int32_t i = 0; i < lines; i++) {
        int32_t l = mapVisCurrent.linedefs[i];
        // The visible list holds indices, so each is checked against both the current count and
        // the array size before it is used.
        if (l < 0 || l >= numMapLinedefs || l >= MAP_MAX_LINEDEFS) {
            continue;
        }
        const Linedef& line = mapLinedefs[l];
        if (line.vertical || line.open || Map_IsCeiling(l)) {
            continue;
        }
        // Height of the line directly under x. With y1 = 100, slope 0.5 and x 20 units past x1 it
        // is 110.
        float height = line.y1 + (x - line.x1) * line.slope;
        float lo = fminf(line.x1, line.x2), hi = fmaxf(line.x1, line.x2);
        // Only a surface strictly below the point and spanning its x can take the dust; the slope
        // formula alone would extend the line past its ends.
        if (y <= height || x < lo || x > hi) {
            continue;
        }
        float distance = fabsf(height - y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = l;
            dustY = height + 1.0f;
        }
    }
    if (best < 0) {
        return;
    }
    // A force wall's beam may be nearest, but raises no dust.
    int32_t o = mapLinedefObjects[best];
    // The line may belong to no trigger object, so the index is tested before the owner's type is
    // looked up.
    if (o >= 0 && o < numMapTriggerObjects && o < MAP_MAX_TRIGGER_OBJECTS) {
        int32_t t = mapTriggerObjects[o].trigger;
        if (G_ValidTrigger(t) && mapTriggers[t].type == TRIGGER_FORCEWALL) {
            return;
        }
    }
    // Tested one unit above the surface found, not at the caller's point, which may hang in the
    // air over a pool.
    if (FX_InWater(x, dustY, column)) {
        return;
    }
    // Dust wider than a screen would only be spread out of every view.
    float s = fminf((float)range / 100.0f, 16.0f);
    Particle p = FX_EmptyParticle();
    p.kind = FX_TEX_SMOKE;
    p.x = (float)(OS_Random() & G_FloatToInt(16.0f * s)) - 8.0f * s + x;
    p.y = 6.0f * s + dustY;
    p.endTime = (uint32_t)FX_RandomBetween(500, 699);
    p.flip = (uint8_t)FX_RandomBit();
    p.baseSize = s;
    p.vx = (float)(50 - FX_Random(100)) * s * 0.015f;
    p.vy = (float)(25 - FX_Random(50)) * 0.01f + 0.1f;
    // Large puffs fade, and the limit is applied to each size by itself. A range of 120 gives s =
    // 1.2, so this puff fades while the side puffs at 0.84 do not; a range of 150 makes all three
    // fade.
    FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, s > 1.0f);
    p.baseSize = 0.7f * s;
    float vy = (float)(25 - FX_Random(50)) * 0.01f + 0.3f;
    // One smaller puff to each side. They reuse the first puff's position, lifetime and flip, and
    // share one upward speed, but each draws its own sideways speed and layer.
    for (int32_t side = 1; side >= -1; side -= 2) {
        p.vx = (float)side * (float)FX_Random(100) * 0.01f * 0.7f * s * 0.02f;
        p.vy = vy;
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, 0.7f * s > 1.0f);
    }
}

void FX_LandingDust(int32_t column, float x, float y, int32_t strength, int32_t) {
    if (FX_InWater(x, y, column)) {
        return;
    }
    // Only strengths up to 1 keep this value, 1.5; the branch below replaces it with 6 for
    // anything harder and adds smoke 32 units to either side.
    float s = (float)G_ClampInt(strength, 1, 2) * 1.5f;
    if (strength > 1) {
        s = 6.0f;
        FX_Smoke(column, x - 32.0f, y, 1.0f);
        FX_Smoke(column, x + 32.0f, y, 1.0f);
    }
    Particle p = FX_EmptyParticle();
    p.kind = FX_TEX_SMOKE;
    p.baseSize = s;
    p.vy = 0.1f;
    for (int32_t i = 0; i < 2; i++) {
        // The cast binds to s before the multiplication: 1.5 becomes 1, for a spread of 16 units
        // starting 12 left of x, while 6 gives 96 units starting 48 left.
        p.x = x - 8.0f * s + (float)FX_Random((int32_t)s * 16);
        p.y = y + 6.0f * s;
        // The random part is scaled by a whole number. For s = 1.5 that is 0, so light dust lives
        // exactly 500; for s = 6 it is 3, so heavy dust lasts longer by a varying amount.
        p.endTime = (uint32_t)(FX_Random(200) * (int32_t)(s / 2.0f) + 500);
        p.flip = (uint8_t)FX_RandomBit();
        // The two puffs part in opposite directions, and the loop index also puts one in each
        // layer.
        p.vx = i == 0 ? 0.3f * s : -0.3f * s;
        FX_SpawnParticle(&p, i, 1.0f, false);
    }
}

void FX_LiquidSplash(float x, int32_t trigger, bool) {
    if (!G_ValidTrigger(trigger) || !std::isfinite(x)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    Particle p = FX_EmptyParticle();
    p.kind = DropKind(t);
    p.water = trigger;
    p.baseSize = 1.0f;
    for (int32_t i = 0; i < 6; i++) {
        p.x = x + 12.0f - (float)FX_Random(23);
        // Drops start just above the top of the trigger, the liquid's surface, and are thrown
        // upward; the flip below follows the sideways direction.
        p.y = (float)t.yMax + 1.0f + (float)FX_Random(12);
        p.vx = (float)(FX_Random(399) - 200) * 0.01f;
        p.vy = (float)FX_Random(512) / 100.0f + 6.0f;
        p.endTime = (uint32_t)FX_RandomBetween(800, 999);
        p.flip = p.vx < 0.0f ? 1 : 0;
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
}

void FX_WaterfallSpray(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    // A spout narrower than a unit still sprays from its edge.
    int32_t width = t.width > 1 ? t.width : 1;
    Particle p = FX_EmptyParticle();
    p.kind = DropKind(t);
    p.water = 1;
    p.baseSize = 1.0f;
    for (int32_t i = 0; i < 2; i++) {
        // One drop leaves each end of the spout, and the sign of vx below sends it outward.
        p.x = (float)t.xMin + (i == 0 ? 0.0f : (float)t.width);
        p.y = (float)t.yMin + 1.0f + (float)FX_Random(12);
        float vx = (float)FX_Random(200) * 0.01f;
        p.vx = i == 0 ? -vx : vx;
        p.vy = (float)(OS_Random() & 200) / 100.0f + 3.0f;
        p.endTime = (uint32_t)FX_RandomBetween(600, 799);
        p.flip = p.vx < 0.0f ? 1 : 0;
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
    Particle b = FX_EmptyParticle();
    b.kind = FX_TEX_BUBBLE;
    for (int32_t i = 0; i < 2; i++) {
        // The bubbles start 32 units below the trigger's lower edge, in whatever lies there: one
        // full-size and still, one half-size and drifting.
        b.x = (float)t.xMin + (float)FX_Random(width);
        b.y = (float)t.yMin - 32.0f;
        b.baseSize = i == 0 ? 1.0f : 0.5f;
        b.vx = i == 0 ? 0.0f : (float)(FX_Random(10) - 5) * 0.1f;
        b.vy = i == 0 ? 0.0f : -1.0f;
        b.endTime = (uint32_t)FX_RandomBetween(900, 1099);
        b.water = FX_WaterOf(b.x, b.y, -1);
        FX_SpawnParticle(&b, FX_RandomBit(), 1.0f, false);
    }
}

void FX_Drips(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    float x;
    // Entities with a size class below 1 drip from a fixed band of about 12 units either side of
    // the centre; the others drip across their whole width, held to 1024 so the doubled range
    // stays small.
    if (d.stats[STAT_AI_SIZE] < 1) {
        x = e.x + 12.0f - (float)FX_Random(23);
    } else {
        int32_t w = G_ClampInt(G_FloatToInt(e.width), 0, 1024);
        x = e.x - (float)w + (float)FX_Random(2 * w);
    }
    float y = G_EntityTop(e) + e.floatOffset;
    if (!std::isfinite(x) || !std::isfinite(y) || FX_InWater(x, y, e.visColumn)) {
        return;
    }
    Particle p = FX_EmptyParticle();
    p.kind = FX_TEX_WATER;
    p.baseSize = 1.0f;
    p.x = x;
    p.y = y;
    p.vx = (float)((OS_Random() & 399) - 200) * 0.01f;
    p.endTime = (uint32_t)FX_RandomBetween(200, 399);
    p.flip = p.vx < 0.0f ? 1 : 0;
    FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
}

void FX_EdgeDrips(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    // Leaves 16 units free at each end: a trigger 100 wide drips along 68 units from xMin + 16,
    // and one of 32 or less not at all. The 64-bit subtraction cannot wrap on an extreme width.
    int64_t w = (int64_t)t.width - 32;
    if (w <= 0) {
        return;
    }
    // One drop per started 16 units of the edge a view can show, so a
    // level's widths never set the work.
    ViewWindows windows;
    G_TakeViewWindows(&windows);
    FxEmitterSpan parts[2];
    int32_t count = FX_VisibleEmitters(windows, (float)t.xMin + 16.0f, (int32_t)w, 16, true, kDropReach, parts);
    Particle p = FX_EmptyParticle();
    p.kind = FX_TEX_WATER;
    p.baseSize = 1.0f;
    // The visible stretch can come back as two separate parts, each with its own start, length and
    // drop count.
    for (int32_t k = 0; k < count; k++) {
        for (int32_t i = 0; i < parts[k].count; i++) {
            p.x = parts[k].from + (float)FX_Random(parts[k].length);
            p.y = (float)t.yMin + 16.0f;
            p.vx = (float)(100 - FX_Random(200)) * 0.01f;
            p.vy = (float)FX_Random(100) * 0.01f;
            p.endTime = (uint32_t)FX_RandomBetween(150, 449);
            p.flip = p.vx < 0.0f ? 1 : 0;
            FX_SpawnParticle(&p, 0, 1.0f, false);
        }
    }
}

void FX_Glitter(int32_t column, float x, float y, float, float r, float g, float b) {
    Particle p = FX_EmptyParticle();
    p.kind = FX_KIND_STREAK;
    p.x = x;
    p.y = y;
    p.baseSize = 0.6f;
    p.water = FX_WaterOf(x, y, column);
    // Black stands for "no colour given" and becomes gold, so a caller cannot ask for black
    // glitter.
    if (r == 0.0f && g == 0.0f && b == 0.0f) {
        G_SetColor(p.colour, 1.0f, 0.8f, 0.0f);
    } else {
        G_SetColor(p.colour, r, g, b);
    }
    for (int32_t i = 0; i < 3; i++) {
        p.rotation = (float)FX_Random(360);
        // Velocity is set from the same angle as the rotation, so each streak points the way it
        // flies.
        FX_SetParticleVelocity(&p, p.rotation, (float)FX_Random(10) * 0.1f + 3.0f);
        p.endTime = (uint32_t)(OS_Random() & 500);
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
}

void FX_ColourSparks(Vec2 point, float size, float r, float g, float b) {
    Particle p = FX_EmptyParticle();
    p.kind = FX_KIND_STREAK;
    p.x = point.x;
    p.y = point.y;
    p.water = -1;
    // A size of 100 gives streaks of 1.5; the clamp takes hold a little above 1066.
    p.baseSize = G_ClampFloat(size * 0.015f, 0.0f, 16.0f);
    G_SetColor(p.colour, r, g, b);
    for (int32_t i = 0; i < 3; i++) {
        p.rotation = (float)FX_Random(360);
        FX_SetParticleVelocity(&p, p.rotation, 5.0f);
        p.endTime = (uint32_t)FX_RandomBetween(500, 799);
        FX_SpawnParticle(&p, 1, 1.0f, false);
    }
}

// Works on a copy and returns it, so the caller must store the result or the released breath and
// the sound timer are lost. An entity that does not breathe comes back unchanged.
Entity FX_LandingSound(Entity e) {
    const EntityDef& d = G_DefOf(e);
    if (!d.flags[DEF_FX_BREATHE]) {
        return e;
    }
    e.breathHeld = 0;
    int32_t sample = d.samples[S_COUGH];
    // The user's timer runs on the real clock and the sound plays as a voice; all others use the
    // world clock and a sound placed at the entity. The two times must not be compared with each
    // other's clock.
    if (d.stats[STAT_THINK] != AI_USER) {
        e.timers[TIMER_SOUND] = gameClocks[CLOCK_WORLD] + 700;
        Snd_PlaySampleAtPoint(Vec2{e.x, e.y}, sample, d.flags[DEF_AI_ACID] != 0, d.flags[DEF_FX_GLOBAL_AUDIO] != 0);
    } else {
        e.timers[TIMER_SOUND] = gameClocks[CLOCK_REAL] + 700;
        Snd_PlayVoiceSample(sample);
    }
    return e;
}

void FX_TrailPuff(const Entity& e) {
    float a = e.angle;
    // With a weapon in hand only a third of the aim angle is used, turned round when facing left:
    // 30 degrees gives 9.9 to the right and -170.1 to the left.
    if (e.weaponSlot >= 0) {
        a = e.facingLeft ? a * 0.33f - 180.0f : a * 0.33f;
    }
    float reach = e.width - 2.0f;
    Particle p = FX_EmptyParticle();
    p.x = e.facingLeft ? e.x - reach : e.x + reach;
    p.y = e.y + e.height * 0.5f + e.floatOffset;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        return;
    }
    const float* dir = glSinCosTable[G_AngleIndex(a)];
    p.vx = dir[0];
    p.vy = dir[1];
    p.water = FX_WaterOf(p.x, p.y, e.visColumn);
    if (G_IsEntityRef(p.water)) {
        p.kind = FX_TEX_BUBBLE;
        p.baseSize = (float)FX_RandomBetween(500, 999) * 0.001f;
        p.endTime = (uint32_t)FX_RandomBetween(1000, 1399);
        FX_SpawnParticle(&p, 1, 0.8f, false);
        return;
    }
    // Held breath is tested after the water branch, so it stops the smoke but not the bubbles.
    if (e.breathHeld) {
        return;
    }
    p.kind = FX_TEX_SMOKE;
    p.water = -1;
    p.baseSize = 1.0f;
    p.vx = dir[0] + 0.7f * e.velX;
    p.flip = (uint8_t)FX_RandomBit();
    p.endTime = 500;
    FX_SpawnParticle(&p, 1, 0.35f, false);
}

void FX_TriggerPuff(int32_t trigger, int32_t linked) {
    if (!G_ValidTrigger(trigger) || !G_ValidTrigger(linked)) {
        return;
    }
    Trigger& t = mapTriggers[trigger];
    const Trigger& l = mapTriggers[linked];
    uint32_t now = G_WorldTime();
    // At most one puff per 100 of world time for each fan. The time is moved on only at the end,
    // so a call that returns early does not use up the fan's turn.
    if (G_TimeAhead(FX_FanPuffTime(t), now)) {
        return;
    }
    // A gas trigger that is not on still feeds the fan while its timer1 lies ahead.
    if (l.type == TRIGGER_GAS && l.state != TRIGGER_STATE_ON && !G_TimeAhead(l.timer1, now)) {
        return;
    }
    Particle p = FX_EmptyParticle();
    if (l.type != TRIGGER_WATER) {
        // Here state is the fan's angle, offset by 45 degrees. The puff starts 60 units out along
        // that direction and moves back towards the centre, as its velocity is the negated
        // direction.
        float a = t.state - 45.0f;
        const float* dir = glSinCosTable[G_AngleIndex(a)];
        p.x = t.centerX + 60.0f * dir[0];
        p.y = t.centerY + 60.0f * dir[1];
        p.vx = -dir[0];
        p.vy = -dir[1];
        p.baseSize = 1.5f;
        p.endTime = 800;
        p.water = FX_WaterOf(p.x, p.y, -1);
        if (G_IsEntityRef(p.water)) {
            p.kind = FX_TEX_BUBBLE;
        } else {
            p.kind = FX_TEX_SMOKE;
            p.water = -1;
            p.flip = (uint8_t)FX_RandomBit();
        }
        FX_SpawnParticle(&p, 0, 0.8f, true);
    } else {
        // A fan linked to water puffs upward from near its centre, with the same slow rise and
        // drift as FX_Puff.
        p.x = t.centerX - 12.0f + (float)FX_Random(12);
        p.y = t.centerY + (float)FX_Random(12);
        p.vy = 0.5f;
        p.vx = (float)(2 - FX_Random(4)) * 0.1f;
        p.baseSize = 1.0f;
        p.water = FX_WaterOf(p.x, p.y, -1);
        if (G_IsEntityRef(p.water)) {
            FX_SpawnBubbles(p, {true, {700, 899}, 1, {1000, 1199}, true, 1, 1.0f}, [](float vx) { return vx; });
        } else {
            p.kind = FX_TEX_SMOKE;
            p.water = -1;
            p.endTime = 500;
            p.flip = (uint8_t)FX_RandomBit();
            FX_SpawnParticle(&p, 1, 1.0f, false);
        }
    }
    FX_FanPuffTime(t) = now + 100;
}

void FX_DrawTankBubbles(int32_t x, int32_t y, float phase, int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    Particle p = FX_EmptyParticle();
    // These sprites are drawn at once and never spawned, so alpha and size are set directly
    // instead of baseSize and a lifetime.
    p.alpha = 1.0f;
    int32_t o = t.object;
    bool on = o >= 0 && o < numMapTriggerObjects && o < MAP_MAX_TRIGGER_OBJECTS &&
              mapTriggerObjects[o].state == OBJECT_PLAIN;
    // The definition is validated first because it indexes entityTemplates. Gibs show only when
    // the object is not in its plain state, or when there is no valid object.
    if (G_ValidDef(t.number) && entityTemplates[t.number].takeDamage == TAKEDAMAGE_BLEED && !on) {
        p.kind = FX_TEX_GIBS2;
        p.size = 1.0f;
        p.x = (float)x - 8.0f;
        p.y = (float)y + 64.0f + 4.0f * animPulseSlow;
        FX_DrawParticleSprite(p);
        p.size = 0.85f;
        p.x = (float)x + 8.0f;
        p.y = (float)y + 80.0f + 4.0f * animPulseSlow;
        FX_DrawParticleSprite(p);
    }
    p.kind = FX_TEX_BUBBLE;
    p.alpha = 0.7f;
    p.size = 0.7f;
    // Eight rows 32 units apart, two bubbles each. Both sway up to 16 units on the same sine but
    // to opposite sides, the second 16 lower, which fills the gap between rows. Raising phase by
    // 32 moves every row to the next one's place.
    for (int32_t j = 0; j <= 224; j += 32) {
        float h = (float)y - 112.0f + (float)j + phase;
        float o2 = sinf(h * 0.0625f) * 16.0f;
        p.x = (float)x + o2;
        p.y = h;
        FX_DrawParticleSprite(p);
        p.x = (float)x - o2;
        p.y = h - 16.0f;
        FX_DrawParticleSprite(p);
    }
}

void FX_EntityPulse(const Entity& e) {
    // Rings need a period of at least a millisecond.
    float period = floorf(e.height * 60.0f);
    if (!(period >= 1.0f) || !std::isfinite(e.x) || !std::isfinite(e.y)) {
        return;
    }
    // Ring size is m / 60 and the period is height * 60, so a ring grows until it reaches the
    // entity's height and starts again: a height of 64 repeats every 3840. The cap keeps an
    // infinite height convertible to an integer.
    int64_t P = period > 1.0e9f ? 1000000000 : (int64_t)period;
    const EntityDef& d = G_DefOf(e);
    int64_t D = d.stats[STAT_TEMPMISSILE];
    uint32_t now = G_WorldTime();
    bool running = G_TimeAhead(e.pulseEnd, now);
    int64_t base;
    float alpha = 0.0f;
    // t is the share of the pulse still to run, and serves as the alpha of all three rings. With D
    // = 2000 and 500 left, t is 0.25 and base is 1500 + 1000 = 2500.
    if (running) {
        float t = D != 0 ? G_ClampFloat((float)(e.pulseEnd - now) / (float)D, 0.0f, 1.0f) : 0.0f;
        base = (int64_t)floorf((1.0f - t) * (float)D) + (d.stats[STAT_AI_LIST_ALIAS] == 5 ? 1001 : 1000);
        alpha = t;
    } else {
        // Unsigned subtraction keeps the elapsed time right when the world clock wraps.
        base = (int64_t)(uint32_t)(now - e.pulseStart);
    }
    for (int64_t i = 0; i < 3; i++) {
        int64_t m = (base - 3000 * i) % P;
        // Idle rings are full up to m = 3000 and gone at 5000; at 4000 this is 0.5, which is
        // squared to 0.25 below. Only entities with D = 0 show them, the others get alpha 0.
        float a = 1.0f - G_ClampFloat((float)(m - 3000) / 2000.0f, 0.0f, 1.0f);
        if (!running) {
            alpha = D != 0 ? 0.0f : a * a;
        }
        FX_AddFlash(e.x, e.y, 1.0f, (float)m / 60.0f, e.lightRed, e.lightGreen, e.lightBlue, alpha, 0);
    }
}

void FX_BreakTrigger(int32_t trigger, bool heavy, bool) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    if (t.extra < 1) {
        return;
    }
    // The top edge of the object: the end of its third line.
    float top = (float)t.yMax;
    int32_t o = t.object;
    if (o >= 0 && o < numMapTriggerObjects && o < MAP_MAX_TRIGGER_OBJECTS) {
        int32_t l = mapTriggerObjects[o].firstLinedef + 2;
        if (mapTriggerObjects[o].firstLinedef >= 0 && l < numMapLinedefs && l < MAP_MAX_LINEDEFS) {
            top = mapLinedefs[l].y2;
        }
    }
    // Heavy wins over the kind in extra: only a light break with extra of exactly 1 explodes, and
    // every other case makes smoke along the top edge.
    bool blast = t.extra == 1 && !heavy;
    if (heavy) {
        Snd_PlaySampleAt(t.centerX, top, Snd_GetSample("world/fall", false, false), 1.5f);
        if (sysPromo != 2) {
            fxShake = G_ClampFloat(fxShake + 1.0f, 0.0f, 2.0f);
        }
    } else if (blast) {
        Snd_PlaySampleAt(t.centerX, t.centerY, Snd_GetSample("world/explosion_concrete", false, false), 1.0f);
    }
    int64_t wide = (int64_t)t.width - 32;
    // The cap at 2^29 leaves room for rounding up to a power of two within 32 bits.
    int32_t width = wide > (1 << 29) ? (1 << 29) : (int32_t)std::max<int64_t>(wide, 0);
    int32_t span = G_NextPowerOfTwo(width, 64);
    // Only the blasts a view can show: a level's width never sets the work.
    ViewWindows windows;
    G_TakeViewWindows(&windows);
    FxEmitterSpan parts[2];
    // Centres the blasts on the trigger. A width of 200 leaves 168, rounded up to 256, so they
    // stand at -96, -32, 32 and 96 from the centre.
    float from = t.centerX - (float)(span / 2) + 32.0f;
    int32_t count = FX_VisibleEmitters(windows, from, span - 32, 64, true, 128.0f, parts);
    for (int32_t k = 0; k < count; k++) {
        // The first blast of a part on the 64-unit grid from the span's start.
        float first = from + ceilf((parts[k].from - from) / 64.0f) * 64.0f;
        for (int32_t i = 0; i < parts[k].count; i++) {
            float px = first + 64.0f * (float)i;
            // Rounding the first blast up to the grid can push the last one past the end of its
            // part, where it would not belong. The grid itself keeps blasts in the same places
            // whatever the view shows.
            if (px >= parts[k].from + (float)parts[k].length) {
                break;
            }
            if (blast) {
                FX_Explosion(-1, px, t.centerY, 0.8f);
                FX_DebrisConcrete(-1, px, t.centerY, 1.0f, true, false);
            } else {
                FX_Smoke(-1, px, top, 1.0f);
            }
        }
    }
}

PLIXO_GAME_END
