// Placeholders for game functions whose real versions are not built yet.
// Each one goes when its real function lands.
#include "effects/effects.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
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

void G_MeasureEntity(int32_t) {}
void G_AttachToParent(int32_t) {}

// --- Called by the tick and the movement step -----------------------------
// Each stands in for a later part of the game and does the least that
// keeps a level running.

uint32_t gamePickupLockTime = 0;

// No definition loads on demand yet.
void G_PropagateDynamicFlags(int32_t) {}
// Entry, control and status of the players: they stand still.
void G_PlayerEnterLevel(int32_t) {}
void G_PlayerThink(int32_t) {}
void G_PlayerStatusTick(int32_t) {}
bool G_AnyPlayerActive() {
    return G_EntityCanAct(players[0]) || (numPlayers > 1 && !seqActive && G_EntityCanAct(players[1]));
}
// Cheats and power-ups.
void G_CheatGive(int32_t) {}
void G_StartOverdose(int32_t) {}
void G_StartInvulnerability(int32_t) {}
// Damage does not hurt yet.
void G_DamageEntity(int32_t, int32_t, int32_t, Vec2, int32_t, bool, bool, bool, bool) {}
// A death starts by marking the entity dying and finishes by removing it,
// without effects, corpses or drops.
void G_StartDeath(int32_t index, bool) {
    if (index >= 0 && index < numEntities) {
        entities[index].dying = 1;
    }
}
void G_DyingEffects(int32_t) {}
void G_FinishDeath(int32_t index) {
    G_DeleteEntity(index);
}
// Entities do not think yet: enemies that walk walk on where they face.
void G_EntityThink(int32_t index, bool) {
    if (index < 0 || index >= numEntities || !G_ValidDef(entities[index].def)) {
        return;
    }
    int32_t kind = entityDefs[entities[index].def].thinkKind;
    bool enemy = kind == AI_ZOMBIE || kind == AI_FOLLOW || kind == AI_WANDER;
    if (enemy && entities[index].moveType == MOVE_WALK && entities[index].speed > 0.0f) {
        entities[index].mayMove = 1;
    }
}
void G_SpawnCannonFodder() {}
void G_PushEntities(float, float, const Entity&, float, int32_t, int32_t, int32_t) {}
// No forcewall is ever down.
bool G_LinedefOpen(int32_t) {
    return false;
}

// What a game carries from level to level; the tick, the items and the
// weapons will own these.
int32_t gameSkill = 0;
int32_t gameScore = 0;
int32_t gameKills = 0;
int32_t gameKillStreak = 0;
uint32_t gameTimerEnd = 0;
uint32_t gameTimerLeft = 0;
Entity playerGadget = G_DefaultEntity();

// The players' state records and followers, the weapon management and the
// on-demand resources do nothing yet.
void G_ResetPlayerStates() {}
void G_SpawnFollowers() {}
void G_SwitchToBestWeapon(int32_t, bool) {}
void G_SetWeaponsSeen(int32_t) {}
void G_RefillDefaultAmmo(int32_t) {}
void G_ClearDynamicData() {}

Entity G_ApplyWeaponResponse(Entity e, bool) {
    return e;
}
void G_LoadDynamicData() {}

// Stands in for the transform code: the trigger carries the definition's
// template at its centre, keeping its facing.
void G_TriggerSetEntity(int32_t trigger, int32_t def, bool) {
    if (trigger < 0 || trigger >= MAP_MAX_TRIGGERS) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    t->number = def;
    if (!G_ValidDef(def)) {
        t->entity = G_DefaultEntity();
        return;
    }
    uint8_t facing = t->entity.facing;
    t->entity = G_PrepareEntity(entityTemplates[def], true);
    t->entity.facing = facing;
    t->entity.x = t->centerX;
    t->entity.y = t->centerY;
    t->entity.awake = 1;
}

// --- Called by the trigger code -------------------------------------------

// Stands in for the owner spawning: the definition's template is appended
// at the point, facing along the angle.
void G_LaunchEntity(const Entity&, int32_t, int32_t def, int32_t, Vec2 point, float angle, bool temporary, bool,
                    bool) {
    if (!G_ValidDef(def) || numEntities >= ENTITY_MAX) {
        return;
    }
    Entity e = G_PrepareEntity(entityTemplates[def], false);
    e.x = point.x;
    e.y = point.y;
    e.angle = angle;
    e.facing = angle < -90.0f || angle > 90.0f ? 1 : 0;
    e.temporary = temporary ? 1 : 0;
    e.awake = 1;
    e.visColumn = Map_VisColumn(e.x);
    entities[numEntities++] = e;
}
// Deaths, drops, area damage and the destruction count have no effect yet.
void G_KillEntity(const Entity&, int32_t, bool) {}
void G_DropItems(const Entity&, float, float, int32_t) {}
void G_CountDestruction() {}
void G_RadiusDamage(int32_t, Vec2, float, bool, bool, bool, bool) {}
void G_ActivateEntity(int32_t index) {
    if (index >= 0 && index < numEntities) {
        entities[index].awake = 1;
    }
}
void G_EntityAttack(int32_t) {}
// Transforms do not run yet.
Entity G_StartTransformTimer(Entity e) {
    return e;
}
Entity G_TransformEntity(Entity e, const Entity&, bool) {
    return e;
}
// Score and stats add up without the HUD.
void G_AddScore(int32_t points) {
    gameScore += points;
}
void G_PlayerStat(int32_t player, int32_t stat, int32_t delta, bool blinkOnly) {
    if (player < 0 || player >= ENTITY_MAX_PLAYERS || blinkOnly) {
        return;
    }
    Entity* p = &players[player];
    int32_t* stats[] = {&p->health, &p->lives, &p->overdose, &p->invulnerable, &p->speedUp, &players[0].keys,
                        &p->quad, &p->freeLoad, &p->akimbo, &p->grenades, &p->weaponSlot};
    if (stat >= 0 && stat < 11 && stat != 10) {
        *stats[stat] += delta;
    } else if (stat >= 11 && stat < 11 + ENTITY_AMMO_SLOTS) {
        p->ammo[stat - 11] += delta;
    }
}
void G_SwapGadget(int32_t) {}
// Stands in for the players' trigger contact: a player standing in a
// trigger that fires on touch fires it.
void G_PlayerTouchTriggers(int32_t player) {
    if (player < 0 || player >= numPlayers || player >= ENTITY_MAX_PLAYERS || players[player].health <= 0) {
        return;
    }
    const Entity& p = players[player];
    for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
        const Trigger& t = mapTriggers[i];
        bool touch = t.type == TRIGGER_ALWAYS || t.type == TRIGGER_FIELD || t.type == TRIGGER_GHOST ||
                     t.type == TRIGGER_DELAY || t.type == TRIGGER_ROTAWAY || t.type == TRIGGER_THEME ||
                     t.type == TRIGGER_PLAYER || (t.type == TRIGGER_EXIT && t.extra == 0);
        if (touch && t.state == TRIGGER_STATE_ON && G_PointInTrigger(p.x, p.y, i)) {
            G_FireTrigger(i, -1, player);
        }
    }
}
// Player 1 alone counts until the player code lands.
bool G_PlayerTwoNearer(float, float, bool) {
    return false;
}
float G_NearestPlayerDistance(float x, float y, bool ignoreY) {
    return G_Distance(players[0].x, ignoreY ? 0.0f : players[0].y, x, ignoreY ? 0.0f : y);
}
bool G_TeleportPlayer(int32_t, int32_t, int32_t) {
    return false;
}
void G_MoveFollowersToPlayer(int32_t, int32_t, int32_t) {}
