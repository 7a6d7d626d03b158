// Every variable a level file may set comes back when the level is saved,
// in both games: the settings each writer writes, the first game's further
// switches once a level sets them, and the progress lines a level passes
// on, written as the file gave them, each line of them.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/script/script.h"
#include "tests/support/test_support.h"
#include "world/map.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class LevelVariablesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
#if PLIXO_GAME == 2  // the sequel's challenges, from its demo's texts, name its progress variables
        AssembleRunFolder();
        Challenge_Init();
#endif
        Cfg_Set("user_mapdir", 0, "maps/");
        std::filesystem::create_directories("maps");
    }

    // The level read as a level file, then written under another name.
    static std::string ReadAndSave(const std::string& name, const std::string& as) {
        Map_Clear(true, false, false);
        EXPECT_TRUE(Script_Load(("maps/" + name + ".map").c_str(), SCRIPT_LEVEL));
        EXPECT_TRUE(Map_Write(as.c_str()));
        return ReadTextFile("maps/" + as + ".map");
    }

    static size_t Count(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            n++;
        }
        return n;
    }
};

TEST_F(LevelVariablesTest, EveryVariableALevelMaySetSurvivesASave) {
    // What the writer writes of a level that sets nothing, and what it
    // leaves out there: those are set to 1 in the level read.
    Map_Clear(true, false, false);
    ASSERT_TRUE(Map_Write("base"));
    std::string level = ReadTextFile("maps/base.map");
    std::string set;
    for (const char* name : {MAP_LEVEL_VARIABLES}) {
        if (level.find(std::string("CVAR ") + name + " ") == std::string::npos) {
            set += std::string("CVAR ") + name + " 1\n";
        }
    }
    // A progress variable the level passes on, named twice.
    set += "CVAR _x_cp3 1\nCVAR _x_cp3 2\n";
    size_t end = level.find("PLIXO_END");
    ASSERT_NE(end, std::string::npos);
    level.insert(end, set);
    WriteTextFile("maps/set.map", level);

    std::string saved = ReadAndSave("set", "saved");
    for (const char* name : {MAP_LEVEL_VARIABLES}) {
        EXPECT_EQ(Count(saved, std::string("CVAR ") + name + " "), 1u) << name << "\n" << saved;
    }
    // Both lines of the progress variable come back, in their order.
    EXPECT_THAT(saved, HasSubstr("CVAR _x_cp3 1\nCVAR _x_cp3 2\n"));
    EXPECT_EQ(Count(saved, "_x_cp3"), 2u) << saved;
    // Read and saved again, nothing changes.
    EXPECT_EQ(ReadAndSave("saved", "again"), saved);

    // The map clear forgets the level's lines.
    Map_Clear(true, false, false);
    ASSERT_TRUE(Map_Write("cleared"));
    EXPECT_EQ(ReadTextFile("maps/cleared.map"), ReadTextFile("maps/base.map"));
}

}  // namespace
