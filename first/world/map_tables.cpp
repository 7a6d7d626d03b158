// The first game's own level tables, and emptying what a level file fills.
#include <cstring>

#include "world/map.h"
#include "world/map_kept.h"

// Holds four of the level's tables and counters and returns the level to empty before a file is
// read into it. Most lists are emptied by their count alone, but linedef kinds and objects are
// reset over the full table, because Map_IsCeiling checks an index against the table size and not
// the live count.
PLIXO_GAME_BEGIN

int32_t mapLinedefKinds[MAP_MAX_LINEDEFS];
int32_t mapTriggerLinkedBy[MAP_MAX_TRIGGERS];
int16_t numMapLayers = 0;
int32_t mapVisCurrentColumn = -200;

void Map_EmptyLevelTables(bool keepLayers) {
    numMapLinedefs = numMapPolygons = numMapFrontPolygons = 0;
    numMapTriggers = numMapTriggerObjects = numMapLiquidTriggers = 0;
    numMapMultitaps = numMapMessages = 0;
    memset(mapMessages, 0, sizeof(mapMessages));
    if (!keepLayers) {
        numMapLayers = 0;
        memset(mapLayers, 0, sizeof(mapLayers));
        memset(mapLayerNames, 0, sizeof(mapLayerNames));
    }
    for (Multitap& m : mapMultitaps) {
        m.count = 0;
        for (int32_t k = 0; k < MAP_MULTITAP_TARGETS; k++) {
            m.targets[k] = m.kinds[k] = -1;
        }
    }
    for (int32_t i = 0; i < MAP_MAX_LINEDEFS; i++) {
        mapLinedefKinds[i] = 0;
        mapLinedefObjects[i] = -1;
    }
    // Without this the writer would go on using the previous level's snapshot instead of the live
    // tables.
    Map_ForgetLevelRecords();
    Map_ForgetKeptLines();
}

PLIXO_GAME_END
