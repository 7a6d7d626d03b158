// What the frame benchmarks of both programs share: a run folder with the
// demo content and generated pictures, a window with OpenGL at a size, and
// the processor-time counter of a frame.
#pragma once

#include <benchmark/benchmark.h>

// The run folder, the window and OpenGL, once per run; false without a
// display. The title names the window.
bool Bench_StartGraphics(const char* title);
// Back into that run folder, for a benchmark that runs after one that
// works in a folder of its own; false before it is made.
bool Bench_EnterRunFolder();
// The window's client size and the virtual screen's place in it, as the
// video settings give them; the window follows when it has another size.
bool Bench_UseWindowSize(int width, int height);
bool Bench_StartGraphicsAt(const char* title, int width, int height);
// The window at the size players use, 1920 x 1080; false, with the
// benchmark marked skipped, without a display or where the window cannot
// be that size.
bool Bench_StartFullHd(benchmark::State& state, const char* title);
// Processor time of the whole process in milliseconds, the renderer's
// threads included; and the wall clock in milliseconds, to find the
// slowest frame of a run.
double Bench_ProcessCpuMs();
double Bench_WallMs();
// A software renderer spreads a frame over its threads, so on a shared
// machine the wall time depends on the others' load; cpu_ms, the processor
// time of all threads per frame, does much less.
void Bench_CountProcessCpu(benchmark::State& state, double startMs);
// Frames of a bare clear and swap of the window, with no game at all: what
// presenting costs by itself.
void Bench_BareFrames(benchmark::State& state);
// The benchmark's frames, each made by frame and then finished and
// swapped; the counters cpu_ms and slowest_ms (the slowest frame's wall
// time).
void Bench_TimeFrames(benchmark::State& state, void (*frame)());
// The presentation a player gets by default (side frames and upscaling),
// opened afresh, and the program started and long past its splash.
void Bench_DefaultPresentation();
