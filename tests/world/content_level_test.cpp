// The demo's floor styles, themes and levels read cleanly, and the levels
// are kept in the form the editor writes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/game/game_test_support.h"
#include "tests/support/demo_content.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class ContentLevelTest : public EngineTest {};

TEST_F(ContentLevelTest, DemoLevelReadsCleanlyAndWritesBackUnchanged) {
    std::string data = std::string(testSourceDir) + "/content/plixo2/";
    ASSERT_TRUE(LoadDemoScripts());
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();

    EXPECT_EQ(numFloorStyles, 4);
    EXPECT_EQ(floorStyles[0].edgeLine, 1);
    EXPECT_EQ(floorStyles[2].passThrough, 1);
    EXPECT_EQ(G_ThemeIndex("BASE"), 0);
    EXPECT_EQ(themes[G_ThemeIndex("storm")].environment, ENV_RAIN_HEAVY);
    EXPECT_EQ(numDrugTripThemes, 1);

    // The test bed, which holds one of nearly everything.
    editActive = 1;
    ASSERT_TRUE(LoadTestLevel(data + "script/maps/Testbed.map"));
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
    EXPECT_GT(numMapMessages, 0);
    EXPECT_GT(numMapLayers, 0);
    EXPECT_GT(numMapLinedefs, 0);
    EXPECT_GT(numMapPolygons, 0);
    EXPECT_GT(numMapMultitaps, 0);
    EXPECT_GT(numMapTriggers, 0);
    EXPECT_GT(numEntities, 0);
    EXPECT_EQ(players[1].def, G_EntityIndex("player2"));

    Cfg_Set("user_mapdir", 0, "maps/");
    WriteTextFile("maps/.keep", "");
    ASSERT_TRUE(Map_Write("Testbed"));
    EXPECT_EQ(ReadTextFile("maps/Testbed.map"), ReadTextFile(data + "script/maps/Testbed.map"));

    // The second level, too.
    Map_Clear(true, false, false);
    ASSERT_TRUE(LoadTestLevel(data + "script/maps/Level_2.map"));
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
    EXPECT_GT(numEntities, 0);
    ASSERT_TRUE(Map_Write("Level_2"));
    EXPECT_EQ(ReadTextFile("maps/Level_2.map"), ReadTextFile(data + "script/maps/Level_2.map"));
}

// The single-player level list of the new-game page, in order.
std::vector<std::string> SinglePlayerLevels(const std::string& data) {
    std::ifstream file(data + "script/gui/gui_levels.txt");
    std::vector<std::string> levels;
    std::string line;
    bool inList = false;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (first == "GUILIST") {
            inList = second == "0";
        } else if (first == "END") {
            inList = false;
        } else if (inList && !first.empty()) {
            levels.push_back(first);
        }
    }
    return levels;
}

// The game a player meets: the levels of the list, each in the form the
// editor writes, read without a warning, each leading to the next through a
// sequence that loads the next level, the last to the end sequence, which
// goes back to the title and loads no level.
TEST_F(ContentLevelTest, TheLevelListChainsItsLevelsToTheEndSequence) {
    std::string data = std::string(testSourceDir) + "/content/plixo2/";
    ASSERT_TRUE(LoadDemoScripts());
    std::vector<std::string> levels = SinglePlayerLevels(data);
    ASSERT_GE(levels.size(), 2u);
    EXPECT_EQ(levels[0], "Level_1");
    Cfg_Set("user_mapdir", 0, "maps/");
    WriteTextFile("maps/.keep", "");
    editActive = 1;
    for (size_t i = 0; i < levels.size(); i++) {
        const std::string& level = levels[i];
        Map_Clear(true, false, false);
        ASSERT_TRUE(LoadTestLevel(data + "script/maps/" + level + ".map")) << level;
        EXPECT_EQ(CountAllWarnings(), 0) << level << "\n" << ReadLog();
        std::string next = Cfg_GetString("map_nextmap");
        std::string sequence = Cfg_GetString("map_sequence");
        ASSERT_TRUE(Map_Write(level.c_str())) << level;
        EXPECT_EQ(ReadTextFile("maps/" + level + ".map"), ReadTextFile(data + "script/maps/" + level + ".map"))
            << level;

        std::string script = ReadTextFile(data + "script/sequences/" + sequence + ".txt");
        ASSERT_FALSE(script.empty()) << level << " names the sequence " << sequence;
        bool last = i + 1 == levels.size();
        if (!last) {
            EXPECT_EQ(next, levels[i + 1]) << level;
            EXPECT_NE(script.find("SEQUENCE TIMER 20000 MAP"), std::string::npos) << sequence;
        } else {
            EXPECT_EQ(sequence, "end") << level;
            EXPECT_EQ(script.find(" MAP"), std::string::npos) << sequence;
            EXPECT_NE(script.find("SEQUENCE TIMER 40000 SEQ start"), std::string::npos) << sequence;
        }
    }
}

// A layer moves at a tenth of its parallax times the camera's speed: the
// street itself moves at 10. Background layers lie behind the street, so
// they move slower, and each one nearer than the one before it at least as
// fast, or the depth would read backwards.
TEST_F(ContentLevelTest, DemoLayersMoveSlowerTheFartherTheyLie) {
    std::string data = std::string(testSourceDir) + "/content/plixo2/";
    ASSERT_TRUE(LoadDemoScripts());
    editActive = 1;
    ASSERT_TRUE(LoadTestLevel(data + "script/maps/Level_1.map"));
    ASSERT_GT(numMapLayers, 0);
    int32_t previous = 0;
    for (int32_t i = 0; i < numMapLayers && i < 3; i++) {
        if (mapLayers[i].mode == 3) {
            continue;
        }
        EXPECT_GE(mapLayers[i].parallax, 0) << mapLayerNames[i];
        EXPECT_LT(mapLayers[i].parallax, 10) << mapLayerNames[i];
        EXPECT_GE(mapLayers[i].parallax, previous) << mapLayerNames[i] << " lies in front of the layer before it";
        previous = mapLayers[i].parallax;
    }
}

}  // namespace
