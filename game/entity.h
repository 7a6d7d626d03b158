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

// Entity index convention: 0 or more names a record of entities, -1 none,
// -2 player 1 (the first game's only player).
#define ENTITY_NONE -1
#define ENTITY_PLAYER1 -2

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
// Services both games share
// ---------------------------------------------------------------------------

// Resets one definition record to its defaults: tag "_", name
// "undefined", description " ", idle distance 0.4, then the game's own.
void G_ClearEntityDef(int32_t index);
// Index of the first definition of that exact name; -1 with the warning
// "Unknown entity" when none has it.
int32_t G_EntityIndex(const char* name);
// Reads the fields of a script line after its first word as a scan with the
// format would: 's' a word (arguments: char* and its size; a longer word is
// cut), 'd' an integer (int32_t*), 'f' a number (float*). Stops at the
// first field that is missing or not a number; returns the fields read.
int G_ScanLine(const char* line, const char* format, ...);
// "TEXMODULATE <texture> <speed> <mode>".
void GL_ParseTextureModulation(const char* line);

PLIXO_GAME_END
