// Where an entity's weapon sits, and the weapon an enemy answers the
// player's weapon with.
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/weapon.h"
#include "platform/util/util.h"

// Works out the world point of a weapon's muzzle or casing port, and picks the slot an enemy takes
// against the player's current one. The point is built in steps from the entity's position: the
// weapon's origin first, then the offset along the aim angle. Both functions only read the entity
// tables; the response comes back in a copy of the entity, which the caller has to store.
PLIXO_GAME_BEGIN

Vec2 G_WeaponMuzzlePoint(const Entity& e, int32_t which, float aimAngle, int32_t slot, bool second) {
    const EntityDef& d = G_DefOf(e);
    bool m;
    if (!e.facing) {
        m = e.akimbo > 0 && e.prevFacing && !second;
    } else if (!d.flags[DF_FX_NOFACE] && e.akimbo == 0) {
        m = true;
    } else {
        // With two guns the first mirrors by prevFacing and the second by the body's facing, so
        // each can point to its own side.
        m = e.akimbo > 0 && (second || e.prevFacing);
    }
    int32_t f = e.def;
    if (slot >= 0 && slot < WEAPON_MAX_SLOTS) {
        f = e.activeFire ? weaponSlots[slot].alternate : weaponSlots[slot].primary;
    }
    // A slot without an alternate fire holds -1 here; the entity's own definition then supplies
    // the offsets, and definition 0 if that is invalid too.
    if (!G_ValidDef(f)) {
        f = G_ValidDef(e.def) ? e.def : 0;
    }
    const EntityDef& fd = entityDefs[f];
    Vec2 p = {e.x, e.y + e.floatOffset};
    float angle = G_EntityAngle(e, e, d.flags[DF_FX_FULLANGLE_IGNORE] != 0);
    bool mirror = m && !d.flags[DF_AI_WEAPON_NOFLIP];
    if (d.flags[DF_AI_WEAPON_MODELOFFS]) {
        G_MoveByAngle(&p, angle, (float)d.offsets[DO_MODEL_OFFSET][0], (float)d.offsets[DO_MODEL_OFFSET][1], mirror);
        // Only the model offset turns with the entity here; the weapon's origin is added at angle
        // 0.
        G_MoveByAngle(&p, 0.0f, (float)fd.offsets[DO_WEAPON_ORIGIN][0], (float)fd.offsets[DO_WEAPON_ORIGIN][1],
                      mirror);
    } else {
        G_MoveByAngle(&p, angle, (float)fd.offsets[DO_WEAPON_ORIGIN][0], (float)fd.offsets[DO_WEAPON_ORIGIN][1],
                      mirror);
    }
    int32_t point = which == WEAPON_POINT_CASING ? DO_WEAPON_CASING : DO_WEAPON_OFFSET;
    G_WeaponOffsetPoint(&p, e, (float)fd.offsets[point][0], (float)fd.offsets[point][1], aimAngle, f, second, false,
                        false);
    return p;
}

Entity G_ApplyWeaponResponse(Entity e, bool playerTwo) {
    if (!seqActive && !gameLevelStartPending) {
        // Never change weapons in the middle of an attack.
        uint32_t clock = G_EntityClock(e);
        if (e.timers[TIMER_FIRST] > clock || e.timers[TIMER_CHARGE] > clock || e.attackOnTimer) {
            return e;
        }
    }
    const EntityDef& d = G_DefOf(e);
    const Entity& p = players[playerTwo ? 1 : 0];
    // The fallback is the template's slot, not the current one, so an earlier response does not
    // stick. With the player in slot 3, a response of 12 gives 12; a response of -1 and a template
    // slot of 5 give 5.
    int32_t base = d.flags[DF_AI_COPY_PLAYER_GUN] ? p.weaponSlot
                                                   : (G_ValidDef(e.def) ? entityTemplates[e.def].weaponSlot : -1);
    // Only the player's slots 0..9 have a response.
    int32_t response = -1;
    if (p.weaponSlot >= 0 && p.weaponSlot < ENTITY_WEAPON_RESPONSES) {
        response = d.weaponResponse[p.weaponSlot];
    }
    if (response >= 0 && response < WEAPON_MAX_SLOTS) {
        e.weaponSlot = response;
    } else if (base >= 0) {
        e.weaponSlot = base;
    }
    return e;
}

PLIXO_GAME_END
