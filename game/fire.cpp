// Firing a weapon slot: charge, origin and aim, the hit-scan fan or the
// projectiles, effects, fire sound, refire and burst timers and ammunition.
#include <cmath>

#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// Shots per burst and the pause after one: the fire definition's, else
// the shooter's own.
int32_t BurstSize(const EntityDef& shooter, const EntityDef& fire) {
    return fire.values[DV_AI_BURST] > 0 ? fire.values[DV_AI_BURST] : shooter.values[DV_AI_BURST];
}

int32_t BurstTime(const EntityDef& shooter, const EntityDef& fire) {
    // The choice hangs on the burst size, not on the time, so size and pause come from the same
    // definition: a fire definition with a burst of 3 and a time of 0 gives no pause, whatever the
    // shooter's own time is.
    return fire.values[DV_AI_BURST] > 0 ? fire.values[DV_AI_BURST_TIME] : shooter.values[DV_AI_BURST_TIME];
}

// Brings an absolute shot direction into -90..90; a direction that points
// toward -x becomes the mirrored angle with the flipped flag.
float HitscanAngle(float angle, bool* flipped) {
    // fmodf keeps the sign and leaves less than one full turn, so a single correction by 360 is
    // enough: 270 becomes -90.
    angle = fmodf(angle, 360.0f);
    if (angle > 180.0f) {
        angle -= 360.0f;
    } else if (angle <= -180.0f) {
        angle += 360.0f;
    }
    *flipped = false;
    // 135 becomes -45 flipped, and -180, turned into 180 above, becomes 0 flipped. Exactly 90 and
    // -90 stay unflipped.
    if (angle > 90.0f) {
        angle -= 180.0f;
        *flipped = true;
    } else if (angle < -90.0f) {
        angle += 180.0f;
        *flipped = true;
    }
    return angle;
}

// The linedefs of a column that a projectile spawn ray meets first; false
// when none lies within length.
bool SpawnRayWall(int32_t column, Vec2 o, Vec2 d, float length, bool flipped, Vec2* wall) {
    Linedef ray;
    Map_MakeLinedef(&ray, o.x, o.y, o.x + d.x * length, o.y + d.y * length, false);
    const VisBlock& block = mapVisBlocks[G_ClampInt(column, 0, MAP_VIS_COLUMNS - 1)];
    float nearest = length;
    bool found = false;
    for (int32_t k = 0; k < block.numLinedefs; k++) {
        float dist = G_RayWallHit(ray, block.linedefs[k], o, flipped);
        // nearest starts at length, so walls further away are refused, and of two equal distances
        // the later linedef wins. The SHOT_MISS test keeps a miss out even when length is larger
        // than that value. The hit point is taken from the shared shotTrace at once, before the
        // next linedef is tested.
        if (dist <= nearest && dist < SHOT_MISS) {
            nearest = dist;
            *wall = shotTrace.candidate;
            found = true;
        }
    }
    return found;
}

// Ammunition and the weapon counter after a player's pull.
void SpendPlayerAmmo(int32_t player, int32_t slot, int32_t fireDef) {
    Entity& p = players[player];
    const EntityDef& wd = entityDefs[fireDef];
    const Entity& wt = entityTemplates[fireDef];
    int32_t counter = wd.values[DV_AI_WEAPON_COUNTER];
    if (slot == 0) {
        G_PlayerStat(player, 11, -1, false);
        return;
    }
    if (slot >= WEAPON_PLAYER_SLOTS) {
        return;
    }
    // A weapon that spends nothing still reports a change of 0 when it has a counter, and does
    // nothing at all otherwise.
    if (wt.ammoSpend == 0) {
        if (counter > 0) {
            G_PlayerStat(player, 11 + slot, 0, true);
        }
        return;
    }
    // Tested before freeLoad, so a weapon that uses up all its ammunition empties the slot even
    // while freeLoad runs.
    if (wd.flags[DF_AI_AMMO_ALL]) {
        p.ammo[slot] = 0;
        return;
    }
    if (p.freeLoad > 0 && counter <= 0) {
        return;
    }
    G_PlayerStat(player, 11 + slot, -wt.ammoSpend, counter > 0);
    // Looks at the ammunition again after the first spend, so the extra round of a DF_HIGHROF
    // weapon is taken only if something is left.
    if (wd.flags[DF_HIGHROF] && p.ammo[slot] > 0) {
        G_PlayerStat(player, 11 + slot, -1, counter > 0);
    }
}

}  // namespace

void G_PlayDefSound(const EntityDef& d, int32_t slot, Vec2 at) {
    // A slot with neither a sample index nor a dynamic sample is silent, so callers need not check
    // whether the definition has that sound.
    if (d.sampleIndexes[slot] >= 0 || d.sampleDynamic[slot]) {
        Snd_PlaySampleAtPoint(at, d.sampleIndexes[slot], d.sampleDynamic[slot], false, false);
    }
}

int32_t G_ShotSpread(int32_t s) {
    // The draw is subtracted from half the spread, which puts offsets on both sides of the aim: a
    // spread of 10 gives 5 - G_RandomInt(9), in whole degrees.
    return s > 0 ? s / 2 - G_RandomInt(s - 1) : 0;
}

int32_t G_RecoilPeriod(int32_t fireDef) {
    int32_t interval = G_ValidDef(fireDef) ? entityDefs[fireDef].attackInterval : 0;
    // Three quarters of the attack interval within 300..1000: 200 gives 300, 800 gives 600 and
    // 2000 gives 1000. An invalid definition counts as interval 0 and so gives 300.
    return G_ClampInt(G_FloatToInt((float)interval * 0.75f), 300, 1000);
}

// Works on a copy and returns it, so nothing changes until the caller stores the result. No shot
// is fired here: attackOnTimer marks the pending one, and G_FireWeapon clears it when the shot
// goes out.
Entity G_StartWeaponCharge(Entity e, int32_t fireDef, int32_t clockIndex) {
    if (!G_ValidDef(fireDef)) {
        return e;
    }
    const EntityDef& wd = entityDefs[fireDef];
    const EntityDef& sd = G_DefOf(e);
    uint32_t clock = gameClocks[G_ClampInt(clockIndex, 0, 2)];
    e.timers[TIMER_CHARGE] = clock + (uint32_t)wd.values[DV_CHARGE];
    if (wd.flags[DF_FX_SPIN_CHARGE]) {
        e.timers[TIMER_SPIN] = clock + 500;
    }
    e.attackOnTimer = 1;
    // For a player's summoning weapon the attack end counts from the start of the charge;
    // G_FireWeapon therefore leaves this timer alone when such a weapon finally fires.
    if (wd.flags[DF_AI_SUMMON] && sd.thinkKind == AI_USER) {
        e.timers[TIMER_ATTACK_END] = clock + (uint32_t)wd.attackInterval;
    }
    int32_t stop = sd.values[DV_AI_STOP_ON_FIRING];
    if (stop > 0) {
        e.timers[TIMER_SWITCH] = gameClocks[1];
        e.timers[TIMER_FIRING_PAUSE] = gameClocks[1] + (uint32_t)stop;
        e.stopOnFiring = 1;
    }
    Vec2 at = {e.x, e.y};
    G_PlayDefSound(wd, S_COUGH, at);
    return e;
}

// Sets the timers that follow a shot of a non-player entity and returns the changed copy. Without
// a burst, the next shot waits one attack interval. With one, ammo[0] counts the shots already
// fired, and the last shot adds the burst pause and starts the count again.
Entity G_EntityRefire(Entity e, int32_t fireDef, int32_t recoil, bool second) {
    if (!G_ValidDef(fireDef)) {
        return e;
    }
    const EntityDef& wd = entityDefs[fireDef];
    const EntityDef& sd = G_DefOf(e);
    uint32_t clock = G_EntityClock(e);
    uint32_t attack = (uint32_t)wd.attackInterval;
    int32_t gun = second ? TIMER_FIRING2 : TIMER_FIRING;
    // Must come before TIMER_ATTACK_END is overwritten below, since it measures how long ago the
    // last attack ended. The sum is made in 64 bits so that it cannot wrap.
    if (sd.flags[DF_FX_WADDLE_ATTACK] && sd.values[DV_FX_WADDLE_AIM] != 0 &&
        (int64_t)clock >= (int64_t)e.timers[TIMER_ATTACK_END] + attack + 250) {
        e.timers[TIMER_SPIN] = gameClocks[1];
    }
    int32_t burst = BurstSize(sd, wd);
    bool reloadBurst = sd.flags[DF_FX_RELOAD_BURST] || wd.flags[DF_FX_RELOAD_BURST];
    if (burst <= 0) {
        e.timers[TIMER_REFIRE] = clock + attack;
        e.timers[TIMER_ATTACK_END] = clock + attack;
        e.timers[TIMER_FIRST] = clock + attack;
        // An own interval of 1000 is neutral; 1500 stretches a weapon interval of 400 to 600. The
        // product is taken in 64 bits to avoid overflow.
        if (sd.thinkKind != AI_USER && sd.attackInterval != 1000 &&
            (sd.missileDef < 0 || sd.values[DV_AI_GRENADE_TIME] >= 1)) {
            // The entity's own interval scales the weapon's.
            int64_t scaled = (int64_t)attack * sd.attackInterval / 1000;
            e.timers[TIMER_FIRST] = gameClocks[1] + (uint32_t)scaled;
        }
        e.timers[gun] = clock + (uint32_t)recoil;
        return e;
    }
    // With a burst of 3, an interval of 100 and a burst time of 900, the waits after the three
    // shots are 100, 100 and 1000.
    e.ammo[0]++;
    if (e.ammo[0] < burst) {
        e.timers[TIMER_ATTACK_END] = clock + attack;
        e.timers[TIMER_FIRST] = clock + attack;
        e.reloadSoundPending = 0;
        if (reloadBurst) {
            e.timers[TIMER_RELOAD] = clock;
            e.reloadCasings = 0;
            e.reloadClick = 0;
        }
    } else {
        e.timers[TIMER_RELOAD_SOUND] = clock + attack;
        e.timers[TIMER_RELOAD] = clock + attack;
        e.timers[TIMER_ATTACK_END] = clock + (uint32_t)BurstTime(sd, wd) + attack;
        e.timers[TIMER_FIRST] = e.timers[TIMER_ATTACK_END];
        e.reloadSoundPending = reloadBurst ? 0 : 1;
        e.ammo[0] = 0;
    }
    e.timers[gun] = clock + (uint32_t)recoil;
    int32_t stop = sd.values[DV_AI_STOP_ON_FIRING];
    if (stop > 0) {
        // A count of 1 means the first shot of a longer burst; a burst of 1 has already gone back
        // to 0. Weapons with a charge are left out because G_StartWeaponCharge has set
        // TIMER_SWITCH for them.
        if (e.ammo[0] == 1 && wd.values[DV_CHARGE] <= 0) {
            e.timers[TIMER_SWITCH] = gameClocks[1];
            Vec2 at = {e.x, e.y};
            G_PlayDefSound(sd, S_SLEEP, at);
        }
        e.stopOnFiring = 1;
        e.timers[TIMER_FIRING_PAUSE] = gameClocks[1] + (uint32_t)stop;
    }
    return e;
}

void G_FireHitscanShot(const Entity& s, int32_t ai, Vec2 o, float angle, bool flipped, int32_t damage,
                       const Entity& f, int32_t slot, bool fromOrigin, bool second) {
    int32_t id = G_RandomInt(499) + G_RandomInt(499) + G_RandomInt(499) + 1;
    // shotTrace is shared by all shots, so without this reset a ray of a fan would start with the
    // pierce count of the one before.
    shotTrace.pierceCount = 0;
    const EntityDef& fd = G_DefOf(f);
    float range = (float)fd.values[DV_AI_RANGE];
    // The width of a linked area trigger replaces the definition's range; with any other link the
    // definition's range stays.
    if (fd.flags[DF_AI_RANGE_OWNER]) {
        int32_t t = G_EntityLinkTrigger(s.link);
        if (t >= 0 && t < numMapTriggers && mapTriggers[t].type == TRIGGER_AREA) {
            range = (float)mapTriggers[t].width;
        }
    }
    // The trace gets the address of this function's own copy of the origin, so whatever it does to
    // the point, the next ray of a fan starts from the same place.
    G_TraceShot(s, ai, &o, angle, range, flipped, damage, f, slot, id, fromOrigin, second);
}

void G_WeaponFireEffects(const Entity& s, int32_t w, int32_t slot, float a, float t, Vec2 o, bool flipped,
                         bool second) {
    if (!G_ValidDef(w)) {
        return;
    }
    const EntityDef& wd = entityDefs[w];
    const Entity& wt = entityTemplates[w];
    int32_t column = s.visColumn;
    float muzzle = wd.muzzleScale;
    if (muzzle > 0.0f) {
        o = G_WeaponMuzzlePoint(s, WEAPON_POINT_MUZZLE, a, slot, second);
        FX_MuzzleFlash(column, o, a + t, flipped, second, muzzle);
    }
    int32_t casing = wd.values[DV_FX_CASING];
    // Weapons with DF_FX_RELOAD drop no casings at the shot; G_FireWeapon sets their reloadCasings
    // mark instead, for slots from 1 up.
    if (casing >= 1 && !wd.flags[DF_FX_RELOAD]) {
        o = G_WeaponMuzzlePoint(s, WEAPON_POINT_CASING, a, slot, second);
        Vec2 m = G_WeaponMuzzlePoint(s, WEAPON_POINT_MUZZLE, a, slot, second);
        FX_EjectShells(column, o, 180.0f * (flipped ? 1.0f : 0.0f) + a + t, casing, wd.flags[DF_HIGHROF] + 1,
                       second, o.y < m.y);
    }
    if (wd.flags[DF_FX_BAZOOKA] && wt.lightCount > 0) {
        o = G_WeaponMuzzlePoint(s, WEAPON_POINT_CASING, a, slot, second);
        const EntityLight& light = wt.lightCount > 1 && wd.spriteCount > 0 ? wt.lights[1] : wt.lights[0];
        FX_MuzzleSmoke(column, o, a + t, light, flipped);
    }
    if (wd.effectCounts[FX_EVENT_WEAPON] > 0) {
        o = G_WeaponMuzzlePoint(s, WEAPON_POINT_MUZZLE, a, slot, second);
        FX_EntityEvent(s, w, column, o.x, o.y, FX_EVENT_WEAPON, 0);
    }
    int32_t flash = wd.values[DV_FX_FLASH_ATTACK];
    if (flash > 0) {
        FX_AddScreenFlash((float)flash * 0.01f);
    }
}

// Drops the casings apart from a shot, with the entity's current facing and angle in place of the
// shot's, and always at the first gun's port.
void G_EjectCasings(const Entity& s, int32_t w) {
    if (!G_ValidDef(w)) {
        return;
    }
    const EntityDef& wd = entityDefs[w];
    int32_t casing = wd.values[DV_FX_CASING];
    if (casing <= 0) {
        return;
    }
    int32_t slot = G_EntityWeaponSlot(s);
    Vec2 port = G_WeaponMuzzlePoint(s, WEAPON_POINT_CASING, s.angle, slot, false);
    Vec2 m = G_WeaponMuzzlePoint(s, WEAPON_POINT_MUZZLE, s.angle, slot, false);
    FX_EjectShells(s.visColumn, port, 180.0f * (float)s.facing + s.angle, casing, wd.flags[DF_HIGHROF] + 1, false,
                   port.y < m.y);
}

// Validates the request, then either starts a charge and returns or fires. Firing first settles
// origin and angle, in the order weapon offsets, auto-aim, transform, lob and spawn distance, each
// step building on the last. One of four actions follows: summon, boost, hit-scan fan or
// projectiles. Push, effects and sound come next, and finally the timers, where players and other
// entities part ways. A summon with mapAssist at 0 launches nothing but still runs through the
// later steps.
void G_FireWeapon(int32_t e, int32_t slot, int32_t alt, bool second, bool noCharge) {
    // A slot outside the table or an empty fire is a caller's error: no shot.
    if (slot < 0 || slot >= WEAPON_MAX_SLOTS || e == ENTITY_NONE || e < ENTITY_PLAYER2 || e >= numEntities) {
        return;
    }
    int32_t w = alt ? weaponSlots[slot].alternate : weaponSlots[slot].primary;
    if (!G_ValidDef(w)) {
        return;
    }
    bool isPlayer = G_IsPlayerRef(e);
    // Turns a player reference into an index: -2 gives 0 and -3 gives 1.
    int32_t playerIndex = isPlayer ? -2 - e : 0;
    Entity* record = isPlayer ? &players[playerIndex] : &entities[e];
    // All changes go into this copy, which is stored at the end. A field that a called function
    // writes to the live record in the meantime is overwritten by that store.
    Entity s = *record;
    const EntityDef& sd = G_DefOf(s);
    const EntityDef& wd = entityDefs[w];
    const Entity& wt = entityTemplates[w];
    // A hit-scan shot by an entity that a player owns is traced with that player as the attacker.
    int32_t attacker = G_IsPlayerRef(s.owner) ? s.owner : e;
    shotTrace.hitFlag = 0;
    uint32_t clock = G_EntityClock(s);
    int32_t burst = BurstSize(sd, wd);

    // The call that ends a charge has to pass noCharge, or it would begin another one. Within a
    // burst only the first shot is charged, unless either definition has DF_AI_BURST_CHARGE.
    if (wd.values[DV_CHARGE] > 0 && !noCharge &&
        (burst <= 0 || s.ammo[0] == 0 || sd.flags[DF_AI_BURST_CHARGE] || wd.flags[DF_AI_BURST_CHARGE])) {
        *record = G_StartWeaponCharge(s, w, sd.clockIndex);
        return;
    }

    bool userDef = sd.thinkKind == AI_USER;
    PlayerState* state = userDef ? &playerStates[sd.playerSlot ? 1 : 0] : nullptr;
    bool flipped = s.facing != 0;
    if (s.akimbo > 0 && userDef) {
        flipped = second ? s.facing != 0 : s.prevFacing != 0;
    }
    bool mirror = flipped && !sd.flags[DF_FX_NOFACE] && !sd.flags[DF_AI_WEAPON_NOFLIP];

    Vec2 o = {s.x, s.y + s.floatOffset};
    bool ignore = sd.flags[DF_FX_FULLANGLE_IGNORE] || wd.flags[DF_FX_FULLANGLE_IGNORE];
    G_MoveByAngle(&o, G_EntityAngle(s, s, ignore), (float)wd.offsets[DO_WEAPON_MISSILE][0],
                  (float)wd.offsets[DO_WEAPON_MISSILE][1], mirror);
    o.x += flipped ? -(float)wd.offsets[DO_WEAPON_ALTER][0] : (float)wd.offsets[DO_WEAPON_ALTER][0];
    o.y += (float)wd.offsets[DO_WEAPON_ALTER][1];

    float a = second ? s.prevAngle : s.angle;
    if (second) {
        o.x += flipped ? -9.0f : 9.0f;
        o.y += 5.0f;
    }
    Vec2 d;
    if (isPlayer) {
        d.x = second ? s.prevAngleDirX : s.angleDirX;
        d.y = second ? s.prevAngleDirY : s.angleDirY;
    } else {
        const float* sc = glSinCosTable[G_AngleIndex(a)];
        d.x = sc[0];
        d.y = sc[1];
    }
    if (flipped) {
        d.x = -d.x;
        d.y = -d.y;
    }
    float tilt = state ? state->flipAngle : 0.0f;

    // With one player, auto-aim waits until inputMouseShowUntil has passed; with more it applies
    // regardless. The direction is worked out again because it must match the new angle.
    if (state && state->device >= 0 && Cfg_GetInt("input_gamepad") != 0 &&
        (numPlayers > 1 || inputMouseShowUntil <= sysRealClock)) {
        a = G_AutoAim(s, a, o, flipped);
        const float* sc = glSinCosTable[G_AngleIndex(a)];
        d.x = flipped ? -sc[0] : sc[0];
        d.y = flipped ? -sc[1] : sc[1];
    }

    // Blends the aim toward level: at 1 the angle is 0 and the direction points straight ahead.
    // Halfway, (0.6, 0.8) becomes (0.8, 0.4), which is no longer of unit length.
    if (state && state->transform > 0.0f) {
        float k = state->transform;
        a *= 1.0f - k;
        d.y *= 1.0f - k;
        d.x = d.x * (1.0f - k) + (flipped ? -k : k);
        if (!sd.flags[DF_FX_NOFACE]) {
            o.x += s.facing ? k * s.width : -k * s.width;
        }
        o.y += 7.0f * k;
        if (state->flipEnd > gameClocks[0]) {
            G_AvatarTiltOffset(s, &o);
        }
    }

    // Saved before the lob is added, so that flash, smoke and casings follow the weapon and not
    // the raised throw.
    float effectAngle = a;
    bool thrown = wd.thinkKind == AI_MISSILE || wd.values[DV_AI_LIST_ALIAS] == 5;
    if (thrown && wt.moveType == MOVE_WALK) {
        // The lift is 25 degrees for a level throw, 12.5 at 45 and 0 at 90. Flipped, a level throw
        // gets -25 and then a base angle of -205, the same as 155, which mirrors 25.
        float raise = 25.0f * (1.0f - fabsf(a) / 90.0f);
        a += flipped ? -raise : raise;
    }
    // The base angle is absolute: toward -x for a flipped shooter.
    float b = flipped ? a - 180.0f : a;

    bool wall = false;
    int32_t radius = wd.values[DV_MISSILE_OFFSETRADIUS];
    if (radius >= 1) {
        // A distance inside the shooter's width needs no wall test. Beyond it, the ray also covers
        // twice the projectile's width, so a wall just past the spawn point counts too, and the
        // projectile then starts 2 units in front of it.
        if ((float)radius < s.width) {
            o.x += d.x * (float)radius;
            o.y += d.y * (float)radius;
        } else {
            Vec2 hit = {0.0f, 0.0f};
            if (SpawnRayWall(s.visColumn, o, d, 2.0f * wt.width + (float)radius, flipped, &hit)) {
                o.x = hit.x - 2.0f * d.x;
                o.y = hit.y - 2.0f * d.y;
                wall = true;
            } else {
                o.x += d.x * (float)radius;
                o.y += d.y * (float)radius;
            }
        }
    }
    int32_t waddle = wd.values[DV_MISSILE_OFFSETWADDLE];
    // Skipped after a wall was met, since the sway could carry the adjusted origin into it.
    if (!wall && waddle != 0) {
        float sway = sinf((float)gameClocks[1] * 0.1f) * (float)waddle;
        const float* sc = glSinCosTable[G_AngleIndex(a)];
        o.x += sway * sc[2];
        o.y += sway * sc[3];
    }

    int32_t n = wd.values[DV_MULTISHOT] > 0 ? wd.values[DV_MULTISHOT] : 1;
    if (wd.flags[DF_HIGHROF]) {
        n *= 2;
    }
    bool quad = s.quad > 0 && alt == 0;
    int32_t spread = wd.values[DV_AI_SPREAD];
    if (wd.spriteCount == 0 && wd.flags[DF_AI_SUMMON]) {
        if (mapAssist > 0) {
            G_SummonAssist(e == ENTITY_PLAYER2 ? 1 : 0);
        }
    } else if (wd.flags[DF_SPECIAL_BOOST]) {
        if (state) {
            state->fireHoldEnd = gameClocks[0] + (uint32_t)G_FloatToInt(0.8f * (float)wd.attackInterval);
            int32_t modifier = sd.values[DV_AI_ACTIVE_MODIFIER];
            if (modifier == 2 || modifier == -2) {
                s.timers[TIMER_SWITCH] = gameClocks[1];
                state->jumpKickEnd = gameClocks[1];
            }
        }
        bool left = s.facing && !sd.flags[DF_FX_NOFACE] && !wd.flags[DF_FX_NOFACE];
        s.velocityX = left ? -wt.speed : wt.speed;
    } else if (wd.spriteCount == 0) {
        int32_t damage = wd.values[DV_DAMAGE];
        int32_t range = wd.values[DV_AI_RANGE];
        if (quad) {
            // Quad multiplies the damage for ranges 1..100 and the number of rays otherwise: 8
            // rays become 32.
            if (range >= 1 && range <= 100) {
                damage *= 4;
            } else {
                n *= 4;
            }
        }
        // Centres the fan on the aim: 3 rays around 0 go to -6, 0 and 6 before the random spread.
        float first = b - 3.0f * (float)(n - 1);
        for (int32_t k = 0; k < n; k++) {
            bool shotFlipped;
            float angle = HitscanAngle(tilt + first + 6.0f * (float)k + (float)G_ShotSpread(spread), &shotFlipped);
            G_FireHitscanShot(s, attacker, o, angle, shotFlipped, damage, wt, slot, false, second);
        }
        // Moves the origin to the shooter's body, so the push below starts there and not at the
        // muzzle.
        o.x = s.x;
        o.y = s.y + 36.0f - s.width;
    } else {
        if (quad) {
            n *= 4;
        }
        // Half a step per extra projectile, which centres the fan: 3 projectiles leave at -10, 0
        // and 10, or at -18, 0 and 18 with expand set to 1.
        float first = b - (float)(5 + 4 * wt.expand) * (float)(n - 1);
        float step = wt.expand ? 18.0f : 10.0f;
        bool teleport = !wt.disabled && wd.flags[DF_FX_TELEATTACK];
        for (int32_t k = 0; k < n; k++) {
            float angle = tilt + first + step * (float)k + (float)G_ShotSpread(spread);
            int32_t before = numEntities;
            G_LaunchEntity(s, e, w, wd.values[DV_MISSILE_RANDOMIZER], o, angle, true, teleport, false);
            // The table must have grown, or its last entry would be some other entity. The slot's
            // ammunition is still in s, because it is spent only at the end.
            if (isPlayer && slot < WEAPON_PLAYER_SLOTS && numEntities > before && wd.flags[DF_AI_AMMOLIFE] &&
                wd.values[DV_AI_AMMO_PICKUP] > 0 && wd.flags[DF_AI_AMMO_ALL]) {
                // A thrown weapon carries the rest of its ammunition.
                entities[numEntities - 1].ammoLife = s.ammo[slot];
            }
        }
    }

    int32_t push = wd.values[DV_AI_PUSH];
    if (push != 0) {
        G_PushEntities(o.x, o.y, s, (float)push, s.owner, e, w);
    }
    if (wd.flags[DF_FX_SPIN_ATTACK]) {
        s.timers[TIMER_SPIN] = clock + 500;
    }
    G_WeaponFireEffects(s, w, slot, effectAngle, tilt, o, flipped, second);
    if (wd.values[DV_AI_MAGNETIZE] > 0) {
        // The start is kept while the effect still runs, so steady fire prolongs it. The extra 50
        // below lets it outlast one attack interval.
        if (s.timers[TIMER_MAGNETIZE] <= clock) {
            s.timers[TIMER_MAGNETIZE_START] = clock;
        }
        s.timers[TIMER_MAGNETIZE] = clock + 50 + (uint32_t)wd.attackInterval;
    }
    Vec2 at = {s.x, s.y};
    // ammo[0] is still 0 at the first shot of a burst, since G_EntityRefire counts the shot only
    // later.
    if (!wd.flags[DF_FX_SOUND_ON_FIRST] || (burst > 0 && s.ammo[0] == 0)) {
        G_PlayDefSound(wd, S_ATTACK, at);
    }
    s.lastGunSecond = second ? 1 : 0;
    s.attackOnTimer = 0;
    uint8_t reload = wd.flags[DF_FX_RELOAD] && slot >= 1 ? 1 : 0;
    s.reloadCasings = reload;
    s.reloadClick = reload;

    int32_t recoil = G_RecoilPeriod(w);
    if (isPlayer) {
        int32_t counter = wd.values[DV_AI_WEAPON_COUNTER];
        uint32_t playerClock = gameClocks[2];
        if (counter > 0) {
            uint32_t length = (uint32_t)counter;
            // Skills 2 and 3 double the time; skill 0 halves it, rounded up, so 5 gives 3.
            if (gameSkill == 2 || gameSkill == 3) {
                length = 2 * (uint32_t)counter;
            } else if (gameSkill == 0) {
                length = (uint32_t)(counter - counter / 2);
            }
            gameTimerEnd = playerClock + length;
            playerStates[playerIndex].showCounters = 1;
        }
        // Counting stops a little below the 32-bit limit, so the addition cannot overflow.
        if (sysChallengesOn && challengeShotsFired < 2147473647 && wt.ammoSpend > 0) {
            challengeShotsFired += wd.flags[DF_HIGHROF] + 1;
        }
        uint32_t interval = (uint32_t)wd.attackInterval;
        // The second gun sets only its own recoil; the refire timers belong to the first.
        if (second) {
            s.timers[TIMER_FIRING2] = clock + (uint32_t)recoil;
        } else {
            // While freeLoad runs, TIMER_FIRST gets three quarters of the interval, 300 for 400;
            // the other timers keep the full one.
            uint32_t refire = s.freeLoad > 0 ? (uint32_t)G_FloatToInt(0.75f * (float)interval) : interval;
            s.timers[TIMER_FIRST] = playerClock + refire;
            s.timers[TIMER_REFIRE] = playerClock + interval;
            if (!(wd.flags[DF_AI_SUMMON] && wd.values[DV_CHARGE] > 0)) {
                s.timers[TIMER_ATTACK_END] = playerClock + interval;
            }
            s.timers[TIMER_FIRING] = clock + (uint32_t)recoil;
        }
        *record = s;
        // Comes after the store because SpendPlayerAmmo changes players directly; storing s later
        // would bring the spent ammunition back. Firing a slot other than the one held costs
        // nothing.
        if (slot == s.weaponSlot) {
            SpendPlayerAmmo(playerIndex, slot, w);
        }
        return;
    }
    s = G_EntityRefire(s, w, recoil, second);
    // Has to follow G_EntityRefire, whose TIMER_FIRST it replaces once the ammunition runs out.
    if (sd.flags[DF_AI_AMMOLIFE]) {
        s.ammoLife -= 1 + wd.flags[DF_HIGHROF];
        if (s.ammoLife <= 0) {
            s.timers[TIMER_FIRST] = gameClocks[1] + 500;
        }
    }
    *record = s;
}
