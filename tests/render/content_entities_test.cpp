// The demo level's street furniture as the renderer draws it: the lamp
// and the barrier light up the dusk, the guard holds its gun and carries its lantern, the
// ghost is half seen and the level is dark.
#include <gtest/gtest.h>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/demo_content.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class ContentEntitiesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadDemoLevel(kDemoTestBed));
        sysStartRequest = 0;
        G_RunFrame();
        // Without OpenGL the sprites have no frames loaded: give each one
        // so that the recorder sees what would be drawn.
        for (int32_t i = 0; i < numGlSprites; i++) {
            if (glSprites[i].numFrames == 0) {
                glSprites[i].numFrames = 1;
            }
        }
        // Nor the light's picture, which glowing bands are drawn with.
        fxTextures[FX_TEX_LIGHT].texture = 12;
        DrawRecorder::Install();
        drawLayer.setOrtho(0);
        DrawRecorder::Clear();
        fxFlicker = 1.0f;
    }
    void TearDown() override {
        fxTextures[FX_TEX_LIGHT].texture = 0;
        EngineTest::TearDown();
    }

    static int32_t Find(const char* name) {
        int32_t def = G_EntityIndex(name);
        for (int32_t i = 0; i < numEntities; i++) {
            if (entities[i].def == def) {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(ContentEntitiesTest, TheLampBurstsWithLightInADarkLevel) {
    G_UpdateThemeColors();
    EXPECT_GT(themeDarkness, 0);
    int32_t lamp = Find("lamp");
    ASSERT_GE(lamp, 0);
    G_DrawWorldEntity(entities[lamp], false);
    EXPECT_EQ(numFxFlashes, 1);
    // Its LIGHT line, then the larger glow of its lit electric flag.
    ASSERT_EQ(numFxLights, 2);
    EXPECT_FLOAT_EQ(fxLights[0].size, 1.2f);
    EXPECT_NEAR(fxLights[0].color[1], 210.0f / 255.0f, 1e-4);
    EXPECT_GT(fxLights[1].size, fxLights[0].size);
}

TEST_F(ContentEntitiesTest, TheBarrierGlowsWithoutFlickeringOut) {
    int32_t barrier = Find("barrier");
    ASSERT_GE(barrier, 0);
    for (float flicker : {-1.0f, 0.0f, 1.0f}) {
        fxFlicker = flicker;
        drawLayer.setOrtho(0);
        DrawRecorder::Clear();
        G_DrawWorldEntity(entities[barrier], false);
        // Two bands drawn at once, upward, and the light they cast.
        std::vector<DrawCall> strips = DrawRecorder::Find("strip");
        ASSERT_EQ(strips.size(), 2u) << flicker;
        EXPECT_GT(strips[0].args[2 + 5 * 8 + 1], strips[0].args[2 + 1]);
        ASSERT_EQ(numFxLights, 1) << flicker;
        EXPECT_EQ(fxLights[0].kind, LIGHT_GLOWLINE);
        EXPECT_NEAR(fxLights[0].angle, 90.0f, 1e-4);
    }
}

TEST_F(ContentEntitiesTest, TheGuardHoldsItsGunAndCarriesItsLantern) {
    int32_t guard = Find("guard");
    ASSERT_GE(guard, 0);
    ASSERT_EQ(entities[guard].facing, 1);
    G_DrawWorldEntity(entities[guard], false);
    // Body, gun in front, lantern in front of both; all facing left.
    std::vector<DrawCall> sprites = DrawRecorder::Find("sprite");
    ASSERT_EQ(sprites.size(), 3u);
    for (const DrawCall& sprite : sprites) {
        EXPECT_EQ(sprite.args[8], 1.0);
    }
    // The gun is held ahead of the body: to its left.
    EXPECT_LT(sprites[1].args[1], sprites[0].args[1]);
}

TEST_F(ContentEntitiesTest, TheGhostIsHalfSeen) {
    int32_t ghost = Find("ghost");
    ASSERT_GE(ghost, 0);
    G_DrawWorldEntity(entities[ghost], false);
    std::vector<DrawCall> sprites = DrawRecorder::Find("sprite");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_NEAR(sprites[0].args[6], 0.45, 1e-4);
}

}  // namespace
