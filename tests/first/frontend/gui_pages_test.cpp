// The first game's main, skill, load, save, quit and extras pages: which
// entries each shows under the switches, where they stand and what they
// lead to.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "tests/frontend/gui_test_support.h"
#include "world/save.h"

using ::testing::ElementsAreArray;

namespace {

// Opens menu pages with the switches set by hand and compares the resulting item list, so both the
// choice of entries and their layout are pinned down. SetUp puts the switches into a plain state,
// a test changes some of them, and Page rebuilds the menu and turns the shared guiItems array into
// strings. Since guiItems keeps the last page opened, checks of labels, kinds or positions after a
// Page call concern that page. The last test activates entries instead and follows them to the
// quit request.
class FirstMenuPagesTest : public MenuTest {
protected:
    // The base runs first, so these values stand whatever it leaves behind. Tests start from here:
    // saving allowed, game unfinished, no cheat, developer or editor mode.
    void SetUp() override {
        MenuTest::SetUp();
        Cfg_Set("map_nosave", 0, "");
        Cfg_Set("_x_cp10", 0, "");
        sysCheats = sysDeveloper = sysUglyHack = 0;
        sysChallengesOn = 1;
        editActive = 0;
    }

    // The open page as "param@y" for every item, the title's label first.
    static std::vector<std::string> Page(int32_t page, uint8_t arg = 0) {
        GUI_OpenMenu(page, arg, 0);
        std::vector<std::string> items;
        for (int32_t i = 0; i < numGuiItems; i++) {
            // Rows are 19 units apart and y falls down the page, so a drop of 38, as from 105@246
            // to 115@208, is an empty row between groups.
            items.push_back(i == 0 ? std::string(guiItems[0].label)
                                   : std::to_string(guiItems[i].param) + "@" + std::to_string(guiItems[i].y));
        }
        return items;
    }
};

TEST_F(FirstMenuPagesTest, TheMainPageFollowsTheSwitches) {
    struct Case {
        const char* what;
        int32_t nosave, cp10;
        uint8_t cheats, developer, ugly, edit;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"plain", 0, 0, 0, 0, 0, 0,
         {"MAIN MENU", "114@360", "107@341", "106@322", "102@303", "101@284", "111@265", "105@246", "115@208",
          "202@170"}},
        {"no saving, game finished", 1, 1, 0, 0, 0, 0,
         {"MAIN MENU", "114@360", "106@341", "102@322", "101@303", "111@284", "105@265", "115@227", "202@189"}},
        {"developer and cheats", 0, 0, 1, 1, 0, 0,
         {"MAIN MENU", "114@360", "107@341", "106@322", "102@303", "101@284", "111@265", "105@246", "208@208",
          "109@189", "202@151"}},
        {"in the editor", 0, 0, 0, 0, 0, 1,
         {"MAIN MENU", "114@360", "106@341", "102@322", "101@303", "111@284", "105@265", "115@227", "202@189"}},
    };
    for (const Case& c : cases) {
        Cfg_Set("map_nosave", c.nosave, "");
        Cfg_Set("_x_cp10", c.cp10, "");
        sysCheats = c.cheats;
        sysDeveloper = c.developer;
        sysUglyHack = c.ugly;
        // On when neither mode is set, or when the ugly switch overrides them: the developer and
        // cheats case gives 0, the other three give 1.
        sysChallengesOn = (!c.cheats && !c.developer) || c.ugly;
        editActive = c.edit;
        EXPECT_THAT(Page(GUI_PAGE_MAIN), ElementsAreArray(c.items)) << c.what;
    }
    // Extras once the game is finished, achievements before.
    sysChallengesOn = 1;
    Cfg_Set("_x_cp10", 0, "");
    // The finished flag changes only this entry's label, not its number or place: the second and
    // fourth cases expect the same list though only the second sets it. That is why the text is
    // checked separately. editActive is still 1 here from the last case.
    Page(GUI_PAGE_MAIN);
    EXPECT_STREQ(guiItems[ItemWithParam(GUI_PAGE_EXTRAS)].label, "Achievements");
    Cfg_Set("_x_cp10", 1, "");
    Page(GUI_PAGE_MAIN);
    EXPECT_STREQ(guiItems[ItemWithParam(GUI_PAGE_EXTRAS)].label, "Extras");
}

TEST_F(FirstMenuPagesTest, APageWithoutABuilderBuildsTheMainPage) {
    for (int32_t page : {103, 104, 99, 116}) {
        EXPECT_EQ(Page(page)[0], "MAIN MENU") << page;
        // The requested number is kept in guiPage even though the items are those of the main
        // page.
        EXPECT_EQ(guiPage, page);
    }
}

TEST_F(FirstMenuPagesTest, TheSkillPageOffersTheHardestSkillOnlyOnceEarned) {
    EXPECT_THAT(Page(GUI_PAGE_SKILL),
                ElementsAreArray({"CHOOSE SKILL", "203@360", "204@341", "205@322", "206@303", "100@265"}));
    Cfg_Set("_x_cp10", 1, "");
    // The extra entry takes the row at 284 and pushes the back entry down 19, from 265 to 246.
    EXPECT_THAT(Page(GUI_PAGE_SKILL),
                ElementsAreArray({"CHOOSE SKILL", "203@360", "204@341", "205@322", "206@303", "207@284", "100@246"}));
    // The finished flag is still set, so this shows that it is not enough once challenges are off.
    sysCheats = 1;
    sysChallengesOn = 0;
    Page(GUI_PAGE_SKILL);
    EXPECT_EQ(ItemWithParam(207), -1);
}

TEST_F(FirstMenuPagesTest, ALoadPageWithoutSavesOffersOnlyBackAndResume) {
    // The argument 1 adds the resume entry, 202, below the back entry, 100.
    EXPECT_THAT(Page(GUI_PAGE_LOAD, 1), ElementsAreArray({"LOAD GAME", "215@360", "210@322", "211@303", "212@284",
                                                          "213@265", "214@246", "100@208", "202@189"}));
    for (int32_t i = 1; i <= 6; i++) {
        EXPECT_EQ(guiItems[i].kind, GUI_KIND_DISABLED) << i;
    }
    EXPECT_STREQ(guiItems[1].label, "no autosave found");
    EXPECT_STREQ(guiItems[2].label, "unused slot");
    EXPECT_STREQ(guiItems[2].tip1, "Continue from this save.");
    // The selection moves between the two entries that can be chosen.
    EXPECT_EQ(guiHoverItem.param, GUI_PAGE_MAIN);
    GUI_SelectStep(1);
    EXPECT_EQ(guiHoverItem.param, GUI_ACTION_RESUME);
    // Whichever way a step goes, one of the two has to wrap round the list, passing the title and
    // six disabled entries.
    GUI_SelectStep(1);
    EXPECT_EQ(guiHoverItem.param, GUI_PAGE_MAIN);
    // Reached from the main page it ends with the back entry.
    EXPECT_EQ(Page(GUI_PAGE_LOAD, 0).back(), "100@208");
}

TEST_F(FirstMenuPagesTest, TheSavePageRefusesInCheatAndDeveloperMode) {
    EXPECT_THAT(Page(GUI_PAGE_SAVE),
                ElementsAreArray({"SAVE GAME", "216@360", "217@341", "218@322", "219@303", "220@284", "100@246"}));
    // Empty slots stay selectable.
    EXPECT_EQ(guiItems[1].kind, GUI_KIND_BUTTON);
    struct Case {
        uint8_t cheats;
        const char* second;
    };
    for (const Case& c : {Case{1, "Cheat Mode."}, Case{0, "Developer Mode."}}) {
        sysCheats = c.cheats;
        // Exactly one mode is on in each pass, so the second line must name that one.
        sysDeveloper = !c.cheats;
        sysChallengesOn = 0;
        EXPECT_THAT(Page(GUI_PAGE_SAVE, 1), ElementsAreArray({"SAVE GAME", "0@360", "0@341", "100@303", "202@284"}));
        EXPECT_STREQ(guiItems[1].label, "Cannot save while in the");
        EXPECT_STREQ(guiItems[2].label, c.second);
        EXPECT_EQ(guiItems[2].kind, GUI_KIND_DIM_TEXT);
    }
}

TEST_F(FirstMenuPagesTest, TheConfirmationsPutYesAndNoOnOneRow) {
    EXPECT_THAT(Page(GUI_PAGE_EXIT), ElementsAreArray({"QUIT", "0@360", "0@341", "201@303", "100@303"}));
    // Both answers have y 303, so only x tells them apart: one starts at 320 and the other ends at
    // 480, each 80 units from x 400.
    EXPECT_EQ(guiItems[3].x, 320);
    EXPECT_EQ(guiItems[4].x + guiItems[4].w, 480);
    EXPECT_THAT(Page(GUI_PAGE_EXTRAS),
                ElementsAreArray({"ACHIEVEMENTS", "0@360", "0@341", "0@322", "0@284", "224@246", "100@246"}));
    EXPECT_STREQ(guiItems[3].label, "achievements.");
    // The finished page has one text line fewer, so its answers sit a row higher, at 265 instead
    // of 246.
    Cfg_Set("_x_cp10", 1, "");
    EXPECT_THAT(Page(GUI_PAGE_EXTRAS),
                ElementsAreArray({"EXTRAS", "0@360", "0@341", "0@303", "224@265", "100@265"}));
}

TEST_F(FirstMenuPagesTest, QuitThenYesAsksTheProgramToEnd) {
    // Cleared first so that the 1 read below comes from the yes entry, and again at the end so the
    // request does not carry over into later tests.
    sysQuitRequest = 0;
    GUI_Toggle();
    ActivateItemOf(GUI_KIND_BUTTON, GUI_PAGE_EXIT);
    ActivateItemOf(GUI_KIND_PAIR_LEFT, GUI_ACTION_QUIT);
    EXPECT_EQ(sysQuitRequest.load(), 1);
    sysQuitRequest = 0;
}

}  // namespace
