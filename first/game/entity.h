// The first game's entities: the entity and definition records, their
// tables, and the instance and definition services. game/entity.h
// includes this header in place of the sequel's declarations when
// PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>
#include <cstdio>

#include "game/game.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// ---------------------------------------------------------------------------
// Limits and kinds
// ---------------------------------------------------------------------------

#define ENTITY_MAX 4864             // live entities, most of them launched
#define ENTITY_MAX_PLACED 256       // entities placed by name (the player always)
#define ENTITY_MAX_DEFS 2048        // definitions, and templates
#define ENTITY_MAX_PLAYERS 1
#define ENTITY_TIMERS 32
#define ENTITY_AMMO_SLOTS 10        // the player's weapon slots 0..9
#define ENTITY_MAX_GROUP 16         // GROUP members of one definition
#define ENTITY_MAX_SPRITES 12
#define ENTITY_STATS 80
#define ENTITY_FLAGS 65
#define ENTITY_SAMPLES 10
#define ENTITY_EFFECT_EVENTS 3      // GIB, DYING, WEAPON
#define ENTITY_EFFECTS_PER_EVENT 8
#define ENTITY_WEAPON_RESPONSES 10
#define ENTITY_ITEM_SLOTS 3
#define ENTITY_MAX_GIBS 16
#define ENTITY_NAME_LENGTH 64       // definition names: 63 characters
#define ENTITY_TEXT_LENGTH 128
#define ENTITY_KEYWORD_LENGTH 32

// The first game has no second player (ENTITY_PLAYER2).

enum TakeDamageKind {
    TAKEDAMAGE_NONE = 0,
    TAKEDAMAGE_BLEED = 1,
    TAKEDAMAGE_SURFACE = 2,  // also TAKEDAMAGE_ELECTRIC
    TAKEDAMAGE_PLASMA = 3,
    TAKEDAMAGE_UNBREAKABLE = 4,
};

enum GroupMembership {
    MEMBER_NONE = 0,
    MEMBER_COLLECTIVE = 1,
    MEMBER_MEMBER = 2,
    MEMBER_USER = 3,
};

// Sprite animation types (EntitySprite animType); 110 and up pan.
enum SpriteAnimType {
    ANIM_NONE = 0,
    ANIM_WEAPON = 10,      // ANIM_WEAPON2 too, told apart by weaponVariant
    ANIM_FACE = 11,
    ANIM_ROLLHIDE = 12,
    ANIM_ROLLVEL = 13,
    ANIM_ROLLATT = 14,
    ANIM_CHARGE = 15,      // SPRITEVAR CHARGE
    // 110 and up: the pan types (SpritePanType).
};

// Samples of a definition (EntityDef samples), by SOUND event.
enum EntitySample {
    S_DIE = 0,
    S_WAKE,
    S_SLEEP,
    S_ATTACK,
    S_IDLE,
    S_MOVE,
    S_PHYSICS,
    S_COUGH,
    S_DYING,
    S_RESPAWN,
};

// Entity timers by role (entries of Entity timers). Code reads and writes a
// timer only through its role's name; one entry serves different roles on
// different kinds of entity, so several names share an entry. Stamps of
// the clock the definition names unless a role says otherwise.
enum EntityTimer {
    TIMER_DEATH_PHASE = 0,      // death phase end; drawing fades the body out before it
    TIMER_REFIRE = 0,           // weapon refire hold: the next attack
    TIMER_KICK = 0,             // drawing: the gun's kick runs until the refire hold ends
    TIMER_HAND = 1,             // hold of the primary hand after a shot (world clock): its recoil end
    TIMER_FIRING_POSE = 1,      // AI shooter: shows its firing pose until it (world clock)
    TIMER_TWIN_HAND = 2,        // hold of the twin hand after a shot (world clock): its recoil end
    TIMER_DYING_STEP = 3,       // next step of the dying effects
    TIMER_SMOKE = 3,            // next smoke and drip step of a living entity (world clock)
    TIMER_HIT = 4,              // hit flash and the HUD's hurt time (real clock): the red hit light
    TIMER_OVERDOSE = 5,         // player: overdose end (real clock)
    TIMER_INVULNERABLE = 6,     // player: invulnerability end (real clock)
    TIMER_IDLE_SOUND = 7,       // next idle sound
    TIMER_DAMAGE_ALLOWED = 8,   // no damage before it
    TIMER_FLINCH = 9,           // flinch end
    TIMER_BLINK = 9,            // a face's next blink change (world clock)
    TIMER_GUN_SHOT = 10,        // next shot of an entity that carries a gun
    TIMER_SPEEDUP = 11,         // player: speed-up end (real clock)
    TIMER_WEAPON_SWITCH = 12,   // player: the weapon switch hold
    TIMER_BURST = 12,           // AI shooter: end of the last shot of a completed burst
    TIMER_SPARK = 13,           // next electric spark (world clock)
    TIMER_LIFE = 14,            // end of a timed life; drawing: the fade end
    TIMER_MOVE_SOUND = 15,      // next move sound
    TIMER_QUAD = 16,            // player: quad damage end (real clock)
    TIMER_RESPAWN = 17,         // player: respawn time
    TIMER_CHARGE = 17,          // charge-up end; the AI attacks not before it
    TIMER_APPEAR = 18,          // appear or freeze time (world clock): teleport-in end, the player's revival
    TIMER_HIDE = 19,            // next hide or show toggle; drawing: the hide timer
    TIMER_ATTACK_HOLD = 20,     // no attack before it, after a hide or show toggle
    TIMER_SHOCK = 21,           // stunned by a shock until it (world clock); drawing: the electric end
    TIMER_SOUND = 22,           // cough and landing sounds wait for it
    TIMER_BREATH_PUFFS = 22,    // FX_BREATHE: breath puffs show until it
    TIMER_NO_COLLISION = 23,    // no collision before it
    TIMER_RELOAD = 24,          // player: the reload hold, the weapon-ready time the pistol's box waits for
    TIMER_SPIN = 24,            // weapon spin end
    TIMER_NUMB = 25,            // no attack before it (AI_NUMB)
    TIMER_BREATH = 26,          // FX_BREATHE: the next breath
    TIMER_WADDLE = 27,          // waddle time base: the launch time (world clock)
    TIMER_ANIM_START = 27,      // drawing: the animation start
    TIMER_REPEL = 28,           // a repel turn is locked until it
    TIMER_TURN = 29,            // turning to face the player ends
    TIMER_CLOAK = 30,           // cloak end; drawing: the cloak-reveal end
    TIMER_CEILING_BOUNCE = 31,  // a walking missile bounces off a ceiling again not before it (world clock)
};

// ---------------------------------------------------------------------------
// The entity record
// ---------------------------------------------------------------------------

// One GROUP member: its offset from the parent and its membership. In a
// child's instance entry 0 holds its slot in the parent (G_ChildSlot).
struct GroupMember {
    int32_t x, y;
    int32_t membership;  // GroupMembership, 0 empty
};

// An entity: a live entity, a definition's spawn template, or the player.
// Records are passed by value: functions that change an entity take a copy
// and return the changed record.
//
// The drawing, effects, HUD and editor name some of these fields by their
// role. One field holds each role:
//   inactive, activity flag          hidden
//   dead, killed                     removeRequest, deathHandled
//   dying marker                     timedLife (with TIMER_LIFE)
//   rotation flag and angle          tumbling, tumbleAngle
//   rotation angles of a held layer  tumbleAngle, spinAngle, spinAngle2
//   aim angle and its copy           angle, aimAngle (aimAngle is also the
//                                    impact angle of the effects)
//   flip flag                        lastFacing
//   waddle value, tilt angle         waddleAngle, tilt
//   bob offset                       floatOffset
//   horizontal velocity              velX
//   large flag                       splashDamage
//   all-layers-fullbright            simpleSprites
//   light on, radius, intensity      hasLight, lightSize, lightAlpha
//   recoil suppression               weaponSwitchPending
//   teleport-in kind flag            appearing (with TIMER_APPEAR)
//   weapon-changed flag              weaponSwap
//   weapon selection, override slot  weaponSlot, forcedWeaponSlot
//   linked entity                    parentIndex (G_LinkedEntity)
//   unique id (boss bars)            bossNumber (G_EntityUniqueId)
// Timed roles are EntityTimer names (fade end TIMER_LIFE, second fade end
// TIMER_DEATH_PHASE, charge end TIMER_CHARGE, ...). What no listed field
// holds has a named field after the group members.
struct Entity {
    uint8_t onGround;
    uint8_t facingLeft;
    uint8_t inLiquid;
    uint8_t waddleDir;
    uint8_t spriteMotion;        // a sprite has BIAS or BOB
    uint8_t rollWithVelocity;
    uint8_t hidden;              // neither thinks nor can be hurt
    uint8_t removeRequest;
    uint8_t hitWall;
    uint8_t fxSparks;
    uint8_t awake;
    uint8_t fxFloat;
    uint8_t aimSettled;
    uint8_t flinching;
    uint8_t canFlinch;
    uint8_t fxDisable;
    uint8_t weaponSwitchPending;
    uint8_t lastFacing;          // facing as placed or last aimed
    uint8_t timedLife;
    uint8_t simpleSprites;       // every sprite layer fullbright or INACTIVE: the simple drawing path
    uint8_t pickedUp;
    uint8_t attackLatch;
    uint8_t moveForward, moveLeft, moveRight, moveUp, moveDown;
    uint8_t childShown;
    uint8_t deathJump;
    uint8_t weaponSwap;
    uint8_t floorBelow;
    uint8_t textureFilled;
    uint8_t altFire;
    uint8_t burstPause;
    uint8_t splashDamage;
    uint8_t appearing;
    uint8_t turning;
    uint8_t fxFlicker;
    uint8_t skipHighLinedefs;
    uint8_t keepActive;
    uint8_t noEnvFx;
    uint8_t tumbling;
    uint8_t deathHandled;
    uint8_t fxDimColor;
    uint8_t fodder;
    uint8_t noRemains;
    uint8_t fx360, fxElectric, fxElectricLit, fxExpand, fxFade, fxForceWall, fxGlitter;
    uint8_t hasLight;
    uint8_t fxNoSound, fxPlasma;
    uint8_t smokeShootBack;
    float groundAngle;
    float waddleAngle;
    float angle;
    float aimAngle;
    float width, height;
    float angleCos, aimCos, angleSin, aimSin;
    float tumbleAngle, spinAngle, spinAngle2;
    float liftOffY;
    float startAngle;
    float floatOffset;
    float tilt;
    float speed;
    float animPhase;
    float lightSize, lightRed, lightGreen, lightBlue, lightAlpha;
    int32_t health;
    int32_t lives;
    int32_t overdose, invulnerable, speedUp;
    int32_t keys;
    int32_t unlockable;
    int32_t quad, akimbo;
    int32_t weaponSlot;          // -1 none
    int32_t ammo[ENTITY_AMMO_SLOTS];
    uint32_t timers[ENTITY_TIMERS];  // EntityTimer roles
    int32_t moveType;            // MoveType
    int32_t groundLinedef;
    int32_t liquidTrigger;
    int32_t visColumn;
    int32_t takeDamage;          // TakeDamageKind
    int32_t ownerIndex;          // -1 none, -2 the player
    int32_t attackKind;
    int32_t parentIndex;         // -1 none; in a template 1 after COLLECTIVE
    int32_t childCount;
    int32_t parentOffsetX, parentOffsetY;
    int32_t ownerDef;
    int32_t spawnX;
    int32_t shotMark;
    int32_t groupCount;
    int32_t membership;          // GroupMembership of a child
    int32_t spawnY;
    int32_t hideTime, showTime;
    int32_t bounceCount;
    int32_t childOffsetY;
    int32_t triggerContact;      // -1 none
    int32_t forcedWeaponSlot;
    int32_t ammoSpend;
    int32_t ammoLife;
    int32_t spawnedCount;
    int32_t spawnAngle;
    int32_t hitX;
    int32_t bossNumber;          // serial of an AI_BOSS entity
    int32_t attackerIndex;       // -1 none
    int32_t removalSample;       // -1 none
    int32_t splashAmount;
    int32_t smokeAngle;
    int32_t smokeShoot;
    int32_t defIndex;
    float x, y;
    float velX, velY;
    GroupMember groupMembers[ENTITY_MAX_GROUP];
    // Drawing and HUD state of their own.
    uint8_t realTime;            // timed by the real clock (HUD pictures)
    uint8_t mouthOpen;           // ANIM_FACE shows its second frame
    uint8_t secondGunLeft;       // the twin gun faces left
    uint8_t lightOverride;       // no switch-on flare of the light
    uint8_t breathHeld;          // no breath puffs (cleared on landing)
    uint8_t hudPicture[3];       // set by a HUD picture to 1, 1, 0
    uint8_t revivalQuiet;        // the revival after a lost life shows no effect
    float roll, rollAttack;      // roll, and roll by attack, of rolling layers
    float pan, panAttack;        // pan, and pan by attack, of panning layers
    float recoil[2][2];          // recoil distance (x, y) of the primary and twin gun
    uint32_t shockEnd;           // blue shock light end (real clock)
    uint32_t pulseEnd;           // FX_EntityPulse: the pulse ends then
    uint32_t pulseStart;
    uint8_t breathInWater;       // in liquid at the last breath (FX_BREATHE)
    // Let out by a spawner trigger, a hatch the level shows: a camera focus
    // leaves it in the scene, unlike the cannon fodder of the fodder lists.
    uint8_t hatched;
};

// ---------------------------------------------------------------------------
// The definition record
// ---------------------------------------------------------------------------

// Flag bytes of a definition, in the record's order; each is set to 1 by
// the STAT name it bears unless noted.
enum DefFlag {
    DEF_FX_SCISSOR, DEF_NOLIST, DEF_INVISIBLE, DEF_MODELHACK, DEF_FX_RENDERFIRST,
    DEF_TAKEDAMAGE_ELECTRIC, DEF_FX_DIM, DEF_FX_SMOKE, DEF_FX_SMOKE_FLOOR, DEF_FX_BAZOOKA,
    DEF_AI_ACID, DEF_AI_BOSS, DEF_AI_AIM_OWNER, DEF_AI_SPINAIM, DEF_AI_ENDING,
    DEF_AI_FINALE, DEF_FX_NOFACE, DEF_AI_KEEPFACE, DEF_AI_KEEPANGLE, DEF_AI_FIRE_ON_ACTIVE,
    DEF_AI_TEMP_ON_ACTIVE, DEF_DAMAGE_ORGANIC, DEF_DAMAGE_NOT_PLAYER, DEF_FRAG, DEF_OBJECTIVE,
    DEF_HIGHROF, DEF_REVIVE, DEF_FX_WADDLE, DEF_FX_GLOBAL_AUDIO, DEF_FX_DROPDEBRIS,
    DEF_DAMAGE_OWNER, DEF_FX_SOUND_ON_FIRST, DEF_AI_COPY_PLAYER_GUN, DEF_FX_SPIN_ATTACK,
    DEF_FX_SPIN_CHARGE, DEF_FX_SPIN_MOUNT, DEF_AI_AMMO_ALL, DEF_AI_AMMOLIFE, DEF_AI_INVULACTIVE,
    DEF_DAMAGE_SHOCK, DEF_FX_PUSHUP, DEF_TAKEDAMAGE_ENV, DEF_FX_BREATHE, DEF_FX_TELEATTACK,
    DEF_AI_EXPO, DEF_AI_KEEP_IN_WATER, DEF_AI_REPEL, DEF_AI_WEAPON_NOFLIP, DEF_AI_INHERIT_FACE,
    DEF_AI_INHERIT_ANGLE, DEF_AI_DEATHJUMP_NULL, DEF_FX_WEAPON_AIMING, DEF_FX_ACTIVATION_SPARK,
    DEF_AI_IGNORE_ONEUPS, DEF_FX_BULLET, DEF_AI_NOBOUNCE, DEF_AI_KEEPACTIVE_FODDER,
    DEF_AI_LOCK_ON_FIRING, DEF_FX_LIGHT_ON_OFF, DEF_PRELOADED, DEF_FX_KEEP_EFFECTS,
    DEF_AI_STANDIN, DEF_AI_TRIGGER_DISABLE, DEF_HAS_DYNAMIC_SPRITES, DEF_HAS_WEAPON_RESPONSE,
    DEF_FLAG_COUNT
};

// Stats of a definition (its stats array) by index. A pair keeps x at its
// index and y at the next. 0..66 start at 0, 67..79 (references) at -1.
enum DefStat {
    STAT_THINK = 0,                  // ThinkKind
    STAT_AI_LIST_ALIAS = 1,          // also the editor's palette category
    STAT_DAMAGE = 2,
    STAT_DAMAGE_SHIELD = 3,
    STAT_S_HEALTH = 4,               // full health
    STAT_TEMPMISSILE = 5,
    STAT_AI_RANGE = 6,
    STAT_MULTISHOT = 7,              // 0..32
    STAT_THINK_TIME = 8,             // milliseconds
    STAT_IMPALE = 9,
    STAT_CHARGE = 10,
    STAT_AI_BURST = 11,
    STAT_AI_BURST_TIME = 12,
    STAT_AI_KEEPANGLE = 13,          // the kept angle
    STAT_MISSILE_RANDOMIZER = 14,
    STAT_MISSILE_OFFSETRADIUS = 15,
    STAT_ITEM_DROP_Y = 16,           // 16..18: the numbers of ITEM 1..3, the height above
                                     // the body each item is thrown from
    STAT_AI_LIMIT_ANGLE = 19,
    STAT_FLASHLIGHT_OFFSET = 20,     // pair
    STAT_FX_OFFSET = 22,             // pair
    STAT_FX_OFFSXFACE = 24,
    STAT_FX_LIGHTBEAM = 25,
    STAT_FX_MULTITORCH = 26,
    STAT_FX_DIM = 27,                // the dim period
    STAT_S_SCORE = 28,
    STAT_AI_NUMB = 29,               // 0..9999999
    STAT_AI_SPAWNLIMIT = 30,
    STAT_FX_FLASH_ATTACK = 31,
    STAT_FX_WALK_SHAKE = 32,
    STAT_FX_WADDLE_CONSTANT = 33,
    STAT_FX_WADDLE_AIM = 34,
    STAT_FX_CASING = 35,
    STAT_CORPSE_DROP_Y = 36,         // the CORPSE number: the height above the body the
                                     // corpse is thrown from
    STAT_MISSILE_OFFSETWADDLE = 37,
    STAT_SCISSORS = 38,              // 38..41: x offset, y offset, width, height
    STAT_WEAPON_OFFSET = 42,         // pair
    STAT_WEAPON_CASING = 44,         // pair
    STAT_WEAPON_ORIGIN = 46,         // pair
    STAT_WEAPON_MISSILE = 48,        // pair
    STAT_MODEL_OFFSET = 50,          // pair
    STAT_FX_DEATHEFFECT = 52,        // pair
    STAT_AI_AMMO_PICKUP = 54,
    STAT_AI_RANDOMIZE_SPEED = 55,
    STAT_GIB_COUNT = 56,             // 0..16
    STAT_FX_POWERUP_SIZE = 57,
    STAT_AI_SIZE = 58,
    STAT_FX_WEAPON_FRAME = 59,
    STAT_FX_CLOAK = 60,
    STAT_CLOCK = 61,                 // the clock of the definition's timers: 1 world, 2 player
    STAT_FX_PANSPEED = 62,
    STAT_HIDE_MODE = 63,             // 1 roll-hide layer, 2 hide and show times
    STAT_FX_CONSTANT_FLOAT = 64,     // pair: the float speed and amplitude
    STAT_FX_TRANSITION = 66,         // 0..2
    STAT_MISSILE = 67,               // definition
    STAT_ITEM = 68,                  // 68..70: definitions of ITEM 1..3
    STAT_GIB = 71,                   // definition
    STAT_GUNENTITY = 72,             // definition
    STAT_TEXPOLY = 73,               // texture
    STAT_AI_DARKNESS_ACTIVE = 74,    // darkness level, -1 not given
    STAT_ICON = 75,                  // definition
    STAT_CORPSE = 76,                // definition
    STAT_KILLFX = 77,                // definition
    STAT_AI_TRIGGER_ON_DEATH = 78,   // trigger
    STAT_S_VOICEOVER = 79,           // voiceover
};

// The first stat that names another definition, texture, trigger or
// voiceover; those start at -1.
#define STAT_FIRST_REFERENCE STAT_MISSILE

// A sprite's dim: none, DIM (a slow dimming) or FLICKER.
enum SpriteDim {
    SPRITE_DIM_NONE = 0,
    SPRITE_DIM_SLOW = 1,
    SPRITE_DIM_FLICKER = 2,
};
// A sprite's face: how its layer follows the entity's facing. FACE n keeps
// n + 1, so FACE 0 and FACE 1 fix the layer unmirrored or mirrored.
enum SpriteFace {
    SPRITE_FACE_NONE = -3,        // NOFACE: starts unmirrored whatever the facing
    SPRITE_FACE_INVERTED = -1,    // INVERTFACE: mirrored against the facing
    SPRITE_FACE_FOLLOWS = 0,      // mirrored with the facing
    SPRITE_FACE_UNMIRRORED = 1,   // FACE 0
    SPRITE_FACE_MIRRORED = 2,     // FACE 1
};

// Per-sprite settings of a definition.
struct EntitySprite {
    int32_t animType;       // SpriteAnimType
    int32_t weaponVariant;  // 1 ANIM_WEAPON, 2 ANIM_WEAPON2
    int32_t activity;       // 1 ACTIVE, 2 INACTIVE
    int32_t aim;
    int32_t dim;            // SpriteDim
    int32_t angleFactor;
    int32_t animate;        // ANIMATE, or ANIMATE_TO negated
    int32_t bias;
    int32_t hasBias;
    int32_t bob;
    int32_t dynamic;
    int32_t face;           // SpriteFace
    int32_t frameMode;      // the SPRITE line's number: 0 lit, else drawn fullbright
    int32_t hideMove;
    int32_t noGround;
    int32_t keepFrame;      // KEEPFRAME + 1
    int32_t pulse;
    int32_t roll;
    int32_t scale;
    int32_t layer;          // LAYER + 1: 1..24, 0 none
};

// The drawing and the editor name some definition values by their role:
//   internal string                  tag
//   palette category                 stats[STAT_AI_LIST_ALIAS]   (Edit_PaletteCategory)
//   palette-hidden                   flags[DEF_NOLIST]           (Edit_PaletteHidden)
//   fixed facing                     flags[DEF_FX_NOFACE]        (Edit_FaceLock)
//   turnable number                  stats[STAT_AI_RANGE]        (Edit_FaceLockOverride)
//   facing-allowed number            spriteCount                 (Edit_FacingAllowed)
//   hide-preview                     hidePreview                 (Edit_HidePreview)
//   roll-hide mode                   stats[STAT_HIDE_MODE]
//   float speed and amplitude        stats[STAT_FX_CONSTANT_FLOAT], +1
//   vertical drawing offset          centreOffset
//   phase to rotation                phaseToRotation
//   attack kind                      the template's attackKind
struct EntityDef {
    char tag[ENTITY_TEXT_LENGTH];
    char name[ENTITY_NAME_LENGTH];
    char description[ENTITY_TEXT_LENGTH];  // glyph codes
    uint8_t wakeSongSet, deathSongSet;
    uint8_t flags[DEF_FLAG_COUNT];          // DefFlag
    float centreOffset;
    float thinkValue;
    float slowMove;
    float idleDistance;
    float itemScale;
    float flashlightScale1, flashlightScale2;
    float flashlightRed, flashlightGreen, flashlightBlue;
    float muzzleScale;
    float constVelX, constVelY;
    int32_t stats[ENTITY_STATS];            // DefStat
    int32_t weaponResponse[ENTITY_WEAPON_RESPONSES];
    int32_t groupDefs[ENTITY_MAX_GROUP];
    int32_t collectiveDef;
    int32_t spriteCount;
    char spriteNames[ENTITY_MAX_SPRITES][ENTITY_TEXT_LENGTH];
    int32_t spriteIndexes[ENTITY_MAX_SPRITES];
    float spriteOffsets[ENTITY_MAX_SPRITES][2];
    EntitySprite sprites[ENTITY_MAX_SPRITES];
    int32_t effects[ENTITY_EFFECT_EVENTS][ENTITY_EFFECTS_PER_EVENT];
    int32_t effectCounts[ENTITY_EFFECT_EVENTS];
    char wakeSong[ENTITY_TEXT_LENGTH];
    char deathSong[ENTITY_TEXT_LENGTH];
    int32_t samples[ENTITY_SAMPLES];        // EntitySample
    // Set by no script word: the editor's and the drawing's own.
    uint8_t hidePreview;                    // the editor shows no picture of it
    uint8_t phaseToRotation;                // the animation phase turns the layers
};

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

// The tables both games keep, then this game's own.
PLIXO_GAME_END
#include "game/entity_tables.h"
PLIXO_GAME_BEGIN

// The serial the next AI_BOSS entity gets; zeroed by the map clear.
extern int32_t gameBossSerial;
// Placed OBJECTIVE entities still to be dealt with; zeroed by the map clear.
extern int32_t mapObjectivesLeft;
// The last definition read with AI_ACID, -1 none.
extern int32_t entityAcidDef;

// The definition of an entity; the reserved "undefined" one (0) when its
// index names none read so far.
inline const EntityDef& G_DefOf(const Entity& e) {
    return entityDefs[e.defIndex >= 0 && e.defIndex < numEntityDefs && e.defIndex < ENTITY_MAX_DEFS ? e.defIndex : 0];
}
// A hidden entity whose definition makes it invisible: shots and blasts
// pass it by.
inline bool G_HiddenInvisible(const Entity& e) {
    return e.hidden && G_DefOf(e).flags[DEF_INVISIBLE];
}
// The think kind of an entity's definition.
inline int32_t G_ThinkKind(const Entity& e) {
    return G_DefOf(e).stats[STAT_THINK];
}
// The entity the drawing calls linked (scissors, teleport-in): the parent.
inline int32_t G_LinkedEntity(const Entity& e) {
    return e.parentIndex;
}
// The id the boss bars tell bosses apart by: the boss serial.
inline int32_t G_EntityUniqueId(const Entity& e) {
    return e.bossNumber;
}
// A group child's slot in its parent's member list, kept in the membership
// word of the child's own member entry 0 (a child has no members).
inline int32_t G_ChildSlot(const Entity& e) {
    return e.groupMembers[0].membership;
}
inline void G_SetChildSlot(Entity* e, int32_t slot) {
    e->groupMembers[0].membership = slot;
}
// The shots fired of the current burst of a computer-driven shooter, kept
// in its first ammunition entry (only the player carries ammunition).
inline int32_t& G_BurstCount(Entity& e) {
    return e.ammo[0];
}
inline int32_t G_BurstCount(const Entity& e) {
    return e.ammo[0];
}

// ---------------------------------------------------------------------------
// Definitions and instances
// ---------------------------------------------------------------------------

// The default record: all zero but the references (-1) and ammoSpend 1.
Entity G_DefaultEntity();
// A definition's own defaults, after the names G_ClearEntityDef sets.
void G_ClearEntityDefValues(EntityDef* d);
// "ENTITY_START <name>" block of the game scripts, up to its ENTITY_END.
void G_LoadEntity(const char* line, FILE* file, const char* path);
// "ENTITY_SET <name> <x> <y> <facing or angle> <hidden>".
void G_ParseEntitySet(const char* line);
// The record after the per-definition randomisation of its speed.
Entity G_PrepareEntity(Entity e);
// Places an entity of the named definition; a player definition replaces
// the player record. At most 256 are placed by name; preload registers the
// definition's dynamic sprites.
void G_SpawnEntity(const char* name, float x, float y, int32_t facing, uint8_t hidden, uint8_t preload);
// Places the GROUP members of entity p around it and links them.
void G_SpawnChildren(int32_t p, uint8_t preload);
// Removes one entity and renumbers every stored reference to later ones.
void G_DeleteEntity(int32_t index);
// Told by G_DeleteEntity: while the entity pass runs, a deletion at or
// before the entity it is at moves its place back one, so the pass runs
// the entity that moved down into the place next instead of skipping it.
void G_EntityPassDeleted(int32_t index);
// Keeps a group child at its place on its parent.
void G_FollowParent(int32_t index);

// Sub-parsers of an ENTITY_START block. Each takes the template being built
// and returns it changed; they write the definition being read
// (entityDefs[numEntityDefs]) directly.
Entity G_ParseSprite(Entity t, const char* style, int32_t frameMode, const char* animType, int32_t x, int32_t y,
                     const char* spriteName);
Entity G_ParseSpriteVar(Entity t, int32_t sprite, const char* variable, int32_t value);
Entity G_ParseStat(Entity t, const char* name, int32_t value);
Entity G_ParseOffset(Entity t, const char* name, float a, float b);
Entity G_ParseSound(Entity t, const char* event, const char* value);

// ---------------------------------------------------------------------------
// Game-state queries
// ---------------------------------------------------------------------------

// Whether damage can break trigger t (false for none).
bool G_TriggerIsBreakable(int32_t t);
// Whether the attacker may hurt the target.
bool G_MayDamage(const Entity& attacker, const Entity& target);
// Whether an entity lies near enough to the camera to be drawn.
bool G_EntityOnScreen(const Entity& e);

PLIXO_GAME_END
