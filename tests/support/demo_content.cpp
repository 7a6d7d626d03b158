/*
 * Brings the game's scripts and a level up for a test and reports a failed load as an assertion
 * result. LoadDemoLevel runs LoadDemoScripts itself, while StartDemoLevelOnNormal relies on an
 * earlier call to it. Both choose the player definition before the map load, and only the second
 * runs ticks.
 */
#include "tests/support/demo_content.h"

#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/game/game_test_support.h"
#include "tests/game/move_test_support.h"
#include "tests/support/test_support.h"
#include "world/map.h"

::testing::AssertionResult LoadDemoScripts() {
    AssembleRunFolder();
    Cfg_RegisterVariables();
    // The chapters' variables, which the sequences between levels set.
    Challenge_Init();
    GL_BuildRotationTable();
    GL_BuildTextureTable();
    if (!Script_Load("script/game/game.txt", SCRIPT_DATA)) {
        return ::testing::AssertionFailure() << "script/game/game.txt did not load";
    }
    Script_LoadGameScripts();
    G_InitTriggerTypes();
    return ::testing::AssertionSuccess();
}

const char* const kDemoTestBed = "Testbed";

::testing::AssertionResult LoadDemoLevel(const char* level) {
    ::testing::AssertionResult scripts = LoadDemoScripts();
    if (!scripts) {
        // Returned as it is, so the failure message survives.
        return scripts;
    }
    gamePlayerDef = G_EntityIndex(Cfg_GetString("user_player"));
    if (!Map_Load(level, false, false, true, false)) {
        return ::testing::AssertionFailure() << level << " did not load";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult StartDemoLevelOnNormal(const char* level) {
    gamePlayerDef = G_EntityIndex(Cfg_GetString("user_player"));
    Cfg_Set("user_skill", 1, "");
    if (!Map_Load(level, false, false, true, false)) {
        return ::testing::AssertionFailure() << level << " did not load";
    }
    sysStartRequest = 0;
    // The wait is capped at 100 ticks of 16, 1600 in all, so a level that never starts fails the
    // test instead of hanging it.
    for (int k = 0; k < 100 && gameLevelStartPending; k++) {
        RunWorldTick(16);
    }
    if (gameLevelStartPending) {
        return ::testing::AssertionFailure() << level << " did not start";
    }
    return ::testing::AssertionSuccess();
}

int CountWarningsBesideGlAndSound() {
    // A warning matching two of these pairs would be subtracted twice, so they must not overlap.
    // Seven warnings with one song and two textures among them leave 4.
    return CountAllWarnings() - CountWarnings("Snd_LoadMusic", "Unable to load song") -
           CountWarnings("GL_LoadImageFile", "Unable to create texture") -
           CountWarnings("GL_LoadSprite", "Sprite not found") -
           CountWarnings("Snd_SetSample", "Sample playback failed");
}
