// What an activated item does in the first game's menu: the settings the
// setup, controls and developer pages change (a working value each, and the
// value in force where it acts at once), and the actions: quit, resume, new
// games, developer mode, load, save, accept and cancel, extras, cheats and
// the desktop resolution.
#include <cstdio>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/save.h"

PLIXO_GAME_BEGIN

int32_t guiSetupWindowMode = 0;
int32_t guiSetupModeIndex = -1;
int32_t guiSetupVsync = 1;
int32_t guiSetupFrames = 0;
uint8_t vidWarp = 1;

namespace {

// The next row of the aspect filter's shape, below (left) or above the
// chosen one; the desktop row 0 is never walked onto.
void StepVideoMode(int32_t direction) {
    int32_t step = direction < 0 ? -1 : 1;
    int32_t last = G_ClampInt(numVidModes, 0, VID_MAX_MODES) - 1;
    for (int32_t row = guiSettings[GUI_SET_VIDEO_MODE] + step; row >= 1 && row <= last; row += step) {
        if (vidModes[row].aspect == guiSettings[GUI_SET_ASPECT]) {
            GUI_ChooseVideoMode(row);
            return;
        }
    }
}

// A new aspect filter chooses its first mode; without one the mode stays.
void StepAspect(int32_t direction) {
    int32_t before = guiSettings[GUI_SET_ASPECT];
    GUI_StepSetting(GUI_SET_ASPECT, direction, 3);
    if (guiSettings[GUI_SET_ASPECT] == before) {
        return;
    }
    int32_t count = G_ClampInt(numVidModes, 0, VID_MAX_MODES);
    for (int32_t row = 1; row < count; row++) {
        if (vidModes[row].aspect == guiSettings[GUI_SET_ASPECT]) {
            GUI_ChooseVideoMode(row);
            return;
        }
    }
}

void ChooseDesktopMode() {
    int32_t count = G_ClampInt(numVidModes, 0, VID_MAX_MODES);
    if (count == 0) {
        return;
    }
    int32_t chosen = 0;
    for (int32_t row = 1; row < count; row++) {
        if (vidModes[row].width == vidModes[0].width && vidModes[row].height == vidModes[0].height) {
            chosen = row;
            break;
        }
    }
    GUI_ChooseVideoMode(chosen);
    guiSettings[GUI_SET_ASPECT] = vidModes[chosen].aspect;
}

// The setup page's settings.
void ChangeSetupSetting(const GuiItem& item, int32_t direction) {
    switch (item.param) {
    case GUI_SET_WINDOW_MODE: GUI_StepSetting(GUI_SET_WINDOW_MODE, direction, 2); break;
    case GUI_SET_SOUND_VOLUME:
    case GUI_SET_MUSIC_VOLUME: GUI_SetSlider(&item); break;
    case GUI_SET_VOICEOVER:
        sndVoiceoverEnabled = (uint8_t)GUI_FlipSetting(GUI_SET_VOICEOVER);
        Cfg_Set("snd_voiceover", sndVoiceoverEnabled, "");
        break;
    case GUI_SET_FRAME_CAP: GUI_StepFrameCap(direction); break;
    case GUI_SET_WARP:
        vidWarp = (uint8_t)GUI_FlipSetting(GUI_SET_WARP);
        Cfg_Set("vid_warp", vidWarp, "");
        break;
    case GUI_SET_VIDEO_MODE: StepVideoMode(direction); break;
    case GUI_SET_ASPECT: StepAspect(direction); break;
    case GUI_SET_UPSCALE: GUI_StepSetting(GUI_SET_UPSCALE, direction, 2); break;
    case GUI_SET_VSYNC: vidVsync = (uint8_t)GUI_FlipSetting(GUI_SET_VSYNC); break;
    case GUI_SET_BORDER: vidFrames = G_ClampInt(vidFrames + direction, 0, 4); break;
    default: break;
    }
}

// The controls and developer pages' settings, and the text pages' scroll.
void ChangeOtherSetting(const GuiItem& item) {
    switch (item.param) {
    case GUI_SET_MOUSE_SPEED:
    case GUI_SET_MOUSE_SENS: GUI_SetSlider(&item); break;
    case GUI_SET_GAMEPAD: inputGamepadOn = (uint8_t)GUI_FlipSetting(GUI_SET_GAMEPAD); break;
    case GUI_SET_ANALOGUE: inputAnalogue = (uint8_t)GUI_FlipSetting(GUI_SET_ANALOGUE); break;
    case GUI_SET_PEEK: inputPeek = (uint8_t)GUI_FlipSetting(GUI_SET_PEEK); break;
    case GUI_SET_AUTOSWITCH: gameAutoSwitch = (uint8_t)GUI_FlipSetting(GUI_SET_AUTOSWITCH); break;
    case GUI_SET_TEXT_SCROLL: {
        int32_t scroll = GUI_SliderFromPointer(item.x, guiTextLines[0] - GUI_TEXT_BOX_LINES);
        guiTextScroll = scroll > 0 ? scroll : 0;
        break;
    }
    case GUI_SET_SHOW_FPS: sysShowFps = (uint8_t)GUI_FlipSetting(GUI_SET_SHOW_FPS); break;
    case GUI_SET_BOUNDS: sysShowBoxes = (uint8_t)GUI_FlipSetting(GUI_SET_BOUNDS); break;
    case GUI_SET_START_SAVE: GUI_FlipSetting(GUI_SET_START_SAVE); break;
    case GUI_SET_LOBOTOMY: sysLobotomy = (uint8_t)GUI_FlipSetting(GUI_SET_LOBOTOMY); break;
    default: break;
    }
}

void OpenMainPage() {
    GUI_OpenMenu(GUI_PAGE_MAIN, 0, 1);
}

void CloseMenu() {
    guiCloseOnBack = 1;
    GUI_Toggle();
}

void AcceptDeveloper() {
    GUI_WriteDeveloperSettings();
    CloseMenu();
}

void AcceptSetup() {
    if (guiSettings[GUI_SET_VSYNC] != guiSetupVsync) {
        Cfg_Set("vid_vsync", guiSettings[GUI_SET_VSYNC], "");
        GL_SetSwapInterval();
    }
    bool windowChanged = guiSettings[GUI_SET_WINDOW_MODE] != guiSetupWindowMode ||
                         guiSettings[GUI_SET_VIDEO_MODE] != guiSetupModeIndex;
    if (windowChanged || guiSettings[GUI_SET_UPSCALE] != vidUpscale) {
        GUI_ApplyWindowSettings(windowChanged);
    }
    Cfg_Set("vid_frames", vidFrames, "");
    GUI_WriteUserConfig();
    GUI_ForgetHover();
    OpenMainPage();
}

void CancelDeveloper() {
    GUI_RestoreDeveloperSettings();
    CloseMenu();
}

void CancelSetup() {
    GUI_ReadUserConfig();
    GUI_RestoreSoundAndFrameCap();
    vidWarp = Cfg_GetInt("vid_warp") > 0;
    vidVsync = Cfg_GetInt("vid_vsync") > 0;
    vidFrames = guiSetupFrames;
    // The restored volumes are heard at once, not only after the next
    // change.
    Snd_ApplyVolumes();
    OpenMainPage();
}

void AcceptControls() {
    GUI_WriteControls(gameAutoSwitch);
    OpenMainPage();
}

void CancelControls() {
    GUI_RestoreControls(&gameAutoSwitch);
    OpenMainPage();
}

void LoadSlot(int32_t slot) {
    // A slot without a game (gone since the page listed it), or whose
    // level is refused, would start whatever level was next: the menu
    // stays open under the warning, for another choice.
    char path[512];
    Save_SlotPath(path, sizeof(path), slot);
    char level[MAP_TEXT_LENGTH];
    if (!Save_SlotLevel(slot, level, sizeof(level))) {
        Sys_Warning("No game in savegame", path, "GUI_DoItem", "");
        return;
    }
    if (!Map_CheckLevelName(level)) {
        return;
    }
    Script_Load(path, SCRIPT_PLAIN);
    GUI_Toggle();
    GUI_StartLoadedGame();
}

void SaveSlot(int32_t slot) {
    // During an intermission the game is where the sequence leads: the
    // player as now, with the next level.
    Save_SaveSlot(slot, !seqActive);
    OpenMainPage();
    guiActive = 0;
}

void GiveCheat(const GuiItem& item) {
    char text[GUI_NOTICE_LENGTH];
    if (!GUI_CheatNotice(text, sizeof(text), item, gameImmortal)) {
        return;
    }
    G_CheatGive(GUI_ACTION_CHEAT_GOD - item.param);
    GUI_Notice(text, 0);
    CloseMenu();
}

void NewGame(int32_t skill) {
    Cfg_Set("user_skill", skill, "");
    Snd_PlaySample2D(SND_GUI_MENU_UP);
    GUI_StartNewGameSequence();
}

// The way an action ends what the editor holds (a new game, a loaded one,
// the extras, quitting), or none.
int32_t LeavingWay(int32_t id) {
    if (id >= GUI_ACTION_SKILL_FIRST && id <= GUI_ACTION_SKILL_LAST) {
        return EDIT_DISCARD_NEW_GAME;
    }
    if (id >= GUI_ACTION_LOAD_FIRST && id <= GUI_ACTION_LOAD_AUTOSAVE) {
        return EDIT_DISCARD_LOAD_GAME;
    }
    if (id == GUI_ACTION_EXTRAS) {
        return EDIT_DISCARD_EXTRAS;
    }
    return id == GUI_ACTION_QUIT ? EDIT_DISCARD_QUIT : EDIT_DISCARD_NONE;
}

void DoAction(const GuiItem& item) {
    int32_t id = item.param;
    if (!Edit_MayDiscard(LeavingWay(id))) {
        return;
    }
    if (id >= GUI_ACTION_SKILL_FIRST && id <= GUI_ACTION_SKILL_LAST) {
        NewGame(id - (GUI_ACTION_SKILL_FIRST + 1));
    } else if (id >= GUI_ACTION_LOAD_FIRST && id <= GUI_ACTION_LOAD_AUTOSAVE) {
        LoadSlot(id - GUI_ACTION_LOAD_FIRST);
    } else if (id >= GUI_ACTION_SAVE_FIRST && id <= GUI_ACTION_SAVE_LAST) {
        SaveSlot(id - GUI_ACTION_SAVE_FIRST);
    } else if (id >= GUI_ACTION_CHEAT_FIRST && id <= GUI_ACTION_CHEAT_LAST) {
        GiveCheat(item);
    }
    bool developerPage = guiPage == GUI_PAGE_DEVELOPER;
    switch (id) {
    case GUI_ACTION_QUIT: sysQuitRequest = 1; break;
    case GUI_ACTION_RESUME: GUI_Toggle(); break;
    case GUI_ACTION_DEVELOPER: GUI_StartDeveloperMode(); break;
    case GUI_ACTION_ACCEPT_SETUP: developerPage ? AcceptDeveloper() : AcceptSetup(); break;
    case GUI_ACTION_ACCEPT_CONTROLS: AcceptControls(); break;
    case GUI_ACTION_CANCEL_CONTROLS: CancelControls(); break;
    case GUI_ACTION_CANCEL_SETUP: developerPage ? CancelDeveloper() : CancelSetup(); break;
    case GUI_ACTION_EXTRAS:
        Snd_PlaySample2D(SND_GUI_MENU_UP);
        GUI_ViewExtras();
        break;
    case GUI_ACTION_DESKTOP: ChooseDesktopMode(); break;
    default: break;
    }
}

void PlayItemSound(int32_t kind) {
    if (kind == GUI_KIND_KEY || kind == GUI_KIND_ARROW_LEFT || kind == GUI_KIND_ARROW_RIGHT) {
        Snd_PlaySample2D(SND_GUI_ITEM_SELECT);
    } else if (kind == GUI_KIND_TOGGLE) {
        Snd_PlaySample2D(SND_GUI_ITEM_TOGGLE);
    } else if (kind == GUI_KIND_SLIDER) {
        Snd_PlaySample2D(SND_GUI_ITEM_ADJUST);
    }
}

}  // namespace

void GUI_DoItem(GuiItem item) {
    PlayItemSound(item.kind);
    int32_t direction = item.kind == GUI_KIND_ARROW_RIGHT ? 1 : (item.kind == GUI_KIND_ARROW_LEFT ? -1 : 0);
    if (item.kind == GUI_KIND_KEY) {
        guiKeyCapture = item.param;
    } else if (item.param >= 0 && item.param < GUI_SETTINGS) {
        ChangeSetupSetting(item, direction);
        ChangeOtherSetting(item);
    } else if (item.param >= GUI_SETTINGS && item.param <= GUI_ACTION_LAST) {
        DoAction(item);
    }
}

PLIXO_GAME_END
