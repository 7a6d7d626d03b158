// Reading save files into a state, and loading a saved game. Every number
// that names something (player, slot, device, definition) is checked: one
// out of range names nothing.
#include <cstring>

#include "game/damage.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/save.h"

PLIXO_GAME_BEGIN

namespace {

// Most pads a co-op game tells apart; -1 is the keyboard and mouse.
const int32_t kLastPad = 3;

int32_t DeviceOrNone(int32_t device) {
    return device >= -1 && device <= kLastPad ? device : -1;
}

void ReadGadget(SaveState* state, const char* line) {
    char name[ENTITY_NAME_LENGTH] = "NULL";
    G_ScanLine(line, "s", name, sizeof(name));
    state->gadget = G_DefaultEntity();
    if (strcmp(name, "NULL") != 0) {
        int32_t def = G_EntityIndex(name);
        if (def >= 1) {
            state->gadget = entityTemplates[def];
        }
    }
}

// Numbers the line leaves out keep the values the state has.
void ReadStats(SaveState* state, int32_t p, const char* line) {
    int32_t values[3];
    int read = G_ScanLine(line, "ddd", &values[0], &values[1], &values[2]);
    Entity& e = state->players[p];
    if (read > 0) {
        e.health = G_ClampInt(values[0], 0, SAVE_MAX_HEALTH);
    }
    if (read > 1) {
        e.lives = G_ClampInt(values[1], 0, SAVE_MAX_LIVES);
    }
    if (read > 2) {
        // Each follower is an entity launched at the next level start.
        state->followers[p] = G_ClampInt(values[2], 0, SAVE_MAX_FOLLOWERS);
    }
}

void ReadAmmo(SaveState* state, int32_t p, const char* line) {
    int32_t v[3 + ENTITY_AMMO_SLOTS];
    int read = G_ScanLine(line, "ddddddddddddd", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                          &v[9], &v[10], &v[11], &v[12]);
    Entity& e = state->players[p];
    if (read > 0) {
        e.akimbo = G_ClampInt(v[0], 0, 1);
    }
    if (read > 1) {
        e.grenades = G_ClampInt(v[1], 0, SAVE_MAX_GRENADES);
    }
    if (read > 2) {
        e.weaponSlot = v[2] >= -1 && v[2] < ENTITY_AMMO_SLOTS ? v[2] : -1;
    }
    for (int32_t slot = 0; slot < ENTITY_AMMO_SLOTS && 3 + slot < read; slot++) {
        e.ammo[slot] = G_ClampInt(v[3 + slot], 0, SAVE_MAX_AMMO);
    }
}

// "SAVEGAME <level> <players> <skill> <score> <kills> <streak>"; false
// without a level.
bool ReadGame(SaveState* state, const char* line) {
    int32_t v[5] = {state->numPlayers, state->skill, state->score, state->kills, state->killStreak};
    char level[MAP_TEXT_LENGTH] = "";
    int read = G_ScanLine(line, "sddddd", level, sizeof(level), &v[0], &v[1], &v[2], &v[3], &v[4]);
    if (read < 1 || !level[0]) {
        return false;
    }
    Str_Copy(state->level, level, sizeof(state->level));
    if (read > 1) {
        state->numPlayers = G_ClampInt(v[0], 1, ENTITY_MAX_PLAYERS);
    }
    if (read > 2) {
        state->skill = G_ClampInt(v[1], 0, 3);
    }
    // No higher than the score itself goes: a score past it would stop
    // counting (and gain no more extra lives) however the player scores.
    // Nor below nothing.
    if (read > 3) {
        state->score = G_ClampInt(v[2], 0, GAME_SCORE_MAX);
    }
    // The counters go on counting from what the file gives: kept where
    // they cannot overflow.
    if (read > 4) {
        state->kills = G_ClampInt(v[3], 0, SAVE_MAX_KILLS);
    }
    if (read > 5) {
        state->killStreak = G_ClampInt(v[4], 0, DAMAGE_FRAG_REWARD2 - 1);
    }
    return true;
}

void ReadControls(SaveState* state, const char* line) {
    int32_t devices[2];
    int read = G_ScanLine(line, "dd", &devices[0], &devices[1]);
    for (int32_t p = 0; p < read; p++) {
        state->devices[p] = DeviceOrNone(devices[p]);
    }
}

// The game saves only while a player lives (a co-op partner may have
// fallen): a file of none would start in the game-over sequence, and every
// retry from its checkpoint with it.
void KeepAPlayerAlive(SaveState* state) {
    int32_t count = G_ClampInt(state->numPlayers, 1, ENTITY_MAX_PLAYERS);
    for (int32_t p = 0; p < count; p++) {
        if (state->players[p].health > 0) {
            return;
        }
    }
    for (int32_t p = 0; p < count; p++) {
        state->players[p].health = 1;
    }
}

}  // namespace

SaveState Save_ObjectRead(SaveState state, const char* line, FILE* file) {
    int32_t p = 0;
    G_ScanLine(line, "d", &p);
    p = G_ClampInt(p, 0, ENTITY_MAX_PLAYERS - 1);
    char buffer[SCRIPT_LINE_SIZE];
    char word[SCRIPT_KEYWORD_LENGTH];
    while (Script_ReadBlockLine(file, buffer, word, sizeof(word))) {
        if (strcmp(word, "GADGET") == 0) {
            ReadGadget(&state, buffer);
        } else if (strcmp(word, "STATS") == 0) {
            ReadStats(&state, p, buffer);
        } else if (strcmp(word, "AMMO") == 0) {
            ReadAmmo(&state, p, buffer);
        } else {
            Sys_Warning("Unknown savegame data entry", word, "Save_ObjectRead", "");
        }
    }
    return state;
}

SaveState Save_FileRead(const char* path) {
    SaveState state = Save_EmptyState();
    FILE* file = OS_OpenFile(path, "rt");
    if (!file) {
        Sys_Warning("Unable to read savegame", path, "Save_FileRead", "");
        return state;
    }
    bool hasGame = false;
    bool first = true;
    char line[SCRIPT_LINE_SIZE];
    char word[SCRIPT_KEYWORD_LENGTH];
    // Read as scripts are: a byte-order mark first is no part of a line,
    // and the end marker ends the file.
    while (Script_ReadCommand(file, line, word, sizeof(word), &first)) {
        if (strcmp(word, "SAVE") == 0) {
            continue;
        }
        if (strcmp(word, "SAVEGAME") == 0) {
            hasGame = ReadGame(&state, line) || hasGame;
        } else if (strcmp(word, "CONTROLS") == 0) {
            ReadControls(&state, line);
        } else if (strcmp(word, "SAVEOBJECT") == 0) {
            state = Save_ObjectRead(state, line, file);
        } else {
            Sys_Warning("Invalid savegame syntax", word, "Save_FileRead", "");
        }
    }
    OS_CloseFile(file);
    KeepAPlayerAlive(&state);
    // Only a file that names the game's level holds a game.
    state.valid = hasGame ? 1 : 0;
    return state;
}

bool Save_Load(const char* path) {
    SaveState state = Save_FileRead(path);
    if (!state.valid) {
        if (OS_FileExists(path)) {
            Sys_Warning("No game in savegame", path, "Save_Load", "");
        }
        return false;
    }
    // A save names a level of the level folder, or the game stays as it is.
    if (!Map_SetNextLevel(state.level)) {
        return false;
    }
    Save_Apply(state);
    saveCheckpoints[1] = state;
    saveCheckpoints[0] = state;
    Cfg_Set("user_skill", state.skill, "");
    return true;
}

PLIXO_GAME_END
