// The first game's background layers: behind the world, and seen through
// exits and windows with the daylight that falls in.
#include <cstring>

#include "frontend/seq.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

// Paints the map's leading layers as textured strips, across the view or inside an exit or window
// box. G_DrawMapLayers filters them through StripLayerCount and LayerDrawable and hands each
// survivor to DrawLayerStrip. G_DrawTriggerView reuses that path under a scissor, or takes
// DrawSimpleView, and then calls G_DrawViewLight for the box's glow and sound. A layer's mode
// steers all of this: 3 is skipped, 1 fades toward its lower edge, and 2 lets daylight in. Both
// layer paths end by setting the draw colour back to white.
PLIXO_GAME_BEGIN

namespace {

// At most three layers are strips; the rest only scroll in sequences.
int32_t StripLayerCount() {
    // A negative count becomes 0, so loops over the strips simply do not run; 5 layers give 3.
    int32_t count = numMapLayers < 0 ? 0 : numMapLayers;
    return count < 3 ? count : 3;
}

// A layer whose picture has no size has nothing to repeat: it is left out
// rather than divided by.
bool LayerDrawable(int32_t i) {
    // The index is not checked here, so callers keep it below StripLayerCount(). The height test
    // matters most to DrawLayerStrip, which divides by the height as an integer.
    const ImageRecord& image = mapLayerImages[i];
    return mapLayers[i].mode != 3 && !image.rectangle && image.width > 0 && image.height > 0;
}

bool RainyTheme() {
    int32_t environment = G_CurrentTheme().environment;
    return environment == ENV_RAIN || environment == ENV_RAININT;
}

void DrawLayerStrip(int32_t i, float drugTrip, int32_t ox, int32_t oy, int32_t width) {
    const MapLayer& layer = mapLayers[i];
    const ImageRecord* image = &mapLayerImages[i];
    float iw = (float)image->width;
    float u = mapLayerScroll[i][0];
    float v = mapLayerScroll[i][1];
    // The parallax start is reduced to one texture period before OpenGL
    // sees it, so far-off cameras keep their precision.
    double start = ((double)cameraX / iw + u) * ((double)layer.parallax / 10.0) * 1000.0;
    // With cameraX 5600, a picture 640 wide, no scroll and parallax 5, start is 8.75 * 0.5 * 1000
    // = 4375, which leaves 375 and an s0 of 0.375. The clamp keeps the cast inside 64 bits. A
    // negative start leaves a negative remainder, which is the same place in a repeating texture.
    int64_t thousandths = (int64_t)G_ClampFloat((float)start, -9.0e15f, 9.0e15f) % 1000;
    float s0 = (float)thousandths * 0.001f;
    float s1 = s0 + ((float)width + u) / iw;
    float t0 = v;
    // Mode 1 repeats the picture a whole number of times because the division is on integers: a
    // height of 256 gives 2. Other modes show it once from top to bottom.
    float t1 = layer.mode == 1 ? v + (float)(600 / (int32_t)image->height) : v + 1.0f;

    // Outside sequences a mode 1 layer ignores its own top and bottom and spans the 600 units of
    // the view; during one, its own edges count.
    bool fullHeight = layer.mode == 1 && !seqActive;
    int32_t top = fullHeight ? 600 : layer.top;
    int32_t bottom = fullHeight ? 0 : layer.bottom;
    float topColour[4] = {glLayerColor[0], glLayerColor[1], glLayerColor[2], 1.0f};
    float bottomColour[4] = {glLayerColor[0], glLayerColor[1], glLayerColor[2], 1.0f};
    if (layer.mode == 1) {
        // The sky fades out downward.
        G_SetColor(bottomColour, 1.0f, 1.0f, 1.0f);
        bottomColour[3] = 0.0f;
    } else if (RainyTheme() && !(drugTrip > 0.0f)) {
        // In rain the lower edge turns white, but a positive drugTrip keeps the layer colour
        // there.
        G_SetColor(bottomColour, 1.0f, 1.0f, 1.0f);
    }
    float x0 = (float)ox, x1 = (float)ox + (float)width;
    float yTop = (float)top + (float)oy, yBottom = (float)bottom + (float)oy;
    const DrawVertex strip[4] = {
        Draw_MakeVertex(x0, yTop, s0, t1, topColour, topColour[3]),
        Draw_MakeVertex(x1, yTop, s1, t1, topColour, topColour[3]),
        Draw_MakeVertex(x0, yBottom, s0, t0, bottomColour, bottomColour[3]),
        Draw_MakeVertex(x1, yBottom, s1, t0, bottomColour, bottomColour[3]),
    };
    drawLayer.strip(image, strip, 4);
}

// An exit or a window without parallax: each layer stretched over the box
// once per picture size, from its scroll.
void DrawSimpleView(const Trigger& t) {
    int32_t boxWidth = t.xMax - t.xMin;
    int32_t boxHeight = t.yMax - t.yMin;
    const float* top = glLayerColor;
    float white[3] = {1.0f, 1.0f, 1.0f};
    // The same rain rule as in DrawLayerStrip, without the drugTrip exception.
    const float* bottom = RainyTheme() ? white : glLayerColor;
    for (int32_t i = 0; i < StripLayerCount(); i++) {
        if (!LayerDrawable(i)) {
            continue;
        }
        const ImageRecord* image = &mapLayerImages[i];
        float u = mapLayerScroll[i][0];
        float v = mapLayerScroll[i][1];
        // A box 128 wide over a picture 256 wide shows half of it, from u to u + 0.5.
        float u1 = u + (float)boxWidth / (float)image->width;
        float v1 = v + (float)boxHeight / (float)image->height;
        bool additive = mapLayers[i].mode == 1;
        if (additive) {
            // Blending is switched on for this layer alone and off again after its strip, so the
            // next layer does not inherit it.
            drawLayer.blend(true);
        }
        float bottomAlpha = additive ? 0.5f : 1.0f;
        float x0 = (float)t.xMin, x1 = (float)t.xMax;
        float y0 = (float)t.yMin, y1 = (float)t.yMax;
        const DrawVertex quad[4] = {
            Draw_MakeVertex(x0, y1, u, v1, top, 1.0f),
            Draw_MakeVertex(x1, y1, u1, v1, top, 1.0f),
            Draw_MakeVertex(x0, y0, u, v, bottom, bottomAlpha),
            Draw_MakeVertex(x1, y0, u1, v, bottom, bottomAlpha),
        };
        drawLayer.strip(image, quad, 4);
        if (additive) {
            drawLayer.blend(false);
        }
    }
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace

void G_DrawMapLayers(float drugTrip, int32_t ox, int32_t oy, bool world) {
    // Interior levels have no sky behind the world; exits and windows still
    // show it.
    if (mapInterior && world && !seqActive) {
        return;
    }
    // The strip widens with the inverse scale: 1.0 gives 800 units, 1.5 gives 1200.
    int32_t width = G_FloatToInt(viewInvScale * 800.0f);
    for (int32_t i = 0; i < StripLayerCount(); i++) {
        if (LayerDrawable(i)) {
            DrawLayerStrip(i, drugTrip, ox, oy, width);
        }
    }
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
}

void G_DrawTriggerView(int32_t trigger, float drugTrip, bool parallax) {
    if (trigger < 0 || trigger >= numMapTriggers) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    int32_t boxWidth = t.xMax - t.xMin;
    int32_t boxHeight = t.yMax - t.yMin;
    if (parallax) {
        // Black goes down first, since the layers may be left out or fade to nothing and would
        // otherwise let older pixels show.
        drawLayer.rect(t.xMin, t.yMin, boxWidth, boxHeight, 0.0f, 0.0f, 0.0f, 1.0f);
        if (drawLayer.scissor(t.xMin, t.yMin, boxWidth, boxHeight, false)) {
            // The origin is the lower left corner of an 800 by 600 view centred on the camera, so
            // the layers line up with the screen and not with the box. Passing false for world
            // lets them appear in interior levels.
            G_DrawMapLayers(drugTrip, cameraX - 400, cameraY - 300, false);
        }
        drawLayer.scissorOff();
    } else {
        DrawSimpleView(t);
    }
    G_DrawViewLight(trigger, (float)boxWidth, (float)boxHeight);
}

void G_DrawViewLight(int32_t trigger, float width, float height) {
    if (trigger < 0 || trigger >= numMapTriggers) {
        return;
    }
    bool daylight = false;
    // One mode 2 layer among the strips is enough; without it there is neither glow nor sound.
    for (int32_t i = 0; i < StripLayerCount(); i++) {
        daylight = daylight || mapLayers[i].mode == 2;
    }
    if (!daylight) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    // The mean of the layer colour, scaled by darkness: pure white gives 0.5 when themeDarkness is
    // above 1, otherwise 0.2.
    float intensity = (glLayerColor[0] + glLayerColor[1] + glLayerColor[2]) / 3.0f * (themeDarkness > 1 ? 0.5f : 0.2f);
    if (t.type == TRIGGER_EXIT) {
        // The opening is how far the centre lies above a point 64 units over the bottom. With yMin
        // 0 and centerY 128 it is 64, so a box 128 wide has a lit part of 64, a glow size of 2 and
        // a sound level of 0.5.
        float opening = G_ClampFloat(t.centerY - (float)(t.yMin + 64), 0.1f, 128.0f);
        float lit = G_ClampFloat((float)(t.xMax - t.xMin) - opening, 0.0f, 128.0f);
        FX_AddGlowLine(t.centerX - lit * 0.5f, (float)t.yMin + opening * 0.5f, lit, opening * 0.03125f, 0.0f, 1.0f,
                       1.0f, 1.0f, intensity);
        float level = G_ClampFloat(opening * 0.0078125f, 0.0f, 1.0f);
        // The level is only ever raised here, so the loudest opening wins whatever the order of
        // calls.
        if (sndOutdoorLevel < level) {
            sndOutdoorLevel = level;
        }
        // Rain beyond an indoor exit is heard as loud as it opens.
        if (G_CurrentTheme().environment == ENV_RAININT) {
            Snd_RequestLoop(trigger, SND_WORLD_LOOP_RAIN, level, t.centerX, t.centerY, 0, 0, 0);
        }
    } else if (t.type == TRIGGER_WINDOW) {
        bool broken = Map_TriggerBroken(t) != 0;
        if (broken) {
            intensity *= 2.0f;
        }
        FX_AddGlowLine((float)t.xMin, (float)t.yMin + height * 0.5f, width, height / 36.0f, 0.0f, 1.0f, 1.0f, 1.0f,
                       intensity);
        // Rain on the glass, or loud through a broken pane.
        if (G_CurrentTheme().environment == ENV_RAININT && !seqActive) {
            Snd_RequestLoop(trigger, broken ? SND_WORLD_LOOP_RAIN : SND_WORLD_LOOP_RAIN_INT, broken ? 0.6f : 0.4f,
                            (float)t.xMin, (float)t.yMax, t.xMax, t.yMax, 1);
        }
        if (strcmp(G_CurrentTheme().stream, "off") != 0) {
            float d = G_DistanceToBox((float)cameraX, (float)cameraY, (float)t.xMin, (float)t.yMin, (float)t.xMax,
                                      (float)t.yMax);
            // Loudness falls in a straight line to 0 at 800 units from the box. At 400 units a
            // broken window gives 0.5 and a whole one 0.175.
            float level = G_ClampFloat(1.0f - d / 800.0f, 0.0f, 1.0f) * (broken ? 1.0f : 0.35f);
            if (sndOutdoorLevel < level) {
                sndOutdoorLevel = level;
            }
        }
    }
}

PLIXO_GAME_END
