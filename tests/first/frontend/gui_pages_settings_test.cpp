// The first game's setup, controls, developer, help, text and cheat pages:
// their items and places, the working values they start from, and how a
// text page and the help page are left.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/frontend/gui_test_support.h"

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Tests open pages without drawing and compare the item table they leave in guiItems, turned into
// text, with a literal list. The state a page depends on, such as video modes, swap control, and
// the editor and sequence flags, is global, so it is set afresh before each test and a test may
// change it freely.
class FirstSettingsPagesTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Str_Copy(sysUserName, "Tester", sizeof(sysUserName));
        numVidModes = 0;
        // The first and third rows are equal, so a search by size has two matches for 1920 by
        // 1080. The setup page is expected to show row 0, the first of them.
        vidModes[numVidModes++] = VideoMode{1920, 1080, 1};
        vidModes[numVidModes++] = VideoMode{800, 600, 0};
        vidModes[numVidModes++] = VideoMode{1920, 1080, 1};
        glHasSwapControl = 1;
        // Either flag set would replace the cheats on the cheats page with a single label.
        editActive = seqActive = 0;
        sysCheats = 1;
        guiActive = 1;
    }

    // The open page as "param@y" for every item, the title's label first.
    static std::vector<std::string> Page(int32_t page, uint8_t arg = 0) {
        // The working values in guiSettings are filled in as the page opens, so a test has to
        // change variables before this call. For the help page an arg of 1 adds the resume entry.
        GUI_OpenMenu(page, arg, 0);
        return Items();
    }

    static std::vector<std::string> Items() {
        std::vector<std::string> items;
        for (int32_t i = 0; i < numGuiItems; i++) {
            // Item 0 is the title, told by its label. Any other item gives its parameter and row,
            // so the sound volume slider reads "1@360".
            items.push_back(i == 0 ? std::string(guiItems[0].label)
                                   : std::to_string(guiItems[i].param) + "@" + std::to_string(guiItems[i].y));
        }
        return items;
    }
};

TEST_F(FirstSettingsPagesTest, TheSetupPageLaysOutItsSettingsAndShowsVsyncOnlyWhenItCanBeSet) {
    // A parameter that appears twice on one row, such as 13@294, is the two halves of an option
    // pair. Rows are 19 apart and groups 28, as from 322 to 294. The last two items share row 100.
    EXPECT_THAT(Page(GUI_PAGE_SETUP),
                ElementsAreArray({"SETTINGS", "1@360",   "2@341",   "3@322",   "13@294",  "13@294",  "12@275",
                                  "12@275",   "232@256", "0@228",   "0@228",   "23@209",  "23@209",  "14@190",
                                  "14@190",   "10@171",  "10@171",  "11@152",  "22@133",  "209@100", "223@100"}));
    EXPECT_EQ(guiItems[numGuiItems - 1].kind, GUI_KIND_PAIR_RIGHT);
    EXPECT_STREQ(guiItems[1].label, "Sound volume");
    glHasSwapControl = 0;
    std::vector<std::string> items = Page(GUI_PAGE_SETUP);
    EXPECT_EQ(ItemWithParam(GUI_SET_VSYNC), -1);
    // Without the 22@133 row the two buttons move up by one row of 19, from 100 to 119, so no gap
    // is left.
    EXPECT_THAT(std::vector<std::string>(items.end() - 3, items.end()),
                ElementsAreArray({"11@152", "209@119", "223@119"}));
}

TEST_F(FirstSettingsPagesTest, TheSetupPageStartsFromTheConfigurationAndTheValuesInForce) {
    struct Case {
        const char* what;
        float volume;
        int32_t voiceover;
        int32_t width, height;
        int32_t shownVolume, shownVoice, mode, aspect;
    };
    // Half volume is 0.5 * 255 = 127.5, cut to 127. A voice-over value of 2 shows as 1, since the
    // control is only on or off. A size that matches no row gives mode -1 and aspect 0.
    const Case cases[] = {
        {"half volume, voice-overs 2", 0.5f, 2, 800, 600, 127, 1, 1, 0},
        {"full volume, voice-overs off", 1.0f, 0, 1920, 1080, 255, 0, 0, 1},
        {"a size no row names", 0.0f, 1, 1234, 567, 0, 1, -1, 0},
    };
    for (const Case& c : cases) {
        sndSoundVolume = c.volume;
        Cfg_Set("snd_voiceover", c.voiceover, "");
        Cfg_Set("vid_width", c.width, "");
        Cfg_Set("vid_height", c.height, "");
        Page(GUI_PAGE_SETUP);
        EXPECT_EQ(guiSettings[GUI_SET_SOUND_VOLUME], c.shownVolume) << c.what;
        EXPECT_EQ(guiSettings[GUI_SET_VOICEOVER], c.shownVoice) << c.what;
        EXPECT_EQ(guiSettings[GUI_SET_VIDEO_MODE], c.mode) << c.what;
        EXPECT_EQ(guiSettings[GUI_SET_ASPECT], c.aspect) << c.what;
        EXPECT_EQ(guiSetupModeIndex, c.mode) << c.what;
    }
    // Accept without a change leaves the window alone and goes back to the
    // main page with the size as it was.
    GUI_DoItem(guiItems[ItemWithParam(GUI_ACTION_ACCEPT_SETUP)]);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Changing game window dimensions...")));
    EXPECT_EQ(guiPage, GUI_PAGE_MAIN);
    // The loop's last case is still in force here, with mode -1. The width staying 1234 shows that
    // accepting did not put a listed size in place of one that no row names.
    EXPECT_EQ(Cfg_GetInt("vid_width"), 1234);
}

TEST_F(FirstSettingsPagesTest, TheControlsPageListsItsBindingsInPageOrder) {
    // The parameters of settings and key slots overlap: 4@360 is a setting while 4@132 is key slot
    // 4. The kind tells them apart, so a parameter alone does not identify an item on this page.
    EXPECT_THAT(Page(GUI_PAGE_CONTROLS),
                ElementsAreArray({"CONTROLS", "4@360", "5@341", "6@322", "7@303", "8@284", "9@265", "0@246",
                                  "1@227", "3@208", "2@189", "7@170", "6@151", "4@132", "5@113", "221@90",
                                  "222@90"}));
    for (int32_t i = 7; i <= 14; i++) {
        EXPECT_EQ(guiItems[i].kind, GUI_KIND_KEY) << i;
    }
    // The slots are not listed in number order: item 9 is slot 3, ahead of slot 2.
    EXPECT_STREQ(guiItems[9].label, "Jump");
    // The working values are the variables, not the values in force.
    Cfg_Set("input_peek", 0, "");
    // The variable and the value in force differ on purpose. A page that read inputPeek would show
    // 1, and one that applied its working value on opening would clear inputPeek.
    inputPeek = 1;
    Page(GUI_PAGE_CONTROLS);
    EXPECT_EQ(guiSettings[GUI_SET_PEEK], 0);
    EXPECT_EQ(inputPeek, 1);
}

// A hand-edited file's numbers are held to what each control shows: the
// slider stays on its track and the keyboard can step it down again.
TEST_F(FirstSettingsPagesTest, WorkingValuesFromTheFileStayWithinTheirControls) {
    struct Case {
        const char* variable;
        int32_t value;
        int32_t page;
        int32_t setting;
        int32_t shown;
    };
    // Each number lies outside its control's range and is expected at the nearer end: 400 becomes
    // 255, -7 becomes 0, and a switch given 5 becomes 1.
    const Case cases[] = {
        {"input_mousespeed", 400, GUI_PAGE_CONTROLS, GUI_SET_MOUSE_SPEED, 255},
        {"input_mousesens", -7, GUI_PAGE_CONTROLS, GUI_SET_MOUSE_SENS, 0},
        {"input_gamepad", 5, GUI_PAGE_CONTROLS, GUI_SET_GAMEPAD, 1},
        {"user_fps", 3, GUI_PAGE_DEVELOPER, GUI_SET_SHOW_FPS, 1},
        {"vid_windowmode", 9, GUI_PAGE_SETUP, GUI_SET_WINDOW_MODE, 2},
        {"vid_upscale", -4, GUI_PAGE_SETUP, GUI_SET_UPSCALE, 0},
    };
    for (const Case& c : cases) {
        Cfg_Set(c.variable, c.value, "");
        Page(c.page);
        EXPECT_EQ(guiSettings[c.setting], c.shown) << c.variable;
    }
    // The mouse speed slider, chosen by the keyboard, puts the pointer at
    // its fill's end on the track; left steps it down.
    Cfg_Set("input_mousespeed", 400, "");
    Page(GUI_PAGE_CONTROLS);
    const GuiItem slider = guiItems[ItemWithParam(GUI_SET_MOUSE_SPEED)];
    GUI_SelectStep(100);
    // The checks below read the pointer and the value of this slider, so they mean nothing if
    // another item was chosen.
    ASSERT_EQ(guiHoverItem.param, GUI_SET_MOUSE_SPEED);
    EXPECT_LE(inputPointerX, slider.x + slider.w);
    Press(KEY_LEFT);
    GUI_Frame();
    Release(KEY_LEFT);
    // The slider starts at its limit of 255, so one step left must already show. If 400 had been
    // kept, a step could still leave it above 255.
    EXPECT_LT(guiSettings[GUI_SET_MOUSE_SPEED], 255);
}

TEST_F(FirstSettingsPagesTest, TheDeveloperPageEndsWithItsCancel) {
    Cfg_Set("user_bbox", 1, "");
    EXPECT_THAT(Page(GUI_PAGE_DEVELOPER),
                ElementsAreArray({"DEVELOPER", "18@360", "19@341", "21@322", "20@303", "209@284", "223@284"}));
    EXPECT_EQ(guiSettings[GUI_SET_BOUNDS], 1);
    // Esc activates the last item: cancel, which closes the menu.
    Cfg_WriteConfig("Tester");
    GUI_Toggle();
    EXPECT_EQ(guiActive, 0);
}

TEST_F(FirstSettingsPagesTest, TheHelpPageOffersResumeOnlyWhenOpenedFromPlay) {
    // Resume, 202, is added one row below the entry back to the main page, 100, and so becomes the
    // last item, the one Esc activates.
    EXPECT_THAT(Page(GUI_PAGE_HELP), ElementsAreArray({"HELP", "108@360", "113@341", "112@303", "100@265"}));
    EXPECT_THAT(Page(GUI_PAGE_HELP, 1),
                ElementsAreArray({"HELP", "108@360", "113@341", "112@303", "100@265", "202@246"}));
}

TEST_F(FirstSettingsPagesTest, TextPagesShowTheirFileAndGoBackToTheHelpPage) {
    struct Case {
        int32_t page;
        const char* title;
        const char* file;
    };
    const Case cases[] = {
        {GUI_PAGE_HELP_GAME, "HOW TO PLAY", "help_game.txt"},
        {GUI_PAGE_HELP_EDITOR, "LEVEL EDITOR HELP", "help_editor.txt"},
        {GUI_PAGE_ABOUT, "PLIXO V4.1", "help_about.txt"},
    };
    for (const Case& c : cases) {
        std::string text;
        for (int32_t i = 0; i < 20; i++) {
            text += std::string(c.file) + " line " + std::to_string(i) + "\n";
        }
        // The closing mark is not counted as text: the file has 21 lines and guiTextLines[0] is
        // expected to be 20.
        WriteTextFile(std::string(SYS_DATA_FOLDER "script/gui/") + c.file, text + "PLIXO_END\n");
        // A scroll left over from an earlier page; opening a text page must put it back to 0.
        guiTextScroll = 7;
        // The scroll slider, 17, and the entry back to the help page, 111, share row 115.
        EXPECT_THAT(Page(c.page), ElementsAreArray({c.title, "0@350", "17@115", "111@115"})) << c.file;
        EXPECT_EQ(guiItems[1].kind, GUI_KIND_TEXT_BOX);
        EXPECT_EQ(guiItems[2].x, 210);
        EXPECT_EQ(guiTextLines[0], 20) << c.file;
        EXPECT_EQ(guiTextScroll, 0) << c.file;
        EXPECT_EQ(guiTextPage, 1) << c.file;
    }
    // Help opened from play, a text page, then Esc: the help page as the
    // menu reaches it, without the resume entry.
    guiActive = 0;
    // GUI_Show opens a page only while the menu is closed. On an open menu it activates the last
    // item instead, which is why guiActive is cleared first.
    GUI_Show(GUI_PAGE_HELP);
    EXPECT_EQ(guiItems[numGuiItems - 1].param, GUI_ACTION_RESUME);
    GUI_ActivateItem(guiItems[ItemWithParam(GUI_PAGE_HELP_GAME)]);
    EXPECT_EQ(guiPage, GUI_PAGE_HELP_GAME);
    // Esc activates the text page's back entry, which opens the help page as an ordinary link, so
    // the resume entry from the first opening is gone.
    GUI_Toggle();
    EXPECT_EQ(guiPage, GUI_PAGE_HELP);
    EXPECT_EQ(guiItems[numGuiItems - 1].param, GUI_PAGE_MAIN);
}

TEST_F(FirstSettingsPagesTest, AMissingTextFileLeavesAnEmptyBoxThatStillOpens) {
    // This test writes no help_editor.txt. The items are the same as with a text, so the page can
    // still be left.
    EXPECT_THAT(Page(GUI_PAGE_HELP_EDITOR), ElementsAreArray({"LEVEL EDITOR HELP", "0@350", "17@115", "111@115"}));
    EXPECT_EQ(guiTextLines[0], 0);
    EXPECT_THAT(ReadLog(), HasSubstr("Unable to buffer text script"));
    // The scroll slider stays at the first line over an empty text.
    inputPointerX = guiItems[2].x + 90;
    // The pointer is 90 into the track, but an empty text has no lines beyond the twelve the box
    // holds, so the scroll must be held at 0 and not go negative.
    GUI_DoItem(guiItems[2]);
    EXPECT_EQ(guiTextScroll, 0);
}

TEST_F(FirstSettingsPagesTest, TheScrollSliderMovesOverTheLinesBeyondTheBox) {
    std::string text;
    // Twelve lines fit in the box, so 112 leave 100 to scroll over, and each unit of pointer
    // offset is then one line.
    for (int32_t i = 0; i < 112; i++) {
        text += "line\n";
    }
    WriteTextFile(SYS_DATA_FOLDER "script/gui/help_game.txt", text);
    Page(GUI_PAGE_HELP_GAME);
    const GuiItem slider = guiItems[2];
    struct Case {
        int32_t offset;
        int32_t scroll;
    };
    // An offset of -20 is left of the track and must give the first line, not a negative scroll.
    for (const Case& c : {Case{0, 0}, Case{50, 50}, Case{100, 100}, Case{-20, 0}}) {
        inputPointerX = slider.x + c.offset;
        GUI_DoItem(slider);
        EXPECT_EQ(guiTextScroll, c.scroll) << c.offset;
    }
}

TEST_F(FirstSettingsPagesTest, TheCheatsPageOffersItsCheatsOnlyInPlay) {
    EXPECT_THAT(Page(GUI_PAGE_CHEATS), ElementsAreArray({"CHEATS", "0@360", "0@341", "231@303", "230@284", "229@265",
                                                         "225@246", "227@227", "226@208", "228@189", "100@151"}));
    editActive = 1;
    // One label at 303 takes the place of the seven cheats, and the back entry moves up from 151
    // to 265.
    EXPECT_THAT(Page(GUI_PAGE_CHEATS), ElementsAreArray({"CHEATS", "0@360", "0@341", "0@303", "100@265"}));
    EXPECT_STREQ(guiItems[3].label, "(Cheats un-available)");
    editActive = 0;
    // The editor flag is cleared first, so the sequence flag alone has to withhold the cheats.
    seqActive = 1;
    Page(GUI_PAGE_CHEATS);
    EXPECT_STREQ(guiItems[3].label, "(Cheats un-available)");
}

TEST_F(FirstSettingsPagesTest, EveryKeyOfThesePagesHasItsStringInTheDemo) {
    // An arg of 1 brings in the help page's resume entry too, so its key is also looked up.
    for (int32_t page : {GUI_PAGE_SETUP, GUI_PAGE_CONTROLS, GUI_PAGE_DEVELOPER, GUI_PAGE_HELP, GUI_PAGE_HELP_GAME,
                         GUI_PAGE_HELP_EDITOR, GUI_PAGE_ABOUT, GUI_PAGE_CHEATS}) {
        Page(page, 1);
    }
    // A key without a string only leaves a line in the log, so one look after the loop covers all
    // the pages.
    EXPECT_THAT(ReadLog(), Not(HasSubstr("No corresponding GUI string found")));
    // The values the option pairs show come from the strings too.
    const char* keys[] = {"_winopt", "_upscale", "_aspect0", "_aspect1", "_aspect2", "_aspect3", "_border0",
                          "_border1", "_border2", "_border3", "_border4"};
    for (const char* key : keys) {
        // Index 0 is a valid find; a missing key gives a negative number.
        EXPECT_GE(GUI_FindString(key), 0) << key;
    }
    char text[GUI_STRING_LENGTH] = "";
    // The last argument picks one option out of the key's string; 3 picks the window mode named
    // Borderless.
    GUI_GetString(text, "_winopt", 3);
    EXPECT_STREQ(text, "Borderless");
}

}  // namespace
