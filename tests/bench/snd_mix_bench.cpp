// The sound mixer's cost: 64 playing channels mixed to 44100 Hz stereo, as
// the audio callback does it. The counter cpu_percent is the share of one
// core the mixing takes to keep up with real time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/os.h"
#include "tools/sound_writer.h"

namespace {

namespace fs = std::filesystem;

const int32_t kBlockFrames = 1024;

// A second of a mono tone at 22050 Hz, the rate of the game's samples.
std::string WriteTone() {
    std::string path = (fs::temp_directory_path() / "plixo_bench_tone.wav").string();
    const uint32_t rate = 22050;
    std::vector<int16_t> pcm(rate);
    for (size_t i = 0; i < pcm.size(); i++) {
        pcm[i] = (int16_t)(12000.0 * sin(6.2831853 * 440.0 * (double)i / rate));
    }
    SoundWriter_Wave16(path.c_str(), rate, 1, pcm.data(), pcm.size());
    return path;
}

void BM_Mix64Channels(benchmark::State& state) {
    OSSoundHooks hooks = {};
    hooks.nullOutput = true;
    OS_SetSoundHooks(&hooks);
    OS_SoundCreateSystem();
    OS_SoundInit(OS_SOUND_MAX_CHANNELS);
    // The game's tree: effects over world sounds.
    OSSoundGroup effects = 0;
    OSSoundGroup world = 0;
    OS_SoundCreateGroup("effects", &effects);
    OS_SoundCreateGroup("world", &world);
    OS_SoundAddGroup(effects, world);
    OS_SoundSetGroupVolume(effects, 0.8f);

    std::string path = WriteTone();
    OSSound* tone = nullptr;
    OS_SoundLoad(path.c_str(), OS_SOUND_LOOP_NORMAL, &tone);
    for (int i = 0; i < OS_SOUND_MAX_CHANNELS; i++) {
        OSChannel channel = 0;
        OS_SoundPlay(tone, world, false, &channel);
        // Every channel resamples: world sounds follow slow motion.
        OS_ChannelSetFrequency(channel, 11025.0f + 350.0f * (float)i);
        OS_ChannelSetVolume(channel, 0.1f + 0.01f * (float)i);
        OS_ChannelSetPan(channel, -1.0f + 2.0f * (float)i / OS_SOUND_MAX_CHANNELS);
    }
    std::vector<int16_t> out((size_t)kBlockFrames * 2);
    int block = 0;
    for (auto _ : state) {
        // Volumes change every frame in the game, so gains glide as well.
        if (++block % 4 == 0) {
            OS_SoundSetGroupVolume(effects, block % 8 == 0 ? 0.8f : 0.6f);
        }
        OS_SoundRender(out.data(), kBlockFrames);
        benchmark::DoNotOptimize(out.data());
    }
    if (OS_SoundChannelsPlaying() != OS_SOUND_MAX_CHANNELS) {
        state.SkipWithError("channels stopped playing");
    }
    // Seconds of mixing per second of sound, in percent of one core.
    double audioSeconds = (double)kBlockFrames / OS_SOUND_OUTPUT_RATE;
    state.counters["cpu_percent"] = benchmark::Counter(
        audioSeconds / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    OS_SoundClose();
    OS_SetSoundHooks(nullptr);
    fs::remove(path);
}
BENCHMARK(BM_Mix64Channels);

}  // namespace
