// The first game's small questions: breakable triggers, who may hurt
// whom, times split for the displays, and what counts as on screen.
#include <gtest/gtest.h>

#include <string>

#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/script/script.h"
#include "render/render.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// Checks four read-only questions about game state by running tables of cases against
// G_TriggerIsBreakable, G_MayDamage, G_SplitTime and G_EntityOnScreen. Where entities are needed,
// a test first loads a small script that defines them, then takes copies of the resulting
// templates by name. Triggers, the camera and the sequence flag are globals that the tests write
// directly before asking.
class FirstQueriesTest : public EngineTest {
protected:
    // Adds the closing PLIXO_END, so callers pass only definitions. A failed ASSERT_TRUE leaves
    // just this helper, and the calling test runs on.
    static void ReadScript(const std::string& text) {
        WriteTextFile("script.txt", text + "PLIXO_END\n");
        ASSERT_TRUE(Script_Load("script.txt", SCRIPT_PLAIN));
    }

    // Returns a copy, so a test can move the entity without changing the template. The index is
    // used unchecked, so the name must already be defined by a loaded script.
    static Entity Instance(const char* name) {
        Entity e = entityTemplates[G_EntityIndex(name)];
        return e;
    }
};

TEST_F(FirstQueriesTest, WhichTriggersBreak) {
    struct Case {
        int32_t type;
        int32_t link;
        int32_t extra;
        float state;
        bool breakable;
    };
    // Paired rows change one field to show what decides: a window flips between link 3 and 2, a
    // layer between state 0 and 0.5, and a hologram breaks with link 0 or with extra 2.
    const Case cases[] = {
        {TRIGGER_WINDOW, 3, 0, 0.0f, false},   {TRIGGER_WINDOW, 2, 0, 0.0f, true},
        {TRIGGER_LAYER, 0, 0, 0.0f, false},    {TRIGGER_LAYER, 0, 0, 0.5f, true},
        {TRIGGER_GUIDE, 0, 0, 0.0f, false},    {TRIGGER_GUIDE, 0, 1, 0.0f, true},
        {TRIGGER_SIGN, 1, 0, 0.0f, false},     {TRIGGER_SIGN, 2, 0, 0.0f, true},
        {TRIGGER_HOLOGRAM, 1, 0, 0.0f, false}, {TRIGGER_HOLOGRAM, 0, 0, 0.0f, true},
        {TRIGGER_HOLOGRAM, 1, 2, 0.0f, true},  {TRIGGER_CLOCK, 0, 0, 0.0f, true},
        {TRIGGER_COUNTER, 0, 0, 0.0f, true},   {TRIGGER_UNLINKED_TERMINAL, 0, 0, 0.0f, true},
        {TRIGGER_ENVDAMAGE, 0, 0, 0.0f, true}, {TRIGGER_INFOCOMP, 0, 0, 0.0f, true},
        {TRIGGER_MONITOR, 0, 0, 0.0f, true},   {TRIGGER_SCREEN, 0, 0, 0.0f, true},
        {TRIGGER_TERMINAL, 0, 0, 0.0f, true},  {TRIGGER_TICKER, 0, 0, 0.0f, true},
        {TRIGGER_DOOR, 0, 0, 0.0f, false},     {TRIGGER_BREAKAWAY, 0, 0, 0.0f, false},
    };
    numMapTriggers = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " link " + std::to_string(c.link));
        // The same slot serves every case, so all four fields are written each time and nothing
        // carries over.
        Trigger& t = mapTriggers[0];
        t.type = c.type;
        t.link = c.link;
        t.extra = c.extra;
        t.state = c.state;
        EXPECT_EQ(G_TriggerIsBreakable(0), c.breakable);
    }
    // With one trigger in the map, -1 and 1 lie just outside the valid range on either side.
    EXPECT_FALSE(G_TriggerIsBreakable(-1));
    EXPECT_FALSE(G_TriggerIsBreakable(1));
}

TEST_F(FirstQueriesTest, WhoMayHurtWhom) {
    ReadScript(
        "ENTITY_START hero\nTHINK AI_USER 0 NONE 0\nSTAT TAKEDAMAGE_BLEED 1\nENTITY_END\n"
        "ENTITY_START grunt\nSTAT TAKEDAMAGE_BLEED 1\nENTITY_END\n"
        "ENTITY_START safe\nSTAT TAKEDAMAGE_UNBREAKABLE 1\nENTITY_END\n"
        "ENTITY_START robot\nSTAT TAKEDAMAGE_SURFACE 1\nENTITY_END\n"
        "ENTITY_START acid\nSTAT DAMAGE_ORGANIC 1\nENTITY_END\n"
        "ENTITY_START mine\nSTAT DAMAGE_NOT_PLAYER 1\nENTITY_END\n"
        "ENTITY_START bullet\nENTITY_END\n");
    struct Case {
        const char* attacker;
        const char* target;
        bool may;
    };
    // The filters come from the attacker: acid is refused by safe and robot, which lack the bleed
    // stat, while a bullet without stats may hurt even safe.
    const Case cases[] = {
        {"acid", "safe", false}, {"acid", "robot", false}, {"acid", "grunt", true}, {"acid", "hero", true},
        {"mine", "hero", false}, {"mine", "grunt", true},  {"bullet", "hero", true}, {"bullet", "safe", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attacker) + " -> " + c.target);
        EXPECT_EQ(G_MayDamage(Instance(c.attacker), Instance(c.target)), c.may);
    }
}

TEST_F(FirstQueriesTest, TimesSplitIntoHoursMinutesAndSeconds) {
    struct Case {
        int32_t ms;
        int32_t hours, minutes, seconds;
    };
    // The first row is 3725 s, giving 1, 2 and 5. Part seconds are dropped, and hours do not wrap
    // at 24.
    const Case cases[] = {
        {(3600 + 2 * 60 + 5) * 1000, 1, 2, 5},
        {999, 0, 0, 0},
        {59999, 0, 0, 59},
        {25 * 3600 * 1000, 25, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        // Starting from -1 exposes a part that is never written, since zero is a valid answer.
        int32_t parts[3] = {-1, -1, -1};
        G_SplitTime(parts, c.ms, true);
        EXPECT_EQ(parts[0], c.hours);
        EXPECT_EQ(parts[1], c.minutes);
        EXPECT_EQ(parts[2], c.seconds);
    }
}

TEST_F(FirstQueriesTest, WhatCountsAsOnScreen) {
    ReadScript(
        "ENTITY_START crate\nOFFSET SIZE 32 32\nENTITY_END\n"
        "ENTITY_START lamp\nOFFSET SIZE 32 32\nFLASHLIGHT 0 0 100 100 1 1 1\nENTITY_END\n"
        "ENTITY_START giant\nOFFSET SIZE 32 32\nSTAT AI_SIZE 2\nENTITY_END\n"
        "ENTITY_START small\nOFFSET SIZE 32 32\nSTAT AI_SIZE 1\nENTITY_END\n");
    struct Case {
        const char* name;
        float dx, dy;
        bool onScreen;
    };
    // The limit itself is already off screen: 700 for a crate, 800 for the lamp with its
    // flashlight, 750 at AI_SIZE 2. AI_SIZE 1 adds nothing.
    const Case cases[] = {
        {"crate", 699.0f, 0.0f, true},  {"crate", 700.0f, 0.0f, false}, {"crate", -699.0f, 0.0f, true},
        {"crate", 0.0f, 700.0f, false}, {"crate", 0.0f, -699.5f, true}, {"lamp", 799.0f, 0.0f, true},
        {"lamp", 800.0f, 0.0f, false},  {"giant", 749.0f, 0.0f, true},  {"giant", 750.0f, 0.0f, false},
        {"small", 700.0f, 0.0f, false},
    };
    // A camera away from the origin proves that distance is measured from it: a crate at x 1699 is
    // still visible.
    cameraX = 1000;
    cameraY = -200;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.dx) + "," + std::to_string(c.dy));
        Entity e = Instance(c.name);
        e.x = 1000.0f + c.dx;
        e.y = -200.0f + c.dy;
        EXPECT_EQ(G_EntityOnScreen(e), c.onScreen);
    }
    // A sequence shows everything.
    Entity far = Instance("crate");
    far.x = 99999.0f;
    seqActive = 1;
    EXPECT_TRUE(G_EntityOnScreen(far));
    // EXPECT_TRUE does not end the test on failure, so these globals are reset either way.
    seqActive = 0;
    cameraX = cameraY = 0;
}

}  // namespace
