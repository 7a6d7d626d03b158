// The effect lists of a definition's GIB, DYING and WEAPON events, sized by
// the entity, and the flash where an entity vanishes.
#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "render/render.h"

// Plays the effects that a definition lists for an event. FX_EntityEvent checks its input, works
// out one amount from the entity's size and one strength from its splash value, then runs the list
// in order through the emitters. Explosions take the strength, while debris, gore, liquids, paper,
// smoke and teleports take the amount. FX_VanishFlash skips the lists and shares only the
// power-out flash.
PLIXO_GAME_BEGIN

namespace {

// The numbers in a definition's effect lists are matched against these values, so reordering or
// inserting an entry changes which effect a stored number selects.
enum FirstEffect {
    EFFECT_EXPLOSION, EFFECT_EXPLOSION_PLASMA, EFFECT_DEBRIS_CONCRETE, EFFECT_DEBRIS_GLASS,
    EFFECT_DEBRIS_METAL, EFFECT_FORCEFIELD, EFFECT_GORE_BLOOD, EFFECT_GORE_GIBS, EFFECT_LIQUID_CLONE,
    EFFECT_LIQUID_LAVA, EFFECT_LIQUID_SLIME, EFFECT_LIQUID_WATER, EFFECT_PAPER, EFFECT_POWEROUT,
    EFFECT_SMOKE, EFFECT_SPARKS, EFFECT_IMPACT, EFFECT_TELEIN, EFFECT_TELEOUT,
};

// The powered-down flash: a short cyan light and the switch-off sound.
void PowerOutFlash(float x, float y, float size) {
    // Wider than a screen shows nothing more.
    FX_LightRecord(x, y, 200, size * 0.0666f, true);
    Snd_PlaySampleAtPoint(Vec2{x, y}, Snd_GetSample("world/forcewall_off", false, false), false, false);
}

}  // namespace

// Scales with the entity's area and ends between almost 0 and 3. A 32 by 32 entity gives 2 * 32 *
// 64 = 4096, so 2; at 32 by 64 the sum is 128 and 8192 is cut to 6144, so 3. Dying ignores the
// size.
float FX_EventAmount(const Entity& e, int32_t event) {
    if (event == FX_EVENT_DYING) {
        return 1.0f;
    }
    float w = e.width, h = e.height;
    float sum = w + h + (w != h ? w : 0.0f);
    float a = 2.0f * w * sum;
    // Sizes that are not numbers count as the smallest entity.
    if (std::isnan(a)) {
        a = 0.0f;
    }
    return G_ClampFloat(a, 0.1f, 6144.0f) / 2048.0f;
}

// A splash amount of 250 gives 2.5, and zero or less gives 0.1, so a listed explosion still shows.
// The upper cap is left to the emitters.
float FX_EventStrength(const Entity& e, int32_t event) {
    if (event == FX_EVENT_DYING) {
        return 1.0f;
    }
    return fmaxf(0.1f, (float)e.splashAmount / 100.0f);
}

void FX_EntityEvent(const Entity& e, int32_t def, int32_t column, float x, float y, int32_t event, uint8_t large) {
    // The definition must prove valid here, before it indexes entityDefs below.
    if (event < 0 || event >= ENTITY_EFFECT_EVENTS || !G_ValidDef(def)) {
        return;
    }
    // A point off every map has nowhere to show the effects.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    // Entities with any of these three marks play no GIB effects; their other events are
    // unaffected.
    if (event == FX_EVENT_GIB && (e.deathJump || e.fxFade || e.timedLife)) {
        return;
    }
    const EntityDef& d = entityDefs[def];
    float a = FX_EventAmount(e, event);
    float s = FX_EventStrength(e, event);
    bool big = large != 0;
    // Keeps the loop inside the fixed-size list whatever count the definition holds.
    int32_t count = G_ClampInt(d.effectCounts[event], 0, ENTITY_EFFECTS_PER_EVENT);
    for (int32_t k = 0; k < count; k++) {
        switch (d.effects[event][k]) {
        case EFFECT_EXPLOSION:
            FX_Explosion(column, x, y, s);
            break;
        case EFFECT_EXPLOSION_PLASMA:
            FX_ExplosionPlasma(column, x, y, e.lightRed, e.lightGreen, e.lightBlue, s, true, !e.tumbling);
            break;
        case EFFECT_DEBRIS_CONCRETE:
            FX_DebrisConcrete(column, x, y, a, true, big);
            break;
        case EFFECT_DEBRIS_GLASS:
            FX_DebrisGlass(column, x, y, a, d.flags[DEF_FX_DROPDEBRIS] != 0, big);
            break;
        case EFFECT_DEBRIS_METAL:
            FX_DebrisMetal(column, x, y, a, d.stats[STAT_AI_SIZE] > 0 || e.splashAmount >= 0, big);
            break;
        case EFFECT_FORCEFIELD:
            // The beam stands on the entity's own position, not on the x and y checked above,
            // hence the second finite test. With the beam list full the effect is left out.
            if (numFxBeams < FX_MAX_BEAMS && std::isfinite(e.x) && std::isfinite(e.y)) {
                FX_AddBeam(e.x, e.y, e.x, G_EntityTop(e), 90.0f, -1, 0.4f, 1.0f, 1.0f, 0.3f, 2, 200);
            }
            break;
        case EFFECT_GORE_BLOOD: {
            // A gibbed entity that has a corpse definition and is not tumbling gets the small
            // version: 4 drops per unit of amount instead of 12, and one splat instead of three.
            bool single = !e.tumbling && G_ValidDef(d.stats[STAT_CORPSE]) && event == FX_EVENT_GIB;
            FX_GoreBlood(column, x, y, a, big, single);
            break;
        }
        case EFFECT_GORE_GIBS:
            FX_GoreGibs(column, x, y, a, big);
            break;
        case EFFECT_LIQUID_CLONE:
            FX_Liquid(column, x, y, a, 3);
            break;
        case EFFECT_LIQUID_LAVA:
            FX_Liquid(column, x, y, a, 4);
            break;
        case EFFECT_LIQUID_SLIME:
            FX_Liquid(column, x, y, a, 2);
            break;
        case EFFECT_LIQUID_WATER:
            FX_Liquid(column, x, y, a, 1);
            break;
        case EFFECT_PAPER:
            FX_Paper(column, x, y, a);
            break;
        case EFFECT_POWEROUT:
            PowerOutFlash(x, y, fminf(e.width, 512.0f));
            break;
        case EFFECT_SMOKE:
            // An amount of 1 gives a cloud of 0.4; the largest, 3, would give 1.2 and is held at
            // 1.
            FX_Smoke(column, x, y, G_ClampFloat(a * 0.4f, 0.2f, 1.0f));
            break;
        case EFFECT_SPARKS:
            FX_Sparks(column, x, y, 1, true, false);
            break;
        case EFFECT_IMPACT:
            // The impact takes the plasma light when the entity's own light is more blue than red.
            FX_Impact(column, x, y, e.aimAngle, e.velX < 0.0f, e.lightBlue > e.lightRed);
            break;
        case EFFECT_TELEIN:
            FX_Teleport(x, y, true, a, 1.0f);
            break;
        case EFFECT_TELEOUT:
            FX_Teleport(x, y, false, a, 1.0f);
            break;
        default:
            break;
        }
    }
}

void FX_VanishFlash(float x, float y, float size) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    // A size that is not finite gives the light a scale of 0, while the sound still plays.
    PowerOutFlash(x, y, std::isfinite(size) ? fminf(size, 512.0f) : 0.0f);
}

PLIXO_GAME_END
