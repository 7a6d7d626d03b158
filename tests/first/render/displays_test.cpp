// The first game's wall displays and the triggers that show an entity:
// counter and ticker numbers, the tiles of a box, monitors and their
// capture, screens' pictures, dials, guides, projections and fish tanks,
// with indexes and sizes from a level that no display can hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/first/world/trigger_test_fixture.h"
#include "tests/render/draw_recorder.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class FirstDisplaysTest : public FirstTriggerTest {
protected:
    void SetUp() override {
        FirstTriggerTest::SetUp();
        DrawRecorder::Install();
        gameFadeLevel = 1.0f;
    }

    // One trigger of the type; its box then set to (x, top) w x h, the view
    // on it.
    Trigger& One(const char* type, int32_t link, int32_t x = 100, int32_t top = 300, int32_t w = 64,
                        int32_t h = 64) {
        Load("TRIGGER " + std::to_string(x) + " " + std::to_string(top) + " " + std::to_string(x + w) + " " +
             std::to_string(top - h) + " " + std::to_string(link) + " " + type + " NULL NONE 0\n");
        Trigger& t = mapTriggers[0];
        Box(t, x, top, w, h);
        cameraX = x + 32;
        cameraY = top - 32;
        // The level's start fades the sound in; loops are asked for at once.
        gameFadeLevel = 1.0f;
        return t;
    }
    static void Box(Trigger& t, int32_t x, int32_t top, int64_t w, int64_t h) {
        t.xMin = x;
        t.yMax = top;
        t.xMax = (int32_t)(x + w);
        t.yMin = (int32_t)(top - h);
        t.width = (int32_t)w;
        t.height = (int32_t)h;
        t.centerX = (float)x + (float)w / 2.0f;
        t.centerY = (float)top - (float)h / 2.0f;
    }
    static void SetObjectState(int32_t state) {
        mapTriggerObjects[mapTriggers[0].object].state = state;
    }
    static void Draw() {
        DrawRecorder::Clear();
        G_DrawTriggerObject(mapTriggers[0].object, 0);
    }
    // The texts of the last drawing other than the dots.
    static std::vector<std::string> Numbers() {
        std::vector<std::string> texts;
        for (const DrawCall& c : DrawRecorder::Find("textScaled")) {
            if (c.text != "...") {
                texts.push_back(c.text);
            }
        }
        return texts;
    }
    // The display tiles of a counter: their black 56 x 46 backs.
    static size_t Tiles() {
        size_t n = 0;
        for (const DrawCall& c : DrawRecorder::Find("rect")) {
            n += c.args[2] == 56.0 && c.args[3] == 46.0 ? 1 : 0;
        }
        return n;
    }
    // Whether the trigger's loop was asked for in this frame.
    static bool LoopAsked(int32_t slot) {
        return sndLoopInstances[slot].requestTime == sysRealClock;
    }
    static void NextFrame() {
        sysRealClock += 1000;
    }
    // A definition whose template is w x h, -1 darkness threshold.
    static int32_t Define(float w, float h) {
        int32_t d = numEntityDefs++;
        G_ClearEntityDef(d);
        entityTemplates[d] = G_DefaultEntity();
        entityTemplates[d].defIndex = d;
        entityTemplates[d].width = w;
        entityTemplates[d].height = h;
        entityDefs[d].stats[STAT_AI_DARKNESS_ACTIVE] = -1;
        return d;
    }
    // Frames of a world sprite drawn by spriteFrame.
    static std::vector<int32_t> WorldFrames(int32_t which) {
        std::vector<int32_t> frames;
        const char* name = glSprites[glWorldSprites[which]].name;
        for (const DrawCall& c : DrawRecorder::Find("spriteFrame")) {
            if (c.text == name) {
                frames.push_back((int32_t)c.args[0]);
            }
        }
        return frames;
    }
};

TEST_F(FirstDisplaysTest, CountersAndTickersShowTheirNumbersWithAndWithoutTheMarks) {
    const struct {
        const char* type;
        int32_t link, index;
        const char* shown;
    } cases[] = {
        {"counter", 5, 0, "#5"},   {"counter", -5, 0, "05"},  {"counter", -12, 0, "12"},
        {"counter", 0, 0, "00"},   {"counter", -9, 0, "09"},  {"counter", 123, 0, "#123"},
        {"ticker", 1, 12, "12"},   {"ticker", 1, 0, "00"},    {"ticker", 1, 7, "07"},
        {"ticker", 1, 10, "10"},
    };
    for (const auto& c : cases) {
        Trigger& t = One(c.type, c.link, 100, 300, 102, 116);
        t.number = c.index;
        t.extra = 0;
        // A ticker stopped shows its end value.
        SetObjectState(OBJECT_OFF);
        Draw();
        auto numbers = Numbers();
        ASSERT_EQ(numbers.size(), 1u) << c.type << " " << c.link;
        EXPECT_EQ(numbers[0], c.shown) << c.type << " " << c.link;
    }
}

TEST_F(FirstDisplaysTest, ACounterOfTheMostNegativeNumberIsCutToItsField) {
    Trigger& t = One("counter", 0, 100, 300, 102, 116);
    t.link = INT32_MIN;
    Draw();
    auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0], "2147483");
}

TEST_F(FirstDisplaysTest, ABoxIsFilledWithTilesOnlyWhereAWholeTileFits) {
    const struct {
        int32_t w, h;
        size_t tiles;
    } cases[] = {{102, 116, 1}, {103, 117, 4}, {103, 116, 2}, {34, 116, 0}, {102, 58, 0}, {238, 174, 6}};
    for (const auto& c : cases) {
        One("counter", 3, 100, 300, c.w, c.h);
        Draw();
        EXPECT_EQ(Tiles(), c.tiles) << c.w << " x " << c.h;
    }
}

TEST_F(FirstDisplaysTest, AHugeCounterDrawsOnlyTheTilesNearTheView) {
    Trigger& t = One("counter", 3);
    Box(t, -100000000, 100000000, 200000000, 200000000);
    cameraX = 5000;
    cameraY = -7000;
    Draw();
    size_t tiles = Tiles();
    EXPECT_GT(tiles, 100u);
    EXPECT_LT(tiles, 1000u);
    for (const DrawCall& c : DrawRecorder::Find("rect")) {
        EXPECT_LT(std::fabs(c.args[0] + 28.0 - 5000.0), 850.0);
        EXPECT_LT(std::fabs(c.args[1] + 18.0 + 7000.0), 800.0);
    }
    // Far outside it, nothing.
    cameraX = 2000000000;
    Draw();
    EXPECT_EQ(Tiles(), 0u);
}

// Any number of level-wide displays draw one frame's tiles between them,
// where each used to draw a screenful of its own; the next frame draws
// them again.
TEST_F(FirstDisplaysTest, ManyHugeDisplaysShareOneFrameOfTiles) {
    std::string lines;
    for (int32_t k = 0; k < 40; k++) {
        lines += "TRIGGER 100 300 202 184 3 counter NULL NONE 0\n";
    }
    Load(lines);
    ASSERT_EQ(numMapTriggers, 40);
    for (int32_t t = 0; t < numMapTriggers; t++) {
        Box(mapTriggers[t], -100000000, 100000000, 200000000, 200000000);
    }
    cameraX = 5000;
    cameraY = -7000;
    for (int32_t frame = 0; frame < 2; frame++) {
        NextFrame();
        DrawRecorder::Clear();
        for (int32_t t = 0; t < numMapTriggers; t++) {
            G_DrawTriggerObject(mapTriggers[t].object, 0);
        }
        EXPECT_LE(Tiles(), (size_t)DISPLAY_CELL_BUDGET) << frame;
        EXPECT_GE(Tiles(), (size_t)DISPLAY_CELL_BUDGET / 2) << frame;
    }
}

// Every display, not only counters and tickers: a box far larger than the
// view draws the tiles near the view, and a tile drawn in one place once.
TEST_F(FirstDisplaysTest, AHugeMonitorOrScreenDrawsOnlyTheTilesNearTheView) {
    const struct {
        const char* type;
        int32_t link;
        bool single;
    } cases[] = {{"monitor", 0, false}, {"monitor", 1, false}, {"monitor", 4, false},
                 {"monitor", 2, true},  {"monitor", 3, true},  {"screen", 0, true}};
    for (const auto& c : cases) {
        Trigger& t = One(c.type, c.link);
        Box(t, -10000, 10000, 20000, 20000);
        // Amid the box, the tiles around the view; a single tile, at the
        // box's corner, once.
        cameraX = 300;
        cameraY = -200;
        Draw();
        std::vector<DrawCall> frames = DrawRecorder::Find("spriteFrame");
        if (c.single) {
            ASSERT_EQ(frames.size(), 1u) << c.type << " " << c.link;
            EXPECT_FLOAT_EQ((float)frames[0].args[1], -10000.0f + 12.0f + 116.0f);
            continue;
        }
        EXPECT_GE(frames.size(), 100u) << c.type << " " << c.link;
        EXPECT_LT(frames.size(), 1000u) << c.type << " " << c.link;
        for (const DrawCall& f : frames) {
            EXPECT_LT(std::fabs(f.args[1] - 300.0), 850.0) << c.type << " " << c.link;
            EXPECT_LT(std::fabs(f.args[2] + 200.0), 800.0) << c.type << " " << c.link;
        }
    }
}

TEST_F(FirstDisplaysTest, ATrackingMonitorAsksForThePictureAndShowsStaticUntilItMayShowIt) {
    One("monitor", 1);
    struct Case {
        uint8_t ready, promo;
        bool picture;
    } cases[] = {{0, 0, false}, {1, 0, true}, {1, 2, false}, {1, 1, true}};
    for (const Case& c : cases) {
        glMonitorWanted = 0;
        fxScreenCopied = c.ready;
        sysPromo = c.promo;
        Draw();
        EXPECT_EQ(glMonitorWanted, 1) << (int)c.ready << " " << (int)c.promo;
        auto quads = DrawRecorder::Find("imageQuad");
        ASSERT_EQ(quads.size(), c.picture ? 1u : 0u);
        if (c.picture) {
            EXPECT_EQ(quads[0].args[0], (double)glMonitorTexture);
            EXPECT_FLOAT_EQ((float)quads[0].args[8], 0.8203125f);
        }
    }
    // The static's bar runs down the picture with the 45-step counter.
    fxScreenCopied = 1;
    sysPromo = 2;
    double bars[2];
    for (int k = 0; k < 2; k++) {
        animFrame45 = 10 + 20 * k;
        Draw();
        auto rects = DrawRecorder::Find("rect");
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_FLOAT_EQ((float)rects[0].args[7], 0.9f);
        bars[k] = rects[0].args[1];
    }
    EXPECT_EQ(bars[1] - bars[0], 20.0);
    sysPromo = 0;
}

TEST_F(FirstDisplaysTest, AStaticMonitorAsksForNoPictureAndASilencedOneIsQuiet) {
    Trigger& t = One("monitor", 0);
    glMonitorWanted = 0;
    NextFrame();
    Draw();
    EXPECT_EQ(glMonitorWanted, 0);
    EXPECT_TRUE(LoopAsked(0));
    t.extra = 1;
    NextFrame();
    Draw();
    EXPECT_FALSE(LoopAsked(0));
}

TEST_F(FirstDisplaysTest, AnEntityMonitorOrScreenNamingNothingItHasDrawsItsFrameAlone) {
    Trigger& t = One("monitor", 4);
    for (int32_t index : {9999, -7, ENTITY_MAX_DEFS, INT32_MAX}) {
        t.number = index;
        Draw();
        EXPECT_FALSE(WorldFrames(WORLD_SPRITE_TERMINAL).empty()) << index;
    }
    // A picture kind naming no layer shows none.
    numMapLayers = 3;
    for (int32_t kind : {-1, 5, 1000}) {
        DrawRecorder::Clear();
        G_DrawScreenPicture(100, 300, kind);
        EXPECT_TRUE(DrawRecorder::Find("imageQuad").empty()) << kind;
        EXPECT_TRUE(DrawRecorder::Find("image").empty()) << kind;
    }
}

TEST_F(FirstDisplaysTest, AScreenWithFewerThanTwoUsableLayersNeverChangesItsPicture) {
    One("screen", 4);
    for (int32_t i = 0; i < 3; i++) {
        mapLayers[i].mode = 0;
    }
    numMapLayers = 1;
    for (uint32_t step = 0; step < 10; step++) {
        gameClocks[CLOCK_WORLD] += 700;
        EXPECT_EQ(G_ScreenCurrentLayer(), 0);
    }
    numMapLayers = 3;
    mapLayers[1].mode = 3;
    mapLayers[2].mode = 3;
    for (uint32_t step = 0; step < 10; step++) {
        gameClocks[CLOCK_WORLD] += 700;
        EXPECT_EQ(G_ScreenCurrentLayer(), 0);
    }
    // Three usable layers take turns, one drawn at a time.
    mapLayers[1].mode = 0;
    mapLayers[2].mode = 0;
    bool seen[3] = {false, false, false};
    for (uint32_t step = 0; step < 30; step++) {
        gameClocks[CLOCK_WORLD] += 250;
        seen[G_ScreenCurrentLayer()] = true;
        DrawRecorder::Clear();
        G_DrawScreenPicture(100, 300, 4);
        EXPECT_EQ(DrawRecorder::Find("imageQuad").size(), 1u);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(FirstDisplaysTest, ADialTurnsItsHandThroughTheTimeAndASpeedOfZeroDividesByNothing) {
    Trigger& t = One("ticker", 2);
    t.extra = 1;
    uint32_t now = gameClocks[CLOCK_WORLD];
    const struct {
        int32_t link;
        int32_t ahead;
        int32_t state;
        float angle;
    } cases[] = {{2, 1000, OBJECT_TICKING, 0.0f},  {2, 0, OBJECT_TICKING, 125.0f}, {2, 5000, OBJECT_TICKING, -125.0f},
                 {2, 1000, OBJECT_OFF, -125.0f},   {-2, 1000, OBJECT_TICKING, 0.0f}, {-2, 1000, OBJECT_OFF, 125.0f},
                 {0, 1000, OBJECT_TICKING, -125.0f}, {INT32_MIN, 1000, OBJECT_TICKING, -125.0f}};
    for (const auto& c : cases) {
        t.link = c.link;
        t.timer1 = now + (uint32_t)c.ahead;
        SetObjectState(c.state);
        EXPECT_FLOAT_EQ(G_TickerHandAngle(0), c.angle) << c.link << " " << c.ahead << " " << c.state;
    }
    // A digital ticker of speed 0 running shows its end value.
    t.extra = 0;
    t.link = 0;
    t.number = 8;
    t.timer1 = now + 5000;
    SetObjectState(OBJECT_TICKING);
    Draw();
    auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0], "08");
}

TEST_F(FirstDisplaysTest, ARunningTickerCountsItsStepsToTheEndValue) {
    Trigger& t = One("ticker", 1, 100, 300, 102, 116);
    t.extra = 0;
    t.number = 20;
    uint32_t now = gameClocks[CLOCK_WORLD];
    SetObjectState(OBJECT_TICKING);
    // Up: (d - 250) / 100 steps left are shown; down: the end value less them.
    const struct {
        int32_t link, ahead;
        const char* shown;
    } cases[] = {{1, 1250, "10"}, {1, 200, "00"}, {1, 9000, "20"}, {-1, 1250, "10"}, {-1, 290, "20"}, {-1, 9000, "00"}};
    for (const auto& c : cases) {
        t.link = c.link;
        t.timer1 = now + (uint32_t)c.ahead;
        Draw();
        auto numbers = Numbers();
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_EQ(numbers[0], c.shown) << c.link << " " << c.ahead;
    }
}

TEST_F(FirstDisplaysTest, AGuideWhoseMachineStopsGoesInactiveUnlessItsDarknessDecides) {
    Trigger& t = One("guide", 0);
    int32_t d = Define(16.0f, 16.0f);
    t.number = d;
    entityTemplates[d].hasLight = 1;
    const struct {
        int32_t threshold, darkness, state;
        bool hidden;
    } cases[] = {{-1, 0, OBJECT_ON, false}, {-1, 0, OBJECT_OFF, true}, {2, 1, OBJECT_OFF, false},
                 {2, 3, OBJECT_ON, true}};
    for (const auto& c : cases) {
        entityDefs[d].stats[STAT_AI_DARKNESS_ACTIVE] = c.threshold;
        themeDarkness = (uint8_t)c.darkness;
        SetObjectState(c.state);
        Entity e = G_BuildTriggerEntity(d, 0);
        EXPECT_EQ(e.hidden != 0, c.hidden) << c.threshold << " " << c.darkness << " " << c.state;
        EXPECT_EQ(G_TriggerEntityLit(e), !c.hidden);
        NextFrame();
        Draw();
        EXPECT_EQ(LoopAsked(0), !c.hidden);
    }
    // A definition that keeps its light hums on while inactive.
    entityDefs[d].flags[DEF_FX_LIGHT_ON_OFF] = 1;
    EXPECT_TRUE(G_TriggerEntityLit(G_BuildTriggerEntity(d, 0)));
    themeDarkness = 0;
    // A phase the trigger cannot hold starts over; a definition out of
    // range gives the default record.
    t.state = std::numeric_limits<float>::quiet_NaN();
    G_BuildTriggerEntity(d, 0);
    EXPECT_TRUE(std::isfinite(t.state));
    EXPECT_EQ(G_BuildTriggerEntity(9999, 0).defIndex, G_DefaultEntity().defIndex);
    EXPECT_EQ(G_BuildTriggerEntity(-1, 0).width, 0.0f);
}

TEST_F(FirstDisplaysTest, ABrokenProjectionShowsOnlyWhileBothWavesAreHigh) {
    Trigger& t = One("hologram", 0);
    t.number = Define(20.0f, 36.0f);
    glSprites[glWorldSprites[WORLD_SPRITE_EMITTER]].numFrames = 5;
    Map_TriggerBroken(t) = 1;
    uint32_t now = gameClocks[CLOCK_WORLD];
    // sin(d x 0.007) and sin(d x 0.08): both low at 0, both above 0.2 at
    // 100 ms, the fast one low at 40 ms.
    const struct {
        uint32_t since;
        bool shows;
    } cases[] = {{0, false}, {100, true}, {40, false}};
    for (const auto& c : cases) {
        t.timer1 = now - c.since;
        Draw();
        EXPECT_EQ(!DrawRecorder::Find("sprite").empty(), c.shows) << c.since;
        EXPECT_EQ(DrawRecorder::Find("strip").size(), c.shows ? 2u : 0u) << c.since;
    }
    // Intact, it always shows, and the world colour comes back.
    Map_TriggerBroken(t) = 0;
    t.timer1 = now;
    float before[3] = {glWorldColor[0], glWorldColor[1], glWorldColor[2]};
    Draw();
    EXPECT_FALSE(DrawRecorder::Find("sprite").empty());
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(glWorldColor[k], before[k]);
    }
}

TEST_F(FirstDisplaysTest, AFishtankIsIntactByItsStateItsLinkAndItsCreature) {
    Trigger& t = One("fishtank", 1, 100, 228, 64, 128);
    int32_t fish = Define(8.0f, 8.0f);
    entityTemplates[fish].takeDamage = TAKEDAMAGE_BLEED;
    int32_t splashing = Define(8.0f, 8.0f);
    entityTemplates[splashing].takeDamage = TAKEDAMAGE_BLEED;
    entityTemplates[splashing].splashAmount = 5;
    int32_t plain = Define(8.0f, 8.0f);
    const struct {
        int32_t link, creature, state;
        bool intact;
    } cases[] = {{1, fish, OBJECT_ON, true},      {1, fish, OBJECT_OFF, false},   {0, fish, OBJECT_OFF, true},
                 {-1, fish, OBJECT_OFF, true},       {0, fish, 0, false},            {0, splashing, OBJECT_OFF, false},
                 {0, plain, OBJECT_OFF, false},      {0, 9999, OBJECT_OFF, false},   {-1, -5, OBJECT_ON, true}};
    for (const auto& c : cases) {
        t.link = c.link;
        t.number = c.creature;
        SetObjectState(c.state);
        EXPECT_EQ(G_FishtankIntact(0), c.intact) << c.link << " " << c.creature << " " << c.state;
    }
}

TEST_F(FirstDisplaysTest, AFishtankCyclesItsBubblesAndOnlyAnIntactLinkedOneSounds) {
    Trigger& t = One("fishtank", 1, 100, 1228, 64, 128);
    int32_t fish = Define(8.0f, 8.0f);
    entityTemplates[fish].takeDamage = TAKEDAMAGE_BLEED;
    t.number = fish;
    sysFrameMs = 100;
    // Intact: the phase leaves the box centre at once and keeps cycling.
    SetObjectState(OBJECT_ON);
    float low = 1000.0f, high = -1.0f;
    for (int k = 0; k < 20; k++) {
        NextFrame();
        Draw();
        EXPECT_TRUE(LoopAsked(0));
        low = std::fmin(low, t.centerY);
        high = std::fmax(high, t.centerY);
        EXPECT_GE(t.centerY, 0.0f);
        EXPECT_LE(t.centerY, 426.0f);
    }
    EXPECT_LT(low, 150.0f);
    EXPECT_GT(high, 300.0f);
    // Link -1: intact, cycling, silent.
    t.link = -1;
    float before = t.centerY;
    NextFrame();
    Draw();
    EXPECT_FALSE(LoopAsked(0));
    EXPECT_NE(t.centerY, before);
    // Broken: silent, its phase stands still, the broken tank shown.
    t.link = 1;
    SetObjectState(OBJECT_OFF);
    before = t.centerY;
    NextFrame();
    Draw();
    EXPECT_FALSE(LoopAsked(0));
    EXPECT_EQ(t.centerY, before);
    auto frames = WorldFrames(WORLD_SPRITE_FISHTANK);
    EXPECT_EQ(frames, (std::vector<int32_t>{1, 2}));
    // A phase no tank can have starts over.
    SetObjectState(OBJECT_ON);
    t.centerY = std::numeric_limits<float>::infinity();
    Draw();
    EXPECT_TRUE(std::isfinite(t.centerY));
}

}  // namespace
