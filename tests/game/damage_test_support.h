// A fixture for the damage, death and blast tests: a running world clock,
// definitions read from script text and entities placed by name.
#pragma once

#include <cstdint>
#include <string>

#include "game/entity.h"
#include "tests/support/test_support.h"

class DamageFixture : public EngineTest {
protected:
    void SetUp() override;
    // Reads ENTITY blocks (without the closing PLIXO_END); returns the
    // index of the first definition read.
    int32_t LoadDefs(const std::string& blocks);
    // Appends an instance of a definition at a point; returns its index.
    int32_t Place(const char* name, float x, float y);
    // Makes player 1 an instance of a definition at a point.
    void MakePlayer(int32_t player, const char* name, float x, float y);
    // Number of live entities of a definition.
    int CountOf(const char* name);
    // Log lines equal to the text.
    int LogCount(const std::string& line);
};
