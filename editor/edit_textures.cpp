// The texture list of the polygon and trigger panels: its pages, choosing
// a texture from it, stepping a polygon's texture through it, and the
// picture of the entry under the pointer.
#include <cstdio>

#include "editor/editor.h"
#include "platform/gl/gl.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/draw.h"

PLIXO_GAME_BEGIN

int32_t editTextures[EDIT_MAX_TEXTURES];
int32_t numEditTextures = 0;

namespace {

// Nine rows of three columns.
const int32_t kPageSize = 27;
const int32_t kRowHeight = 19;
const int32_t kColumnWidth = 154;
// The preview's box: its centre and the longest side.
const int32_t kPreviewX = 726;
const int32_t kPreviewY = 274;
const int32_t kPreviewSide = 112;

// Entries the page on show holds, for going back a page.
int32_t shownEntries = 0;

int32_t TextureCount() {
    return G_ClampInt(numEditTextures, 0, EDIT_MAX_TEXTURES);
}

void DrawScaled(int32_t slot, int32_t width, int32_t height) {
    const float white[3] = {1.0f, 1.0f, 1.0f};
    drawLayer.imageRegion(&glTextures[slot], (float)(kPreviewX - width / 2), (float)(kPreviewY - height / 2), width,
                          height, 0.0f, 0.0f, 1.0f, 1.0f, white, 1.0f);
}

}  // namespace

void Edit_TexturePanel(int32_t command) {
    int32_t count = TextureCount();
    if (command == EDIT_CMD_TEXTURES) {
        if (Edit_PanelEndsWith(EDIT_KIND_TEXTURE_LIST)) {
            // The start points past the page on show: back over it and one
            // more.
            editFileListStart = G_ClampInt(editFileListStart - shownEntries - kPageSize, 0, count);
        } else {
            editFileListStart = 0;
        }
    }
    int32_t start = G_ClampInt(editFileListStart, 0, count);
    int32_t shown = count - start < kPageSize ? count - start : kPageSize;
    Edit_CutPanel();
    editPanelPreview = 0;
    char range[32];
    snprintf(range, sizeof(range), "[%d-%d]", start + 1, start + shown);
    Edit_AddButton(770, 170, range, EDIT_KIND_LABEL, 0);
    Edit_AddButton(770, 87, "*canc", EDIT_KIND_PLAIN, EDIT_CMD_TEXTURES);
    if (start > 0) {
        Edit_AddButton(770, 49, "*back", EDIT_KIND_PLAIN, EDIT_CMD_TEXTURES);
    }
    if (start + shown < count) {
        Edit_AddButton(770, 30, "*more", EDIT_KIND_PLAIN, EDIT_CMD_TEXTURES_MORE);
    }
    int32_t x = 180;
    int32_t y = 170;
    for (int32_t k = start; k < start + shown; k++) {
        if (y < 1) {
            x += kColumnWidth;
            y = 170;
        }
        int32_t slot = editTextures[k];
        Edit_AddButton(x, y, GL_ValidTextureSlot(slot) ? glTextures[slot].name : "", EDIT_KIND_TEXTURE_LIST, slot);
        y -= kRowHeight;
    }
    editFileListStart = start + shown;
    shownEntries = shown;
}

void Edit_SwitchTexture(GuiItem button) {
    if (editMode == EDIT_MODE_OBJECTS) {
        Trigger* t = Edit_SelectedTriggerRecord();
        if (!t) {
            return;
        }
        Str_Copy(t->value, button.label, sizeof(t->value));
        Edit_TriggerPanel(editSelTrigger);
    } else if (editMode == EDIT_MODE_POLYGONS) {
        MapPolygon* p = Edit_SelectedPolygonRecord();
        if (!p) {
            return;
        }
        Map_SetPolygonTexture(p, GL_GetTexture(button.label, false, false, false));
        Edit_PolygonPanel(editSelPolygon);
    } else {
        return;
    }
    Str_Copy(editStatus, "Texture switched", sizeof(editStatus));
}

void Edit_StepPolygonTexture(int32_t step) {
    MapPolygon* p = Edit_SelectedPolygonRecord();
    int32_t count = TextureCount();
    // With no textures listed there is nothing to step to.
    if (!p || count == 0) {
        return;
    }
    int32_t position = 0;
    for (int32_t k = 0; k < count; k++) {
        if (editTextures[k] == p->texture) {
            position = k;
            break;
        }
    }
    int32_t next = position + step;
    if (next < 0) {
        next = count - 1;
    } else if (next >= count) {
        next = 0;
    }
    if (next == position || next > 255) {
        return;
    }
    Map_SetPolygonTexture(p, editTextures[next]);
    Str_Copy(editStatus, "Texture switched", sizeof(editStatus));
    Edit_PolygonPanel(editSelPolygon);
}

void Edit_DrawTexturePreview(const GuiItem& entry) {
    if (entry.kind != EDIT_KIND_TEXTURE_LIST) {
        return;
    }
    int32_t slot = GL_TextureIndex(entry.param);
    if (!GL_ValidTextureSlot(slot)) {
        return;
    }
    const ImageRecord& image = glTextures[slot];
    int64_t width = image.width;
    int64_t height = image.height;
    // A picture without a size has nothing to show (and no ratio to keep).
    if (width <= 0 || height <= 0) {
        return;
    }
    if (width > kPreviewSide) {
        height = height * kPreviewSide / width;
        width = kPreviewSide;
    }
    if (height > kPreviewSide) {
        width = width * kPreviewSide / height;
        height = kPreviewSide;
    }
    DrawScaled(slot, (int32_t)width, (int32_t)height);
    if (glTextureOverlay[slot] && GL_ValidTextureSlot(slot + 1)) {
        DrawScaled(slot + 1, (int32_t)width, (int32_t)height);
    }
}

PLIXO_GAME_END
