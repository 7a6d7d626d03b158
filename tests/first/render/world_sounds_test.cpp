// The world's sounds that the drawing asks for, on the null output: the
// loop of every pool in the camera's column, the rain through exits and
// windows of a rainy interior, and the outdoor level that the theme sets
// back every frame, the views to the outside raise and the sound update
// puts on the theme's sounds.
#include <gtest/gtest.h>

#include <string>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "tests/first/world/trigger_test_fixture.h"
#include "tests/platform/snd/snd_fixture.h"
#include "tests/render/draw_recorder.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class FirstWorldSoundTest : public FirstTriggerTest {
protected:
    void SetUp() override {
        FirstTriggerTest::SetUp();
        DrawRecorder::Install();
        sysRealClock = 10000;
        Snd_Init();
        ASSERT_FALSE(sndDisabled);
        for (int32_t sample : {SND_WORLD_LOOP_WATER, SND_WORLD_LOOP_LAVA, SND_WORLD_LOOP_RAIN, SND_WORLD_LOOP_RAIN_INT,
                               SND_WORLD_COUNTER}) {
            std::string name = sndBuiltinNames[sample];
            WriteWave(std::string(SYS_DATA_FOLDER) + "sound/" + name + ".wav", 22050, 1,
                      SineTone(22050, 2000, 440.0f, 0.5f));
            Snd_LoadSample(name.c_str(), sample, sndSampleLoops[sample]);
            ASSERT_NE(sndSamples[sample], nullptr) << name;
        }
    }
    // The level's lines with the player at (x, y), one theme of that
    // weather, and a daylight layer behind the openings.
    void Scene(const std::string& lines, float x, float y, int32_t environment) {
        Load(lines, x, y);
        Outside(environment, 2);
        cameraX = (int32_t)x;
        cameraY = (int32_t)y;
        gameFadeLevel = 1.0f;
    }
    static bool Asked(int32_t slot) {
        return sndLoopInstances[slot].requestTime == sysRealClock;
    }
    static void NextFrame() {
        sysRealClock += 16;
    }
    static int32_t TriggerOfType(int32_t type) {
        for (int32_t i = 0; i < numMapTriggers; i++) {
            if (mapTriggers[i].type == type) {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(FirstWorldSoundTest, EveryPoolInViewIsHeardAlongItsSurface) {
    Scene("TRIGGER 0 200 300 0 0 water NULL NONE 0\n"
          "TRIGGER 300 200 500 0 3 water NULL NONE 0\n"
          "TRIGGER 500 200 600 0 1 water NULL NONE 0\n"
          "TRIGGER 600 200 700 0 0 gas NULL NONE 0\n",
          300.0f, 210.0f, ENV_NONE);
    G_DrawFrame(false);
    int asked = 0;
    for (int32_t i = 0; i < mapVisCurrent.numLiquids; i++) {
        int32_t t = mapLiquidTriggers[mapVisCurrent.liquids[i]];
        const Trigger& pool = mapTriggers[t];
        SCOPED_TRACE(t);
        if (pool.type != TRIGGER_WATER) {
            EXPECT_FALSE(Asked(t));
            continue;
        }
        asked++;
        ASSERT_TRUE(Asked(t));
        const SoundLoopInstance& loop = sndLoopInstances[t];
        EXPECT_EQ(loop.sample, pool.link == 3 ? SND_WORLD_LOOP_LAVA : SND_WORLD_LOOP_WATER);
        EXPECT_FLOAT_EQ(loop.range, 0.5f);
        EXPECT_EQ(loop.box, 1);
        EXPECT_FLOAT_EQ(loop.x, (float)pool.xMin);
        EXPECT_FLOAT_EQ(loop.y, (float)pool.yMax);
        EXPECT_EQ(sndLoopCorners[t][0], pool.xMax);
        EXPECT_EQ(sndLoopCorners[t][1], pool.yMax);
        EXPECT_TRUE(Plays(loop.channel));
    }
    // The water pool and the lava pool the player stands between.
    EXPECT_GE(asked, 2);
    EXPECT_TRUE(Asked(0));
    EXPECT_EQ(sndLoopInstances[1].sample, SND_WORLD_LOOP_LAVA);
}

TEST_F(FirstWorldSoundTest, RainIsHeardThroughExitsAndWindowsOfARainyInterior) {
    struct Case {
        const char* name;
        int32_t type;
        int32_t environment;
        bool broken, sequence;
        int32_t sample;
        float volume;
    };
    const Case cases[] = {
        {"exit", TRIGGER_EXIT, ENV_RAININT, false, false, SND_WORLD_LOOP_RAIN, -1.0f},
        {"exit outdoors", TRIGGER_EXIT, ENV_RAIN, false, false, -1, 0.0f},
        {"window", TRIGGER_WINDOW, ENV_RAININT, false, false, SND_WORLD_LOOP_RAIN_INT, 0.4f},
        {"broken window", TRIGGER_WINDOW, ENV_RAININT, true, false, SND_WORLD_LOOP_RAIN, 0.6f},
        {"window in a sequence", TRIGGER_WINDOW, ENV_RAININT, false, true, -1, 0.0f},
        {"window outdoors", TRIGGER_WINDOW, ENV_SNOW, false, false, -1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene(c.type == TRIGGER_EXIT ? "TRIGGER 100 228 228 100 2 exit NULL NONE 0\n"
                                     : "TRIGGER 100 228 228 100 1 window NULL NONE 0\n",
              164.0f, 110.0f, c.environment);
        int32_t t = TriggerOfType(c.type);
        ASSERT_GE(t, 0);
        Trigger& trigger = mapTriggers[t];
        if (c.type == TRIGGER_EXIT) {
            // The player at its foot opens it.
            ASSERT_GT(StepUntil([t] { return ObjectState(t) == OBJECT_OPEN; }, 20, 5000), 0);
        }
        Map_TriggerBroken(trigger) = c.broken ? 1 : 0;
        seqActive = c.sequence ? 1 : 0;
        NextFrame();
        G_DrawTriggerView(t, 0.0f, false);
        seqActive = 0;
        if (c.sample < 0) {
            EXPECT_FALSE(Asked(t));
            continue;
        }
        ASSERT_TRUE(Asked(t));
        const SoundLoopInstance& loop = sndLoopInstances[t];
        EXPECT_EQ(loop.sample, c.sample);
        if (c.type == TRIGGER_EXIT) {
            // At the level its opening lets the daylight in, at its centre.
            float opening = G_ClampFloat(trigger.centerY - (float)(trigger.yMin + 64), 0.1f, 128.0f);
            EXPECT_FLOAT_EQ(loop.range, G_ClampFloat(opening * 0.0078125f, 0.0f, 1.0f));
            EXPECT_EQ(loop.box, 0);
            EXPECT_FLOAT_EQ(loop.x, trigger.centerX);
            EXPECT_FLOAT_EQ(loop.y, trigger.centerY);
        } else {
            // Along the window's top edge.
            EXPECT_FLOAT_EQ(loop.range, c.volume);
            EXPECT_EQ(loop.box, 1);
            EXPECT_FLOAT_EQ(loop.x, (float)trigger.xMin);
            EXPECT_FLOAT_EQ(loop.y, (float)trigger.yMax);
            EXPECT_EQ(sndLoopCorners[t][0], trigger.xMax);
            EXPECT_EQ(sndLoopCorners[t][1], trigger.yMax);
        }
    }
}

// A theme that keeps its thunder outside: the thunder is heard near an
// open exit, as loud as the exit lets the outside in, and no longer once
// the exit is out of the picture.
TEST_F(FirstWorldSoundTest, TheOutdoorLevelIsSetEachFrameAndHeardOnTheThemesSounds) {
    Scene("TRIGGER 100 228 228 100 2 exit NULL NONE 0\n", 164.0f, 110.0f, ENV_RAININT);
    themes[0].shiftSoundMute = 1;
    int32_t exit = TriggerOfType(TRIGGER_EXIT);
    ASSERT_GE(exit, 0);
    const Trigger& t = mapTriggers[exit];
    // The player at its foot has it open halfway: the outside comes in as
    // far as its door has risen.
    ASSERT_GT(StepUntil([&t] { return t.centerY - (float)(t.yMin + 64) >= 60.0f; }, 20, 5000), 0);
    float level = (t.centerY - (float)(t.yMin + 64)) * 0.0078125f;
    ASSERT_LT(level, 1.0f);
    Snd_PlaySample(SND_WORLD_COUNTER, 1.0f, 1);
    const SoundChannel* thunder = nullptr;
    for (const SoundChannel& channel : sndChannels) {
        thunder = channel.sample == SND_WORLD_COUNTER && Plays(channel.channel) ? &channel : thunder;
    }
    ASSERT_NE(thunder, nullptr);

    // The frame with the exit in view: the theme sets 0, the exit raises it.
    NextFrame();
    G_DrawFrame(false);
    EXPECT_FLOAT_EQ(sndOutdoorLevel, level);
    Snd_Update();
    EXPECT_NEAR(Info(thunder->channel).volume, level, 1e-4f);

    // Far from it the theme's own silence holds again.
    players[0].x = 3000.0f;
    NextFrame();
    G_DrawFrame(false);
    EXPECT_FLOAT_EQ(sndOutdoorLevel, 0.0f);
    Snd_Update();
    EXPECT_NEAR(Info(thunder->channel).volume, 0.0f, 1e-4f);

    // A theme that does not mute its sounds plays them at full volume.
    themes[0].shiftSoundMute = 0;
    NextFrame();
    G_DrawFrame(false);
    Snd_Update();
    EXPECT_NEAR(Info(thunder->channel).volume, 1.0f, 1e-4f);
}

}  // namespace
