// The sequel's declarations of world/map.h, which includes this header when
// PLIXO_GAME is 2; the first game's are in first/world/map.h.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstdint>
#include <cstdio>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// The trigger the camera focuses on (-1 none), and the real-clock time
// until which the players' pose eases into a new focus.
extern int32_t mapFocusTrigger;
extern uint32_t mapFocusEase;

// Table sizes: the room of each table, and how much of it a level file may
// fill; the rest is for what the map build generates.
#define MAP_MAX_LINEDEFS 2304
#define MAP_FILE_LINEDEFS 256
#define MAP_MAX_POLYGONS 7808
#define MAP_FILE_POLYGONS 3200
#define MAP_MAX_FRONT_POLYGONS 768
#define MAP_MAX_TRIGGERS 1280
#define MAP_FILE_TRIGGERS 1024
#define MAP_FILE_ENTITIES ENTITY_MAX
#define MAP_MAX_TRIGGER_OBJECTS 1280
#define MAP_MAX_MULTITAPS 70
#define MAP_MAX_MESSAGES 32
#define MAP_MAX_LAYERS 32
#define MAP_MAX_LIQUID_TRIGGERS 1536
#define MAP_MAX_POLYGON_POINTS 8
// The inside test of a polygon counts the edges below a point.
#define MAP_POLYGON_COUNTS_ABOVE 0
#define MAP_TEXT_LENGTH 128
#define MAP_VIS_COLUMNS 128
#define MAP_VIS_COLUMN_WIDTH 200

// A textured polygon of 3 to 8 points; the table order is the drawing order.
struct MapPolygon {
    float points[MAP_MAX_POLYGON_POINTS][2];
    float texCoords[MAP_MAX_POLYGON_POINTS][2];
    uint8_t shade;       // drawn darkened; triggers under it take the shade
    int32_t numPoints;   // negative: hidden (tagged by a textag trigger)
    int32_t anchor;      // -16 keeps texCoords; other negatives align to world; k anchors at point k
    int32_t texture;     // glTextures slot; negative n names layer picture -n - 1
    // The name the level gave a texture the game does not know, kept for
    // the writer (texture is then the slot it falls back on); empty else.
    char missingTexture[MAP_TEXT_LENGTH];
    uint8_t rotate;      // texture turned to the first edge's direction
    uint8_t tagged;      // belongs to the textag trigger around one of its points
};

// States of a trigger object. The map build sets the first one, the
// activations and the movers change it; save games keep the numbers. Lock
// and terminal objects hold their trigger's type number instead, and a
// delay or pulse object the trigger's extra number.
enum TriggerObjectState {
    OBJECT_STATE_DOWN = 0,        // lift, brick: at rest at its low end
    OBJECT_STATE_UP = 1,          // lift, brick: at rest at its high end
    OBJECT_STATE_RISING = 2,      // lift, brick, water: moving up
    OBJECT_STATE_FALLING = 3,     // lift, water: moving down (a brick falls as closing)
    OBJECT_STATE_ON = 4,          // switched on; water: at its home level
    OBJECT_STATE_OFF = 5,
    OBJECT_STATE_RUNNING = 7,     // ticker: counting; water: moved off its home level
    OBJECT_STATE_SPENT = 8,       // dispenser: empty
    OBJECT_STATE_OPEN = 9,        // door, exit, portal, platform, button
    OBJECT_STATE_CLOSED = 10,
    OBJECT_STATE_OPENING = 11,
    OBJECT_STATE_CLOSING = 12,    // also a brick falling
    OBJECT_STATE_DOORSTATE = 20,  // the objects below only mark what is drawn
    OBJECT_STATE_ELEBASE = 21,
    OBJECT_STATE_FIXED = 28,      // counter, fade, layer, shadow, sign
    OBJECT_STATE_FENCE = 29,
    OBJECT_STATE_INFOCOMP = 41,
};

// The sequel's own link classes beside world/map.h's.
#define LNK_CUSTOM -1
#define LNK_DOOR_PAIR -6  // set by the map build on both doors of a pair

// The words of a level file: a TRIGGER line's link classes, and the lines
// that end its POLYGON, MULTITAP and MESSAGE blocks.
#define MAP_LINK_WORDS \
    {"LNK_ENTITY", LNK_ENTITY}, {"LNK_MTAP", LNK_MTAP}, {"LNK_TRIGGER", LNK_TRIGGER}, {"LNK_CUSTOM", LNK_CUSTOM}
#define MAP_BLOCK_END_POLYGON "END"
#define MAP_BLOCK_END_MULTITAP "END"
#define MAP_BLOCK_END_MESSAGE "END"
// The configuration variables a level file holds, as the writer writes them.
#define MAP_LEVEL_VARIABLES                                                                                \
    "map_title", "map_nextmap", "map_sequence", "map_cannonfodder", "map_fodderopt1", "map_fodderopt2",     \
        "map_fodderopt3", "map_fodderrain", "map_fodderspeed", "map_guide", "map_interior", "map_assist", \
        "map_scheme", "snd_song"

// Trigger type numbers; level and save files store them, so they never
// change. Types 0 and 24 have no name in level files.
enum TriggerTypeNumber {
    TRIGGER_TYPE0 = 0, TRIGGER_ALWAYS, TRIGGER_AMBIENT, TRIGGER_AREA, TRIGGER_ASSIST,
    TRIGGER_BACKGROUND, TRIGGER_BREAKAWAY, TRIGGER_BRICK, TRIGGER_BRICK2, TRIGGER_BUTTON,
    TRIGGER_CLOCK, TRIGGER_COOP1, TRIGGER_COOP2, TRIGGER_COUNTER, TRIGGER_DATABASE,
    TRIGGER_DIALOGUE, TRIGGER_DELAY, TRIGGER_DISABLE, TRIGGER_DISPENSER, TRIGGER_DOOR,
    TRIGGER_DOORSTATE, TRIGGER_ELEBASE, TRIGGER_ELECYCLE, TRIGGER_ELEVATOR, TRIGGER_TYPE24,
    TRIGGER_ENVDAMAGE, TRIGGER_EXIT, TRIGGER_FADE, TRIGGER_FAN, TRIGGER_FENCE,
    TRIGGER_FIELD, TRIGGER_FOCUS, TRIGGER_FODDER, TRIGGER_FODDEROPT, TRIGGER_FORBID,
    TRIGGER_FORCEWALL, TRIGGER_GAS, TRIGGER_GHOST, TRIGGER_GUIDE, TRIGGER_GUNCLOSET,
    TRIGGER_HOLOGRAM, TRIGGER_INFOCOMP, TRIGGER_LAYER, TRIGGER_LOCK, TRIGGER_MANHOLE,
    TRIGGER_MONITOR, TRIGGER_MUSIC, TRIGGER_ODOR, TRIGGER_PLAYER, TRIGGER_PLATFORM,
    TRIGGER_PORTAL, TRIGGER_PULSE, TRIGGER_QUAKE, TRIGGER_RAIN, TRIGGER_REALTIME,
    TRIGGER_RELOCATE, TRIGGER_RESTORE, TRIGGER_ROTAWAY, TRIGGER_SCREEN, TRIGGER_SFX,
    TRIGGER_SHADOW, TRIGGER_SIGN, TRIGGER_SOUND, TRIGGER_SPAWNER, TRIGGER_SQUAD,
    TRIGGER_STREAM, TRIGGER_TELEPORT, TRIGGER_TEMPO, TRIGGER_TERMINAL, TRIGGER_TEXBLOCK,
    TRIGGER_TEXTAG, TRIGGER_THEME, TRIGGER_TICKER, TRIGGER_TRANSFORM, TRIGGER_TRIGGER,
    TRIGGER_UNLOCK, TRIGGER_USED, TRIGGER_WATER, TRIGGER_WATERBG, TRIGGER_WATERFALL,
    TRIGGER_WINDOW,
    TRIGGER_TYPE_COUNT
};
// The stored type of a name that no type bears.
#define TRIGGER_TYPE_NONE 65535

// Trigger states of the run time.
#define TRIGGER_STATE_ON 4
#define TRIGGER_STATE_OFF 5
#define TRIGGER_STATE_RUNNING 7
#define TRIGGER_STATE_SPENT 8

// Polygons one textag trigger can tag.
#define TRIGGER_MAX_TAGGED 64

// Surface ripples of a water trigger: made by the splash effects, aged by
// the players' trigger contact, read by the liquid drawing. Entries
// 0..count - 1 are live, oldest first; a full list takes no more.
#define TRIGGER_MAX_RIPPLES 27
struct RippleList {
    float strength[TRIGGER_MAX_RIPPLES];  // 0..2
    int32_t count;
    uint32_t start[TRIGGER_MAX_RIPPLES];  // world clock when it was made
    int32_t x[TRIGGER_MAX_RIPPLES];       // where on the surface
};

// A trigger of the level: a typed box with a link, a value text and a few
// numbers. The first fields follow the TRIGGER line of the level file.
struct Trigger {
    char value[MAP_TEXT_LENGTH];  // "NULL" when none
    int32_t xMin, yMax, xMax, yMin;
    uint16_t type;                // TriggerTypeNumber, TRIGGER_TYPE_NONE when unknown
    int32_t link;                 // link number: 0 none, n > 0 target n - 1, n < 0 target -n - 1, inverted
    int32_t state;
    int32_t object;               // its TriggerObject, -1 none
    float centerX, centerY;
    int32_t linkClass;            // LNK_*
    int32_t extra;                // the last number of the TRIGGER line
    int32_t number;               // the value resolved to a number
    int32_t aux;                  // per type: the fodder count of manholes and squads, ...
    int32_t width, height;        // default size in the type table; the box's size once built
    uint8_t flag;
    uint8_t flag2;
    uint32_t timer1, timer2, timer3;
    uint8_t clock;                // gameClocks entry of its timers: 1 world, 0 real
    // The polygons a textag trigger shows and hides, found by the
    // visibility build.
    int32_t numTaggedPolygons;
    int32_t taggedPolygons[TRIGGER_MAX_TAGGED];
    // The type's default entity, or the template of the definition that
    // the value names; many types keep run-time values in its fields.
    Entity entity;

    // Read by the trigger-object drawing; the level gives none of them.
    uint32_t drawStamp;     // sysRealClock of the last once-per-frame update, 0 none
    uint8_t deadScreen;     // a broken info computer shows a switched-off stand
    uint8_t quiet;          // a fan stirs no bubbles or smoke

    // Liquids: the ripples of a water surface, and the time a waterfall may
    // next ripple the pool below it (world clock).
    RippleList ripples;
    uint32_t nextRipple;
};

// Run-time values that trigger types keep in fields of their embedded
// entity, each read and written only through its accessor. Values that
// keep a field's own meaning go by the field's name: visColumn (every
// trigger's visibility column), spawnerFx (manhole, spawner, squad: an
// AI_SPAWNER_FX entity stands in the box), x and y (a brick's centre, the
// point a dispenser launches from), hidden (bricks, and switched entities
// that are off), facing (clock, guide, screen), glow (teleport), the stat
// fields of a gun closet (its contents), squadPosition, and the entity
// timers by their EntityTimer roles.

// elebase, elecycle, elevator: it stands on an elebase (elecycle 1); co-op
// gates and plain triggers: the link was negative, so it comes back on
inline uint8_t& Map_OnBase(Trigger& t) { return t.entity.activeFire; }
inline uint8_t Map_OnBase(const Trigger& t) { return t.entity.activeFire; }
// hologram with link 2: shown in both drawing lists, it hides its front half
inline uint8_t& Map_HologramHidesFront(Trigger& t) { return t.entity.spawnerFx; }
inline uint8_t Map_HologramHidesFront(const Trigger& t) { return t.entity.spawnerFx; }
// coop1, coop2: the partner gate, -1 none
inline int32_t& Map_PartnerGate(Trigger& t) { return t.entity.owner; }
inline int32_t Map_PartnerGate(const Trigger& t) { return t.entity.owner; }
// coop1, coop2: the gate's opening, 0..180
inline float& Map_GateOpening(Trigger& t) { return t.entity.angle; }
inline float Map_GateOpening(const Trigger& t) { return t.entity.angle; }
// elecycle, elevator: the object's starting state
inline int32_t& Map_StartState(Trigger& t) { return t.entity.moveType; }
inline int32_t Map_StartState(const Trigger& t) { return t.entity.moveType; }
// elecycle: the height it moves to
inline int32_t& Map_TargetHeight(Trigger& t) { return t.entity.offsetY; }
inline int32_t Map_TargetHeight(const Trigger& t) { return t.entity.offsetY; }
// manhole, spawner, squad: the portal, exit or teleport at its centre, -1 none
inline int32_t& Map_SpawnDoor(Trigger& t) { return t.entity.link; }
inline int32_t Map_SpawnDoor(const Trigger& t) { return t.entity.link; }
// a trigger that a used trigger names: that used trigger's index
inline int32_t& Map_UsedTrigger(Trigger& t) { return t.entity.linkedObject; }
inline int32_t Map_UsedTrigger(const Trigger& t) { return t.entity.linkedObject; }
// water: the current water level
inline float& Map_WaterLevel(Trigger& t) { return t.entity.y; }
inline float Map_WaterLevel(const Trigger& t) { return t.entity.y; }
// door: one of a stacked pair that makes no sound and draws no track
inline uint8_t& Map_DoorSilent(Trigger& t) { return t.entity.disabled; }
inline uint8_t Map_DoorSilent(const Trigger& t) { return t.entity.disabled; }
// exit, portal: locked until a lock opens it (drawn with its dial turned)
inline uint8_t& Map_DoorLocked(Trigger& t) { return t.entity.hidden; }
inline uint8_t Map_DoorLocked(const Trigger& t) { return t.entity.hidden; }
// waterfall: the water trigger it falls into, -1 none
inline int32_t& Map_WaterBelow(Trigger& t) { return t.entity.moveType; }
inline int32_t Map_WaterBelow(const Trigger& t) { return t.entity.moveType; }
// waterfall: the scroll phase of its curtain's texture, 0..1
inline float& Map_WaterfallScroll(Trigger& t) { return t.entity.animPhase; }
inline float Map_WaterfallScroll(const Trigger& t) { return t.entity.animPhase; }
// focus: the x the camera focuses on
inline int32_t& Map_FocusX(Trigger& t) { return t.entity.spawnXi; }
inline int32_t Map_FocusX(const Trigger& t) { return t.entity.spawnXi; }
// fence: drawn behind the entities (extra 2)
inline uint8_t& Map_FenceBehind(Trigger& t) { return t.entity.onGround; }
inline uint8_t Map_FenceBehind(const Trigger& t) { return t.entity.onGround; }
// fence: height of a slanted fence's left end
inline int32_t& Map_FenceLeftY(Trigger& t) { return t.entity.offsetX; }
inline int32_t Map_FenceLeftY(const Trigger& t) { return t.entity.offsetX; }
// fence: height of a slanted fence's right end
inline int32_t& Map_FenceRightY(Trigger& t) { return t.entity.offsetY; }
inline int32_t Map_FenceRightY(const Trigger& t) { return t.entity.offsetY; }
// fence: a slanted fence's slope times 8
inline float& Map_FenceSlope(Trigger& t) { return t.entity.drawOffsetX; }
inline float Map_FenceSlope(const Trigger& t) { return t.entity.drawOffsetX; }
// fence: a slanted fence's length
inline float& Map_FenceLength(Trigger& t) { return t.entity.drawOffsetY; }
inline float Map_FenceLength(const Trigger& t) { return t.entity.drawOffsetY; }
// dispenser: items left in the current batch
inline int32_t& Map_DispenserBatch(Trigger& t) { return t.entity.ammoSpend; }
inline int32_t Map_DispenserBatch(const Trigger& t) { return t.entity.ammoSpend; }
// dispenser: batches left
inline int32_t& Map_DispenserBatches(Trigger& t) { return t.entity.spawnedCount; }
inline int32_t Map_DispenserBatches(const Trigger& t) { return t.entity.spawnedCount; }
// dispenser: the pause after a dispense, in ms (the refill bar's length)
inline int32_t& Map_DispenserPause(Trigger& t) { return t.entity.keepAngle; }
inline int32_t Map_DispenserPause(const Trigger& t) { return t.entity.keepAngle; }
// dispenser: a refill of the batches is pending
inline uint8_t& Map_DispenserRefill(Trigger& t) { return t.entity.pickedUp; }
inline uint8_t Map_DispenserRefill(const Trigger& t) { return t.entity.pickedUp; }
// dispenser: the restore sound is pending
inline uint8_t& Map_RestorePending(Trigger& t) { return t.entity.reloadClick; }
inline uint8_t Map_RestorePending(const Trigger& t) { return t.entity.reloadClick; }
// guncloset: uses left
inline int32_t& Map_ClosetUses(Trigger& t) { return t.entity.spawnedCount; }
inline int32_t Map_ClosetUses(const Trigger& t) { return t.entity.spawnedCount; }
// guncloset: the player who took from it last
inline int32_t& Map_ClosetTaker(Trigger& t) { return t.entity.aimTarget; }
inline int32_t Map_ClosetTaker(const Trigger& t) { return t.entity.aimTarget; }
// ticker: counts down (link above 0)
inline uint8_t& Map_TickerReverse(Trigger& t) { return t.entity.hidden; }
inline uint8_t Map_TickerReverse(const Trigger& t) { return t.entity.hidden; }
// ticker: the count it shows
inline int32_t& Map_TickerCount(Trigger& t) { return t.entity.ammoLife; }
inline int32_t Map_TickerCount(const Trigger& t) { return t.entity.ammoLife; }
// infocomp: it has no text (value "NULL")
inline uint8_t& Map_NoText(Trigger& t) { return t.entity.disabled; }
inline uint8_t Map_NoText(const Trigger& t) { return t.entity.disabled; }
// window: the layer picture it shows, -1 none
inline int32_t& Map_WindowPicture(Trigger& t) { return t.entity.randomFrame; }
inline int32_t Map_WindowPicture(const Trigger& t) { return t.entity.randomFrame; }
// window: looks unbreakable (link 3)
inline uint8_t& Map_WindowSolid(Trigger& t) { return t.entity.disabled; }
inline uint8_t Map_WindowSolid(const Trigger& t) { return t.entity.disabled; }
// window: a bare pane drawn behind the entities
inline uint8_t& Map_WindowBarePane(Trigger& t) { return t.entity.onGround; }
inline uint8_t Map_WindowBarePane(const Trigger& t) { return t.entity.onGround; }
// window: raises no interior ambience (no level line sets it)
inline uint8_t& Map_WindowNoAmbience(Trigger& t) { return t.entity.noSound; }
inline uint8_t Map_WindowNoAmbience(const Trigger& t) { return t.entity.noSound; }
// exit, portal, window: a background layer of mode 2 or 5 shows, so light
// falls in
inline uint8_t& Map_LightFalls(Trigger& t) { return t.entity.floats; }
inline uint8_t Map_LightFalls(const Trigger& t) { return t.entity.floats; }
// screen: the first of its two broken pictures, 0..8
inline int32_t& Map_ScreenPicture1(Trigger& t) { return t.entity.offsetX; }
inline int32_t Map_ScreenPicture1(const Trigger& t) { return t.entity.offsetX; }
// screen: the second of its two broken pictures, 0..8
inline int32_t& Map_ScreenPicture2(Trigger& t) { return t.entity.offsetY; }
inline int32_t Map_ScreenPicture2(const Trigger& t) { return t.entity.offsetY; }
// trigger, coop1, coop2 named by a restore trigger: it hides (locks) when
// used, until the restore trigger brings it back; drawn behind a power cover
// that closes while it is locked
inline uint8_t& Map_HidesWhenUsed(Trigger& t) { return t.entity.reloadSoundPending; }
inline uint8_t Map_HidesWhenUsed(const Trigger& t) { return t.entity.reloadSoundPending; }
// trigger, coop1, coop2 named by a restore trigger: its unlock sound is
// pending until TIMER_UNLOCK_SOUND
inline uint8_t& Map_UnlockPending(Trigger& t) { return t.entity.reloadCasings; }
inline uint8_t Map_UnlockPending(const Trigger& t) { return t.entity.reloadCasings; }
// dialogue: the voiceover's negative flag, the message box's placement
inline uint8_t& Map_VoicePlacement(Trigger& t) { return t.entity.turnPending; }
inline uint8_t Map_VoicePlacement(const Trigger& t) { return t.entity.turnPending; }
// teleport: the pad's charge, 0..6 (its lift)
inline float& Map_PadCharge(Trigger& t) { return t.entity.drawOffsetX; }
inline float Map_PadCharge(const Trigger& t) { return t.entity.drawOffsetX; }
// teleport: the pad's spin angle
inline float& Map_PadSpin(Trigger& t) { return t.entity.spinAngles[0]; }
inline float Map_PadSpin(const Trigger& t) { return t.entity.spinAngles[0]; }
// teleport: the pad's ring angle
inline float& Map_PadRing(Trigger& t) { return t.entity.spinAngles[1]; }
inline float Map_PadRing(const Trigger& t) { return t.entity.spinAngles[1]; }
// teleport: the pad's charge has started to fall
inline uint8_t& Map_PadFalling(Trigger& t) { return t.entity.reloadClick; }
inline uint8_t Map_PadFalling(const Trigger& t) { return t.entity.reloadClick; }

// Per-type roles of the trigger's own general fields. The fields keep their
// plain meaning for every type not listed: link the link number (or the
// type's own number from the level file), extra the TRIGGER line's last
// number (its meaning is the type's), timer1 a busy or stay-open time,
// timer2 a start time, timer3 a latch time, flag the shade flag of a drawn
// object (the shade of the polygon over it, or what the map build sets for
// its type), flag2 0. What a type keeps there besides, and aux, are read
// and written through these names.

// layer: the material it breaks as (its value text), kept in state
inline int32_t& Map_LayerMaterial(Trigger& t) { return t.state; }
inline int32_t Map_LayerMaterial(const Trigger& t) { return t.state; }

// aux -- manhole, squad: the fodder count of the level file (0..15), how
// many spawn in one burst
inline int32_t& Map_FodderCount(Trigger& t) { return t.aux; }
inline int32_t Map_FodderCount(const Trigger& t) { return t.aux; }
// aux -- exit, portal: the latch sound waits for timer3
inline int32_t& Map_LatchPending(Trigger& t) { return t.aux; }
inline int32_t Map_LatchPending(const Trigger& t) { return t.aux; }
// aux -- water: the level the water rises or falls from (its box's top)
inline int32_t& Map_WaterHome(Trigger& t) { return t.aux; }
inline int32_t Map_WaterHome(const Trigger& t) { return t.aux; }
// aux -- database: the challenge (link 1) or database entry it unlocks,
// -1 none
inline int32_t& Map_Unlockable(Trigger& t) { return t.aux; }
inline int32_t Map_Unlockable(const Trigger& t) { return t.aux; }
// aux -- dialogue: the definition whose portrait the message box shows
inline int32_t& Map_VoiceIcon(Trigger& t) { return t.aux; }
inline int32_t Map_VoiceIcon(const Trigger& t) { return t.aux; }
// aux -- screen: 0 one large screen, above 0 a wall of cracked small ones
// (the TRIGGER line's extra)
inline int32_t& Map_ScreenMode(Trigger& t) { return t.aux; }
inline int32_t Map_ScreenMode(const Trigger& t) { return t.aux; }
// aux -- elecycle, elevator: a switch at its bottom or top edge calls it
inline int32_t& Map_LiftHasSwitch(Trigger& t) { return t.aux; }
inline int32_t Map_LiftHasSwitch(const Trigger& t) { return t.aux; }

// flag -- brick, brick2: without a link it falls fast and breaks as it lands
inline uint8_t& Map_BrickBreaks(Trigger& t) { return t.flag; }
inline uint8_t Map_BrickBreaks(const Trigger& t) { return t.flag; }
// flag -- door, exit, portal: the door sound plays as the opening starts
inline uint8_t& Map_DoorSoundPending(Trigger& t) { return t.flag; }
inline uint8_t Map_DoorSoundPending(const Trigger& t) { return t.flag; }
// flag -- sfx: its sample is one the level loads on demand
inline uint8_t& Map_SampleDynamic(Trigger& t) { return t.flag; }
inline uint8_t Map_SampleDynamic(const Trigger& t) { return t.flag; }
// flag -- dispenser: an item waits on the lift for timer1
inline uint8_t& Map_DispenserLoaded(Trigger& t) { return t.flag; }
inline uint8_t Map_DispenserLoaded(const Trigger& t) { return t.flag; }
// flag, timer1 -- waterfall: off, and the time it was last switched
inline uint8_t& Map_WaterfallOff(Trigger& t) { return t.flag; }
inline uint8_t Map_WaterfallOff(const Trigger& t) { return t.flag; }
inline uint32_t Map_WaterfallSwitchTime(const Trigger& t) {
    return t.timer1;
}
// Switches a waterfall on or off; it fades over the 500 ms that follow.
inline void Map_SwitchWaterfall(Trigger* t, uint32_t now) {
    t->timer1 = now + 500;
    t->flag = t->flag ? 0 : 1;
}

// flag2 -- breakable objects: broken (it breaks no more); layer: used up;
// brick2: its entity cannot break
inline uint8_t& Map_Broken(Trigger& t) { return t.flag2; }
inline uint8_t Map_Broken(const Trigger& t) { return t.flag2; }
// flag2 -- teleport: the pad is lit by an arrival
inline uint8_t& Map_PadLit(Trigger& t) { return t.flag2; }
inline uint8_t Map_PadLit(const Trigger& t) { return t.flag2; }

// extra -- waterfall: the spout, 0 none, 1 in front, 2 and up to the sides
inline int32_t& Map_SpoutMode(Trigger& t) { return t.extra; }
inline int32_t Map_SpoutMode(const Trigger& t) { return t.extra; }
// extra -- brick: the material it breaks as, 1 concrete
inline int32_t& Map_BrickMaterial(Trigger& t) { return t.extra; }
inline int32_t Map_BrickMaterial(const Trigger& t) { return t.extra; }
// extra -- hologram: the material it breaks as, plus one (0 the default)
inline int32_t& Map_HologramMaterial(Trigger& t) { return t.extra; }
inline int32_t Map_HologramMaterial(const Trigger& t) { return t.extra; }
// extra -- odor: how densely its particles rise
inline int32_t& Map_OdorDensity(Trigger& t) { return t.extra; }
inline int32_t Map_OdorDensity(const Trigger& t) { return t.extra; }
// extra -- clock, guide, screen: its entity breaks apart (set by the map
// build in place of the level file's number)
inline int32_t& Map_BreaksApart(Trigger& t) { return t.extra; }
inline int32_t Map_BreaksApart(const Trigger& t) { return t.extra; }
// extra -- terminal: used; a broken terminal's screen flickers with it
inline int32_t& Map_TerminalUsed(Trigger& t) { return t.extra; }
inline int32_t Map_TerminalUsed(const Trigger& t) { return t.extra; }
// extra -- teleport: the pad is on (activations switch it)
inline int32_t& Map_PadOn(Trigger& t) { return t.extra; }
inline int32_t Map_PadOn(const Trigger& t) { return t.extra; }

// timer1 -- water, teleport: the real-clock stamp of the frame whose
// once-a-frame update (ripples, pad) ran
inline uint32_t& Map_FrameStamp(Trigger& t) { return t.timer1; }
inline uint32_t Map_FrameStamp(const Trigger& t) { return t.timer1; }
// timer2 -- forcewall: an EMP hit keeps it down until then (world clock)
inline uint32_t& Map_WallDownUntil(Trigger& t) { return t.timer2; }
inline uint32_t Map_WallDownUntil(const Trigger& t) { return t.timer2; }

// Liquid kinds of water and waterfall triggers and of the liquid effects.
enum LiquidKind {
    LIQUID_BLOOD = -1, LIQUID_WATER = 0, LIQUID_MUD = 1, LIQUID_SLIME = 2, LIQUID_CLONE = 3, LIQUID_LAVA = 4,
};
// link -- water, waterfall: the liquid (LiquidKind)
inline int32_t& Map_LiquidKind(Trigger& t) { return t.link; }
inline int32_t Map_LiquidKind(const Trigger& t) { return t.link; }
// link -- envdamage: the material it breaks as
inline int32_t& Map_EnvMaterial(Trigger& t) { return t.link; }
inline int32_t Map_EnvMaterial(const Trigger& t) { return t.link; }
// link -- gas: venting (until timer1)
inline int32_t& Map_GasVenting(Trigger& t) { return t.link; }
inline int32_t Map_GasVenting(const Trigger& t) { return t.link; }
// link -- layer: the layer picture it shows; each activation shows the next
inline int32_t& Map_LayerPicture(Trigger& t) { return t.link; }
inline int32_t Map_LayerPicture(const Trigger& t) { return t.link; }
// link -- monitor: the display mode, 0..3 (an activation swaps 0 and 1, 2
// and 3), 4 and up a camera
inline int32_t& Map_MonitorMode(Trigger& t) { return t.link; }
inline int32_t Map_MonitorMode(const Trigger& t) { return t.link; }
// link -- counter: the count, -10..9
inline int32_t& Map_CounterValue(Trigger& t) { return t.link; }
inline int32_t Map_CounterValue(const Trigger& t) { return t.link; }

// How the editor changes one of a trigger's numbers.
enum TriggerSlotKind {
    SLOT_FIXED = 0,   // not editable
    SLOT_TOGGLE = 1,  // 0 and 1
    SLOT_SIGN = 2,    // flips the sign
    SLOT_RANGE = 3,   // steps by one within minimum..maximum
};

struct TriggerSlot {
    int16_t minimum;
    int16_t maximum;
    uint16_t kind;    // TriggerSlotKind
    uint16_t noZero;  // a step to 0 jumps to +1 or -1
};

#define TRIGGER_TYPE_NAME_LENGTH 16
#define TRIGGER_SLOTS 3  // link, extra, number

// A trigger type: its name in level files, the trigger a new one starts
// from, its editor slots and flags.
struct TriggerType {
    char name[TRIGGER_TYPE_NAME_LENGTH];
    Trigger defaults;
    TriggerSlot slots[TRIGGER_SLOTS];
    int16_t targetClass;   // negative: never picked as a link target in the editor
    uint8_t entityValue;   // the value names an entity definition
    uint8_t shootable;     // radius damage reaches its object
    uint8_t textValue;     // the editor asks for the value as free text
    uint8_t fixedSize;     // the editor fits the box to the default size
    uint8_t drawnObject;   // its object goes into the drawn object lists
    uint8_t runTime;       // tested every frame through the visibility lists
};

#define TRIGGER_ODOR_COUNT 9
#define TRIGGER_ODOR_LENGTH 16


// The visibility lists of one 200-unit column of the world: indexes into
// the tables, each list with its count.
#define VIS_MAX_FRONT_POLYGONS 256
#define VIS_MAX_LIQUIDS 1536
#define VIS_MAX_LINEDEFS 2304
#define VIS_MAX_POLYGONS 2048
#define VIS_MAX_TRIGGERS 1280
#define VIS_MAX_OBJECTS 1280
#define VIS_MAX_FLOOR_EDGES 256

struct VisBlock {
    uint16_t frontPolygons[VIS_MAX_FRONT_POLYGONS];  // mapFrontPolygons
    uint16_t numFrontPolygons;
    uint16_t liquids[VIS_MAX_LIQUIDS];               // positions in mapLiquidTriggers
    uint16_t numLiquids;
    uint16_t linedefs[VIS_MAX_LINEDEFS];             // non-vertical first, then vertical
    uint16_t numLinedefs;
    uint16_t polygons[VIS_MAX_POLYGONS];
    uint16_t numPolygons;
    uint16_t triggers[VIS_MAX_TRIGGERS];             // the run-time triggers
    uint16_t numTriggers;
    uint16_t frontObjects[VIS_MAX_OBJECTS];          // drawn over the polygons
    uint16_t numFrontObjects;
    uint16_t backObjects[VIS_MAX_OBJECTS];           // drawn behind the polygons
    uint16_t numBackObjects;
    uint16_t floorEdges[VIS_MAX_FLOOR_EDGES];        // lines whose style draws an edge
    uint16_t numFloorEdges;
    uint8_t rain;                                    // a rain trigger is among the liquids
};

// The sequel's own tables beside the shared ones of world/map.h.
extern uint8_t mapLinedefKinds[MAP_MAX_LINEDEFS];     // 0 floor, 1 ceiling
extern int32_t mapLinedefFloors[MAP_MAX_LINEDEFS];    // floor style
extern uint16_t numMapLayers;
extern uint8_t mapLayerFlags[MAP_MAX_LAYERS];
extern char triggerOdorNames[TRIGGER_ODOR_COUNT][TRIGGER_ODOR_LENGTH];

// Level-wide extents set by the map build, beside the shared ones.
extern float mapClampLeft;
extern float mapClampRight;

#define MAP_TITLE_LENGTH 64
// Level values taken from the level's configuration variables.
extern int32_t mapAssist;
extern int32_t mapGuide;

// How many linedefs, polygons and triggers the level itself holds once the
// map build has appended its generated records behind them; -1 while the
// map is not built (every record is the level's). The level writer never
// goes beyond them.
extern int32_t mapLevelLinedefs;
extern int32_t mapLevelPolygons;
extern int32_t mapLevelTriggers;

// Besides its own variables a level may set the challenges' (their
// progress counts).
bool Map_LevelPassesOn(const char* name);
// A LAYER line filled layer n: it is the level's, not a sequence picture.
inline void Map_LayerRead(int32_t n) {
    mapLayerFlags[n] = 0;
}
// Fills trigger n's number (and, by type, its embedded entity) from its
// value text.
void Map_ResolveTriggerValue(int32_t n);
// Writes the level's tables as "<user_mapdir><name>.map", replacing the old
// file only once the new one is complete. False when nothing was written.
bool Map_Write(const char* name);
// Keeps the lines of the level as read, which the writer saves for a built
// level in place of what the build changed.
void Map_KeepLevelLines();

// Trigger types: built once at game start, after the game scripts, the
// editor palette and the samples.
void G_InitTriggerTypes();
// Writes one type: the default trigger cleared, then the given values;
// listMask bit 0 drawn object, bit 1 run-time. Its editor slots are cleared.
void G_DefineTriggerType(int32_t index, const char* name, const char* value, int32_t link, int32_t state,
                         int32_t extra, int32_t number, bool entityValue, bool shootable, bool textValue,
                         int32_t width, int32_t height, bool fixedSize, int32_t listMask, int32_t targetClass);
void G_SetTriggerTypeSlot(int32_t index, int32_t slot, int32_t minimum, int32_t maximum, int32_t kind,
                          bool noZero);
// The type number of a name (exact, case-sensitive; "" is type 0);
// TRIGGER_TYPE_NONE with the warning "Unknown trigger" when no type bears
// it. The form with a table serves any game's type table.
uint16_t G_TriggerIndex(const char* name);
uint16_t G_TriggerIndexIn(const TriggerType* table, int32_t count, const char* name);
// The same without a word, for a reader that tells of the line itself.
uint16_t G_FindTriggerType(const TriggerType* table, int32_t count, const char* name);
// The odor particle index 0..8 of a name; 0 with a warning when unknown.
int32_t G_OdorForString(const char* name);
// Resets a level trigger's values; its box and type stay.
void G_ClearTrigger(Trigger* trigger);
// The type's default trigger with the box and size of source.
void G_CopyTriggerDefaults(Trigger* destination, const Trigger& source, int32_t type);

// Whether the point is under water, in a water trigger or in a level the
// theme puts under water; water, when given, gets what G_WaterAt found.
bool G_UnderWater(Vec2 point, int32_t column, int32_t* water = nullptr);

// Puts the camera (cameraX, cameraY) on the focus trigger while a focus
// runs; called by each view's camera step.
void G_FocusCamera();

// ---------------------------------------------------------------------------
// Level loading and clearing
// ---------------------------------------------------------------------------

// Turns a level name into a running level: "<user_mapdir><name>.map" read,
// the level values taken from its configuration lines, the players carried
// (keepPlayers), restarted from the level-start checkpoint (restart) or made
// anew (newGame), the map data built and the level start marked; autosave
// lets it write the autosave slot. A level file that does not open leaves
// the current level as it was and returns false.
bool Map_Load(const char* name, bool keepPlayers, bool restart, bool newGame, bool autosave);
// Empties every map table. resetLevelVars also resets the level's
// configuration variables (and, unless forSequence, names the level "new");
// keepResources keeps the layer pictures, dynamic textures, sprites and
// samples.
void Map_Clear(bool resetLevelVars, bool forSequence, bool keepResources);
// The level's configuration variables (map_scheme, map_cannonfodder ...)
// become the level values; a scheme that names no theme keeps the current
// one.
void Map_TakeLevelValues();
// Lives of a new game: 5 below skill 2, 3 on skill 2, 1 above.
int32_t G_NewGameLives(int32_t skill);
// Player p (0 or 1) takes its definition's akimbo, keys and ammunition at
// a level start; its weapons seen are marked unless it carries on.
void G_PlayerLevelStart(int32_t p, bool keepPlayers);
// The game's counters and gadget cleared; with newGame both players made
// anew from gamePlayerDef with lives by skill.
void G_ResetPlayers(bool newGame);

// Room of the delayed trigger queue.
#define TRIGGER_QUEUE_MAX 1280
// The map build: turns the tables of a read level into the run-time world.
// ---------------------------------------------------------------------------
//
// The values the build keeps in a trigger's embedded entity are read and
// written through the accessors after the Trigger record.

// The fence's slanted line is drawn 32 units in from either side.
#define MAP_FENCE_INSET 32

// Builds the map data of what was read: side walls, entity polygons,
// groups and order, trigger objects and their lines, floor edges, collision
// vectors, visibility blocks and layer images. spriteStart is the first
// dynamic sprite to load (0 for a level); with noReload 2 or more the layer
// images and dynamic samples are kept as they are.
void Map_BuildMapData(int32_t spriteStart, int32_t noReload);

// Appends a rectangle of the texture slot at (x, y); a negative w or h
// takes the texture's size. Shaded, 4 points. The new index, or -1 when the
// table is full or the texture has no size.
int32_t Map_AddPolygon(float x, float y, float w, float h, int32_t texture, int32_t anchor);
// Appends a linedef with its kind and floor style (-1: the last style). The
// new index, or -1 when the table is full.
int32_t Map_AddLinedef(float x1, float y1, float x2, float y2, int32_t kind, int32_t style);
// Appends a generated polygon to mapFrontPolygons (front) or mapPolygons.
// The new index, or -1 when the table is full.
int32_t Map_AppendPolygon(const MapPolygon& polygon, bool front);

// Entities: the texture fills, the triggers made for entities and the
// drawing order.
void Map_SetupEntities();
void Map_FillPolygonEntities(int32_t polygon);
// Moves entity i to slot 0 and renumbers every stored entity reference.
void Map_EntityToFront(int32_t i);
// The index value takes once entity `moved` went to slot 0.
int32_t Map_RemapIndex(int32_t moved, int32_t value);
// Measures the definitions of a fodder list, and registers a theme's
// ambience sample, for on-demand loading.
void Map_MeasureFodderList(int32_t list);
void Map_ThemeAmbienceSample(int32_t theme);

// Floor edges: strips of the floor styles' textures along the lines.
void Map_BuildFloorEdges();
void Map_BuildLinedefEdges(int32_t line);
// Whether the end (x, y) of the line is free and needs a cap; the line that
// continues there and the trigger that closes it (-1 none) are returned.
bool Map_EdgeEndOpen(int32_t line, float x, float y, int32_t* neighbour, int32_t* trigger);
// One polygon of a line's edge: part 0 the strip, 1 the start cap, 2 the
// end cap. The neighbours (-1 none) at the two ends make strips meet.
void Map_BuildEdgePolygons(int32_t line, int32_t part, bool openStart, bool openEnd, int32_t texture,
                           int32_t startNeighbour, int32_t endNeighbour);
void Map_InitEdgePolygon(MapPolygon* polygon, int32_t texture);

// Visibility blocks.
void Map_BuildVisData();
// The x span contains a camera (always in a sequence).
bool Map_InView(float x1, float x2);
bool Map_LinedefInView(int32_t line);

// Map queries.
int32_t Map_TriggerAtPoint(float x, float y);
int32_t Map_LinedefNearPoint(float x, float y, int32_t kind, bool includeOwned);
int32_t Map_FloorIndexAt(float xa, float xb, float y, int32_t kind);
int32_t Map_FlatFloorAt(float x, float y, int32_t style);
// Vertical distance down to the nearest floor line; the lines of the
// column's block, or every line for column -1. 999999 when none.
float Map_FloorDistance(float x, float y, int32_t column);
Entity Map_DropToFloor(Entity e, bool flag);
bool Map_IsLinkedTarget(int32_t trigger, bool includeGates);
// Sets and returns the shade flag of a trigger from the polygon over it.
uint8_t Map_TriggerShade(int32_t trigger);
float Map_EdgeWave(int32_t line, float a, float h);

// Trigger set-up: starting states, objects, generated lines and polygons,
// then the links between triggers.
void Map_BuildMapDataTriggers();
// The second pass: co-op gate partners, door pairs, lifts that wait for a
// switch, restores and screens.
void Map_LinkTriggers();
// The final pass over the triggers, once the visibility blocks exist.
void Map_FinishTriggers();
// Fits a trigger's box to the size rules of its type.
void Edit_FitTriggerBounds(int32_t trigger);

// Reports a full table once per build; false when count has reached
// capacity.
bool Map_BuildRoom(int32_t count, int32_t capacity, const char* message, const char* reporter);
// Forgets which full tables were reported, at the start of a build.
void Map_ResetBuildReports();

// ---------------------------------------------------------------------------
// World services the game tick calls
// ---------------------------------------------------------------------------

// Moves the trigger objects by one tick (after the theme's wind).
void G_UpdateMovers();
// Fires the due queued trigger activations and runs the players' trigger
// contacts.
void G_UpdateTriggers();
// Blows a breakaway trigger.
void G_ShatterTrigger(int32_t trigger);

// ---------------------------------------------------------------------------
// Trigger run time: activation, firing, the delayed queue and use
// ---------------------------------------------------------------------------

// Switches an entity that a trigger links to off or on.
void G_ToggleLinkedEntity(int32_t entity);
// Switches an embedded or linked entity; returns the changed record.
Entity G_SwitchTriggerEntity(Entity e, bool on);
// Tells the trigger an entity belongs to that it went off or on.
void G_NotifyEntityTrigger(const Entity& e, bool off);
void G_EntityTriggerAttack(int32_t entity);
// Re-arms a spent trigger.
void G_RestoreTrigger(int32_t trigger);
// Carries out a trigger's own effect and passes it on; player is 0 or 1,
// -1 for none.
void G_FireTrigger(int32_t trigger, int32_t activator, int32_t player);
// The use key of player 0 or 1 on a trigger (-1: the one it stands in).
void G_PlayerUse(int32_t player, int32_t trigger);
bool G_ButtonUsable(int32_t trigger);
void G_UseLinkedTrigger(int32_t trigger);
void G_ShowTextScreen(int32_t trigger);
void G_OpenGunCloset(int32_t trigger);
void G_TakeGunCloset(int32_t trigger, int32_t player);
void G_Dispense(int32_t trigger);
// Destroys a breakable trigger; a broken one only when forced.
void G_BreakTrigger(int32_t trigger, bool forced);
// Whether an entity form taken on breaking can break again: it has a form of
// its own to turn into and takes damage.
bool G_FormBreaksAgain(int32_t def);

// Doors, platforms, elevators, forcewalls, co-op gates, spawners and the
// camera focus: they set states and times that the movers carry on.
void G_OperateDoor(int32_t trigger);
void G_DoorSound(int32_t trigger);
void G_OperatePlatform(int32_t trigger);
void G_MoveElevator(int32_t trigger, int32_t object, bool forced);
void G_ToggleForcewall(int32_t trigger);
void G_PushCoopGate(int32_t gate);
void G_ReleaseCoopGate(int32_t player);
void G_CoopGateDone(int32_t gate, int32_t other);
Entity G_EnterTriggerObject(Entity e, int32_t trigger, int32_t delay);
void G_CloseTriggerObject(int32_t trigger, int32_t object, int32_t delay);
void G_FlashTrigger(int32_t trigger, int32_t extra);
void G_SpawnFromTrigger(int32_t trigger, float x, float y, int32_t column, int32_t def, int32_t mode, bool walkOut,
                        bool fodder);
void G_ManholeSpawn(int32_t trigger, int32_t activator);
void G_SquadSpawn(int32_t trigger, int32_t activator);
void G_StartFocus(int32_t trigger);

// A world sound of the trigger code at a point in view.
void G_TriggerSound(int32_t sample, float x, float y);
// Switches a trigger's own entity without telling a trigger about it.
Entity G_SwitchEmbeddedEntity(Entity e, bool on);

PLIXO_GAME_END
