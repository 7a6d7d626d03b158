// The first game's particles: spawn set-up and layers, ageing by kind,
// death by time, view and water, and what a layer's draw shows.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/first/effects/fx_fixture.h"
#include "tests/render/draw_recorder.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// Tests one particle's life from spawn to removal. Template builds a particle, FX_SpawnParticle
// files it in a layer and sets its starting look, and then either FX_DrawParticles ages and draws
// the whole layer or FX_UpdateParticle ages a single particle so its fields can be read. Time
// moves only when a test calls Advance, so ages and speeds are exact. The water tests put a box on
// the map with Water and refer to it by trigger index.
class FirstParticleTest : public FirstEmitterTest {
protected:
    // endTime carries the lifetime in milliseconds here, not a moment; spawning turns it into an
    // end on the world clock. A test that skips FX_SpawnParticle has to fill in the absolute end
    // time itself.
    static Particle Template(int32_t kind, uint32_t lifetime) {
        Particle p = FX_EmptyParticle();
        p.kind = kind;
        p.x = 400.0f;
        p.y = 300.0f;
        p.baseSize = 1.0f;
        p.endTime = lifetime;
        return p;
    }

    void Advance(uint32_t ms) {
        // Both values must change together: remaining life is read from the world clock, while
        // movement uses the length of the frame.
        gameClocks[CLOCK_WORLD] += ms;
        sysFrameMs = ms;
    }

    // Draws layer 0 every 10 ms until it is empty, at most 100 times; the
    // draws it took.
    int32_t DrawUntilEmpty() {
        int32_t draws = 0;
        // The limit of 100 keeps a particle that never dies from hanging the test; the caller's
        // check on the number of draws then fails instead.
        while (numFxParticles[0] > 0 && draws < 100) {
            FX_DrawParticles(0);
            Advance(10);
            draws++;
        }
        return draws;
    }
};

TEST_F(FirstParticleTest, ALifetimeOfZeroIsNeverDrawn) {
    Particle p = Template(FX_TEX_RUBBLE, 0);
    FX_SpawnParticle(&p, 0, 1.0f, false);
    // Spawning still stores it. Its end equals the current clock, so the first draw removes it
    // without issuing a strip.
    ASSERT_EQ(numFxParticles[0], 1);
    DrawRecorder::Clear();
    FX_DrawParticles(0);
    EXPECT_TRUE(DrawRecorder::Find("strip").empty());
    EXPECT_EQ(numFxParticles[0], 0);
}

TEST_F(FirstParticleTest, ParticlesInALiquidStayBelowItsSurface) {
    const struct {
        int32_t water, asked, drawnIn;
    } cases[] = {
        {3, 1, 2}, {3, 0, 0}, {3, 2, 2}, {-2, 1, 1}, {-1, 1, 1},
    };
    for (const auto& c : cases) {
        FX_ClearParticles();
        Particle p = Template(FX_TEX_BUBBLE, 500);
        p.water = c.water;
        FX_SpawnParticle(&p, c.asked, 1.0f, false);
        EXPECT_EQ(numFxParticles[c.drawnIn], 1) << c.water << " " << c.asked;
    }
}

TEST_F(FirstParticleTest, AFullLayerDropsTheNewParticle) {
    Particle p = Template(FX_TEX_RUBBLE, 500);
    for (int32_t i = 0; i < FX_MAX_PARTICLES + 5; i++) {
        FX_SpawnParticle(&p, 1, 1.0f, false);
    }
    // The five surplus particles are lost rather than moved to another layer.
    EXPECT_EQ(numFxParticles[1], FX_MAX_PARTICLES);
    EXPECT_EQ(numFxParticles[0], 0);
}

TEST_F(FirstParticleTest, ABubbleDiesOnceItRisesOutOfTheWater) {
    Water(0, 0, 800, 310);
    Particle p = Template(FX_TEX_BUBBLE, 5000);
    p.y = 300.0f;
    // The surface is 10 units above the start, so about a dozen draws are expected. Its life alone
    // would last 500 draws, beyond the limit in DrawUntilEmpty.
    p.vy = 1.0f;
    p.water = 0;
    FX_SpawnParticle(&p, 0, 1.0f, false);
    int32_t draws = DrawUntilEmpty();
    // It rose about a unit per draw and died at the first draw after
    // leaving the box, long before its life ran out.
    EXPECT_LT(draws, 20);
}

TEST_F(FirstParticleTest, ADropFallingBackIntoTheWaterDies) {
    Water(0, 0, 800, 290);
    themes[0].gravity = 1.0f;
    Particle p = Template(FX_TEX_WATER, 5000);
    p.y = 300.0f;
    p.water = 0;
    FX_SpawnParticle(&p, 0, 1.0f, false);
    FX_DrawParticles(0);
    // The drop starts above the box, at 300 over a surface of 290, and has to survive there. A
    // bubble in that place would die, so the two kinds need opposite water rules.
    ASSERT_EQ(numFxParticles[0], 1);
    Advance(10);
    int32_t draws = DrawUntilEmpty();
    EXPECT_EQ(numFxParticles[0], 0);
    EXPECT_LT(draws, 50);
}

TEST_F(FirstParticleTest, AParticleLeavingTheViewDiesWithLifeLeft) {
    Particle p = Template(FX_TEX_SMOKE, 60000);
    p.vx = 100.0f;  // 100 units per 10 ms
    FX_SpawnParticle(&p, 0, 1.0f, false);
    int32_t draws = DrawUntilEmpty();
    EXPECT_EQ(numFxParticles[0], 0);
    // Its lifetime would last 6000 draws, so an empty layer this early can only come from leaving
    // the view.
    EXPECT_LT(draws, 50);
}

TEST_F(FirstParticleTest, AGlowStreakFadesWithItsRemainingLife) {
    Particle p = Template(FX_KIND_STREAK, 1000);
    FX_SpawnParticle(&p, 1, 0.6f, false);
    EXPECT_FLOAT_EQ(fxParticles[1][0].alpha, 0.6f);
    Advance(250);
    Particle q = FX_UpdateParticle(fxParticles[1][0]);
    // Three quarters of the life are left; the peak no longer scales it.
    EXPECT_FLOAT_EQ(q.alpha, 0.75f);
}

TEST_F(FirstParticleTest, FallingKindsKeepTheirSpeedWithoutGravityAndAreHeldAtTwiceIt) {
    const struct {
        float gravity, vy, afterVy;
    } cases[] = {
        {0.0f, -3.0f, -3.0f},
        {0.0f, 1.5f, 1.5f},
        {1.0f, 0.0f, -0.5f},   // 1 x 0.05 x 10 ms
        {1.0f, -1.9f, -2.0f},  // held at -2g
        {0.5f, -5.0f, -1.0f},
    };
    for (const auto& c : cases) {
        themes[0].gravity = c.gravity;
        Particle p = Template(FX_TEX_GIBS1, 5000);
        p.vy = c.vy;
        // The particle is not spawned, so the absolute end, the duration and the active flag are
        // set by hand.
        p.endTime = gameClocks[CLOCK_WORLD] + 5000;
        p.duration = 5000;
        p.active = 1;
        sysFrameMs = 10;
        Particle q = FX_UpdateParticle(p);
        EXPECT_FLOAT_EQ(q.vy, c.afterVy) << c.gravity << " " << c.vy;
    }
}

TEST_F(FirstParticleTest, ASmokePuffFadingInIsClearInItsFirstFrame) {
    Particle p = Template(FX_TEX_SMOKE, 1000);
    FX_SpawnParticle(&p, 0, 0.8f, true);
    DrawRecorder::Clear();
    FX_DrawParticles(0);
    std::vector<DrawCall> strips = DrawRecorder::Find("strip");
    ASSERT_EQ(strips.size(), 1u);
    // The alpha of the first vertex (texture, count, then x, y, s, t, r, g, b, a).
    EXPECT_EQ(strips[0].args[2 + 7], 0.0);
    // Half way through its life it is at its peak, then it fades out.
    Advance(500);
    Particle q = FX_UpdateParticle(fxParticles[0][0]);
    EXPECT_NEAR(q.alpha, 0.8f, 1e-4);
    Advance(250);
    q = FX_UpdateParticle(q);
    // At 750 of 1000 ms half of the fading half is left, so alpha is half the peak of 0.8.
    EXPECT_NEAR(q.alpha, 0.4f, 1e-4);
}

TEST_F(FirstParticleTest, SpawnSetsTheStartSizeAndTurnByKind) {
    const struct {
        int32_t kind;
        float size;
        float startSize;
        float minTurn, maxTurn;
    } cases[] = {
        {FX_TEX_SMOKE, 2.0f, 1.0f, 0.0f, 179.0f},
        {FX_TEX_BLOODMESS, 2.0f, 1.0f, 0.0f, 360.0f},
        {FX_TEX_BLOOD, 2.0f, 1.5f, 0.0f, 0.0f},
        {FX_TEX_BUBBLE, 2.0f, 1.0f, 0.0f, 0.0f},
        {FX_TEX_WATER, 2.0f, 1.0f, 0.0f, 0.0f},  // 500 ms x 2 / 1000
        {FX_TEX_GIBS2, 2.0f, 2.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        FX_ClearParticles();
        Particle p = Template(c.kind, 500);
        p.baseSize = c.size;
        // A leftover turn that spawning must replace: the kinds with a range of 0 to 0 would
        // otherwise still show 77.
        p.rotation = 77.0f;
        FX_SpawnParticle(&p, 0, 1.0f, false);
        const Particle& q = fxParticles[0][0];
        EXPECT_FLOAT_EQ(q.size, c.startSize) << c.kind;
        EXPECT_GE(q.rotation, c.minTurn) << c.kind;
        EXPECT_LE(q.rotation, c.maxTurn) << c.kind;
    }
    // Rubble turns by -30..29, kept as 330..359 below zero; shells keep
    // theirs.
    for (int32_t i = 0; i < 50; i++) {
        FX_ClearParticles();
        Particle p = Template(FX_TEX_RUBBLE, 500);
        FX_SpawnParticle(&p, 0, 1.0f, false);
        float r = fxParticles[0][0].rotation;
        // The turn is random, so fifty spawns are checked against the two allowed ranges.
        EXPECT_TRUE((r >= 0.0f && r < 30.0f) || (r >= 330.0f && r < 360.0f)) << r;
    }
    Particle shell = Template(FX_TEX_SHELL1, 500);
    shell.rotation = -40.0f;
    FX_ClearParticles();
    FX_SpawnParticle(&shell, 0, 1.0f, false);
    // A shell's own turn is kept but brought into 0 to 359: -40 + 360 = 320.
    EXPECT_FLOAT_EQ(fxParticles[0][0].rotation, 320.0f);
}

TEST_F(FirstParticleTest, PaperFluttersDownAndFades) {
    themes[0].gravity = 1.0f;
    Particle p = Template(FX_TEX_PAPER, 2000);
    p.vx = 0.005f;
    p.vy = -0.5f;
    FX_SpawnParticle(&p, 0, 1.0f, false);
    Advance(10);
    Particle q = FX_UpdateParticle(fxParticles[0][0]);
    // A sideways speed this small has to end at exactly 0, hence the exact comparison.
    EXPECT_EQ(q.vx, 0.0f);
    // Paper ignores the limit of twice gravity used for gibs: it sinks at 0.2 x gravity, slower
    // than the 0.5 it was spawned with.
    EXPECT_FLOAT_EQ(q.vy, -1.0f * 0.2f);
    EXPECT_NEAR(q.alpha, 1990.0f / 2000.0f, 1e-4);
}

}  // namespace
