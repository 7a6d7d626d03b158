// The first game's menu actions and settings: what an item changes, what
// accept writes to the user's configuration file and what cancel takes
// back from it, saving from the menu, the cheats and the key capture.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/first/support/demo_game.h"
#include "tests/frontend/gui_test_support.h"
#include "world/save.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstMenuActionsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Str_Copy(sysUserName, "Tester", sizeof(sysUserName));
        numVidModes = 0;
        // Row 0 is the desktop; then two 4:3 rows, a 16:9 row and a 4:3 row.
        AddMode(1920, 1080, 1);
        AddMode(800, 600, 0);
        AddMode(1024, 768, 0);
        AddMode(1920, 1080, 1);
        AddMode(1600, 1200, 0);
        sysCheats = 0;
        editActive = seqActive = 0;
        gameImmortal = 0;
        glHasSwapControl = 1;
    }

    static void AddMode(int32_t w, int32_t h, int32_t aspect) {
        vidModes[numVidModes++] = VideoMode{w, h, aspect};
    }

    static std::string ConfigFile() {
        return ReadTextFile("user/Tester.PLIXO.cfg");
    }

    // An item of the page with that kind and param, as the page built it.
    static GuiItem Item(int32_t kind, int32_t param) {
        for (int32_t i = 0; i < numGuiItems; i++) {
            if (guiItems[i].kind == kind && guiItems[i].param == param) {
                return guiItems[i];
            }
        }
        ADD_FAILURE() << "no item of kind " << kind << " and param " << param;
        return guiItemTemplate;
    }

    static void Open(int32_t page) {
        guiActive = 1;
        GUI_OpenMenu(page, 0, 0);
    }

    // Drags a slider's pointer to a fraction of its width and uses it.
    static void Slide(int32_t param, int32_t offset) {
        GuiItem slider = Item(GUI_KIND_SLIDER, param);
        inputPointerX = slider.x + offset;
        GUI_DoItem(slider);
    }
};

TEST_F(FirstMenuActionsTest, AKeyBindingItemOnlyWaitsForAKey) {
    Open(GUI_PAGE_CONTROLS);
    int32_t before[INPUT_ACTIONS];
    for (int32_t i = 0; i < INPUT_ACTIONS; i++) {
        before[i] = inputBindings[i];
    }
    ForgetSounds();
    GUI_DoItem(Item(GUI_KIND_KEY, CONTROL_JUMP));
    EXPECT_EQ(guiKeyCapture, CONTROL_JUMP);
    EXPECT_THAT(SoundsPlayed(), ElementsAre(SND_GUI_ITEM_SELECT));
    EXPECT_EQ(guiPage, GUI_PAGE_CONTROLS);
    for (int32_t i = 0; i < INPUT_ACTIONS; i++) {
        EXPECT_EQ(inputBindings[i], before[i]) << i;
    }
}

TEST_F(FirstMenuActionsTest, TheResolutionArrowsWalkTheRowsOfTheAspect) {
    struct Case {
        const char* what;
        int32_t width, height;
        int32_t param;
        int32_t kind;
        int32_t mode, aspect, modeWidth;
    };
    const Case cases[] = {
        {"right to the next 4:3 row, past the 16:9 one", 1024, 768, GUI_SET_VIDEO_MODE, GUI_KIND_ARROW_RIGHT, 4, 0,
         1600},
        {"left stops above the desktop row", 800, 600, GUI_SET_VIDEO_MODE, GUI_KIND_ARROW_LEFT, 1, 0, 800},
        {"right at the last row of the aspect", 1600, 1200, GUI_SET_VIDEO_MODE, GUI_KIND_ARROW_RIGHT, 4, 0, 1600},
        {"an unknown size does not walk", 640, 480, GUI_SET_VIDEO_MODE, GUI_KIND_ARROW_RIGHT, -1, 0, 640},
        {"an aspect with rows chooses its first", 800, 600, GUI_SET_ASPECT, GUI_KIND_ARROW_RIGHT, 3, 1, 1920},
        {"an aspect chosen from an unknown size", 640, 480, GUI_SET_ASPECT, GUI_KIND_ARROW_RIGHT, 3, 1, 1920},
        {"the desktop button takes the desktop's row", 800, 600, GUI_ACTION_DESKTOP, GUI_KIND_BUTTON, 3, 1, 1920},
        {"the desktop button from an unknown size", 640, 480, GUI_ACTION_DESKTOP, GUI_KIND_BUTTON, 3, 1, 1920},
    };
    for (const Case& c : cases) {
        Cfg_Set("vid_width", c.width, "");
        Cfg_Set("vid_height", c.height, "");
        Open(GUI_PAGE_SETUP);
        GUI_DoItem(Item(c.kind, c.param));
        EXPECT_EQ(guiSettings[GUI_SET_VIDEO_MODE], c.mode) << c.what;
        EXPECT_EQ(guiSettings[GUI_SET_ASPECT], c.aspect) << c.what;
        EXPECT_EQ(guiSettings[GUI_SET_MODE_WIDTH], c.modeWidth) << c.what;
    }
    // An aspect with no rows is shown but the chosen mode stays.
    Cfg_Set("vid_width", 1024, "");
    Cfg_Set("vid_height", 768, "");
    Open(GUI_PAGE_SETUP);
    guiSettings[GUI_SET_ASPECT] = 1;
    GUI_DoItem(Item(GUI_KIND_ARROW_RIGHT, GUI_SET_ASPECT));
    EXPECT_EQ(guiSettings[GUI_SET_ASPECT], 2);
    EXPECT_EQ(guiSettings[GUI_SET_VIDEO_MODE], 2);
    EXPECT_EQ(guiSettings[GUI_SET_MODE_WIDTH], 1024);
}

TEST_F(FirstMenuActionsTest, TheFrameCapStepsThroughItsFiveCaps) {
    struct Case {
        int32_t cap;
        int32_t kind;
        int32_t after;
    };
    const Case cases[] = {
        {75, GUI_KIND_ARROW_RIGHT, 100}, {75, GUI_KIND_ARROW_LEFT, 50}, {30, GUI_KIND_ARROW_LEFT, 30},
        {120, GUI_KIND_ARROW_RIGHT, 120}, {60, GUI_KIND_ARROW_RIGHT, 100},
    };
    Open(GUI_PAGE_SETUP);
    for (const Case& c : cases) {
        sysFrameCap = (uint8_t)c.cap;
        GUI_DoItem(Item(c.kind, GUI_SET_FRAME_CAP));
        EXPECT_EQ(sysFrameCap, c.after) << c.cap;
        EXPECT_EQ(Cfg_GetInt("vid_maxfps"), c.after) << c.cap;
    }
}

TEST_F(FirstMenuActionsTest, ArrowsAndTogglesStayInTheirRanges) {
    Open(GUI_PAGE_SETUP);
    for (int32_t i = 0; i < 4; i++) {
        GUI_DoItem(Item(GUI_KIND_ARROW_RIGHT, GUI_SET_WINDOW_MODE));
        GUI_DoItem(Item(GUI_KIND_ARROW_RIGHT, GUI_SET_UPSCALE));
        GUI_DoItem(Item(GUI_KIND_ARROW_RIGHT, GUI_SET_BORDER));
        GUI_DoItem(Item(GUI_KIND_ARROW_RIGHT, GUI_SET_BORDER));
    }
    EXPECT_EQ(guiSettings[GUI_SET_WINDOW_MODE], 2);
    EXPECT_EQ(guiSettings[GUI_SET_UPSCALE], 2);
    EXPECT_EQ(vidFrames, 4);
    for (int32_t i = 0; i < 6; i++) {
        GUI_DoItem(Item(GUI_KIND_ARROW_LEFT, GUI_SET_BORDER));
    }
    EXPECT_EQ(vidFrames, 0);
    // A toggle flips whatever it held to 0 or 1; the value in force follows.
    guiSettings[GUI_SET_VSYNC] = 5;
    GUI_DoItem(Item(GUI_KIND_TOGGLE, GUI_SET_VSYNC));
    EXPECT_EQ(guiSettings[GUI_SET_VSYNC], 0);
    EXPECT_EQ(vidVsync, 0);
    GUI_DoItem(Item(GUI_KIND_TOGGLE, GUI_SET_VSYNC));
    EXPECT_EQ(vidVsync, 1);
    // Ids without an entry and ids out of range do nothing.
    for (int32_t id : {-5, 15, 16, 24, 150, 200, 233, 9999}) {
        GuiItem item = guiItemTemplate;
        item.kind = GUI_KIND_BUTTON;
        item.param = id;
        GUI_DoItem(item);
        EXPECT_EQ(guiPage, GUI_PAGE_SETUP) << id;
        EXPECT_EQ(guiActive, 1) << id;
    }
}

TEST_F(FirstMenuActionsTest, AnAcceptedVolumeIsWrittenAndACancelledOneIsTakenBack) {
    sndSoundVolume = 1.0f;
    Cfg_Set("snd_soundvol", 255, "");
    Cfg_WriteConfig("Tester");
    Open(GUI_PAGE_SETUP);
    Slide(GUI_SET_SOUND_VOLUME, 50);
    EXPECT_EQ(guiSettings[GUI_SET_SOUND_VOLUME], 127);
    EXPECT_NEAR(sndSoundVolume, 127.0f / 255.0f, 1e-6f);
    EXPECT_EQ(Cfg_GetInt("snd_soundvol"), 127);
    // Cancel reads the file again: the volume in force is back at once.
    GUI_DoItem(Item(GUI_KIND_PAIR_RIGHT, GUI_ACTION_CANCEL_SETUP));
    EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
    EXPECT_EQ(Cfg_GetInt("snd_soundvol"), 255);
    EXPECT_FLOAT_EQ(sndSoundVolume, 1.0f);
    EXPECT_THAT(ConfigFile(), HasSubstr("CVAR snd_soundvol 255\n"));
    // Accepted, the volume lands in the file.
    Open(GUI_PAGE_SETUP);
    Slide(GUI_SET_SOUND_VOLUME, 50);
    GUI_DoItem(Item(GUI_KIND_PAIR_LEFT, GUI_ACTION_ACCEPT_SETUP));
    EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
    EXPECT_EQ(guiActive, 1);
    EXPECT_THAT(ConfigFile(), HasSubstr("CVAR snd_soundvol 127\n"));
}

TEST_F(FirstMenuActionsTest, CancelOnTheSetupPageRestoresEveryChangedValue) {
    Cfg_Set("snd_voiceover", 1, "");
    Cfg_Set("vid_warp", 1, "");
    Cfg_Set("vid_vsync", 1, "");
    Cfg_Set("vid_maxfps", 60, "");
    Cfg_WriteConfig("Tester");
    vidFrames = 2;
    sysFrameCap = 60;
    Open(GUI_PAGE_SETUP);
    GUI_DoItem(Item(GUI_KIND_TOGGLE, GUI_SET_VOICEOVER));
    GUI_DoItem(Item(GUI_KIND_TOGGLE, GUI_SET_WARP));
    GUI_DoItem(Item(GUI_KIND_TOGGLE, GUI_SET_VSYNC));
    GUI_DoItem(Item(GUI_KIND_ARROW_RIGHT, GUI_SET_FRAME_CAP));
    GUI_DoItem(Item(GUI_KIND_ARROW_RIGHT, GUI_SET_BORDER));
    EXPECT_EQ(sndVoiceoverEnabled, 0);
    EXPECT_EQ(vidWarp, 0);
    EXPECT_EQ(vidVsync, 0);
    EXPECT_EQ(sysFrameCap, 100);
    EXPECT_EQ(vidFrames, 3);
    GUI_DoItem(Item(GUI_KIND_PAIR_RIGHT, GUI_ACTION_CANCEL_SETUP));
    EXPECT_EQ(sndVoiceoverEnabled, 1);
    EXPECT_EQ(vidWarp, 1);
    EXPECT_EQ(vidVsync, 1);
    EXPECT_EQ(sysFrameCap, 60);
    EXPECT_EQ(vidFrames, 2);
    EXPECT_EQ(Cfg_GetInt("vid_maxfps"), 60);
}

TEST_F(FirstMenuActionsTest, TheControlsPageSavesAndRestoresItsSettingsAndKeys) {
    Cfg_Set("input_gamepad", 0, "");
    Cfg_Set("input_peek", 1, "");
    Cfg_Set("input_keyjump", 'W', "");
    Input_LoadBindings();
    Cfg_WriteConfig("Tester");
    Open(GUI_PAGE_CONTROLS);
    GUI_DoItem(Item(GUI_KIND_TOGGLE, GUI_SET_GAMEPAD));
    GUI_DoItem(Item(GUI_KIND_TOGGLE, GUI_SET_PEEK));
    Input_BindKey('J', CONTROL_JUMP);
    EXPECT_EQ(inputGamepadOn, 1);
    EXPECT_EQ(inputPeek, 0);
    GUI_DoItem(Item(GUI_KIND_PAIR_RIGHT, GUI_ACTION_CANCEL_CONTROLS));
    EXPECT_EQ(inputGamepadOn, 0);
    EXPECT_EQ(inputPeek, 1);
    EXPECT_EQ(inputBindings[CONTROL_JUMP], 'W');
    EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
    // Accepted, the switches and the key go to the file.
    Open(GUI_PAGE_CONTROLS);
    GUI_DoItem(Item(GUI_KIND_TOGGLE, GUI_SET_GAMEPAD));
    Input_BindKey('J', CONTROL_JUMP);
    GUI_DoItem(Item(GUI_KIND_PAIR_LEFT, GUI_ACTION_ACCEPT_CONTROLS));
    EXPECT_THAT(ConfigFile(), HasSubstr("CVAR input_gamepad 1\n"));
    EXPECT_THAT(ConfigFile(), HasSubstr("CVAR input_keyjump 74\n"));
    EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
}

TEST_F(FirstMenuActionsTest, TheDeveloperPageClosesTheMenuEitherWay) {
    Cfg_Set("user_fps", 0, "");
    Cfg_Set("user_lobotomy", 0, "");
    Cfg_Set("user_startsave", 0, "");
    Cfg_WriteConfig("Tester");
    Open(GUI_PAGE_DEVELOPER);
    GUI_DoItem(Item(GUI_KIND_TOGGLE, GUI_SET_SHOW_FPS));
    GUI_DoItem(Item(GUI_KIND_TOGGLE, GUI_SET_LOBOTOMY));
    EXPECT_EQ(sysShowFps, 1);
    EXPECT_EQ(sysLobotomy, 1);
    GUI_DoItem(Item(GUI_KIND_PAIR_RIGHT, GUI_ACTION_CANCEL_SETUP));
    EXPECT_EQ(sysShowFps, 0);
    EXPECT_EQ(sysLobotomy, 0);
    EXPECT_EQ(guiActive, 0);
    Open(GUI_PAGE_DEVELOPER);
    GUI_DoItem(Item(GUI_KIND_TOGGLE, GUI_SET_START_SAVE));
    GUI_DoItem(Item(GUI_KIND_PAIR_LEFT, GUI_ACTION_ACCEPT_SETUP));
    EXPECT_EQ(guiActive, 0);
    EXPECT_EQ(Cfg_GetInt("user_startsave"), 1);
    EXPECT_THAT(ConfigFile(), HasSubstr("CVAR user_startsave 1\n"));
}

TEST_F(FirstMenuActionsTest, CheatsActOnlyWhenSwitchedOnAndSayWhatTheyDid) {
    struct Case {
        uint8_t cheats;
        uint8_t immortal;
        int32_t action;
        const char* notice;
    };
    const Case cases[] = {
        {0, 0, GUI_ACTION_CHEAT_GOD, nullptr},
        {1, 0, GUI_ACTION_CHEAT_GOD, "CHEATER: Immortality ON"},
        {1, 1, GUI_ACTION_CHEAT_GOD, "CHEATER: Immortality OFF"},
        {1, 0, 229, "CHEATER: A key"},
    };
    for (const Case& c : cases) {
        sysCheats = c.cheats;
        gameImmortal = c.immortal;
        numGuiNotices = 0;
        Open(GUI_PAGE_CHEATS);
        GUI_DoItem(Item(GUI_KIND_BUTTON, c.action));
        if (c.notice == nullptr) {
            EXPECT_EQ(numGuiNotices, 0);
            EXPECT_EQ(guiActive, 1);
        } else {
            ASSERT_EQ(numGuiNotices, 1) << c.notice;
            EXPECT_STREQ(guiNotices[0], c.notice);
            EXPECT_EQ(guiActive, 0) << c.notice;
        }
    }
}

TEST_F(FirstMenuActionsTest, SavingFromTheMenuKeepsTheLevelStartOrTheNextLevel) {
    sysChallengesOn = 1;
    players[0] = G_DefaultEntity();
    players[0].health = 77;
    Save_RecordLevelStart();
    Str_Copy(saveLevelStart.level, "Level_1-A", sizeof(saveLevelStart.level));
    Cfg_Set("map_nextmap", 0, "Level_1-B");
    struct Case {
        uint8_t sequence;
        const char* level;
    };
    for (const Case& c : {Case{0, "Level_1-A"}, Case{1, "Level_1-B"}}) {
        seqActive = c.sequence;
        Open(GUI_PAGE_SAVE);
        GUI_DoItem(Item(GUI_KIND_BUTTON, GUI_ACTION_SAVE_FIRST + 2));
        EXPECT_EQ(guiActive, 0);
        EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
        char path[256];
        Save_SlotPath(path, sizeof(path), 2);
        std::string saved = ReadTextFile(path);
        EXPECT_THAT(saved, HasSubstr(std::string(" ") + c.level + " ")) << c.level;
    }
}

// After the last life is lost the game over sequence (and the title after
// it) carries the dead player and the lost level's next level: there is no
// game to save, and a slot keeps the game it holds. Before, such a save
// skipped the lost level and loaded a living player of one health point.
TEST_F(FirstMenuActionsTest, AfterGameOverTheSavePageOffersNoSlotAndASlotKeepsItsGame) {
    sysChallengesOn = 1;
    players[0] = G_DefaultEntity();
    players[0].health = 77;
    Str_Copy(mapName, "Level_1-A", sizeof(mapName));
    Save_RecordLevelStart();
    Cfg_Set("map_nextmap", 0, "Level_1-B");
    Save_SaveSlot(2, true);
    char path[256];
    Save_SlotPath(path, sizeof(path), 2);
    const std::string kept = ReadTextFile(path);
    ASSERT_THAT(kept, HasSubstr(" Level_1-A "));

    players[0].health = 0;
    seqActive = 1;
    Open(GUI_PAGE_SAVE);
    for (int32_t i = 0; i < numGuiItems; i++) {
        EXPECT_FALSE(guiItems[i].param >= GUI_ACTION_SAVE_FIRST && guiItems[i].param <= GUI_ACTION_SAVE_LAST)
            << guiItems[i].label;
    }
    // A slot item kept from before the page was built saves nothing either.
    GuiItem slot = guiItemTemplate;
    slot.kind = GUI_KIND_BUTTON;
    slot.param = GUI_ACTION_SAVE_FIRST + 2;
    GUI_DoItem(slot);
    EXPECT_EQ(ReadTextFile(path), kept);

    // A living player at an intermission is still saved with the next level.
    players[0].health = 40;
    Open(GUI_PAGE_SAVE);
    GUI_DoItem(Item(GUI_KIND_BUTTON, GUI_ACTION_SAVE_FIRST + 2));
    EXPECT_THAT(ReadTextFile(path), HasSubstr(" Level_1-B "));
}

TEST_F(FirstMenuActionsTest, ANewGameTakesItsSkillAndStartsTheSequence) {
    WriteTextFile(SYS_DATA_FOLDER "script/sequences/intro.txt", "//PLIXO_START\nPLIXO_END\n");
    Cfg_Set("user_seq_newgame", 0, "intro");
    for (int32_t action = GUI_ACTION_SKILL_FIRST; action <= GUI_ACTION_SKILL_LAST; action++) {
        editActive = 1;
        Open(GUI_PAGE_SKILL);
        GuiItem item = guiItemTemplate;
        item.kind = GUI_KIND_BUTTON;
        item.param = action;
        GUI_DoItem(item);
        EXPECT_EQ(Cfg_GetInt("user_skill"), action - 204);
        EXPECT_EQ(guiActive, 0);
        EXPECT_EQ(editActive, 0);
    }
    EXPECT_THAT(ReadLog(), HasSubstr("Ending Developer Mode..."));
    EXPECT_THAT(ReadLog(), HasSubstr("Starting new game..."));
}

// A new game chosen on the skill page plays the intro, whose Go starts the
// first level: that level is saved at its start, so the load page offers
// it at once; without challenges (cheats on) nothing is saved.
TEST_F(FirstMenuActionsTest, ANewGamesFirstLevelIsAutosavedAtItsStart) {
    ASSERT_TRUE(LoadDemoGameOnSkill(1));
    Str_Copy(sysUserName, "Tester", sizeof(sysUserName));
    sysReady = 1;
    ASSERT_TRUE(Input_Init());
    // The label of the autosave on the load page (a slot without a file is
    // shown dim).
    const auto autosaveShown = [] {
        Open(GUI_PAGE_LOAD);
        for (int32_t i = 0; i < numGuiItems; i++) {
            if (guiItems[i].param == GUI_ACTION_LOAD_AUTOSAVE) {
                return std::string(guiItems[i].label);
            }
        }
        return std::string();
    };
    char path[512];
    Save_SlotPath(path, sizeof(path), SAVE_AUTOSAVE_SLOT);
    for (bool challenges : {true, false}) {
        SCOPED_TRACE(challenges ? "challenges on" : "cheats on");
        std::remove(path);
        sysChallengesOn = challenges ? 1 : 0;
        ASSERT_EQ(autosaveShown(), "no autosave found");
        Open(GUI_PAGE_SKILL);
        GUI_DoItem(Item(GUI_KIND_BUTTON, GUI_ACTION_SKILL_FIRST + 1));
        ASSERT_EQ(seqActive, 1);
        // Go, as a click or Enter presses it once the intro is up.
        ASSERT_TRUE(ShowSequenceWhole());
        Seq_SelectButton(100);
        Seq_ActivateButton();
        ASSERT_EQ(seqActive, 0);
        ASSERT_STREQ(mapName, "Level_1-A");
        if (challenges) {
            // Its label shows the level with its blanks.
            EXPECT_THAT(autosaveShown(), HasSubstr("Level 1-A"));
        } else {
            EXPECT_FALSE(FileExists(path));
        }
    }
}

// With unsaved edits in the editor, quitting from the menu is refused once
// with a notice and goes ahead when chosen again; the menu's way into the
// editor goes back to the edits instead of reading the level's file again.
TEST_F(FirstMenuActionsTest, TheMenuNeverDropsTheEditorsUnsavedEditsUnasked) {
    editActive = 1;
    Edit_MarkUnsaved();
    GuiItem edit = guiItemTemplate;
    edit.kind = GUI_KIND_BUTTON;
    edit.param = GUI_ACTION_DEVELOPER;
    guiActive = 1;
    GUI_DoItem(edit);
    EXPECT_EQ(guiActive, 0);
    EXPECT_EQ(editActive, 1);
    EXPECT_EQ(editUnsaved, 1);

    GuiItem quit = edit;
    quit.param = GUI_ACTION_QUIT;
    guiActive = 1;
    numGuiNotices = 0;
    GUI_DoItem(quit);
    EXPECT_EQ(sysQuitRequest, 0);
    EXPECT_EQ(numGuiNotices, 1);
    GUI_DoItem(quit);
    EXPECT_EQ(sysQuitRequest, 1);
    sysQuitRequest = 0;
}

// Each way out is its own: after the warning for one (closing the window,
// a new game, a loaded game, the extras, quitting), another way warns
// afresh, and only that way asked again goes ahead.
TEST_F(FirstMenuActionsTest, AWarningForOneWayOutLetsNoOtherGoAhead) {
    WriteTextFile(SYS_DATA_FOLDER "script/sequences/intro.txt", "//PLIXO_START\nPLIXO_END\n");
    Cfg_Set("user_seq_newgame", 0, "intro");
    const WaysOut cases[] = {
        {kCloseTheWindow, GUI_ACTION_SKILL_FIRST}, {GUI_ACTION_SKILL_FIRST, GUI_ACTION_QUIT},
        {GUI_ACTION_LOAD_FIRST, GUI_ACTION_QUIT},  {GUI_ACTION_EXTRAS, GUI_ACTION_QUIT},
        {GUI_ACTION_QUIT, GUI_ACTION_SKILL_FIRST},
    };
    for (const WaysOut& ways : cases) {
        editActive = 1;
        Edit_MarkUnsaved();
        ExpectAnotherWayWarnsAfresh(ways, [](int32_t action) {
            GuiItem item = guiItemTemplate;
            item.kind = GUI_KIND_BUTTON;
            item.param = action;
            guiActive = 1;
            GUI_DoItem(item);
        });
    }
}

}  // namespace
