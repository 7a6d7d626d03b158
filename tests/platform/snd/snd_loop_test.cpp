// Sound loops: the SOUNDLOOP table, and instances that play only while the
// world asks for them every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/platform/snd/snd_fixture.h"

namespace {

// Compares whole lines, so the expected text must match a log line exactly.
int CountLines(const std::string& text) {
    std::vector<std::string> lines = ReadLogLines();
    return (int)std::count(lines.begin(), lines.end(), text);
}

// Loads two built-in loop samples, so a test can request one and replace it with the other. The
// helpers request loops in set 0 and look up the instance a request landed in.
class SndLoopTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        LoadBuiltin(SND_WORLD_LOOP_STEAM);
        LoadBuiltin(SND_WORLD_LOOP_LIGHT);
    }

    // A point loop of set 0 at (x, y).
    static void RequestPoint(int32_t index, float x, float y, float range = 1.0f, float volume = 1.0f,
                             int32_t sample = SND_WORLD_LOOP_STEAM) {
        Snd_RequestLoop(index, 0, sample, 0, range, x, y, 0, 0, 0, volume);
    }

    static void RequestBox(int32_t index, float left, float top, int32_t right, int32_t bottom, float range,
                           float volume = 1.0f) {
        // In these tests top is the larger y, so a box runs from top down to bottom.
        Snd_RequestLoop(index, 0, SND_WORLD_LOOP_STEAM, 0, range, left, top, right, bottom, 1, volume);
    }

    static SoundLoopInstance& Instance(int32_t set, int32_t index) {
        // The sets lie one after the other in a flat table: index 42 of set 1 is at
        // SND_LOOP_INSTANCES + 42. sndLoopRequests is indexed the same way.
        return sndLoopInstances[set * SND_LOOP_INSTANCES + index];
    }
};

TEST_F(SndLoopTest, SoundLoopLinesFillTheTable) {
    Snd_ParseSoundLoop("SOUNDLOOP STATIC hum world/loop_computer_hum\n");
    Snd_ParseSoundLoop("SOUNDLOOP DYNAMIC machine level/machine\n");
    Snd_ParseSoundLoop("SOUNDLOOP LOOP fan ambient/fan\n");
    // Has a name but no sample, so it must warn and take no slot; the count below stays at 3.
    Snd_ParseSoundLoop("SOUNDLOOP STATIC broken\n");
    ASSERT_EQ(numSndLoops, 3);
    EXPECT_EQ(CountLines("**WARNING [Snd_ParseSoundLoop]: Invalid sound loop [value: broken]"), 1);
    EXPECT_STREQ(sndLoops[0].name, "hum");
    EXPECT_EQ(sndLoops[0].sample, SND_WORLD_LOOP_COMPUTER_HUM);
    EXPECT_EQ(sndLoops[0].dynamic, 0);
    // A dynamic loop keeps only its sample name here, and -1 stands in until a sample is assigned.
    EXPECT_EQ(sndLoops[1].sample, -1);
    EXPECT_EQ(sndLoops[1].dynamic, 1);
    EXPECT_STREQ(sndLoops[1].sampleName, "level/machine");
    // A new sample name is registered as a looping sample.
    EXPECT_EQ(sndLoops[2].sample, SND_NUM_BUILTIN);
    EXPECT_STREQ(sndSampleNames[SND_NUM_BUILTIN], "ambient/fan");
    EXPECT_EQ(sndSampleLoops[SND_NUM_BUILTIN], 1);

    char line[64];
    // Fills the slots from 3 up to the limit with unique names, so the extra line after it is the
    // first one refused.
    while (numSndLoops < SND_MAX_LOOPS) {
        snprintf(line, sizeof(line), "SOUNDLOOP STATIC loop%d world/loop_light\n", numSndLoops);
        Snd_ParseSoundLoop(line);
    }
    Snd_ParseSoundLoop("SOUNDLOOP STATIC extra world/loop_light\n");
    EXPECT_EQ(numSndLoops, SND_MAX_LOOPS);
    EXPECT_EQ(CountLines("**WARNING [Snd_ParseSoundLoop]: Sound loops full [value: 64]"), 1);

    EXPECT_EQ(Snd_LoopIndex("machine"), 1);
    // "NULL" is the accepted way to name no loop: it gives -1 like an unknown name, but without
    // the warning.
    EXPECT_EQ(Snd_LoopIndex("NULL"), -1);
    EXPECT_EQ(Snd_LoopIndex("nothing"), -1);
    EXPECT_EQ(CountLines("**WARNING [Snd_LoopIndex]: Unknown loop [value: nothing]"), 1);
    EXPECT_EQ(CountLines("**WARNING [Snd_LoopIndex]: Unknown loop [value: NULL]"), 0);

    const struct {
        int32_t index;
        const char* name;
        bool warns;
    } names[] = {{-1, "NULL", false}, {1, "machine", false}, {99, "hum", true}, {-5, "hum", true}};
    for (const auto& n : names) {
        // Filled beforehand, so a call that writes nothing would fail the comparison. Index -1
        // reads as "NULL", while 99 and -5 fall back to the first loop, "hum", and warn.
        char buffer[SND_NAME_LENGTH] = "x";
        Snd_LoopName(buffer, sizeof(buffer), n.index);
        EXPECT_STREQ(buffer, n.name) << n.index;
        char warning[96];
        snprintf(warning, sizeof(warning), "**WARNING [Snd_LoopName]: Unknown loop index [value: %d]", n.index);
        EXPECT_EQ(CountLines(warning), n.warns ? 1 : 0) << n.index;
    }
}

TEST_F(SndLoopTest, ALoopPlaysOnlyWhileItIsAskedForEveryFrame) {
    // Each new clock value stands for a new frame, here 16 ms apart. A request marks the loop for
    // that frame, and Snd_Update stops the loops that were not marked.
    SetRealClock(1000);
    RequestPoint(5, 100, 0);
    OSChannel first = Instance(0, 5).channel;
    ASSERT_TRUE(Plays(first));
    EXPECT_EQ(Info(first).priority, 128);
    Snd_Update();
    RenderFrames(4410);

    SetRealClock(1016);
    RequestPoint(5, 120, 0);
    EXPECT_EQ(Instance(0, 5).channel, first);  // no restart
    Snd_Update();

    SetRealClock(1032);
    Snd_Update();  // not asked for this frame
    EXPECT_FALSE(Plays(first));
    EXPECT_EQ(Instance(0, 5).channel, 0u);

    SetRealClock(1048);
    RequestPoint(5, 120, 0);
    OSChannel again = Instance(0, 5).channel;
    EXPECT_TRUE(Plays(again));
    EXPECT_NE(again, first);
    // Starts at 99 so that the 0 expected below must come from the call.
    uint32_t position = 99;
    OS_ChannelGetPosition(again, &position);
    EXPECT_EQ(position, 0u);  // from its beginning

    // Asked twice in one frame, it takes the first request.
    SetRealClock(1064);
    RequestPoint(5, 120, 0, 1.0f, 1.0f);
    RequestPoint(5, 120, 0, 1.0f, 0.25f);
    EXPECT_FLOAT_EQ(Instance(0, 5).volume, 1.0f);

    // Another sample replaces the playing one.
    SetRealClock(1080);
    // No update runs before the check, so it is the request itself that stops the old channel and
    // starts the new one.
    RequestPoint(5, 120, 0, 1.0f, 1.0f, SND_WORLD_LOOP_LIGHT);
    EXPECT_FALSE(Plays(again));
    EXPECT_EQ(Info(Instance(0, 5).channel).sound, sndSamples[SND_WORLD_LOOP_LIGHT]);
}

TEST_F(SndLoopTest, OnlyLoopsNearACameraStart) {
    SetRealClock(1000);
    // At range 1 a loop 1032 across still starts and one at 1033 does not; upwards the limit falls
    // between 1031 and 1032. At range 0.5 the loop at -532 starts, which fits 1000 * range + 32.
    const struct {
        float x, y, range;
        bool starts;
    } points[] = {
        {1032, 0, 1.0f, true}, {1033, 0, 1.0f, false}, {0, 1031, 1.0f, true}, {0, 1032, 1.0f, false},
        {-532, 0, 0.5f, true}, {0, 0, 1.0f, true},
    };
    int32_t index = 0;
    for (const auto& p : points) {
        // Each point gets an instance of its own, so a loop started by an earlier row cannot pass
        // for this one.
        RequestPoint(index, p.x, p.y, p.range);
        EXPECT_EQ(Plays(Instance(0, index).channel), p.starts) << p.x << " " << p.y;
        index++;
    }
    // The second camera counts in split screen only.
    cameraX2 = 5000;
    // Far out of reach of the first camera, so only the second one can start it. The same request
    // is made again once glViewIndex is 1.
    RequestPoint(index, 5000, 0);
    EXPECT_FALSE(Plays(Instance(0, index).channel));
    glViewIndex = 1;
    SetRealClock(1016);
    RequestPoint(index, 5000, 0);
    EXPECT_TRUE(Plays(Instance(0, index).channel));

    // A dark screen, no volume or no sample starts nothing.
    gameFadeLevel = 0.1f;
    RequestPoint(100, 0, 0);
    // Restored so that each of the next requests is turned down for its own reason and not for the
    // dark screen.
    gameFadeLevel = 1.0f;
    RequestPoint(101, 0, 0, 1.0f, 0.0f);
    RequestPoint(102, 0, 0, 1.0f, 1.0f, -1);
    // One past the last index, and after it a set beyond 0 and 1: both calls only have to return.
    RequestPoint(SND_LOOP_INSTANCES, 0, 0);
    Snd_RequestLoop(3, 2, SND_WORLD_LOOP_STEAM, 0, 1.0f, 0, 0, 0, 0, 0, 1.0f);
    EXPECT_FALSE(Plays(Instance(0, 100).channel));
    EXPECT_FALSE(Plays(Instance(0, 101).channel));
    EXPECT_FALSE(Plays(Instance(0, 102).channel));
    EXPECT_EQ(sndLoopRequests[102], 0);
}

TEST_F(SndLoopTest, ARangeThatIsNotANumberOrTooLargeIsIgnored) {
    SetRealClock(2000);
    // Comparisons with NaN are false, so a plain "too far" test would let it through. With about
    // 1000 units of reach for each unit of range, 2.15e6 gives 2.15e9, just above the 2147483647
    // that an int32_t holds.
    const float ranges[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 2.15e6f, 1e30f};
    int32_t index = 0;
    for (float range : ranges) {
        RequestPoint(index, 0, 0, range);
        EXPECT_FALSE(Plays(Instance(0, index).channel)) << range;
        EXPECT_EQ(sndLoopRequests[index], 0) << range;
        index++;
    }
    RequestBox(index, 0, 0, 100, -100, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(Plays(Instance(0, index).channel));
    // A large but sensible range still reaches.
    RequestPoint(index + 1, 500000, 0, 1000.0f);
    EXPECT_TRUE(Plays(Instance(0, index + 1).channel));
}

TEST_F(SndLoopTest, BoxesSoundFromTheirNearestEdge) {
    SetRealClock(1000);
    // The second box has its near edge 500 away: 1 - 500 / 1000 is 0.5, times the requested 0.5
    // gives 0.25, and the pan is 500 / 900. The third mirrors it, so only the sign of the pan
    // changes. With no range the channel still plays, at volume 0.
    const struct {
        float left, top;
        int32_t right, bottom;
        float range;
        float volume, pan;
    } boxes[] = {
        {-100, 100, 100, -100, 1.0f, 0.5f, 0.0f},    // the camera inside
        {500, 100, 700, -100, 1.0f, 0.25f, 0.5555556f},
        {-700, 100, -500, -100, 1.0f, 0.25f, -0.5555556f},
        {-100, 100, 100, -100, 0.0f, 0.0f, 0.0f},     // no range: silent
    };
    int32_t index = 10;
    for (const auto& b : boxes) {
        RequestBox(index, b.left, b.top, b.right, b.bottom, b.range, 0.5f);
        OSChannel channel = Instance(0, index).channel;
        ASSERT_TRUE(Plays(channel)) << index;
        EXPECT_NEAR(Info(channel).volume, b.volume, 1e-5) << index;
        EXPECT_NEAR(Info(channel).pan, b.pan, 1e-5) << index;
        index++;
    }
    // Entities' loops are points, whatever they ask.
    Snd_RequestLoop(7, 1, SND_WORLD_LOOP_STEAM, 0, 1.0f, 450, 0, 2000, -2000, 1, 1.0f);
    EXPECT_EQ(Instance(1, 7).box, 0);
    EXPECT_NEAR(Info(Instance(1, 7).channel).volume, 0.5f, 1e-5);

    // Split screen: the second camera inside the box.
    glViewIndex = 1;
    cameraY = 150;
    cameraX2 = 2000;
    cameraY2 = 150;
    SetRealClock(1016);
    // The box begins at x 1900, beyond what range 1 reaches from the first camera, so full volume
    // and a centred pan can only come from the second.
    RequestBox(20, 1900, 100, 2100, -100, 1.0f);
    EXPECT_NEAR(Info(Instance(0, 20).channel).volume, 1.0f, 1e-5);
    EXPECT_NEAR(Info(Instance(0, 20).channel).pan, 0.0f, 1e-5);
}

TEST_F(SndLoopTest, LoopsFollowSlowMotionAndStopWithTheirEntities) {
    SetRealClock(1000);
    gameTimeScale = 2.0f;
    // Runs after the time scale is set and before the loops start, and no update follows, so the
    // check sees the rate a loop starts with: 22050 / 2 = 11025.
    Snd_Update();
    Snd_RequestLoop(42, 1, SND_WORLD_LOOP_STEAM, 0, 1.0f, 0, 0, 0, 0, 0, 1.0f);
    Snd_RequestLoop(43, 1, SND_WORLD_LOOP_STEAM, 0, 1.0f, 0, 0, 0, 0, 0, 1.0f);
    RequestPoint(1, 0, 0);
    OSChannel entity = Instance(1, 42).channel;
    EXPECT_FLOAT_EQ(Info(entity).frequency, 11025.0f);
    Snd_StopLoop(42);
    // -1 and one past the end match no entity and must leave entity 43 playing.
    Snd_StopLoop(-1);
    Snd_StopLoop(SND_LOOP_INSTANCES);
    EXPECT_FALSE(Plays(entity));
    // The request is cleared along with the channel, so no trace of the stopped loop is left in
    // the table.
    EXPECT_EQ(sndLoopRequests[SND_LOOP_INSTANCES + 42], 0);
    EXPECT_TRUE(Plays(Instance(1, 43).channel));
    Snd_StopAllLoops();
    // Entity 43 and point 1 were still playing, so a count of 0 shows that both sets are stopped.
    EXPECT_EQ(OS_SoundChannelsPlaying(), 0);
    EXPECT_EQ(sndLoopRequests[1], 0);
}

}  // namespace
