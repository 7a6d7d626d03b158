// The pages on which the player changes settings: setup (sound, screen,
// window, frame style, upscaling, frame cap, warp, vertical sync), controls
// (mouse, pad, peek, auto-switch and the eight key bindings) and developer.
#include "frontend/gui.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"

// Builds the setup, controls and developer pages. Each reads current values into the menu's
// settings before adding its items, and an item names its setting by a GUI_SET index. BuildPage
// clamps the settings once the page is complete. All three pages end in an accept and cancel pair,
// with cancel last, so that GUI_Toggle leaves by cancelling.
PLIXO_GAME_BEGIN

namespace {

// Moves the layout cursor a further gap of units down.
void Gap(int32_t units) {
    // Lower on the page means a smaller y: from 300, a gap of 9 leads to 291.
    guiCursorY -= units;
}

// Adds both arrows of one setting under the same label. They must stay adjacent with the left one
// first, since GUI_Adjust finds the partner by its place in the list.
void AddArrows(const char* key, int32_t setting) {
    GUI_AddItem(key, GUI_KIND_ARROW_LEFT, setting);
    GUI_AddItem(key, GUI_KIND_ARROW_RIGHT, setting);
}

void LoadSetupValues() {
    guiSettings[GUI_SET_WINDOW_MODE] = Cfg_GetInt("vid_windowmode");
    // The guiSetup variables keep the values the page opened with, while the guiSettings entries
    // are the ones its items refer to.
    guiSetupWindowMode = guiSettings[GUI_SET_WINDOW_MODE];
    guiSettings[GUI_SET_VSYNC] = Cfg_GetInt("vid_vsync");
    guiSetupVsync = guiSettings[GUI_SET_VSYNC];
    int32_t width = Cfg_GetInt("vid_width");
    int32_t height = Cfg_GetInt("vid_height");
    guiSettings[GUI_SET_MODE_WIDTH] = width;
    guiSettings[GUI_SET_MODE_HEIGHT] = height;
    // The configured width and height give both the mode's index and the aspect setting, so the
    // two start out in agreement.
    guiSettings[GUI_SET_VIDEO_MODE] = Cfg_FindVideoMode(width, height);
    guiSettings[GUI_SET_ASPECT] = Cfg_VideoModeValue(width, height);
    guiSettings[GUI_SET_UPSCALE] = Cfg_GetInt("vid_upscale");
    guiSetupFrames = vidFrames;
    // The frame style and the warp come from the live variables, not from the configuration.
    guiSettings[GUI_SET_BORDER] = vidFrames;
    guiSettings[GUI_SET_WARP] = vidWarp;
    // Scales a volume to whole steps and drops the fraction: 1.0 becomes 255 and 0.5 becomes 127.
    guiSettings[GUI_SET_SOUND_VOLUME] = (int32_t)(sndSoundVolume * 255.0f);
    guiSettings[GUI_SET_MUSIC_VOLUME] = (int32_t)(sndMusicVolume * 255.0f);
    // Zero and negative values count as off, any positive value as on.
    guiSettings[GUI_SET_VOICEOVER] = Cfg_GetInt("snd_voiceover") > 0 ? 1 : 0;
    guiSetupModeIndex = guiSettings[GUI_SET_VIDEO_MODE];
}

}  // namespace

void GUI_PageSetup() {
    // Has to run before the items are added, and it overwrites the settings with the current
    // values each time the page is built.
    LoadSetupValues();
    GUI_BeginPage("_setup");
    GUI_AddItem("_sndvol", GUI_KIND_SLIDER, GUI_SET_SOUND_VOLUME);
    GUI_AddItem("_sndmus", GUI_KIND_SLIDER, GUI_SET_MUSIC_VOLUME);
    GUI_AddItem("_sndvoc", GUI_KIND_TOGGLE, GUI_SET_VOICEOVER);
    Gap(9);
    AddArrows("_vidasp", GUI_SET_ASPECT);
    AddArrows("_vidscr", GUI_SET_VIDEO_MODE);
    GUI_AddItem("_viddsk", GUI_KIND_BUTTON, GUI_ACTION_DESKTOP);
    Gap(9);
    AddArrows("_vidwin", GUI_SET_WINDOW_MODE);
    AddArrows("_vidfrm", GUI_SET_BORDER);
    AddArrows("_vidups", GUI_SET_UPSCALE);
    AddArrows("_vidfps", GUI_SET_FRAME_CAP);
    GUI_AddItem("_vidwrp", GUI_KIND_TOGGLE, GUI_SET_WARP);
    // Without swap control the toggle is left out, though its value has still been loaded.
    if (glHasSwapControl) {
        GUI_AddItem("_vidvs", GUI_KIND_TOGGLE, GUI_SET_VSYNC);
    }
    Gap(14);
    GUI_AddItem("_accept", GUI_KIND_PAIR_LEFT, GUI_ACTION_ACCEPT_SETUP);
    GUI_AddItem("_cancel", GUI_KIND_PAIR_RIGHT, GUI_ACTION_CANCEL_SETUP);
}

void GUI_PageControls() {
    GUI_ReadControlSettings();
    GUI_BeginPage("_ctrl");
    GUI_AddItem("_mouse", GUI_KIND_SLIDER, GUI_SET_MOUSE_SPEED);
    GUI_AddItem("_wheel", GUI_KIND_SLIDER, GUI_SET_MOUSE_SENS);
    GUI_AddItem("_gamepad", GUI_KIND_TOGGLE, GUI_SET_GAMEPAD);
    GUI_AddItem("_analogue", GUI_KIND_TOGGLE, GUI_SET_ANALOGUE);
    GUI_AddItem("_peek", GUI_KIND_TOGGLE, GUI_SET_PEEK);
    GUI_AddItem("_autogun", GUI_KIND_TOGGLE, GUI_SET_AUTOSWITCH);
    // Labels run in page order; the slots are left, right, jump, down,
    // peek, load, next and previous.
    const int32_t slots[8] = {CONTROL_LEFT, CONTROL_RIGHT,  CONTROL_JUMP,        CONTROL_DOWN,
                              CONTROL_PEEK, CONTROL_LOAD, CONTROL_NEXT_WEAPON, CONTROL_PREV_WEAPON};
    const char* const labels[8] = {"_bind0", "_bind1", "_bind2", "_bind3", "_bind4", "_bind5", "_bind6", "_bind7"};
    for (int32_t i = 0; i < 8; i++) {
        // The two arrays are read in step, so _bind4 goes with CONTROL_PEEK; reordering one means
        // reordering the other.
        GUI_AddItem(labels[i], GUI_KIND_KEY, slots[i]);
    }
    Gap(4);
    GUI_AddItem("_accept", GUI_KIND_PAIR_LEFT, GUI_ACTION_ACCEPT_CONTROLS);
    GUI_AddItem("_cancel", GUI_KIND_PAIR_RIGHT, GUI_ACTION_CANCEL_CONTROLS);
}

void GUI_PageDeveloper() {
    GUI_BeginPage("_devset");
    GUI_ReadDeveloperSettings();
    GUI_AddItem("_ds_fps", GUI_KIND_TOGGLE, GUI_SET_SHOW_FPS);
    GUI_AddItem("_ds_bound", GUI_KIND_TOGGLE, GUI_SET_BOUNDS);
    GUI_AddItem("_ds_lobo", GUI_KIND_TOGGLE, GUI_SET_LOBOTOMY);
    GUI_AddItem("_ds_save", GUI_KIND_TOGGLE, GUI_SET_START_SAVE);
    // Accept and cancel are the setup page's own actions, so a change to how they are handled
    // affects both pages.
    GUI_AddItem("_accept", GUI_KIND_PAIR_LEFT, GUI_ACTION_ACCEPT_SETUP);
    GUI_AddItem("_ds_cancel", GUI_KIND_PAIR_RIGHT, GUI_ACTION_CANCEL_SETUP);
}

PLIXO_GAME_END
