// What both games' tests of the world's drawing bound build and count:
// lines of a level file holding many objects, and the draws a recording
// draw layer took.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A trigger as a level line gives it: its type, link, value and extra.
struct TriggerLineKind {
    const char* type;
    int link;
    const char* value;
    int extra;
};
// count trigger lines of the kind over the box "x1 y1 x2 y2".
std::string TriggerLines(int count, const char* box, const TriggerLineKind& kind);
// each round of one line of every kind over the box.
std::string TriggerLines(int each, const char* box, const std::vector<TriggerLineKind>& kinds);
// count eight-point polygons of the game's level file, each reaching the
// sides of the box from (left, bottom) to (right, top).
std::string PolygonLines(int count, int left, int bottom, int right, int top);
// The level file's text with the lines added before its end line.
std::string WithLinesBeforeEnd(const std::string& level, const std::string& lines);
// The recorded calls that draw (not the marks nor the state calls), up to
// the first call of a name in stops.
size_t RecordedDraws(const std::vector<std::string>& stops = {});
