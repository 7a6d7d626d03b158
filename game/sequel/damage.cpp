// Damage to entities: the damage rules, knockback, waddle, pain and EMP
// reactions, and the start of a death.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "platform/challenge/challenge.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"

// Applies hits and heals to entities and carries the outcome through to survival, a spent extra
// life or a final death. G_DamageEntity hands player targets to G_DamagePlayer, filters out hits
// that may not land, changes health, then pushes and waddles the body. A survivor goes to
// G_PainReaction, which may call G_EmpStun. A body at zero health goes to G_StartDeath, and then
// its parent, its children and the kill credit are settled. The reaction functions take an entity
// by value and return the changed copy, so the caller must store the result. Indices are checked
// again after calls that can end an entity.
PLIXO_GAME_BEGIN

namespace {

// A reference that names a record: a player or a live entity.
bool ValidRef(int32_t r) {
    return G_IsPlayerRef(r) || G_ValidEntity(r);
}

// The source of a hit when it names a definition (-1 and the player
// references do not).
const EntityDef* SourceDef(int32_t src) {
    return src >= 0 && G_ValidDef(src) ? &entityDefs[src] : nullptr;
}

// The trigger named by a stored link or linkedObject number (n - 1); -1
// for none or a number outside the trigger table.
int32_t LinkedTrigger(int32_t n) {
    int32_t t = n - 1;
    return n > 0 && t < numMapTriggers ? t : -1;
}

// Sparks of a badly hurt electric body.
Entity SparksWhenHurt(Entity t) {
    const EntityDef& d = G_DefOf(t);
    if (t.health <= d.values[DV_S_HEALTH] / 2 && d.flags[DF_TAKEDAMAGE_ELECTRIC] && t.damageMode == TAKEDAMAGE_SURFACE) {
        t.sparks = 1;
    }
    return t;
}

// Parent p of a dying member dies with it; credited to the attacking player.
void KillParent(int32_t p, int32_t attacker, bool assist) {
    if (!G_ValidEntity(p)) {
        return;
    }
    if (G_IsPlayerRef(attacker)) {
        G_KillCredit(attacker == ENTITY_PLAYER1 ? 0 : 1, p, assist);
    }
    if (G_ValidEntity(p)) {
        G_StartDeath(p, entities[p].lives < 1);
    }
}

}  // namespace

// Order matters here: the filters run first, then health, then the push, and only then the split
// between surviving and dying. A negative n heals. A continuous hit is throttled, while single
// hits ignore the throttle.
void G_DamageEntity(int32_t ti, int32_t a, int32_t src, Vec2 point, int32_t n, bool continuous, bool emp,
                    bool weak, bool assist) {
    if (G_IsPlayerRef(ti)) {
        G_DamagePlayer(ti == ENTITY_PLAYER1 ? 0 : 1, a, src, point, n, continuous, emp);
        return;
    }
    if (!G_ValidEntity(ti)) {
        return;
    }
    uint32_t world = gameClocks[CLOCK_WORLD];
    Entity& t = entities[ti];
    const EntityDef& d = G_DefOf(t);
    // An open weak point lets a hit through even where the damage mode is none or unbreakable.
    bool weakOpen = weak && G_WeakPointOpen(t);
    if ((t.childCount > 0 && G_HasCollectiveMember(t)) || t.dying || !G_EntityCanAct(t) || t.invulnerable > 0) {
        return;
    }
    // Continuous hits are dropped until the timer set by the last one that counted has run out.
    if ((t.damageMode == TAKEDAMAGE_NONE && !weakOpen) || (continuous && t.timers[TIMER_DAMAGE_THROTTLE] > world)) {
        return;
    }
    const EntityDef* sd = SourceDef(src);
    bool empSource = sd && sd->values[DV_DAMAGE_EMP] >= 1;
    // Unbreakable and shielded bodies lose no health but still go through the push and waddle
    // below, with the full n as amount.
    bool unbreakable = t.damageMode == TAKEDAMAGE_UNBREAKABLE && !weakOpen;
    bool shielded = G_EntityInvulnerable(t);

    int32_t amount = n;
    if (!unbreakable && !shielded) {
        if (n < 0) {
            // Subtracting a negative n adds health. The sum is made in 64 bits so that it cannot
            // overflow, then held between 0 and the definition's health.
            t.health = G_ClampInt(G_ClampInt32((int64_t)t.health - n), 0, d.values[DV_S_HEALTH]);
        } else {
            // The shield value is the percentage of damage that gets through, and 0 means no
            // shield: with 50, a hit of 40 takes 20.
            int32_t shield = d.values[DV_DAMAGE_SHIELD];
            if (shield > 0) {
                amount = G_FloatToInt((float)shield / 100.0f * (float)n);
            }
            // Doubling follows the shield, so those 20 become 40. The stun flag is set later, in
            // G_PainReaction, so the hit that first stunned a body was not doubled by its own
            // stun.
            if (empSource && t.empStunned) {
                amount = G_ClampInt32((int64_t)amount * 2);
            }
            t.health = G_ClampInt32((int64_t)t.health - amount);
            // The linked trigger keeps its own entity record, whose health has to follow this one.
            int32_t linked = LinkedTrigger(t.linkedObject);
            if (linked >= 0) {
                mapTriggers[linked].entity.health = t.health;
            }
            if (empSource && d.flags[DF_TAKEDAMAGE_EMP_FRAG]) {
                // Forces the death branch below, however much health was left.
                t.health = -1;
            }
        }
    }
    if (t.bossBar >= 0) {
        G_BossHealthChanged(t);
        t.bossRefresh = 1;
    }
    t.lastAttackerX = ValidRef(a) ? G_FloatToInt(G_EntityRecord(a).x) : G_FloatToInt(t.x);
    t.damageSource = src;

    // The push comes before health is judged, so a killing hit moves the body too.
    t = G_Knockback(t, src, point, amount);
    if (d.values[DV_TAKEDAMAGE_WADDLE] != 0) {
        t = G_Waddle(t, (float)t.lastAttackerX);
    }
    if (unbreakable || shielded) {
        return;
    }
    if (continuous) {
        // The next continuous hit counts after 250 ms, the next continuous heal after 750 ms.
        t.timers[TIMER_DAMAGE_THROTTLE] = world + 250 + (n < 0 ? 500 : 0);
    }

    if (t.health > 0) {
        t = G_PainReaction(t, src, a, amount, emp);
        // A survivor keeps its splash flag only if its definition's template has one.
        if (!G_ValidDef(t.def) || !entityTemplates[t.def].splash) {
            t.splash = 0;
        }
        // An expiring body of this kind gets at least five more seconds from a hit it survives. A
        // later end is left alone.
        if (d.flags[DF_AI_DEATHJUMP_NULL] && t.expiring && t.timers[TIMER_TEMPMISSILE] < world + 5000) {
            t.timers[TIMER_TEMPMISSILE] = world + 5000;
        }
        entities[ti] = SparksWhenHurt(entities[ti]);
        return;
    }

    // Such a source spends the remaining lives at once, which makes this death final.
    if (sd && sd->flags[DF_AI_IGNORE_ONEUPS]) {
        t.lives = 0;
    }
    t.timers[TIMER_GRENADE] = G_EntityClock(t);
    // Lives counts the extra ones: with 1 the body revives once, and with 0 this death is the
    // last. It is read before the revival below lowers the count.
    bool final = t.lives < 1;
    G_StartDeath(ti, final);
    // Starting the death can notify and activate triggers, so the index is checked before the
    // record is used again.
    if (!G_ValidEntity(ti)) {
        return;
    }
    if (final) {
        const Entity& dead = entities[ti];
        // A childless body may take its parent along: an owned MEMBER_USER does so at once, a
        // vital part only when it was the last. With vitalParts at 3, the third loss kills the
        // parent.
        if (dead.childCount < 1) {
            int32_t p = dead.parent;
            if (dead.membership == MEMBER_USER && dead.owner != ENTITY_NONE) {
                KillParent(p, a, assist);
            } else if (G_ValidEntity(p) && G_DefOf(dead).flags[DF_AI_VITAL_PART]) {
                entities[p].vitalParts -= 1;
                if (entities[p].vitalParts == 0) {
                    KillParent(p, a, assist);
                }
            }
        } else {
            // The children of a dead parent stay in the table and have their TIMER_FIRST set to
            // five seconds from now.
            for (int32_t k = 0; k < numEntities; k++) {
                if (entities[k].parent != ti) {
                    continue;
                }
                if (G_DefOf(entities[k]).thinkKind == AI_CONSTANT) {
                    G_AttachToParent(k);
                }
                entities[k].timers[TIMER_FIRST] = gameClocks[CLOCK_WORLD] + 5000;
            }
        }
        // Only a final death earns credit; a spent extra life does not.
        if (G_IsPlayerRef(a) && G_ValidEntity(ti)) {
            G_KillCredit(a == ENTITY_PLAYER1 ? 0 : 1, ti, assist);
        }
    } else {
        // A one-up: back to full health after a short hold.
        Entity& u = entities[ti];
        u.health = G_DefOf(u).values[DV_S_HEALTH];
        G_PlayDefSound(G_DefOf(u), S_DIE, {u.x, u.y});
        G_PlayDefSound(G_DefOf(u), S_RESPAWN, {u.x, u.y});
        // The death's blast goes off as the life was before it is spent;
        // the revived entity holds first, so a blast that comes back to it
        // (two of them side by side) finds it holding instead of setting
        // off its death again without end.
        Entity dying = u;
        u.lives -= 1;
        u.timers[TIMER_APPEAR] = gameClocks[CLOCK_WORLD] + 1500;
        u.attackOnTimer = 0;
        u.weaponSwitch = 1;
        u.timers[TIMER_CHARGE] = G_EntityClock(u);
        // The copy still holds the old count of lives. No corpse is asked for, since the entity
        // lives on in the same slot.
        G_KillEntity(dying, ti, false);
    }
    if (G_ValidEntity(ti)) {
        entities[ti] = SparksWhenHurt(entities[ti]);
    }
}

// Works on a copy of the target, but writes straight to the table when a parent takes the push.
// Without a distance between point and body there is no direction, so nothing moves.
Entity G_Knockback(Entity t, int32_t src, Vec2 p, int32_t n) {
    if ((p.x == t.x && p.y == t.y) || t.moveType == MOVE_NONE) {
        return t;
    }
    const EntityDef& d = G_DefOf(t);
    // A flying player as the source raises the point by 64, or 80 against a flying target, which
    // makes a downward push more likely.
    if (n > 0 && G_IsPlayerRef(src) && G_EntityRecord(src).moveType == MOVE_FLY) {
        p.y += 64.0f + (t.moveType == MOVE_FLY ? 16.0f : 0.0f);
    }
    float kx = 0.0f;
    float ky = 0.0f;
    // Size 0 takes the full push, 1 takes 0.6 of the sideways part and no lift, and 2 or more
    // takes none. A hit of 10 from the right gives kx -2, or -1.2 at size 1, and a boss of size 1
    // gets -0.84.
    int32_t sizeMove = d.values[DV_AI_SIZE_MOVE];
    if (sizeMove < 2) {
        // Away from the point: a hit from the right pushes left, one from
        // above the body pushes down.
        kx = 0.2f * (float)n;
        if (p.x > t.x) {
            kx = -kx;
        }
        ky = 0.2f * (float)n;
        if (p.y > t.y + t.width) {
            ky = -ky;
        }
    }
    if (sizeMove == 1) {
        kx *= 0.6f;
        ky = 0.0f;
    }
    if (d.flags[DF_AI_BOSS]) {
        kx *= 0.7f;
        ky *= 0.9f;
    }
    bool validGround = t.groundLinedef >= 0 && t.groundLinedef < numMapLinedefs;
    int32_t object = validGround ? mapLinedefObjects[t.groundLinedef] : -1;
    if (t.moveType == MOVE_WALK && t.onGround && object >= 0 && object < numMapTriggerObjects) {
        // On a moving object the push stays along the floor.
        int32_t trig = mapTriggerObjects[object].trigger;
        bool elevator = trig >= 0 && trig < numMapTriggers &&
                        (mapTriggers[trig].type == TRIGGER_ELECYCLE || mapTriggers[trig].type == TRIGGER_ELEVATOR);
        // On a rising lift half of the vertical push is turned sideways: kx 2 and ky 2 become kx 3
        // and ky 0, and the clamp below then limits the speed to 2.
        if (elevator && mapTriggerObjects[object].state == OBJECT_STATE_RISING) {
            kx += (kx < 0.0f ? -0.5f : 0.5f) * ky;
            ky = 0.0f;
        }
    } else if (ky > 0.5f && t.onGround) {
        if (validGround && std::fabs(mapLinedefs[t.groundLinedef].slope) >= 0.6f) {
            kx += (p.x > t.x ? 0.5f : -0.5f) * ky;
        } else {
            // Clearing onGround lets the lift survive, because the vertical speed of a grounded
            // body is zeroed below. At the full push this takes a hit of 3 or more, as 0.2 * 3
            // passes 0.5.
            t.spawnY = t.y;
            t.onGround = 0;
        }
    }
    if (t.parent < 0) {
        t.velocityX = G_ClampFloat(t.velocityX + kx, -2.0f, 2.0f);
        t.velocityY += ky;
        if (t.onGround) {
            t.velocityY = 0.0f;
        }
    } else if (G_ValidEntity(t.parent)) {
        // The parent moves in place of the child, provided it is below size 2 and its move type is
        // at least MOVE_WALK. The child's own speed stays as it was.
        Entity& parent = entities[t.parent];
        if (G_DefOf(parent).values[DV_AI_SIZE_MOVE] < 2 && parent.moveType >= MOVE_WALK) {
            parent.velocityX = G_ClampFloat(t.velocityX + kx, -2.0f, 2.0f);
            parent.velocityY = parent.onGround ? 0.0f : parent.velocityY + ky;
        }
    }
    return t;
}

// The size of the waddle value is the duration in milliseconds. Its sign tells whether the swing
// follows the side of the hit: a negative value sets it from x, a positive one leaves it alone.
// Widening to 64 bits keeps the absolute value of the lowest int32 defined.
Entity G_Waddle(Entity e, float x) {
    int32_t w = G_DefOf(e).values[DV_TAKEDAMAGE_WADDLE];
    e.timers[TIMER_WOBBLE] = gameClocks[CLOCK_WORLD] + (uint32_t)std::llabs((int64_t)w);
    if (w < 0) {
        if (e.x > x) {
            e.waddleSwing = 0;
        } else if (e.x < x) {
            e.waddleSwing = 1;
        }
    }
    return e;
}

Entity G_PainReaction(Entity t, int32_t src, int32_t a, int32_t n, bool emp) {
    const EntityDef& d = G_DefOf(t);
    uint32_t world = gameClocks[CLOCK_WORLD];
    uint32_t real = gameClocks[CLOCK_REAL];
    bool user = d.thinkKind == AI_USER;
    // The hit timer runs on the real clock, unlike the world-clock timers below. A body still in
    // its appear hold gets 2000 ms; otherwise only a damaging hit sets it, to 50 ms, or 500 ms for
    // AI_USER while player 0 is not invulnerable.
    if (t.timers[TIMER_APPEAR] > world) {
        t.timers[TIMER_HIT] = real + 2000;
    } else if (n >= 1 && (!user || playerStates[0].invulnerableEnd <= real)) {
        t.timers[TIMER_HIT] = real + (user ? 500 : 50);
    }
    // Below skill 2 a hit only prolongs the waking of a body already awake and not AI_USER. From
    // skill 2 on, that condition falls away.
    if ((!user && t.awake) || gameSkill >= 2) {
        t.timers[TIMER_KEEP_AWAKE] = world + 2500;
    }
    const EntityDef* sd = SourceDef(src);
    if (sd && sd->flags[DF_DAMAGE_SHOCK] && !t.forceWall) {
        t.timers[TIMER_SHOCK_END] = world + 200;
    }
    if (emp && d.flags[DF_TAKEDAMAGE_EMP] && t.health >= 1) {
        // The stun length comes from the source's definition, or is at least 1500 ms with a random
        // addition when there is no source. A player reference as source leaves it 0, so the stun
        // ends at the current time.
        int32_t duration = 0;
        if (sd) {
            duration = sd->values[DV_DAMAGE_EMP];
        } else if (src == ENTITY_NONE) {
            duration = 1500 + G_RandomInt(349);
        }
        t = G_EmpStun(t, duration, a);
    }
    if (d.values[DV_FX_CLOAK] > 0) {
        t.timers[TIMER_CLOAK] = world + (uint32_t)d.values[DV_FX_CLOAK];
    }
    if (t.animateFace && n >= 1) {
        t.blinkState = 1;
        t.timers[TIMER_BLINK] = world + 400;
    }
    return SparksWhenHurt(t);
}

// A new stun replaces the end of the old one, even with an earlier time. Negative durations count
// as 0, which keeps the unsigned sum from wrapping far ahead.
Entity G_EmpStun(Entity t, int32_t duration, int32_t a) {
    const EntityDef& d = G_DefOf(t);
    uint32_t world = gameClocks[CLOCK_WORLD];
    uint32_t end = world + (uint32_t)(duration > 0 ? duration : 0);
    t.timers[TIMER_STUN_END] = end;
    // empCounted limits the challenge to one step per entity, however often it is stunned.
    if (sysChallengesOn && d.flags[DF_FRAG] && d.thinkKind != AI_USER && G_IsPlayerRef(a) && !t.empCounted &&
        !Challenge_IsUnlocked(25)) {
        t.empCounted = 1;
        Challenge_Add(25, 1);
    }
    // A body caught in its firing pause has that pause and TIMER_FIRST cut back to the end of the
    // stun, so neither outlasts it. Earlier times stay.
    if (d.values[DV_AI_STOP_ON_FIRING] > 0 && t.timers[TIMER_FIRING_PAUSE] > world) {
        if (t.timers[TIMER_FIRING_PAUSE] > end) {
            t.timers[TIMER_FIRING_PAUSE] = end;
        }
        if (t.timers[TIMER_FIRST] > end) {
            t.timers[TIMER_FIRST] = end;
        }
        t.ammo[0] = 0;
        t.attackOnTimer = 0;
    }
    t.timers[TIMER_IGNORE_COLLISION] = world;
    // Set only when the body was not yet stunned, so repeated hits do not move this time. The
    // check must come before the flag is set.
    if (!t.empStunned) {
        t.timers[TIMER_FIRST_WAKE] = world;
    }
    t.empStunned = 1;
    if (d.thinkKind != AI_NONE) {
        t.sparks = 1;
    }
    // A stunned flyer becomes a walker, which takes it out of flight.
    if (t.moveType == MOVE_FLY) {
        t = G_LeaveGround(t);
        t.y += 0.5f;
        t.moveType = MOVE_WALK;
    }
    return t;
}

void G_CountDestruction() {
    if (sysChallengesOn && !seqActive) {
        Challenge_Add(30, 1);
    }
}

// Runs for a spent extra life as well as for the last one. The destruction count, the end of the
// magnet pull and the trigger links apply to both; the block under final marks the body as dying
// and schedules the rest.
void G_StartDeath(int32_t i, bool final) {
    if (!G_ValidEntity(i)) {
        return;
    }
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    uint32_t world = gameClocks[CLOCK_WORLD];
    int32_t collateral = d.values[DV_COLLATERAL];
    // A positive collateral value counts as destruction, 0 leaves it to the environment flag, and
    // a negative value never counts.
    if (e.damageMode > 1 && (collateral > 0 || (collateral == 0 && d.flags[DF_TAKEDAMAGE_ENV]))) {
        G_CountDestruction();
    }
    uint32_t clock = G_EntityClock(e);
    if (e.timers[TIMER_MAGNETIZE] > clock) {
        e.timers[TIMER_MAGNETIZE] = clock;
    }
    if (final) {
        int32_t delay = d.values[DV_AI_DEATH_DELAY];
        if (delay > 0) {
            e.timers[TIMER_FIRST] = world + (uint32_t)delay;
            // A transformation still pending is moved to 1200 ms after the delayed time: a delay
            // of 3000 puts it 4200 ms from now.
            if (e.timers[TIMER_TRANSFORM] > world) {
                e.timers[TIMER_TRANSFORM] = e.timers[TIMER_FIRST] + 1200;
            }
        }
        e.timers[TIMER_DYING_EFFECTS] = world + 100;
        if (G_ValidEntity(e.parent)) {
            Entity& parent = entities[e.parent];
            if (e.membership == MEMBER_USER && !d.flags[DF_AI_DISABLE_KILL]) {
                parent.spawnedCount = ENTITY_SPAWN_COUNT_REOPENED;
            }
            G_PlayDefSound(G_DefOf(parent), S_SLEEP, {parent.x, parent.y});
        }
        if (d.flags[DF_AI_ENDING] && d.flags[DF_AI_FINALE]) {
            gameFadeOut = 1;
            gameFadeOutEnd = world + 2500;
            G_DropItems(e, e.x, e.y, i);
        }
        if (d.songDieSet) {
            Snd_LoadMusic(d.songs[1], d.values[DV_FX_TRANSITION]);
        }
        // A flyer drops out of flight when it dies, except one on rails, which keeps its move
        // type.
        if (e.moveType == MOVE_FLY && !d.flags[DF_AI_RAILS]) {
            e = G_LeaveGround(e);
            e.y += 1.0f;
            e.moveType = MOVE_WALK;
        }
        e.activeFire = 0;
        // From here on G_DamageEntity turns further hits away, so the death cannot be started
        // again by damage.
        e.dying = 1;
    }
    int32_t linked = LinkedTrigger(e.linkedObject);
    if (linked >= 0) {
        mapTriggers[linked].entity.spawnedCount = ENTITY_SPAWN_COUNT_REOPENED;
        G_NotifyEntityTrigger(e, false);
    }
    // The notification may have ended the entity, so the record and its definition are fetched
    // anew for the second link.
    if (!G_ValidEntity(i)) {
        return;
    }
    const Entity& after = entities[i];
    int32_t target = LinkedTrigger(after.link);
    if (target < 0) {
        return;
    }
    const EntityDef& ad = G_DefOf(after);
    // The disabling flag holds the link back only at the final death; a spent extra life still
    // activates it. The manhole case holds it back at both.
    if ((ad.flags[DF_AI_TRIGGER_DISABLE] && final) ||
        (mapTriggers[target].type == TRIGGER_MANHOLE && ad.flags[DF_FX_SCISSORS])) {
        return;
    }
    G_ActivateTrigger(target, -1, LNK_TRIGGER);
}

PLIXO_GAME_END
