// Particles: three layers of small fragments (smoke, shells, debris, drops,
// gibs, scraps, sparks and glows), their set-up by kind at spawn, their
// motion and ageing, and their drawing.
#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

bool InWater(int32_t water) {
    return G_IsEntityRef(water);
}

bool IsLiquidKind(int32_t kind) {
    return kind >= FX_TEX_LIQUID1 && kind <= FX_TEX_LIQUID3;
}

// Milliseconds left of a record, negative once its end has passed.
float TimeLeft(const Particle& p, uint32_t now) {
    return G_TimeLeft(p.endTime, now);
}

// A lifetime of 0 would divide by nothing: such a record is at its end.
float LifeFraction(const Particle& p, uint32_t now) {
    if (p.duration == 0) {
        return 0.0f;
    }
    return TimeLeft(p, now) / (float)p.duration;
}

// The 200 ms fade-in ramp from the birth of the record.
float FadeInRamp(const Particle& p, uint32_t now) {
    return G_TimeFadeIn(p.endTime - p.duration, now, 200, 200);
}

// Smoke, blood mess, bubbles, blood and glow blobs fade and shrink over
// their whole life.
void AgeRamp(Particle* p, uint32_t now, float dt, float divisor) {
    float f = LifeFraction(*p, now);
    float alpha = f;
    if (p->fadeIn) {
        // Up through the first half of the life and down through the
        // second; the half is at least a millisecond so a short life cannot
        // divide by nothing.
        uint32_t half = p->duration / 2 > 0 ? p->duration / 2 : 1;
        float r = TimeLeft(*p, now);
        alpha = r < (float)half ? r / (float)half : ((float)p->duration - r) / (float)half;
    }
    alpha = G_ClampFloat(alpha * p->baseAlpha, 0.0f, 1.0f);
    if (p->kind == FX_TEX_SMOKE1 && p->colour[0] > 0.0f && p->colour[0] < 1.0f) {
        alpha *= p->colour[0];
    }
    p->alpha = alpha;
    p->size = p->baseSize - f / divisor;
    if (p->kind == FX_TEX_BUBBLE || p->kind == FX_KIND_GLOW) {
        p->vy = fminf(p->vy + dt * 0.005f, 2.0f);
    }
}

// Everything else falls with the theme's gravity.
void AgeFalling(Particle* p, uint32_t now, float dt) {
    float g = G_CurrentTheme().gravity;
    p->vy -= g * (p->kind == FX_TEX_LIQUID3 ? 0.01f : 0.05f) * dt;
    if (p->vy < -3.0f * g) {
        p->vy = -3.0f * g;
    }
    if (p->kind == FX_TEX_LIQUID3) {
        p->alpha = G_TimeFadeOut(p->endTime, now, 0, (int32_t)p->duration);
        if (p->fadeIn) {
            p->alpha *= FadeInRamp(*p, now);
        }
        if (p->baseAlpha != 1.0f) {
            p->alpha = G_ClampFloat(p->alpha * p->baseAlpha, 0.0f, 1.0f);
        }
        return;
    }
    if (p->kind == FX_TEX_PAPER || p->kind == FX_TEX_GRASS) {
        // Scraps flutter: they drift to a stop sideways and sink slowly.
        if (p->vy < 0.0f) {
            float step = 0.001f * dt;
            if (fabsf(p->vx) <= step) {
                p->vx = 0.0f;
            } else {
                p->vx += p->vx > 0.0f ? -step : step;
            }
            p->vy *= 0.2f;
        }
        p->alpha = LifeFraction(*p, now);
        if (p->fadeIn) {
            p->alpha *= FadeInRamp(*p, now);
        }
    }
    if (p->fadeIn) {
        p->alpha = FadeInRamp(*p, now);
    }
    // Full size until the last second, then shrinking to nothing.
    p->size = TimeLeft(*p, now) * p->baseSize / 1000.0f;
}

}  // namespace

int32_t FX_ParticleWater(float x, float y) {
    int32_t column;
    if (numPlayers < 2 && !G_FocusRuns()) {
        // The camera's column, as its visibility block was chosen before
        // the shake moved the camera.
        column = Map_VisColumn((float)(cameraX - fxShakeOffset[0]));
    } else {
        column = Map_VisColumn(x);
    }
    return G_WaterAt({x, y}, column);
}

void FX_SpawnParticle(Particle* p, int32_t layer, float alpha, bool fadeIn) {
    if (layer < 0 || layer >= FX_PARTICLE_LAYERS) {
        return;
    }
    // Particles tied to a water trigger are drawn after the entities.
    if (p->water >= 0 && layer != 0) {
        layer = 2;
    }
    if (!G_TakeWork(WORK_TICK_EFFECTS, 1) || numFxParticles[layer] >= FX_MAX_PARTICLES) {
        return;
    }
    p->fadeIn = fadeIn ? 1 : 0;
    p->duration = p->endTime;
    p->endTime = p->endTime + gameClocks[CLOCK_WORLD];
    p->baseAlpha = alpha;

    int32_t kind = p->kind;
    if (kind == FX_TEX_SMOKE1) {
        p->rotation = (float)FX_Random(180);
    } else if ((kind >= FX_TEX_RUBBLE && kind <= FX_TEX_GLASS) || kind == FX_TEX_BLOODMESS) {
        p->rotation = (float)(FX_Random(60) - 30);
    } else if (kind == FX_TEX_SHELL1 || kind == FX_TEX_SHELL2 || IsLiquidKind(kind) || kind < 0) {
        // The caller's rotation stays.
    } else {
        p->rotation = 0.0f;
    }
    if (kind == FX_TEX_DEBRIS1 || kind == FX_TEX_LIQUID1) {
        p->kind = kind + FX_RandomBit();
    }
    if (p->rotation < 0.0f) {
        p->rotation += 360.0f;
    }

    if (kind == FX_TEX_SMOKE1 || kind == FX_TEX_BUBBLE || kind == FX_TEX_BLOODMESS) {
        p->size = p->baseSize * 0.5f;
    } else if (kind == FX_TEX_BLOOD) {
        p->size = p->baseSize * 0.75f;
    } else {
        p->size = p->baseSize;
    }
    p->alpha = fadeIn ? 0.0f : G_ClampFloat(alpha, 0.0f, 1.0f);
    p->active = 1;
    fxParticles[layer][numFxParticles[layer]++] = *p;
}

Particle FX_UpdateParticle(Particle p) {
    if (sysPaused) {
        return p;
    }
    if (!G_InViewWindow(p.x, p.y)) {
        p.active = 0;
        return p;
    }
    bool inWater = InWater(p.water);
    if (inWater) {
        // Drops end where they enter water, everything else where it
        // leaves it.
        bool wet = InWater(FX_ParticleWater(p.x, p.y));
        if (IsLiquidKind(p.kind) ? wet : !wet) {
            p.active = 0;
            return p;
        }
    }
    uint32_t now = gameClocks[CLOCK_WORLD];
    float dt = (float)sysFrameMs;
    float dx = p.vx * 0.1f * dt;
    float dy = p.vy * 0.1f * dt;
    if (inWater && !(p.kind >= FX_TEX_BUBBLE && p.kind <= FX_TEX_LIQUID3)) {
        dx *= 0.5f;
        dy *= 0.5f;
    }
    p.x += dx + themeWindStep.x;
    p.y += dy + themeWindStep.y;

    switch (p.kind) {
        case FX_TEX_SMOKE1:
        case FX_TEX_BLOODMESS:
            AgeRamp(&p, now, dt, 2.0f);
            break;
        case FX_TEX_BUBBLE:
        case FX_TEX_BLOOD:
        case FX_KIND_GLOW:
            AgeRamp(&p, now, dt, 4.0f);
            break;
        case FX_TEX_LIQUID1:
        case FX_TEX_LIQUID2:
            // Light drops float without gravity.
            p.alpha = G_TimeFadeOut(p.endTime, now, 0, (int32_t)p.duration);
            if (p.fadeIn) {
                p.alpha *= FadeInRamp(p, now);
            }
            break;
        default:
            AgeFalling(&p, now, dt);
            break;
    }
    FX_SpinParticle(&p, dt);
    p.size = G_ClampFloat(p.size, 0.0f, p.baseSize);
    return p;
}

FxSpin FX_SpinOf(int32_t kind) {
    switch (kind) {
        case FX_TEX_SHELL1:
        case FX_TEX_SHELL2:
            return FX_SPIN_SHELL;
        case FX_TEX_SMOKE1:
            return FX_SPIN_SMOKE;
        case FX_TEX_RUBBLE:
        case FX_TEX_DEBRIS1:
        case FX_TEX_DEBRIS2:
        case FX_TEX_GLASS:
            return FX_SPIN_TUMBLE;
        case FX_TEX_GIBS1:
        case FX_TEX_GIBS2:
            return FX_SPIN_FALL;
        case FX_TEX_PAPER:
        case FX_TEX_GRASS:
            return FX_SPIN_FLUTTER;
        default:
            return FX_SPIN_NONE;
    }
}

void FX_DrawParticle(const Particle& p) {
    if (p.kind == FX_KIND_GLOW) {
        FX_DrawParticleGlow(p);
    } else if (p.kind < 0) {
        FX_DrawParticleStreak(p);
    } else {
        FX_DrawParticleSprite(p);
    }
}

void FX_DrawParticleSprite(const Particle& p) {
    const ImageRecord* image = FX_ParticlePicture(p);
    if (!image) {
        return;
    }
    float scale = p.size;
    if (p.kind == FX_TEX_SMOKE1 && p.baseSize > 3.5f) {
        // Big smoke uses the second picture at the first one's apparent size.
        image = &fxTextures[FX_TEX_SMOKE2];
        scale *= fxSmokeScale;
    }
    if (!image->loaded) {
        return;
    }
    float colour[3] = {glWorldColor[0], glWorldColor[1], glWorldColor[2]};
    if (IsLiquidKind(p.kind)) {
        // Bright liquids (lava, glowing slime) shine by themselves.
        bool bright = p.colour[1] > 0.9f || (p.colour[0] > 0.9f && p.colour[1] > 0.0f && p.colour[2] == 0.0f);
        for (int32_t k = 0; k < 3; k++) {
            colour[k] = bright ? p.colour[k] : p.colour[k] * glWorldColor[k];
        }
    } else if (p.kind == FX_TEX_BUBBLE) {
        colour[0] = colour[1] = colour[2] = 1.0f;
    }
    FX_DrawParticleQuad(image, p, scale, colour);
}

void FX_DrawParticleStreak(const Particle& p) {
    drawLayer.blend(true);
    float x = p.x + p.vx;
    float y = p.y + p.vy;
    float length = G_ClampFloat(16.0f * (fabsf(p.vx) + fabsf(p.vy)), 8.0f, 300.0f);
    float width = p.baseSize * 0.1f;
    FX_DrawGlowLine(x, y, p.rotation, length, p.colour, p.alpha, 0.0f, width);
    if (p.kind == FX_KIND_STREAK_BEAM) {
        FX_DrawBeamStrip(x, y, length, p.rotation, 0, p.alpha, 0.0f, width, false, p.colour, 0, 0);
    }
    drawLayer.blend(false);
}

void FX_DrawParticleGlow(const Particle& p) {
    drawLayer.blend(true);
    float x = p.x + 32.0f * sinf(0.01f * (p.x + p.y));
    FX_DrawGlow(x, p.y, p.baseSize, p.colour, p.alpha);
    FX_DrawGlow(x, p.y, p.baseSize * 2.0f, p.colour, p.alpha * 0.3f);
    drawLayer.blend(false);
}

PLIXO_GAME_END
