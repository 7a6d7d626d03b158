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
// A slow machine's title: longer than a warning shows.
const uint32_t kSlowLoad = 6000;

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

    static std::string Invalid(const std::string& level) {
        return "WARNING: Invalid level script [value: " + Folder() + level + ".map]";
    }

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

    // Presses the running sequence's button of that action as a click does.
    static void PressSequenceButton(int32_t action) {
        for (int32_t i = 0; i < numSeqButtons; i++) {
            if (seqButtons[i].param == action) {
                inputPointerX = seqButtons[i].x + seqButtons[i].w / 2;
                inputPointerY = seqButtons[i].y + seqButtons[i].h / 2;
                Seq_ActivateButton();
                return;
            }
        }
        ADD_FAILURE() << "no button of action " << action;
    }

    // A save in slot 1 of a game that enters the level.
    static void SaveEntering(const char* level) {
        Save_Save(1, players[0], 0, level);
        char description[MAP_TEXT_LENGTH];
        Save_SlotDescription(description, 1);
    }
};

TEST_F(FirstMissingLevelTest, EachWayIntoALevelThatIsNotThereShowsTheTitleAndSaysWhichAndWhy) {
    // What leads up to the way in (its notices, of pictures that cannot be
    // textures without OpenGL, go), and the step that fails.
    struct Case {
        const char* way;
        const char* level;
        std::function<void()> before;
        std::function<void()> fail;
    } cases[] = {
        {"the command line", "NoSuchLevel", [] {}, [] { Cfg_ParseCvar("CVAR map_nextmap NoSuchLevel", true); }},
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
        {"a sequence's end", "NoSuchLevel",
         [] {
             WriteTextFile(SYS_DATA_FOLDER "script/sequences/broken.txt",
                           "//PLIXO_START\nSEQUENCE TIMER 100 MAP NoSuchLevel\nPLIXO_END\n");
         },
         [] { Seq_Load("broken"); }},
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
         [] {
             // A frame without the key, and a press before the next, as
             // the window hands them over.
             Input_UpdateKeys();
             inputKeysPressed[KEY_F5] = 1;
             Input_UpdateKeys();
             NoticeTick();
         }},
        {"TRY AGAIN after game over", "Lost",
         [] {
             PlayCopy("Lost");
             std::remove((Folder() + "Lost.map").c_str());
             Seq_Load("gameover");
         },
         [] { PressSequenceButton(SEQ_ACTION_RESTART); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        guiActive = 0;
        c.before();
        numGuiNotices = 0;
        int titles = LogLineCount(kTitleLine);
        c.fail();
        NoticeSeen seen =
            NoticeAfterLoad(Invalid(c.level), kSlowLoad, [&] { return LogLineCount(kTitleLine) > titles; });
        EXPECT_EQ(LogLineCount(kTitleLine), titles + 1) << ReadLog();
        EXPECT_EQ(seqActive, 1);
        EXPECT_EQ(guiActive, 0);
        // On the screen from the title's first frames for a warning's
        // whole time.
        EXPECT_TRUE(seen.Shown()) << guiNotices[0];
        EXPECT_LE(seen.first, 100u);
        EXPECT_GE(seen.last, GUI_NoticeDuration(2) - 100);
    }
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
