// The first game's particles: three layers of sprites and glow streaks,
// their set-up at spawn, their motion, fading and spin by kind, and their
// drawing. A particle advances only while its layer is drawn.
#include <cmath>

#include "effects/effects.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

bool IsDropKind(int32_t kind) {
    return kind >= FX_TEX_WATER && kind <= FX_TEX_WATER_LAVA;
}

// Smoke and blood mess grow by half their size over their life; bubbles
// and blood by a quarter. 0 for every other kind.
float FadeDivisor(int32_t kind) {
    switch (kind) {
    case FX_TEX_SMOKE:
    case FX_TEX_BLOODMESS:
        return 2.0f;
    case FX_TEX_BUBBLE:
    case FX_TEX_BLOOD:
        return 4.0f;
    default:
        return 0.0f;
    }
}

// The remaining fraction of the life; a lifetime of 0 is at its end.
float LifeFraction(float left, uint32_t duration) {
    return duration > 0 ? left / (float)duration : 0.0f;
}

void AgeFading(Particle* p, float left, float ms, float divisor) {
    float fraction = LifeFraction(left, p->duration);
    float a = fraction;
    if (p->fadeIn) {
        float half = (float)p->duration * 0.5f;
        if (half > 0.0f) {
            a = left >= half ? ((float)p->duration - left) / half : left / half;
        }
    }
    p->alpha = G_ClampFloat(a * p->baseAlpha, 0.0f, 1.0f);
    p->size = p->baseSize - fraction / divisor;
    if (p->kind == FX_TEX_BUBBLE) {
        p->vy = fminf(p->vy + ms * 0.005f, 2.0f);
    }
}

void AgeFalling(Particle* p, float left, float ms) {
    float g = G_CurrentTheme().gravity;
    p->vy -= g * 0.05f * ms;
    // Without gravity nothing falls, and a thrown piece keeps its speed.
    if (g > 0.0f && p->vy < -2.0f * g) {
        p->vy = -2.0f * g;
    }
    if (p->kind == FX_TEX_PAPER) {
        if (p->vy < 0.0f) {
            // Paper flutters: it stops drifting sideways and sinks slowly.
            float step = 0.001f * ms;
            p->vx = fabsf(p->vx) <= step ? 0.0f : p->vx - copysignf(step, p->vx);
            p->vy *= 0.2f;
        }
        p->alpha = LifeFraction(left, p->duration);
    }
    p->size = left * p->baseSize / 1000.0f;
}

void DrawGlowStreak(const Particle& p) {
    drawLayer.blend(true);
    float length = G_ClampFloat((fabsf(p.vx) + fabsf(p.vy)) * 16.0f, 8.0f, 300.0f);
    FX_DrawGlowLine(p.x + p.vx, p.y + p.vy, p.rotation, length, p.colour, p.alpha, 0.0f, p.baseSize * 0.1f);
    drawLayer.blend(false);
}

}  // namespace

void FX_SpawnParticle(Particle* p, int32_t layer, float alpha, bool fadeIn) {
    if (!p || layer < 0 || layer >= FX_PARTICLE_LAYERS) {
        return;
    }
    // A particle thrown from nowhere or at no finite speed shows nowhere.
    if (!std::isfinite(p->x) || !std::isfinite(p->y) || !std::isfinite(p->vx) || !std::isfinite(p->vy) ||
        !std::isfinite(p->baseSize)) {
        return;
    }
    // Particles in a liquid stay under its surface.
    if (p->water >= 0 && layer != 0) {
        layer = 2;
    }
    if (!G_TakeWork(WORK_TICK_EFFECTS, 1) || numFxParticles[layer] >= FX_MAX_PARTICLES) {
        return;
    }
    Particle q = *p;
    q.fadeIn = fadeIn ? 1 : 0;
    q.duration = p->endTime;
    q.endTime = q.duration + gameClocks[CLOCK_WORLD];
    q.baseAlpha = alpha;
    switch (q.kind) {
    case FX_TEX_SMOKE:
        q.rotation = (float)FX_Random(180);
        break;
    case FX_TEX_RUBBLE:
    case FX_TEX_DEBRIS:
    case FX_TEX_GLASS:
    case FX_TEX_BLOODMESS:
        q.rotation = (float)(FX_Random(60) - 30);
        break;
    case FX_TEX_SHELL1:
    case FX_TEX_SHELL2:
        break;
    default:
        if (q.kind >= 0) {
            q.rotation = 0.0f;
        }
        break;
    }
    if (q.rotation < 0.0f) {
        q.rotation += 360.0f;
    }
    if (q.kind == FX_TEX_SMOKE || q.kind == FX_TEX_BUBBLE || q.kind == FX_TEX_BLOODMESS) {
        q.size = q.baseSize * 0.5f;
    } else if (q.kind == FX_TEX_BLOOD) {
        q.size = q.baseSize * 0.75f;
    } else if (IsDropKind(q.kind)) {
        q.size = G_ClampFloat((float)q.duration * q.baseSize / 1000.0f, 0.0f, 1.0f);
    } else {
        q.size = q.baseSize;
    }
    q.alpha = fadeIn ? 0.0f : G_ClampFloat(alpha, 0.0f, 1.0f);
    q.active = 1;
    fxParticles[layer][numFxParticles[layer]++] = q;
}

Particle FX_UpdateParticle(Particle p) {
    uint32_t now = gameClocks[CLOCK_WORLD];
    float ms = (float)sysFrameMs;
    if (p.endTime <= now || !G_InViewWindow(p.x, p.y)) {
        p.active = 0;
        return p;
    }
    float left = (float)(p.endTime - now);
    bool inLiquid = G_IsEntityRef(p.water);
    if (inLiquid) {
        bool wet = G_IsEntityRef(G_WaterAt(Vec2{p.x, p.y}, players[0].visColumn));
        // Drops die falling back in, everything else leaving the water.
        if (IsDropKind(p.kind) ? wet : !wet) {
            p.active = 0;
            return p;
        }
    }
    float dx = p.vx * 0.1f * ms, dy = p.vy * 0.1f * ms;
    bool dropOrBubble = p.kind >= FX_TEX_BUBBLE && p.kind <= FX_TEX_WATER_LAVA;
    if (inLiquid && !dropOrBubble) {
        dx *= 0.5f;
        dy *= 0.5f;
    }
    p.x += dx;
    p.y += dy;
    float divisor = FadeDivisor(p.kind);
    if (p.kind < 0) {
        p.alpha = LifeFraction(left, p.duration);
        return p;
    }
    if (divisor > 0.0f) {
        AgeFading(&p, left, ms, divisor);
    } else {
        AgeFalling(&p, left, ms);
    }
    FX_SpinParticle(&p, ms);
    p.size = G_ClampFloat(p.size, 0.0f, p.baseSize);
    return p;
}

void FX_DrawParticle(const Particle& p) {
    // The untextured kinds are all glow streaks here.
    if (p.kind >= 0) {
        FX_DrawParticleSprite(p);
        return;
    }
    DrawGlowStreak(p);
}

void FX_DrawParticleSprite(const Particle& p) {
    const ImageRecord* image = FX_ParticlePicture(p);
    if (!image) {
        return;
    }
    static const float kWhite[3] = {1.0f, 1.0f, 1.0f};
    const float* colour = p.kind >= FX_TEX_BUBBLE && p.kind <= FX_TEX_WATER_LAVA ? kWhite : glWorldColor;
    FX_DrawParticleQuad(image, p, p.size, colour);
}

FxSpin FX_SpinOf(int32_t kind) {
    switch (kind) {
    case FX_TEX_SHELL1:
    case FX_TEX_SHELL2:
        return FX_SPIN_SHELL;
    case FX_TEX_SMOKE:
        return FX_SPIN_SMOKE;
    case FX_TEX_RUBBLE:
    case FX_TEX_DEBRIS:
    case FX_TEX_GLASS:
        return FX_SPIN_TUMBLE;
    case FX_TEX_WATER:
    case FX_TEX_WATER_TOXIC:
    case FX_TEX_WATER_TANK:
    case FX_TEX_WATER_LAVA:
    case FX_TEX_GIBS1:
    case FX_TEX_GIBS2:
        return FX_SPIN_FALL;
    case FX_TEX_PAPER:
        return FX_SPIN_FLUTTER;
    default:
        return FX_SPIN_NONE;
    }
}

PLIXO_GAME_END
