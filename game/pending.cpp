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

// --- Called by entity drawing ----------------------------------------------

// Until transforms come, a transformed record is the template placed where
// the entity stands.
Entity G_TransformEntity(Entity e, Entity newTemplate, bool) {
    newTemplate.x = e.x;
    newTemplate.y = e.y;
    newTemplate.facing = e.facing;
    return newTemplate;
}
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
