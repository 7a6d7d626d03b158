// Entity definitions, the entity record and the instance table.
//
// One record type, Entity, serves the live entities, the spawn template of
// every definition, the two players, the assist entities and the entity
// that each trigger carries. Definitions (EntityDef) are read once from the
// game scripts; their index is also the index of their template.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>
#include <cstdio>

#include "game/game.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// Definitions read so far (also the count of entityTemplates); each game's
// header holds its own tables of them.
extern int32_t numEntityDefs;
// Whether d names a definition read so far.
inline bool G_ValidDef(int32_t d) {
    return d >= 0 && d < numEntityDefs;
}
// Entity index convention: 0 or more names a record of entities, -1 none,
// -2 player 1 (the first game's only player).
#define ENTITY_NONE -1
#define ENTITY_PLAYER1 -2

// Health values that tell how a life ended: a shot spent in a body that
// bleeds bursts blood, one spent on anything else is destroyed outright (at
// or below that value a body counts as gone), and a body a closing mover
// caught is crushed.
#define HEALTH_SPENT_IN_FLESH -1
#define HEALTH_DESTROYED -200
#define HEALTH_CRUSHED -666

// How an entity moves (Entity moveType, the MOVETYPE line), the same in
// both games.
enum MoveType {
    MOVE_NONE = 0,
    MOVE_WALK = 1,
    MOVE_FLY = 2,
};

// Think kinds (a definition's think kind: the sequel's thinkKind, the first
// game's stat 0) and attack kinds (Entity attackKind) share one numbering
// in both games.
enum ThinkKind {
    AI_NONE = 0,
    AI_USER = 1,      // a player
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

// Sprite animation types from 110 up turn the sprite to pan with the
// entity's movement or attack; the lower ones are each game's own
// (SpriteAnimType).
enum SpritePanType {
    ANIM_PANFORWARD = 110,
    ANIM_PANBACK = 111,
    ANIM_PANUP = 112,
    ANIM_PANDOWN = 113,
    ANIM_PANATTF = 114,
    ANIM_PANATTB = 115,
    ANIM_PANATTU = 116,
    ANIM_PANATTD = 117,
};

PLIXO_GAME_END

// Each game's own records, tables and services.
#if PLIXO_GAME == 1
#include "first/game/entity.h"
#else
#include "game/sequel/entity.h"
#endif

PLIXO_GAME_BEGIN

// ---------------------------------------------------------------------------
// What both games keep the same way
// ---------------------------------------------------------------------------

// A keyword of a definition block line (a STAT name, a sprite variable) and
// how its number is kept: the table's own kind, the flag, value or variable
// it names, and the bounds some kinds use.
struct DefKeyword {
    const char* name;
    uint8_t kind;
    int16_t index;
    int32_t min, max;
};
// The entry of a keyword table with that exact name, or null.
const DefKeyword* G_FindDefKeyword(const DefKeyword* table, int32_t count, const char* name);

// References to entities when entity `removed` leaves the table.
// A stored entity index afterwards: `replacement` for the removed one, one
// less for a later one.
int32_t G_FixIndexAfterRemoval(int32_t value, int32_t removed, int32_t replacement);
// A trigger's stored entity link number after entity `removed` is deleted
// from a table of `count` entities: 0 when it named the removed entity or
// fewer than 2 entities existed, one step toward zero when it named a later
// one.
int32_t G_ShiftEntityLink(int32_t link, int32_t removed, int32_t count);
// The same for every trigger of the level whose link class is LNK_ENTITY.
void G_ShiftTriggerEntityLinks(int32_t removed, int32_t count);
// Drops the removed entity from every multitap's targets (the later targets
// move up, the last place empties) and renumbers the entity targets after
// it.
void G_UnlinkMultitapEntity(int32_t removed);
// Whether a group parent still has a member of kind COLLECTIVE.
bool G_HasCollectiveMember(const Entity& e);

// A speed above 0 with a random 0..range-1 hundredths added, for a
// definition's AI_RANDOMIZE_SPEED range above 0.
float G_RandomizedSpeed(float speed, int32_t range);
// Hours, minutes and seconds of a time in seconds (or milliseconds).
void G_SplitTime(int32_t out[3], int32_t time, bool inMilliseconds);
// The aim angle from (x1, y1) toward (x2, y2): a target behind the origin
// for towardLeft pulls the origin onto it, a vertical line gives +-limitA;
// clamped to -limitA..limitB for an entity facing right, -limitB..limitA
// facing left.
float G_AimAngleWithin(bool facesLeft, float x1, float y1, float x2, float y2, float limitA, float limitB,
                       bool towardLeft);
// Whether (x, y) of an entity of its size lies strictly within the span
// around the camera that counts as on screen: 668 units plus the margin
// beyond its truncated width and height.
bool G_EntityNearCamera(const Entity& e, float margin);

// Resets one definition record to its defaults: tag "_", name
// "undefined", description " ", idle distance 0.4, then the game's own.
void G_ClearEntityDef(int32_t index);
// Index of the first definition of that exact name; -1 with the warning
// "Unknown entity" when none has it (G_FindEntity: without the warning).
int32_t G_EntityIndex(const char* name);
int32_t G_FindEntity(const char* name);
// Reads the fields of a script line after its first word as a scan with the
// format would: 's' a word (arguments: char* and its size; a longer word is
// cut), 'd' an integer (int32_t*), 'f' a number (float*). Stops at the
// first field that is missing or not a number; returns the fields read.
// 'i' is an integer whose word, when it is no number, is told ("Not a
// number"), leaves the integer as it was and is read past.
int G_ScanLine(const char* line, const char* format, ...);
// The same from the first word of text on, for a line kept without its
// keyword.
int G_ScanWords(const char* text, const char* format, ...);
// "TEXMODULATE <texture> <speed> <mode>".
void GL_ParseTextureModulation(const char* line);

// Whether p names a record of players (0, and 1 where two can play).
inline bool G_ValidPlayer(int32_t p) {
    return p >= 0 && p < ENTITY_MAX_PLAYERS;
}

PLIXO_GAME_END
