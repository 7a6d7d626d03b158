// The first game's save games: one SAVE line per slot file, with a label,
// the level to enter, the skill, the score and the player's counters.
// world/save.h includes this header in place of the sequel's declarations
// when PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstddef>
#include <cstdint>

#include "game/entity.h"
#include "platform/os/os.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

// Slots 0..4 are the player's, 5 the autosave of a level entered from an
// intermission.
#define SAVE_SLOTS 6
#define SAVE_AUTOSAVE_SLOT 5
// The slot list shows labels of at most this many characters.
#define SAVE_LABEL_SHOWN 31
// "_____________/__/_____:__": the level name (9 characters at most) and the
// date and time of the save, one word.
#define SAVE_LABEL_LENGTH 25

// What the player had when the current level was entered: a save of the
// level start is written from it.
struct SaveLevelStart {
    char level[MAP_TEXT_LENGTH];
    Entity player;  // only its twenty counters count
    int32_t score;
};

extern SaveLevelStart saveLevelStart;
// Whether each slot's file exists, as last seen by Save_SlotDescription.
extern uint8_t saveSlotUsed[SAVE_SLOTS];

// "user/saves/<user>.<game word><slot>.sav".
void Save_SlotPath(char* out, size_t size, int32_t slot);
// The label of a save of the level at the time: its first nine characters
// with the first made upper case, then yy/mm/dd_hh:mm.
void Save_Label(char* out, size_t size, const char* level, const OSLocalTime& time);
// The first game's own counter a level carries over beside the shared ones
// (of the twenty: health .. weaponSlot and the ten ammunition counts).
void Save_CopyOwnStats(Entity* to, const Entity& from);
// Records the player, the score and the level as the level start.
void Save_RecordLevelStart();
// Writes the slot file (0..5) for a player, a score and the level to enter.
void Save_Save(int32_t slot, const Entity& player, int32_t score, const char* level);
// Whether there is a game to save: the level start always; the current
// player only while alive (after game over the sequences carry a dead one
// and the lost level's next level).
bool Save_HasGame(bool fromLevelStart);
// Saves the level start, or the current player with map_nextmap and the
// current score; false, and the slot kept, when there is no game to save.
bool Save_SaveSlot(int32_t slot, bool fromLevelStart);
// "SAVE ..." line of a save file: the game it holds.
void Save_ParseSave(const char* line);
// The slot's label (128 characters, glyph codes) for the slot list, and
// whether the slot is used.
void Save_SlotDescription(char* out, int32_t slot);
// The level the slot's game enters, cut to size; false when the slot holds
// no game.
bool Save_SlotLevel(int32_t slot, char* out, size_t size);

PLIXO_GAME_END
