// The first game's level: its records and table sizes, the level file's
// parsers and writer, and the trigger types. world/map.h includes this
// header in place of the sequel's declarations when PLIXO_GAME is 1;
// Linedef comes from there, as both games share its layout.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>
#include <cstdio>

#include "platform/gl/gl.h"

PLIXO_GAME_BEGIN

// Table sizes: the room of each table, and how much of it a level file may
// fill; the rest is for what the map build generates.
#define MAP_MAX_LINEDEFS 2304
#define MAP_FILE_LINEDEFS 256
#define MAP_MAX_POLYGONS 768
#define MAP_FILE_POLYGONS 768
#define MAP_MAX_FRONT_POLYGONS 256
#define MAP_MAX_TRIGGERS 512
#define MAP_FILE_TRIGGERS 512
#define MAP_MAX_TRIGGER_OBJECTS 512
#define MAP_MAX_MULTITAPS 70
#define MAP_MAX_MESSAGES 32
#define MAP_MAX_LAYERS 24
#define MAP_MAX_LIQUID_TRIGGERS 512
#define MAP_MAX_POLYGON_POINTS 8
#define MAP_TEXT_LENGTH 128
#define MAP_TITLE_LENGTH 64
#define MAP_VIS_COLUMNS 128
#define MAP_VIS_COLUMN_WIDTH 200

// Linedef kinds, as the level file stores them.
#define LINEDEF_FLOOR 0
#define LINEDEF_CEIL 1
#define LINEDEF_MFLOOR 2
#define LINEDEF_MCEIL 3

// A textured polygon of 3 to 8 points; the table order is the drawing order.
struct MapPolygon {
    float points[MAP_MAX_POLYGON_POINTS][2];
    float texCoords[MAP_MAX_POLYGON_POINTS][2];  // computed once the level is read
    uint8_t shade;       // drawn in the shade colour
    int32_t numPoints;
    int32_t anchor;      // the point at which the texture's origin lies
    int32_t texture;     // glTextures slot
};

// The words of a level file: a TRIGGER line's link classes, and the lines
// that end its POLYGON, MULTITAP and MESSAGE blocks.
#define MAP_LINK_WORDS {"LNK_ENTITY", LNK_ENTITY}, {"LNK_MTAP", LNK_MTAP}, {"LNK_TRIGGER", LNK_TRIGGER}
#define MAP_BLOCK_END_POLYGON "POLYGON_END"
#define MAP_BLOCK_END_MULTITAP "MULTITAP_END"
#define MAP_BLOCK_END_MESSAGE "MESSAGE_END"
// The configuration variables a level file holds, as the writer writes them.
#define MAP_LEVEL_VARIABLES                                                                              \
    "map_title", "map_nextmap", "map_sequence", "map_cannonfodder", "map_fodderrain", "map_fodderspeed", \
        "map_interior", "map_scheme", "snd_song"

// Trigger type numbers; level files name them by word, the numbers are the
// table's order. Slots 0, 4 and 11 have no name.
enum TriggerTypeNumber {
    TRIGGER_TYPE0 = 0, TRIGGER_ALWAYS, TRIGGER_BREAKAWAY, TRIGGER_BRICK, TRIGGER_TYPE4,
    TRIGGER_CLOCK, TRIGGER_COUNTER, TRIGGER_DELAY, TRIGGER_DOOR, TRIGGER_DOORSTATE,
    TRIGGER_ELEVATOR, TRIGGER_TYPE11, TRIGGER_ENVDAMAGE, TRIGGER_EXIT, TRIGGER_FAN,
    TRIGGER_FIELD, TRIGGER_FISHTANK, TRIGGER_FOCUS, TRIGGER_FODDER, TRIGGER_FORBID,
    TRIGGER_FORCEWALL, TRIGGER_GAS, TRIGGER_GUIDE, TRIGGER_HOLOGRAM, TRIGGER_INFOCOMP,
    TRIGGER_LAYER, TRIGGER_LOCK, TRIGGER_MONITOR, TRIGGER_MUSIC, TRIGGER_PLATFORM,
    TRIGGER_PULSE, TRIGGER_QUAKE, TRIGGER_RELOCATE, TRIGGER_RESTORE, TRIGGER_ROTAWAY,
    TRIGGER_SCREEN, TRIGGER_SECRET, TRIGGER_SFX, TRIGGER_SIGN, TRIGGER_SOUND,
    TRIGGER_SPAWNER, TRIGGER_STREAM, TRIGGER_TELEPORT, TRIGGER_TEMPO, TRIGGER_TERMINAL,
    TRIGGER_TEXBLOCK, TRIGGER_THEME, TRIGGER_TICKER, TRIGGER_TRIGGER, TRIGGER_WATER,
    TRIGGER_WATERFALL, TRIGGER_WINDOW,
    TRIGGER_TYPE_COUNT
};

// Trigger state values of the run time.
#define TRIGGER_STATE_ON 4.0f
#define TRIGGER_STATE_OFF 5.0f
#define TRIGGER_STATE_UNLOCKED 6.0f
#define TRIGGER_STATE_SPENT 7.0f

// A trigger of the level: a typed box with a link, a value text and a few
// numbers. The first fields follow the TRIGGER line of the level file.
struct Trigger {
    char value[MAP_TEXT_LENGTH];  // "NULL" when none
    int32_t xMin, yMax, xMax, yMin;
    int32_t type;                 // TriggerTypeNumber
    int32_t link;                 // the fifth number: a link number for linking types, else a setting
    float state;                  // the state value; a layer trigger's value read as a number
    int32_t object;               // its TriggerObject, -1 none
    float centerX, centerY;       // the run-time position, the box centre once built
    int32_t linkClass;            // LNK_*
    int32_t extra;                // the last number of the TRIGGER line
    int32_t number;               // the value resolved to a number, by type
    int32_t width, height;        // the box's size once built
    uint8_t flag, flag2;          // run-time flags of the trigger actions
    uint32_t timer1, timer2;      // run-time times of the trigger actions
};

// How the editor's value control changes a trigger of a type.
#define TRIGGER_FIELD_LINK 0
#define TRIGGER_FIELD_EXTRA 1
#define TRIGGER_FIELD_NUMBER 2
#define TRIGGER_STEP_RANGE 0
#define TRIGGER_STEP_TOGGLE 1
#define TRIGGER_STEP_NEGATE -1

#define TRIGGER_TYPE_NAME_LENGTH 16

// A trigger type: its word in level files, the trigger a new one starts
// from, and the editor's value control.
struct TriggerType {
    char name[TRIGGER_TYPE_NAME_LENGTH];  // empty for the unnamed slots
    Trigger defaults;
    int32_t minimum, maximum;
    int32_t field;     // TRIGGER_FIELD_*: which number the control changes
    int32_t stepMode;  // TRIGGER_STEP_*
};

// The visibility lists of one 200-unit column of the world, each list
// followed by its count; no list is shorter than the table it indexes.
#define VIS_MAX_FRONT_POLYGONS 256
#define VIS_MAX_LIQUIDS 512
#define VIS_MAX_LINEDEFS 2304
#define VIS_MAX_POLYGONS 4352
#define VIS_MAX_TRIGGERS 512
#define VIS_MAX_OBJECTS 512

struct VisBlock {
    int32_t frontPolygons[VIS_MAX_FRONT_POLYGONS];  // mapFrontPolygons
    int32_t numFrontPolygons;
    int32_t liquids[VIS_MAX_LIQUIDS];               // positions in mapLiquidTriggers
    int32_t numLiquids;
    int32_t linedefs[VIS_MAX_LINEDEFS];
    int32_t numLinedefs;
    int32_t polygons[VIS_MAX_POLYGONS];
    int32_t numPolygons;
    int32_t triggers[VIS_MAX_TRIGGERS];
    int32_t numTriggers;
    int32_t frontObjects[VIS_MAX_OBJECTS];
    int32_t numFrontObjects;
    int32_t backObjects[VIS_MAX_OBJECTS];           // drawn in a pass of their own
    int32_t numBackObjects;
};

// ---------------------------------------------------------------------------
// Tables beside the shared ones of world/map.h
// ---------------------------------------------------------------------------

extern int32_t mapLinedefKinds[MAP_MAX_LINEDEFS];     // LINEDEF_*
// Per trigger a trigger that links to it with LNK_TRIGGER, -1 none (the
// map build sets it).
extern int32_t mapTriggerLinkedBy[MAP_MAX_TRIGGERS];
extern int16_t numMapLayers;
// The column the current block was copied from.
extern int32_t mapVisCurrentColumn;

// ---------------------------------------------------------------------------
// Level file
// ---------------------------------------------------------------------------

// The point of a polygon at which its texture's origin lies: its anchor,
// or point 0 when the stored number names no point of the polygon (the
// stored number stays as the level gave it).
int32_t Map_PolygonAnchor(const MapPolygon* polygon);
// Writes the level's tables as "<user_mapdir><name>.map", replacing the old
// file only once the new one is complete; warns when it cannot be written.
void Map_Write(const char* name);
// Empties the tables a level file fills: every count 0, the messages and
// layers blank, the multitaps without targets and the linedefs unowned.
void Map_EmptyLevelTables();

// Besides its own variables a level may set the progress variables.
bool Map_LevelPassesOn(const char* name);
// A LAYER line filled layer n; the first game keeps nothing more of it.
inline void Map_LayerRead(int32_t) {}

// Resets a trigger's values: link class 0, value "NULL", link 0, state 0,
// object -1, last number and number value 0, both flags 0. The box, type,
// position, size and times stay.
Trigger G_ClearTrigger(Trigger trigger);

// ---------------------------------------------------------------------------
// Trigger types
// ---------------------------------------------------------------------------

// Builds the table once at game start, after the game scripts, the editor's
// entity palette, the world sprites and the sound loops are known.
void G_InitTriggerTypes();
// Sets one type: its default trigger (value "NULL", then the given text;
// object -1) and its value control.
void G_DefineTriggerType(int32_t number, const char* name, const char* value, int32_t link, float state,
                         int32_t extra, int32_t numberValue, int32_t minimum, int32_t maximum, int32_t field,
                         int32_t stepMode);
// The type of a word (exact, case-sensitive; "" is type 0); -1 with the
// warning "Unknown trigger" when no type bears it.
int32_t G_TriggerIndex(const char* name);
// The type's default trigger with the given trigger's box and size kept.
Trigger G_CopyTriggerDefaults(const Trigger& trigger, int32_t type);

// ---------------------------------------------------------------------------
// Level load and the map build
// ---------------------------------------------------------------------------

// Loads "<user_mapdir><name>.map" and makes it the running level; false
// when the file cannot be read.
bool Map_Load(const char* name, bool keepPlayer, bool restart, bool recordStart);
// Empties the map tables; resetLevelVars also resets the level's
// configuration variables (and, unless forSequence, names the level "new").
void Map_Clear(bool resetLevelVars, bool forSequence, bool keepGraphics);
// Turns the tables of a read level into the run-time world.
void Map_BuildMapData(int32_t firstDynamicSprite);

PLIXO_GAME_END
