// Placeholders for editor functions whose real versions are not built yet.
// Each one goes when its real function lands.
#include "editor/editor.h"

uint8_t editActive = 0;

void Edit_Frame() {}
void Edit_Draw(bool) {}
void Edit_UpdateMouse() {}
void Edit_MousePress() {}
void Edit_MouseRelease() {}
