// The two small drawings the world view's developer boxes share with the
// editor: a rectangle outline and an entity's marker.
#include <cstdio>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/util/util.h"
#include "render/draw.h"

PLIXO_GAME_BEGIN

namespace {

// The edit arrow stands this far out from the point it marks.
const int32_t kArrowOffset = 8;

void SelectionMarks(const Entity& e, float x, float y, const float* colour) {
    const EntityDef& d = G_DefOf(e);
    float turn = e.facing ? 180.0f : 0.0f;
    // A fixed gun shows where it aims.
    if (d.thinkKind == AI_AIM && e.moveType == MOVE_NONE) {
        turn = e.angle;
    }
    drawLayer.sprite(&guiPictures[GUI_PIC_EDIT_ARROW], x, y, kArrowOffset, 0, turn, 1.0f, 1.0f, false, true, false);
    if (d.flags[DF_AI_LINE]) {
        Linedef segment;
        G_EntitySegment(e, x, y, G_EntitySpan(e, true), &segment, true);
        drawLayer.line(G_FloatToInt(segment.x1), G_FloatToInt(segment.y1), G_FloatToInt(segment.x2),
                       G_FloatToInt(segment.y2), colour[0], colour[1], colour[2], 2.0f);
        return;
    }
    float w = G_EntityWidth(e);
    float h = G_EntityHeight(e);
    Edit_DrawRectOutline(G_FloatToInt(x - w), G_FloatToInt(y - w), G_FloatToInt(x + w), G_FloatToInt(y + h),
                         colour[0], colour[1], colour[2], 1);
}

}  // namespace

void Edit_DrawEntityMarker(const Entity& e, float x, float y, bool selected) {
    float colour[3];
    Edit_MarkerColour(e, colour);
    float level = selected ? 1.0f : 0.5f;
    if (selected) {
        SelectionMarks(e, x, y, colour);
    }
    // Worked out in floats: a position far out stays a valid whole number.
    auto at = [](float v, float d) { return G_FloatToInt(v + d); };
    if (e.hidden) {
        Edit_DrawRectOutline(at(x, -4.0f), at(y, -4.0f), at(x, 4.0f), at(y, 4.0f), colour[0] * level,
                             colour[1] * level, colour[2] * level, 2);
    } else {
        drawLayer.rect(at(x, -5.0f), at(y, -5.0f), 10, 10, colour[0] * level, colour[1] * level, colour[2] * level,
                       1.0f);
    }
    // The world view's developer boxes also tell health and aim.
    if (!editActive && e.health > 0) {
        float w = G_EntityWidth(e);
        char number[16];
        snprintf(number, sizeof(number), "%d", e.health);
        drawLayer.text(at(x, 0.0f), at(y, -w - 32.0f), colour, 1.0f, 1.0f, 0, number);
        snprintf(number, sizeof(number), "%d", G_FloatToInt(e.angle));
        drawLayer.text(at(x, 0.0f), at(y, -w - 52.0f), colour, 1.0f, 1.0f, 0, number);
    }
}

PLIXO_GAME_END
