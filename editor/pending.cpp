// Placeholders for editor functions whose real versions are not built yet.
// Each one goes when its real function lands.
#include "editor/editor.h"
#include "render/draw.h"

uint8_t editActive = 0;
int32_t editTextures[EDIT_MAX_TEXTURES];
int32_t numEditTextures = 0;
int32_t editPaletteLists[EDIT_PALETTE_LISTS][EDIT_PALETTE_SIZE];
int32_t editPaletteCounts[EDIT_PALETTE_LISTS];

void Edit_Frame() {}
void Edit_Draw(bool) {}
void Edit_UpdateMouse() {}
void Edit_MousePress() {}
void Edit_MouseRelease() {}

// The editor's drawing is not built yet: the outline as four lines of the
// draw layer.
void Edit_DrawRectOutline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float r, float g, float b,
                          int32_t width) {
    drawLayer.line(x1, y1, x2, y1, r, g, b, (float)width);
    drawLayer.line(x2, y1, x2, y2, r, g, b, (float)width);
    drawLayer.line(x2, y2, x1, y2, r, g, b, (float)width);
    drawLayer.line(x1, y2, x1, y1, r, g, b, (float)width);
}

// Entity markers come with the editor's drawing.
void Edit_DrawEntityMarker(const Entity&, float, float, bool) {}

// The editor's start-up: nothing to prepare yet.
void Edit_Init() {}

// The editor's modes are not built yet: developer mode shows the level.
void Edit_Activate() {}
