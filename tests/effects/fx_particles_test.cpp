// Particles: the set-up at spawn, one frame of ageing for each class of
// kind, water boundaries, the layer limits, and drawing in one and two
// views.
#include <cmath>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/effects/fx_test_support.h"
#include "world/theme.h"

namespace {

using ParticleTest = EffectsTest;

// One row: a particle spawned with these values, aged `elapsed` ms of its
// 2000 ms life and then updated once by a 10 ms frame (gravity 1).
struct AgeCase {
    const char* what;
    int32_t kind;
    bool fadeIn;
    float baseAlpha;
    float baseSize;
    float vx, vy;
    uint32_t elapsed;
    float alpha, size, expectVx, expectVy;
};

TEST_F(ParticleTest, EachKindClassAgesByItsOwnRule) {
    const AgeCase cases[] = {
        // Ramp kinds fall linearly from the base alpha and shrink by
        // f / divisor (2 for smoke, 4 for bubbles, blood and glows).
        {"smoke, no fade-in", 7, false, 0.8f, 2.0f, 0.0f, 0.0f, 500, 0.6f, 1.625f, 0.0f, 0.0f},
        {"blood at a quarter, fade-in", 19, true, 1.0f, 1.0f, 0.0f, 0.0f, 500, 0.5f, 0.8125f, 0.0f, 0.0f},
        {"blood at half life, fade-in", 19, true, 1.0f, 1.0f, 0.0f, 0.0f, 1000, 1.0f, 0.875f, 0.0f, 0.0f},
        {"blood at three quarters, fade-in", 19, true, 1.0f, 1.0f, 0.0f, 0.0f, 1500, 0.5f, 0.9375f, 0.0f, 0.0f},
        // Bubbles and glow blobs rise faster, never beyond 2.0.
        {"bubble near its top speed", 13, false, 1.0f, 1.0f, 0.0f, 1.98f, 500, 0.75f, 0.8125f, 0.0f, 2.0f},
        {"glow blob", -3, false, 1.0f, 1.0f, 0.0f, 0.0f, 500, 0.75f, 0.8125f, 0.0f, 0.05f},
        // Light drops float and fade out.
        {"light drop", 14, false, 1.0f, 1.0f, 0.0f, -1.0f, 500, 0.75f, 1.0f, 0.0f, -1.0f},
        // Heavy drops fall slowly; a base alpha other than 1 scales them.
        {"heavy drop", 16, false, 0.5f, 1.0f, 0.0f, 0.0f, 500, 0.375f, 1.0f, 0.0f, -0.1f},
        // Scraps flutter down: sideways speed fades, the fall is damped.
        {"paper", 29, false, 1.0f, 1.0f, 0.5f, -1.0f, 500, 0.75f, 1.0f, 0.49f, -0.3f},
        // Everything else falls, keeps its alpha and shrinks in its last
        // second; gravity never pulls beyond -3.
        {"rubble in its last second", 9, false, 1.0f, 1.0f, 0.0f, 0.0f, 1500, 1.0f, 0.5f, 0.0f, -0.5f},
        {"rubble at full fall speed", 9, false, 1.0f, 1.0f, 0.0f, -2.9f, 500, 1.0f, 1.0f, 0.0f, -3.0f},
        {"rubble fading in", 9, true, 1.0f, 1.0f, 0.0f, 0.0f, 100, 0.5f, 1.0f, 0.0f, -0.5f},
    };
    for (const AgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        FX_ClearParticles();
        Particle p = MakeParticle(c.kind, 0.0f, 0.0f, 2000);
        p.baseSize = c.baseSize;
        p.vx = c.vx;
        p.vy = c.vy;
        FX_SpawnParticle(&p, 0, c.baseAlpha, c.fadeIn);
        Advance(c.elapsed);
        Particle aged = FX_UpdateParticle(fxParticles[0][0]);
        gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = 10000;
        EXPECT_TRUE(aged.active);
        EXPECT_NEAR(aged.alpha, c.alpha, 1e-4);
        EXPECT_NEAR(aged.size, c.size, 1e-4);
        EXPECT_NEAR(aged.vx, c.expectVx, 1e-4);
        EXPECT_NEAR(aged.vy, c.expectVy, 1e-4);
    }
}

TEST_F(ParticleTest, APausedGameNeitherMovesNorAgesParticlesButStillDrawsThem) {
    Particle p = MakeParticle(FX_TEX_RUBBLE, 5.0f, 5.0f, 2000);
    p.vx = 1.0f;
    FX_SpawnParticle(&p, 0, 1.0f, false);
    Particle before = fxParticles[0][0];
    sysPaused = 1;
    Advance(1500);
    FX_DrawParticles(0);
    const Particle& after = fxParticles[0][0];
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.vy, before.vy);
    EXPECT_EQ(after.size, before.size);
    EXPECT_EQ(StripsOf(FX_TEX_RUBBLE).size(), 1u);
}

TEST_F(ParticleTest, ALifetimeTooShortToHalveStillFadesIn) {
    Particle p = MakeParticle(FX_TEX_BLOOD, 0.0f, 0.0f, 1);
    FX_SpawnParticle(&p, 0, 1.0f, true);
    Particle aged = FX_UpdateParticle(fxParticles[0][0]);
    EXPECT_TRUE(std::isfinite(aged.alpha));
    EXPECT_GE(aged.alpha, 0.0f);
    EXPECT_LE(aged.alpha, 1.0f);
}

TEST_F(ParticleTest, SpawnSetsUpTheRecordByKind) {
    Particle smoke = MakeParticle(FX_TEX_SMOKE1, 0.0f, 0.0f, 700);
    smoke.baseSize = 2.0f;
    smoke.rotation = 400.0f;
    FX_SpawnParticle(&smoke, 1, 1.5f, false);
    const Particle& s = fxParticles[1][0];
    EXPECT_EQ(s.duration, 700u);
    EXPECT_EQ(s.endTime, 10700u);
    EXPECT_FLOAT_EQ(s.size, 1.0f);
    EXPECT_FLOAT_EQ(s.alpha, 1.0f);  // clamped
    EXPECT_FLOAT_EQ(s.baseAlpha, 1.5f);
    EXPECT_GE(s.rotation, 0.0f);
    EXPECT_LT(s.rotation, 180.0f);

    // Shells keep the caller's rotation, a negative one turned into 0..360;
    // debris picks one of its two pictures; a fade-in starts invisible.
    Particle shell = MakeParticle(FX_TEX_SHELL1, 0.0f, 0.0f, 700);
    shell.rotation = -30.0f;
    FX_SpawnParticle(&shell, 0, 1.0f, true);
    EXPECT_FLOAT_EQ(fxParticles[0][0].rotation, 330.0f);
    EXPECT_FLOAT_EQ(fxParticles[0][0].alpha, 0.0f);
    Particle debris = MakeParticle(FX_TEX_DEBRIS1, 0.0f, 0.0f, 700);
    FX_SpawnParticle(&debris, 0, 1.0f, false);
    int32_t kind = fxParticles[0][1].kind;
    EXPECT_TRUE(kind == FX_TEX_DEBRIS1 || kind == FX_TEX_DEBRIS2);
    float rotation = fxParticles[0][1].rotation;
    EXPECT_TRUE(rotation >= 330.0f || rotation < 30.0f) << rotation;
}

TEST_F(ParticleTest, WaterTiedParticlesGoToTheLayerAfterTheEntities) {
    struct Case {
        int32_t water;
        int32_t layer;
        int32_t lands;
    } cases[] = {{3, 1, 2}, {0, 1, 2}, {3, 0, 0}, {-2, 1, 1}, {-1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.water * 10 + c.layer);
        FX_ClearParticles();
        Particle p = MakeParticle(FX_TEX_BUBBLE, 0.0f, 0.0f, 500);
        p.water = c.water;
        FX_SpawnParticle(&p, c.layer, 1.0f, false);
        EXPECT_EQ(numFxParticles[c.lands], 1);
    }
}

TEST_F(ParticleTest, AFullLayerDropsTheNextParticle) {
    for (int32_t i = 0; i < FX_MAX_PARTICLES; i++) {
        Particle p = MakeParticle(FX_TEX_RUBBLE, (float)i, 0.0f, 500);
        FX_SpawnParticle(&p, 1, 1.0f, false);
    }
    Particle extra = MakeParticle(FX_TEX_GLASS, -1.0f, 0.0f, 500);
    FX_SpawnParticle(&extra, 1, 1.0f, false);
    ASSERT_EQ(numFxParticles[1], FX_MAX_PARTICLES);
    EXPECT_EQ(fxParticles[1][FX_MAX_PARTICLES - 1].kind, FX_TEX_RUBBLE);
    EXPECT_EQ(fxParticles[1][FX_MAX_PARTICLES - 1].x, (float)(FX_MAX_PARTICLES - 1));
    // Another layer still has room.
    FX_SpawnParticle(&extra, 0, 1.0f, false);
    EXPECT_EQ(numFxParticles[0], 1);
}

TEST_F(ParticleTest, DropsEndEnteringWaterAndBubblesEndLeavingIt) {
    int32_t pool = AddWater(-100, -200, 100, 0);
    Particle drop = MakeParticle(FX_TEX_LIQUID3, 0.0f, 20.0f, 2000);
    drop.water = pool;
    drop.vy = -3.0f;
    FX_SpawnParticle(&drop, 0, 1.0f, false);
    Particle inside = MakeParticle(FX_TEX_BUBBLE, 0.0f, -50.0f, 2000);
    inside.water = pool;
    FX_SpawnParticle(&inside, 0, 1.0f, false);
    Particle outside = MakeParticle(FX_TEX_BUBBLE, 0.0f, 50.0f, 2000);
    outside.water = pool;
    FX_SpawnParticle(&outside, 0, 1.0f, false);

    // The drop is above the surface on its first frame and falls 3 units.
    Particle d = FX_UpdateParticle(fxParticles[0][0]);
    EXPECT_TRUE(d.active);
    d.y = -1.0f;
    EXPECT_FALSE(FX_UpdateParticle(d).active);
    EXPECT_TRUE(FX_UpdateParticle(fxParticles[0][1]).active);
    EXPECT_FALSE(FX_UpdateParticle(fxParticles[0][2]).active);
}

TEST_F(ParticleTest, AParticleLeavingBothViewWindowsEnds) {
    Particle p = MakeParticle(FX_TEX_RUBBLE, 700.0f, 0.0f, 2000);
    FX_SpawnParticle(&p, 0, 1.0f, false);
    EXPECT_FALSE(FX_UpdateParticle(fxParticles[0][0]).active);
}

TEST_F(ParticleTest, AFullScreenPassDrawsAgesAndRemovesInOneWalk) {
    Particle moving = MakeParticle(FX_TEX_RUBBLE, 0.0f, 0.0f, 2000);
    moving.vx = 1.0f;
    FX_SpawnParticle(&moving, 0, 1.0f, false);
    Particle brief = MakeParticle(FX_TEX_GLASS, 0.0f, 0.0f, 100);
    FX_SpawnParticle(&brief, 0, 1.0f, false);
    Particle last = MakeParticle(FX_TEX_PAPER, 0.0f, 0.0f, 2000);
    FX_SpawnParticle(&last, 0, 1.0f, false);

    FX_DrawParticles(0);
    EXPECT_EQ(DrawRecorder::Find("strip").size(), 3u);
    EXPECT_FLOAT_EQ(fxParticles[0][0].x, 1.0f);  // 1 unit per 10 ms

    Advance(100);
    DrawRecorder::Clear();
    FX_DrawParticles(0);
    // The spent one is removed before it is drawn; the order stays.
    ASSERT_EQ(numFxParticles[0], 2);
    EXPECT_EQ(fxParticles[0][1].kind, FX_TEX_PAPER);
    EXPECT_EQ(DrawRecorder::Find("strip").size(), 2u);
}

TEST_F(ParticleTest, SplitScreenAgesOncePerFrameAndDrawsInBothViews) {
    numPlayers = 2;
    // The previous frame's camera, which the update's view test uses.
    cameraX = 1100;
    cameraY = 600;
    Particle moving = MakeParticle(FX_TEX_RUBBLE, 1100.0f, 600.0f, 2000);
    moving.vx = 1.0f;
    FX_SpawnParticle(&moving, 0, 1.0f, false);
    // A bubble tied to a pool it is not in ends in this frame's update.
    int32_t pool = AddWater(1000, 0, 1050, 100);
    Particle bubble = MakeParticle(FX_TEX_BUBBLE, 1100.0f, 600.0f, 2000);
    bubble.water = pool;
    FX_SpawnParticle(&bubble, 0, 1.0f, false);

    G_DrawFrame(false);
    EXPECT_FLOAT_EQ(fxParticles[0][0].x, 1101.0f);
    EXPECT_EQ(StripsOf(FX_TEX_RUBBLE).size(), 2u);
    // Ended, yet drawn in both views of the frame; gone at the next one.
    ASSERT_EQ(numFxParticles[0], 2);
    EXPECT_FALSE(fxParticles[0][1].active);
    EXPECT_EQ(StripsOf(FX_TEX_BUBBLE).size(), 2u);
    FX_Update();
    EXPECT_EQ(numFxParticles[0], 1);
}

TEST_F(ParticleTest, BigSmokeUsesTheSecondPictureAtTheFirstOnesSize) {
    fxTextures[FX_TEX_SMOKE2].width = fxTextures[FX_TEX_SMOKE2].height = 128;
    fxSmokeScale = 0.5f;
    Particle big = MakeParticle(FX_TEX_SMOKE1, 0.0f, 0.0f, 2000);
    big.baseSize = 3.6f;
    FX_SpawnParticle(&big, 0, 1.0f, false);
    Particle small = MakeParticle(FX_TEX_SMOKE1, 0.0f, 0.0f, 2000);
    small.baseSize = 3.4f;
    FX_SpawnParticle(&small, 0, 1.0f, false);
    FX_DrawParticles(0);

    auto width = [](const DrawCall& strip) {
        // Vertices 0 and 1 are the two ends of the bottom edge.
        return std::hypot(strip.args[2 + 8] - strip.args[2], strip.args[3 + 8] - strip.args[3]);
    };
    std::vector<DrawCall> second = StripsOf(FX_TEX_SMOKE2);
    std::vector<DrawCall> first = StripsOf(FX_TEX_SMOKE1);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(width(second[0]), 64.0 * 1.8, 1e-3);
    EXPECT_NEAR(width(first[0]), 64.0 * 1.7, 1e-3);
}

TEST_F(ParticleTest, SpritesTakeTheWorldColourExceptBubblesAndBrightLiquids) {
    G_SetColor(glWorldColor, 0.5f, 0.5f, 0.5f);
    Particle lava = MakeParticle(FX_TEX_LIQUID3, 0.0f, 0.0f, 2000);
    G_SetColor(lava.colour, 1.0f, 0.5f, 0.0f);
    FX_SpawnParticle(&lava, 0, 1.0f, false);
    Particle mud = MakeParticle(FX_TEX_LIQUID3, 0.0f, 0.0f, 2000);
    G_SetColor(mud.colour, 0.4f, 0.3f, 0.2f);
    FX_SpawnParticle(&mud, 0, 1.0f, false);
    Particle bubble = MakeParticle(FX_TEX_BUBBLE, 0.0f, 0.0f, 2000);
    FX_SpawnParticle(&bubble, 0, 1.0f, false);
    FX_DrawParticles(0);
    std::vector<DrawCall> strips = DrawRecorder::Find("strip");
    ASSERT_EQ(strips.size(), 3u);
    // Colour of the first vertex: args 6..8.
    EXPECT_FLOAT_EQ(strips[0].args[7], 0.5f);   // lava green unlit
    EXPECT_FLOAT_EQ(strips[1].args[6], 0.2f);   // mud red in the world colour
    EXPECT_FLOAT_EQ(strips[2].args[6], 1.0f);   // bubble white
}

}  // namespace
