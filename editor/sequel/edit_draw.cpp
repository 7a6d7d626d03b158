// The sequel's own drawing in the shared editor screen: its trigger boxes
// by type (with how far a brick moves and how high the tide rises), the
// linedef end arrows, tagged polygons hidden while the right button is
// held, the parallax guide, the texture list's preview and the selected
// trigger's texts.
#include <cstddef>
#include <cstdint>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

namespace {

const int32_t kArrowOffset = 8;
const float kDragged = 0.9f;
const float kResting = 0.3f;

// Of each polygon slot, the key of what its texture coordinates were last
// worked out from, and of the coordinates themselves: a polygon whose key
// is the same keeps them.
uint64_t coordinatesFrom[MAP_MAX_POLYGONS];

void Mix(uint64_t* key, const void* bytes, size_t size) {
    const unsigned char* b = static_cast<const unsigned char*>(bytes);
    for (size_t k = 0; k < size; k++) {
        *key = (*key ^ b[k]) * 1099511628211ull;
    }
}

// The points, anchor, turn and texture (with its picture's size) that the
// coordinates follow from, and the coordinates as they are: a load, an
// edit or anything else that changes one changes the key.
uint64_t CoordinatesKey(const MapPolygon& p) {
    uint64_t key = 14695981039346656037ull;
    int32_t count = Map_PolygonPoints(p);
    const ImageRecord& image = glTextures[GL_TextureIndex(p.texture)];
    const int32_t fields[] = {p.numPoints, p.anchor, p.texture, p.rotate, p.missingTexture[0],
                              (int32_t)image.width, (int32_t)image.height, (int32_t)image.hasTexture};
    Mix(&key, fields, sizeof(fields));
    Mix(&key, p.points, sizeof(p.points[0]) * (size_t)count);
    Mix(&key, p.texCoords, sizeof(p.texCoords[0]) * (size_t)count);
    return key;
}

}  // namespace

void Edit_DrawMapPolygon(int32_t polygon) {
    if (polygon < 0 || polygon >= MAP_MAX_POLYGONS) {
        return;
    }
    MapPolygon& p = mapPolygons[polygon];
    if (inputMouse[1] != 0 && p.tagged) {
        return;
    }
    // The texture coordinates follow the polygon's points while it is
    // edited: worked out again only when it changed since they last were.
    uint64_t key = CoordinatesKey(p);
    bool changed = key != coordinatesFrom[polygon];
    drawLayer.polygon(&p, changed);
    if (changed) {
        coordinatesFrom[polygon] = CoordinatesKey(p);
    }
    if (inputMouse[2] != 0) {
        Edit_DrawPolygonOutline(p, 1);
    }
}

void Edit_DrawGameGrid(int32_t gx) {
    if (editMode != EDIT_MODE_OBJECTS) {
        return;
    }
    // The parallax guide, dashed on every other grid column.
    for (int32_t k = 0; k < 54; k++) {
        if (((gx - 32 + EDIT_GRID * k) / EDIT_GRID) % 2 != 0) {
            int32_t x = gx - 24 + EDIT_GRID * k;
            drawLayer.line(x, mapGuide, x + EDIT_GRID, mapGuide, 0.4f, 0.4f, 0.4f, 3.0f);
        }
    }
}

void Edit_DrawHoveredTexture() {
    if (guiHovering && guiHoverItem.kind == EDIT_KIND_TEXTURE_LIST) {
        Edit_DrawPanelBox(650, 200, 150, 150, true);
        Edit_DrawTexturePreview(guiHoverItem);
    }
}

// A corner moves one or both of the shown points; the whole box both.
void Edit_TriggerTextLevels(bool drawn, bool moving, int32_t corner, float* levels) {
    levels[0] = moving && corner != 1 ? kDragged : kResting;
    levels[1] = drawn || (moving && corner != 0) ? kDragged : kResting;
    levels[2] = drawn || (moving && corner >= 0) ? kDragged : kResting;
}

int32_t Edit_TriggerColourGroup(int32_t type) {
    static const EditTypeGroup groups[] = {
        {EDIT_COLOUR_SOUND, {TRIGGER_AMBIENT, TRIGGER_MUSIC, TRIGGER_SFX, TRIGGER_SOUND, TRIGGER_STREAM}},
        {EDIT_COLOUR_OBJECT,
         {TRIGGER_BREAKAWAY, TRIGGER_BRICK, TRIGGER_BRICK2, TRIGGER_CLOCK, TRIGGER_DOORSTATE, TRIGGER_ENVDAMAGE,
          TRIGGER_FADE, TRIGGER_FENCE, TRIGGER_GUIDE, TRIGGER_HOLOGRAM, TRIGGER_LAYER, TRIGGER_TEXBLOCK,
          TRIGGER_WINDOW}},
        {EDIT_COLOUR_EXIT, {TRIGGER_EXIT}},
        {EDIT_COLOUR_FORBID, {TRIGGER_FORBID}},
        {EDIT_COLOUR_WATER, {TRIGGER_WATER, TRIGGER_WATERFALL}},
        {EDIT_COLOUR_SWITCH,
         {TRIGGER_ALWAYS, TRIGGER_BUTTON, TRIGGER_COOP1, TRIGGER_COOP2, TRIGGER_DELAY, TRIGGER_DISABLE, TRIGGER_FIELD,
          TRIGGER_GHOST, TRIGGER_LOCK, TRIGGER_PLAYER, TRIGGER_PORTAL, TRIGGER_PULSE, TRIGGER_RESTORE, TRIGGER_ROTAWAY,
          TRIGGER_TELEPORT, TRIGGER_TERMINAL, TRIGGER_TRIGGER, TRIGGER_UNLOCK, TRIGGER_USED}},
    };
    return Edit_FindTypeGroup(groups, (int32_t)(sizeof(groups) / sizeof(groups[0])), type);
}

void Edit_DrawTriggerTexture(const Trigger& t) {
    bool shaded = t.extra != 0 && t.type != TRIGGER_BRICK;
    G_DrawTriggerTexture(t.xMin, t.yMin, t.xMax - t.xMin, t.yMax - t.yMin, Edit_TriggerTexture(t.value), shaded, false,
                         -1, -1);
}

// How far a brick falls or rises, how high the tide reaches; in the editor
// a cross at the centre.
void Edit_DrawSelectedTriggerMarks(const Trigger& t, bool highlight) {
    int32_t cx = (int32_t)(((int64_t)t.xMin + t.xMax) / 2);
    if (!highlight) {
        int64_t from = 0, to = 0;
        if ((t.type == TRIGGER_BRICK || t.type == TRIGGER_BRICK2) && t.link != 0) {
            from = (int64_t)t.yMin - 1;
            to = (int64_t)t.yMin - t.link;
        } else if (t.type == TRIGGER_WATER && t.extra != 0) {
            from = (int64_t)t.yMax - 1;
            to = (int64_t)t.yMax + t.extra;
        }
        if (from != to) {
            drawLayer.line(cx, G_SaturateInt(from), cx, G_SaturateInt(to), 0.0f, 0.8f, 0.8f, 1.0f);
        }
    }
    if (editActive && !editDrawing) {
        int32_t cy = (int32_t)(((int64_t)t.yMin + t.yMax) / 2);
        drawLayer.line(cx - 2, cy + 2, cx + 2, cy - 2, 0.0f, 1.0f, 1.0f, 1.0f);
        drawLayer.line(cx - 2, cy - 2, cx + 2, cy + 2, 0.0f, 1.0f, 1.0f, 1.0f);
    }
}

void Edit_DrawLinedefMarkers(int32_t linedef) {
    if (linedef < 0 || linedef >= MAP_MAX_LINEDEFS) {
        return;
    }
    const Linedef& l = mapLinedefs[linedef];
    bool ceiling = mapLinedefKinds[linedef] == 1;
    float turn;
    if (l.x1 != l.x2) {
        turn = ceiling ? -90.0f : 90.0f;
    } else {
        turn = ceiling ? 0.0f : 180.0f;
    }
    const ImageRecord* arrow = &guiPictures[GUI_PIC_EDIT_ARROW];
    drawLayer.sprite(arrow, l.x1, l.y1, kArrowOffset, 0, turn, 1.0f, 1.0f, false, true, false);
    drawLayer.sprite(arrow, l.x2, l.y2, kArrowOffset, 0, turn, 1.0f, 1.0f, false, true, false);
}

// The sequel draws nothing over its panel's buttons.
void Edit_DrawGamePanelExtras() {}

// The tooltip keeps clear of the panel's other buttons.
void Edit_DrawTooltip() {
    GuiTooltipScene around;
    around.entries = editButtons;
    around.entryCount = G_ClampInt(numEditButtons, 0, EDIT_MAX_BUTTONS);
    GUI_DrawTooltip(around);
}

PLIXO_GAME_END
