// Levels that once changed from one save to the next (found by fuzzing the
// level reader and writer): each fixture resave_*.map, read in a game or
// in the editor and saved, reads back in the other mode to the same file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

class LevelResave : public EngineTest {
protected:
    // A fresh engine with the demo game's definitions, which the fixtures
    // name, and the level read in one mode and saved as maps/<name>.map.
    std::string ReadAndSave(const std::string& path, bool editor, const std::string& name) {
        ResetEngineState();
        snprintf(sysDataDir, sizeof(sysDataDir), "%s/content/plixo2/", testSourceDir);
        Cfg_RegisterVariables();
        GL_BuildRotationTable();
        EXPECT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA_ONLY));
        Script_LoadGameScripts();
        G_InitTriggerTypes();
        editActive = editor ? 1 : 0;
        Script_Load(path.c_str(), SCRIPT_PLAIN);
        Map_TakeLevelValues();
        Cfg_Set("user_mapdir", 0, "maps/");
        EXPECT_TRUE(Map_Write(name.c_str()));
        return ReadTextFile("maps/" + name + ".map");
    }
};

TEST_F(LevelResave, FoundLevelsSettleAfterOneSave) {
    WriteTextFile("maps/.keep", "");
    std::vector<std::string> fixtures;
    for (const auto& entry : std::filesystem::directory_iterator(WorldFixture(""))) {
        std::string name = entry.path().filename().string();
        if (name.rfind("resave_", 0) == 0) {
            fixtures.push_back(entry.path().string());
        }
    }
    std::sort(fixtures.begin(), fixtures.end());
    ASSERT_FALSE(fixtures.empty());
    for (const std::string& fixture : fixtures) {
        for (bool editor : {false, true}) {
            std::string first = ReadAndSave(fixture, editor, "first");
            std::string second = ReadAndSave("maps/first.map", !editor, "second");
            EXPECT_EQ(first, second) << fixture << (editor ? " read in the editor" : " read in a game");
        }
    }
}

}  // namespace
