// Placeholders for game functions whose real versions are not built yet.
// Each one goes when its real function lands.
#include "effects/effects.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg.h"
#include "platform/gl.h"
#include "platform/os/os.h"
#include "platform/script.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/text.h"
#include "world/map.h"
#include "world/theme.h"

int32_t playerFavourites[2][2] = {{3, 9}, {3, 9}};

void G_PlayerMouseAim(bool) {}

// --- Called by the tick and the movement step -----------------------------
// Each stands in for a later part of the game and does the least that
// keeps a level running.

// Entry, control and status of the players: they stand still.
void G_PlayerEnterLevel(int32_t) {}
void G_PlayerThink(int32_t) {}
bool G_AnyPlayerActive() {
    return G_EntityCanAct(players[0]) || (numPlayers > 1 && !seqActive && G_EntityCanAct(players[1]));
}
// Cheats and power-ups.
void G_CheatGive(int32_t) {}
// Damage hurts only the players, at most once per 250 ms; -1 heals by 1.
void G_DamageEntity(int32_t target, int32_t, int32_t, Vec2, int32_t amount, bool, bool, bool, bool) {
    if (target != ENTITY_PLAYER1 && target != ENTITY_PLAYER2) {
        return;
    }
    Entity& p = players[target == ENTITY_PLAYER1 ? 0 : 1];
    if (p.health <= 0 || p.timers[5] > gameClocks[1]) {
        return;
    }
    p.timers[5] = gameClocks[1] + 250;
    p.health += amount == -1 ? 1 : -amount;
}
// A death starts by marking the entity dying and finishes by removing it,
// without effects, corpses or drops.
void G_StartDeath(int32_t index, bool) {
    if (index >= 0 && index < numEntities) {
        entities[index].dying = 1;
    }
}
void G_DyingEffects(int32_t) {}
void G_FinishDeath(int32_t index) {
    if (index >= 0 && index < numEntities && entities[index].bossRefresh &&
        G_EntityDef(entities[index]).thinkKind == AI_ITEM) {
        G_PickUpItem(entities[index], entities[index].damageSource == 1 ? 1 : 0);
    }
    G_DeleteEntity(index);
}
// Entities do not think yet: enemies that walk walk on where they face,
// items are taken by the player that touches them and transforms run on
// their timer.
void G_EntityThink(int32_t index, bool playersDown) {
    if (index < 0 || index >= numEntities || !G_ValidDef(entities[index].def)) {
        return;
    }
    {
        Entity& e = entities[index];
        if (!e.transformPending) {
            e = G_StartTransformTimer(e);
        } else if (e.timers[35] <= G_EntityClock(e) && !e.blocked) {
            e = G_ApplyTransform(e, index);
        }
    }
    int32_t kind = entityDefs[entities[index].def].thinkKind;
    if (kind == AI_ITEM && !playersDown && !entities[index].dying) {
        for (int32_t p = 0; p < numPlayers && p < ENTITY_MAX_PLAYERS; p++) {
            if (players[p].health > 0 && G_EntitiesTouch(entities[index], players[p], false, false)) {
                entities[index].bossRefresh = 1;
                entities[index].damageSource = p;
                G_StartDeath(index, true);
                return;
            }
        }
    }
    bool enemy = kind == AI_ZOMBIE || kind == AI_FOLLOW || kind == AI_WANDER;
    if (enemy && entities[index].moveType == MOVE_WALK && entities[index].speed > 0.0f) {
        entities[index].mayMove = 1;
    }
}
void G_PushEntities(float, float, const Entity&, float, int32_t, int32_t, int32_t) {}
// No forcewall is ever down.
bool G_LinedefOpen(int32_t) {
    return false;
}

// What a game carries from level to level; the tick, the items and the
// weapons will own these.
int32_t gameSkill = 0;
int32_t gameKills = 0;
int32_t gameKillStreak = 0;
uint32_t gameTimerEnd = 0;
uint32_t gameTimerLeft = 0;

// The players' state records and followers and the weapon management do
// nothing yet.
void G_ResetPlayerStates() {}
void G_SpawnFollowers() {}
void G_SwitchToBestWeapon(int32_t, bool) {}
void G_SetWeaponsSeen(int32_t) {}
void G_RefillDefaultAmmo(int32_t) {}

Entity G_ApplyWeaponResponse(Entity e, bool) {
    return e;
}

// --- Called by the status tick, the trigger contact, the items and the ---
// --- fodder spawner ---------------------------------------------------------

// The moving state of the movement intents: never moving.
bool G_EntityMoving(const Entity&) {
    return false;
}
Entity G_MarkMoving(Entity e) {
    return e;
}
// The co-op revival does not happen yet.
void G_RespawnPlayer(int32_t, bool) {}
// A player stat change without its HUD blink.
void G_PlayerStat(int32_t player, int32_t stat, int32_t delta, bool blinkOnly) {
    if (blinkOnly || player < 0 || player >= ENTITY_MAX_PLAYERS || stat < 0 || stat > 20 || stat == 10) {
        return;
    }
    int32_t* field = G_PlayerStatField(&players[player], stat);
    if (field) {
        *field += delta;
    }
}
// Only player 1 is ever the nearer one.
bool G_PlayerTwoNearer(float, float, bool) {
    return false;
}
// Found weapons are not switched to.
void G_AutoSwitchWeapon(int32_t, int32_t) {}
// The launch places the definition's template at the point, owned by o.
void G_LaunchEntity(const Entity&, int32_t o, int32_t d, int32_t, Vec2 point, float angle, uint8_t, uint8_t,
                    uint8_t) {
    if (numEntities >= ENTITY_MAX || d < 1 || d >= numEntityDefs) {
        return;
    }
    Entity e = G_PrepareEntity(entityTemplates[d], false);
    e.def = d;
    e.owner = o;
    e.x = point.x;
    e.y = point.y;
    e.angle = angle;
    e.awake = 1;
    entities[numEntities++] = e;
}
