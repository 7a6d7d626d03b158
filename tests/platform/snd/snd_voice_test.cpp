// Voiceovers: VOICEOVER blocks, picking lines without immediate repeats, and
// the rules for when a voiceover may speak.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/platform/snd/snd_fixture.h"

namespace {

// Counts exact matches of the whole line, including the value and event fields of a warning.
int CountLines(const std::string& text) {
    std::vector<std::string> lines = ReadLogLines();
    return (int)std::count(lines.begin(), lines.end(), text);
}

// Only the start of each line is compared, so all warnings can be counted whatever their text. A
// line shorter than the prefix does not match.
int CountLinesStartingWith(const std::string& prefix) {
    std::vector<std::string> lines = ReadLogLines();
    return (int)std::count_if(lines.begin(), lines.end(),
                              [&](const std::string& line) { return line.compare(0, prefix.size(), prefix) == 0; });
}

// Sets up voiceovers through the script loader and not by filling the tables, so the tests cover
// parsing, sample registration and playback together.
class SndVoiceTest : public SoundTest {
protected:
    // Loads a script of voiceover blocks.
    static void LoadScript(const std::string& text) {
        WriteTextFile("voices.txt", "//PLIXO_START\n" + text + "PLIXO_END\n");
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Script_Load("voices.txt", SCRIPT_PLAIN));
    }

    // A voiceover of the given lines, each a short voice file.
    void DefineVoiceover(const std::string& name, int number, const std::vector<std::string>& lines,
                         uint32_t milliseconds = 100) {
        std::string block = "VOICEOVER " + name + " " + std::to_string(number) + "\n";
        for (const std::string& line : lines) {
            block += "VOICE " + line + "\n";
        }
        // The script has to be loaded before the samples. Parsing registers each line as
        // "voiceover/" plus its name, and the lookup below passes 0 for adding, so it finds the
        // index only if the parser has stored it.
        LoadScript(block + "END\n");
        for (const std::string& line : lines) {
            WriteSample("voiceover/" + line, "wav", milliseconds);
            std::string sample = "voiceover/" + line;
            Snd_LoadSample(sample.c_str(), Snd_GetSample(sample.c_str(), 0, 0), 0);
        }
    }

    static int32_t Spoken() {
        int32_t count = 0;
        // Both conditions are needed: a channel may be marked as voice after its line has ended,
        // and other sounds may be playing. The flag starts as false, so a query that sets nothing
        // counts as silent.
        for (const SoundChannel& channel : sndChannels) {
            bool playing = false;
            OS_ChannelIsPlaying(channel.channel, &playing);
            count += channel.voice && playing ? 1 : 0;
        }
        return count;
    }
};

TEST_F(SndVoiceTest, ReadsVoiceoverBlocks) {
    // The entity comes first so that the ICON line below can be resolved to its index.
    LoadScript(
        "ENTITY soldier\n"
        "THINK AI_ZOMBIE 0 NONE 0\n"
        "END\n"
        "VOICEOVER guard 1\n"
        "VOICE guard_1\n"
        "ICON soldier\n"
        "// a comment inside the block\n"
        "VOICE guard_2\n"
        "ANYTHING else\n"
        "END\n"
        "VOICEOVER radio -1\n"
        "VOICE radio_1\n"
        "END\n"
        "VOICEOVER toolongname 5\n"
        "VOICE x_1\n"
        "END\n");
    ASSERT_EQ(numSndVoiceovers, 3);
    const Voiceover& guard = sndVoiceovers[0];
    EXPECT_STREQ(guard.name, "guard");
    // The number in the header carries two meanings: 1 sets the no-repeat rule, while -1 marks the
    // voiceover as negative and sets no such rule.
    EXPECT_EQ(guard.noRepeat, 1);
    EXPECT_EQ(guard.negative, 0);
    ASSERT_EQ(guard.numSamples, 2);
    EXPECT_EQ(guard.samples[0], Snd_GetSample("voiceover/guard_1", 0, 0));
    EXPECT_EQ(guard.samples[1], Snd_GetSample("voiceover/guard_2", 0, 0));
    // -1 means that no line has been picked yet.
    EXPECT_EQ(guard.lastPick, -1);
    EXPECT_EQ(guard.icon, G_EntityIndex("soldier"));
    EXPECT_GT(guard.icon, 0);
    EXPECT_EQ(sndVoiceovers[1].negative, 1);
    EXPECT_EQ(sndVoiceovers[1].noRepeat, 0);
    // A name too long for its field is not taken, nor is the number.
    EXPECT_STREQ(sndVoiceovers[2].name, "");
    EXPECT_EQ(sndVoiceovers[2].noRepeat, 0);
    // The block still counts and keeps its line, even though its header was not taken.
    EXPECT_EQ(sndVoiceovers[2].numSamples, 1);
    // The comment and the unknown command inside the first block are passed over without a
    // warning.
    EXPECT_EQ(CountLinesStartingWith("**WARNING"), 0);

    char name[SND_NAME_LENGTH];
    Snd_VoiceName(name, sizeof(name), 1);
    EXPECT_STREQ(name, "radio");
    Snd_VoiceName(name, sizeof(name), 3);
    EXPECT_STREQ(name, "");
    Snd_VoiceName(name, sizeof(name), -1);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(Snd_VoiceIndex("radio"), 1);
    // An unknown name gives 0, the same answer as for the first voiceover, so callers cannot tell
    // the two apart.
    EXPECT_EQ(Snd_VoiceIndex("nobody"), 0);
    EXPECT_TRUE(Snd_VoiceNegative(1));
    EXPECT_FALSE(Snd_VoiceNegative(0));
    EXPECT_FALSE(Snd_VoiceNegative(3));
    EXPECT_EQ(Snd_VoiceIcon(0), guard.icon);
    // -1 stands both for a voiceover without an icon and for an index out of range.
    EXPECT_EQ(Snd_VoiceIcon(1), -1);
    EXPECT_EQ(Snd_VoiceIcon(7), -1);
}

TEST_F(SndVoiceTest, ABlockCutOffByTheEndOfTheFileDoesNotCount) {
    // Written directly and not through LoadScript, whose closing line would follow the open block.
    // Here the file ends inside it.
    WriteTextFile("voices.txt", "VOICEOVER whole 0\nVOICE w_1\nEND\nVOICEOVER cut 0\nVOICE c_1\n");
    ASSERT_TRUE(Script_Load("voices.txt", SCRIPT_PLAIN));
    ASSERT_EQ(numSndVoiceovers, 1);
    EXPECT_STREQ(sndVoiceovers[0].name, "whole");
    EXPECT_EQ(Snd_VoiceIndex("cut"), 0);
    EXPECT_EQ(CountLines("**WARNING [Snd_ParseVoice]: Voiceover block without END [value: cut] [event: voices.txt]"), 1);
    // The next block takes the place.
    LoadScript("VOICEOVER next 0\nVOICE n_1\nEND\n");
    ASSERT_EQ(numSndVoiceovers, 2);
    EXPECT_STREQ(sndVoiceovers[1].name, "next");
    // One line and not two: c_1 from the dropped block must not remain in the reused place.
    EXPECT_EQ(sndVoiceovers[1].numSamples, 1);
}

TEST_F(SndVoiceTest, TheSeventeenthLineOfABlockIsIgnored) {
    std::string block = "VOICEOVER many 0\n";
    for (int i = 1; i <= 17; i++) {
        block += "VOICE line_" + std::to_string(i) + "\n";
    }
    LoadScript(block + "END\n");
    ASSERT_EQ(sndVoiceovers[0].numSamples, SND_VOICE_LINES);
    // The names count from 1 and the slots from 0, so the last of the 16 slots holds line_16 and
    // line_17 is lost.
    EXPECT_EQ(sndVoiceovers[0].samples[15], Snd_GetSample("voiceover/line_16", 0, 0));
}

TEST_F(SndVoiceTest, TheTwentyFifthBlockWarnsAndSpillsItsLines) {
    std::string text;
    for (int i = 0; i < 25; i++) {
        text += "VOICEOVER v" + std::to_string(i) + " 0\nVOICE l" + std::to_string(i) + "\nEND\n";
    }
    // The blocks v0 to v23 fill the table. The header of v24 is refused, so its VOICE and END
    // lines reach the script loader as commands of their own and give one warning each.
    LoadScript(text);
    EXPECT_EQ(numSndVoiceovers, SND_MAX_VOICEOVERS);
    EXPECT_EQ(CountLines("**WARNING [Snd_ParseVoice]: Too many voiceovers [value: 24] [event: voices.txt]"), 1);
    EXPECT_EQ(CountLines("**WARNING [Script_Load]: Invalid command [value: VOICE] [event: voices.txt]"), 1);
    EXPECT_EQ(CountLines("**WARNING [Script_Load]: Invalid command [value: END] [event: voices.txt]"), 1);
}

TEST_F(SndVoiceTest, NoLineFollowsItselfAmongThree) {
    DefineVoiceover("chat", 0, {"a", "b", "c"});
    seqActive = 1;  // lines may overlap in a sequence
    // The constant generators would choose the same line each time if the pick rested on the
    // random number alone, so the change must come from the remembered last pick. 0 and 999 try
    // low and high values.
    int (*const generators[])() = {[]() { return 500; }, []() { return 0; }, []() { return 999; }, nullptr};
    for (auto generator : generators) {
        OS_SetRandomHook(generator);
        // Carried over from the generator before, so the first pick of each round is checked
        // against a real predecessor. In the first round it is -1.
        int32_t previous = sndVoiceovers[0].lastPick;
        for (int i = 0; i < 30; i++) {
            Snd_PlayVoiceover(0);
            int32_t pick = sndVoiceovers[0].lastPick;
            ASSERT_GE(pick, 0);
            ASSERT_LT(pick, 3);
            EXPECT_NE(pick, previous) << i;
            previous = pick;
            // Frees the channels, which 30 overlapping lines would otherwise take up.
            Snd_StopVoices();
        }
    }
}

TEST_F(SndVoiceTest, ANoRepeatVoiceoverWaitsForAnotherOne) {
    DefineVoiceover("once", 1, {"once_1"});
    DefineVoiceover("other", 0, {"other_1"});
    Snd_PlayVoiceover(0);
    EXPECT_EQ(Spoken(), 1);
    EXPECT_EQ(sndLastVoiceover, 0);
    // Playback moves on only as frames are rendered, and these outlast the 100 ms line.
    RenderFrames(44100);  // the line has ended
    EXPECT_EQ(Spoken(), 0);
    // Refused although nobody is talking, because voiceover 0 was also the last one to speak. Only
    // after voiceover 1 has spoken may it speak again.
    Snd_PlayVoiceover(0);
    EXPECT_EQ(Spoken(), 0);
    Snd_PlayVoiceover(1);
    EXPECT_EQ(Spoken(), 1);
    RenderFrames(44100);
    Snd_PlayVoiceover(0);
    EXPECT_EQ(Spoken(), 1);
    EXPECT_EQ(sndLastVoiceover, 0);
    // Out of range: nothing.
    RenderFrames(44100);
    Snd_PlayVoiceover(2);
    Snd_PlayVoiceover(-1);
    EXPECT_EQ(Spoken(), 0);
}

TEST_F(SndVoiceTest, AVoiceoverAskedWhileAnotherTalksIsDropped) {
    // A second long, so the first line is still talking when the second voiceover is asked for.
    DefineVoiceover("first", 0, {"first_1"}, 1000);
    DefineVoiceover("second", 0, {"second_1"}, 1000);
    Snd_PlayVoiceover(0);
    Snd_PlayVoiceover(1);
    EXPECT_EQ(Spoken(), 1);
    EXPECT_EQ(sndLastVoiceover, 0);
    // The request is dropped before a line is picked, so it leaves no trace in the no-repeat
    // memory.
    EXPECT_EQ(sndVoiceovers[1].lastPick, -1);
    // A sequence talks over it.
    seqActive = 1;
    Snd_PlayVoiceover(1);
    EXPECT_EQ(Spoken(), 2);
    EXPECT_EQ(sndLastVoiceover, 1);
}

TEST_F(SndVoiceTest, WithVoiceoversOffOnlySequencesSpeak) {
    DefineVoiceover("guard", 0, {"guard_1"});
    // The option is looked at on each request, so it takes effect without a restart, and a running
    // sequence overrides it.
    sndVoiceoverEnabled = 0;
    Snd_PlayVoiceover(0);
    EXPECT_EQ(Spoken(), 0);
    seqActive = 1;
    Snd_PlayVoiceover(0);
    EXPECT_EQ(Spoken(), 1);
}

}  // namespace
