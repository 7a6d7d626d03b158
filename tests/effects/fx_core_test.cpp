// The effect core both games share: the random picks every effect makes,
// the direction of a beam, the removal from a packed table, the blast
// records a table takes and the spin that keeps a particle within a turn.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "effects/effects.h"
#include "platform/gl/gl.h"
#include "tests/support/test_support.h"

namespace {

using EffectCoreTest = EngineTest;

TEST_F(EffectCoreTest, TheRandomHelperGivesNothingForAnEmptyRange) {
    // A range of 0 or less has no value to pick from, so the answer is 0 and callers need no check
    // of their own.
    for (int32_t n : {0, -1, -1000}) {
        EXPECT_EQ(FX_Random(n), 0);
    }
    // The picks are random, so the ranges are sampled, not proven. FX_Random leaves its limit out,
    // while FX_RandomBetween may return both of its bounds.
    for (int32_t i = 0; i < 200; i++) {
        int32_t value = FX_Random(3);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 3);
        int32_t between = FX_RandomBetween(7, 9);
        EXPECT_GE(between, 7);
        EXPECT_LE(between, 9);
    }
    EXPECT_EQ(FX_RandomBetween(5, 5), 5);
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
    // The tables are global: the count is cleared here to start from slot 0 and again at the end
    // to leave nothing behind.
    numFxParticles[1] = 0;
    for (int32_t i = 0; i < 4; i++) {
        Particle p = FX_EmptyParticle();
        p.x = (float)i;
        fxParticles[1][numFxParticles[1]++] = p;
    }
    FX_RemoveParticle(1, 1);
    // This call and the next name a record or a layer that does not exist, and must leave the
    // remaining three records alone.
    FX_RemoveParticle(7, 1);
    FX_RemoveParticle(0, 5);
    ASSERT_EQ(numFxParticles[1], 3);
    EXPECT_EQ(fxParticles[1][0].x, 0.0f);
    // The gap is closed by moving the later records down. Filling it with the last record would
    // give 0, 3, 2 and change the order.
    EXPECT_EQ(fxParticles[1][1].x, 2.0f);
    EXPECT_EQ(fxParticles[1][2].x, 3.0f);
    numFxParticles[1] = 0;
}

TEST_F(EffectCoreTest, ABlastAtNoFinitePlaceOrOfNoFiniteSizeIsRefused) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float x, y, size;
        int32_t added;
    } cases[] = {
        {nan, 0.0f, 1.0f, 0}, {0.0f, inf, 1.0f, 0}, {-inf, 0.0f, 1.0f, 0},
        {0.0f, 0.0f, nan, 0}, {0.0f, 0.0f, inf, 0}, {5.0f, 6.0f, 2.0f, 1},
    };
    for (const auto& c : cases) {
        numFxExplosions = 0;
        Explosion e = {};
        e.x = c.x;
        e.y = c.y;
        e.size = c.size;
        e.endTime = 300;
        FX_AddExplosion(e, false, 0);
        EXPECT_EQ(numFxExplosions, c.added) << c.x << " " << c.y << " " << c.size;
    }
    // Only the last row is accepted, so slot 0 holds its blast; a new row after it would have to
    // keep that true.
    EXPECT_EQ(fxExplosions[0].duration, 300u);
    numFxExplosions = 0;
}

TEST_F(EffectCoreTest, ASpinningPieceStaysWithinOneTurnHoweverFarItTurns) {
    GL_BuildRotationTable();
    const struct {
        float rotation, dt;
        uint8_t flip;
    } cases[] = {
        {77.0f, 1.0e5f, 0},   // many turns back
        {77.0f, 1.0e5f, 1},   // many turns forward
        {359.0f, 20.0f, 1},   // just past one turn
        {std::numeric_limits<float>::quiet_NaN(), 10.0f, 0},
    };
    // The first row turns back by 10000 degrees, from 77 to -9923, which is 157 within a turn;
    // adding 360 once would not do. NaN fails every comparison, so a plain range check would let
    // it through.
    for (const auto& c : cases) {
        Particle p = FX_EmptyParticle();
        p.kind = FX_TEX_RUBBLE;
        p.rotation = c.rotation;
        p.flip = c.flip;
        FX_SpinParticle(&p, c.dt);
        EXPECT_TRUE(std::isfinite(p.rotation)) << c.rotation << " " << c.dt;
        EXPECT_GE(p.rotation, 0.0f) << c.rotation << " " << c.dt;
        EXPECT_LT(p.rotation, 360.0f) << c.rotation << " " << c.dt;
    }
    // A tumbling piece turns back by a tenth of a degree a millisecond.
    Particle p = FX_EmptyParticle();
    p.kind = FX_TEX_RUBBLE;
    p.rotation = 10.0f;
    FX_SpinParticle(&p, 50.0f);
    // 50 ms at 0.1 degrees each take 5 from 10.
    EXPECT_FLOAT_EQ(p.rotation, 5.0f);
}

}  // namespace
