// Starting play from the menu, the tick, the sequences and the editor: a
// new game (or its level's intro sequence), a restart, developer mode, the
// extras, and a saved game loaded from its slot.
#include <cstdio>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/save.h"

PLIXO_GAME_BEGIN

namespace {

// The name of a level's intro sequence into out; false, with a warning,
// when the level name does not fit.
bool IntroName(char* out, size_t size, const char* level) {
    int written = snprintf(out, size, "intro_%s", level);
    if (written < 0 || (size_t)written >= size) {
        Sys_Warning("Level name too long for an intro sequence", level, "GUI_HasIntro", "");
        return false;
    }
    return true;
}

void LeaveEditorLine() {
    if (editActive) {
        Sys_Printf("Ending Developer Mode...");
    }
}

// What every start of play does to the menu and the game.
void LeaveMenuForPlay() {
    sysPaused = 0;
    guiActive = 0;
    editActive = 0;
    gameLevelStartPending = 1;
}

// The level's intro plays instead of the level; its end starts the level.
void StartIntro(const char* level) {
    char name[CFG_STRING_LENGTH];
    if (!IntroName(name, sizeof(name), level)) {
        return;
    }
    Cfg_Set("noreload", 0, "");
    Snd_LoadAmbience("off", true);
    Seq_Load(name);
}

}  // namespace

bool GUI_HasIntro(const char* level) {
    if (!level[0] || !Map_CheckLevelName(level)) {
        return false;
    }
    char name[CFG_STRING_LENGTH];
    if (!IntroName(name, sizeof(name), level)) {
        return false;
    }
    char path[CFG_STRING_LENGTH + 32];
    snprintf(path, sizeof(path), "script/sequences/%s.txt", name);
    return GUI_DataFileExists(path);
}

void GUI_StartNewGame(int32_t playerCount, bool keepPlayers, bool intro, bool useNextMap) {
    LeaveEditorLine();
    Sys_Printf("Starting new game...");
    GUI_ClearImages();
    Save_ClearCheckpoints();
    LeaveMenuForPlay();
    numPlayers = G_ClampInt(playerCount, 1, 2);
    G_ResetWeaponsSeen();
    Snd_LoadMusic("off", 0);
    char level[CFG_STRING_LENGTH];
    Str_Copy(level, Cfg_GetString(numPlayers > 1 && !useNextMap ? "map_nextcoop" : "map_nextmap"), sizeof(level));
    if (intro && GUI_HasIntro(level)) {
        G_ResetPlayers(true);
        StartIntro(level);
    } else if (!Map_Load(level, keepPlayers, false, false, false)) {
        G_LevelMissing();
    } else if (!keepPlayers && sysChallengesOn) {
        // A load that keeps no players writes no autosave: a new game's
        // first level is saved at its start here, as every later level's
        // is. The editor's and F7's test plays keep the players and the
        // player's autosave.
        Save_Save(SAVE_AUTOSAVE_SLOT, 1);
    }
    Input_KeyOnce(INPUT_RESET_CODE);
}

void GUI_RestartGame() {
    LeaveEditorLine();
    Sys_Printf("Restarting game...");
    GUI_ClearImages();
    editActive = 0;
    char level[MAP_TEXT_LENGTH];
    Str_Copy(level, mapName, sizeof(level));
    bool loaded = Map_Load(level, false, true, false, false);
    guiActive = 0;
    sysPaused = 0;
    // A level gone since it was loaded goes on as a missing level does.
    if (!loaded) {
        G_LevelMissing();
    }
    Input_KeyOnce(INPUT_RESET_CODE);
}

void GUI_StartDeveloperMode() {
    // Already editing: back to the edits, not to the level's file.
    if (Edit_ResumeUnsaved()) {
        return;
    }
    if (!editActive) {
        Sys_Printf("Starting Developer Mode...");
    }
    GUI_ClearImages();
    editActive = 1;
    guiActive = 0;
    sysPaused = 0;
    Snd_StopAll(true);
    char level[MAP_TEXT_LENGTH];
    Str_Copy(level, mapName, sizeof(level));
    Map_Load(level, false, false, false, false);
    Edit_Activate();
}

void GUI_ViewExtras() {
    LeaveEditorLine();
    Sys_Printf("Viewing extra content...");
    Cfg_Progress();
    GUI_ClearImages();
    Save_ClearCheckpoints();
    editActive = 0;
    numPlayers = 1;
    guiActive = 0;
    sysPaused = 0;
    Cfg_Set("noreload", 0, "");
    char name[CFG_STRING_LENGTH];
    Str_Copy(name, Cfg_GetString("user_seq_hid"), sizeof(name));
    Seq_Load(name);
    Input_KeyOnce(INPUT_RESET_CODE);
}

void GUI_LoadSavedGame(int32_t slot) {
    if (slot < 0 || slot >= SAVE_SLOTS) {
        return;
    }
    char path[512];
    Save_SlotPath(path, sizeof(path), slot);
    // A slot without a game, or whose level is refused, leaves the running
    // game as it is, instead of ending it and starting whatever level was
    // next; the menu stays open under the warning, for another choice.
    SaveState saved = Save_FileRead(path);
    if (!saved.valid) {
        Sys_Warning("No game in savegame", path, "GUI_LoadSavedGame", "");
        return;
    }
    if (!Map_CheckLevelName(saved.level)) {
        return;
    }
    GUI_Toggle();
    LeaveEditorLine();
    G_ResetPlayers(true);
    Save_Load(path);
    Sys_Printf("Starting new game...");
    GUI_ClearImages();

    char level[CFG_STRING_LENGTH];
    Str_Copy(level, Cfg_GetString("map_nextmap"), sizeof(level));
    LeaveMenuForPlay();
    Snd_LoadMusic("off", 0);
    if (GUI_HasIntro(level)) {
        Save_StoreCheckpoint(1);
        StartIntro(level);
    } else {
        if (!Map_Load(level, false, false, true, false)) {
            G_LevelMissing();
        }
        gameKills = 0;
        gameKillStreak = 0;
        G_SetWeaponsSeen(0);
        G_SetWeaponsSeen(1);
    }
    Input_KeyOnce(INPUT_RESET_CODE);
}

PLIXO_GAME_END
