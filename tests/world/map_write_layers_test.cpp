// The LAYER lines both games' level writers write: a slot without a picture
// keeps its place, so the layers after it keep their numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/cfg/cfg.h"
#include "platform/script/script.h"
#include "platform/text/text.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/map_write.h"

namespace {

using MapWriteLayersTest = EngineTest;

TEST_F(MapWriteLayersTest, ASlotWithoutAPictureIsWrittenAndReadBackEmpty) {
    Cfg_RegisterVariables();
    const char* const names[] = {"", "sky", "", "city"};
    for (int32_t i = 0; i < 4; i++) {
        Str_Copy(mapLayerNames[i], names[i], sizeof(mapLayerNames[i]));
        mapLayers[i] = MapLayer{};
        mapLayers[i].parallax = 10 * (i + 1);
        mapLayers[i].offset = i;
        mapLayers[i].mode = i == 1 ? 1 : 0;
    }
    numMapLayers = 4;
    FILE* file = fopen("layers.map", "w");
    ASSERT_NE(file, nullptr);
    fputs("//PLIXO_START\n", file);
    Map_WriteLayers(file);
    fputs("PLIXO_END\n", file);
    fclose(file);
    EXPECT_EQ(ReadTextFile("layers.map"),
              "//PLIXO_START\n"
              "LAYER 10 0 0 0 NULL 0\n"
              "LAYER 20 1 0 0 sky 1\n"
              "LAYER 30 2 0 0 NULL 0\n"
              "LAYER 40 3 0 0 city 3\n"
              "PLIXO_END\n");

    for (int32_t i = 0; i < MAP_MAX_LAYERS; i++) {
        mapLayerNames[i][0] = 0;
    }
    numMapLayers = 0;
    ASSERT_TRUE(Script_Load("layers.map", SCRIPT_LEVEL));
    ASSERT_EQ(numMapLayers, 4);
    for (int32_t i = 0; i < 4; i++) {
        EXPECT_STREQ(mapLayerNames[i], names[i]) << i;
        EXPECT_EQ(mapLayers[i].parallax, 10 * (i + 1)) << i;
    }
    EXPECT_EQ(ReadLog().find("WARNING"), std::string::npos) << ReadLog();
}

// A layer whose picture was refused (a name that leaves the layer folder)
// keeps its place with no picture, the last one too, and is written as
// read: it reads back the same, refused again.
TEST_F(MapWriteLayersTest, ALayerWhosePictureWasRefusedKeepsItsPlace) {
    Cfg_RegisterVariables();
    const char* const read =
        "//PLIXO_START\n"
        "LAYER 10 0 0 0 ../outside 0\n"
        "LAYER 20 1 0 0 sky 1\n"
        "LAYER 30 2 0 0 ../../secret 0\n"
        "PLIXO_END\n";
    WriteTextFile("refused.map", read);
    Map_ForgetKeptLines();
    ASSERT_TRUE(Script_Load("refused.map", SCRIPT_LEVEL));
    for (const char* name : {"once.map", "twice.map"}) {
        ASSERT_EQ(numMapLayers, 3);
        EXPECT_STREQ(mapLayerNames[0], "");
        EXPECT_STREQ(mapLayerNames[2], "");
        FILE* file = fopen(name, "w");
        ASSERT_NE(file, nullptr);
        fputs("//PLIXO_START\n", file);
        Map_BeginKeptWrite();
        Map_WriteLayers(file);
        fputs("PLIXO_END\n", file);
        fclose(file);
        EXPECT_EQ(ReadTextFile(name), read) << name;
        for (int32_t i = 0; i < MAP_MAX_LAYERS; i++) {
            mapLayerNames[i][0] = 0;
        }
        numMapLayers = 0;
        Map_ForgetKeptLines();
        ASSERT_TRUE(Script_Load(name, SCRIPT_LEVEL));
    }
}

TEST_F(MapWriteLayersTest, NoLayersWriteNothing) {
    for (int32_t i = 0; i < MAP_MAX_LAYERS; i++) {
        mapLayerNames[i][0] = 0;
    }
    FILE* file = fopen("none.map", "w");
    ASSERT_NE(file, nullptr);
    Map_WriteLayers(file);
    fclose(file);
    EXPECT_EQ(ReadTextFile("none.map"), "");
}

// A multitap block is read back by the game that wrote it: its links up to a
// count held within the record, a link of no class left out, and the
// game's own block end word.
TEST_F(MapWriteLayersTest, AMultitapBlockEndsWithTheGamesWordAndKeepsItsLinks) {
    Multitap m = {};
    m.kinds[0] = LNK_TRIGGER;
    m.targets[0] = 3;
    m.kinds[1] = LNK_NONE;
    m.targets[1] = 9;
    m.kinds[2] = LNK_ENTITY;
    m.targets[2] = 7;
    const std::string body = "MULTITAP\nLINK 3 LNK_TRIGGER\nLINK 7 LNK_ENTITY\n";
    const struct {
        int32_t count;
        std::string text;
    } cases[] = {
        {3, body},
        {MAP_MULTITAP_TARGETS + 50, body},
        {-4, "MULTITAP\n"},
    };
    for (const auto& c : cases) {
        m.count = c.count;
        FILE* file = fopen("multitap.map", "w");
        ASSERT_NE(file, nullptr);
        Map_WriteMultitap(file, 0, m);
        fclose(file);
        EXPECT_EQ(ReadTextFile("multitap.map"), c.text + MAP_BLOCK_END_MULTITAP + "\n") << c.count;
    }
}

}  // namespace
