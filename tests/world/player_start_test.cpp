// A level whose player starts over nothing (beside its floor, with no lines
// at all, far outside) loads once with one warning: the fall-out waits
// until the player has stood on something. What a player standing at the
// start of a level sets off: an always trigger there passes to a theme, a
// field fires its multitap, and an always trigger linked to a multitap is
// a relay that touch does not fire, whatever trigger its number names.
#include <gtest/gtest.h>

#include <string>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "tests/game/game_test_support.h"
#include "tests/game/move_test_support.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class PlayerStartTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadTestWorld();
        gamePlayerDef = G_EntityIndex("hero");
        Cfg_Set("user_mapdir", 0, "maps/");
    }

    static int LogLinesWith(const std::string& text) {
        int n = 0;
        for (const std::string& line : ReadLogLines()) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

TEST_F(PlayerStartTest, AStartOverNothingLoadsOnceWithOneWarning) {
    struct Case {
        const char* name;
        const char* lines;
        bool overNothing;
    } cases[] = {
        {"beside", "LINEDEF 0 0 1000 0 0 ground\nENTITY_SET hero 2000 100 0 0 0\n", true},
        {"nolines", "ENTITY_SET hero 100 100 0 0 0\n", true},
        {"faraway", "LINEDEF 0 0 1000 0 0 ground\nENTITY_SET hero -100000000 100 0 0 0\n", true},
        {"onfloor", "LINEDEF 0 0 1000 0 0 ground\nENTITY_SET hero 100 100 0 0 0\n", false},
    };
    int warnings = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTextFile(std::string("maps/") + c.name + ".map",
                      std::string("//PLIXO_START\nCVAR map_scheme BASE\nCVAR snd_song off\n") + c.lines +
                          "PLIXO_END\n");
        ASSERT_TRUE(Map_Load(c.name, false, false, true, false));
        players[0].health = 100;
        // Five seconds of falling.
        for (int k = 0; k < 300; k++) {
            RunWorldTick(16);
        }
        EXPECT_EQ(LogLinesWith(std::string("\t- Loading level ") + c.name), 1) << ReadLog();
        warnings += c.overNothing ? 1 : 0;
        EXPECT_EQ(LogLinesWith("Player start over nothing"), warnings);
    }
    EXPECT_EQ(LogLinesWith("Player start below the level"), 0);
}

TEST_F(PlayerStartTest, WhatAnAlwaysOrFieldTriggerAtTheStartSetsOff) {
    // Each level has a multitap passing to its theme trigger "rainy", far
    // off (a multitap names triggers by index, a trigger its link by
    // number, one more); a box around the player's start links to the
    // theme or to multitap 1. A multitap's number is no trigger's: the
    // first two levels differ only in whether trigger 0, the one link 1
    // would name, is the theme.
    const char* theme = "TRIGGER 2000 200 2100 -50 0 theme rainy NONE 0\n";
    const char* filler = "TRIGGER 2200 200 2300 -50 0 area NULL NONE 0\n";
    struct Case {
        const char* name;
        std::string lines;
        bool rains;
    } cases[] = {
        {"mtap_number_is_the_theme", std::string(theme) + "MULTITAP\nLINK 0 LNK_TRIGGER\nEND\n" +
                                         "TRIGGER 0 200 300 -50 1 always NULL LNK_MTAP 0\n",
         false},
        {"mtap_number_is_another", std::string(filler) + theme + "MULTITAP\nLINK 1 LNK_TRIGGER\nEND\n" +
                                       "TRIGGER 0 200 300 -50 1 always NULL LNK_MTAP 0\n",
         false},
        {"always_to_the_theme", std::string(theme) + "TRIGGER 0 200 300 -50 1 always NULL LNK_TRIGGER 0\n", true},
        {"field_to_the_mtap", std::string(theme) + "MULTITAP\nLINK 0 LNK_TRIGGER\nEND\n" +
                                  "TRIGGER 0 200 300 -50 1 field NULL LNK_MTAP 0\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTextFile(std::string("maps/") + c.name + ".map",
                      "//PLIXO_START\nCVAR map_scheme BASE\nCVAR snd_song off\nLINEDEF 0 0 3000 0 0 ground\n" +
                          c.lines + "ENTITY_SET hero 100 0 0 0 0\nPLIXO_END\n");
        ASSERT_TRUE(Map_Load(c.name, false, false, true, false));
        players[0].health = 100;
        ASSERT_EQ(themeCurrent, G_ThemeIndex("BASE"));
        for (int k = 0; k < 60; k++) {
            RunWorldTick(16);
        }
        EXPECT_EQ(themeCurrent, G_ThemeIndex(c.rains ? "rainy" : "BASE"));
    }
}

}  // namespace
