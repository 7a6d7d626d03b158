// The soft edges of liquid bodies: untextured quads between two vertical
// edges whose corners fade on their own.
#include "render/draw.h"
#include "render/render.h"

// Builds one four-vertex strip per call for drawLayer; the integer form only scales and reorders
// its arguments, then leaves the vertices to the column form.
PLIXO_GAME_BEGIN

void G_DrawColumnQuad(float x0, float bottom0, float top0, float alphaBottom0, float alphaTop0, float x1,
                      float bottom1, float top1, float alphaBottom1, float alphaTop1, const float* colour) {
    // Bottom then top of one edge, then of the other: a strip needs this zigzag, and corners
    // listed around the outline would fold the quad.
    const DrawVertex strip[4] = {
        Draw_MakeVertex(x0, bottom0, 0.0f, 0.0f, colour, alphaBottom0),
        Draw_MakeVertex(x0, top0, 0.0f, 0.0f, colour, alphaTop0),
        Draw_MakeVertex(x1, bottom1, 0.0f, 0.0f, colour, alphaBottom1),
        Draw_MakeVertex(x1, top1, 0.0f, 0.0f, colour, alphaTop1),
    };
    drawLayer.strip(nullptr, strip, 4);
}

void G_DrawLiquidEdge(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const float* colour, float factor,
                      float alpha10, float alpha11, float alpha01, float alpha00) {
    // Both edges share y0 and y1, so the quad is a plain box. Factor 0.5 with alpha10 0.8 gives
    // 0.4 at (x1, y0); nothing clamps the product here.
    G_DrawColumnQuad((float)x0, (float)y0, (float)y1, factor * alpha00, factor * alpha01, (float)x1, (float)y0,
                     (float)y1, factor * alpha10, factor * alpha11, colour);
}

PLIXO_GAME_END
