// The per-tick update of every entity and of the players, and game over.
#include <cstdio>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/entity_grid.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

int32_t entityBehindList[ENTITY_BEHIND_MAX];
int32_t numEntityBehind = 0;
int32_t gameUseCandidate = -1;

namespace {

// Attachments to update; most entities have none, and a record is large.
bool HasObjects(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    return d.objectCounts[0] > 0 || d.objectCounts[1] > 0;
}

// Game over: every playing player is dead. Returns playersDown.
bool UpdateGameOver() {
    G_PlayerStatusTick(0);
    if (numPlayers > 1) {
        G_PlayerStatusTick(1);
    }
    bool allDead = players[0].health < 1 && (numPlayers < 2 || players[1].health < 1);
    if (!allDead) {
        gameOver = 0;
        return !G_AnyPlayerActive();
    }
    gameOver = 1;
    if (gameClocks[CLOCK_REAL] > gameOverTime) {
        char name[32];
        snprintf(name, sizeof(name), "gameover_%s", numPlayers > 1 ? "coop" : "sp");
        Seq_Load(name);
    }
    return true;
}

// Liquid and gas damage of an entity standing in them.
void EnvironmentDamage(int32_t i) {
    const Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    Vec2 at = {e.x, e.y};
    if (e.inWater && e.liquidTrigger >= 0 && e.liquidTrigger < numMapTriggers && !d.flags[DF_AI_BOSS] &&
        !d.flags[DF_AI_FINALE]) {
        int32_t k = Map_LiquidKind(mapTriggers[e.liquidTrigger]);
        if (k > LIQUID_MUD) {
            G_DamageEntity(i, -1, -1, at, k == LIQUID_CLONE ? -1 : 5, true, false, true, false);
        }
    }
    if (i >= numEntities) {
        return;
    }
    const Entity& g = entities[i];
    if (g.gasTrigger >= 0 && g.gasTrigger < numMapTriggers && mapTriggers[g.gasTrigger].extra > 0 && g.damageMode > 1 &&
        G_DefOf(g).flags[DF_TAKEDAMAGE_BLEED] && G_TriggerFade(g.gasTrigger) >= 0.5f) {
        Vec2 gat = {g.x, g.y};
        G_DamageEntity(i, -1, -1, gat, 5, true, false, true, false);
    }
}

bool OnDeathPath(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (e.health < 1 && e.damageMode != TAKEDAMAGE_NONE) {
        return true;
    }
    if (e.dying) {
        return true;
    }
    if (e.expiring && e.timers[TIMER_TEMPMISSILE] < world) {
        return true;
    }
    return d.flags[DF_AI_AMMOLIFE] && e.ammoLife < 1 && e.timers[TIMER_FIRST] <= world;
}

// A death that plays its dying effects for a while before it finishes.
bool DeathDelayed(const EntityDef& d) {
    return d.values[DV_AI_DEATH_DELAY] > 0 || d.flags[DF_AI_FINALE];
}

// The parts of a record that a death finish changes; equal parts mean the
// finish left the entity as it was.
bool SameEntity(const Entity& a, const Entity& b) {
    return a.def == b.def && a.uniqueId == b.uniqueId && a.health == b.health && a.dying == b.dying &&
           a.deathJump == b.deathJump && a.disabled == b.disabled && a.expiring == b.expiring &&
           a.timers[TIMER_FIRST] == b.timers[TIMER_FIRST] &&
           a.timers[TIMER_TEMPMISSILE] == b.timers[TIMER_TEMPMISSILE] && a.x == b.x && a.y == b.y;
}

// The death path of entity i. Returns true when the walk goes on with the
// next index, false when index i must be looked at again: the entity was
// removed and the next one moved into its place, or it was changed in place
// (corpse, transformation, death jump). A finish that changed nothing is
// not looked at again, so a death that cannot finish cannot hold up the
// tick.
bool RunDeath(int32_t i) {
    const EntityDef& d = G_DefOf(entities[i]);
    if (!entities[i].dying && !d.flags[DF_AI_DEATHJUMP_NULL] && !d.flags[DF_AI_ASSIST]) {
        G_StartDeath(i, entities[i].lives < 1);
        if (i >= numEntities) {
            return false;
        }
    }
    const EntityDef& dd = G_DefOf(entities[i]);
    if (DeathDelayed(dd) && entities[i].timers[TIMER_FIRST] > G_EntityClock(entities[i])) {
        G_AddToBehindList(i);
        G_DyingEffects(i);
        if (i >= numEntities) {
            return false;
        }
        if (G_DefOf(entities[i]).thinkKind == AI_CONSTANT && entities[i].parent >= 0) {
            G_EntityThink(i, true);
            if (i >= numEntities) {
                return false;
            }
        }
        G_UpdateEntityObjectsInPlace(entities[i], false, false);
        return true;
    }
    Entity& e = entities[i];
    if (dd.flags[DF_AI_DEATHJUMP_NULL] && e.expiring && e.timers[TIMER_TEMPMISSILE] < gameClocks[CLOCK_WORLD] && e.health > 0) {
        e.disabled = 1;
        e.noSound = 1;
        e.noCorpse = 1;
        e.deathJump = 1;
        e.damageSource = -1;
    }
    G_UpdateEntityObjectsInPlace(entities[i], false, false);
    Entity before = entities[i];
    int32_t countBefore = numEntities;
    G_FinishDeath(i);
    bool unchanged = numEntities == countBefore && i < numEntities && SameEntity(before, entities[i]);
    return unchanged;
}

// Whether the blower at i, not on its death path when its think began,
// burst in that think on what it touched. Its death then finishes in the
// same tick, where it touched: left for the next tick, it would first move
// on a tick's flight past the body and burst there.
bool BurstInThink(int32_t i) {
    if (i >= numEntities) {
        return false;
    }
    const Entity& e = entities[i];
    return e.attackKind == AI_BLOW && e.dying && !DeathDelayed(G_DefOf(e));
}

// A blower that met a wall or a floor in its move bursts on a body it
// passed on its way there, where it touched it: in a long tick a fast shot
// passes a body standing before a wall and would burst at the wall behind,
// sparing it.
void BodyBeforeTheWall(int32_t i, float fromX, float fromY, bool wasDying) {
    const Entity& e = entities[i];
    if (!wasDying && e.dying && G_BlowerSeeksBodies(e)) {
        G_EntityBlowContactAlong(i, e.x - fromX, e.y - fromY);
    }
}

void PlayerPrompts() {
    for (int32_t p = 0; p < numPlayers && p < ENTITY_MAX_PLAYERS; p++) {
        int32_t target = playerStates[p].touchedPickup;
        if (target < 0 && gameUseCandidate >= 0 && gamePickupLockTime <= gameClocks[CLOCK_REAL]) {
            target = gameUseCandidate;
        }
        if (target >= 0 && target < numEntities) {
            const Entity& e = entities[target];
            G_SetUsePrompt(p, (int32_t)(e.x - e.width), (int32_t)(e.y - e.width), (int32_t)(e.x + e.width),
                           (int32_t)G_EntityTop(e), -e.def);
        } else if (playerStates[p].promptTrigger >= 0) {
            G_SetUsePromptTrigger(p, playerStates[p].promptTrigger);
        }
    }
}

}  // namespace

void G_AddToBehindList(int32_t index) {
    if (index < 0 || index >= numEntities) {
        return;
    }
    const Entity& e = entities[index];
    if (!G_EntityDrawnBehind(e) && !G_DefOf(e).flags[DF_FX_RENDERFIRST]) {
        return;
    }
    // Frames that tick without drawing never empty the list.
    if (numEntityBehind >= ENTITY_BEHIND_MAX) {
        return;
    }
    entityBehindList[numEntityBehind++] = index;
}

void G_RunEntities() {
    // Triggers, editors and loads move entities between ticks: the first
    // shot of the tick files the table afresh.
    G_InvalidateEntityGrid();
    G_UpdateTriggers();
    bool playersDown = false;
    if (!seqActive) {
        playersDown = UpdateGameOver();
    }
    players[0].lastShotId = players[1].lastShotId = 0;
    gameUseCandidate = -1;
    G_SpawnCannonFodder();

    for (int32_t i = 0; i < numEntities;) {
        // A sequence started by a death (an ending) clears the level.
        if (seqActive && numEntities == 0) {
            break;
        }
        Entity& e = entities[i];
        const EntityDef& d = G_DefOf(e);
        e.lastShotId = 0;
        if (!d.flags[DF_FX_MOVE_LOOP]) {
            bool conditionStops = G_EntityCondition(e, e) && !d.flags[DF_FX_KEEP_EFFECTS];
            e.moving = (e.blocked || conditionStops) ? 0 : 1;
        } else {
            e.moving = 0;
        }
        if (e.y < (float)mapBottom - 500.0f) {
            e.pickedUp = 1;
            e.disabled = 1;
            e.dying = 1;
        } else if (e.pickedUp && !G_InViewWindow(e.x, e.y)) {
            e.dying = 1;
        }
        EnvironmentDamage(i);
        if (i >= numEntities) {
            continue;
        }
        {
            const Entity& m = entities[i];
            const EntityDef& md = G_DefOf(m);
            bool still = (m.hidden && md.flags[DF_INVISIBLE]) || (m.attackKind == AI_BLOW && !m.awake);
            if (!still) {
                float fromX = m.x;
                float fromY = m.y;
                bool wasDying = m.dying != 0;
                G_MoveEntityInPlace(entities[i]);
                G_UpdateEntityCell(i);
                BodyBeforeTheWall(i, fromX, fromY, wasDying);
            }
        }
        bool dies = OnDeathPath(entities[i]);
        if (!dies) {
            G_AddToBehindList(i);
            G_EntityThink(i, playersDown);
            dies = BurstInThink(i);
        }
        if (dies) {
            bool next = RunDeath(i);
            G_UpdateEntityCell(i);
            if (next) {
                i++;
            }
            continue;
        }
        if (i < numEntities && HasObjects(entities[i])) {
            G_UpdateEntityObjectsInPlace(entities[i], false, false);
        }
        G_UpdateEntityCell(i);
        i++;
    }

    if (seqActive) {
        return;
    }
    for (int32_t p = 0; p < numPlayers && p < ENTITY_MAX_PLAYERS; p++) {
        if (players[p].health > 0) {
            float beforeX = players[p].x;
            G_MoveEntityInPlace(players[p]);
            G_StopBesideBodies(beforeX, players[p]);
            G_UpdateEntityObjectsInPlace(players[p], false, false);
        }
    }
    PlayerPrompts();
}

PLIXO_GAME_END
