// Liquids and weather on the screen: the screen copies that water and the
// underwater view make at each warp level, the rain sheet that promotion
// mode leaves out, a waterfall that ends on its
// pool's surface, and the demo level's east end in each of its weathers
// (rain, the change to snow, snow, under the water, the gas yard), each
// kept as a picture in the build's artifacts folder.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/support/gl_fixture.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

int copies = 0;
void CountingCopy() {
    copies++;
    drawOpenGL.copyScreen();
}

int Sum(TestPixel p) {
    return p.r + p.g + p.b;
}

class LiquidsGl : public GlTest {
protected:
    // The demo level built, player 1 (and 2) on the street at x, in full
    // light, its theme switched at once.
    void SetUpLevel(float x, const char* theme) {
        StartDemoGraphics();
        ASSERT_TRUE(FX_LoadEffects());
        ASSERT_TRUE(LoadBuiltDemoLevel());
        ASSERT_EQ(CountAllWarnings(), 0) << ReadLog();
        int32_t player = G_EntityIndex("player");
        ASSERT_GE(player, 0);
        for (Entity& p : players) {
            p = entityTemplates[player];
            p.health = 100;
        }
        Place(0, x, 100.0f + players[0].width);
        Place(1, x + 40.0f, 100.0f + players[1].width);
        gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 20000;
        sysRealClock = 20000;
        sysFrameMs = 16;
        G_SetTheme(G_ThemeIndex(theme), true, 1);
    }

    static void Place(int32_t p, float x, float y) {
        players[p].x = x;
        players[p].y = y;
        players[p].visColumn = Map_VisColumn(x);
    }

    // One frame 16 ms on: the players' trigger contact (themes, gas and
    // odor, waterfall spray), then the drawing.
    static void Frame() {
        gameClocks[CLOCK_REAL] += 16;
        gameClocks[CLOCK_WORLD] += 16;
        gameClocks[CLOCK_PLAYER] += 16;
        sysRealClock += 16;
        fxShakeSlow = fxShakeFast = 0.0f;
        fxScreenFlash = 0.0f;
        G_PlayerTouchTriggers(0);
        G_DrawFrame(true);
    }

    // Pixels of the screen that pass a test.
    static int32_t Count(int x0, int y0, int x1, int y1, bool (*passes)(TestPixel)) {
        std::vector<uint8_t> rgba((size_t)(x1 - x0) * (size_t)(y1 - y0) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(x0, y0, x1 - x0, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        int32_t n = 0;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
            n += passes({rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]}) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(LiquidsGl, WaterAndTheUnderwaterViewCopyTheScreenOnlyWhereTheWarpLevelAllows) {
    SetUpLevel(3000.0f, "storm");
    DrawLayer counting = drawOpenGL;
    counting.copyScreen = CountingCopy;
    drawTarget = counting;
    struct Case {
        const char* name;
        const char* theme;
        float x;
        int32_t players, warp, copies;
    };
    const Case cases[] = {
        // Over the pool: one copy per view that warps.
        {"water, off", "storm", 3000.0f, 1, 0, 0},
        {"water, full screen only", "storm", 3000.0f, 1, 1, 1},
        {"water, always", "storm", 3000.0f, 1, 2, 1},
        {"water, split, full screen only", "storm", 3000.0f, 2, 1, 0},
        {"water, split, always", "storm", 3000.0f, 2, 2, 2},
        // Under water, on dry land.
        {"underwater, off", "deep", 1000.0f, 1, 0, 0},
        {"underwater, full screen only", "deep", 1000.0f, 1, 1, 1},
        {"underwater, split, full screen only", "deep", 1000.0f, 2, 1, 0},
        {"underwater, split, always", "deep", 1000.0f, 2, 2, 2},
    };
    for (const Case& c : cases) {
        G_SetTheme(G_ThemeIndex(c.theme), true, 1);
        Place(0, c.x, 100.0f + players[0].width);
        Place(1, c.x + 40.0f, 100.0f + players[1].width);
        numPlayers = c.players;
        fxWarpLevel = c.warp;
        copies = 0;
        G_DrawFrame(true);
        EXPECT_EQ(copies, c.copies) << c.name;
    }
    SaveArtifact("liquids_split_warp");

    // Promotion mode 2 leaves the storm's rain sheet out: the sky over the
    // street stays clear.
    drawTarget = drawOpenGL;
    G_SetTheme(G_ThemeIndex("storm"), true, 1);
    numPlayers = 1;
    Place(0, 1000.0f, 100.0f + players[0].width);
    std::vector<TestPixel> sky[3];
    // The weather stands still between the two pictures.
    sysFrameMs = 0;
    for (uint8_t promo : {0, 2}) {
        sysPromo = promo;
        G_DrawFrame(true);
        for (int y = 420; y < 560; y += 4) {
            for (int x = 300; x < 500; x += 4) {
                sky[promo].push_back(ReadPixel(x, y));
            }
        }
    }
    sysPromo = 0;
    // The additive sheet only ever brightens; without it nothing is
    // brighter, and much of the sky is darker.
    int32_t darker = 0, brighter = 0;
    for (size_t i = 0; i < sky[0].size(); i++) {
        darker += Sum(sky[2][i]) + 6 < Sum(sky[0][i]) ? 1 : 0;
        brighter += Sum(sky[2][i]) > Sum(sky[0][i]) + 6 ? 1 : 0;
    }
    EXPECT_GT(darker, (int32_t)sky[0].size() / 4);
    EXPECT_EQ(brighter, 0);
}

TEST_F(LiquidsGl, AWaterfallEndsOnItsPoolsSurface) {
    StartDemoGraphics();
    ASSERT_TRUE(FX_LoadEffects());
    G_SetColor(glWorldColor, 1.0f, 1.0f, 1.0f);
    cameraX = 400;
    cameraY = 300;
    gameClocks[CLOCK_WORLD] = 20000;
    fxWarpLevel = 0;
    // A pool whose surface is at y 200, and a waterfall whose box reaches
    // down to 0, through the pool.
    int32_t pool = AddTestTrigger(TRIGGER_WATER, 300, 40, 500, 200, 0, 0);
    int32_t fall = AddTestTrigger(TRIGGER_WATERFALL, 380, 0, 444, 500, 0, 0, "0");
    for (int32_t t : {pool, fall}) {
        Trigger& r = mapTriggers[t];
        r.width = r.xMax - r.xMin;
        r.height = r.yMax - r.yMin;
        r.centerX = (float)(r.xMin + r.xMax) / 2.0f;
    }
    Trigger& w = mapTriggers[fall];
    Map_WaterBelow(w) = pool;

    auto draw = [&](bool withFall) {
        GL_SetOrtho(0);
        if (withFall) {
            G_DrawWaterfall(fall);
        }
        G_DrawLiquid(pool, 0.4f, 1.0f);
    };
    draw(false);
    TestPixel poolOnly[3] = {ReadPixel(412, 100), ReadPixel(412, 160), ReadPixel(412, 350)};
    draw(true);
    SaveArtifact("liquids_waterfall_into_pool");
    EXPECT_EQ(w.yMin, 200);
    // Above the surface the falling water shows; 40 units and more below
    // it, past the foot, the pool looks as it does without the waterfall.
    EXPECT_GT(Sum(ReadPixel(412, 350)), Sum(poolOnly[2]) + 60);
    EXPECT_TRUE(PixelNear(ReadPixel(412, 160), poolOnly[1].r, poolOnly[1].g, poolOnly[1].b, 6));
    EXPECT_TRUE(PixelNear(ReadPixel(412, 100), poolOnly[0].r, poolOnly[0].g, poolOnly[0].b, 6));
    // Beside the curtain nothing changes.
    EXPECT_TRUE(PixelNear(ReadPixel(330, 350), 0, 0, 0, 6));
}

bool Whitish(TestPixel p) {
    return Sum(p) > 300 && p.r > 80 && p.b > 80;
}

bool Greyish(TestPixel p) {
    return Sum(p) > 120;
}

TEST_F(LiquidsGl, TheEastEndInRainSnowUnderWaterAndGas) {
    SetUpLevel(3380.0f, "storm");
    fxWarpLevel = 1;
    for (int k = 0; k < 40; k++) {
        Frame();
    }
    SaveArtifact("liquids_rain");
    EXPECT_EQ(G_CurrentTheme().environment, ENV_RAIN_HEAVY);
    // The rain area streams over the street: lighter streaks above it.
    int32_t streaks = Count(330, 300, 470, 580, Greyish);
    EXPECT_GT(streaks, 200);

    // Over into the snow: its theme trigger fades the rain out and the
    // snow in over three seconds.
    Place(0, 4240.0f, 100.0f + players[0].width);
    for (int k = 0; k < 90; k++) {
        Frame();
    }
    EXPECT_EQ(G_CurrentTheme().environment, ENV_SNOW);
    EXPECT_GT(themeTransitionEnd, gameClocks[CLOCK_WORLD]);
    SaveArtifact("liquids_rain_to_snow");
    for (int k = 0; k < 150; k++) {
        Frame();
    }
    SaveArtifact("liquids_snow");
    int32_t flakes = Count(0, 300, 800, 600, Whitish);
    EXPECT_GT(flakes, 100);

    // Down in the flooded basin the view is under water.
    Place(0, 5200.0f, -200.0f);
    for (int k = 0; k < 30; k++) {
        Frame();
    }
    EXPECT_EQ(G_CurrentTheme().environment, ENV_UNDERWATER);
    SaveArtifact("liquids_underwater");
    // The blue tint of the lights pass lies over everything.
    TestPixel middle = ReadPixel(400, 450);
    EXPECT_GT(middle.b, middle.r);

    // The gas yard: puffs fill the vent's box under its canopy.
    Place(0, 6600.0f, 100.0f + players[0].width);
    for (int k = 0; k < 150; k++) {
        Frame();
    }
    EXPECT_EQ(G_CurrentTheme().name, std::string("smog"));
    SaveArtifact("liquids_gas");
    int32_t puffs = 0;
    for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
        for (int32_t i = 0; i < numFxParticles[layer]; i++) {
            const Particle& p = fxParticles[layer][i];
            puffs += p.kind == FX_TEX_SMOKE1 && p.x >= 6500.0f && p.x <= 6720.0f ? 1 : 0;
        }
    }
    EXPECT_GT(puffs, 10);
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
}

}  // namespace
