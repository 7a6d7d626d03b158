// The menu pages as their builders lay them out: every page's items under
// the switches that change them, the level lists, the video and database
// layouts, text and message pages, and the co-op join.
#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/frontend/gui_test_support.h"
#include "world/save.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// One item as a page table lists it: a GUI string key or a text, its kind
// and its param.
struct Listed {
    // A leading "_" marks a GUI string key, which Expected() looks up before comparing. Anything
    // else, such as "Empty save slot", is compared as written.
    const char* key;
    int32_t kind;
    int32_t param;
};
using Shown = std::tuple<std::string, int32_t, int32_t>;

// The switches the pages look at.
struct Switches {
    // The defaults describe an ordinary single-player session with challenges counting and swap
    // control present, so a case names only what differs from that.
    bool challenges = true;
    bool developer = false;
    bool cheats = false;
    int32_t players = 1;
    bool editor = false;
    bool noSave = false;
    // Apply() does not write this one to a global. The page table passes it to GUI_OpenMenu() as
    // the second argument, and it decides whether a page also offers "_resume".
    bool fromGame = false;
    bool sequence = false;
    bool swapControl = true;
};

// Fixture that gives the page builders a small, known world: two levels, four video modes, one
// unlocked database entry and a one-line file behind the text pages. The tests set the menu's
// globals directly, open a page with GUI_OpenMenu(), then read the result back from guiItems.
// Changing the data in SetUp() changes the expected rows in the page table, so the two must be
// edited together.
class MenuPagesTest : public MenuTest {
protected:
    void SetUp() override {
        // The base fixture goes first, so that the files, lists and settings below are added on
        // top of its state and are not undone by it.
        MenuTest::SetUp();
        // The text pages read their files below the data folder.
        for (const char* name : {"help_game", "help_about", "help_faq", "help_credits", "help_editor",
                                 "help_gamepad", "txt_radio"}) {
            // One line keeps these pages below the length at which a scroll bar appears, so the
            // page table can expect just a title, a text box and a way back.
            WriteTextFile(std::string(SYS_DATA_FOLDER "script/gui/") + name + ".txt", "One line\nPLIXO_END\n");
        }
        // The level rows below need their map files in this folder. A row whose file is absent
        // gets GUI_KIND_MISSING_ROW, as L6 shows in the level row test.
        Cfg_Set("user_mapdir", 0, "maps/");
        WriteTextFile("maps/Street.map", "//PLIXO_START\nPLIXO_END\n");
        WriteTextFile("maps/Depot.map", "//PLIXO_START\nPLIXO_END\n");
        // List 0 feeds the new game page and list 1 the co-op page. They differ in length on
        // purpose: the page table expects two chapters on the first and one on the second.
        AddLevelRow(0, "Street", "Chapter_one");
        AddLevelRow(0, "Depot", "Chapter_two");
        AddLevelRow(1, "Street", "Chapter_one");
        // The third number is the aspect the video page filters by. Modes 0 and 2 share aspect 1,
        // modes 1 and 3 share aspect 0. Mode 0 is listed as the separate desktop row instead of by
        // its size.
        vidModes[0] = {1920, 1080, 1};
        vidModes[1] = {800, 600, 0};
        vidModes[2] = {1280, 720, 1};
        vidModes[3] = {1024, 768, 0};
        numVidModes = 4;
        // This size matches mode 2, so the video page opens with that mode chosen and with the
        // filter of aspect 1 selected.
        Cfg_Set("vid_width", 1280, "");
        Cfg_Set("vid_height", 720, "");
        // The last two arguments are the unlocked flag and the category. An entry with flag 0
        // stays off the database page until it is unlocked.
        Cfg_AddUnlockable("radio", "Radio", 1, 0);
    }

    // Clears the editor and sequence flags that Apply() may have left set, before the base fixture
    // tears down. Tests that set sysUglyHack clear it themselves at their end.
    void TearDown() override {
        editActive = 0;
        seqActive = 0;
        MenuTest::TearDown();
    }

    // Appends one row at the list's current count and then raises the count, so calls add up in
    // row order. A test that wants its own rows sets the count to 0 first. The caller must stay
    // within the list's row capacity.
    static void AddLevelRow(int32_t list, const char* map, const char* label) {
        GuiList& l = guiLists[list];
        Str_Copy(l.maps[l.count], map, sizeof(l.maps[l.count]));
        Str_Copy(l.labels[l.count], label, sizeof(l.labels[l.count]));
        // Converts the label in place after the copy, so the list holds it in glyph form. The page
        // table expects "Chapter_one" to show as "Chapter one".
        GL_TextToGlyphs(l.labels[l.count]);
        l.pictures[l.count][0] = 0;
        l.count++;
    }

    // Copies the switches into the globals and the setting that the page builders read. It must
    // run before GUI_OpenMenu(), because the items are built when the page opens. Each switch but
    // fromGame is written whether on or off, so nothing carries over from the case before.
    static void Apply(const Switches& s) {
        sysChallengesOn = s.challenges;
        sysDeveloper = s.developer;
        sysCheats = s.cheats;
        numPlayers = s.players;
        editActive = s.editor;
        seqActive = s.sequence;
        glHasSwapControl = s.swapControl;
        Cfg_Set("map_nosave", s.noSave ? 1 : 0, "");
    }

    // Takes a snapshot of the open page in item order, as tuples that gmock can compare and print.
    // Position and size are left out here and are checked by the layout tests.
    static std::vector<Shown> Items() {
        std::vector<Shown> shown;
        for (int32_t i = 0; i < numGuiItems; i++) {
            shown.emplace_back(guiItems[i].label, guiItems[i].kind, guiItems[i].param);
        }
        return shown;
    }

    // What the page should show: keys looked up as the items look them up,
    // titles upper-cased.
    static std::vector<Shown> Expected(const std::vector<Listed>& items) {
        std::vector<Shown> shown;
        for (const Listed& item : items) {
            char label[GUI_STRING_LENGTH];
            Str_Copy(label, item.key, sizeof(label));
            // Texts without the underscore skip the lookup, which lets the table hold run-time
            // labels such as "1280x720" beside string keys.
            if (item.key[0] == '_') {
                GUI_GetString(label, item.key, 1);
            }
            // Upper-casing comes after the lookup. Done earlier, it would change the key itself
            // and the lookup would ask for a different string.
            if (item.kind == GUI_KIND_TITLE) {
                G_StringToUpper(label);
            }
            shown.emplace_back(label, item.kind, item.param);
        }
        return shown;
    }

    static int32_t ItemWithLabelKey(const char* key) {
        char label[GUI_STRING_LENGTH] = "";
        GUI_GetString(label, key, 1);
        for (int32_t i = 0; i < numGuiItems; i++) {
            if (strcmp(guiItems[i].label, label) == 0) {
                return i;
            }
        }
        return -1;
    }
};

// One row of the page table: the switches are applied, the page is opened, and its items must
// equal the list in number and order. The name appears in the failure trace.
struct PageCase {
    const char* name;
    int32_t page;
    Switches switches;
    std::vector<Listed> items;
};

// The opposite of the defaults where the main page is concerned: with challenges off and the
// editor, cheats and a second player on, "_save" and "_extra" go and "_edit", "_cheat" and
// "_coopreas" appear.
Switches Developer() {
    Switches s;
    s.challenges = false;
    s.developer = true;
    s.cheats = true;
    s.players = 2;
    s.editor = true;
    return s;
}

Switches FromGame() {
    Switches s;
    s.fromGame = true;
    return s;
}

// The arguments are plain booleans, so their order matters at the call: challenges, cheats,
// editor, no saving, swap control. Developer mode stays off and the player count stays 1.
Switches Flags(bool challenges, bool cheats, bool editor, bool noSave, bool swapControl = true) {
    Switches s;
    s.challenges = challenges;
    s.cheats = cheats;
    s.editor = editor;
    s.noSave = noSave;
    s.swapControl = swapControl;
    return s;
}

// Opens each page under chosen switches and compares the whole item list, so an item added,
// dropped or moved by a builder fails here and needs a matching change in the table.
TEST_F(MenuPagesTest, EveryPageListsItsItemsUnderTheSwitchesThatChangeIt) {
    // Each of these settings takes two items with the same param, one of kind 3 and one of kind 4,
    // so the param alone does not identify a single item.
    const std::vector<Listed> kSetupTail = {
        {"_vidfrm", 3, 15}, {"_vidfrm", 4, 15}, {"_vidwrp", 3, 12}, {"_vidwrp", 4, 12},
        {"_vidfps", 3, 10}, {"_vidfps", 4, 10},
    };
    std::vector<Listed> setup = {{"_setup", 715, 0}, {"_sndvol", 12, 1}, {"_sndmus", 12, 2},
                                 {"_sndvoc", 2, 3},  {"_vidset", 0, 118}};
    setup.insert(setup.end(), kSetupTail.begin(), kSetupTail.end());
    // The copy is taken before the "_vidvs" row is added, so only the first list has it. Moving
    // this line below the push would make both lists expect the row.
    std::vector<Listed> setupNoVsync = setup;
    setup.push_back({"_vidvs", 2, 11});
    // Goes through pointers so that both lists themselves grow. The two closing buttons are added
    // last because they follow the optional "_vidvs" row.
    for (std::vector<Listed>* list : {&setup, &setupNoVsync}) {
        list->push_back({"_accept", 5, 212});
        list->push_back({"_cancel", 6, 226});
    }
    const std::vector<Listed> kCheatItems = {
        {"_cheat", 715, 0},     {"You know that cheating", 718, 0}, {"is lame, don't you?", 718, 0},
        {"_idfa", 0, 235},      {"_iddqd", 0, 234},                 {"_givekey", 0, 233},
        {"_idbeholdt", 0, 229}, {"_idbeholdb", 0, 231},             {"_impulse255", 0, 230},
        {"_impulse256", 0, 236}, {"_fullb", 0, 232},                {"_back", 0, 100},
    };
    // A running sequence leaves the cheat page with its heading lines, a notice and the way back,
    // and none of the cheat items.
    Switches inSequence;
    inSequence.sequence = true;

    // Kinds and params stand as plain numbers, so renumbering them in the menu's header shows up
    // as a failure here. The refused saves differ by switch: with cheats and the editor both on
    // the page says "Cheat Mode.", with the editor alone "Developer Mode.", and with neither it
    // gives just the first line. Page 99 has no builder and must come out empty.
    const PageCase cases[] = {
        {"main, one player", 100, Switches(),
         {{"_new", 0, 114}, {"_coop", 0, 115}, {"_save", 0, 105}, {"_load", 0, 104}, {"_ctrl", 0, 102},
          {"_setup", 0, 101}, {"_help", 0, 109}, {"_exit", 0, 103}, {"_data1", 0, 119}, {"_ach", 0, 117},
          {"_extra", 0, 116}, {"_resume", 0, 202}}},
        {"main, developer in the editor with cheats and two players", 100, Developer(),
         {{"_new", 0, 114}, {"_coop", 0, 115}, {"_load", 0, 104}, {"_ctrl", 0, 102}, {"_setup", 0, 101},
          {"_help", 0, 109}, {"_exit", 0, 103}, {"_data1", 0, 119}, {"_ach", 0, 117}, {"_edit", 0, 211},
          {"_cheat", 0, 107}, {"_coopreas", 0, 125}, {"_resume", 0, 202}}},
        {"main, a level that allows no saving", 100, Flags(true, false, false, true),
         {{"_new", 0, 114}, {"_coop", 0, 115}, {"_load", 0, 104}, {"_ctrl", 0, 102}, {"_setup", 0, 101},
          {"_help", 0, 109}, {"_exit", 0, 103}, {"_data1", 0, 119}, {"_ach", 0, 117}, {"_extra", 0, 116},
          {"_resume", 0, 202}}},
        {"setup", 101, Switches(), setup},
        {"setup without swap control", 101, Flags(true, false, false, false, false), setupNoVsync},
        {"controls", 102, Switches(),
         {{"_ctrl", 715, 0}, {"_mouse", 12, 4}, {"_wheel", 12, 5}, {"_gamepad", 2, 7}, {"_analogue", 16, 8},
          {"_peek", 2, 6}, {"_autogun", 2, 9}, {"_keyboard", 0, 122}, {"_padview", 0, 123},
          {"_accept", 5, 224}, {"_cancel", 6, 225}}},
        {"quit", 103, Switches(),
         {{"_exit", 715, 0}, {"Are you sure you want", 718, 0}, {"to quit?", 718, 0}, {"_y", 5, 201},
          {"_n", 6, 100}}},
        {"load from the menu", 104, Switches(),
         {{"_load", 715, 0}, {"No autosave found", 15, 218}, {"Empty save slot", 15, 213},
          {"Empty save slot", 15, 214}, {"Empty save slot", 15, 215}, {"Empty save slot", 15, 216},
          {"Empty save slot", 15, 217}, {"_back", 0, 100}}},
        {"load from the game", 104, FromGame(),
         {{"_load", 715, 0}, {"No autosave found", 15, 218}, {"Empty save slot", 15, 213},
          {"Empty save slot", 15, 214}, {"Empty save slot", 15, 215}, {"Empty save slot", 15, 216},
          {"Empty save slot", 15, 217}, {"_back", 5, 100}, {"_resume", 6, 202}}},
        {"save", 105, FromGame(),
         {{"_save", 715, 0}, {"Empty save slot", 14, 219}, {"Empty save slot", 14, 220},
          {"Empty save slot", 14, 221}, {"Empty save slot", 14, 222}, {"Empty save slot", 14, 223},
          {"_back", 5, 100}, {"_resume", 6, 202}}},
        {"save with cheats", 105, Flags(false, true, true, false),
         {{"_save", 715, 0}, {"Cannot save while in the", 718, 0}, {"Cheat Mode.", 718, 0}, {"_back", 0, 100}}},
        {"save in the editor", 105, Flags(false, false, true, false),
         {{"_save", 715, 0}, {"Cannot save while in the", 718, 0}, {"Developer Mode.", 718, 0},
          {"_back", 0, 100}}},
        {"save in developer mode out of the editor", 105, Flags(false, false, false, false),
         {{"_save", 715, 0}, {"Cannot save while in the", 718, 0}, {"_back", 0, 100}}},
        {"game help", 106, Switches(), {{"_hlpgame", 715, 0}, {" ", 719, 0}, {"_hlpbk", 0, 109}}},
        {"cheats", 107, Switches(), kCheatItems},
        {"cheats during a sequence", 107, inSequence,
         {{"_cheat", 715, 0}, {"You know that cheating", 718, 0}, {"is lame, don't you?", 718, 0},
          {"(Cheats un-available)", 718, 0}, {"_back", 0, 100}}},
        {"developer settings", 108, Switches(),
         {{"_devset", 715, 0}, {"_ds_fps", 2, 19}, {"_ds_bound", 2, 20}, {"_ds_lobo", 2, 22},
          {"_ds_save", 2, 21}, {"_accept", 5, 212}, {"_ds_cancel", 6, 226}}},
        {"help from the menu", 109, Switches(),
         {{"_help", 715, 0}, {"_hlpgame", 0, 106}, {"_hlpedit", 0, 113}, {"_hlpfaq", 0, 111},
          {"_credits", 0, 112}, {"_about", 0, 110}, {"_back", 0, 100}}},
        {"help from the game", 109, FromGame(),
         {{"_help", 715, 0}, {"_hlpgame", 0, 106}, {"_hlpedit", 0, 113}, {"_hlpfaq", 0, 111},
          {"_credits", 0, 112}, {"_about", 0, 110}, {"_back", 0, 100}, {"_resume", 0, 202}}},
        {"about", 110, Switches(), {{"PLIXO2 4.1", 715, 0}, {" ", 719, 0}, {"_hlpbk", 0, 109}}},
        {"questions", 111, Switches(), {{"_hlpfaq", 715, 0}, {" ", 719, 0}, {"_hlpbk", 0, 109}}},
        {"credits", 112, Switches(), {{"_credits", 715, 0}, {" ", 719, 0}, {"_hlpbk", 0, 109}}},
        {"editor help", 113, Switches(), {{"_hlpedit", 715, 0}, {" ", 719, 0}, {"_hlpbk", 0, 109}}},
        {"new game", 114, Switches(),
         {{"_new", 715, 0}, {"Chapter one", 10, 0}, {"Chapter two", 718, 1}, {"_sp_new", 0, 126},
          {"_back", 0, 100}}},
        {"new co-op game", 115, Switches(),
         {{"_coop", 715, 0}, {"Chapter one", 10, 0}, {"_sp_new", 0, 124}, {"_back", 0, 100}}},
        {"extras", 116, Switches(),
         {{"_extra", 715, 0}, {"You must end your current", 718, 0}, {"game to view the extras.", 718, 0},
          {"Are you sure?", 718, 0}, {"_y", 5, 228}, {"_n", 6, 100}}},
        {"achievements", 117, Switches(),
         {{"_ach", 715, 0}, {"Achievements unlocked: 0/48", 720, 0}, {" ", 13, 18}, {"_back", 0, 100}}},
        {"video", 118, Switches(),
         {{"_vidset", 715, 0}, {"_aspect0", 10, 0}, {"_aspect1", 10, 1}, {"_aspect2", 10, 2},
          {"_aspect3", 10, 3}, {"1280x720", 19, 2}, {"_viddsk", 19, 0}, {"_vidwin", 3, 0}, {"_vidwin", 4, 0},
          {"_vidups", 3, 14}, {"_vidups", 4, 14}, {"_accept", 5, 237}, {"_vidcan", 6, 238}}},
        {"database", 119, Switches(),
         {{"_data1", 715, 0}, {"_data2", 10, 0}, {"_data3", 10, 1}, {"_data4", 10, 2}, {"_data5", 10, 3},
          {"Radio", 11, 0}, {"_back", 0, 100}}},
        {"database, back from an entry", 120, Switches(),
         {{"_data1", 715, 0}, {"_data2", 10, 0}, {"_data3", 10, 1}, {"_data4", 10, 2}, {"_data5", 10, 3},
          {"Radio", 11, 0}, {"_back", 0, 100}}},
        {"database entry from the game", 121, FromGame(),
         {{"_data1", 715, 0}, {" ", 719, 0}, {"_databk", 0, 120}, {"_resume", 0, 202}}},
        {"key bindings", 122, Switches(),
         {{"_keyboard", 715, 0}, {"_bind0", 1, 0}, {"_bind1", 1, 1}, {"_bind2", 1, 3}, {"_bind3", 1, 2},
          {"_bind4", 1, 7}, {"_bind5", 1, 6}, {"_bind8", 1, 8}, {"_bind9", 1, 9}, {"_bind6", 1, 4},
          {"_bind7", 1, 5}, {"_bind10", 1, 10}, {"_bind11", 1, 11}, {"_backctrl", 0, 102}}},
        {"gamepad help", 123, Switches(), {{"_padview", 715, 0}, {" ", 719, 0}, {"_backctrl", 0, 102}}},
        {"co-op players", 124, Switches(), {{"_coop", 715, 0}, {"", 721, 0}}},
        {"co-op reassignment", 125, Switches(), {{"_coopreas", 715, 0}, {"", 721, 0}}},
        {"skill", 126, Switches(),
         {{"_h_skill", 715, 0}, {"_skill0", 0, 203}, {"_skill1", 0, 204}, {"_skill2", 0, 205},
          {"_mp_bk", 0, 114}}},
        {"co-op skill", 127, Switches(),
         {{"_h_skill", 715, 0}, {"_skill0", 0, 207}, {"_skill1", 0, 208}, {"_skill2", 0, 209},
          {"_mp_bk", 0, 115}}},
        {"a page without a builder", 99, Switches(), {}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        Apply(c.switches);
        guiActive = 1;
        // Resets the page being left to the main page, so a case does not depend on which page the
        // previous one opened.
        guiPage = 100;
        GUI_OpenMenu(c.page, c.switches.fromGame, true, true);
        EXPECT_THAT(Items(), ElementsAreArray(Expected(c.items)));
    }
    // The hardest skill opens with the epilogue's challenge, or uglyhack,
    // and only while challenges count.
    Apply(Switches());
    // With the title at 0 and three skills at 1 to 3, the extra skill must land at index 4, just
    // ahead of the way back.
    challenges[18].unlocked = 1;
    GUI_OpenMenu(GUI_PAGE_SKILL, false, true, true);
    EXPECT_EQ(ItemWithParam(206), 4);
    // The challenge is locked again so that the next check proves sysUglyHack is enough by itself.
    challenges[18].unlocked = 0;
    sysUglyHack = 1;
    GUI_OpenMenu(GUI_PAGE_SKILL_COOP, false, true, true);
    EXPECT_EQ(ItemWithParam(210), 4);
    // sysUglyHack is still set here, which shows that switching challenges off hides the hardest
    // skill even then.
    sysChallengesOn = 0;
    GUI_OpenMenu(GUI_PAGE_SKILL_COOP, false, true, true);
    EXPECT_EQ(ItemWithParam(210), -1);
    sysUglyHack = 0;
}

// The keyboard page calls each key's action by the name the README's keys
// and the help pages give it: a player who reads one and rebinds in the
// other must find the same action under the same word.
TEST_F(MenuPagesTest, TheKeyboardPageNamesWhatEachDefaultKeyDoes) {
    // The bindings searched below come from this call, so the test checks the defaults together
    // with the page's wording.
    Input_LoadBindings();
    Apply(Switches());
    guiActive = 1;
    guiPage = 100;
    GUI_OpenMenu(122, false, true, true);
    // The actions are written out as words, not as "_bind" keys, so a changed entry in the string
    // table is caught as well as a changed binding.
    const struct {
        int32_t key;
        const char* action;
    } keys[] = {{'A', "Left"},        {'D', "Right"},          {'W', "Jump"},       {'S', "Slide"},
                {'R', "Use"},         {'E', "Next weapon"},    {'Q', "Previous weapon"},
                {'F', "Grenade"},     {'C', "Use item"},       {' ', "Peek"},       {'Z', "Favourite 1"},
                {'X', "Favourite 2"}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.action);
        // Stays -1 when no action is bound to the key. The assertion after the loop then stops the
        // test before that value is used to search for a row.
        int32_t control = -1;
        for (int32_t c = 0; c < INPUT_ACTIONS; c++) {
            control = inputBindings[c] == k.key ? c : control;
        }
        ASSERT_GE(control, 0) << "the key is bound by default";
        int32_t item = -1;
        for (int32_t i = 0; i < numGuiItems; i++) {
            // The kind must match too, because params repeat across kinds: the page title has
            // param 0, and so does the row of the first control.
            item = guiItems[i].kind == GUI_KIND_KEY && guiItems[i].param == control ? i : item;
        }
        ASSERT_GE(item, 0) << "the page has a row for it";
        EXPECT_STREQ(guiItems[item].label, k.action);
    }
}

TEST_F(MenuPagesTest, TheMainPageGroupsStandCloserWhenEverythingShows) {
    // Challenges stay on by default, so together with developer mode and a second player both sets
    // of optional links appear at once.
    Switches all;
    all.developer = true;
    all.players = 2;
    Apply(all);
    guiActive = 1;
    GUI_OpenMenu(GUI_PAGE_MAIN, false, true, true);
    // Eight links from y 400, then the groups 8 units apart.
    EXPECT_EQ(guiItems[0].y, 400);
    // Seven steps of 19 units below the first link give 400 - 133 = 267. The ninth link then
    // stands at 267 - 19 - 8 = 240.
    EXPECT_EQ(guiItems[7].y, 400 - 7 * 19);
    EXPECT_EQ(guiItems[8].y, guiItems[7].y - 19 - 8);
    int32_t reassign = ItemWithParam(GUI_PAGE_COOP_REASSIGN);
    // Index 0 must be excluded as well as -1, since the next line reads the item before this one.
    ASSERT_GT(reassign, 0);
    EXPECT_EQ(guiItems[reassign].y, guiItems[reassign - 1].y - 19 - 8);
    EXPECT_EQ(guiItems[reassign + 1].y, guiItems[reassign].y - 19 - 8);

    Apply(Switches());
    GUI_OpenMenu(GUI_PAGE_MAIN, false, true, true);
    // With fewer links the gap between groups is a whole line: 267 - 19 - 19 = 229, against 240 on
    // the full page.
    EXPECT_EQ(guiItems[8].y, guiItems[7].y - 19 - 19);
}

// Rows of the level list: (progress of challenges 0..4 done, uglyhack, game
// word) to the kinds of rows 0..5.
TEST_F(MenuPagesTest, LevelRowsLockByProgressInTheBaseGameOnly) {
    // Drops the two rows from SetUp(), so that L1 to L6 become rows 0 to 5 and line up with the
    // challenge indices.
    guiLists[0].count = 0;
    const char* maps[] = {"L1", "L2", "L3", "L4", "L5", "L6"};
    for (const char* map : maps) {
        AddLevelRow(0, map, map);
        // L6 gets no map file, so its row must come out as missing in each case, even when
        // sysUglyHack opens the others.
        if (strcmp(map, "L6") != 0) {
            WriteTextFile(std::string("maps/") + map + ".map", "//PLIXO_START\nPLIXO_END\n");
        }
    }
    const int32_t open = GUI_KIND_LIST_OPTION, locked = GUI_KIND_DIM, missing = GUI_KIND_MISSING_ROW;
    const struct {
        const char* name;
        // Holds challenge indices counted from 0, so index 0 is level 1. In these cases a row is
        // open when it is the first, or when its own or the previous challenge is done. With {0,
        // 4}, row 1 opens through index 0 and row 4 through its own, while rows 2 and 3 stay
        // locked.
        std::vector<int32_t> done;
        bool ugly;
        const char* game;
        std::vector<int32_t> kinds;
    } cases[] = {
        {"nothing done", {}, false, "PLIXO2", {open, locked, locked, locked, locked, missing}},
        {"levels 1 to 3 done", {0, 1, 2}, false, "PLIXO2", {open, open, open, open, locked, missing}},
        {"level 5 done out of order", {0, 4}, false, "PLIXO2", {open, open, locked, locked, open, missing}},
        {"uglyhack", {}, true, "PLIXO2", {open, open, open, open, open, missing}},
        {"a modification", {}, false, "MyMod", {open, open, open, open, open, missing}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the progress of the previous case, since the challenges are global and would
        // otherwise add up from case to case.
        for (Challenge& challenge : challenges) {
            challenge.unlocked = 0;
        }
        for (int32_t index : c.done) {
            challenges[index].unlocked = 1;
        }
        sysUglyHack = c.ugly;
        // Progress locks rows only for the game word "PLIXO2". With "MyMod" the same empty
        // progress leaves the rows with a map file open.
        Cfg_Set("user_game", 0, c.game);
        guiActive = 1;
        GUI_OpenMenu(GUI_PAGE_NEW_GAME, false, true, true);
        std::vector<int32_t> kinds;
        for (int32_t row = 0; row < 6; row++) {
            // Item 0 is the page title, so list row n is item n + 1.
            const GuiItem& item = guiItems[row + 1];
            kinds.push_back(item.kind);
            EXPECT_EQ(item.param, row);
            // Right of its centred place, with the level tooltips.
            EXPECT_EQ(item.x, 400 - item.w / 2 + 280);
            EXPECT_STRNE(item.tip1, "");
        }
        EXPECT_EQ(kinds, c.kinds);
        // Six rows stand centred from y (6 x 18 + 582) / 2.
        EXPECT_EQ(guiItems[1].y, 345);
    }
    sysUglyHack = 0;
}

TEST_F(MenuPagesTest, TheChosenLevelSurvivesTheSkillPageAndTheAutosaveOffersToContinue) {
    // Opens the second row, which would be locked by progress here and could not serve as the
    // chosen level.
    sysUglyHack = 1;
    guiActive = 1;
    guiPage = GUI_PAGE_MAIN;
    GUI_OpenMenu(GUI_PAGE_NEW_GAME, false, true, true);
    GUI_CycleList(1);
    EXPECT_EQ(guiListSelection, 1);
    // Going to the skill page and back is part of starting one game, so row 1 must still be
    // chosen. Passing through the main page, as done next, puts the choice back to row 0.
    GUI_OpenMenu(GUI_PAGE_SKILL, false, true, true);
    GUI_OpenMenu(GUI_PAGE_NEW_GAME, false, true, true);
    EXPECT_EQ(guiListSelection, 1);
    GUI_OpenMenu(GUI_PAGE_MAIN, false, true, true);
    GUI_OpenMenu(GUI_PAGE_NEW_GAME, false, true, true);
    EXPECT_EQ(guiListSelection, 0);

    // No autosave: no continue anywhere. A co-op autosave: on the co-op
    // page only.
    for (int32_t page : {GUI_PAGE_NEW_GAME, GUI_PAGE_NEW_COOP}) {
        GUI_OpenMenu(page, false, true, true);
        EXPECT_EQ(ItemWithParam(GUI_ACTION_CONTINUE), -1);
    }
    char path[512];
    Save_SlotPath(path, sizeof(path), SAVE_AUTOSAVE_SLOT);
    // The last field of the header line marks a co-op save: it is 1 here and 0 in the load page
    // test. That is why the new game page must still offer nothing to continue.
    WriteTextFile(path, "SAVE Street 2024/03/07__09:05 1\nPLIXO_END\n");
    GUI_OpenMenu(GUI_PAGE_NEW_GAME, false, true, true);
    EXPECT_EQ(ItemWithParam(GUI_ACTION_CONTINUE), -1);
    GUI_OpenMenu(GUI_PAGE_NEW_COOP, false, true, true);
    int32_t cont = ItemWithParam(GUI_ACTION_CONTINUE);
    // The check below reads the item that follows, which is the start item, so the index must be a
    // real one first.
    ASSERT_GT(cont, 0);
    // Continue stands 8 units above the start item.
    EXPECT_EQ(guiItems[cont + 1].y, guiItems[cont].y - 19 - 8);
    sysUglyHack = 0;
}

TEST_F(MenuPagesTest, TheLoadPageShowsEveryslotButOnlySavedOnesCanBeChosen) {
    char path[512];
    Save_SlotPath(path, sizeof(path), 2);
    // The slot number counts from 0. After the title and the autosave come slots 0 to 4 as items 2
    // to 6, so slot 2 is item 4.
    WriteTextFile(path, "SAVE _Depot_2 2024/03/07__09:05 0\nPLIXO_END\n");
    guiActive = 1;
    GUI_OpenMenu(GUI_PAGE_LOAD, false, true, true);
    // The autosave first at 419 - 36, the slots 10 units below it.
    EXPECT_EQ(guiItems[1].y, 419 - 36);
    // The autosave stands at 383, so the first slot is expected at 383 - 49 - 10 = 324.
    EXPECT_EQ(guiItems[2].y, guiItems[1].y - 49 - 10);
    // The way back 10 units below the last slot's line.
    EXPECT_EQ(guiItems[7].y, guiItems[6].y + 36 - 49 - 10);
    // A label that begins with "_" is a save's name, not a string key.
    EXPECT_STREQ(guiItems[4].label, " Depot 2");
    // The saved time goes to the text buffer under its slot number, with the underscores of the
    // file shown as spaces.
    EXPECT_STREQ(guiTextBuffer[0][2], "2024/03/07  09:05");
    // Only slot 2 is hovered or selected.
    for (int32_t index = 1; index <= 6; index++) {
        HoverItem(index);
        // The empty slots and the absent autosave are still listed, so both hovering and the
        // selectable test must refuse them. Checking the two together keeps mouse and keyboard
        // choice in agreement.
        EXPECT_EQ(guiHovering != 0, index == 4) << index;
        EXPECT_EQ(GUI_IsUnselectable(index), index != 4) << index;
    }
}

TEST_F(MenuPagesTest, TheVideoPageListsTheModesOfOneAspectInARowOfFilters) {
    guiActive = 1;
    guiPage = GUI_PAGE_SETUP;
    GUI_OpenMenu(GUI_PAGE_VIDEO, false, true, true);
    // 1280 x 720 is mode 2 of aspect 1.
    EXPECT_EQ(guiSettings[GUI_SET_VIDEO_MODE], 2);
    EXPECT_EQ(guiListSelection, 1);
    // Keeps the mode that was set when the page opened. It must stay 2 while the working copy
    // changes further down.
    EXPECT_EQ(guiOpenVideoMode, 2);
    // Four filters of 3, 4, 5 and 4 glyphs (10 units each), 25 apart.
    int32_t widths = 30 + 40 + 50 + 40;
    // The 75 is the three gaps of 25 between four filters. With a width of 160 the row starts at
    // 400 - 235 / 2 = 283 in whole numbers, and the next filters follow at 338, 403 and 478.
    int32_t x = 400 - (widths + 75) / 2;
    for (int32_t i = 1; i <= 4; i++) {
        EXPECT_EQ(guiItems[i].x, x) << i;
        EXPECT_EQ(guiItems[i].y, 412);
        x += guiItems[i].w + 25;
    }
    EXPECT_EQ(guiItems[5].y, 384);
    // Counted from the end because the number of modes above varies. After the desktop row come
    // two window items, two "_vidups" items and the two closing buttons, six in all.
    const GuiItem& desktop = guiItems[numGuiItems - 7];
    EXPECT_EQ(desktop.kind, GUI_KIND_VIDEO_MODE);
    EXPECT_EQ(desktop.param, 0);
    EXPECT_EQ(desktop.y, 262);

    // Another filter lists its modes and keeps the working copies.
    GUI_DoItem(guiItems[1]);
    EXPECT_EQ(guiListSelection, 0);
    // Aspect 0 has modes 1 and 3, and an item's param is the index into vidModes, not its place in
    // the filtered list.
    EXPECT_EQ(guiItems[5].param, 1);
    EXPECT_EQ(guiItems[6].param, 3);
    EXPECT_EQ(guiSettings[GUI_SET_VIDEO_MODE], 2);
    GUI_DoItem(guiItems[6]);
    EXPECT_EQ(guiSettings[GUI_SET_VIDEO_MODE], 3);
    EXPECT_EQ(guiSettings[GUI_SET_MODE_WIDTH], 1024);
    EXPECT_EQ(guiSettings[GUI_SET_MODE_HEIGHT], 768);
    // Cycling to another filter changes what is listed, not what is chosen: mode 3 stays the
    // working choice and 2 the mode from opening.
    GUI_CycleList(1);
    EXPECT_EQ(guiSettings[GUI_SET_VIDEO_MODE], 3);
    EXPECT_EQ(guiOpenVideoMode, 2);
}

// A hand-edited file's numbers are held to what each control shows and
// steps when its page opens.
TEST_F(MenuPagesTest, WorkingValuesFromTheFileStayWithinTheirControls) {
    // Pairs a stored value with the value its control must start from. For instance 400 for the
    // mouse speed becomes 255, -7 for the sensitivity becomes 0, 5 for an on/off switch becomes 1
    // and 7 for the warp becomes 2.
    struct Case {
        const char* variable;
        int32_t value;
        int32_t page;
        int32_t setting;
        int32_t shown;
    };
    const Case cases[] = {
        {"input_mousespeed", 400, GUI_PAGE_CONTROLS, GUI_SET_MOUSE_SPEED, 255},
        {"input_mousesens", -7, GUI_PAGE_CONTROLS, GUI_SET_MOUSE_SENS, 0},
        {"input_peek", 5, GUI_PAGE_CONTROLS, GUI_SET_PEEK, 1},
        {"snd_soundvol", 300, GUI_PAGE_SETUP, GUI_SET_SOUND_VOLUME, 255},
        {"vid_warp", 7, GUI_PAGE_SETUP, GUI_SET_WARP, 2},
        {"user_bbox", 4, GUI_PAGE_DEVELOPER, GUI_SET_BOUNDS, 1},
    };
    guiActive = 1;
    for (const Case& c : cases) {
        Cfg_Set(c.variable, c.value, "");
        guiPage = GUI_PAGE_MAIN;
        GUI_OpenMenu(c.page, false, true, true);
        // Makes sure the page really has a control for the setting, so the value compared next is
        // one that the page presents.
        ASSERT_GE(ItemWithParam(c.setting), 0) << c.variable;
        EXPECT_EQ(guiSettings[c.setting], c.shown) << c.variable;
    }
}

TEST_F(MenuPagesTest, DatabaseEntriesStandInGroupsAndColumns) {
    // Removes the entry from SetUp(), so the page holds exactly the entries added here.
    numCfgUnlockables = 0;
    // Groups by the first two letters: "ab" x 3, "cd" x 9, "ef" x 3, and
    // one of another category.
    const char* names[] = {"ab1", "ab2", "ab3", "cd1", "cd2", "cd3", "cd4", "cd5",
                           "cd6", "cd7", "cd8", "cd9", "ef1", "ef2", "ef3"};
    for (const char* name : names) {
        Cfg_AddUnlockable(name, name, 1, 2);
    }
    Cfg_AddUnlockable("zz", "zz", 1, 0);
    Cfg_AddUnlockable("locked", "locked", 0, 2);
    guiActive = 1;
    guiPage = GUI_PAGE_MAIN;
    GUI_OpenMenu(GUI_PAGE_DATABASE, false, true, true);
    // The page opens on category 0. Two steps reach category 2, where the fifteen grouped entries
    // are. The entry of category 0 and the locked one must not appear there.
    GUI_CycleList(1);
    GUI_CycleList(1);
    ASSERT_EQ(guiListSelection, 2);
    // The categories in a row from x 280; entries from y 374.
    EXPECT_EQ(guiItems[0].x, 280);
    EXPECT_EQ(guiItems[1].x, 280);
    EXPECT_EQ(guiItems[2].x, 280 + guiItems[1].w + 25);
    std::vector<std::tuple<int32_t, int32_t>> places;
    // Entries begin after the title and the four categories, hence index 5. The loop ends at the
    // way back, which is of another kind.
    for (int32_t i = 5; i < numGuiItems && guiItems[i].kind == GUI_KIND_DATABASE_ENTRY; i++) {
        places.emplace_back(guiItems[i].x, guiItems[i].y);
    }
    ASSERT_EQ(places.size(), 15u);
    EXPECT_EQ(places[0], std::make_tuple(280, 374));
    // Lines are 19 units apart, so three entries take 374, 355 and 336. The line at 317 stays
    // empty, and the nine "cd" entries run from 298 down to 298 - 8 x 19 = 146.
    EXPECT_EQ(places[2], std::make_tuple(280, 336));
    // A new group begins after an empty line.
    EXPECT_EQ(places[3], std::make_tuple(280, 298));
    // The column ends below 146: the entry at 146 is its last, and a group
    // that starts a column has no empty line above it.
    EXPECT_EQ(places[11], std::make_tuple(280, 146));
    EXPECT_EQ(places[12], std::make_tuple(500, 374));
    EXPECT_EQ(places[14], std::make_tuple(500, 336));
    // The way back at the bottom left.
    EXPECT_EQ(guiItems[numGuiItems - 1].x, 280);
    EXPECT_EQ(guiItems[numGuiItems - 1].y, 105);
}

TEST_F(MenuPagesTest, ADatabaseOfManyEntriesKeepsToThePage) {
    // Together with the entry from SetUp() this puts 41 entries in category 0, split by their
    // first two characters into "e0" to "e3" and "ra", so empty lines take room as well.
    for (int32_t i = 0; i < 40; i++) {
        char name[16];
        snprintf(name, sizeof(name), "e%02d", i);
        Cfg_AddUnlockable(name, name, 1, 0);
    }
    guiActive = 1;
    GUI_OpenMenu(GUI_PAGE_DATABASE, false, true, true);
    EXPECT_LE(numGuiItems, GUI_MAX_ITEMS);
    // The way back must still be the last item. A builder that filled the item array with entries
    // would leave no place for it.
    EXPECT_EQ(guiItems[numGuiItems - 1].param, GUI_PAGE_MAIN);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Menu page full")));
}

TEST_F(MenuPagesTest, ATextPageGetsItsScrollBarFromSeventeenLines) {
    std::string sixteen;
    for (int32_t i = 0; i < 16; i++) {
        sixteen += "line\n";
    }
    // "<c>" starts the second column. The bar depends on the longer column and not on the sum: 16
    // and 16 lines need none, while 17 in either column does.
    const struct {
        const char* name;
        std::string text;
        bool bar;
    } cases[] = {
        {"16 lines in each column", sixteen + "<c>\n" + sixteen, false},
        {"17 lines in the second column", sixteen + "<c>\n" + sixteen + "one more\n", true},
        {"17 lines in the first column", sixteen + "one more\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTextFile(SYS_DATA_FOLDER "script/gui/help_faq.txt", c.text);
        guiActive = 1;
        GUI_OpenMenu(GUI_PAGE_FAQ, false, true, true);
        // Without a bar the page is title, box and way back. The bar comes between the box and the
        // way back, so the way back is read from the end.
        ASSERT_EQ(numGuiItems, c.bar ? 4 : 3);
        const GuiItem& box = guiItems[1];
        EXPECT_EQ(box.x, 280);
        EXPECT_EQ(box.y, 412);
        EXPECT_EQ(guiItems[0].x, 280);
        const GuiItem& back = guiItems[numGuiItems - 1];
        EXPECT_EQ(back.x, 280);
        EXPECT_EQ(back.y, 105);
        if (c.bar) {
            EXPECT_EQ(guiItems[2].x, 744);
            EXPECT_EQ(guiItems[2].y, 143);
        }
    }
}

TEST_F(MenuPagesTest, AMessagePageShowsItsTextOverTheGameAndResumes) {
    std::string text;
    for (int32_t i = 0; i < 20; i++) {
        text += "line\n";
    }
    WriteTextFile(SYS_DATA_FOLDER "script/gui/txt_radio.txt", text);
    GUI_PageMessage("script/gui/txt_radio.txt");
    ASSERT_EQ(guiActive, 1);
    // A message is not one of the numbered pages, so guiPage holds -1 and guiMessagePage tells the
    // menu what is open.
    EXPECT_EQ(guiPage, -1);
    EXPECT_EQ(guiMessagePage, 1);
    ASSERT_EQ(numGuiItems, 3);
    EXPECT_EQ(guiItems[0].kind, GUI_KIND_TEXT_BOX);
    EXPECT_EQ(guiItems[0].x, 130);
    EXPECT_EQ(guiItems[0].y, 460);
    EXPECT_EQ(guiItems[1].kind, GUI_KIND_SCROLL_BAR);
    EXPECT_EQ(guiItems[1].x, 594);
    EXPECT_EQ(guiItems[1].y, 191);
    EXPECT_EQ(guiItems[2].param, GUI_ACTION_RESUME);
    EXPECT_EQ(guiItems[2].y, 102);
    // Escape closes it.
    GUI_Toggle();
    EXPECT_EQ(guiActive, 0);

    // A file that cannot be opened: an empty box and the way back.
    GUI_PageMessage("script/gui/txt_nothing.txt");
    EXPECT_EQ(guiTextLines[0], 0);
    // With no lines there is no scroll bar, which leaves the box and the resume item. The player
    // can still get back to the game when the text is absent.
    ASSERT_EQ(numGuiItems, 2);
    EXPECT_EQ(guiItems[1].param, GUI_ACTION_RESUME);
    EXPECT_THAT(ReadLog(), HasSubstr("Unable to buffer text script [value: script/gui/txt_nothing.txt]"));
}

TEST_F(MenuPagesTest, ANewEntryOpensItsTextAndTheWayBackKeepsTheCategoryAndResume) {
    // Added locked, so that Cfg_UnlockEntry() below is a real change and records the entry in
    // cfgLastUnlocked.
    Cfg_AddUnlockable("crate", "Crate", 0, 2);
    int32_t entry = Cfg_UnlockableIndex("crate");
    Cfg_UnlockEntry(entry);
    ASSERT_EQ(cfgLastUnlocked, entry);
    GUI_ShowNewDatabaseEntry();
    EXPECT_EQ(guiActive, 1);
    EXPECT_EQ(guiPage, GUI_PAGE_DATABASE_TEXT);
    EXPECT_EQ(guiDatabaseEntry, entry);
    EXPECT_EQ(guiListSelection, 2);
    // Showing the entry uses up the notice. The later call therefore finds nothing new and opens
    // the database itself.
    EXPECT_EQ(cfgLastUnlocked, -1);
    EXPECT_EQ(guiItems[numGuiItems - 1].param, GUI_ACTION_RESUME);

    // Back to the database at the entry's category, still offering resume.
    GUI_ActivateItem(guiItems[ItemWithParam(GUI_PAGE_DATABASE_BACK)]);
    EXPECT_EQ(guiPage, GUI_PAGE_DATABASE);
    EXPECT_EQ(guiListSelection, 2);
    EXPECT_EQ(guiItems[numGuiItems - 1].param, GUI_ACTION_RESUME);
    GUI_Toggle();
    EXPECT_EQ(guiActive, 0);

    // Nothing new: the database itself, from where the game resumes.
    GUI_ShowNewDatabaseEntry();
    EXPECT_EQ(guiPage, GUI_PAGE_DATABASE);
    EXPECT_EQ(guiItems[numGuiItems - 1].param, GUI_ACTION_RESUME);
    // Opened from the main page it offers only the way back.
    GUI_OpenMenu(GUI_PAGE_MAIN, false, true, true);
    // The resume offer must not stick from the earlier visits: reached through the main page, the
    // last item leads back there.
    GUI_ActivateItem(guiItems[ItemWithParam(GUI_PAGE_DATABASE)]);
    EXPECT_EQ(guiItems[numGuiItems - 1].param, GUI_PAGE_MAIN);
}

TEST_F(MenuPagesTest, PadsAndTheKeyboardJoinACoopGameOnce) {
    inputGamepadOn = 1;
    inputPadConnected[0] = inputPadConnected[1] = 1;
    guiActive = 1;
    guiPage = GUI_PAGE_NEW_COOP;
    // Pad 0 holds A as the page opens: it joins only after letting go.
    inputPads[0].buttons = PAD_A;
    GUI_OpenMenu(GUI_PAGE_COOP_PLAYERS, false, true, true);
    // The stage counts the players who have joined, then becomes GUI_COOP_DONE once both have.
    // guiCoopDevices holds the pad number of each player, or -1 for keyboard and mouse.
    EXPECT_EQ(guiCoopStage, 0);
    EXPECT_EQ(numGuiImages, 0);  // the demo's join pictures are not here
    // Joining is decided in GUI_Frame(), so each change of a button below needs a frame of its own
    // to be noticed.
    GUI_Frame();
    EXPECT_EQ(guiCoopStage, 0);
    inputPads[0].buttons = 0;
    // This frame sees the button released. Without it the next press would look like the same hold
    // and would not join.
    GUI_Frame();
    inputPads[0].buttons = PAD_A;
    ForgetSounds();
    GUI_Frame();
    EXPECT_EQ(guiCoopStage, 1);
    EXPECT_EQ(guiCoopDevices[0], 0);
    EXPECT_THAT(SoundsPlayed(), ElementsAre(SND_GUI_ITEM_TOGGLE));
    // The first pad again does not join as the second player.
    inputPads[0].buttons = 0;
    // The release is seen first, so the refusal that follows comes from pad 0 having joined
    // already and not from a button still held.
    GUI_Frame();
    inputPads[0].buttons = PAD_A;
    GUI_Frame();
    EXPECT_EQ(guiCoopStage, 1);
    // The second pad does; the confirm items follow, the first one chosen.
    inputPads[0].buttons = 0;
    GUI_Frame();
    inputPads[1].buttons = PAD_A;
    GUI_Frame();
    EXPECT_EQ(guiCoopStage, GUI_COOP_DONE);
    EXPECT_EQ(guiCoopDevices[1], 1);
    EXPECT_THAT(Items(), ElementsAreArray(Expected({{"_coop", 715, 0}, {"", 721, 0}, {"_mp_new", 0, 127},
                                                    {"_mp_bk", 0, 115}})));
    EXPECT_EQ(guiHoverItem.param, GUI_PAGE_SKILL_COOP);
    // The A still held does not confirm at once.
    GUI_Frame();
    // The chosen item leads to the skill page, so still being on this page shows that the held
    // button was not taken as a press.
    EXPECT_EQ(guiPage, GUI_PAGE_COOP_PLAYERS);

    // Keyboard and mouse first, by Enter; Enter again does not make it the
    // second player too; a pad does.
    inputPads[1].buttons = 0;
    GUI_OpenMenu(GUI_PAGE_COOP_REASSIGN, false, true, true);
    // One frame passes with nothing pressed, so that the Enter below counts as a fresh press.
    GUI_Frame();
    Press(KEY_ENTER);
    GUI_Frame();
    Release(KEY_ENTER);
    EXPECT_EQ(guiCoopStage, 1);
    EXPECT_EQ(guiCoopDevices[0], -1);
    Press(KEY_ENTER);
    GUI_Frame();
    Release(KEY_ENTER);
    EXPECT_EQ(guiCoopStage, 1);
    inputPads[1].buttons = PAD_A;
    GUI_Frame();
    EXPECT_EQ(guiCoopDevices[1], 1);
    // The same join ends differently here: the item before last accepts the new devices, where the
    // page for a new game leads on to the skill choice.
    EXPECT_EQ(guiItems[numGuiItems - 2].param, GUI_ACTION_ACCEPT_COOP);
    // Accepting hands the devices to the players and closes the menu.
    playerCoopDevices[0] = playerCoopDevices[1] = 3;
    inputPads[1].buttons = 0;
    ActivateItemOf(GUI_KIND_BUTTON, GUI_ACTION_ACCEPT_COOP);
    // The value 3 set beforehand matches neither device, so -1 and 1 can only come from accepting.
    EXPECT_EQ(playerCoopDevices[0], -1);
    EXPECT_EQ(playerCoopDevices[1], 1);
    EXPECT_EQ(guiActive, 0);
    guiActive = 1;

    // Escape during a join backs out to the co-op page.
    inputPads[1].buttons = 0;
    guiPage = GUI_PAGE_NEW_COOP;
    GUI_OpenMenu(GUI_PAGE_COOP_PLAYERS, false, true, true);
    GUI_Toggle();
    // The page is checked after a frame has run, since a join is handled frame by frame.
    GUI_Frame();
    EXPECT_EQ(guiPage, GUI_PAGE_NEW_COOP);
    inputGamepadOn = 0;
}

}  // namespace
