// The screen values effects raise, the start-up settings of the effect
// loading and the clearing of every effect table.
#include "effects/effects.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/effects/fx_test_support.h"

namespace {

using EffectTablesTest = EffectsTest;

// FX_Shake feeds the slow and fast shake, FX_ShakeLight the fast one only, and each value is held
// between 0 and 2. A promo value of 1 lets them through, while 2 leaves all three at 0.
TEST_F(EffectTablesTest, FlashesAndShakesRiseWithinTheirRangeUnlessPromoting) {
    struct Case {
        uint8_t promo;
        float amount;
        float slow, fast, flash;
    } cases[] = {
        {0, 10.0f, 2.0f, 2.0f, 2.0f},
        {1, 1.0f, 0.5f, 0.2f, 0.3f},   // FX_Shake and FX_ShakeLight both add to the fast one
        {0, -10.0f, 0.0f, 0.0f, 0.0f},
        {2, 10.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // The calls add to what is already there, so each row has to start from 0.
        fxShakeSlow = fxShakeFast = fxScreenFlash = 0.0f;
        sysPromo = c.promo;
        FX_Shake(c.amount);
        FX_ShakeLight(c.amount);
        FX_AddScreenFlash(c.amount);
        EXPECT_FLOAT_EQ(fxShakeSlow, c.slow);
        EXPECT_FLOAT_EQ(fxShakeFast, c.fast);
        EXPECT_FLOAT_EQ(fxScreenFlash, c.flash);
    }
    // A negative amount lowers them, never below 0.
    sysPromo = 0;
    fxShakeSlow = 1.0f;
    // Half the amount goes to the slow shake: 1.0 - 0.5 leaves 0.5. The -10 that follows would
    // give -4.5 and stops at 0.
    FX_Shake(-1.0f);
    EXPECT_FLOAT_EQ(fxShakeSlow, 0.5f);
    FX_Shake(-10.0f);
    EXPECT_FLOAT_EQ(fxShakeSlow, 0.0f);
}

TEST_F(EffectTablesTest, LoadingSetsTheFrameCapAndWarpLevelWithinTheirRanges) {
    Cfg_RegisterVariables();
    struct Case {
        int32_t maxFps, warp;
        uint8_t cap;
        int32_t level;
    } cases[] = {{144, 5, 60, 2}, {10, -1, 30, 0}, {45, 1, 45, 1}};
    // The frame cap is held to 30..60 and the warp level to 0..2: 144 gives 60, 10 gives 30, and
    // 45 passes unchanged.
    for (const Case& c : cases) {
        Cfg_Set("vid_maxfps", c.maxFps, "");
        Cfg_Set("vid_warp", c.warp, "");
        // Loading reports success even without pictures. The fixture marked every slot as loaded,
        // so the cleared flag checked after the loop shows that loading replaced the record.
        EXPECT_TRUE(FX_LoadEffects());
        EXPECT_EQ(sysFrameCap, c.cap);
        EXPECT_EQ(fxWarpLevel, c.level);
    }
    // No pictures in this folder: every slot stays empty.
    EXPECT_FALSE(fxTextures[FX_TEX_EXPLOSION].loaded);
    EXPECT_FLOAT_EQ(fxSmokeScale, 1.0f);
}

// Everything checked here is first given a value other than its cleared one, so a reset that
// missed it would fail.
TEST_F(EffectTablesTest, ALevelStartClearsEffectsEvenWhileAFlashShows) {
    Particle p = MakeParticle(FX_TEX_RUBBLE, 0.0f, 0.0f, 1000);
    FX_SpawnParticle(&p, 2, 1.0f, false);
    Explosion e = {};
    e.endTime = 500;
    FX_AddExplosion(e, false, 0);
    FX_AddBeam(0, 0, 10, 0, 0, -1, 1, 1, 1, 1, 0, 100);
    fxScreenFlash = 1.5f;
    fxShakeSlow = fxShakeFast = 1.0f;
    fxShakeOffset[0] = 3;
    cameraLookAhead[1] = 4.0f;
    // The fixture sets one player, yet the second player's state must be cleared too.
    playerStates[1].cameraValue = 50;
    G_StartLevel();
    EXPECT_EQ(numFxParticles[2], 0);
    EXPECT_EQ(numFxExplosions, 0);
    EXPECT_EQ(numFxBeams, 0);
    EXPECT_FLOAT_EQ(fxScreenFlash, 0.0f);
    EXPECT_FLOAT_EQ(fxShakeSlow, 0.0f);
    EXPECT_FLOAT_EQ(fxShakeFast, 0.0f);
    EXPECT_EQ(fxShakeOffset[0], 0);
    EXPECT_FLOAT_EQ(cameraLookAhead[1], 0.0f);
    EXPECT_EQ(playerStates[1].cameraValue, 0);
    // Every record is reset, not only the counts.
    EXPECT_EQ(fxParticles[2][0].kind, FX_KIND_STREAK);
    // No water is -1, because 0 is a usable trigger index.
    EXPECT_EQ(fxParticles[2][0].water, -1);
    EXPECT_EQ(fxParticles[2][0].active, 0);
}

}  // namespace
