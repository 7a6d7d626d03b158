// Entity transforms: an entity turns into another definition in place,
// keeping its position, links and running state and taking everything else
// from the new definition's template. Also the entity a trigger carries.
#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"

// Changes what an entity is while keeping track of the same individual. G_TransformTarget picks
// the next definition, G_TransformEntity copies its template and writes the old entity's surviving
// state over it, and G_ApplyTransform adds what a live change needs: offset, objects, boss bar,
// members and effects. Entities go in and out by value, so the caller has to store the result,
// while members and trigger entities are changed in their tables. The trigger path runs the same
// core with full off, which leaves out the wake sound and the new form's timed starts.
PLIXO_GAME_BEGIN

namespace {

// The default record stands in for an invalid definition, so comparing against the old template
// never reads outside the table.
const Entity& TemplateOf(int32_t d) {
    return G_ValidDef(d) ? entityTemplates[d] : entityDefaultRecord;
}

// The pose and drawing state from waddleAngle to aimTargetAngle.
void CopyPose(Entity* to, const Entity& from) {
    to->waddleAngle = from.waddleAngle;
    to->bobAngle = from.bobAngle;
    to->slopeTilt = from.slopeTilt;
    to->angle = from.angle;
    to->prevAngle = from.prevAngle;
    to->angleDirX = from.angleDirX;
    to->prevAngleDirX = from.prevAngleDirX;
    to->angleDirY = from.angleDirY;
    to->prevAngleDirY = from.prevAngleDirY;
    to->swayTilt = from.swayTilt;
    to->rollAngle = from.rollAngle;
    to->bodyRoll = from.bodyRoll;
    to->floatOffset = from.floatOffset;
    to->animPhase = from.animPhase;
    to->spawnY = from.spawnY;
    to->baseAngle = from.baseAngle;
    to->spinAngles[0] = from.spinAngles[0];
    to->spinAngles[1] = from.spinAngles[1];
    to->poseAngle = from.poseAngle;
    to->opacity = from.opacity;
    to->glow = from.glow;
    to->aimTargetAngle = from.aimTargetAngle;
}

// The TRANSFORM offset pair of t, x mirrored for a left-facing entity.
void MoveByTransformOffset(Entity* e, int32_t t) {
    // Only x is mirrored, by the facing the entity has after the change. Offsets 12 and -4 move a
    // left-facing entity by -12 and -4; with DF_FX_NOFACE on the new definition the 12 stays
    // positive.
    const EntityDef& d = entityDefs[t];
    float ox = (float)d.offsets[DO_TRANSFORM][0];
    if (e->facing && !d.flags[DF_FX_NOFACE]) {
        ox = -ox;
    }
    e->x += ox;
    e->y += (float)d.offsets[DO_TRANSFORM][1];
}

}  // namespace

// With a randomiser set each call draws again, so two calls for one definition can differ. Callers
// take the result once and use it throughout.
int32_t G_TransformTarget(int32_t def) {
    if (!G_ValidDef(def)) {
        return -1;
    }
    const EntityDef& d = entityDefs[def];
    if (d.transformDef < 0) {
        return -1;
    }
    // The sum is made in 64 bits so that two large values cannot wrap round into the valid range.
    // A sum of 0 also gives -1, as the test below starts at 1.
    int64_t t = d.transformDef;
    if (d.values[DV_AI_TRANSFORM_RANDOMIZER] > 0) {
        t += G_RandomInt(d.values[DV_AI_TRANSFORM_RANDOMIZER]);
    }
    // A target beyond the table (a relative offset or a randomiser that
    // runs past the end) names nothing.
    return t >= 1 && t < numEntityDefs ? (int32_t)t : -1;
}

// An entity with a parent starts no countdown here, and transformPending keeps a repeated call
// from pushing the end time back. At world clock 10000 a delay of 2000 sets the timer to 12000.
Entity G_StartTransformTimer(Entity e) {
    if (e.parent >= 0 || e.transformPending) {
        return e;
    }
    const EntityDef& d = G_DefOf(e);
    if (d.transformDef >= 0 && d.transformDelay > 0) {
        e.timers[TIMER_TRANSFORM] = gameClocks[CLOCK_WORLD] + (uint32_t)d.transformDelay;
        e.transformPending = 1;
    }
    return e;
}

// The result begins as a copy of t, so a field that is not taken from o below falls back to the
// template's value. A new Entity field that must outlive a transform has to be added here.
Entity G_TransformEntity(Entity e, const Entity& t, bool full) {
    const Entity o = e;
    const EntityDef& od = G_DefOf(o);
    int32_t n = G_ValidDef(t.def) ? t.def : 0;
    const EntityDef& nd = entityDefs[n];
    const Entity& oldTemplate = TemplateOf(o.def);
    uint32_t world = gameClocks[CLOCK_WORLD];

    e = t;
    // The old facing stays, except when a form that can face turns into one that cannot; that one
    // takes the template's facing.
    if (!(nd.flags[DF_FX_NOFACE] && !od.flags[DF_FX_NOFACE])) {
        e.facing = o.facing;
    }
    if (nd.flags[DF_FX_BLINK]) {
        e.blinkState = o.blinkState;
    }

    e.inWater = o.inWater;
    e.waddleSwing = o.waddleSwing;
    e.bobSwing = o.bobSwing;
    e.mayMove = o.mayMove;
    e.moveRight = o.moveRight;
    e.moveLeft = o.moveLeft;
    e.moveUp = o.moveUp;
    e.moveDown = o.moveDown;
    e.reloadCasings = o.reloadCasings;
    e.reloadClick = o.reloadClick;
    e.teleportInPending = o.teleportInPending;
    e.temporary = o.temporary;
    if (o.temporary) {
        e.expiring = o.expiring;
    }
    e.x = o.x;
    e.y = o.y;
    e.velocityX = o.velocityX;
    e.velocityY = o.velocityY;
    e.aimOffsetX = o.aimOffsetX;
    e.aimOffsetY = o.aimOffsetY;
    e.ammoLife = o.ammoLife;
    e.angleInt = o.angleInt;
    e.bossBar = o.bossBar;
    e.parent = o.parent;
    e.spriteMode = o.spriteMode;
    e.aimTarget = o.aimTarget;
    e.keepAngle = o.keepAngle;
    e.childCount = o.childCount;
    e.spawnXi = o.spawnXi;
    e.spawnYi = o.spawnYi;
    e.owner = o.owner;
    e.spawnTrigger = o.spawnTrigger;
    e.offsetX = o.offsetX;
    e.offsetY = o.offsetY;
    e.spawnedCount = o.spawnedCount;
    // A link of 1 or more in the template replaces the old one.
    if (t.link < 1) {
        e.link = o.link;
    }
    e.linkedObject = o.linkedObject;
    e.visColumn = o.visColumn;
    e.vitalParts = o.vitalParts;
    e.liquidTrigger = o.liquidTrigger;

    // An existing id is kept. An entity without one gets a new id only if the new form has a
    // looping sound.
    if (o.uniqueId >= 0) {
        e.uniqueId = o.uniqueId;
    } else if (G_DefHasSound(nd, S_LOOP) || G_DefHasSound(nd, S_LOOP_ALT)) {
        e.uniqueId = G_NewUniqueId();
    } else {
        e.uniqueId = -1;
    }

    const Entity& newTemplate = entityTemplates[n];
    // The old ground contact holds only for a walker at least as wide as before; a narrower or
    // non-walking form leaves the ground and has to find it again.
    if (newTemplate.moveType == MOVE_WALK && newTemplate.width > 0.0f && newTemplate.width >= o.width) {
        e.groundLinedef = o.groundLinedef;
        e.onGround = o.onGround;
    } else {
        e = G_LeaveGround(e);
    }
    if (e.floats != o.floats) {
        e.timers[TIMER_FLOAT_FADE] = world + 500;
    }
    // A speed that drifted from its template survives when both templates and both randomisers
    // agree: templates of 4 and a current 5 give 5, a new template of 6 gives 6.
    if (full && oldTemplate.speed == t.speed &&
        od.values[DV_AI_RANDOMIZE_SPEED] == nd.values[DV_AI_RANDOMIZE_SPEED]) {
        e.speed = o.speed;
    }
    CopyPose(&e, o);
    e.drawOffsetX = o.drawOffsetX;
    e.drawOffsetY = o.drawOffsetY;
    for (int32_t k = 0; k < ENTITY_TIMERS; k++) {
        e.timers[k] = o.timers[k];
    }

    // Damage taken stays unless the new form starts differently.
    bool player = nd.thinkKind == AI_USER;
    Entity oldStats = oldTemplate;
    Entity oCopy = o;
    Entity tCopy = t;
    // Old and new template are compared stat by stat. With 100 in both, a current 40 stays 40;
    // with 200 in the new one it becomes 200. Stat 10 is always taken from the new template,
    // except for a player, who keeps all the old values.
    for (int32_t stat = 0; stat <= 20; stat++) {
        int32_t* field = G_PlayerStatField(&e, stat);
        int32_t was = *G_PlayerStatField(&oCopy, stat);
        bool same = *G_PlayerStatField(&oldStats, stat) == *G_PlayerStatField(&tCopy, stat);
        if (player || (stat != 10 && same)) {
            *field = was;
        }
    }

    // States carry over only for the leading slots that name the same object in both definitions.
    // Lists 5, 8, 3 and 5, 9, 3 share just the first slot, as the walk stops at the first
    // difference.
    for (int32_t list = 0; list < ENTITY_OBJECT_LISTS; list++) {
        for (int32_t k = 0; k < ENTITY_MAX_OBJECTS; k++) {
            int32_t a = od.objects[list][k].def;
            if (a < 0 || a != nd.objects[list][k].def) {
                break;
            }
            e.objectStates[list][k] = o.objectStates[list][k];
        }
    }
    // List 0 is carried whole, even where the definitions differ.
    for (int32_t k = 0; k < ENTITY_MAX_OBJECTS; k++) {
        e.objectStates[0][k] = o.objectStates[0][k];
    }

    if (o.blocked && nd.flags[DF_TAKEDAMAGE_EMP]) {
        e.blocked = 1;
    } else {
        e.timers[TIMER_FADE_OUT] = world;
    }
    // The player's own choice stays in weaponSlot while a template slot of 10 or more is forced
    // over it. On slot 3, a form with slot 12 gives forcedSlot 12 and keeps 3; a form with a lower
    // slot clears the force.
    if (player) {
        e.forcedSlot = t.weaponSlot >= 10 ? t.weaponSlot : 0;
        e.weaponSlot = o.weaponSlot;
    }
    if (!full) {
        return e;
    }
    if (!e.blocked && nd.values[DV_AI_ACTIVE_MODIFIER] == 0) {
        e.timers[TIMER_SWITCH] = world;
        if (!e.noSound) {
            G_PlayDefSound(nd, S_WAKE, {e.x, e.y}, nd.flags[DF_AI_ACID], nd.flags[DF_FX_GLOBAL_AUDIO]);
        }
    }
    // An unchanged lifetime is not started again, so changing between forms with equal
    // DV_TEMPMISSILE cannot prolong a temporary entity.
    int32_t temp = nd.values[DV_TEMPMISSILE];
    if ((o.temporary || nd.flags[DF_AI_TEMP_ON_ACTIVE]) && temp > 0 && temp != od.values[DV_TEMPMISSILE]) {
        e.expiring = 1;
        e.temporary = 1;
        e.timers[TIMER_TEMPMISSILE] = world + (uint32_t)temp;
    }
    if (nd.values[DV_AI_NUMB] > 0) {
        e.timers[TIMER_NUMB] = world + (uint32_t)nd.values[DV_AI_NUMB];
    }
    // Must follow the copy from t: transformPending is now the template's, so the old form's
    // countdown does not itself block the next one.
    e = G_StartTransformTimer(e);
    if (nd.hasWeaponResponse && nd.values[DV_AI_STANDIN] >= 1) {
        e = G_ApplyWeaponResponse(e, nd.values[DV_AI_STANDIN] == 2);
    }
    return e;
}

Entity G_ApplyTransform(Entity e, int32_t index) {
    int32_t t = G_TransformTarget(e.def);
    if (t < 0) {
        return e;
    }
    const EntityDef& td = entityDefs[t];
    // Read before the transform, because groupCount is not carried over and would be the new
    // template's afterwards.
    bool hasMembers = e.groupCount >= 1 || e.childCount >= 1;
    e = G_TransformEntity(e, entityTemplates[t], true);
    MoveByTransformOffset(&e, t);
    if (td.flags[DF_AI_WEAPON_RESET]) {
        e.ammo[0] = 0;
        e.timers[TIMER_ATTACK_END] = G_EntityClock(e);
    }
    e = G_UpdateEntityObjects(e, !td.flags[DF_AI_DROP_OBJECTS], false);
    if (td.hasWeaponResponse) {
        e = G_ApplyWeaponResponse(e, e.aimTarget == ENTITY_PLAYER2);
    }
    // Boss and member handling needs a place in the entity table; a player reference (-2 or -3)
    // skips it.
    if (index >= 0 && index < numEntities) {
        if (td.flags[DF_AI_BOSS] && !seqActive) {
            if (e.bossBar < 0) {
                e.bossBar = gameBossCounter++;
            }
            G_BossHealthChanged(e);
            e.bossRefresh = 1;
        }
        if (hasMembers) {
            // The members are stored back in the table as they change; the
            // parent's record is the caller's to store.
            entities[index] = e;
            // Only direct children change, each to its own definition's target; one without a
            // target stays as it is. The parent is stored first because G_AttachToParent is given
            // nothing but the member's index.
            for (int32_t j = 0; j < numEntities; j++) {
                if (j == index || entities[j].parent != index) {
                    continue;
                }
                int32_t tj = G_TransformTarget(entities[j].def);
                if (tj < 0) {
                    continue;
                }
                entities[j] = G_TransformEntity(entities[j], entityTemplates[tj], true);
                if (entityDefs[tj].thinkKind == AI_CONSTANT) {
                    G_AttachToParent(j);
                } else {
                    MoveByTransformOffset(&entities[j], tj);
                }
            }
        }
    }
    if (td.flags[DF_AI_FIRE_ON_ACTIVE] && td.values[DV_AI_ACTIVE_MODIFIER] == 0) {
        float fx = (float)td.offsets[DO_FX_OFFSET][0];
        if (e.facing && !td.flags[DF_FX_NOFACE]) {
            fx = -fx;
        }
        FX_EntityEvent(e, t, e.visColumn, e.x + fx, e.y + (float)td.offsets[DO_FX_OFFSET][1], FX_EVENT_TOGGLE, 0);
    }
    return e;
}

// The number is recorded even when d names no definition; the trigger then holds the default
// entity.
void G_TriggerSetEntity(int32_t trigger, int32_t d, bool keepTimers) {
    if (trigger < 0 || trigger >= MAP_MAX_TRIGGERS) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    t->number = d;
    if (d < 0 || d >= numEntityDefs) {
        t->entity = G_DefaultEntity();
        return;
    }
    Entity& e = t->entity;
    // Taken before the calls below replace the record, and put back after them. A level start or
    // an empty trigger begins at 0.
    float kept = (e.def >= 1 && !gameLevelStartPending) ? e.prevAngleDirX : 0.0f;
    e = G_TransformEntity(e, entityTemplates[d], false);
    e = G_PrepareEntity(e, true);
    e.prevAngleDirX = kept;
    e.x = t->centerX;
    e.y = t->centerY;
    e.awake = 1;
    if (gameLevelStartPending) {
        return;
    }
    if (e.spriteMode != 1 && t->flag) {
        e.spriteMode = 2;
    }
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (!keepTimers) {
        e.timers[TIMER_SWITCH] = world;
        int32_t temp = entityDefs[d].values[DV_TEMPMISSILE];
        // The hold is kept within 500 to 10000 ms: a lifetime of 0 holds for 500, 3000 for 3000
        // and 20000 for 10000.
        uint32_t hold = (uint32_t)G_ClampInt(temp, 500, 10000);
        e.timers[TIMER_TEMPMISSILE] = world + hold;
        e.timers[TIMER_FIRST] = world + hold;
    }
    if (!entityDefs[d].flags[DF_TAKEDAMAGE_EMP]) {
        e.timers[TIMER_FADE_OUT] = world;
    }
}

PLIXO_GAME_END
