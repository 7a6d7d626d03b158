#include "tests/render/draw_bound_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/render/draw_recorder.h"
#include "world/map.h"

std::string TriggerLines(int count, const char* box, const TriggerLineKind& kind) {
    std::string line = std::string("TRIGGER ") + box + " " + std::to_string(kind.link) + " " + kind.type + " " +
                       kind.value + " NONE " + std::to_string(kind.extra) + "\n";
    std::string lines;
    for (int k = 0; k < count; k++) {
        lines += line;
    }
    return lines;
}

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
    EXPECT_NE(end, std::string::npos);
    std::string text = level;
    text.insert(end == std::string::npos ? text.size() : end, lines);
    return text;
}

size_t RecordedDraws(const std::vector<std::string>& stops) {
    static const std::set<std::string> draws = {
        "rect",          "line",      "quad",       "polygon",    "sprite",          "spriteFrame",
        "image",         "imageRegion", "text",     "strip",      "copyToTexture",   "spriteEx",
        "tiledImage",    "darken",    "textScaled", "scrollingSprite", "nineSlice",  "copyScreen",
        "imageQuad",     "polygonDirect",
    };
    size_t n = 0;
    for (const DrawCall& c : DrawRecorder::Calls()) {
        if (std::find(stops.begin(), stops.end(), c.name) != stops.end()) {
            break;
        }
        n += draws.count(c.name);
    }
    return n;
}
