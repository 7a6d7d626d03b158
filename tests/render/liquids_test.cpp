// Liquids as the recorder sees them: the wave height with its ripples and
// their limits, the body's depth fade, the light band and the colours, the
// wave phases of a frame, waterfalls fading and ending on their pool, rain
// areas fading, the weather cross-fade and the promotion switch.
#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/snd/snd.h"
#include "tests/game/game_test_support.h"
#include "platform/sys/sys.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/effects/fx_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// One vertex of a recorded strip.
struct Corner {
    double x, y, s, t, r, g, b, a;
};

Corner VertexOf(const DrawCall& strip, int32_t i) {
    const double* v = &strip.args[2 + 8 * (size_t)i];
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
}

int32_t VertexCount(const DrawCall& strip) {
    return (int32_t)strip.args[1];
}

// Untextured strips: the liquid's body, edges and columns.
std::vector<DrawCall> PlainStrips() {
    std::vector<DrawCall> found;
    for (const DrawCall& call : DrawRecorder::Find("strip")) {
        if (call.args[0] < 0.0) {
            found.push_back(call);
        }
    }
    return found;
}

class LiquidTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        for (float& p : liquidWavePhases) {
            p = 0.0f;
        }
        liquidWavesAdvanced = 0;
        G_SetColor(glWorldColor, 1.0f, 1.0f, 1.0f);
        G_SetColor(glShadeColor, 1.0f, 1.0f, 1.0f);
        sysPromo = 0;
        glViewScale = 1.0f;
        liquidScreenCopied = 0;
    }

    // A pool under the camera whose surface is at y 0.
    int32_t AddPool(int32_t height, int32_t kind) {
        int32_t t = AddWater(-200, -height, 200, 0);
        mapTriggers[t].width = 400;
        mapTriggers[t].height = height;
        mapTriggers[t].link = kind;
        return t;
    }

    static void AddRipple(int32_t t, int32_t x, float strength, uint32_t start) {
        RippleList& list = mapTriggers[t].ripples;
        list.x[list.count] = x;
        list.strength[list.count] = strength;
        list.start[list.count] = start;
        list.count++;
    }
};

// What the ripples add to the waves at x = 0: the height with them less
// the height without.
TEST_F(LiquidTest, RipplesAddWithinTheirReachAndTheirSumIsBounded) {
    int32_t pool = AddPool(100, LIQUID_WATER);
    uint32_t now = gameClocks[CLOCK_WORLD];
    // sin(-age x 0.01) is 1 after 471 ms and -1 after 157 ms.
    const uint32_t crest = 471, trough = 157;
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, float>> ripples;  // x and strength
        uint32_t age;
        float low, high;
    };
    const Case cases[] = {
        {"150 units away", {{150, 1.5f}}, crest, 0.0f, 0.0f},
        {"just outside the reach", {{-149, 1.5f}}, crest, 0.0f, 0.0f},
        {"at the point", {{0, 1.0f}}, crest, 15.99f, 16.0f},
        {"at the point, strength past 1.5", {{0, 5.0f}}, crest, 23.99f, 24.0f},
        {"three in step", {{0, 1.5f}, {0, 1.5f}, {0, 1.5f}}, crest, 24.0f, 24.0f},
        {"three troughs", {{0, 1.5f}, {0, 1.5f}, {0, 1.5f}}, trough, -12.0f, -12.0f},
        {"spent", {{0, 0.0f}}, crest, 0.0f, 0.0f},
    };
    float calm = G_LiquidWaveHeight(pool, -16, 16, false);
    for (const Case& c : cases) {
        mapTriggers[pool].ripples.count = 0;
        for (const auto& r : c.ripples) {
            AddRipple(pool, r.first, r.second, now - c.age);
        }
        float added = G_LiquidWaveHeight(pool, -16, 16, false) - calm;
        EXPECT_GE(added, c.low - 1e-3f) << c.name;
        EXPECT_LE(added, c.high + 1e-3f) << c.name;
    }

    // A ripple rises over its first 100 ms.
    mapTriggers[pool].ripples.count = 0;
    AddRipple(pool, 0, 1.0f, now - 50);
    float young = G_LiquidWaveHeight(pool, -16, 16, false) - calm;
    EXPECT_NEAR(young, 16.0f * sinf(-0.5f) * 0.5f, 1e-3f);

    // The theme's wind carries ripples along: 471 ms at 2 units moves one
    // 94 units, out of reach of a point 60 units behind it.
    mapTriggers[pool].ripples.count = 0;
    AddRipple(pool, 40, 1.0f, now - crest);
    themes[0].velocity[0] = 2.0f;
    EXPECT_EQ(G_LiquidWaveHeight(pool, -36, 16, false), G_LiquidWaveHeight(-1, -36, 16, false));
    themes[0].velocity[0] = 0.0f;
    EXPECT_NE(G_LiquidWaveHeight(pool, -36, 16, false), G_LiquidWaveHeight(-1, -36, 16, false));
}

TEST_F(LiquidTest, MirroredWavesIgnoreRipplesAndTurnOver) {
    int32_t pool = AddPool(100, LIQUID_WATER);
    liquidWavePhases[0] = 0.3f;
    liquidWavePhases[1] = -0.2f;
    liquidWavePhases[2] = 0.7f;
    float plain = G_LiquidWaveHeight(pool, 8, 16, false);
    AddRipple(pool, 24, 1.5f, gameClocks[CLOCK_WORLD] - 471);
    EXPECT_NE(G_LiquidWaveHeight(pool, 8, 16, false), plain);
    EXPECT_EQ(G_LiquidWaveHeight(pool, 8, 16, true), -plain);
}

TEST_F(LiquidTest, ALiquidFadesInWithItsDepthAndNothingShowsUpTo16Units) {
    for (int32_t height : {0, 8, 16}) {
        DrawRecorder::Clear();
        numMapTriggers = 0;
        int32_t pool = AddPool(height, LIQUID_WATER);
        G_DrawLiquid(pool, 0.4f, 1.0f);
        EXPECT_TRUE(PlainStrips().empty()) << height;
    }
    DrawRecorder::Clear();
    int32_t pool = AddPool(24, LIQUID_WATER);
    G_DrawLiquid(pool, 0.4f, 1.0f);
    std::vector<DrawCall> strips = PlainStrips();
    ASSERT_GE(strips.size(), 6u);
    // The body: from the bottom to 8 below the top, at half of 0.4.
    Corner bottomLeft = VertexOf(strips[0], 0), topRight = VertexOf(strips[0], 3);
    EXPECT_EQ(bottomLeft.x, -200.0);
    EXPECT_EQ(bottomLeft.y, -24.0);
    EXPECT_EQ(topRight.x, 200.0);
    EXPECT_EQ(topRight.y, -8.0);
    EXPECT_NEAR(bottomLeft.a, 0.2, 1e-6);
    // The right edge fades out over 16 units.
    Corner inner = VertexOf(strips[1], 0), outer = VertexOf(strips[1], 2);
    EXPECT_EQ(inner.x, 200.0);
    EXPECT_NEAR(inner.a, 0.2, 1e-6);
    EXPECT_EQ(outer.x, 216.0);
    EXPECT_EQ(outer.a, 0.0);
    // Blood is thicker.
    DrawRecorder::Clear();
    mapTriggers[pool].yMin = -100;
    mapTriggers[pool].link = LIQUID_BLOOD;
    G_DrawLiquid(pool, 0.4f, 1.0f);
    EXPECT_NEAR(VertexOf(PlainStrips()[0], 0).a, 0.4, 1e-6);
    // Its columns fill at the thicker alpha.
    EXPECT_NEAR(VertexOf(PlainStrips()[6], 3).a, 1.0, 1e-6);
}

TEST_F(LiquidTest, SurfaceColumnsFollowTheWavesOnScreenOnly) {
    int32_t pool = AddPool(100, LIQUID_WATER);
    mapTriggers[pool].xMin = -2000;
    mapTriggers[pool].xMax = 2000;
    mapTriggers[pool].width = 4000;
    G_DrawLiquid(pool, 0.4f, 1.0f);
    // Each column is a fill, a light band and a surface line; columns are
    // drawn where their point lies strictly within 448 units of the camera.
    std::vector<DrawCall> strips = PlainStrips();
    size_t columns = (strips.size() - 6) / 3;
    EXPECT_EQ(columns, 55u);
    Corner first = VertexOf(strips[6], 0);
    EXPECT_EQ(first.x, -432.0);
    // Neighbouring columns meet: the right height of one is the left of
    // the next, and it is the wave height at that x plus 16.
    for (size_t c = 0; c + 1 < columns; c++) {
        const DrawCall& fill = strips[6 + 3 * c];
        const DrawCall& next = strips[6 + 3 * (c + 1)];
        EXPECT_DOUBLE_EQ(VertexOf(fill, 3).y, VertexOf(next, 1).y) << c;
    }
    const DrawCall& fill = strips[6];
    EXPECT_NEAR(VertexOf(fill, 3).y, -8.0 + G_LiquidWaveHeight(pool, -432, 16, false) + 16.0, 1e-4);
    // Each column's light band alone is added over the picture.
    std::vector<DrawCall> blends = DrawRecorder::Find("blend");
    ASSERT_EQ(blends.size(), 2 + 2 * columns);
    for (size_t c = 0; c < columns; c++) {
        EXPECT_EQ(blends[1 + 2 * c].args[0], 1.0);
        EXPECT_EQ(blends[2 + 2 * c].args[0], 0.0);
    }
}

TEST_F(LiquidTest, TheLightBandGlowsAtCrestsInWaterAndInTroughsElsewhere) {
    const float surface[3] = {0.1f, 0.2f, 0.3f}, light[3] = {0.4f, 0.5f, 0.6f};
    struct Case {
        bool water;
        float height;  // both sides
        float glow;
    };
    // D = 32 for water, 64 for the others: t = (h + 12) / D.
    const Case cases[] = {
        {true, 4.0f, 0.5f},    // t 0.5
        {true, 30.0f, 1.0f},   // past 1
        {false, 4.0f, 0.75f},  // t 0.25
        {false, 60.0f, 0.2f},  // t past 0.8
    };
    for (const Case& c : cases) {
        DrawRecorder::Clear();
        G_DrawLiquidColumn(c.water, c.water ? 32.0f : 64.0f, -100.0f, 0, 0, 16, c.height, c.height, 1.0f, 1.0f, 0.4f,
                           1.0f, surface, light);
        std::vector<DrawCall> strips = PlainStrips();
        ASSERT_EQ(strips.size(), 3u);
        // The band: from the gradient end (alpha 0) up to the wave.
        EXPECT_EQ(VertexOf(strips[1], 0).y, -100.0);
        EXPECT_EQ(VertexOf(strips[1], 0).a, 0.0);
        EXPECT_NEAR(VertexOf(strips[1], 1).a, c.glow, 1e-5) << c.water << " " << c.height;
        EXPECT_NEAR(VertexOf(strips[1], 1).r, 0.4, 1e-6);
        // The fill in the surface colour at the liquid's alpha, the line
        // in the light colour at full strength.
        EXPECT_NEAR(VertexOf(strips[0], 1).a, 0.4, 1e-6);
        EXPECT_NEAR(VertexOf(strips[0], 1).g, 0.2, 1e-6);
        EXPECT_NEAR(VertexOf(strips[2], 1).a, 1.0, 1e-6);
    }
}

TEST_F(LiquidTest, OnlySlimeAndLavaGlowAndKeepTheirColourInTheDark) {
    G_SetColor(glWorldColor, 0.5f, 0.5f, 0.5f);
    struct Case {
        int32_t kind;
        float light[3];
        int32_t glowLines;
    };
    const Case cases[] = {
        {LIQUID_WATER, {0.24f, 0.315f, 0.38f}, 0},
        {7, {0.24f, 0.315f, 0.38f}, 0},  // any other kind is water
        {LIQUID_MUD, {0.28f, 0.25f, 0.135f}, 0},
        {LIQUID_SLIME, {0.0f, 0.9f, 0.0f}, 1},
        {LIQUID_LAVA, {0.9f, 0.75f, 0.0f}, 1},
    };
    for (const Case& c : cases) {
        float surface[3], light[3];
        G_LiquidColours(c.kind, 1.0f, surface, light);
        for (int32_t k = 0; k < 3; k++) {
            EXPECT_NEAR(light[k], c.light[k], 1e-6) << c.kind;
        }
        numFxLights = 0;
        numMapTriggers = 0;
        int32_t pool = AddPool(100, c.kind);
        G_DrawLiquid(pool, 0.4f, 1.0f);
        ASSERT_EQ(numFxLights, c.glowLines) << c.kind;
        if (c.glowLines > 0) {
            EXPECT_EQ(fxLights[0].kind, LIGHT_GLOWLINE);
            EXPECT_EQ(fxLights[0].length, 400);
            EXPECT_FLOAT_EQ(fxLights[0].y, 12.0f);
            EXPECT_FLOAT_EQ(fxLights[0].intensity, 0.6f);
            EXPECT_EQ(fxLights[0].color[1], c.kind == LIQUID_SLIME ? 1.0f : 0.0f);
        }
    }
}

TEST_F(LiquidTest, WavePhasesMoveOncePerFrameFoldBackAndStartCalmEachLevel) {
    int32_t pool = AddPool(100, LIQUID_WATER);
    sysFrameMs = 20;
    G_DrawLiquid(pool, 0.4f, 1.0f);
    G_DrawLiquid(pool, 0.4f, 1.0f);
    EXPECT_FLOAT_EQ(liquidWavePhases[0], 0.001f);
    EXPECT_FLOAT_EQ(liquidWavePhases[1], -0.0006f);
    EXPECT_FLOAT_EQ(liquidWavePhases[2], -0.0016f);
    // The lower split view reuses the upper view's phases; the next frame
    // moves them again.
    drawLayer.setOrtho(2);
    G_DrawLiquid(pool, 0.4f, 1.0f);
    EXPECT_FLOAT_EQ(liquidWavePhases[0], 0.001f);
    drawLayer.setOrtho(0);
    G_DrawLiquid(pool, 0.4f, 1.0f);
    EXPECT_FLOAT_EQ(liquidWavePhases[0], 0.002f);

    // Past 1 (or -1) a phase folds back.
    liquidWavePhases[0] = 0.9995f;
    liquidWavePhases[1] = -0.9999f;
    liquidWavePhases[2] = 0.0f;
    G_UpdateWavePhases();
    EXPECT_NEAR(liquidWavePhases[0], -0.0005f, 1e-6);
    EXPECT_NEAR(liquidWavePhases[1], 0.0005f, 1e-6);
    // The wind pushes them, unless the game is paused.
    themeWindStep = {10.0f, 0.0f};
    for (uint8_t paused : {0, 1}) {
        sysPaused = paused;
        liquidWavePhases[0] = liquidWavePhases[1] = liquidWavePhases[2] = 0.0f;
        G_UpdateWavePhases();
        EXPECT_NEAR(liquidWavePhases[0], paused ? 0.001f : 0.001f - 0.01f, 1e-6);
        EXPECT_NEAR(liquidWavePhases[2], paused ? -0.0016f : -0.0016f - 0.01f, 1e-6);
    }

    FX_ClearParticles();
    for (float p : liquidWavePhases) {
        EXPECT_EQ(p, 0.0f);
    }
}

TEST_F(LiquidTest, RefractionRowsAreBounded) {
    const int32_t cases[][2] = {{0, 1}, {31, 1}, {32, 2}, {100, 4}, {600, 19}, {1311, 41}, {1312, 42}, {100000, 42}};
    for (const auto& c : cases) {
        EXPECT_EQ(G_RefractionRows(c[0]), c[1]) << c[0];
    }
}

TEST_F(LiquidTest, TheRefractionWobblesTheInsideAndKeepsTheEdges) {
    fxWarpLevel = 2;
    int32_t pool = AddPool(100, LIQUID_WATER);
    gameClocks[CLOCK_WORLD] = 10100;
    G_DrawWaterRefraction(pool);
    G_DrawWaterRefraction(pool);
    EXPECT_EQ(DrawRecorder::Find("copyScreen").size(), 1u);
    std::vector<DrawCall> strips = DrawRecorder::Find("strip");
    // Bands of 32 rows over the 100-unit box: four per drawing.
    ASSERT_EQ(strips.size(), 8u);
    for (int32_t b = 0; b < 4; b++) {
        const DrawCall& band = strips[(size_t)b];
        ASSERT_EQ(VertexCount(band), 8);
        double y0 = 200.0 + 32.0 * b;
        EXPECT_EQ(VertexOf(band, 0).x, -200.0);
        EXPECT_EQ(VertexOf(band, 1).x, -200.0);
        EXPECT_EQ(VertexOf(band, 6).x, 200.0);
        // The copy is read where the point lies on the screen (a texture
        // of 1024 x 1024 without rectangle textures).
        EXPECT_DOUBLE_EQ(VertexOf(band, 0).t, y0 / 1024.0);
        EXPECT_EQ(VertexOf(band, 0).y, y0 - 300.0);
        // The inside moves by at most 3 units; the bottom row not at all.
        double shift = VertexOf(band, 2).x - (-184.0);
        EXPECT_LE(std::fabs(shift), 3.0);
        if (b == 0) {
            EXPECT_EQ(shift, 0.0);
        }
    }
    // The top edge of the box stays put.
    EXPECT_EQ(VertexOf(strips[3], 3).x, -184.0);

    // Boxes of 16 units or less, boxes off the screen and views that do
    // not warp copy nothing.
    struct Case {
        int32_t level, view, yMin, yMax, xMin, xMax;
    };
    const Case none[] = {
        {0, 0, -100, 0, -200, 200}, {1, 1, -100, 0, -200, 200}, {1, 2, -100, 0, -200, 200},
        {2, 0, -16, 0, -200, 200},  {2, 0, -100, 0, 500, 700},
    };
    for (const Case& c : none) {
        DrawRecorder::Clear();
        liquidScreenCopied = 0;
        fxWarpLevel = c.level;
        glViewIndex = c.view;
        mapTriggers[pool].yMin = c.yMin;
        mapTriggers[pool].yMax = c.yMax;
        mapTriggers[pool].xMin = c.xMin;
        mapTriggers[pool].xMax = c.xMax;
        G_DrawWaterRefraction(pool);
        EXPECT_TRUE(DrawRecorder::Calls().empty()) << c.level << " " << c.view << " " << c.xMin;
    }
}

TEST_F(LiquidTest, TheUnderwaterViewWarpsWhereTheWarpLevelAllows) {
    const int32_t cases[][3] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 2, 0}, {2, 1, 1}, {2, 2, 1}};
    for (const auto& c : cases) {
        DrawRecorder::Clear();
        fxWarpLevel = c[0];
        glViewIndex = c[1];
        G_DrawUnderwater();
        EXPECT_EQ(DrawRecorder::Find("copyScreen").size(), (size_t)c[2]) << c[0] << " " << c[1];
        EXPECT_EQ(DrawRecorder::Find("strip").size(), c[2] ? 19u : 0u);
    }
    // The borders stay covered however the rows wobble.
    for (const DrawCall& row : DrawRecorder::Find("strip")) {
        EXPECT_LE(VertexOf(row, 0).x, 0.0);
        EXPECT_GE(VertexOf(row, 7).x, 800.0);
        EXPECT_DOUBLE_EQ(VertexOf(row, 2).s, 16.0 / 1024.0);
    }
}

// Numbers a level or a definition gives that name nothing: a water
// trigger's sound loop past the loop table, an ACID form past the
// definitions. The frame draws without reading beyond either table.
TEST_F(LiquidTest, IndexesFromFilesOutsideTheirTablesNameNothing) {
    for (int32_t loop : {-7, SND_MAX_LOOPS, 100000}) {
        numMapTriggers = 0;
        numMapLiquidTriggers = 0;
        BlockAt(-200.0f).numLiquids = 0;
        int32_t pool = AddPool(100, LIQUID_WATER);
        mapTriggers[pool].number = loop;
        players[0].x = 0.0f;
        players[0].y = 0.0f;
        DrawRecorder::Clear();
        G_DrawFrame(true);
        EXPECT_EQ(DrawRecorder::Find("G_DrawLiquid").size(), 1u) << loop;
    }
    Entity tmpl = G_DefaultEntity();
    int32_t def = AddTestDefinition("tripper", AI_NONE, tmpl);
    entityDefs[def].acidDef = ENTITY_MAX_DEFS + 5;
    drugTripLevel = 1.0f;
    playerStates[0].overdoseEnd = gameClocks[CLOCK_REAL] + 5000;
    Entity e = entityTemplates[def];
    e.def = def;
    e = G_DrawWorldEntity(e, false);
    EXPECT_EQ(e.def, def);
}

class WaterfallTest : public LiquidTest {
protected:
    void SetUp() override {
        LiquidTest::SetUp();
        fall = AddBox(TRIGGER_WATERFALL, -32, -200, 32, 200);
        Map_WaterBelow(mapTriggers[fall]) = -1;
    }

    // The alpha of the body pass: the normal-blend curtain.
    static double BodyAlpha() {
        std::vector<DrawCall> strips = StripsOf(FX_TEX_WATERFALL);
        // Three shoulder bands and the curtain and foot per pass.
        return strips.size() >= 10 ? VertexOf(strips[5 + 3], 1).a : -1.0;
    }

    int32_t fall = -1;
};

TEST_F(WaterfallTest, ASwitchedWaterfallFadesOverHalfASecond) {
    uint32_t now = gameClocks[CLOCK_WORLD];
    struct Case {
        const char* name;
        bool off;
        uint32_t switchTime;
        double alpha;  // -1: nothing drawn
    };
    const Case cases[] = {
        {"on, never switched", false, 0, 1.0},
        {"switched on, 250 ms to go", false, now + 250, 0.5},
        {"switched on, 500 ms to go", false, now + 500, 0.0},
        {"switched off, 250 ms to go", true, now + 250, 0.5},
        {"switched off and gone", true, now, -1.0},
    };
    for (const Case& c : cases) {
        DrawRecorder::Clear();
        mapTriggers[fall].flag = c.off ? 1 : 0;
        mapTriggers[fall].timer1 = c.switchTime;
        G_DrawWaterfall(fall);
        EXPECT_NEAR(BodyAlpha(), c.alpha, 1e-6) << c.name;
    }
    // Switching through the trigger's own switch starts the fade.
    mapTriggers[fall].flag = 0;
    Map_SwitchWaterfall(&mapTriggers[fall], now);
    DrawRecorder::Clear();
    G_DrawWaterfall(fall);
    EXPECT_NEAR(BodyAlpha(), 1.0, 1e-6);
    Advance(500);
    DrawRecorder::Clear();
    G_DrawWaterfall(fall);
    EXPECT_TRUE(StripsOf(FX_TEX_WATERFALL).empty());
}

TEST_F(WaterfallTest, TheCurtainEndsOnThePoolSurfaceWhereverItLies) {
    int32_t pool = AddWater(-100, -300, 100, -50);
    Map_WaterBelow(mapTriggers[fall]) = pool;
    G_DrawWaterfall(fall);
    EXPECT_EQ(mapTriggers[fall].yMin, -50);
    EXPECT_EQ(mapTriggers[fall].height, 250);
    // The curtain's bottom corners lie at the surface, 250 below the top;
    // the foot reaches 16 further.
    std::vector<DrawCall> strips = StripsOf(FX_TEX_WATERFALL);
    ASSERT_GE(strips.size(), 5u);
    EXPECT_EQ(VertexOf(strips[3], 0).y, -250.0);
    EXPECT_EQ(VertexOf(strips[4], 0).y, -266.0);
    EXPECT_EQ(VertexOf(strips[4], 0).a, 0.0);
    // The water rises: the curtain shortens with it.
    mapTriggers[pool].yMax = 20;
    G_DrawWaterfall(fall);
    EXPECT_EQ(mapTriggers[fall].yMin, 20);
    // A pool link that names no trigger is no pool: the foot is 8 units.
    Map_WaterBelow(mapTriggers[fall]) = 5000;
    DrawRecorder::Clear();
    G_DrawWaterfall(fall);
    strips = StripsOf(FX_TEX_WATERFALL);
    EXPECT_EQ(VertexOf(strips[4], 0).y - VertexOf(strips[3], 0).y, -8.0);
}

TEST_F(WaterfallTest, ASpoutBendsTheStreamDownAndTheTextureScrolls) {
    mapTriggers[fall].extra = 1;
    sysFrameMs = 100;
    G_DrawWaterfall(fall);
    EXPECT_FLOAT_EQ(Map_WaterfallScroll(mapTriggers[fall]), 0.15f);
    std::vector<DrawCall> strips = StripsOf(FX_TEX_WATERFALL);
    ASSERT_EQ(strips.size(), 9u);
    const DrawCall& spout = strips[0];
    ASSERT_EQ(VertexCount(spout), 20);
    // It comes in sideways at the top and leaves straight down across the
    // curtain's width, one width below the top.
    EXPECT_NEAR(VertexOf(spout, 1).x, 0.0, 1e-4);
    EXPECT_NEAR(VertexOf(spout, 1).y, 0.0, 1e-4);
    EXPECT_NEAR(VertexOf(spout, 0).x, -16.0, 1e-4);
    EXPECT_NEAR(VertexOf(spout, 18).x, 0.0, 1e-4);
    EXPECT_NEAR(VertexOf(spout, 19).x, 64.0, 1e-4);
    EXPECT_NEAR(VertexOf(spout, 19).y, -64.0, 1e-4);
    // The other way round for mode 2.
    mapTriggers[fall].extra = 2;
    DrawRecorder::Clear();
    G_DrawWaterfall(fall);
    EXPECT_NEAR(VertexOf(StripsOf(FX_TEX_WATERFALL)[0], 0).x, 80.0, 1e-4);
    // The phase wraps past 1.
    Map_WaterfallScroll(mapTriggers[fall]) = 0.95f;
    G_DrawWaterfall(fall);
    EXPECT_NEAR(Map_WaterfallScroll(mapTriggers[fall]), 0.1f, 1e-5);
}

class WeatherTest : public LiquidTest {
protected:
    void SetUp() override {
        LiquidTest::SetUp();
        numThemes = 2;
        themes[1] = themes[0];
        themePrevious = -1;
        themeTransitionEnd = 0;
    }

    // A theme change from environment `from` to `to`, `left` ms of the
    // 2000 ms transition still to run.
    static void Transition(int32_t from, int32_t to, uint32_t left) {
        themes[0].environment = from;
        themes[1].environment = to;
        themePrevious = 0;
        themeCurrent = 1;
        themeTransitionTime = 2000;
        themeTransitionEnd = gameClocks[CLOCK_WORLD] + left;
    }
};

TEST_F(WeatherTest, RainAreasFadeInAndOutOverTheirSwitch) {
    int32_t rain = AddBox(TRIGGER_RAIN, -100, -100, 100, 100);
    uint32_t now = gameClocks[CLOCK_WORLD];
    struct Case {
        int32_t state;
        uint32_t switchTime;
        bool switchable;
        double top;  // alpha of the box's top corners, -1 nothing
    };
    const Case cases[] = {
        {TRIGGER_STATE_ON, 0, true, 0.6},
        {TRIGGER_STATE_ON, now + 150, true, 0.3},
        {TRIGGER_STATE_ON, now + 300, true, 0.0},
        {TRIGGER_STATE_OFF, now + 150, true, 0.3},
        {TRIGGER_STATE_OFF, now, true, -1.0},
        // A window's rain does not switch.
        {TRIGGER_STATE_OFF, now, false, 0.6},
    };
    for (const Case& c : cases) {
        DrawRecorder::Clear();
        mapTriggers[rain].state = c.state;
        mapTriggers[rain].timer1 = c.switchTime;
        G_DrawRain(rain, 0.0f, 0.0f, c.switchable);
        std::vector<DrawCall> quads = StripsOf(FX_TEX_RAIN1);
        if (c.top < 0.0) {
            EXPECT_TRUE(quads.empty());
            continue;
        }
        ASSERT_EQ(quads.size(), 6u);
        EXPECT_NEAR(VertexOf(quads[0], 1).a, c.top, 1e-6);
        EXPECT_NEAR(VertexOf(quads[0], 0).a, c.top / 0.6 * 0.5, 1e-6);
        // The fringes fade out: the left one's outer side, the top's upper
        // edge.
        EXPECT_EQ(VertexOf(quads[1], 0).x, -132.0);
        EXPECT_EQ(VertexOf(quads[1], 0).a, 0.0);
        EXPECT_EQ(VertexOf(quads[3], 1).y, 164.0);
        EXPECT_EQ(VertexOf(quads[3], 1).a, 0.0);
    }
}

TEST_F(WeatherTest, OverlaysCrossFadeOverAThemeChange) {
    EXPECT_EQ(G_WeatherCrossfade(ENV_SNOW), 1.0f);
    Transition(ENV_RAIN_HEAVY, ENV_SNOW, 500);
    EXPECT_FLOAT_EQ(G_WeatherCrossfade(ENV_SNOW), 0.75f);
    EXPECT_FLOAT_EQ(G_WeatherCrossfade(ENV_RAIN_HEAVY), 0.25f);
    EXPECT_FLOAT_EQ(G_WeatherCrossfade(ENV_RAIN_LIGHT), 1.0f);
    // Both sheets draw while it runs, each at its share of alpha 0.5.
    G_DrawOverlays();
    std::vector<DrawCall> rain = StripsOf(FX_TEX_RAIN1), snow = StripsOf(FX_TEX_SNOW);
    ASSERT_EQ(rain.size(), 1u);
    ASSERT_EQ(snow.size(), 2u);
    EXPECT_NEAR(VertexOf(rain[0], 1).a, 0.125, 1e-6);
    EXPECT_NEAR(VertexOf(snow[0], 1).a, 0.375, 1e-6);
    // The second snow sheet covers the upper half only.
    EXPECT_EQ(VertexOf(snow[1], 0).y, 300.0);
    // Once it has run, and between equal environments, the overlay is
    // whole.
    themeTransitionEnd = gameClocks[CLOCK_WORLD];
    EXPECT_EQ(G_WeatherCrossfade(ENV_SNOW), 1.0f);
    Transition(ENV_SNOW, ENV_SNOW, 500);
    EXPECT_EQ(G_WeatherCrossfade(ENV_SNOW), 1.0f);
}

TEST_F(WeatherTest, PromotionModeTwoLeavesNoWeatherButTheUnderwaterWobble) {
    sysPromo = 2;
    fxWarpLevel = 1;
    for (int32_t environment : {ENV_SNOW, ENV_RAIN_LIGHT, ENV_RAIN_HEAVY, ENV_RAIN_ACID, ENV_RAIN_BLOOD,
                                ENV_RAIN_BLOOD_LIGHT, ENV_RAIN_INT}) {
        DrawRecorder::Clear();
        themes[0].environment = environment;
        G_DrawOverlays();
        EXPECT_TRUE(DrawRecorder::Find("strip").empty()) << environment;
    }
    themes[0].environment = ENV_UNDERWATER;
    DrawRecorder::Clear();
    G_DrawOverlays();
    EXPECT_EQ(DrawRecorder::Find("copyScreen").size(), 1u);
    // Out of promotion mode the sheets draw; RAIN_INT still has none.
    sysPromo = 0;
    const int32_t sheets[][2] = {{ENV_SNOW, 2}, {ENV_RAIN_LIGHT, 5}, {ENV_RAIN_HEAVY, 1}, {ENV_RAIN_INT, 0}};
    for (const auto& s : sheets) {
        DrawRecorder::Clear();
        themes[0].environment = s[0];
        G_DrawOverlays();
        EXPECT_EQ(DrawRecorder::Find("strip").size(), (size_t)s[1]) << s[0];
    }
}

TEST_F(WeatherTest, TintedRainTakesItsColourAndBandsFadeDownTheScreen) {
    themes[0].environment = ENV_RAIN_ACID;
    G_DrawWeatherSheet(0, 0.0f, 0.0f, ENV_RAIN_ACID);
    Corner top = VertexOf(StripsOf(FX_TEX_RAIN1)[0], 1);
    EXPECT_NEAR(top.r, 0.33, 1e-6);
    EXPECT_EQ(top.g, 1.0);
    EXPECT_EQ(top.y, 600.0);
    DrawRecorder::Clear();
    themes[0].environment = ENV_RAIN_BLOOD_LIGHT;
    G_DrawRainBands(0.0f, 0.0f, ENV_RAIN_BLOOD_LIGHT);
    std::vector<DrawCall> bands = StripsOf(FX_TEX_RAIN2);
    ASSERT_EQ(bands.size(), 5u);
    for (const DrawCall& band : bands) {
        Corner bottom = VertexOf(band, 0), upper = VertexOf(band, 1);
        EXPECT_EQ(upper.y - bottom.y, 256.0);
        EXPECT_EQ(upper.r, 1.0);
        EXPECT_EQ(upper.g, 0.0);
        // Alpha 0.6 from y 450 up, none below 150.
        EXPECT_NEAR(upper.a, 0.6 * std::min(1.0, std::max(0.0, (upper.y - 150.0) / 300.0)), 1e-5);
        EXPECT_GE(upper.y, 0.0);
    }
}

}  // namespace
