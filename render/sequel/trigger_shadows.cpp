// Soft decoration: shadow triggers (rounded patches and the cast shadows of
// boxes, black with opacity fading across them) and the grass that grows
// along the top of floor edges.
#include <cmath>

#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// How far beside the view a tuft may stand and still show.
const double kGrassMargin = 32.0;

DrawVertex Black(int32_t x, int32_t y, float alpha) {
    return DrawVertex{(float)x, (float)y, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, alpha};
}

// Cosine and sine of an angle in degrees, any size.
void Direction(int32_t degrees, float* c, float* s) {
    int32_t a = degrees % 360;
    if (a < 0) {
        a += 360;
    }
    *c = glSinCosTable[a * 100][0];
    *s = glSinCosTable[a * 100][1];
}

// Corners and band ends of a shadow, worked out in 64 bits: the edge size
// comes from the level's value text and may be any number.
void Quad(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t x3, int64_t y3, int64_t x4, int64_t y4, bool o1,
          bool o2, bool o3, bool o4, float a) {
    G_DrawShadowQuad(G_SaturateInt(x1), G_SaturateInt(y1), G_SaturateInt(x2), G_SaturateInt(y2), G_SaturateInt(x3),
                     G_SaturateInt(y3), G_SaturateInt(x4), G_SaturateInt(y4), o1, o2, o3, o4, a);
}

void Corner(int64_t x, int64_t y, int32_t start, int32_t r, float a) {
    G_DrawShadowCorner(G_SaturateInt(x), G_SaturateInt(y), start, r, a);
}

void DrawRound(const Trigger& r, int32_t edge, int32_t cut, float a) {
    int64_t e = edge;
    int64_t xMin = r.xMin, xMax = r.xMax, yMin = r.yMin, yMax = r.yMax;
    int64_t L = xMin + e;
    int64_t R = xMax - e;
    int64_t T = cut == 2 ? yMax : yMax - e;
    int64_t B = cut == 1 ? yMin : yMin + e;
    bool bands = (int64_t)r.width > 2 * e;
    Quad(L, T, R, T, R, B, L, B, true, true, true, true, a);
    Quad(xMin, T, L, T, L, B, xMin, B, false, true, true, false, a);
    Quad(R, T, xMax, T, xMax, B, R, B, true, false, false, true, a);
    if (cut != 2) {
        Corner(R, T, 0, edge, a);
        Corner(L, T, 90, edge, a);
        if (bands) {
            Quad(R, yMax, L, yMax, L, T, R, T, false, false, true, true, a);
        }
    }
    if (cut == 1) {
        return;
    }
    Corner(R, B, 270, edge, a);
    Corner(L, B, 180, edge, a);
    if (bands) {
        Quad(R, B, L, B, L, yMin, R, yMin, true, true, false, false, a);
    }
}

void DrawBox(const Trigger& r, int32_t n, int32_t edge, int32_t cut, float a) {
    bool right = n == 3 || n == 5;
    bool bottom = n == 4 || n == 5;
    int64_t e = edge;
    int64_t xMin = r.xMin, yMin = r.yMin;
    int64_t hw = r.width / 2;
    int64_t hh = r.height / 2;
    int64_t sx = right ? -16 : 16;
    int64_t sy = bottom ? -16 : 16;
    int64_t ex = right ? -e : e;
    int64_t ey = bottom ? -(e / 2) : e / 2;
    int64_t X0 = right ? xMin + 2 * hw - 16 : xMin + 16;
    int64_t X1 = right ? xMin : xMin + 2 * hw;
    int64_t Y0 = bottom ? yMin + 16 : yMin + 2 * hh - 16;
    int64_t Y1 = bottom ? yMin + 2 * hh : yMin;
    bool far = bottom ? cut != 2 : cut != 1;
    bool nearCut = bottom ? cut != 2 : cut == 2;
    if (!nearCut) {
        Quad(X1, Y0 + sy, X1 + ex, Y0 + sy - ey, X1 + ex, Y0 - ey, X1, Y0, false, false, false, true, a);
    }
    Quad(X1, Y0, X1 + ex, nearCut ? Y0 : Y0 - ey, X1 + ex, far ? Y1 - ey : Y1, X1, Y1, true, false, false, true, a);
    if (far) {
        Quad(X0 + ex - sx, Y1 - ey, X0 + ex, Y1 - ey, X0, Y1, X0 - sx, Y1, false, false, true, false, a);
        Quad(X0 + ex, Y1 - ey, X1 + ex, Y1 - ey, X1, Y1, X0, Y1, false, false, true, true, a);
    }
}

// Tufts along an edge: x1 + 2 + 4i for every i with the tuft short of x2.
int64_t TuftCount(const Linedef& L) {
    double span = (double)L.x2 - (double)L.x1 - 2.0;
    if (!(span > 0.0)) {
        return 0;
    }
    // Far more than any view holds, and within what the count's type holds.
    double count = ceil(span / 4.0);
    return count < 1e15 ? (int64_t)count : (int64_t)1e15;
}

// The first and last tuft within the view being drawn and a tuft's width
// beside it; last below first when none.
void GrassTufts(const Linedef& L, int64_t* first, int64_t* last) {
    const double margin = 400.0 + kGrassMargin;
    double start = (double)L.x1 + 2.0;
    double lo = ceil(((double)cameraX - margin - start) / 4.0);
    double hi = floor(((double)cameraX + margin - start) / 4.0);
    double count = (double)TuftCount(L);
    if (lo < 0.0) {
        lo = 0.0;
    }
    if (hi > count - 1.0) {
        hi = count - 1.0;
    }
    if (!(lo <= hi)) {
        *first = 0;
        *last = -1;
        return;
    }
    *first = (int64_t)lo;
    *last = (int64_t)hi;
}

}  // namespace

void G_DrawShadowQuad(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4,
                      bool o1, bool o2, bool o3, bool o4, float alpha) {
    float k = 0.5f * alpha;
    DrawVertex v[4] = {
        Black(x1, y1, o1 ? k : 0.0f),
        Black(x4, y4, o4 ? k : 0.0f),
        Black(x2, y2, o2 ? k : 0.0f),
        Black(x3, y3, o3 ? k : 0.0f),
    };
    drawLayer.strip(nullptr, v, 4);
}

void G_DrawShadowCorner(int32_t x, int32_t y, int32_t start, int32_t r, float alpha) {
    for (int32_t i = 0; i < 3; i++) {
        float c0, s0, c1, s1;
        Direction(start + 30 * i, &c0, &s0);
        Direction(start + 30 * (i + 1), &c1, &s1);
        DrawVertex v[3] = {
            DrawVertex{(float)x, (float)y, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f * alpha},
            DrawVertex{(float)x + c0 * (float)r, (float)y + s0 * (float)r, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
            DrawVertex{(float)x + c1 * (float)r, (float)y + s1 * (float)r, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        };
        drawLayer.strip(nullptr, v, 3);
    }
}

void G_DrawShadowTrigger(int32_t t, int32_t n) {
    if (t < 0 || t >= numMapTriggers) {
        return;
    }
    const Trigger& r = mapTriggers[t];
    uint32_t now = gameClocks[CLOCK_WORLD];
    float fade = G_TimeFadeOut(r.timer1, now, 0, 250);
    float a = r.state == TRIGGER_STATE_OFF ? fade : 1.0f - fade;
    if (a <= 0.0f) {
        return;
    }
    int32_t e = r.number;
    if (n == 1) {
        DrawRound(r, e, r.extra, a);
    } else {
        DrawBox(r, n, e, r.extra, a);
    }
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
}

void G_DrawGrass(int32_t index) {
    if (index < 0 || index >= numMapLinedefs) {
        return;
    }
    const SpriteRecord* grass = G_WorldSprite(WORLD_SPRITE_GRASS);
    if (grass == nullptr) {
        return;
    }
    const Linedef& L = mapLinedefs[index];
    bool leftFree = true;
    bool rightFree = true;
    for (int32_t i = 0; i < mapVisCurrent.numFloorEdges && i < VIS_MAX_FLOOR_EDGES; i++) {
        int32_t m = mapVisCurrent.floorEdges[i];
        if (m >= numMapLinedefs) {
            continue;
        }
        const Linedef& M = mapLinedefs[m];
        if (M.x2 == L.x1 && M.y2 == L.y1) {
            leftFree = false;
        }
        if (M.x1 == L.x2 && M.y1 == L.y2) {
            rightFree = false;
        }
    }
    float clock = (float)gameClocks[CLOCK_WORLD] * 0.001f;
    bool m = false;
    auto wave = [&m](float x) { return 3.0f * sinf(x / (10.0f * (m ? 1.0f : 0.0f) + 10.0f)); };
    // Tufts stand every 4 units from x1 + 2; only those in the view are
    // drawn, so an edge of any length costs at most a screen's width.
    int64_t first = 0;
    int64_t last = -1;
    GrassTufts(L, &first, &last);
    for (int64_t i = first; i <= last && !Draw_WorldFull(); i++) {
        m = (i & 1) != 0;
        float x = (float)((double)L.x1 + 2.0 + 4.0 * (double)i);
        float y = Map_LineYAt(L, x) + wave(x);
        drawLayer.spriteFrame(grass, 0, x, y, 5.0f * sinf(clock + x), 1.0f, m, false, false);
    }
    // The mirror goes on from the last tuft along the whole edge.
    m = (TuftCount(L) & 1) != 0;
    if (leftFree) {
        float x = L.x1 + 4.0f;
        for (int32_t a = 160; a >= 20; a -= 14) {
            drawLayer.spriteFrame(grass, 0, x, L.y1 + wave(x), (float)a + 5.0f * sinf(clock + (float)a), 1.0f, m,
                                  false, false);
            m = !m;
        }
    }
    if (rightFree) {
        float x = L.x2 - 4.0f;
        for (int32_t a = -160; a <= -20; a += 14) {
            drawLayer.spriteFrame(grass, 0, x, L.y2 + wave(x), (float)a + 5.0f * sinf(clock + (float)a), 1.0f, m,
                                  false, false);
            m = !m;
        }
    }
}

PLIXO_GAME_END
