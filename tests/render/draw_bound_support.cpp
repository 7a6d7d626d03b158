/*
 * Builds level text for the drawing tests and counts what a recorded frame drew. The builders
 * return plain lines, which are put in before a level's end line. The counters read only the calls
 * the recorder holds at that moment, so a frame has to be drawn into it first. The last function
 * joins both halves: it draws the level plain as a reference, then loads and draws it again with
 * each far object and compares.
 */
#include "tests/render/draw_bound_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

#include "platform/sys/program.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/test_support.h"
#include "world/map.h"

std::string TriggerLines(int count, const char* box, const TriggerLineKind& kind) {
    // The link comes before the type, unlike in the struct: a deep water gives "TRIGGER", the box,
    // then "0 water D_WATER NONE 0".
    std::string line = std::string("TRIGGER ") + box + " " + std::to_string(kind.link) + " " + kind.type + " " +
                       kind.value + " NONE " + std::to_string(kind.extra) + "\n";
    std::string lines;
    for (int k = 0; k < count; k++) {
        lines += line;
    }
    return lines;
}

// The kinds take turns instead of standing in blocks: two rounds of A and B give A B A B, so a
// frame that stops early has still met every kind.
std::string TriggerLines(int each, const char* box, const std::vector<TriggerLineKind>& kinds) {
    std::string lines;
    for (int k = 0; k < each; k++) {
        for (const TriggerLineKind& kind : kinds) {
            lines += TriggerLines(1, box, kind);
        }
    }
    return lines;
}

std::string PolygonLines(int count, int left, int bottom, int right, int top) {
#if PLIXO_GAME == 2
    const std::string head = "POLYGON concrete -1 1 0 0\n";
#else
    const std::string head = "POLYGON concrete 0 0\n";
#endif
    // Worked out in int, so the sum and the width of the box must fit one; a width of 80 000 000
    // does. The box (-500, -400) to (600, 500) has its middle at (50, 50) and a quarter of 275, so
    // its top points lie at x -225, 50 and 325.
    int middleX = (left + right) / 2, middleY = (bottom + top) / 2;
    int quarter = (right - left) / 4;
    const int points[8][2] = {{left, middleY},          {middleX - quarter, top}, {middleX, top},
                              {middleX + quarter, top}, {right, middleY},         {middleX + quarter, bottom},
                              {middleX, bottom},        {middleX - quarter, bottom}};
    std::string polygon = head;
    for (const auto& p : points) {
        polygon += "POLYPOINT " + std::to_string(p[0]) + " " + std::to_string(p[1]) + "\n";
    }
    polygon += std::string(MAP_BLOCK_END_POLYGON) + "\n";
    std::string lines;
    for (int k = 0; k < count; k++) {
        lines += polygon;
    }
    return lines;
}

std::string WithLinesBeforeEnd(const std::string& level, const std::string& lines) {
    size_t end = level.rfind("PLIXO_END");
    // An EXPECT, as a function that returns a value cannot use ASSERT. Without an end line the
    // test fails, but the lines are still added at the end of the text.
    EXPECT_NE(end, std::string::npos);
    std::string text = level;
    text.insert(end == std::string::npos ? text.size() : end, lines);
    return text;
}

namespace {

// The names of the calls that draw.
const std::set<std::string> kDraws = {
    "rect",          "line",      "quad",       "polygon",    "sprite",          "spriteFrame",
    "image",         "imageRegion", "text",     "strip",      "copyToTexture",   "spriteEx",
    "tiledImage",    "darken",    "textScaled", "scrollingSprite", "nineSlice",  "copyScreen",
    "imageQuad",     "polygonDirect",
};

}  // namespace

size_t RecordedDraws(const std::vector<std::string>& stops) {
    size_t n = 0;
    for (const DrawCall& c : DrawRecorder::Calls()) {
        if (std::find(stops.begin(), stops.end(), c.name) != stops.end()) {
            break;
        }
        // A set counts a name as 1 or 0, so state calls and marks add nothing. The stopping call
        // itself is not counted.
        n += kDraws.count(c.name);
    }
    return n;
}

bool SpriteDrawn(const std::string& sprite) {
    for (const DrawCall& c : DrawRecorder::Calls()) {
        if ((c.name == "spriteEx" || c.name == "spriteFrame" || c.name == "tiledImage") && c.text == sprite) {
            return true;
        }
    }
    return false;
}

size_t DrawsAfterMark(const std::string& mark, int a, const std::vector<std::string>& ends) {
    size_t n = 0;
    bool within = false;
    for (const DrawCall& c : DrawRecorder::Calls()) {
        // Tested before the ends, so that a mark whose name is also in ends opens its stretch
        // instead of closing it. The same name with another number closes it only if ends holds
        // that name. Several matching stretches add up.
        if (c.name == mark && !c.args.empty() && c.args[0] == a) {
            within = true;
        } else if (std::find(ends.begin(), ends.end(), c.name) != ends.end()) {
            within = false;
        } else if (within) {
            n += kDraws.count(c.name);
        }
    }
    return n;
}

namespace {

// The first points of the polygons the recorded frame drew.
std::set<std::pair<double, double>> PolygonsDrawn() {
    std::set<std::pair<double, double>> drawn;
    for (const DrawCall& c : DrawRecorder::Find("polygon")) {
        // Polygons with the same first point count once, and the order of drawing is lost, which
        // suits a comparison of two frames.
        drawn.insert({c.args[2], c.args[3]});
    }
    return drawn;
}

}  // namespace

void ExpectOneFarObjectLeavesTheLevelDrawn(const std::function<void(const std::string&)>& load,
                                           const std::function<void()>& frame, const std::string& file) {
    load("");
    frame();
    const std::set<std::pair<double, double>> polygons = PolygonsDrawn();
    // An empty reference would be contained in any frame, and the comparison below would prove
    // nothing.
    ASSERT_FALSE(polygons.empty());
    struct Case {
        const char* name;
        std::string lines, kept;
    };
    // Each object is paired with the text its written level must hold. For the polygon that is its
    // right point, halfway between -1000 and -900.
    const Case cases[] = {
        {"a linedef 80 000 000 wide", "LINEDEF -40000000 -900 40000000 -900 0\n",
         "LINEDEF -40000000 -900 40000000 -900 0"},
        {"a linedef reaching far right", "LINEDEF 0 -900 80000000 -900 0\n", "LINEDEF 0 -900 80000000 -900 0"},
        {"a polygon 80 000 000 wide", PolygonLines(1, -40000000, -1000, 40000000, -900), "POLYPOINT 40000000 -950"},
        {"a line far out", "LINEDEF -2000000 0 -1999990 0 0\n", "LINEDEF -2000000 0 -1999990 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed before each load, so the one warning expected below belongs to this case alone.
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        load(c.lines);
        frame();
        const std::set<std::pair<double, double>> drawn = PolygonsDrawn();
        // Both sets are sorted, as std::includes needs. Further polygons are allowed, since the
        // added one may be drawn too.
        EXPECT_TRUE(std::includes(drawn.begin(), drawn.end(), polygons.begin(), polygons.end()));
        int warnings = 0;
        for (const std::string& line : ReadLogLines()) {
            warnings += line.find("Level wider than its visibility blocks") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(warnings, 1);
        // Stops here on failure: the file could otherwise still be the one load wrote, which holds
        // the object anyway.
        ASSERT_TRUE(Map_Write("Bound"));
        EXPECT_NE(ReadTextFile(file).find(c.kept), std::string::npos);
    }
}
