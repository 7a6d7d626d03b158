// What the menu's items do: the settings with their working copies and
// live values, accept and cancel of the settings pages, cheats, and the
// game-start actions (new game, intro, load, save, developer mode, extras).
#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "effects/effects.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/frontend/gui_test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/save.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const char* const kLevel =
    "//PLIXO_START\n"
    "CVAR map_scheme BASE\n"
    "CVAR snd_song off\n"
    "CVAR map_nextmap Depot\n"
    "LINEDEF 0 0 800 0 0 ground\n"
    "ENTITY_SET hero 100 10 0 0 0\n"
    "PLIXO_END\n";

class MenuActionTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        LoadTestWorldScripts();
        Cfg_Set("user_player", 0, "hero");
        Cfg_Set("user_mapdir", 0, "maps/");
        WriteTextFile("maps/Street.map", kLevel);
        WriteTextFile("maps/Depot.map", kLevel);
        GuiList& list = guiLists[0];
        list.count = 2;
        strcpy(list.maps[0], "Street");
        strcpy(list.maps[1], "Depot");
        guiLists[1] = list;
        sysChallengesOn = 1;
    }

    void TearDown() override {
        editActive = 0;
        seqActive = 0;
        MenuTest::TearDown();
    }

    // Opens a page from the main page, as a player does.
    static void Open(int32_t page) {
        guiActive = 1;
        guiPage = GUI_PAGE_MAIN;
        GUI_OpenMenu(page, false, true, true);
    }

    // A game on Street, the editor entered from the menu, and an unsaved
    // edit in it: the start point moved to x 640.
    static void EditStreet() {
        Cfg_Set("map_nextmap", 0, "Street");
        GUI_StartNewGame(1, false, false, true);
        Open(GUI_PAGE_MAIN);
        Do(GUI_KIND_BUTTON, GUI_ACTION_DEVELOPER);
        players[0].x = 640.0f;
        Edit_MarkUnsaved();
    }

    static void Do(int32_t kind, int32_t param) {
        GuiItem item = guiItemTemplate;
        item.kind = kind;
        item.param = param;
        GUI_DoItem(item);
    }

    static std::string UserFile() {
        return ReadTextFile("user/System.PLIXO2.cfg");
    }

    static float GroupVolume(int32_t group) {
        float volume = -1.0f;
        OS_SoundGetGroupVolume(sndGroups[group], &volume);
        return volume;
    }
};

TEST_F(MenuActionTest, TheFrameCapStepsThroughItsListFromTheLiveCap) {
    const struct {
        int32_t live;
        int32_t kind;
        int32_t cap;
    } cases[] = {
        {45, GUI_KIND_ARROW_RIGHT, 100},  // not listed: from the middle entry
        {45, GUI_KIND_ARROW_LEFT, 50},
        {60, GUI_KIND_ARROW_RIGHT, 100},
        {100, GUI_KIND_ARROW_LEFT, 60},
        {120, GUI_KIND_ARROW_RIGHT, 120},
        {30, GUI_KIND_ARROW_LEFT, 30},
    };
    for (const auto& c : cases) {
        sysFrameCap = (uint8_t)c.live;
        Do(c.kind, GUI_SET_FRAME_CAP);
        EXPECT_EQ(sysFrameCap, c.cap) << c.live;
        EXPECT_EQ(Cfg_GetInt("vid_maxfps"), c.cap) << c.live;
    }
    // A cap above the list's top shows on the setup page as the top.
    Cfg_Set("vid_maxfps", 200, "");
    Open(GUI_PAGE_SETUP);
    EXPECT_EQ(guiSettings[GUI_SET_FRAME_CAP], 120);
}

TEST_F(MenuActionTest, ATogglesLiveFlagFollowsItWhicheverWayItIsPushed) {
    const struct {
        int32_t setting;
        const uint8_t* flag;
        int32_t kind;
    } cases[] = {
        {GUI_SET_VOICEOVER, &sndVoiceoverEnabled, GUI_KIND_TOGGLE},
        {GUI_SET_GAMEPAD, &inputGamepadOn, GUI_KIND_TOGGLE},
        {GUI_SET_ANALOGUE, &inputAnalogue, GUI_KIND_VALUE_TOGGLE},
        {GUI_SET_AUTOSWITCH, &weaponAutoSwitch, GUI_KIND_TOGGLE},
        {GUI_SET_VSYNC, &vidVsync, GUI_KIND_TOGGLE},
        {GUI_SET_SHOW_FPS, &sysShowFps, GUI_KIND_TOGGLE},
        {GUI_SET_BOUNDS, &sysShowBoxes, GUI_KIND_TOGGLE},
        {GUI_SET_LOBOTOMY, &sysLobotomy, GUI_KIND_TOGGLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        StartPage(GUI_PAGE_CONTROLS);
        GUI_AddItem("_peek", c.kind, c.setting);
        guiSettings[c.setting] = 0;
        HoverItem(0);
        // Enter, left and right each flip it.
        GUI_DoItem(guiItems[0]);
        EXPECT_EQ(guiSettings[c.setting], 1);
        EXPECT_EQ(*c.flag, 1);
        GUI_Adjust(-1);
        EXPECT_EQ(guiSettings[c.setting], 0);
        EXPECT_EQ(*c.flag, 0);
        GUI_Adjust(1);
        EXPECT_EQ(*c.flag, 1);
    }
    // A copy that is not 0 or 1 counts as on.
    guiSettings[GUI_SET_PEEK] = 5;
    Do(GUI_KIND_TOGGLE, GUI_SET_PEEK);
    EXPECT_EQ(inputPeek, 0);
    // What changes at once also changes its variable.
    EXPECT_EQ(Cfg_GetInt("vid_vsync"), 1);
    EXPECT_EQ(Cfg_GetInt("snd_voiceover"), 1);
    EXPECT_EQ(Cfg_GetInt("input_gamepad"), 0);  // written by the accept only
}

TEST_F(MenuActionTest, ArrowsStepTheirSettingWithinItsRange) {
    guiSettings[GUI_SET_WARP] = 1;
    Do(GUI_KIND_ARROW_RIGHT, GUI_SET_WARP);
    Do(GUI_KIND_ARROW_RIGHT, GUI_SET_WARP);
    EXPECT_EQ(fxWarpLevel, 2);
    EXPECT_EQ(Cfg_GetInt("vid_warp"), 2);
    guiSettings[GUI_SET_WINDOW_MODE] = 0;
    Do(GUI_KIND_ARROW_LEFT, GUI_SET_WINDOW_MODE);
    EXPECT_EQ(guiSettings[GUI_SET_WINDOW_MODE], 0);
    guiSettings[GUI_SET_UPSCALE] = 1;
    Do(GUI_KIND_ARROW_RIGHT, GUI_SET_UPSCALE);
    Do(GUI_KIND_ARROW_RIGHT, GUI_SET_UPSCALE);
    EXPECT_EQ(guiSettings[GUI_SET_UPSCALE], 2);
    EXPECT_EQ(Cfg_GetInt("vid_windowmode"), 2);  // the video page writes it on accept only
    // The border moves the live value; the copy keeps the value the page
    // opened with.
    vidFrames = 3;
    guiSettings[GUI_SET_BORDER] = 3;
    Do(GUI_KIND_ARROW_RIGHT, GUI_SET_BORDER);
    Do(GUI_KIND_ARROW_RIGHT, GUI_SET_BORDER);
    EXPECT_EQ(vidFrames, 4);
    EXPECT_EQ(guiSettings[GUI_SET_BORDER], 3);
    // Buttons without an action of their own do nothing.
    for (int32_t param : {13, 16, 17, 23, 200, 240}) {
        Do(GUI_KIND_BUTTON, param);
    }
    EXPECT_EQ(sysQuitRequest, 0);
}

TEST_F(MenuActionTest, ASliderTakesItsValueFromThePointerAndVolumesApplyAtOnce) {
    const struct {
        int32_t d;
        int32_t value;
    } cases[] = {{0, 0}, {3, 0}, {4, 10}, {50, 127}, {96, 244}, {97, 255}, {120, 255}};
    StartPage(GUI_PAGE_SETUP);
    GUI_AddItem("_sndvol", GUI_KIND_SLIDER, GUI_SET_SOUND_VOLUME);
    GUI_AddItem("_sndmus", GUI_KIND_SLIDER, GUI_SET_MUSIC_VOLUME);
    for (const auto& c : cases) {
        inputPointerX = guiItems[0].x + c.d;
        GUI_SetSlider(&guiItems[0]);
        EXPECT_EQ(guiSettings[GUI_SET_SOUND_VOLUME], c.value) << c.d;
        EXPECT_EQ(Cfg_GetInt("snd_soundvol"), c.value) << c.d;
    }
    inputPointerX = guiItems[1].x + 50;
    GUI_DoItem(guiItems[1]);
    EXPECT_FLOAT_EQ(sndMusicVolume, 127.0f / 255.0f);
    EXPECT_NEAR(GroupVolume(SND_GROUP_MUSIC), 127.0f / 255.0f, 1e-4);
    EXPECT_NEAR(GroupVolume(SND_GROUP_VOICE), 1.0f, 1e-4);
    // Left and right move the pointer over the slider by 10 units.
    HoverItem(1);
    GUI_Adjust(1);
    EXPECT_EQ(guiSettings[GUI_SET_MUSIC_VOLUME], 153);
}

TEST_F(MenuActionTest, AcceptingTheSetupWritesTheUserFileAndCancelGoesBackToIt) {
    vidFrames = 1;
    sysFrameCap = 60;
    Cfg_Set("vid_vsync", 1, "");
    vidVsync = 1;
    glHasSwapControl = 1;
    Open(GUI_PAGE_SETUP);
    HoverItem(ItemWithParam(GUI_SET_SOUND_VOLUME));
    GUI_Adjust(-1);  // 10 units left of the full value
    ActivateItemOf(GUI_KIND_ARROW_LEFT, GUI_SET_BORDER);
    ActivateItemOf(GUI_KIND_ARROW_LEFT, GUI_SET_FRAME_CAP);
    ActivateItemOf(GUI_KIND_TOGGLE, GUI_SET_VSYNC);
    int32_t volume = Cfg_GetInt("snd_soundvol");
    EXPECT_LT(volume, 255);
    ActivateItemOf(GUI_KIND_PAIR_LEFT, GUI_ACTION_ACCEPT_SETUP);
    EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
    std::string file = UserFile();
    EXPECT_THAT(file, HasSubstr("CVAR snd_soundvol " + std::to_string(volume) + "\n"));
    EXPECT_THAT(file, HasSubstr("CVAR vid_frames 0\n"));
    EXPECT_THAT(file, HasSubstr("CVAR vid_maxfps 50\n"));
    EXPECT_THAT(file, Not(HasSubstr("vid_vsync")));  // a setting of this run only
    EXPECT_EQ(file.rfind("//PLIXO_START\n", 0), 0u);
    EXPECT_THAT(file, HasSubstr("PLIXO_END\n"));

    // Changes, then a look at the video page, then cancel: every value is
    // back to what was accepted, and the volume is heard so at once.
    Open(GUI_PAGE_SETUP);
    inputPointerX = guiItems[ItemWithParam(GUI_SET_SOUND_VOLUME)].x + 10;
    ActivateItemOf(GUI_KIND_SLIDER, GUI_SET_SOUND_VOLUME);
    ActivateItemOf(GUI_KIND_ARROW_RIGHT, GUI_SET_BORDER);
    ActivateItemOf(GUI_KIND_ARROW_RIGHT, GUI_SET_BORDER);
    ActivateItemOf(GUI_KIND_ARROW_RIGHT, GUI_SET_FRAME_CAP);
    ActivateItemOf(GUI_KIND_ARROW_RIGHT, GUI_SET_WARP);
    ActivateItemOf(GUI_KIND_TOGGLE, GUI_SET_VSYNC);
    ActivateItemOf(GUI_KIND_BUTTON, GUI_PAGE_VIDEO);
    ActivateItemOf(GUI_KIND_PAIR_RIGHT, GUI_ACTION_CANCEL_VIDEO);
    ASSERT_EQ(guiPage, GUI_PAGE_SETUP);
    EXPECT_EQ(vidFrames, 2);
    ActivateItemOf(GUI_KIND_PAIR_RIGHT, GUI_ACTION_CANCEL_SETUP);
    EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
    EXPECT_EQ(Cfg_GetInt("snd_soundvol"), volume);
    EXPECT_FLOAT_EQ(sndSoundVolume, (float)volume / 255.0f);
    EXPECT_NEAR(GroupVolume(SND_GROUP_VOICE), (float)volume / 255.0f, 1e-4);
    EXPECT_EQ(vidFrames, 0);
    EXPECT_EQ(sysFrameCap, 50);
    EXPECT_EQ(vidVsync, 0);
    EXPECT_EQ(Cfg_GetInt("vid_vsync"), 0);
    EXPECT_EQ(fxWarpLevel, 2);
    EXPECT_EQ(UserFile(), file);
}

TEST_F(MenuActionTest, CancelReadsHandEditedVolumesBackWithinTheirRange) {
    // A file edited by hand holds volumes no slider can set.
    Cfg_Set("snd_soundvol", 999, "");
    Cfg_Set("snd_musicvol", -40, "");
    GUI_WriteUserConfig();
    Open(GUI_PAGE_SETUP);
    ActivateItemOf(GUI_KIND_PAIR_RIGHT, GUI_ACTION_CANCEL_SETUP);
    EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
    EXPECT_FLOAT_EQ(sndSoundVolume, 1.0f);
    EXPECT_FLOAT_EQ(sndMusicVolume, 0.0f);
    EXPECT_NEAR(GroupVolume(SND_GROUP_VOICE), 1.0f, 1e-4);
}

TEST_F(MenuActionTest, TheDeveloperPageSetsItsSwitchesOnAcceptAndRestoresThemOnCancel) {
    Open(GUI_PAGE_DEVELOPER);
    ActivateItemOf(GUI_KIND_TOGGLE, GUI_SET_SHOW_FPS);
    ActivateItemOf(GUI_KIND_TOGGLE, GUI_SET_START_SAVE);
    EXPECT_EQ(sysShowFps, 1);
    ActivateItemOf(GUI_KIND_PAIR_RIGHT, GUI_ACTION_CANCEL_SETUP);
    EXPECT_EQ(guiActive, 0);
    EXPECT_EQ(sysShowFps, 0);
    EXPECT_EQ(Cfg_GetInt("user_startsave"), 1);

    Open(GUI_PAGE_DEVELOPER);
    ActivateItemOf(GUI_KIND_TOGGLE, GUI_SET_SHOW_FPS);
    ActivateItemOf(GUI_KIND_TOGGLE, GUI_SET_START_SAVE);
    ActivateItemOf(GUI_KIND_PAIR_LEFT, GUI_ACTION_ACCEPT_SETUP);
    EXPECT_EQ(guiActive, 0);
    EXPECT_THAT(UserFile(), HasSubstr("CVAR user_fps 1\n"));
    EXPECT_THAT(UserFile(), HasSubstr("CVAR user_startsave 0\n"));
}

TEST_F(MenuActionTest, AKeyBindingActsAtOnceIsSavedOnAcceptAndForgottenOnCancel) {
    Input_LoadBindings();
    int32_t jump = inputBindings[3];
    Open(GUI_PAGE_CONTROLS);
    ActivateItemOf(GUI_KIND_BUTTON, GUI_PAGE_KEYS);
    // "_bind2" is the jump slot.
    ActivateItemOf(GUI_KIND_KEY, 3);
    EXPECT_EQ(guiKeyCapture, 3);
    Press('J');
    GUI_Frame();
    Release('J');
    EXPECT_EQ(guiKeyCapture, -1);
    EXPECT_EQ(inputBindings[3], 'J');
    ActivateItemOf(GUI_KIND_BUTTON, GUI_PAGE_CONTROLS);
    ActivateItemOf(GUI_KIND_PAIR_RIGHT, GUI_ACTION_CANCEL_CONTROLS);
    EXPECT_EQ(inputBindings[3], jump);

    Open(GUI_PAGE_CONTROLS);
    ActivateItemOf(GUI_KIND_BUTTON, GUI_PAGE_KEYS);
    ActivateItemOf(GUI_KIND_KEY, 3);
    Press('J');
    GUI_Frame();
    Release('J');
    // The copies made before the key page are still the page's.
    ActivateItemOf(GUI_KIND_BUTTON, GUI_PAGE_CONTROLS);
    ActivateItemOf(GUI_KIND_TOGGLE, GUI_SET_GAMEPAD);
    ActivateItemOf(GUI_KIND_BUTTON, GUI_PAGE_HELP_GAMEPAD);
    ActivateItemOf(GUI_KIND_BUTTON, GUI_PAGE_CONTROLS);
    EXPECT_EQ(guiSettings[GUI_SET_GAMEPAD], 1);
    ActivateItemOf(GUI_KIND_PAIR_LEFT, GUI_ACTION_ACCEPT_CONTROLS);
    EXPECT_THAT(UserFile(), HasSubstr("CVAR input_keyjump 74\n"));
    EXPECT_THAT(UserFile(), HasSubstr("CVAR input_gamepad 1\n"));
    EXPECT_EQ(Cfg_GetInt("input_keyjump"), 'J');
}

TEST_F(MenuActionTest, AnUnchangedVideoPageAcceptsWithoutTouchingAnything) {
    Cfg_Set("vid_width", 800, "");
    Cfg_Set("vid_height", 600, "");
    vidModes[0] = {800, 600, 0};
    numVidModes = 1;
    vidUpscale = Cfg_GetInt("vid_upscale");
    Open(GUI_PAGE_SETUP);
    ActivateItemOf(GUI_KIND_BUTTON, GUI_PAGE_VIDEO);
    ActivateItemOf(GUI_KIND_VIDEO_MODE, 0);
    ActivateItemOf(GUI_KIND_PAIR_LEFT, GUI_ACTION_ACCEPT_VIDEO);
    EXPECT_EQ(guiPage, GUI_PAGE_SETUP);
    EXPECT_FALSE(FileExists("user/System.PLIXO2.cfg"));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Changing game window dimensions")));
}

TEST_F(MenuActionTest, TheGodCheatSaysOnThenOffAndCheatsNeedTheirSwitch) {
    Cfg_Set("user_cheats", 1, "");
    sysCheats = 1;
    cheatGodMode = 0;
    Open(GUI_PAGE_CHEATS);
    ActivateItemOf(GUI_KIND_BUTTON, GUI_ACTION_CHEAT_GOD);
    EXPECT_EQ(cheatGodMode, 1);
    EXPECT_EQ(guiActive, 0);
    Open(GUI_PAGE_CHEATS);
    ActivateItemOf(GUI_KIND_BUTTON, GUI_ACTION_CHEAT_GOD);
    EXPECT_EQ(cheatGodMode, 0);
    EXPECT_THAT(ReadLog(), HasSubstr("**CHEATER: God mode ON\n"));
    EXPECT_THAT(ReadLog(), HasSubstr("**CHEATER: God mode OFF\n"));

    sysCheats = 0;
    Open(GUI_PAGE_CHEATS);
    ActivateItemOf(GUI_KIND_BUTTON, GUI_ACTION_CHEAT_GOD);
    EXPECT_EQ(cheatGodMode, 0);
    EXPECT_EQ(guiActive, 1);
    EXPECT_EQ(guiPage, GUI_PAGE_CHEATS);
}

TEST_F(MenuActionTest, ASkillStartsTheChosenLevelOrItsIntro) {
    challenges[0].unlocked = 1;  // the second level is open
    Open(GUI_PAGE_NEW_GAME);
    GUI_CycleList(1);
    ActivateItemOf(GUI_KIND_BUTTON, GUI_PAGE_SKILL);
    ActivateItemOf(GUI_KIND_BUTTON, GUI_ACTION_NEW_GAME + 2);
    EXPECT_EQ(guiActive, 0);
    EXPECT_EQ(sysPaused, 0);
    EXPECT_EQ(Cfg_GetInt("user_skill"), 2);
    EXPECT_STREQ(mapName, "Depot");
    EXPECT_EQ(numPlayers, 1);
    EXPECT_EQ(gameLevelStartPending, 1);
    EXPECT_THAT(ReadLog(), HasSubstr("Starting new game...\n"));

    // With an intro the sequence plays first.
    WriteTextFile(SYS_DATA_FOLDER "script/sequences/intro_Street.txt", "//PLIXO_START\nPLIXO_END\n");
    guiCoopDevices[0] = 2;
    guiCoopDevices[1] = -1;
    guiListSelection = 0;
    Open(GUI_PAGE_SKILL_COOP);
    ActivateItemOf(GUI_KIND_BUTTON, GUI_ACTION_NEW_COOP);
    EXPECT_EQ(Cfg_GetInt("user_skill"), 0);
    EXPECT_EQ(playerCoopDevices[0], 2);
    EXPECT_EQ(playerCoopDevices[1], -1);
    EXPECT_THAT(ReadLog(), HasSubstr("\t-  Loading sequence intro_Street\n"));
}

// The label the load page shows for the autosave, empty when the page has
// no autosave item.
std::string AutosaveOnTheLoadPage() {
    guiActive = 1;
    guiPage = GUI_PAGE_MAIN;
    GUI_OpenMenu(GUI_PAGE_LOAD, false, true, true);
    for (int32_t i = 0; i < numGuiItems; i++) {
        if (guiItems[i].kind == GUI_KIND_LOAD_SLOT && guiItems[i].param == GUI_ACTION_LOAD + SAVE_AUTOSAVE_SLOT) {
            return guiItems[i].label;
        }
    }
    return "";
}

// Whatever way a new game starts from the menu, alone or two together,
// with or without the level's intro before it, its first level is saved at
// its start: the load page offers it, and the new-game page of its kind
// continues it.
TEST_F(MenuActionTest, ANewGamesFirstLevelIsAutosavedAtItsStart) {
    ASSERT_EQ(AutosaveOnTheLoadPage(), "No autosave found");
    const auto intro = [] {
        WriteTextFile(SYS_DATA_FOLDER "script/sequences/intro_Street.txt",
                      "//PLIXO_START\nSEQUENCE NEWGAME 300 100 Skip 1 _\nPLIXO_END\n");
    };
    const struct {
        const char* way;
        bool coop;
        bool intro;
    } ways[] = {{"alone", false, false}, {"two together", true, false}, {"alone after the intro", false, true}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        char path[512];
        Save_SlotPath(path, sizeof(path), SAVE_AUTOSAVE_SLOT);
        std::remove(path);
        if (w.intro) {
            intro();
        }
        guiListSelection = 0;
        guiCoopDevices[0] = -1;
        guiCoopDevices[1] = 0;
        Open(w.coop ? GUI_PAGE_SKILL_COOP : GUI_PAGE_SKILL);
        ActivateItemOf(GUI_KIND_BUTTON, (w.coop ? GUI_ACTION_NEW_COOP : GUI_ACTION_NEW_GAME) + 1);
        if (w.intro) {
            // The intro's button, once the intro is up, starts the level.
            ASSERT_EQ(seqActive, 1);
            ASSERT_TRUE(ShowSequenceWhole());
            Seq_SelectButton(100);
            Seq_ActivateButton();
        }
        ASSERT_EQ(seqActive, 0);
        ASSERT_STREQ(mapName, "Street");
        EXPECT_EQ(AutosaveOnTheLoadPage(), "Street");
        EXPECT_EQ(Save_AutosaveInfo(), w.coop ? 1 : 0);
        Open(w.coop ? GUI_PAGE_NEW_COOP : GUI_PAGE_NEW_GAME);
        EXPECT_GE(ItemWithParam(GUI_ACTION_CONTINUE), 0);
    }

    // Without challenges (cheats on) nothing is saved for it.
    char path[512];
    Save_SlotPath(path, sizeof(path), SAVE_AUTOSAVE_SLOT);
    std::remove(path);
    sysChallengesOn = 0;
    Open(GUI_PAGE_SKILL);
    ActivateItemOf(GUI_KIND_BUTTON, GUI_ACTION_NEW_GAME);
    ASSERT_STREQ(mapName, "Street");
    EXPECT_FALSE(FileExists(path));
}

TEST_F(MenuActionTest, LevelNamesThatCannotBeUsedStartNoGameOrIntro) {
    strcpy(guiLists[0].maps[0], "../Street");
    guiListSelection = 0;
    Open(GUI_PAGE_SKILL);
    ActivateItemOf(GUI_KIND_BUTTON, GUI_ACTION_NEW_GAME);
    EXPECT_EQ(guiActive, 1);
    EXPECT_THAT(ReadLog(), HasSubstr("Level name outside the level folder [value: ../Street]"));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Starting new game")));

    // A name too long for the intro's path has no intro.
    std::string longName(CFG_STRING_LENGTH - 1, 'x');
    EXPECT_FALSE(GUI_HasIntro(longName.c_str()));
    EXPECT_THAT(ReadLog(), HasSubstr("Level name too long for an intro sequence"));
    EXPECT_FALSE(GUI_HasIntro(""));
}

TEST_F(MenuActionTest, ASavedGameLoadsBackFromTheMenu) {
    Cfg_Set("map_nextmap", 0, "Street");
    Cfg_Set("user_skill", 1, "");
    GUI_StartNewGame(1, false, false, true);
    ASSERT_STREQ(mapName, "Street");
    // What a save keeps is the latest checkpoint.
    players[0].health = 42;
    players[0].lives = 4;
    Save_StoreCheckpoint(1);
    Open(GUI_PAGE_SAVE);
    ActivateItemOf(GUI_KIND_SAVE_SLOT, GUI_ACTION_SAVE + 1);
    EXPECT_EQ(guiActive, 0);
    char path[512];
    Save_SlotPath(path, sizeof(path), 1);
    ASSERT_TRUE(FileExists(path));

    // Another game, then the load.
    Cfg_Set("map_nextmap", 0, "Depot");
    Cfg_Set("user_skill", 3, "");
    GUI_StartNewGame(1, false, false, true);
    ASSERT_STREQ(mapName, "Depot");
    gameKills = 9;
    Open(GUI_PAGE_LOAD);
    ActivateItemOf(GUI_KIND_LOAD_SLOT, GUI_ACTION_LOAD + 1);
    EXPECT_EQ(guiActive, 0);
    EXPECT_STREQ(mapName, "Street");
    EXPECT_EQ(Cfg_GetInt("user_skill"), 1);
    EXPECT_EQ(players[0].health, 42);
    EXPECT_EQ(players[0].lives, 4);
    EXPECT_EQ(gameKills, 0);

    // A slot file without a game leaves the running game alone.
    Save_SlotPath(path, sizeof(path), 3);
    WriteTextFile(path, "SAVE Broken 2024/01/01__00:00 0\nPLIXO_END\n");
    players[0].health = 17;
    Open(GUI_PAGE_LOAD);
    ActivateItemOf(GUI_KIND_LOAD_SLOT, GUI_ACTION_LOAD + 3);
    EXPECT_STREQ(mapName, "Street");
    EXPECT_EQ(players[0].health, 17);
    EXPECT_THAT(ReadLog(), HasSubstr("No game in savegame"));
}

TEST_F(MenuActionTest, ContinuingTheAutosaveIntoAnIntroStoresAFreshCheckpointFirst) {
    Cfg_Set("map_nextmap", 0, "Street");
    GUI_StartNewGame(1, false, false, true);
    Save_Save(SAVE_AUTOSAVE_SLOT, 1);
    WriteTextFile(SYS_DATA_FOLDER "script/sequences/intro_Street.txt", "//PLIXO_START\nPLIXO_END\n");
    saveCheckpoints[1].valid = 0;
    Open(GUI_PAGE_NEW_GAME);
    ActivateItemOf(GUI_KIND_BUTTON, GUI_ACTION_CONTINUE);
    EXPECT_THAT(ReadLog(), HasSubstr("\t-  Loading sequence intro_Street\n"));
    EXPECT_EQ(saveCheckpoints[1].valid, 1);
    EXPECT_STREQ(saveCheckpoints[1].level, "Street");
}

TEST_F(MenuActionTest, SavingDuringASequenceStoresAFreshSnapshotOfTheNextLevel) {
    Cfg_Set("map_nextmap", 0, "Street");
    GUI_StartNewGame(1, false, false, true);
    players[0].health = 100;  // alive: there is a game to save
    Cfg_Set("map_nextmap", 0, "Depot");
    char path[512];
    Save_SlotPath(path, sizeof(path), 0);
    Open(GUI_PAGE_SAVE);
    ActivateItemOf(GUI_KIND_SAVE_SLOT, GUI_ACTION_SAVE);
    EXPECT_STREQ(Save_FileRead(path).level, "Street");
    seqActive = 1;
    Open(GUI_PAGE_SAVE);
    ActivateItemOf(GUI_KIND_SAVE_SLOT, GUI_ACTION_SAVE);
    EXPECT_STREQ(Save_FileRead(path).level, "Depot");
}

// After the last life is lost the game-over sequence carries the dead
// player and the lost level's next level: there is no game to save, and a
// slot keeps the game it holds (before, such a save loaded the next level
// with a dead player).
TEST_F(MenuActionTest, AfterGameOverTheSavePageOffersNoSlotAndASlotKeepsItsGame) {
    Cfg_Set("map_nextmap", 0, "Street");
    GUI_StartNewGame(1, false, false, true);
    ASSERT_STREQ(mapName, "Street");
    Open(GUI_PAGE_SAVE);
    ActivateItemOf(GUI_KIND_SAVE_SLOT, GUI_ACTION_SAVE + 2);
    char path[512];
    Save_SlotPath(path, sizeof(path), 2);
    const std::string kept = ReadTextFile(path);
    ASSERT_STREQ(Save_FileRead(path).level, "Street");

    // The game's own way to game over: the player dies and the tick starts
    // the game-over sequence.
    WriteTextFile(SYS_DATA_FOLDER "script/sequences/gameover_sp.txt", "//PLIXO_START\nPLIXO_END\n");
    players[0].health = 0;
    gameOverTime = gameClocks[CLOCK_REAL];
    gameClocks[CLOCK_REAL] += 10;
    G_RunEntities();
    ASSERT_EQ(seqActive, 1);
    ASSERT_THAT(ReadLog(), HasSubstr("Loading sequence gameover_sp"));
    Open(GUI_PAGE_SAVE);
    for (int32_t i = 0; i < numGuiItems; i++) {
        EXPECT_NE(guiItems[i].kind, GUI_KIND_SAVE_SLOT) << guiItems[i].label;
    }
    // A slot item kept from before the page was built saves nothing either.
    Do(GUI_KIND_SAVE_SLOT, GUI_ACTION_SAVE + 2);
    EXPECT_EQ(ReadTextFile(path), kept);

    // A living player in a sequence is still saved with the next level.
    players[0].health = 40;
    Cfg_Set("map_nextmap", 0, "Depot");
    Open(GUI_PAGE_SAVE);
    ActivateItemOf(GUI_KIND_SAVE_SLOT, GUI_ACTION_SAVE + 2);
    EXPECT_STREQ(Save_FileRead(path).level, "Depot");
}

TEST_F(MenuActionTest, DeveloperModeRestartAndExtrasLeaveTheMenuClosed) {
    Cfg_Set("map_nextmap", 0, "Street");
    GUI_StartNewGame(1, false, false, true);
    Open(GUI_PAGE_MAIN);
    Do(GUI_KIND_BUTTON, GUI_ACTION_DEVELOPER);
    EXPECT_EQ(editActive, 1);
    EXPECT_EQ(guiActive, 0);
    EXPECT_STREQ(mapName, "Street");
    EXPECT_THAT(ReadLog(), HasSubstr("Starting Developer Mode...\n"));

    GUI_RestartGame();
    EXPECT_EQ(editActive, 0);
    EXPECT_STREQ(mapName, "Street");
    EXPECT_THAT(ReadLog(), HasSubstr("Restarting game...\n"));

    numPlayers = 2;
    Open(GUI_PAGE_EXTRAS);
    ActivateItemOf(GUI_KIND_PAIR_LEFT, GUI_ACTION_EXTRAS);
    EXPECT_EQ(numPlayers, 1);
    EXPECT_EQ(guiActive, 0);
    EXPECT_THAT(ReadLog(), HasSubstr("Viewing extra content...\n"));
    EXPECT_THAT(ReadLog(), HasSubstr("\t-  Loading sequence extras\n"));

    Open(GUI_PAGE_EXIT);
    ActivateItemOf(GUI_KIND_PAIR_LEFT, GUI_ACTION_QUIT);
    EXPECT_EQ(sysQuitRequest, 1);
    sysQuitRequest = 0;
}

// With unsaved edits in the editor, the menu's ways out of it (a new game,
// a loaded one, the extras, quitting) are refused once with a notice and
// go ahead when chosen again; its way into the editor goes back to the
// edits instead of reading the level's file again.
TEST_F(MenuActionTest, TheMenuNeverDropsTheEditorsUnsavedEditsUnasked) {
    const int32_t ways[] = {GUI_ACTION_NEW_GAME, GUI_ACTION_EXTRAS, GUI_ACTION_QUIT};
    for (int32_t way : ways) {
        SCOPED_TRACE(way);
        EditStreet();
        ASSERT_EQ(editActive, 1);

        // Back into the editor from the menu: the edit is still there.
        Open(GUI_PAGE_MAIN);
        Do(GUI_KIND_BUTTON, GUI_ACTION_DEVELOPER);
        EXPECT_EQ(guiActive, 0);
        EXPECT_EQ(editActive, 1);
        EXPECT_EQ(editUnsaved, 1);
        EXPECT_FLOAT_EQ(players[0].x, 640.0f);

        Open(GUI_PAGE_MAIN);
        numGuiNotices = 0;
        Do(GUI_KIND_BUTTON, way);
        EXPECT_EQ(editActive, 1);
        EXPECT_EQ(sysQuitRequest, 0);
        EXPECT_FLOAT_EQ(players[0].x, 640.0f);
        EXPECT_EQ(numGuiNotices, 1);
        Do(GUI_KIND_BUTTON, way);
        EXPECT_TRUE(editActive == 0 || sysQuitRequest == 1);
        sysQuitRequest = 0;
        editActive = 0;
    }
}

// Each way out is its own: after the warning for one (closing the window,
// a loaded game, quitting, the extras, a new game), another way warns
// afresh, and only that way asked again goes ahead.
TEST_F(MenuActionTest, AWarningForOneWayOutLetsNoOtherGoAhead) {
    const WaysOut cases[] = {
        {kCloseTheWindow, GUI_ACTION_NEW_GAME}, {GUI_ACTION_LOAD, GUI_ACTION_QUIT},
        {GUI_ACTION_QUIT, GUI_ACTION_EXTRAS},   {GUI_ACTION_EXTRAS, GUI_ACTION_NEW_GAME},
        {GUI_ACTION_NEW_GAME, GUI_ACTION_QUIT},
    };
    for (const WaysOut& ways : cases) {
        EditStreet();
        ASSERT_EQ(editActive, 1);
        ExpectAnotherWayWarnsAfresh(ways, [](int32_t action) {
            Open(GUI_PAGE_MAIN);
            Do(GUI_KIND_BUTTON, action);
        });
    }
}

}  // namespace
