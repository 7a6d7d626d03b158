// Reading a definition block of the entity scripts, as both games' loaders
// do it: the record being filled, the lines both games know, the readers of
// the lines whose rule is the same and the hand-off of a line to its parser.
#pragma once

#include "platform/sys/program.h"

#include <cstddef>
#include <cstring>

#include "game/entity.h"

PLIXO_GAME_BEGIN

// The definition the block being read fills: its record sits just past the
// count. Null when the table is full and no block is read.
EntityDef* G_DefinitionBeingRead();

// The readers of the block lines whose rule is the same in both games. A
// line short of the fields its keyword takes is warned about and dropped,
// never filled from anything else; each warning names the function
// "G_LoadEntity" and the script's path.

// Warns "Incomplete entity command" with the keyword of a short line.
void G_WarnIncompleteLine(const char* keyword, const char* path);

// "FLASHLIGHT x y glow length r g b": the cone's offset from the entity, its
// glow radius and beam length (hundredths in the script) and its colour
// (0..255 in the script).
struct FlashlightLine {
    int32_t offsetX, offsetY;
    float glow, length;
    float red, green, blue;
};
// False, with "Invalid flashlight syntax", for a line short of its seven
// numbers or whose glow or length is not above 0.
bool G_ReadFlashlightLine(const char* line, const char* path, FlashlightLine* out);

// "SCISSORS x y w h": the clip box (offset from the entity, width, height).
// False for a line short of its four numbers.
bool G_ReadScissorsLine(const char* line, const char* path, int32_t box[4]);

// "DESCRIBE <word>": the definition's description, in glyph codes.
void G_ParseDescribeLine(const char* line, const char* path, EntityDef* def);

// "MOVETYPE <FLY|WALK|NONE> <speed>" into the template: another word moves
// as NONE with "Unknown movetype"; a line without the speed keeps the speed
// it had.
void G_ParseMoveTypeLine(const char* line, const char* path, Entity* tmpl);

// The item place an ITEM line fills, from the definitions of the three
// places (-1 empty): the places fill in turn, and a fourth line replaces
// the third item.
int32_t G_NextItemPlace(const int32_t itemDefs[ENTITY_ITEM_SLOTS]);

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
