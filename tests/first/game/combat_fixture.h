// A first-game combat test: definitions read from script text, a player
// standing at the origin with the camera on it, clocks well past their
// start, and entities placed from their templates.
#pragma once

#include <cstdint>
#include <string>

#include "game/entity.h"
#include "tests/support/test_support.h"

class FirstCombatTest : public EngineTest {
protected:
    void SetUp() override;

    // Reads ENTITY_START blocks and other game-script lines.
    static void ReadScript(const std::string& text);
    // Defines name from the lines of its block; its index.
    static int32_t Define(const std::string& name, const std::string& body);
    // Appends an entity of the definition at (x, y); its index.
    static int32_t Place(int32_t def, float x, float y);
    // All three clocks.
    static void SetClocks(uint32_t ms);
};
