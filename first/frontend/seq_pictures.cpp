// The pictures of one drawing pass of a first-game sequence: each with its
// image (or the one its progress condition names), its fade or blink, its
// scrolling or repeating texture, and its motion, turn, zoom and dim; and
// the delayed fade of a picture.
#include <cmath>

#include "frontend/seq.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

float Opacity(int32_t p) {
    const SequenceFlag* f = seqPictureFlags[p];
    const SequenceFlag& blit = f[SEQ_FLAG_BLIT];
    if (blit.a == 0.0f) {
        const SequenceFlag& fade = f[SEQ_FLAG_FADE];
        return 1.0f - Seq_FlagFadeDelayed(p, fade.a, fade.b, SEQ_FLAG_FADE);
    }
    const SequenceFlag& extra = f[SEQ_FLAG_BLITRANDOMIZE];
    return Seq_FlagBlink(p, blit.a, blit.b, extra.a, extra.b) ? 1.0f : 0.0f;
}

// The picture's scale: ZOOM squared, else MAGNIFY squared, else SCALE.
float PictureScale(int32_t p, float t0) {
    const SequenceFlag* f = seqPictureFlags[p];
    const SequenceFlag& zoom = f[SEQ_FLAG_ZOOM];
    const SequenceFlag& magnify = f[SEQ_FLAG_MAGNIFY];
    if (zoom.a != 0.0f) {
        float z = Seq_FlagZoom(p, zoom.a, zoom.b, f[SEQ_FLAG_SCALE].a);
        return z * z;
    }
    if (magnify.a != 0.0f) {
        float m = Seq_FlagMagnify(magnify.a, magnify.b, t0);
        return m * m;
    }
    return f[SEQ_FLAG_SCALE].a;
}

void DrawPicture(int32_t p, const ImageRecord& image, float alpha) {
    const SequenceFlag* f = seqPictureFlags[p];
    const MapLayer& layer = mapLayers[p];
    SeqPictureQuad q = Seq_PictureQuad(image, p, f[SEQ_FLAG_REPEAT]);
    float t0 = f[SEQ_FLAG_BLITCONSTANT].a;
    const SequenceFlag& moveX = f[SEQ_FLAG_MOVEX];
    const SequenceFlag& moveY = f[SEQ_FLAG_MOVEY];
    float dx = moveX.a != 0.0f ? Seq_FlagMove(moveX.a, moveX.b, t0) : 0.0f;
    float dy = moveY.a != 0.0f ? Seq_FlagMove(moveY.a, moveY.b, t0) : 0.0f;
    // Positions from the script are taken wide so one near the limits
    // cannot overflow on its way to the screen.
    double x = (double)Map_PictureX(layer) + (double)dx + (double)q.hw;
    double y = (double)Map_PictureY(layer) + (double)dy + (double)q.hh;
    drawLayer.pushTranslate((float)x, (float)y);
    int32_t pushes = 1;
    const SequenceFlag& rotate = f[SEQ_FLAG_ROTATE];
    if (rotate.a != 0.0f) {
        drawLayer.pushRotate(0.0f, 0.0f, Seq_FlagRotate(rotate.a, rotate.b, t0));
        pushes++;
    }
    float scale = PictureScale(p, t0);
    if (scale != 1.0f) {
        drawLayer.pushScale(0.0f, 0.0f, scale);
        pushes++;
    }
    const SequenceFlag& dim = f[SEQ_FLAG_DIM];
    float c = Seq_FlagFade(p, dim.a, dim.b, SEQ_FLAG_DIM);
    const float colour[3] = {c, c, c};
    const DrawVertex strip[4] = {
        Draw_MakeVertex(-q.hw, q.hh, q.s0, q.t1, colour, alpha),
        Draw_MakeVertex(-q.hw, -q.hh, q.s0, q.t0, colour, alpha),
        Draw_MakeVertex(q.hw, q.hh, q.s1, q.t1, colour, alpha),
        Draw_MakeVertex(q.hw, -q.hh, q.s1, q.t0, colour, alpha),
    };
    drawLayer.strip(&image, strip, 4);
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    for (int32_t k = 0; k < pushes; k++) {
        drawLayer.pop();
    }
    GL_SetTextureTarget(1);
}

}  // namespace

// A hold above 0 fades out, waits and fades in again; none blinks: dark
// for its first 2000 / |a| ms, then a sine clipped to full strength.
float Seq_FlagFadeDelayed(int32_t index, float a, float b, int32_t slot) {
    if (a == 0.0f) {
        return slot == SEQ_FLAG_FADE ? 0.0f : 1.0f;
    }
    if (b > 0.0f) {
        return Seq_FlagFadeHold(index, a, b, slot, true);
    }
    double w = fabs((double)a);
    double now = (double)gameClocks[CLOCK_REAL];
    double start = 2000.0 / w;
    double v = now < start ? 0.0 : sin((now - start) * 0.001 * w * (1.0 - (double)b));
    v = fmax(0.0, fmin(v * 10.0, 1.0));
    return (float)(a < 0.0f ? 1.0 - v : v);
}

void Seq_DrawPicture(int32_t p, int32_t layer) {
    float alpha = Opacity(p);
    if (alpha <= 0.0f) {
        return;
    }
    // Drawn from a copy, as the layer's own record is the game's.
    ImageRecord image = mapLayerImages[layer];
    DrawPicture(p, image, alpha);
}

PLIXO_GAME_END
