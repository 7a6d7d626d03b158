// Running and standing water: the ripple list of a water trigger and its
// camera rule, splashes, waterfall spray with its pool ripples and bubbles,
// edge drips, rain splashes along floor lines and the drops that fall off
// entities in the rain.
#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/effects/fx_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class WaterTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        pool = AddWater(-200, -100, 200, 0);
    }

    static const RippleList& Ripples(int32_t t) {
        return mapTriggers[t].ripples;
    }

    static int32_t AddFloor(float x1, float y1, float x2, float y2) {
        return AddFloorLine(x1, y1, x2, y2, -1);
    }

    int32_t pool = -1;
};

TEST_F(WaterTest, TheTwentyEighthRippleIsRefusedAndRemovalKeepsTheOrder) {
    for (int32_t i = 0; i < TRIGGER_MAX_RIPPLES + 1; i++) {
        FX_AddRipple((float)i, 0.5f + 0.01f * (float)i, pool);
    }
    const RippleList& list = Ripples(pool);
    ASSERT_EQ(list.count, 27);
    EXPECT_EQ(list.x[26], 26);

    Advance(40);
    FX_RemoveRipple(pool, 5);
    ASSERT_EQ(list.count, 26);
    for (int32_t i = 0; i < 26; i++) {
        int32_t was = i < 5 ? i : i + 1;
        EXPECT_EQ(list.x[i], was);
        EXPECT_FLOAT_EQ(list.strength[i], 0.5f + 0.01f * (float)was);
        EXPECT_EQ(list.start[i], 10000u);
    }
    // Indices outside the list and triggers that are not water change
    // nothing.
    for (int32_t index : {-1, 26, 1000}) {
        FX_RemoveRipple(pool, index);
    }
    FX_RemoveRipple(-1, 0);
    FX_RemoveRipple(numMapTriggers + 5, 0);
    EXPECT_EQ(list.count, 26);
    int32_t gas = AddTrigger(TRIGGER_GAS, -100, -100, 100, 0);
    FX_AddRipple(0.0f, 1.0f, gas);
    FX_AddRipple(0.0f, 1.0f, -1);
    EXPECT_EQ(Ripples(gas).count, 0);
}

TEST_F(WaterTest, RipplesAreKeptOnlyNearAView) {
    int32_t wide = AddWater(-3000, -100, 4000, 0);
    // 580 units from the single camera is too far.
    FX_AddRipple(579.0f, 1.0f, wide);
    FX_AddRipple(-579.0f, 1.0f, wide);
    FX_AddRipple(581.0f, 1.0f, wide);
    FX_AddRipple(3200.0f, 1.0f, wide);
    EXPECT_EQ(Ripples(wide).count, 2);
    // In split screen the second camera keeps those near it.
    cameraX2 = 3000;
    glViewIndex = 1;
    FX_AddRipple(3200.0f, 1.0f, wide);
    FX_AddRipple(581.0f, 1.0f, wide);
    ASSERT_EQ(Ripples(wide).count, 3);
    EXPECT_EQ(Ripples(wide).x[2], 3200);
    // A surface far above the cameras is out of reach too.
    int32_t high = AddWater(-100, 400, 100, 500);
    FX_AddRipple(0.0f, 1.0f, high);
    EXPECT_EQ(Ripples(high).count, 0);
}

TEST_F(WaterTest, SplashesRippleBySurfaceDistanceAndThrowDropsOverTheWater) {
    // A point 50 units above the surface at radius 50, and one on it.
    FX_SplashWater(0, 10.0f, 50.0f, 50);
    FX_SplashWater(0, 20.0f, 0.0f, 50);
    const RippleList& list = Ripples(pool);
    ASSERT_EQ(list.count, 2);
    EXPECT_FLOAT_EQ(list.strength[0], 1.0f);
    EXPECT_FLOAT_EQ(list.strength[1], 2.0f);
    // Each splash: sixteen light drops and five heavy ones, tied to the pool.
    EXPECT_EQ(CountKind(FX_TEX_LIQUID1), 32);
    EXPECT_EQ(CountKind(FX_TEX_LIQUID3), 10);
    for (const Spawned& s : Spawns()) {
        EXPECT_EQ(s.p.water, pool);
        EXPECT_NE(s.layer, 1);
        EXPECT_FLOAT_EQ(s.p.colour[0], 0.65f);
    }
    // Beyond the surface's span: a ripple but no drops. Out of the radius:
    // nothing.
    FX_ClearParticles();
    FX_SplashWater(0, 300.0f, 10.0f, 50);
    FX_SplashWater(0, 0.0f, 60.0f, 50);
    EXPECT_EQ(list.count, 3);
    EXPECT_TRUE(Spawns().empty());
    // A radius of nothing reaches no surface, not even one right at the
    // point, and stores no strength that is not a number.
    FX_SplashWater(0, 0.0f, 0.0f, 0);
    FX_SplashWater(0, 0.0f, 0.0f, -5);
    EXPECT_EQ(list.count, 3);
    FX_AddRipple(0.0f, std::nanf(""), pool);
    EXPECT_EQ(list.count, 3);
    for (int32_t i = 0; i < list.count; i++) {
        EXPECT_TRUE(std::isfinite(list.strength[i]));
    }
    // A missing column or a trigger that is not water does nothing.
    FX_SplashWater(-1, 0.0f, 0.0f, 50);
    FX_LiquidSplash(0.0f, -1, true);
    EXPECT_EQ(list.count, 3);
    EXPECT_TRUE(Spawns().empty());
}

TEST_F(WaterTest, RipplesWeakenOnceAFrameAndGoWhenSpent) {
    FX_AddRipple(0.0f, 1.0f, pool);
    FX_AddRipple(10.0f, 0.3f, pool);
    FX_AddRipple(20.0f, 2.0f, pool);
    // The players' trigger contact ages them, once per frame however many
    // players pass.
    players[0].x = 0.0f;
    players[0].y = 500.0f;
    players[0].visColumn = Map_VisColumn(0.0f);
    players[1] = players[0];
    sysFrameMs = 400;
    gameClocks[CLOCK_REAL] += 400;
    G_PlayerTouchTriggers(0);
    G_PlayerTouchTriggers(1);
    const RippleList& list = Ripples(pool);
    ASSERT_EQ(list.count, 2);
    EXPECT_NEAR(list.strength[0], 0.6f, 1e-5f);
    EXPECT_EQ(list.x[1], 20);
    EXPECT_NEAR(list.strength[1], 1.6f, 1e-5f);
    FX_AgeRipples(pool, 700);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.x[0], 20);
}

TEST_F(WaterTest, WadersRippleTheSurfaceByTheirSpeed) {
    FX_EntityRipple(0, 30.0f, 10.0f, 2.0f);
    ASSERT_EQ(Ripples(pool).count, 1);
    EXPECT_NEAR(Ripples(pool).strength[0], 0.5f, 1e-5f);
    FX_EntityRipple(0, 30.0f, 40.0f, 2.0f);
    EXPECT_EQ(Ripples(pool).count, 1);
}

TEST_F(WaterTest, AWaterfallBurstSpraysItsFootCurtainSpoutAndPool) {
    int32_t fall = AddBox(TRIGGER_WATERFALL, -32, 0, 32, 300);
    Map_WaterBelow(mapTriggers[fall]) = -1;
    struct Case {
        int32_t spout;
        bool withPool;
        int32_t light, heavy, bubbles;
    } cases[] = {
        {0, false, 6, 5 + 12, 0},
        {0, true, 6, 5 + 12, 2},
        {1, false, 6 + 6, 5 + 12, 0},
        {2, true, 6 + 6, 5 + 12, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spout * 10 + c.withPool);
        FX_ClearParticles();
        mapTriggers[fall].extra = c.spout;
        Map_WaterBelow(mapTriggers[fall]) = c.withPool ? pool : -1;
        FX_WaterfallSpray(fall);
        EXPECT_EQ(CountKind(FX_TEX_LIQUID1), c.light);
        EXPECT_EQ(CountKind(FX_TEX_LIQUID3), c.heavy);
        EXPECT_EQ(CountKind(FX_TEX_BUBBLE), c.bubbles);
        EXPECT_EQ((int32_t)Spawns().size(), c.light + c.heavy + c.bubbles);
    }
    // The spout sprays off its side: to the right for mode 1, to the left
    // for mode 2.
    FX_ClearParticles();
    mapTriggers[fall].extra = 1;
    FX_WaterfallSpray(fall);
    int32_t right = 0;
    for (const Spawned& s : Spawns()) {
        right += s.p.kind == FX_TEX_LIQUID1 && s.p.x == 32.0f && s.p.y > 200.0f && s.p.vx > 0.0f ? 1 : 0;
    }
    EXPECT_EQ(right, 6);
}

TEST_F(WaterTest, AWaterfallRipplesItsPoolAtMostEveryHalfSecond) {
    int32_t fall = AddBox(TRIGGER_WATERFALL, -32, 0, 32, 300);
    Map_WaterBelow(mapTriggers[fall]) = pool;
    for (int32_t step = 0; step < 5; step++) {
        FX_WaterfallSpray(fall);
        Advance(250);
    }
    // At 0, 500 and 1000 ms.
    ASSERT_EQ(Ripples(pool).count, 3);
    EXPECT_EQ(Ripples(pool).x[0], 0);
    EXPECT_EQ(Ripples(pool).start[1], 10500u);
}

TEST_F(WaterTest, AWaterfallSpraysNothingSwitchedOffOrTooShort) {
    int32_t fall = AddBox(TRIGGER_WATERFALL, -32, 0, 32, 300);
    mapTriggers[fall].flag = 1;
    FX_WaterfallSpray(fall);
    EXPECT_TRUE(Spawns().empty());
    // Switched on, it sprays once its fade-in is over.
    Map_SwitchWaterfall(&mapTriggers[fall], gameClocks[CLOCK_WORLD]);
    EXPECT_FALSE(Map_WaterfallOff(mapTriggers[fall]));
    FX_WaterfallSpray(fall);
    EXPECT_TRUE(Spawns().empty());
    Advance(500);
    FX_WaterfallSpray(fall);
    EXPECT_FALSE(Spawns().empty());
    // Eight units or less: only the pool's bubbles, and nothing without a
    // pool.
    int32_t low = AddBox(TRIGGER_WATERFALL, 300, 0, 364, 8);
    Map_WaterBelow(mapTriggers[low]) = -1;
    FX_ClearParticles();
    FX_WaterfallSpray(low);
    EXPECT_TRUE(Spawns().empty());
    Map_WaterBelow(mapTriggers[low]) = pool;
    FX_WaterfallSpray(low);
    EXPECT_EQ(CountKind(FX_TEX_BUBBLE), 2);
    EXPECT_EQ((int32_t)Spawns().size(), 2);
    // A pool index the level cannot hold is no pool; a waterfall of no
    // width sprays from its edge.
    int32_t thin = AddBox(TRIGGER_WATERFALL, 100, 0, 100, 300);
    Map_WaterBelow(mapTriggers[thin]) = 99999;
    FX_ClearParticles();
    FX_WaterfallSpray(thin);
    EXPECT_EQ((int32_t)Spawns().size(), 6 + 5 + 12);
    FX_WaterfallSpray(-1);
    FX_WaterfallSpray(numMapTriggers);
}

TEST_F(WaterTest, EdgeDripsFallOnePerSixteenUnits) {
    for (int32_t width : {0, 16, 17, 64}) {
        FX_ClearParticles();
        int32_t t = AddBox(TRIGGER_RAIN, 0, 100, width, 200);
        FX_EdgeDrips(t);
        int32_t expected = width == 0 ? 0 : (width - 1) / 16 + 1;
        ASSERT_EQ((int32_t)Spawns().size(), expected) << width;
        for (const Spawned& s : Spawns()) {
            EXPECT_EQ(s.p.kind, FX_TEX_LIQUID3);
            EXPECT_EQ(s.p.y, 96.0f);
            EXPECT_TRUE(s.p.fadeIn);
        }
    }
}

TEST_F(WaterTest, HardRainSplashesAlongTheFloorLinesInView) {
    themes[0].environment = ENV_RAIN_HEAVY;
    players[0].visColumn = 0;
    AddFloor(300.0f, 50.0f, 331.0f, 50.0f);     // too short
    AddFloor(340.0f, 50.0f, 404.0f, 50.0f);     // two drops
    AddFloor(150.0f, -10.0f, 250.0f, 20.0f);    // its left end is under water
    FX_RainSplashes();
    std::vector<Spawned> drops = Spawns();
    ASSERT_EQ(drops.size(), 2u);
    for (const Spawned& s : drops) {
        EXPECT_EQ(s.p.kind, FX_TEX_LIQUID3);
        EXPECT_GE(s.p.x, 340.0f);
        EXPECT_EQ(s.p.y, 50.0f);
        EXPECT_FLOAT_EQ(s.p.colour[2], 1.0f);
    }
    // The next pass waits 100 ms.
    FX_RainSplashes();
    EXPECT_EQ(Spawns().size(), 2u);
    Advance(100);
    FX_RainSplashes();
    EXPECT_EQ(Spawns().size(), 4u);
    // A slope splashes along its height.
    FX_ClearParticles();
    Advance(100);
    int32_t slope = AddFloor(500.0f, 0.0f, 564.0f, 64.0f);
    FX_RainOnLinedef(0, slope);
    for (const Spawned& s : Spawns()) {
        EXPECT_NEAR(s.p.y, s.p.x - 500.0f, 1e-3f);
    }
}

TEST_F(WaterTest, InSplitScreenEachLineSplashesOnce) {
    themes[0].environment = ENV_RAIN_HEAVY;
    AddFloor(340.0f, 50.0f, 404.0f, 50.0f);
    players[0].visColumn = players[1].visColumn = 0;
    numPlayers = 2;
    glViewIndex = 1;
    FX_RainSplashes();
    EXPECT_EQ(Spawns().size(), 2u);
    // Split screen waits 150 ms between passes.
    Advance(100);
    FX_RainSplashes();
    EXPECT_EQ(Spawns().size(), 2u);
    Advance(50);
    FX_RainSplashes();
    EXPECT_EQ(Spawns().size(), 4u);
}

TEST_F(WaterTest, TheWeatherDecidesWhetherAndInWhatColourItSplashes) {
    AddFloor(340.0f, 50.0f, 404.0f, 50.0f);
    players[0].visColumn = 0;
    themeCurrent = 0;
    themePrevious = 1;
    numThemes = 2;
    themes[1] = themes[0];
    struct Case {
        int32_t now, before;
        bool transition;
        int32_t drops;
        float r, g, b;
    } cases[] = {
        {ENV_RAIN_LIGHT, ENV_NONE, false, 0, 0, 0, 0},
        {ENV_RAIN_ACID, ENV_NONE, false, 2, 0.0f, 1.0f, 0.0f},
        {ENV_RAIN_BLOOD, ENV_NONE, false, 2, 1.0f, 0.0f, 0.0f},
        // Leaving heavy rain it goes on splashing while the change runs.
        {ENV_NONE, ENV_RAIN_HEAVY, true, 2, 0.65f, 0.79f, 1.0f},
        {ENV_NONE, ENV_RAIN_HEAVY, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now * 10 + c.before);
        FX_ClearParticles();
        fxRainSplashTime = 0;
        themes[0].environment = c.now;
        themes[1].environment = c.before;
        themeTransitionEnd = c.transition ? gameClocks[CLOCK_WORLD] + 1000 : 0;
        FX_RainSplashes();
        std::vector<Spawned> drops = Spawns();
        ASSERT_EQ((int32_t)drops.size(), c.drops);
        for (const Spawned& s : drops) {
            EXPECT_FLOAT_EQ(s.p.colour[0], c.r);
            EXPECT_FLOAT_EQ(s.p.colour[1], c.g);
            EXPECT_FLOAT_EQ(s.p.colour[2], c.b);
        }
    }
}

TEST_F(WaterTest, EntitiesDripTheRainOfTheirWeather) {
    Entity e = entityTemplates[plainDef];
    e.x = 400.0f;
    e.y = 100.0f;
    e.width = e.height = 16.0f;
    e.visColumn = Map_VisColumn(e.x);
    themes[1] = themes[0];
    numThemes = 2;
    // Acid rain drips green.
    themes[0].environment = ENV_RAIN_ACID;
    FX_Drips(e);
    ASSERT_EQ(Spawns().size(), 1u);
    Particle drop = Spawns()[0].p;
    EXPECT_EQ(drop.kind, FX_TEX_LIQUID3);
    EXPECT_FLOAT_EQ(drop.colour[1], 1.0f);
    EXPECT_FLOAT_EQ(drop.colour[0], 0.0f);
    EXPECT_GE(drop.x, 384.0f);
    EXPECT_LT(drop.x, 416.0f);
    EXPECT_FLOAT_EQ(drop.y, 100.0f + 16.0f - 4.0f);
    // From blood rain to clear weather the drops stay red and thin out
    // toward 0.2 over the change.
    themes[0].environment = ENV_NONE;
    themes[1].environment = ENV_RAIN_BLOOD;
    themePrevious = 1;
    themeTransitionTime = 1000;
    themeTransitionEnd = gameClocks[CLOCK_WORLD] + 500;
    FX_ClearParticles();
    FX_Drips(e);
    ASSERT_EQ(Spawns().size(), 1u);
    drop = Spawns()[0].p;
    EXPECT_FLOAT_EQ(drop.colour[0], 1.0f);
    EXPECT_FLOAT_EQ(drop.colour[1], 0.0f);
    EXPECT_NEAR(drop.baseAlpha, 0.7f, 1e-5f);
    themeTransitionEnd = gameClocks[CLOCK_WORLD] + 1;
    FX_ClearParticles();
    FX_Drips(e);
    EXPECT_NEAR(Spawns()[0].p.baseAlpha, 0.2f, 0.01f);
    // A body narrower than half a unit has no span to pick from and still
    // drips.
    e.width = 0.3f;
    for (int32_t seed = 0; seed < 10; seed++) {
        OS_SeedRandom((uint32_t)seed);
        FX_Drips(e);
    }
    EXPECT_EQ(Spawns().size(), 11u);
    // Under water nothing drips.
    FX_ClearParticles();
    themes[0].environment = ENV_UNDERWATER;
    FX_Drips(e);
    EXPECT_TRUE(Spawns().empty());
}

}  // namespace
