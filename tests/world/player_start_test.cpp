// A level whose player starts over nothing (beside its floor, with no lines
// at all, far outside) loads once with one warning: the fall-out waits
// until the player has stood on something.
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

}  // namespace
