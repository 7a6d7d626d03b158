// The effect tables both games draw from, the random picks every effect
// makes, the packed-table removals, the direction of a beam and the light
// screen shake and the white screen flash.
#include <cmath>

#include "effects/effects.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

ImageRecord fxTextures[FX_NUM_TEXTURES];
Particle fxParticles[FX_PARTICLE_LAYERS][FX_MAX_PARTICLES];
int32_t numFxParticles[FX_PARTICLE_LAYERS] = {0, 0, 0};
Explosion fxExplosions[FX_MAX_EXPLOSIONS];
int32_t numFxExplosions = 0;
Beam fxBeams[FX_MAX_BEAMS];
int32_t numFxBeams = 0;

int32_t FX_Random(int32_t n) {
    // The runtime's value modulo n; a range of nothing gives 0 instead of a
    // division by zero or a negative pick.
    if (n <= 0) {
        return 0;
    }
    return OS_Random() % n;
}

int32_t FX_RandomBit() {
    return OS_Random() & 1;
}

Particle FX_EmptyParticle() {
    Particle p = {};
    p.kind = FX_KIND_STREAK;
    p.water = -1;
    return p;
}

void FX_RemoveParticle(int32_t index, int32_t layer) {
    if (layer < 0 || layer >= FX_PARTICLE_LAYERS || index < 0 || index >= numFxParticles[layer]) {
        return;
    }
    Particle* records = fxParticles[layer];
    for (int32_t i = index; i < numFxParticles[layer] - 1; i++) {
        records[i] = records[i + 1];
    }
    numFxParticles[layer]--;
}

void FX_RemoveExplosion(int32_t index) {
    if (index < 0 || index >= numFxExplosions) {
        return;
    }
    for (int32_t i = index; i < numFxExplosions - 1; i++) {
        fxExplosions[i] = fxExplosions[i + 1];
    }
    numFxExplosions--;
}

void FX_RemoveBeam(int32_t index) {
    if (index < 0 || index >= numFxBeams) {
        return;
    }
    for (int32_t i = index; i < numFxBeams - 1; i++) {
        fxBeams[i] = fxBeams[i + 1];
    }
    numFxBeams--;
}

float FX_BeamAngle(float x1, float y1, float x2, float y2) {
    float angle;
    if (x1 == x2) {
        angle = y1 > y2 ? -90.0f : 90.0f;
    } else {
        // The slope's angle as the linedefs measure it.
        angle = y1 == y2 ? 0.0f : atanf((y1 - y2) / (x1 - x2)) * 57.0f;
        if (x1 > x2) {
            angle += 180.0f;
        }
    }
    if (!std::isfinite(angle)) {
        return 0.0f;
    }
    return angle - floorf(angle / 360.0f) * 360.0f;
}

void FX_AddScreenFlash(float amount) {
    if (sysPromo >= 2) {
        return;
    }
    fxScreenFlash = G_ClampFloat(fxScreenFlash + amount * 0.3f, 0.0f, 2.0f);
}

void FX_ShakeLight(float amount) {
    if (sysPromo >= 2) {
        return;
    }
    float* shake = FX_LightShakeLevel();
    *shake = G_ClampFloat(*shake + amount * 0.1f, 0.0f, 2.0f);
}

PLIXO_GAME_END
