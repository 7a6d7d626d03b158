// Placeholders for editor state whose real owners are not built yet. Each
// one goes when its real definition lands.
#include "editor/editor.h"

uint8_t editActive = 0;
int32_t editTextures[EDIT_MAX_TEXTURES];
int32_t numEditTextures = 0;
