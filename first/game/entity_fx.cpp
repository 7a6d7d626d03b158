// The first game's constant effects of an entity, once per frame: smoke,
// plasma glow, coloured sparks, glows, drips in rain, electric sparks, the
// weapon's smoke and idle sound, idle sound and hover dust, breath under
// water, the blinking of faces and the player's arrival flash.
#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/think.h"
#include "game/weapon.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/theme.h"

// Runs one frame of an entity's effects. The checks in G_UpdateEntityEffectsInPlace come first,
// then Prepare gathers one FxFrame, which SmokeStep, Sparks, IdleAndDust, Blink and Breath read in
// turn. Each step takes the entity by value and hands it back with its own timers moved on, so the
// pacing of effects lives in the entity and not here. G_UpdateEntityEffects runs the same path on
// a copy and returns it.
PLIXO_GAME_BEGIN

namespace {

// What one frame's effects work from.
struct FxFrame {
    // The smoke, spark, idle and blink timers are compared with this one; the breath timers use
    // clock instead.
    uint32_t world;
    uint32_t clock;      // real for the player, else world
    int32_t environment;
    bool inWater;
    bool dust;
    bool breathing;
    int32_t weaponModel;  // the held gun's model definition, -1 none
    bool weaponSmoke, weaponIdle, weaponPlasma;
    Vec2 point, weaponPoint;
};

// The index is checked against numThemes and THEME_MAX before the table is read; an index outside
// either gives ENV_NONE.
int32_t Environment() {
    return themeCurrent >= 0 && themeCurrent < numThemes && themeCurrent <= THEME_MAX
               ? themes[themeCurrent].environment
               : ENV_NONE;
}

// Until the world clock reaches themeRainEnd it counts as raining, whatever the theme's
// environment is.
bool Raining(const FxFrame& f) {
    return f.environment == ENV_RAIN || f.world < themeRainEnd;
}

// The gun model a weapon carrier shows: the GUNENTITY of its slot's fire.
int32_t WeaponModel(const Entity& e, const EntityDef& d) {
    int32_t slot = G_EntityWeaponSlot(e);
    // A definition with a missile of its own gets no gun effects, even when its weapon slot is
    // valid.
    if (slot < 0 || d.stats[STAT_MISSILE] >= 0) {
        return -1;
    }
    int32_t fire = weaponSlots[slot].primary;
    if (!G_ValidDef(fire) || fire >= ENTITY_MAX_DEFS) {
        return -1;
    }
    int32_t model = entityDefs[fire].stats[STAT_GUNENTITY];
    return G_ValidDef(model) && model < ENTITY_MAX_DEFS ? model : -1;
}

// The effect offset turns with the entity's angle, while the model offset is added unturned. With
// offsets 10, 0 and c = 0, s = 1 the turned part is 0, 10. Mirroring touches the horizontal
// offsets only.
Vec2 WeaponPoint(const Entity& e, const EntityDef& w) {
    bool mirrored = e.facingLeft && !w.flags[DEF_FX_NOFACE];
    float ox = G_FlipFloat((float)w.stats[STAT_FX_OFFSET], mirrored);
    float oy = (float)w.stats[STAT_FX_OFFSET + 1];
    float c = 0.0f;
    float s = 0.0f;
    G_SinCos(e.angle, &c, &s);
    Vec2 p;
    p.x = e.x + ox * c - oy * s + G_FlipFloat((float)w.stats[STAT_MODEL_OFFSET], mirrored);
    p.y = e.y + e.floatOffset + ox * s + oy * c + (float)w.stats[STAT_MODEL_OFFSET + 1];
    return p;
}

FxFrame Prepare(const Entity& e, const EntityDef& d) {
    FxFrame f;
    int32_t kind = d.stats[STAT_THINK];
    f.world = gameClocks[CLOCK_WORLD];
    f.clock = gameClocks[kind == AI_USER ? CLOCK_REAL : CLOCK_WORLD];
    f.environment = Environment();
    f.inWater = G_IsEntityRef(e.liquidTrigger);
    bool speedDust = e.speedUp > 0 && kind != AI_ITEM;
    // Dust needs ground contact and a horizontal speed above 0.1 in either direction. The speed-up
    // raises it for anything but an item, the flag for any definition that has it.
    f.dust = (speedDust || d.flags[DEF_FX_SMOKE_FLOOR]) && e.onGround && std::fabs(e.velX) > 0.1f;
    // Puffs show while the window opened by Breath lasts, and only in the medium where that breath
    // began: entering or leaving the water cuts them short.
    f.breathing = d.flags[DEF_FX_BREATHE] && (e.breathInWater != 0) == f.inWater && e.timers[TIMER_BREATH_PUFFS] > f.clock;
    f.weaponModel = WeaponModel(e, d);
    // Without a gun this binds to definition 0 merely to have something to refer to; each use
    // below tests weaponModel first.
    const EntityDef& w = entityDefs[f.weaponModel >= 0 ? f.weaponModel : 0];
    f.weaponSmoke = f.weaponModel >= 0 && w.flags[DEF_FX_SMOKE];
    f.weaponIdle = f.weaponModel >= 0 && w.samples[S_IDLE] >= 0;
    f.weaponPlasma = f.weaponModel >= 0 && entityTemplates[f.weaponModel].fxPlasma;
    f.point.x = e.x + G_FlipFloat((float)d.stats[STAT_FX_OFFSET], e.facingLeft != 0);
    f.point.y = e.y + (float)d.stats[STAT_FX_OFFSET + 1] + e.floatOffset;
    f.weaponPoint = f.weaponModel >= 0 ? WeaponPoint(e, w) : f.point;
    return f;
}

// Draws without changing the entity, so SmokeStep alone decides how often this runs.
void VisibleSmoke(const Entity& e, const EntityDef& d, const FxFrame& f) {
    int32_t c = e.visColumn;
    if (f.breathing) {
        FX_TrailPuff(e);
    }
    if (d.flags[DEF_FX_SMOKE]) {
        FX_Puff(c, f.point.x, f.point.y, 1.0f, 1.0f, 0, d.spriteCount == 0);
        if (d.stats[STAT_THINK] == AI_MISSILE || d.stats[STAT_AI_LIST_ALIAS] == 5) {
            FX_Puff(c, f.point.x, f.point.y, 1.5f, 1.0f, -1200, d.spriteCount == 0);
        }
    }
    if (e.smokeShoot > 0) {
        // A smokeAngle of 0 means none is set, and the trail then follows the entity's own angle.
        float angle = e.smokeAngle != 0 ? (float)e.smokeAngle : e.angle;
        FX_SmokeTrail(c, f.point.x, f.point.y, angle, e.smokeShoot, 1.0f, 1.0f, e.smokeShootBack, false);
    }
    if (e.fxPlasma) {
        FX_Glitter(c, f.point.x, f.point.y, 1.0f, e.lightRed, e.lightGreen, e.lightBlue);
    }
    if (e.fx360) {
        FX_ColourSparks(f.point, e.width, e.lightRed, e.lightGreen, e.lightBlue);
    }
    if (e.fxGlitter) {
        FX_GlowLight(e, f.point);
    }
    if (f.weaponSmoke) {
        bool noSprites = entityDefs[f.weaponModel].spriteCount == 0;
        // For a gun model without sprites the last argument is true on about half of the steps, by
        // the low bit of a random number; with sprites it is false.
        FX_Puff(c, f.weaponPoint.x, f.weaponPoint.y, 1.0f, 1.0f, -500, noSprites && (OS_Random() & 1));
    }
    if (f.weaponPlasma) {
        // The glow takes its colour from the gun model's template, not from the carrier's light.
        const Entity& w = entityTemplates[f.weaponModel];
        FX_Glitter(c, f.weaponPoint.x, f.weaponPoint.y, 1.0f, w.lightRed, w.lightGreen, w.lightBlue);
    }
}

// Smoke, glows and drips, one step every 40 ms.
Entity SmokeStep(Entity e, const EntityDef& d, const FxFrame& f) {
    bool any = f.weaponSmoke || f.weaponPlasma || f.breathing || e.fxGlitter || e.fx360 || d.flags[DEF_FX_SMOKE] ||
               e.fxPlasma || Raining(f) || e.smokeShoot > 0;
    // The comparison is strict: a step at 1000 sets the timer to 1040, and the next one runs at
    // 1041 or later. With no source the timer stays as it is, so an effect that starts later need
    // not wait.
    if (!any || e.timers[TIMER_SMOKE] >= f.world) {
        return e;
    }
    // A hidden entity comes this far only with DEF_FX_KEEP_EFFECTS. Its smoke is left out, but
    // rain still drips from it and the timer moves on.
    if (!e.hidden) {
        VisibleSmoke(e, d, f);
    }
    if (e.width > 0.0f && !e.noEnvFx && Raining(f)) {
        // A width of 31 gives three drips a step; a width of 30 gives one, unless the AI size is
        // above 0.
        int32_t drips = (d.stats[STAT_AI_SIZE] > 0 || e.width > 30.0f) ? 3 : 1;
        for (int32_t k = 0; k < drips; k++) {
            FX_Drips(e);
        }
    }
    e.timers[TIMER_SMOKE] = f.world + 40;
    return e;
}

// Electric sparks at the offset point or, on a body, anywhere on it.
Entity Sparks(Entity e, const FxFrame& f) {
    if (!e.fxSparks || e.timers[TIMER_SPARK] >= f.world) {
        return e;
    }
    int32_t w = (int32_t)e.width;
    int32_t h = (int32_t)e.height;
    // A body less than a unit wide sparks at its point as one of none.
    if (w < 1) {
        FX_Sparks(e.visColumn, f.point.x, f.point.y, 0, e.fxNoSound != 0, false);
    } else {
        // For a width of 40 the remainder runs from 0 to 39, which puts x between 20 left of the
        // centre and 19 right of it.
        float x = e.x - (float)(int32_t)(e.width * 0.5f) + (float)(OS_Random() % w);
        float y = e.y - (float)(int32_t)(e.height * 0.5f) + (float)(OS_Random() % w);
        if (w != h) {
            y += (float)((OS_Random() % w) / 2);
        }
        FX_Sparks(e.visColumn, x, y, 1, e.fxNoSound != 0, false);
        e.timers[TIMER_SHOCK] = f.world + 200;
    }
    // The wait is 200 to 1400 ms in steps of 300: a remainder of 4 gives 200 + 1200.
    e.timers[TIMER_SPARK] = f.world + 200 + (uint32_t)(OS_Random() % 5) * 300;
    return e;
}

Entity IdleAndDust(Entity e, const EntityDef& d, const FxFrame& f) {
    bool flier = e.moveType == MOVE_FLY && d.stats[STAT_THINK] != AI_MISSILE;
    if (!(f.weaponIdle || d.samples[S_IDLE] >= 0 || flier || f.dust) || f.world < e.timers[TIMER_IDLE_SOUND]) {
        return e;
    }
    Snd_PlaySampleAt(e.x, e.y, d.samples[S_IDLE], d.idleDistance);
    // The gun's idle sound keeps quiet until the refire time has passed on the entity's own clock.
    if (f.weaponIdle && e.timers[TIMER_REFIRE] <= G_EntityClock(e)) {
        const EntityDef& w = entityDefs[f.weaponModel];
        Snd_PlaySampleAt(e.x, e.y, w.samples[S_IDLE], w.idleDistance);
    }
    // One timer paces both the sounds and the dust below, so neither comes more often than every
    // 80 ms.
    e.timers[TIMER_IDLE_SOUND] = f.world + 80;
    if (flier && d.stats[STAT_AI_LIST_ALIAS] != 5) {
        FX_GroundDust(e.visColumn, e.x, e.y, (int32_t)(e.width * 6.0f), 100, 0.0f, false);
    }
    if (f.dust) {
        FX_GroundDust(e.visColumn, e.x, e.y, 100, 100, 0.0f, false);
    }
    return e;
}

Entity Blink(Entity e, const FxFrame& f) {
    if (!e.canFlinch || e.timers[TIMER_BLINK] >= f.world) {
        return e;
    }
    e.flinching = e.flinching ? 0 : 1;
    // A flinch lasts 100 ms and the pause after it 200 to 1199 ms. The pause is drawn anew each
    // time, so entities that start together drift apart.
    e.timers[TIMER_BLINK] = f.world + (e.flinching ? 100 : 200 + (uint32_t)(OS_Random() % 1000));
    return e;
}

Entity Breath(Entity e, const EntityDef& d, const FxFrame& f) {
    bool breathShows = f.environment == ENV_SNOW || f.environment == ENV_UNDERWATER || f.inWater;
    if (!d.flags[DEF_FX_BREATHE] || !breathShows || e.timers[TIMER_BREATH] > f.clock) {
        return e;
    }
    // A breath at 10000 lets puffs show until 10700, and the next breath starts at 12300.
    e.timers[TIMER_BREATH_PUFFS] = f.clock + 700;
    e.timers[TIMER_BREATH] = f.clock + 2300;
    e.breathInWater = f.inWater ? 1 : 0;
    return e;
}

// A part that shows nothing while its parent hides.
bool HiddenWithParent(const Entity& e, const EntityDef& d) {
    bool follows = (d.stats[STAT_THINK] == AI_CONSTANT && !d.flags[DEF_FX_KEEP_EFFECTS]) || d.flags[DEF_INVISIBLE];
    int32_t p = e.parentIndex;
    return follows && p >= 0 && p < numEntities && entities[p].hidden;
}

}  // namespace

void G_UpdateEntityEffectsInPlace(Entity& e) {
    const EntityDef& d = G_DefOf(e);
    uint32_t world = gameClocks[CLOCK_WORLD];
    // A running sequence lifts only the view test; the appear time and a hidden parent still stop
    // everything. No timer moves on a return here, so an entity coming back into view runs each
    // overdue step once and does not catch up on the missed ones.
    if ((!G_InViewWindow(e.x, e.y) && !seqActive) || world < e.timers[TIMER_APPEAR] || HiddenWithParent(e, d)) {
        return;
    }
    // The arrival takes a call to itself: the flag is cleared so that it happens once, and the
    // other effects start with the next call.
    if (e.appearing && d.stats[STAT_THINK] == AI_USER) {
        e.appearing = 0;
        // The factor is 1/32, so a body 32 wide passes 1.
        FX_Teleport(e.x, e.y, true, e.width * 0.03125f, 2.0f);
        Snd_PlaySampleAtPoint(Vec2{e.x, e.y}, Snd_GetSample("world/teleport", false, false), false, false);
        return;
    }
    bool keep = d.flags[DEF_FX_KEEP_EFFECTS] && !d.flags[DEF_INVISIBLE];
    if (e.hidden && !keep) {
        return;
    }
    // Fixed before the steps run, so a breath started by Breath in this call shows its first puff
    // in a later one.
    FxFrame f = Prepare(e, d);
    e = SmokeStep(e, d, f);
    e = Sparks(e, f);
    e = IdleAndDust(e, d, f);
    e = Blink(e, f);
    e = Breath(e, d, f);
}

Entity G_UpdateEntityEffects(Entity e) {
    G_UpdateEntityEffectsInPlace(e);
    return e;
}

PLIXO_GAME_END
