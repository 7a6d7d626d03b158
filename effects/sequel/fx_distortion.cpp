// The screen distortion of a drug trip or an acid sequence: the finished
// picture copied into the screen texture and drawn back warped around the
// player, as lens rings that push it outwards and a swirling smear; an
// overdose pinches it toward the sides and tints them cyan instead.
#include <GL/gl.h>

#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

const int32_t kRingSectors = 36;
const float kRingRadius = 560.0f;
const int32_t kSwirlSegments = 36;

// The picture copy as an image the strips can be drawn with.
ImageRecord ScreenImage() {
    ImageRecord image = glEmptyImage;
    image.texture = glScreenCopy;
    image.hasTexture = 1;
    image.loaded = 1;
    image.rectangle = glBufferTarget != GL_TEXTURE_2D ? 1 : 0;
    image.width = (uint32_t)glBufferWidth;
    image.height = (uint32_t)glBufferHeight;
    image.fileWidth = 800;
    image.fileHeight = 600;
    return image;
}

// A screen position as a texture position of the copy.
void TexturePoint(float x, float y, float* s, float* t) {
    *s = x;
    *t = y;
    if (glBufferTarget == GL_TEXTURE_2D && glBufferWidth > 0 && glBufferHeight > 0) {
        *s /= (float)glBufferWidth;
        *t /= (float)glBufferHeight;
    }
}

void CopyScreen() {
    drawLayer.mark("FX_CopyScreen", 0, 0);
    GL_SetTextureTarget(2);
    glBindTexture(glBufferTarget, glScreenCopy);
    glCopyTexSubImage2D(glBufferTarget, 0, 0, 0, vidViewportX, vidViewportY, 800, 600);
    glScreenCopyValid = 1;
}

// Where the distortion centres: on the drawn entity, raised as the camera
// raises its view, moved for the split views.
void Centre(const Entity& e, int32_t view, float* cx, float* cy) {
    float rise = G_ValidDef(e.def) ? (float)entityDefs[e.def].values[DV_FX_CAMERA] : 100.0f;
    *cx = (float)cameraX + 400.0f - e.x - 2.0f * cameraLookAhead[0];
    *cy = (float)cameraY - rise + 250.0f - e.y - 2.0f * cameraLookAhead[1];
    if (view == 1) {
        *cy += 80.0f;
    } else if (view == 2) {
        *cy -= 220.0f;
    }
}

DrawVertex Vertex(float x, float y, float s, float t, float r, float g, float b, float a) {
    DrawVertex v = {x, y, s, t, r, g, b, a};
    return v;
}

// A point at radius r on a direction, drawn from radius from.
DrawVertex SpokePoint(const float* spoke, int32_t k) {
    return Vertex(spoke[k * 4], spoke[k * 4 + 1], spoke[k * 4 + 2], spoke[k * 4 + 3], 1.0f, 1.0f, 1.0f, 1.0f);
}

float Wrapped(float degrees) {
    float a = fmodf(degrees, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

}  // namespace

void FX_DistortionSpoke(float cx, float cy, float* out, int32_t angle, float phase) {
    int32_t index = G_ClampInt(angle, 0, GL_SINCOS_ENTRIES - 1);
    float c = glSinCosTable[index][0];
    float s = glSinCosTable[index][1];
    float level = drugTripLevel;
    float r = kRingRadius * phase;
    // The ring eases in after it starts and out before it ends.
    if (phase > 0.8f) {
        level *= 1.0f - G_ClampFloat((phase - 0.8f) * 5.0f, 0.0f, 1.0f);
    } else if (phase < 0.5f) {
        level *= G_ClampFloat((phase - 0.2f) * 3.34f, 0.0f, 1.0f);
    }
    const float at[4] = {r, r - 10.0f, r - 30.0f, r - 100.0f};
    const float from[4] = {r, r - 10.0f - 10.0f * level, r - 30.0f - 40.0f * level, r - 100.0f};
    for (int32_t k = 0; k < 4; k++) {
        float ra = G_ClampFloat(at[k], 0.0f, kRingRadius);
        float rf = G_ClampFloat(from[k], 0.0f, kRingRadius);
        out[k * 4] = cx + c * ra;
        out[k * 4 + 1] = cy + s * ra;
        TexturePoint(cx + c * rf, cy + s * rf, &out[k * 4 + 2], &out[k * 4 + 3]);
    }
}

void FX_DrawDistortionRing(float cx, float cy, float phase) {
    ImageRecord screen = ScreenImage();
    for (int32_t i = 0; i < kRingSectors; i++) {
        float a[16], b[16];
        FX_DistortionSpoke(cx, cy, a, G_AngleIndex(Wrapped((float)(i * 10 - 5))), phase);
        FX_DistortionSpoke(cx, cy, b, G_AngleIndex(Wrapped((float)(i * 10 + 5))), phase);
        for (int32_t band = 0; band < 3; band++) {
            DrawVertex strip[4] = {SpokePoint(a, band), SpokePoint(b, band), SpokePoint(a, band + 1),
                                   SpokePoint(b, band + 1)};
            drawLayer.strip(&screen, strip, 4);
        }
    }
}

void FX_DrawSwirl(float cx, float cy, float angle, int32_t segments) {
    if (segments <= 0) {
        return;
    }
    ImageRecord screen = ScreenImage();
    float level = drugTripLevel;
    float half = 180.0f / (float)segments;
    drawLayer.blend(true);
    for (int32_t i = 0; i < segments; i++) {
        float middle = (float)i * 360.0f / (float)segments + angle;
        const float* d0 = glSinCosTable[G_AngleIndex(Wrapped(middle - half))];
        const float* d1 = glSinCosTable[G_AngleIndex(Wrapped(middle + half))];
        DrawVertex strip[4];
        float s, t;
        TexturePoint(cx + d0[0] * 56.0f, cy + d0[1] * 56.0f, &s, &t);
        strip[0] = Vertex(cx + d0[0] * 650.0f, cy + d0[1] * 650.0f, s, t, 1.0f, 1.0f, 1.0f, level);
        TexturePoint(cx + d0[0] * 53.0f, cy + d0[1] * 53.0f, &s, &t);
        strip[1] = Vertex(cx + d0[0] * 200.0f, cy + d0[1] * 200.0f, s, t, 1.0f, 1.0f, 1.0f, 0.0f);
        TexturePoint(cx + d1[0] * 56.0f, cy + d1[1] * 56.0f, &s, &t);
        strip[2] = Vertex(cx + d1[0] * 650.0f, cy + d1[1] * 650.0f, s, t, 1.0f, 1.0f, 1.0f, level);
        TexturePoint(cx + d1[0] * 53.0f, cy + d1[1] * 53.0f, &s, &t);
        strip[3] = Vertex(cx + d1[0] * 200.0f, cy + d1[1] * 200.0f, s, t, 1.0f, 1.0f, 1.0f, 0.0f);
        drawLayer.strip(&screen, strip, 4);
    }
    drawLayer.blend(false);
}

void FX_DrawOverdoseDistortion(const Entity& e, int32_t view) {
    float level = drugTripLevel;
    float cx, cy;
    Centre(e, view, &cx, &cy);
    CopyScreen();
    // Pulled in at the sides and tinted there, untouched in the middle.
    FX_DrawScreenSqueeze(level);
    if (view == 0) {
        FX_DrawSwirl(cx, cy, -90.0f * sinf((float)gameClocks[CLOCK_REAL] * 0.0002f), kSwirlSegments);
    }
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(1);
}

void FX_ScreenDistortion(const Entity& e, int32_t view, bool rings, bool swirl, uint32_t time) {
    if (!rings && !swirl) {
        return;
    }
    if (!seqActive && (drugTripLevel <= 0.0f || G_FocusRuns())) {
        return;
    }
    // The developer's switch: Ctrl shows the picture without distortion.
    bool developerView = sysCheats && sysDeveloper && sysUglyHack;
    if (developerView && inputKeys[KEY_CONTROL]) {
        return;
    }
    const PlayerState& p1 = playerStates[0];
    if (!developerView && !seqActive && p1.overdoseEnd > p1.invulnerableEnd) {
        FX_DrawOverdoseDistortion(e, view);
        return;
    }
    float cx, cy;
    Centre(e, view, &cx, &cy);
    CopyScreen();
    if (rings) {
        FX_DrawDistortionRing(cx, cy, (float)((time / 2) % 1000) / 1000.0f);
        // The second ring starts half a second later.
        if (time >= 500) {
            FX_DrawDistortionRing(cx, cy, (float)(((time - 500) / 2) % 1000) / 1000.0f);
        }
    }
    if (swirl) {
        FX_DrawSwirl(cx, cy, 90.0f * sinf((float)time * 0.0001f), kSwirlSegments);
    }
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(1);
}

PLIXO_GAME_END
