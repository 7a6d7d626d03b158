// The first game's weapon and impact effects: muzzle puffs and lights,
// casings, the charge glow, and shot impacts by material.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/first/effects/fx_fixture.h"

namespace {

using FirstWeaponEffectTest = FirstEmitterTest;

// The water box covers the muzzle at (400, 300), which swaps the smoke puff for bubbles. The light
// does not depend on the water: it is stored as an explosion record marked lightOnly, sized by the
// strength of 1.5 and lasting 100 ms.
TEST_F(FirstWeaponEffectTest, AMuzzleFlashUnderWaterMakesFourBubblesAndStillItsLight) {
    Water(0, 0, 800, 600);
    FX_MuzzleFlash(-1, Vec2{400.0f, 300.0f}, 1.0f, 0.0f, false, 1.5f);
    EXPECT_EQ(Count(FX_TEX_BUBBLE), 4);
    EXPECT_EQ(Count(FX_TEX_SMOKE), 0);
    ASSERT_EQ(numFxExplosions, 1);
    EXPECT_TRUE(fxExplosions[0].lightOnly);
    EXPECT_FLOAT_EQ(fxExplosions[0].size, 1.5f);
    EXPECT_EQ(fxExplosions[0].duration, 100u);
}

// The glow sparks of blasts, sparks, muzzle smoke and bullet impacts start
// in the water they are made in: they are slowed there, stay below its
// surface (never in layer 1) and die when they leave it.
TEST_F(FirstWeaponEffectTest, GlowSparksMadeUnderWaterBelongToTheWater) {
    struct Emitter {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*emit)();
    };
    const Emitter emitters[] = {
        {"explosion", [] { FX_Explosion(-1, 400.0f, 300.0f, 1.0f); }},
        {"plasma", [] { FX_ExplosionPlasma(-1, 400.0f, 300.0f, 1.0f, 0.0f, 0.0f, 1.0f, false, false); }},
        {"sparks", [] { FX_Sparks(-1, 400.0f, 300.0f, 1, true, false); }},
        {"muzzle smoke", [] { FX_MuzzleSmoke(-1, Vec2{400.0f, 300.0f}, 0.0f, 1.0f, 0.5f, 1, 1, 1, false); }},
        {"bullet impact", [] { FX_BulletImpact(-1, 400.0f, 300.0f, 90.0f, false, -1, true); }},
    };
    for (bool wet : {true, false}) {
        // Removes the box of the wet pass; without this the dry pass would still find water at the
        // same place.
        numMapTriggers = 0;
        // Water returns the index of the box it adds, which is what the sparks must carry; in air
        // they must carry -1.
        int32_t water = wet ? Water(0, 0, 800, 600) : -1;
        for (const Emitter& e : emitters) {
            SCOPED_TRACE(std::string(e.name) + (wet ? " in water" : " in air"));
            FX_ClearParticles();
            e.emit();
            // Guards the loops below, which would pass without checking anything if an effect made
            // no streaks.
            ASSERT_GT(Count(FX_KIND_STREAK), 0);
            for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
                for (int32_t i = 0; i < numFxParticles[layer]; i++) {
                    const Particle& p = fxParticles[layer][i];
                    // The effects also make other kinds, such as smoke, which have water rules of
                    // their own and are not judged here.
                    if (p.kind != FX_KIND_STREAK) {
                        continue;
                    }
                    EXPECT_EQ(p.water, water);
                    if (wet) {
                        EXPECT_NE(layer, 1);
                    }
                }
            }
        }
    }
}

TEST_F(FirstWeaponEffectTest, AMuzzlePuffGrowsWithStrengthAndGoesBehindWhenAsked) {
    struct Case {
        float strength, size;
        bool behind;
    };
    // Growth is not one straight line: from strength 0.5 to 1 the size gains 0.5, but from 1 to 3
    // it gains 3. The cases lie on both sides of 1 to hold both slopes.
    const Case cases[] = {{0.5f, 1.6f, false}, {1.0f, 2.1f, true}, {3.0f, 5.1f, false}};
    for (const Case& c : cases) {
        FX_ClearParticles();
        FX_MuzzleFlash(-1, Vec2{400.0f, 300.0f}, 0.0f, 0.0f, c.behind, c.strength);
        int32_t layer = c.behind ? 0 : 1;
        // Exactly one puff must be in the expected layer before its first entry is read; a puff
        // put in the other layer fails here.
        ASSERT_EQ(numFxParticles[layer], 1) << c.strength;
        EXPECT_EQ(fxParticles[layer][0].kind, FX_TEX_SMOKE);
        EXPECT_NEAR(fxParticles[layer][0].baseSize, c.size, 1e-5f) << c.strength;
    }
}

TEST_F(FirstWeaponEffectTest, CasingsThrownBehindAllGoToLayerZeroEachSlowerByThreeTenths) {
    FX_EjectShells(-1, Vec2{400.0f, 300.0f}, 0.0f, 1, 4, true, false);
    ASSERT_EQ(numFxParticles[0], 4);
    EXPECT_EQ(numFxParticles[1], 0);
    for (int32_t i = 0; i < 4; i++) {
        EXPECT_EQ(fxParticles[0][i].kind, FX_TEX_SHELL1);
        if (i > 0) {
            // Compared with the casing before it, so the check holds whatever speed the first one
            // gets: 1, 0.7, 0.49, 0.343 of it.
            EXPECT_NEAR(fxParticles[0][i].vx, 0.7f * fxParticles[0][i - 1].vx, 1e-5f);
        }
    }
    FX_ClearParticles();
    FX_EjectShells(-1, Vec2{400.0f, 300.0f}, 0.0f, 2, 3, false, false);
    ASSERT_EQ(numFxParticles[1], 3);
    EXPECT_EQ(fxParticles[1][0].kind, FX_TEX_SHELL2);
    // Casings thrown in front follow another rule: here the upward speed drops by a tenth from one
    // casing to the next.
    EXPECT_NEAR(fxParticles[1][1].vy, 0.9f * fxParticles[1][0].vy, 1e-5f);
    // A casing type outside the two pictures throws nothing.
    FX_ClearParticles();
    FX_EjectShells(-1, Vec2{400.0f, 300.0f}, 0.0f, 3, 3, false, false);
    EXPECT_EQ(Total(), 0);
}

TEST_F(FirstWeaponEffectTest, SurfaceImpactsPlayTheirMaterialsEffect) {
    struct Case {
        int32_t material;
        int32_t kind;        // a particle kind that must show, -100 none at all
        int32_t explosions;  // light records
    };
    const Case cases[] = {
        {-1, -100, 0}, {0, FX_TEX_BLOOD, 0},  {1, FX_TEX_RUBBLE, 1}, {2, FX_KIND_STREAK, 1},
        {3, FX_KIND_STREAK, 1}, {4, FX_KIND_STREAK, 1}, {5, FX_TEX_SMOKE, 1}, {6, -100, 0}, {99, -100, 0},
    };
    for (const Case& c : cases) {
        // This has to empty the light records as well as the particles, or the explosion counts
        // would add up from case to case.
        FX_ClearParticles();
        FX_SurfaceImpact(-1, 400.0f, 300.0f, 90.0f, c.material, false);
        if (c.kind == -100) {
            EXPECT_EQ(Total(), 0) << c.material;
        } else {
            EXPECT_GT(Count(c.kind), 0) << c.material;
        }
        EXPECT_EQ(numFxExplosions, c.explosions) << c.material;
    }
    // Rubble only for concrete; a shield hit lights cyan.
    FX_ClearParticles();
    FX_SurfaceImpact(-1, 400.0f, 300.0f, 90.0f, 2, false);
    EXPECT_EQ(Count(FX_TEX_RUBBLE), 0);
    // The table above only asks for some particles; the exact numbers, 3 streaks here and 10
    // pieces of rubble for concrete, are pinned separately.
    EXPECT_EQ(Count(FX_KIND_STREAK), 3);
    FX_ClearParticles();
    FX_SurfaceImpact(-1, 400.0f, 300.0f, 90.0f, 1, false);
    EXPECT_EQ(Count(FX_TEX_RUBBLE), 10);
    FX_ClearParticles();
    FX_SurfaceImpact(-1, 400.0f, 300.0f, 90.0f, 5, false);
    ASSERT_EQ(numFxExplosions, 1);
    EXPECT_FLOAT_EQ(fxExplosions[0].colour[0], 0.0f);
    EXPECT_FLOAT_EQ(fxExplosions[0].colour[2], 1.0f);
}

TEST_F(FirstWeaponEffectTest, TheChargeGlowScalesWithSizeOverDivisorAndADivisorOfZeroShowsNothing) {
    // Fixed before the calls so that the pulse cannot vary the glow between runs.
    animPulse = 1.0f;
    FX_MuzzleLight(Vec2{400.0f, 300.0f}, 2.0f, 0, 1.0f, 0.5f, 0.0f);
    // A divisor of 0 must end the call before the division, leaving neither a light nor a flash.
    EXPECT_EQ(numFxLights, 0);
    EXPECT_EQ(numFxFlashes, 0);
    FX_MuzzleLight(Vec2{400.0f, 300.0f}, 3.0f, 2, 1.0f, 0.5f, 0.0f);
    ASSERT_EQ(numFxFlashes, 1);
    // The flash quad is 256 x size / 24 units: size 1.5 x 24.
    EXPECT_FLOAT_EQ(fxFlashes[0].scale, 1.5f);
    EXPECT_EQ(fxFlashes[0].kind, 1);
    EXPECT_EQ(numFxLights, 1);
}

TEST_F(FirstWeaponEffectTest, ABloodBurstIsOneSpurtAndTwoGibsThrownTheMirroredWay) {
    FX_BloodBurst(-1, 400.0f, 300.0f, true);
    // Makes sure layer 1 holds something, so that the direction check below has particles to look
    // at.
    ASSERT_EQ(numFxParticles[1] > 0, true);
    EXPECT_EQ(Count(FX_TEX_BLOOD), 1);
    EXPECT_EQ(Count(FX_TEX_GIBS1), 2);
    for (int32_t layer = 0; layer < 2; layer++) {
        for (int32_t i = 0; i < numFxParticles[layer]; i++) {
            // Mirrored throws everything to the left, so even a speed of exactly 0 fails.
            EXPECT_LT(fxParticles[layer][i].vx, 0.0f);
        }
    }
}

}  // namespace
