// Background rows: a trigger's box filled with drawings of its embedded
// entity, with parallax against the camera, in the theme's background
// colour. The copies are no entities of the world.
#include <cmath>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

}  // namespace

int32_t G_BackgroundRowLayout(int32_t trigger, float* firstX, float* spacing) {
    if (!G_ValidTrigger(trigger)) {
        return 0;
    }
    const Trigger& t = mapTriggers[trigger];
    // A wide spacing keeps the whole row in its count; it still scrolls.
    float shift = (t.centerX - ((float)cameraX + 400.0f)) * (float)t.extra * 0.1f;
    int64_t parallax = t.link > 256 ? 0 : t.extra;
    // A width from a definition file may be anything; a huge one is cut.
    float width = t.entity.width;
    int64_t s = std::isfinite(width) ? (int64_t)G_ClampFloat(width, -1.0f, 1.0e9f) : 0;
    if (s <= 0) {
        s = 100;
    }
    s += t.link;
    // A spacing of 0 draws no copies: there is nothing to divide by, and a
    // row that does not advance would stack every copy on one point. A
    // negative spacing comes to one copy through the clamp below.
    if (s == 0) {
        return 0;
    }
    int64_t n = (int64_t)t.width / s - 2 * parallax;
    n = n < 1 ? 1 : (n > 2048 ? 2048 : n);
    *firstX = (float)(int64_t)(t.centerX - shift) - (float)(s * n) / 2.0f;
    *spacing = (float)s;
    return (int32_t)n;
}

void G_DrawBackgroundRow(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    float dy = std::fabs((float)cameraY - (float)t.yMin);
    float y = (float)t.yMin + 0.5f + dy / 10.0f;
    if (cameraY <= t.yMin) {
        y += dy / 100.0f;
    }
    float x = 0.0f;
    float s = 0.0f;
    int32_t n = G_BackgroundRowLayout(trigger, &x, &s);
    if (n <= 0) {
        return;
    }
    Entity copy = t.entity;
    copy.disabled = t.state == TRIGGER_STATE_OFF ? 1 : 0;
    bool fixedFacing = G_ValidDef(copy.def) && entityDefs[copy.def].flags[DF_FX_NOFACE];
    float saved[3] = {glShadeColor[0], glShadeColor[1], glShadeColor[2]};
    glShadeColor[0] = themeObjectColor[0];
    glShadeColor[1] = themeObjectColor[1];
    glShadeColor[2] = themeObjectColor[2];
    for (int32_t i = 0; i < n; i++, x += s) {
        if (!fixedFacing) {
            copy.facing = copy.facing ? 0 : 1;
        }
        if (G_PointOnScreen(x, (float)cameraY, (float)cameraX, (float)cameraY, copy.width)) {
            copy.x = x;
            copy.y = y;
            copy = G_UpdateEntityObjects(copy, true, false);
            G_DrawEntityPart(copy, copy, x, y, 1.0f, 1.0f, 0, false);
        }
    }
    glShadeColor[0] = saved[0];
    glShadeColor[1] = saved[1];
    glShadeColor[2] = saved[2];
    if (sysShowBoxes) {
        GL_Print(t.xMin + 20, t.yMin + 20, kWhite, 1.0f, 1, "%d", n);
        drawLayer.line(t.xMin, (int32_t)y, t.xMax, (int32_t)y, 1.0f, 1.0f, 1.0f, 1.0f);
        drawLayer.line(t.xMin, t.yMin, t.xMin, t.yMax, 1.0f, 1.0f, 1.0f, 2.0f);
        drawLayer.line(t.xMax, t.yMin, t.xMax, t.yMax, 1.0f, 1.0f, 1.0f, 2.0f);
        drawLayer.line((int32_t)t.centerX, t.yMin, (int32_t)t.centerX, t.yMax, 1.0f, 1.0f, 1.0f, 2.0f);
    }
}

PLIXO_GAME_END
