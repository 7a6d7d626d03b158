// Beams: timed straight effects between two points (tracers, electric
// arcs, plasma bolts and streaks), and the scrolling band they and other
// effects draw with.
#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

// Turns each entry of the beam table into layered textured bands and glow lines, with lights and
// flashes at the ends for some modes. Fade is the share of a beam's life still left, so it falls
// from 1 to 0; it sets the brightness and also how far a tracer has flown. FX_DrawBeams draws a
// beam first and only then, in view 0 alone, removes or ages it, so several views do not age it
// several times. FX_DrawBeamStrip takes plain values instead of a beam, so it works without an
// entry in the table.
PLIXO_GAME_BEGIN

float FX_BeamFade(const Beam& beam, uint32_t now) {
    // With 100 ms left of a 400 ms beam this gives 0.25. It needs now no later than endTime and a
    // duration above zero, as the difference is unsigned and duration divides.
    return G_ClampFloat((float)(beam.endTime - now) / (float)beam.duration, 0.0f, 1.0f);
}

void FX_DrawTracer(const Beam& beam, float x1, float y1) {
    // A bright head of at most 200 units travels from the first point to
    // the second over the beam's life.
    float head = 200.0f;
    float f = beam.fade;
    const float* dir = glSinCosTable[G_AngleIndex(beam.angle)];
    float x = x1, y = y1, length = beam.length;
    // For length 1000 and fade 0.25 the head has gone 800 * 0.75 = 600 units and covers 600 to
    // 800; at fade 0 it ends on the second point. A beam shorter than the head is drawn whole and
    // stands still.
    if (head <= beam.length) {
        float travel = (beam.length - head) * (1.0f - f);
        x += travel * dir[0];
        y += travel * dir[1];
        length = head;
    }
    FX_DrawGlowLine(x, y, beam.angle, length, beam.colour, 1.0f - f * 0.5f, 0.0f, beam.width);
}

void FX_DrawBeams() {
    // No step in the loop header: after a removal i stays, so a beam that takes over the freed
    // slot is not skipped. This relies on FX_RemoveBeam lowering numFxBeams.
    for (int32_t i = 0; i < numFxBeams;) {
        Beam& beam = fxBeams[i];
        float x1 = (float)beam.x1, y1 = (float)beam.y1;
        float f = beam.fade, w = beam.width, L = beam.length, A = beam.angle;
        const float* c = beam.colour;
        drawLayer.blend(true);
        switch (beam.mode) {
            case FX_BEAM_TRACER:
                FX_DrawTracer(beam, x1, y1);
                break;
            case 1:
                // Zero times make both bands slide with the world clock, and mirroring one makes
                // them run against each other. The near end gets f * f, so at fade 0.5 it has
                // alpha 0.25 against 0.5 at the far end and dims first.
                FX_DrawBeamStrip(x1, y1, L, A, 0, f, f * f, 3.0f * w, true, c, 0, 0);
                FX_DrawBeamStrip(x1, y1, L, A, 0, f, f * f, w, false, c, 0, 0);
                FX_DrawGlowLine(x1, y1, A, L, c, 0.4f * f, 0.4f * f * f, 2.0f * w);
                break;
            case 2:
            // Mode 3 draws exactly as mode 2 does, but gets no light or flash at its far end
            // below.
            case 3:
                FX_DrawBeamStrip(x1, y1, L, A, 0, f, f * f, 1.5f * w, false, c, beam.endTime, beam.duration);
                FX_DrawGlowLine(x1, y1, A, L, c, f, f * f * f, w);
                FX_DrawBeamStrip(x1, y1, L, A, 1, f, f * f, w, true, c, beam.endTime, beam.duration);
                break;
            case 4:
                FX_DrawBeamStrip(x1, y1, L, A, 1, f, 0.0f, w, false, c, beam.endTime, beam.duration);
                FX_DrawGlowLine(x1, y1, A, L, c, f, 0.0f, 1.5f * w);
                break;
            default:
                FX_DrawGlowLine(x1, y1, A, L, c, f, f * f, w);
                break;
        }
        drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
        drawLayer.blend(false);
        if (beam.mode == 1 || beam.mode == 2) {
            float x2 = (float)beam.x2, y2 = (float)beam.y2;
            FX_AddLight(x2, y2, w, c[0], c[1], c[2], f);
            FX_AddFlash(x2, y2, 1.0f, 32.0f * w, c[0], c[1], c[2], fxFlicker, 1);
            if (beam.mode == 1) {
                FX_AddFlash(x1, y1, 1.0f, 32.0f * w, c[0], c[1], c[2], fxFlicker, 1);
                FX_AddLight(x1, y1, w, c[0], c[1], c[2], f);
            }
        }
        // Split-screen views only draw; FX_Update ages the beams.
        if (glViewIndex == 0) {
            // Tested after drawing, so an inactive beam still shows in this pass before it goes.
            // The reference into the table must not be used once FX_RemoveBeam has run.
            if (!beam.active) {
                FX_RemoveBeam(i);
                continue;
            }
            FX_UpdateBeam(i);
        }
        i++;
    }
}

void FX_DrawBeamStrip(float x, float y, float length, float angle, int32_t texture, float endAlpha,
                      float startAlpha, float width, bool mirrored, const float* colour, uint32_t endTime,
                      uint32_t duration) {
    // The texture number may come from a file: checked before it is added.
    if (texture < 0 || texture >= FX_NUM_TEXTURES - FX_TEX_LIGHTNING) {
        return;
    }
    int32_t slot = FX_TEX_LIGHTNING + texture;
    const ImageRecord* image = &fxTextures[slot];
    // A picture of no width cannot say how often the band repeats.
    if (image->width == 0 || !image->loaded) {
        return;
    }
    float W = (float)image->width;
    float half = width * 50.0f;
    float cap = width * 10.0f;
    uint32_t now = gameClocks[CLOCK_WORLD];
    float s;
    if (endTime == 0 && duration == 0) {
        // The pattern slides one picture width every 500 ms.
        s = (float)((uint32_t)((float)now * 0.2f) % 100u) * 0.01f;
    } else if (duration == 0) {
        s = 0.0f;
    } else {
        // Runs from 1 down to 0 over the life, so the pattern slides the opposite way to the
        // clock-driven case above.
        s = G_ClampFloat(G_TimeLeft(endTime, now) / (float)duration, 0.0f, 1.0f);
    }
    // The picture repeats by its own width: a 512 unit band with a 256 wide picture shows it
    // twice. Mirrored bands count u downward and swap v, which turns the picture by half a circle.
    float uEnd = mirrored ? s - length / W : s + length / W;
    float uCap = mirrored ? -cap / W : cap / W;
    float vPlus = mirrored ? 0.0f : 1.0f;
    float vMinus = 1.0f - vPlus;
    float sScale = 1.0f, tScale = 1.0f;
    GL_TexCoordScale(image, &sScale, &tScale);

    const float* dir = glSinCosTable[G_AngleIndex(angle)];
    // Local (along, across) to world.
    auto at = [&](float along, float across, float u, float v, float alpha) {
        DrawVertex vertex;
        vertex.x = x + along * dir[0] - across * dir[1];
        vertex.y = y + along * dir[1] + across * dir[0];
        vertex.s = u * sScale;
        vertex.t = v * tScale;
        vertex.r = colour[0];
        vertex.g = colour[1];
        vertex.b = colour[2];
        vertex.a = alpha;
        return vertex;
    };
    DrawVertex strip[8];
    int32_t count = 0;
    // A visible end gets a cap that fades to nothing over 10 * width units, so the band has no
    // hard edge. An end with alpha 0 needs none, which leaves 4, 6 or 8 vertices and never more
    // than strip holds.
    if (startAlpha != 0.0f) {
        strip[count++] = at(-cap, half, s - uCap, vPlus, 0.0f);
        strip[count++] = at(-cap, -half, s - uCap, vMinus, 0.0f);
    }
    strip[count++] = at(0.0f, half, s, vPlus, startAlpha);
    strip[count++] = at(0.0f, -half, s, vMinus, startAlpha);
    strip[count++] = at(length, half, uEnd, vPlus, endAlpha);
    strip[count++] = at(length, -half, uEnd, vMinus, endAlpha);
    if (endAlpha != 0.0f) {
        strip[count++] = at(length + cap, half, uEnd + uCap, vPlus, 0.0f);
        strip[count++] = at(length + cap, -half, uEnd + uCap, vMinus, 0.0f);
    }
    drawLayer.strip(image, strip, count);
}

PLIXO_GAME_END
