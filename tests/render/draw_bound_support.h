// What both games' tests of the world's drawing bound build and count:
// lines of a level file holding many objects, and the draws a recording
// draw layer took.
#pragma once

#include <cstddef>
#include <functional>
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
// Whether a recorded draw of a sprite's frame names the sprite.
bool SpriteDrawn(const std::string& sprite);
// The draws recorded after each mark of that name whose first number is a,
// up to the next mark of that name or of a name in ends.
size_t DrawsAfterMark(const std::string& mark, int a, const std::vector<std::string>& ends);
// One object far wider than a level (or one far out) leaves the rest of it
// where the visibility columns reach. For a linedef 80 000 000 wide, one
// reaching that far right, a polygon that wide and a line far out: the
// level loaded by load with the object's lines added and drawn by frame
// draws every polygon the level without it draws around the start, is
// warned about once, and writes the object back as read to its file
// (written by Map_Write under the name "Bound").
void ExpectOneFarObjectLeavesTheLevelDrawn(const std::function<void(const std::string&)>& load,
                                           const std::function<void()>& frame, const std::string& file);
