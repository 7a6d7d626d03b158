// A first-game level saved and read again holds what it held: a message
// line without a word keeps its place, and so do the lines and messages
// after it; every demo level, entered in the editor as the menu enters it
// and saved unedited, is written back byte for byte.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/script/script.h"
#include "platform/text/text.h"
#include "tests/first/support/demo_game.h"
#include "tests/support/test_support.h"
#include "world/map.h"

using ::testing::HasSubstr;

namespace {

class FirstLevelResaveTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
        Cfg_Set("user_mapdir", 0, "maps/");
        std::filesystem::create_directories("maps");
    }

    static std::string ReadAndSave(const std::string& path, bool editor, const char* name) {
        Map_EmptyLevelTables(false);
        editActive = editor ? 1 : 0;
        EXPECT_TRUE(Script_Load(path.c_str(), SCRIPT_LEVEL));
        Map_Write(name);
        editActive = 0;
        return ReadTextFile(std::string("maps/") + name + ".map");
    }
};

TEST_F(FirstLevelResaveTest, MessageLinesWithoutAWordKeepTheirPlaces) {
    WriteTextFile("input.map",
                  "//PLIXO_START\n"
                  "MESSAGE\nMESSAGE_LINE\nMESSAGE_LINE Second\nMESSAGE_END\n"
                  "MESSAGE\nMESSAGE_END\n"
                  "MESSAGE\nMESSAGE_LINE Third\nMESSAGE_END\n"
                  "PLIXO_END\n");
    for (bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "editor" : "game");
        std::string first = ReadAndSave("input.map", editor, "first");
        EXPECT_THAT(first, HasSubstr("MESSAGE\nMESSAGE_LINE\nMESSAGE_LINE Second\nMESSAGE_END\n"
                                     "MESSAGE\nMESSAGE_END\n"
                                     "MESSAGE\nMESSAGE_LINE Third\nMESSAGE_END\n"));
        std::string second = ReadAndSave("maps/first.map", !editor, "second");
        EXPECT_EQ(second, first);
        ASSERT_EQ(numMapMessages, 3);
        EXPECT_EQ(mapMessages[0].count, 2);
        EXPECT_STREQ(mapMessages[0].texts[0], "");
        EXPECT_STREQ(mapMessages[0].texts[1], "Second");
        EXPECT_EQ(mapMessages[1].count, 0);
        EXPECT_STREQ(mapMessages[2].texts[0], "Third");
    }
}

// Nothing is lost, moved or added by an unedited save: a message that no
// information computer names would be dropped, so the demo names each.
using FirstDemoLevelResaveTest = EngineTest;

TEST_F(FirstDemoLevelResaveTest, EveryDemoLevelSavedUneditedIsWrittenBackByteForByte) {
    ASSERT_TRUE(LoadDemoGame());
    Edit_Init();
    const std::string folder = std::string(PLIXO_SOURCE_DIR) + "/content/data/script/maps/";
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
