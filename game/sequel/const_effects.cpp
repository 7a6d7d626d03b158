// Effects an entity gives off for as long as it exists: smoke, jets,
// bubbles, sparks, glitter, floor dust, ripples, rain drips, breath and
// blinking, from its body, its gun and its attachments.
#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/weapon.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// An entity's update first runs its gates, then ends a stun that is over, steps the fade, and on a
// fixed tick passes the body, the held gun and the attachments one by one to a shared emitter. The
// emitter only reads the entity it is given; timers and flags are written by the update and its
// helpers. Those helpers run after the emission, so the shock and breath windows they open are
// first drawn on a later tick. Position matters too: outside a sequence, an entity beyond the view
// window gets none of this, so its stun is not ended here until it comes back into view.
PLIXO_GAME_BEGIN

namespace {

// The emitters run at this interval, not every frame.
const uint32_t kEffectTick = 40;

bool InLiquid(const Entity& e) {
    return e.inWater != 0;
}

// Players breathe on the real clock, everything else on its own clock.
uint32_t BreathClock(const Entity& e) {
    return G_DefOf(e).thinkKind == AI_USER ? gameClocks[CLOCK_REAL] : G_EntityClock(e);
}

// A missing or out-of-range parent, or one that is not hidden, hides nothing. Under a hidden
// parent the entity still emits only if it has the keep flag and neither it nor the parent is
// defined as invisible.
bool HiddenByParent(const Entity& e, const EntityDef& d) {
    if (e.parent < 0 || e.parent >= numEntities || !entities[e.parent].hidden) {
        return false;
    }
    const EntityDef& pd = G_DefOf(entities[e.parent]);
    return !(d.flags[DF_FX_KEEP_EFFECTS] && !d.flags[DF_INVISIBLE] && !pd.flags[DF_INVISIBLE]);
}

// Works on a copy, so the caller must assign the result back. An invalid def falls back to
// template 0 to keep the lookup in range.
Entity EndStun(Entity e, const EntityDef& d, uint32_t now) {
    const Entity& tmpl = entityTemplates[G_ValidDef(e.def) ? e.def : 0];
    e.timers[TIMER_FIRST_WAKE] = now;
    if (tmpl.sparks) {
        e.sparks = tmpl.sparks;
    } else {
        // Without template sparks, the entity is left sparking at half health or less if it takes
        // electric damage: with a full health of 100, 50 gives 1 and 51 gives 0.
        e.sparks = (e.health * 2 <= d.values[DV_S_HEALTH] && d.flags[DF_TAKEDAMAGE_ELECTRIC]) ? 1 : 0;
    }
    e.blocked = 0;
    uint32_t hold = gameSkill >= 2 ? 250 : 500;
    e.timers[TIMER_FIRST] = now + hold;
    e.timers[TIMER_NUMB] = now + hold;
    // A flyer that was switched to walking gets its flight back: it is nudged up, given a small
    // upward speed and taken off the ground, with a rise timer running for 3000.
    if (e.moveType == MOVE_WALK && tmpl.moveType == MOVE_FLY) {
        e.y += 0.001f;
        e.moveType = MOVE_FLY;
        e.velocityY = 0.1f;
        e = G_LeaveGround(e);
        e.timers[TIMER_RISE] = now + 3000;
    }
    return e;
}

void Sparks(Entity* e, const EntityDef& d, bool hurt, uint32_t now) {
    if (!e->sparks || (d.flags[DF_FX_PAIN] && !hurt) || e->timers[TIMER_SPARKS] > now) {
        return;
    }
    float y = e->y;
    if (e->width > 0.0f) {
        int32_t h = G_FloatToInt(e->height);
        // Picks a random height on the body, starting half a width below y. With y 100, width 20
        // and height 60 this gives 90 to 149, and the non-square case adds up to 9.5 more. The
        // checks on h and w avoid a modulo by zero.
        y = e->y - e->width / 2.0f + (float)(h > 0 ? G_RandomInt(32767) % h : 0);
        int32_t w = G_FloatToInt(e->width);
        if (e->width != e->height && w > 0) {
            y += (float)(G_RandomInt(32767) % w) / 2.0f;
        }
    }
    FX_Puff(e->visColumn, e->x, y, 1.3f, 1.0f, -500, (uint8_t)(G_RandomInt(1)));
    static const int32_t kSparkSamples[3] = {SND_WORLD_SPARK_1, SND_WORLD_SPARK_2, SND_WORLD_SPARK_3};
    Snd_PlaySampleAt(e->x, e->y + d.verticalOffset, kSparkSamples[G_RandomInt(2)], 0, 0.6f);
    // Opens the window in which G_EmitEntityEffects draws the shock glitter.
    e->timers[TIMER_SHOCK_END] = now + 200;
    // The mask 5 leaves only 0, 1, 4 or 5, so the next spark comes 200, 500, 1400 or 1700 after
    // this one.
    e->timers[TIMER_SPARKS] = now + 200 + (uint32_t)(G_RandomInt(32767) & 5) * 300;
}

void BlinkAndBreath(Entity* e, const EntityDef& d, uint32_t now) {
    if (e->blocked) {
        return;
    }
    if (e->timers[TIMER_BLINK] <= now && e->animateFace) {
        e->blinkState = e->blinkState ? 0 : 1;
        // The non-zero blink state lasts 100; the other lasts between 200 and 1200, because the
        // mask keeps the random part within 1000.
        e->timers[TIMER_BLINK] = now + (e->blinkState ? 100u : 200u + (uint32_t)(G_RandomInt(32767) & 1000));
    }
    int32_t environment = G_CurrentTheme().environment;
    bool cold = environment == ENV_SNOW || environment == ENV_UNDERWATER || InLiquid(*e);
    if (cold && d.flags[DF_FX_BREATHE]) {
        uint32_t clock = BreathClock(*e);
        if (e->timers[TIMER_NEXT_BREATH] <= clock) {
            e->timers[TIMER_BREATH] = clock + 700;
            e->timers[TIMER_NEXT_BREATH] = clock + 2300;
            // Remembers whether this breath began in liquid. The emitter compares it with the
            // present state, so a breath stops showing once the entity enters or leaves the
            // liquid.
            e->breathFlag = InLiquid(*e) ? 1 : 0;
        }
    }
}

}  // namespace

// Draws one source's effects at the given point. Mode is 0 for the body, 1 for the gun and twice
// the list index for attachments; body is false for attachments and for a spriteless entity with
// little smoke. The entity passed in may be a template or a temporary part, so nothing may be
// stored in it.
void G_EmitEntityEffects(int32_t column, const Entity& e, Vec2 point, int32_t mode, bool body, bool hurt,
                         bool quiet) {
    const EntityDef& d = G_DefOf(e);
    uint32_t now = G_EntityClock(e);
    bool keep = d.flags[DF_FX_KEEP_EFFECTS] != 0;
    if (e.timers[TIMER_SHOCK_END] > now || (e.electric && !e.electricLit && (!quiet || keep))) {
        float s = e.width * 0.4f;
        // The larger of the two extents sets the glitter size: width 50 gives 20, a vertical
        // offset of 30 replaces that with 30, and the size drawn is 45.
        if (d.verticalOffset > s) {
            s = G_ClampFloat(d.verticalOffset, 16.0f, 256.0f);
        }
        FX_Glitter(column, point.x, point.y + d.verticalOffset, 1.5f * s, 0.0f, 0.5f, 1.0f);
    }
    // The keep flag overrides quiet and ordinary hiding, but not a hidden entity defined as
    // invisible, a pain-only entity that is not hurt, or a blocked one.
    bool skip = (e.hidden && d.flags[DF_INVISIBLE]) || (e.hidden && !keep) || (quiet && !keep) ||
                (d.flags[DF_FX_PAIN] && !hurt) || e.blocked;
    if (!skip) {
        if (e.breathFlag == (InLiquid(e) ? 1 : 0) && d.flags[DF_FX_BREATHE] &&
            e.timers[TIMER_BREATH] > BreathClock(e)) {
            FX_TrailPuff(e);
        }
        if (d.flags[DF_FX_LEAVES]) {
            FX_GrassBlade(e, e.x, e.y);
        }
        float alpha = (float)d.values[DV_FX_SMOKE_ALPHA] / 100.0f;
        uint8_t marked = (d.spriteCount == 0 || !body) ? 1 : 0;
        if (d.flags[DF_FX_SMOKE]) {
            FX_Puff(column, point.x, point.y, 1.0f, alpha, (mode == 1 || mode == 2) ? -500 : 0, marked);
            if ((mode == 0 && d.thinkKind == AI_MISSILE) || d.values[DV_AI_LIST_ALIAS] == 5) {
                FX_Puff(column, point.x, point.y, 1.5f, alpha, -1200, marked);
            }
        }
        if (e.smokeShoot > 0 || d.flags[DF_FX_WATER_BUBBLES] || d.values[DV_FX_SHOWER] != 0) {
            // A smoke angle of 0 counts as unset and falls back to the entity's own angle;
            // keepAwake forces 90 over both.
            float a = e.keepAwake ? 90.0f : (e.smokeAngle != 0 ? (float)e.smokeAngle : e.angle);
            float speed = (float)d.values[DV_FX_SMOKE_SPEED] / 100.0f;
            if (e.smokeShoot > 0) {
                FX_SmokeTrail(column, point.x, point.y, a, e.smokeShoot, speed, alpha, body ? 1 : 0,
                              e.smokeShootFlag);
            }
            if (d.flags[DF_FX_WATER_BUBBLES]) {
                FX_Bubbles(column, point.x, point.y, a, speed, body ? 1 : 0, true);
            }
            if (d.values[DV_FX_SHOWER] != 0) {
                FX_Liquid(column, point.x, point.y, a, d.values[DV_FX_SHOWER], d.values[DV_FX_SHOWER_COLOR]);
            }
        }
        if (e.lightCount >= 1) {
            const EntityLight& light = e.lights[0];
            if (e.plasma) {
                FX_Glitter(column, point.x, point.y, e.width * 0.4f, light.r, light.g, light.b);
            }
            if (e.fullCircle) {
                FX_ColourSparks(point, e.width, light.r, light.g, light.b);
            }
        }
        if (e.glitter) {
            FX_GlowLight(e, point);
        }
        if (e.sparksTrail) {
            FX_ExhaustSparks(point, e.angle);
        }
        int32_t floorRange = d.values[DV_FX_SMOKE_FLOOR];
        bool hovering = e.moveType != MOVE_WALK;
        bool kicks = (e.speedUp > 0 && d.thinkKind != AI_ITEM) || floorRange > 0;
        // Off walking movement, a floor range is enough by itself. A walker must also be on the
        // ground and moving sideways faster than 0.1.
        if ((hovering && floorRange > 0) || (kicks && e.onGround && G_AbsDiff(e.velocityX, 0.0f) > 0.1f)) {
            FX_GroundDust(column, point.x, point.y, floorRange, d.values[DV_FX_SMOKE_ALPHA], e.width,
                          hovering ? 1 : 0);
        }
        if (d.flags[DF_FX_WATER_WAVES]) {
            // The ripple lies one width ahead in the direction of travel; at rest, the facing
            // decides the side unless the def ignores facing.
            bool left = e.velocityX < 0.0f || (e.velocityX == 0.0f && e.facing && !d.flags[DF_FX_NOFACE]);
            float x = left ? point.x - e.width : point.x + e.width;
            FX_EntityRipple(column, x, point.y - e.width, G_AbsDiff(e.velocityX, 0.0f));
        }
    }
    // Rain drips stand outside the skip test, so they also fall from a source whose other effects
    // are held back.
    if (!e.noEnvironmentEffects && e.width > 0.0f && G_PointInRain(point, column)) {
        int32_t drops = (d.values[DV_AI_SIZE_IMPACT] > 0 || e.width > 30.0f) ? 3 : 1;
        for (int32_t k = 0; k < drops; k++) {
            FX_Drips(e);
        }
    }
}

void G_UpdateEntityEffectsInPlace(Entity& e, bool asAttachment) {
    if (!(seqActive || G_InViewWindow(e.x, e.y)) || !G_EntityCanAct(e)) {
        return;
    }
    const EntityDef& d = G_DefOf(e);
    uint32_t now = G_EntityClock(e);
    if (HiddenByParent(e, d)) {
        return;
    }
    if (d.values[DV_AI_HIDE_MOVE] != 0 && d.hideMode >= 1 && e.timers[TIMER_HIDE_MOVE] > now) {
        return;
    }
    // Clearing the flag makes the arrival effect play once, and the return leaves the other
    // effects to the next update.
    if (d.thinkKind == AI_USER && e.teleportInPending) {
        e.teleportInPending = 0;
        FX_Teleport(e.x, e.y, true, e.width * 0.03125f, 2.0f);
        Vec2 at = {e.x, e.y};
        Snd_PlaySampleAtPoint(at, SND_WORLD_TELEPORT, false, false, false);
        return;
    }
    bool hurt = gameClocks[CLOCK_REAL] < e.timers[TIMER_HIT] || gameClocks[CLOCK_WORLD] < e.timers[TIMER_WOBBLE];
    bool quiet = G_EntityCondition(e, e);
    // Comes before the emission, since a blocked entity would be skipped there; this way effects
    // can resume in the same update.
    if (e.blocked && e.timers[TIMER_STUN_END] <= now) {
        e = EndStun(e, d, now);
    }
    if (d.thinkKind != AI_USER && !asAttachment) {
        // The link is stored one higher than the trigger index, so 0 means none and 3 means
        // trigger 2.
        int32_t t = e.linkedObject - 1;
        if (t >= 0 && t < numMapTriggers) {
            Entity& carried = mapTriggers[t].entity;
            if (G_ValidDef(carried.def) && entityDefs[carried.def].flags[DF_AI_INHERIT_TIMERS]) {
                carried.timers[TIMER_STUN_END] = e.timers[TIMER_STUN_END];
                // Copied before the fade step below, so the carried entity gets the opacity from
                // before this update's step.
                carried.opacity = e.opacity;
            }
        }
    }
    int32_t gun = -1;
    int32_t slot = G_EntityWeaponSlot(e);
    if (slot >= 0 && slot < WEAPON_MAX_SLOTS && G_ValidDef(weaponSlots[slot].primary)) {
        const EntityDef& fire = entityDefs[weaponSlots[slot].primary];
        gun = fire.gunDefs[0] >= 0 ? fire.gunDefs[0] : fire.gunDefs[1];
        // Reduces an unusable gun def to -1, so the later test for gun >= 0 is enough before
        // indexing.
        if (!G_ValidDef(gun)) {
            gun = -1;
        }
    }
    if (d.flags[DF_TAKEDAMAGE_EMP] || e.opacity < 1.0f) {
        e = G_StepEntityFade(e);
    }
    int32_t column = e.visColumn;
    if (e.timers[TIMER_EFFECT_TICK] <= now) {
        // Counted from now rather than from the old due time, so late ticks are not made up: due
        // at 1000 but run at 1010, the next is at 1050.
        e.timers[TIMER_EFFECT_TICK] = now + kEffectTick;
        bool mirrored = e.facing && !d.flags[DF_FX_NOFACE];
        float angle = G_EntityAngle(e, e, d.flags[DF_FX_FULLANGLE_IGNORE] != 0);
        Vec2 point = {e.x, e.y + e.floatOffset};
        G_MoveByAngle(&point, angle, (float)d.offsets[DO_FX_OFFSET][0], (float)d.offsets[DO_FX_OFFSET][1], mirrored);
        // A spriteless entity still counts as a body when its smoke value goes beyond 199 either
        // way.
        bool body = d.spriteCount != 0 || e.smokeShoot < -199 || e.smokeShoot > 199;
        G_EmitEntityEffects(column, e, point, 0, body, hurt, quiet);
        if (gun >= 0) {
            const EntityDef& gd = entityDefs[gun];
            Vec2 muzzle = {e.x, e.y};
            G_WeaponOffsetPoint(&muzzle, e, (float)gd.offsets[DO_FX_OFFSET][0], (float)gd.offsets[DO_FX_OFFSET][1],
                                angle, e.def, false, false, false);
            // The gun is read from its template, so its smoke, lights and hidden state come from
            // there and not from the holder.
            G_EmitEntityEffects(column, entityTemplates[gun], muzzle, 1, true, hurt, quiet);
        }
        for (int32_t list = 0; list < ENTITY_OBJECT_LISTS; list++) {
            // The clamp keeps j within the object limit whatever count the def holds.
            int32_t count = G_ClampInt(d.objectCounts[list], 0, ENTITY_MAX_OBJECTS);
            for (int32_t j = 0; j < count; j++) {
                Entity part = G_AttachmentInstance(e, list, j);
                const EntityDef& ad = G_DefOf(part);
                float ox = (float)ad.offsets[DO_FX_OFFSET][0];
                if (part.facing) {
                    ox = -ox;
                }
                Vec2 at = {part.x + ox, part.y + (float)ad.offsets[DO_FX_OFFSET][1] + e.floatOffset};
                G_EmitEntityEffects(column, part, at, 2 * list, false, hurt, quiet);
            }
        }
    }
    // Outside the effect tick, because sparks, blinking and breath keep their own timers and are
    // checked on each update that gets this far.
    if (!quiet || d.flags[DF_FX_KEEP_EFFECTS]) {
        Sparks(&e, d, hurt, now);
        BlinkAndBreath(&e, d, now);
    }
}

// For callers that hold a copy: the changes exist only in the returned entity.
Entity G_UpdateEntityEffects(Entity e, bool asAttachment) {
    G_UpdateEntityEffectsInPlace(e, asAttachment);
    return e;
}

PLIXO_GAME_END
