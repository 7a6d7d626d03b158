// Placeholders for menu and sequence functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/gl.h"
#include "platform/script.h"
#include "platform/cfg.h"
#include "platform/snd.h"
#include "platform/sys.h"

#include <cstring>

uint8_t guiActive = 0;
int32_t guiPage = -1;
int32_t guiScrollDrag = -1;

void GUI_DrawLoading(int32_t, int32_t, int32_t) {}
void GUI_DeleteInterfaceTextures() {}
void GUI_PickLoadingImage() {}
// The menu start-up loads the font; until the menus exist that is all it
// does.
void GUI_Init() {
    GL_LoadFont();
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

// --- Called by the game tick ----------------------------------------------

// A sequence starts only in name: the request is taken (as the level clear
// does), the log line is written, its music plays and the game counts as
// playing one.
void Seq_Load(const char* name) {
    sysStartRequest = 0;
    if (strcmp(name, "none") == 0) {
        return;
    }
    Sys_Printf("\t-  Loading sequence %s", name);
    Snd_LoadMusic(Cfg_GetString("snd_song"), 0);
    seqActive = 1;
}
void Seq_Update() {}
void Seq_StartPictureTimers() {}
// No level loads yet; the request is taken as the level clear would.
void GUI_StartNewGame(int32_t, int32_t, int32_t, int32_t) {
    sysStartRequest = 0;
}
void GUI_StartDeveloperMode() {}
void GUI_ClearImages() {}
