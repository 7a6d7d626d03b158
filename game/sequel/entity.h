// The sequel's declarations of game/entity.h, which includes this header when
// PLIXO_GAME is 2; the first game's are in first/game/entity.h.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstdint>
#include <cstdio>

#include "game/game.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// ---------------------------------------------------------------------------
// Limits
// ---------------------------------------------------------------------------

#define ENTITY_MAX 4608             // live entities
#define ENTITY_MAX_DEFS 4096        // definitions, and templates
#define ENTITY_MAX_ASSISTS 16
#define ENTITY_MAX_PLAYERS 2
#define ENTITY_TIMERS 45
#define ENTITY_AMMO_SLOTS 10        // a player's weapon slots 0..9
#define ENTITY_MAX_LIGHTS 4
#define ENTITY_MAX_GROUP 16         // GROUP members of one definition
#define ENTITY_OBJECT_LISTS 2
#define ENTITY_MAX_OBJECTS 16       // OBJECT entries per list
#define ENTITY_MAX_SPRITES 25
#define ENTITY_SOUND_SLOTS 13
#define ENTITY_EFFECT_EVENTS 4      // GIB, DYING, TOGGLE, WEAPON
#define ENTITY_EFFECTS_PER_EVENT 5
#define ENTITY_ITEM_SLOTS 3
#define ENTITY_GUN_SLOTS 3
#define ENTITY_WEAPON_RESPONSES 10
#define ENTITY_NAME_LENGTH 64       // definition names: 63 characters
#define ENTITY_TEXT_LENGTH 128      // descriptions, sprite and sample names: 127
#define ENTITY_AUTOTRIGGER_LENGTH 32
#define ENTITY_KEYWORD_LENGTH 32

// The second player's index (the first game has none).
#define ENTITY_PLAYER2 -3

// Entity damageMode.
enum DamageMode {
    TAKEDAMAGE_NONE = 0,
    TAKEDAMAGE_UNBREAKABLE = 1,
    TAKEDAMAGE_SURFACE = 2,   // also BLEED and ELECTRIC
    TAKEDAMAGE_PLASMA = 3,
};

// Membership of a group member in its parent's group.
enum GroupMembership {
    MEMBER_REMOVED = 0,
    MEMBER_COLLECTIVE = 1,
    MEMBER_MEMBER = 2,
    MEMBER_USER = 3,
};

// Behaviour of an OBJECT attachment.
enum ObjectBehaviour {
    OBJECT_NONE = 0,
    OBJECT_BOB = 1,
    OBJECT_DROP = 2,
    OBJECT_LIGHTOFFS = 3,
    OBJECT_SPIN = 4,
};

// Sprite animation types.
enum SpriteAnimType {
    ANIM_NONE = 0,
    ANIM_WEAPON = 10,         // ANIM_WEAPON2 too, told apart by weaponSprite
    ANIM_ROLLVEL = 11,
    ANIM_ROLLATT = 12,
    ANIM_ROLLATTPAN = 13,
    ANIM_CHARGE = 14,         // SPRITEVAR CHARGE
    ANIM_CHARGE_INV = 15,     // SPRITEVAR CHARGE_INV
    // 110 and up: the pan types (SpritePanType).
};

// Sound slots of a definition, by SOUND event. S_LOOP and S_LOOP_ALT loop.
enum EntitySoundSlot {
    S_DIE = 0,
    S_WAKE,
    S_SLEEP,
    S_ATTACK,
    S_LOOP,
    S_LOOP_ALT,
    S_MOVE,
    S_PHYSICS,
    S_COUGH,
    S_DYING,
    S_RESPAWN,
    S_JUMP1,
    S_JUMP2,
};

// Flags of a definition, one byte each, by STAT name (EntityDef flags). A
// few are set by STAT names of their own kind: AI_COPY_PLAYER_GUN, AI_DRONE,
// AI_KEEPANGLE (the keep-angle flag), FX_DIM, FX_PAIN (toggled),
// TAKEDAMAGE_BLEED (the bleed flag) and TAKEDAMAGE_ELECTRIC (the electric
// flag; it also sets TAKEDAMAGE_EMP).
enum DefFlag {
    DF_AI_ACID, DF_AI_AIM_OWNER, DF_AI_AIM_VELOCITY,
    DF_AI_AMMO_ALL, DF_AI_AMMOLIFE, DF_AI_ASSIST,
    DF_AI_BOSS, DF_AI_BURST_CHARGE, DF_AI_DEATHJUMP_NULL,
    DF_AI_DISABLE_KILL, DF_AI_DROP_OBJECTS, DF_AI_ENDING,
    DF_AI_FINALE, DF_AI_FIRE_ON_ACTIVE, DF_AI_GADGET,
    DF_AI_GHOST, DF_AI_IGNORE_ONEUPS, DF_AI_IGNORE_VELOCITY,
    DF_AI_INHERIT_ANGLE, DF_AI_INHERIT_FACE, DF_AI_INHERIT_TIMERS,
    DF_AI_KEEP_IN_WATER, DF_AI_KEEPACTIVE_FODDER, DF_AI_KEEPFACE,
    DF_AI_KEEPFIRING, DF_AI_KILLSWITCH, DF_AI_LINE,
    DF_AI_LINEOFSIGHT, DF_AI_LOCK_ON_FIRING, DF_AI_NOBLOW,
    DF_AI_NOBOUNCE, DF_AI_NOCOMBO, DF_AI_NONBLOCKING,
    DF_AI_NOT_IN_DEMO, DF_AI_NUMB_WAKE, DF_AI_PEDESTRIAN,
    DF_AI_PHYS_IGNORE, DF_AI_PHYS_VEHICLE, DF_AI_PURSUIT,
    DF_AI_RAILS, DF_AI_RANGE_OWNER, DF_AI_REPEL,
    DF_AI_REQUIRE_IMPACT, DF_AI_SPAWNER_FX, DF_AI_SPINAIM,
    DF_AI_SUMMON, DF_AI_TEMP_ON_ACTIVE, DF_AI_TRIGGER_DISABLE,
    DF_AI_VITAL_PART, DF_AI_WEAKFIRST, DF_AI_WEAPON_MODELOFFS,
    DF_AI_WEAPON_NOFLIP, DF_AI_WEAPON_RESET, DF_FX_APPEAR,
    DF_FX_BAZOOKA, DF_FX_BLINK, DF_FX_BREATHE,
    DF_FX_BULLET, DF_FX_CHARGE, DF_FX_DROPDEBRIS,
    DF_FX_FULLANGLE_GROUND, DF_FX_FULLANGLE_IGNORE, DF_FX_FULLANGLE_ROLL,
    DF_FX_FULLANGLE_TILTVEL, DF_FX_FULLANGLE_VEL, DF_FX_FULLMODEL,
    DF_FX_GLOBAL_AUDIO, DF_FX_KEEP_EFFECTS, DF_FX_KEEP_PAN,
    DF_FX_LEAVES, DF_FX_LIGHT_LIGHTNING, DF_FX_LIGHT_ON_OFF,
    DF_FX_MOVE_LOOP, DF_FX_NOFACE, DF_FX_PANSCENE,
    DF_FX_PUSHUP, DF_FX_RANDOM_FACE, DF_FX_RELOAD,
    DF_FX_RELOAD_BURST, DF_FX_RENDERALWAYS, DF_FX_RENDERFIRST,
    DF_FX_SCISSORS, DF_FX_SMOKE, DF_FX_SOUND_ON_FIRST,
    DF_FX_SPIN_ATTACK, DF_FX_SPIN_CHARGE, DF_FX_SPIN_RELOAD,
    DF_FX_TELEATTACK, DF_FX_WADDLE, DF_FX_WADDLE_ATTACK,
    DF_FX_WADDLE_FLY, DF_FX_WADDLE_KEEP, DF_FX_WATER_BUBBLES,
    DF_FX_WATER_WAVES, DF_FX_WEAPON_AIMING, DF_FX_WEAPON_LIGHTOFFS,
    DF_FX_WEAPON_MOUNT, DF_DAMAGE_NOT_PLAYER, DF_DAMAGE_ORGANIC,
    DF_DAMAGE_OWNER, DF_DAMAGE_SHOCK, DF_FRAG,
    DF_HIGHROF, DF_INVISIBLE, DF_REVIVE,
    DF_SPECIAL_BOOST, DF_SPECIAL_DOUBLEJUMP, DF_SPECIAL_NOJUMP,
    DF_SPECIAL_SLIDE, DF_SPECIAL_STOMP, DF_TAKEDAMAGE_EMP,
    DF_TAKEDAMAGE_EMP_FRAG, DF_TAKEDAMAGE_ENV, DF_TAKEDAMAGE_MISSILE,
    DF_TAKEDAMAGE_PLAYERONLY, DF_AI_COPY_PLAYER_GUN, DF_AI_DRONE,
    DF_AI_KEEPANGLE, DF_FX_DIM, DF_FX_PAIN,
    DF_TAKEDAMAGE_BLEED, DF_TAKEDAMAGE_ELECTRIC,
    DF_COUNT
};

// Integer values of a definition by STAT name (EntityDef values). Besides
// the plain values: the clamped ones, FX_DIM_LITCOLOR and FX_PLASMA_TRAIL
// (value + 1), AI_DEATH_DELAY, AI_HIDE (the hide value), FX_DIM (the dim
// value), S_HEALTH (the definition's copy of the template's health),
// FX_FULLANGLE_AIM (1, or 2 for FX_FULLANGLE_AIMFACE) and the two
// FX_FULLANGLE_BIAS values.
enum DefValue {
    DV_AI_ACTIVE_MODIFIER, DV_AI_AIM_INDEPENDENT, DV_AI_AIM_TILT,
    DV_AI_AMMO_PICKUP, DV_AI_BOUNCE_COUNT, DV_AI_BURST,
    DV_AI_BURST_TIME, DV_AI_DARKNESS_ACTIVE, DV_AI_DISTANCE_MAX,
    DV_AI_DISTANCE_MIN, DV_AI_GRENADE_TIME, DV_AI_HIDE_ANIM,
    DV_AI_HIDE_MOVE, DV_AI_HIDE_TIME, DV_AI_IGNORE_COLLISION,
    DV_AI_INVULACTIVE, DV_AI_ITEM_ANGLE, DV_AI_ITEM_RANDOMIZER,
    DV_AI_JUMP, DV_AI_LIMIT_ANGLE, DV_AI_LIST_ALIAS,
    DV_AI_MAGNETIZE, DV_AI_PROGRESS, DV_AI_PUSH,
    DV_AI_RANDOMIZE_SPEED, DV_AI_RANGE, DV_AI_SIZE_IMPACT,
    DV_AI_SIZE_MOVE, DV_AI_SPAWN_HORIZON, DV_AI_SPAWN_LIMIT,
    DV_AI_STANDIN, DV_AI_STOP_ON_FIRING, DV_AI_TRANSFORM_RANDOMIZER,
    DV_AI_TURNOFFS, DV_FX_BEAM_EFFECT, DV_FX_CAMERA,
    DV_FX_CASING, DV_FX_CLOAK, DV_FX_DIM_HIDE,
    DV_FX_FLASH_ATTACK, DV_FX_FULLANGLE_FACTOR, DV_FX_FULLANGLE_HIDE,
    DV_FX_FULLANGLE_OFFSET, DV_FX_FULLANGLE_TILT, DV_FX_FULLOFFSET,
    DV_FX_GRENADE_ANGLE, DV_FX_GROUNDFIX, DV_FX_IDLEBOB,
    DV_FX_LIGHTBEAM, DV_FX_LIGHT_FADE, DV_FX_MONITOR,
    DV_FX_MULTITORCH, DV_FX_OFFSXFACE, DV_FX_PANSPEED,
    DV_FX_PLASMA_ANGLE, DV_FX_PLASMA_LENGTH, DV_FX_SHOWER,
    DV_FX_SHOWER_COLOR, DV_FX_SMOKE_FLOOR, DV_FX_WADDLE_AIM,
    DV_FX_WADDLE_CONSTANT, DV_FX_WADDLE_SPEED, DV_FX_WALK_SHAKE,
    DV_FX_WEAPON_FRAME, DV_CHARGE, DV_COLLATERAL,
    DV_DAMAGE, DV_DAMAGE_EMP, DV_DAMAGE_SHIELD,
    DV_IMPALE, DV_MISSILE_OFFSETRADIUS, DV_MISSILE_OFFSETWADDLE,
    DV_MISSILE_RANDOMIZER, DV_S_HEALTH_COOP, DV_S_SCORE,
    DV_TAKEDAMAGE_WADDLE, DV_TEMPMISSILE, DV_AI_FODDER_OPTION,
    DV_AI_NUMB, DV_AI_SPREAD, DV_AI_VIS_RANGE,
    DV_AI_WEAPON_COUNTER, DV_FX_RANDOM_FRAME, DV_FX_SMOKE_ALPHA,
    DV_FX_SMOKE_SPEED, DV_FX_TRANSITION, DV_MULTISHOT,
    DV_FX_DIM_LITCOLOR, DV_FX_PLASMA_TRAIL, DV_AI_DEATH_DELAY,
    DV_AI_HIDE, DV_FX_DIM, DV_S_HEALTH,
    DV_FX_FULLANGLE_AIM, DV_FX_FULLANGLE_BIAS, DV_FX_FULLANGLE_BIASCONST,
    DV_COUNT
};

// Integer pairs of a definition by OFFSET name (EntityDef offsets).
enum DefOffset {
    DO_FX_DEATHEFFECT,
    DO_FX_CONSTANT_FLOAT,   // speed, amplitude
    DO_FX_OFFSET,
    DO_FX_SNOWBLIND,
    DO_MODEL_OFFSET,
    DO_TRANSFORM,
    DO_WEAPON_ALTER,
    DO_WEAPON_CASING,
    DO_WEAPON_MISSILE,
    DO_WEAPON_OFFSET,
    DO_WEAPON_ORIGIN,
    DO_COUNT
};

// Variables of a sprite slot by SPRITEVAR name (EntitySprite vars). Names
// that share a variable: ACTIVE and INACTIVE; AIM and
// AIM_FACE; DIM and FLICKER; FACE, FACE_RANDOM and NOFACE; BIAS_CONSTANT and
// BIAS_EMP; EMP and EMP_ACTION; HARDLIGHT and SNOWBLIND. LAYER, RELOCATE_X,
// RELOCATE_Y, CHARGE and CHARGE_INV set fields of the slot itself.
enum SpriteVar {
    SV_ACTIVE, SV_AIM, SV_AIM_HEAD, SV_AIM_MOVE_X, SV_AIM_MOVE_Y, SV_ALIVE,
    SV_ALPHA, SV_ANGLEFACTOR, SV_ANGLEOFFSET, SV_ANIMATE, SV_ANIMATE_BIAS,
    SV_ANIMATE_FACE, SV_ANIMATE_TO, SV_ASSIST_FRAME, SV_BIAS_ACTIVE, SV_BIAS_AIM,
    SV_BIAS_CONSTANT, SV_BIAS_MOVE_X, SV_BIAS_MOVE_Y, SV_BIAS_OFFS_X, SV_BIAS_OFFS_Y,
    SV_BIAS_NEG, SV_BOB, SV_BOB_BOUNCY, SV_DIM, SV_EMP, SV_FACE, SV_FADE,
    SV_FADE_CHARGE, SV_FADE_HEALTH, SV_FADE_TOGGLE, SV_FADE_X, SV_FADE_Y, SV_FILL_H,
    SV_FILL_W, SV_FRAME, SV_FRAME_FACE, SV_FRAME_GREN, SV_FRAME_INACT,
    SV_FRAME_RANDOM, SV_HARDLIGHT, SV_HIDE_BLINK, SV_HIDE_DELAY, SV_HIDE_MOVE_X,
    SV_HIDE_MOVE_Y, SV_HIDE_ROLL, SV_HIDE_SCALE, SV_HIDE_TIME, SV_INVERTFACE,
    SV_KICK_X, SV_KICK_Y, SV_LIGHT_OFFSET, SV_PAN_TERM, SV_PAN_VEL, SV_PULSE,
    SV_OFFS_X, SV_OFFS_Y, SV_RELOAD_ROLL, SV_RELOAD_SNAP, SV_RELOAD_X, SV_RELOAD_Y,
    SV_ROLL, SV_ROLL_GRENADE, SV_SCALE, SV_SCISSORS, SV_USEGROUND,
    SV_BIAS,
    SV_COUNT
};

// ---------------------------------------------------------------------------
// The entity record
// ---------------------------------------------------------------------------

// A LIGHT line of a definition.
struct EntityLight {
    float r, g, b;      // 0..1
    float intensity;    // 0..1
    float size;         // value / 100
    int32_t x, y;       // offset
};

// A GROUP line: where a member stands relative to its parent. A member keeps
// its own slot number in its parent's list in the membership of its first
// entry.
struct GroupMember {
    int32_t x, y;
    int32_t membership;  // GroupMembership
    int32_t angle;
};

// Run-time state of one OBJECT attachment.
struct ObjectState {
    float x, y;
    float angle;
    float tilt;
    float drop;          // offset of a part that drops to the floor
};

// Entity timers by role (entries of Entity timers), for the game and the
// drawing alike. Code reads and writes a timer only through its role's
// name. One entry serves different roles on different kinds of entity (a
// player, a computer entity's hide cycle, a trigger's embedded entity);
// each role has its own name, so several names share an entry. Unless said
// otherwise a timer follows the entity clock of its definition.
enum EntityTimer {
    TIMER_FIRST = 0,              // attack timer: no attack before it (entity clock)
    TIMER_GATE_PUSH = 0,          // co-op gate: end of the current push (real clock)
    TIMER_TOGGLE_FADE = 0,        // sound, odor and texture areas: fade after a toggle
    TIMER_TICKER_START = 0,       // ticker: the counter flips in until it
    TIMER_FIRING = 1,             // recoil of the first gun
    TIMER_UNLOCK_SOUND = 1,       // a trigger hidden by use: its unlock sound waits for it
    TIMER_FIRING2 = 2,            // recoil of the second gun
    TIMER_SWING = 3,              // melee swing
    TIMER_EFFECT_TICK = 3,        // next step of the constant effects
    TIMER_DYING_EFFECTS = 3,      // next dying effect
    TIMER_DISPENSER_LIFT = 3,     // dispenser: the lift comes down until it
    TIMER_HIT = 4,                // hurt flash, real clock
    TIMER_WALL_HIT = 4,           // force wall: hit flash
    TIMER_DAMAGE_THROTTLE = 5,    // continuous damage waits for it
    TIMER_WALL_SWITCH = 5,        // force wall: fades up or down until it
    TIMER_BLINK = 6,
    TIMER_RELOAD_SOUND = 7,       // reload click of the weapon
    TIMER_RELOAD = 8,             // reload time, also a player's refire
    TIMER_REFIRE = 8,
    TIMER_SPARKS = 9,             // next burst of sparks
    TIMER_TEMPMISSILE = 10,       // expiry of a temporary entity
    TIMER_NEAR_PLAYER = 10,       // last time a player came near during a focus
    TIMER_GLOW_END = 10,          // checkpoint, teleport: lit until it; a pad's lift then falls
    TIMER_MOVE_LOOP = 11,         // the movement loop sound runs until it
    TIMER_GLOW_START = 11,        // checkpoint, teleport: lit from it on; a pad's lift then rises
    TIMER_CHARGE = 12,            // attack wait, e.g. of a charged shot (entity clock)
    TIMER_GRENADE = 13,           // throw pose: the throwing hand shows until it
    TIMER_APPEAR = 14,            // appear hold: no acting before it
    TIMER_POWERUP_TRAIL = 15,
    TIMER_HIDE_TOGGLE = 15,       // next switch of the hide cycle
    TIMER_GLOW_OFF = 16,          // drawing: the electric glow is off until it
    TIMER_SHOCK_END = 16,         // glitters until it, after sparks or a shock
    TIMER_BREATH = 17,            // the breath cloud puffs until it
    TIMER_IGNORE_COLLISION = 18,  // contact blows ignored before it
    TIMER_SPIN = 19,              // start of the weapon spin after a reload or an attack
    TIMER_DOOR_OPEN = 19,         // exit, portal: the door stays open until it
    TIMER_HIDE_MOVE = 20,         // hide animation end
    TIMER_NUMB = 20,              // no attack before it (AI_NUMB, stuns, teleports)
    TIMER_UPDATE_STAMP = 20,      // a trigger's entity: real clock of its last update
    TIMER_NEXT_BREATH = 21,       // next breath cloud
    TIMER_SWITCH = 22,            // last switch on or off, also of the hide cycle
    TIMER_MOVED = 22,             // brick, elevator: when it last landed, left or arrived
    TIMER_PAD_GLOW = 22,          // teleport pad: its glow ramps from it
    TIMER_DISPENSER_EMPTY = 22,   // dispenser: when it gave its last item
    TIMER_REPLAN = 23,            // next wander goal, next zombie turn
    TIMER_PLATFORM_RUN = 23,      // platform: drawn until it after switching off
    TIMER_DISPENSER_RELEASE = 23, // dispenser: the item leaves the lift then
    TIMER_RING = 24,              // the shockwave ring fades out after it (a turn's end)
    TIMER_TURN_DELAY = 24,        // a requested turn waits for it
    TIMER_CLOAK = 25,
    TIMER_CEILING_BOUNCE = 26,    // a walking missile keeps its motion until it
    TIMER_DISPENSER_REFILL = 26,  // dispenser: the batches refill then
    TIMER_FADE_OUT = 27,          // drawn fading out until it
    TIMER_STUN_END = 27,          // an EMP stun ends then; a stunned player does not aim
    TIMER_RISE = 28,              // a stunned flyer that fell rises until it
    TIMER_DOOR_HOLD = 29,         // walking out of a door: drawn behind it, no acting before it
    TIMER_APPEAR_FADE = 30,       // drawn fading in (FX_APPEAR)
    TIMER_WALK_OUT = 30,          // walking out of a door or appearing: no acting before it
    TIMER_ATTRACT = 31,           // drawn to its last attacker until it
    TIMER_MAGNETIZE = 32,         // magnetize beam: the next pull waits for it
    TIMER_MAGNETIZE_START = 33,   // magnetize beam: start of the current pull
    TIMER_FIRING_PAUSE = 34,      // stands after firing; a delayed wake sound waits for it
    TIMER_TRANSFORM = 35,         // pending transformation
    TIMER_FIRST_WAKE = 36,        // stun start and end
    TIMER_ATTACK_END = 37,        // end of the last attack: refire, waddle and spin
    TIMER_WOBBLE = 38,            // hit wobble (TAKEDAMAGE_WADDLE), also counts as hurt
    TIMER_FLOAT_FADE = 39,        // the float offset fades in until it
    TIMER_RETARGET = 40,          // next search for an aim target
    TIMER_NEXT_GRENADE = 41,      // AI_GRENADE_TIME: no grenade before it
    TIMER_GROUND_CHANGE = 42,     // real clock: no wind before it after a landing or a fall
    TIMER_KEEP_AWAKE = 43,        // the entity stays awake until it
    TIMER_DOOR_NEXT_OPEN = 43,    // exit, portal: opens for its spawner again then
    TIMER_RING_START = 44,        // the shockwave ring fades in from it (a turn's request)
};

// Record of an entity. Timers are clock times in milliseconds, compared with
// the clock the definition names (clockIndex) unless their user says
// otherwise. Records are passed by value: functions that change an entity
// take a copy and return the changed record.
struct Entity {
    uint8_t onGround;
    uint8_t facing;              // 1 faces left (toward -x)
    uint8_t prevFacing;          // facing after the last think; a player's aim-side byte
    uint8_t inWater;             // in a liquid (the first of the three control bytes)
    uint8_t waddleSwing;         // swing byte: direction of the waddle
    uint8_t bobSwing;            // bob byte: direction of the idle bob
    uint8_t angleBias;
    uint8_t rollByVelocity;
    uint8_t hidden;              // does not think or attack
    uint8_t dying;               // the death path runs on the next tick
    uint8_t lineHit;             // hit flag: touched a linedef in this movement step
    uint8_t sparks;
    uint8_t awake;
    uint8_t floats;
    uint8_t aimLocked;
    uint8_t blinkState;          // the blink flag: eyes shut (FX_BLINK)
    uint8_t animateFace;         // animates the face; the blink-enable flag
    uint8_t disabled;
    uint8_t stopOnFiring;        // stop-on-firing byte (AI_STOP_ON_FIRING)
    uint8_t expiring;            // expires when TIMER_TEMPMISSILE passes
    uint8_t allSpritesMode1;
    uint8_t bossRefresh;         // items: picked (G_ItemPicked)
    uint8_t attackOnTimer;       // a charged shot is waiting
    uint8_t mayMove;             // walk on in the facing direction
    uint8_t moveLeft;
    uint8_t moveRight;
    uint8_t moveUp;
    uint8_t moveDown;
    uint8_t held;
    uint8_t deathJump;
    uint8_t weaponSwitch;        // changing weapons: the weapon's spin stands still
    uint8_t realtime;
    uint8_t hasFloor;            // a floor was found below (spawning, bouncing)
    uint8_t facingFlag;          // taken over with the facing (AI_INHERIT_FACE)
    uint8_t activeFire;          // 0 primary, 1 alternate fire; triggers: Map_OnBase
    uint8_t reloadSoundPending;  // weapon reload click pending
    uint8_t splash;
    uint8_t teleportInPending;   // appear effect pending
    uint8_t breathFlag;          // the breath started in a liquid (no cloud in air); a cough clears it
    uint8_t turnPending;         // dialogue triggers: Map_VoicePlacement
    uint8_t flicker;
    uint8_t followsOwner;        // follows the owning player
    uint8_t keepActive;
    uint8_t noEnvironmentEffects;
    uint8_t keepAwake;           // remains: stays awake, shots pass, rolls as a ball (G_EntityBall)
    uint8_t pickedUp;            // taken or lost; falls faster then (G_EntityHeavy)
    uint8_t reloadCasings;       // reload effect: casings pending
    uint8_t reloadClick;         // reload effect: reload sound pending
    uint8_t fromAssist;
    uint8_t transformPending;
    uint8_t blocked;             // stunned
    uint8_t moving;
    uint8_t wakeSoundPending;    // delayed wake sound
    uint8_t temporary;           // launched or transformed with a fuse (expires on TIMER_TEMPMISSILE)
    uint8_t firstActivation;
    uint8_t noCorpse;            // corpse-suppress byte: dies without a corpse
    uint8_t fullCircle;
    uint8_t electric;
    uint8_t electricLit;
    uint8_t expand;
    uint8_t fade;
    uint8_t forceWall;
    uint8_t glitter;
    uint8_t noSound;
    uint8_t plasma;
    uint8_t smokeShootFlag;      // the flag of the FX_SMOKE_SHOOT jet
    uint8_t sparksTrail;
    uint8_t lastGunSecond;       // the second gun fired last (the second-gun byte)
    uint8_t gunAnimation;
    uint8_t throwing;            // a throw animation runs
    uint8_t silentLanding[2];    // either set: the landing makes no sound
    uint8_t spawnerFx;           // triggers: an AI_SPAWNER_FX entity stands in the box
    uint8_t textureSpawned;      // placed by the map build from a polygon's texture
    uint8_t broken;              // a texture's tiled entity drawn over a broken surface
    uint8_t noThink;             // scenery: never thinks
    // Damage and death state.
    uint8_t empStunned;          // stunned by an EMP once; later EMP hits count double
    uint8_t empCounted;          // its EMP stun counted toward the challenge
    uint8_t killCredited;        // 0, or 1 + the player credited with its kill (G_KillCreditedTo)
    uint8_t launchAwake;         // launched awake (a woken spawn)
    uint8_t pickupSampleDynamic; // pickupSample names a level (dynamic) sample

    float width;                 // radius; OFFSET SIZE
    float height;                // equal to width unless set
    float speed;
    float constVelocityX;
    float constVelocityY;
    // From here to aimTargetAngle: pose and drawing state that survives a
    // transform.
    float waddleAngle;           // -60..60
    float bobAngle;              // idle bob
    float slopeTilt;             // lean to the ground linedef
    float angle;                 // degrees
    float prevAngle;             // a player's second gun angle
    float angleDirX;             // direction of angle
    float prevAngleDirX;         // direction of prevAngle
    float angleDirY;
    float prevAngleDirY;
    float swayTilt;
    float rollAngle;
    float bodyRoll;
    float floatOffset;           // vertical float (bob) offset
    float animPhase;             // -1..1, texture and frame pan
    float spawnY;                // y at placement, then the fall-start y
    float baseAngle;
    float spinAngles[2];         // weapon spin
    float poseAngle;             // a player's main aim angle
    float opacity;               // 0..1
    float glow;                  // triggers: glow value
    float aimTargetAngle;
    float drawOffsetX;
    float drawOffsetY;

    // Stats. A player's 22 stats are health .. ammo[9] and a blink-only one.
    int32_t health;
    int32_t lives;
    int32_t overdose;
    int32_t invulnerable;
    int32_t speedUp;
    int32_t keys;
    int32_t quad;
    int32_t freeLoad;
    int32_t akimbo;              // 0 or 1
    int32_t grenades;
    int32_t weaponSlot;          // index of weaponSlots, -1 none
    int32_t ammo[ENTITY_AMMO_SLOTS];
    uint32_t timers[ENTITY_TIMERS];

    int32_t moveType;            // MoveType
    int32_t groundLinedef;
    int32_t liquidTrigger;       // -1 none
    int32_t visColumn;
    int32_t damageMode;          // DamageMode
    int32_t owner;               // entity index
    int32_t attackKind;          // ThinkKind AI_NONE, AI_FIRE, AI_BLOW or AI_MELEE
    int32_t parent;              // entity index of the group parent
    int32_t childCount;
    int32_t lightCount;          // 0..4
    int32_t offsetX;             // AI_CONSTANT members: offset from the parent;
    int32_t offsetY;             //   else AI goal
    int32_t launcherDef;         // definition of the launcher
    int32_t spawnXi;
    int32_t lastShotId;
    int32_t groupCount;          // 0..16
    int32_t membership;          // GroupMembership in the parent's group
    int32_t spawnYi;
    int32_t bounceCount;
    int32_t randomFrame;
    int32_t ownerDistance;
    int32_t gasTrigger;
    int32_t forcedSlot;          // overrides weaponSlot when 10 or more
    int32_t ammoSpend;
    int32_t ammoLife;
    int32_t spawnedCount;
    int32_t angleInt;
    int32_t lastAttackerX;       // x of the last attacker, truncated
    int32_t bossBar;             // -1 none
    int32_t damageSource;        // definition of the last damage, or -2/-3; items: G_ItemPicker
    int32_t spawnTrigger;        // trigger whose spawner placed the entity
    int32_t link;                // trigger index + 1, 0 none
    int32_t linkedObject;
    int32_t lastAttacker;        // entity index
    int32_t spriteMode;
    int32_t uniqueId;            // 0..4607, -1 none
    int32_t aimTarget;           // entity index
    int32_t keepAngle;
    int32_t vitalParts;
    int32_t aimOffsetX;
    int32_t aimOffsetY;
    int32_t pickupSample;        // -1 none
    int32_t splashRadius;        // 0..9999
    int32_t smokeAngle;
    int32_t smokeShoot;
    int32_t def;                 // index of entityDefs
    int32_t squadPosition;       // triggers: position in a squad

    EntityLight lights[ENTITY_MAX_LIGHTS];
    float x, y;
    float velocityX, velocityY;
    GroupMember groupMembers[ENTITY_MAX_GROUP];
    ObjectState objectStates[ENTITY_OBJECT_LISTS][ENTITY_MAX_OBJECTS];

    // Written by drawing: the offset from the entity's point of the last
    // sprite that places its lights.
    float lightOffset[2];
};

// A player's stats by number (G_PlayerStat, G_PlayerStatField, the HUD's
// blinks): the i32 fields of its record from health to ammo[9] in record
// order, then entries that only blink a HUD box.
enum PlayerStat {
    PSTAT_HEALTH = 0,
    PSTAT_LIVES,
    PSTAT_OVERDOSE,
    PSTAT_INVULNERABLE,
    PSTAT_SPEEDUP,
    PSTAT_KEYS,
    PSTAT_QUAD,
    PSTAT_FREELOAD,
    PSTAT_AKIMBO,
    PSTAT_GRENADES,
    PSTAT_WEAPON_SLOT,                                     // blinks only
    PSTAT_AMMO,                                            // slot k's ammunition is PSTAT_AMMO + k
    PSTAT_LAST_AMMO = PSTAT_AMMO + ENTITY_AMMO_SLOTS - 1,
    PSTAT_GADGET,                                          // the pick-up box: the carried gadget
    PSTAT_SCORE = PSTAT_GADGET + 2,                        // the score box
    PSTAT_COUNT
};

// What a spawner's spawnedCount becomes when its user member dies, or when
// the entity a trigger carries is killed: the spawn limit lies 200 spawns
// away again.
#define ENTITY_SPAWN_COUNT_REOPENED -200

// Run-time roles that some kinds of entity keep in fields named for another
// use; each is read and written only through its accessor.
// Remains (keepAwake: corpses, gibs and what they launch) roll and bounce
// as a ball.
inline bool G_EntityBall(const Entity& e) { return e.keepAwake != 0; }
// A picked-up or lost entity (pickedUp) falls up to twice as fast.
inline uint8_t G_EntityHeavy(const Entity& e) { return e.pickedUp; }
// An item: a player has picked it up.
inline uint8_t& G_ItemPicked(Entity& e) { return e.bossRefresh; }
inline uint8_t G_ItemPicked(const Entity& e) { return e.bossRefresh; }
// An item: the player who picked it up, 0 or 1.
inline int32_t& G_ItemPicker(Entity& e) { return e.damageSource; }
inline int32_t G_ItemPicker(const Entity& e) { return e.damageSource; }
// The player credited with its kill, as a reference (-2, -3), or -1.
inline int32_t G_KillCreditedTo(const Entity& e) { return e.killCredited ? -1 - (int32_t)e.killCredited : -1; }

// ---------------------------------------------------------------------------
// Definitions
// ---------------------------------------------------------------------------

// One sprite slot of a definition (a SPRITE line and its SPRITEVAR lines).
struct EntitySprite {
    int32_t relocateX, relocateY;
    int32_t animType;            // SpriteAnimType
    int32_t weaponSprite;        // 1 ANIM_WEAPON, 2 ANIM_WEAPON2
    int32_t vars[SV_COUNT];
    int32_t dynamic;             // loaded on demand
    int32_t mode;                // 0..3
    int32_t layer;               // 1..32, 0 unset
    int32_t biasMode;            // 1 by movement, 2 by aim
};

// An OBJECT line: an attached definition.
struct EntityObject {
    int32_t def;                 // -1 empty
    int32_t x, y;                // forward and side offset
    int32_t first;               // amplitude
    int32_t second;
    int32_t behaviour;           // ObjectBehaviour
    int32_t third;               // angle
};

// An EFFECT line: effect type and three numbers.
struct EntityEffect {
    int32_t type;                // -1 empty
    int32_t values[3];
};

struct EntityDef {
    char tag[ENTITY_TEXT_LENGTH];
    char name[ENTITY_NAME_LENGTH];
    char description[ENTITY_TEXT_LENGTH];  // glyph codes
    uint8_t flags[DF_COUNT];
    uint8_t dynamicSprites;      // it, or what it references, loads sprites on demand
    uint8_t dynamicSounds;
    uint8_t measured;
    uint8_t noList;              // NOLIST
    uint8_t playerSlot;          // 1 with AI_PLAYER_TWO
    uint8_t songWakeSet;
    uint8_t songDieSet;
    uint8_t hasWeaponResponse;
    uint8_t hasAimMove;
    uint8_t hasHardlight;        // a sprite has HARDLIGHT or SNOWBLIND

    float verticalOffset;
    float thinkValue;
    float idleDistance;          // 0..2
    float itemScale;
    float flashlight[5];         // length, width, r, g, b
    float muzzleScale;

    int32_t thinkKind;           // ThinkKind
    int32_t values[DV_COUNT];
    int32_t attackInterval;      // milliseconds
    int32_t itemCounts[ENTITY_ITEM_SLOTS];
    int32_t itemCounts2[ENTITY_ITEM_SLOTS];
    int32_t flashlightOffset[2];
    int32_t offsets[DO_COUNT][2];
    int32_t corpseCount;
    int32_t scissors[4];
    int32_t gibCount;            // 0..16
    int32_t powerupSize;         // FX_POWERUP_SIZE, else the width
    int32_t clockIndex;          // gameClocks entry of the timers: 2 players, 1 others
    int32_t hideMode;            // 2 AI_HIDE, 1 a USER member hides
    int32_t objectCounts[ENTITY_OBJECT_LISTS];
    int32_t transformDelay;
    int32_t polygonTextureIndex;
    int32_t weakPoint[3];        // forward, side, size
    int32_t unlockable;          // database entry, -1 none

    // References to other definitions, -1 none.
    int32_t missileDef;
    int32_t transformDef;
    int32_t itemDefs[ENTITY_ITEM_SLOTS];
    int32_t acidDef;
    int32_t corpseDef;
    int32_t gibDef;
    int32_t gunDefs[ENTITY_GUN_SLOTS];
    int32_t iconDef;
    int32_t killFxDef;

    int32_t polygonTexture;
    int32_t voiceOver1, voiceOver2;
    int32_t challenge;           // -1 none, or once unlocked
    int32_t weaponResponse[ENTITY_WEAPON_RESPONSES];
    EntityObject objects[ENTITY_OBJECT_LISTS][ENTITY_MAX_OBJECTS];
    int32_t groupMemberDefs[ENTITY_MAX_GROUP];
    int32_t collectiveDef;
    char autoTrigger[2][ENTITY_AUTOTRIGGER_LENGTH];

    int32_t spriteCount;         // 0..25
    char dynamicSpriteNames[ENTITY_MAX_SPRITES][ENTITY_TEXT_LENGTH];
    int32_t spriteIndexes[ENTITY_MAX_SPRITES];
    EntitySprite sprites[ENTITY_MAX_SPRITES];
    EntityEffect effects[ENTITY_EFFECT_EVENTS][ENTITY_EFFECTS_PER_EVENT];
    int32_t effectCounts[ENTITY_EFFECT_EVENTS];
    char songs[2][ENTITY_TEXT_LENGTH];     // wake, die
    char sampleNames[ENTITY_SOUND_SLOTS][ENTITY_TEXT_LENGTH];
    int32_t sampleIndexes[ENTITY_SOUND_SLOTS];
    uint8_t sampleDynamic[ENTITY_SOUND_SLOTS];
};

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

// The tables both games keep, then this game's own.
PLIXO_GAME_END
#include "game/entity_tables.h"
PLIXO_GAME_BEGIN

extern Entity entityAssists[ENTITY_MAX_ASSISTS];
extern int32_t numEntityAssists;
extern Entity entityDefaultRecord;

// The first definition read with AI_DRONE: every player's follower kind.
extern int32_t gameDroneDef;
// Next boss bar number; reset at each level start.
extern int32_t gameBossCounter;
// Set by the last G_EntitiesTouch that hit a weak point.
extern uint8_t gameWeakPointHit;

// ---------------------------------------------------------------------------
// Definitions
// ---------------------------------------------------------------------------

// The start of the definition tables at game start: the default record,
// every template and definition cleared, definition 0 "undefined", the
// cannon-fodder lists emptied and the weapon slots reset.
void G_ResetDefinitions();
// A definition's own defaults, after the names G_ClearEntityDef sets.
void G_ClearEntityDefValues(EntityDef* d);
// The definition of an entity; the reserved "undefined" one (0) when its
// index names none read so far. The tick and the shot trace ask for it
// many times an entity, so both are inline.
inline const EntityDef& G_DefOf(const Entity& e) {
    return entityDefs[G_ValidDef(e.def) ? e.def : 0];
}
// Whether a sound slot of a definition holds a sample: an index of 0 or
// more, or a dynamic sample, which the level loads. The sound calls still
// play nothing for static index 0 (the menu click) or a dynamic sample the
// level has not loaded.
bool G_DefHasSound(const EntityDef& d, int32_t slot);
// Plays the sample of a definition's sound slot at a point, when the slot
// has one; acid and forced as Snd_PlaySampleAtPoint takes them.
void G_PlayDefSound(const EntityDef& d, int32_t slot, Vec2 at, bool acid = false, bool forced = false);

// "ENTITY <name>" block of the game scripts: reads the block up to its END
// into the next definition and its template.
void G_LoadEntity(const char* line, FILE* file, const char* path);

// Sub-parsers of an ENTITY block. Each works on the definition being read
// (entityDefs[numEntityDefs]) and returns the working template, changed.
Entity G_ParseSprite(Entity tmpl, const char* style, int32_t mode, const char* animType,
                     int32_t relocateX, int32_t relocateY, const char* spriteName);
Entity G_ParseSpriteVar(Entity tmpl, const char* variable, int32_t slot, int32_t value);
Entity G_ParseEntityObject(Entity tmpl, int32_t list, int32_t def, int32_t x, int32_t y,
                           const char* behaviour, int32_t first, int32_t second, int32_t third);
Entity G_ParseStat(Entity tmpl, const char* name, int32_t value);
Entity G_ParseOffset(Entity tmpl, const char* name, float x, float y);
Entity G_ParseSound(Entity tmpl, bool dynamic, const char* event, const char* sampleName);


// ---------------------------------------------------------------------------
// Instances
// ---------------------------------------------------------------------------

// The default record: every field 0 except opacity 1, ammoSpend 1 and -1 in
// the references.
Entity G_DefaultEntity();
// Whether no live entity (nor, outside a sequence, a playing player) holds
// the unique id.
bool G_UniqueIdFree(int32_t id);
// The lowest free unique id, -1 when all are taken.
int32_t G_NewUniqueId();
// Per-instance randomisation and, unless noId, a unique id for entities
// with looping sounds.
Entity G_PrepareEntity(Entity e, bool noId);
// Places a definition by name. A player definition replaces its player
// record (keeping the weapon slot); any other is appended to entities,
// refused without a report when the table is full. measure: placed from a
// level line. Returns the entity reference placed, -1 for none.
int32_t G_SpawnEntity(const char* name, float x, float y, int32_t facingOrAngle, uint8_t hidden,
                      int32_t link, bool measure);
// Places the group members of entity p.
void G_SpawnChildren(int32_t p, bool measure);
// Removes one entity and renumbers every stored reference to the entities
// after it. An index outside the table does nothing.
void G_DeleteEntity(int32_t index);
// The trigger an entity's link names (link - 1), -1 for none or a link
// outside the trigger table.
int32_t G_EntityLinkTrigger(int32_t link);
// "ENTITY_SET <name> <x> <y> <facing or angle> <hidden> <link>".
void G_ParseEntitySet(const char* line);

// ---------------------------------------------------------------------------
// State and geometry queries
// ---------------------------------------------------------------------------

// Copy of player 1 for -2, player 2 for -3, the default record for other
// negative or unknown indexes, else the entity.
Entity G_EntityRecord(int32_t index);
// Whether an entity index names a player (-2 or -3).
bool G_IsPlayerRef(int32_t index);
// The player record a think's target number names: 1 player 2, else
// player 1.
inline const Entity& G_TargetPlayer(int32_t target) {
    return players[target == 1 ? 1 : 0];
}
// Whether a record is a player's: its definition thinks AI_USER.
bool G_IsPlayer(const Entity& e);
// Starting health of a definition.
int32_t G_StartHealth(int32_t def);
bool G_CanDamage(const Entity& attacker, const Entity& target);
bool G_EntityDrawnBehind(const Entity& e);
// One frame of the fade of timer 27.
Entity G_StepEntityFade(Entity e);
// Angle of a line in degrees, with the factor 57 of the level code.
float G_LineAngle(float x1, float y1, float x2, float y2);
bool G_PointOnScreen(float x, float y, float cameraX, float cameraY, float margin);
// Whether a point lies strictly inside trigger t's box; false for an index
// outside the trigger table.
bool G_PointInTrigger(float x, float y, int32_t t);
// Whether trigger t can be broken by damage (false for none).
bool G_TriggerBreakable(int32_t t);
// Whether rain falls on a point of a visibility column: heavy, acid or
// blood weather (also while fading out of it), or an active rain trigger.
bool G_PointInRain(Vec2 point, int32_t column);
bool G_EntityOnScreen(const Entity& e);
// Effective sizes: a player widens and flattens with its transform factor.
float G_EntityWidth(const Entity& e);
float G_EntityHeight(const Entity& e);
bool G_EntityInvulnerable(const Entity& e);
bool G_WeakPointOpen(const Entity& e);
// Aim offset of a grenade throw running until timer 13.
float G_ThrowAngleOffset(const Entity& e, int32_t def, int32_t clock, bool negate);
// A player's somersault tilt and transform shift of a point.
void G_AvatarTiltOffset(const Entity& e, Vec2* point);
void G_AvatarPointOffset(const Entity& e, Vec2* point);
// Moves `out` to the point at offset (x, y) on e's weapon.
void G_WeaponOffsetPoint(Vec2* out, const Entity& e, float x, float y, float angle, int32_t ownerDef,
                         bool secondGun, bool useAlter, bool useLightOffset);
// The instance of OBJECT entry `entry` of list `list` attached to parent.
Entity G_AttachmentInstance(const Entity& parent, int32_t list, int32_t entry);
// Aim angle from (x1, y1) toward (x2, y2), within the limits.
float G_ClampedAimAngle(const Entity& e, float x1, float y1, float x2, float y2, float limitA,
                        float limitB, bool towardLeft);

// ---------------------------------------------------------------------------
// Entity services of other game modules
// ---------------------------------------------------------------------------

// Walks the on-demand resources a definition can produce.
void G_MeasureEntity(int32_t def);
// Places a group member at its parent.
void G_AttachToParent(int32_t index);
// When player p (0 or 1) was last hurt: the end of its hurt time (timer 4).
uint32_t G_PlayerHurtTime(int32_t player);

// ---------------------------------------------------------------------------
// Calls of the tick and the movement step into later game modules
// ---------------------------------------------------------------------------

// Marks a definition that loads sprites or sounds on demand when what it
// references does.
void G_PropagateDynamicFlags(int32_t def);
// A player's entry at a level start, and its per-tick control and status.
void G_PlayerEnterLevel(int32_t player);
void G_PlayerThink(int32_t player);
void G_PlayerStatusTick(int32_t player);
// Any player may act (only player 1 outside co-op or in a sequence).
bool G_AnyPlayerActive();
// Developer give command; the power-ups by their length in seconds.
void G_CheatGive(int32_t what);
void G_StartOverdose(int32_t seconds);
void G_StartInvulnerability(int32_t seconds);
// Damage to an entity reference; amount -1 heals by 1.
void G_DamageEntity(int32_t target, int32_t attacker, int32_t source, Vec2 point, int32_t amount, bool continuous,
                    bool emp, bool weakPointHit, bool fromAssist);
// Death: its start, one step of the dying effects, and its finish, which
// may remove the entity or change it in place.
void G_StartDeath(int32_t index, bool final);
void G_DyingEffects(int32_t index);
void G_FinishDeath(int32_t index);
// One think step of a non-player entity.
void G_EntityThink(int32_t index, bool playersDown);
// Cannon fodder spawned around the cameras, once per tick.
void G_SpawnCannonFodder();
// The push blast around a point.
void G_PushEntities(float x, float y, const Entity& source, float strength, int32_t owner, int32_t sourceIndex,
                    int32_t fireDef);
// A linedef of a forcewall that is down: it stops neither shots nor
// movement.
bool G_LinedefOpen(int32_t linedef);
// Until this real-clock time a gadget cannot be picked up.
extern uint32_t gamePickupLockTime;

// Forgets the on-demand resources of the last level.
void G_ClearDynamicData();
// The gadget the players carry; its definition is loaded with the level.
extern Entity playerGadget;
// Lands the entity on the nearest floor line below it (every linedef with
// allLinedefs, else those of its visibility column).
Entity G_FindFloor(Entity e, bool allLinedefs);
// Sets an enemy's weapon slot from its weapon response to the player's
// current weapon (player 2's with playerTwo).
Entity G_ApplyWeaponResponse(Entity e, bool playerTwo);
// Loads the sprites and sounds of the definitions measured for the level.
void G_LoadDynamicData();
// Makes definition def (the default record for -1) the entity that
// trigger t carries.
void G_TriggerSetEntity(int32_t trigger, int32_t def, bool keepTimers);
// Places the entity's OBJECT attachments; force places them even when the
// entity is still.
Entity G_UpdateEntityObjects(Entity e, bool force, bool view);

// ---------------------------------------------------------------------------
// Entity services the trigger code calls (launching, deaths, drops, area
// damage and teleports are in game/damage.h, the players' and the items'
// services in game/player.h, attacks in game/weapon.h)
// ---------------------------------------------------------------------------

// Arms the delayed transform of an entity.
Entity G_StartTransformTimer(Entity e);
// A record built from a template, keeping e's position, facing, links and
// state.
Entity G_TransformEntity(Entity e, const Entity& newTemplate, bool full);
// The TRANSFORM of an entity standing at index of entities.
Entity G_ApplyTransform(Entity e, int32_t index);
// The kick angle after firing of weapon definition def.
float G_RecoilOffset(const Entity& owner, int32_t def, int32_t clockIndex, bool mirrored);

// One step of an entity's constant effects (particles, sounds);
// asAttachment for a temporary attachment instance, drawn but no entity of
// the world.
Entity G_UpdateEntityEffects(Entity e, bool asAttachment);
// The same on a record in place, for the tick's walk over the table: a
// record is 1.6 KB, most entities are out of view, and the effects delete
// nothing.
void G_UpdateEntityEffectsInPlace(Entity& e, bool asAttachment);

// Definitions whose on-demand sprites and samples the level needs, and
// those the current walk visited; -1 empty.
extern int32_t entityNeedList[ENTITY_MAX_DEFS];
extern int32_t numEntityNeeded;
extern int32_t entityMeasuredList[ENTITY_MAX_DEFS];
extern int32_t numEntityMeasured;
// The walk from one definition over everything it can produce.
void G_MeasureDynamicData(int32_t def);
// The transform target of a definition with its randomiser; -1 when it
// names no definition.
int32_t G_TransformTarget(int32_t def);
// The effects of one emitter at a point; mode 0 body, 1 gun, 0 or 2 the
// OBJECT attachments of list 0 or 1.
void G_EmitEntityEffects(int32_t column, const Entity& e, Vec2 point, int32_t mode, bool body, bool hurt,
                         bool quiet);


PLIXO_GAME_END
