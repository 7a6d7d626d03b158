// The first game's level: its records and table sizes, the level file's
// parsers and writer, and the trigger types. world/map.h includes this
// header in place of the sequel's declarations when PLIXO_GAME is 1;
// Linedef comes from there, as both games share its layout.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>
#include <cstdio>

#include "platform/gl/gl.h"
#include "platform/util/util.h"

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
#define MAP_FILE_ENTITIES ENTITY_MAX_PLACED
#define MAP_MAX_TRIGGER_OBJECTS 512
#define MAP_MAX_MULTITAPS 70
#define MAP_MAX_MESSAGES 32
#define MAP_MAX_LAYERS 24
#define MAP_MAX_LIQUID_TRIGGERS 512
#define MAP_MAX_POLYGON_POINTS 8
// The inside test of a polygon counts the edges above a point.
#define MAP_POLYGON_COUNTS_ABOVE 1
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
    // The name the level gave a texture the game does not know, kept for
    // the writer (texture is then the slot it falls back on); empty else.
    char missingTexture[MAP_TEXT_LENGTH];
};

// The words of a level file: a TRIGGER line's link classes, and the lines
// that end its POLYGON, MULTITAP and MESSAGE blocks.
#define MAP_LINK_WORDS {"LNK_ENTITY", LNK_ENTITY}, {"LNK_MTAP", LNK_MTAP}, {"LNK_TRIGGER", LNK_TRIGGER}
#define MAP_BLOCK_END_POLYGON "POLYGON_END"
#define MAP_BLOCK_END_MULTITAP "MULTITAP_END"
#define MAP_BLOCK_END_MESSAGE "MESSAGE_END"
// The configuration variables a level file may set, all of which the
// writer writes: the level's settings, the saving switches the loader
// reads of the level being left, and the stream, song and picture
// switches that the map clear resets (those only when set).
#define MAP_LEVEL_VARIABLES                                                                              \
    "map_title", "map_nextmap", "map_sequence", "map_cannonfodder", "map_fodderrain", "map_fodderspeed", \
        "map_interior", "map_scheme", "snd_song", "map_nosave", "user_extras", "snd_stream", "snd_noloop",   \
        "snd_pausesong", "noreload"

// A front polygon keeps its horizontal repeat count in the anchor field
// (its texture coordinates come from the count, not from an anchor).
inline int32_t Map_FrontPolygonRepeat(const MapPolygon& p) { return p.anchor; }
inline void Map_SetFrontPolygonRepeat(MapPolygon* p, int32_t repeat) { p->anchor = repeat; }

// Trigger type numbers; level files name them by word, the numbers are the
// table's order. Slots 0, 4 and 11 have no name: the map build turns a
// terminal that drives nothing into slot 11, a display without a word.
enum TriggerTypeNumber {
    TRIGGER_TYPE0 = 0, TRIGGER_ALWAYS, TRIGGER_BREAKAWAY, TRIGGER_BRICK, TRIGGER_TYPE4,
    TRIGGER_CLOCK, TRIGGER_COUNTER, TRIGGER_DELAY, TRIGGER_DOOR, TRIGGER_DOORSTATE,
    TRIGGER_ELEVATOR, TRIGGER_UNLINKED_TERMINAL, TRIGGER_ENVDAMAGE, TRIGGER_EXIT, TRIGGER_FAN,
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

// Run-time states of trigger objects that the map build gives and the
// movers and trigger drawers act on.
enum TriggerObjectState {
    OBJECT_ON = 4,           // on, running, or simply there
    OBJECT_PUSH_BUTTON = 4,  // a trigger switch that sets off an always trigger
    OBJECT_HELD_OPEN = 4,    // a door a switch holds, standing open
    OBJECT_OFF = 5,          // off; a held door closed
    OBJECT_TICKING = 6,      // a ticker running
    OBJECT_OPEN = 8,         // a door or platform open
    OBJECT_CLOSED = 9,
    OBJECT_OPENING = 10,
    OBJECT_CLOSING = 11,
    OBJECT_DRAWN = 14,       // a clock, counter, screen, sign or layer
};
// A brick's states: resting low or high, rising, falling.
#define OBJECT_BRICK_LOWERED 0
#define OBJECT_BRICK_RAISED 1
#define OBJECT_BRICK_RISING 2
#define OBJECT_BRICK_FALLING 11
// An elevator's states: at the bottom or top, going up or down.
#define OBJECT_LIFT_BOTTOM 0
#define OBJECT_LIFT_TOP 1
#define OBJECT_LIFT_UP 2
#define OBJECT_LIFT_DOWN 3
// The link classes the map build gives doors: held shut until a switch
// drives them, and a leaf of a double door.
#define LNK_DOOR_HELD -5
#define LNK_DOOR_DOUBLE -6

// Room of the delayed trigger queue.
#define TRIGGER_QUEUE_MAX 512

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
    int32_t extra;                // the setting number: the last number of the TRIGGER line, by type
    int32_t number;               // the index number: the texture, definition, sound loop, layer,
                                  // voiceover or trigger the value names, by type; -1 none
    int32_t width, height;        // the box's size once built
    uint8_t flag, flag2;          // run-time flags of the trigger actions
    uint32_t timer1, timer2;      // run-time times of the trigger actions
};

// The run-time flags by role. The first: the shade of the polygons over
// the trigger (drawn in the shade colour), for a brick whether it rests on
// a floor, for a window whether it has a frame. The second: broken (a
// receiving teleport with its own teleporter starts so); for a spawner, how
// many creatures it holds back while the player stands within its reach.
inline uint8_t& Map_TriggerShaded(Trigger& t) { return t.flag; }
inline uint8_t Map_TriggerShaded(const Trigger& t) { return t.flag; }
inline uint8_t& Map_BrickGrounded(Trigger& t) { return t.flag; }
inline uint8_t Map_BrickGrounded(const Trigger& t) { return t.flag; }
inline uint8_t& Map_WindowFramed(Trigger& t) { return t.flag; }
inline uint8_t Map_WindowFramed(const Trigger& t) { return t.flag; }
inline uint8_t& Map_TriggerBroken(Trigger& t) { return t.flag2; }
inline uint8_t Map_TriggerBroken(const Trigger& t) { return t.flag2; }
inline uint8_t& Map_SpawnsHeld(Trigger& t) { return t.flag2; }
inline uint8_t Map_SpawnsHeld(const Trigger& t) { return t.flag2; }

// Roles of the setting number that code beyond its type's own reads: the
// break value of a trigger that breaks (below 1 it leaves no debris; 1 is
// a concrete blast when it falls apart quietly), and a ticker's dial
// switch (above 0 a dial, else digits).
inline int32_t Map_BreakValue(const Trigger& t) { return t.extra; }
inline bool Map_TickerHasDial(const Trigger& t) { return t.extra > 0; }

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
// Whether a line is a ceiling, fixed or moving; line must be valid.
inline bool Map_IsCeilingLine(int32_t line) {
    return mapLinedefKinds[line] == LINEDEF_CEIL || mapLinedefKinds[line] == LINEDEF_MCEIL;
}
// Per trigger a trigger that links to it with LNK_TRIGGER, -1 none (the
// map build sets it).
extern int32_t mapTriggerLinkedBy[MAP_MAX_TRIGGERS];
extern int16_t numMapLayers;
// The column the current block was copied from.
extern int32_t mapVisCurrentColumn;

// The linedefs' extents 32 units inside, set by the map build beside the
// shared mapLeft and mapRight.
extern float mapInnerLeft;
extern float mapInnerRight;

// ---------------------------------------------------------------------------
// Level file
// ---------------------------------------------------------------------------

// The point of a polygon at which its texture's origin lies: its anchor,
// or point 0 when the stored number names no point of the polygon (the
// stored number stays as the level gave it).
int32_t Map_PolygonAnchor(const MapPolygon* polygon);
// Writes the level's tables as "<user_mapdir><name>.map", replacing the old
// file only once the new one is complete; warns and returns false when it
// cannot be written.
bool Map_Write(const char* name);
// Empties the tables a level file fills: every count 0, the messages
// blank, the multitaps without targets and the linedefs unowned; the
// layers too unless kept.
void Map_EmptyLevelTables(bool keepLayers);

// Besides its own variables a level may set the progress variables, and a
// sequence its sound and reload switches.
bool Map_LevelPassesOn(const char* name);
// A LAYER line filled layer n; the first game keeps nothing more of it.
inline void Map_LayerRead(int32_t) {}

// ---------------------------------------------------------------------------
// Trigger actions: activation, firing, use, the per-tick pass and breaking
// ---------------------------------------------------------------------------

// A built-in sample at the trigger's position.
void G_TriggerSample(const Trigger& t, int32_t sample);
// Mode 1 of an activation: hides a shown entity, or shows and wakes a
// hidden one with its children.
void G_TriggerEntity(int32_t entity);
void G_ShowEntity(int32_t entity);
void G_ToggleForceWall(int32_t trigger);
// Re-arms a delay, exit, field or rotaway; restarts a ticker.
void G_RestoreTrigger(int32_t trigger);
// Mode 3: passes an activation to a multitap's targets.
void G_RelayMultitap(int32_t multitap, int32_t activator);
void G_StepMonitor(int32_t trigger);
void G_FocusTrigger(int32_t trigger);
void G_ActivateBrick(int32_t trigger);
// Destroys a breakable trigger once (G_ShatterTrigger, in game/player.h,
// blows up an armed breakaway wall).
void G_BreakTrigger(int32_t trigger);
// The effect of an armed trigger; activator -1 when touched or timed.
void G_FireTrigger(int32_t trigger, int32_t activator);
void G_ThemeTrigger(int32_t trigger);
void G_SpawnerTrigger(int32_t trigger, Vec2 point, bool flag);
void G_BreakFishtank(int32_t trigger);
void G_UseInfocomp(int32_t trigger);
void G_CallElevator(int32_t object, bool forced);
bool G_ButtonUsable(int32_t trigger);
// The 100 ms pace of the water effects of the per-tick pass.
extern uint32_t triggerEffectTime;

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

// The player's counters (the twenty that a level carries over: health ..
// weaponSlot and the ammunition) and the score when the current level was
// entered; a restart of the level returns to them.
struct LevelEntryStats {
    Entity player;
    int32_t score;
};
extern LevelEntryStats levelEntryStats;

// Loads "<user_mapdir><name>.map" and makes it the running level: the
// player kept (next level, loaded game) or placed afresh, a restart back
// at the level's entry counters, recordStart the level start of the save
// games. False when the name leaves the level folder or the file cannot be
// read.
bool Map_Load(const char* name, bool keepPlayer, bool restart, bool recordStart);
// Empties the map tables; resetLevelVars also resets the level's
// configuration variables (and, unless forSequence, names the level "new").
// Unless keepGraphics, the level's graphics are freed as well.
void Map_Clear(bool resetLevelVars, bool forSequence, bool keepGraphics);
// Turns the tables of a read level into the run-time world; the dynamic
// sprites from the given one on are loaded at its end.
void Map_BuildMapData(int32_t firstDynamicSprite);
// Steps 4 to 6 of the build: texture fills, drawing order, floor edges.
void Map_SortAndFill();
// The drawing order: entities with a texture fill first, then those with a
// polygon texture or fixed scenery, then still scenery that moves, then
// the rest, each group in reverse.
void Map_SortEntities();
// Per trigger: its shade, the machine its type makes (object, lines,
// polygons, start state) and its run-time size and position.
void Map_BuildTriggers();
// The pass over the trigger objects: doors raised, waiting, paired and
// given their tracks; elevators that wait for a switch.
void Map_BuildTriggerObjects();
// The machine of a trigger whose type owns lines; false for other types.
bool Map_BuildMachine(int32_t trigger);
// The door step of the object pass.
void Map_BuildDoorObject(int32_t object);
// A trigger's box size and, set in its run-time position, its centre
// (whole units).
int32_t Map_TriggerWidth(const Trigger& t);
int32_t Map_TriggerHeight(const Trigger& t);
void Map_CentreTrigger(Trigger& t);
// The texture a trigger's value names (a warning and slot 0 for none).
int32_t Map_TextureOf(const char* name);
// The distance of a number from 0, within the i32 range.
int32_t Map_Magnitude(int32_t value);
// Appends a 4-point polygon with its lower left corner at (x, y); a width
// or height below 0 takes the texture's own. -1 when the table is full.
int32_t Map_AddPolygon(float x, float y, float width, float height, int32_t texture, int32_t anchor, uint8_t shade);
// Appends a linedef (with its angle) of a kind; -1 when the room is full.
int32_t Map_AddLinedef(float x1, float y1, float x2, float y2, int32_t kind);
// Moves an entity to slot 0, the ones before it one up, and renumbers the
// owners, the trigger links and multitap targets that name them.
void Map_EntityToFront(int32_t index);
// Places the TEXLITE entity of a polygon's texture on a grid over it, as
// far as the fill budget goes (world/map_fill.h).
void Map_FillPolygonEntities(int32_t polygon);
// The first trigger of a type found at the trigger's corners (top left,
// bottom left, top right, bottom right), -1 when none.
int32_t Map_TriggerAtCorners(int32_t trigger, int32_t type);

// Floor edges: the strips along floors and M-floors with their end caps,
// and the fade above ceilings, in mapFrontPolygons and mapPolygons.
void Map_AddEdgePolygons();
// One piece of a line's edge: 0 the strip, 1 the start cap, 2 the end cap.
// joins holds for each end the linedef and the trigger that join there
// (-1 none).
struct EdgeJoins {
    int32_t linedef[2];
    int32_t trigger[2];
};
void Map_BuildEdgePolygons(int32_t line, int32_t piece, bool startCapped, bool endCapped, int32_t texture,
                           const EdgeJoins& joins);
// Whether no other floor line ends at (x, y) of the line, nor a teleport's
// pad, a brick's top or a solid breakaway's top; records what joins there.
bool Map_LinedefEndFree(int32_t line, float x, float y, int32_t* joinLinedef, int32_t* joinTrigger);

// Fits a trigger's box to the size rule of its type.
void Edit_FitTriggerBounds(int32_t trigger);

// ---------------------------------------------------------------------------
// Visibility blocks
// ---------------------------------------------------------------------------

// Fills the blocks of the 128 columns (one block while a sequence plays),
// then gives every entity its column and its liquid.
void Map_BuildVisData();
// Whether the camera's x lies within x1..x2.
bool Map_InView(float x1, float x2);
// Whether a point lies within the picture the player sees: the 800 x 600
// screen around the camera (every point while a sequence plays).
bool G_OnScreen(float x, float y);
// Every list of every block empty.
void Map_ClearVisBlocks();

// ---------------------------------------------------------------------------
// Map queries
// ---------------------------------------------------------------------------

// Sets the trigger's shade from the polygons over its corners.
void Map_TriggerInPolygon(int32_t trigger);
// Distance down from a point to the nearest floor line, 999999 when none.
float Map_FloorDistance(Vec2 point);
// Whether a brick rests on a floor: a floor line less than 8 below its
// bottom (lifted by its link), when its last number is above 0.
void Map_BrickFloorTest(int32_t trigger);
// Settles an entity on the nearest floor line below it, over all lines or
// those of the camera's block.
Entity Map_DropToFloor(Entity e, bool allLines);
// Whether a multitap, or a delay, field or rotaway trigger (and, when
// asked, a trigger of type trigger) drives the trigger.
bool Map_IsLinkedTarget(int32_t trigger, bool withTriggers);
// Kind Ceil or M-Ceil.
bool Map_IsCeiling(int32_t linedef);
// Whether two entities' bodies touch.
bool G_EntitiesOverlap(const Entity& a, const Entity& b);

PLIXO_GAME_END
