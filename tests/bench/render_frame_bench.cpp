// The cost of drawing the game frame: the demo level as the game loads and
// builds it, the same level at its pool, waterfall and rain, a denser
// scene made of the demo's pictures (hundreds of textured polygons under
// the camera), and a bare frame that only clears and swaps; then the whole
// frame as a player gets it in a full-HD window, ticked, drawn and
// presented with each side-frame and upscale setting, and the editor on
// the demo level crowded with thousands of polygons or a thousand entities,
// in its polygon and object modes, presented the same way (slowest_ms
// beside each row's mean says how long its slowest frame took). Needs a
// display, for example:
//   xvfb-run -a -s "-screen 0 1920x1080x24"
//       build/bench/tests/bench/plixo2_bench --benchmark_filter=Frame
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "editor/editor.h"
#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/bench/bench_edit_level.h"
#include "tests/bench/bench_graphics.h"
#include "tests/game/move_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// The title of the benchmarks' window.
const char* const kTitle = "plixo2 bench";

// Polygons under the camera: a grid of 64-unit tiles over the view and
// beyond its edges, each row of one texture as scenery tends to be, and a
// row of front polygons in runs of one texture, like floor edges (on a
// software renderer every change of texture costs far more than the
// polygons between changes).
const int32_t kGridColumns = 20;
const int32_t kGridRows = 14;
const int32_t kFrontPolygons = 64;

MapPolygon Tile(float x, float y, float size, int32_t texture) {
    MapPolygon polygon = {};
    polygon.numPoints = 4;
    const float corners[4][2] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    memcpy(polygon.points, corners, sizeof(corners));
    polygon.texture = texture;
    polygon.anchor = -1;
    return polygon;
}

void AddPolygon(const MapPolygon& polygon, bool front, VisBlock* block) {
    if (front) {
        mapFrontPolygons[numMapFrontPolygons] = polygon;
        block->frontPolygons[block->numFrontPolygons++] = (uint16_t)numMapFrontPolygons++;
    } else {
        mapPolygons[numMapPolygons] = polygon;
        block->polygons[block->numPolygons++] = (uint16_t)numMapPolygons++;
    }
}

bool StartGraphicsAt(int width, int height) {
    return Bench_StartGraphicsAt(kTitle, width, height);
}

bool UseWindowSize(int width, int height) {
    return Bench_UseWindowSize(width, height);
}

// The game scripts, the graphics and the demo's first level, loaded and
// built as a new game does.
bool LoadDemoLevel() {
    if (!StartGraphicsAt(800, 600)) {
        return false;
    }
    G_ResetDefinitions();
    G_ResetThemes(true);
    // The main game script names the scripts to include, as at start-up.
    numScriptIncludes = 0;
    if (!Script_Load("script/game/game.txt", SCRIPT_DATA_ONLY)) {
        return false;
    }
    Script_LoadGameScripts();
    GL_LoadGameGraphics();
    G_InitTriggerTypes();
    numPlayers = 1;
    return Map_Load("Level_1", false, false, true, false);
}

// The dense scene in place of a level.
bool BuildDenseScene() {
    if (!StartGraphicsAt(800, 600)) {
        return false;
    }
    Map_Clear(true, false, false);
    GL_LoadStaticTextures();
    G_ResetThemes(true);

    // Player 1 in the middle of the scene.
    numEntityDefs = 1;
    entityDefs[0].values[DV_FX_CAMERA] = 0;
    players[0] = G_DefaultEntity();
    players[0].def = 0;
    players[0].health = 100;
    players[0].x = 1000.0f;
    players[0].y = 300.0f;
    numPlayers = 1;
    mapLeft = 0.0f;
    mapGuide = 0;

    GL_LoadImage(&mapLayerImages[0], "layers/sky");
    GL_LoadImage(&mapLayerImages[1], "layers/skyline");
    mapLayers[0] = {0, 0, 10, 600, 0, 0, 1};
    mapLayers[1] = {0, 0, 40, 340, 340 - (int32_t)mapLayerImages[1].height, 260, 0};
    numMapLayers = 2;

    const char* names[] = {"concrete", "brick", "metal", "tiles", "wood", "rock"};
    int32_t textures[6];
    for (int32_t i = 0; i < 6; i++) {
        textures[i] = GL_GetTexture(names[i], false, false, false);
    }
    VisBlock* block = &mapVisBlocks[Map_VisColumn(players[0].x)];
    for (int32_t row = 0; row < kGridRows; row++) {
        for (int32_t column = 0; column < kGridColumns; column++) {
            AddPolygon(Tile(1000.0f - 640.0f + 64.0f * (float)column, -150.0f + 64.0f * (float)row, 64.0f,
                            textures[row % 6]),
                       false, block);
        }
    }
    for (int32_t i = 0; i < kFrontPolygons; i++) {
        AddPolygon(Tile(1000.0f - 640.0f + 20.0f * (float)i, 40.0f, 32.0f, textures[i / 16]), true, block);
    }
    GL_UpdatePolygonTexCoords();
    return true;
}

double ProcessCpuMs() {
    return Bench_ProcessCpuMs();
}

void CountProcessCpu(benchmark::State& state, double startMs) {
    Bench_CountProcessCpu(state, startMs);
}

void DrawFrames(benchmark::State& state) {
    double start = ProcessCpuMs();
    for (auto _ : state) {
        gameClocks[CLOCK_REAL] += 16;
        gameClocks[CLOCK_WORLD] += 16;
        sysFrameMs = 16;
        sysTickMs = 16;
        G_DrawFrame(false);
        glFinish();
        OS_GL_SwapBuffers();
    }
    CountProcessCpu(state, start);
    VisBlock& block = mapVisBlocks[Map_VisColumn((float)cameraX)];
    state.counters["polygons"] = (double)(block.numPolygons + block.numFrontPolygons);
}

void BM_BareFrame(benchmark::State& state) {
    if (!StartGraphicsAt(800, 600)) {
        state.SkipWithError("no display or OpenGL context");
        return;
    }
    for (auto _ : state) {
        GL_SetOrtho(0);
        glFinish();
        OS_GL_SwapBuffers();
    }
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMicrosecond);

void BM_DemoLevelFrame(benchmark::State& state) {
    if (!LoadDemoLevel()) {
        state.SkipWithError("no display, or the demo level did not load");
        return;
    }
    DrawFrames(state);
}
BENCHMARK(BM_DemoLevelFrame)->Unit(benchmark::kMicrosecond);

// The demo level's pool under its waterfall in the storm: water with its
// refraction (one screen copy), the waterfall, the rain area and the rain
// sheet, with the effects that drawing them needs.
void BM_WaterLevelFrame(benchmark::State& state) {
    if (!LoadDemoLevel() || !FX_LoadEffects()) {
        state.SkipWithError("no display, or the demo level did not load");
        return;
    }
    players[0].x = 3200.0f;
    players[0].y = 100.0f + players[0].width;
    players[0].visColumn = Map_VisColumn(players[0].x);
    G_SetTheme(G_ThemeIndex("storm"), true, 1);
    fxWarpLevel = 1;
    DrawFrames(state);
}
BENCHMARK(BM_WaterLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_DenseFrame(benchmark::State& state) {
    if (!BuildDenseScene()) {
        state.SkipWithError("no display or OpenGL context");
        return;
    }
    DrawFrames(state);
}
BENCHMARK(BM_DenseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The presentation settings of one row: side frames and upscaling, or a
// bare clear-and-swap of the window with no game at all.
struct Presentation {
    int32_t frames;
    int32_t upscale;
    bool bare;
};

void BM_PresentedFrame(benchmark::State& state, Presentation presentation) {
    if (!Bench_StartFullHd(state, kTitle)) {
        return;
    }
    if (presentation.bare) {
        Bench_BareFrames(state);
        return;
    }
    // Each row starts the level afresh, so every row draws the same frames.
    if (!LoadDemoLevel() || !UseWindowSize(1920, 1080)) {
        state.SkipWithError("the demo level did not load");
        return;
    }
    Cfg_Set("vid_frames", presentation.frames, "");
    Cfg_Set("vid_upscale", presentation.upscale, "");
    CPLIXO_Close();
    CPLIXO_Open();
    // Started and long past the splash, as in play.
    sysBooting = 0;
    sysReady = 1;
    sysStartRequest = 0;
    sysFrameCap = 60;
    sysRealClock = 100000;
    postSplashEnd = 1000;
    // The level start, then two seconds for the player to appear and the
    // camera to settle, and a few frames for the renderer to build what it
    // needs before the timing starts.
    for (int k = 0; k < 120; k++) {
        RunWorldTick(16);
    }
    for (int k = 0; k < 10; k++) {
        RunWorldTick(16);
        G_DrawFrame(false);
        GL_EndFrame(false);
        glFinish();
        OS_GL_SwapBuffers();
    }
    Bench_TimeFrames(state, [] {
        RunWorldTick(16);
        G_DrawFrame(false);
        GL_EndFrame(false);
    });
}
BENCHMARK_CAPTURE(BM_PresentedFrame, default, Presentation{1, 1, false})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentedFrame, plain, Presentation{0, 0, false})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentedFrame, bare, Presentation{0, 0, true})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentedFrame, frames1, Presentation{1, 1, false})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentedFrame, frames2, Presentation{2, 1, false})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentedFrame, frames3, Presentation{3, 1, false})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentedFrame, frames4, Presentation{4, 1, false})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentedFrame, upscale0, Presentation{1, 0, false})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentedFrame, upscale1, Presentation{1, 1, false})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PresentedFrame, upscale2, Presentation{1, 2, false})->Unit(benchmark::kMicrosecond);

// The editor on the demo level crowded with 3 188 polygons half as wide as
// the level, or with 1 040 entities of every definition, in one mode.
struct EditorRow {
    BenchCrowd crowd;
    int32_t mode;
};

void BM_EditorFrame(benchmark::State& state, EditorRow row) {
    if (!Bench_StartFullHd(state, kTitle)) {
        return;
    }
    if (!LoadDemoLevel() || !Bench_WriteCrowdedLevel("Level_1", row.crowd) || !UseWindowSize(1920, 1080)) {
        state.SkipWithError("the demo level did not load");
        return;
    }
    Bench_EditorFrames(state, row.mode);
}
BENCHMARK_CAPTURE(BM_EditorFrame, polygons_polygonmode, EditorRow{{3188, 0}, EDIT_MODE_POLYGONS})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EditorFrame, polygons_objectmode, EditorRow{{3188, 0}, EDIT_MODE_OBJECTS})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EditorFrame, entities_objectmode, EditorRow{{0, 1040}, EDIT_MODE_OBJECTS})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EditorFrame, entities_polygonmode, EditorRow{{0, 1040}, EDIT_MODE_POLYGONS})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EditorFrame, demo_polygonmode, EditorRow{{0, 0}, EDIT_MODE_POLYGONS})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
