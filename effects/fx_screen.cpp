// The squeeze of the screen copy: the middle of the picture stretched over
// the whole screen, tinted cyan toward the sides, as both games show a
// power-up warping the view.
#include "effects/effects.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

void FX_DrawScreenSqueeze(float level) {
    ImageRecord screen = G_ScreenCopyImage();
    // Screen x, copy x and tint alpha of the strip's three columns.
    const float columns[3][3] = {{0.0f, level * 200.0f, 0.8f * level},
                                 {400.0f, 400.0f, 0.0f},
                                 {800.0f, 800.0f - level * 200.0f, 0.8f * level}};
    const float cyan[3] = {0.0f, 1.0f, 1.0f};
    DrawVertex strip[6];
    for (int32_t k = 0; k < 3; k++) {
        float s, t0, t1;
        G_ScreenCopyCoord(screen, columns[k][1], 0.0f, &s, &t0);
        G_ScreenCopyCoord(screen, columns[k][1], 600.0f, &s, &t1);
        strip[k * 2] = Draw_MakeVertex(columns[k][0], 0.0f, s, t0, cyan, columns[k][2]);
        strip[k * 2 + 1] = Draw_MakeVertex(columns[k][0], 600.0f, s, t1, cyan, columns[k][2]);
    }
    drawLayer.strip(&screen, strip, 6);
}

PLIXO_GAME_END
