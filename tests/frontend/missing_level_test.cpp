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
// A slow machine's title: longer than a warning shows.
const uint32_t kSlowLoad = 6000;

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

    static std::string Invalid(const std::string& level) {
        return "WARNING: Invalid level script [value: " + Folder() + level + ".map]";
    }

    // A level of that name, a copy of the demo's first, and a game begun
    // on it.
    static void PlayCopy(const char* name) {
        WriteTextFile(Folder() + name + ".map", ReadTextFile(Folder() + "Level_1.map"));
        Cfg_Set("map_nextmap", 0, name);
        GUI_StartNewGame(1, false, false, true);
        ASSERT_STREQ(mapName, name);
        NoticeTick();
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

    static void OpenLoadPage() {
        guiActive = 1;
        guiPage = GUI_PAGE_MAIN;
        GUI_OpenMenu(GUI_PAGE_LOAD, false, true, true);
    }
};

TEST_F(MissingLevelTest, EachWayIntoALevelThatIsNotThereShowsTheTitleAndSaysWhichAndWhy) {
    // What leads up to the way in (its notices, of pictures that cannot be
    // textures without OpenGL, go), and the step that fails.
    struct Case {
        const char* way;
        const char* level;
        std::function<void()> before;
        std::function<void()> fail;
    } cases[] = {
        {"the command line", "NoSuchLevel", [] {}, [] { Cfg_ParseCvar("CVAR map_nextmap NoSuchLevel", true); }},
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
         [] {
             // A frame without the key, and a press before the next, as
             // the window hands them over.
             Input_UpdateKeys();
             inputKeysPressed[KEY_F5] = 1;
             Input_UpdateKeys();
             NoticeTick();
         }},
        {"co-op past the intro", "NoSuchCoopLevel",
         [] {
             Cfg_Set("map_nextcoop", 0, "NoSuchCoopLevel");
             Cfg_Set("map_nextmap", 0, "Level_1");
             GUI_StartNewGame(2, false, true, true);
             ASSERT_EQ(seqActive, 1);
             NoticeTick();
         },
         [] { PressSequenceButton(SEQ_ACTION_NEWGAME); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        guiActive = 0;
        numPlayers = 1;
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
