// A first-game emitter test: empty particle, explosion, beam and flash
// tables, a camera over (400, 300), a theme without gravity or water, and
// counters over what the emitters spawned.
#pragma once

#include <cstdint>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/first/render/render_fixture.h"
#include "world/map.h"
#include "world/theme.h"

class FirstEmitterTest : public FirstRenderTest {
protected:
    void SetUp() override {
        FirstRenderTest::SetUp();
        GL_BuildRotationTable();
        FX_ClearParticles();
        numFxFlashes = 0;
        numFxLights = 0;
        gameClocks[CLOCK_WORLD] = 10000;
        gameClocks[CLOCK_REAL] = 10000;
        sysFrameMs = 10;
        sysPromo = 0;
        cameraX = 400;
        cameraY = 300;
        numThemes = 1;
        themeCurrent = 0;
        themes[0].environment = ENV_NONE;
        themes[0].gravity = 0.0f;
        players[0].visColumn = -1;
        numMapTriggers = 0;
        fxScreenFlash = 0.0f;
        fxShake = 0.0f;
        for (ImageRecord& image : fxTextures) {
            image.width = 16;
            image.height = 16;
        }
    }

    // A water trigger over the box; the look-ups search every trigger.
    static int32_t Water(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax) {
        int32_t k = numMapTriggers++;
        Trigger& t = mapTriggers[k];
        t = {};
        t.type = TRIGGER_WATER;
        t.object = -1;
        t.xMin = xMin;
        t.yMin = yMin;
        t.xMax = xMax;
        t.yMax = yMax;
        t.width = xMax - xMin;
        t.height = yMax - yMin;
        t.centerX = (float)(xMin + xMax) / 2.0f;
        t.centerY = (float)(yMin + yMax) / 2.0f;
        return k;
    }

    // Particles of a kind over all layers (every kind for -100).
    static int32_t Count(int32_t kind = -100) {
        int32_t n = 0;
        for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
            for (int32_t i = 0; i < numFxParticles[layer]; i++) {
                if (kind == -100 || fxParticles[layer][i].kind == kind) {
                    n++;
                }
            }
        }
        return n;
    }

    static int32_t Total() {
        return numFxParticles[0] + numFxParticles[1] + numFxParticles[2];
    }
};
