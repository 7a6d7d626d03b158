// The first game's beams: glow lines, tracer streaks and lightning strips
// between two points, lit at both ends, that may end in a surface impact;
// and the adders the shot code uses.
#include <cmath>

#include "effects/effects.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/theme.h"

// Keeps a shared list of beams on screen. The adders check for a free slot and append a record
// through FX_AddBeam; FX_DrawBeams then walks the list, picks the drawing by mode, lights the
// ends, and finally either removes the beam or advances it. Fade, worked out from the share of the
// duration left, controls brightness, and for tracers also the position along the path.
PLIXO_GAME_BEGIN

namespace {

const int32_t kModeTracer = FX_BEAM_TRACER;
// Also a threshold: FX_DrawBeams draws modes from 3 up as lightning, and whatever is neither that
// nor a tracer as a plain glow line.
const int32_t kModeLightning = 3;

// The share of the beam's time still to run, 0.25 for 50 left of 200. A duration of 0 gives 0
// instead of a division, and both callers clamp the result.
float Remaining(const Beam& beam, uint32_t now) {
    return beam.duration > 0 ? (float)(beam.endTime - now) / (float)beam.duration : 0.0f;
}

void DrawTracer(const Beam& beam) {
    float longest = 200.0f;
    if (playerOverdoseEnd() > gameClocks[CLOCK_REAL]) {
        longest = 200.0f - 116.0f * drugTripLevel;
    }
    float x = (float)beam.x1, y = (float)beam.y1, length = beam.length;
    // A long tracer shows only a piece of its path, which slides from the start to the far end as
    // fade falls from 1 to 0. With length 500 and longest 200 it begins 150 along at fade 0.5.
    // Shorter beams are drawn whole and stand still.
    if (beam.length >= longest) {
        const float* dir = glSinCosTable[G_AngleIndex(beam.angle)];
        float along = (beam.length - longest) * (1.0f - beam.fade);
        x += dir[0] * along;
        y += dir[1] * along;
        length = longest;
    }
    FX_DrawGlowLine(x, y, beam.angle, length, beam.colour, 1.0f - beam.fade * 0.5f, 0.0f, beam.width);
}

}  // namespace

float FX_BeamFade(const Beam& beam, uint32_t now) {
    // The extra 0.2 keeps other beams at full strength for the first fifth of their time and lets
    // them end at 0.2. A tracer gets none, since its fade is also its position and must run evenly
    // down to 0.
    float extra = beam.mode == kModeTracer ? 0.0f : 0.2f;
    return G_ClampFloat(Remaining(beam, now) + extra, 0.0f, 1.0f);
}

void FX_DrawLightningStrip(float x, float y, int32_t index, float length) {
    if (index < 0 || index >= numFxBeams) {
        return;
    }
    const Beam& beam = fxBeams[index];
    const ImageRecord* image = &fxTextures[FX_TEX_LIGHTNING];
    float w = image->width > 0 ? (float)image->width : 1.0f;
    float t = G_ClampFloat(Remaining(beam, gameClocks[CLOCK_WORLD]), 0.0f, 1.0f);
    // The strip is 100 times the beam's width from edge to edge, centred on the line.
    float half = beam.width * 50.0f;
    // The first slot's picture stands the other way up.
    float vNear = index == 0 ? 0.0f : 1.0f;
    float vFar = 1.0f - vNear;
    float ss = 1.0f, ts = 1.0f;
    GL_TexCoordScale(image, &ss, &ts);
    float nearAlpha = beam.fade * beam.fade, farAlpha = beam.fade;
    // The strip is built along the x axis and turned by this transform, so every path from here
    // must reach the pop below.
    drawLayer.pushRotate(x, y, beam.angle);
    for (int32_t layer = 0; layer < 2; layer++) {
        // Both layers start at t but run through the picture in opposite directions, so they
        // scroll against each other as t falls. A length of 256 on a picture 128 wide repeats it
        // twice.
        float u1 = layer == 0 ? t + length / w : t - length / w;
        const DrawVertex strip[4] = {
            Draw_MakeVertex(0.0f, -half, t * ss, vNear * ts, beam.colour, nearAlpha),
            Draw_MakeVertex(0.0f, half, t * ss, vFar * ts, beam.colour, farAlpha),
            Draw_MakeVertex(length, -half, u1 * ss, vNear * ts, beam.colour, nearAlpha),
            Draw_MakeVertex(length, half, u1 * ss, vFar * ts, beam.colour, farAlpha),
        };
        drawLayer.strip(image, strip, 4);
    }
    drawLayer.pop();
}

// A beam that ran out in the last frame is drawn and lit once more with its
// last values, then removed.
void FX_DrawBeams() {
    // The index advances only when a beam is kept. After a removal the same slot is looked at
    // again, as another beam may have taken it.
    for (int32_t i = 0; i < numFxBeams;) {
        Beam& beam = fxBeams[i];
        float a = beam.fade, x1 = (float)beam.x1, y1 = (float)beam.y1;
        drawLayer.blend(true);
        if (beam.mode == kModeTracer) {
            DrawTracer(beam);
        } else if (beam.mode >= kModeLightning) {
            FX_DrawLightningStrip(x1, y1, i, beam.length);
            FX_DrawGlowLine(x1, y1, beam.angle, beam.length, beam.colour, a * 0.4f, a * a * 0.4f, beam.width * 2.0f);
        } else {
            FX_DrawGlowLine(x1, y1, beam.angle, beam.length, beam.colour, a, a * a, beam.width);
            // Wider plain beams get a yellow core a third as wide, drawn over the coloured line.
            if (beam.width > 0.3f) {
                static const float kYellow[3] = {1.0f, 1.0f, 0.0f};
                FX_DrawGlowLine(x1, y1, beam.angle, beam.length, kYellow, a, a * a, beam.width * 0.333f);
            }
        }
        drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
        drawLayer.blend(false);
        // Tracers light nothing. Of the rest, modes below 2 get a start light twice the width, and
        // modes above 1 get a pulsing flash at both ends.
        if (beam.mode != kModeTracer) {
            const float* c = beam.colour;
            float x2 = (float)beam.x2, y2 = (float)beam.y2;
            FX_AddLight(x1, y1, beam.mode < 2 ? beam.width * 2.0f : beam.width, c[0], c[1], c[2], a);
            FX_AddLight(x2, y2, beam.width, c[0], c[1], c[2], a);
            if (beam.mode > 1) {
                FX_AddFlash(x1, y1, 1.0f, beam.width * 32.0f, c[0], c[1], c[2], animPulse, 1);
                FX_AddFlash(x2, y2, 1.0f, beam.width * 32.0f, c[0], c[1], c[2], animPulse, 1);
            }
        }
        if (!beam.active) {
            FX_RemoveBeam(i);
            continue;
        }
        // Advanced only after drawing, so a beam is shown once with the values it was added with.
        FX_UpdateBeam(i);
        i++;
    }
}

// Adds a lightning beam rather than a tracer, lasting 100, with -1 in place of a surface material.
void FX_BulletTracer(Vec2 from, Vec2 to, float r, float g, float b, float width, int32_t) {
    if (numFxBeams >= FX_MAX_BEAMS) {
        return;
    }
    FX_AddBeam(from.x, from.y, to.x, to.y, 0.0f, -1, r, g, b, width, kModeLightning, 100);
}

// The one adder here that passes on an impact angle and material; the beam itself is a thin tracer
// lasting 80.
void FX_ShotBeam(Vec2 from, float x2, float y2, float impactAngle, int32_t material) {
    if (numFxBeams >= FX_MAX_BEAMS) {
        return;
    }
    FX_AddBeam(from.x, from.y, x2, y2, impactAngle, material, 1.0f, 0.8f, 0.4f, 0.05f, kModeTracer, 80);
}

void FX_BeamSparks(int32_t column, float x1, float y1, float x2, float y2, float r, float g, float b, float width,
                   uint8_t sparks, int32_t mode) {
    // Guards the sparks as well: with a full list the last record would be some other beam, and
    // its angle would be read below.
    if (numFxBeams >= FX_MAX_BEAMS) {
        return;
    }
    FX_AddBeam(x1, y1, x2, y2, 0.0f, -1, r, g, b, width, mode, 200);
    if (!sparks) {
        return;
    }
    float angle = fxBeams[numFxBeams - 1].angle;
    for (int32_t k = 0; k < 3; k++) {
        Particle p = FX_EmptyParticle();
        p.kind = FX_KIND_STREAK;
        p.x = x2;
        p.y = y2;
        G_SetColor(p.colour, r, g, b);
        p.baseSize = width * 5.0f;
        // Sparks fly back towards the start, within about 30 degrees of the reversed beam: a beam
        // at 90 throws them around -90.
        p.rotation = angle - 180.0f + (float)(FX_Random(60) - 30);
        float speed = (float)(FX_Random(8) + 3);
        const float* dir = glSinCosTable[G_AngleIndex(p.rotation)];
        p.vx = dir[0] * speed;
        p.vy = dir[1] * speed;
        p.endTime = 800 + (uint32_t)FX_Random(200);
        p.water = G_WaterAt(Vec2{x2, y2}, column);
        FX_SpawnParticle(&p, 1, 1.0f, false);
    }
}

PLIXO_GAME_END
