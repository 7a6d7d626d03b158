// Placeholders for menu and sequence functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/script.h"

uint8_t guiActive = 0;

void GUI_DrawLoading(int32_t, int32_t, int32_t) {}
void GUI_DeleteInterfaceTextures() {}
void GUI_ParseString(const char*) {}
void GUI_ParseList(const char*, FILE* file) {
    Script_SkipBlock(file);
}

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
