// The first game's demo level as the game builds it: its themes, the
// machines of its first stretch and a clean log.
#include <gmock/gmock.h>

#include <string>

#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstLevelContentTest : public EngineTest {};

TEST_F(FirstLevelContentTest, TheFirstLevelBuildsItsMachines) {
    AssembleRunFolder();
    Cfg_RegisterVariables();
    ASSERT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA));
    Script_LoadGameScripts();
    GL_BuildTextureTable();
    G_InitTriggerTypes();

    // The weathers of the themes, and a theme for the overdose.
    ASSERT_EQ(numThemes, 4);
    const int32_t environments[4] = {ENV_RAIN, ENV_NONE, ENV_SNOW, ENV_UNDERWATER};
    for (int32_t i = 0; i < 4; i++) {
        EXPECT_EQ(themes[i].environment, environments[i]) << themes[i].name;
    }
    ASSERT_EQ(numDrugTripThemes, 1);
    EXPECT_STREQ(drugTripThemes[0].name, "_trip");

    ASSERT_TRUE(Map_Load(Cfg_GetString("map_nextmap"), false, false, true));
    EXPECT_STREQ(G_CurrentTheme().name, "outside");
    EXPECT_STREQ(Cfg_GetString("map_sequence"), "intermission");
    bool kinds[4] = {};
    bool slope = false;
    for (int32_t i = 0; i < numMapLinedefs; i++) {
        kinds[mapLinedefKinds[i] & 3] = true;
        slope = slope || mapLinedefs[i].slope != 0.0f;
    }
    EXPECT_TRUE(kinds[LINEDEF_CEIL] && kinds[LINEDEF_MFLOOR] && kinds[LINEDEF_MCEIL] && slope);

    // Two leaves of one door, held shut until the switch's multitap opens
    // them; a lift waiting at the top of its shaft; a teleport up to its
    // receiver; a brick on the floor; water and a gas cloud in the flooded
    // cellar.
    auto type = [](int32_t t) { return mapTriggers[t].type; };
    EXPECT_EQ(type(2), TRIGGER_DOOR);
    EXPECT_EQ(mapTriggers[2].linkClass, -6);
    EXPECT_EQ(mapTriggers[3].linkClass, -6);
    EXPECT_EQ(mapTriggerObjects[mapTriggers[3].object].state, 5);
    ASSERT_EQ(type(6), TRIGGER_ELEVATOR);
    EXPECT_FLOAT_EQ(mapLinedefs[mapTriggerObjects[mapTriggers[6].object].firstLinedef].y1, 100.0f);
    ASSERT_EQ(type(8), TRIGGER_TELEPORT);
    int32_t receiver = G_TriggerLinkTarget(mapTriggers[8].link);
    ASSERT_EQ(type(receiver), TRIGGER_TELEPORT);
    EXPECT_EQ(mapTriggers[receiver].link, 0);
    ASSERT_EQ(type(10), TRIGGER_BRICK);
    EXPECT_EQ(Map_BrickGrounded(mapTriggers[10]), 1);
    ASSERT_EQ(numMapLiquidTriggers, 2);
    EXPECT_EQ(type(mapLiquidTriggers[0]), TRIGGER_WATER);
    EXPECT_EQ(type(mapLiquidTriggers[1]), TRIGGER_GAS);
    EXPECT_EQ(numMapLayers, 2);
    // Without a window or sound the pictures and streams cannot start here
    // (the program's own run checks those); the level names nothing that
    // its game lacks.
    std::string log = ReadLog();
    for (const char* reporter : {"[G_", "[Map_", "[GL_GetTexture]", "[Snd_GetSample]"}) {
        EXPECT_THAT(log, Not(HasSubstr(std::string("**WARNING ") + reporter))) << log;
    }
}

}  // namespace
