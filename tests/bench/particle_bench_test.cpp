// The particle benchmarks run briefly through the benchmark library, as the
// benchmark programs run them, repetitions and all: each must draw what its
// name says in every frame of every run, or fail rather than time an empty
// frame.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/effects.h"
#include "tests/bench/bench_particles.h"
#include "tests/support/test_support.h"

namespace {

struct BenchRun {
    std::string name;
    bool error;
    double particles;
    double explosions;
};

double CounterOf(const benchmark::BenchmarkReporter::Run& run, const char* name) {
    auto counter = run.counters.find(name);
    return counter == run.counters.end() ? -1.0 : counter->second.value;
}

class CollectRuns : public benchmark::BenchmarkReporter {
public:
    std::vector<BenchRun> runs;

    bool ReportContext(const Context&) override {
        return true;
    }
    void ReportRuns(const std::vector<Run>& reported) override {
        for (const Run& run : reported) {
            if (run.run_type == Run::RT_Iteration) {
                runs.push_back({run.run_name.function_name, run.error_occurred, CounterOf(run, "particles"),
                                CounterOf(run, "explosions")});
            }
        }
    }
};

// The runs of the benchmarks whose names match, each repeated a few times
// over a few frames.
std::vector<BenchRun> RunBenchmarks(const std::string& filter) {
    static bool initialised = false;
    if (!initialised) {
        char program[] = "tests";
        char minTime[] = "--benchmark_min_time=0.01";
        char repetitions[] = "--benchmark_repetitions=5";
        char* argv[] = {program, minTime, repetitions, nullptr};
        int argc = 3;
        benchmark::Initialize(&argc, argv);
        initialised = true;
    }
    CollectRuns collect;
    benchmark::RunSpecifiedBenchmarks(&collect, filter);
    return collect.runs;
}

// A benchmark on the shared harness whose layers are never filled.
void BM_EmptyParticleFrame(benchmark::State& state) {
    Bench_StartParticles();
    BenchFrameCount count;
    for (auto _ : state) {
        count.Frame(Bench_DrawParticleFrame());
    }
    Bench_EndParticles();
    Bench_ReportCount(state, "particles", count);
}
BENCHMARK(BM_EmptyParticleFrame);

class ParticleBench : public EngineTest {};

TEST_F(ParticleBench, EveryFrameOfEveryRunDrawsFullLayers) {
#if PLIXO_GAME == 1
    const std::vector<std::string> names = {"BM_FirstParticleFrame", "BM_FirstExplosionFrame"};
#else
    const std::vector<std::string> names = {"BM_ParticleFrame", "BM_ParticleFrameMixed"};
#endif
    std::vector<BenchRun> runs = RunBenchmarks("^BM_(First)?(Particle|Explosion)Frame");
    ASSERT_EQ(runs.size(), names.size() * 5);
    for (size_t i = 0; i < runs.size(); i++) {
        SCOPED_TRACE(runs[i].name + " run " + std::to_string(i % 5 + 1));
        EXPECT_EQ(runs[i].name, names[i / 5]);
        EXPECT_FALSE(runs[i].error);
        // The layers are filled before each frame is drawn.
        EXPECT_EQ(runs[i].particles, (double)(FX_PARTICLE_LAYERS * FX_MAX_PARTICLES));
        if (runs[i].name == "BM_FirstExplosionFrame") {
            // Twice as many blasts set off as the table holds.
            EXPECT_EQ(runs[i].explosions, (double)FX_MAX_EXPLOSIONS);
        }
    }
}

TEST_F(ParticleBench, ABenchmarkWhoseFramesDrawNothingFails) {
    std::vector<BenchRun> runs = RunBenchmarks("^BM_EmptyParticleFrame$");
    ASSERT_FALSE(runs.empty());
    for (const BenchRun& run : runs) {
        EXPECT_TRUE(run.error);
    }
}

}  // namespace
