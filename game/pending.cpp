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

// The game start-up with the steps whose parts exist so far: definitions,
// game scripts, graphics and sounds; then the start-up ends.
void G_Init() {
    Sys_Printf("Initializing the game...");
    Sys_Printf("\t- Reseting all variables");
    G_ResetDefinitions();
    G_ResetThemes(true);
    Script_LoadGameScripts();
    Sys_Printf("\t\t- Game summary:");
    GL_PrintTextureStats();
    gameClocks[0] = gameClocks[1] = gameClocks[2] = 0;
    FX_LoadEffects();
    GL_LoadGameGraphics();
    Snd_LoadSamples();
    G_InitTriggerTypes();
    sysBooting = 0;
    sysRealClock = OS_Milliseconds();
    GUI_StartNotice();
}

// Of the tick only the start request exists: a level on the command line
// starts a new game, otherwise a sequence plays. The request is taken once,
// even when what it starts cannot load.
void G_RunFrame() {
    if (sysStartRequest > 0) {
        int32_t request = sysStartRequest;
        sysStartRequest = 0;
        if (request == 1) {
            GUI_StartNewGame(1, false, false, true);
        } else {
            char name[CFG_STRING_LENGTH];
            Str_Copy(name, Cfg_GetString(request == 2 ? "map_sequence" : "user_seq_start"), sizeof(name));
            Seq_Load(name);
        }
        sysSkipSoundUpdate = 1;
    }
}
void G_RunPausedFrame() {}
void G_PlayerMouseAim(bool) {}

void G_MeasureEntity(int32_t) {}
void G_AttachToParent(int32_t) {}

// The tick that gathers these is not built yet; the frame reads and
// empties them.
uint8_t gameMonitorVisible = 0;
int32_t entityBehindList[ENTITY_MAX];
int32_t numEntityBehind = 0;

// What a game carries from level to level; the tick, the items and the
// weapons will own these.
int32_t gameSkill = 0;
int32_t gameScore = 0;
int32_t gameKills = 0;
int32_t gameKillStreak = 0;
uint32_t gameTimerEnd = 0;
uint32_t gameTimerLeft = 0;
int32_t gamePlayerDef = -1;
uint8_t gameLevelStartPending = 0;
Entity playerGadget = G_DefaultEntity();

// The level start, the players' state records and followers, the weapon
// management and the on-demand resources do nothing yet.
void G_StartLevel() {}
void G_ResetPlayerStates() {}
void G_SpawnFollowers() {}
void G_SwitchToBestWeapon(int32_t, bool) {}
void G_SetWeaponsSeen(int32_t) {}
void G_RefillDefaultAmmo(int32_t) {}
void G_ClearDynamicData() {}

// Stands in for the movement code's floor search: the nearest solid floor
// line under the entity, within 10000 units, and the entity on it.
Entity G_FindFloor(Entity e, bool allLinedefs) {
    if (e.width <= 0.0f) {
        return e;
    }
    int32_t best = -1;
    float bestDrop = 10001.0f;
    int32_t column = G_ClampInt(e.visColumn, 0, MAP_VIS_COLUMNS - 1);
    int32_t count = allLinedefs ? numMapLinedefs : mapVisBlocks[column].numLinedefs;
    for (int32_t k = 0; k < count && k < MAP_MAX_LINEDEFS; k++) {
        int32_t i = allLinedefs ? k : mapVisBlocks[column].linedefs[k];
        if (i >= numMapLinedefs) {
            continue;
        }
        const Linedef& l = mapLinedefs[i];
        int32_t style = mapLinedefFloors[i];
        bool passes = style >= 0 && style < numFloorStyles && floorStyles[style].passThrough;
        if (mapLinedefKinds[i] != 0 || l.open || l.vertical || passes || e.x < l.x1 || e.x > l.x2) {
            continue;
        }
        float drop = e.y - (l.y1 + (e.x - l.x1) * l.slope);
        if (drop >= 0.0f && drop < bestDrop) {
            best = i;
            bestDrop = drop;
        }
    }
    if (best < 0) {
        return e;
    }
    e.hasFloor = 1;
    e.onGround = 1;
    e.groundLinedef = best;
    e.spawnY = e.y;
    e.velocityY = 0.0f;
    e.y = e.y - bestDrop + e.width - 1.0f;
    return e;
}

Entity G_ApplyWeaponResponse(Entity e, bool) {
    return e;
}
void G_LoadDynamicData() {}
Entity G_UpdateEntityObjects(Entity e, bool, bool) {
    return e;
}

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
