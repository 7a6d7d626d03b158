// The first game's frame under the one bound of the world's drawing:
// copies of the entrance hall holding hundreds of deep waters, polygons,
// area objects or displays, view-filling or level-wide, draw no more than
// the bound whatever their number, while the demo levels never reach it;
// the bound leaves out the background, never the player, the enemies or
// the shots; and one object far wider than the level leaves the rest of
// it drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "effects/effects.h"
#include "first/game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/first/support/demo_game.h"
#include "tests/render/draw_bound_support.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// Around the player's start at (-300, 0): every such box fills the view.
const char* const kViewFilling = "-800 500 200 -400";
const char* const kLevelWide = "-9999999 9999999 9999999 -9999999";

const TriggerLineKind kDeepWater = {"water", 0, "NULL", 0};
const std::vector<TriggerLineKind> kAreaObjects = {
    {"gas", 1, "NULL", 0},       {"quake", 5, "NULL", 1},   {"fan", 1, "NULL", 3},
    {"waterfall", 0, "NULL", 0}, {"window", 1, "NULL", 0},  {"screen", 0, "NULL", 0},
    {"monitor", 1, "NULL", 0},   {"counter", 5, "NULL", 0}, {"texblock", 1, "concrete", 1},
};

std::string Polygons(int count) {
    return PolygonLines(count, -800, -400, 200, 500);
}

class FirstDrawBoundTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadDemoGame());
        GL_BuildRotationTable();
    }

    // The entrance hall with the lines added before its end, loaded as a
    // new game starts it and run for a frame.
    void Load(const std::string& lines) {
        WriteTextFile("data/script/maps/Bound.map",
                      WithLinesBeforeEnd(ReadTextFile("data/script/maps/Level_1-A.map"), lines));
        LoadLevel("Bound");
    }

    void LoadLevel(const char* name) {
        ASSERT_TRUE(Map_Load(name, false, false, true));
        sysStartRequest = 0;
        G_RunFrame();
        // Without OpenGL the sprites have no frames: one each, so that
        // what would be drawn is recorded.
        for (int32_t i = 0; i < numGlSprites; i++) {
            if (glSprites[i].numFrames == 0) {
                glSprites[i].numFrames = 1;
            }
        }
        DrawRecorder::Install();
    }

    // Draws a frame; the world's draws the recorder took (the frame's but
    // the HUD's).
    static size_t Frame() {
        DrawRecorder::Clear();
        G_DrawHud(false);
        size_t hud = RecordedDraws();
        DrawRecorder::Clear();
        G_DrawFrame(false);
        size_t all = RecordedDraws();
        return all > hud ? all - hud : 0;
    }
};

// A few of each kind draw what they did; hundreds draw no more than the
// bound, in draws and in the area of the view they cover.
TEST_F(FirstDrawBoundTest, HundredsOfObjectsOfAnyKindDrawWithinTheFramesBound) {
    struct Case {
        const char* name;
        std::string few, many;
    };
    const Case cases[] = {
        {"deep waters, view-filling", TriggerLines(2, kViewFilling, kDeepWater),
         TriggerLines(450, kViewFilling, kDeepWater)},
        {"deep waters, level-wide", TriggerLines(2, kLevelWide, kDeepWater),
         TriggerLines(450, kLevelWide, kDeepWater)},
        {"polygons, view-filling", Polygons(2), Polygons(700)},
        {"area objects and displays, view-filling", TriggerLines(1, kViewFilling, kAreaObjects),
         TriggerLines(50, kViewFilling, kAreaObjects)},
        {"area objects and displays, level-wide", TriggerLines(1, kLevelWide, kAreaObjects),
         TriggerLines(50, kLevelWide, kAreaObjects)},
        {"a mix", TriggerLines(1, kViewFilling, kDeepWater) + Polygons(1) + TriggerLines(1, kLevelWide, kAreaObjects),
         TriggerLines(200, kViewFilling, kDeepWater) + Polygons(300) + TriggerLines(25, kLevelWide, kAreaObjects)},
    };
    Load("");
    size_t hall = Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.few);
        EXPECT_GT(Frame(), hall);
        Load(c.many);
        for (int32_t frame = 0; frame < 2; frame++) {
            EXPECT_LE(Frame(), (size_t)DRAW_WORLD_CALL_BOUND);
            EXPECT_LE(drawWorld.calls, DRAW_WORLD_CALL_BOUND);
            // The draw that reaches the bound may go past it by what it covers.
            EXPECT_LE(drawWorld.area, DRAW_WORLD_AREA_BOUND + 4 * DRAW_SCREEN_AREA);
        }
    }
}

// The demo levels draw as they did: no frame of theirs comes near the
// bound, wherever the view stands.
TEST_F(FirstDrawBoundTest, TheDemoLevelsNeverReachTheBound) {
    for (const char* level : {"Level_1-A", "Level_1-B", "Level_1-C"}) {
        SCOPED_TRACE(level);
        LoadLevel(level);
        float start = players[0].x;
        for (float x = start; x < start + 4000.0f; x += 400.0f) {
            players[0].x = x;
            Frame();
            EXPECT_EQ(drawWorld.left, 0) << x;
            EXPECT_LT(drawWorld.calls, DRAW_WORLD_CALL_BOUND / 4) << x;
            EXPECT_LT(drawWorld.area, DRAW_WORLD_AREA_BOUND / 2) << x;
        }
    }
}

// Three hundred view-filling polygons reach the bound: what is left out is
// the rest of them, while the player, a grunt facing it, the bolt it fired
// and a traced round's tracer all draw.
TEST_F(FirstDrawBoundTest, ABackgroundThatReachesTheBoundStillDrawsThePlayerEnemiesAndShots) {
    Load(Polygons(300) + "ENTITY_SET grunt -100 0 1 0\n");
    int32_t grunt = -1;
    for (int32_t i = 0; i < numEntities; i++) {
        grunt = strcmp(G_DefOf(entities[i]).name, "grunt") == 0 && entities[i].x < 0.0f ? i : grunt;
    }
    ASSERT_GE(grunt, 0);
    int32_t bolts = numEntities;
    G_LaunchEntity(entities[grunt], grunt, G_EntityIndex("enemy_bolt"), 0, Vec2{-180.0f, 30.0f}, 180.0f, 0, 0, 0);
    ASSERT_EQ(numEntities, bolts + 1);
    size_t withoutTracer = Frame();
    FX_BulletTracer(Vec2{-120.0f, 20.0f}, Vec2{-290.0f, 20.0f}, 1.0f, 1.0f, 0.5f, 2.0f, 100);
    size_t withTracer = Frame();
    EXPECT_GT(drawWorld.left, 0);
    EXPECT_GT(DrawRecorder::Find("polygon").size(), 0u);
    EXPECT_TRUE(SpriteDrawn("hero_body"));
    EXPECT_TRUE(SpriteDrawn("grunt_body"));
    EXPECT_TRUE(SpriteDrawn("plasma_bolt"));
    EXPECT_GT(withTracer, withoutTracer);
}

// One object far wider than the level (or one far out) leaves the rest of
// it where the visibility columns reach: the polygons around the start
// draw as they do without it, the level is warned about once, and the
// level's file still holds the object as it was read.
TEST_F(FirstDrawBoundTest, OneObjectFarWiderThanTheLevelLeavesTheRestOfItDrawn) {
    ExpectOneFarObjectLeavesTheLevelDrawn([this](const std::string& lines) { Load(lines); }, [] { Frame(); },
                                          "data/script/maps/Bound.map");
}

}  // namespace
