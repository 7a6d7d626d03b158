// Every demo level of the game, entered in the editor as the menu enters
// it and saved unedited, is written back byte for byte: nothing is lost,
// moved or added by a save (a message no information computer names
// would be dropped, so the demo names each).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/text/text.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#if PLIXO_GAME == 1
#include "tests/first/support/demo_game.h"
#else
#include "tests/support/demo_content.h"
#endif

namespace {

using DemoLevelResaveTest = EngineTest;

TEST_F(DemoLevelResaveTest, EveryDemoLevelSavedUneditedIsWrittenBackByteForByte) {
#if PLIXO_GAME == 1
    ASSERT_TRUE(LoadDemoGame());
    const std::string folder = std::string(testSourceDir) + "/content/data/script/maps/";
#else
    ASSERT_TRUE(LoadDemoScripts());
    const std::string folder = std::string(testSourceDir) + "/content/plixo2/script/maps/";
#endif
    Edit_Init();
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".map") {
            levels.push_back(entry.path().stem().string());
        }
    }
    std::sort(levels.begin(), levels.end());
    ASSERT_GE(levels.size(), 3u);
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        Str_Copy(mapName, level.c_str(), sizeof(mapName));
        GUI_StartDeveloperMode();
        ASSERT_EQ(editActive, 1);
        ASSERT_TRUE(Edit_SaveMap(false));
        EXPECT_EQ(ReadTextFile(std::string(Cfg_GetString("user_mapdir")) + level + ".map"),
                  ReadTextFile(folder + level + ".map"));
    }
    editActive = 0;
}

}  // namespace
