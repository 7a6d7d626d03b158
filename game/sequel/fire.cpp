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

// Turns one pull of a weapon slot into shots and their consequences. G_FireWeapon copies the
// shooter into a Shot and either starts a charge and stops there, or passes the Shot through
// origin, aim, offsets, firing and aftermath, each step building on fields the earlier ones set.
// The copy is then written back with new timers, set one way for players and another for other
// entities. The charge and refire functions work on a copy too, and their changes take effect when
// the caller stores the result.
PLIXO_GAME_BEGIN

namespace {

// Shots per burst and the pause after one: the fire definition's, else
// the shooter's own.
int32_t BurstSize(const EntityDef& shooter, const EntityDef& fire) {
    return fire.values[DV_AI_BURST] > 0 ? fire.values[DV_AI_BURST] : shooter.values[DV_AI_BURST];
}

// The burst size decides whose pause applies, so size and pause come from the same definition. A
// fire definition with a burst but no burst time therefore gets no extra pause, even if the
// shooter has one.
int32_t BurstTime(const EntityDef& shooter, const EntityDef& fire) {
    return fire.values[DV_AI_BURST] > 0 ? fire.values[DV_AI_BURST_TIME] : shooter.values[DV_AI_BURST_TIME];
}

// The linedefs of a column that a projectile spawn ray meets first; false
// when none lies within length.
bool SpawnRayWall(int32_t column, Vec2 o, Vec2 d, float length, bool flipped, Vec2* wall) {
    Linedef ray;
    Map_MakeLinedef(&ray, o.x, o.y, o.x + d.x * length, o.y + d.y * length, false);
    const VisBlock& block = mapVisBlocks[G_ClampInt(column, 0, MAP_VIS_COLUMNS - 1)];
    // Starting at length rejects walls beyond the ray's end, while a hit exactly at the end still
    // counts. The hit point lies in the shared shotTrace.candidate and must be copied before the
    // next linedef is tested.
    float nearest = length;
    bool found = false;
    for (int32_t k = 0; k < block.numLinedefs; k++) {
        float dist = G_RayWallHit(ray, block.linedefs[k], o, flipped);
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
    // Slot 0 costs one unit whatever the fire definition says, and slots past the player's own
    // cost nothing.
    if (slot == 0) {
        G_PlayerStat(player, PSTAT_AMMO, -1, false);
        return;
    }
    if (slot >= WEAPON_PLAYER_SLOTS) {
        return;
    }
    if (wt.ammoSpend == 0) {
        if (counter > 0) {
            G_PlayerStat(player, PSTAT_AMMO + slot, 0, true);
        }
        return;
    }
    // Tested before freeLoad, so a weapon that spends everything empties its slot even while
    // freeLoad is running.
    if (wd.flags[DF_AI_AMMO_ALL]) {
        p.ammo[slot] = 0;
        return;
    }
    if (p.freeLoad > 0 && counter <= 0) {
        return;
    }
    // The negation is done in 64 bits because the lowest 32-bit value has no positive counterpart.
    G_PlayerStat(player, PSTAT_AMMO + slot, G_SaturateInt(-(int64_t)wt.ammoSpend), counter > 0);
    // A high-rate weapon fires double, so it pays one more round if one is left. With ammoSpend 1
    // a pull costs two rounds, but the last single round still fires the full pull.
    if (wd.flags[DF_HIGHROF] && p.ammo[slot] > 0) {
        G_PlayerStat(player, PSTAT_AMMO + slot, -1, counter > 0);
    }
}

// One firing of a weapon slot: the shooter's working copy, written back
// at the end, its fire definition, and the origin and aim of the shots.
struct Shot {
    int32_t e;  // entity reference of the shooter
    int32_t slot, alt;
    bool second;
    int32_t w;  // the fire definition
    bool isPlayer;
    int32_t playerIndex;
    Entity* record;
    // Changes to the shooter during a firing belong in this copy, because the record is
    // overwritten with it at the end.
    Entity s;
    const EntityDef& sd;
    const EntityDef& wd;
    const Entity& wt;
    // The owning player's reference when the shooter belongs to a player, else the shooter's own.
    int32_t attacker = -1;
    uint32_t clock = 0;
    int32_t burst = 0;
    PlayerState* state = nullptr;
    bool flipped = false;
    Vec2 body = {0.0f, 0.0f};  // the shooter's middle, where the way out starts
    Vec2 o = {0.0f, 0.0f};  // origin
    Vec2 d = {0.0f, 0.0f};  // direction
    float a = 0.0f;         // aim, in the shooter's frame
    float b = 0.0f;         // the same turned absolute: toward -x for a flipped shooter
    float effectAngle = 0.0f;
    float tilt = 0.0f;
};

// The muzzle: the fire definition's offsets turned with the shooter, the
// second gun beside the first, and the aim direction.
void ShotOrigin(Shot& f) {
    const Entity& s = f.s;
    bool userDef = f.sd.thinkKind == AI_USER;
    // Stays null unless the shooter's think kind is AI_USER, so later steps test it before using
    // player state.
    f.state = userDef ? &playerStates[f.sd.playerSlot ? 1 : 0] : nullptr;
    f.flipped = s.facing != 0;
    if (s.akimbo > 0 && userDef) {
        f.flipped = f.second ? s.facing != 0 : s.prevFacing != 0;
    }
    bool mirror = f.flipped && !f.sd.flags[DF_FX_NOFACE] && !f.sd.flags[DF_AI_WEAPON_NOFLIP];

    f.o = {s.x, s.y + s.floatOffset};
    // Kept before the offsets are added: the shot code needs both ends of the way from the body to
    // the muzzle.
    f.body = f.o;
    bool ignore = f.sd.flags[DF_FX_FULLANGLE_IGNORE] || f.wd.flags[DF_FX_FULLANGLE_IGNORE];
    G_MoveByAngle(&f.o, G_EntityAngle(s, s, ignore), (float)f.wd.offsets[DO_WEAPON_MISSILE][0],
                  (float)f.wd.offsets[DO_WEAPON_MISSILE][1], mirror);
    // This second pair of offsets is not turned with the aim. Its x follows the flip even where
    // the flags above stop the first pair from being mirrored.
    f.o.x += f.flipped ? -(float)f.wd.offsets[DO_WEAPON_ALTER][0] : (float)f.wd.offsets[DO_WEAPON_ALTER][0];
    f.o.y += (float)f.wd.offsets[DO_WEAPON_ALTER][1];

    f.a = f.second ? s.prevAngle : s.angle;
    if (f.second) {
        f.o.x += f.flipped ? -9.0f : 9.0f;
        f.o.y += 5.0f;
    }
    if (f.isPlayer) {
        f.d.x = f.second ? s.prevAngleDirX : s.angleDirX;
        f.d.y = f.second ? s.prevAngleDirY : s.angleDirY;
    } else {
        const float* sc = glSinCosTable[G_AngleIndex(f.a)];
        f.d.x = sc[0];
        f.d.y = sc[1];
    }
    // Angles are kept in the shooter's frame, so a flipped shooter's direction is turned by half a
    // circle. At angle 0 it becomes (-1, 0), which agrees with the absolute angle b of -180 that
    // ShotAim sets.
    if (f.flipped) {
        f.d.x = -f.d.x;
        f.d.y = -f.d.y;
    }
    f.tilt = f.state ? f.state->flipAngle : 0.0f;
}

// The aim: a pad player's auto-aim, the avatar's transform, the raise of
// a thrown walker, and the absolute base angle of the fan.
void ShotAim(Shot& f) {
    PlayerState* state = f.state;
    // Auto-aim needs a pad device and the setting. A lone player must also have let the mouse's
    // display time run out, while with several players that time is not looked at. The direction
    // is then rebuilt, since it must match the new angle.
    if (state && state->device >= 0 && Cfg_GetInt("input_gamepad") != 0 &&
        (numPlayers > 1 || inputMouseShowUntil <= sysRealClock)) {
        f.a = G_AutoAim(f.s, f.a, f.o, f.flipped);
        const float* sc = glSinCosTable[G_AngleIndex(f.a)];
        f.d.x = f.flipped ? -sc[0] : sc[0];
        f.d.y = f.flipped ? -sc[1] : sc[1];
    }
    if (state && state->transform > 0.0f) {
        // Blends the aim towards straight ahead as the transform grows. At k = 0.5 an angle of 40
        // becomes 20 and the vertical part is halved; at k = 1 the shot is level, towards the side
        // the shooter is flipped to. The origin moves back by the same share of the width.
        float k = state->transform;
        f.a *= 1.0f - k;
        f.d.y *= 1.0f - k;
        f.d.x = f.d.x * (1.0f - k) + (f.flipped ? -k : k);
        if (!f.sd.flags[DF_FX_NOFACE]) {
            f.o.x += f.s.facing ? k * f.s.width : -k * f.s.width;
        }
        f.o.y += 7.0f * k;
        if (state->flipEnd > gameClocks[CLOCK_REAL]) {
            G_AvatarTiltOffset(f.s, &f.o);
        }
    }
    // Taken before the raise below, so the muzzle effects follow the weapon and not the lifted
    // throw.
    f.effectAngle = f.a;
    bool thrown = f.wd.thinkKind == AI_MISSILE || f.wd.values[DV_AI_LIST_ALIAS] == 5;
    if (thrown && f.wt.moveType == MOVE_WALK) {
        // The lift is 25 degrees for a level aim, 12.5 at 45 and none straight up or down. A
        // flipped shooter subtracts it: level aim gives -25, then b = -205, which is the same as
        // 155, the mirror image of 25. The direction vector is left unraised, so the push in
        // ShotOffsets follows the plain aim.
        float raise = 25.0f * (1.0f - fabsf(f.a) / 90.0f);
        f.a += f.flipped ? -raise : raise;
    }
    f.b = f.flipped ? f.a - 180.0f : f.a;
}

// The origin pushed out along the aim (stopped short of a wall in the way)
// and swayed across it.
void ShotOffsets(Shot& f) {
    bool wall = false;
    int32_t radius = f.wd.values[DV_MISSILE_OFFSETRADIUS];
    if (radius >= 1) {
        // A push shorter than the shooter's width skips the wall test. A longer one casts a ray
        // that reaches two projectile widths further than the push. With radius 40 and width 8 the
        // ray is 56 long, and a wall met at 30 puts the origin at 28, two units before it.
        if ((float)radius < f.s.width) {
            f.o.x += f.d.x * (float)radius;
            f.o.y += f.d.y * (float)radius;
        } else {
            Vec2 hit = {0.0f, 0.0f};
            if (SpawnRayWall(f.s.visColumn, f.o, f.d, 2.0f * f.wt.width + (float)radius, f.flipped, &hit)) {
                f.o.x = hit.x - 2.0f * f.d.x;
                f.o.y = hit.y - 2.0f * f.d.y;
                wall = true;
            } else {
                f.o.x += f.d.x * (float)radius;
                f.o.y += f.d.y * (float)radius;
            }
        }
    }
    int32_t waddle = f.wd.values[DV_MISSILE_OFFSETWADDLE];
    // No sway after a wall stop, since moving sideways from there could carry the origin into the
    // wall. Otherwise a waddle of 10 swings between -10 and 10, one full swing taking about 63
    // units of the world clock.
    if (!wall && waddle != 0) {
        float sway = sinf((float)gameClocks[CLOCK_WORLD] * 0.1f) * (float)waddle;
        const float* sc = glSinCosTable[G_AngleIndex(f.a)];
        f.o.x += sway * sc[2];
        f.o.y += sway * sc[3];
    }
}

// n hit-scan shots 6 degrees apart around the base angle; quad damage
// fires four times the shots, or four times the damage for a short gun.
void HitscanFan(Shot& f, int32_t n, bool quad, int32_t spread) {
    int32_t damage = f.wd.values[DV_DAMAGE];
    int32_t range = f.wd.values[DV_AI_RANGE];
    if (quad) {
        // A range of 1 to 100 keeps the number of shots and multiplies the damage, saturated
        // against overflow. A range of 0 or above 100 multiplies the shots.
        if (range >= 1 && range <= 100) {
            damage = G_SaturateInt((int64_t)damage * 4);
        } else {
            n *= 4;
        }
    }
    // Half the fan's width is taken off so that it stays centred: three shots leave at b - 6, b
    // and b + 6, two at b - 3 and b + 3.
    float first = f.b - 3.0f * (float)(n - 1);
    // A muzzle beyond the wall or floor the shooter stands at fires from it.
    G_ShotLeaveSurface(f.s.visColumn, f.body, &f.o);
    for (int32_t k = 0; k < n; k++) {
        bool shotFlipped;
        float angle = G_HitscanAngle(f.tilt + first + 6.0f * (float)k + (float)G_ShotSpread(spread), &shotFlipped);
        G_FireHitscanShot(f.s, f.attacker, f.o, angle, shotFlipped, damage, f.wt, f.slot, false, f.second);
    }
    // The muzzle is no longer needed once the shots are out. ShotAftermath pushes entities from
    // this point, which for hit-scan weapons is at the shooter's own x.
    f.o.x = f.s.x;
    f.o.y = f.s.y + 36.0f - f.s.width;
}

// n projectiles 10 degrees apart (18 for expanding ones) around the base
// angle; quad damage fires four times as many.
void ProjectileFan(Shot& f, int32_t n, bool quad, int32_t spread) {
    if (quad) {
        n *= 4;
    }
    // The factor is half of the step, 5 for 10 and 9 for 18, which centres the fan. That holds
    // while expand is 0 or 1. Three expanding projectiles leave at b - 18, b and b + 18.
    float first = f.b - (float)(5 + 4 * f.wt.expand) * (float)(n - 1);
    float step = f.wt.expand ? 18.0f : 10.0f;
    bool teleport = !f.wt.disabled && f.wd.flags[DF_FX_TELEATTACK];
    for (int32_t k = 0; k < n; k++) {
        float angle = f.tilt + first + step * (float)k + (float)G_ShotSpread(spread);
        int32_t before = numEntities;
        G_LaunchShot(f.s, f.e, f.w, f.wd.values[DV_MISSILE_RANDOMIZER], f.body, f.o, angle, true, teleport);
        // The count is compared because a launch need not add an entity; when it did, the new one
        // is last in the table. The ammunition read here is still the amount before this pull, as
        // SpendPlayerAmmo runs after the shots.
        if (f.isPlayer && f.slot < WEAPON_PLAYER_SLOTS && numEntities > before && f.wd.flags[DF_AI_AMMOLIFE] &&
            f.wd.values[DV_AI_AMMO_PICKUP] > 0 && f.wd.flags[DF_AI_AMMO_ALL]) {
            // A thrown weapon carries the rest of its ammunition.
            entities[numEntities - 1].ammoLife = f.s.ammo[f.slot];
        }
    }
}

// The shot kinds: a summons, a boost, a hit-scan fan or a projectile fan.
void FireShots(Shot& f) {
    const EntityDef& wd = f.wd;
    // The multipliers stack: a multishot of 3 at the high rate makes 6 shots, and quad damage can
    // make 24 of them. Quad applies to the primary fire alone.
    int32_t n = wd.values[DV_MULTISHOT] > 0 ? wd.values[DV_MULTISHOT] : 1;
    if (wd.flags[DF_HIGHROF]) {
        n *= 2;
    }
    bool quad = f.s.quad > 0 && f.alt == 0;
    int32_t spread = wd.values[DV_AI_SPREAD];
    // The order of these tests matters. A summoning weapon without sprites ends here even when the
    // map has no assist, and does not fall through to the hit-scan fan. A boost fires nothing,
    // with or without sprites.
    if (wd.spriteCount == 0 && wd.flags[DF_AI_SUMMON]) {
        if (mapAssist > 0) {
            G_SummonAssist(f.e == ENTITY_PLAYER2 ? 1 : 0);
        }
    } else if (wd.flags[DF_SPECIAL_BOOST]) {
        if (f.state) {
            // The hold lasts four fifths of the attack interval, so 500 gives 400, and runs on the
            // real clock.
            f.state->fireHoldEnd = gameClocks[CLOCK_REAL] + (uint32_t)G_FloatToInt(0.8f * (float)wd.attackInterval);
            int32_t modifier = f.sd.values[DV_AI_ACTIVE_MODIFIER];
            if (modifier == 2 || modifier == -2) {
                f.s.timers[TIMER_SWITCH] = gameClocks[CLOCK_WORLD];
                f.state->jumpKickEnd = gameClocks[CLOCK_WORLD];
            }
        }
        bool left = f.s.facing && !f.sd.flags[DF_FX_NOFACE] && !wd.flags[DF_FX_NOFACE];
        f.s.velocityX = left ? -f.wt.speed : f.wt.speed;
    } else if (wd.spriteCount == 0) {
        HitscanFan(f, n, quad, spread);
    } else {
        ProjectileFan(f, n, quad, spread);
    }
}

// After the shots: the push, the spin, the muzzle effects, the magnet, the
// attack sound and the reload marks.
void ShotAftermath(Shot& f) {
    const EntityDef& wd = f.wd;
    Entity& s = f.s;
    int32_t push = wd.values[DV_AI_PUSH];
    if (push != 0) {
        G_PushEntities(f.o.x, f.o.y, s, (float)push, s.owner, f.e, f.w);
    }
    if (wd.flags[DF_FX_SPIN_ATTACK]) {
        s.timers[TIMER_SPIN] = f.clock + 500;
    }
    G_WeaponFireEffects(s, f.w, f.slot, f.effectAngle, f.tilt, f.o, f.flipped, f.second);
    if (wd.values[DV_AI_MAGNETIZE] > 0) {
        // The start is renewed only when the last period has run out. The end lies 50 past the
        // attack interval, so with an interval of 100 a steady shooter's next shot comes while the
        // magnet still runs, and the start stays put.
        if (s.timers[TIMER_MAGNETIZE] <= f.clock) {
            s.timers[TIMER_MAGNETIZE_START] = f.clock;
        }
        s.timers[TIMER_MAGNETIZE] = f.clock + 50 + (uint32_t)wd.attackInterval;
    }
    Vec2 at = {s.x, s.y};
    // Bursts of other entities are counted in ammo[0], which G_EntityRefire raises later. The
    // first shot of a burst therefore still finds 0 here and is the one that sounds.
    if (!wd.flags[DF_FX_SOUND_ON_FIRST] || (f.burst > 0 && s.ammo[0] == 0)) {
        G_PlayDefSound(wd, S_ATTACK, at);
    }
    s.lastGunSecond = f.second ? 1 : 0;
    // Ends the state that G_StartWeaponCharge marked when the charge began.
    s.attackOnTimer = 0;
    // G_WeaponFireEffects ejects no casings for DF_FX_RELOAD weapons; these marks are set for them
    // instead, and cleared when any other weapon fires.
    uint8_t reload = wd.flags[DF_FX_RELOAD] && f.slot >= 1 ? 1 : 0;
    s.reloadCasings = reload;
    s.reloadClick = reload;
}

// A player's bookkeeping of the pull: the weapon counter's time, the shots
// fired for the challenges, and the refire, attack and recoil timers.
void PlayerShotTimers(Shot& f, int32_t recoil) {
    const EntityDef& wd = f.wd;
    Entity& s = f.s;
    int32_t counter = wd.values[DV_AI_WEAPON_COUNTER];
    uint32_t playerClock = gameClocks[CLOCK_PLAYER];
    if (counter > 0) {
        uint32_t length = (uint32_t)counter;
        // Skills 2 and 3 double the counter and skill 0 halves it, rounding up: 5 becomes 3.
        if (gameSkill == 2 || gameSkill == 3) {
            length = 2 * (uint32_t)counter;
        } else if (gameSkill == 0) {
            length = (uint32_t)(counter - counter / 2);
        }
        gameTimerEnd = playerClock + length;
        playerStates[f.playerIndex].showCounters = 1;
    }
    if (sysChallengesOn && challengeShotsFired < 2147473647 && f.wt.ammoSpend > 0) {
        challengeShotsFired += wd.flags[DF_HIGHROF] + 1;
    }
    uint32_t interval = (uint32_t)wd.attackInterval;
    // The second gun has a recoil timer of its own and returns here, so its shot does not move the
    // refire and attack timers.
    if (f.second) {
        s.timers[TIMER_FIRING2] = f.clock + (uint32_t)recoil;
        return;
    }
    // With freeLoad the first timer gets three quarters of the interval, 300 instead of 400, while
    // the refire and attack timers keep the full one.
    uint32_t refire = s.freeLoad > 0 ? (uint32_t)G_FloatToInt(0.75f * (float)interval) : interval;
    s.timers[TIMER_FIRST] = playerClock + refire;
    s.timers[TIMER_REFIRE] = playerClock + interval;
    // A charged summons had its attack end set in G_StartWeaponCharge, counted from the start of
    // the charge, and that time must stand.
    if (!(wd.flags[DF_AI_SUMMON] && wd.values[DV_CHARGE] > 0)) {
        s.timers[TIMER_ATTACK_END] = playerClock + interval;
    }
    s.timers[TIMER_FIRING] = f.clock + (uint32_t)recoil;
}

}  // namespace

// Whole degrees around the aim: half the spread less a random draw. A spread of 0 or below gives 0
// and draws no random number.
int32_t G_ShotSpread(int32_t s) {
    return s > 0 ? s / 2 - G_RandomInt(s - 1) : 0;
}

// Three quarters of the attack interval, held between 300 and 1000: 800 gives 600, 200 gives 300
// and 2000 gives 1000. An invalid definition counts as interval 0 and gives 300.
int32_t G_RecoilPeriod(int32_t fireDef) {
    int32_t interval = G_ValidDef(fireDef) ? entityDefs[fireDef].attackInterval : 0;
    return G_ClampInt(G_FloatToInt((float)interval * 0.75f), 300, 1000);
}

// Sets the charge timer on the given clock and marks the attack as pending, without firing or
// spending ammunition. An invalid definition returns the entity unchanged.
Entity G_StartWeaponCharge(Entity e, int32_t fireDef, int32_t clockIndex) {
    if (!G_ValidDef(fireDef)) {
        return e;
    }
    const EntityDef& wd = entityDefs[fireDef];
    const EntityDef& sd = G_DefOf(e);
    uint32_t clock = G_GameClock(clockIndex);
    e.timers[TIMER_CHARGE] = clock + (uint32_t)wd.values[DV_CHARGE];
    if (wd.flags[DF_FX_SPIN_CHARGE]) {
        e.timers[TIMER_SPIN] = clock + 500;
    }
    e.attackOnTimer = 1;
    if (wd.flags[DF_AI_SUMMON] && sd.thinkKind == AI_USER) {
        e.timers[TIMER_ATTACK_END] = clock + (uint32_t)wd.attackInterval;
    }
    int32_t stop = sd.values[DV_AI_STOP_ON_FIRING];
    if (stop > 0) {
        e.timers[TIMER_SWITCH] = gameClocks[CLOCK_WORLD];
        e.timers[TIMER_FIRING_PAUSE] = gameClocks[CLOCK_WORLD] + (uint32_t)stop;
        e.stopOnFiring = 1;
    }
    Vec2 at = {e.x, e.y};
    G_PlayDefSound(wd, S_COUGH, at);
    return e;
}

// Sets the timers of a shooter after a shot. Without a burst one interval passes before the next
// shot. With one, ammo[0] counts the shots fired so far: for a burst of 3, an interval of 100 and
// a burst time of 900, the first two shots wait 100 and the third sets the count back to 0 and
// waits 1000.
Entity G_EntityRefire(Entity e, int32_t fireDef, int32_t recoil, bool second) {
    if (!G_ValidDef(fireDef)) {
        return e;
    }
    const EntityDef& wd = entityDefs[fireDef];
    const EntityDef& sd = G_DefOf(e);
    uint32_t clock = G_EntityClock(e);
    uint32_t attack = (uint32_t)wd.attackInterval;
    int32_t gun = second ? TIMER_FIRING2 : TIMER_FIRING;
    // Restarts the waddle after a break of at least the interval plus 250 since the last attack
    // ended: with an end at 1000 and an interval of 400, from 1650 on. The sum is made in 64 bits
    // so that it cannot wrap.
    if (sd.flags[DF_FX_WADDLE_ATTACK] && sd.values[DV_FX_WADDLE_AIM] != 0 &&
        (int64_t)clock >= (int64_t)e.timers[TIMER_ATTACK_END] + attack + 250) {
        e.timers[TIMER_SPIN] = gameClocks[CLOCK_WORLD];
    }
    int32_t burst = BurstSize(sd, wd);
    bool reloadBurst = sd.flags[DF_FX_RELOAD_BURST] || wd.flags[DF_FX_RELOAD_BURST];
    if (burst <= 0) {
        e.timers[TIMER_REFIRE] = clock + attack;
        e.timers[TIMER_ATTACK_END] = clock + attack;
        e.timers[TIMER_FIRST] = clock + attack;
        if (sd.thinkKind != AI_USER && sd.attackInterval != 1000 &&
            (sd.missileDef < 0 || sd.values[DV_AI_GRENADE_TIME] >= 1)) {
            // The entity's own interval scales the weapon's.
            int64_t scaled = (int64_t)attack * sd.attackInterval / 1000;
            // An own interval of 1000 is neutral; 1500 stretches a weapon interval of 400 to 600.
            // This overrides the plain time set above and counts on the world clock.
            e.timers[TIMER_FIRST] = gameClocks[CLOCK_WORLD] + (uint32_t)scaled;
        }
        e.timers[gun] = clock + (uint32_t)recoil;
        return e;
    }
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
        // The count is 1 just after the first of several shots, so the stop begins once per burst.
        // A weapon with a charge already set the switch timer when it began charging.
        if (e.ammo[0] == 1 && wd.values[DV_CHARGE] <= 0) {
            e.timers[TIMER_SWITCH] = gameClocks[CLOCK_WORLD];
            Vec2 at = {e.x, e.y};
            G_PlayDefSound(sd, S_SLEEP, at);
        }
        e.stopOnFiring = 1;
        e.timers[TIMER_FIRING_PAUSE] = gameClocks[CLOCK_WORLD] + (uint32_t)stop;
    }
    return e;
}

// Folds an absolute angle into -90 to 90 plus a flip, the form the trace takes. 200 becomes -160,
// then 20 flipped; 135 becomes -45 flipped; exactly 90 or -90 stays unflipped. The fmodf comes
// first so that one correction by 360 is enough.
float G_HitscanAngle(float angle, bool* flipped) {
    angle = fmodf(angle, 360.0f);
    if (angle > 180.0f) {
        angle -= 360.0f;
    } else if (angle <= -180.0f) {
        angle += 360.0f;
    }
    *flipped = false;
    if (angle > 90.0f) {
        angle -= 180.0f;
        *flipped = true;
    } else if (angle < -90.0f) {
        angle += 180.0f;
        *flipped = true;
    }
    return angle;
}

void G_FireHitscanShot(const Entity& s, int32_t ai, Vec2 o, float angle, bool flipped, int32_t damage,
                       const Entity& f, int32_t slot, bool fromOrigin, bool second) {
    int32_t id = G_RandomInt(499) + G_RandomInt(499) + G_RandomInt(499) + 1;
    shotTrace.pierceCount = 0;
    const EntityDef& fd = G_DefOf(f);
    float range = (float)fd.values[DV_AI_RANGE];
    if (fd.flags[DF_AI_RANGE_OWNER]) {
        // The linked area's width replaces the range only if the link leads to an existing area
        // trigger; otherwise the definition's range stays.
        int32_t t = G_EntityLinkTrigger(s.link);
        if (t >= 0 && t < numMapTriggers && mapTriggers[t].type == TRIGGER_AREA) {
            range = (float)mapTriggers[t].width;
        }
    }
    // The trace gets the address of this function's own copy of the origin, so nothing it writes
    // there reaches the next shot of the fan.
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
    if (casing >= 1 && !wd.flags[DF_FX_RELOAD]) {
        o = G_WeaponMuzzlePoint(s, WEAPON_POINT_CASING, a, slot, second);
        Vec2 m = G_WeaponMuzzlePoint(s, WEAPON_POINT_MUZZLE, a, slot, second);
        FX_EjectShells(column, o, 180.0f * (flipped ? 1.0f : 0.0f) + a + t, casing, wd.flags[DF_HIGHROF] + 1,
                       second, o.y < m.y);
    }
    if (wd.flags[DF_FX_BAZOOKA] && wt.lightCount > 0) {
        o = G_WeaponMuzzlePoint(s, WEAPON_POINT_CASING, a, slot, second);
        // A weapon with sprites fires projectiles, and its smoke takes the second light if there
        // is one; others use the first.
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

// Unlike the casings of a shot, these leave by the shooter's present angle and facing, from the
// first gun and without a tilt, and DF_FX_RELOAD does not hold them back.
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

void G_FireWeapon(int32_t e, int32_t slot, int32_t alt, bool second, bool noCharge) {
    // A slot outside the table or an empty fire is a caller's error: no shot.
    if (slot < 0 || slot >= WEAPON_MAX_SLOTS || e == ENTITY_NONE || e < ENTITY_PLAYER2 || e >= numEntities) {
        return;
    }
    // An alternate fire without a valid definition fires nothing; it does not fall back to the
    // primary.
    int32_t w = alt ? weaponSlots[slot].alternate : weaponSlots[slot].primary;
    if (!G_ValidDef(w)) {
        return;
    }
    bool isPlayer = G_IsPlayerRef(e);
    // Player references count down from -2: -2 is players[0] and -3 is players[1].
    int32_t playerIndex = isPlayer ? -2 - e : 0;
    Entity* record = isPlayer ? &players[playerIndex] : &entities[e];
    // The values are matched by position to the fields of Shot up to wt, so both orders must
    // change together. The remaining fields keep their defaults.
    Shot f{e,
           slot,
           alt,
           second,
           w,
           isPlayer,
           playerIndex,
           record,
           *record,
           G_DefOf(*record),
           entityDefs[w],
           entityTemplates[w]};
    f.attacker = G_IsPlayerRef(f.s.owner) ? f.s.owner : e;
    shotTrace.hitFlag = 0;
    f.clock = G_EntityClock(f.s);
    f.burst = BurstSize(f.sd, f.wd);

    // A burst charges before its first shot alone, unless either definition asks for a charge each
    // time. The caller passes noCharge to fire at once, as for a charge that has run out.
    if (f.wd.values[DV_CHARGE] > 0 && !noCharge &&
        (f.burst <= 0 || f.s.ammo[0] == 0 || f.sd.flags[DF_AI_BURST_CHARGE] || f.wd.flags[DF_AI_BURST_CHARGE])) {
        // A player's charged shot is released later by the fire selected
        // then: the one that is charging now.
        if (isPlayer) {
            f.s.activeFire = alt ? 1 : 0;
        }
        *record = G_StartWeaponCharge(f.s, w, f.sd.clockIndex);
        return;
    }
    // The order is fixed: the aim starts from the origin and side found first, the offsets need
    // the final direction, and the aftermath uses the origin that the shots left behind.
    ShotOrigin(f);
    ShotAim(f);
    ShotOffsets(f);
    FireShots(f);
    ShotAftermath(f);

    int32_t recoil = G_RecoilPeriod(w);
    if (isPlayer) {
        PlayerShotTimers(f, recoil);
        *record = f.s;
        // Spending comes after the write-back, since it works on the player's record and the older
        // copy would undo it. Firing a slot other than the selected one costs nothing.
        if (slot == f.s.weaponSlot) {
            SpendPlayerAmmo(playerIndex, slot, w);
        }
        return;
    }
    f.s = G_EntityRefire(f.s, w, recoil, second);
    if (f.sd.flags[DF_AI_AMMOLIFE]) {
        // A high-rate shot uses up two. Once none is left the first timer is set to 500 from now,
        // which must follow G_EntityRefire because that sets the same timer.
        f.s.ammoLife -= 1 + f.wd.flags[DF_HIGHROF];
        if (f.s.ammoLife <= 0) {
            f.s.timers[TIMER_FIRST] = gameClocks[CLOCK_WORLD] + 500;
        }
    }
    *record = f.s;
}

PLIXO_GAME_END
