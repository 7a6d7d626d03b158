// A recorder in place of the OpenGL draw layer: every primitive the world
// drawing calls is kept with its arguments, so a test reads back the order
// of the passes and their numbers without a display.
#pragma once

#include <string>
#include <vector>

struct DrawCall {
    std::string name;          // the primitive ("polygon", "strip" ...) or a marked call
    std::vector<double> args;  // its numbers in argument order
    std::string text;          // the text of a "text" call
};

namespace DrawRecorder {
// Puts the recorder into drawLayer with an empty record. The engine reset
// of the test fixtures puts OpenGL back.
void Install();
void Clear();
const std::vector<DrawCall>& Calls();
// The names of the calls in order, leaving out those in skip.
std::vector<std::string> Names(const std::vector<std::string>& skip = {});
// The calls of one name.
std::vector<DrawCall> Find(const std::string& name);
// The calls of one name in a record of calls.
std::vector<DrawCall> FindIn(const std::vector<DrawCall>& record, const std::string& name);
}  // namespace DrawRecorder
