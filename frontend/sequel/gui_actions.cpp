// What an activated item does: the settings the pages change (a working
// copy each, and the live value where it acts at once), the sliders, and
// the actions: quit, resume, new games, load, save, developer mode, extras,
// cheats, and the accept and cancel of the settings pages.
#include <cstdio>

#include "editor/editor.h"
#include "effects/effects.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/save.h"

// Carries out the menu item that was activated. GUI_DoItem plays the sound of the item's kind,
// handles key rows, list options and video modes itself, and sends the rest on by param: low
// numbers are settings for ChangeSetting, others are actions for DoAction. Many settings act on
// the live variable at once while others change only the copy in guiSettings, so the accept
// functions store or apply what is still open and the cancel functions put live values back.
PLIXO_GAME_BEGIN

int32_t guiOpenWindowMode = 0;
int32_t guiOpenVideoMode = 0;
uint8_t guiOpenVsync = 1;

// GiveCheat finds the code by action, so the order of rows affects only the page. DoAction passes
// on nothing outside GUI_ACTION_CHEAT_FIRST to GUI_ACTION_CHEAT_LAST, so a new action number has
// to lie within that range.
const GuiCheat guiCheats[GUI_CHEATS] = {
    {"_idfa", 235, -1},
    {"_iddqd", GUI_ACTION_CHEAT_GOD, 0},
    {"_givekey", 233, 1},
    {"_idbeholdt", GUI_ACTION_CHEAT_FIRST, 5},
    {"_idbeholdb", 231, 3},
    {"_impulse255", 230, 4},
    {"_impulse256", GUI_ACTION_CHEAT_LAST, -2},
    {"_fullb", 232, 2},
};

namespace {

// The direction is -1 or 1 from an arrow and 0 from other kinds of item. Flipped settings ignore
// it, and sliders take the whole item instead.
void ChangeSetting(const GuiItem& item, int32_t direction) {
    switch (item.param) {
        case GUI_SET_WINDOW_MODE:
            // Only the working copy moves here; the window follows when AcceptVideo compares the
            // copy with guiOpenWindowMode.
            GUI_StepSetting(GUI_SET_WINDOW_MODE, direction, 2);
            break;
        case GUI_SET_SOUND_VOLUME:
        case GUI_SET_MUSIC_VOLUME:
        case GUI_SET_MOUSE_SPEED:
        case GUI_SET_MOUSE_SENS:
            GUI_SetSlider(&item);
            break;
        case GUI_SET_VOICEOVER:
            sndVoiceoverEnabled = (uint8_t)GUI_FlipSetting(GUI_SET_VOICEOVER);
            Cfg_Set("snd_voiceover", sndVoiceoverEnabled, "");
            break;
        case GUI_SET_PEEK:
            inputPeek = GUI_FlipSetting(GUI_SET_PEEK);
            break;
        case GUI_SET_GAMEPAD:
            inputGamepadOn = (uint8_t)GUI_FlipSetting(GUI_SET_GAMEPAD);
            break;
        case GUI_SET_ANALOGUE:
            inputAnalogue = (uint8_t)GUI_FlipSetting(GUI_SET_ANALOGUE);
            break;
        case GUI_SET_AUTOSWITCH:
            weaponAutoSwitch = (uint8_t)GUI_FlipSetting(GUI_SET_AUTOSWITCH);
            break;
        case GUI_SET_FRAME_CAP:
            guiSettings[GUI_SET_FRAME_CAP] = GUI_StepFrameCap(direction);
            break;
        case GUI_SET_VSYNC:
            vidVsync = (uint8_t)GUI_FlipSetting(GUI_SET_VSYNC);
            Cfg_Set("vid_vsync", vidVsync, "");
            break;
        case GUI_SET_WARP:
            fxWarpLevel = GUI_StepSetting(GUI_SET_WARP, direction, FX_WARP_ALWAYS);
            Cfg_Set("vid_warp", fxWarpLevel, "");
            break;
        case GUI_SET_UPSCALE:
            // Like the window mode this waits for AcceptVideo, which compares the copy with
            // vidUpscale.
            GUI_StepSetting(GUI_SET_UPSCALE, direction, 2);
            break;
        case GUI_SET_BORDER:
            // The copy keeps the value the page opened with, for cancel.
            if (direction != 0) {
                // Stops at either end instead of wrapping: at 4, a step right gives 5 and is
                // clamped back to 4.
                vidFrames = G_ClampInt(vidFrames + direction, 0, 4);
            }
            break;
        case GUI_SET_TEXT_SCROLL:
            guiTextScroll = GUI_ScrollFromPointer(item.y, item.h, GUI_TextPageLines() - GUI_TEXT_BOX_LINES);
            Snd_PlaySample2D(SND_GUI_ITEM_ADJUST);
            guiScrollDrag = item.id - 1;
            break;
        case GUI_SET_SHOW_FPS:
            sysShowFps = (uint8_t)GUI_FlipSetting(GUI_SET_SHOW_FPS);
            break;
        case GUI_SET_BOUNDS:
            sysShowBoxes = (uint8_t)GUI_FlipSetting(GUI_SET_BOUNDS);
            break;
        case GUI_SET_START_SAVE:
            GUI_FlipSetting(GUI_SET_START_SAVE);
            break;
        case GUI_SET_LOBOTOMY:
            sysLobotomy = (uint8_t)GUI_FlipSetting(GUI_SET_LOBOTOMY);
            break;
        default:
            break;
    }
}

void BackToMainPage() {
    GUI_OpenMenu(GUI_PAGE_MAIN, false, true, true);
}

void CloseMenuNow() {
    // Has to be set before the toggle, which would otherwise act according to the open page.
    guiCloseRequest = 1;
    GUI_Toggle();
}

// The setup and developer pages share this action, so the open page decides. The developer page
// stores its own settings and closes the menu; setup goes back to the main page.
void AcceptSetup() {
    if (guiPage == GUI_PAGE_DEVELOPER) {
        GUI_WriteDeveloperSettings();
        CloseMenuNow();
        return;
    }
    GL_SetSwapInterval();
    // What is accepted is what cancel goes back to from now on.
    guiOpenVsync = vidVsync;
    // Unlike the vertical sync and the warp, the border was changed without touching its
    // configuration value, so that is brought up to date before the file is written.
    Cfg_Set("vid_frames", vidFrames, "");
    GUI_WriteUserConfig();
    BackToMainPage();
    GUI_ForgetHover();
}

void CancelSetup() {
    if (guiPage == GUI_PAGE_DEVELOPER) {
        GUI_RestoreDeveloperSettings();
        CloseMenuNow();
        return;
    }
    // The configuration is read back first, because the live values below are taken from it.
    GUI_ReadUserConfig();
    // The vertical sync is not kept in the file: it goes back to what it
    // was when the setup page was entered.
    Cfg_Set("vid_vsync", guiOpenVsync, "");
    GUI_RestoreSoundAndFrameCap();
    vidVsync = Cfg_GetInt("vid_vsync") == 1;
    fxWarpLevel = G_ClampInt(Cfg_GetInt("vid_warp"), FX_WARP_OFF, FX_WARP_ALWAYS);
    vidFrames = guiSettings[GUI_SET_BORDER];
    // The restored volumes are heard at once.
    Snd_ApplyVolumes();
    // Has to come after vidVsync is restored, or the interval would still follow the cancelled
    // choice.
    GL_SetSwapInterval();
    BackToMainPage();
}

void AcceptControls() {
    GUI_WriteControls(weaponAutoSwitch);
    BackToMainPage();
}

void CancelControls() {
    // Auto-switch changed live on the page, so its address is passed for the old value to be put
    // back.
    GUI_RestoreControls(&weaponAutoSwitch);
    BackToMainPage();
}

void CancelVideo() {
    GUI_OpenMenu(GUI_PAGE_SETUP, false, true, true);
    GUI_ForgetHover();
}

// Applies the video page only if something differs from what is in force, then leaves by the same
// way as cancel. A change of upscale alone passes false to GUI_ApplyWindowSettings but is still
// written to the configuration.
void AcceptVideo() {
    bool windowChanged = guiSettings[GUI_SET_WINDOW_MODE] != guiOpenWindowMode;
    bool modeChanged = guiSettings[GUI_SET_VIDEO_MODE] != guiOpenVideoMode;
    bool upscaleChanged = guiSettings[GUI_SET_UPSCALE] != vidUpscale;
    if (windowChanged || modeChanged || upscaleChanged) {
        GUI_ApplyWindowSettings(windowChanged || modeChanged);
        GUI_WriteUserConfig();
    }
    CancelVideo();
}

// The chosen row of a level list becomes the next level; false when there
// is no such row or its name is refused.
bool ChooseListedLevel(int32_t list) {
    const GuiList& levels = guiLists[list];
    if (guiListSelection < 0 || guiListSelection >= levels.count) {
        // An empty list counts as success and leaves the next level as already set. With 5 rows, a
        // selection of 5 or -1 gives false and NewGame stops.
        return levels.count == 0;
    }
    return Map_SetNextLevel(levels.maps[guiListSelection]);
}

// List 0 starts a game for one player, list 1 for two. The skill is stored before the level is
// chosen, so it stays set even when the level is refused.
void NewGame(int32_t list, int32_t skill) {
    if (list == 1) {
        for (int32_t p = 0; p < 2; p++) {
            playerCoopDevices[p] = guiCoopDevices[p];
        }
    }
    Cfg_Set("user_skill", skill, "");
    Snd_PlaySample2D(SND_GUI_MENU_UP);
    if (!ChooseListedLevel(list)) {
        return;
    }
    // The last argument makes a co-op game use map_nextmap too, where ChooseListedLevel has put
    // the chosen row.
    GUI_StartNewGame(list == 1 ? 2 : 1, false, true, true);
}

void SaveGame(int32_t slot) {
    // During a sequence the game is where the sequence leads: a fresh
    // snapshot with the next level.
    Save_Save(slot, seqActive ? -1 : 1);
    GUI_OpenMenu(GUI_PAGE_MAIN, false, true, true);
    // Cleared after the page is rebuilt, so the menu closes with the main page ready and without
    // going through GUI_Toggle.
    guiActive = 0;
}

void GiveCheat(const GuiItem& item) {
    char text[GUI_NOTICE_LENGTH];
    // The notice is made before the cheat is given, so it sees god mode as it was until now. When
    // no notice can be made, nothing is given and the menu stays open.
    if (!GUI_CheatNotice(text, sizeof(text), item, cheatGodMode)) {
        return;
    }
    for (const GuiCheat& cheat : guiCheats) {
        if (cheat.action == item.param) {
            G_CheatGive(cheat.code);
        }
    }
    GUI_Notice(text, 0);
    CloseMenuNow();
}

void PlayItemSound(int32_t kind) {
    switch (kind) {
        case GUI_KIND_KEY:
        case GUI_KIND_ARROW_LEFT:
        case GUI_KIND_ARROW_RIGHT:
        case GUI_KIND_LIST_OPTION:
            Snd_PlaySample2D(SND_GUI_ITEM_SELECT);
            break;
        case GUI_KIND_TOGGLE:
        case GUI_KIND_VALUE_TOGGLE:
        case GUI_KIND_VIDEO_MODE:
            Snd_PlaySample2D(SND_GUI_ITEM_TOGGLE);
            break;
        case GUI_KIND_SLIDER:
        case GUI_KIND_SCROLL_BAR:
            Snd_PlaySample2D(SND_GUI_ITEM_ADJUST);
            break;
        default:
            break;
    }
}

// The way an action ends what the editor holds (a new game, a loaded one,
// continuing, the extras, quitting), or none.
int32_t LeavingWay(int32_t param) {
    // Covers 203 to 210, the new games for one player and for co-op alike.
    if (param >= GUI_ACTION_NEW_GAME && param < GUI_ACTION_DEVELOPER) {
        return EDIT_DISCARD_NEW_GAME;
    }
    if (param >= GUI_ACTION_LOAD && param <= GUI_ACTION_LOAD_AUTOSAVE) {
        return EDIT_DISCARD_LOAD_GAME;
    }
    switch (param) {
        case GUI_ACTION_CONTINUE:
            return EDIT_DISCARD_CONTINUE;
        case GUI_ACTION_EXTRAS:
            return EDIT_DISCARD_EXTRAS;
        case GUI_ACTION_QUIT:
            return EDIT_DISCARD_QUIT;
        default:
            return EDIT_DISCARD_NONE;
    }
}

void DoAction(const GuiItem& item) {
    int32_t param = item.param;
    // Asked before anything is carried out, so a refusal leaves both the game and the menu
    // untouched.
    if (!Edit_MayDiscard(LeavingWay(param))) {
        return;
    }
    // The offset from the first action is the skill: 205 starts a one-player game at skill 2, and
    // 208 below a co-op game at skill 1.
    if (param >= GUI_ACTION_NEW_GAME && param < GUI_ACTION_NEW_COOP) {
        NewGame(0, param - GUI_ACTION_NEW_GAME);
    } else if (param >= GUI_ACTION_NEW_COOP && param < GUI_ACTION_DEVELOPER) {
        NewGame(1, param - GUI_ACTION_NEW_COOP);
    } else if (param >= GUI_ACTION_LOAD && param <= GUI_ACTION_LOAD_AUTOSAVE) {
        // Actions 213 to 218 give slots 0 to 5, the last being the autosave.
        GUI_LoadSavedGame(param - GUI_ACTION_LOAD);
    } else if (param >= GUI_ACTION_SAVE && param < GUI_ACTION_ACCEPT_CONTROLS) {
        // Saving ends at 223, which is slot 4, so the autosave slot cannot be chosen here.
        SaveGame(param - GUI_ACTION_SAVE);
    } else if (param >= GUI_ACTION_CHEAT_FIRST && param <= GUI_ACTION_CHEAT_LAST) {
        GiveCheat(item);
    }
    switch (param) {
        case GUI_ACTION_QUIT:
            sysQuitRequest = 1;
            break;
        case GUI_ACTION_RESUME:
            GUI_Toggle();
            break;
        case GUI_ACTION_DEVELOPER:
            GUI_StartDeveloperMode();
            break;
        case GUI_ACTION_ACCEPT_SETUP:
            AcceptSetup();
            break;
        case GUI_ACTION_ACCEPT_CONTROLS:
            AcceptControls();
            break;
        case GUI_ACTION_CANCEL_CONTROLS:
            CancelControls();
            break;
        case GUI_ACTION_CANCEL_SETUP:
            CancelSetup();
            break;
        case GUI_ACTION_CONTINUE:
            GUI_LoadSavedGame(SAVE_AUTOSAVE_SLOT);
            break;
        case GUI_ACTION_EXTRAS:
            Snd_PlaySample2D(SND_GUI_MENU_UP);
            GUI_ViewExtras();
            break;
        case GUI_ACTION_ACCEPT_VIDEO:
            AcceptVideo();
            break;
        case GUI_ACTION_CANCEL_VIDEO:
            CancelVideo();
            break;
        case GUI_ACTION_ACCEPT_COOP:
            // Hands the joined devices to the players of the game already set up; no level is
            // started, the menu just closes.
            for (int32_t p = 0; p < 2; p++) {
                playerCoopDevices[p] = guiCoopDevices[p];
            }
            CloseMenuNow();
            break;
        default:
            break;
    }
}

}  // namespace

// The item is taken by value, since an action may rebuild the page's items while it is still being
// used.
void GUI_DoItem(GuiItem item) {
    PlayItemSound(item.kind);
    if (item.kind == GUI_KIND_KEY) {
        // Only starts the capture: the param names what is to be bound, and the key itself comes
        // later.
        guiKeyCapture = item.param;
        return;
    }
    if (item.kind == GUI_KIND_LIST_OPTION) {
        guiListSelection = item.param;
        // Rebuilt without navigate, which would play the page sound and reset what a fresh visit
        // resets.
        GUI_OpenMenu(guiPage, false, false, true);
        return;
    }
    if (item.kind == GUI_KIND_VIDEO_MODE) {
        GUI_ChooseVideoMode(item.param);
        return;
    }
    int32_t direction = item.kind == GUI_KIND_ARROW_RIGHT ? 1 : (item.kind == GUI_KIND_ARROW_LEFT ? -1 : 0);
    // Params 0 to 22 are indexes into guiSettings; the menu's actions start far above them, so the
    // two cannot be confused.
    if (item.param >= 0 && item.param < GUI_SETTINGS) {
        ChangeSetting(item, direction);
    } else {
        DoAction(item);
    }
}

PLIXO_GAME_END
