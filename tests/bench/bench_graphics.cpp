/*
 * Sets up a temporary run folder and an OpenGL window once per process, then measures the frames
 * drawn into it. Start-up leaves an 800 x 600 window; a later size change goes through
 * Bench_UseWindowSize, which keeps the vid globals and the GL viewport in step with the window.
 * The frame loops read the processor clock before their first iteration and hand that reading to
 * Bench_CountProcessCpu once the loop is over, because it divides by the iteration count.
 */
#include "tests/bench/bench_graphics.h"

#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <GL/gl.h>

#include <filesystem>
#include <string>

#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

// The 800 x 600 viewport is centred: at 1920 x 1080 it starts at (560, 240). It is set even when
// the size is unchanged, which undoes the whole-window viewport of Bench_BareFrames. On failure
// the vid globals keep their old values.
bool Bench_UseWindowSize(int width, int height) {
    if (vidWidth != width || vidHeight != height) {
        if (OS_SetWindowMode(OS_WINDOWED, width, height) != OS_WINDOW_OK) {
            return false;
        }
        int drawableWidth = 0;
        int drawableHeight = 0;
        OS_GL_DrawableSize(&drawableWidth, &drawableHeight);
        if (drawableWidth != width || drawableHeight != height) {
            return false;
        }
    }
    vidWidth = width;
    vidHeight = height;
    vidViewportX = (width - 800) / 2;
    vidViewportY = (height - 600) / 2;
    glViewport(vidViewportX, vidViewportY, 800, 600);
    return true;
}

// The run folder Bench_StartGraphics made, empty before.
static std::string benchRunFolder;

bool Bench_EnterRunFolder() {
    std::error_code failed;
    if (!benchRunFolder.empty()) {
        fs::current_path(benchRunFolder, failed);
    }
    return !benchRunFolder.empty() && !failed;
}

bool Bench_StartGraphics(const char* title) {
    // 0 is untried, 1 ready and -1 failed. It becomes -1 before the work starts, so an early
    // return sticks and later calls give false without trying again.
    static int started = 0;
    if (started) {
        return started > 0;
    }
    started = -1;
    std::string pattern = (fs::temp_directory_path() / "plixo-bench-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's, so pattern must be a writable buffer and
    // holds the path from here on.
    if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) {
        return false;
    }
    benchRunFolder = pattern;
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(fs::path(testSourceDir) / "content", ".", options);
    // Copied second, so a generated file replaces a content file of the same name.
    fs::copy(fs::path(testBinaryDir) / "generated", ".", options);
    fs::create_directories("user");

    Cfg_RegisterVariables();
    if (!OS_InitVideo() || OS_CreateWindow(title, OS_WINDOWED, 800, 600) != OS_WINDOW_OK ||
        !OS_GL_CreateContext() || !OS_GL_MakeCurrent()) {
        return false;
    }
    OS_ShowWindow();
    vidWidth = 800;
    vidHeight = 600;
    vidViewportX = vidViewportY = 0;
    GL_Init();
    // With interval 0 the swap does not wait for the display's refresh, which would otherwise hide
    // the cost of a short frame.
    OS_GL_SetSwapInterval(0);
    started = 1;
    return true;
}

bool Bench_StartGraphicsAt(const char* title, int width, int height) {
    return Bench_StartGraphics(title) && Bench_UseWindowSize(width, height);
}

bool Bench_StartFullHd(benchmark::State& state, const char* title) {
    if (!Bench_StartGraphicsAt(title, 1920, 1080)) {
        state.SkipWithError("no display, or the window cannot be 1920 x 1080");
        return false;
    }
    return true;
}

double Bench_ProcessCpuMs() {
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return (double)now.tv_sec * 1000.0 + (double)now.tv_nsec / 1e6;
}

double Bench_WallMs() {
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec * 1000.0 + (double)now.tv_nsec / 1e6;
}

void Bench_CountProcessCpu(benchmark::State& state, double startMs) {
    state.counters["cpu_ms"] = benchmark::Counter((Bench_ProcessCpuMs() - startMs) / (double)state.iterations());
}

void Bench_BareFrames(benchmark::State& state) {
    double start = Bench_ProcessCpuMs();
    for (auto _ : state) {
        glViewport(0, 0, vidWidth, vidHeight);
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
        OS_GL_SwapBuffers();
    }
    Bench_CountProcessCpu(state, start);
}

void Bench_TimeFrames(benchmark::State& state, void (*frame)()) {
    double start = Bench_ProcessCpuMs();
    double slowest = 0.0;
    for (auto _ : state) {
        double begun = Bench_WallMs();
        frame();
        // Waits for the queued GL work, so its cost counts in this frame and not in a later one.
        glFinish();
        OS_GL_SwapBuffers();
        double took = Bench_WallMs() - begun;
        slowest = took > slowest ? took : slowest;
    }
    Bench_CountProcessCpu(state, start);
    state.counters["slowest_ms"] = slowest;
}

void Bench_DefaultPresentation() {
    Cfg_Set("vid_frames", 1, "");
    Cfg_Set("vid_upscale", 1, "");
    // Reopened only after both settings are stored, so that it opens with them in place.
    CPLIXO_Close();
    CPLIXO_Open();
    sysBooting = 0;
    sysReady = 1;
    sysStartRequest = 0;
}
