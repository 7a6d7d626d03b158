// One bound a frame for everything the world draws: copies of the demo's
// street holding hundreds of objects of one kind (deep waters, fences,
// polygons, area objects, a mix), view-filling or level-wide, draw no more
// than the bound whatever their number, while the demo levels never reach
// it; and the loops of a drawer walk only what a view shows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/demo_content.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// The recorded calls that draw (not the marks and the state calls).
const std::set<std::string> kDraws = {
    "rect",   "line",          "quad",      "polygon",    "sprite",     "spriteFrame",     "image",
    "imageRegion", "text",     "strip",     "copyToTexture", "spriteEx", "tiledImage",    "darken",
    "textScaled",  "scrollingSprite", "nineSlice", "copyScreen", "imageQuad",
};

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
        std::string text = ReadTextFile("plixo2/script/maps/Level_1.map");
        size_t end = text.rfind("PLIXO_END");
        ASSERT_NE(end, std::string::npos);
        text.insert(end, lines);
        WriteTextFile("plixo2/script/maps/Bound.map", text);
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
        size_t n = 0;
        for (const DrawCall& c : DrawRecorder::Calls()) {
            if (c.name == "G_DrawUsePrompt" || c.name == "GL_DrawMessageBox") {
                break;
            }
            n += kDraws.count(c.name);
        }
        return n;
    }

    // n trigger lines of the type over the box.
    static std::string Triggers(int32_t n, const char* type, const char* box, int32_t link, const char* value,
                                int32_t extra) {
        std::string lines;
        for (int32_t k = 0; k < n; k++) {
            lines += std::string("TRIGGER ") + box + " " + std::to_string(link) + " " + type + " " + value +
                     " NONE " + std::to_string(extra) + "\n";
        }
        return lines;
    }
};

// Around the player's start at (60, 0): every such box fills the view.
const char* const kViewFilling = "-500 500 600 -400";
const char* const kLevelWide = "-9999999 9999999 9999999 -9999999";

// An eight-point polygon over the view.
std::string Polygons(int32_t n) {
    std::string lines;
    for (int32_t k = 0; k < n; k++) {
        lines += "POLYGON concrete -1 1 0 0\nPOLYPOINT -500 50\nPOLYPOINT -250 500\nPOLYPOINT 60 500\n"
                 "POLYPOINT 350 500\nPOLYPOINT 600 50\nPOLYPOINT 350 -400\nPOLYPOINT 60 -400\n"
                 "POLYPOINT -250 -400\nEND\n";
    }
    return lines;
}

std::string AreaObjects(int32_t each, const char* box) {
    const struct {
        const char* type;
        int32_t link;
        const char* value;
        int32_t extra;
    } kinds[] = {
        {"rain", 1, "NULL", 0},   {"gas", 1, "NULL", 1},      {"odor", 1, "MIST", 50},
        {"fade", 1, "NULL", 0},   {"shadow", 1, "16", 0},     {"window", 1, "NULL", 0},
        {"background", 0, "trooper", 3}, {"quake", 5, "NULL", 0}, {"fan", 1, "x_fan1", 3},
        {"waterfall", 0, "0", 0},
    };
    std::string lines;
    for (int32_t k = 0; k < each; k++) {
        for (const auto& kind : kinds) {
            lines += std::string("TRIGGER ") + box + " " + std::to_string(kind.link) + " " + kind.type + " " +
                     kind.value + " NONE " + std::to_string(kind.extra) + "\n";
        }
    }
    return lines;
}

// Each kind the issue found stalling a frame, and a mix of kinds: a few of
// them draw what they did, hundreds draw no more than the bound (in draws
// and in the area of the view they cover), however many a level holds.
TEST_F(DrawBoundTest, HundredsOfObjectsOfAnyKindDrawWithinTheFramesBound) {
    struct Case {
        const char* name;
        std::string few, many;
    };
    const Case cases[] = {
        {"deep waters, view-filling", Triggers(2, "water", kViewFilling, 0, "D_WATER", 0),
         Triggers(600, "water", kViewFilling, 0, "D_WATER", 0)},
        {"deep waters, level-wide", Triggers(2, "water", kLevelWide, 0, "D_WATER", 0),
         Triggers(600, "water", kLevelWide, 0, "D_WATER", 0)},
        {"fences, level-wide", Triggers(2, "fence", kLevelWide, 0, "NULL", 1),
         Triggers(600, "fence", kLevelWide, 0, "NULL", 1)},
        {"polygons, view-filling", Polygons(2), Polygons(1500)},
        {"area objects, view-filling", AreaObjects(1, kViewFilling), AreaObjects(80, kViewFilling)},
        {"area objects, level-wide", AreaObjects(1, kLevelWide), AreaObjects(80, kLevelWide)},
        {"a mix", Triggers(1, "water", kViewFilling, 0, "D_WATER", 0) + Polygons(1) + AreaObjects(1, kLevelWide),
         Triggers(150, "water", kViewFilling, 0, "D_WATER", 0) + Triggers(150, "fence", kLevelWide, 0, "NULL", 1) +
             Polygons(400) + AreaObjects(30, kLevelWide)},
    };
    Load("");
    size_t street = Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.few);
        size_t few = Frame();
        EXPECT_GT(few, street);
        EXPECT_EQ(drawWorld.left, 0);
        Load(c.many);
        for (int32_t frame = 0; frame < 2; frame++) {
            size_t many = Frame();
            EXPECT_LE(many, (size_t)DRAW_WORLD_CALL_BOUND);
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

// A railing of a thousand segments walks those the view shows; one far
// above the view walks none.
TEST_F(DrawBoundTest, ARailingWalksOnlyTheSegmentsTheViewShows) {
    // 1 024 segments of 112 units, and the same far above.
    Load(Triggers(1, "fence", "-57344 64 57344 0", 0, "NULL", 1) +
         Triggers(1, "fence", "-57344 90064 57344 90000", 0, "NULL", 1));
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
