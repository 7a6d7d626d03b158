// Water surfaces and liquids thrown about: the ripples of water triggers,
// the splash where something breaks a surface, wading ripples, air bubbles,
// liquid jets and the rain that drips off entities.
#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

// Keeps a small list of ripples inside each water trigger and throws liquid particles and bubbles
// around surfaces, jets and wet entities. FX_AddRipple is the way in for ripples from splashes,
// wading and waterfalls, and FX_AgeRipples wears them down and drops them through FX_RemoveRipple.
// The particle functions fill one record, colour it through FX_LiquidColour where it is liquid,
// and spawn it several times with new random values. Bubbles need a point under water, while jets
// and drips need one outside it.
PLIXO_GAME_BEGIN

namespace {

// Checks the range before the type, so callers may pass any number, including -1 for no trigger.
bool IsWater(int32_t trigger) {
    return trigger >= 0 && trigger < numMapTriggers && trigger < MAP_MAX_TRIGGERS &&
           mapTriggers[trigger].type == TRIGGER_WATER;
}

bool TransitionRuns() {
    return themeTransitionEnd > gameClocks[CLOCK_WORLD];
}

}  // namespace

// Writes only the colour. An unknown liquid gets the pale blue of water.
void FX_LiquidColour(Particle* p, int32_t liquid) {
    switch (liquid) {
        case LIQUID_BLOOD:
            G_SetColor(p->colour, 1.0f, 0.0f, 0.0f);
            break;
        case LIQUID_MUD:
            G_SetColor(p->colour, 1.0f, 0.89f, 0.47f);
            break;
        case LIQUID_SLIME:
            G_SetColor(p->colour, 0.0f, 1.0f, 0.0f);
            break;
        case LIQUID_CLONE:
            G_SetColor(p->colour, 1.0f, 0.0f, 1.0f);
            break;
        case LIQUID_LAVA:
            G_SetColor(p->colour, 1.0f, 0.83f, 0.0f);
            break;
        default:
            G_SetColor(p->colour, 0.65f, 0.79f, 1.0f);
            break;
    }
}

// Looks at both the current and the previous environment, with acid ahead of blood: a change from
// blood rain to acid rain gives slime from the start.
int32_t FX_RainLiquid() {
    int32_t now = G_CurrentTheme().environment;
    int32_t before = G_PreviousEnvironment();
    if (now == ENV_RAIN_ACID || before == ENV_RAIN_ACID) {
        return LIQUID_SLIME;
    }
    if (now == ENV_RAIN_BLOOD || before == ENV_RAIN_BLOOD) {
        return LIQUID_BLOOD;
    }
    return LIQUID_WATER;
}

// A ripple can be refused for several reasons, none of them reported: no water, a full list, a
// value that is not finite, a place out of view, or no effect work left this tick.
void FX_AddRipple(float x, float strength, int32_t trigger) {
    if (!IsWater(trigger)) {
        return;
    }
    Trigger& t = mapTriggers[trigger];
    RippleList& list = t.ripples;
    // A full list turns the new ripple away and does not push out an old one.
    if (list.count < 0 || list.count >= TRIGGER_MAX_RIPPLES) {
        return;
    }
    // A splash of radius 0 or the like gives no number to store: a ripple
    // without a strength would poison the surface's wave sum.
    if (!std::isfinite(strength) || !std::isfinite(x)) {
        return;
    }
    float top = (float)t.yMax;
    bool near = G_PointOnScreen(x, top, (float)cameraX, (float)cameraY, 148.0f);
    // With a second view in use, being near either camera is enough.
    if (!near && glViewIndex > 0) {
        near = G_PointOnScreen(x, top, (float)cameraX2, (float)cameraY2, 148.0f);
    }
    // The work budget is asked last, so a ripple nobody would see does not use any of it up.
    if (!near || !G_TakeWork(WORK_TICK_EFFECTS, 1)) {
        return;
    }
    int32_t i = list.count;
    list.start[i] = gameClocks[CLOCK_WORLD];
    list.x[i] = G_FloatToInt(x);
    list.strength[i] = strength;
    list.count = i + 1;
}

void FX_RemoveRipple(int32_t trigger, int32_t index) {
    if (trigger < 0 || trigger >= numMapTriggers || trigger >= MAP_MAX_TRIGGERS) {
        return;
    }
    RippleList& list = mapTriggers[trigger].ripples;
    int32_t count = G_ClampInt(list.count, 0, TRIGGER_MAX_RIPPLES);
    if (index < 0 || index >= count) {
        return;
    }
    // The three arrays run in parallel and must be shifted together, or a ripple would take on its
    // neighbour's start or strength. Shifting also keeps them in order of age.
    for (int32_t i = index; i + 1 < count; i++) {
        list.start[i] = list.start[i + 1];
        list.x[i] = list.x[i + 1];
        list.strength[i] = list.strength[i + 1];
    }
    list.count = count - 1;
}

void FX_AgeRipples(int32_t trigger, uint32_t frameMs) {
    if (!IsWater(trigger)) {
        return;
    }
    RippleList& list = mapTriggers[trigger].ripples;
    // Strength fades by 1 for every 1000 of frame time, so a ripple of 0.3 lasts about 300. The
    // loss is the same for strong and weak ripples.
    float loss = 0.001f * (float)frameMs;
    int32_t i = 0;
    // The count is read again on each pass because a removal lowers it.
    while (i < G_ClampInt(list.count, 0, TRIGGER_MAX_RIPPLES)) {
        if (list.strength[i] > 0.0f) {
            // The upper bound also cuts a ripple that was stored with more than 2, the first time
            // it is aged.
            list.strength[i] = G_ClampFloat(list.strength[i] - loss, 0.0f, 2.0f);
        }
        if (list.strength[i] <= 0.0f) {
            // The index is not advanced here, since the next ripple has just moved into this
            // place.
            FX_RemoveRipple(trigger, i);
        } else {
            i++;
        }
    }
}

// The drops start just above the surface over x, which is not checked against the sides of the
// water. FX_SplashWater does that first, and passes false for ripple because it has already added
// its own.
void FX_LiquidSplash(float x, int32_t trigger, bool ripple) {
    if (!IsWater(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    float surface = (float)t.yMax;
    Particle p = FX_EmptyParticle();
    FX_LiquidColour(&p, Map_LiquidKind(t));
    p.water = trigger;
    if (ripple) {
        FX_AddRipple(x, 1.0f, trigger);
    }
    // Light drops fly up and to the right, the heavy ones fan out over the
    // top.
    for (int32_t i = 0; i < 16; i++) {
        p.kind = FX_TEX_LIQUID1;
        p.x = x + 12.0f - (float)FX_Random(23);
        p.y = surface + 1.0f + (float)FX_Random(12);
        float a = (float)(30 + FX_Random(60));
        p.rotation = a - 90.0f;
        // The second eight drops are 2 faster and also smaller, so the splash has a slow heavy
        // part and a quick light one.
        float speed = 2.0f + (float)FX_Random(100) * 0.01f + (i > 7 ? 2.0f : 0.0f);
        FX_SetParticleVelocity(&p, a, speed);
        p.baseSize = i <= 7 ? 1.0f : 0.7f;
        p.endTime = 200 + (uint32_t)FX_Random(100);
        p.flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
    for (int32_t i = 0; i < 5; i++) {
        p.kind = FX_TEX_LIQUID3;
        p.x = x + 14.0f - (float)FX_Random(28);
        p.y = surface + 1.0f + (float)FX_Random(12);
        // Five headings 15 degrees apart, from 130 down to 70, each less a small random part, so
        // the fan leans to both sides of straight up.
        float a = (float)(130 - 15 * i - FX_Random(5));
        FX_SetParticleVelocity(&p, a, 2.0f + (float)FX_Random(100) * 0.01f);
        p.rotation = (float)FX_Random(360);
        p.baseSize = 1.0f + (float)FX_Random(30) * 0.01f;
        p.endTime = 400 + (uint32_t)FX_Random(300);
        p.flip = (uint8_t)FX_RandomBit();
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, false);
    }
}

void FX_SplashWater(int32_t column, float x, float y, int32_t radius) {
    if (column < 0 || column >= MAP_VIS_COLUMNS) {
        return;
    }
    const VisBlock& block = mapVisBlocks[column];
    for (int32_t k = 0; k < block.numLiquids && k < VIS_MAX_LIQUIDS; k++) {
        int32_t entry = block.liquids[k];
        if (entry >= numMapLiquidTriggers) {
            continue;
        }
        int32_t t = mapLiquidTriggers[entry];
        if (!IsWater(t)) {
            continue;
        }
        const Trigger& water = mapTriggers[t];
        float d = G_AbsDiff(y, (float)water.yMax);
        // A radius of 0 reaches only a point on the surface, and that gives
        // no strength to divide out: no ripple then.
        if (radius <= 0 || (float)radius < d) {
            continue;
        }
        // Strength runs from 2 on the surface itself to 1 at the edge of the radius: a radius of
        // 100 with the surface 50 away gives 1.5.
        FX_AddRipple(x, 2.0f - d / (float)radius, t);
        // The ripple is added even when x lies beside the water, but drops are thrown only from
        // above the surface itself.
        if (x >= (float)water.xMin && x <= (float)water.xMax) {
            FX_LiquidSplash(x, t, false);
        }
    }
}

void FX_EntityRipple(int32_t column, float x, float y, float speed) {
    // Looks 16 units below the given point, so an entity whose point is slightly above the surface
    // still makes ripples. At speed 2 the strength is 0.5.
    int32_t t = G_WaterAt({x, y - 16.0f}, column);
    if (t >= 0) {
        FX_AddRipple(x, 0.3f + 0.1f * speed, t);
    }
}

void FX_Bubbles(int32_t column, float x, float y, float angle, float speed, int32_t layerMode, bool fadeIn) {
    // Mode 0 is the back layer, 1 either at random, and 2 or more the front layer. This concerns
    // the first bubble alone; the small ones choose at random.
    int32_t first = layerMode < 2 ? FX_RandomBit() * layerMode : 1;
    int32_t water;
    if (!G_UnderWater({x, y}, column, &water)) {
        return;
    }
    Particle p = FX_EmptyParticle();
    p.water = water;
    p.kind = FX_TEX_BUBBLE;
    p.x = x;
    p.y = y;
    p.baseSize = 1.0f;
    float a = angle - 20.0f + (float)FX_Random(40);
    FX_SetParticleVelocity(&p, a, speed);
    p.vx += (float)(3 - FX_Random(6)) * 0.05f;
    p.vy += (float)(3 - FX_Random(6)) * 0.05f;
    p.endTime = 1000 + (uint32_t)FX_Random(200);
    FX_SpawnParticle(&p, first, 1.0f, fadeIn);
    // The sideways part of the speed along the turned angle, without the jitter given to the first
    // bubble, so the small ones spread around the stream's own path.
    float drift = speed * glSinCosTable[G_AngleIndex(a)][0];
    p.baseSize = 0.5f;
    for (int32_t i = 0; i < 3; i++) {
        p.kind = FX_TEX_BUBBLE;
        p.endTime = 1000 + (uint32_t)FX_Random(200);
        p.vx = (float)(4 - FX_Random(8)) * 0.5f + drift;
        FX_SpawnParticle(&p, FX_RandomBit(), 1.0f, fadeIn);
    }
}

// Strength carries two things: its sign picks the layer and its size is a percentage. At -150 the
// drops go to the back layer at one and a half times the normal size. Nothing is spawned under
// water.
void FX_Liquid(int32_t column, float x, float y, float angle, int32_t strength, int32_t liquid) {
    int32_t water;
    if (G_UnderWater({x, y}, column, &water)) {
        return;
    }
    Particle p = FX_EmptyParticle();
    p.water = water;
    FX_LiquidColour(&p, liquid);
    int32_t layer = strength > 0 ? 1 : 0;
    float s = fabsf((float)strength);
    p.kind = FX_TEX_LIQUID3;
    p.x = x + 4.0f - (float)FX_Random(8);
    p.y = y + 4.0f - (float)FX_Random(8);
    p.rotation = (float)FX_Random(360);
    float z = (0.8f + (float)FX_Random(30) * 0.01f) * s * 0.01f;
    p.baseSize = z;
    FX_SetParticleVelocity(&p, angle - 10.0f + (float)FX_Random(20), 2.0f);
    p.endTime = 300 + (uint32_t)FX_Random(400);
    p.flip = (uint8_t)FX_RandomBit();
    FX_SpawnParticle(&p, layer, 0.8f, false);
    // Only a strength beyond 100 either way adds the second, lighter drop.
    if (s <= 100.0f) {
        return;
    }
    p.kind = FX_TEX_LIQUID1;
    // Held between 0.4 and 0.8 whatever the strength. At 150 with a draw of 0 the first drop is
    // 1.2, which clamps to 1 and gives 0.8 here, so this drop starts 12.8 units ahead along its
    // heading.
    float z2 = G_ClampFloat(z, 0.5f, 1.0f) * 0.8f;
    float b = angle - 15.0f + (float)FX_Random(30);
    const float* dir = glSinCosTable[G_AngleIndex(b)];
    p.x = x + dir[0] * 16.0f * z2;
    p.y = y + dir[1] * 16.0f * z2;
    p.baseSize = z2;
    p.rotation = b - 90.0f;
    FX_SetParticleVelocity(&p, b, 1.0f);
    p.endTime = 200 + (uint32_t)FX_Random(100);
    p.flip = (uint8_t)FX_RandomBit();
    FX_SpawnParticle(&p, layer, 0.8f, false);
}

// Spawns one drop near the top of the entity, coloured by the rain, and none if that point is
// under water.
void FX_Drips(const Entity& e) {
    float x = e.x;
    float y = G_EntityTop(e) + e.drawOffsetY;
    int32_t water;
    if (G_UnderWater({x, y}, e.visColumn, &water)) {
        return;
    }
    Particle p = FX_EmptyParticle();
    p.water = water;
    FX_LiquidColour(&p, FX_RainLiquid());
    float alpha = 1.0f;
    int32_t environment = G_CurrentTheme().environment;
    // Fades the drops as a theme change runs out, unless the current theme has heavy or acid rain
    // itself, in which case they stay at full alpha.
    if (TransitionRuns() && environment != ENV_RAIN_HEAVY && environment != ENV_RAIN_ACID) {
        float fade = G_TimeFadeOut(themeTransitionEnd, gameClocks[CLOCK_WORLD], 0, (int32_t)themeTransitionTime);
        // The added 0.2 keeps late drops visible: a fade of 0.5 gives 0.7, and one of 0 still
        // gives 0.2.
        alpha = G_ClampFloat(fade + 0.2f, 0.2f, 1.0f);
    }
    // An entity narrower than half a unit has no whole span to pick from:
    // its drop falls from its left edge, a hair from its middle.
    p.kind = FX_TEX_LIQUID3;
    // The span is twice the width, beginning one width left of x: a width of 16 picks from 32
    // units starting at x - 16.
    p.x = x - e.width + (float)FX_Random(G_FloatToInt(2.0f * e.width));
    p.y = y - 4.0f;
    p.rotation = (float)FX_Random(360);
    p.baseSize = 0.5f + (float)FX_Random(30) * 0.01f;
    p.endTime = 300 + (uint32_t)FX_Random(400);
    p.flip = (uint8_t)FX_RandomBit();
    FX_SpawnParticle(&p, FX_RandomBit(), alpha, false);
}

PLIXO_GAME_END
