// The first game's smaller machines as the frame draws them: wall clocks
// telling the level's time, bricks drawn where their lines have moved to,
// signs with painted or scrolling lettering, and the lamp of a lift.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/first/world/trigger_test_fixture.h"
#include "tests/render/draw_recorder.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class FirstMachinePartsTest : public FirstTriggerTest {
protected:
    void SetUp() override {
        FirstTriggerTest::SetUp();
        DrawRecorder::Install();
        sysRealClock = 5000;
    }
    // Loads the lines with the player beside them and the view on them.
    void Scene(const std::string& lines) {
        Load(lines, 132.0f, 130.0f);
        cameraX = 132;
        cameraY = 130;
        // The level's start fades the sound in; loops are asked for at once.
        gameFadeLevel = 1.0f;
        DrawRecorder::Clear();
    }
    // The frames drawn of one world sprite, in order.
    static std::vector<DrawCall> Frames(int32_t which) {
        std::vector<DrawCall> frames;
        const char* name = glSprites[glWorldSprites[which]].name;
        for (const DrawCall& c : DrawRecorder::Find("spriteFrame")) {
            if (c.text == name) {
                frames.push_back(c);
            }
        }
        return frames;
    }
    static bool LoopAsked(int32_t slot) {
        return sndLoopInstances[slot].requestTime == sysRealClock;
    }
    static void NextFrame() {
        sysRealClock += 16;
        DrawRecorder::Clear();
    }
};

// A clock shows the local time of the level's start plus the world time
// since: hands turn 6 degrees a second and a minute, 30 an hour.
TEST_F(FirstMachinePartsTest, AClockTellsTheLevelsStartTimePlusTheWorldTime) {
    Scene("TRIGGER 100 164 164 100 0 clock NULL NONE 0\n");
    const Trigger& t = mapTriggers[0];
    gameTimeOfDay = ((10 * 60 + 15) * 60 + 30) * 1000;
    gameClocks[CLOCK_WORLD] = (3 * 3600 + 5) * 1000;  // 13:15:35
    G_DrawTriggerClock(0);
    std::vector<DrawCall> frames = Frames(WORLD_SPRITE_CLOCK);
    ASSERT_EQ(frames.size(), 5u);
    const struct {
        int32_t frame;
        double angle;
        double dy;
    } parts[] = {{0, 0.0, 0.0}, {4, -6.0 * 35, 1.0}, {3, -6.0 * 15, 1.0}, {2, -30.0 * 13, 1.0}, {1, 0.0, 1.0}};
    for (size_t k = 0; k < 5; k++) {
        EXPECT_EQ(frames[k].args[0], parts[k].frame) << k;
        EXPECT_EQ(frames[k].args[1], t.centerX) << k;
        EXPECT_EQ(frames[k].args[2], t.centerY + parts[k].dy) << k;
        EXPECT_DOUBLE_EQ(frames[k].args[3], parts[k].angle) << k;
    }
    EXPECT_TRUE(LoopAsked(0));

    // Broken, it shows its cracked face and does not tick.
    Map_TriggerBroken(mapTriggers[0]) = 1;
    NextFrame();
    G_DrawTriggerClock(0);
    frames = Frames(WORLD_SPRITE_CLOCK);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].args[0], 5.0);
    EXPECT_FALSE(LoopAsked(0));
}

// Painted lettering is a plain text; an electric sign centres a short text
// on its panel and scrolls one too long for it, with a glow and a hum.
TEST_F(FirstMachinePartsTest, SignsPaintCentreOrScrollTheirText) {
    glFontWidths['a' - 32] = 18.0f;  // 9 units at size 0
    glFontWidths['b' - 32] = 20.0f;  // 10
    const std::string fits(13, 'a');            // 117 units
    const std::string scrolls = fits.substr(1) + "b";  // 118
    struct Case {
        int32_t link;
        std::string text;
        bool scroll;
    };
    const Case cases[] = {{1, "ab", false}, {0, fits, false}, {0, scrolls, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        Scene("TRIGGER 100 164 228 100 " + std::to_string(c.link) + " sign " + c.text + " NONE 0\n");
        const Trigger& t = mapTriggers[0];
        G_SetColor(glWorldColor, 0.8f, 0.6f, 0.4f);
        numFxLights = 0;
        gameClocks[CLOCK_WORLD] = 1000;
        G_DrawTriggerSign(0);
        std::vector<DrawCall> texts = DrawRecorder::Find("text");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.text);
        EXPECT_EQ(texts[0].args[1], t.yMin + 10.0);
        if (c.link == 1) {
            EXPECT_EQ(texts[0].args[0], t.xMin);
            EXPECT_FLOAT_EQ((float)texts[0].args[2], 0.4f);  // half the world colour
            EXPECT_FLOAT_EQ((float)texts[0].args[6], 0.8f);
            EXPECT_TRUE(DrawRecorder::Find("rect").empty());
            EXPECT_EQ(numFxLights, 0);
            EXPECT_TRUE(Frames(WORLD_SPRITE_TERMINAL).empty());
            continue;
        }
        ASSERT_EQ(DrawRecorder::Find("rect").size(), 1u);
        EXPECT_EQ(DrawRecorder::Find("rect")[0].args[0], t.xMin + 6.0);
        EXPECT_EQ(DrawRecorder::Find("rect")[0].args[2], 116.0);
        ASSERT_EQ(numFxLights, 1);
        int32_t width = (int32_t)c.text.size() * 9 + (c.scroll ? 1 : 0);
        if (c.scroll) {
            int32_t swing = (int32_t)(sin(1000.0 * 0.0015) * width);
            double x = t.xMax - width - 6 + (swing > 0 ? swing : 0);
            x = std::fmax(std::fmin(x, t.xMin + 6.0), (double)(t.xMin - width + 6));
            EXPECT_EQ(texts[0].args[0], (double)(int32_t)x);
            EXPECT_EQ(fxLights[0].length, 116);
        } else {
            EXPECT_EQ(texts[0].args[0], (double)((int32_t)t.centerX - width / 2));
            EXPECT_EQ(fxLights[0].length, width);
        }
        EXPECT_TRUE(LoopAsked(0));
        std::vector<DrawCall> frames = Frames(WORLD_SPRITE_TERMINAL);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].args[0], 8.0);
    }

    // A broken sign is dark: no text, no glow, no hum, and its broken frame.
    Scene("TRIGGER 100 164 228 100 0 sign aaa NONE 0\n");
    Map_TriggerBroken(mapTriggers[0]) = 1;
    mapTriggers[0].state = 0.0f;
    mapTriggers[0].timer2 = 0xFFFFFFF0u;  // no flicker this frame
    numFxLights = 0;
    NextFrame();
    G_DrawTriggerSign(0);
    EXPECT_TRUE(DrawRecorder::Find("text").empty());
    EXPECT_EQ(numFxLights, 0);
    EXPECT_FALSE(LoopAsked(0));
    ASSERT_EQ(Frames(WORLD_SPRITE_TERMINAL).size(), 1u);
    EXPECT_EQ(Frames(WORLD_SPRITE_TERMINAL)[0].args[0], 10.0);
}

// A brick is drawn from its moving side line: where it stands, then where
// the mover has carried it, with the lift's hum while it rises.
TEST_F(FirstMachinePartsTest, ABrickIsDrawnWhereItsLinesHaveMovedTo) {
    int32_t concrete = GL_GetTexture("concrete", false, false, false);
    glTextures[concrete].loaded = 1;
    Scene("TRIGGER 300 164 364 100 -64 brick concrete NONE 2\n");
    const Trigger& t = mapTriggers[0];
    ASSERT_EQ(t.number, concrete);
    auto drawnAt = []() {
        DrawRecorder::Clear();
        G_DrawTriggerBrick(0);
        std::vector<DrawCall> boxes = DrawRecorder::Find("polygonDirect");
        return boxes.empty() ? -1.0 : boxes[0].args[9];  // the bottom-left corner's y
    };
    EXPECT_EQ(drawnAt(), 100.0);
    EXPECT_FALSE(LoopAsked(0));

    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    ASSERT_EQ(ObjectState(0), OBJECT_BRICK_RISING);
    for (int tick = 1; tick <= 3; tick++) {
        Step(20);
        NextFrame();
        EXPECT_EQ(drawnAt(), 100.0 + 4.0 * tick);
        EXPECT_TRUE(LoopAsked(0)) << tick;
    }
    ASSERT_GT(StepUntil([] { return ObjectState(0) == OBJECT_BRICK_RAISED; }, 20, 5000), 0);
    NextFrame();
    EXPECT_EQ(drawnAt(), 164.0);
    EXPECT_FALSE(LoopAsked(0));
}

// The lamp of a lift glows while the lift moves and fades out over 100 ms
// once it has stopped.
TEST_F(FirstMachinePartsTest, ALiftsLampGlowsWhileItMovesAndFadesAfter) {
    Scene("TRIGGER 100 300 164 100 1 elevator NULL NONE 0\n");
    int32_t object = mapTriggers[0].object;
    auto lamp = [object]() {
        numFxLights = 0;
        DrawRecorder::Clear();
        G_DrawTriggerObject(object, 0);
        return Frames(WORLD_SPRITE_ELEVATOR);
    };
    G_ActivateTrigger(0, -1, LNK_TRIGGER);
    Step(20);
    const Linedef& L = mapLinedefs[mapTriggerObjects[object].firstLinedef];
    std::vector<DrawCall> frames = lamp();
    // The lift, its lamp, and the lamp lit.
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1].args[0], 0.0);
    EXPECT_EQ(frames[1].args[1], L.x1 + 32.0);
    EXPECT_EQ(frames[1].args[2], L.y1 - 12.0);
    EXPECT_EQ(frames[2].args[0], 1.0);
    EXPECT_EQ(frames[2].args[4], 1.0);  // alpha
    EXPECT_EQ(frames[2].args[6], 1.0);  // lit
    ASSERT_EQ(numFxLights, 1);
    EXPECT_FLOAT_EQ(fxLights[0].intensity, 0.3f);
    EXPECT_FLOAT_EQ(fxLights[0].color[2], 0.0f);

    ASSERT_GT(StepUntil([] { return ObjectState(0) == OBJECT_LIFT_TOP; }, 20, 5000), 0);
    gameClocks[CLOCK_WORLD] += 60;  // 50 ms of the glow left
    frames = lamp();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_NEAR(frames[2].args[4], 0.5, 1e-6);
    EXPECT_NEAR(fxLights[0].intensity, 0.15, 1e-6);
    gameClocks[CLOCK_WORLD] += 60;
    EXPECT_EQ(lamp().size(), 2u);
    EXPECT_EQ(numFxLights, 0);
}

}  // namespace
