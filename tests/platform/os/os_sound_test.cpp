// The OS layer's sound engine on its null output: loading, groups, mixing,
// resampling, loops, channel handles, stealing and streams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/os/os.h"
#include "tests/platform/snd/snd_fixture.h"
#include "tools/sound_writer.h"

namespace {

class OSSoundTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(OS_SoundCreateSystem(), OS_SOUND_OK);
        ASSERT_EQ(OS_SoundInit(OS_SOUND_MAX_CHANNELS), OS_SOUND_OK);
    }

    OSSound* Load(const std::string& path, uint32_t mode = OS_SOUND_LOOP_OFF) {
        OSSound* sound = nullptr;
        EXPECT_EQ(OS_SoundLoad(path.c_str(), mode, &sound), OS_SOUND_OK) << path;
        return sound;
    }

    // A Wave file whose every frame is value, so mixed levels are exact.
    OSSound* LoadConstant(uint32_t rate, uint32_t frames, int16_t value, uint32_t mode = OS_SOUND_LOOP_OFF) {
        WriteWave("constant.wav", rate, 1, ConstantPcm(frames, value));
        return Load("constant.wav", mode);
    }

    OSChannel Play(OSSound* sound, OSSoundGroup group = 0, bool paused = false) {
        OSChannel channel = 0;
        EXPECT_EQ(OS_SoundPlay(sound, group, paused, &channel), OS_SOUND_OK);
        return channel;
    }

    static bool Playing(OSChannel channel) {
        bool playing = false;
        OS_ChannelIsPlaying(channel, &playing);
        return playing;
    }

    static uint32_t Position(OSChannel channel) {
        uint32_t ms = 0;
        OS_ChannelGetPosition(channel, &ms);
        return ms;
    }
};

TEST_F(OSSoundTest, ReportsItsVersionAndRefusesASecondInit) {
    uint32_t version = 0;
    ASSERT_EQ(OS_SoundGetVersion(&version), OS_SOUND_OK);
    EXPECT_GE(version, 0x00020215u);
    EXPECT_NE(OS_SoundInit(OS_SOUND_MAX_CHANNELS), OS_SOUND_OK);
}

TEST_F(OSSoundTest, TellsAMissingFileFromABadOne) {
    OSSound* sound = nullptr;
    EXPECT_EQ(OS_SoundLoad("nowhere.ogg", OS_SOUND_LOOP_OFF, &sound), OS_SOUND_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(OS_SoundLoad("missing/folder/x.wav", OS_SOUND_STREAM, &sound), OS_SOUND_ERR_FILE_NOT_FOUND);
    WriteTextFile("garbage.ogg", "OggS but not really a vorbis stream at all");
    EXPECT_EQ(OS_SoundLoad("garbage.ogg", OS_SOUND_LOOP_OFF, &sound), OS_SOUND_ERR_FORMAT);
    WriteTextFile("text.wav", "hello");
    EXPECT_EQ(OS_SoundLoad("text.wav", OS_SOUND_STREAM, &sound), OS_SOUND_ERR_FORMAT);
    // A Wave header that promises more than the file holds loads what is there.
    WriteWave("short.wav", 22050, 1, ConstantPcm(100, 1000));
    std::string bytes = ReadTextFile("short.wav");
    WriteTextFile("cut.wav", bytes.substr(0, bytes.size() - 50));
    ASSERT_EQ(OS_SoundLoad("cut.wav", OS_SOUND_LOOP_OFF, &sound), OS_SOUND_OK);
    uint32_t ms = 0;
    OS_SoundGetLength(sound, &ms);
    EXPECT_EQ(ms, 75u * 1000u / 22050u);
}

// Bytes of frames frames of a constant left (and right) sample, each stored
// in bytes bytes as the bit pattern given.
std::vector<uint8_t> ConstantFrames(int bytes, int channels, uint64_t left, uint64_t right, int frames) {
    std::vector<uint8_t> out;
    for (int f = 0; f < frames; f++) {
        for (int c = 0; c < channels; c++) {
            uint64_t value = c == 0 ? left : right;
            for (int b = 0; b < bytes; b++) {
                out.push_back((uint8_t)(value >> (8 * b)));
            }
        }
    }
    return out;
}

uint64_t FloatBits(float value) {
    uint32_t bits = 0;
    memcpy(&bits, &value, sizeof(bits));
    return bits;
}

uint64_t DoubleBits(double value) {
    uint64_t bits = 0;
    memcpy(&bits, &value, sizeof(bits));
    return bits;
}

TEST_F(OSSoundTest, WaveFilesOfEveryCommonSampleFormatPlayTheirTopSixteenBits) {
    const struct {
        const char* name;
        uint16_t tag;
        uint16_t bits;
        bool extensible;
        uint16_t channels;
        uint64_t left;
        uint64_t right;
        int16_t expectLeft;
        int16_t expectRight;
    } cases[] = {
        {"8-bit", 1, 8, false, 2, 200, 56, 18432, -18432},
        {"16-bit", 1, 16, false, 2, 1234, 0xFB2E, 1234, -1234},
        {"24-bit", 1, 24, false, 2, 0x123456, 0xEDCBAA, 0x1234, -0x1235},
        {"32-bit", 1, 32, false, 2, 0x12345678, 0xEDCBA988, 0x1234, -0x1235},
        {"float", 3, 32, false, 2, FloatBits(0.25f), FloatBits(-0.5f), 8191, -16383},
        {"double", 3, 64, false, 2, DoubleBits(0.25), DoubleBits(-0.5), 8191, -16383},
        {"extensible 24-bit", 1, 24, true, 2, 0x123456, 0xEDCBAA, 0x1234, -0x1235},
        {"extensible 32-bit mono", 1, 32, true, 1, 0x12345678, 0, 0x1234, 0x1234},
        {"extensible double", 3, 64, true, 2, DoubleBits(0.25), DoubleBits(-0.5), 8191, -16383},
    };
    for (const auto& c : cases) {
        SoundWaveFormat format = {c.tag, c.channels, OS_SOUND_OUTPUT_RATE, c.bits, c.extensible};
        std::vector<uint8_t> data = ConstantFrames(c.bits / 8, c.channels, c.left, c.right, 1000);
        ASSERT_TRUE(SoundWriter_WaveBytes("format.wav", format, data.data(), data.size()));
        // Decoded whole and decoded as it plays.
        for (uint32_t mode : {OS_SOUND_LOOP_OFF, OS_SOUND_STREAM}) {
            OSSound* sound = nullptr;
            ASSERT_EQ(OS_SoundLoad("format.wav", mode, &sound), OS_SOUND_OK) << c.name;
            uint32_t ms = 0;
            OS_SoundGetLength(sound, &ms);
            EXPECT_EQ(ms, 1000u * 1000u / OS_SOUND_OUTPUT_RATE) << c.name;
            OSChannel channel = Play(sound);
            OS_SoundUpdate();
            std::vector<int16_t> out = RenderFrames(64);
            EXPECT_EQ(out[40], c.expectLeft) << c.name << " mode " << mode;
            EXPECT_EQ(out[41], c.expectRight) << c.name << " mode " << mode;
            OS_ChannelStop(channel);
            OS_SoundRelease(sound);
            RenderFrames(1000);  // its fade
        }
    }
}

TEST_F(OSSoundTest, WaveEncodingsItCannotPlayAreRefusedAsFormatErrors) {
    std::vector<uint8_t> data = ConstantFrames(2, 3, 100, 100, 100);
    const struct {
        const char* name;
        SoundWaveFormat format;
    } cases[] = {
        {"mu-law", {7, 1, 8000, 8, false}},
        {"A-law", {6, 1, 8000, 8, false}},
        {"ADPCM", {2, 1, 22050, 4, false}},
        {"three channels", {1, 3, 22050, 16, false}},
        {"extensible six channels", {1, 6, 22050, 16, true}},
        {"12 bits", {1, 1, 22050, 12, false}},
        {"16-bit float", {3, 1, 22050, 16, false}},
        {"extensible mu-law", {7, 1, 8000, 8, true}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SoundWriter_WaveBytes("odd.wav", c.format, data.data(), data.size()));
        for (uint32_t mode : {OS_SOUND_LOOP_OFF, OS_SOUND_STREAM}) {
            OSSound* sound = nullptr;
            EXPECT_EQ(OS_SoundLoad("odd.wav", mode, &sound), OS_SOUND_ERR_FORMAT) << c.name;
            EXPECT_EQ(sound, nullptr);
        }
    }
    // A big-endian RIFX file, and an extensible header whose sub-format is
    // not one of the standard ones.
    SoundWaveFormat pcm = {1, 1, 22050, 16, true};
    ASSERT_TRUE(SoundWriter_WaveBytes("odd.wav", pcm, data.data(), data.size()));
    std::string bytes = ReadTextFile("odd.wav");
    std::string rifx = bytes;
    rifx[3] = 'X';
    WriteTextFile("rifx.wav", rifx);
    std::string foreign = bytes;
    foreign[12 + 8 + 24 + 2] ^= 0x5a;  // inside the sub-format's identifier
    WriteTextFile("foreign.wav", foreign);
    OSSound* sound = nullptr;
    EXPECT_EQ(OS_SoundLoad("rifx.wav", OS_SOUND_LOOP_OFF, &sound), OS_SOUND_ERR_FORMAT);
    EXPECT_EQ(OS_SoundLoad("foreign.wav", OS_SOUND_LOOP_OFF, &sound), OS_SOUND_ERR_FORMAT);
    EXPECT_EQ(OS_SoundLoad("odd.wav", OS_SOUND_LOOP_OFF, &sound), OS_SOUND_OK);
}

TEST_F(OSSoundTest, ReadsLengthAndTagsOfOggStreams) {
    WriteOgg("tagged.ogg", 22050, 1, SineTone(22050, 1000, 440.0f, 0.5f), {{"START", "250"}, {"END", "750"}});
    WriteWave("plain.wav", 22050, 2, ConstantPcm(22050, 0));
    OSSound* stream = Load("tagged.ogg", OS_SOUND_STREAM | OS_SOUND_LOOP_NORMAL);
    OSSound* sample = Load("tagged.ogg");
    OSSound* wave = Load("plain.wav", OS_SOUND_STREAM);

    uint32_t ms = 0;
    ASSERT_EQ(OS_SoundGetLength(stream, &ms), OS_SOUND_OK);
    EXPECT_EQ(ms, 1000u);
    OS_SoundGetLength(wave, &ms);
    EXPECT_EQ(ms, 500u);  // stereo frames

    int32_t count = -1;
    OS_SoundGetNumTags(stream, &count);
    EXPECT_EQ(count, 2);
    char value[32];
    ASSERT_EQ(OS_SoundGetTag(stream, "start", value, sizeof(value)), OS_SOUND_OK);
    EXPECT_STREQ(value, "250");
    EXPECT_EQ(OS_SoundGetTag(stream, "LOOP", value, sizeof(value)), OS_SOUND_ERR_TAG_NOT_FOUND);
    EXPECT_EQ(OS_SoundGetTag(stream, "STAR", value, sizeof(value)), OS_SOUND_ERR_TAG_NOT_FOUND);
    EXPECT_EQ(OS_SoundGetTag(stream, "STARTS", value, sizeof(value)), OS_SOUND_ERR_TAG_NOT_FOUND);
    // Samples and Wave files carry no tags.
    OS_SoundGetNumTags(sample, &count);
    EXPECT_EQ(count, 0);
    OS_SoundGetNumTags(wave, &count);
    EXPECT_EQ(count, 0);
}

TEST_F(OSSoundTest, TagsAreFoundByTheirFullNameAmongAnyNumberOfComments) {
    const std::string longName = "A_VERY_LONG_COMMENT_NAME_OF_FORTY_CHARS_";  // 40 characters
    const std::string twin = longName.substr(0, 39) + "X";                    // differs only at the end
    std::vector<std::pair<std::string, std::string>> comments = {{"ENCODER", "test"}, {"EMPTY", ""}};
    for (int i = 0; i < 36; i++) {
        comments.push_back({"FILLER" + std::to_string(i), std::to_string(i)});
    }
    comments.push_back({twin, "twin"});
    comments.push_back({longName, "found"});
    comments.push_back({"END", std::string(300, '7')});
    WriteOgg("many.ogg", 22050, 1, SineTone(22050, 200, 440.0f, 0.5f), comments);
    OSSound* stream = Load("many.ogg", OS_SOUND_STREAM);

    int32_t count = 0;
    OS_SoundGetNumTags(stream, &count);
    EXPECT_EQ(count, 41);
    char value[32];
    ASSERT_EQ(OS_SoundGetTag(stream, longName.c_str(), value, sizeof(value)), OS_SOUND_OK);
    EXPECT_STREQ(value, "found");
    std::string lower = longName;
    for (char& ch : lower) {
        ch = (char)tolower((unsigned char)ch);
    }
    ASSERT_EQ(OS_SoundGetTag(stream, lower.c_str(), value, sizeof(value)), OS_SOUND_OK);
    EXPECT_STREQ(value, "found");
    ASSERT_EQ(OS_SoundGetTag(stream, twin.c_str(), value, sizeof(value)), OS_SOUND_OK);
    EXPECT_STREQ(value, "twin");
    EXPECT_EQ(OS_SoundGetTag(stream, longName.substr(0, 31).c_str(), value, sizeof(value)),
              OS_SOUND_ERR_TAG_NOT_FOUND);
    ASSERT_EQ(OS_SoundGetTag(stream, "FILLER35", value, sizeof(value)), OS_SOUND_OK);
    EXPECT_STREQ(value, "35");
    // A value longer than the caller's room is cut.
    ASSERT_EQ(OS_SoundGetTag(stream, "end", value, sizeof(value)), OS_SOUND_OK);
    EXPECT_EQ(std::string(value), std::string(31, '7'));
}

TEST_F(OSSoundTest, GroupVolumesMultiplyIntoTheirChildren) {
    OSSoundGroup parent = -1;
    OSSoundGroup child = -1;
    OSSoundGroup other = -1;
    ASSERT_EQ(OS_SoundCreateGroup("parent", &parent), OS_SOUND_OK);
    ASSERT_EQ(OS_SoundCreateGroup("child", &child), OS_SOUND_OK);
    ASSERT_EQ(OS_SoundCreateGroup("other", &other), OS_SOUND_OK);
    ASSERT_EQ(OS_SoundAddGroup(parent, child), OS_SOUND_OK);
    EXPECT_EQ(OS_SoundAddGroup(child, parent), OS_SOUND_ERR_INVALID_PARAM);  // no cycles
    OS_SoundSetGroupVolume(parent, 0.5f);
    OS_SoundSetGroupVolume(child, 0.5f);

    OSSound* sound = LoadConstant(OS_SOUND_OUTPUT_RATE, 44100, 8000);
    OSChannel inChild = Play(sound, child);
    OSChannel inOther = Play(sound, other);
    OS_ChannelSetVolume(inOther, 0.0f);
    OSChannelInfo info;
    ASSERT_EQ(OS_ChannelGetInfo(inChild, &info), OS_SOUND_OK);
    EXPECT_FLOAT_EQ(info.audibility, 0.25f);

    std::vector<int16_t> out = RenderFrames(256);
    EXPECT_EQ(out[0], 2000);
    EXPECT_EQ(out[1], 2000);
    EXPECT_EQ(out[510], 2000);

    // Silencing the parent silences the child; the other group plays on.
    OS_SoundSetGroupVolume(parent, 0.0f);
    OS_ChannelSetVolume(inOther, 1.0f);
    RenderFrames(256);  // gains glide over one block
    out = RenderFrames(256);
    EXPECT_EQ(out[0], 8000);

    // Releasing a group hands its channels to the master group.
    ASSERT_EQ(OS_SoundReleaseGroup(parent), OS_SOUND_OK);
    OS_ChannelGetInfo(inChild, &info);
    EXPECT_FLOAT_EQ(info.audibility, 0.5f);
    OS_SoundReleaseGroup(child);
    OS_ChannelGetInfo(inChild, &info);
    EXPECT_EQ(info.group, 0);
}

TEST_F(OSSoundTest, PansAndScalesEachChannel) {
    struct Case {
        float volume;
        float pan;
        int left;
        int right;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 10000, 10000}, {0.5f, 0.0f, 5000, 5000}, {1.0f, -1.0f, 10000, 0},
        {1.0f, 1.0f, 0, 10000},     {1.0f, 0.5f, 5000, 10000}, {0.0f, 0.0f, 0, 0},
    };
    OSSound* sound = LoadConstant(OS_SOUND_OUTPUT_RATE, 44100, 10000);
    for (const Case& c : cases) {
        OSChannel channel = Play(sound, 0, true);
        OS_ChannelSetVolume(channel, c.volume);
        OS_ChannelSetPan(channel, c.pan);
        OS_ChannelSetPaused(channel, false);
        std::vector<int16_t> out = RenderFrames(64);
        EXPECT_EQ(out[100], c.left) << c.volume << " " << c.pan;
        EXPECT_EQ(out[101], c.right) << c.volume << " " << c.pan;
        OS_ChannelStop(channel);
        RenderFrames(1000);  // its fade
    }
}

TEST_F(OSSoundTest, ResamplesToTheAbsoluteFrequency) {
    // 100 ms at 22050 Hz: 4410 output frames at its own rate.
    OSSound* sound = LoadConstant(22050, 2205, 1000);
    const struct {
        float hz;
        int32_t outputFrames;
    } cases[] = {{22050.0f, 4410}, {11025.0f, 8820}, {44100.0f, 2205}};
    for (const auto& c : cases) {
        OSChannel channel = Play(sound, 0, true);
        OS_ChannelSetFrequency(channel, c.hz);
        OS_ChannelSetPaused(channel, false);
        RenderFrames(c.outputFrames - 4);
        EXPECT_TRUE(Playing(channel)) << c.hz;
        EXPECT_NEAR(Position(channel), 100u, 1u) << c.hz;
        RenderFrames(8);
        EXPECT_FALSE(Playing(channel)) << c.hz;
    }
}

// Level of a frequency in one output channel (Hann window), for comparing
// a tone with what the resampling adds.
double ToneLevel(const std::vector<int16_t>& stereo, size_t first, size_t count, double hz) {
    double re = 0.0;
    double im = 0.0;
    for (size_t n = 0; n < count; n++) {
        double window = 0.5 - 0.5 * cos(2.0 * M_PI * (double)n / (double)(count - 1));
        double value = stereo[2 * (first + n)] * window;
        double w = 2.0 * M_PI * hz * (double)n / OS_SOUND_OUTPUT_RATE;
        re += value * cos(w);
        im -= value * sin(w);
    }
    return sqrt(re * re + im * im);
}

// Mono samples are mixed four frames at a time where nothing wraps, stereo
// ones a frame at a time: a mono sound must give the very same output as
// the stereo sound with its two sides alike, across loop ends, the sound's
// end, steps of less and of more than two frames, and gliding gains.
TEST_F(OSSoundTest, MonoMixesToTheBitAsTheSameSoundInStereo) {
    const uint32_t kFrames = 997;
    Pcm mono(kFrames);
    uint32_t seed = 12345;
    for (int16_t& value : mono) {
        seed = seed * 1103515245u + 12345u;
        value = (int16_t)((int32_t)((seed >> 16) & 0x3fff) - 0x2000);
    }
    Pcm stereo;
    for (int16_t value : mono) {
        stereo.push_back(value);
        stereo.push_back(value);
    }
    WriteWave("mono.wav", 22050, 1, mono);
    WriteWave("stereo.wav", 22050, 2, stereo);
    const struct {
        float hz;
        uint32_t mode;
        uint32_t loopStartMs;
        uint32_t loopEndMs;
    } cases[] = {
        {22050.0f, OS_SOUND_LOOP_NORMAL, 0, 0},    {8117.0f, OS_SOUND_LOOP_NORMAL, 7, 31},
        {59473.0f, OS_SOUND_LOOP_NORMAL, 3, 11},   {130999.0f, OS_SOUND_LOOP_NORMAL, 0, 0},
        {22050.0f, OS_SOUND_LOOP_OFF, 0, 0},       {97000.0f, OS_SOUND_LOOP_OFF, 0, 0},
    };
    for (const auto& c : cases) {
        std::vector<int16_t> outputs[2];
        const char* files[2] = {"mono.wav", "stereo.wav"};
        for (int k = 0; k < 2; k++) {
            OSSound* sound = Load(files[k], c.mode);
            ASSERT_NE(sound, nullptr);
            if (c.loopEndMs > 0) {
                OS_SoundSetLoopPoints(sound, c.loopStartMs, c.loopEndMs);
            }
            OSChannel channel = Play(sound, 0, true);
            OS_ChannelSetFrequency(channel, c.hz);
            OS_ChannelSetPan(channel, -0.3f);
            OS_ChannelSetPaused(channel, false);
            // Blocks of odd sizes, the volume changing between some.
            const int32_t blocks[] = {1, 3, 700, 1024, 5, 333, 2048, 17, 1500};
            for (size_t b = 0; b < sizeof(blocks) / sizeof(blocks[0]); b++) {
                OS_ChannelSetVolume(channel, b % 3 == 0 ? 0.9f : 0.35f + 0.05f * (float)b);
                std::vector<int16_t> block = RenderFrames(blocks[b]);
                outputs[k].insert(outputs[k].end(), block.begin(), block.end());
            }
            OS_ChannelStop(channel);
            RenderFrames(1000);  // its fade
            OS_SoundRelease(sound);
        }
        ASSERT_EQ(outputs[0].size(), outputs[1].size());
        size_t differing = 0;
        for (size_t i = 0; i < outputs[0].size(); i++) {
            differing += outputs[0][i] != outputs[1][i] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0u) << c.hz << " Hz, mode " << c.mode;
        // The sound was heard, not only silence compared.
        EXPECT_GT(*std::max_element(outputs[0].begin(), outputs[0].end()), 1000) << c.hz;
    }
}

TEST_F(OSSoundTest, ResamplingImagesStayThirtyDecibelsBelowTheTone) {
    const struct {
        uint32_t rate;
        float tone;
        float playHz;
    } cases[] = {{22050, 1000.0f, 22050.0f}, {22050, 3000.0f, 22050.0f}, {22050, 4000.0f, 16000.0f},
                 {11025, 1500.0f, 11025.0f}};
    for (const auto& c : cases) {
        // A second of whole cycles, looping without a seam.
        WriteWave("tone.wav", c.rate, 1, SineTone(c.rate, 1000, c.tone, 0.5f));
        OSSound* sound = Load("tone.wav", OS_SOUND_LOOP_NORMAL);
        OSChannel channel = Play(sound, 0, true);
        OS_ChannelSetFrequency(channel, c.playHz);
        OS_ChannelSetPaused(channel, false);
        std::vector<int16_t> out = RenderFrames(9000);
        double scale = c.playHz / (double)c.rate;
        double tone = ToneLevel(out, 512, 8192, c.tone * scale);
        // The first images lie a tone either side of the sound's own rate.
        double image = ToneLevel(out, 512, 8192, ((double)c.rate - c.tone) * scale);
        if (((double)c.rate + c.tone) * scale < OS_SOUND_OUTPUT_RATE / 2) {
            image = std::max(image, ToneLevel(out, 512, 8192, ((double)c.rate + c.tone) * scale));
        }
        EXPECT_LT(20.0 * log10(image / tone), -30.0) << c.tone << " Hz at " << c.rate << " played at " << c.playHz;
        OS_SoundRelease(sound);
    }
}

TEST_F(OSSoundTest, ALoudSumIsLimitedInsteadOfClipped) {
    // Music and four explosions at once: four times full scale.
    WriteWave("loud.wav", OS_SOUND_OUTPUT_RATE, 1, SineTone(OS_SOUND_OUTPUT_RATE, 1000, 1000.0f, 0.8f));
    OSSound* sound = Load("loud.wav", OS_SOUND_LOOP_NORMAL);
    OSChannel channels[4];
    for (OSChannel& channel : channels) {
        channel = Play(sound);
    }
    std::vector<int16_t> out = RenderFrames(44100);
    int railed = 0;
    for (int16_t value : out) {
        railed += value >= 32767 || value <= -32767 ? 1 : 0;
    }
    EXPECT_EQ(railed, 0);
    // Still a tone, loud, without the overtones clipping adds.
    double tone = ToneLevel(out, 8192, 8192, 1000.0);
    EXPECT_LT(20.0 * log10(ToneLevel(out, 8192, 8192, 3000.0) / tone), -40.0);
    EXPECT_LT(20.0 * log10(ToneLevel(out, 8192, 8192, 5000.0) / tone), -40.0);
    EXPECT_GT(ChannelRms(out, 8192, 8192, 0), 18000.0);

    // Once the loud moment is over, a single channel plays at its own level.
    for (int i = 1; i < 4; i++) {
        OS_ChannelStop(channels[i]);
    }
    out = RenderFrames(44100);
    EXPECT_NEAR(ChannelRms(out, 30000, 8192, 0), 0.8 * 32767.0 / sqrt(2.0), 200.0);
}

TEST_F(OSSoundTest, ChannelsStartPausedAndKeepTheirPlace) {
    OSSound* sound = LoadConstant(OS_SOUND_OUTPUT_RATE, 44100, 3000);
    OSChannel channel = Play(sound, 0, true);
    std::vector<int16_t> out = RenderFrames(4410);
    EXPECT_EQ(ChannelRms(out, 0, 4410, 0), 0.0);
    EXPECT_EQ(Position(channel), 0u);
    EXPECT_TRUE(Playing(channel));  // a paused channel plays
    OS_ChannelSetPaused(channel, false);
    out = RenderFrames(4410);
    EXPECT_EQ(out[0], 3000);
    EXPECT_EQ(Position(channel), 100u);
}

// The largest change between neighbouring frames of the left channel.
int LargestStep(const std::vector<int16_t>& stereo) {
    int largest = 0;
    for (size_t i = 2; i + 1 < stereo.size(); i += 2) {
        largest = std::max(largest, abs(stereo[i] - stereo[i - 2]));
    }
    return largest;
}

TEST_F(OSSoundTest, StoppingAndPausingFadeInsteadOfClicking) {
    // A 440 Hz tone at the output rate: no resampling, so every step in the
    // output is the tone's own or comes from the change.
    WriteWave("tone.wav", OS_SOUND_OUTPUT_RATE, 1, SineTone(OS_SOUND_OUTPUT_RATE, 1000, 440.0f, 0.5f));
    const int ownStep = (int)(0.5f * 32767.0f * 2.0f * (float)M_PI * 440.0f / OS_SOUND_OUTPUT_RATE) + 1;
    enum Change { STOP, SILENCE_THEN_STOP, PAUSE_AND_UNPAUSE, RELEASE };
    const struct {
        Change change;
        const char* name;
    } cases[] = {{STOP, "stop"},
                 {SILENCE_THEN_STOP, "volume 0 and stop"},
                 {PAUSE_AND_UNPAUSE, "pause and unpause"},
                 {RELEASE, "release"}};
    for (const auto& c : cases) {
        OSSound* sound = Load("tone.wav", OS_SOUND_LOOP_NORMAL);
        OSChannel channel = Play(sound);
        // Near the tone's peak, where cutting it off would jump furthest.
        std::vector<int16_t> out = RenderFrames(1025);
        ASSERT_GT(abs(out[2 * 1024]), 15000) << c.name;
        switch (c.change) {
            case STOP:
                OS_ChannelStop(channel);
                break;
            case SILENCE_THEN_STOP:
                OS_ChannelSetVolume(channel, 0.0f);
                OS_ChannelStop(channel);
                break;
            case PAUSE_AND_UNPAUSE:
                OS_ChannelSetPaused(channel, true);
                break;
            case RELEASE:
                OS_SoundRelease(sound);
                sound = nullptr;
                break;
        }
        EXPECT_EQ(Playing(channel), c.change == PAUSE_AND_UNPAUSE) << c.name;
        std::vector<int16_t> after = RenderFrames(1000);
        out.insert(out.end(), after.begin(), after.end());
        // Silent within a few milliseconds.
        EXPECT_EQ(ChannelRms(out, 1025 + 441, 500, 0), 0.0) << c.name;
        if (c.change == PAUSE_AND_UNPAUSE) {
            // Back up to full over the next block.
            OS_ChannelSetPaused(channel, false);
            after = RenderFrames(2000);
            out.insert(out.end(), after.begin(), after.end());
            EXPECT_GT(ChannelRms(out, 2025 + 1500, 500, 0), 11000.0) << c.name;
        }
        EXPECT_LE(LargestStep(out), ownStep) << c.name;
        if (sound) {
            OS_SoundRelease(sound);
        }
        RenderFrames(1000);
    }
}

TEST_F(OSSoundTest, LoopPointsWrapThePosition) {
    OSSound* sound = LoadConstant(22050, 22050, 500, OS_SOUND_LOOP_NORMAL);
    OS_SoundSetLoopPoints(sound, 200, 400);
    OSChannel channel = Play(sound);
    RenderFrames(44100 / 2);  // 500 ms of the sound: 400, then 100 more from 200
    EXPECT_NEAR(Position(channel), 300u, 1u);
    RenderFrames(44100);  // a second later, still inside the loop
    EXPECT_GE(Position(channel), 200u);
    EXPECT_LT(Position(channel), 400u);

    // An end at or before the start loops the whole sound.
    OS_ChannelStop(channel);
    OS_SoundSetLoopPoints(sound, 400, 200);
    channel = Play(sound);
    RenderFrames(44100 + 44100 / 2);
    EXPECT_NEAR(Position(channel), 500u, 1u);
    EXPECT_TRUE(Playing(channel));

    // Looping switched off: the channel ends at the sound's end.
    OS_SoundSetMode(sound, OS_SOUND_LOOP_OFF);
    RenderFrames(44100);
    EXPECT_FALSE(Playing(channel));
}

TEST_F(OSSoundTest, HandlesOfEndedChannelsStayInvalid) {
    OSSound* sound = LoadConstant(22050, 22050, 100, OS_SOUND_LOOP_NORMAL);
    OSChannel first = Play(sound);
    ASSERT_TRUE(Playing(first));
    ASSERT_EQ(OS_ChannelStop(first), OS_SOUND_OK);
    EXPECT_FALSE(Playing(first));
    EXPECT_EQ(OS_ChannelSetVolume(first, 1.0f), OS_SOUND_ERR_INVALID_HANDLE);
    // The next sound takes the same channel; the old handle does not name it.
    OSChannel second = Play(sound);
    EXPECT_NE(second, first);
    EXPECT_EQ(second & 0xffu, first & 0xffu);
    EXPECT_FALSE(Playing(first));
    EXPECT_EQ(OS_ChannelStop(first), OS_SOUND_ERR_INVALID_HANDLE);
    EXPECT_TRUE(Playing(second));
    bool playing = true;
    EXPECT_EQ(OS_ChannelIsPlaying(0, &playing), OS_SOUND_ERR_INVALID_HANDLE);
    EXPECT_FALSE(playing);
    // Releasing a sound stops its channels.
    OS_SoundRelease(sound);
    EXPECT_FALSE(Playing(second));
    EXPECT_EQ(OS_SoundChannelsPlaying(), 0);
}

TEST_F(OSSoundTest, AFullSystemStealsTheLeastImportantChannel) {
    OSSound* sound = LoadConstant(22050, 22050, 100, OS_SOUND_LOOP_NORMAL);
    OSChannel channels[OS_SOUND_MAX_CHANNELS];
    for (int i = 0; i < OS_SOUND_MAX_CHANNELS; i++) {
        channels[i] = Play(sound);
        OS_ChannelSetPriority(channels[i], i == 9 || i == 40 ? 200 : 28 + i);
    }
    ASSERT_EQ(OS_SoundChannelsPlaying(), OS_SOUND_MAX_CHANNELS);
    // Two equally unimportant channels: the older one yields.
    OSChannel newcomer = Play(sound);
    EXPECT_TRUE(Playing(newcomer));
    EXPECT_FALSE(Playing(channels[9]));
    EXPECT_TRUE(Playing(channels[40]));
    OS_ChannelSetPriority(newcomer, 0);
    OSChannel next = Play(sound);
    EXPECT_FALSE(Playing(channels[40]));
    OS_ChannelSetPriority(next, 0);
    // Channels more important than a new sound's default priority never yield.
    for (int i = 0; i < OS_SOUND_MAX_CHANNELS; i++) {
        OS_ChannelSetPriority(channels[i], 10);
    }
    OSChannel refused = 0;
    EXPECT_EQ(OS_SoundPlay(sound, 0, false, &refused), OS_SOUND_ERR_NO_CHANNEL);
    EXPECT_EQ(refused, 0u);
    EXPECT_EQ(OS_SoundChannelsPlaying(), OS_SOUND_MAX_CHANNELS);
}

TEST_F(OSSoundTest, AmongEquallyImportantChannelsTheLeastAudibleYields) {
    OSSound* sound = LoadConstant(22050, 22050, 100, OS_SOUND_LOOP_NORMAL);
    OSSoundGroup quiet = -1;
    ASSERT_EQ(OS_SoundCreateGroup("quiet", &quiet), OS_SOUND_OK);
    OS_SoundSetGroupVolume(quiet, 0.1f);
    // The oldest channel is the loud ambience of the level.
    OSChannel channels[OS_SOUND_MAX_CHANNELS];
    for (int i = 0; i < OS_SOUND_MAX_CHANNELS; i++) {
        channels[i] = Play(sound, i == 30 ? quiet : 0);
        OS_ChannelSetVolume(channels[i], i == 0 || i == 30 ? 1.0f : i == 20 ? 0.2f : i == 40 ? 0.1f : 0.5f);
    }
    OS_ChannelSetPriority(channels[50], 200);
    // The least important yields first, however loud it is.
    Play(sound);
    EXPECT_FALSE(Playing(channels[50]));
    // Then the quietest, counting its group's volume; the older of two
    // equally quiet ones first.
    Play(sound);
    EXPECT_FALSE(Playing(channels[30]));
    EXPECT_TRUE(Playing(channels[40]));
    Play(sound);
    EXPECT_FALSE(Playing(channels[40]));
    Play(sound);
    EXPECT_FALSE(Playing(channels[20]));
    EXPECT_TRUE(Playing(channels[0]));
    EXPECT_EQ(OS_SoundChannelsPlaying(), OS_SOUND_MAX_CHANNELS);
}

TEST_F(OSSoundTest, StreamsDecodeAsTheyPlayAndLoop) {
    Pcm silence = ConstantPcm(22050 / 2, 0);
    WriteOgg("song.ogg", 22050, 1, Concat(SineTone(22050, 500, 330.0f, 0.5f), silence));
    OSSound* stream = Load("song.ogg", OS_SOUND_STREAM | OS_SOUND_LOOP_NORMAL);
    OSChannel channel = Play(stream);
    // Nothing is decoded before the update: the channel waits in place.
    std::vector<int16_t> out = RenderFrames(1024);
    EXPECT_EQ(ChannelRms(out, 0, 1024, 0), 0.0);
    EXPECT_EQ(Position(channel), 0u);
    // 1.25 s of playback in frame-sized steps, decoding as it goes.
    std::vector<int16_t> all;
    for (int i = 0; i < 54; i++) {
        OS_SoundUpdate();
        out = RenderFrames(1024);
        all.insert(all.end(), out.begin(), out.end());
    }
    EXPECT_GT(ChannelRms(all, 0, 44100 / 2 - 2000, 0), 5000.0);    // the tone
    EXPECT_LT(ChannelRms(all, 44100 / 2 + 2000, 18000, 0), 300.0);  // the silence
    EXPECT_GT(ChannelRms(all, 44100 + 2000, 4000, 0), 5000.0);     // the tone again
    EXPECT_NEAR(Position(channel), 54u * 1024u * 1000u / 44100u % 1000u, 2u);
    // A stream plays once at a time: playing it again restarts it.
    OSChannel again = Play(stream);
    EXPECT_FALSE(Playing(channel));
    EXPECT_EQ(Position(again), 0u);
}

TEST_F(OSSoundTest, StreamsDecodeOnTheirOwnThreadWhileTheGameStalls) {
    OS_SoundClose();
    OSSoundHooks hooks = {};
    hooks.nullOutput = true;
    hooks.decodeThread = true;
    OS_SetSoundHooks(&hooks);
    ASSERT_EQ(OS_SoundCreateSystem(), OS_SOUND_OK);
    ASSERT_EQ(OS_SoundInit(OS_SOUND_MAX_CHANNELS), OS_SOUND_OK);
    // Two seconds of whole cycles, looping.
    WriteOgg("song.ogg", 22050, 1, SineTone(22050, 2000, 330.0f, 0.5f));
    OSSound* stream = Load("song.ogg", OS_SOUND_STREAM | OS_SOUND_LOOP_NORMAL);
    OSChannel channel = Play(stream);
    // The game thread never updates: eight seconds of output, more than the
    // stream's buffer holds, with the decoder keeping up by itself.
    for (int i = 0; i < 16; i++) {
        OS_SoundWaitStreams();
        std::vector<int16_t> out = RenderFrames(22050);
        EXPECT_GT(ChannelRms(out, 0, 22050, 0), 9000.0) << i;
    }
    EXPECT_TRUE(Playing(channel));
    // Moving its loop and starting it again while the thread decodes.
    OS_SoundSetLoopPoints(stream, 500, 1500);
    OS_SoundWaitStreams();
    RenderFrames(44100 * 2);
    EXPECT_GE(Position(channel), 500u);
    EXPECT_LT(Position(channel), 1500u);
    OSChannel again = Play(stream);
    OS_SoundWaitStreams();
    std::vector<int16_t> out = RenderFrames(4410);
    EXPECT_EQ(Position(again), 100u);
    EXPECT_GT(ChannelRms(out, 0, 4410, 0), 9000.0);
}

TEST_F(OSSoundTest, MovingLoopPointsOfAPlayingStreamTakesEffect) {
    WriteWave("wave_stream.wav", 22050, 1, ConstantPcm(22050, 2000));
    OSSound* stream = Load("wave_stream.wav", OS_SOUND_STREAM | OS_SOUND_LOOP_NORMAL);
    OSChannel channel = Play(stream);
    OS_SoundSetLoopPoints(stream, 100, 300);
    for (int i = 0; i < 60; i++) {
        OS_SoundUpdate();
        RenderFrames(1024);
    }
    EXPECT_GE(Position(channel), 100u);
    EXPECT_LT(Position(channel), 300u);
}

TEST_F(OSSoundTest, AFastStreamWaitsForFramesNotDecodedYet) {
    // Four seconds at 22050 Hz: the ring holds about three of them.
    WriteWave("fast.wav", 22050, 1, ConstantPcm(22050 * 4, 1000));
    OSSound* stream = Load("fast.wav", OS_SOUND_STREAM | OS_SOUND_LOOP_NORMAL);
    OSChannel channel = Play(stream);
    // Once round the whole ring at its own rate, decoding as it goes.
    for (int i = 0; i < 140; i++) {
        OS_SoundUpdate();
        RenderFrames(1024);
    }
    uint32_t before = Position(channel);
    // Six times its own rate, three frames a step, and no more decoding (a
    // long stall): the channel plays what was decoded and then waits in
    // silence instead of playing what the ring held a lap before.
    OS_ChannelSetFrequency(channel, 22050.0f * 6.0f);
    std::vector<int16_t> out = RenderFrames(40000);
    EXPECT_GT(ChannelRms(out, 0, 1000, 0), 900.0);
    EXPECT_EQ(ChannelRms(out, 30000, 10000, 0), 0.0);
    uint32_t waited = Position(channel);
    EXPECT_LE((waited + 4000u - before) % 4000u, 3000u);
    RenderFrames(4000);
    EXPECT_EQ(Position(channel), waited);
    // Decoding again, it goes on from where it waited.
    OS_SoundUpdate();
    out = RenderFrames(1000);
    EXPECT_GT(ChannelRms(out, 0, 1000, 0), 900.0);
}

TEST_F(OSSoundTest, CloseReleasesEverythingAndHooksCanFailTheStart) {
    OSSound* sound = LoadConstant(22050, 100, 100);
    OSChannel channel = Play(sound);
    OS_SoundClose();
    EXPECT_FALSE(Playing(channel));
    EXPECT_EQ(OS_SoundPlay(sound, 0, false, &channel), OS_SOUND_ERR_UNINITIALIZED);
    std::vector<int16_t> out = RenderFrames(16);
    EXPECT_EQ(out[0], 0);

    OSSoundHooks hooks = {};
    hooks.nullOutput = true;
    hooks.version = 0x00020100;
    hooks.failInit = true;
    OS_SetSoundHooks(&hooks);
    ASSERT_EQ(OS_SoundCreateSystem(), OS_SOUND_OK);
    uint32_t version = 0;
    OS_SoundGetVersion(&version);
    EXPECT_EQ(version, 0x00020100u);
    EXPECT_EQ(OS_SoundInit(OS_SOUND_MAX_CHANNELS), OS_SOUND_ERR_OUTPUT);
}

}  // namespace
