// Weapon firing: one trigger pull of the player or an entity turned into a
// charge-up, projectiles or traced shots, the muzzle effects and the holds
// that pace the next pull.
#include <cmath>

#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/challenge/challenge.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

// Works out one pull on a copy of the shooter held in a Pull and puts the copy back when the pull
// is done. G_FireWeapon picks the fire definition from the slot, starts a charge if one is needed,
// and otherwise runs Aim, LobAndOffset and then either Projectiles or TracedShots. Effects and
// sound follow, and PlayerHolds or EntityHolds sets the timers and writes the shooter back. Since
// the whole copy replaces the entry, a change to the shooter made during the pull has to go into
// the copy to last.
PLIXO_GAME_BEGIN

namespace {

// One pull being worked out: the shooter's copy and what the pull fires.
struct Pull {
    Entity e;
    int32_t index;
    // The player's reference when the player owns the shooter, otherwise the shooter's own index.
    // The index above stays the place to write back to.
    int32_t shooterRef;
    int32_t slot;
    int32_t fire;        // the fire definition
    uint8_t alt, twin;
    uint8_t side;        // the pull goes to the left
    int32_t clock;       // the shooter definition's clock
    int32_t handHold;
    float angle;         // the fire angle
    float dx, dy;        // its direction
    Vec2 body;           // the shooter's middle, where the way out starts
    Vec2 origin;
};

bool IsPlayer(int32_t index) {
    return index == ENTITY_PLAYER1;
}

// The player lives in players and not in entities, so its index must never reach the second
// branch. An index outside the live entries is written nowhere.
void WriteBack(const Pull& pull) {
    if (IsPlayer(pull.index)) {
        players[0] = pull.e;
    } else if (pull.index >= 0 && pull.index < numEntities) {
        entities[pull.index] = pull.e;
    }
}

// Which way the pull goes and from where.
void Aim(Pull& pull) {
    Entity& e = pull.e;
    const EntityDef& sd = G_DefOf(e);
    const EntityDef& w = entityDefs[pull.fire];
    pull.side = e.facingLeft;
    if (sd.stats[STAT_THINK] == AI_USER && e.akimbo > 0) {
        // With two guns each hand may face its own way: the twin hand follows facingLeft and the
        // main hand lastFacing.
        pull.side = pull.twin ? e.facingLeft : e.lastFacing;
    }
    // Three quarters of the think time, held within 300 to 1000: 200 gives 150 and so 300, 800
    // gives 600, and 2000 gives 1500 and so 1000.
    pull.handHold = G_ClampInt((int32_t)((float)w.stats[STAT_THINK_TIME] * 0.75f), 300, 1000);
    float mx = (float)w.stats[STAT_WEAPON_MISSILE];
    if (pull.side && !sd.flags[DEF_FX_NOFACE] && !sd.flags[DEF_AI_WEAPON_NOFLIP]) {
        mx = -mx;
    }
    pull.body = Vec2{e.x, e.y + e.floatOffset};
    pull.origin = Vec2{e.x + mx, e.y + (float)w.stats[STAT_WEAPON_MISSILE + 1] + e.floatOffset};
    // For AI_USER the stored sine and cosine are used as they are, so they must already match the
    // angle.
    if (sd.stats[STAT_THINK] != AI_USER) {
        G_SinCos(e.angle, &e.angleCos, &e.angleSin);
    }
    // Turning by 180 degrees and negating both parts of the direction are the same thing: an angle
    // of 30 to the left becomes 210, whose cosine and sine are those of 30 with the sign changed.
    // The two have to change together.
    float turn = pull.side ? 180.0f : 0.0f;
    float sign = pull.side ? -1.0f : 1.0f;
    if (pull.twin) {
        pull.origin.x += pull.side ? -9.0f : 9.0f;
        pull.origin.y += 5.0f;
        pull.angle = e.aimAngle + turn;
        pull.dx = e.aimCos * sign;
        pull.dy = e.aimSin * sign;
    } else {
        pull.angle = e.angle + turn;
        pull.dx = e.angleCos * sign;
        pull.dy = e.angleSin * sign;
    }
}

// A thrown weapon leaves higher the flatter it is aimed; then the muzzle
// offset along the direction and the swing across it.
void LobAndOffset(Pull& pull) {
    // Only pull.angle gets the lift; dx and dy keep the aimed direction, which the radius offset
    // and the muzzle effects use.
    const EntityDef& w = entityDefs[pull.fire];
    const Entity& wt = entityTemplates[pull.fire];
    bool lobbed = w.stats[STAT_THINK] == AI_MISSILE || w.stats[STAT_AI_LIST_ALIAS] == 5;
    if (lobbed && wt.moveType == MOVE_WALK) {
        float a = pull.angle;
        // To the left, level is 180, so the lift is subtracted: 180 becomes 155, and 225 becomes
        // 212.5. To the right 0 becomes 25 and 45 becomes 57.5, and at 90 nothing is added.
        if (pull.side) {
            pull.angle -= (1.0f - fabsf(a - 180.0f) / 90.0f) * 25.0f;
        } else {
            pull.angle += (1.0f - fabsf(a) / 90.0f) * 25.0f;
        }
    }
    int32_t r = w.stats[STAT_MISSILE_OFFSETRADIUS];
    if (r > 0) {
        pull.origin.x += (float)r * pull.dx;
        pull.origin.y += (float)r * pull.dy;
    }
    int32_t waddle = w.stats[STAT_MISSILE_OFFSETWADDLE];
    if (waddle != 0) {
        // The shift runs at right angles to the shooter's angle, up to waddle units either way,
        // and repeats about every 63 units of the world clock.
        float swing = sinf((float)gameClocks[CLOCK_WORLD] * 0.1f) * (float)waddle;
        float c, s;
        G_SinCos(pull.e.angle, &c, &s);
        pull.origin.x += swing * -s;
        pull.origin.y += swing * c;
    }
}

void Projectiles(Pull& pull, int32_t n) {
    const EntityDef& w = entityDefs[pull.fire];
    const Entity& wt = entityTemplates[pull.fire];
    // Four times the shots while quad lasts, but not for the alternate fire. This has to come
    // before the fan is laid out, which is centred for the final count.
    if (pull.e.quad > 0 && !pull.alt) {
        n *= 4;
    }
    float spread = wt.fxExpand ? 9.0f : 5.0f;
    // The fan is centred on the fire angle: 3 shots with a spread of 5 leave at -10, 0 and 10
    // degrees from it.
    float a = pull.angle - (float)(n - 1) * spread;
    uint8_t tele = wt.fxDisable ? 0 : w.flags[DEF_FX_TELEATTACK];
    bool ammoLife = w.flags[DEF_AI_AMMOLIFE] && w.flags[DEF_AI_AMMO_ALL] && IsPlayer(pull.index) &&
                    pull.slot < ENTITY_AMMO_SLOTS;
    for (int32_t k = 0; k < n; k++, a += 2.0f * spread) {
        int32_t before = numEntities;
        G_LaunchShot(pull.e, pull.index, pull.fire, w.stats[STAT_MISSILE_RANDOMIZER], pull.body, pull.origin, a, 1,
                     tele);
        // A launch may add no entity, and then the last entry is some other one. The slot was
        // checked above because it also indexes the ammo array.
        if (ammoLife && numEntities > before) {
            entities[numEntities - 1].ammoLife = players[0].ammo[pull.slot];
        }
    }
}

void TracedShots(Pull& pull, int32_t n) {
    const EntityDef& w = entityDefs[pull.fire];
    const Entity& wt = entityTemplates[pull.fire];
    int32_t damage = w.stats[STAT_DAMAGE];
    if (pull.e.quad > 0 && !pull.alt) {
        int32_t range = w.stats[STAT_AI_RANGE];
        // With a range of 1 to 100 quad makes the same shots four times as strong; with any other
        // range it fires four times as many.
        if (range >= 1 && range <= 100) {
            damage = G_SaturateInt((int64_t)damage * 4);
        } else {
            n *= 4;
        }
    }
    // Uses the plain hand angle without the half turn, because the side goes to G_FireShot as a
    // flag. Shots lie 6 degrees apart, so two leave at -3 and 3.
    float base = pull.twin ? pull.e.aimAngle : pull.e.angle;
    base -= (float)(n - 1) * 3.0f;
    // A muzzle beyond the wall or floor the shooter stands at fires from it.
    G_ShotLeaveSurface(pull.e.visColumn, pull.body, &pull.origin);
    for (int32_t k = 0; k < n; k++, base += 6.0f) {
        float a = base;
        if (!wt.hasLight) {
            a += (float)(3 - OS_Random() % 6);
        }
        uint8_t flag = pull.side;
        // Keeps the angle within -90 to 90 by turning it half round and switching the side: 100 to
        // the right becomes -80 to the left, the same direction.
        if (a > 90.0f) {
            a -= 180.0f;
            flag = !flag;
        } else if (a < -90.0f) {
            a += 180.0f;
            flag = !flag;
        }
        G_FireShot(pull.e, pull.shooterRef, &pull.origin, a, flag, damage, wt, 0);
    }
}

void PlayerHolds(Pull& pull) {
    const EntityDef& w = entityDefs[pull.fire];
    if (sysChallengesOn && challengeState.gun < SCORE_LIMIT && entityTemplates[pull.fire].ammoSpend > 0) {
        challengeState.gun += w.flags[DEF_HIGHROF] + 1;
    }
    uint32_t world = gameClocks[CLOCK_WORLD];
    // The twin hand sets only its own hold. The main hand also sets the refire time, which runs on
    // the player clock while the hand holds run on the world clock.
    if (pull.twin) {
        pull.e.timers[TIMER_TWIN_HAND] = world + (uint32_t)pull.handHold;
    } else {
        pull.e.timers[TIMER_REFIRE] = gameClocks[CLOCK_PLAYER] + (uint32_t)w.stats[STAT_THINK_TIME];
        pull.e.timers[TIMER_HAND] = world + (uint32_t)pull.handHold;
    }
    players[0] = pull.e;
}

// False when the pull spent the last shot of an AI_AMMOLIFE shooter and
// its entry was deleted: the table has moved down under its index.
bool EntityHolds(Pull& pull) {
    const EntityDef& w = entityDefs[pull.fire];
    Entity& e = pull.e;
    uint32_t world = gameClocks[CLOCK_WORLD];
    uint32_t attack = (uint32_t)w.stats[STAT_THINK_TIME];
    uint32_t hand = world + (uint32_t)pull.handHold;
    int32_t burst = w.stats[STAT_AI_BURST];
    // For burst weapons ammo[0] counts the pulls. With a burst of 3 the first two wait the think
    // time; the third adds the burst pause, sets burstPause and starts the count again from 0.
    // These timers use the definition's own clock, the plain refire below the world clock.
    if (burst > 0) {
        uint32_t c = G_GameClock(pull.clock);
        e.ammo[0] += 1;
        if (e.ammo[0] >= burst) {
            e.burstPause = 1;
            e.timers[TIMER_REFIRE] = c + attack + (uint32_t)w.stats[STAT_AI_BURST_TIME];
            e.timers[TIMER_BURST] = c + attack;
            e.ammo[0] = 0;
        } else {
            e.timers[TIMER_REFIRE] = c + attack;
            e.timers[pull.twin ? TIMER_TWIN_HAND : TIMER_HAND] = hand;
            e.burstPause = 0;
        }
    } else {
        e.timers[TIMER_REFIRE] = world + attack;
        e.timers[pull.twin ? TIMER_TWIN_HAND : TIMER_HAND] = hand;
    }
    if (!G_DefOf(e).flags[DEF_AI_AMMOLIFE]) {
        WriteBack(pull);
        return true;
    }
    e.ammoLife -= 1 + w.flags[DEF_HIGHROF];
    // Has to come before G_FinishEntity, which is given only the index and so works on the table
    // entry.
    WriteBack(pull);
    if (e.ammoLife > 0) {
        return true;
    }
    if (G_FinishEntity(pull.index)) {
        return false;
    }
    // The shooter is still there, so it waits 500 before the next pull. This goes straight into
    // the table because the copy has already been written back.
    entities[pull.index].timers[TIMER_REFIRE] = world + 500;
    return true;
}

}  // namespace

// Returns the changed shooter, which the caller has to store. It fires nothing: the shot comes
// from a later G_FireWeapon call with chargedRelease set, which also clears attackLatch.
Entity G_StartCharge(Entity e, int32_t w, int32_t clock) {
    if (!G_ValidDef(w)) {
        return e;
    }
    const EntityDef& d = entityDefs[w];
    uint32_t c = G_GameClock(clock);
    e.timers[TIMER_CHARGE] = c + (uint32_t)d.stats[STAT_CHARGE];
    if (d.flags[DEF_FX_SPIN_CHARGE]) {
        e.timers[TIMER_SPIN] = c + 500;
    }
    e.attackLatch = 1;
    Snd_PlaySampleAtPoint(Vec2{e.x, e.y}, d.samples[S_WAKE], false, false);
    return e;
}

// The result is false only when the shooter's own entry was deleted; a caller walking the table
// must then not go on using the index. A pull that can't be made gives true.
bool G_FireWeapon(int32_t index, int32_t slot, uint8_t alt, uint8_t twin, uint8_t chargedRelease) {
    // A forced slot read from a definition may name no slot at all.
    if (slot < 0 || slot >= WEAPON_MAX_SLOTS || index == ENTITY_NONE || index >= numEntities ||
        (index < 0 && !IsPlayer(index))) {
        return true;
    }
    Pull pull;
    pull.e = IsPlayer(index) ? players[0] : entities[index];
    pull.index = index;
    pull.shooterRef = pull.e.ownerIndex == ENTITY_PLAYER1 ? ENTITY_PLAYER1 : index;
    pull.slot = slot;
    pull.alt = alt ? 1 : 0;
    pull.twin = twin ? 1 : 0;
    pull.fire = alt ? weaponSlots[slot].alternate : weaponSlots[slot].primary;
    if (!G_ValidDef(pull.fire)) {
        return true;
    }
    pull.e.weaponSwap = 0;
    pull.e.altFire = pull.alt;
    pull.clock = G_DefOf(pull.e).stats[STAT_CLOCK];
    const EntityDef& w = entityDefs[pull.fire];
    if (w.stats[STAT_CHARGE] > 0 && !chargedRelease) {
        pull.e = G_StartCharge(pull.e, pull.fire, pull.clock);
        WriteBack(pull);
        return true;
    }
    Aim(pull);
    LobAndOffset(pull);
    // A MULTISHOT of 0 still fires one shot, and DEF_HIGHROF doubles the count, so it is at most
    // 64 before quad.
    int32_t n = G_ClampInt(w.stats[STAT_MULTISHOT], 1, 32) * (w.flags[DEF_HIGHROF] ? 2 : 1);
    // A fire definition with sprites is launched as entities; one without is traced.
    if (w.spriteCount > 0) {
        Projectiles(pull, n);
    } else {
        TracedShots(pull, n);
    }
    if (w.flags[DEF_FX_SPIN_ATTACK]) {
        pull.e.timers[TIMER_SPIN] = G_GameClock(pull.clock) + 500;
    } else {
        G_WeaponFireEffects(pull.e, pull.fire, slot, pull.angle, pull.dx, pull.dy, &pull.origin, pull.side, pull.twin);
    }
    Snd_PlaySampleAtPoint(Vec2{pull.e.x, pull.e.y}, w.samples[S_ATTACK], false, false);
    pull.e.weaponSwitchPending = pull.twin;
    pull.e.attackLatch = 0;
    if (pull.shooterRef == ENTITY_PLAYER1 && IsPlayer(index)) {
        PlayerHolds(pull);
        return true;
    }
    return EntityHolds(pull);
}

void G_FireShot(const Entity& shooter, int32_t shooterRef, Vec2* origin, float angle, uint8_t facingLeft,
                int32_t damage, const Entity& bullet, uint8_t keepOrigin) {
    // A sum of three draws plus 1, so with draws of 0 or more it lies between 1 and 1498.
    int32_t shot = OS_Random() % 500 + OS_Random() % 500 + OS_Random() % 500 + 1;
    shotTrace.pierced = 0;
    float range = (float)G_DefOf(bullet).stats[STAT_AI_RANGE];
    G_TraceShot(shooter, shooterRef, origin, angle, range, facingLeft, damage, bullet, shot, keepOrigin);
}

void G_WeaponFireEffects(const Entity& e, int32_t fireDef, int32_t slot, float angle, float dx, float dy,
                         Vec2* origin, uint8_t side, uint8_t twin) {
    if (!G_ValidDef(fireDef)) {
        return;
    }
    const EntityDef& w = entityDefs[fireDef];
    // The effects below share origin and set it anew for the point they need, so on return it
    // holds the last point used and no longer the start of the shot.
    float hand = twin ? e.aimAngle : e.angle;
    if (w.muzzleScale > 0.0f) {
        *origin = G_WeaponMuzzlePoint(e, WEAPON_POINT_OFFSET, hand, slot, twin);
        FX_MuzzleFlash(e.visColumn, *origin, dx, dy, twin != 0, w.muzzleScale);
    }
    if (w.stats[STAT_FX_CASING] >= 1) {
        *origin = G_WeaponMuzzlePoint(e, WEAPON_POINT_CASING, hand, slot, twin);
        FX_EjectShells(e.visColumn, *origin, angle, w.stats[STAT_FX_CASING], w.flags[DEF_HIGHROF] + 1, twin != 0,
                       false);
    }
    if (w.flags[DEF_FX_BAZOOKA]) {
        // The back-blast smoke leaves from the casing port.
        *origin = G_WeaponMuzzlePoint(e, WEAPON_POINT_CASING, hand, slot, twin);
        const Entity& t = entityTemplates[fireDef];
        FX_MuzzleSmoke(e.visColumn, *origin, angle, e.angleCos, e.angleSin, t.lightRed, t.lightGreen, t.lightBlue,
                       side != 0);
    }
    if (G_DefOf(e).effectCounts[FX_EVENT_WEAPON] > 0) {
        *origin = G_WeaponMuzzlePoint(e, WEAPON_POINT_OFFSET, hand, slot, twin);
        FX_EntityEvent(e, e.defIndex, e.visColumn, origin->x, origin->y, FX_EVENT_WEAPON, 0);
    }
    // The stat is a percentage: 50 adds a flash of 0.5.
    if (w.stats[STAT_FX_FLASH_ATTACK] > 0) {
        FX_AddScreenFlash((float)w.stats[STAT_FX_FLASH_ATTACK] * 0.01f);
    }
}

PLIXO_GAME_END
