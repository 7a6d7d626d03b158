// Helpers shared by the world tests: a small game (definitions, floor
// styles, themes, textures and trigger types) and loading a level as the
// level loader does.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Reads tests/world/fixtures/world.txt and builds the trigger types from it.
void LoadTestWorld();
// The same on variables already registered.
void LoadTestWorldScripts();
// Reads a level file, then takes the level values from its configuration
// lines as the level loader does.
bool LoadTestLevel(const std::string& path);
// The path of a fixture of tests/world/fixtures.
std::string WorldFixture(const std::string& name);

// Small levels made in place, for the map build tests.
// Appends a linedef of the kind and floor style; returns its index.
int32_t AddTestLinedef(float x1, float y1, float x2, float y2, int32_t kind, int32_t style);
// Appends a trigger of the type with the box and numbers, its value
// resolved as the reader does; returns its index.
int32_t AddTestTrigger(int32_t type, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t link,
                       int32_t extra, const char* value = "NULL");
// Appends a polygon of the points (pairs of x and y); returns its index.
int32_t AddTestPolygon(int32_t texture, std::initializer_list<float> points, int32_t anchor = -1);
// Registers a texture and gives it a picture size; returns its slot.
int32_t SetTestTexture(const char* name, int32_t width, int32_t height);
