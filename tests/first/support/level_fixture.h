// A first-game level test: the variables, the trigger types, the built-in
// textures of the map build with their picture sizes, a few definitions,
// and levels written into the level folder and loaded as a game loads
// them.
#pragma once

#include <cstdint>
#include <string>

#include "tests/support/test_support.h"

// A definition of that think kind and move type whose template is width
// wide and high.
int32_t DefineEntity(const char* name, int32_t think, int32_t moveType, float width);

class FirstLevelTest : public EngineTest {
protected:
    void SetUp() override;

    // A texture slot of that name with a picture of that size.
    static int32_t Texture(const char* name, int32_t width, int32_t height);
    static int32_t Define(const char* name, int32_t think, int32_t moveType, float width) {
        return DefineEntity(name, think, moveType, width);
    }
    // Writes "maps/<name>.map" with the lines and an end marker.
    static void WriteLevel(const std::string& name, const std::string& lines);
    // Writes and loads a new game's level of those lines.
    static bool LoadLevel(const std::string& lines);
    // Reads the lines into the tables without loading (no clear, no build).
    static void ReadLines(const std::string& lines);
    // Index of the trigger object of trigger t, or -1.
    static int32_t ObjectOf(int32_t t);
};
