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

// --- Called by the trigger, damage and death code ----------------------------

void G_EntityAttack(int32_t) {}

// Stand in for the player code: a stat change without its HUD blink, a
// respawn that restores health for a life, the nearer-player test and a
// trigger contact that fires the touch triggers a player stands in.
void G_PlayerStat(int32_t player, int32_t stat, int32_t delta, bool blinkOnly) {
    if (player < 0 || player >= ENTITY_MAX_PLAYERS || blinkOnly) {
        return;
    }
    Entity* p = &players[player];
    int32_t* stats[] = {&p->health, &players[0].lives, &p->overdose, &p->invulnerable, &p->speedUp, &players[0].keys,
                        &p->quad, &p->freeLoad, &p->akimbo, &p->grenades, &p->weaponSlot};
    if (stat >= 0 && stat < 11 && stat != 10) {
        *stats[stat] += delta;
    } else if (stat >= 11 && stat < 11 + ENTITY_AMMO_SLOTS) {
        p->ammo[stat - 11] += delta;
    }
}
void G_SwapGadget(int32_t) {}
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
void G_RespawnPlayer(int32_t player, bool) {
    if (player < 0 || player >= ENTITY_MAX_PLAYERS) {
        return;
    }
    players[player].health = G_StartHealth(players[player].def);
    players[0].lives -= 1;
}
bool G_PlayerTwoNearer(float x, float y, bool ignoreY) {
    if (seqActive || numPlayers < 2 || !G_EntityCanAct(players[1])) {
        return false;
    }
    if (!G_EntityCanAct(players[0])) {
        return true;
    }
    float y1 = ignoreY ? 0.0f : players[0].y;
    float y2 = ignoreY ? 0.0f : players[1].y;
    float py = ignoreY ? 0.0f : y;
    return G_Distance(x, py, players[0].x, y1) > G_Distance(x, py, players[1].x, y2);
}
float G_NearestPlayerDistance(float x, float y, bool ignoreY) {
    return G_Distance(players[0].x, ignoreY ? 0.0f : players[0].y, x, ignoreY ? 0.0f : y);
}
bool G_EntityPlayerTwo(const Entity&) {
    return false;
}
void G_GiveDronesToOtherPlayer(int32_t) {}

// Stand in for the items: points add up without extra lives, a given item
// lands on the player's stat at once, and a picked item gives its health.
void G_AddScore(int32_t points) {
    gameScore += points;
}
void G_GiveItem(int32_t player, int32_t itemClass, int32_t, bool, bool) {
    if (player < 0 || player >= ENTITY_MAX_PLAYERS) {
        return;
    }
    Entity& p = players[player];
    switch (itemClass) {
        case 0: p.health += 25; break;
        case 1: players[0].lives += 1; break;
        case 6: p.quad += 1; break;
        case 7: p.freeLoad += 1; break;
        default: break;
    }
}
void G_PickUpItem(const Entity& item, int32_t player) {
    if (player < 0 || player >= ENTITY_MAX_PLAYERS || item.health <= 0) {
        return;
    }
    Entity& p = players[player];
    int32_t most = G_ValidDef(p.def) ? entityDefs[p.def].values[DV_S_HEALTH] : 100;
    if (p.health < most) {
        p.health = G_ClampInt(p.health + item.health, 0, most);
    }
}

// Stand in for the transforms: no timed transform is armed, and a change
// takes the new template where the entity stands.
Entity G_StartTransformTimer(Entity e) {
    return e;
}
Entity G_TransformEntity(Entity e, const Entity& newTemplate, bool) {
    Entity n = newTemplate;
    n.x = e.x;
    n.y = e.y;
    n.spawnY = e.spawnY;
    n.facing = e.facing;
    n.visColumn = e.visColumn;
    n.onGround = e.onGround;
    n.groundLinedef = e.groundLinedef;
    n.owner = e.owner;
    n.parent = e.parent;
    n.uniqueId = e.uniqueId;
    n.awake = e.awake;
    return n;
}
Entity G_ApplyTransform(Entity e, int32_t) {
    int32_t t = G_DefOf(e).transformDef;
    return G_ValidDef(t) ? G_TransformEntity(e, entityTemplates[t], true) : e;
}

// Stands in for the assists: none is called.
void G_SummonAssist(int32_t) {}
// --- Called by entity drawing ----------------------------------------------

// Players keep their pose in a camera focus.
void G_PlayerFocusPose(Entity*) {}
void G_PlayerRestorePose(Entity*) {}
// The muzzle is the entity's point; no kick.
Vec2 G_WeaponMuzzlePoint(const Entity& e, int32_t, float, int32_t, bool) {
    return {e.x, e.y};
}
float G_RecoilOffset(const Entity&, int32_t, int32_t, bool) {
    return 0.0f;
}

// --- Called by the trigger-object drawing ----------------------------------

// Constant entity effects come with their own code: until then an embedded
// entity keeps its record as it was.
Entity G_UpdateEntityEffects(Entity e, bool) {
    return e;
}
