// Background layers: up to three horizontal picture bands behind the world,
// each moving with the camera at its own parallax rate, and the white
// gradient of a theme's sky flash.
#include <cmath>

#include "frontend/seq.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// Only the first three layers of a level are bands.
const int32_t kBandLayers = 3;

int32_t Bounded(double value) {
    if (!(value == value)) {
        return 0;
    }
    return (int32_t)fmax(-1e9, fmin(1e9, value));
}

// A band tiles its picture across the screen, which only a loaded
// power-of-two texture can do; a picture without size would also leave
// nothing to divide by.
bool Tiles(const ImageRecord& image) {
    return image.loaded && image.hasTexture && image.width > 0 && image.height > 0 &&
           !image.rectangle && image.width == image.fileWidth && image.height == image.fileHeight;
}

// Vertical offset of band i: held at the guide height, sinking faster the
// deeper the camera goes below it.
int32_t BandOffset(int32_t i, const MapLayer& layer, int32_t y0) {
    double below = (double)mapGuide - (double)cameraY;
    int32_t yo;
    if (layer.mode == 4 && layer.offset > 100) {
        yo = Bounded(cameraY < mapGuide ? below / 2.0 : below);
    } else {
        double d = -below / 10.0;
        double k = i > 0 ? 0.5 : 0.0;
        if (d <= 0.0) {
            k += fabs(below) / 100.0;
        }
        yo = Bounded((double)y0 - fmax(-2048.0, fmin(2048.0, k * d)));
    }
    if (glViewIndex == 1) {
        yo += 150;
    } else if (glViewIndex == 2) {
        yo -= 150;
    }
    return yo;
}

void DrawBand(int32_t i, int32_t x0, int32_t y0, float margin, int32_t width) {
    const MapLayer& layer = mapLayers[i];
    const ImageRecord& image = mapLayerImages[i];
    if (layer.mode == 3 || !Tiles(image)) {
        return;
    }
    float imageWidth = (float)image.width;
    float imageHeight = (float)image.height;
    // The band moves at a tenth of the parallax factor of the camera's
    // speed, in picture widths.
    int64_t steps = (int64_t)Bounded((double)cameraX / imageWidth * layer.parallax * 100.0);
    float u0 = (float)(steps % 1000) * 0.001f + mapLayerScroll[i][0];
    float u1 = u0 + (float)width / imageWidth;
    float v0 = mapLayerScroll[i][1];
    float v1 = v0 + (layer.mode == 1 ? (float)(int32_t)(600.0f / imageHeight) : 1.0f);
    int32_t yo = BandOffset(i, layer, y0);

    // Bands fade across their height: modes 1 and 4 from the top colour to
    // white, the fade's direction chosen by the top offset.
    bool lowOffset = layer.offset <= 100;
    float top[4] = {themeLayerColor[0], themeLayerColor[1], themeLayerColor[2], 1.0f};
    if (layer.mode >= 4) {
        top[0] = top[1] = top[2] = 1.0f;
    }
    if (layer.mode == 1 || layer.mode >= 4) {
        top[3] = lowOffset ? 1.0f : 0.0f;
    }
    float bottom[4] = {top[0], top[1], top[2], top[3]};
    if (layer.mode == 1 || layer.mode == 4) {
        bottom[0] = bottom[1] = bottom[2] = 1.0f;
        bottom[3] = lowOffset ? 0.0f : 1.0f;
    }
    float left = (float)x0 - margin;
    float right = (float)x0 + (float)width + margin;
    float yTop = (float)layer.top + (float)yo;
    float yBottom = (float)layer.bottom + (float)yo;
    DrawVertex strip[4] = {
        {left, yTop, u0, v1, top[0], top[1], top[2], top[3]},
        {right, yTop, u1, v1, top[0], top[1], top[2], top[3]},
        {left, yBottom, u0, v0, bottom[0], bottom[1], bottom[2], bottom[3]},
        {right, yBottom, u1, v0, bottom[0], bottom[1], bottom[2], bottom[3]},
    };
    if (layer.mode == 4) {
        drawLayer.blend(true);
    }
    drawLayer.strip(&image, strip, 4);
    if (layer.mode == 4) {
        drawLayer.blend(false);
    }
}

void DrawSkyFlash(int32_t x0, int32_t y0, int32_t width, float scale) {
    float flash = themeFlash[1];
    if (!(flash > 0.0f)) {
        return;
    }
    float z = scale > 1.0f ? (scale - 1.0f) * 164.0f : 0.0f;
    float top = (float)((int32_t)z + (int32_t)(scale * 128.0f) + 600 + y0);
    float bottom = (float)(y0 + 300);
    float left = (float)x0;
    float right = (float)(x0 + width);
    DrawVertex strip[4] = {
        {left, top, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, flash},
        {right, top, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, flash},
        {left, bottom, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f},
        {right, bottom, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f},
    };
    drawLayer.blend(true);
    drawLayer.strip(nullptr, strip, 4);
    drawLayer.blend(false);
}

}  // namespace

void G_DrawMapLayers(int32_t x0, int32_t y0, bool worldView) {
    drawLayer.mark("G_DrawMapLayers", x0, y0);
    if (mapInterior && worldView) {
        return;
    }
    float scale = G_ClampFloat(glViewScale, 0.0f, 100.0f);
    float margin = 4.0f * G_ClampFloat(scale - 1.0f, 1.0f, 100.0f);
    int32_t width = (int32_t)(scale * 800.0f);
    if (!seqActive || seqParallaxLayers) {
        int32_t count = G_ClampInt(numMapLayers, 0, kBandLayers);
        for (int32_t i = 0; i < count; i++) {
            DrawBand(i, x0, y0, margin, width);
        }
    }
    DrawSkyFlash(x0, y0, width, scale);
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
}

PLIXO_GAME_END
