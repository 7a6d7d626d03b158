// The copy of the screen the warps draw from, and the underwater view:
// the whole picture wobbling sideways in bands.
#include <GL/gl.h>

#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

uint8_t liquidScreenCopied = 0;

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

}  // namespace

// The screen copy as a picture the strips can be textured with: pixels on
// the rectangle target, else fractions of its power-of-two texture.
ImageRecord G_ScreenCopyImage() {
    ImageRecord image = glEmptyImage;
    image.width = (uint32_t)glBufferWidth;
    image.height = (uint32_t)glBufferHeight;
    image.fileWidth = image.width;
    image.fileHeight = image.height;
    image.texture = glScreenCopy;
    image.hasTexture = 1;
    image.loaded = 1;
    image.rectangle = glBufferTarget != GL_TEXTURE_2D ? 1 : 0;
    return image;
}

// Texture coordinates of a screen point in the copy.
void G_ScreenCopyCoord(const ImageRecord& image, float x, float y, float* s, float* t) {
    if (image.rectangle || image.width == 0 || image.height == 0) {
        *s = x;
        *t = y;
    } else {
        *s = x / (float)image.width;
        *t = y / (float)image.height;
    }
}

// Warping happens in full-screen views, and in split screen only at the
// highest level.
bool G_WarpsThisView() {
    return fxWarpLevel >= FX_WARP_ALWAYS || (fxWarpLevel == FX_WARP_FULL_VIEW && glViewIndex == 0);
}

void G_CopyScreen() {
    drawLayer.copyScreen();
    liquidScreenCopied = 1;
}

void G_DrawUnderwater() {
    if (!G_WarpsThisView()) {
        return;
    }
    G_CopyScreen();
    ImageRecord image = G_ScreenCopyImage();
    const float screenX[4] = {-4.0f, 16.0f, 784.0f, 804.0f};
    const float textureX[4] = {0.0f, 16.0f, 784.0f, 800.0f};
    // A sequence draws this inside its world transform.
    float dx = seqActive ? (float)(cameraX - 400) : 0.0f;
    float dy = seqActive ? (float)(cameraY - 300) : 0.0f;
    float w = (float)gameClocks[CLOCK_WORLD];
    for (int32_t row = 0; row * 32 < 600; row++) {
        float y0 = 32.0f * (float)row;
        float y1 = y0 + 32.0f < 600.0f ? y0 + 32.0f : 600.0f;
        float shift0 = 3.0f * sinf(w * 0.008f + y0 * 0.05f);
        float shift1 = 3.0f * sinf(w * 0.008f + y1 * 0.05f);
        DrawVertex strip[8];
        for (int32_t c = 0; c < 4; c++) {
            for (int32_t side = 0; side < 2; side++) {
                float sy = side ? y1 : y0;
                float s, t;
                G_ScreenCopyCoord(image, textureX[c], sy, &s, &t);
                strip[2 * c + side] =
                    Draw_MakeVertex(screenX[c] + (side ? shift1 : shift0) + dx, sy + dy, s, t, kWhite, 1.0f);
            }
        }
        drawLayer.strip(&image, strip, 8);
    }
}

PLIXO_GAME_END
