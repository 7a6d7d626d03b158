// What both games' editors draw alike: whether the pointer is over the map
// view, rectangle and polygon outlines.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/input/input.h"
#include "platform/util/util.h"
#include "render/draw.h"

// Draws outlines one edge at a time, rectangles in a caller's colour and polygons in a grey and
// width chosen by style, and decides whether the pointer counts as over the map.
PLIXO_GAME_BEGIN

namespace {

}  // namespace

bool Edit_PointerInMapView() {
    // A pointer exactly on EDIT_PANEL_TOP belongs to the panel, matching the <= test in
    // Edit_MousePress.
    return inputPointerY > EDIT_PANEL_TOP && !guiActive;
}


void Edit_DrawRectOutline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float r, float g, float b,
                          int32_t width) {
    float w = (float)width;
    drawLayer.line(x1, y1, x2, y1, r, g, b, w);
    drawLayer.line(x2, y1, x2, y2, r, g, b, w);
    drawLayer.line(x2, y2, x1, y2, r, g, b, w);
    drawLayer.line(x1, y2, x1, y1, r, g, b, w);
}


void Edit_DrawPolygonOutline(const MapPolygon& polygon, uint8_t style) {
    int32_t count = Map_PolygonPoints(polygon);
    if (count == 0) {
        return;
    }
    // Styles 0 and 1 give full brightness at width 2, style 2 full brightness at width 1, style 3
    // grey 0.8 at width 1.
    float grey = style == 3 ? 0.8f : 1.0f;
    float width = style <= 1 ? 2.0f : 1.0f;
    for (int32_t k = 0; k < count; k++) {
        const float* a = polygon.points[k];
        // Style 2 leaves the shape open: with 3 points it draws 0-1, 1-2, then 2 to the snapped
        // pointer, never 2-0.
        if (k == count - 1 && style == 2) {
            // The edge being drawn follows the pointer.
            Edit_GreyLine(a[0], a[1], (float)editMouseMap[0], (float)editMouseMap[1], grey, width);
            continue;
        }
        // The modulo closes the outline: with 4 points, k = 3 joins back to point 0.
        const float* b = polygon.points[(k + 1) % count];
        Edit_GreyLine(a[0], a[1], b[0], b[1], grey, width);
    }
}


PLIXO_GAME_END
