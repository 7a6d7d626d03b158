// The ways out of the menu into play: a new game, a restart, a loaded
// game, the new-game sequence, developer mode and the extras.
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
#include "world/map.h"
#include "world/save.h"

PLIXO_GAME_BEGIN

namespace {

void LogStart(const char* what) {
    if (editActive) {
        Sys_Printf("Ending Developer Mode...");
    }
    Sys_Printf("%s", what);
}

// The menu closes and forgets its hover: play or a sequence takes over.
void LeaveMenu() {
    editActive = 0;
    guiActive = 0;
    sysPaused = 0;
    guiHovering = 0;
    guiHoverItem.id = -1;
    Input_KeyOnce(INPUT_RESET_CODE);
}

}  // namespace

void GUI_StartNewGame(uint8_t keepPlayer) {
    LogStart("Starting new game...");
    // A test play of the level being edited leaves the player's autosave.
    bool fromEditor = editActive != 0;
    sysPaused = 0;
    guiActive = 0;
    editActive = 0;
    G_ResetWeaponsSeen();
    bool savingPermitted = !(Cfg_GetInt("map_nosave") == 1 && Cfg_GetInt("user_extras") == 0);
    if (!Map_Load(Cfg_GetString("map_nextmap"), keepPlayer != 0, false, true)) {
        G_LevelMissing();
    } else if (!keepPlayer && !fromEditor && sysChallengesOn && savingPermitted) {
        // The load saves only a level entered with the player kept: a new
        // game's first level is saved at its start here.
        Save_SaveSlot(SAVE_AUTOSAVE_SLOT, true);
    }
    Input_KeyOnce(INPUT_RESET_CODE);
}

void GUI_RestartGame() {
    LogStart("Restarting game...");
    editActive = 0;
    // The load reads the name it is given while it clears the level.
    char name[MAP_TEXT_LENGTH];
    Str_Copy(name, mapName, sizeof(name));
    bool loaded = Map_Load(name, false, true, false);
    guiActive = 0;
    sysPaused = 0;
    // A level gone since it was loaded goes on as a missing level does.
    if (!loaded) {
        G_LevelMissing();
    }
    Input_KeyOnce(INPUT_RESET_CODE);
}

void GUI_StartLoadedGame() {
    LogStart("Starting new game...");
    seqActive = 0;
    sysPaused = 0;
    guiActive = 0;
    editActive = 0;
    if (!Map_Load(Cfg_GetString("map_nextmap"), true, true, true)) {
        G_LevelMissing();
    }
    gameKills = 0;
    gameKillStreak = 0;
    G_SetWeaponsSeen();
    Input_KeyOnce(INPUT_RESET_CODE);
}

void GUI_StartNewGameSequence() {
    LogStart("Starting new game...");
    LeaveMenu();
    Seq_Load(Cfg_GetString("user_seq_newgame"));
}

void GUI_StartDeveloperMode() {
    // Already editing: back to the edits, not to the level's file.
    if (Edit_ResumeUnsaved()) {
        return;
    }
    if (!editActive) {
        Sys_Printf("Starting Developer Mode...");
    }
    editActive = 1;
    guiActive = 0;
    sysPaused = 0;
    Snd_StopAll(true);
    char name[MAP_TEXT_LENGTH];
    Str_Copy(name, mapName, sizeof(name));
    Map_Load(name, false, false, false);
    Edit_Activate();
}

void GUI_ViewExtras() {
    LogStart("Viewing extra content...");
    Cfg_Progress();
    LeaveMenu();
    if (Cfg_GetInt("_x_cp10") != 0 || sysUglyHack) {
        Seq_Load(Cfg_GetString("user_seq_hid"));
    } else {
        Seq_Load("hid/x360a");
    }
}

PLIXO_GAME_END
