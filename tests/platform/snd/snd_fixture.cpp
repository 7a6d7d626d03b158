/*
 * Makes short test sounds, writes them to disk through the sound writer, plays them on the null
 * output and measures what comes out. SetUp has to come first, since loading and rendering work on
 * the engine that Snd_Init started. A test then writes a file, loads it, calls Listen or
 * RenderFrames and hands the stereo frames to Rms or ChannelRms. Sound plays on only when frames
 * are rendered, so tests never wait in real time.
 */
#include "tests/platform/snd/snd_fixture.h"

#include <algorithm>
#include <cmath>

#include "platform/cfg/cfg.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tools/sound_writer.h"

Pcm SineTone(uint32_t rate, uint32_t milliseconds, float hz, float amplitude) {
    // Whole frames only, and the product is 32-bit: at 44100 Hz it wraps from 97392 ms on.
    Pcm pcm(rate * milliseconds / 1000);
    for (size_t i = 0; i < pcm.size(); i++) {
        pcm[i] = (int16_t)(amplitude * 32767.0f * sinf(6.2831853f * hz * (float)i / (float)rate));
    }
    return pcm;
}

Pcm ConstantPcm(uint32_t frames, int16_t value) {
    return Pcm(frames, value);
}

Pcm Concat(const Pcm& a, const Pcm& b) {
    Pcm out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

void WriteWave(const std::string& path, uint32_t rate, int channels, const Pcm& pcm) {
    ASSERT_TRUE(SoundWriter_Wave16(path.c_str(), rate, channels, pcm.data(), pcm.size())) << path;
}

void WriteOgg(const std::string& path, uint32_t rate, int channels, const Pcm& pcm,
              const std::vector<std::pair<std::string, std::string>>& comments) {
    std::vector<float> samples(pcm.size());
    for (size_t i = 0; i < pcm.size(); i++) {
        samples[i] = pcm[i] / 32768.0f;
    }
    std::vector<SoundTag> tags;
    // The tags keep pointers into the caller's strings, so the loop must go by reference; a copy
    // would be gone before the writer reads it.
    for (const auto& tag : comments) {
        tags.push_back({tag.first.c_str(), tag.second.c_str()});
    }
    ASSERT_TRUE(SoundWriter_Ogg(path.c_str(), rate, channels, samples.data(), pcm.size() / (size_t)channels, 0.6f,
                                tags.data(), tags.size()))
        << path;
}

double ChannelRms(const std::vector<int16_t>& stereo, size_t first, size_t count, int channel) {
    double sum = 0.0;
    size_t n = 0;
    // Stops at the end of the buffer, so a range that runs past it averages what is there, and one
    // wholly outside gives 0, the same as silence.
    for (size_t i = first; i < first + count && 2 * i + 1 < stereo.size(); i++) {
        double value = stereo[2 * i + (size_t)channel];
        sum += value * value;
        n++;
    }
    return n ? sqrt(sum / (double)n) : 0.0;
}

std::vector<int16_t> RenderFrames(int32_t frames) {
    std::vector<int16_t> out((size_t)frames * 2);
    OS_SoundRender(out.data(), frames);
    return out;
}

std::vector<int16_t> Listen(uint32_t milliseconds) {
    std::vector<int16_t> all;
    int32_t frames = (int32_t)(milliseconds * 441 / 10);
    // 44.1 frames per millisecond: 200 ms is 8820 frames, played as eight blocks of 1024 and one
    // of 628, with an update before each.
    while (frames > 0) {
        int32_t block = std::min(frames, 1024);
        Snd_Update();
        std::vector<int16_t> out = RenderFrames(block);
        all.insert(all.end(), out.begin(), out.end());
        frames -= block;
    }
    return all;
}

double Rms(const std::vector<int16_t>& out, uint32_t fromMs, uint32_t toMs) {
    return ChannelRms(out, fromMs * 441 / 10, (toMs - fromMs) * 441 / 10, 0);
}

void SoundTest::SetUp() {
    EngineTest::SetUp();
    Cfg_RegisterVariables();
    SetRealClock(10000);
    Snd_Init();
    ASSERT_FALSE(sndDisabled);
}

void SoundTest::WriteSample(const std::string& name, const std::string& extension, uint32_t milliseconds) {
    std::string path = std::string(SYS_DATA_FOLDER) + "sound/" + name + "." + extension;
    Pcm tone = SineTone(22050, milliseconds, 440.0f, 0.5f);
    if (extension == "ogg") {
        WriteOgg(path, 22050, 1, tone);
    } else {
        WriteWave(path, 22050, 1, tone);
    }
}

int32_t SoundTest::LoadNamedSample(const std::string& name, bool loop) {
    int32_t index = Snd_GetSample(name.c_str(), loop ? 1 : 0, 1);
    Snd_LoadSample(name.c_str(), index, loop ? 1 : 0);
    return index;
}

void SoundTest::LoadBuiltin(int32_t index, uint32_t milliseconds) {
    WriteSample(sndBuiltinNames[index], "wav", milliseconds);
    // Uses the loop flag the sample table already holds for this index, so the built-in keeps its
    // own looping.
    Snd_LoadSample(sndBuiltinNames[index], index, sndSampleLoops[index]);
    ASSERT_NE(sndSamples[index], nullptr);
}

void SoundTest::SetRealClock(uint32_t now) {
    sysRealClock = now;
}

OSChannelInfo Info(OSChannel channel) {
    OSChannelInfo info;
    EXPECT_EQ(OS_ChannelGetInfo(channel, &info), OS_SOUND_OK);
    return info;
}

bool Plays(OSChannel channel) {
    // Starts false, so a query that fails without an answer counts as not playing.
    bool playing = false;
    OS_ChannelIsPlaying(channel, &playing);
    return playing;
}
