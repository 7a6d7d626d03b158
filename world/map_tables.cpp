// The level's tables both games keep, each with its own records and sizes.
#include "world/map.h"

// Holds the level's records in fixed arrays, most with a count of the slots in use. The line
// parsers fill the slot at the count and then raise it, so what lies past the count is not part of
// the level. Tables refer to each other by index, so moving a record breaks the references to it.
PLIXO_GAME_BEGIN

Linedef mapLinedefs[MAP_MAX_LINEDEFS];
int32_t numMapLinedefs = 0;
// Indexed like mapLinedefs. A value outside the trigger object table means the line has no object.
int32_t mapLinedefObjects[MAP_MAX_LINEDEFS];
float mapLinedefNormals[MAP_MAX_LINEDEFS][2];
float mapLinedefEnds[MAP_MAX_LINEDEFS][2];
float mapLinedefMotion[MAP_MAX_LINEDEFS][2];
bool mapLinedefsMoved = false;

MapPolygon mapPolygons[MAP_MAX_POLYGONS];
int32_t numMapPolygons = 0;
MapPolygon mapFrontPolygons[MAP_MAX_FRONT_POLYGONS];
int32_t numMapFrontPolygons = 0;

Trigger mapTriggers[MAP_MAX_TRIGGERS];
int32_t numMapTriggers = 0;
TriggerObject mapTriggerObjects[MAP_MAX_TRIGGER_OBJECTS];
int32_t numMapTriggerObjects = 0;
TriggerType triggerTypes[TRIGGER_TYPE_COUNT];
Multitap mapMultitaps[MAP_MAX_MULTITAPS];
int32_t numMapMultitaps = 0;
MapMessage mapMessages[MAP_MAX_MESSAGES];
int32_t numMapMessages = 0;

MapLayer mapLayers[MAP_MAX_LAYERS];
char mapLayerNames[MAP_MAX_LAYERS][MAP_TEXT_LENGTH];
ImageRecord mapLayerImages[MAP_MAX_LAYERS];

int32_t mapLiquidTriggers[MAP_MAX_LIQUID_TRIGGERS];
int32_t numMapLiquidTriggers = 0;

VisBlock mapVisBlocks[MAP_VIS_COLUMNS];
VisBlock mapVisCurrent;

float mapLeft = 0.0f;
float mapRight = 0.0f;
int32_t mapBottom = 0;

char mapName[MAP_TEXT_LENGTH];
char mapTitle[MAP_TITLE_LENGTH];
uint8_t mapHasTitle = 0;
int32_t mapFodderList = 0;
int32_t mapFodderRain = 0;
int32_t mapFodderSpeed = 10;
uint8_t mapInterior = 0;

PLIXO_GAME_END
