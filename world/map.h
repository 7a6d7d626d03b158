// Map tables, level files and the map build.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/gl.h"

// A collision line; the first end is the one with the smaller x (for a
// vertical line the lower end).
struct Linedef {
    float x1, y1;
    float x2, y2;
    float slope;     // 0 for horizontal and vertical lines
    float angle;     // degrees, atan(slope) x 57; 90 for a vertical line
    uint8_t vertical;
    uint8_t open;    // not solid while set
};

// End of the running camera focus on a trigger, in real game time.
extern uint32_t mapFocusEnd;

// Table sizes: the room of each table, and how much of it a level file may
// fill; the rest is for what the map build generates.
#define MAP_MAX_LINEDEFS 2304
#define MAP_FILE_LINEDEFS 256
#define MAP_MAX_POLYGONS 7808
#define MAP_FILE_POLYGONS 3200
#define MAP_MAX_FRONT_POLYGONS 768
#define MAP_MAX_TRIGGERS 1280
#define MAP_FILE_TRIGGERS 1024
#define MAP_MAX_TRIGGER_OBJECTS 1280
#define MAP_MAX_MULTITAPS 70
#define MAP_MAX_MESSAGES 32
#define MAP_MAX_LAYERS 32
#define MAP_MAX_LIQUID_TRIGGERS 1536
#define MAP_MAX_POLYGON_POINTS 8
#define MAP_MULTITAP_TARGETS 8
#define MAP_MESSAGE_LINES 8
#define MAP_TEXT_LENGTH 128

// A textured polygon of 3 to 8 points; the table order is the drawing order.
struct MapPolygon {
    float points[MAP_MAX_POLYGON_POINTS][2];
    float texCoords[MAP_MAX_POLYGON_POINTS][2];
    uint8_t shade;       // drawn darkened; triggers under it take the shade
    int32_t numPoints;   // negative: hidden (tagged by a textag trigger)
    int32_t anchor;      // -16 keeps texCoords; other negatives align to world; k anchors at point k
    int32_t texture;     // glTextures slot; negative n names layer picture -n - 1
    uint8_t rotate;      // texture turned to the first edge's direction
    uint8_t tagged;      // belongs to the textag trigger around one of its points
};

// The run-time object of a trigger that moves, opens or is drawn.
struct TriggerObject {
    int32_t firstLinedef;  // first of its consecutive linedefs, -1 none
    int32_t trigger;
    int32_t state;
};

// A relay that passes one activation to up to 8 targets.
struct Multitap {
    int32_t targets[MAP_MULTITAP_TARGETS];
    int32_t kinds[MAP_MULTITAP_TARGETS];  // 1 entity, 2 trigger, 0 neither, -1 cleared
    int32_t count;
};

// A level message of up to 8 lines, in glyph codes.
struct MapMessage {
    char lines[MAP_MESSAGE_LINES][MAP_TEXT_LENGTH];
    int32_t count;
};

// A background image layer of the level, or a sequence picture.
struct MapLayer {
    int32_t driftX;
    int32_t driftY;
    int32_t parallax;
    int32_t top;
    int32_t bottom;
    int32_t offset;
    int32_t mode;  // 1 fills the screen height, 3 not a strip, 4 additive
};

extern Linedef mapLinedefs[MAP_MAX_LINEDEFS];
extern int32_t numMapLinedefs;
extern uint8_t mapLinedefKinds[MAP_MAX_LINEDEFS];     // 0 floor, 1 ceiling
extern int32_t mapLinedefFloors[MAP_MAX_LINEDEFS];    // floor style
extern int32_t mapLinedefObjects[MAP_MAX_LINEDEFS];   // owning trigger object, -1 fixed
extern float mapLinedefNormals[MAP_MAX_LINEDEFS][2];
extern float mapLinedefEnds[MAP_MAX_LINEDEFS][2];     // saved second end of a moving line

extern MapPolygon mapPolygons[MAP_MAX_POLYGONS];
extern int32_t numMapPolygons;
extern MapPolygon mapFrontPolygons[MAP_MAX_FRONT_POLYGONS];
extern int32_t numMapFrontPolygons;

extern TriggerObject mapTriggerObjects[MAP_MAX_TRIGGER_OBJECTS];
extern int32_t numMapTriggerObjects;
extern Multitap mapMultitaps[MAP_MAX_MULTITAPS];
extern int32_t numMapMultitaps;
extern MapMessage mapMessages[MAP_MAX_MESSAGES];
extern int32_t numMapMessages;

extern MapLayer mapLayers[MAP_MAX_LAYERS];
extern uint16_t numMapLayers;
extern char mapLayerNames[MAP_MAX_LAYERS][MAP_TEXT_LENGTH];
extern uint8_t mapLayerFlags[MAP_MAX_LAYERS];
extern ImageRecord mapLayerImages[MAP_MAX_LAYERS];

extern int32_t mapLiquidTriggers[MAP_MAX_LIQUID_TRIGGERS];
extern int32_t numMapLiquidTriggers;

// Level-wide extents set by the map build.
extern float mapLeft;
extern float mapRight;
extern float mapClampLeft;
extern float mapClampRight;
extern int32_t mapBottom;

// The visibility column of an x: 0 while a sequence plays, else
// (x - mapLeft) / 200 clamped to 0..127.
int32_t Map_VisColumn(float x);

// Builds a linedef with ordered ends; the angle only when asked.
void Map_MakeLinedef(Linedef* out, float x1, float y1, float x2, float y2, bool withAngle);

// Level file lines.
void Map_ParseLayer(const char* line);
void Map_ParseLinedef(const char* line);
void Map_ParseMessage(const char* line, FILE* file);
void Map_ParseMultitap(const char* line, FILE* file);
void Map_ParsePolygon(const char* line, FILE* file);
void Map_ParseTrigger(const char* line);

// Removes the queued trigger activations of a deleted entity and renumbers
// the later entity targets in the queue.
void G_UnqueueEntityTriggers(int32_t entity);
