// EFFECT lines of entity definitions and their dispatch: what an entity
// looks like when it is gibbed, dies, toggles and fires; and the two small
// dispatchers for surface impacts and odor triggers.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

// Stores the EFFECT lines of entity definitions as typed entries and plays them when an event
// strikes an entity. FX_ParseEffect appends to the definition at index numEntityDefs;
// FX_EntityEvent later gathers the entity's state into one EventContext, places each entry around
// the event point and hands it to Dispatch, which picks the generator. Generators are called
// through the replaceable table fxGenerators, while beams, the power-out glow and the shake are
// called directly. Surface impacts and odor particles need no definition: a material or kind leads
// straight to the table.
PLIXO_GAME_BEGIN

const char* const fxEffectEventNames[ENTITY_EFFECT_EVENTS] = {"GIB", "DYING", "TOGGLE", "WEAPON"};

// A word's position here becomes the stored type that Dispatch compares with the FX_ constants, so
// both must keep the same order. "BULLET" stands fifth, is stored as 4, and must equal FX_BULLET.
const char* const fxEffectTypeNames[FX_EFFECT_TYPES] = {
    "EXPIRE",        "EXPLOSION",   "EXPLOSION_PLASMA", "EXPLOSION_PUSH", "BULLET",       "DEBRIS_CONCRETE",
    "DEBRIS_GLASS",  "DEBRIS_METAL", "FLASH",           "FORCEFIELD",     "GORE_BLOOD",   "GORE_GIBS",
    "LEAVES",        "LIQUID_BLOOD", "LIQUID_WATER",    "LIQUID_MUD",     "LIQUID_SLIME", "LIQUID_CLONE",
    "LIQUID_LAVA",   "PAPER",       "POWEROUT",         "SHAKE",          "SMOKE",        "SPARKS",
    "IMPACT",        "TELEIN",      "TELEOUT",
};

// Filled by position, so the order has to follow the members of FxGeneratorTable. Two generators
// with the same signature can be swapped here without a compile error.
const FxGeneratorTable fxRealGenerators = {
    FX_SplashWater, FX_ExpireTrail, FX_Explosion,    FX_ExplosionPlasma, FX_BulletImpact, FX_DebrisConcrete,
    FX_DebrisGlass, FX_DebrisMetal, FX_Flash,        FX_GoreBlood,       FX_GoreGibs,     FX_Leaves,
    FX_Liquid,      FX_LiquidBurst, FX_Paper,        FX_Smoke,           FX_Sparks,       FX_Impact,
    FX_Teleport,    FX_BloodBurst,  FX_ShieldImpact, G_RadiusDamage,     FX_Bubbles,      FX_DebrisPiece,
    FX_Puff,        FX_Glitter,     FX_SparkleGlow,
};

// The working copy that the dispatchers call through. Replacing a member redirects that effect
// everywhere at once, and assigning fxRealGenerators again restores it.
FxGeneratorTable fxGenerators = fxRealGenerators;

namespace {

// Exact, case-sensitive search. The index it returns is itself the event or type number; -1 means
// that no name matched.
int32_t WordIndex(const char* word, const char* const* names, int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        if (strcmp(word, names[i]) == 0) {
            return i;
        }
    }
    return -1;
}

// One of the built-in hit samples at the point.
// A built-in sample, by its index as every other built-in sound plays.
void ImpactSound(float x, float y, int32_t sample) {
    Snd_PlaySampleAt(x, y, sample, 0, 0.5f);
}

// The state the dispatch reads off the entity and its definition.
struct EventContext {
    // Borrowed pointers: the context lives on the stack of one FX_EntityEvent call and must not
    // outlive it.
    const Entity* e;
    const EntityDef* d;
    const Entity* tmpl;      // the definition's spawn template
    int32_t def;
    int32_t column;
    int32_t event;
    bool explosive;
    bool movingLeft;
    float heading;
    float S;                 // size measure of the entity
    float R;                 // splash radius of the template
};

// Only a player has a dying phase: its final death, while its view fades.
bool InDyingPhase(const EntityDef& d) {
    if (d.thinkKind != AI_USER) {
        return false;
    }
    // Any non-zero playerSlot reads the second entry, so only indexes 0 and 1 are ever used.
    int32_t slot = d.playerSlot ? 1 : 0;
    return playerDying[slot] != 0;
}

// Remains and what they launch (the flag G_EntityBall reads) carry the
// kill effect: the lesser gore, and blasts without smoke.
bool KillEffect(const Entity& e) {
    return G_EntityBall(e);
}

float DrawingAngle(const EventContext& c) {
    return G_EntityAngle(*c.e, *c.e, c.d->flags[DF_FX_FULLANGLE_IGNORE] != 0);
}

// Ripples and splashes on the water surfaces of the column within the
// splash radius of the point.
void WaterSurfaceSplash(const EventContext& c, float x, float y) {
    // A template without a splash radius leaves the water still.
    if (c.R > 0.0f) {
        fxGenerators.splashWater(c.column, x, y, G_FloatToInt(c.R));
    }
}

// The two beams that link a force field's segment to the point.
void ForceField(const EventContext& c, float x, float y) {
    Linedef segment = {};
    G_EntitySegment(*c.e, c.e->x, c.e->y, G_EntitySpan(*c.e, false), &segment, false);
    // Room is tested before each beam, since the first may take the last slot; then only one end
    // of the segment is linked.
    if (numFxBeams < FX_MAX_BEAMS) {
        FX_AddBeam(segment.x1, segment.y1, x, y, 90.0f, -1, 0.4f, 0.8f, 1.0f, 0.3f, 3, 200);
    }
    if (numFxBeams < FX_MAX_BEAMS) {
        FX_AddBeam(segment.x2, segment.y2, x, y, 90.0f, -1, 0.4f, 0.8f, 1.0f, 0.3f, 2, 500);
    }
}

// Picks the generator for one entry. An explicit size is a percentage and sets both scales: 150
// gives 1.5. Otherwise a dying entity uses 1.0, and other events derive scale1 from the splash
// radius, for blasts, and scale2 from the body's size, for debris, gore and the like. A radius of
// 80 gives a scale1 of 0.8.
void Dispatch(const EventContext& c, int32_t type, float x, float y, int32_t size) {
    float scale1, scale2;
    if (size > 0) {
        scale1 = scale2 = (float)size / 100.0f;
    } else if (c.event == FX_EVENT_DYING) {
        scale1 = scale2 = 1.0f;
    } else {
        scale1 = fmaxf(0.1f, c.R / 100.0f);
        scale2 = c.S / 2048.0f;
    }
    const Entity& e = *c.e;
    const EntityDef& d = *c.d;
    switch (type) {
        case FX_EXPIRE:
            fxGenerators.expireTrail(0, e, x, y);
            break;
        case FX_EXPLOSION:
            fxGenerators.explosion(c.column, x, y, scale1);
            break;
        case FX_EXPLOSION_PLASMA: {
            // An EMP blast smokes only if its ordinary damage exceeds 6: with EMP damage above
            // zero, damage 5 gives no smoke and damage 7 does. Remains suppress the smoke in
            // either case.
            bool smoke = !KillEffect(e) && (d.values[DV_DAMAGE_EMP] <= 0 || d.values[DV_DAMAGE] > 6);
            const EntityLight& light = c.tmpl->lights[0];
            fxGenerators.explosionPlasma(c.column, x, y, light.r, light.g, light.b, scale1, true, smoke, true);
            break;
        }
        case FX_EXPLOSION_PUSH: {
            // Same generator and light colour as the plasma blast, but with all three switches
            // off.
            const EntityLight& light = c.tmpl->lights[0];
            fxGenerators.explosionPlasma(c.column, x, y, light.r, light.g, light.b, scale1, false, false, false);
            break;
        }
        case FX_BULLET:
            // A health of exactly -1 suppresses the impact. Otherwise the point is moved two units
            // onward in the direction of flight.
            if (e.health != -1) {
                fxGenerators.bulletImpact(c.column, x + (c.movingLeft ? -2.0f : 2.0f), y, c.heading, c.movingLeft, 0,
                                          true);
            }
            break;
        case FX_DEBRIS_CONCRETE:
            fxGenerators.debrisConcrete(c.column, x, y, scale2, true, c.explosive);
            break;
        case FX_DEBRIS_GLASS:
            fxGenerators.debrisGlass(c.column, x, y, scale2, d.flags[DF_FX_DROPDEBRIS] != 0, c.explosive);
            break;
        case FX_DEBRIS_METAL:
            fxGenerators.debrisMetal(c.column, x, y, scale2, true, c.explosive);
            break;
        case FX_FLASH:
            fxGenerators.flash(x, y, scale2);
            break;
        case FX_FORCEFIELD:
            ForceField(c, x, y);
            break;
        case FX_GORE_BLOOD: {
            // A body that leaves a corpse keeps most of itself.
            bool reduced = c.event == FX_EVENT_GIB && !KillEffect(e) && d.corpseDef >= 0;
            fxGenerators.goreBlood(c.column, x, y, scale2, c.explosive, reduced);
            break;
        }
        case FX_GORE_GIBS:
            fxGenerators.goreGibs(c.column, x, y, scale2, c.explosive);
            break;
        case FX_LEAVES:
            fxGenerators.leaves(c.column, x, y, scale2);
            break;
        case FX_LIQUID_BLOOD:
        case FX_LIQUID_WATER:
        case FX_LIQUID_MUD:
        case FX_LIQUID_SLIME:
        case FX_LIQUID_CLONE:
        case FX_LIQUID_LAVA: {
            // Liquids are numbered from water, so by the order of the name table blood becomes -1,
            // water 0 and lava 4. The six types must stay adjacent for this subtraction to hold.
            int32_t liquid = type - FX_LIQUID_WATER;
            // Small scales give a directed jet and larger ones a burst. An explicit size of 10
            // gives 0.1 and still counts as a jet; 11 is already a burst.
            if (scale2 <= 0.1f) {
                float angle = DrawingAngle(c) - (e.facing ? 180.0f : 0.0f);
                fxGenerators.liquid(c.column, x, y, angle, 100, liquid);
            } else {
                fxGenerators.liquidBurst(c.column, x, y, scale2, liquid);
            }
            break;
        }
        case FX_PAPER:
            fxGenerators.paper(c.column, x, y, scale2);
            break;
        case FX_POWEROUT: {
            Explosion glow = {};
            glow.x = x;
            glow.y = y;
            glow.endTime = 200;
            // The glow follows the entity's width alone and ignores the entry's size: a width of
            // 60 gives about 4. With lightOnly set, the record adds light but draws no sprite.
            glow.size = e.width * 0.0666f;
            glow.lightOnly = 1;
            FX_AddExplosion(glow, true, 0);
            break;
        }
        case FX_SHAKE:
            FX_Shake(scale2);
            break;
        case FX_SMOKE: {
            float s = scale2 * 0.4f;
            // Both paths keep smoke at 0.2 or more, but only a derived size is capped at 1.0. An
            // explicit size of 500 gives 2.0, while a derived scale2 of 5 stops at 1.0.
            s = size > 0 ? fmaxf(0.2f, s) : G_ClampFloat(s, 0.2f, 1.0f);
            fxGenerators.smoke(c.column, x, y, s);
            break;
        }
        case FX_SPARKS:
            fxGenerators.sparks(c.column, x, y, 1, true, d.flags[DF_FX_DROPDEBRIS] != 0);
            break;
        case FX_IMPACT:
            fxGenerators.impact(c.column, x, y, c.heading, c.movingLeft, e);
            break;
        case FX_TELEIN:
        case FX_TELEOUT:
            fxGenerators.teleport(x, y, type == FX_TELEIN, scale2, 1.0f);
            break;
        default:
            break;
    }
}

}  // namespace

// Reads one line as event, type, x offset, y offset and size. A line that fails a check leaves the
// definition unchanged, because the entry and its count are written only after the last look-up.
void FX_ParseEffect(const char* line, const char* context) {
    if (numEntityDefs < 0 || numEntityDefs >= ENTITY_MAX_DEFS) {
        return;
    }
    EntityDef& d = entityDefs[numEntityDefs];
    // Words longer than their field are cut; no cut word can match a
    // keyword, so it fails its look-up with the usual warning.
    char eventWord[FX_WORD_LENGTH] = "";
    char typeWord[FX_WORD_LENGTH] = "";
    // Preset, so that a number the scan does not fill in still has a defined value.
    int32_t values[3] = {0, 0, 0};
    G_ScanLine(line, "ssddd", eventWord, sizeof(eventWord), typeWord, sizeof(typeWord), &values[0], &values[1],
               &values[2]);
    int32_t event = WordIndex(eventWord, fxEffectEventNames, ENTITY_EFFECT_EVENTS);
    if (event < 0) {
        Sys_Warning("Unknown effect event", eventWord, "FX_ParseEffect", context);
        return;
    }
    // NONE empties the event's list, so later lines start again from the first slot. It is tested
    // before the slot check and therefore works on a full list too.
    if (strcmp(typeWord, "NONE") == 0) {
        d.effectCounts[event] = 0;
        memset(d.effects[event], 0, sizeof(d.effects[event]));
        return;
    }
    int32_t count = d.effectCounts[event];
    if (count < 0 || count >= ENTITY_EFFECTS_PER_EVENT) {
        Sys_Warning("Effects slot full", eventWord, "FX_ParseEffect", context);
        return;
    }
    int32_t type = WordIndex(typeWord, fxEffectTypeNames, FX_EFFECT_TYPES);
    if (type < 0) {
        Sys_Warning("Unknown effect", typeWord, "FX_ParseEffect", context);
        return;
    }
    EntityEffect& entry = d.effects[event][count];
    entry.type = type;
    entry.values[0] = values[0];
    entry.values[1] = values[1];
    entry.values[2] = values[2];
    d.effectCounts[event] = count + 1;
}

// Plays the entries stored for one event, in the order they were parsed. An invalid event or
// definition, or an empty list, does nothing.
void FX_EntityEvent(const Entity& e, int32_t def, int32_t visColumn, float x, float y, int32_t event,
                    uint8_t splash) {
    if (event < 0 || event >= ENTITY_EFFECT_EVENTS || !G_ValidDef(def)) {
        return;
    }
    const EntityDef& d = entityDefs[def];
    // The clamp keeps the loop below inside the effects array even if the stored count is out of
    // range.
    int32_t count = G_ClampInt(d.effectCounts[event], 0, ENTITY_EFFECTS_PER_EVENT);
    if (count == 0) {
        return;
    }
    // Entities in a death jump, fading out or in a player's dying phase show no gib effects; their
    // other events still play.
    if (event == FX_EVENT_GIB && (e.deathJump || e.fade || InDyingPhase(d))) {
        return;
    }
    EventContext c;
    c.e = &e;
    c.d = &d;
    c.tmpl = &entityTemplates[def];
    c.def = def;
    c.column = visColumn;
    c.event = event;
    c.explosive = splash != 0;
    c.movingLeft = e.velocityX < 0.0f;
    c.heading = e.prevAngle;
    float w = e.width, h = e.height;
    // A size measure with an extra term for bodies that are not square. 32 by 32 gives 2 * 32 * 64
    // = 4096, a scale2 of 2.0; 16 by 48 gives 2 * 16 * (64 + 16) = 2560, or 1.25.
    c.S = G_ClampFloat(2.0f * w * (w + h + (w != h ? w : 0.0f)), 0.1f, 99999.0f);
    c.R = (float)c.tmpl->splashRadius;
    // Offsets are written for an entity whose facing is zero. With x at 100 and an offset of 12,
    // the effect lands at 112, or at 88 when mirrored.
    bool mirrored = e.facing && !d.flags[DF_FX_NOFACE];
    for (int32_t k = 0; k < count; k++) {
        const EntityEffect& entry = d.effects[event][k];
        float a = (float)entry.values[0];
        float px = x + (mirrored ? -a : a);
        float py = y + (float)entry.values[1];
        // Runs for each entry at its own point, whatever the type, so three entries can splash
        // three times.
        WaterSurfaceSplash(c, px, py);
        if (entry.type >= 0 && entry.type < FX_EFFECT_TYPES) {
            Dispatch(c, entry.type, px, py, entry.values[2]);
        }
    }
}

void FX_SurfaceImpact(int32_t column, float x, float y, float angle, int32_t material, bool flip) {
    // A negative material also skips the damage call at the end. An unknown positive one shows
    // nothing but still reaches it.
    if (material < 0) {
        return;
    }
    if (column < 0) {
        column = Map_VisColumn(x);
    }
    switch (material) {
        case 0:
            fxGenerators.bloodBurst(column, x, y, flip);
            break;
        case 1:
            // The random number is added to the first sample's index, so the samples of a group
            // must be numbered consecutively.
            ImpactSound(x, y, SND_WORLD_HIT_CONCRETE_1 + FX_Random(4));
            fxGenerators.bulletImpact(column, x, y, angle, flip, 1, false);
            break;
        case 2:
            ImpactSound(x, y, SND_WORLD_HIT_METAL_1 + FX_Random(4));
            fxGenerators.bulletImpact(column, x, y, angle, flip, 0, false);
            break;
        case 3:
            ImpactSound(x, y, SND_WORLD_HIT_METAL_5 + FX_Random(3));
            fxGenerators.bulletImpact(column, x, y, angle, flip, -1, false);
            break;
        case 4:
            // Shares its sounds with material 2 and its impact arguments with material 3.
            ImpactSound(x, y, SND_WORLD_HIT_METAL_1 + FX_Random(4));
            fxGenerators.bulletImpact(column, x, y, angle, flip, -1, false);
            break;
        case 5:
            ImpactSound(x, y, SND_WORLD_HIT_SHIELD);
            fxGenerators.shieldImpact(column, x, y, angle, flip);
            break;
        default:
            break;
    }
    // What lies exactly at the point takes the hit (breakable triggers).
    fxGenerators.radiusDamage(column, {x, y}, 0.0f, true, false, true, false);
}

void FX_OdorParticle(float x, float y, int32_t kind) {
    switch (kind) {
        case ODOR_BUBBLE:
            // No column is known here, so each generator that takes one gets -1.
            fxGenerators.bubbles(-1, x, y, 0.0f, 0.3f, FX_RandomBit(), true);
            break;
        case ODOR_DEBRIS:
            fxGenerators.debrisPiece(-1, x, y, FX_TEX_DEBRIS1);
            break;
        case ODOR_GLASS:
            fxGenerators.debrisPiece(-1, x, y, FX_TEX_GLASS);
            break;
        case ODOR_RUBBLE:
            fxGenerators.debrisPiece(-1, x, y, FX_TEX_RUBBLE);
            break;
        case ODOR_MIST:
        case ODOR_SMOKE:
            // A negative lifetime asks for the fade-in.
            fxGenerators.puff(-1, x, y, 4.0f, kind == ODOR_MIST ? 0.3f : 1.0f, -1300, FX_RandomBit() != 0);
            break;
        case ODOR_SPARK:
            fxGenerators.sparks(-1, x, y, 0, true, false);
            fxGenerators.glitter(-1, x, y, 10.0f, 0.0f, 1.0f, 1.0f);
            break;
        case ODOR_SPARKLE:
            fxGenerators.sparkleGlow(-1, x, y, 0.02f, 1.0f, 0.75f, 0.0f);
            break;
        default:
            // RAIN drips from the trigger's edge instead; other kinds do
            // nothing.
            break;
    }
}

PLIXO_GAME_END
