// The sequence pictures of a drawing pass, and the size and texture range
// a picture is drawn with, which both games measure alike.
#include "frontend/seq.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

// Seq_DrawPictures walks the pictures in rising order, asks Seq_PassImage which layer's image each
// one shows, and passes those with a layer to Seq_DrawPicture. Seq_PictureQuad separately works
// out a picture's size and texture range from its image, its layer's scroll and its REPEAT flag.
PLIXO_GAME_BEGIN

SeqPictureQuad Seq_PictureQuad(const ImageRecord& image, int32_t scrollLayer, const SequenceFlag& repeat) {
    SeqPictureQuad q;
    q.hw = (float)(int32_t)(image.fileWidth / 2);
    q.hh = (float)(int32_t)(image.fileHeight / 2);
    GL_ImageTexCoords(&image, &q.s0, &q.s1, &q.t0, &q.t1);
    if (image.rectangle) {
        return q;
    }
    const MapLayer& layer = mapLayers[scrollLayer];
    // Scroll and repeat run past the image's edge, so they apply only where no texture padding
    // would show.
    if (image.fileWidth == image.width && image.width > 0) {
        if (layer.driftX != 0) {
            q.s0 = mapLayerScroll[scrollLayer][0];
            q.s1 = q.s0 + 1.0f;
        }
        // Range and size grow together to keep the image's scale: width 256 with repeat 128 gives
        // half a texture more and hw 192. This follows the drift step, which resets s1.
        if (repeat.a > 0.0f) {
            q.s1 += repeat.a / (float)image.width;
            q.hw += (float)G_FloatToInt(repeat.a * 0.5f);
        }
    }
    if (image.fileHeight == image.height && image.height > 0) {
        if (layer.driftY != 0) {
            q.t0 = mapLayerScroll[scrollLayer][1];
            q.t1 = q.t0 + 1.0f;
        }
        if (repeat.b > 0.0f) {
            q.t1 += repeat.b / (float)image.height;
            q.hh += (float)G_FloatToInt(repeat.b * 0.5f);
        }
    }
    return q;
}

int32_t Seq_PassImage(int32_t p, int32_t pass) {
    const SequenceFlag* f = seqPictureFlags[p];
    // FRONT must equal the pass exactly, so an unset flag belongs to pass 0.
    if (f[SEQ_FLAG_SWAP].a < 0.0f || f[SEQ_FLAG_DISABLE].a != 0.0f || f[SEQ_FLAG_BUTTON].a != 0.0f ||
        f[SEQ_FLAG_BLANK].a != 0.0f || f[SEQ_FLAG_FRONT].a != (float)pass) {
        return -1;
    }
    if (f[SEQ_FLAG_SWAP].a == 0.0f) {
        return p;
    }
    int32_t layer = G_FloatToInt(f[SEQ_FLAG_SWAP].b);
    // SWAP's b comes from the script, so it is checked against the loaded layers.
    return layer >= 0 && layer < G_ClampInt(numMapLayers, 0, MAP_MAX_LAYERS) ? layer : -1;
}

void Seq_DrawPictures(int32_t pass) {
    int32_t count = G_ClampInt(numMapLayers, 0, SEQ_MAX_PICTURES);
    for (int32_t p = 0; p < count; p++) {
        int32_t layer = Seq_PassImage(p, pass);
        if (layer >= 0) {
            Seq_DrawPicture(p, layer);
        }
    }
}

PLIXO_GAME_END
