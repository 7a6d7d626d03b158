// Level polygons: texture coordinates from the texture size, the anchor and
// the turn, and the drawing in the world or shade colour, with the special
// fade and shade gradients and the overlay pass.
#include <GL/gl.h>

#include <cmath>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// A rectangle texture is addressed in texels: the stored coordinates count
// texture sizes and are scaled on the way out.
void Fan(const MapPolygon* polygon, const ImageRecord* image) {
    float sScale, tScale;
    GL_TexCoordScale(image, &sScale, &tScale);
    int32_t count = Map_PolygonPoints(*polygon);
    glBegin(GL_TRIANGLE_FAN);
    for (int32_t i = 0; i < count; i++) {
        glTexCoord2f(polygon->texCoords[i][0] * sScale, polygon->texCoords[i][1] * tScale);
        glVertex2i(G_FloatToInt(polygon->points[i][0]), G_FloatToInt(polygon->points[i][1]));
    }
    glEnd();
}

void OverlayFan(const MapPolygon* polygon, const ImageRecord* image, int32_t ownSlot) {
    float speed = glTextureModulation[ownSlot][0];
    int32_t mode = (int32_t)glTextureModulation[ownSlot][1];
    bool pulse = !editActive && speed != 0.0f;
    float sScale, tScale;
    GL_TexCoordScale(image, &sScale, &tScale);
    float clock = (float)gameClocks[CLOCK_WORLD] * speed;
    int32_t count = Map_PolygonPoints(*polygon);
    glBegin(GL_TRIANGLE_FAN);
    for (int32_t i = 0; i < count; i++) {
        float x = polygon->points[i][0];
        float y = polygon->points[i][1];
        if (pulse) {
            float phase = clock + (mode == 0 ? x : (mode == 1 ? y : x + y));
            glColor4f(1.0f, 1.0f, 1.0f, sinf(phase));
        } else {
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        }
        glTexCoord2f(polygon->texCoords[i][0] * sScale, polygon->texCoords[i][1] * tScale);
        glVertex2i(G_FloatToInt(x), G_FloatToInt(y));
    }
    glEnd();
}

// A slot of the table, or slot 0 for one outside it.
int32_t SlotOrFirst(int32_t slot) {
    return slot >= 0 && slot < numGlTextures ? slot : 0;
}

}  // namespace

void GL_PolygonTexCoords(MapPolygon* polygon, int32_t width, int32_t height, int32_t anchor,
                         bool rotate) {
    // Without a size there is nothing to divide by: keep what is there.
    if (anchor <= -16 || width <= 0 || height <= 0) {
        return;
    }
    int32_t count = Map_PolygonPoints(*polygon);
    float ox = 0.0f;
    float oy = 0.0f;
    if (anchor >= 0) {
        int32_t point = anchor < count ? anchor : 0;
        ox = polygon->points[point][0];
        oy = polygon->points[point][1];
    }
    const float* turn = nullptr;
    if (rotate && count >= 2) {
        float angle = -G_LineAngle(polygon->points[0][0], polygon->points[0][1],
                                   polygon->points[1][0], polygon->points[1][1]);
        turn = glSinCosTable[G_AngleIndex(angle)];
    }
    for (int32_t i = 0; i < count; i++) {
        float dx = polygon->points[i][0] - ox;
        float dy = polygon->points[i][1] - oy;
        if (turn) {
            polygon->texCoords[i][0] = (dx * turn[0] + dy * turn[2]) / (float)width;
            polygon->texCoords[i][1] = (dx * turn[1] + dy * turn[3]) / (float)height;
        } else {
            polygon->texCoords[i][0] = dx / (float)width;
            polygon->texCoords[i][1] = dy / (float)height;
        }
    }
}

void GL_UpdatePolygonTexCoords() {
    for (int32_t i = 0; i < numMapPolygons; i++) {
        MapPolygon* polygon = &mapPolygons[i];
        if (polygon->anchor <= -16) {
            continue;
        }
        const ImageRecord* image;
        if (polygon->texture < 0) {
            int32_t layer = -polygon->texture - 1;
            if (!polygon->tagged || layer >= MAP_MAX_LAYERS) {
                continue;
            }
            image = &mapLayerImages[layer];
        } else {
            image = &glTextures[GL_TextureIndex(polygon->texture)];
        }
        GL_PolygonTexCoords(polygon, (int32_t)image->width, (int32_t)image->height,
                            polygon->anchor, polygon->rotate);
    }
}

void GL_DrawFadePolygon(const MapPolygon* polygon) {
    int32_t count = Map_PolygonPoints(*polygon);
    int32_t slot = SlotOrFirst(polygon->anchor < 1 ? glShadeTexture : glShade2Texture);
    const ImageRecord* image = &glTextures[slot];
    // The fan starts at the anchor; one outside the polygon starts at its
    // first point.
    int32_t start = polygon->anchor >= 0 && polygon->anchor < count ? polygon->anchor : 0;
    float sScale, tScale;
    GL_TexCoordScale(image, &sScale, &tScale);
    GL_BindImage(image);
    GL_SetWorldColor(false, polygon->shade);
    glBegin(GL_TRIANGLE_FAN);
    for (int32_t j = 0; j < count; j++) {
        int32_t i = (start + j) % count;
        float s = j == 0 || j == count - 1 ? 1.0f : 0.0f;
        float t = j < count / 2 ? 1.0f : 0.5f;
        glTexCoord2f(s * sScale, t * tScale);
        glVertex2i(G_FloatToInt(polygon->points[i][0]), G_FloatToInt(polygon->points[i][1]));
    }
    glEnd();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(1);
}

void GL_DrawPolygon(MapPolygon* polygon, bool recompute) {
    if (polygon->numPoints < 3 || numGlTextures <= 0) {
        return;
    }
    if (polygon->texture < 0 && polygon->tagged && !editActive) {
        int32_t layer = -polygon->texture - 1;
        if (layer < MAP_MAX_LAYERS) {
            const ImageRecord* image = &mapLayerImages[layer];
            if (image->hasTexture) {
                GL_BindImage(image);
                GL_SetWorldColor(false, polygon->shade);
                Fan(polygon, image);
                glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
                GL_SetTextureTarget(1);
            }
            return;
        }
    }

    // A texture the game does not know has no picture, as a missing one.
    if (polygon->missingTexture[0]) {
        return;
    }
    // A layer picture that cannot be shown stands in as the picture of
    // slot 0, never as a gradient.
    int32_t ownSlot = polygon->texture < 0 ? -1 : SlotOrFirst(polygon->texture);
    int32_t slot = ownSlot < 0 ? 0 : GL_TextureIndex(ownSlot);
    if (ownSlot >= 0 && slot == glFadeTexture) {
        GL_DrawShadePolygon(polygon);
        return;
    }
    if (ownSlot >= 0 && (slot == glShadeTexture || slot == glShade2Texture)) {
        GL_DrawFadePolygon(polygon);
        return;
    }
    const ImageRecord* image = &glTextures[slot];
    if (!image->hasTexture) {
        return;
    }
    if (recompute) {
        GL_PolygonTexCoords(polygon, (int32_t)image->width, (int32_t)image->height,
                            polygon->anchor, polygon->rotate);
    }
    GL_BindImage(image);
    GL_SetWorldColor(glTextureFullbright[slot], polygon->shade);
    Fan(polygon, image);

    if (ownSlot >= 0 && glTextureOverlay[ownSlot]) {
        // A twin without a picture would cover the polygon in white.
        const ImageRecord* twin = &glTextures[SlotOrFirst(slot + 1)];
        if (twin->hasTexture && twin->texture != 0) {
            GL_BindImage(twin);
            OverlayFan(polygon, twin, ownSlot);
        }
    }
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(1);
}

PLIXO_GAME_END
