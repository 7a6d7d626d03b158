// Opening and closing the menu and its pages, and the menu's start-up.
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"

// Keeps the menu's open state, its current page and its pictures. GUI_Toggle and GUI_Show capture
// the screen and go through GUI_OpenMenu, which empties the item list, has BuildPage fill it and
// then refreshes the hover. While the menu is closed, guiPage is -1. GUI_Init builds the main page
// once without setting guiActive, then loads the pictures and resets the timers.
PLIXO_GAME_BEGIN

ImageRecord guiPictures[GUI_NUM_PICTURES];
// GUI_Init loads picture i from name i, so the order here must match the indices used for
// guiPictures.
const char* const guiPictureNames[GUI_NUM_PICTURES] = {
    "gui/back",          "gui/box",          "gui/next",
    "gui/logo",          "gui/mouse_pointer", "gui/mouse_scroll",
    "gui/mouse_aim",     "gui/overlay_base", "gui/overlay_ammo",
    "gui/overlay_overdose", "gui/overlay_akimbo", "gui/overlay_cell",
    "gui/overlay_help",  "gui/overlay_quote",
};

namespace {

// An unknown page number falls back to the main page. A nonzero arg gives the load, save and help
// pages their resume entry.
void BuildPage(int32_t page, uint8_t arg) {
    switch (page) {
    case GUI_PAGE_SETUP: GUI_PageSetup(); break;
    case GUI_PAGE_CONTROLS: GUI_PageControls(); break;
    case GUI_PAGE_EXIT: GUI_PageExit(); break;
    case GUI_PAGE_LOAD: GUI_PageLoad(arg != 0); break;
    case GUI_PAGE_SAVE: GUI_PageSave(arg != 0); break;
    case GUI_PAGE_HELP_GAME: GUI_PageHelpGame(); break;
    case GUI_PAGE_CHEATS: GUI_PageCheats(); break;
    case GUI_PAGE_DEVELOPER: GUI_PageDeveloper(); break;
    case GUI_PAGE_HELP: GUI_PageHelp(arg != 0); break;
    case GUI_PAGE_ABOUT: GUI_PageAbout(); break;
    case GUI_PAGE_HELP_EDITOR: GUI_PageHelpEditor(); break;
    case GUI_PAGE_SKILL: GUI_PageSkill(); break;
    case GUI_PAGE_EXTRAS: GUI_PageExtras(); break;
    default: GUI_PageMain(); break;
    }
    GUI_ClampPageSettings();
}

// The pointer is in use: a new page leaves it where it is.
bool PointerBusy() {
    return inputMouseShowUntil > sysRealClock;
}

// Pages put their way out last (back, resume, cancel or no), so activating the last item leaves
// the page. A new page must keep that order.
void ActivateLastItem() {
    if (numGuiItems > 0 && numGuiItems <= GUI_MAX_ITEMS) {
        GUI_ActivateItem(guiItems[numGuiItems - 1]);
    }
}

}  // namespace

void GUI_OpenMenu(int32_t page, uint8_t arg, uint8_t withSound) {
    guiKeyCapture = -1;
    guiTyping = 0;
    numGuiItems = 0;
    if (withSound) {
        // The choice compares the new page with the old one, so it has to come before guiPage is
        // overwritten.
        Snd_PlaySample2D(page < guiPage && guiActive ? SND_GUI_MENU_DOWN : SND_GUI_MENU_UP);
    }
    guiPrevPage = guiPage;
    guiPage = page;
    Input_KeyOnce(INPUT_RESET_CODE);
    BuildPage(page, arg);
    GUI_UpdateHover();
    if (!PointerBusy()) {
        GUI_SelectStep(100);
    }
}

void GUI_Toggle() {
    guiTooltipItem.id = -1;
    guiHoverItem.id = -1;
    if (!guiActive) {
        GL_CaptureScreen();
        GUI_OpenMenu(GUI_PAGE_MAIN, 0, 1);
        guiActive = 1;
        inputRepeatTime = sysRealClock;
        return;
    }
    // With a key capture pending, the first toggle ends just the capture and the menu stays open.
    if (guiKeyCapture >= 0) {
        guiKeyCapture = -1;
        return;
    }
    // A load page opened in a game ends in resume, so the menu closes below; opened from the main
    // page it ends in back, and that entry is activated instead, unless guiCloseOnBack is set.
    bool lastIsResume = numGuiItems > 0 && guiItems[numGuiItems - 1].param == GUI_ACTION_RESUME;
    if (!lastIsResume && !guiCloseOnBack) {
        ActivateLastItem();
        return;
    }
    Snd_PlaySample2D(SND_GUI_MENU_DOWN);
    guiActive = 0;
    guiPrevPage = -1;
    guiPage = -1;
    Input_KeyOnce(INPUT_RESET_CODE);
    guiCloseOnBack = 0;
}

void GUI_Show(int32_t page) {
    if (page == GUI_PAGE_SAVE && Cfg_GetInt("map_nosave") != 0) {
        return;
    }
    // With the menu already open, the requested page is ignored and the call acts as a step back.
    if (guiActive) {
        ActivateLastItem();
        return;
    }
    GL_CaptureScreen();
    guiActive = 1;
    GUI_OpenMenu(page, 1, 1);
    GUI_UpdateHover();
}

void GUI_Init() {
    Sys_Printf("\t- Initializing GUI");
    Script_Load("script/gui/menu.txt", SCRIPT_DATA);
    Script_Load("script/gui/editor.txt", SCRIPT_DATA);
    Script_Load("script/gui/sequences.txt", SCRIPT_DATA);
    vidWarp = Cfg_GetInt("vid_warp") > 0;
    guiItemTemplate = GuiItem{0, 0, 0, 0, "", -200, -100, -200, 0, "", ""};
    // The main page is built as it opens, without a sound, and the menu
    // stays closed.
    guiKeyCapture = -1;
    guiTyping = 0;
    numGuiItems = 0;
    guiPage = GUI_PAGE_MAIN;
    Input_KeyOnce(INPUT_RESET_CODE);
    GUI_PageMain();
    GUI_UpdateHover();
    if (!PointerBusy()) {
        GUI_SelectStep(100);
    }
    // The build above needed guiPage set to the main page; -1 now marks the menu closed again.
    guiPrevPage = -1;
    guiPage = -1;
    for (int32_t i = 0; i < GUI_NUM_PICTURES; i++) {
        // Freeing first lets GUI_Init run again without keeping the earlier image.
        GL_FreeImage(&guiPictures[i]);
        GL_LoadImageExact(&guiPictures[i], guiPictureNames[i]);
    }
    uint32_t now = sysRealClock;
    // Lines queued before the menu keep their durations: the end of loading
    // starts them.
    for (int32_t i = numGuiNotices > 0 ? numGuiNotices : 0; i < GUI_MAX_NOTICES; i++) {
        // With two notices queued, slots 0 and 1 are left alone and the rest, from slot 2 on, get
        // an empty time span.
        guiNoticeTimes[i].start = now;
        guiNoticeTimes[i].end = now;
    }
    // PointerBusy needs a time later than the clock, so from here the pointer counts as idle.
    inputMouseShowUntil = now;
    guiTooltipHideTime = now;
    guiTooltipShowTime = now;
}

void GUI_DeleteInterfaceTextures() {
    for (ImageRecord& picture : guiPictures) {
        GL_FreeImage(&picture);
    }
}

PLIXO_GAME_END
