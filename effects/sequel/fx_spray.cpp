// Running water: the spray at the foot and spout of a waterfall with the
// bubbles and ripples it makes in its pool, drops falling from the lower
// edge of a trigger box, and the splashes along the floor lines in view
// while it rains hard.
#include <cstring>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Throws short-lived liquid drops and bubbles from places the map describes: waterfall triggers,
// trigger boxes and floor lines. A waterfall passes one particle record through several helpers,
// recolouring it on the way from the pool's liquid to its own. Drips and rain ask
// FX_VisibleEmitters which stretches can be seen and spawn only along those. Two timers hold the
// rates down: a waterfall's ripple time sits in its trigger, and the rain's is the shared
// fxRainSplashTime, compared with the world clock.
PLIXO_GAME_BEGIN

uint32_t fxRainSplashTime = 0;

namespace {

// Drops and splashes stand still: they are seen only where they are born.
// The margin covers the drop's own size.
const float kDropReach = 64.0f;

// Heavy rain in either the current theme or the previous environment counts, so splashes do not
// depend on the current theme alone.
bool RainsHard() {
    if (G_HeavyRain(G_CurrentTheme().environment)) {
        return true;
    }
    return G_HeavyRain(G_PreviousEnvironment());
}

// Light drops thrown from the foot of the curtain to either side.
void FootDrops(Particle* p, const Trigger& w) {
    // The first three drops leave the left edge, the last three the right. With both draws at 0
    // the left ones go at 115 degrees, a little left of straight up, and the right ones at 75, a
    // little right of it. The right ones are also faster and smaller.
    for (int32_t i = 0; i < 6; i++) {
        p->kind = FX_TEX_LIQUID1;
        p->x = (float)(i <= 2 ? w.xMin : w.xMax);
        p->y = (float)w.yMin + 1.0f + (float)FX_Random(12);
        float a = (float)(20 + FX_Random(70));
        if (i > 2) {
            a = -a;
        }
        a = a + 95.0f - (float)FX_Random(10);
        float speed = 2.0f + (float)FX_Random(100) * 0.01f + (i > 2 ? 2.0f : 0.0f);
        FX_SetParticleVelocity(p, a, speed);
        // The drop picture stands upright at a rotation of 0, while 90 degrees is the upward
        // heading, hence the difference.
        p->rotation = a - 90.0f;
        p->baseSize = i <= 2 ? 1.0f : 0.7f;
        p->endTime = 200 + (uint32_t)FX_Random(100);
        p->flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(p, FX_RandomBit(), 1.0f, false);
    }
}

// Heavy drops bursting up from the foot.
void HeavyDrops(Particle* p, const Trigger& w) {
    // Five drops, fanned 15 degrees apart: they leave at 130, 115, 100, 85 and 70 degrees, each
    // less a small random part.
    for (int32_t j = 0; j <= 60; j += 15) {
        p->kind = FX_TEX_LIQUID3;
        p->x = (float)(w.xMin + FX_Random(w.width));
        p->y = (float)w.yMin + 1.0f + (float)FX_Random(12);
        float a = (float)(130 - j - FX_Random(5));
        FX_SetParticleVelocity(p, a, 3.0f + (float)FX_Random(100) * 0.01f);
        p->rotation = (float)FX_Random(360);
        p->baseSize = 1.0f + (float)FX_Random(30) * 0.01f;
        p->endTime = 400 + (uint32_t)FX_Random(300);
        p->flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(p, FX_RandomBit(), 1.0f, false);
    }
}

// Spray leaving the spout bend at its side.
void SpoutDrops(Particle* p, const Trigger& w, bool side) {
    // With draws of 0 the heading is 185 degrees from the left edge or -5 from the right, so the
    // spray leaves outward and slightly down. The width serves as the height of the bend, so the
    // drops start within one width below the top.
    for (int32_t i = 0; i < 6; i++) {
        p->kind = FX_TEX_LIQUID1;
        p->x = (float)(side ? w.xMin : w.xMax);
        p->y = (float)(w.yMax - FX_Random(w.width));
        float a = (float)(5 + FX_Random(30));
        if (!side) {
            a = -a;
        }
        a = a + (side ? 180.0f : 0.0f) - (float)FX_Random(10);
        float speed = 4.0f + (float)FX_Random(100) * 0.01f + (i > 2 ? 2.0f : 0.0f);
        FX_SetParticleVelocity(p, a, speed);
        p->rotation = a - 90.0f;
        p->baseSize = i > 2 ? 0.7f : 1.0f;
        p->endTime = 200 + (uint32_t)FX_Random(100);
        p->flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(p, FX_RandomBit(), 1.0f, true);
    }
}

// Drops peeling off the falling curtain: seven off its leaning edge, five
// across it a little below the top.
void CurtainDrops(Particle* p, const Trigger& w, bool side, int32_t spout) {
    float edge = (float)(side ? w.xMax : w.xMin);
    // The edge leans inward by 0.3 of the width: with a width of 40 the first seven drops start 12
    // units in from the chosen side.
    float lean = 0.3f * (float)w.width * (side ? -1.0f : 1.0f);
    for (int32_t i = 0; i < 12; i++) {
        p->kind = FX_TEX_LIQUID3;
        float a, speed;
        if (i <= 6) {
            p->x = edge + lean;
            p->y = (float)(w.yMax - FX_Random(w.width));
            a = (float)(-30 - FX_Random(60));
            speed = 3.0f + (float)FX_Random(100) * 0.01f + (i > 2 ? 2.0f : 0.0f);
            p->baseSize = i > 2 ? 0.7f : 1.0f;
        } else {
            p->x = edge + (float)FX_Random(w.width) + (spout > 0 ? lean : 0.0f);
            p->y = (float)w.yMax - 32.0f - (spout > 0 ? (float)FX_Random(w.width) : 0.0f);
            a = (float)(30 + FX_Random(60));
            speed = 3.0f + (float)FX_Random(100) * 0.01f;
            p->baseSize = i > 9 ? 0.7f : 1.0f;
        }
        FX_SetParticleVelocity(p, a, speed);
        p->rotation = a - 90.0f;
        p->endTime = 200 + (uint32_t)FX_Random(100);
        p->flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(p, FX_RandomBit(), 1.0f, true);
    }
}

}  // namespace

// Does nothing while the fall is off or its switch time is still ahead. Drops and the ripple need
// a fall higher than 8 units, and bubbles need a pool, so a low fall with a pool still bubbles and
// a high one without a pool still sprays.
void FX_WaterfallSpray(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger& w = mapTriggers[trigger];
    uint32_t now = gameClocks[CLOCK_WORLD];
    if (Map_WaterfallOff(w) || Map_WaterfallSwitchTime(w) > now) {
        return;
    }
    int32_t pool = Map_WaterBelow(w);
    if (!G_ValidTrigger(pool) || mapTriggers[pool].type != TRIGGER_WATER) {
        // From here -1 stands for no usable pool, which covers both no trigger below and one that
        // is not water.
        pool = -1;
    }
    int32_t spout = Map_SpoutMode(w);
    bool side = spout > 1;
    Particle p = FX_EmptyParticle();
    if (w.height > 8) {
        // Order matters: the foot and heavy drops splash up out of the pool and take its colour,
        // and only then is the record recoloured for the drops off the fall itself.
        FX_LiquidColour(&p, pool >= 0 ? Map_LiquidKind(mapTriggers[pool]) : LIQUID_WATER);
        p.water = pool;
        FootDrops(&p, w);
        HeavyDrops(&p, w);
        FX_LiquidColour(&p, Map_LiquidKind(w));
        if (spout > 0) {
            SpoutDrops(&p, w, side);
        }
        CurtainDrops(&p, w, side, spout);
        if (pool >= 0 && w.nextRipple <= now) {
            FX_AddRipple(w.centerX, 1.0f, pool);
            // At most one ripple each 500 on the world clock. The time moves on even when
            // FX_AddRipple turns the ripple down, so a fall out of view does not retry on every
            // call.
            w.nextRipple = now + 500;
        }
    }
    if (pool < 0) {
        return;
    }
    p.kind = FX_TEX_BUBBLE;
    p.water = pool;
    // The drop helpers leave a random flip in the shared record, so it is cleared before it is
    // used for bubbles.
    p.flip = 0;
    for (int32_t i = 0; i < 2; i++) {
        p.kind = FX_TEX_BUBBLE;
        p.x = (float)(w.xMin + FX_Random(w.width));
        p.y = (float)w.yMin - 32.0f;
        p.endTime = 900 + (uint32_t)FX_Random(200);
        // The large bubble starts at rest; the small one is pushed down and a little sideways, as
        // if carried by the falling water.
        if (i == 0) {
            p.baseSize = 1.0f;
            p.vx = p.vy = 0.0f;
        } else {
            p.baseSize = 0.5f;
            p.vx = (float)(FX_Random(10) - 5) * 0.1f;
            p.vy = -1.0f;
        }
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
}

void FX_EdgeDrips(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    // A box without width has no lower edge to drip from and would give the random helper an empty
    // span.
    if (t.width <= 0) {
        return;
    }
    Particle p = FX_EmptyParticle();
    G_SetColor(p.colour, 0.65f, 0.79f, 1.0f);
    // One drop per 16 units of the edge that can be seen: the drops do not
    // move sideways.
    ViewWindows windows;
    G_TakeViewWindows(&windows);
    FxEmitterSpan parts[2];
    // The visible edge can come back as two separate stretches, each with its own start, length
    // and number of drops.
    int32_t count = FX_VisibleEmitters(windows, (float)t.xMin, t.width, 16, true, kDropReach, parts);
    for (int32_t k = 0; k < count; k++) {
        for (int32_t i = 0; i < parts[k].count; i++) {
            p.kind = FX_TEX_LIQUID3;
            p.x = parts[k].from + (float)FX_Random(parts[k].length);
            p.y = (float)t.yMin - 4.0f;
            p.rotation = (float)FX_Random(360);
            p.baseSize = 0.5f + (float)FX_Random(30) * 0.01f;
            p.endTime = 300 + (uint32_t)FX_Random(400);
            p.flip = (uint8_t)FX_RandomBit();
            FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, true);
        }
    }
}

// Splashes come in bursts: every eligible line in the players' blocks is served in one call, then
// nothing happens until the shared timer runs out.
void FX_RainSplashes() {
    uint32_t now = gameClocks[CLOCK_WORLD];
    if (!RainsHard() || fxRainSplashTime > now) {
        return;
    }
    // The second player's block is walked only while two views are in use and no sequence is
    // running.
    bool split = glViewIndex >= 1 && !seqActive;
    int32_t views = split ? 2 : 1;
    // A line listed in both players' blocks splashes once, with the first
    // player whose block lists it.
    uint8_t splashed[MAP_MAX_LINEDEFS];
    memset(splashed, 0, sizeof(splashed));
    for (int32_t v = 0; v < views && v < ENTITY_MAX_PLAYERS; v++) {
        int32_t column = players[v].visColumn;
        if (column < 0 || column >= MAP_VIS_COLUMNS) {
            continue;
        }
        const VisBlock& block = mapVisBlocks[column];
        for (int32_t k = 0; k < block.numLinedefs && k < VIS_MAX_LINEDEFS; k++) {
            int32_t l = block.linedefs[k];
            if (l >= numMapLinedefs || l >= MAP_MAX_LINEDEFS || splashed[l]) {
                continue;
            }
            const Linedef& line = mapLinedefs[l];
            if (mapLinedefKinds[l] != 0 || line.open || line.vertical || !Map_LinedefInView(l)) {
                continue;
            }
            // Marked only after the line has passed every test, so a line rejected here is simply
            // tested again if the second player's block lists it.
            splashed[l] = 1;
            FX_RainOnLinedef(column, l);
        }
    }
    // With two views the bursts come further apart, 150 instead of 100, since up to two blocks of
    // lines are served each time.
    fxRainSplashTime = now + (split ? 150 : 100);
}

void FX_RainOnLinedef(int32_t column, int32_t linedef) {
    if (linedef < 0 || linedef >= numMapLinedefs || linedef >= MAP_MAX_LINEDEFS) {
        return;
    }
    const Linedef& l = mapLinedefs[linedef];
    // One end under water is enough to keep the whole line dry of splashes, even if the rest of it
    // is in the open.
    if (G_UnderWater({l.x1, l.y1}, column) || G_UnderWater({l.x2, l.y2}, column)) {
        return;
    }
    int32_t length = G_FloatToInt(G_Distance(l.x1, l.y1, l.x2, l.y2));
    Particle p = FX_EmptyParticle();
    FX_LiquidColour(&p, FX_RainLiquid());
    // One splash per 32 units, along the part of the line that can be seen.
    ViewWindows windows;
    G_TakeViewWindows(&windows);
    FxEmitterSpan parts[2];
    int32_t count = FX_VisibleEmitters(windows, l.x1, length, 32, false, kDropReach, parts);
    for (int32_t k = 0; k < count; k++) {
        for (int32_t i = 0; i < parts[k].count; i++) {
            p.kind = FX_TEX_LIQUID3;
            p.x = parts[k].from + (float)FX_Random(parts[k].length);
            // A level line takes its height straight from its end point; a sloped one needs the
            // height at the drop's own x.
            p.y = l.y1 == l.y2 ? l.y1 : Map_LineYAt(l, p.x);
            p.rotation = (float)FX_Random(360);
            p.baseSize = 0.5f + (float)FX_Random(30) * 0.01f;
            p.vx = p.vy = 0.0f;
            p.endTime = 300 + (uint32_t)FX_Random(300);
            p.flip = (uint8_t)FX_RandomBit();
            FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, true);
        }
    }
}

PLIXO_GAME_END
