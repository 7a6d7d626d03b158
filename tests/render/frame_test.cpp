// The game frame: the order of a view's passes, split screen, the players'
// order, the behind list, water, the developer outlines, and data indexes
// that point outside their tables.
#include <algorithm>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/render/render_test_support.h"
#include "world/theme.h"

namespace {

// Drives whole frames through G_DrawFrame and checks which passes run, in what order and with what
// arguments. FillView puts records into the visibility block at player 1, the frame walks that
// block's lists, and the recorder keeps the calls for comparison. The lists hold indexes into
// global tables, so a table entry and its block entry have to be added together. The frame itself
// changes state: it empties the behind list, so a test that draws again with entities behind must
// set the count again.
class FrameTest : public RenderTest {
protected:
    // One record in every list of the block under player 1's camera.
    void FillView() {
        float x = players[0].x;
        VisBlock& block = BlockAt(x);
        int32_t back = AddTriggerObject(AddTrigger(TRIGGER_LAYER, 1000, 400, 1064, 464));
        int32_t front = AddTriggerObject(AddTrigger(TRIGGER_BUTTON, 1100, 400, 1116, 416));
        block.backObjects[block.numBackObjects++] = (uint16_t)back;
        block.frontObjects[block.numFrontObjects++] = (uint16_t)front;
        AddPolygon(x, 300, 7, false);
        AddPolygon(x, 400, 8, true);
        Map_MakeLinedef(&mapLinedefs[0], 1000, 450, 1190, 450, true);
        mapLinedefFloors[0] = -1;
        numMapLinedefs = 1;
        block.linedefs[block.numLinedefs++] = 0;
        block.floorEdges[block.numFloorEdges++] = 0;
        water = AddTrigger(TRIGGER_WATER, 1000, 100, 1190, 200);
        mapTriggers[water].number = -1;
        int32_t rain = AddTrigger(TRIGGER_RAIN, 1000, 100, 1190, 600);
        // The block's liquid list holds slots of this table, not trigger numbers: slot 0 leads to
        // the water and slot 1 to the rain.
        mapLiquidTriggers[0] = water;
        mapLiquidTriggers[1] = rain;
        numMapLiquidTriggers = 2;
        block.liquids[block.numLiquids++] = 0;
        block.liquids[block.numLiquids++] = 1;
        forbid = AddTrigger(TRIGGER_FORBID, 1050, 400, 1150, 500);
        behindEntity = AddEntity(x + 10, 500);
        plainEntity = AddEntity(x - 10, 500);
        // The running timer makes this entity one that is drawn from the behind list, and it must
        // also be entered in that list to appear. The other entity has no such timer and comes in
        // the ordinary entity pass.
        entities[behindEntity].timers[TIMER_DOOR_HOLD] = gameClocks[CLOCK_WORLD] + 1000;
        entityBehindList[0] = behindEntity;
        numEntityBehind = 1;
    }

    int32_t water = -1;
    int32_t forbid = -1;
    int32_t behindEntity = -1;
    int32_t plainEntity = -1;
};

TEST_F(FrameTest, OneViewDrawsItsPassesInOrder) {
    FillView();
    for (int boxes = 0; boxes <= 1; boxes++) {
        SCOPED_TRACE(boxes);
        sysShowBoxes = (uint8_t)boxes;
        // The previous frame emptied the list by setting the count to 0. The entry in slot 0 is
        // still there, so restoring the count is enough.
        numEntityBehind = 1;
        DrawRecorder::Clear();
        G_DrawFrame(false);
        std::vector<std::string> expected = {
            "setOrtho", "G_DrawMapLayers", "pushTranslate",
            "G_DrawTriggerObject",                       // back objects
            "polygon",                                   // level polygons
            "G_DrawTriggerObject",                       // front objects, pass 0
            "G_DrawGrass", "polygon",                    // floor edges, front polygons
            "G_DrawTriggerObject",                       // front objects, pass 1
            "FX_DrawParticles", "G_DrawWorldEntity",     // behind entities
            "G_DrawPlayer", "G_DrawWorldEntity", "G_DrawPlayer", "FX_DrawParticles",
            "G_DrawLiquid", "G_DrawRain", "FX_DrawBeams", "FX_DrawParticles",
            "FX_DrawExplosions", "FX_DrawLights", "G_DrawWaterRefraction", "G_EndWaterRefraction"};
        // The outlines go in before the pop, while the world translation still holds, so they are
        // drawn in world coordinates like the level itself.
        if (boxes) {
            // The linedef, then the forbid box's outline.
            expected.insert(expected.end(), {"line", "Edit_DrawRectOutline", "line", "line", "line", "line"});
        }
        expected.insert(expected.end(), {"pop", "G_DrawDarkness", "FX_ScreenDistortion", "G_CaptureMonitor",
                                         "G_DrawUsePrompt", "GL_DrawMessageBox", "G_DrawHud"});
        // The trigger objects and the grass draw pictures of their own between
        // the marks, and the HUD its numbers; only the order of the passes
        // counts here.
        EXPECT_EQ(DrawRecorder::Names({"color", "blend", "spriteFrame", "sprite", "strip", "imageRegion", "text",
                                       "textScaled"}),
                  expected);
        EXPECT_EQ(glViewIndex, 0);
        // The lists of the pass and the numbers they were drawn with.
        std::vector<DrawCall> objects = DrawRecorder::Find("G_DrawTriggerObject");
        ASSERT_EQ(objects.size(), 3u);
        // The arguments are the object number and the pass. Object 0 is in the back list and is
        // drawn once with pass 0, while object 1 is in the front list and is drawn with pass 0 and
        // again with pass 1.
        EXPECT_EQ(objects[0].args, (std::vector<double>{0, 0}));
        EXPECT_EQ(objects[1].args, (std::vector<double>{1, 0}));
        EXPECT_EQ(objects[2].args, (std::vector<double>{1, 1}));
        std::vector<DrawCall> drawn = DrawRecorder::Find("G_DrawWorldEntity");
        EXPECT_EQ(drawn[0].args[0], behindEntity);
        EXPECT_EQ(drawn[1].args[0], plainEntity);
        EXPECT_EQ(numEntityBehind, 0);
        std::vector<DrawCall> translate = DrawRecorder::Find("pushTranslate");
        // The translation moves the camera point to the screen centre (400, 300). The camera is at
        // x 1100 and y 540, which is the player's 500 plus the definition's camera height of 40.
        EXPECT_EQ(translate[0].args, (std::vector<double>{400 - 1100, 300 - 540}));
    }
    // The forbid box: magenta while on, with an inset second outline when
    // its last number is above 1.
    mapTriggers[forbid].state = TRIGGER_STATE_ON;
    mapTriggers[forbid].extra = 2;
    DrawRecorder::Clear();
    G_DrawFrame(false);
    std::vector<DrawCall> lines = DrawRecorder::Find("line");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1].args, (std::vector<double>{1050, 500, 1150, 500, 1, 0, 1, 2}));
    EXPECT_EQ(lines[5].args, (std::vector<double>{1060, 490, 1140, 490, 1, 0, 1, 1}));
}

TEST_F(FrameTest, DeveloperLinesShowWhetherTheyBlockAndTheirStyle) {
    G_ParseFloor("FLOOR solid NONE NONE 0 0 1");
    G_ParseFloor("FLOOR ghost NONE NONE 0 0 -1");
    VisBlock& block = BlockAt(players[0].x);
    struct Case {
        uint8_t open;
        int32_t style;
        // Red and green vary while blue stays at 1. With style 0, green is on and red shows only
        // when the line is not open. Style 1, whose last number is -1, gives red without green
        // whether the line is open or not. Indexes -1 and 99 name no style, so green is off and
        // red again follows the open flag.
        float red, green;
    } cases[] = {
        {0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 1, 0}, {1, 1, 1, 0}, {0, -1, 1, 0}, {1, 99, 0, 0},
    };
    for (const Case& c : cases) {
        Map_MakeLinedef(&mapLinedefs[numMapLinedefs], 900.5f, 10, 1000, 20, true);
        mapLinedefs[numMapLinedefs].open = c.open;
        mapLinedefFloors[numMapLinedefs] = c.style;
        // The increment comes last because the linedef, its open flag, its style and the block
        // entry must share one index. The start at 900.5 is expected in the drawn line as 900.
        block.linedefs[block.numLinedefs++] = (uint16_t)numMapLinedefs++;
    }
    sysShowBoxes = 1;
    G_DrawFrame(false);
    std::vector<DrawCall> lines = DrawRecorder::Find("line");
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].args, (std::vector<double>{900, 10, 1000, 20, cases[i].red, cases[i].green, 1, 3}));
    }
}

TEST_F(FrameTest, TwoPlayersSplitTheScreen) {
    numPlayers = 2;
    FillView();
    G_DrawFrame(false);
    std::vector<std::string> names = PassNames();
    // Effects age once before the views; the lower view starts by blacking
    // out the lower half in the upper view's projection.
    EXPECT_EQ(names.front(), "FX_Update");
    std::vector<DrawCall> calls = DrawRecorder::Calls();
    std::vector<std::string> setup;
    for (const DrawCall& call : calls) {
        // The name is joined with the first argument, so the list shows both the order and the
        // view number: 1 for the upper view, 2 for the lower one, and -1 for the projection set
        // after both.
        if (call.name == "setOrtho" || call.name == "rect") {
            setup.push_back(call.name + std::to_string((int)call.args[0]));
        }
    }
    EXPECT_EQ(setup, (std::vector<std::string>{"setOrtho1", "rect0", "setOrtho2", "setOrtho-1"}));
    EXPECT_EQ(DrawRecorder::Find("rect")[0].args, (std::vector<double>{0, 0, 800, 300, 0, 0, 0, 1}));
    // Each view's own player is drawn last; the behind list serves both
    // views and is emptied by the lower one.
    std::vector<double> order;
    for (const DrawCall& call : DrawRecorder::Find("G_DrawPlayer")) {
        order.push_back(call.args[0]);
    }
    // Each view has two player passes. The upper view gives 1, 0 twice and the lower one 0, 1
    // twice, so a view's own player covers the other where they overlap.
    EXPECT_EQ(order, (std::vector<double>{1, 0, 1, 0, 0, 1, 0, 1}));
    std::vector<DrawCall> behind = DrawRecorder::Find("G_DrawWorldEntity");
    EXPECT_EQ(std::count_if(behind.begin(), behind.end(),
                            [&](const DrawCall& c) { return c.args[0] == behindEntity; }),
              1);  // the lower view's camera does not see it
    EXPECT_EQ(numEntityBehind, 0);
    // Upper view: camera point at the top edge, 125 above the player.
    std::vector<DrawCall> translate = DrawRecorder::Find("pushTranslate");
    // The offset is 600 - 665 = -65, which puts the player's y of 500 at row 435, inside the upper
    // half from 300 to 600. For the lower view, 300 - 365 is also -65 and puts player 2's y of 200
    // at row 135.
    EXPECT_EQ(translate[0].args, (std::vector<double>{400 - 1100, 600 - (500 + 40 + 125)}));
    // (The upper view's overlays centre on its half in between.)
    EXPECT_EQ(translate[1].args, (std::vector<double>{0, 150}));
    EXPECT_EQ(translate[2].args, (std::vector<double>{400 - 3000, 300 - (200 + 40 + 125)}));
    EXPECT_EQ(glViewIndex, 2);
    // The second prompt belongs to player index 1 and is drawn for view 2.
    EXPECT_EQ(DrawRecorder::Find("G_DrawUsePrompt")[1].args, (std::vector<double>{1, 2}));
}

TEST_F(FrameTest, ACameraHoldKeepsBothPlayersInOneView) {
    numPlayers = 2;
    // An end time just one past the real clock is enough for the hold to count as running, and it
    // overrides the split that two players would otherwise bring. With one view the frame does not
    // age the effects either.
    gameFocusEndTime = gameClocks[CLOCK_REAL] + 1;
    G_DrawFrame(false);
    std::vector<std::string> names = PassNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "setOrtho"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "FX_Update"), 0);
    std::vector<double> order;
    for (const DrawCall& call : DrawRecorder::Find("G_DrawPlayer")) {
        order.push_back(call.args[0]);
    }
    // Player 1 on top; player 2's message box after the view.
    EXPECT_EQ(order, (std::vector<double>{1, 0, 1, 0}));
    std::vector<DrawCall> boxes = DrawRecorder::Find("GL_DrawMessageBox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].args[0], 1);
    EXPECT_EQ(glViewIndex, 0);
}

TEST_F(FrameTest, PromoModeLeavesOutThePlayersOnly) {
    FillView();
    sysPromo = 2;
    G_DrawFrame(false);
    EXPECT_TRUE(DrawRecorder::Find("G_DrawPlayer").empty());
    // The two entities are those FillView adds, one from the behind list and one from the ordinary
    // pass.
    EXPECT_EQ(DrawRecorder::Find("G_DrawWorldEntity").size(), 2u);
}

TEST_F(FrameTest, EntitiesDrawnFirstAreDrawnOnlyFromTheBehindList) {
    // All three entities stand at the same place, so visibility cannot decide which are drawn or
    // when. One is held back by its definition's flag, one by a running timer, and the third by
    // neither.
    int32_t renderFirst = AddEntity(players[0].x, 500);
    int32_t behind = AddEntity(players[0].x, 500);
    int32_t plain = AddEntity(players[0].x, 500);
    int32_t firstDef = AddTestDefinition("first", AI_NONE, entityTemplates[plainDef]);
    entityDefs[firstDef].flags[DF_FX_RENDERFIRST] = 1;
    entities[renderFirst].def = firstDef;
    entities[behind].timers[TIMER_WALK_OUT] = gameClocks[CLOCK_WORLD] + 1;
    entityBehindList[0] = renderFirst;
    entityBehindList[1] = behind;
    numEntityBehind = 2;
    G_DrawFrame(false);
    std::vector<double> drawn;
    for (const DrawCall& call : DrawRecorder::Find("G_DrawWorldEntity")) {
        drawn.push_back(call.args[0]);
    }
    // Three calls in total show that the ordinary pass skips the two entities already drawn from
    // the list, which come out in list order.
    EXPECT_EQ(drawn, (std::vector<double>{(double)renderFirst, (double)behind, (double)plain}));
    // Before player pass 1, which comes before the plain entity.
    std::vector<std::string> names = PassNames();
    auto firstPlayer = std::find(names.begin(), names.end(), "G_DrawPlayer");
    EXPECT_EQ(std::count(names.begin(), firstPlayer, "G_DrawWorldEntity"), 2);
}

TEST_F(FrameTest, ShallowWaterNeitherRefractsNorHums) {
    VisBlock& block = BlockAt(players[0].x);
    // The heights straddle the limit: 116 - 100 = 16 is too shallow to refract, while 117 - 100 =
    // 17 is enough. The third pool is 200 high, so its link of -1 is what keeps it from
    // refracting. All three are still drawn as liquids.
    int32_t shallow = AddTrigger(TRIGGER_WATER, 1000, 100, 1190, 116);
    int32_t deep = AddTrigger(TRIGGER_WATER, 1000, 100, 1190, 117);
    int32_t blood = AddTrigger(TRIGGER_WATER, 1000, 100, 1190, 300);
    mapTriggers[blood].link = -1;
    for (int32_t t : {shallow, deep, blood}) {
        mapTriggers[t].number = -1;
        mapLiquidTriggers[numMapLiquidTriggers] = t;
        block.liquids[block.numLiquids++] = (uint16_t)numMapLiquidTriggers++;
    }
    G_DrawFrame(false);
    std::vector<DrawCall> refracted = DrawRecorder::Find("G_DrawWaterRefraction");
    ASSERT_EQ(refracted.size(), 1u);
    EXPECT_EQ(refracted[0].args[0], deep);
    EXPECT_EQ(DrawRecorder::Find("G_DrawLiquid").size(), 3u);
}

TEST_F(FrameTest, AHiddenHologramShowsOnlyItsBackAndSecondPass) {
    VisBlock& block = BlockAt(players[0].x);
    int32_t t = AddTrigger(TRIGGER_HOLOGRAM, 1000, 400, 1064, 528);
    mapTriggers[t].link = 2;
    Map_HologramHidesFront(mapTriggers[t]) = 1;
    int32_t object = AddTriggerObject(t);
    // The same object goes into both lists, so it would normally be drawn three times: in the back
    // list, then in front with pass 0 and with pass 1. The flag removes only the front draw with
    // pass 0.
    block.backObjects[block.numBackObjects++] = (uint16_t)object;
    block.frontObjects[block.numFrontObjects++] = (uint16_t)object;
    G_DrawFrame(false);
    std::vector<DrawCall> drawn = DrawRecorder::Find("G_DrawTriggerObject");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].args, (std::vector<double>{(double)object, 0}));
    EXPECT_EQ(drawn[1].args, (std::vector<double>{(double)object, 1}));
    // Shown again once the flag is clear.
    Map_HologramHidesFront(mapTriggers[t]) = 0;
    DrawRecorder::Clear();
    G_DrawFrame(false);
    EXPECT_EQ(DrawRecorder::Find("G_DrawTriggerObject").size(), 3u);
}

TEST_F(FrameTest, IndexesOutsideTheirTablesDrawNothing) {
    FillView();
    VisBlock& block = BlockAt(players[0].x);
    // A front object whose trigger is none, and one past the table.
    int32_t orphan = AddTriggerObject(-1);
    int32_t stray = AddTriggerObject(MAP_MAX_TRIGGERS + 5);
    block.frontObjects[block.numFrontObjects++] = (uint16_t)orphan;
    block.frontObjects[block.numFrontObjects++] = (uint16_t)stray;
    block.backObjects[block.numBackObjects++] = 999;
    block.polygons[block.numPolygons++] = 999;
    block.frontPolygons[block.numFrontPolygons++] = 700;
    block.floorEdges[block.numFloorEdges++] = 2000;
    block.linedefs[block.numLinedefs++] = 2000;
    block.triggers[block.numTriggers++] = 1200;
    block.liquids[block.numLiquids++] = 1500;
    // This tests a second kind of bad index: the slot is valid but the trigger number in it is
    // not, whereas 1500 above is a slot outside the table. Both have to be skipped.
    mapLiquidTriggers[numMapLiquidTriggers] = -7;
    block.liquids[block.numLiquids++] = (uint16_t)numMapLiquidTriggers++;
    // The list now has the real entity in slot 0 followed by one number below the table and one
    // above it, so the loop must step over bad entries without ending early.
    entityBehindList[1] = -4;
    entityBehindList[2] = 4000;
    numEntityBehind = 3;
    entities[plainEntity].def = 5000;
    players[0].def = -3;
    sysShowBoxes = 1;
    G_DrawFrame(false);
    // The orphan and the stray are valid object numbers with bad triggers, so they still reach the
    // call in both front passes: 3 from FillView plus 2 times 2 makes 7. Back object 999 adds
    // nothing.
    EXPECT_EQ(DrawRecorder::Find("G_DrawTriggerObject").size(), 7u);
    EXPECT_EQ(DrawRecorder::Find("polygon").size(), 2u);
    EXPECT_EQ(DrawRecorder::Find("G_DrawGrass").size(), 1u);
    EXPECT_EQ(DrawRecorder::Find("G_DrawLiquid").size() + DrawRecorder::Find("G_DrawRain").size(), 2u);
    // The entity whose definition index is 5000 is still passed on for drawing. It and the one
    // from the behind list make up the two calls.
    EXPECT_EQ(DrawRecorder::Find("G_DrawWorldEntity").size(), 2u);
    // One linedef and the four sides of the forbid box remain, with the bad linedef and trigger
    // entries left out.
    EXPECT_EQ(DrawRecorder::Find("line").size(), 5u);
    // A view player without a definition takes the default camera height
    // and has no use prompt.
    EXPECT_EQ(cameraY, 500 + 100);
    EXPECT_TRUE(DrawRecorder::Find("G_DrawUsePrompt").empty());
}

TEST_F(FrameTest, SequencesDrawOnlyTheWorldPasses) {
    FillView();
    // No view is set up in this mode, so the block to draw is put in place before the call.
    mapVisCurrent = BlockAt(players[0].x);
    seqActive = 1;
    // Two players would otherwise split the screen and age the effects, and the empty counts below
    // show that a sequence does neither.
    numPlayers = 2;
    G_DrawFrame(true);
    std::vector<std::string> names = PassNames();
    for (const char* left : {"setOrtho", "pushTranslate", "G_DrawMapLayers", "G_DrawPlayer", "pop", "G_DrawHud",
                             "G_CaptureMonitor", "FX_Update", "GL_DrawMessageBox"}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), left), 0) << left;
    }
    EXPECT_EQ(names.front(), "G_DrawTriggerObject");
    EXPECT_EQ(names.back(), "G_EndWaterRefraction");
}

TEST_F(FrameTest, OverlaysFollowTheEnvironments) {
    numThemes = 3;
    G_ThemeDefaults(&themes[0]);
    G_ThemeDefaults(&themes[1]);
    G_ThemeDefaults(&themes[2]);
    themes[1].environment = ENV_SNOW;
    themes[2].environment = ENV_RAIN_LIGHT;
    struct Case {
        // The rows with end times 20000 and 10000 differ only in that value: the fixture's clock
        // has reached the second but not the first. While the transition runs, the previous
        // theme's rain bands come before the current theme's two snow sheets.
        int32_t current, previous;
        uint32_t transitionEnd;
        std::vector<std::string> drawn;
    } cases[] = {
        {0, 0, 0, {}},
        {1, 0, 0, {"G_DrawWeatherSheet", "G_DrawWeatherSheet"}},
        // The previous theme's overlay stays while the transition runs.
        {1, 2, 20000, {"G_DrawRainBands", "G_DrawWeatherSheet", "G_DrawWeatherSheet"}},
        {1, 2, 10000, {"G_DrawWeatherSheet", "G_DrawWeatherSheet"}},
    };
    for (const Case& c : cases) {
        themeCurrent = c.current;
        themePrevious = c.previous;
        themeTransitionEnd = c.transitionEnd;
        DrawRecorder::Clear();
        G_DrawFrame(false);
        std::vector<std::string> weather;
        for (const std::string& name : PassNames()) {
            if (name == "G_DrawWeatherSheet" || name == "G_DrawRainBands") {
                weather.push_back(name);
            }
        }
        EXPECT_EQ(weather, c.drawn) << c.current << " " << c.previous;
    }
    // Under water only the underwater overlay follows the darkness.
    themes[1].environment = ENV_UNDERWATER;
    themeCurrent = 1;
    DrawRecorder::Clear();
    G_DrawFrame(false);
    std::vector<std::string> names = PassNames();
    auto darkness = std::find(names.begin(), names.end(), "G_DrawDarkness");
    // The next line reads through this iterator, so the test has to stop here if the pass was not
    // found.
    ASSERT_NE(darkness, names.end());
    EXPECT_EQ(*(darkness + 1), "G_DrawUnderwater");
}

}  // namespace
