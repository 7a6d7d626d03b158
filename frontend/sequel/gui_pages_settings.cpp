// The settings pages: setup (sound and screen), video modes, controls, key
// bindings and the developer switches. Each loads the working copies of
// its settings when it is built and ends with its accept and cancel.
#include <cstdio>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

// The video page: the aspect filters stand in one row, 25 units apart.
const int32_t kFilterSpacing = 25;
const int32_t kFilterRowDrop = 28;
const int32_t kDesktopModeY = 262;
const int32_t kVideoGroupGap = 12;
// Title, filters, desktop, two arrow pairs, accept and cancel leave room
// for this many listed modes on a page.
const int32_t kMaxListedModes = 20;

void AddArrows(const char* key, int32_t setting) {
    GUI_AddItem(key, GUI_KIND_ARROW_LEFT, setting);
    GUI_AddItem(key, GUI_KIND_ARROW_RIGHT, setting);
}

void AddAcceptCancel(int32_t accept, const char* cancelKey, int32_t cancel) {
    GUI_AddItem("_accept", GUI_KIND_PAIR_LEFT, accept);
    GUI_AddItem(cancelKey, GUI_KIND_PAIR_RIGHT, cancel);
}

// The key-binding boxes in page order: string key, action slot, gap after.
struct Binding {
    const char* key;
    int32_t slot;
    bool gapAfter;
};
const Binding kBindings[] = {
    {"_bind0", 0, false}, {"_bind1", 1, false},  {"_bind2", 3, false},   {"_bind3", 2, false},
    {"_bind4", 7, true},  {"_bind5", 6, false},  {"_bind8", 8, false},   {"_bind9", 9, true},
    {"_bind6", 4, false}, {"_bind7", 5, false},  {"_bind10", 10, false}, {"_bind11", 11, true},
};

}  // namespace

void GUI_PageSetup() {
    // Back from the video page the border keeps the value the setup page
    // was entered with, and so does the vertical sync that cancel restores.
    if (guiPrevPage != GUI_PAGE_VIDEO) {
        guiSettings[GUI_SET_BORDER] = vidFrames;
        guiOpenVsync = Cfg_GetInt("vid_vsync") == 1;
    }
    guiSettings[GUI_SET_SOUND_VOLUME] = Cfg_GetInt("snd_soundvol");
    guiSettings[GUI_SET_MUSIC_VOLUME] = Cfg_GetInt("snd_musicvol");
    guiSettings[GUI_SET_VOICEOVER] = Cfg_GetInt("snd_voiceover");
    guiSettings[GUI_SET_FRAME_CAP] = G_ClampInt(Cfg_GetInt("vid_maxfps"), 30, 120);
    guiSettings[GUI_SET_VSYNC] = Cfg_GetInt("vid_vsync");
    guiSettings[GUI_SET_WARP] = Cfg_GetInt("vid_warp");

    GUI_BeginPage("_setup");
    GUI_AddItem("_sndvol", GUI_KIND_SLIDER, GUI_SET_SOUND_VOLUME);
    GUI_AddItem("_sndmus", GUI_KIND_SLIDER, GUI_SET_MUSIC_VOLUME);
    GUI_AddItem("_sndvoc", GUI_KIND_TOGGLE, GUI_SET_VOICEOVER);
    GUI_SkipLine();
    GUI_AddItem("_vidset", GUI_KIND_BUTTON, GUI_PAGE_VIDEO);
    GUI_SkipLine();
    AddArrows("_vidfrm", GUI_SET_BORDER);
    AddArrows("_vidwrp", GUI_SET_WARP);
    AddArrows("_vidfps", GUI_SET_FRAME_CAP);
    if (glHasSwapControl) {
        GUI_AddItem("_vidvs", GUI_KIND_TOGGLE, GUI_SET_VSYNC);
    }
    GUI_SkipLine();
    AddAcceptCancel(GUI_ACTION_ACCEPT_SETUP, "_cancel", GUI_ACTION_CANCEL_SETUP);
}

void GUI_PageVideo(bool navigate) {
    if (navigate) {
        int32_t width = Cfg_GetInt("vid_width");
        int32_t height = Cfg_GetInt("vid_height");
        guiSettings[GUI_SET_WINDOW_MODE] = Cfg_GetInt("vid_windowmode");
        guiSettings[GUI_SET_VSYNC] = Cfg_GetInt("vid_vsync");
        guiSettings[GUI_SET_WARP] = Cfg_GetInt("vid_warp");
        guiSettings[GUI_SET_MODE_WIDTH] = width;
        guiSettings[GUI_SET_MODE_HEIGHT] = height;
        guiSettings[GUI_SET_VIDEO_MODE] = Cfg_FindVideoMode(width, height);
        guiSettings[GUI_SET_UPSCALE] = Cfg_GetInt("vid_upscale");
        guiListSelection = Cfg_VideoModeValue(width, height);
        guiOpenWindowMode = guiSettings[GUI_SET_WINDOW_MODE];
        guiOpenVideoMode = guiSettings[GUI_SET_VIDEO_MODE];
    }
    GUI_BeginPage("_vidset");

    // The four aspect filters in one row, centred.
    int32_t first = numGuiItems;
    int32_t row = guiCursorY;
    for (int32_t aspect = 0; aspect < 4; aspect++) {
        char key[16];
        snprintf(key, sizeof(key), "_aspect%d", aspect);
        GUI_AddItem(key, GUI_KIND_LIST_OPTION, aspect);
    }
    int32_t total = kFilterSpacing * 3;
    for (int32_t i = first; i < numGuiItems; i++) {
        total += guiItems[i].w;
    }
    int32_t x = 400 - total / 2;
    for (int32_t i = first; i < numGuiItems; i++) {
        guiItems[i].x = x;
        guiItems[i].y = row;
        x += guiItems[i].w + kFilterSpacing;
    }
    guiCursorY = row - kFilterRowDrop;

    int32_t listed = 0;
    for (int32_t mode = 1; mode < numVidModes && listed < kMaxListedModes; mode++) {
        if (vidModes[mode].aspect != guiListSelection) {
            continue;
        }
        char label[GUI_STRING_LENGTH];
        snprintf(label, sizeof(label), "%dx%d", vidModes[mode].width, vidModes[mode].height);
        GUI_AddItem(label, GUI_KIND_VIDEO_MODE, mode);
        listed++;
    }
    guiCursorY = kDesktopModeY;
    GUI_AddItem("_viddsk", GUI_KIND_VIDEO_MODE, 0);
    guiCursorY -= kVideoGroupGap;
    AddArrows("_vidwin", GUI_SET_WINDOW_MODE);
    AddArrows("_vidups", GUI_SET_UPSCALE);
    guiCursorY -= kVideoGroupGap;
    AddAcceptCancel(GUI_ACTION_ACCEPT_VIDEO, "_vidcan", GUI_ACTION_CANCEL_VIDEO);
}

void GUI_PageControls() {
    // Back from the key bindings or the gamepad help the copies stay: they
    // may hold changes not written yet.
    if (guiPrevPage != GUI_PAGE_KEYS && guiPrevPage != GUI_PAGE_HELP_GAMEPAD) {
        GUI_ReadControlSettings();
    }
    GUI_BeginPage("_ctrl");
    GUI_AddItem("_mouse", GUI_KIND_SLIDER, GUI_SET_MOUSE_SPEED);
    GUI_AddItem("_wheel", GUI_KIND_SLIDER, GUI_SET_MOUSE_SENS);
    GUI_SkipLine();
    GUI_AddItem("_gamepad", GUI_KIND_TOGGLE, GUI_SET_GAMEPAD);
    GUI_AddItem("_analogue", GUI_KIND_VALUE_TOGGLE, GUI_SET_ANALOGUE);
    GUI_AddItem("_peek", GUI_KIND_TOGGLE, GUI_SET_PEEK);
    GUI_AddItem("_autogun", GUI_KIND_TOGGLE, GUI_SET_AUTOSWITCH);
    GUI_SkipLine();
    GUI_AddItem("_keyboard", GUI_KIND_BUTTON, GUI_PAGE_KEYS);
    GUI_AddItem("_padview", GUI_KIND_BUTTON, GUI_PAGE_HELP_GAMEPAD);
    GUI_SkipLine();
    AddAcceptCancel(GUI_ACTION_ACCEPT_CONTROLS, "_cancel", GUI_ACTION_CANCEL_CONTROLS);
}

void GUI_PageKeys() {
    GUI_BeginPage("_keyboard");
    for (const Binding& binding : kBindings) {
        GUI_AddItem(binding.key, GUI_KIND_KEY, binding.slot);
        if (binding.gapAfter) {
            GUI_SkipLine();
        }
    }
    GUI_AddItem("_backctrl", GUI_KIND_BUTTON, GUI_PAGE_CONTROLS);
}

void GUI_PageDeveloper() {
    GUI_ReadDeveloperSettings();
    GUI_BeginPage("_devset");
    GUI_AddItem("_ds_fps", GUI_KIND_TOGGLE, GUI_SET_SHOW_FPS);
    GUI_AddItem("_ds_bound", GUI_KIND_TOGGLE, GUI_SET_BOUNDS);
    GUI_SkipLine();
    GUI_AddItem("_ds_lobo", GUI_KIND_TOGGLE, GUI_SET_LOBOTOMY);
    GUI_AddItem("_ds_save", GUI_KIND_TOGGLE, GUI_SET_START_SAVE);
    GUI_SkipLine();
    AddAcceptCancel(GUI_ACTION_ACCEPT_SETUP, "_ds_cancel", GUI_ACTION_CANCEL_SETUP);
}

PLIXO_GAME_END
