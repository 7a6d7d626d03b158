// Placeholders for first-game menu and sequence functions whose real
// versions are not built yet. Each one goes when its real function lands.
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"

uint8_t guiActive = 0;
int32_t guiPage = -1;

// The menu start-up reads the GUI strings and loads the font; the menu
// pages and pictures come with the menus.
void GUI_Init() {
    Sys_Printf("\t- Initializing GUI");
    Script_Load("script/gui/menu.txt", SCRIPT_DATA);
    Script_Load("script/gui/editor.txt", SCRIPT_DATA);
    Script_Load("script/gui/sequences.txt", SCRIPT_DATA);
    GL_LoadFont();
}
void GUI_DrawLoading(int32_t, int32_t, int32_t) {}
void GUI_DeleteInterfaceTextures() {}
void GUI_Frame() {}
void GUI_Draw() {}
void GUI_Toggle() {}
void GUI_Show(int32_t) {}
void GUI_UpdateHover() {}

void Seq_Draw(bool) {}
void Seq_SetButtonCursor(bool) {}
void Seq_ParseFlag(const char*) {}
void Seq_ParseItem(const char*) {}
void Seq_ParseSound(const char*) {}
void Seq_ParseTimer(const char*) {}
