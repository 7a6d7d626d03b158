// The first game's entities: the entity and definition records, their
// tables, and the instance and definition services. game/entity.h
// includes this header in place of the sequel's declarations when
// PLIXO_GAME is 1.
#pragma once

#include "platform/sys/program.h"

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
#define ENTITY_NAME_LENGTH 64       // definition names: 63 characters
#define ENTITY_TEXT_LENGTH 128

// Entity index convention: 0 or more names a record of entities, -2 the
// player; there is no second player.
#define ENTITY_NONE -1
#define ENTITY_PLAYER1 -2

// Think kinds (the definition's stat 0) and attack kinds (Entity
// attackKind) share one numbering.
enum ThinkKind {
    AI_NONE = 0,
    AI_USER = 1,      // the player
    AI_ITEM = 2,
    AI_MISSILE = 3,
    AI_ZOMBIE = 4,
    AI_AIM = 5,
    AI_FOLLOW = 6,
    AI_FIRE = 7,      // attack kind
    AI_BLOW = 8,      // attack kind
    AI_CONSTANT = 9,
    AI_WANDER = 10,
    AI_MELEE = 11,    // attack kind
};

enum MoveType {
    MOVETYPE_NONE = 0,
    MOVETYPE_WALK = 1,
    MOVETYPE_FLY = 2,
};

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

// Entity timers by role (entries of Entity timers). Stamps of the clock
// the definition names unless a role says otherwise.
enum EntityTimer {
    TIMER_DEATH_PHASE = 0,      // death phase end, and the weapon refire hold
    TIMER_DYING_STEP = 3,       // next step of the dying effects
    TIMER_HIT = 4,              // hit flash, and the HUD's hurt time
    TIMER_OVERDOSE = 5,         // overdose end
    TIMER_INVULNERABLE = 6,     // invulnerability end
    TIMER_DAMAGE_ALLOWED = 8,   // no damage before it
    TIMER_FLINCH = 9,           // flinch end
    TIMER_SPEEDUP = 11,         // speed-up end
    TIMER_WEAPON_SWITCH = 12,   // the player's weapon switch hold
    TIMER_LIFE = 14,            // end of a timed life
    TIMER_QUAD = 16,            // quad damage end
    TIMER_RESPAWN = 17,         // the player's respawn time
    TIMER_APPEAR = 18,          // appear or freeze time, world clock
    TIMER_HIDE = 19,            // the two hide toggle times
    TIMER_SHOW = 20,
    TIMER_NO_COLLISION = 23,    // no collision before it
    TIMER_RELOAD = 24,          // the player's reload hold
    TIMER_NUMB = 25,            // no attack before it (AI_NUMB)
    TIMER_WADDLE = 27,          // waddle time base
    TIMER_CLOAK = 30,           // cloak end
};

// ---------------------------------------------------------------------------
// The entity record
// ---------------------------------------------------------------------------

// One GROUP member: its offset from the parent and its membership. In a
// child's instance the third word of entry 0 holds its slot in the parent.
struct GroupMember {
    int32_t x, y;
    int32_t kind;  // GroupMembership, 0 empty
};

// An entity: a live entity, a definition's spawn template, or the player.
// Records are passed by value: functions that change an entity take a copy
// and return the changed record.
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
    uint8_t simpleSprites;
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
    int32_t parentIndex;         // -1 none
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
    int32_t bossNumber;
    int32_t attackerIndex;       // -1 none
    int32_t removalSample;       // -1 none
    int32_t splashAmount;
    int32_t smokeAngle;
    int32_t smokeShoot;
    int32_t defIndex;
    float x, y;
    float velX, velY;
    GroupMember groupMembers[ENTITY_MAX_GROUP];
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

// Stats of a definition (its stats array) by index.
enum DefStat {
    STAT_THINK = 0,
    STAT_AI_LIST_ALIAS = 1,
    STAT_DAMAGE = 2,
    STAT_DAMAGE_SHIELD = 3,
    STAT_S_HEALTH = 4,
    STAT_TEMPMISSILE = 5,
    STAT_AI_RANGE = 6,
    STAT_MULTISHOT = 7,
    STAT_THINK_TIME = 8,
    STAT_FX_POWERUP_SIZE = 57,
    STAT_AI_SIZE = 58,
    STAT_CLOCK = 61,
    STAT_AI_KEEPANGLE = 13,
    STAT_MISSILE = 67,
    STAT_ICON = 75,
    STAT_S_VOICEOVER = 79,
};

// Per-sprite settings of a definition.
struct EntitySprite {
    int32_t animType;
    int32_t weaponVariant;  // 1 ANIM_WEAPON, 2 ANIM_WEAPON2
    int32_t activity;       // 1 ACTIVE, 2 INACTIVE
    int32_t aim;
    int32_t dim;            // 1 DIM, 2 FLICKER
    int32_t angleFactor;
    int32_t animate;
    int32_t bias;
    int32_t hasBias;
    int32_t bob;
    int32_t dynamic;
    int32_t face;
    int32_t frameMode;
    int32_t hideMove;
    int32_t noGround;
    int32_t keepFrame;
    int32_t pulse;
    int32_t roll;
    int32_t scale;
    int32_t layer;          // 1..24, 0 none
};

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
    int32_t samples[ENTITY_SAMPLES];
};

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

extern Entity entities[ENTITY_MAX];
extern int32_t numEntities;
extern EntityDef entityDefs[ENTITY_MAX_DEFS];
extern int32_t numEntityDefs;  // also the count of entityTemplates
extern Entity entityTemplates[ENTITY_MAX_DEFS];
// The one player.
extern Entity players[ENTITY_MAX_PLAYERS];

// ---------------------------------------------------------------------------
// Definitions and instances
// ---------------------------------------------------------------------------

// The default record: all zero but the references (-1) and ammoSpend 1.
Entity G_DefaultEntity();
// Resets one definition record to its defaults.
void G_ClearEntityDef(int32_t index);
// Index of the first definition of that exact name; -1 with the warning
// "Unknown entity" when none has it.
int32_t G_EntityIndex(const char* name);
// "ENTITY_START <name>" block of the game scripts, up to its ENTITY_END.
void G_LoadEntity(const char* line, FILE* file, const char* path);
// "ENTITY_SET <name> <x> <y> <facing or angle> <hidden>".
void G_ParseEntitySet(const char* line);
// Places an entity of the named definition; a player definition replaces
// the player record. At most 256 are placed by name.
void G_SpawnEntity(const char* name, float x, float y, int32_t facing, uint8_t hidden, uint8_t preload);
// Removes one entity and renumbers every stored reference to later ones.
void G_DeleteEntity(int32_t index);
// The end of the player's hurt time, on the real clock (the frame's edge
// bands glow while it runs).
uint32_t G_PlayerHurtTime(int32_t player);
// End of a camera focus on a trigger (gameClocks[CLOCK_REAL]): while it lies ahead
// the camera stays on the trigger, the player's controls are off and the
// world's pitch holds.
extern uint32_t gameFocusEndTime;

// Reads the fields of a script line after its first word as a scan with the
// format would: 's' a word (arguments: char* and its size; a longer word is
// cut), 'd' an integer (int32_t*), 'f' a number (float*). Stops at the
// first field that is missing or not a number; returns the fields read.
int G_ScanLine(const char* line, const char* format, ...);
// "TEXMODULATE <texture> <speed> <mode>".
void GL_ParseTextureModulation(const char* line);

PLIXO_GAME_END
