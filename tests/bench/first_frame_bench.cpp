// The cost of the first game's frame as a player gets it in a full-HD
// window: its demo level loaded as a new game loads it, drawn and
// presented with the default presentation (side frames and upscaling) and
// a plain one, beside a bare frame that only clears and swaps; and the
// editor on the demo level crowded with hundreds of polygons or entities
// (as many as its tables take), in its polygon and object modes, presented
// the same way (slowest_ms beside each row's mean says how long its slowest
// frame took). Needs a display, for example:
//   xvfb-run -a -s "-screen 0 1920x1080x24"
//       build/bench/tests/bench/plixo_bench --benchmark_filter=Frame
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include "editor/editor.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/bench/bench_edit_level.h"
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
    if (!Bench_StartFullHd(state, kTitle)) {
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
    Bench_TimeFrames(state, [] {
        gameClocks[CLOCK_REAL] += 16;
        gameClocks[CLOCK_WORLD] += 16;
        sysFrameMs = 16;
        sysTickMs = 16;
        GL_BeginFrame();
        G_DrawFrame(false);
        GL_EndFrame(false);
    });
}
BENCHMARK_CAPTURE(BM_FirstPresentedFrame, default, Presentation{1, 1, false})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstPresentedFrame, plain, Presentation{0, 0, false})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstPresentedFrame, bare, Presentation{0, 0, true})->Unit(benchmark::kMicrosecond);

// The editor on the demo level crowded with 760 polygons half as wide as
// the level (the file's room is 768), or with 255 entities of every
// definition (the most a level places), in one mode.
struct EditorRow {
    BenchCrowd crowd;
    int32_t mode;
};

void BM_FirstEditorFrame(benchmark::State& state, EditorRow row) {
    if (!Bench_StartFullHd(state, kTitle)) {
        return;
    }
    if (!LoadDemoLevel() || !Bench_WriteCrowdedLevel("Level_1-A", row.crowd) ||
        !Bench_UseWindowSize(1920, 1080)) {
        state.SkipWithError("the demo level did not load");
        return;
    }
    Bench_EditorFrames(state, row.mode);
}
BENCHMARK_CAPTURE(BM_FirstEditorFrame, polygons_polygonmode, EditorRow{{760, 0}, EDIT_MODE_POLYGONS})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstEditorFrame, polygons_objectmode, EditorRow{{760, 0}, EDIT_MODE_OBJECTS})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstEditorFrame, entities_objectmode, EditorRow{{0, 255}, EDIT_MODE_OBJECTS})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstEditorFrame, entities_polygonmode, EditorRow{{0, 255}, EDIT_MODE_POLYGONS})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FirstEditorFrame, demo_polygonmode, EditorRow{{0, 0}, EDIT_MODE_POLYGONS})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
