// A fixture for the effect tests: the recording draw layer and generator
// recorder (the generators still run), a camera at
// the origin with both clocks at 10 s, frames of 10 ms, plain gravity, and
// effect textures that look loaded (64 x 64, texture name 100 + slot) so
// the drawing can be read back without a display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "effects/effects.h"
#include "tests/effects/fx_generator_recorder.h"
#include "tests/render/draw_recorder.h"
#include "tests/render/render_test_support.h"

// A particle of the spawn record and the layer it went into.
struct Spawned {
    int32_t layer;
    Particle p;
};

class EffectsTest : public RenderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A particle record at the point as a generator fills it.
    static Particle MakeParticle(int32_t kind, float x, float y, uint32_t lifetime);
    // Moves both clocks forward.
    static void Advance(uint32_t milliseconds);
    // Adds a water trigger with the box and lists it in its column.
    static int32_t AddWater(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax);
    // The recorded strips drawn with the effect texture of a slot.
    static std::vector<DrawCall> StripsOf(int32_t slot);
    // The recorded runs of a generator through the dispatch's table.
    static int32_t CountRuns(const std::string& name);
    // A definition with a cleared effect list and a template of the size.
    static int32_t AddEffectDefinition(const char* name, float width, float height);
    // Reads EFFECT lines into a definition as the entity loader would.
    static void ParseEffects(int32_t def, const std::vector<std::string>& lines);

    // The spawn record: every live particle with the layer it went into,
    // layer by layer in spawn order, the variant kinds (11, 15) counted as
    // the kind a generator asks for (10, 14).
    static std::vector<Spawned> Spawns();
    static std::vector<Explosion> Explosions();
    // The live particles of a kind (variants counted as above).
    static int32_t CountKind(int32_t kind);
    // A floor line of a floor style (-1 none) listed in the block of
    // column 0, where the tests' players stand.
    static int32_t AddFloorLine(float x1, float y1, float x2, float y2, int32_t style);
    // The sound code on the null output with the built-in world samples
    // loaded; PlayedSamples lists the samples started since, in channel
    // order.
    static void StartWorldSounds();
    static std::vector<int32_t> PlayedSamples();
};
