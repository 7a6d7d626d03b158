// Short lines of an entity definition block, for the loader tests of both
// games: each after a good line of its keyword, with what must stay of the
// good line once the short one is dropped.
#pragma once

#include <gtest/gtest.h>

#include "game/entity.h"

struct ShortBlockLine {
    const char* good;
    const char* shortLine;
    const char* warning;
    void (*check)(const EntityDef& d, const Entity& t);
};

// The lines both games read with the same reader.
inline const ShortBlockLine kSharedShortBlockLines[] = {
    // Without its speed the move type is taken and the speed kept.
    {"MOVETYPE WALK 2\n", "MOVETYPE FLY\n", "Incomplete entity command [value: MOVETYPE]",
     [](const EntityDef&, const Entity& t) {
         EXPECT_EQ(t.moveType, MOVE_FLY);
         EXPECT_FLOAT_EQ(t.speed, 2.0f);
     }},
    {"MOVETYPE WALK 2\n", "MOVETYPE\n", "Incomplete entity command [value: MOVETYPE]",
     [](const EntityDef&, const Entity& t) {
         EXPECT_EQ(t.moveType, MOVE_WALK);
         EXPECT_FLOAT_EQ(t.speed, 2.0f);
     }},
    {"DESCRIBE Lamp\n", "DESCRIBE\n", "Incomplete entity command [value: DESCRIBE]",
     [](const EntityDef& d, const Entity&) { EXPECT_STREQ(d.description, "Lamp"); }},
};
