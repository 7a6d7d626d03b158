// The first game's map clear: every map table emptied, the level's values,
// sounds and colours back to their start, and, between two levels, the
// player tidied.
#include <initializer_list>

#include "editor/editor.h"
#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/entity_grid.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

void ClearLevelValues() {
    numEntities = 0;
    G_InvalidateEntityGrid();
    gameBossSerial = 0;
    mapObjectivesLeft = 0;
    mapFodderList = 0;
    mapFodderSpeed = 10;
    sysStartRequest = 0;
    mapHasTitle = 0;
    gameFadeLevel = 0.0f;
    // A sequence's whole-view scale must not widen the next level's sky.
    viewInvScale = 1.0f;
    sndThemeVolume = 1.0f;
    sndOutdoorLevel = 1.0f;
    sndLastVoiceover = -1;
    sndPauseSong = 0;
    sndNoLoop = 0;
    Cfg_Set("snd_pausesong", 0, "");
}

void ClearTriggers() {
    for (int32_t i = 0; i < MAP_MAX_TRIGGERS; i++) {
        mapTriggerLinkedBy[i] = -1;
        Trigger& t = mapTriggers[i];
        t.type = -1;
        t = G_ClearTrigger(t);
        t.linkClass = LNK_NONE;
        t.width = t.height = 0;
        t.value[0] = 0;
    }
    numTriggerQueue = 0;
    G_ResetTriggerLoopReport();
    Map_ResetNameReports();
}

// Between two levels the player keeps a weapon only with ammunition for
// it, and between half and full health.
void TidyPlayer() {
    Entity& player = players[0];
    if (player.weaponSlot > 0 && player.weaponSlot < ENTITY_AMMO_SLOTS && player.ammo[player.weaponSlot] < 1) {
        G_CycleWeapon(-1, 0);
    }
    player.health = G_ClampInt(player.health, 50, 100);
    Snd_StopAll(false);
}

}  // namespace

void Map_Clear(bool resetLevelVars, bool forSequence, bool keepGraphics) {
    if (!keepGraphics) {
        GL_ClearLevelGraphics();
    }
    Sys_Printf("\t\t- Clearing map data");
    Sys_ForgetLevelReports();
    // A new level's first frame gets the whole of each pool of work.
    G_RefillWorkPools();
    ClearLevelValues();
    Map_EmptyLevelTables(keepGraphics);
    Map_ClearVisBlocks();
    for (Entity& e : entities) {
        e = G_DefaultEntity();
    }
    G_SetColor(glWorldColor, 1.0f, 1.0f, 1.0f);
    G_SetColor(glShadeColor, 1.0f, 1.0f, 1.0f);
    G_SetColor(glLayerColor, 1.0f, 1.0f, 1.0f);
    Snd_StopAllLoops();
    FX_ClearParticles();
    // No theme until the level names one; readers fall back on theme 0.
    themeCurrent = G_LevelThemeIndex("NULL");
    players[0].x = 0.0f;
    players[0].y = 0.0f;
    mapInterior = 0;
    ClearTriggers();
    if (!keepGraphics) {
        for (int32_t d = 0; d < ENTITY_MAX_DEFS; d++) {
            entityDefs[d].flags[DEF_PRELOADED] = 0;
        }
    }
    if (resetLevelVars) {
        Map_ResetLevelVariables(forSequence);
        Cfg_Set("map_scheme", 0, "NULL");
    }
    for (const char* name : {"map_nosave", "snd_noloop", "user_extras", "noreload"}) {
        Cfg_Set(name, 0, "");
    }
    Map_ForgetCuts();
    Map_ForgetKeptLines();
    if (!forSequence) {
        if (!editActive) {
            TidyPlayer();
        }
        seqActive = 0;
    }
    Entity& player = players[0];
    player.quad = player.speedUp = player.keys = player.overdose = player.invulnerable = 0;
    cameraX = 400;
    cameraY = forSequence ? 300 : 400;
    mapVisCurrentColumn = -200;
}

PLIXO_GAME_END
