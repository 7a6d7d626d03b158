// The demo's sound script and the sounds the build generates for it: every
// name the game registers has a file, and the song and ambience play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/platform/snd/snd_fixture.h"

namespace {

int CountWarnings() {
    std::vector<std::string> lines = ReadLogLines();
    return (int)std::count_if(lines.begin(), lines.end(),
                              [](const std::string& line) { return line.rfind("**WARNING", 0) == 0; });
}

TEST_F(SoundTest, TheDemoSoundsCoverEveryNameTheGameUses) {
    // Every game script, in the assembled run folder: the definitions name
    // samples as well, and other scripts name generated textures.
    AssembleRunFolder();
    GL_BuildTextureTable();
    ASSERT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA));
    Script_LoadGameScripts();
    EXPECT_EQ(CountWarnings(), 0) << ReadLog();
    EXPECT_EQ(numSndLoops, 11);
    ASSERT_EQ(numSndVoiceovers, 3);
    EXPECT_EQ(Snd_VoiceIndex("!"), 0);
    EXPECT_EQ(Snd_VoiceIndex("!_P2"), 1);
    EXPECT_EQ(Snd_VoiceIndex("radio"), 2);
    EXPECT_EQ(Snd_LoopIndex("machine"), 9);

    // The game loads them from the generated sound folder.
    for (int32_t i = 0; i < numSndLoops; i++) {
        if (sndLoops[i].dynamic) {
            sndLoops[i].sample = Snd_GetSampleDynamic(sndLoops[i].sampleName, 1);
        }
    }
    Snd_LoadSamples();
    Snd_LoadDynamicSamples();
    EXPECT_EQ(CountWarnings(), 0);
    for (int32_t i = 0; i < numSndSamples; i++) {
        EXPECT_NE(sndSamples[i], nullptr) << sndSampleNames[i];
    }
    EXPECT_NE(Snd_SampleHandle(sndLoops[9].sample, 1), nullptr);
    EXPECT_GT(sndStingLength, 1000u);

    Snd_LoadMusic("music", 0);
    ASSERT_TRUE(sndMusicActive);
    EXPECT_EQ(Snd_GetMusicTag("START"), 4000);
    EXPECT_EQ(Snd_GetMusicTag("END"), 20000);
    Snd_LoadAmbience("drone", false);
    EXPECT_TRUE(sndAmbienceActive);
    Snd_Update();
    std::vector<int16_t> out = RenderFrames(4410);
    EXPECT_GT(ChannelRms(out, 0, 4410, 0), 100.0);
    EXPECT_EQ(CountWarnings(), 0);
}

// The largest second difference of the left channel over frames
// [first, last]: a jump in the waveform shows up as a large one.
int32_t LargestBend(const std::vector<int16_t>& stereo, size_t first, size_t last) {
    int32_t largest = 0;
    for (size_t i = first; i <= last; i++) {
        int32_t bend = stereo[2 * (i + 1)] - 2 * stereo[2 * i] + stereo[2 * (i - 1)];
        largest = std::max(largest, bend < 0 ? -bend : bend);
    }
    return largest;
}

TEST_F(SoundTest, TheDemoSongLoopsWithoutASeam) {
    AssembleRunFolder();
    Snd_LoadMusic("music", 0);
    ASSERT_TRUE(sndMusicActive);
    // At its own rate, frame n of the output is frame n of the song until
    // the loop's end, where the song goes back to its start.
    const size_t end = (size_t)Snd_GetMusicTag("END") * 441 / 10;
    ASSERT_GT(end, (size_t)Snd_GetMusicTag("START") * 441 / 10);
    std::vector<int16_t> all;
    while (all.size() / 2 < end + 4410) {
        Snd_Update();
        std::vector<int16_t> out = RenderFrames(8192);
        all.insert(all.end(), out.begin(), out.end());
    }
    // Across the jump the waveform bends no more than it does anywhere
    // within 50 ms on either side.
    int32_t seam = LargestBend(all, end - 1, end);
    int32_t around = std::max(LargestBend(all, end - 2205, end - 2), LargestBend(all, end + 1, end + 2205));
    EXPECT_GT(around, 0);
    EXPECT_LE(seam, around);
    EXPECT_GT(ChannelRms(all, end - 4410, 8820, 0), 1000.0);
}

}  // namespace
