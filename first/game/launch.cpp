// Launching: entities put into the world on someone's behalf (missiles,
// corpses, gibs, items, acid rain, fodder), their wake-up, and the acid
// drops of a drug trip.
#include "effects/hud.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/entity_grid.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"

// Builds each launched entity as a local copy of its definition's template, then appends it to the
// shared entities table and wakes it. G_LaunchEntity is the centre: it sets velocity and position,
// then runs OwnerChain, NonMissile, Life and Angles in that order, since later steps read or
// override what earlier ones set. G_LaunchShot wraps it for shots that may meet a surface between
// body and muzzle, and G_LaunchAcid for acid drops. A refused launch returns nothing, so callers
// compare numEntities before and after.
PLIXO_GAME_BEGIN

namespace {

// The parent is credited rather than the launcher itself, so a shot's own fragments count for
// whoever fired it. The owner argument is used only when the launcher has no valid parent.
void OwnerChain(Entity& n, const Entity& o, int32_t owner) {
    if (o.ownerIndex <= ENTITY_PLAYER1) {
        n.ownerIndex = ENTITY_PLAYER1;
        n.ownerDef = players[0].defIndex;
    } else if (o.parentIndex < 0 || o.parentIndex >= numEntities) {
        n.ownerIndex = owner;
        n.ownerDef = o.defIndex;
    } else {
        n.ownerIndex = o.parentIndex;
        n.ownerDef = entities[o.parentIndex].defIndex;
    }
}

// Facing, first attack, angle and boss number of anything but a missile.
void NonMissile(Entity& n, const Entity& o, uint8_t arrival) {
    const EntityDef& d = G_DefOf(n);
    uint32_t world = gameClocks[CLOCK_WORLD];
    bool item = d.stats[STAT_THINK] == AI_ITEM;
    bool playersOwn = n.ownerIndex == ENTITY_PLAYER1;
    // Needs ownerIndex from OwnerChain, and velX before the size 2 case below clears it.
    if ((!item && n.velX < 0.0f) || (playersOwn && players[0].facingLeft && !d.flags[DEF_FX_NOFACE])) {
        n.facingLeft = 1;
    }
    if (d.stats[STAT_AI_SIZE] == 2 && !arrival) {
        n.velX = n.velY = 0.0f;
    }
    // Replaces the 200 ms default. Skill 0 waits 1000 ms and skill 1 waits 600; an arrival adds
    // 200 to either. Negative skills count as 0.
    if (gameSkill < 2 && !playersOwn && !d.flags[DEF_AI_FIRE_ON_ACTIVE]) {
        n.timers[TIMER_REFIRE] = world + (uint32_t)((arrival + 5) * 200) - (uint32_t)G_ClampInt(gameSkill * 400, 0, 1200);
    }
    if (o.timers[TIMER_NO_COLLISION] > world) {
        n.timers[TIMER_NO_COLLISION] = o.timers[TIMER_NO_COLLISION];
    }
    if (d.flags[DEF_AI_KEEPANGLE]) {
        n.angle = (float)d.stats[STAT_AI_KEEPANGLE];
    }
    // The launcher's facing is folded into the angle: one facing left at 30 gives -30, with the
    // new entity facing right.
    if (d.stats[STAT_THINK] == AI_AIM && G_DefOf(o).stats[STAT_MISSILE] == n.defIndex) {
        n.facingLeft = 0;
        n.angle = o.facingLeft ? -o.angle : o.angle;
    }
    if (n.weaponSlot != -1) {
        n.angle = 0.0f;
    }
    if (d.flags[DEF_AI_BOSS]) {
        n.bossNumber = gameBossSerial++;
    }
}

void Life(Entity& n, const Entity& o, uint8_t lifetime, uint8_t arrival) {
    const EntityDef& d = G_DefOf(n);
    uint32_t world = gameClocks[CLOCK_WORLD];
    bool missile = d.stats[STAT_THINK] == AI_MISSILE;
    int32_t t = d.stats[STAT_TEMPMISSILE];
    if (lifetime && t > 0) {
        n.timedLife = 1;
        n.timers[TIMER_LIFE] = world + (uint32_t)t;
        if (missile) {
            n.timers[TIMER_REFIRE] = world + (uint32_t)t + 200u * arrival;
        }
    } else if (missile) {
        // A missile without a time of its own, or launched without lifetime, still ends after a
        // second.
        n.timedLife = 1;
        n.timers[TIMER_LIFE] = world + 1000;
    }
    // Adds to the life set above, so it must come after it: a missile on the 1000 ms default with
    // splashDamage 1 lasts 1300 to 1649 ms.
    if (n.tumbling) {
        n.timers[TIMER_SHOCK] = o.timers[TIMER_SHOCK];
        n.timers[TIMER_LIFE] += 300u * o.splashDamage + (uint32_t)(OS_Random() % 350);
        n.timers[TIMER_REFIRE] = n.timers[TIMER_LIFE];
        if (o.splashDamage) {
            n.velX *= 1.15f;
            n.velY *= 1.3f;
        }
    }
    if (d.stats[STAT_AI_NUMB] > 0) {
        n.timers[TIMER_NUMB] = world + (uint32_t)d.stats[STAT_AI_NUMB];
    }
}

// Runs last so that startAngle takes the angle NonMissile chose. Only the angle fields change
// here; velocity keeps the direction of the launch.
void Angles(Entity& n, const Entity& o, uint8_t arrival) {
    const EntityDef& d = G_DefOf(n);
    n.startAngle = n.angle;
    n.appearing = arrival;
    if (d.flags[DEF_AI_INHERIT_FACE]) {
        n.lastFacing = n.facingLeft = o.facingLeft;
    }
    if (d.flags[DEF_AI_INHERIT_ANGLE]) {
        n.angle = n.startAngle = n.aimAngle = o.angle;
    } else if (d.flags[DEF_AI_KEEPANGLE] && G_ThinkKind(o) == AI_NONE && o.moveType == MOVE_NONE) {
        n.angle = n.startAngle = n.aimAngle = (float)d.stats[STAT_AI_KEEPANGLE];
    }
    n.spawnAngle = (int32_t)n.angle;
}

}  // namespace

void G_LaunchEntity(const Entity& o, int32_t owner, int32_t def, int32_t range, Vec2 p, float a, uint8_t lifetime,
                    uint8_t arrival, uint8_t fodder) {
    if (numEntities >= LAUNCH_MAX_ENTITIES || numEntities >= ENTITY_MAX) {
        return;
    }
    if (range > 0) {
        def += G_RandomInt(range);
    }
    // A random range or a missile's randomizer may run past the last
    // definition: nothing is launched then.
    if (!G_ValidDef(def) || def >= ENTITY_MAX_DEFS) {
        return;
    }
    Entity n = G_PrepareEntity(entityTemplates[def]);
    n.defIndex = def;
    const EntityDef& d = entityDefs[def];
    uint32_t world = gameClocks[CLOCK_WORLD];
    n.angle = a;
    G_SinCos(a, &n.angleCos, &n.angleSin);
    // An item launched by an owner leaves at speed 4 whatever its own speed. Fodder from the right
    // passes -180, so velX becomes -speed and NonMissile turns it left.
    float speed = d.stats[STAT_THINK] == AI_ITEM && owner != ENTITY_NONE ? 4.0f : n.speed;
    n.velX = n.angleCos * speed;
    n.velY = n.angleSin * speed;
    n.x = p.x;
    n.y = p.y;
    n.liftOffY = p.y;
    n.timers[TIMER_REFIRE] = world + 200;
    n.timers[TIMER_DYING_STEP] = world + 50;
    n.inLiquid = o.inLiquid;
    n.liquidTrigger = o.liquidTrigger;
    OwnerChain(n, o, owner);
    n.awake = 1;
    n.spawnX = (int32_t)p.x;
    n.spawnY = (int32_t)p.y;
    n.moveForward = 1;
    n.tumbling = o.tumbling;
    n.skipHighLinedefs = o.skipHighLinedefs;
    if (d.stats[STAT_THINK] != AI_MISSILE) {
        NonMissile(n, o, arrival);
    }
    // Comes before Angles, so a facing inherited from the launcher still wins.
    if (d.flags[DEF_FX_NOFACE] && (d.stats[STAT_AI_RANGE] < 1 || d.stats[STAT_THINK] != AI_ZOMBIE)) {
        n.facingLeft = 0;
    }
    Life(n, o, lifetime, arrival);
    Angles(n, o, arrival);
    if (fodder) {
        n.fodder = 1;
        if (d.flags[DEF_AI_KEEPACTIVE_FODDER]) {
            n.keepActive = 1;
        }
        // The new entity starts from the bare template, so the ground found while placing the
        // fodder has to be carried over from o.
        if (o.onGround) {
            n.onGround = 1;
            n.groundLinedef = o.groundLinedef;
        }
    }
    if (arrival) {
        // G_MoveEntityInPlace holds velocity at zero until this timer passes.
        n.timers[TIMER_APPEAR] = world + 200;
        Snd_PlaySampleAtPoint(Vec2{n.x, n.y}, Snd_GetSample("world/teleport_focus", false, false), false, false);
    }
    int32_t i = numEntities;
    n.timers[TIMER_WADDLE] = world;
    n.hidden = 0;
    n.timers[TIMER_HIDE] = world + 1000;
    entities[i] = n;
    // Must precede G_ActivateEntity, which rejects an index not below numEntities. Children come
    // last, once their parent is in the table.
    numEntities++;
    G_UpdateEntityCell(i);
    G_ActivateEntity(i);
    if (n.groupCount > 0) {
        G_SpawnChildren(i, 0);
    }
}

void G_LaunchShot(const Entity& o, int32_t owner, int32_t def, int32_t range, Vec2 body, Vec2 p, float a,
                  uint8_t lifetime, uint8_t arrival) {
    Vec2 leave = p;
    int32_t surface = G_ShotLeaveSurface(o.visColumn, body, &leave);
    int32_t n = numEntities;
    G_LaunchEntity(o, owner, def, range, leave, a, lifetime, arrival, 0);
    // An unchanged count means the launch was refused and slot n holds no new shot. Children are
    // added after it, so n is the shot itself.
    if (surface < 0 || numEntities <= n) {
        return;
    }
    // The surface is met as a step from the body to the muzzle meets it.
    Entity& e = entities[n];
    G_CollideLinedefInPlace(e, surface, e.velX, e.velY, body.x, body.y, p.x, p.y, 0, 0, 0);
    G_UpdateEntityCell(n);
}

void G_ActivateEntity(int32_t i) {
    if (i < 0 || i >= numEntities) {
        return;
    }
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    e.awake = 1;
    if (d.wakeSongSet) {
        Snd_LoadMusic(d.wakeSong, 0);
    }
    if (d.flags[DEF_AI_BOSS]) {
        G_UpdateBossBars(e);
    }
}

void G_LaunchAcid(float x, float y, float angle) {
    if (!G_ValidDef(entityAcidDef)) {
        return;
    }
    // The acid's own template stands in as launcher, supplying the liquid, tumbling and owner
    // fields.
    G_LaunchEntity(entityTemplates[entityAcidDef], ENTITY_NONE, entityAcidDef, 0, Vec2{x, y}, angle, 1, 0, 0);
}

PLIXO_GAME_END
