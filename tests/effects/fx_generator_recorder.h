// A recorder in place of the effect generators the dispatch runs: every
// call is kept with its numbers and then handed to the real generator, so a
// test reads back what the dispatch ran while the particles still spawn.
#pragma once

#include <string>
#include <vector>

#include "tests/render/draw_recorder.h"

namespace GeneratorRecorder {
// Puts the recorders into fxGenerators with an empty record.
void Install();
// Puts the generators themselves back.
void Remove();
void Clear();
// The calls in order: the generator's name (as "FX_Explosion"), and its
// numbers with the point first (x, y), then the others in argument order
// (the column last).
const std::vector<DrawCall>& Calls();
std::vector<DrawCall> Find(const std::string& name);
}  // namespace GeneratorRecorder
