// Effects on the screen: the demo's effect pictures load into their slots,
// and the demo level shows explosions, rings and beam strips, drawn by the
// game frame from the demo's own EFFECT lines.
#include <gtest/gtest.h>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/support/gl_fixture.h"
#include "world/theme.h"

namespace {

class EffectsGl : public GlTest {
protected:
    void StartDemo() {
        StartDemoGraphics();
        ASSERT_TRUE(FX_LoadEffects());
    }
};

int Brightness(TestPixel p) {
    return p.r + p.g + p.b;
}

TEST_F(EffectsGl, TheDemoPicturesFillEverySlot) {
    StartDemo();
    for (int32_t i = 0; i < FX_NUM_TEXTURES; i++) {
        EXPECT_TRUE(fxTextures[i].loaded) << fxTextureNames[i];
        EXPECT_GT(fxTextures[i].width, 0u) << fxTextureNames[i];
    }
    // Bands and rings repeat along their length.
    EXPECT_FALSE(fxTextures[FX_TEX_LIGHTNING].rectangle);
    EXPECT_FALSE(fxTextures[FX_TEX_SHOCKWAVE].rectangle);
    // The second smoke picture is twice the first.
    EXPECT_FLOAT_EQ(fxSmokeScale, 0.5f);
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
}

TEST_F(EffectsGl, TheDemoLevelShowsExplosionsRingsAndBeams) {
    StartDemo();
    ASSERT_TRUE(LoadBuiltDemoLevel());
    ASSERT_EQ(CountAllWarnings(), 0) << ReadLog();
    int32_t player = G_EntityIndex("player");
    ASSERT_GE(player, 0);
    players[0] = entityTemplates[player];
    players[0].x = 400.0f;
    players[0].y = 40.0f;
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = 20000;
    sysFrameMs = 0;
    // The demo street lies in the dusk; the probes read the effects in full
    // light.
    themeDarkness = 0;

    // The scene without effects, then with them.
    G_DrawFrame(true);
    int32_t cx = cameraX, cy = cameraY;
    auto screen = [&](float x, float y) { return ReadPixel((int)x + 400 - cx, (int)y + 300 - cy); };
    const float blastX = (float)cx - 200.0f, blastY = (float)cy + 60.0f;
    const float beamY = (float)cy - 120.0f;
    TestPixel blastBefore = screen(blastX, blastY);
    TestPixel ringBefore = screen(blastX + 35.0f, blastY);
    TestPixel arcBefore = screen((float)cx + 40.0f, beamY);
    TestPixel trailBefore = screen((float)cx + 240.0f, blastY);

    // The demo's grenade blows up with a ring; the rocket leaves its trail
    // as it bursts; a trooper goes to pieces; an electric arc crosses.
    int32_t grenade = G_EntityIndex("loose_grenade");
    int32_t rocket = G_EntityIndex("rocket");
    int32_t trooper = G_EntityIndex("trooper");
    ASSERT_GE(grenade, 0);
    ASSERT_GE(rocket, 0);
    ASSERT_GE(trooper, 0);
    Entity e = entityTemplates[grenade];
    FX_EntityEvent(e, grenade, -1, blastX, blastY, FX_EVENT_GIB, 1);
    Entity shot = entityTemplates[rocket];
    shot.velocityX = 12.0f;
    FX_EntityEvent(shot, rocket, -1, (float)cx + 300.0f, blastY, FX_EVENT_GIB, 0);
    Entity body = entityTemplates[trooper];
    FX_EntityEvent(body, trooper, -1, (float)cx + 150.0f, beamY + 60.0f, FX_EVENT_GIB, 0);
    FX_AddBeam((float)cx - 100.0f, beamY, (float)cx + 200.0f, beamY, 90.0f, -1, 0.5f, 0.7f, 1.0f, 0.3f, 1, 500);
    EXPECT_GE(numFxExplosions, 2);
    EXPECT_EQ(numFxBeams, 2);
    EXPECT_GT(numFxParticles[0] + numFxParticles[1], 0);

    // The blasts shake the screen; the probes want the camera where it was.
    fxShakeSlow = fxShakeFast = 0.0f;
    G_DrawFrame(true);
    ASSERT_EQ(cameraX, cx);
    SaveArtifact("effects_demo_level");
    // The fire sprite, the ring around it, the arc and the trail all add
    // light to what was there.
    EXPECT_GT(Brightness(screen(blastX, blastY)), Brightness(blastBefore) + 150);
    EXPECT_GT(Brightness(screen(blastX + 35.0f, blastY)), Brightness(ringBefore) + 40);
    EXPECT_GT(Brightness(screen((float)cx + 40.0f, beamY)), Brightness(arcBefore) + 40);
    EXPECT_GT(Brightness(screen((float)cx + 240.0f, blastY)), Brightness(trailBefore) + 40);
}

}  // namespace
