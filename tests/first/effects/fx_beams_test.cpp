// The first game's explosions and beams: their set-up, their advance while
// drawn, tracer streaks and the lights and flashes they add.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "render/render.h"
#include "tests/first/render/render_fixture.h"
#include "tests/render/draw_recorder.h"

namespace {

// The tables start empty, both clocks stand at 10000 and the light and flash counts are zero, so
// results can be checked as exact numbers. The tests step the world clock by hand between draws,
// since fade, movement and the end of a record are worked out when it is drawn.
class FirstBeamTest : public FirstRenderTest {
protected:
    void SetUp() override {
        FirstRenderTest::SetUp();
        GL_BuildRotationTable();
        FX_ClearParticles();
        gameClocks[CLOCK_WORLD] = 10000;
        gameClocks[CLOCK_REAL] = 10000;
        numFxLights = 0;
        numFxFlashes = 0;
        animPulse = 1.0f;
        for (int32_t i = 0; i < FX_NUM_TEXTURES; i++) {
            fxTextures[i].width = 64;
            fxTextures[i].height = 32;
            // Each texture gets its own number, so the first argument of a recorded strip tells
            // which image was used.
            fxTextures[i].texture = (uint32_t)(500 + i);
        }
    }

    // endTime carries the wanted lifetime here, not a time: FX_AddExplosion turns it into a
    // duration and an end on the clock, so Template(2500) ends at 12500.
    static Explosion Template(uint32_t lifetime) {
        Explosion e = {};
        e.endTime = lifetime;
        e.x = 100.0f;
        e.y = 50.0f;
        e.size = 2.0f;
        return e;
    }
};

// Equal x values leave no slope to divide by, so the vertical cases are the delicate ones. Angles
// count up from 0 in degrees: a beam pointing down must give 270, and -90 would fail.
TEST_F(FirstBeamTest, ABeamAlongOneXPointsStraightUpOrDown) {
    const struct {
        float x1, y1, x2, y2, angle;
    } cases[] = {
        {10.0f, 0.0f, 10.0f, 50.0f, 90.0f},
        {10.0f, 50.0f, 10.0f, 0.0f, 270.0f},
        {0.0f, 0.0f, 50.0f, 0.0f, 0.0f},
        {50.0f, 0.0f, 0.0f, 0.0f, 180.0f},
    };
    for (const auto& c : cases) {
        FX_ClearParticles();
        FX_AddBeam(c.x1, c.y1, c.x2, c.y2, 0.0f, -1, 1.0f, 1.0f, 1.0f, 0.1f, 0, 100);
        ASSERT_EQ(numFxBeams, 1);
        EXPECT_FLOAT_EQ(fxBeams[0].angle, c.angle) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_FLOAT_EQ(fxBeams[0].length, G_Distance(c.x1, c.y1, c.x2, c.y2));
    }
}

TEST_F(FirstBeamTest, AnExplosionLastsBetweenATenthOfASecondAndTenSeconds) {
    const struct {
        // The last case does not fit a signed 32-bit number: read as one it would be negative and
        // get the shortest life instead of the longest.
        uint32_t asked, lasts;
    } cases[] = {{0, 100}, {99, 100}, {100, 100}, {2500, 2500}, {10000, 10000}, {10001, 10000}, {4000000000u, 10000}};
    for (const auto& c : cases) {
        FX_ClearParticles();
        FX_AddExplosion(Template(c.asked), false, 0);
        ASSERT_EQ(numFxExplosions, 1);
        EXPECT_EQ(fxExplosions[0].duration, c.lasts) << c.asked;
        EXPECT_EQ(fxExplosions[0].endTime, 10000u + c.lasts) << c.asked;
    }
}

TEST_F(FirstBeamTest, TheExplosionTableHoldsSixtyFour) {
    // The three adds past the limit must be dropped without raising the count.
    for (int32_t i = 0; i < FX_MAX_EXPLOSIONS + 3; i++) {
        FX_AddExplosion(Template(500), false, 0);
    }
    EXPECT_EQ(numFxExplosions, FX_MAX_EXPLOSIONS);
}

TEST_F(FirstBeamTest, AGlowExplosionKeepsItsColourAndShinesAdditively) {
    Explosion t = Template(1000);
    t.tinted = 1;
    G_SetColor(t.colour, 0.2f, 0.4f, 0.6f);
    FX_AddExplosion(t, false, 0);
    EXPECT_FLOAT_EQ(fxExplosions[0].colour[0], 0.2f);
    EXPECT_FLOAT_EQ(fxExplosions[0].colour[2], 0.6f);
    // A plain one and a plasma one take the fire and the cyan colours.
    FX_AddExplosion(Template(1000), false, 0);
    // The second argument picks plasma: the record then holds texture 1 instead of 0 and is drawn
    // with the teleport image.
    FX_AddExplosion(Template(1000), true, 0);
    EXPECT_FLOAT_EQ(fxExplosions[1].colour[1], 0.85f);
    EXPECT_EQ(fxExplosions[1].texture, 0);
    EXPECT_FLOAT_EQ(fxExplosions[2].colour[0], 0.0f);
    EXPECT_EQ(fxExplosions[2].texture, 1);

    DrawRecorder::Clear();
    FX_DrawExplosions();
    std::vector<DrawCall> calls = DrawRecorder::Calls();
    std::vector<DrawCall> strips = DrawRecorder::Find("strip");
    ASSERT_EQ(strips.size(), 3u);
    EXPECT_EQ(strips[0].args[0], (double)fxTextures[FX_TEX_LIGHT].texture);
    EXPECT_EQ(strips[1].args[0], (double)fxTextures[FX_TEX_EXPLOSION].texture);
    EXPECT_EQ(strips[2].args[0], (double)fxTextures[FX_TEX_TELEPORT].texture);
    // Colour of the glow's first vertex.
    EXPECT_FLOAT_EQ((float)strips[0].args[2 + 4], 0.2f);
    // A strip's arguments are the texture, the vertex count, then eight values per vertex with red
    // at offset 4, so 2 + 6 is blue.
    EXPECT_FLOAT_EQ((float)strips[0].args[2 + 6], 0.6f);
    // The additive switch comes before the glow's strip.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].name, "blend");
    EXPECT_EQ(calls[0].args[0], 1.0);
    // Each one lights its surroundings.
    EXPECT_EQ(numFxLights, 3);
}

// With a life of 1000 ms, fade holds at 1 for the first 200 and then drops by the share of life
// past that point: at 500 it is 1 - (0.5 - 0.2) = 0.7. The growing scale is size times one minus
// fade, here 2 x 0.3.
TEST_F(FirstBeamTest, AnExplosionFadesFromAFifthOfItsLifeAndTurnsBySeventyTwoDegrees) {
    Explosion t = Template(1000);
    t.grow = 1;
    FX_AddExplosion(t, false, 0);
    int32_t base = fxExplosions[0].baseRotation;
    FX_DrawExplosions();
    EXPECT_FLOAT_EQ(fxExplosions[0].fade, 1.0f);
    EXPECT_EQ(fxExplosions[0].rotation, base - 90);
    gameClocks[CLOCK_WORLD] += 500;
    FX_DrawExplosions();
    EXPECT_NEAR(fxExplosions[0].fade, 0.7f, 1e-5);
    EXPECT_NEAR(fxExplosions[0].scale, 2.0f * 0.3f, 1e-5);
    gameClocks[CLOCK_WORLD] += 499;
    FX_DrawExplosions();
    EXPECT_EQ(fxExplosions[0].rotation, base - 18);
    // The end marks it, the next draw shows it once more and removes it.
    gameClocks[CLOCK_WORLD] += 1;
    FX_DrawExplosions();
    EXPECT_EQ(fxExplosions[0].active, 0);
    EXPECT_EQ(numFxExplosions, 1);
    FX_DrawExplosions();
    EXPECT_EQ(numFxExplosions, 0);
}

// The draw that finds the end marks the record; the next one draws and
// lights it once more with its last values, then removes it.
TEST_F(FirstBeamTest, AFinishedExplosionOrBeamIsDrawnAndLitOnceMoreBeforeItGoes) {
    FX_AddExplosion(Template(100), false, 0);
    FX_AddBeam(0.0f, 0.0f, 100.0f, 0.0f, 0.0f, -1, 1.0f, 0.5f, 0.0f, 0.2f, 0, 100);
    // An age equal to the duration already counts as finished, so this one step ends both records.
    gameClocks[CLOCK_WORLD] += 100;
    FX_DrawExplosions();
    FX_DrawBeams();
    ASSERT_EQ(fxExplosions[0].active, 0);
    ASSERT_EQ(fxBeams[0].active, 0);
    float lastFade = fxExplosions[0].fade;
    float lastAlpha = fxBeams[0].fade;

    // Lights from the earlier draws are still counted, so the count is reset to see only the next
    // draw's.
    numFxLights = 0;
    DrawRecorder::Clear();
    FX_DrawExplosions();
    EXPECT_EQ(numFxExplosions, 0);
    ASSERT_EQ(DrawRecorder::Find("strip").size(), 1u);
    ASSERT_EQ(numFxLights, 1);
    EXPECT_FLOAT_EQ(fxLights[0].intensity, lastFade);

    numFxLights = 0;
    DrawRecorder::Clear();
    FX_DrawBeams();
    EXPECT_EQ(numFxBeams, 0);
    EXPECT_FALSE(DrawRecorder::Find("strip").empty());
    // One beam adds two lights, unlike the explosion's one, and the second is checked against the
    // beam's last fade.
    ASSERT_EQ(numFxLights, 2);
    EXPECT_FLOAT_EQ(fxLights[1].intensity, lastAlpha);

    // Nothing is left for a third frame.
    numFxLights = 0;
    FX_DrawExplosions();
    FX_DrawBeams();
    EXPECT_EQ(numFxLights, 0);
}

TEST_F(FirstBeamTest, AShortTracerIsDrawnWholeAndALongOneTravels) {
    // A 150-unit tracer (below the 200-unit streak) over its whole length,
    // from its start, whatever its age.
    FX_ShotBeam(Vec2{0.0f, 0.0f}, 150.0f, 0.0f, 0.0f, -1);
    ASSERT_EQ(numFxBeams, 1);
    EXPECT_EQ(fxBeams[0].mode, 1);
    // Life grows with length, 80 ms for every 450 units, cut to whole milliseconds: 150 units give
    // 26.67, so 26.
    EXPECT_EQ(fxBeams[0].duration, (uint32_t)floorf(150.0f / 450.0f * 80.0f));
    DrawRecorder::Clear();
    FX_DrawBeams();
    std::vector<DrawCall> first = DrawRecorder::Find("strip");
    ASSERT_EQ(first.size(), 1u);
    double startX = first[0].args[2 + 2 * 8];  // the third vertex is the line's start
    EXPECT_NEAR(startX, 0.0, 1e-3);

    // A 900-unit one moves along as it fades.
    FX_ClearParticles();
    // 900 units live 160 ms, so the 40 ms steps below are quarters of that life, and the 200-unit
    // streak has 700 units left to travel.
    FX_ShotBeam(Vec2{0.0f, 0.0f}, 900.0f, 0.0f, 0.0f, -1);
    std::vector<double> starts;
    for (int32_t k = 0; k < 4; k++) {
        DrawRecorder::Clear();
        FX_DrawBeams();
        starts.push_back(DrawRecorder::Find("strip")[0].args[2 + 2 * 8]);
        gameClocks[CLOCK_WORLD] += 40;
    }
    // 160 ms of life; each draw shows the alpha the previous one left.
    EXPECT_NEAR(starts[0], 0.0, 1e-3);
    // The second draw, at age 40, still starts at 0 because it uses the alpha from age 0. The
    // third uses age 40, a quarter of 700 or 175, and the fourth age 80, which gives 350.
    EXPECT_NEAR(starts[1], 0.0, 1e-3);
    EXPECT_NEAR(starts[2], 700.0 * 0.25, 1e-2);
    EXPECT_NEAR(starts[3], 700.0 * 0.5, 1e-2);
}

TEST_F(FirstBeamTest, TheBeamAddersRespectTheTable) {
    // Three beams are asked for per round, so the table fills before the loop ends and every adder
    // meets it full.
    for (int32_t i = 0; i < FX_MAX_BEAMS + 2; i++) {
        FX_BulletTracer(Vec2{0.0f, 0.0f}, Vec2{10.0f, 0.0f}, 1.0f, 1.0f, 1.0f, 0.2f, 0);
        FX_BeamSparks(-1, 0.0f, 0.0f, 10.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.2f, 1, 2);
        FX_ShotBeam(Vec2{0.0f, 0.0f}, 10.0f, 0.0f, 0.0f, -1);
    }
    EXPECT_EQ(numFxBeams, FX_MAX_BEAMS);
    // The refused adds must leave the first records alone: the bullet tracer is mode 3 and lives
    // 100 ms, the spark beam mode 2 and 200 ms.
    EXPECT_EQ(fxBeams[0].mode, 3);
    EXPECT_EQ(fxBeams[0].duration, 100u);
    EXPECT_EQ(fxBeams[1].mode, 2);
    EXPECT_EQ(fxBeams[1].duration, 200u);
}

TEST_F(FirstBeamTest, BeamSparksFlyBackFromTheEnd) {
    FX_BeamSparks(-1, 0.0f, 0.0f, 100.0f, 0.0f, 0.4f, 1.0f, 1.0f, 0.5f, 1, 2);
    ASSERT_EQ(numFxParticles[1], 3);
    for (int32_t i = 0; i < 3; i++) {
        const Particle& p = fxParticles[1][i];
        EXPECT_EQ(p.kind, FX_KIND_STREAK);
        EXPECT_FLOAT_EQ(p.x, 100.0f);
        EXPECT_FLOAT_EQ(p.baseSize, 2.5f);
        EXPECT_LT(p.vx, 0.0f);  // back toward the start
        // The life varies within 800 to 999 ms, so only its limits can be checked.
        EXPECT_GE(p.duration, 800u);
        EXPECT_LE(p.duration, 999u);
    }
}

TEST_F(FirstBeamTest, FlashingEffectsFlickerWithThePulse) {
    Explosion t = Template(1000);
    t.flash = 1;
    FX_AddExplosion(t, false, 0);
    FX_BeamSparks(-1, 0.0f, 0.0f, 100.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0, 2);
    const struct {
        float pulse;
        int32_t flashes;
    } cases[] = {{0.7f, 3}, {0.0f, 0}, {-0.5f, 0}};
    // The clock stands still, so the same two records are drawn in each case and only the pulse
    // differs. A pulse of exactly zero already counts as dark.
    for (const auto& c : cases) {
        numFxFlashes = 0;
        animPulse = c.pulse;
        FX_DrawExplosions();
        FX_DrawBeams();
        EXPECT_EQ(numFxFlashes, c.flashes) << c.pulse;
    }
}

}  // namespace
