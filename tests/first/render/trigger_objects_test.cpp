// The first game's trigger-object drawing: which pass draws a door, what
// draws nothing, the lamps, the wheel and the flicker of broken machines,
// and the fade of a switching trigger.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/support/test_support.h"
#include "world/theme.h"
#include "tests/first/world/trigger_test_fixture.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// Puts the recorder under the trigger fixture, so a test loads level lines, sets trigger fields by
// hand and then checks the recorded calls. Triggers are addressed by the order of their lines in
// Load, starting at 0.
class FirstTriggerObjectsTest : public FirstTriggerTest {
protected:
    void SetUp() override {
        FirstTriggerTest::SetUp();
        DrawRecorder::Install();
    }

    // Whether drawing the trigger's object in that pass draws anything.
    static bool Draws(int32_t trigger, int32_t pass) {
        // Earlier calls would otherwise count as this object's drawing, as the tests ask about
        // several triggers and passes in a row.
        DrawRecorder::Clear();
        G_DrawTriggerObject(mapTriggers[trigger].object, pass);
        return !DrawRecorder::Find("G_DrawTriggerObject").empty();
    }
};

TEST_F(FirstTriggerObjectsTest, DoorsAreDrawnInThePassTheirDirectionNeeds) {
    Load("TRIGGER 300 228 316 100 0 door NULL NONE 0\n"
         "TRIGGER 500 228 516 100 -1 door NULL NONE 0\n"
         "TRIGGER 700 228 716 100 1 door NULL NONE 0\n"
         "TRIGGER 900 164 964 100 0 lock NULL NONE 0\n");
    struct Case {
        int32_t trigger;
        // Direction 0 is drawn in both passes, -1 in the second only and 1 in the first only; the
        // lock, with direction 0, is drawn in the first only.
        bool first, second;
    } cases[] = {{0, true, true}, {1, false, true}, {2, true, false}, {3, true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Draws(c.trigger, 0), c.first) << c.trigger;
        EXPECT_EQ(Draws(c.trigger, 1), c.second) << c.trigger;
    }
}

TEST_F(FirstTriggerObjectsTest, ObjectsOutsideTheirTablesDrawNothing) {
    Load("TRIGGER 300 228 316 100 0 door NULL NONE 0\n");
    // Cleared once for all four calls, so the one check at the end covers them together: an index
    // below and one past the table, an object naming trigger 600 in a level of one, and an object
    // without a first linedef.
    DrawRecorder::Clear();
    G_DrawTriggerObject(-1, 0);
    G_DrawTriggerObject(numMapTriggerObjects, 0);
    mapTriggerObjects[0].trigger = 600;
    G_DrawTriggerObject(0, 0);
    // A valid trigger again, so that the missing linedef alone has to stop the last call.
    mapTriggerObjects[0].trigger = 0;
    mapTriggerObjects[0].firstLinedef = -1;
    G_DrawTriggerObject(0, 0);
    EXPECT_TRUE(DrawRecorder::Find("spriteFrame").empty());
}

TEST_F(FirstTriggerObjectsTest, ADoorstateLampShowsGreenOnlyForAnOpenDoor) {
    Load("TRIGGER 300 228 316 100 0 door NULL NONE 0\n"
         "TRIGGER 100 164 164 100 1 doorstate NULL NONE 0\n");
    struct Case {
        float watched;
        int32_t doorState;
        double frame;
    } cases[] = {{0.0f, OBJECT_CLOSED, 10}, {0.0f, OBJECT_OPENING, 11}, {0.0f, OBJECT_OPEN, 11},
                 {-1.0f, OBJECT_OPEN, 10}, {40.0f, OBJECT_OPEN, 10}};
    for (const Case& c : cases) {
        mapTriggers[1].state = c.watched;
        mapTriggerObjects[mapTriggers[0].object].state = c.doorState;
        DrawRecorder::Clear();
        G_DrawTriggerObject(mapTriggers[1].object, 0);
        auto frames = DrawRecorder::Find("spriteFrame");
        ASSERT_EQ(frames.size(), 2u);
        // The lamp is the second of the two frames drawn, and args[0] is its frame number.
        EXPECT_EQ(frames[1].args[0], c.frame) << c.watched << " " << c.doorState;
    }
}

TEST_F(FirstTriggerObjectsTest, ABrokenMachineFlickersAtRandomIntervalsAndAnIntactOneNever) {
    Load("TRIGGER 100 164 164 100 0 counter NULL NONE 0\n");
    Trigger& t = mapTriggers[0];
    t.state = 4.0f;
    // Each round waits 300 ms, longer than the longest flicker wait of 249, so a running flicker
    // would be due every time.
    for (int k = 0; k < 20; k++) {
        G_FlickerTrigger(0, 4, 5);
        Step(300);
    }
    EXPECT_EQ(t.state, 4.0f);
    Map_TriggerBroken(t) = 1;
    int changes = 0;
    float last = t.state;
    for (int k = 0; k < 1000; k++) {
        G_FlickerTrigger(0, 4, 5);
        if (t.state != last) {
            changes++;
            // Read before the clock moves on, so the difference is the whole wait just chosen. It
            // is unsigned: a deadline already past would wrap to a huge number and fail the upper
            // bound.
            uint32_t wait = t.timer2 - gameClocks[CLOCK_WORLD];
            EXPECT_GE(wait, 50u);
            EXPECT_LE(wait, 249u);
            last = t.state;
        }
        Step(10);
    }
    // 10 s of 50..249 ms steps.
    EXPECT_GE(changes, 40);
    // With a look every 10 ms, a wait of 249 ends at 250, which gives 10000 / 250 = 40 changes.
    // Waits of 50 give 200, and one at the very start makes 201.
    EXPECT_LE(changes, 201);
}

TEST_F(FirstTriggerObjectsTest, AWheelWithoutATriggerStandsStillAndOneWithoutSpeedDoesNotDivide) {
    Load("TRIGGER 100 164 164 100 1 fan NULL NONE 0\n");
    // The fan's sprite with one pair of frames.
    glSprites[glWorldSprites[WORLD_SPRITE_FAN]].numFrames = 2;
    DrawRecorder::Clear();
    // With -1 for the trigger there is no state to turn by, and the angle in args[3] stays at 45.
    G_DrawTriggerWheel(50.0f, 50.0f, 0, -1);
    auto frames = DrawRecorder::Find("spriteFrame");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].args[3], 45.0);
    ASSERT_EQ(ObjectState(0), OBJECT_PLAIN);
    mapTriggers[0].extra = 0;
    float before = mapTriggers[0].state;
    Step(20);
    G_DrawTriggerWheel(50.0f, 50.0f, 0, 0);
    EXPECT_EQ(mapTriggers[0].state, before);
    // The expected fall is 20 ms / 2 = 10. Were the 20 ms spent at speed 0 counted as well, it
    // would be 20.
    mapTriggers[0].extra = 2;
    Step(20);
    G_DrawTriggerWheel(50.0f, 50.0f, 0, 0);
    EXPECT_FLOAT_EQ(mapTriggers[0].state, before - 10.0f);
}

// A broken wall whose texture has no damage texture of its own shows the
// crack texture the game names, frame after frame, and says nothing; a
// game without one leaves the wall as it is.
TEST_F(FirstTriggerObjectsTest, ABrokenWallWithoutItsOwnDamageTextureShowsTheCrackTexture) {
    Load("TRIGGER 100 164 164 100 1 envdamage NULL NONE 0\n");
    auto texture = [](int32_t id) {
        int32_t slot = numGlTextures++;
        glTextures[slot] = glEmptyImage;
        glTextures[slot].width = glTextures[slot].height = 64;
        glTextures[slot].texture = (uint32_t)id;
        glTextures[slot].loaded = 1;
        // A texture that is its own damage entry has no separate damaged look, the same value
        // ResetPlatformState gives each slot.
        glTextureDamage[slot] = slot;
        return slot;
    };
    int32_t wall = texture(501);
    glTextureCrack = texture(502);
    mapTriggers[0].state = (float)wall;
    Map_TriggerBroken(mapTriggers[0]) = 1;
    // Removes what was logged so far, so a warning found below comes from the drawing.
    std::remove("user/log." SYS_PROGRAM_WORD ".txt");
    for (int frame = 0; frame < 3; frame++) {
        DrawRecorder::Clear();
        G_DrawTriggerObject(mapTriggers[0].object, 0);
        std::vector<DrawCall> boxes = DrawRecorder::Find("polygonDirect");
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].args[0], (double)wall);
        EXPECT_EQ(boxes[1].args[0], (double)glTextureCrack);
    }
    EXPECT_EQ(ReadLog().find("WARNING"), std::string::npos) << ReadLog();
    // Slot 0 stands for no crack texture, which leaves the wall's own polygon as the only one.
    glTextureCrack = 0;
    DrawRecorder::Clear();
    G_DrawTriggerObject(mapTriggers[0].object, 0);
    EXPECT_EQ(DrawRecorder::Find("polygonDirect").size(), 1u);
}

TEST_F(FirstTriggerObjectsTest, ASwitchingTriggerFadesOutAndIn) {
    Load("TRIGGER 100 164 164 100 1 envdamage NULL NONE 0\n");
    Trigger& t = mapTriggers[0];
    uint32_t now = gameClocks[CLOCK_WORLD];
    struct Case {
        float state;
        int32_t ahead;
        int32_t link;
        float fade;
    } cases[] = {{5.0f, 0, 1, 0.0f}, {5.0f, 1000, 1, 0.5f}, {5.0f, 3000, 1, 1.0f}, {4.0f, 250, 1, 0.75f},
                 {4.0f, 250, 0, 1.0f}, {4.0f, 0, 1, 1.0f},   {7.0f, 500, 1, 1.0f}};
    for (const Case& c : cases) {
        t.state = c.state;
        t.link = c.link;
        t.timer1 = now + (uint32_t)c.ahead;
        EXPECT_FLOAT_EQ(G_TriggerFade(0), c.fade) << c.state << " " << c.ahead << " " << c.link;
    }
    // Indexes just outside the table give 0 rather than the 1 of a trigger that is not fading.
    EXPECT_EQ(G_TriggerFade(-1), 0.0f);
    EXPECT_EQ(G_TriggerFade(numMapTriggers), 0.0f);
}

// A broken panel whose texture has no damaged look of its own gets the
// crack texture of the settings drawn over it, without a word in the log.
TEST_F(FirstTriggerObjectsTest, ABrokenPanelShowsTheCrackTexture) {
    int32_t concrete = GL_GetTexture("concrete", false, false, false);
    glTextures[concrete].loaded = 1;
    glTextureCrack = Texture("crack", 64, 64);
    glTextures[glTextureCrack].loaded = 1;
    Load("TRIGGER 100 164 164 100 0 envdamage concrete NONE 0\n");
    ASSERT_EQ((int32_t)mapTriggers[0].state, concrete);
    Map_TriggerBroken(mapTriggers[0]) = 1;
    // Counted after Load, so lines logged by loading do not matter and only the three frames may
    // not add one.
    size_t logged = ReadLogLines().size();
    for (int frame = 0; frame < 3; frame++) {
        DrawRecorder::Clear();
        G_DrawTriggerObject(mapTriggers[0].object, 0);
        std::vector<DrawCall> boxes = DrawRecorder::Find("polygonDirect");
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].args[0], concrete);
        EXPECT_EQ(boxes[1].args[0], glTextureCrack);
    }
    EXPECT_EQ(ReadLogLines().size(), logged);
}

// Exits and windows with a view show the outside through the drug trip's
// eyes alike: in a rainy theme the sky's lower edge whitens only while no
// trip is on.
TEST_F(FirstTriggerObjectsTest, ExitsAndWindowsSeeTheOutsideWithTheCurrentDrugTrip) {
    for (const char* line : {"TRIGGER 100 228 228 100 3 exit NULL NONE 0\n",
                             "TRIGGER 100 228 228 100 2 window NULL NONE 0\n"}) {
        SCOPED_TRACE(line);
        Load(line, 164.0f, 150.0f);
        cameraX = 164;
        cameraY = 150;
        Outside(ENV_RAIN, 0);
        // Texture 77 marks the sky layer, so its strip can be picked out from the others by
        // args[0].
        mapLayerImages[0].texture = 77;
        G_SetColor(glLayerColor, 0.2f, 0.3f, 0.4f);
        for (float trip : {0.0f, 0.5f}) {
            drugTripLevel = trip;
            DrawRecorder::Clear();
            G_DrawTriggerObject(mapTriggers[0].object, 0);
            std::vector<DrawCall> sky;
            for (const DrawCall& c : DrawRecorder::Find("strip")) {
                if (c.args[0] == 77.0) {
                    sky.push_back(c);
                }
            }
            // Two values precede the corners, each corner has eight (x, y, s, t, then colour and
            // alpha), and 4 is the red: args[22]. Without a trip it is whitened to 1; with one it
            // keeps the layer's 0.2.
            ASSERT_EQ(sky.size(), 1u) << trip;
            // The third corner is the strip's lower left.
            EXPECT_FLOAT_EQ((float)sky[0].args[2 + 8 * 2 + 4], trip > 0.0f ? 0.2f : 1.0f) << trip;
        }
    }
    drugTripLevel = 0.0f;
}

}  // namespace
