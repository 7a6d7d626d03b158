// Reading a definition block of the entity scripts, as both games' loaders
// do it: the record being filled, the lines both games know and the hand-off
// of a line to its parser.
#pragma once

#include "platform/sys/program.h"

#include <cstddef>
#include <cstring>

#include "game/entity.h"

PLIXO_GAME_BEGIN

// The definition the block being read fills: its record sits just past the
// count. Null when the table is full and no block is read.
EntityDef* G_DefinitionBeingRead();

// The lines of an entity definition block that both games read, as
// X(keyword, Name) for each: a game's loader pairs every keyword with its own
// parser Parse<Name>, which fills that game's records.
#define ENTITY_SHARED_BLOCK_WORDS(X)                                                                      \
    X("AMMO", Ammo) X("CLONE", Clone) X("COLLECTIVE", Collective) X("CORPSE", Corpse) X("EFFECT", Effect) \
    X("GROUP", Group) X("GUNENTITY", GunEntity) X("GIB", Gib) X("FLASHLIGHT", Flashlight) X("ICON", Icon) \
    X("ITEM", Item) X("KILLFX", KillFx) X("LIGHT", Light) X("MISSILE", Missile) X("SCISSORS", Scissors)  \
    X("SOUND", Sound) X("SPRITE", Sprite) X("OFFSET", Offset) X("SPRITEVAR", SpriteVar) X("STAT", Stat)   \
    X("DESCRIBE", Describe) X("TEXPOLY", TexPoly) X("MOVETYPE", MoveType) X("THINK", Think)              \
    X("WEAPON_RESPONSE", WeaponResponse)

// An entry of a game's table of block lines: the keyword and its parser,
// which takes that game's own reading state.
template <typename State>
struct EntityBlockWord {
    const char* keyword;
    void (*parse)(const char* line, State* state);
};
#define ENTITY_BLOCK_WORD(keyword, name) {keyword, Parse##name},

// Hands a block line to the parser of its keyword; false when the table
// has no such keyword.
template <typename State, size_t N>
bool G_ParseEntityBlockWord(const EntityBlockWord<State> (&table)[N], const char* keyword, const char* line,
                            State* state) {
    for (const EntityBlockWord<State>& word : table) {
        if (strcmp(keyword, word.keyword) == 0) {
            word.parse(line, state);
            return true;
        }
    }
    return false;
}

PLIXO_GAME_END
