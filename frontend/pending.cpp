// Placeholders for menu and sequence functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/save.h"

#include <cstring>

uint8_t guiActive = 0;
int32_t guiPage = -1;
int32_t guiScrollDrag = -1;

void GUI_DrawLoading(int32_t, int32_t, int32_t) {}
void GUI_PickLoadingImage() {}
// The menu start-up loads the font and the fixed pictures; until the menus
// exist that is all it does.
void GUI_Init() {
    GL_LoadFont();
    GUI_LoadPictures();
}
void GUI_Frame() {}
void GUI_Draw() {}
void GUI_Toggle() {}
void GUI_Show(int32_t) {}
void GUI_Click() {}
void GUI_UpdateHover() {}
void GUI_ParseList(const char*, FILE* file) {
    Script_SkipBlock(file);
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

char guiTextBuffer[GUI_TEXT_COLUMNS][GUI_TEXT_LINES][GUI_TEXT_LINE_LENGTH];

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
void GUI_StartDeveloperMode() {}
void GUI_ClearImages() {}

// The text message page is not built yet.
void GUI_PageMessage(const char*) {}

// The database page comes with the menus.
void GUI_ShowNewDatabaseEntry() {}
