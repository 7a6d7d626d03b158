// The cost of the first game's frame as a player gets it in a full-HD
// window: its demo level loaded as a new game loads it, drawn and
// presented with the default presentation (side frames and upscaling) and
// a plain one, beside a bare frame that only clears and swaps. Needs a
// display, for example:
//   xvfb-run -a -s "-screen 0 1920x1080x24"
//       build/bench/tests/bench/plixo_bench --benchmark_filter=Frame
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/bench/bench_graphics.h"
#include "tests/bench/first_bench_level.h"
#include "world/map.h"

namespace {

const char* const kTitle = "plixo bench";

// The presentation of one row: side frames and upscaling, or a bare
// clear-and-swap of the window with no game at all.
struct Presentation {
    int32_t frames;
    int32_t upscale;
    bool bare;
};

void BM_FirstPresentedFrame(benchmark::State& state, Presentation presentation) {
    if (!Bench_StartGraphicsAt(kTitle, 1920, 1080)) {
        state.SkipWithError("no display, or the window cannot be 1920 x 1080");
        return;
    }
    if (presentation.bare) {
        Bench_BareFrames(state);
        return;
    }
    // Each row starts the level afresh, so every row draws the same frames.
    if (!LoadDemoLevel() || !Bench_UseWindowSize(1920, 1080)) {
        state.SkipWithError("the demo level did not load");
        return;
    }
    Cfg_Set("vid_frames", presentation.frames, "");
    Cfg_Set("vid_upscale", presentation.upscale, "");
    CPLIXO_Close();
    CPLIXO_Open();
    sysBooting = 0;
    sysReady = 1;
    sysStartRequest = 0;
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = 100000;
    G_CameraFollow();
    double start = Bench_ProcessCpuMs();
    for (auto _ : state) {
        gameClocks[CLOCK_REAL] += 16;
        gameClocks[CLOCK_WORLD] += 16;
        sysFrameMs = 16;
        sysTickMs = 16;
        GL_BeginFrame();
        G_DrawFrame(false);
        GL_EndFrame(false);
        glFinish();
        OS_GL_SwapBuffers();
    }
    Bench_CountProcessCpu(state, start);
}
BENCHMARK_CAPTURE(BM_FirstPresentedFrame, default, Presentation{1, 1, false})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstPresentedFrame, plain, Presentation{0, 0, false})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstPresentedFrame, bare, Presentation{0, 0, true})->Unit(benchmark::kMicrosecond);

}  // namespace
