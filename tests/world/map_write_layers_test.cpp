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

}  // namespace
