// Placeholders for menu and sequence functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "effects/hud.h"
#include "render/draw.h"
#include "world/map.h"
#include "world/save.h"

#include <GL/gl.h>

#include <cstring>

// The menu pages and their actions are not built yet. Until they are, a
// page holds its title and the way back, the main page its links, and
// only resuming and quitting act.
void GUI_DoItem(GuiItem item) {
    if (item.param == GUI_ACTION_RESUME) {
        GUI_Toggle();
    } else if (item.param == 201) {
        sysQuitRequest = 1;
    }
}
void GUI_SetSlider(const GuiItem*) {}
void GUI_AddCoopConfirmItems() {}

namespace {

void PendingPage(const char* title, int32_t backPage) {
    GUI_BeginPage(title);
    GUI_AddItem("_back", 0, backPage);
}

}  // namespace

void GUI_PageMain(bool) {
    const char* const links[] = {"_new", "_coop", "_save", "_load", "_ctrl", "_setup", "_help", "_exit"};
    const int32_t pages[] = {114, 115, 105, 104, 102, 101, 109, 103};
    for (int32_t i = 0; i < 8; i++) {
        GUI_AddItem(links[i], 0, pages[i]);
    }
    guiCursorY -= 19;
    GUI_AddItem("_data1", 0, 119);
    GUI_AddItem("_ach", 0, 117);
    guiCursorY -= 19;
    GUI_AddItem("_resume", 0, GUI_ACTION_RESUME);
}
void GUI_PageSetup() {
    PendingPage("_setup", 100);
}
void GUI_PageControls() {
    PendingPage("_ctrl", 100);
}
void GUI_PageExit() {
    GUI_BeginPage("_exit");
    GUI_AddItem("_y", 5, 201);
    GUI_AddItem("_n", 6, 100);
}
void GUI_PageLoad(bool) {
    PendingPage("_load", 100);
}
void GUI_PageSave(bool) {
    PendingPage("_save", 100);
}
void GUI_PageText(const char* title, const char*, const char* backKey, int32_t backPage) {
    GUI_BeginPage(title);
    GUI_AddItem(backKey, 0, backPage);
}
void GUI_PageCheats() {
    PendingPage("_cheat", 100);
}
void GUI_PageDeveloper() {
    PendingPage("_devset", 100);
}
void GUI_PageHelp(bool) {
    GUI_BeginPage("_help");
    GUI_AddItem("_hlpgame", 0, 106);
    GUI_AddItem("_hlpedit", 0, 113);
    GUI_AddItem("_hlpfaq", 0, 111);
    guiCursorY -= 19;
    GUI_AddItem("_credits", 0, 112);
    GUI_AddItem("_about", 0, 110);
    guiCursorY -= 19;
    GUI_AddItem("_back", 0, 100);
}
void GUI_PageNewGame(int32_t page, bool) {
    PendingPage(page == 114 ? "_new" : "_coop", 100);
}
void GUI_PageExtras() {
    PendingPage("_extra", 100);
}
void GUI_PageAchievements() {
    PendingPage("_ach", 100);
}
void GUI_PageVideo(bool) {
    PendingPage("_vidset", 101);
}
void GUI_PageDatabase(bool) {
    PendingPage("_data1", 100);
}
void GUI_PageDatabaseText(bool) {
    PendingPage("_data1", 120);
}
void GUI_PageKeys() {
    PendingPage("_keyboard", 102);
}
void GUI_PageCoopPlayers(int32_t page) {
    PendingPage(page == 124 ? "_coop" : "_coopreas", page == 124 ? 115 : 100);
}
void GUI_PageSkill(int32_t, int32_t backPage) {
    PendingPage("_h_skill", backPage);
}

void Seq_Draw(bool) {}
void Seq_SetButtonCursor(bool) {}
void Seq_ActivateButton() {}
void Seq_ParseCoop(const char*) {}
void Seq_ParseCut(const char*) {}
void Seq_ParseCvar(const char*) {}
void Seq_ParseDelay(const char*) {}
void Seq_ParseFlag(const char*) {}
void Seq_ParseItem(const char*) {}
void Seq_ParsePicture(const char*) {}
void Seq_ParseSelect(const char*) {}
void Seq_ParseSound(const char*) {}
void Seq_ParseTimer(const char*) {}

// The sequence view is not built yet: no zoom, no parallax layers.
float glViewScale = 1.0f;
uint8_t seqParallaxLayers = 0;

// The demo's first level: what a new game starts on when no level is named.
static const char* const kFirstLevel = "Level_1";

// The new-game steps whose parts exist: the checkpoints cleared, the game
// state for the level, then the level itself (there are no intro
// sequences yet).
void GUI_StartNewGame(int32_t playerCount, bool keepPlayers, bool, bool useNextMap) {
    if (editActive) {
        Sys_Printf("Ending Developer Mode...");
    }
    Sys_Printf("Starting new game...");
    Save_ClearCheckpoints();
    sysPaused = 0;
    guiActive = 0;
    editActive = 0;
    gameLevelStartPending = 1;
    numPlayers = G_ClampInt(playerCount, 1, 2);
    Snd_LoadMusic("off", 0);
    char level[CFG_STRING_LENGTH];
    Str_Copy(level, Cfg_GetString(numPlayers > 1 && !useNextMap ? "map_nextcoop" : "map_nextmap"), sizeof(level));
    if (!level[0]) {
        Str_Copy(level, kFirstLevel, sizeof(level));
    }
    Map_Load(level, keepPlayers, false, false, false);
}

// Until sequences and menus exist a sequence is its music and what the
// player would choose after it: a new game.
void Seq_Load(const char* name) {
    if (strcmp(name, "none") != 0) {
        Sys_Printf("\t-  Loading sequence %s", name);
    }
    Snd_LoadMusic(Cfg_GetString("snd_song"), 0);
    GUI_StartNewGame(1, false, false, true);
}
void Seq_Update() {}
void Seq_StartPictureTimers() {}
// Entering developer mode belongs with the menu pages and actions; until
// they land, the current level is reloaded for editing and the editor
// switched on.
void GUI_StartDeveloperMode() {
    if (!editActive) {
        Sys_Printf("Starting Developer Mode...");
    }
    GUI_ClearImages();
    editActive = 1;
    guiActive = 0;
    sysPaused = 0;
    Snd_StopAll(true);
    Map_Load(mapName, false, false, false, false);
    Edit_Activate();
}

// The text message page is not built yet.
void GUI_PageMessage(const char*) {}

// The database page comes with the menus.
void GUI_ShowNewDatabaseEntry() {}
