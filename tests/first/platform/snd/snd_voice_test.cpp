// The first game's voiceovers: VOICEOVER blocks read through the game
// script reader, the no-repeat rule, alternating samples, and voiceovers
// that have nothing to play.
#include <gtest/gtest.h>

#include <string>

#include "frontend/seq.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/platform/snd/snd_fixture.h"

namespace {

// Each test feeds VOICEOVER blocks through the real script loader, then plays the parsed
// voiceovers by index and asks the sound channels which sample is speaking. ReadVoices has to come
// first, since it fills the voiceover table and gives each named sample a file to play. A
// voiceover does not interrupt one that still talks, so tests that play several in a row call Hush
// between them.
class FirstVoiceoverTest : public SoundTest {
protected:
    // Reads a script of VOICEOVER blocks and loads the samples they name.
    void ReadVoices(const std::string& blocks) {
        WriteTextFile("voices.txt", "//PLIXO_START\n" + blocks + "PLIXO_END\n");
        ASSERT_TRUE(Script_Load("voices.txt", SCRIPT_PLAIN));
        // Samples past the built-in ones are those the script just registered; each gets a
        // generated file before it is loaded.
        for (int32_t i = SND_NUM_BUILTIN; i < numSndSamples; i++) {
            WriteSample(sndSampleNames[i], "wav", 2000);
            Snd_LoadSample(sndSampleNames[i], i, 0);
        }
    }

    // The sample of the voice channel that plays, -1 none.
    static int32_t SpeakingSample() {
        for (const SoundChannel& channel : sndChannels) {
            // The voice flag alone is not enough: Hush stops the channel without clearing the flag
            // here, so the channel must also be playing.
            if (channel.voice && Plays(channel.channel)) {
                return channel.sample;
            }
        }
        return -1;
    }

    // The voice ends, as a spoken line does.
    static void Hush() {
        for (SoundChannel& channel : sndChannels) {
            if (channel.voice) {
                OS_ChannelStop(channel.channel);
            }
        }
    }
};

TEST_F(FirstVoiceoverTest, ABlockNamesUpToSixteenSamplesBelowTheVoiceoverFolder) {
    std::string many;
    // One more than a block holds, so that line17 has to be dropped.
    for (int i = 1; i <= 17; i++) {
        many += "VOICE line" + std::to_string(i) + "\n";
    }
    ReadVoices("VOICEOVER narrator 2\n" + many +
               "VOICEOVER_END\n"
               "VOICEOVER plain 0\n"
               "VOICE solo\n"
               "VOICE\n"
               "// a comment\n"
               "VOICEOVER_END\n");
    ASSERT_EQ(numSndVoiceovers, 2);
    const Voiceover& first = sndVoiceovers[0];
    EXPECT_STREQ(first.name, "narrato");  // cut to the field's seven characters
    // The script gave 2; the field holds 1.
    EXPECT_EQ(first.noRepeat, 1);
    // No sample has been picked yet; lastPick is an index into samples, not a sample number.
    EXPECT_EQ(first.lastPick, -1);
    ASSERT_EQ(first.numSamples, 16);
    EXPECT_STREQ(sndSampleNames[first.samples[0]], "voiceover/line1");
    EXPECT_STREQ(sndSampleNames[first.samples[15]], "voiceover/line16");
    // The dropped line did not register a sample either.
    EXPECT_EQ(Snd_GetSample("voiceover/line17", false, false), -1);
    const Voiceover& second = sndVoiceovers[1];
    EXPECT_EQ(second.noRepeat, 0);
    // Neither the VOICE without a name nor the comment line adds a sample.
    ASSERT_EQ(second.numSamples, 1);
    EXPECT_STREQ(sndSampleNames[second.samples[0]], "voiceover/solo");
    EXPECT_EQ(Snd_VoiceIndex("plain"), 1);
    // A find without a match gives npos, which becomes -1 as an int: neither the extra line nor
    // the empty VOICE logged a warning.
    EXPECT_EQ((int)ReadLog().find("Snd_ParseVoice"), -1);
}

TEST_F(FirstVoiceoverTest, TheSeventeenthVoiceoverIsRefused) {
    std::string blocks;
    for (int i = 0; i < SND_MAX_VOICEOVERS + 1; i++) {
        blocks += "VOICEOVER v" + std::to_string(i) + " 0\nVOICE s\nVOICEOVER_END\n";
    }
    ReadVoices(blocks);
    EXPECT_EQ(numSndVoiceovers, SND_MAX_VOICEOVERS);
    // The blocks run from v0 to v16, and the refused one is logged once with its index, 16.
    EXPECT_EQ(LogLineCount("**WARNING [Snd_ParseVoice]: Too many voiceovers [value: 16] [event: voices.txt]"), 1);
}

TEST_F(FirstVoiceoverTest, ANoRepeatVoiceoverIsNotPlayedAgainWhileItWasTheLastOne) {
    ReadVoices(
        "VOICEOVER once 1\nVOICE a\nVOICEOVER_END\n"
        "VOICEOVER often 0\nVOICE b\nVOICEOVER_END\n");
    const int32_t a = sndVoiceovers[0].samples[0];
    const int32_t b = sndVoiceovers[1].samples[0];
    Snd_PlayVoiceover(0);
    EXPECT_EQ(SpeakingSample(), a);
    EXPECT_EQ(sndLastVoiceover, 0);
    // While it talks, no voiceover interrupts it.
    Snd_PlayVoiceover(1);
    EXPECT_EQ(SpeakingSample(), a);
    Hush();
    // Voiceover 0 was the last one played and has noRepeat set, so it stays silent even with the
    // channel free.
    Snd_PlayVoiceover(0);
    EXPECT_EQ(SpeakingSample(), -1);
    Snd_PlayVoiceover(1);
    EXPECT_EQ(SpeakingSample(), b);
    Hush();
    // Voiceover 1 has noRepeat 0 and may follow itself.
    Snd_PlayVoiceover(1);
    EXPECT_EQ(SpeakingSample(), b);
    Hush();
    // Voiceover 1 has played since, so voiceover 0 may speak again.
    Snd_PlayVoiceover(0);
    EXPECT_EQ(SpeakingSample(), a);
}

TEST_F(FirstVoiceoverTest, TwoSamplesAlternateWhenTheRandomPickRepeats) {
    ReadVoices("VOICEOVER pair 0\nVOICE left\nVOICE right\nVOICEOVER_END\n");
    const Voiceover& pair = sndVoiceovers[0];
    // A constant random value would land on the same sample every time, so the alternation must
    // come from lastPick.
    for (int fixed : {0, 999}) {
        // Static, so that the lambda can read it without a capture.
        static int value;
        value = fixed;
        OS_SetRandomHook([]() { return value; });
        // The first pick has nothing to differ from: spoken is never -1 past the assertion.
        int32_t last = -1;
        for (int i = 0; i < 4; i++) {
            Snd_PlayVoiceover(0);
            int32_t spoken = SpeakingSample();
            ASSERT_NE(spoken, -1);
            EXPECT_NE(spoken, last) << fixed << " " << i;
            EXPECT_EQ(spoken, pair.samples[pair.lastPick]);
            last = spoken;
            Hush();
        }
    }
}

TEST_F(FirstVoiceoverTest, AVoiceoverWithoutSamplesOrWithVoiceoversOffSaysNothing) {
    ReadVoices(
        "VOICEOVER empty 0\nVOICEOVER_END\n"
        "VOICEOVER said 0\nVOICE c\nVOICEOVER_END\n");
    Snd_PlayVoiceover(0);
    EXPECT_EQ(SpeakingSample(), -1);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 0);
    // A voiceover with nothing to play does not count as the last one.
    EXPECT_EQ(sndLastVoiceover, -1);
    // Only indexes 0 and 1 exist; one past the end and a negative one must both be ignored.
    Snd_PlayVoiceover(5);
    Snd_PlayVoiceover(-1);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 0);

    sndVoiceoverEnabled = 0;
    Snd_PlayVoiceover(1);
    EXPECT_EQ(SpeakingSample(), -1);
    // A sequence speaks all the same.
    seqActive = 1;
    Snd_PlayVoiceover(1);
    EXPECT_EQ(SpeakingSample(), sndVoiceovers[1].samples[0]);
}

}  // namespace
