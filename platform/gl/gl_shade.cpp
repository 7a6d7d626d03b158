// The fade gradient of level polygons: black, clear around the anchor
// point and opaque elsewhere, over whatever lies behind.
#include <GL/gl.h>

#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

void GL_DrawShadePolygon(const MapPolygon* polygon) {
    int32_t count = Map_PolygonPoints(*polygon);
    // The anchor comes from the level file unchecked: widen it so that the
    // window around it cannot overflow.
    int64_t anchor = polygon->anchor;
    int32_t k = count == 3 ? 1 : count / 4;
    float opaque = polygon->shade ? 0.7f : 1.0f;
    GL_SetTextureTarget(0);
    glBegin(GL_TRIANGLE_FAN);
    for (int32_t i = 0; i < count; i++) {
        // The points within k - 1 of the anchor are clear: with k = 1 the
        // anchor alone.
        bool clear = i > anchor - k && i < anchor + k;
        glColor4f(0.0f, 0.0f, 0.0f, clear ? 0.0f : opaque);
        glVertex2i(G_FloatToInt(polygon->points[i][0]), G_FloatToInt(polygon->points[i][1]));
    }
    glEnd();
    GL_SetTextureTarget(1);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

PLIXO_GAME_END
