// Writing save files: the slot's path, its label and date, and the state
// as text, replaced atomically.
#include <cctype>
#include <cstring>

#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/save.h"

PLIXO_GAME_BEGIN

namespace {

// The words of a state that the reader takes one by one; an empty word
// would shift every field after it.
const char* LevelWord(const SaveState& state) {
    return state.level[0] ? state.level : "new";
}

// The label of the New Game page's row that starts the level, as a save
// line's word (blanks as underscores); false when no list names the level.
// The rows hold glyphs: a label with any glyph past plain letters is not
// taken, as the slot list would show it escaped.
bool ListedLabel(char* out, size_t size, const char* level) {
    for (const GuiList& list : guiLists) {
        for (int32_t row = 0; row < list.count && row < GUI_LIST_ROWS; row++) {
            if (strcmp(list.maps[row], level) != 0 || !list.labels[row][0]) {
                continue;
            }
            for (const char* c = list.labels[row]; *c; c++) {
                if ((unsigned char)*c < ' ' || (unsigned char)*c >= 127) {
                    return false;
                }
            }
            Str_Copy(out, list.labels[row], size);
            for (char* c = out; *c; c++) {
                *c = *c == ' ' ? '_' : *c;
            }
            return true;
        }
    }
    return false;
}

}  // namespace

void Save_SlotPath(char* out, size_t size, int32_t slot) {
    snprintf(out, size, "user/saves/%s.%s%d.sav", sysUserName, sysGameWord, slot);
}

void Save_LevelLabel(char* out, size_t size, const char* level) {
    // A chapter is known by the name the New Game page gives it.
    if (ListedLabel(out, size, level)) {
        return;
    }
    size_t length = strlen(level);
    if (length >= 3 && isdigit((unsigned char)level[length - 2]) && !isdigit((unsigned char)level[length - 1])) {
        snprintf(out, size, "%.*s,_Section_%c", (int)(length - 1), level, toupper((unsigned char)level[length - 1]));
    } else {
        Str_Copy(out, level, size);
    }
}

void Save_DateText(char* out, size_t size) {
    OSLocalTime now;
    OS_LocalTime(&now);
    int year = now.year < 2010 ? 2010 : (now.year > 9999 ? 9999 : now.year);
    snprintf(out, size, "%d/%02d/%02d__%02d:%02d", year, now.month, now.day, now.hour, now.minute);
}

void Save_ObjectWrite(const SaveState& state, int32_t player, FILE* file) {
    if (player < 0 || player >= ENTITY_MAX_PLAYERS) {
        return;
    }
    const Entity& e = state.players[player];
    fprintf(file, "SAVEOBJECT %d\n", player);
    if (player == 0) {
        int32_t def = state.gadget.def;
        fprintf(file, "GADGET %s\n", def >= 1 && G_ValidDef(def) ? entityDefs[def].name : "NULL");
    }
    fprintf(file, "STATS %d %d %d\n", e.health, e.lives, state.followers[player]);
    fprintf(file, "AMMO %d %d %d", e.akimbo, e.grenades, e.weaponSlot);
    for (int32_t slot = 0; slot < ENTITY_AMMO_SLOTS; slot++) {
        fprintf(file, " %d", e.ammo[slot]);
    }
    fprintf(file, "\nEND\n");
}

bool Save_FileWrite(const char* path, const SaveState& state) {
    OSWriteFile out;
    if (!OS_BeginWrite(&out, path)) {
        Sys_Warning("Unable to write savegame", path, "Save_FileWrite", "");
        return false;
    }
    FILE* f = out.file;
    char label[MAP_TEXT_LENGTH + 16];
    char date[64];
    Save_LevelLabel(label, sizeof(label), LevelWord(state));
    Save_DateText(date, sizeof(date));
    int32_t count = state.numPlayers > 1 ? 2 : 1;
    fprintf(f, "SAVE %s %s %d\n", label, date, count > 1 ? 1 : 0);
    fprintf(f, "SAVEGAME %s %d %d %d %d %d\n", LevelWord(state), count, state.skill, state.score, state.kills,
            state.killStreak);
    for (int32_t p = 0; p < count; p++) {
        Save_ObjectWrite(state, p, f);
    }
    fprintf(f, "CONTROLS %d %d\n", state.devices[0], state.devices[1]);
    fprintf(f, "PLIXO_END\n");
    if (!OS_EndWrite(&out)) {
        Sys_Warning("Unable to write savegame", path, "Save_FileWrite", "");
        return false;
    }
    return true;
}

bool Save_HasGame(bool fromCheckpoint) {
    if (fromCheckpoint) {
        return true;
    }
    int32_t count = G_ClampInt(numPlayers, 1, ENTITY_MAX_PLAYERS);
    for (int32_t p = 0; p < count; p++) {
        if (players[p].health > 0) {
            return true;
        }
    }
    return false;
}

bool Save_Save(int32_t slot, int32_t checkpoint) {
    if (slot < 0 || slot >= SAVE_SLOTS) {
        Sys_WarningInt("Invalid save slot", slot, "Save_Save", "");
        return false;
    }
    bool fromCheckpoint = checkpoint >= 0 && checkpoint < SAVE_CHECKPOINTS;
    if (!Save_HasGame(fromCheckpoint)) {
        Sys_Printf("\t\t- No game to save");
        return false;
    }
    Sys_Printf("\t\t- Saving game to %s.%s%d", sysUserName, sysGameWord, slot);
    char path[512];
    Save_SlotPath(path, sizeof(path), slot);
    if (OS_CreateFolder("user/saves") == OS_FOLDER_FAILED) {
        Sys_Warning("Cannot create save file folder", "", "Save_Save", path);
        return false;
    }
    SaveState state = fromCheckpoint ? saveCheckpoints[checkpoint] : Save_Snapshot(true);
    // A cleared checkpoint holds no game: writing it would make a save
    // that loads a level of no name.
    if (!state.valid) {
        Sys_Warning("No game to save", path, "Save_Save", "");
        return false;
    }
    saveCheckpoints[1] = state;
    saveCheckpoints[0] = state;
    return Save_FileWrite(path, state);
}

PLIXO_GAME_END
