// The first game's end of an entity: its last sounds, the objective count,
// the item it gives the player, the level end, and its deletion or death
// jump.
#include <cstdint>
#include <cstdio>

#include "effects/effects.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// G_FinishEntity ends one entity in two stages: Finish runs the sounds, kill effects, pick-up
// gifts and level or objective changes, then the record is deleted or turned into a lingering
// body. True means the entity was deleted, so its index now belongs to the one after it; false
// means nothing was removed. deathHandled marks a body whose first stage has run, so a later call
// goes straight to the deletion.
PLIXO_GAME_BEGIN

namespace {

// A stamp a power-up's seconds (from a script) after from; the end of the
// clock's range rather than a wrap to a stamp already past.
uint32_t SecondsAfter(uint32_t from, int32_t seconds) {
    // Negative seconds count as 0. The sum needs 64 bits: 4294960000 plus 10 seconds is
    // 4294970000, above the 32-bit limit of 4294967295, so the limit is returned.
    uint64_t end = (uint64_t)from + (uint64_t)G_ClampInt(seconds, 0, INT32_MAX) * 1000u;
    return end > UINT32_MAX ? UINT32_MAX : (uint32_t)end;
}

void PickUp(const Entity& e, const EntityDef& d) {
    Entity& p = players[0];
    uint32_t real = gameClocks[CLOCK_REAL];
    // Read before the stat loop below, which can change the player's record.
    bool firstDual = p.akimbo < 1 && e.akimbo > 0;
    if (e.overdose > 0) {
        G_GiveOverdose(e.overdose);
    }
    if (e.invulnerable > 0) {
        G_GiveInvulnerability(e.invulnerable);
    }
    if (e.speedUp > 0) {
        if (p.timers[TIMER_SPEEDUP] > real) {
            // A speed-up still running is extended and its remaining whole seconds are also given
            // as overdose. With 7500 ms left, a 10 second pick-up gives 7 to overdose and puts the
            // end 17500 ms from now, before G_PowerUpEnd adjusts it.
            G_GiveOverdose((int32_t)((p.timers[TIMER_SPEEDUP] - real) / 1000));
            p.timers[TIMER_SPEEDUP] = SecondsAfter(p.timers[TIMER_SPEEDUP], e.speedUp);
        } else {
            p.timers[TIMER_SPEEDUP] = SecondsAfter(real, e.speedUp);
        }
        p.timers[TIMER_SPEEDUP] = G_PowerUpEnd(p.timers[TIMER_SPEEDUP], real);
    }
    if (e.quad > 0) {
        // Quad damage restarts from now instead of adding to time left.
        p.timers[TIMER_QUAD] = SecondsAfter(real, e.quad);
    }
    if (d.stats[STAT_S_SCORE] != 0) {
        G_AddScore(d.stats[STAT_S_SCORE]);
    }
    if (e.health > 0) {
        playerHealthTime = real + 1200;
    }
    if (d.flags[DEF_REVIVE]) {
        G_PlayerStat(0, 0);
        // Raises health to the definition's full value but never lowers a higher one.
        p.health = p.health > G_DefOf(p).stats[STAT_S_HEALTH] ? p.health : G_DefOf(p).stats[STAT_S_HEALTH];
    }
    // A copy, because G_PlayerStatField hands out a writable pointer; the same k then picks the
    // matching field in item and player.
    Entity item = e;
    for (int32_t k = 0; k < PLAYER_STATS; k++) {
        int32_t given = *G_PlayerStatField(&item, k);
        if (k == PLAYER_STAT_SLOT || k == PLAYER_STAT_AMMO || given <= 0) {
            continue;
        }
        G_PlayerStat(k, 0);
        int32_t& have = *G_PlayerStatField(&p, k);
        // Below skill 0 a count of 20 becomes 25; stat 0 and AI_AMMO_ALL definitions keep the
        // plain count.
        int32_t add = (gameSkill < 0 && k != 0 && !d.flags[DEF_AI_AMMO_ALL]) ? G_FloatToInt(1.25f * (float)given) : given;
        // Taken in 64 bits: a script's count near the i32 limit must not
        // wrap the sum below zero (a health pick-up that kills).
        have = G_ClampInt(G_SaturateInt((int64_t)have + add), 0, PLAYER_STAT_MAX);
        if (k >= 11) {
            G_WeaponPickup(k - 10);
        }
    }
    if (firstDual) {
        p.weaponSwitchPending = 1;
        G_RefillDefaultAmmo();
    }
    if (p.health > 100) {
        // Uses the pick-up's whole health, not just the part above 100: 50 gives about 35. An item
        // with its own overdose has already given it above.
        if (e.overdose == 0 && e.health > 0) {
            G_GiveOverdose(G_FloatToInt((float)e.health * 0.7f));
        }
        if (p.health > PLAYER_OVERHEAL_MAX) {
            p.health = PLAYER_OVERHEAL_MAX;
        }
    }
    if (d.flags[DEF_AI_EXPO] && sysChallengesOn) {
        challengeState.ite += 1;
        // phaReached latches, so the notice comes once, at the hundredth pick-up.
        if (challengeState.phaReached == 0 && challengeState.ite > 99) {
            challengeState.phaReached = 1;
            GUI_NotifyCheckpoint("_x_pha", 1);
        }
    }
}

void FinalSounds(const Entity& e, const EntityDef& d) {
    int32_t think = d.stats[STAT_THINK];
    if (!(think == AI_ITEM && !e.pickedUp) && !e.fxNoSound) {
        int32_t sample = e.pickedUp && d.stats[STAT_AI_AMMO_PICKUP] > 0 ? d.samples[S_WAKE] : d.samples[S_DIE];
        Snd_PlaySampleAtPoint(Vec2{e.x, e.y}, sample, d.flags[DEF_AI_ACID] != 0, d.flags[DEF_FX_GLOBAL_AUDIO] != 0);
    }
    if (e.attackerIndex >= 0 && e.tumbling) {
        Snd_PlaySampleAtPoint(Vec2{e.x, e.y}, e.removalSample, false, false);
    }
}

// Steps 2 to 9 for an entity not yet handled; false when a finale's
// sequence took over and the entity stays.
bool Finish(int32_t i, const EntityDef& d) {
    Entity e = entities[i];
    int32_t think = d.stats[STAT_THINK];
    FinalSounds(e, d);
    // The count drops only at the end of this function, so with 3 left the text says 2, and the
    // last objective shows none.
    if (d.flags[DEF_OBJECTIVE] && mapObjectivesLeft > 1) {
        char text[64];
        snprintf(text, sizeof(text), "%d more to go!", mapObjectivesLeft - 1);
        G_ShowMessage(text);
        Snd_PlayVoiceover(gameVoExtra);
    }
    if (think == AI_ITEM || !e.pickedUp || d.stats[STAT_AI_AMMO_PICKUP] < 1) {
        G_KillEntity(e, i, !e.noRemains);
    }
    if (e.splashAmount == 0 && think == AI_MISSILE && !e.fxDisable && e.health < 0) {
        FX_BloodBurst(e.visColumn, e.x, e.y, e.velX < 0.0f);
        G_RadiusDamage(Vec2{e.x, e.y}, 0.0f);
    }
    if (think == AI_ITEM && e.pickedUp) {
        PickUp(e, d);
    }
    if (d.flags[DEF_AI_ENDING] && players[0].health > 0) {
        if (gameFinaleDone == 1) {
            G_PlayLevelSequence();
            return false;
        }
        mapEndTime = gameClocks[CLOCK_REAL] + 500;
        mapEndRequest = 1;
    }
    if (d.stats[STAT_S_VOICEOVER] >= 0 && e.pickedUp && (think == AI_ITEM || d.stats[STAT_AI_AMMO_PICKUP] > 0)) {
        Snd_PlayVoiceover(d.stats[STAT_S_VOICEOVER]);
    }
    if (d.flags[DEF_OBJECTIVE]) {
        G_PlayerStat(20, 0);
        mapObjectivesLeft -= 1;
    }
    return true;
}

}  // namespace

bool G_FinishEntity(int32_t i) {
    if (i < 0 || i >= numEntities) {
        return false;
    }
    const EntityDef& d = G_DefOf(entities[i]);
    if (!entities[i].deathHandled && !Finish(i, d)) {
        return false;
    }
    Entity& e = entities[i];
    if (!e.deathJump) {
        // The deletion moves later entities down, so e must not be used after it.
        G_DeleteEntity(i);
        return true;
    }
    uint32_t world = gameClocks[CLOCK_WORLD];
    e.deathHandled = 1;
    e.fxDisable = 1;
    e.deathJump = 0;
    e.width = e.height = 0.0f;
    e.timers[TIMER_NUMB] = e.timers[TIMER_LIFE] = world + 2500;
    // Only a body on the ground gets the push; one in the air keeps its velocity.
    if (e.onGround) {
        e.onGround = 0;
        e.velY += 5.0f * G_CurrentTheme().gravity;
    }
    return false;
}

PLIXO_GAME_END
