// The first game's sound loops on the null output: SOUNDLOOP lines, the
// reach of a request, the volume and pan of points and boxes, and a slot
// that stops in the first frame nobody asks for it.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/platform/snd/snd_fixture.h"

namespace {

class FirstSoundLoopTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        cameraX = 2000;
        cameraY = 1000;
        LoadBuiltin(SND_WORLD_LOOP_FAN, 3000);
        LoadBuiltin(SND_WORLD_LOOP_WATER, 3000);
    }

    // One frame: a request stamped with a new frame time, then the update.
    static void Frame(uint32_t now) {
        SetClock(now);
        Snd_Update();
    }

    static void SetClock(uint32_t now) {
        sysRealClock = now;
    }
};

TEST_F(FirstSoundLoopTest, SoundLoopLinesNameWorldSamplesAndTheSixtyFifthIsRefused) {
    Snd_ParseSoundLoop("SOUNDLOOP fan loop_fan");
    Snd_ParseSoundLoop("SOUNDLOOP drip cave_drip");
    Snd_ParseSoundLoop("SOUNDLOOP broken");
    ASSERT_EQ(numSndLoops, 2);
    EXPECT_EQ(LogLineCount("**WARNING [Snd_ParseSoundLoop]: Invalid sound loop [value: broken]"), 1);
    EXPECT_STREQ(sndLoops[0].name, "fan");
    EXPECT_EQ(sndLoopSamples[0], SND_WORLD_LOOP_FAN);
    EXPECT_EQ(sndLoopSamples[1], SND_NUM_BUILTIN);
    EXPECT_STREQ(sndSampleNames[sndLoopSamples[1]], "world/cave_drip");
    EXPECT_EQ(sndSampleLoops[sndLoopSamples[1]], 1);
    EXPECT_EQ(Snd_LoopIndex("drip"), 1);

    for (int i = 2; i < SND_MAX_LOOPS; i++) {
        Snd_ParseSoundLoop(("SOUNDLOOP loop" + std::to_string(i) + " loop_fan").c_str());
    }
    EXPECT_EQ(LogLineCount("**WARNING [Snd_ParseSoundLoop]: Sound loops full [value: 64]"), 0);
    Snd_ParseSoundLoop("SOUNDLOOP extra loop_water");
    EXPECT_EQ(numSndLoops, SND_MAX_LOOPS);
    EXPECT_EQ(LogLineCount("**WARNING [Snd_ParseSoundLoop]: Sound loops full [value: 64]"), 1);

    char name[128];
    Snd_LoopName(name, sizeof(name), 1);
    EXPECT_STREQ(name, "drip");
    // A sound trigger without a loop is written "NULL" and reads back as
    // none, with no warning either way.
    Snd_LoopName(name, sizeof(name), -1);
    EXPECT_STREQ(name, "NULL");
    EXPECT_EQ(Snd_LoopIndex(name), -1);
    EXPECT_EQ(LogLineCount("**WARNING [Snd_LoopIndex]: Unknown loop [value: NULL]"), 0);
    EXPECT_EQ(LogLineCount("**WARNING [Snd_LoopName]: Unknown loop index [value: -1]"), 0);
}

// A loop's name by index as the editor and the trigger types ask for it:
// an index naming no loop read gives the word for none, which a level file
// holds and reads back as none, never an empty or stale word.
TEST_F(FirstSoundLoopTest, AnIndexOutsideTheLoopsReadNamesNone) {
    const struct {
        int32_t loops;
        int32_t index;
        const char* name;
        bool warns;
    } cases[] = {
        {2, 0, "fan", false},    {2, 1, "drip", false},  {2, 2, "NULL", false},
        {2, 63, "NULL", false},  {2, 64, "fan", true},   {2, -2, "fan", true},
        {2, std::numeric_limits<int32_t>::min(), "fan", true},
        {0, 0, "NULL", false},   {0, 99, "NULL", true},  {0, -1, "NULL", false},
    };
    Snd_ParseSoundLoop("SOUNDLOOP fan loop_fan");
    Snd_ParseSoundLoop("SOUNDLOOP drip cave_drip");
    for (const auto& c : cases) {
        if (c.loops == 0 && numSndLoops > 0) {
            // A game without SOUNDLOOP lines: the table as it starts.
            memset(sndLoops, 0, sizeof(sndLoops));
            numSndLoops = 0;
        }
        ASSERT_EQ(numSndLoops, c.loops);
        char name[128] = "x";
        int warnings = LogLineCount("**WARNING [Snd_LoopName]: Unknown loop index [value: " + std::to_string(c.index) +
                                    "]");
        Snd_LoopName(name, sizeof(name), c.index);
        EXPECT_STREQ(name, c.name) << c.loops << " " << c.index;
        EXPECT_EQ(LogLineCount("**WARNING [Snd_LoopName]: Unknown loop index [value: " + std::to_string(c.index) + "]"),
                  warnings + (c.warns ? 1 : 0))
            << c.loops << " " << c.index;
    }
}

TEST_F(FirstSoundLoopTest, ARequestReachesThirtyTwoUnitsPlusItsRangeInThousands) {
    const struct {
        float dx, dy;
        bool starts;
    } cases[] = {
        {1032.0f, 0.0f, true}, {1033.0f, 0.0f, false}, {-1032.0f, 0.0f, true}, {-1033.0f, 0.0f, false},
        {0.0f, 1031.0f, true}, {0.0f, 1032.0f, false},  // strictly inside vertically
    };
    int32_t slot = 0;
    for (const auto& c : cases) {
        SetClock(20000 + (uint32_t)slot);
        Snd_RequestLoop(slot, SND_WORLD_LOOP_FAN, 1.0f, 2000.0f + c.dx, 1000.0f + c.dy, 0, 0, 0);
        EXPECT_EQ(Plays(sndLoopInstances[slot].channel), c.starts) << c.dx << " " << c.dy;
        slot++;
    }
    // A box counts when any of it lies within reach.
    SetClock(30000);
    Snd_RequestLoop(10, SND_WORLD_LOOP_WATER, 0.5f, 2532.0f, 1100.0f, 2700, 900, 1);
    EXPECT_TRUE(Plays(sndLoopInstances[10].channel));
    Snd_RequestLoop(11, SND_WORLD_LOOP_WATER, 0.5f, 2533.0f, 1100.0f, 2700, 900, 1);
    EXPECT_FALSE(Plays(sndLoopInstances[11].channel));
}

TEST_F(FirstSoundLoopTest, SlotsBeyondTheTableAreRefused) {
    for (int32_t slot : {-1, SND_LOOP_INSTANCES, 4863}) {
        SetClock(40000 + (uint32_t)(slot & 0xff));
        Snd_RequestLoop(slot, SND_WORLD_LOOP_FAN, 1.0f, 2000.0f, 1000.0f, 0, 0, 0);
    }
    EXPECT_EQ(OS_SoundChannelsPlaying(), 0);
    Snd_RequestLoop(SND_LOOP_INSTANCES - 1, SND_WORLD_LOOP_FAN, 1.0f, 2000.0f, 1000.0f, 0, 0, 0);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 1);
}

TEST_F(FirstSoundLoopTest, ARangeThatIsNotANumberOrTooLargeIsIgnored) {
    const float ranges[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 2.15e6f, 1e30f};
    int32_t slot = 0;
    for (float range : ranges) {
        SetClock(45000 + (uint32_t)slot);
        Snd_RequestLoop(slot, SND_WORLD_LOOP_FAN, range, 2000.0f, 1000.0f, 0, 0, 0);
        EXPECT_FALSE(Plays(sndLoopInstances[slot].channel)) << range;
        EXPECT_EQ(sndLoopRequests[slot], 0) << range;
        slot++;
    }
    // A large but sensible range still reaches.
    Snd_RequestLoop(slot, SND_WORLD_LOOP_FAN, 1000.0f, 2000.0f, 1000.0f, 0, 0, 0);
    EXPECT_TRUE(Plays(sndLoopInstances[slot].channel));
}

TEST_F(FirstSoundLoopTest, PointsAndBoxesSoundByDistanceAndSideWithTheirPriority) {
    SetClock(50000);
    Snd_RequestLoop(1, SND_WORLD_LOOP_FAN, 1.0f, 2450.0f, 1000.0f, 0, 0, 0);
    Snd_RequestLoop(2, SND_WORLD_LOOP_WATER, 0.5f, 2200.0f, 1050.0f, 2600, 950, 1);
    Snd_RequestLoop(3, SND_WORLD_LOOP_WATER, 0.5f, 1800.0f, 1050.0f, 2100, 950, 1);
    OSChannelInfo point = Info(sndLoopInstances[1].channel);
    EXPECT_NEAR(point.volume, 0.5f, 1e-4f);
    EXPECT_NEAR(point.pan, 0.5f, 1e-4f);
    EXPECT_EQ(point.priority, 128);
    EXPECT_FALSE(point.paused);
    // 200 units to the box's left edge of 500 units reach.
    OSChannelInfo box = Info(sndLoopInstances[2].channel);
    EXPECT_NEAR(box.volume, 0.6f, 1e-4f);
    EXPECT_NEAR(box.pan, 200.0f / 900.0f, 1e-4f);
    EXPECT_EQ(box.priority, 132);
    // The camera inside the box's width: full volume, centred.
    OSChannelInfo inside = Info(sndLoopInstances[3].channel);
    EXPECT_NEAR(inside.volume, 1.0f, 1e-4f);
    EXPECT_NEAR(inside.pan, 0.0f, 1e-4f);
    EXPECT_EQ(sndLoopCorners[1][0], 2450);
    EXPECT_EQ(sndLoopCorners[2][0], 2600);
    EXPECT_EQ(sndLoopCorners[2][1], 950);
}

TEST_F(FirstSoundLoopTest, ASlotNotAskedForInAFrameStopsAndStartsAfreshWhenAskedAgain) {
    SetClock(60000);
    Snd_RequestLoop(5, SND_WORLD_LOOP_FAN, 1.0f, 2000.0f, 1000.0f, 0, 0, 0);
    OSChannel first = sndLoopInstances[5].channel;
    // Asked for again in every frame, it plays on in the same channel; a
    // second request in the same frame changes nothing.
    for (uint32_t t = 60010; t <= 60200; t += 10) {
        SetClock(t);
        Snd_RequestLoop(5, SND_WORLD_LOOP_FAN, 1.0f, 2000.0f, 1000.0f, 0, 0, 0);
        Snd_RequestLoop(5, SND_WORLD_LOOP_WATER, 1.0f, 2000.0f, 1000.0f, 0, 0, 0);
        Frame(t);
        RenderFrames(441);
    }
    EXPECT_EQ(sndLoopInstances[5].channel, first);
    EXPECT_TRUE(Plays(first));
    uint32_t position = 0;
    OS_ChannelGetPosition(first, &position);
    EXPECT_GE(position, 150u);

    Frame(60300);
    EXPECT_FALSE(Plays(first));
    SetClock(60310);
    Snd_RequestLoop(5, SND_WORLD_LOOP_FAN, 1.0f, 2000.0f, 1000.0f, 0, 0, 0);
    ASSERT_TRUE(Plays(sndLoopInstances[5].channel));
    EXPECT_NE(sndLoopInstances[5].channel, first);
    OS_ChannelGetPosition(sndLoopInstances[5].channel, &position);
    EXPECT_EQ(position, 0u);
    // Another sample in the slot replaces the one it played.
    SetClock(60320);
    OSChannel fan = sndLoopInstances[5].channel;
    Snd_RequestLoop(5, SND_WORLD_LOOP_WATER, 1.0f, 2000.0f, 1000.0f, 0, 0, 0);
    EXPECT_FALSE(Plays(fan));
    EXPECT_EQ(sndLoopInstances[5].sample, SND_WORLD_LOOP_WATER);
    // A level change stops every loop.
    Snd_StopAllLoops();
    EXPECT_EQ(OS_SoundChannelsPlaying(), 0);
}

}  // namespace
