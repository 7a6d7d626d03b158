// A level that cannot be loaded, from each way the demo starts one: the
// player lands on the title, or stays in the menu, and the screen says
// which level and why for the notice's whole time, however long the title
// took to load.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/frontend/gui_test_support.h"
#include "tests/frontend/missing_level_frames.h"
#include "tests/support/demo_content.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/save.h"

namespace {

const char kTitleLine[] = "\t-  Loading sequence start";

class MissingLevelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadDemoScripts());
        for (const char* script : {"script/gui/gui_menu.txt", "script/gui/gui_sequences.txt"}) {
            Script_Load(script, SCRIPT_DATA);
        }
        gamePlayerDef = G_EntityIndex(Cfg_GetString("user_player"));
        DrawRecorder::Install();
        sysBooting = 0;
        sysRealClock = 100000;
        sysChallengesOn = 1;
    }

    static std::string Folder() { return Cfg_GetString("user_mapdir"); }

    // A level of that name, a copy of the demo's first, and a game begun
    // on it.
    static void PlayCopy(const char* name) {
        WriteTextFile(Folder() + name + ".map", ReadTextFile(Folder() + "Level_1.map"));
        Cfg_Set("map_nextmap", 0, name);
        GUI_StartNewGame(1, false, false, true);
        ASSERT_STREQ(mapName, name);
        NoticeTick();
    }

    static void OpenLoadPage() {
        guiActive = 1;
        guiPage = GUI_PAGE_MAIN;
        GUI_OpenMenu(GUI_PAGE_LOAD, false, true, true);
    }
};

TEST_F(MissingLevelTest, EachWayIntoALevelThatIsNotThereShowsTheTitleAndSaysWhichAndWhy) {
    ExpectEachWayShowsTheTitleAndTheNotice(
        {
            CommandLineWay(),
            {"a new game from the menu", "NoSuchLevel", [] { Cfg_Set("map_nextmap", 0, "NoSuchLevel"); },
             [] { GUI_StartNewGame(1, false, true, true); }},
            {"a saved game", "Gone",
             [] {
                 PlayCopy("Gone");
                 ASSERT_TRUE(Save_Save(1, 1));
                 std::remove((Folder() + "Gone.map").c_str());
                 OpenLoadPage();
             },
             [] { ActivateItemOf(GUI_KIND_LOAD_SLOT, GUI_ACTION_LOAD + 1); }},
            SequenceEndWay(),
            {"a level's exit", "NoSuchLevel",
             [] {
                 PlayCopy("Exit");
                 Cfg_Set("map_nextmap", 0, "NoSuchLevel");
                 Cfg_Set("map_sequence", 0, "none");
             },
             [] {
                 gameLevelEnding = 1;
                 gameLevelEndTime = gameClocks[CLOCK_REAL];
             }},
            {"TRY AGAIN after game over", "Lost",
             [] {
                 PlayCopy("Lost");
                 std::remove((Folder() + "Lost.map").c_str());
                 Seq_Load("gameover_sp");
             },
             [] { PressSequenceButton(SEQ_ACTION_RESTART); }},
            {"a fall out of a level gone since it loaded", "Fallen",
             [] {
                 PlayCopy("Fallen");
                 for (int k = 0; k < 500 && !players[0].onGround; k++) {
                     NoticeTick();
                 }
                 ASSERT_TRUE(players[0].onGround);
                 std::remove((Folder() + "Fallen.map").c_str());
             },
             [] {
                 players[0].y = (float)mapBottom - 500.0f;
                 NoticeTick();
             }},
            {"the developer's next-level key", "NoSuchLevel",
             [] {
                 PlayCopy("Skipped");
                 for (int k = 0; k < 500 && gameLevelStartPending; k++) {
                     NoticeTick();
                 }
                 Cfg_Set("user_developer", 1, "");
                 Cfg_Set("user_cheats", 1, "");
                 sysUglyHack = 1;
                 Cfg_Set("map_nextmap", 0, "NoSuchLevel");
             },
             [] { PressKeyForAPass(KEY_F5); }},
            {"co-op past the intro", "NoSuchCoopLevel",
             [] {
                 Cfg_Set("map_nextmap", 0, "Level_1");
                 GUI_StartNewGame(2, false, true, true);
                 ASSERT_EQ(seqActive, 1);
                 NoticeTick();
                 // After the intro's own lines, which name the chapter's
                 // level for co-op.
                 Cfg_Set("map_nextcoop", 0, "NoSuchCoopLevel");
             },
             [] { PressSequenceButton(SEQ_ACTION_NEWGAME); }},
        },
        kTitleLine, [] { numPlayers = 1; });
}

// A save whose level leaves the level folder is refused where it is chosen:
// the menu stays open over the game under the warning, and the game goes on
// as it was.
TEST_F(MissingLevelTest, ASavedGameOfARefusedLevelKeepsTheMenuOpenAndSaysSo) {
    PlayCopy("Kept");
    ASSERT_TRUE(Save_Save(1, 1));
    OpenLoadPage();
    char path[512];
    Save_SlotPath(path, sizeof(path), 1);
    std::string save = ReadTextFile(path);
    size_t at = save.find("SAVEGAME Kept");
    ASSERT_NE(at, std::string::npos) << save;
    save.replace(at, 13, "SAVEGAME ../Kept");
    WriteTextFile(path, save);
    players[0].health = 37;
    numGuiNotices = 0;
    ActivateItemOf(GUI_KIND_LOAD_SLOT, GUI_ACTION_LOAD + 1);
    EXPECT_EQ(guiActive, 1);
    EXPECT_EQ(guiPage, GUI_PAGE_LOAD);
    EXPECT_STREQ(mapName, "Kept");
    EXPECT_EQ(players[0].health, 37);
    NoticeSeen seen = NoticeAfterLoad("WARNING: Level name outside the level folder [value: ../Kept]", 0,
                                      [] { return true; });
    EXPECT_TRUE(seen.Shown()) << guiNotices[0];
}

}  // namespace
