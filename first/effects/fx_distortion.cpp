// The first game's drug-trip warp of the finished picture: ten thin wedges
// swinging around the player that magnify the picture outward, or, while
// invulnerability outlasts the overdose, the cyan-edged squeeze.
#include <GL/gl.h>

#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/theme.h"

// Redraws a copy of the finished picture, displaced, while drugTripLevel is above zero. Both entry
// points ask WarpShows first, then copy the screen and draw from that copy, so they must run after
// the picture they are to bend. FX_DrawInvulnerableWarp goes straight to the squeeze, while
// FX_ScreenDistortion picks between squeeze and swirl by comparing two end times.
PLIXO_GAME_BEGIN

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Whether a warp is drawn this frame; a sequence ends the trip at once.
bool WarpShows() {
    if (seqActive) {
        drugTripLevel = 0.0f;
        return false;
    }
    return drugTripLevel > 0.0f && !G_TimeAhead(gameFocusEndTime, gameClocks[CLOCK_REAL]);
}

// Places a vertex at x, y but takes its picture from sx, sy; the difference between the two is the
// displacement.
DrawVertex CopyVertex(const ImageRecord& image, float x, float y, float sx, float sy, const float* colour,
                      float alpha) {
    float s, t;
    G_ScreenCopyCoord(image, sx, sy, &s, &t);
    return Draw_MakeVertex(x, y, s, t, colour, alpha);
}

void DrawSwirl(float level) {
    const Entity& p = players[0];
    float cx = (float)cameraX + 400.0f - p.x - 2.0f * cameraLookOffset[0];
    float rise = p.moveType == MOVE_FLY ? 300.0f : 150.0f;
    float cy = (float)cameraY + rise - p.y - 2.0f * cameraLookOffset[1];
    if (!std::isfinite(cx) || !std::isfinite(cy)) {
        return;
    }
    ImageRecord screen = G_ScreenCopyImage();
    // The whole fan swings 90 degrees to either side, taking about 63 seconds of real time for one
    // full cycle.
    float b = sinf((float)gameClocks[CLOCK_REAL] * 0.0001f) * 90.0f;
    // The outer edge lies at 800 but samples at this radius. At level 1 that is 600, so 500 units
    // of picture stretch over 700; near level 0 nothing moves.
    float reach = 800.0f - 200.0f * level;
    for (int32_t i = 0; i < 10; i++) {
        // Each wedge is 10 degrees wide and 36 from the next: with b = 0 they span -5 to 5, 31 to
        // 41 and so on. Their inner ends sample their own place and the outer ends have alpha 0,
        // so neither end shows a seam.
        const float* d0 = glSinCosTable[G_AngleIndex(b + 36.0f * (float)i - 5.0f)];
        const float* d1 = glSinCosTable[G_AngleIndex(b + 36.0f * (float)i + 5.0f)];
        float x1 = cx + 100.0f * d1[0], y1 = cy + 100.0f * d1[1];
        float x0 = cx + 100.0f * d0[0], y0 = cy + 100.0f * d0[1];
        const DrawVertex strip[4] = {
            CopyVertex(screen, x1, y1, x1, y1, kWhite, 1.0f),
            CopyVertex(screen, x0, y0, x0, y0, kWhite, 1.0f),
            CopyVertex(screen, cx + 800.0f * d1[0], cy + 800.0f * d1[1], cx + reach * d1[0], cy + reach * d1[1],
                       kWhite, 0.0f),
            CopyVertex(screen, cx + 800.0f * d0[0], cy + 800.0f * d0[1], cx + reach * d0[0], cy + reach * d0[1],
                       kWhite, 0.0f),
        };
        drawLayer.strip(&screen, strip, 4);
    }
}

}  // namespace

void FX_DrawInvulnerableWarp() {
    if (!WarpShows()) {
        return;
    }
    G_CopyScreen();
    FX_DrawScreenSqueeze(G_ClampFloat(drugTripLevel, 0.0f, 1.0f));
    GL_SetTextureTarget(1);
}

void FX_ScreenDistortion() {
    if (!WarpShows()) {
        return;
    }
    float level = G_ClampFloat(drugTripLevel, 0.0f, 1.0f);
    G_CopyScreen();
    if (G_TimeAhead(playerInvulnerableEnd(), playerOverdoseEnd())) {
        FX_DrawScreenSqueeze(level);
    } else {
        DrawSwirl(level);
    }
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(1);
}

PLIXO_GAME_END
