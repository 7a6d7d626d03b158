// A first-game level saved and read again holds what it held: a message
// line without a word keeps its place, and so do the lines and messages
// after it.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/script/script.h"
#include "tests/support/test_support.h"
#include "world/map.h"

using ::testing::HasSubstr;

namespace {

// Loads a level script into the global map tables, writes them out with Map_Write and returns the
// saved text. The test makes this trip twice, feeding the first output into the second, then
// compares both texts and the tables left by the last load.
class FirstLevelResaveTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
        // ReadAndSave reads its result back from this same folder, so the two must agree.
        Cfg_Set("user_mapdir", 0, "maps/");
        std::filesystem::create_directories("maps");
    }

    static std::string ReadAndSave(const std::string& path, bool editor, const char* name) {
        // Emptied first, so that the saved text comes from this load alone.
        Map_EmptyLevelTables(false);
        editActive = editor ? 1 : 0;
        // EXPECT, because a fatal ASSERT cannot be used in a function that returns a string.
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
        // The mode is flipped, so a file saved by the game is read by the editor and the reverse.
        std::string second = ReadAndSave("maps/first.map", !editor, "second");
        EXPECT_EQ(second, first);
        // Fatal, since the checks below index the messages.
        ASSERT_EQ(numMapMessages, 3);
        EXPECT_EQ(mapMessages[0].count, 2);
        EXPECT_STREQ(mapMessages[0].texts[0], "");
        EXPECT_STREQ(mapMessages[0].texts[1], "Second");
        // The message without lines still takes index 1, which leaves "Third" at index 2.
        EXPECT_EQ(mapMessages[1].count, 0);
        EXPECT_STREQ(mapMessages[2].texts[0], "Third");
    }
}

}  // namespace
