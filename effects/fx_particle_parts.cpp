// The parts of a particle's life both games share: the layer pass that
// draws and ages the records, the spin of a kind and the turned picture a
// record is drawn as.
#include <cmath>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/draw.h"

PLIXO_GAME_BEGIN

void FX_DrawParticles(int32_t layer) {
    if (layer < 0 || layer >= FX_PARTICLE_LAYERS) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_WORLD];
    bool fullScreen = glViewIndex == 0;
    for (int32_t i = 0; i < numFxParticles[layer];) {
        Particle& p = fxParticles[layer][i];
        if (fullScreen && (!p.active || p.endTime <= now)) {
            FX_RemoveParticle(i, layer);
            continue;
        }
        FX_DrawParticle(p);
        // In split screen FX_Update has aged the layers once for both views.
        if (fullScreen) {
            p = FX_UpdateParticle(p);
        }
        i++;
    }
}

void FX_SpinParticle(Particle* p, float dt) {
    switch (FX_SpinOf(p->kind)) {
        case FX_SPIN_SHELL:
            p->rotation += G_FlipFloat(0.1f * dt, p->flip);
            break;
        case FX_SPIN_SMOKE:
            p->rotation += p->vx * 0.1f * dt;
            break;
        case FX_SPIN_TUMBLE:
            p->rotation -= G_FlipFloat(0.1f * dt, p->flip);
            break;
        case FX_SPIN_FALL: {
            // Gibs and drops point along their fall.
            float down = G_ClampFloat(p->vy * 0.5f, 0.0f, 1.0f) * 45.0f;
            float across = (1.0f - G_ClampFloat(fabsf(p->vx), 0.0f, 1.0f)) * 40.0f;
            p->rotation = G_FlipFloat(down - across, p->flip);
            break;
        }
        case FX_SPIN_FLUTTER:
            p->rotation = 45.0f * sinf(0.1f * p->y);
            break;
        default:
            break;
    }
    // Into 0..360 however far it turned; a turn that is not a number is none.
    if (std::isfinite(p->rotation)) {
        p->rotation -= floorf(p->rotation / 360.0f) * 360.0f;
    } else {
        p->rotation = 0.0f;
    }
}

const ImageRecord* FX_ParticlePicture(const Particle& p) {
    // Kinds past the texture table have nothing to draw with.
    if (p.kind < 0 || p.kind >= FX_NUM_TEXTURES) {
        return nullptr;
    }
    return &fxTextures[p.kind];
}

void FX_DrawParticleQuad(const ImageRecord* image, const Particle& p, float scale, const float* colour) {
    float halfWidth = (float)image->width * scale * 0.5f;
    float halfHeight = (float)image->height * scale * 0.5f;
    const float* axes = glSinCosTable[G_AngleIndex(p.rotation)];
    float ax = axes[0] * halfWidth, ay = axes[1] * halfWidth;     // the particle's x axis
    float bx = axes[2] * halfHeight, by = axes[3] * halfHeight;   // and its y axis
    float s = 1.0f, t = 1.0f;
    GL_TexCoordScale(image, &s, &t);
    float left = p.flip ? s : 0.0f;
    float right = p.flip ? 0.0f : s;
    const DrawVertex quad[4] = {
        {p.x - ax - bx, p.y - ay - by, left, 0.0f, colour[0], colour[1], colour[2], p.alpha},
        {p.x + ax - bx, p.y + ay - by, right, 0.0f, colour[0], colour[1], colour[2], p.alpha},
        {p.x - ax + bx, p.y - ay + by, left, t, colour[0], colour[1], colour[2], p.alpha},
        {p.x + ax + bx, p.y + ay + by, right, t, colour[0], colour[1], colour[2], p.alpha},
    };
    drawLayer.strip(image, quad, 4);
}

PLIXO_GAME_END
