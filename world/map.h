// Map tables, level files and the map build.
#pragma once

#include <cstdint>
#include <cstdio>

// A collision line; the first end is the one with the smaller x (for a
// vertical line the lower end).
struct Linedef {
    float x1, y1;
    float x2, y2;
    float slope;     // 0 for horizontal and vertical lines
    float angle;     // degrees, atan(slope) x 57; 90 for a vertical line
    uint8_t vertical;
    uint8_t open;    // not solid while set
};

// Builds a linedef with ordered ends; the angle only when asked.
void Map_MakeLinedef(Linedef* out, float x1, float y1, float x2, float y2, bool withAngle);

// Level file lines.
void Map_ParseLayer(const char* line);
void Map_ParseLinedef(const char* line);
void Map_ParseMessage(const char* line, FILE* file);
void Map_ParseMultitap(const char* line, FILE* file);
void Map_ParsePolygon(const char* line, FILE* file);
void Map_ParseTrigger(const char* line);
