// A level that cannot be loaded, from each way the first game's demo starts
// one: the player lands on the title, or stays in the menu, and the screen
// says which level and why for the notice's whole time, however long the
// title took to load.
#include <gmock/gmock.h>

#include <cstdio>
#include <functional>
#include <string>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/first/support/demo_game.h"
#include "tests/frontend/missing_level_frames.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/save.h"

namespace {

const char kTitleLine[] = "\t- Loading sequence start";

class FirstMissingLevelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadDemoGame());
        for (const char* script : {"script/gui/menu.txt", "script/gui/sequences.txt"}) {
            Script_Load(script, SCRIPT_DATA);
        }
        Str_Copy(sysUserName, "Tester", sizeof(sysUserName));
        DrawRecorder::Install();
        sysBooting = 0;
        sysRealClock = 100000;
    }

    static std::string Folder() { return Cfg_GetString("user_mapdir"); }

    // A level of that name, a copy of the demo's second, and a game begun
    // on it.
    static void PlayCopy(const char* name) {
        WriteTextFile(Folder() + name + ".map", ReadTextFile(Folder() + "Level_1-B.map"));
        Cfg_Set("map_nextmap", 0, name);
        GUI_StartNewGame(0);
        ASSERT_STREQ(mapName, name);
        NoticeTick();
    }

    // Does the open page's entry of that action, as a click does.
    static void DoEntry(int32_t page, int32_t action) {
        guiActive = 1;
        GUI_OpenMenu(page, 0, 0);
        for (int32_t i = 0; i < numGuiItems; i++) {
            if (guiItems[i].param == action) {
                GUI_DoItem(guiItems[i]);
                return;
            }
        }
        ADD_FAILURE() << "no entry of action " << action << " on page " << page;
    }

    // A save in slot 1 of a game that enters the level.
    static void SaveEntering(const char* level) {
        Save_Save(1, players[0], 0, level);
        char description[MAP_TEXT_LENGTH];
        Save_SlotDescription(description, 1);
    }
};

TEST_F(FirstMissingLevelTest, EachWayIntoALevelThatIsNotThereShowsTheTitleAndSaysWhichAndWhy) {
    ExpectEachWayShowsTheTitleAndTheNotice(
        {
            CommandLineWay(),
            {"a new game from the menu", "Level_1-A",
             [] {
                 std::remove((Folder() + "Level_1-A.map").c_str());
                 DoEntry(GUI_PAGE_SKILL, GUI_ACTION_SKILL_FIRST + 2);
                 ASSERT_EQ(seqActive, 1);
                 NoticeTick();
             },
             [] { PressSequenceButton(SEQ_ACTION_NEWGAME); }},
            {"a saved game", "Gone", [] { SaveEntering("Gone"); },
             [] { DoEntry(GUI_PAGE_LOAD, GUI_ACTION_LOAD_FIRST + 1); }},
            SequenceEndWay(),
            {"a level's exit", "NoSuchLevel",
             [] {
                 PlayCopy("Exit");
                 Cfg_Set("map_nextmap", 0, "NoSuchLevel");
                 Cfg_Set("map_sequence", 0, "none");
             },
             [] {
                 mapEndRequest = 1;
                 mapEndTime = gameClocks[CLOCK_REAL];
             }},
            {"a fall out of a level gone since it loaded", "Fallen",
             [] {
                 PlayCopy("Fallen");
                 for (int k = 0; k < 500 && !playerGroundSeen; k++) {
                     NoticeTick();
                 }
                 ASSERT_TRUE(playerGroundSeen);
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
                 sysDeveloper = sysCheats = 1;
                 Cfg_Set(SYS_CHALLENGE_SWITCH, 1, "");
                 Cfg_Set("map_nextmap", 0, "NoSuchLevel");
             },
             [] { PressKeyForAPass(KEY_F5); }},
            {"TRY AGAIN after game over", "Lost",
             [] {
                 PlayCopy("Lost");
                 std::remove((Folder() + "Lost.map").c_str());
                 Seq_Load("gameover");
             },
             [] { PressSequenceButton(SEQ_ACTION_RESTART); }},
        },
        kTitleLine, [] {});
}

// A save whose level leaves the level folder is refused where it is chosen:
// the menu stays open over the game under the warning, and the game goes on
// as it was instead of starting whatever level was next.
TEST_F(FirstMissingLevelTest, ASavedGameOfARefusedLevelKeepsTheMenuOpenAndSaysSo) {
    PlayCopy("Kept");
    Cfg_Set("map_nextmap", 0, "Level_1-B");
    players[0].health = 37;
    SaveEntering("../Kept");
    int loads = LogLineCount("\t- Loading level Level_1-B");
    numGuiNotices = 0;
    DoEntry(GUI_PAGE_LOAD, GUI_ACTION_LOAD_FIRST + 1);
    EXPECT_EQ(guiActive, 1);
    EXPECT_EQ(guiPage, GUI_PAGE_LOAD);
    EXPECT_STREQ(mapName, "Kept");
    EXPECT_EQ(players[0].health, 37);
    EXPECT_EQ(LogLineCount("\t- Loading level Level_1-B"), loads);
    NoticeSeen seen = NoticeAfterLoad("WARNING: Level name outside the level folder [value: ../Kept]", 0,
                                      [] { return true; });
    EXPECT_TRUE(seen.Shown()) << guiNotices[0];
}

}  // namespace
