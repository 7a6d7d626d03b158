// Map tables, level files and the map build.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>
#include <cstdio>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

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

// The run-time object of a trigger that moves, opens or is drawn.
struct TriggerObject {
    int32_t firstLinedef;  // first of its consecutive linedefs, -1 none
    int32_t trigger;
    int32_t state;
};

// A background image layer of the level, or a sequence picture: the LAYER
// line's numbers, the edges set when its image is loaded, and the drawing
// mode (1 fills the screen height, 3 not a strip, 4 additive).
struct MapLayer {
    int32_t driftX;
    int32_t driftY;
    int32_t parallax;
    int32_t top;
    int32_t bottom;
    int32_t offset;
    int32_t mode;
};

// What a trigger's link names (linkClass); each game may add its own.
#define LNK_NONE 0
#define LNK_ENTITY 1
#define LNK_TRIGGER 2
#define LNK_MTAP 3

PLIXO_GAME_END

// Each game's own records, tables and services.
#if PLIXO_GAME == 1
#include "first/world/map.h"
#else
#include "world/sequel/map.h"
#endif

PLIXO_GAME_BEGIN

#define MAP_MULTITAP_TARGETS 8
#define MAP_MESSAGE_LINES 8

// A relay that passes one activation to up to 8 targets.
struct Multitap {
    int32_t targets[MAP_MULTITAP_TARGETS];
    int32_t kinds[MAP_MULTITAP_TARGETS];  // 1 entity, 2 trigger, 0 neither, -1 cleared
    int32_t count;
};

// A level message of up to 8 lines, in glyph codes outside the editor. The
// texts as the level gives them stay beside, so that writing the level
// never saves glyph codes.
struct MapMessage {
    char lines[MAP_MESSAGE_LINES][MAP_TEXT_LENGTH];
    int32_t count;
    uint8_t converted;  // the lines are glyph codes (read outside the editor)
    char texts[MAP_MESSAGE_LINES][MAP_TEXT_LENGTH];
};

// ---------------------------------------------------------------------------
// The level's tables. Both games have them, with their own records and
// sizes; world/map_tables.cpp defines them.
// ---------------------------------------------------------------------------

extern Linedef mapLinedefs[MAP_MAX_LINEDEFS];
extern int32_t numMapLinedefs;
// Whether an index (from a file, a record or a search) names a linedef of
// the level.
inline bool Map_ValidLinedef(int32_t line) {
    return line >= 0 && line < numMapLinedefs && line < MAP_MAX_LINEDEFS;
}
extern int32_t mapLinedefObjects[MAP_MAX_LINEDEFS];   // owning trigger object, -1 fixed
extern float mapLinedefNormals[MAP_MAX_LINEDEFS][2];
extern float mapLinedefEnds[MAP_MAX_LINEDEFS][2];     // saved second end of a moving line
// How far the movers carried each line in this tick (x, y), read through
// Map_LinedefMotion: what moves meets a moving line where it stood before.
extern float mapLinedefMotion[MAP_MAX_LINEDEFS][2];
// Whether the movers carried any line in this tick, read through
// Map_AnyLinedefMoved; clear, every line's motion is none.
extern bool mapLinedefsMoved;

extern MapPolygon mapPolygons[MAP_MAX_POLYGONS];
extern int32_t numMapPolygons;
extern MapPolygon mapFrontPolygons[MAP_MAX_FRONT_POLYGONS];
extern int32_t numMapFrontPolygons;

extern Trigger mapTriggers[MAP_MAX_TRIGGERS];
extern int32_t numMapTriggers;
extern TriggerObject mapTriggerObjects[MAP_MAX_TRIGGER_OBJECTS];
extern int32_t numMapTriggerObjects;
extern TriggerType triggerTypes[TRIGGER_TYPE_COUNT];
extern Multitap mapMultitaps[MAP_MAX_MULTITAPS];
extern int32_t numMapMultitaps;
extern MapMessage mapMessages[MAP_MAX_MESSAGES];
extern int32_t numMapMessages;

extern MapLayer mapLayers[MAP_MAX_LAYERS];
extern char mapLayerNames[MAP_MAX_LAYERS][MAP_TEXT_LENGTH];
extern ImageRecord mapLayerImages[MAP_MAX_LAYERS];

extern int32_t mapLiquidTriggers[MAP_MAX_LIQUID_TRIGGERS];
extern int32_t numMapLiquidTriggers;

extern VisBlock mapVisBlocks[MAP_VIS_COLUMNS];
// The block of the camera's column, copied each frame.
extern VisBlock mapVisCurrent;

// Level-wide extents set by the map build.
extern float mapLeft;
extern float mapRight;
extern int32_t mapBottom;

// The level's name and the values taken from its configuration variables.
extern char mapName[MAP_TEXT_LENGTH];
extern char mapTitle[MAP_TITLE_LENGTH];  // glyph codes
extern uint8_t mapHasTitle;
extern int32_t mapFodderList;            // the sequel's list index (-1 none); the first
                                         // game's list number (0 none, n list n - 1)
extern int32_t mapFodderRain;
extern int32_t mapFodderSpeed;
extern uint8_t mapInterior;

// ---------------------------------------------------------------------------
// Level files of both games
// ---------------------------------------------------------------------------

// The lines of a level file. Each warns about a bad line, kept for the
// writer (world/map_kept.h), or a full table, dropped; block parsers read
// to their end line (MAP_BLOCK_END_*). Linedefs, polygons and triggers are
// each game's own (world/sequel/, first/world/); layers, multitaps and
// messages are read alike (world/map_parse.cpp).
void Map_ParseLinedef(const char* line);
void Map_ParsePolygon(const char* line, FILE* file);
void Map_ParseTrigger(const char* line);
// Each game's own numbers of a POLYGON line after the texture name.
void Map_ReadPolygonLine(const char* line, MapPolygon* polygon);
void Map_ParseLayer(const char* line);
void Map_ParseMultitap(const char* line, FILE* file);
void Map_ParseMessage(const char* line, FILE* file);
// "CVAR <name> <value>" of a level file: only the level's own variables
// (MAP_LEVEL_VARIABLES, those the level writer writes) and the progress
// variables it passes on; any other name is warned about and changes
// nothing. A next level goes through Map_SetNextLevel.
void Map_ParseLevelCvar(const char* line);
// What a level file held past the room of a table is dropped as it is read
// (with the table's warning) and counted here by kind, so that the level is
// known to be cut: written back, it would lose those lines. The map clear,
// and a write of the level over its file, forget the counts.
enum MapCutKind {
    MAP_CUT_LINEDEFS,
    MAP_CUT_POLYGONS,
    MAP_CUT_POLYGON_POINTS,
    MAP_CUT_TRIGGERS,
    MAP_CUT_LAYERS,
    MAP_CUT_MULTITAPS,
    MAP_CUT_MULTITAP_LINKS,
    MAP_CUT_MESSAGES,
    MAP_CUT_MESSAGE_LINES,
    MAP_CUT_ENTITIES,
    // Lines the level could not use or give back as read, past the room
    // kept for them (world/map_kept.h), lines longer than the reader
    // takes, and lines holding a NUL byte, which no line kept can hold.
    MAP_CUT_KEPT_LINES,
    MAP_CUT_LONG_LINES,
    MAP_CUT_NUL_LINES,
    MAP_CUT_KINDS
};
// Counts one line (or block) of the kind dropped from the level being
// read (mapName).
void Map_NoteCut(int32_t kind);
void Map_ForgetCuts();
// Whether the level read from the file of that name was cut; text gets
// what was dropped ("88 triggers past 512, 2 polygon points past 8"), cut
// to its size.
bool Map_CutFrom(const char* level, char* text, size_t size);
// The link class of a link word (MAP_LINK_WORDS: "LNK_ENTITY", ...);
// LNK_NONE for any other word. Map_LinkWord is the word a level file
// holds for a link class, "NONE" for a class without one.
int32_t Map_LinkClassOf(const char* word);
const char* Map_LinkWord(int32_t linkClass);
// A level name from a file: false, with a warning, when it holds a path
// separator or "..", which would reach outside the level folder.
bool Map_CheckLevelName(const char* name);
// The one way a level name from a save, a level or a sequence becomes
// map_nextmap: a name Map_CheckLevelName refuses changes nothing.
bool Map_SetNextLevel(const char* name);
// Called by the map build before it appends generated records: the
// records there now are the level's, and only they are written. The map
// clear forgets them.
void Map_MarkLevelRecords();
void Map_ForgetLevelRecords();

// ---------------------------------------------------------------------------
// Level record helpers of both games
// ---------------------------------------------------------------------------

// The visibility column of an x: 0 while a sequence plays, else
// (x - mapLeft) / 200 clamped to 0..127.
int32_t Map_VisColumn(float x);
// Builds a linedef with ordered ends; the angle only when asked.
void Map_MakeLinedef(Linedef* out, float x1, float y1, float x2, float y2, bool withAngle);

// Collision vectors. These take the linedef table they work on, so that
// any game's tables can use them.
void Map_LinedefNormal(const Linedef* lines, float (*normals)[2], float (*ends)[2], int32_t count, int32_t i,
                       bool withNormal);
void Map_BuildCollisionVectors(const Linedef* lines, float (*normals)[2], float (*ends)[2], int32_t count);
void Map_ShiftLinedefs(Linedef* lines, int32_t count, int32_t first, float delta, int32_t n, bool vertical);
// Saves the ends of n lines from first; with openFlag 0 or more each line's
// open = (openFlag >= 1).
void Map_SaveLinedefEnds(Linedef* lines, float (*ends)[2], int32_t count, int32_t first, int32_t n,
                         int32_t openFlag);
// Appends a trigger object; with lines above 0 its first linedef is
// firstLinedef and that many slots of linedefObjects are marked as its own.
// The new index, or -1 when the object table is full; the caller stores
// it in its trigger.
int32_t Map_AddTriggerObject(TriggerObject* objects, int32_t* numObjects, int32_t capacity,
                             int32_t* linedefObjects, int32_t linedefCapacity, int32_t firstLinedef,
                             int32_t trigger, int32_t state, int32_t lines);

// Numbers of a level line are kept where sizes, centres, negations and
// absolute values still fit an integer.
#define MAP_LARGEST_NUMBER 100000000
inline int32_t Map_BoundNumber(int32_t value) {
    return G_ClampInt(value, -MAP_LARGEST_NUMBER, MAP_LARGEST_NUMBER);
}

// Height of the line through linedef l at x.
inline float Map_LineYAt(const Linedef& l, float x) {
    return l.y1 + (x - l.x1) * l.slope;
}
// Height of linedef l at x held to its ends.
inline float Map_LineYWithin(const Linedef& l, float x) {
    return Map_LineYAt(l, G_ClampFloat(x, l.x1, l.x2));
}

// Gives the polygon a texture of the table: a name kept for a texture the
// game did not know no longer stands for it.
inline void Map_SetPolygonTexture(MapPolygon* polygon, int32_t slot) {
    polygon->texture = slot;
    polygon->missingTexture[0] = 0;
}
// The texture word of the polygon's POLYGON line: the name kept for a
// texture the game does not know, else its slot's name.
inline const char* Map_PolygonTextureWord(const MapPolygon& polygon, const char* slotName) {
    return polygon.missingTexture[0] ? polygon.missingTexture : slotName;
}

// The points a polygon holds (a hidden one keeps its count negated), within
// the table's room.
inline int32_t Map_PolygonPoints(const MapPolygon& p) {
    int32_t n = p.numPoints;
    if (n < 0) {
        n = n < -MAP_MAX_POLYGON_POINTS ? MAP_MAX_POLYGON_POINTS : -n;
    }
    return n > MAP_MAX_POLYGON_POINTS ? MAP_MAX_POLYGON_POINTS : n;
}

// ---------------------------------------------------------------------------
// Level names of both games
// ---------------------------------------------------------------------------

// The LAYER lines of a level file, in slot order up to the last slot the
// level read or gave a picture: a slot without one is written "NULL" (read
// back as an empty slot), so the layers after it keep their numbers. Slots
// from 3 on are strips (mode 3).
void Map_WriteLayers(FILE* file);
// Width and height of a texture slot (a clone's source picture); false when
// the slot is outside the table or its picture has no size.
bool Map_TextureSize(int32_t slot, int32_t* width, int32_t* height);
// Whether a name from a file (a level, sequence, song, stream, sound,
// picture or texture) stays below the folder it is looked up in: a
// relative path, whose parts may name subfolders ("world/loop_rain"),
// that neither climbs out ("..") nor starts elsewhere (a leading '/', a
// backslash, a drive's ':'). With a reporter, a refused name is reported
// as "Name outside its folder" with its value, once a level for each name.
bool Map_NameInFolder(const char* name, const char* reporter = nullptr);
// A new level (or sequence) reports its refused names again, and has no
// next level of its own yet.
void Map_ResetNameReports();
// The level has a next level of its own: its file named one that
// Map_SetNextLevel took, the editor gave it one, or it is a new level
// ("new"). Only then does its writer write one: else map_nextmap still
// names another level (the one this one was loaded by, or the one before),
// and written, the level could lead to itself.
extern uint8_t mapOwnNextLevel;
// A level name from a file: false, with a warning, when Map_NameInFolder
// refuses it, which would reach outside the level folder.
bool Map_CheckLevelName(const char* name);
// The one way a level name from a save, a level or a sequence becomes
// map_nextmap: a name Map_CheckLevelName refuses changes nothing.
bool Map_SetNextLevel(const char* name);
// The level variables of a new level: the name "new" (kept for a
// sequence), no title, the intermission after it, no song or stream.
void Map_ResetLevelVariables(bool forSequence);

// ---------------------------------------------------------------------------
// Map queries of both games
// ---------------------------------------------------------------------------

// Whether a point lies inside a polygon of the table: never for an index
// outside it, a hidden polygon, one of fewer than three points or a point
// at or below its lowest point; else when an odd number of its edges that
// are not vertical and hold x strictly between their ends pass above the
// point (the sequel counts those below it).
bool Map_PointInPolygon(float x, float y, int32_t polygon);
// Span of a polygon along x (axis 0) or y (axis 1) from its anchor point
// (point 0 for a world-aligned polygon) to its farthest point; negative
// when that point lies left of (below) the anchor.
int32_t Map_PolygonSpan(int32_t polygon, int32_t axis);
// Map queries of triggers. The candidates are the run-time triggers of the
// visibility column, or every trigger for a negative column; the first of
// the type whose box holds the point (edges included) wins, -1 when none.
int32_t G_TriggerOfTypeAt(float x, float y, int32_t type, int32_t column);
// The run-time triggers of a type in a visibility column's list, in list
// order (count 0 for a column or type out of range). The lists are grouped
// from the column lists when first asked after these changed; whatever
// changes a trigger's type in a built level calls Map_ForgetTriggerTypes.
const uint16_t* Map_ColumnTriggersOfType(int32_t column, int32_t type, int32_t* count);
void Map_ForgetTriggerTypes();
// The water trigger at a point (whole units), -2 when the current theme
// puts the whole level under water.
int32_t G_WaterAt(Vec2 point, int32_t column);
// Whether a multitap relays to the trigger.
bool Map_MultitapDrivesTrigger(int32_t trigger);
// Whether the line belongs to the object of a breakaway that is no solid
// block (link below 3): such lines hold nothing up.
bool Map_LineOfLooseBreakaway(int32_t line);

// ---------------------------------------------------------------------------
// Collision lines and trigger objects of both games
// ---------------------------------------------------------------------------

// Collision vectors. These take the linedef table they work on, so that
// any game's tables can use them.
void Map_LinedefNormal(const Linedef* lines, float (*normals)[2], float (*ends)[2], int32_t count, int32_t i,
                       bool withNormal);
void Map_BuildCollisionVectors(const Linedef* lines, float (*normals)[2], float (*ends)[2], int32_t count);
void Map_ShiftLinedefs(Linedef* lines, int32_t count, int32_t first, float delta, int32_t n, bool vertical);
// Saves the ends of n lines from first; with openFlag 0 or more each line's
// open = (openFlag >= 1).
void Map_SaveLinedefEnds(Linedef* lines, float (*ends)[2], int32_t count, int32_t first, int32_t n,
                         int32_t openFlag);
// A line a mover carries moves within the tick, before what meets it
// moves: a shot or a body is judged against the line where it stood at the
// start of the tick, or a floor that rose past a falling grenade would
// leave it beneath. The movers start their pass with every line still,
// and save the ends of the lines they moved through
// Map_SaveMovedLinedefEnds, which adds how far each moved since its ends
// were last saved; building the collision vectors stills every line.
void Map_StillLinedefs();
void Map_SaveMovedLinedefEnds(int32_t first, int32_t n, int32_t openFlag);
// How far the line moved in this tick's mover pass; none for an index that
// names no line.
Vec2 Map_LinedefMotion(int32_t line);
// Whether any line moved in this tick's mover pass. Most ticks none does:
// what meets lines asks this once, not each line its motion.
inline bool Map_AnyLinedefMoved() {
    return mapLinedefsMoved;
}
// The line a walker on the ground line stands on at x: the ground itself,
// or, past an end of it, the floor line of the column that joins it at that
// end and lies above the ground's line drawn on (the highest such one).
// Stood on its old line drawn on, the walker would be inside that floor,
// meet it from beneath on its next step and, in a long one, pass under it.
int32_t Map_GroundAt(int32_t ground, float x, int32_t column);
// Appends a trigger object; with lines above 0 its first linedef is
// firstLinedef and that many slots of linedefObjects are marked as its own.
// The new index, or -1 when the object table is full; the caller stores
// it in its trigger.
int32_t Map_AddTriggerObject(TriggerObject* objects, int32_t* numObjects, int32_t capacity,
                             int32_t* linedefObjects, int32_t linedefCapacity, int32_t firstLinedef,
                             int32_t trigger, int32_t state, int32_t lines);

// ---------------------------------------------------------------------------
// Steps of the map build both games take
// ---------------------------------------------------------------------------

// mapLeft and mapRight from the linedefs' ends (0 and 0 without linedefs),
// mapBottom the lowest end truncated. A level (polygons included) wider
// than its visibility blocks reach is held to the window of that width
// that holds the player's start and the most of its lines' ends and
// polygons' points: the edges, and the walls the build puts there, stay
// within it. The records themselves stay as read.
void Map_MeasureExtent();
// Widens mapLeft and mapRight to the polygons' points. A level wider than
// its visibility blocks reach is warned about (once, with its whole span)
// and held to the window the extent was measured with: the columns start
// at its left end, so a stray object far out, or one reaching far, leaves
// the rest of the level in the columns instead of moving every column off
// it.
void Map_WidenExtentToPolygons();
// Loads the picture "layers/<name>" of every layer and sets its top and
// bottom; a full-height layer (mode 1) outside a sequence covers the
// screen. Returns the layer count.
int32_t Map_LoadImageLayers();

// A sequence picture keeps its x in the parallax field and its y in the
// offset (from the top of the screen in the sequel, the lower-left corner
// from the bottom in the first game).
inline int32_t& Map_PictureX(MapLayer& layer) { return layer.parallax; }
inline int32_t Map_PictureX(const MapLayer& layer) { return layer.parallax; }
inline int32_t& Map_PictureY(MapLayer& layer) { return layer.offset; }
inline int32_t Map_PictureY(const MapLayer& layer) { return layer.offset; }

// ---------------------------------------------------------------------------
// Trigger run time both games share: the activation guard and the delayed
// queue
// ---------------------------------------------------------------------------

// Nested activations one chain may reach: a straight chain through every
// trigger and multitap a level holds; and activations one chain may make in
// all. Only a revisit is a loop: a chain that goes deeper or makes more
// (through entities, or fanning out) goes on from there on the next tick.
#define TRIGGER_MAX_DEPTH (MAP_MAX_TRIGGERS + MAP_MAX_MULTITAPS + 1)
#define TRIGGER_CHAIN_BUDGET (2 * TRIGGER_MAX_DEPTH)
// Activations one tick may make in all chains together; what the queue
// holds beyond it waits for the next tick, and so do the activations asked
// for past it, kept up to what a tick past its budget can ask for: the
// pulses, contacts and uses of every trigger, the links of a cut chain and
// the deaths of every entity.
#define TRIGGER_TICK_BUDGET 8192
#define TRIGGER_KEPT_MAX (2 * MAP_MAX_TRIGGERS + MAP_MAX_MULTITAPS * MAP_MULTITAP_TARGETS + ENTITY_MAX)

// Delayed trigger activations: target index (-1 dropped) and the source
// trigger whose timer1 is the due time. TRIGGER_QUEUE_MAX is each game's.
struct TriggerQueueEntry {
    int32_t target;
    int32_t source;
};
extern TriggerQueueEntry triggerQueue[TRIGGER_QUEUE_MAX];
extern int32_t numTriggerQueue;

// The one entry of every activation: mode (a link class) 1 an entity, 2 a
// trigger, 3 a multitap; activator is the passing trigger, or -1.
void G_ActivateTrigger(int32_t target, int32_t activator, int32_t linkClass);
// Opens one activation of target: false, with a once-per-level report,
// when target is already running (a loop); false too when the chain is too
// deep, its budget or the tick's is spent, the activation then kept for
// the next tick. Every true is closed by G_LeaveActivation.
bool G_EnterActivation(int32_t target, int32_t activator, int32_t linkClass);
// Whether an activation asked for now would be lost: the tick's budget is
// spent and no more can be kept (reported once a level). A player's use
// checks it before the switch is spent, so that a refused use leaves the
// switch to be used again.
bool G_ActivationRefused(int32_t target);
void G_LeaveActivation();
// Whether this tick has made all the activations it may.
bool G_TriggerTickBudgetSpent();
// The kept activations: how many wait, running those kept before this call
// (the queue pass does it first), and following an entity's deletion as
// the queue does.
int32_t G_KeptActivations();
void G_RunKeptActivations();
void G_UnkeepEntityActivations(int32_t entity);
// A new level may report a loop of its own links, and a full trigger
// queue, again; the running activations and the kept ones are forgotten.
void G_ResetTriggerLoopReport();
void G_ResetTriggerQueueReport();
bool G_ValidTrigger(int32_t t);
// Runs breakNow on the trigger at once, or, when a break is running (its
// entity's blast reached the trigger), once that break and those before it
// have ended, still in this call of the outermost break.
void G_RunBreak(int32_t trigger, bool forced, void (*breakNow)(int32_t trigger, bool forced));
// Walks the points of a break within the tick's pool of break points
// (G_WalkPooledCells, BREAK_CELL_BUDGET a tick over all breaks, taken from
// the tick's pool of what the world throws): a box of any size, and any
// number of boxes, break in the time of a screenful, what is seen first.
// What a point throws is paid with the point.
int64_t G_WalkBreakCells(const CellGrid& grid, void (*cell)(const GridCell& cell, void* context), void* context);
template <typename Fn>
int64_t G_WalkBreakCells(const CellGrid& grid, Fn& fn) {
    return G_WalkBreakCells(grid, [](const GridCell& cell, void* context) { (*(Fn*)context)(cell); }, &fn);
}
// Takes the one point of debris a break throws at (x, y) from the same
// pool: false when the pool has no room left for it.
bool G_TakeBreakPoint(float x, float y);
// The loudness of a shatter over rows of debris: half as loud again for
// each row.
float G_ShatterLoudness(int64_t rows);
// The trigger's object, null when it has none.
TriggerObject* G_TriggerObjectOf(int32_t trigger);
// The clock the trigger's timers follow.
uint32_t G_TriggerClock(const Trigger& t);
// The delayed queue: an entry comes due at its source's timer1. A full
// queue refuses (reported once a level).
bool G_QueueTrigger(int32_t target, int32_t source, int32_t delay);
// Whether the queue is full and would refuse an entry for target (reported
// as G_QueueTrigger does); a player's use checks it before the switch is
// spent.
bool G_TriggerQueueRefuses(int32_t target);
void G_DequeueTrigger(int32_t index);
// Runs the due entries that were queued when the pass began.
void G_RunTriggerQueue();
// Drops the delayed trigger activations queued for entity `entity` and
// renumbers those of the entities after it, which move down one place.
void G_UnqueueEntityTriggers(int32_t entity);

PLIXO_GAME_END
