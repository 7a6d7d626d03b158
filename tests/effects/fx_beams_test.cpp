// Beams: lifetimes and angles, the table limit, the impact at the end of
// a beam that carries a material, the strips of each mode, and the shared
// scrolling band.
#include <cmath>

#include "effects/effects.h"
#include "game/game.h"
#include "tests/effects/fx_test_support.h"

namespace {

using BeamTest = EffectsTest;

// Leaves only the end points, mode, time and material to the caller, so a case varies just what it
// checks. The default material of -1 stands for a beam that hits nothing when it ends.
void AddPlainBeam(float x1, float y1, float x2, float y2, int32_t mode, int32_t time, int32_t material = -1) {
    FX_AddBeam(x1, y1, x2, y2, 45.0f, material, 1.0f, 1.0f, 1.0f, 0.1f, mode, time);
}

// In mode -1 the time given is scaled by the length: 900 units turn 80 into 160, and 10 units, a
// ninetieth of that, come to 1.78 and are cut to 1. Modes 1 and 4 take the time as given, except
// that a negative one becomes 0 and cannot wrap in the unsigned duration.
TEST_F(BeamTest, TracerLifetimeFollowsTheLength) {
    struct Case {
        float length;
        int32_t mode, time;
        uint32_t duration;
    } cases[] = {{900.0f, -1, 80, 160}, {10.0f, -1, 80, 1}, {900.0f, 1, 200, 200}, {50.0f, 4, -30, 0}};
    for (const Case& c : cases) {
        // Empties the beam table too; without it the second case would find two beams and read the
        // first one's record.
        FX_ClearParticles();
        AddPlainBeam(0.0f, 0.0f, c.length, 0.0f, c.mode, c.time);
        ASSERT_EQ(numFxBeams, 1);
        EXPECT_EQ(fxBeams[0].duration, c.duration) << c.length << " " << c.mode;
        // The test clock stands at 10000 when the beam is added.
        EXPECT_EQ(fxBeams[0].endTime, 10000u + c.duration);
        EXPECT_FLOAT_EQ(fxBeams[0].length, c.length);
    }
}

TEST_F(BeamTest, AngleRunsFromTheFirstPointToTheSecond) {
    // The angle is converted with 57 degrees to a radian, so a diagonal comes out at about 44.77
    // and not 45. The tolerance of 1e-3 is tight enough to tell the two apart.
    const float slope45 = atanf(1.0f) * 57.0f;
    struct Case {
        float x1, y1, x2, y2, angle;
    } cases[] = {
        {0, 100, 0, 0, 270.0f},    // straight down
        {0, 0, 0, 100, 90.0f},     // straight up
        {0, 0, 100, 0, 0.0f},
        {100, 0, 0, 0, 180.0f},
        {0, 0, 100, 100, slope45},
        {0, 0, -100, -100, slope45 + 180.0f},
        {0, 0, 100, -100, 360.0f - slope45},
    };
    for (const Case& c : cases) {
        FX_ClearParticles();
        AddPlainBeam(c.x1, c.y1, c.x2, c.y2, 0, 100);
        EXPECT_NEAR(fxBeams[0].angle, c.angle, 1e-3) << c.x2 << "," << c.y2;
    }
}

TEST_F(BeamTest, TheTableRefusesA65thBeam) {
    // One beam more than the table holds. Each carries its number in x1, so the last slot shows
    // whether the surplus beam was dropped or written over an older one.
    for (int32_t i = 0; i < FX_MAX_BEAMS + 1; i++) {
        AddPlainBeam((float)i, 0.0f, 50.0f, 0.0f, 0, 100);
    }
    EXPECT_EQ(numFxBeams, FX_MAX_BEAMS);
    EXPECT_EQ(fxBeams[FX_MAX_BEAMS - 1].x1, FX_MAX_BEAMS - 1);
}

TEST_F(BeamTest, ABeamWithAMaterialHitsItsEndOnceWhenItEnds) {
    // Material 0 throws one blood drop and two gibs.
    AddPlainBeam(100.0f, 0.0f, 20.0f, 10.0f, 0, 100, 0);
    // The same end point and time without a material: the single hit expected below can then only
    // come from the first beam.
    AddPlainBeam(0.0f, 0.0f, 20.0f, 10.0f, 0, 100);
    FX_DrawBeams();
    EXPECT_EQ(CountRuns("G_RadiusDamage"), 0);
    // Moves the clock by exactly the time given to the beams, so reaching the end time is already
    // enough to end them.
    Advance(100);
    // The first frame takes the ended beams out of the table. The two after it would show a second
    // hit if a beam outlived its impact.
    for (int32_t frame = 0; frame < 3; frame++) {
        FX_DrawBeams();
    }
    EXPECT_EQ(numFxBeams, 0);
    std::vector<DrawCall> hits = GeneratorRecorder::Find("G_RadiusDamage");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].args[0], 20.0);
    EXPECT_EQ(hits[0].args[1], 10.0);
    // Summed over the layers, so the count does not depend on which layer each piece went to.
    EXPECT_EQ(numFxParticles[0] + numFxParticles[1] + numFxParticles[2], 3);
    // The beam ran leftwards: the drop flies left.
    EXPECT_FLOAT_EQ(fxParticles[1][0].vx, -0.5f);
}

TEST_F(BeamTest, ModesDrawTheirStrips) {
    struct Case {
        int32_t mode;
        int32_t lightning, plasma;
    } cases[] = {{1, 2, 0}, {2, 1, 1}, {3, 1, 1}, {4, 0, 1}, {0, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        FX_ClearParticles();
        DrawRecorder::Clear();
        AddPlainBeam(0.0f, 0.0f, 300.0f, 0.0f, c.mode, 200);
        FX_DrawBeams();
        EXPECT_EQ((int32_t)StripsOf(FX_TEX_LIGHTNING).size(), c.lightning);
        EXPECT_EQ((int32_t)StripsOf(FX_TEX_PLASMA).size(), c.plasma);
        const std::vector<DrawCall>& calls = DrawRecorder::Calls();
        ASSERT_FALSE(calls.empty());
        // Every mode has to leave blend 0 behind, even 0 and -1, which draw neither strip;
        // otherwise whatever is drawn next would inherit the blending of the beams.
        EXPECT_EQ(calls.back().name, "blend");
        EXPECT_EQ(calls.back().args[0], 0.0);
    }
}

TEST_F(BeamTest, SplitViewsDrawTheSameBeamsAndTheFrameAgesThemOnce) {
    AddPlainBeam(0.0f, 0.0f, 300.0f, 0.0f, 4, 200);
    Advance(50);
    FX_Update();
    // 150 of the 200 ms are left: 150 / 200 = 0.75.
    EXPECT_FLOAT_EQ(fxBeams[0].fade, 0.75f);
    Advance(50);
    for (int32_t view = 1; view <= 2; view++) {
        glViewIndex = view;
        FX_DrawBeams();
    }
    // By now only 100 ms are left, which would give 0.5. The fade keeps its value because
    // FX_Update sets it and drawing a view does not.
    EXPECT_FLOAT_EQ(fxBeams[0].fade, 0.75f);
    // Mode 4 draws one plasma strip, so two views make two.
    EXPECT_EQ(StripsOf(FX_TEX_PLASMA).size(), 2u);
}

// A strip's vertices: count, then the s coordinate and alpha of each.
struct StripShape {
    int32_t count;
    std::vector<double> s, alpha;
};

// Unpacks a recorded strip: args[1] is the vertex count and each vertex takes eight numbers from
// args[2] on, with x, y, s and v first and alpha last. For vertex 2, s is args[20] and alpha
// args[25].
StripShape Shape(const DrawCall& strip) {
    StripShape shape;
    shape.count = (int32_t)strip.args[1];
    for (int32_t i = 0; i < shape.count; i++) {
        shape.s.push_back(strip.args[2 + i * 8 + 2]);
        shape.alpha.push_back(strip.args[2 + i * 8 + 7]);
    }
    return shape;
}

TEST_F(BeamTest, StripCapsOnlyWhereTheEndShows) {
    const float white[3] = {1.0f, 1.0f, 1.0f};
    struct Case {
        float startAlpha, endAlpha;
        int32_t vertices;
    } cases[] = {{0.0f, 0.0f, 4}, {0.5f, 0.0f, 6}, {0.0f, 0.5f, 6}, {0.5f, 0.5f, 8}};
    for (const Case& c : cases) {
        DrawRecorder::Clear();
        // The alpha of the end is passed before that of the start, the reverse of the order in the
        // table. A body has 4 vertices and each end with an alpha above 0 adds a cap of 2, so a
        // visible start moves the body to index 2.
        FX_DrawBeamStrip(0.0f, 0.0f, 128.0f, 0.0f, 0, c.endAlpha, c.startAlpha, 1.0f, false, white, 10500, 1000);
        std::vector<DrawCall> strips = DrawRecorder::Find("strip");
        ASSERT_EQ(strips.size(), 1u);
        StripShape shape = Shape(strips[0]);
        EXPECT_EQ(shape.count, c.vertices);
        // The first vertex of the body: s is the time left, 0.5; the band
        // repeats every picture width, 64 units here.
        int32_t body = c.startAlpha != 0.0f ? 2 : 0;
        EXPECT_NEAR(shape.s[body], 0.5, 1e-6);
        EXPECT_NEAR(shape.s[body + 2], 0.5 + 2.0, 1e-6);
        // Holds with and without a cap: the cap's outer edge is transparent, and a start without a
        // cap has alpha 0 itself.
        EXPECT_FLOAT_EQ(shape.alpha[0], 0.0f);
    }
}

TEST_F(BeamTest, StripOffsetWithoutTimesScrollsAndWithADurationOf0StandsStill) {
    const float white[3] = {1.0f, 1.0f, 1.0f};
    struct Case {
        uint32_t endTime, duration;
        double s;
    } cases[] = {
        {0, 0, 0.0},         // world clock 10000: 2000 mod 100 = 0
        {10300, 0, 0.0},     // no duration: no division
        {10300, 600, 0.5},
        {9000, 600, 0.0},    // past its end
    };
    for (const Case& c : cases) {
        DrawRecorder::Clear();
        // With both times given, s is the share of time left: (10300 - 10000) / 600 = 0.5. An end
        // time of 9000 lies before the clock and must give 0, not a wrapped unsigned difference.
        FX_DrawBeamStrip(0.0f, 0.0f, 64.0f, 0.0f, 1, 0.0f, 0.0f, 1.0f, false, white, c.endTime, c.duration);
        std::vector<DrawCall> strips = DrawRecorder::Find("strip");
        ASSERT_EQ(strips.size(), 1u);
        EXPECT_NEAR(Shape(strips[0]).s[0], c.s, 1e-6) << c.endTime << " " << c.duration;
    }
    // 50 ms later the sliding band has moved by a tenth of a picture.
    Advance(50);
    DrawRecorder::Clear();
    FX_DrawBeamStrip(0.0f, 0.0f, 64.0f, 0.0f, 1, 0.0f, 0.0f, 1.0f, false, white, 0, 0);
    EXPECT_NEAR(Shape(DrawRecorder::Find("strip")[0]).s[0], 0.1, 1e-6);
}

TEST_F(BeamTest, StripWithoutAPictureWidthOrOutsideTheTexturesDrawsNothing) {
    const float white[3] = {1.0f, 1.0f, 1.0f};
    fxTextures[FX_TEX_LIGHTNING].width = 0;
    // The length is measured in picture widths, so a width of 0 gives no repeat count. Both ends
    // are fully visible in these three calls, so transparency cannot be why nothing is drawn.
    FX_DrawBeamStrip(0.0f, 0.0f, 64.0f, 0.0f, 0, 1.0f, 1.0f, 1.0f, false, white, 0, 0);
    FX_DrawBeamStrip(0.0f, 0.0f, 64.0f, 0.0f, 8, 1.0f, 1.0f, 1.0f, false, white, 0, 0);
    FX_DrawBeamStrip(0.0f, 0.0f, 64.0f, 0.0f, -1, 1.0f, 1.0f, 1.0f, false, white, 0, 0);
    EXPECT_TRUE(DrawRecorder::Find("strip").empty());
}

TEST_F(BeamTest, AMirroredStripRunsItsTextureBackwardsAndFlipsItsRows) {
    const float white[3] = {1.0f, 1.0f, 1.0f};
    FX_DrawBeamStrip(0.0f, 0.0f, 128.0f, 90.0f, 0, 0.0f, 0.0f, 1.0f, true, white, 10500, 1000);
    const DrawCall strip = DrawRecorder::Find("strip")[0];
    StripShape shape = Shape(strip);
    // Mirrored, s falls along the strip by its two repeats, from 0.5 to -1.5, where a plain strip
    // would climb to 2.5.
    EXPECT_NEAR(shape.s[2], 0.5 - 2.0, 1e-6);
    // Turned by 90 degrees: the +half side (x = -50) has v 0.
    EXPECT_NEAR(strip.args[2], -50.0, 1e-3);
    EXPECT_EQ(strip.args[2 + 3], 0.0);
    // The y of the third vertex, the first at the far end: a strip turned by 90 degrees runs 128
    // units up.
    EXPECT_NEAR(strip.args[2 + 8 * 2 + 1], 128.0, 1e-3);
}

}  // namespace
