// Damage: hits and heals of the player and of entities, the kill credit
// and frag streak, and the push a hit gives.
#include "effects/effects.h"
#include "effects/hud.h"
#include "frontend/gui.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/player.h"
#include "platform/challenge/challenge.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Applies hits and heals to the player and to table entities. G_DamageEntity sends each victim
// down its own path: a refusal test first, then the health change, the timers, the push from
// G_Knockback and, when health falls below 1, a death. Both paths work on a local copy of the
// victim, so the copy must be stored before a call that uses the shared record and fetched again
// after one that changes it. Deadlines run on different clocks, and each has to be tested against
// the clock that set it.
PLIXO_GAME_BEGIN

namespace {

void PlayAt(const Entity& e, int32_t sample) {
    const EntityDef& d = G_DefOf(e);
    Snd_PlaySampleAtPoint(Vec2{e.x, e.y}, sample, d.flags[DEF_AI_ACID] != 0, d.flags[DEF_FX_GLOBAL_AUDIO] != 0);
}

// The stat is the percentage of a hit that gets through, not the part held back: 40 turns a hit of
// 50 into 20. Zero or less means no shield, and the full amount counts.
int32_t Shielded(const EntityDef& d, int32_t amount) {
    int32_t s = d.stats[STAT_DAMAGE_SHIELD];
    return s > 0 ? G_FloatToInt((float)s / 100.0f * (float)amount) : amount;
}

// Keeps the big-body flag only where the definition itself has it.
void ClearSplashFlag(Entity& e) {
    if (!G_ValidDef(e.defIndex) || !entityTemplates[e.defIndex].splashDamage) {
        e.splashDamage = 0;
    }
}

// An attacker that is neither the player nor a live index gives the victim's own x, so the hit has
// no side. The callers store the result in hitX, from which ThrowAngle later picks the direction
// of remains.
int32_t AttackerX(int32_t attacker, float ownX) {
    if (attacker == ENTITY_PLAYER1) {
        return G_FloatToInt(players[0].x);
    }
    if (attacker >= 0 && attacker < numEntities) {
        return G_FloatToInt(entities[attacker].x);
    }
    return G_FloatToInt(ownX);
}

void PlayerDeath(Entity& p) {
    uint32_t real = gameClocks[CLOCK_REAL];
    const EntityDef& d = G_DefOf(p);
    // This must be read before the timer is reset below, or the flash would never come.
    if (p.timers[TIMER_OVERDOSE] > real) {
        FX_AddScreenFlash(1.0f);
    }
    drugTripLevel = 0.0f;
    p.appearing = 0;
    sndInvulnerableEnd = sndOverdoseEnd = real;
    // Setting the ends to the present moment stops these effects at once, since a test such as
    // real >= timer then holds.
    p.timers[TIMER_SPEEDUP] = p.timers[TIMER_INVULNERABLE] = p.timers[TIMER_OVERDOSE] = real;
    if (sysChallengesOn) {
        challengeState.dea += 1;
        // The fiftieth death raises the notice, and kam keeps it from coming again.
        if (challengeState.kam == 0 && challengeState.dea > 49) {
            challengeState.kam = 1;
            GUI_NotifyCheckpoint("_x_kam", 1);
        }
    }
    Snd_StopVoices();
    // Lives are tested before one is taken, so a player with 1 life left still gets up and only a
    // death at 0 ends the game.
    if (p.lives < 1) {
        PlayAt(p, d.samples[S_DIE]);
        players[0] = p;
        G_KillEntity(p, ENTITY_PLAYER1, true);
        p = players[0];
        gameOverTime = real + 2000;
        Sys_Printf("Player died...\n");
        if (d.deathSongSet) {
            Snd_LoadMusic(d.deathSong, d.stats[STAT_FX_TRANSITION]);
        }
        return;
    }
    p.health = 100;
    PlayAt(p, d.samples[S_DIE]);
    PlayAt(p, d.samples[S_RESPAWN]);
    // G_PlayerStat works on the shared record, so the new health goes in first and the changed
    // record comes back out. Without the second copy, the caller's final store would undo the
    // change.
    players[0] = p;
    G_PlayerStat(1, -1);
    p = players[0];
    p.attackLatch = 0;
    // DamagePlayer refuses everything until this time, and the respite is counted from it. A death
    // at world time 10000 gives 11500, plus PLAYER_RESPITE_MS without hurts.
    p.timers[TIMER_APPEAR] = gameClocks[CLOCK_WORLD] + 1500;
    p.timers[TIMER_RESPAWN] = gameClocks[CLOCK_PLAYER];
    // It gets up where it fell, often beside what killed it: hurt on the
    // first tick it could move, a player lost life after life in seconds.
    G_StartRespite(p.timers[TIMER_APPEAR]);
    ClearSplashFlag(p);
}

void PlayerHurt(Entity& p, int32_t attacker, int32_t amount) {
    uint32_t real = gameClocks[CLOCK_REAL];
    amount = Shielded(G_DefOf(p), amount);
    players[0] = p;
    G_PlayerStat(0, -amount);
    p = players[0];
    // A hit by the player's own hand is placed 100 units ahead in the facing direction: at x 300
    // that is 400 facing right and 200 facing left.
    if (attacker <= ENTITY_PLAYER1) {
        p.hitX = G_SaturateInt((int64_t)G_FloatToInt(p.x) + 100 - 200 * p.facingLeft);
    } else {
        p.hitX = AttackerX(attacker, p.x);
    }
    p.attackerIndex = attacker;
    if (amount > 0 && p.health < 25) {
        playerHealthTime = real + (gameSkill > 0 ? 2500 : 2000);
    }
    if (p.health < 1) {
        PlayerDeath(p);
    } else {
        ClearSplashFlag(p);
    }
}

void DamagePlayer(int32_t attacker, Vec2 point, int32_t amount, bool limited) {
    Entity p = players[0];
    const EntityDef& d = G_DefOf(p);
    uint32_t real = gameClocks[CLOCK_REAL];
    uint32_t world = gameClocks[CLOCK_WORLD];
    // The health test keeps a dead player from dying twice. Focus runs on the real clock, the
    // other deadlines here on the world clock, and these refusals stop heals as well as hurts.
    if (p.takeDamage == TAKEDAMAGE_UNBREAKABLE || p.health <= 0 || real < gameFocusEndTime ||
        world < p.timers[TIMER_APPEAR] || (limited && world < p.timers[TIMER_DAMAGE_ALLOWED]) || world < gameFinaleTime) {
        return;
    }
    // The respite after getting up spares the player every hurt; a heal
    // still comes.
    if (amount >= 0 && world < playerRespiteEnd) {
        return;
    }
    int32_t full = d.stats[STAT_S_HEALTH];
    if (amount < 0) {
        // Subtracting a negative amount adds health: 90 with -25 gives 115, cut to a full 100. A
        // player already above full is left alone, as the clamp would otherwise lower the health.
        if (p.health < full) {
            p.health = G_ClampInt(G_SaturateInt((int64_t)p.health - amount), 0, full);
            G_PlayerStat(0, 0);
        }
    } else {
        if (real >= p.timers[TIMER_INVULNERABLE] && !gameImmortal) {
            PlayerHurt(p, attacker, amount);
        }
        // Flinch and cloak lie outside the invulnerability test, so a hit that takes no health
        // still sets them off.
        if (amount > 0 && p.canFlinch) {
            p.timers[TIMER_FLINCH] = world + 400;
            p.flinching = 1;
        }
        if (d.stats[STAT_FX_CLOAK] > 0) {
            p.timers[TIMER_CLOAK] = world + (uint32_t)d.stats[STAT_FX_CLOAK];
        }
        // The entry test has already turned away a player who is still appearing, so this can hold
        // only when PlayerHurt has just cost a life. The hit time is then 2000 instead of 500.
        if (world < p.timers[TIMER_APPEAR]) {
            p.timers[TIMER_HIT] = real + 2000;
        } else if (real >= p.timers[TIMER_INVULNERABLE]) {
            p.timers[TIMER_HIT] = real + 500;
        }
    }
    // Hurts and heals share one timer: a limited heal also holds off limited hurts for 500.
    // Unlimited damage neither checks nor moves it.
    if (limited) {
        p.timers[TIMER_DAMAGE_ALLOWED] = world + (amount < 0 ? 500 : 250);
    }
    players[0] = G_Knockback(p, point, amount);
}

void FragCredit(const EntityDef& d) {
    int64_t objective = d.flags[DEF_OBJECTIVE] * 1000;
    if (!d.flags[DEF_FRAG]) {
        G_AddScore(G_SaturateInt(objective + d.stats[STAT_S_SCORE]));
        return;
    }
    uint32_t real = gameClocks[CLOCK_REAL];
    // The count rises before it is used as the multiplier, which stops at 5: with a score of 100
    // the third frag of a streak pays 300 and the eighth 500. From the tenth on, no extra time is
    // added to the streak.
    fragStreak += 1;
    fragStreakEnd = real + (fragStreak < 10 ? 500 : 0);
    G_AddScore(G_SaturateInt(objective + (int64_t)G_ClampInt(fragStreak, 1, 5) * d.stats[STAT_S_SCORE]));
    gameFrags() += 1;
    gameFragsSinceReward() += 1;
    // The equality pays the first reward once per round, as the counter runs on to the second
    // reward and only then returns to 0.
    if (gameFragsSinceReward() == DAMAGE_FRAG_REWARD1 && gameSkill < 3) {
        G_GiveItem(3, 0, 1);
    } else if (gameFragsSinceReward() >= DAMAGE_FRAG_REWARD2) {
        G_GiveItem(7, 0, 1);
        gameFragsSinceReward() = 0;
    }
    if (sysChallengesOn) {
        challengeState.kil += 1;
        if (challengeState.frg == 0 && gameFrags() >= 500) {
            challengeState.frg = 1;
            GUI_NotifyCheckpoint("_x_frg", 1);
        }
    }
}

// Expects the damaged record to be in the table already. Credit is given for each life lost, so an
// entity with 2 spare lives pays the player three times.
void EntityDies(int32_t i, int32_t attacker, int32_t def) {
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    // The spare lives must go before G_EntityDeath is told whether this is the last one.
    if (G_ValidDef(def) && entityDefs[def].flags[DEF_AI_IGNORE_ONEUPS]) {
        e.lives = 0;
    }
    G_EntityDeath(i, e.lives < 1);
    Entity& after = entities[i];
    if (after.lives < 1) {
        if (after.childCount > 0) {
            // Children are found only through their parentIndex, so the whole table is searched.
            for (int32_t k = 0; k < numEntities; k++) {
                if (entities[k].parentIndex != i) {
                    continue;
                }
                entities[k].timers[TIMER_DEATH_PHASE] = gameClocks[CLOCK_WORLD] + 5000;
                if (G_ThinkKind(entities[k]) == AI_CONSTANT) {
                    G_FollowParent(k);
                }
            }
        }
    } else {
        after.health = d.stats[STAT_S_HEALTH];
        PlayAt(after, d.samples[S_DIE]);
        PlayAt(after, d.samples[S_RESPAWN]);
        after.lives -= 1;
        after.timers[TIMER_APPEAR] = gameClocks[CLOCK_WORLD] + 1500;
        after.attackLatch = 0;
        after.timers[TIMER_RESPAWN] = G_GameClock(d.stats[STAT_CLOCK]);
    }
    if (attacker == ENTITY_PLAYER1) {
        FragCredit(d);
    }
}

// Runs after heals too, as DamageEntity calls it for every victim left with health.
void EntitySurvives(Entity& e) {
    const EntityDef& d = G_DefOf(e);
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (e.canFlinch) {
        e.flinching = 1;
        e.timers[TIMER_FLINCH] = world + 400;
    }
    if (d.stats[STAT_FX_CLOAK] > 0) {
        e.timers[TIMER_CLOAK] = world + (uint32_t)d.stats[STAT_FX_CLOAK];
    }
    ClearSplashFlag(e);
    // The remaining life is raised to at least 5000: at world time 20000 an end of 22000 becomes
    // 25000, while 27000 stays.
    if (d.flags[DEF_AI_DEATHJUMP_NULL] && e.timedLife && e.timers[TIMER_LIFE] < world + 5000) {
        e.timers[TIMER_LIFE] = world + 5000;
    }
}

// Blocks heals as well as hurts. The removeRequest test matters most after a last life is lost,
// because a further hit would otherwise start the death and the credit again.
bool Untouchable(const Entity& e, const EntityDef& d, bool limited) {
    uint32_t world = gameClocks[CLOCK_WORLD];
    return e.removeRequest || e.invulnerable > 0 || e.takeDamage == TAKEDAMAGE_NONE ||
           e.takeDamage == TAKEDAMAGE_UNBREAKABLE || (d.flags[DEF_AI_INVULACTIVE] && e.hidden) ||
           (limited && world < e.timers[TIMER_DAMAGE_ALLOWED]) || world < e.timers[TIMER_APPEAR];
}

void DamageEntity(int32_t i, int32_t attacker, int32_t def, Vec2 point, int32_t amount, bool limited) {
    Entity e = entities[i];
    const EntityDef& d = G_DefOf(e);
    if ((e.childCount > 0 && G_HasCollectiveMember(e)) || Untouchable(e, d, limited)) {
        return;
    }
    int32_t full = d.stats[STAT_S_HEALTH];
    if (amount < 0) {
        e.health = G_ClampInt(G_SaturateInt((int64_t)e.health - amount), 0, full);
    } else {
        e.health = G_SaturateInt((int64_t)e.health - Shielded(d, amount));
        e.timers[TIMER_HIT] = gameClocks[CLOCK_REAL] + 50;
    }
    if (d.flags[DEF_AI_BOSS]) {
        G_UpdateBossBars(e);
        e.pickedUp = 1;
    }
    e.hitX = AttackerX(attacker, e.x);
    // For entities this holds the definition that did the damage, not the attacker's index as it
    // does for the player. The death code looks up kill effects with it.
    e.attackerIndex = def;
    e = G_Knockback(e, point, amount);
    if (limited) {
        e.timers[TIMER_DAMAGE_ALLOWED] = gameClocks[CLOCK_WORLD] + (amount < 0 ? 500 : 250);
    }
    // The death and survival code reads the table, so the copy has to be stored first.
    entities[i] = e;
    if (e.health < 1) {
        EntityDies(i, attacker, def);
    } else {
        EntitySurvives(entities[i]);
    }
    // Read again because a spare life may have restored full health, and then no sparks are due.
    Entity& after = entities[i];
    if (after.health <= full / 2 && d.flags[DEF_TAKEDAMAGE_ELECTRIC] && after.takeDamage == TAKEDAMAGE_SURFACE) {
        after.fxSparks = 1;
    }
}

// The kick of a floor that an elevator carries up.
bool OnRisingElevator(const Entity& e) {
    // Follows the ground line to its trigger object and on to the trigger, checking each index
    // before it is used.
    int32_t l = e.groundLinedef;
    if (l < 0 || l >= numMapLinedefs) {
        return false;
    }
    int32_t o = mapLinedefObjects[l];
    if (o < 0 || o >= numMapTriggerObjects) {
        return false;
    }
    int32_t t = mapTriggerObjects[o].trigger;
    return t >= 0 && t < numMapTriggers && mapTriggers[t].type == TRIGGER_ELEVATOR && mapTriggerObjects[o].state == 2;
}

bool OnTriggerObject(const Entity& e) {
    int32_t l = e.groundLinedef;
    return l >= 0 && l < numMapLinedefs && mapLinedefObjects[l] >= 0;
}

}  // namespace

// Overlapping respites do not add up: the later end wins, and a shorter one cannot cut a running
// one.
void G_StartRespite(uint32_t from) {
    uint32_t end = from + PLAYER_RESPITE_MS;
    if (G_TimeAhead(end, playerRespiteEnd)) {
        playerRespiteEnd = end;
    }
}

// Repeats two of the world clock tests in DamagePlayer and must change along with them.
bool G_PlayerSpared() {
    uint32_t world = gameClocks[CLOCK_WORLD];
    return world < players[0].timers[TIMER_APPEAR] || world < playerRespiteEnd;
}

void G_DamageEntity(int32_t target, int32_t attacker, int32_t def, Vec2 point, int32_t amount, uint8_t limited) {
    if (target == ENTITY_PLAYER1) {
        DamagePlayer(attacker, point, amount, limited != 0);
    } else if (target >= 0 && target < numEntities) {
        DamageEntity(target, attacker, def, point, amount, limited != 0);
    }
}

// Works on a copy, so nothing moves until the caller stores the result. Distance plays no part,
// only the amount and the side the point lies on.
Entity G_Knockback(Entity e, Vec2 p, int32_t amount) {
    if ((p.x == e.x && p.y == e.y) || e.fxForceWall || e.moveType == MOVE_NONE) {
        return e;
    }
    const EntityDef& d = G_DefOf(e);
    if (players[0].moveType == MOVE_FLY) {
        // With a flying player the source is raised, which can turn the push downward: a victim
        // whose y plus width is 100, hit from 60, counts as hit from 124.
        p.y += 64.0f + (e.moveType == MOVE_FLY ? 16.0f : 0.0f);
    }
    int32_t size = d.stats[STAT_AI_SIZE];
    if (size >= 2) {
        return e;
    }
    float kx = (float)amount * 0.2f * (e.x < p.x ? -1.0f : 1.0f);
    float ky = (float)amount * 0.2f * (e.y + e.width < p.y ? -1.0f : 1.0f);
    // Size 1 is pushed only sideways, at 60 percent: an amount of 5 gives 0.6 instead of 1. Larger
    // sizes have already returned unmoved.
    if (size == 1) {
        kx *= 0.6f;
        ky = 0.0f;
    }
    if (d.flags[DEF_AI_BOSS]) {
        kx *= 0.7f;
        ky *= 0.9f;
    }
    bool walkingOnObject = e.moveType == MOVE_WALK && e.onGround && OnTriggerObject(e);
    if (walkingOnObject) {
        if (OnRisingElevator(e)) {
            // Half of the vertical push is added to the sideways one: an amount of 10 from the
            // left gives 2 + 1 = 3 before the clamp.
            kx += kx < 0.0f ? -ky * 0.5f : ky * 0.5f;
            ky = 0.0f;
        }
    } else if (ky > 0.5f && e.onGround) {
        int32_t l = e.groundLinedef;
        float slope = l >= 0 && l < numMapLinedefs ? mapLinedefs[l].slope : 0.0f;
        // On a steep slope half the upward push is taken off the sideways one, so 2 becomes 1, and
        // the entity stays grounded. On gentler ground it lifts off.
        if (slope >= 0.6f || slope <= -0.6f) {
            kx -= e.x < p.x ? -ky * 0.5f : ky * 0.5f;
        } else {
            e.liftOffY = e.y;
            e.onGround = 0;
        }
    }
    e.velX = G_ClampFloat(e.velX + kx, -2.0f, 2.0f);
    e.velY += ky;
    // Only an entity that left the ground above, or was in the air already, keeps its vertical
    // speed.
    if (e.onGround) {
        e.velY = 0.0f;
    }
    return e;
}

PLIXO_GAME_END
