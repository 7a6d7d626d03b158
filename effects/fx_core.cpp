// The effect tables both games draw from, the random picks every effect
// makes, the packed-table removals, the explosion and beam records (added,
// and a beam aged and ended with its impact), the direction of a beam, the
// light screen shake and the white screen flash.
#include <cmath>

#include "effects/effects.h"
#include "game/game.h"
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

int32_t FX_RandomBetween(int32_t low, int32_t high) {
    return low + FX_Random(high - low + 1);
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

void FX_AddExplosion(const Explosion& tmpl, bool plasma, uint8_t shockwave) {
    // Every blast asked for takes its piece of the tick's pool, kept or not.
    if (!G_TakeWork(WORK_TICK_EFFECTS, 1) || numFxExplosions < 0 || numFxExplosions >= FX_MAX_EXPLOSIONS) {
        return;
    }
    // A blast at no finite place or of no finite size shows nowhere.
    if (!std::isfinite(tmpl.x) || !std::isfinite(tmpl.y) || !std::isfinite(tmpl.size)) {
        return;
    }
    Explosion e = tmpl;
    e.scale = 0.5f;
    e.fade = 1.0f;
    e.baseRotation = FX_Random(359);
    e.duration = tmpl.endTime < 100 ? 100 : (tmpl.endTime > 10000 ? 10000 : tmpl.endTime);
    e.endTime = e.duration + gameClocks[CLOCK_WORLD];
    e.active = 1;
    e.shockwave = shockwave;
    if (plasma) {
        G_SetColor(e.colour, 0.0f, 1.0f, 1.0f);
        e.texture = 1;
    } else if (!tmpl.glowSprite) {
        G_SetColor(e.colour, 1.0f, 0.85f, 0.0f);
        e.texture = 0;
    } else {
        e.texture = 1;
    }
    fxExplosions[numFxExplosions++] = e;
}

void FX_AddBeam(float x1, float y1, float x2, float y2, float impactAngle, int32_t impactMaterial, float r,
                float g, float b, float width, int32_t mode, int32_t time) {
    // The table guards itself: a caller that forgot the limit loses its
    // beam instead of writing past the table.
    if (!G_TakeWork(WORK_TICK_EFFECTS, 1) || numFxBeams < 0 || numFxBeams >= FX_MAX_BEAMS) {
        return;
    }
    Beam beam = {};
    beam.angle = FX_BeamAngle(x1, y1, x2, y2);
    beam.length = G_Distance(x1, y1, x2, y2);
    // A negative time is no time: such a beam ends at its first update.
    // A tracer lasts as long as its head takes to travel 450 units a time.
    float lifetime = mode == FX_BEAM_TRACER ? beam.length / 450.0f * (float)time : (float)time;
    int32_t duration = G_FloatToInt(lifetime);
    beam.duration = duration > 0 ? (uint32_t)duration : 0;
    beam.active = 1;
    beam.endTime = gameClocks[CLOCK_WORLD] + beam.duration;
    beam.fade = 1.0f;
    G_SetColor(beam.colour, r, g, b);
    beam.width = width;
    beam.x1 = G_FloatToInt(x1);
    beam.y1 = G_FloatToInt(y1);
    beam.x2 = G_FloatToInt(x2);
    beam.y2 = G_FloatToInt(y2);
    beam.mode = mode;
    beam.impactAngle = impactAngle;
    beam.impactMaterial = impactMaterial;
    fxBeams[numFxBeams++] = beam;
}

void FX_UpdateBeam(int32_t index) {
    if (index < 0 || index >= numFxBeams || !fxBeams[index].active) {
        return;
    }
    Beam& beam = fxBeams[index];
    uint32_t now = gameClocks[CLOCK_WORLD];
    if (beam.endTime > now) {
        beam.fade = FX_BeamFade(beam, now);
        return;
    }
    beam.active = 0;
    if (beam.impactMaterial >= 0) {
        FX_SurfaceImpact(-1, (float)beam.x2, (float)beam.y2, beam.impactAngle, beam.impactMaterial,
                         beam.x1 > beam.x2);
    }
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
