// The players' own damage path: protection, skill and shield, death with
// respawn or game over, and the teleport pads that also move drones.
#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/challenge/challenge.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Takes hits and healing for a player through G_DamagePlayer, which turns them away while a
// protection or hold runs, then changes health, and last applies the pain reaction, throttle and
// knockback. A fatal hit runs PlayerDies in the middle of that call, so the code after it may see
// a player already respawned. G_TeleportPlayer moves a player to a map trigger and then has
// G_MoveFollowersToPlayer bring the drones if the two triggers lie far apart. Deadlines are kept
// on the real, world and player clocks, so each must be compared with the clock it was set from.
PLIXO_GAME_BEGIN

namespace {

// The x a hit on a player comes from.
int32_t HitSourceX(const Entity& player, int32_t attacker) {
    if (G_IsPlayerRef(attacker)) {
        // The source is shifted 100 units the way the victim faces: with the attacker at x 500 it
        // is 600 for a victim facing right and 400 for one facing left.
        float x = G_EntityRecord(attacker).x + 100.0f - (player.facing ? 200.0f : 0.0f);
        return G_FloatToInt(x);
    }
    if (attacker >= 0 && attacker < numEntities) {
        return G_FloatToInt(entities[attacker].x);
    }
    return G_FloatToInt(player.x);
}

void PlayerDies(int32_t p) {
    uint32_t real = gameClocks[CLOCK_REAL];
    Entity& pl = players[p];
    PlayerState& ps = playerStates[p];
    // The overdose sits in player 1's record whoever dies. This test must come before the line
    // below that ends it.
    if (playerStates[0].overdoseEnd > real) {
        FX_AddScreenFlash(2.0f);
    }
    ps.speedUpEnd = real;
    drugTripLevel = drugTripLateLevel = 0.0f;
    pl.teleportInPending = 0;
    playerStates[0].overdoseEnd = real;
    playerStates[0].invulnerableEnd = real;
    pl.timers[TIMER_GRENADE] = gameClocks[CLOCK_PLAYER];
    if (pl.timers[TIMER_MAGNETIZE] > gameClocks[CLOCK_PLAYER]) {
        pl.timers[TIMER_MAGNETIZE] = gameClocks[CLOCK_PLAYER];
    }
    if (sysChallengesOn) {
        Challenge_Add(31, 1);
    }
    Snd_StopVoices();
    const EntityDef& d = G_DefOf(pl);
    G_PlayDefSound(d, S_DIE, {pl.x, pl.y});
    int32_t ref = p == 0 ? ENTITY_PLAYER1 : ENTITY_PLAYER2;
    G_KillEntity(players[p], ref, true);

    // Lives are shared in player 1's record, so player 1 is tested whoever died. G_RespawnPlayer
    // asks for the life to be taken, so it is not charged here.
    if (players[0].lives >= 1) {
        G_RespawnPlayer(p, false);
        return;
    }
    Sys_Printf("Player #%d died...", p + 1);
    // One deadline, 2000 ms of real time away, serves the fade, the death and game over, so they
    // end together.
    uint32_t t = real + 2000;
    ps.deathFadeEnd = t;
    playerDeathTime[p] = t;
    playerDying[p] = 1;
    int32_t other = 1 - p;
    // A partner already at zero health does not count, so the second of two deaths is the one that
    // sets game over.
    bool otherLives = numPlayers > 1 && players[other].health >= 1;
    if (!otherLives) {
        gameOverTime = t;
        if (d.songDieSet) {
            Snd_LoadMusic(d.songs[1], d.values[DV_FX_TRANSITION]);
        }
    } else if (ps.droneCount > 0) {
        G_GiveDronesToOtherPlayer(p);
    }
}

// Centre of a trigger's box.
Vec2 TriggerCentre(const Trigger& t) {
    Vec2 c = {(float)(t.xMin + t.xMax) * 0.5f, (float)(t.yMin + t.yMax) * 0.5f};
    return c;
}

bool FarApart(int32_t a, int32_t b) {
    // A missing trigger counts as near, so a source of -1 leaves the drones where they are.
    if (a < 0 || a >= numMapTriggers || b < 0 || b >= numMapTriggers) {
        return false;
    }
    Vec2 ca = TriggerCentre(mapTriggers[a]);
    Vec2 cb = TriggerCentre(mapTriggers[b]);
    return G_Distance(ca.x, ca.y, cb.x, cb.y) >= 350.0f;
}

}  // namespace

void G_DamagePlayer(int32_t p, int32_t a, int32_t src, Vec2 point, int32_t n, bool throttled, bool reaction) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS) {
        return;
    }
    uint32_t real = gameClocks[CLOCK_REAL];
    uint32_t world = gameClocks[CLOCK_WORLD];
    Entity& pl = players[p];
    PlayerState& ps = playerStates[p];
    // These checks stop healing as well as damage, and nothing below runs, not even knockback. A
    // player with no health is refused, so it cannot die a second time.
    if (gameLevelEndTime > real || pl.damageMode == TAKEDAMAGE_UNBREAKABLE || pl.health < 1 || gameFocusEndTime > real ||
        gameFadeOutEnd > world || (throttled && pl.timers[TIMER_DAMAGE_THROTTLE] > world) || !G_EntityCanAct(pl) ||
        ps.protectEnd > world) {
        return;
    }
    const EntityDef& d = G_DefOf(pl);
    int32_t most = d.values[DV_S_HEALTH];
    if (n < 0) {
        if (pl.health < most) {
            // Taking away a negative n adds health, in 64 bits so that a huge heal cannot wrap.
            // Health 80 with n -50 and a maximum of 100 makes 130, held to 100.
            int64_t healed = (int64_t)pl.health - n;
            pl.health = (int32_t)(healed > most ? most : (healed < 0 ? 0 : healed));
            G_PlayerStat(p, PSTAT_HEALTH, 0, true);
        }
    } else if (!(playerStates[0].invulnerableEnd > real || cheatGodMode)) {
        int32_t shield = d.values[DV_DAMAGE_SHIELD];
        if (shield > 0) {
            // The shield value is the percentage that gets through, not the part stopped: a shield
            // of 50 turns 20 damage into 10, and never less than 1.
            n = G_ClampInt(G_FloatToInt((float)shield / 100.0f * (float)n), 1, 99999);
        }
        if (gameSkill == 0 && n >= 2) {
            // Skill 0 cuts what the shield let through to 60 percent, so that 10 becomes 6. A hit
            // of 1 is left as it is.
            n = G_ClampInt(G_FloatToInt(0.6f * (float)n), 1, 99999);
        }
        G_PlayerStat(p, PSTAT_HEALTH, -n, false);
        pl.lastAttackerX = HitSourceX(pl, a);
        pl.damageSource = a;
        if (n >= 1 && pl.health < 25) {
            // Each hit that leaves health under 25 starts the wait for regaining health afresh.
            G_HealthRegainTime(ps) = real + (gameSkill >= 2 ? 2500 : 2000);
        }
        if (pl.health <= 0) {
            PlayerDies(p);
        }
        Entity& survivor = players[p];
        if (survivor.health > 0 && (!G_ValidDef(survivor.def) || !entityTemplates[survivor.def].splash)) {
            survivor.splash = 0;
        }
    }
    Entity& after = players[p];
    if (n >= 0) {
        if (d.values[DV_TAKEDAMAGE_WADDLE] != 0) {
            after = G_Waddle(after, (float)after.lastAttackerX);
        }
        after = G_PainReaction(after, src, a, n, reaction);
    }
    if (throttled) {
        // Heals and hits share this timer: a throttled heal holds off throttled damage for 500 ms
        // too. Unthrottled calls neither wait for it nor set it.
        after.timers[TIMER_DAMAGE_THROTTLE] = world + (n < 0 ? 500 : 250);
    }
    after = G_Knockback(after, src, point, n);
}

// True comes back only when the destination is an exit and has been fired. An ordinary move
// returns false, just as bad arguments do, so false does not mean that the player stayed put.
bool G_TeleportPlayer(int32_t p, int32_t o, int32_t dst) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS || dst < 0 || dst >= numMapTriggers) {
        return false;
    }
    uint32_t world = gameClocks[CLOCK_WORLD];
    Entity& pl = players[p];
    int32_t src = o >= 0 && o < numMapTriggerObjects ? mapTriggerObjects[o].trigger : -1;
    if (src >= numMapTriggers) {
        src = -1;
    }
    if (src >= 0) {
        G_FlashTrigger(src, 0);
    }
    FX_Teleport(pl.x, pl.y, false, 1.0f, 1.0f);
    pl.teleportInPending = 1;
    if (pl.timers[TIMER_MAGNETIZE] > gameClocks[CLOCK_PLAYER]) {
        pl.timers[TIMER_MAGNETIZE] = gameClocks[CLOCK_PLAYER];
    }
    const Trigger& d = mapTriggers[dst];
    // An exit leaves the player's position alone and hands over to the trigger.
    if (d.type == TRIGGER_EXIT) {
        Vec2 at = {pl.x, pl.y};
        Snd_PlaySampleAtPoint(at, SND_WORLD_TELEPORT, false, false, false);
        pl.timers[TIMER_APPEAR] = world + 1000;
        pl.onGround = 0;
        G_FireTrigger(dst, src, p);
        return true;
    }
    G_FlashTrigger(dst, 0);
    pl.velocityX = pl.velocityY = 0.0f;
    pl.onGround = 0;
    pl.x = TriggerCentre(d).x;
    pl.y = (float)d.yMin + 1.25f * pl.width;
    Snd_PlaySample(SND_WORLD_TELEPORT_FOCUS, 0, 1.0f, 0);
    pl.timers[TIMER_APPEAR] = world + 500;
    // The drones copy the player's position, so this has to follow the move above.
    if (playerStates[p].droneCount > 0 && FarApart(src, dst)) {
        G_MoveFollowersToPlayer(p, src, dst);
    }
    return false;
}

void G_MoveFollowersToPlayer(int32_t p, int32_t s, int32_t dst) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS || playerStates[p].droneCount <= 0 || !FarApart(s, dst)) {
        return;
    }
    uint32_t world = gameClocks[CLOCK_WORLD];
    const Entity& pl = players[p];
    int32_t ref = p == 0 ? ENTITY_PLAYER1 : ENTITY_PLAYER2;
    bool teleport = mapTriggers[dst].type == TRIGGER_TELEPORT;
    for (int32_t k = 0; k < numEntities; k++) {
        Entity& e = entities[k];
        if (e.owner != ref || !G_DefOf(e).flags[DF_AI_DRONE]) {
            continue;
        }
        e.x = pl.x;
        e.y = pl.y;
        e.velocityX = e.velocityY = 0.0f;
        if (teleport) {
            // It reappears after the player.
            e.teleportInPending = 1;
            e.timers[TIMER_APPEAR] = e.timers[TIMER_WALK_OUT] = world + 500;
            e.timers[TIMER_NUMB] = e.timers[TIMER_FIRST] = world + 1500;
        } else {
            e.x += (float)(G_RandomInt(63) - 32);
            e.y += (float)(42 + G_RandomInt(31));
            // Away from teleports the drones wait out the player's own door hold, which must be
            // set before this call. Their numb timer runs 1000 ms longer: a hold until 5000 gives
            // 6000.
            e.timers[TIMER_DOOR_HOLD] = e.timers[TIMER_WALK_OUT] = pl.timers[TIMER_DOOR_HOLD];
            e.timers[TIMER_NUMB] = e.timers[TIMER_FIRST] = pl.timers[TIMER_DOOR_HOLD] + 1000;
            e.spawnTrigger = pl.spawnTrigger;
        }
    }
}

PLIXO_GAME_END
