// The demo's sound script and the sounds the build generates for it: every
// name the game registers has a file, and the song and ambience play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/cfg.h"
#include "platform/gl.h"
#include "platform/script.h"
#include "platform/snd.h"
#include "platform/sys.h"
#include "platform/text.h"
#include "tests/platform/snd_fixture.h"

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
    ASSERT_TRUE(sndMusicPlaying);
    EXPECT_EQ(Snd_GetMusicTag("START"), 4000);
    EXPECT_EQ(Snd_GetMusicTag("END"), 20000);
    Snd_LoadAmbience("drone", false);
    EXPECT_TRUE(sndAmbiencePlaying);
    Snd_Update();
    std::vector<int16_t> out = RenderFrames(4410);
    EXPECT_GT(ChannelRms(out, 0, 4410, 0), 100.0);
    EXPECT_EQ(CountWarnings(), 0);
}

}  // namespace
