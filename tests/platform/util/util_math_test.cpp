#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "frontend/seq.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/util/util.h"
#include "tests/support/test_support.h"
#include "world/map.h"

TEST(UtilMath, ClampsAndFlips) {
    EXPECT_EQ(G_ClampInt(-5, 0, 10), 0);
    EXPECT_EQ(G_ClampInt(15, 0, 10), 10);
    EXPECT_EQ(G_ClampInt(7, 0, 10), 7);
    EXPECT_FLOAT_EQ(G_ClampFloat(-0.5f, 0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(G_ClampFloat(1.5f, 0.0f, 1.0f), 1.0f);
    // A minimum above the maximum: a value below it takes the minimum.
    EXPECT_EQ(G_ClampInt(5, 8, 2), 8);
    EXPECT_FLOAT_EQ(G_ClampFloat(5.0f, 8.0f, 2.0f), 8.0f);
    EXPECT_EQ(G_FlipInt(4, true), -4);
    EXPECT_FLOAT_EQ(G_FlipFloat(4.0f, false), 4.0f);
    EXPECT_FLOAT_EQ(G_AbsDiff(2.0f, 5.5f), 3.5f);
    // Sums of numbers from files saturate instead of wrapping.
    EXPECT_EQ(G_ClampInt32((int64_t)INT32_MAX + 1), INT32_MAX);
    EXPECT_EQ(G_ClampInt32((int64_t)INT32_MIN - 5), INT32_MIN);
    EXPECT_EQ(G_ClampInt32(-42), -42);
}

// A step against a body of half-width 10 around 100: into it from outside
// ends at the near side, deeper from inside goes back to where it started,
// and out of it, or past it without entering, is free.
TEST(UtilMath, StopAtSpanSideHoldsAStepOutsideTheSpan) {
    struct Case {
        float before, to;
        bool stopped;
        float x;
    };
    const Case cases[] = {
        {80.0f, 95.0f, true, 90.0f},    {120.0f, 104.0f, true, 110.0f}, {80.0f, 100.0f, true, 90.0f},
        {95.0f, 98.0f, true, 95.0f},    {95.0f, 92.0f, false, 92.0f},   {80.0f, 89.0f, false, 89.0f},
        {80.0f, 130.0f, false, 130.0f}, {105.0f, 105.0f, false, 105.0f},
    };
    for (const Case& c : cases) {
        float x = c.to;
        EXPECT_EQ(G_StopAtSpanSide(c.before, &x, 100.0f, 10.0f), c.stopped) << c.before << " to " << c.to;
        EXPECT_FLOAT_EQ(x, c.x) << c.before << " to " << c.to;
    }
}

TEST(UtilMath, RandomIntCoversZeroToNInclusive) {
    OS_SeedRandom(99);
    EXPECT_EQ(G_RandomInt(0), 0);
    std::set<int> seen;
    for (int i = 0; i < 2000; i++) {
        int value = G_RandomInt(3);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 4u);
    // The largest range a definition can name (a random frame count) is no
    // overflow.
    for (int i = 0; i < 20; i++) {
        ASSERT_GE(G_RandomInt(INT32_MAX), 0);
    }
}

TEST(UtilMath, NextPowerOfTwo) {
    const int cases[][3] = {{64, 1, 64}, {65, 1, 128}, {3, 16, 16}, {1, 1, 1}, {800, 256, 1024}, {600, 256, 1024}};
    for (const auto& c : cases) {
        EXPECT_EQ(G_NextPowerOfTwo(c[0], c[1]), c[2]) << c[0] << ", " << c[1];
    }
}

TEST(UtilMath, Distances) {
    EXPECT_FLOAT_EQ(G_Distance(0, 0, 3, 4), 5.0f);
    // Perpendicular foot on the segment, beyond an end, and a segment of
    // zero length.
    EXPECT_FLOAT_EQ(G_DistanceToSegment(5, 3, 0, 0, 10, 0), 3.0f);
    EXPECT_FLOAT_EQ(G_DistanceToSegment(12, 0, 0, 0, 10, 0), 10000.0f);
    EXPECT_FLOAT_EQ(G_DistanceToSegment(2, 2, 1, 1, 1, 1), 10000.0f);
    // Inside, beside a side, diagonally outside a corner.
    EXPECT_FLOAT_EQ(G_DistanceToBox(5, 5, 0, 0, 10, 10), 0.0f);
    EXPECT_FLOAT_EQ(G_DistanceToBox(5, 13, 0, 0, 10, 10), 3.0f);
    EXPECT_FLOAT_EQ(G_DistanceToBox(-2, 4, 0, 0, 10, 10), 2.0f);
    EXPECT_FLOAT_EQ(G_DistanceToBox(13, 14, 0, 0, 10, 10), 5.0f);
}

TEST(UtilMath, SetColorClampsEachComponent) {
    float colour[3];
    G_SetColor(colour, -1.0f, 0.25f, 3.0f);
    EXPECT_FLOAT_EQ(colour[0], 0.0f);
    EXPECT_FLOAT_EQ(colour[1], 0.25f);
    EXPECT_FLOAT_EQ(colour[2], 1.0f);
}

TEST(UtilMath, TimeRamps) {
    seqActive = 0;
    // Unset stamps: fully in, fully out.
    EXPECT_FLOAT_EQ(G_TimeFadeIn(400, 1000, 0, 100), 1.0f);
    EXPECT_FLOAT_EQ(G_TimeFadeOut(400, 1000, 0, 100), 0.0f);
    // Rising over the last 100 ms before t + delay.
    EXPECT_FLOAT_EQ(G_TimeFadeIn(1000, 1150, 200, 100), 0.5f);
    EXPECT_FLOAT_EQ(G_TimeFadeIn(1000, 1050, 200, 100), 0.0f);
    EXPECT_FLOAT_EQ(G_TimeFadeIn(1000, 1200, 200, 100), 1.0f);
    // Falling over the last 100 ms before t - delay.
    EXPECT_FLOAT_EQ(G_TimeFadeOut(2000, 1850, 100, 100), 0.5f);
    EXPECT_FLOAT_EQ(G_TimeFadeOut(2000, 1500, 100, 100), 1.0f);
    EXPECT_FLOAT_EQ(G_TimeFadeOut(2000, 1900, 100, 100), 0.0f);
    // A length of 0 or less is a step.
    EXPECT_FLOAT_EQ(G_TimeFadeIn(1000, 1100, 200, 0), 0.0f);
    EXPECT_FLOAT_EQ(G_TimeFadeIn(1000, 1300, 200, 0), 1.0f);
    EXPECT_FLOAT_EQ(G_TimeFadeOut(2000, 1800, 100, -5), 1.0f);
    // While a sequence plays, stamps count from 11 ms.
    seqActive = 1;
    EXPECT_FLOAT_EQ(G_TimeFadeIn(400, 350, 0, 100), 0.5f);
    EXPECT_FLOAT_EQ(G_TimeFadeIn(10, 5, 100, 100), 1.0f);
    seqActive = 0;
    // Stamps compare across the wrap of the millisecond clock.
    EXPECT_TRUE(G_TimeAhead(1001, 1000));
    EXPECT_FALSE(G_TimeAhead(1000, 1000));
    EXPECT_FALSE(G_TimeAhead(999, 1000));
    EXPECT_TRUE(G_TimeAhead(5, 0xFFFFFFF0u));
    EXPECT_FLOAT_EQ(G_TimeLeft(1250, 1000), 250.0f);
    EXPECT_FLOAT_EQ(G_TimeLeft(0, 4000000000u), -4000000000.0f);
}

TEST(UtilMath, RotationTableHoldsBothDirections) {
    GL_BuildRotationTable();
    const float expected[][5] = {
        {0, 1, 0, 0, 1},
        {9000, 0, 1, -1, 0},
        {18000, -1, 0, 0, -1},
        {36000, 1, 0, 0, 1},
    };
    for (const auto& row : expected) {
        const float* entry = glSinCosTable[(int)row[0]];
        for (int i = 0; i < 4; i++) {
            EXPECT_NEAR(entry[i], row[i + 1], 1e-4) << "entry " << row[0] << " value " << i;
        }
    }
    EXPECT_EQ(G_AngleIndex(-90.0f), 27000);
    EXPECT_EQ(G_AngleIndex(450.0f), 9000);
    // Angles that name no direction point to direction 0; huge ones stay
    // inside the table.
    const float odd[] = {NAN, INFINITY, -INFINITY, 3e38f, -3e38f};
    for (float angle : odd) {
        int32_t index = G_AngleIndex(angle);
        EXPECT_GE(index, 0) << angle;
        EXPECT_LT(index, GL_SINCOS_ENTRIES) << angle;
    }
    EXPECT_EQ(G_AngleIndex(NAN), 0);
    EXPECT_EQ(G_AngleIndex(INFINITY), 0);
    EXPECT_EQ(G_AngleIndex(-INFINITY), 0);
}

TEST(UtilMath, FloatToIntTruncatesWithinTheRange) {
    struct Case {
        float value;
        int32_t expected;
    };
    const Case cases[] = {
        {2.9f, 2},
        {-2.9f, -2},
        {0.0f, 0},
        {NAN, 0},
        {INFINITY, INT32_MAX},
        {-INFINITY, INT32_MIN},
        {2147483648.0f, INT32_MAX},
        {-2147483648.0f, INT32_MIN},
        {3e38f, INT32_MAX},
        {-3e38f, INT32_MIN},
        {2147483520.0f, 2147483520},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(G_FloatToInt(c.value), c.expected) << c.value;
    }
}

TEST(UtilMath, MoveByAngle) {
    GL_BuildRotationTable();
    Vec2 p = {10, 10};
    G_MoveByAngle(&p, 0.0f, 5.0f, 2.0f, true);
    EXPECT_FLOAT_EQ(p.x, 5.0f);
    EXPECT_FLOAT_EQ(p.y, 12.0f);
    p = {0, 0};
    // Angle 90: forward points along y, the side along -x.
    G_MoveByAngle(&p, 90.0f, 4.0f, 3.0f, false);
    EXPECT_NEAR(p.x, -3.0f, 1e-4);
    EXPECT_NEAR(p.y, 4.0f, 1e-4);
}

TEST(UtilMath, MakeLinedefOrdersEndsAndUsesTheFactor57) {
    Linedef line;
    Map_MakeLinedef(&line, 10, 10, 0, 0, true);
    EXPECT_FLOAT_EQ(line.x1, 0.0f);
    EXPECT_FLOAT_EQ(line.y2, 10.0f);
    EXPECT_FLOAT_EQ(line.slope, 1.0f);
    // The line's height goes on past its ends.
    Map_MakeLinedef(&line, 0, 4, 8, 0, false);
    EXPECT_FLOAT_EQ(Map_LineYAt(line, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Map_LineYAt(line, 12.0f), -2.0f);
    Map_MakeLinedef(&line, 10, 10, 0, 0, true);
    EXPECT_NEAR(line.angle, 44.77f, 0.01f);
    EXPECT_EQ(line.vertical, 0);

    Map_MakeLinedef(&line, 5, 20, 5, 2, true);
    EXPECT_EQ(line.vertical, 1);
    EXPECT_FLOAT_EQ(line.y1, 2.0f);
    EXPECT_FLOAT_EQ(line.slope, 0.0f);
    EXPECT_FLOAT_EQ(line.angle, 90.0f);

    line.angle = 123.0f;
    line.open = 1;
    Map_MakeLinedef(&line, 0, 0, 10, 0, false);
    EXPECT_FLOAT_EQ(line.angle, 123.0f);
    EXPECT_EQ(line.open, 0);
}

TEST(UtilMath, ReferencesAndLinks) {
    EXPECT_TRUE(G_IsEntityRef(0));
    EXPECT_TRUE(G_IsEntityRef(-2));
    EXPECT_FALSE(G_IsEntityRef(-1));
    EXPECT_FALSE(G_IsEntityRef(-3));
    EXPECT_EQ(G_TriggerLinkTarget(-5), 4);
    EXPECT_EQ(G_TriggerLinkTarget(-1), 0);
    EXPECT_EQ(G_TriggerLinkTarget(3), 2);
    EXPECT_EQ(G_TriggerLinkTarget(1), 0);
    EXPECT_EQ(G_TriggerLinkTarget(0), -1);
}

TEST(UtilMath, VisColumnClampsToTheBlocks) {
    mapLeft = -100.0f;
    seqActive = 0;
    EXPECT_EQ(Map_VisColumn(-100.0f), 0);
    EXPECT_EQ(Map_VisColumn(99.0f), 0);
    EXPECT_EQ(Map_VisColumn(100.0f), 1);
    EXPECT_EQ(Map_VisColumn(-5000.0f), 0);
    EXPECT_EQ(Map_VisColumn(1e12f), 127);
    seqActive = 1;
    EXPECT_EQ(Map_VisColumn(1000.0f), 0);
    seqActive = 0;
    mapLeft = 0.0f;
}

TEST(UtilMath, PolygonPointsCountHiddenPolygonsWithinTheTable) {
    MapPolygon p = {};
    const int32_t cases[][2] = {
        {5, 5},
        {-5, 5},
        {0, 0},
        {MAP_MAX_POLYGON_POINTS + 3, MAP_MAX_POLYGON_POINTS},
        {-MAP_MAX_POLYGON_POINTS - 3, MAP_MAX_POLYGON_POINTS},
        {INT32_MIN, MAP_MAX_POLYGON_POINTS},
    };
    for (const auto& c : cases) {
        p.numPoints = c[0];
        EXPECT_EQ(Map_PolygonPoints(p), c[1]) << c[0];
    }
}
