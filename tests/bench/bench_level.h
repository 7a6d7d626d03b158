// The generated level of the game benchmarks: ground of flats and hills
// over 25600 units (128 columns), platforms and ceilings above it, a wall
// at each end, and the full entity table. Read and built as the level load
// does, in a working folder of its own.
#pragma once

#include <cstdint>

// Writes <name>_world.txt with the world script (definitions, floor style
// "plain", themes) and <name>_level.map, whose entities take the kinds in
// turn, then loads both in the folder plixo_bench_<name> below the
// temporary folder. Runs more than once per process.
void Bench_LoadLevel(const char* name, const char* worldScript, const char* const* kinds, int32_t numKinds);
