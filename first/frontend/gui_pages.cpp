// The pages for starting, loading, saving and leaving a game: main, skill,
// load, save, quit and extras.
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "world/save.h"

// Fills the item list for the pages that start, load, save or leave a game. Each page function
// begins with GUI_BeginPage and then adds items from top to bottom, with GUI_CursorStep leaving
// gaps between groups. An item's parameter is either a page to open or an action to run. The item
// added last is the one GUI_Toggle uses to leave the page, so the order matters beyond the layout.
PLIXO_GAME_BEGIN

namespace {

// The autosave's slot and the five slots the player saves into.
const int32_t kAutosaveSlot = 5;
// The player's slots are 0 to 4, which puts the autosave's number just past them.
const int32_t kPlayerSlots = 5;

// The game's last chapter was reached, or the switch shows the extras.
bool ExtrasOpen() {
    return Cfg_GetInt("_x_cp10") != 0 || sysUglyHack;
}

// One save slot's entry, labelled with its description, its tooltip lines
// from the key.
void AddSlot(int32_t slot, int32_t param, const char* tipKey) {
    char label[GUI_STRING_LENGTH];
    Save_SlotDescription(label, slot);
    int32_t before = numGuiItems;
    GUI_AddItem(label, GUI_KIND_BUTTON, param);
    // The count shows whether GUI_AddItem really added an entry. If it went from 2 to 3, the new
    // one is guiItems[2]; if it did not grow, there is nothing to give tips to.
    if (numGuiItems > before) {
        GUI_SetItemTips(&guiItems[before], tipKey);
    }
}

void AddBackAndResume(bool fromGame) {
    GUI_AddItem("_back", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
    if (fromGame) {
        // Resume comes after back, so that in a game GUI_Toggle closes the menu instead of going
        // to the main page.
        GUI_AddItem("_resume", GUI_KIND_BUTTON, GUI_ACTION_RESUME);
    }
}

}  // namespace

void GUI_PageMain() {
    GUI_BeginPage("_h_main");
    GUI_AddItem("_new", GUI_KIND_BUTTON, GUI_PAGE_SKILL);
    GUI_AddMainGameItems();
    GUI_CursorStep(1.0f);
    if (sysChallengesOn) {
        // Only the label depends on ExtrasOpen; GUI_PageExtras makes the same test again for its
        // title and text.
        GUI_AddItem(ExtrasOpen() ? "_extra" : "_ach", GUI_KIND_BUTTON, GUI_PAGE_EXTRAS);
    }
    GUI_AddMainDeveloperItems();
    GUI_CursorStep(1.0f);
    GUI_AddItem("_resume", GUI_KIND_BUTTON, GUI_ACTION_RESUME);
}

void GUI_PageSkill() {
    GUI_BeginPage("_h_skill");
    // The parameters follow the page order, not the label numbers: _skill4 is 203, _skill0 is 204,
    // and _skill3, shown only once the extras are open, is 207.
    GUI_AddItem("_skill4", GUI_KIND_BUTTON, 203);
    GUI_AddItem("_skill0", GUI_KIND_BUTTON, 204);
    GUI_AddItem("_skill1", GUI_KIND_BUTTON, 205);
    GUI_AddItem("_skill2", GUI_KIND_BUTTON, 206);
    if (sysChallengesOn && ExtrasOpen()) {
        GUI_AddItem("_skill3", GUI_KIND_BUTTON, 207);
    }
    GUI_CursorStep(1.0f);
    GUI_AddItem("_back", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
}

void GUI_PageLoad(bool fromGame) {
    GUI_BeginPage("_load");
    AddSlot(kAutosaveSlot, GUI_ACTION_LOAD_AUTOSAVE, "_saveauto");
    GUI_CursorStep(1.0f);
    for (int32_t slot = 0; slot < kPlayerSlots; slot++) {
        // The slot is carried in the parameter, so slot 2 becomes GUI_ACTION_LOAD_FIRST + 2; the
        // load actions must stay consecutive.
        AddSlot(slot, GUI_ACTION_LOAD_FIRST + slot, "_saveload");
    }
    GUI_CursorStep(1.0f);
    AddBackAndResume(fromGame);
}

void GUI_PageSave(bool fromGame) {
    GUI_BeginPage("_save");
    // In a level its start is saved; in a sequence the player it carries.
    if (sysChallengesOn && !Save_HasGame(!seqActive)) {
        GUI_AddItem("There is no game to save", GUI_KIND_DIM_TEXT, 0);
        GUI_AddItem("after the game is over.", GUI_KIND_DIM_TEXT, 0);
    } else if (sysChallengesOn) {
        // Unlike the load page, this one offers no autosave slot.
        for (int32_t slot = 0; slot < kPlayerSlots; slot++) {
            AddSlot(slot, GUI_ACTION_SAVE_FIRST + slot, "_savesave");
        }
    } else {
        GUI_AddItem("Cannot save while in the", GUI_KIND_DIM_TEXT, 0);
        // Reached only with sysChallengesOn off; sysCheats then picks which mode is named as the
        // reason.
        GUI_AddItem(sysCheats ? "Cheat Mode." : "Developer Mode.", GUI_KIND_DIM_TEXT, 0);
    }
    GUI_CursorStep(1.0f);
    AddBackAndResume(fromGame);
}

void GUI_PageExit() {
    GUI_BeginPage("_exit");
    GUI_AddItem("Are you sure you want", GUI_KIND_DIM_TEXT, 0);
    GUI_AddItem("to quit?", GUI_KIND_DIM_TEXT, 0);
    GUI_CursorStep(1.0f);
    GUI_AddItem("_y", GUI_KIND_PAIR_LEFT, GUI_ACTION_QUIT);
    // No is added last, so backing out of the page counts as no.
    GUI_AddItem("_n", GUI_KIND_PAIR_RIGHT, GUI_PAGE_MAIN);
}

void GUI_PageExtras() {
    if (ExtrasOpen()) {
        GUI_BeginPage("_extra");
        GUI_AddItem("You must end your current", GUI_KIND_DIM_TEXT, 0);
        GUI_AddItem("game to view the extras.", GUI_KIND_DIM_TEXT, 0);
    } else {
        GUI_BeginPage("_ach");
        GUI_AddItem("You must end your current", GUI_KIND_DIM_TEXT, 0);
        GUI_AddItem("game to view your", GUI_KIND_DIM_TEXT, 0);
        GUI_AddItem("achievements.", GUI_KIND_DIM_TEXT, 0);
    }
    GUI_CursorStep(1.0f);
    GUI_AddItem("Are you sure?", GUI_KIND_DIM_TEXT, 0);
    GUI_CursorStep(1.0f);
    // Both variants of the page lead to the same action.
    GUI_AddItem("_y", GUI_KIND_PAIR_LEFT, GUI_ACTION_EXTRAS);
    GUI_AddItem("_n", GUI_KIND_PAIR_RIGHT, GUI_PAGE_MAIN);
}

PLIXO_GAME_END
