// The sequel's declarations of world/save.h, which includes this header when
// PLIXO_GAME is 2; the first game's are in first/world/save.h.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "game/entity.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

#define SAVE_SLOTS 6
#define SAVE_AUTOSAVE_SLOT 5
#define SAVE_CHECKPOINTS 2
// The slot list shows labels of at most this many characters, and no wider
// than the room a slot's panel gives its label and date (in font pixels
// as drawn: the panel's 264 less the slot number's 42, the label grown by
// a twentieth when lit, the date drawn at three quarters).
#define SAVE_LABEL_SHOWN 31
#define SAVE_LABEL_ROOM 205
#define SAVE_DATE_ROOM 285
// What a save file may give a player: the caps of the item pick-up, and
// followers enough for any game (each is an entity at the next level start).
#define SAVE_MAX_HEALTH 999
#define SAVE_MAX_LIVES 99
#define SAVE_MAX_GRENADES 99
#define SAVE_MAX_AMMO 999
#define SAVE_MAX_FOLLOWERS 32
// Kills a save may carry; the streak is kept below the second reward, where
// a game's streak ends.
#define SAVE_MAX_KILLS 9999999

// A snapshot of the game between two levels.
struct SaveState {
    int32_t valid;            // 0 for a cleared checkpoint or an unreadable file
    int32_t numPlayers;       // 1 or 2
    int32_t followers[ENTITY_MAX_PLAYERS];
    int32_t score;
    int32_t skill;
    int32_t kills;
    int32_t killStreak;
    char level[MAP_TEXT_LENGTH];
    int32_t devices[ENTITY_MAX_PLAYERS];  // -1 keyboard and mouse, 0..3 a pad
    Entity gadget;
    // Of each player only the stats from health to the last ammunition
    // count are put back into a game.
    Entity players[ENTITY_MAX_PLAYERS];
};

// 0: the players at the start of the level; 1: the latest state.
extern SaveState saveCheckpoints[SAVE_CHECKPOINTS];
// Whether each slot's file exists, as last seen by Save_SlotDescription.
extern uint8_t saveSlotUsed[SAVE_SLOTS];
// Input devices of the two players of a co-op game.
extern int32_t playerCoopDevices[ENTITY_MAX_PLAYERS];

// ---------------------------------------------------------------------------
// Checkpoints
// ---------------------------------------------------------------------------

// A state that holds nothing: no level, zero counters, default entities.
SaveState Save_EmptyState();
// The running game: the level is map_nextmap when useNextLevel is set, else
// the current level.
SaveState Save_Snapshot(bool useNextLevel);
// Checkpoint slot (0 or 1) = a snapshot of the current level; storing 0
// also copies it into 1.
void Save_StoreCheckpoint(int32_t slot);
// Applies the checkpoint when it holds a state.
void Save_RestoreCheckpoint(int32_t slot);
// Both checkpoints hold nothing.
void Save_ClearCheckpoints();
// Puts a state into the game: player count, gadget, score, kills, skill,
// devices and each playing player's stats and followers.
void Save_Apply(const SaveState& state);
// The sequel's own stats a save carries, and a sequence keeps, beside the
// shared ones: the free load and the grenades.
void Save_CopyOwnStats(Entity* to, const Entity& from);

// ---------------------------------------------------------------------------
// Save files
// ---------------------------------------------------------------------------

// "user/saves/<user>.<game word><slot>.sav".
void Save_SlotPath(char* out, size_t size, int32_t slot);
// Whether there is a game to save: a checkpoint (the level start) always;
// the players as they are only while one of them lives (after game over
// the sequences carry the dead and the lost level's next level).
bool Save_HasGame(bool fromCheckpoint);
// Writes a slot (0..5): a fresh snapshot with the next level for a negative
// checkpoint, else that checkpoint; the state becomes both checkpoints.
// False when nothing was written: the slot keeps its game.
bool Save_Save(int32_t slot, int32_t checkpoint);
// Reads a save file and, when it holds a game, applies it, makes it both
// checkpoints and sets map_nextmap and user_skill. False (and the game
// untouched) for a missing file or one without a game.
bool Save_Load(const char* path);
bool Save_FileWrite(const char* path, const SaveState& state);
// The state of a file; valid only when the file held its SAVEGAME line.
SaveState Save_FileRead(const char* path);
void Save_ObjectWrite(const SaveState& state, int32_t player, FILE* file);
// Reads the block of a "SAVEOBJECT <player>" line up to its END.
SaveState Save_ObjectRead(SaveState state, const char* line, FILE* file);
// The slot list's name of a level: the label of the New Game page's row
// that starts it, else the level's name, where "Lab_3b" becomes
// "Lab_3,_Section_B".
void Save_LevelLabel(char* out, size_t size, const char* level);
// The local time as "2024/03/07__09:05" (year clamped to 2010..9999).
void Save_DateText(char* out, size_t size);

// ---------------------------------------------------------------------------
// Slot list
// ---------------------------------------------------------------------------

// The co-op flag of the autosave, -1 when there is none.
int32_t Save_AutosaveInfo();
// The slot's label into out (128 characters) and its date into the slot's
// row of the GUI text buffer, blanks for underscores; marks whether the
// slot is used.
void Save_SlotDescription(char* out, int32_t slot);

PLIXO_GAME_END
