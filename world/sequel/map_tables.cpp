// The sequel's own level tables, and the marks of the level's own records.
#include "world/map.h"

// Map_MarkLevelRecords notes how long the linedef, polygon and trigger tables are at the moment of
// the call, and Map_ForgetLevelRecords takes those marks back.
PLIXO_GAME_BEGIN

uint8_t mapLinedefKinds[MAP_MAX_LINEDEFS];
int32_t mapLinedefFloors[MAP_MAX_LINEDEFS];
uint16_t numMapLayers = 0;
uint8_t mapLayerFlags[MAP_MAX_LAYERS];

float mapClampLeft = 0.0f;
float mapClampRight = 0.0f;
int32_t mapAssist = 0;
int32_t mapGuide = 0;

// -1 means no mark, unlike 0, which marks an empty table.
int32_t mapLevelLinedefs = -1;
int32_t mapLevelPolygons = -1;
int32_t mapLevelTriggers = -1;

void Map_MarkLevelRecords() {
    Map_KeepLevelLines();
    mapLevelLinedefs = numMapLinedefs;
    mapLevelPolygons = numMapPolygons;
    mapLevelTriggers = numMapTriggers;
}

void Map_ForgetLevelRecords() {
    mapLevelLinedefs = -1;
    mapLevelPolygons = -1;
    mapLevelTriggers = -1;
}

PLIXO_GAME_END
