// A level of either game written into the level folder, loaded as a game
// loads it or entered in the editor as F6 enters it, and saved from there:
// the demo's game scripts read and the editor set up first.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/text/text.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#if PLIXO_GAME == 1
#include "tests/first/support/demo_game.h"
#else
#include "tests/support/demo_content.h"
#endif

class LevelEditFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
#if PLIXO_GAME == 1
        ASSERT_TRUE(LoadDemoGame());
#else
        ASSERT_TRUE(LoadDemoScripts());
        gamePlayerDef = G_EntityIndex(Cfg_GetString("user_player"));
#endif
        Edit_Init();
    }

    void TearDown() override {
        editActive = 0;
        EngineTest::TearDown();
    }

    static std::string LevelPath(const char* level) {
        return std::string(Cfg_GetString("user_mapdir")) + level + ".map";
    }

    // The level entered in the editor as F6 enters it.
    static void EnterEditor(const char* level) {
        Str_Copy(mapName, level, sizeof(mapName));
        GUI_StartDeveloperMode();
    }

    static bool LoadInGame(const char* level) {
        editActive = 0;
#if PLIXO_GAME == 1
        return Map_Load(level, false, false, true);
#else
        return Map_Load(level, false, false, true, false);
#endif
    }
};

// The text with `added` put before the first `at`, or in its place.
inline std::string Added(std::string text, const std::string& at, const std::string& added, bool replace) {
    size_t where = text.find(at);
    if (where == std::string::npos) {
        ADD_FAILURE() << "no " << at;
        return text;
    }
    text.replace(where, replace ? at.size() : 0, added);
    return text;
}

// Log lines that hold the text.
inline int LogLinesWith(const std::string& text) {
    int count = 0;
    for (const std::string& line : ReadLogLines()) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}
