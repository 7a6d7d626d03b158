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


void G_MeasureEntity(int32_t) {}
void G_AttachToParent(int32_t) {}

// --- Called by the tick and the movement step -----------------------------
// Each stands in for a later part of the game and does the least that
// keeps a level running.

uint32_t gamePickupLockTime = 0;

// No definition loads on demand yet.
void G_PropagateDynamicFlags(int32_t) {}
// The players' status tick.
void G_PlayerStatusTick(int32_t) {}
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

// The weapon management and the on-demand resources do nothing yet.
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

// --- Called by the player control ------------------------------------------
// Firing and weapon management: the player holds its weapon.
void G_FireWeapon(int32_t, int32_t, int32_t, bool, bool) {}
void G_EjectCasings(const Entity&, int32_t) {}
void G_PlayerFireWeapon(int32_t, int32_t) {}
void G_PlayerFireSecondGun(int32_t) {}
void G_ReloadDefaultWeapon(int32_t) {}
void G_CycleWeapon(int32_t, int32_t) {}
void G_SelectWeapon(int32_t, int32_t) {}
Entity G_ThrowItem(Entity e, int32_t) {
    return e;
}
// Carried items.
void G_UseCarriedItem(int32_t) {}
// Launching for an owner: nothing is launched.
void G_LaunchEntity(const Entity&, int32_t, int32_t, int32_t, Vec2, float, uint8_t, uint8_t, uint8_t) {}

// --- Called by the think -----------------------------------------------------
// Attacks: an entity that would attack fires its weapon, if it holds one.
void G_EntityAttack(int32_t index) {
    if (index >= 0 && index < numEntities) {
        entities[index].timers[0] = gameClocks[1] + (uint32_t)G_EntityDef(entities[index]).attackInterval;
    }
}
bool G_EntityAttackReady(int32_t index, float, bool force) {
    if (index < 0 || index >= numEntities) {
        return false;
    }
    const Entity& e = entities[index];
    return e.timers[0] <= gameClocks[1] && (force || e.aimLocked);
}
bool G_EntityBlowContact(int32_t) {
    return false;
}
// Waking sets the flag and nothing more.
void G_ActivateEntity(int32_t index) {
    if (index >= 0 && index < numEntities) {
        entities[index].awake = 1;
    }
}
// No transformation happens.
Entity G_ApplyTransform(Entity e, int32_t) {
    e.transformPending = 0;
    return e;
}
// No constant effects.
Entity G_UpdateEntityEffects(Entity e, bool) {
    return e;
}
// A living enemy that the player's drones may shoot at.
bool G_IsAimTarget(const Entity& e, int32_t j) {
    if (j < 0 || j >= numEntities || &entities[j] == &e) {
        return false;
    }
    const Entity& t = entities[j];
    int32_t kind = G_EntityDef(t).thinkKind;
    bool enemy = kind == AI_ZOMBIE || kind == AI_AIM || kind == AI_FOLLOW || kind == AI_CONSTANT;
    return enemy && t.health > 0 && !t.dying && !t.hidden && t.owner != ENTITY_PLAYER1 && t.owner != ENTITY_PLAYER2;
}
