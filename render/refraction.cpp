// Warping through a copy of the screen: deep water shows what lies behind
// it wobbling sideways, and an underwater theme wobbles the whole view. The
// picture is copied into glScreenCopy once per view, on first need.
#include <GL/gl.h>

#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

uint8_t liquidWavesAdvanced = 0;

namespace {

// Rows of the refraction strip: one every 32 units of the clipped box, and
// never more than the table holds, however tall a box a level gives.
const int32_t kMaxRefractionRows = 42;
const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Where the view draws the world: screen = world + offset.
float ViewOffsetX() {
    return (float)(400 - cameraX);
}
float ViewOffsetY() {
    return (float)((glViewIndex == 1 ? 600 : 300) - cameraY);
}
// The view's screen rows end here (the upper split view draws over the
// whole window; the lower one covers its bottom half afterwards).
float ViewTop() {
    return glViewIndex == 2 ? 300.0f : 600.0f;
}

}  // namespace

int32_t G_RefractionRows(int32_t clippedHeight) {
    if (clippedHeight <= 0) {
        return 1;
    }
    int32_t rows = clippedHeight / 32 + 1;
    return rows < kMaxRefractionRows ? rows : kMaxRefractionRows;
}

void G_DrawWaterRefraction(int32_t trigger) {
    if (!G_WarpsThisView() || !G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    if ((int64_t)t.yMax - t.yMin < LIQUID_REFRACTION_MIN_HEIGHT) {
        return;
    }
    float ox = ViewOffsetX(), oy = ViewOffsetY(), top = ViewTop();
    float left = (float)t.xMin + ox, right = (float)t.xMax + ox;
    float bottom = (float)t.yMin + oy, upper = (float)t.yMax + oy;
    // Past the frame's bound the strips would be left out: no copy for them.
    if (right <= 0.0f || left >= 800.0f || upper <= 0.0f || bottom >= top || Draw_WorldFull()) {
        return;
    }
    G_BeginRefraction();
    bool rightShows = right <= 800.0f;
    left = G_ClampFloat(left, 0.0f, 800.0f);
    right = G_ClampFloat(right, 0.0f, 800.0f);
    bottom = G_ClampFloat(bottom, 0.0f, top);
    upper = G_ClampFloat(upper, 0.0f, top);
    float H = upper - bottom;
    // A box 32 units wide or less has no room for two moving columns.
    if (right - left <= 32.0f) {
        rightShows = false;
    }
    int32_t rows = G_RefractionRows((int32_t)H);

    // The sideways shift of every row edge; the edge at the box's top and
    // those beyond stay put, and the last row eases into the top.
    float w = (float)gameClocks[CLOCK_WORLD];
    float offsets[kMaxRefractionRows + 1];
    for (int32_t r = 0; r <= rows; r++) {
        float y = 32.0f * (float)r;
        if (r == 0 || y >= H) {
            offsets[r] = 0.0f;
            continue;
        }
        offsets[r] = sinf(w * 0.008f + y * 0.05f) * 3.0f * (1.0f - G_ClampFloat((y + 32.0f - H) / 32.0f, 0.0f, 1.0f));
    }

    ImageRecord image = G_ScreenCopyImage();
    for (int32_t r = 0; r < rows; r++) {
        float y0 = bottom + 32.0f * (float)r;
        float y1 = bottom + G_ClampFloat(32.0f * (float)(r + 1), 0.0f, H);
        if (y1 <= y0) {
            break;
        }
        float shift0 = offsets[r], shift1 = offsets[r + 1];
        // The edges stay fixed; the inside, from 16 units in, wobbles.
        float xs[4] = {left, left + 16.0f, right - 16.0f, right};
        bool moves[4] = {false, true, true, false};
        int32_t columns = 4;
        if (!rightShows) {
            xs[2] = right;
            columns = 3;
        }
        DrawVertex strip[8];
        for (int32_t c = 0; c < columns; c++) {
            for (int32_t side = 0; side < 2; side++) {
                float sy = side ? y1 : y0;
                float shift = moves[c] ? (side ? shift1 : shift0) : 0.0f;
                float s, t;
                G_ScreenCopyCoord(image, xs[c], sy, &s, &t);
                strip[2 * c + side] = Draw_MakeVertex(xs[c] + shift - ox, sy - oy, s, t, kWhite, 1.0f);
            }
        }
        drawLayer.strip(&image, strip, 2 * columns);
    }
}

void G_BeginRefraction() {
    if (!liquidScreenCopied) {
        G_CopyScreen();
    }
}

void G_EndWaterRefraction() {
    // Every strip of the refraction already hands texturing back to the 2D
    // target, so nothing is left switched here.
}

PLIXO_GAME_END
