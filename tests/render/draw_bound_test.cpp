// One bound a frame for everything the world draws: copies of the demo's
// street holding hundreds of objects of one kind (deep waters, fences,
// polygons, area objects, a mix), view-filling or level-wide, draw no more
// than the bound whatever their number, while the demo levels never reach
// it; the bound leaves out the background, never the player, the enemies
// or the shots; one object far wider than the level leaves the rest of it
// drawn; and the loops of a drawer walk only what a view shows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/sequel/damage.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/render/draw_bound_support.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/demo_content.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// Around the player's start at (60, 0): every such box fills the view.
const char* const kViewFilling = "-500 500 600 -400";
const char* const kLevelWide = "-9999999 9999999 9999999 -9999999";

const TriggerLineKind kDeepWater = {"water", 0, "D_WATER", 0};
const TriggerLineKind kFence = {"fence", 0, "NULL", 1};
const std::vector<TriggerLineKind> kAreaObjects = {
    {"rain", 1, "NULL", 0},   {"gas", 1, "NULL", 1},          {"odor", 1, "MIST", 50}, {"fade", 1, "NULL", 0},
    {"shadow", 1, "16", 0},   {"window", 1, "NULL", 0},       {"background", 0, "trooper", 3},
    {"quake", 5, "NULL", 0},  {"fan", 1, "x_fan1", 3},        {"waterfall", 0, "0", 0},
};

std::string Polygons(int count) {
    return PolygonLines(count, -500, -400, 600, 500);
}

class DrawBoundTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadDemoScripts());
        gamePlayerDef = G_EntityIndex(Cfg_GetString("user_player"));
    }

    // The street with the lines added before its end, loaded as a new game
    // starts it and run for a frame; drawing goes to the recorder.
    void Load(const std::string& lines) {
        WriteTextFile("plixo2/script/maps/Bound.map",
                      WithLinesBeforeEnd(ReadTextFile("plixo2/script/maps/Level_1.map"), lines));
        LoadLevel("Bound");
    }

    void LoadLevel(const char* name) {
        ASSERT_TRUE(Map_Load(name, false, false, true, false));
        sysStartRequest = 0;
        G_RunFrame();
        // Without OpenGL the sprites have no frames: one each, so that
        // what would be drawn is recorded.
        for (int32_t i = 0; i < numGlSprites; i++) {
            if (glSprites[i].numFrames == 0) {
                glSprites[i].numFrames = 1;
            }
        }
        fxWarpLevel = FX_WARP_ALWAYS;
        DrawRecorder::Install();
    }

    // Draws a frame; the world's draws the recorder took (up to the use
    // prompt, where the HUD's part of the view starts).
    static size_t Frame() {
        DrawRecorder::Clear();
        G_DrawFrame(false);
        return RecordedDraws({"G_DrawUsePrompt", "GL_DrawMessageBox"});
    }
};

// Each kind the issue found stalling a frame, and a mix of kinds: a few of
// them draw what they did, hundreds draw no more than the bound (in draws
// and in the area of the view they cover), however many a level holds.
TEST_F(DrawBoundTest, HundredsOfObjectsOfAnyKindDrawWithinTheFramesBound) {
    struct Case {
        const char* name;
        std::string few, many;
    };
    const Case cases[] = {
        {"deep waters, view-filling", TriggerLines(2, kViewFilling, kDeepWater),
         TriggerLines(600, kViewFilling, kDeepWater)},
        {"deep waters, level-wide", TriggerLines(2, kLevelWide, kDeepWater),
         TriggerLines(600, kLevelWide, kDeepWater)},
        {"fences, level-wide", TriggerLines(2, kLevelWide, kFence), TriggerLines(600, kLevelWide, kFence)},
        {"polygons, view-filling", Polygons(2), Polygons(1500)},
        {"area objects, view-filling", TriggerLines(1, kViewFilling, kAreaObjects),
         TriggerLines(80, kViewFilling, kAreaObjects)},
        {"area objects, level-wide", TriggerLines(1, kLevelWide, kAreaObjects),
         TriggerLines(80, kLevelWide, kAreaObjects)},
        {"a mix", TriggerLines(1, kViewFilling, kDeepWater) + Polygons(1) + TriggerLines(1, kLevelWide, kAreaObjects),
         TriggerLines(150, kViewFilling, kDeepWater) + TriggerLines(150, kLevelWide, kFence) + Polygons(400) +
             TriggerLines(30, kLevelWide, kAreaObjects)},
    };
    Load("");
    size_t street = Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.few);
        EXPECT_GT(Frame(), street);
        EXPECT_EQ(drawWorld.left, 0);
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
TEST_F(DrawBoundTest, TheDemoLevelsNeverReachTheBound) {
    for (const char* level : {"Level_1", "Level_2", "Level_3", kDemoTestBed}) {
        SCOPED_TRACE(level);
        LoadLevel(level);
        float start = players[0].x;
        for (float x = start; x < start + 6000.0f; x += 400.0f) {
            players[0].x = x;
            Frame();
            EXPECT_EQ(drawWorld.left, 0) << x;
            EXPECT_LT(drawWorld.calls, DRAW_WORLD_CALL_BOUND / 4) << x;
            EXPECT_LT(drawWorld.area, DRAW_WORLD_AREA_BOUND / 2) << x;
        }
    }
}

// Three hundred view-filling polygons reach the bound: what is left out is
// the rest of them, while the player, a trooper facing it, the bolt it
// fired and a traced round's tracer all draw.
TEST_F(DrawBoundTest, ABackgroundThatReachesTheBoundStillDrawsThePlayerEnemiesAndShots) {
    Load(Polygons(300) + "ENTITY_SET trooper 260 0 1 0 0\n");
    // Without OpenGL the effects' pictures have no size: one each.
    for (ImageRecord& picture : fxTextures) {
        picture.width = picture.height = 64;
        picture.loaded = 1;
    }
    int32_t trooper = -1;
    for (int32_t i = 0; i < numEntities; i++) {
        trooper = strcmp(G_DefOf(entities[i]).name, "trooper") == 0 && entities[i].x < 400.0f ? i : trooper;
    }
    ASSERT_GE(trooper, 0);
    int32_t bolt = numEntities;
    G_LaunchEntity(entities[trooper], trooper, G_EntityIndex("drone_bolt"), 0, Vec2{180.0f, 30.0f}, 180.0f, false,
                   false, false);
    ASSERT_EQ(numEntities, bolt + 1);
    FX_BulletTracer(Vec2{250.0f, 20.0f}, Vec2{70.0f, 20.0f}, 1.0f, 1.0f, 0.5f, 2.0f, 100);
    Frame();
    EXPECT_GT(drawWorld.left, 0);
    EXPECT_GT(DrawRecorder::Find("polygon").size(), 0u);
    const std::vector<std::string> ends = {"G_DrawPlayer",    "G_DrawWorldEntity", "FX_DrawParticles",
                                           "FX_DrawBeams",    "FX_DrawExplosions", "FX_DrawLights",
                                           "G_DrawLiquid"};
    EXPECT_GT(DrawsAfterMark("G_DrawPlayer", 0, ends), 0u);
    EXPECT_GT(DrawsAfterMark("G_DrawWorldEntity", trooper, ends), 0u);
    EXPECT_GT(DrawsAfterMark("G_DrawWorldEntity", bolt, ends), 0u);
    EXPECT_GT(DrawsAfterMark("FX_DrawBeams", 0, ends), 0u);
}

// One object far wider than the level (or one far out) leaves the rest of
// it where the visibility columns reach: the polygons around the start
// draw as they do without it, the level is warned about once, and the
// level's file still holds the object as it was read.
TEST_F(DrawBoundTest, OneObjectFarWiderThanTheLevelLeavesTheRestOfItDrawn) {
    ExpectOneFarObjectLeavesTheLevelDrawn([this](const std::string& lines) { Load(lines); }, [] { Frame(); },
                                          "plixo2/script/maps/Bound.map");
}

// A railing of a thousand segments walks those the view shows; one far
// above the view walks none.
TEST_F(DrawBoundTest, ARailingWalksOnlyTheSegmentsTheViewShows) {
    // 1 024 segments of 112 units, and the same far above.
    Load(TriggerLines(1, "-57344 64 57344 0", kFence) + TriggerLines(1, "-57344 90064 57344 90000", kFence));
    Frame();
    size_t rails = 0;
    for (const DrawCall& c : DrawRecorder::Find("imageRegion")) {
        // The lower and the upper rail of a segment of the near railing.
        rails += c.args[3] == 106.0 || c.args[3] == 63.0 ? 1 : 0;
    }
    // The view windows' 1 334 units hold a dozen segments, and one more at
    // each edge.
    EXPECT_GE(rails, 2u * 10u);
    EXPECT_LE(rails, 2u * 14u);
    EXPECT_EQ(drawWorld.left, 0);
}

}  // namespace
