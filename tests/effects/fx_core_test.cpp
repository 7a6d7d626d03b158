// The effect core both games share: the random picks every effect makes,
// the direction of a beam and the removal from a packed table.
#include <gtest/gtest.h>

#include "effects/effects.h"
#include "tests/support/test_support.h"

namespace {

using EffectCoreTest = EngineTest;

TEST_F(EffectCoreTest, TheRandomHelperGivesNothingForAnEmptyRange) {
    for (int32_t n : {0, -1, -1000}) {
        EXPECT_EQ(FX_Random(n), 0);
    }
    for (int32_t i = 0; i < 200; i++) {
        int32_t value = FX_Random(3);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 3);
    }
}

TEST_F(EffectCoreTest, ABeamPointsFromItsStartToItsEnd) {
    const struct {
        float x1, y1, x2, y2, angle;
    } cases[] = {
        {0.0f, 0.0f, 0.0f, 10.0f, 90.0f},   {0.0f, 10.0f, 0.0f, 0.0f, 270.0f},
        {0.0f, 0.0f, 10.0f, 0.0f, 0.0f},    {10.0f, 0.0f, 0.0f, 0.0f, 180.0f},
        {0.0f, 0.0f, 10.0f, 10.0f, 45.0f * 57.0f / 57.2957795f},
        {10.0f, 10.0f, 0.0f, 0.0f, 180.0f + 45.0f * 57.0f / 57.2957795f},
        {0.0f, 0.0f, 10.0f, -10.0f, 360.0f - 45.0f * 57.0f / 57.2957795f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(FX_BeamAngle(c.x1, c.y1, c.x2, c.y2), c.angle, 1e-3) << c.x2 << "," << c.y2;
    }
}

TEST_F(EffectCoreTest, RemovingARecordKeepsTheOthersInOrder) {
    numFxParticles[1] = 0;
    for (int32_t i = 0; i < 4; i++) {
        Particle p = FX_EmptyParticle();
        p.x = (float)i;
        fxParticles[1][numFxParticles[1]++] = p;
    }
    FX_RemoveParticle(1, 1);
    FX_RemoveParticle(7, 1);
    FX_RemoveParticle(0, 5);
    ASSERT_EQ(numFxParticles[1], 3);
    EXPECT_EQ(fxParticles[1][0].x, 0.0f);
    EXPECT_EQ(fxParticles[1][1].x, 2.0f);
    EXPECT_EQ(fxParticles[1][2].x, 3.0f);
    numFxParticles[1] = 0;
}

}  // namespace
