// The first game's save games: writing a slot file, reading its SAVE line
// back into the game, and the slot list's labels.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/save.h"

PLIXO_GAME_BEGIN

SaveLevelStart saveLevelStart;
uint8_t saveSlotUsed[SAVE_SLOTS];

namespace {

// The player's counters a save file holds, in the order of its SAVE line
// after the skill and the score. The ammunition of slot 0 is not saved.
const int kSavedCounters = 14;
const int kSavedHealth = 0;
const int kSavedSlot = 2;

int32_t* SavedCounter(Entity* player, int n) {
    switch (n) {
        case kSavedHealth:
            return &player->health;
        case 1:
            return &player->lives;
        case kSavedSlot:
            return &player->weaponSlot;
        case 12:
            return &player->akimbo;
        case 13:
            return &player->unlockable;
        default:
            return &player->ammo[n - 2];
    }
}

void PutTwoDigits(char* at, int value) {
    value = abs(value) % 100;
    at[0] = (char)('0' + value / 10);
    at[1] = (char)('0' + value % 10);
}

}  // namespace

void Save_SlotPath(char* out, size_t size, int32_t slot) {
    snprintf(out, size, "user/saves/%s.%s%d.sav", sysUserName, sysGameWord, slot);
}

void Save_Label(char* out, size_t size, const char* level, const OSLocalTime& time) {
    char label[SAVE_LABEL_LENGTH + 1] = "_____________/__/_____:__";
    for (int i = 0; i < 9 && level[i]; i++) {
        label[i] = level[i];
    }
    if (label[0] >= 'a' && label[0] <= 'z') {
        label[0] = (char)(label[0] - 'a' + 'A');
    }
    PutTwoDigits(label + 11, time.year);
    PutTwoDigits(label + 14, time.month);
    PutTwoDigits(label + 17, time.day);
    PutTwoDigits(label + 20, time.hour);
    PutTwoDigits(label + 23, time.minute);
    Str_Copy(out, label, size);
}

void Save_CopyOwnStats(Entity* to, const Entity& from) {
    to->unlockable = from.unlockable;
}

void Save_RecordLevelStart() {
    Str_Copy(saveLevelStart.level, mapName, sizeof(saveLevelStart.level));
    saveLevelStart.player = players[0];
    saveLevelStart.score = gameScore;
}

void Save_Save(int32_t slot, const Entity& player, int32_t score, const char* level) {
    if (slot < 0 || slot >= SAVE_SLOTS) {
        Sys_WarningInt("Invalid save slot", slot, "Save_Save", "");
        return;
    }
    Sys_Printf("\t\t- Saving game to %s.%s%d", sysUserName, sysGameWord, slot);
    OSLocalTime now;
    OS_LocalTime(&now);
    char path[512];
    Save_SlotPath(path, sizeof(path), slot);
    if (OS_CreateFolder("user/saves") == OS_FOLDER_FAILED) {
        Sys_Warning("Cannot create save file folder", "", "Save_Save", path);
        return;
    }
    OSWriteFile out;
    if (!OS_BeginWrite(&out, path)) {
        Sys_Warning("Unable to write savegame", path, "Save_Save", "");
        return;
    }
    // An empty word would shift every field after it.
    const char* levelWord = level[0] ? level : "new";
    char label[SAVE_LABEL_LENGTH + 1];
    Save_Label(label, sizeof(label), levelWord, now);
    Entity saved = player;
    fprintf(out.file, "//%s\n", "PLIXO_START");
    fprintf(out.file, "SAVE %s %s %d %d", label, levelWord, gameSkill, score);
    for (int n = 0; n < kSavedCounters; n++) {
        fprintf(out.file, " %d", *SavedCounter(&saved, n));
    }
    fprintf(out.file, "\n%s\n", "PLIXO_END");
    if (!OS_EndWrite(&out)) {
        Sys_Warning("Unable to write savegame", path, "Save_Save", "");
    }
}

bool Save_HasGame(bool fromLevelStart) {
    return fromLevelStart || players[0].health > 0;
}

bool Save_SaveSlot(int32_t slot, bool fromLevelStart) {
    if (!Save_HasGame(fromLevelStart)) {
        Sys_Printf("\t\t- No game to save");
        return false;
    }
    Entity player = players[0];
    if (fromLevelStart) {
        Save_CopyStats(&player, saveLevelStart.player);
        Save_Save(slot, player, saveLevelStart.score, saveLevelStart.level);
    } else {
        Save_Save(slot, player, gameScore, Cfg_GetString("map_nextmap"));
    }
    return true;
}

void Save_ParseSave(const char* line) {
    const char* cursor = line;
    char word[SCRIPT_LINE_SIZE];
    char level[MAP_TEXT_LENGTH];
    Str_NextWord(&cursor, word, sizeof(word));
    // The label, then the level to enter.
    if (!Str_NextWord(&cursor, word, sizeof(word)) || !Str_NextWord(&cursor, level, sizeof(level))) {
        return;
    }
    // A save names a level of the level folder, or the game stays as it is.
    if (!Map_CheckLevelName(level)) {
        return;
    }
    // The numbers as far as they go; the ones missing keep their values.
    Entity* player = &players[0];
    int32_t* targets[2 + kSavedCounters] = {&gameSkill, &gameScore};
    for (int n = 0; n < kSavedCounters; n++) {
        targets[2 + n] = SavedCounter(player, n);
    }
    for (int32_t* target : targets) {
        int32_t value = 0;
        if (!Str_NextWord(&cursor, word, sizeof(word)) || !Str_ToInt(word, &value)) {
            break;
        }
        *target = value;
    }
    // The counters are what the game itself could have given: a living
    // player (a save of none would end the game as its level starts) with no
    // more health than an overdose leaves, and lives, ammunition and the
    // rest within what a pick-up gives.
    int32_t fullHealth = G_DefOf(*player).stats[STAT_S_HEALTH];
    int32_t mostHealth = fullHealth > PLAYER_OVERHEAL_MAX ? fullHealth : PLAYER_OVERHEAL_MAX;
    for (int n = 0; n < kSavedCounters; n++) {
        int32_t* counter = SavedCounter(player, n);
        if (n == kSavedHealth) {
            *counter = G_ClampInt(*counter, 1, mostHealth);
        } else if (n != kSavedSlot) {
            *counter = G_ClampInt(*counter, 0, PLAYER_STAT_MAX);
        }
    }
    // The slot picks a weapon: one the player cannot hold is none. The
    // skill is one the menu offers (-1 to 3).
    player->weaponSlot = G_ClampInt(player->weaponSlot, -1, ENTITY_AMMO_SLOTS - 1);
    // No higher than the score itself goes, where the score stops counting,
    // and never below nothing.
    gameScore = G_ClampInt(gameScore, 0, SCORE_LIMIT);
    gameSkill = G_ClampInt(gameSkill, -1, 3);
    Cfg_Set("user_skill", gameSkill, "");
    // A save names a level below the level folder and nothing else.
    Map_SetNextLevel(level);
}

namespace {

// The label and the level to enter after the SAVE word of the slot's file
// (each SCRIPT_LINE_SIZE long). A file without them (damaged, or not a save
// at all) holds no game: false.
bool ReadSlot(int32_t slot, char* label, char* level) {
    label[0] = level[0] = 0;
    if (slot < 0 || slot >= SAVE_SLOTS) {
        return false;
    }
    char path[512];
    Save_SlotPath(path, sizeof(path), slot);
    FILE* file = OS_OpenFile(path, "rt");
    char line[SCRIPT_LINE_SIZE] = "";
    char keyword[SCRIPT_KEYWORD_LENGTH] = "";
    bool read = false;
    if (file) {
        bool first = true;
        read = Script_ReadCommand(file, line, keyword, sizeof(keyword), &first);
        OS_CloseFile(file);
    }
    const char* cursor = line;
    return read && strcmp(keyword, "SAVE") == 0 && Str_NextWord(&cursor, label, SCRIPT_LINE_SIZE) &&
           Str_NextWord(&cursor, label, SCRIPT_LINE_SIZE) && Str_NextWord(&cursor, level, SCRIPT_LINE_SIZE);
}

}  // namespace

bool Save_SlotLevel(int32_t slot, char* out, size_t size) {
    char label[SCRIPT_LINE_SIZE];
    char level[SCRIPT_LINE_SIZE];
    bool read = ReadSlot(slot, label, level);
    Str_Copy(out, level, size);
    return read;
}

void Save_SlotDescription(char* out, int32_t slot) {
    const size_t outSize = MAP_TEXT_LENGTH;
    if (slot < 0 || slot >= SAVE_SLOTS) {
        Str_Copy(out, "unused slot", outSize);
        return;
    }
    // A slot without a game is listed as an empty one, and cannot be
    // loaded.
    char word[SCRIPT_LINE_SIZE];
    char level[SCRIPT_LINE_SIZE];
    if (!ReadSlot(slot, word, level)) {
        saveSlotUsed[slot] = 0;
        Str_Copy(out, slot == SAVE_AUTOSAVE_SLOT ? "no autosave found" : "unused slot", outSize);
        return;
    }
    // A hand-edited label may hold any byte: those that are no character
    // show escaped.
    char label[SAVE_LABEL_SHOWN + 1];
    Str_Printable(label, sizeof(label), word);
    GL_TextToGlyphs(label);
    saveSlotUsed[slot] = 1;
    Str_Copy(out, label, outSize);
}

PLIXO_GAME_END
