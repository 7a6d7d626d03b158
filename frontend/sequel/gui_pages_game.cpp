// The pages that start, continue, load and save a game: the main page, the
// new-game pages with their level lists, the skill pages, the co-op player
// pages with the joining of the players, and the load and save pages.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/save.h"

PLIXO_GAME_BEGIN

namespace {

// The co-op pages show who joins with these pictures, in this order.
const char* const kCoopPictures[] = {
    "gui/image_mp_p1", "gui/image_mp_p2", "gui/image_mp_mouse", "gui/image_mp_xbox1",
    "gui/image_mp_xbox2", "gui/image_mp_esc", "gui/image_mp_a", "gui/image_mp_mb",
};
// The epilogue's challenge opens the hardest skill.
const int32_t kNightmareChallenge = 18;
// A level row stands this far right of its centred place.
const int32_t kLevelRowShift = 280;
const int32_t kLoadFirstY = 419;
// The level picture takes the last filled slot, at most this one.
const int32_t kLastLevelPictureSlot = 5;
const int32_t kSlotGroupGap = 10;

// The back item, and resuming beside it when the page was opened from the
// game.
void AddWayBack(bool fromGame) {
    if (fromGame) {
        GUI_AddItem("_back", GUI_KIND_PAIR_LEFT, GUI_PAGE_MAIN);
        GUI_AddItem("_resume", GUI_KIND_PAIR_RIGHT, GUI_ACTION_RESUME);
    } else {
        GUI_AddItem("_back", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
    }
}

// Levels lock by progress only in the base game.
bool BaseGame() {
    return strcmp(Cfg_GetString("user_game"), "PLIXO2") == 0;
}

bool LevelFileExists(const char* level) {
    char path[CFG_STRING_LENGTH * 2 + 8];
    int written = snprintf(path, sizeof(path), "%s%s.map", Cfg_GetString("user_mapdir"), level);
    return written > 0 && (size_t)written < sizeof(path) && GUI_FileExists(path);
}

}  // namespace

void GUI_PageMain(bool) {
    // With every main-page item showing, the groups stand closer.
    int32_t groupGap = sysChallengesOn && sysDeveloper && numPlayers == 2 ? 8 : 19;
    GUI_AddItem("_new", GUI_KIND_BUTTON, GUI_PAGE_NEW_GAME);
    GUI_AddItem("_coop", GUI_KIND_BUTTON, GUI_PAGE_NEW_COOP);
    GUI_AddMainGameItems();
    guiCursorY -= groupGap;
    GUI_AddItem("_data1", GUI_KIND_BUTTON, GUI_PAGE_DATABASE);
    GUI_AddItem("_ach", GUI_KIND_BUTTON, GUI_PAGE_ACHIEVEMENTS);
    if (sysChallengesOn) {
        GUI_AddItem("_extra", GUI_KIND_BUTTON, GUI_PAGE_EXTRAS);
    }
    GUI_AddMainDeveloperItems();
    guiCursorY -= groupGap;
    if (numPlayers == 2) {
        GUI_AddItem("_coopreas", GUI_KIND_BUTTON, GUI_PAGE_COOP_REASSIGN);
        guiCursorY -= groupGap;
    }
    GUI_AddItem("_resume", GUI_KIND_BUTTON, GUI_ACTION_RESUME);
}

void GUI_PageNewGame(int32_t page, bool navigate) {
    int32_t mode = page == GUI_PAGE_NEW_COOP ? 1 : 0;
    GUI_BeginPage(mode ? "_coop" : "_new");
    if (navigate) {
        // Back from the skill or player pages the chosen level stays.
        bool keep = guiPrevPage == GUI_PAGE_COOP_PLAYERS || guiPrevPage == GUI_PAGE_SKILL ||
                    guiPrevPage == GUI_PAGE_SKILL_COOP;
        if (!keep) {
            guiListSelection = 0;
        }
        // The page keeps the autosave's co-op flag in the text scroll.
        guiTextScroll = Save_AutosaveInfo();
    }
    GUI_BuildLevelList(mode);
    GUI_SkipLine();
    if (guiTextScroll == mode) {
        GUI_AddItem("_sp_cont", GUI_KIND_BUTTON, GUI_ACTION_CONTINUE);
        guiCursorY -= 8;
    }
    GUI_AddItem("_sp_new", GUI_KIND_BUTTON, mode ? GUI_PAGE_COOP_PLAYERS : GUI_PAGE_SKILL);
    GUI_SkipLine();
    GUI_AddItem("_back", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
}

void GUI_BuildLevelList(int32_t list) {
    if (list < 0 || list >= GUI_LISTS) {
        return;
    }
    const GuiList& levels = guiLists[list];
    guiListPage = 1;
    // A row may go without a picture.
    if (guiListSelection >= 0 && guiListSelection < levels.count && levels.pictures[guiListSelection][0]) {
        GUI_LoadImage(levels.pictures[guiListSelection]);
    }
    bool locking = BaseGame() && !sysUglyHack;
    guiCursorY = (levels.count * 18 + 582) / 2;
    // Rows after the first unfinished level are locked, unless their own
    // level was finished.
    bool pastOpen = false;
    for (int32_t row = 0; row < levels.count; row++) {
        int32_t kind = GUI_KIND_LIST_OPTION;
        if (locking && pastOpen && !Challenge_IsUnlocked(row)) {
            kind = GUI_KIND_DIM;
        }
        if (locking && !Challenge_IsUnlocked(row)) {
            pastOpen = true;
        }
        if (!LevelFileExists(levels.maps[row])) {
            kind = GUI_KIND_MISSING_ROW;
        }
        GuiItem* item = GUI_AddItemText(levels.labels[row], kind, row);
        if (!item) {
            break;
        }
        GUI_SetItemTips(item, "_levelsel");
        item->x += kLevelRowShift;
    }
    // The chosen level's picture above the items that follow.
    int32_t slot = G_ClampInt(numGuiImages - 1, 0, kLastLevelPictureSlot);
    const ImageRecord& picture = guiImages[slot].image;
    guiImages[slot].x = (800 - (int32_t)picture.fileWidth) / 2 + 10;
    guiImages[slot].y = 430 - (int32_t)picture.fileHeight;
    guiCursorY = 412 - (int32_t)picture.fileHeight;
}

void GUI_PageSkill(int32_t firstAction, int32_t backPage) {
    GUI_BeginPage("_h_skill");
    GUI_AddItem("_skill0", GUI_KIND_BUTTON, firstAction);
    GUI_AddItem("_skill1", GUI_KIND_BUTTON, firstAction + 1);
    GUI_AddItem("_skill2", GUI_KIND_BUTTON, firstAction + 2);
    if (sysChallengesOn && (Challenge_IsUnlocked(kNightmareChallenge) || sysUglyHack)) {
        GUI_AddItem("_skill3", GUI_KIND_BUTTON, firstAction + 3);
    }
    GUI_SkipLine();
    GUI_AddItem("_mp_bk", GUI_KIND_BUTTON, backPage);
}

void GUI_PageCoopPlayers(int32_t page) {
    for (const char* picture : kCoopPictures) {
        GUI_LoadImage(picture);
    }
    guiCoopDevices[0] = -1;
    guiCoopDevices[1] = -1;
    guiCoopStage = 0;
    // No pad joins before every pad's A has been let go once.
    G_MenuJoinWait(playerStates[0]) = 1;
    GUI_BeginPage(page == GUI_PAGE_COOP_PLAYERS ? "_coop" : "_coopreas");
    GUI_AddItem("", GUI_KIND_COOP_PANEL, 0);
}

void GUI_AddCoopConfirmItems() {
    if (guiPage == GUI_PAGE_COOP_PLAYERS) {
        GUI_AddItem("_mp_new", GUI_KIND_BUTTON, GUI_PAGE_SKILL_COOP);
        GUI_SkipLine();
        GUI_AddItem("_mp_bk", GUI_KIND_BUTTON, GUI_PAGE_NEW_COOP);
    } else {
        GUI_AddItem("_accept", GUI_KIND_BUTTON, GUI_ACTION_ACCEPT_COOP);
        GUI_SkipLine();
        GUI_AddItem("_cancel", GUI_KIND_BUTTON, GUI_PAGE_MAIN);
    }
}

void GUI_CoopJoinPlayer(int32_t device) {
    if (guiCoopStage < 0 || guiCoopStage >= GUI_COOP_DONE) {
        return;
    }
    guiCoopDevices[guiCoopStage] = device;
    Snd_PlaySample2D(SND_GUI_ITEM_TOGGLE);
    guiCoopStage++;
    if (guiCoopStage == GUI_COOP_DONE) {
        GUI_AddCoopConfirmItems();
    }
    // The pad's player can confirm at once.
    if (device >= 0) {
        GUI_SelectStep(1);
    }
}

void GUI_PageLoad(bool fromGame) {
    GUI_BeginPage("_load");
    guiCursorY = kLoadFirstY;
    char label[GUI_STRING_LENGTH];
    // The autosave first, then the five slots.
    for (int32_t n = 0; n < SAVE_SLOTS; n++) {
        int32_t slot = n == 0 ? SAVE_AUTOSAVE_SLOT : n - 1;
        Save_SlotDescription(label, slot);
        if (GuiItem* item = GUI_AddItemText(label, GUI_KIND_LOAD_SLOT, GUI_ACTION_LOAD + slot)) {
            GUI_SetItemTips(item, slot == SAVE_AUTOSAVE_SLOT ? "_saveauto" : "_saveload");
        }
        if (n == 0 || n == SAVE_SLOTS - 1) {
            guiCursorY -= kSlotGroupGap;
        }
    }
    AddWayBack(fromGame);
}

void GUI_PageSave(bool fromGame) {
    GUI_BeginPage("_save");
    // In a level its start is saved; in a sequence the players it carries.
    if (sysChallengesOn && !Save_HasGame(!seqActive)) {
        GUI_AddItem("There is no game to save", GUI_KIND_DIM, 0);
        GUI_AddItem("after the game is over.", GUI_KIND_DIM, 0);
    } else if (sysChallengesOn) {
        char label[GUI_STRING_LENGTH];
        for (int32_t slot = 0; slot < SAVE_AUTOSAVE_SLOT; slot++) {
            Save_SlotDescription(label, slot);
            if (GuiItem* item = GUI_AddItemText(label, GUI_KIND_SAVE_SLOT, GUI_ACTION_SAVE + slot)) {
                GUI_SetItemTips(item, "_savesave");
            }
        }
    } else {
        GUI_AddItem("Cannot save while in the", GUI_KIND_DIM, 0);
        if (sysCheats) {
            GUI_AddItem("Cheat Mode.", GUI_KIND_DIM, 0);
        } else if (editActive) {
            GUI_AddItem("Developer Mode.", GUI_KIND_DIM, 0);
        }
    }
    GUI_SkipLine();
    AddWayBack(fromGame);
}

PLIXO_GAME_END
