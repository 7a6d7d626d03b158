// Helpers shared by the world tests: a small game (definitions, floor
// styles, themes, textures and trigger types) and loading a level as the
// level loader does.
#pragma once

#include <string>

// Reads tests/world/fixtures/world.txt and builds the trigger types from it.
void LoadTestWorld();
// Reads a level file, then takes the level values from its configuration
// lines as the level loader does.
bool LoadTestLevel(const std::string& path);
// The path of a fixture of tests/world/fixtures.
std::string WorldFixture(const std::string& name);
