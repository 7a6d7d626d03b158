// The level's tables.
#include "world/map.h"

PLIXO_GAME_BEGIN

Linedef mapLinedefs[MAP_MAX_LINEDEFS];
int32_t numMapLinedefs = 0;
uint8_t mapLinedefKinds[MAP_MAX_LINEDEFS];
int32_t mapLinedefFloors[MAP_MAX_LINEDEFS];
int32_t mapLinedefObjects[MAP_MAX_LINEDEFS];
float mapLinedefNormals[MAP_MAX_LINEDEFS][2];
float mapLinedefEnds[MAP_MAX_LINEDEFS][2];

MapPolygon mapPolygons[MAP_MAX_POLYGONS];
int32_t numMapPolygons = 0;
MapPolygon mapFrontPolygons[MAP_MAX_FRONT_POLYGONS];
int32_t numMapFrontPolygons = 0;

Trigger mapTriggers[MAP_MAX_TRIGGERS];
int32_t numMapTriggers = 0;
TriggerObject mapTriggerObjects[MAP_MAX_TRIGGER_OBJECTS];
int32_t numMapTriggerObjects = 0;
Multitap mapMultitaps[MAP_MAX_MULTITAPS];
int32_t numMapMultitaps = 0;
MapMessage mapMessages[MAP_MAX_MESSAGES];
int32_t numMapMessages = 0;

MapLayer mapLayers[MAP_MAX_LAYERS];
uint16_t numMapLayers = 0;
char mapLayerNames[MAP_MAX_LAYERS][MAP_TEXT_LENGTH];
uint8_t mapLayerFlags[MAP_MAX_LAYERS];
ImageRecord mapLayerImages[MAP_MAX_LAYERS];

int32_t mapLiquidTriggers[MAP_MAX_LIQUID_TRIGGERS];
int32_t numMapLiquidTriggers = 0;

VisBlock mapVisBlocks[MAP_VIS_COLUMNS];
VisBlock mapVisCurrent;

float mapLeft = 0.0f;
float mapRight = 0.0f;
float mapClampLeft = 0.0f;
float mapClampRight = 0.0f;
int32_t mapBottom = 0;

char mapName[MAP_TEXT_LENGTH];
char mapTitle[MAP_TITLE_LENGTH];
uint8_t mapHasTitle = 0;
int32_t mapFodderList = 0;
int32_t mapFodderRain = 0;
int32_t mapFodderSpeed = 10;
uint8_t mapInterior = 0;
int32_t mapAssist = 0;
int32_t mapGuide = 0;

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
