// The level clear: every map table emptied, the level values and the
// level's configuration variables back to their start, the players tidied
// between two levels.
#include <cstring>

#include "editor/editor.h"
#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/entity_grid.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/theme.h"

// Brings the global level state back to an empty level through one entry point, Map_Clear. Counts
// and single values go first, then the records in the tables, then dynamic data and layers unless
// resources are kept. Configuration variables follow, and the players' weapons, health and
// power-ups come near the end. The helpers work on the game's globals, and the three flags of
// Map_Clear decide which of them run.
PLIXO_GAME_BEGIN

namespace {

// Zeroed counts already make the tables look empty to loops that stop at them, such as
// Map_LinedefNearPoint. The old records lie in their slots until ClearRecords wipes them.
void ClearLevelValues() {
    mapFodderSpeed = 10;
    mapGuide = 0;
    mapFodderList = 0;
    mapAssist = 0;
    mapInterior = 0;
    mapHasTitle = 0;
    numMapLinedefs = 0;
    numMapPolygons = 0;
    numMapFrontPolygons = 0;
    numMapTriggers = 0;
    numMapTriggerObjects = 0;
    numMapMultitaps = 0;
    numMapMessages = 0;
    numMapLiquidTriggers = 0;
    numEntities = 0;
    G_InvalidateEntityGrid();
    Map_ForgetLevelRecords();
    sysStartRequest = 0;
    numTriggerQueue = 0;
    G_ResetTriggerLoopReport();
    Map_ResetNameReports();
    mapFocusTrigger = -1;
    gameBossCounter = 0;
    for (int32_t& option : mapFodderOptions) {
        option = -1;
    }
    Challenge_ResetCounters();
    Cfg_Set("snd_pausesong", 0, "");
    G_SetColor(glWorldColor, 1.0f, 1.0f, 1.0f);
    G_SetColor(glShadeColor, 1.0f, 1.0f, 1.0f);
    memset(playerDying, 0, sizeof(playerDying));
    Snd_StopAllLoops();
    FX_ClearParticles();
    // Without a BASE theme the level starts on theme 0 rather than on none.
    int32_t base = G_ThemeIndex("BASE");
    themeCurrent = base >= 0 ? base : 0;
    for (Entity& player : players) {
        player.x = 0.0f;
        player.y = 0.0f;
    }
}

// Walks the tables to their full capacity: ClearLevelValues has already set the counts to 0, so a
// loop bound by a count would clear nothing.
void ClearRecords() {
    Map_ForgetTriggerTypes();
    for (VisBlock& block : mapVisBlocks) {
        // Only the list lengths are reset. Old entries stay in memory, so readers must stop at the
        // count, as Map_FloorDistance does.
        block.numFrontPolygons = 0;
        block.numLiquids = 0;
        block.numLinedefs = 0;
        block.numPolygons = 0;
        block.numTriggers = 0;
        block.numFrontObjects = 0;
        block.numBackObjects = 0;
        block.numFloorEdges = 0;
        block.rain = 0;
    }
    for (MapMessage& message : mapMessages) {
        message.count = 0;
        message.converted = 0;
        for (int32_t k = 0; k < MAP_MESSAGE_LINES; k++) {
            message.lines[k][0] = 0;
            message.texts[k][0] = 0;
        }
    }
    for (Multitap& multitap : mapMultitaps) {
        multitap.count = 0;
        for (int32_t k = 0; k < MAP_MULTITAP_TARGETS; k++) {
            multitap.targets[k] = -1;
            multitap.kinds[k] = -1;
        }
    }
    for (int32_t i = 0; i < MAP_MAX_LINEDEFS; i++) {
        // -1 means no owner. With 0 the line would count as owned, and Map_LinedefNearPoint would
        // pass over it unless asked for owned lines.
        mapLinedefObjects[i] = -1;
        mapLinedefKinds[i] = 0;
        mapLinedefFloors[i] = 0;
    }
    for (int32_t i = 0; i < MAP_MAX_TRIGGERS; i++) {
        triggerQueue[i].target = -1;
        triggerQueue[i].source = -1;
        Trigger& t = mapTriggers[i];
        t.type = TRIGGER_TYPE_NONE;
        G_ClearTrigger(&t);
        t.width = 0;
        t.height = 0;
    }
    entities[0] = G_DefaultEntity();
    for (int32_t i = 1; i < ENTITY_MAX; i++) {
        entities[i] = entities[0];
    }
    // The points stay: only what says whether and how a slot is drawn.
    for (MapPolygon& polygon : mapPolygons) {
        polygon.shade = 0;
        polygon.numPoints = 0;
        polygon.anchor = 0;
        Map_SetPolygonTexture(&polygon, 0);
        polygon.rotate = 0;
        polygon.tagged = 0;
    }
}

void ClearLayers() {
    for (int32_t i = 0; i < MAP_MAX_LAYERS; i++) {
        mapLayerNames[i][0] = 0;
        mapLayerFlags[i] = 0;
        memset(&mapLayers[i], 0, sizeof(mapLayers[i]));
    }
}

void ResetLevelVariables(bool forSequence) {
    Map_ResetLevelVariables(forSequence);
    Cfg_Set("map_fodderopt1", 0, "NONE");
    Cfg_Set("map_fodderopt2", 0, "NONE");
    Cfg_Set("map_fodderopt3", 0, "NONE");
    // A game without themes keeps the variable's own default.
    if (numThemes > 0) {
        char name[THEME_TEXT_LENGTH];
        G_ThemeName(name, 0);
        Cfg_Set("map_scheme", 0, name);
    }
    Cfg_Set("map_assist", 0, "");
}

// Between two levels a player keeps a weapon that has ammunition and at
// least half of its health, and never more than full health.
void TidyPlayers() {
    int32_t count = G_ClampInt(numPlayers, 1, ENTITY_MAX_PLAYERS);
    for (int32_t p = 0; p < count; p++) {
        Entity& player = players[p];
        int32_t slot = player.weaponSlot;
        // The range test guards the array read and must come first. Slot 0 is left alone whatever
        // its ammunition.
        if (slot >= 1 && slot < ENTITY_AMMO_SLOTS && player.ammo[slot] <= 0) {
            G_SwitchToBestWeapon(p, false);
        }
        // For example, 20 becomes 50, 75 stays and 130 becomes 100. A player at 0 also goes on
        // with 50.
        player.health = G_ClampInt(player.health, 50, 100);
    }
    Snd_StopAll(false);
}

}  // namespace

// With keepResources the graphics, dynamic sounds, dynamic data and layers are not cleared here.
// resetLevelVars adds the reset of the level's own variables, and forSequence skips TidyPlayers
// and leaves seqActive as it is.
void Map_Clear(bool resetLevelVars, bool forSequence, bool keepResources) {
    if (!keepResources) {
        GL_ClearLevelGraphics();
        Snd_ClearDynamic();
    }
    Sys_Printf("\t\t- Clearing map data");
    Sys_ForgetLevelReports();
    // A new level's first frame gets the whole of each pool of work.
    G_RefillWorkPools();
    ClearLevelValues();
    ClearRecords();
    if (!keepResources) {
        G_ClearDynamicData();
        ClearLayers();
    }
    if (resetLevelVars) {
        ResetLevelVariables(forSequence);
    }
    // These six are emptied on each clear, even when resetLevelVars is false.
    Cfg_Set("map_guide", 0, "");
    Cfg_Set("map_interior", 0, "");
    Cfg_Set("map_nosave", 0, "");
    Cfg_Set("snd_noloop", 0, "");
    Cfg_Set("user_extras", 0, "");
    Cfg_Set("noreload", 0, "");
    Map_ForgetCuts();
    Map_ForgetKeptLines();
    if (!forSequence) {
        // In the editor the players keep weapon and health as they are, but seqActive is still
        // cleared.
        if (!editActive) {
            TidyPlayers();
        }
        seqActive = 0;
    }
    // Power-ups end with the level.
    int32_t count = G_ClampInt(numPlayers, 1, ENTITY_MAX_PLAYERS);
    // Unlike TidyPlayers, this also runs for sequences and in the editor.
    for (int32_t p = 0; p < count; p++) {
        Entity& player = players[p];
        player.overdose = 0;
        player.invulnerable = 0;
        player.speedUp = 0;
        player.keys = 0;
        player.quad = 0;
        player.freeLoad = 0;
    }
    cameraX = 400;
    cameraX2 = 400;
    cameraY = forSequence ? 300 : 400;
    cameraY2 = cameraY;
}

PLIXO_GAME_END
