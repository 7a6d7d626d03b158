// What an activated item does in the first game's menu: the settings the
// setup, controls and developer pages change (a working value each, and the
// value in force where it acts at once), and the actions: quit, resume, new
// games, developer mode, load, save, accept and cancel, extras, cheats and
// the desktop resolution.
#include <cstdio>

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

// The frame caps the arrows step through; a cap that is none of them
// counts as the middle one.
const int32_t kFrameCaps[] = {30, 50, 60, 100, 120};
const int32_t kNumFrameCaps = 5;
const int32_t kMiddleFrameCap = 2;

// A toggle's working value flips; the value in force follows the result.
uint8_t Flip(int32_t setting) {
    guiSettings[setting] = guiSettings[setting] == 0 ? 1 : 0;
    return (uint8_t)guiSettings[setting];
}

// Arrows step a working value within 0..highest.
void Step(int32_t setting, int32_t direction, int32_t highest) {
    guiSettings[setting] = G_ClampInt(guiSettings[setting] + direction, 0, highest);
}

void StepFrameCap(int32_t direction) {
    int32_t index = kMiddleFrameCap;
    for (int32_t i = 0; i < kNumFrameCaps; i++) {
        if (kFrameCaps[i] == sysFrameCap) {
            index = i;
        }
    }
    index = G_ClampInt(index + direction, 0, kNumFrameCaps - 1);
    sysFrameCap = (uint8_t)kFrameCaps[index];
    Cfg_Set("vid_maxfps", sysFrameCap, "");
}

void ChooseMode(int32_t row) {
    guiSettings[GUI_SET_VIDEO_MODE] = row;
    guiSettings[GUI_SET_MODE_WIDTH] = vidModes[row].width;
    guiSettings[GUI_SET_MODE_HEIGHT] = vidModes[row].height;
}

// The next row of the aspect filter's shape, below (left) or above the
// chosen one; the desktop row 0 is never walked onto.
void StepVideoMode(int32_t direction) {
    int32_t step = direction < 0 ? -1 : 1;
    int32_t last = G_ClampInt(numVidModes, 0, VID_MAX_MODES) - 1;
    for (int32_t row = guiSettings[GUI_SET_VIDEO_MODE] + step; row >= 1 && row <= last; row += step) {
        if (vidModes[row].aspect == guiSettings[GUI_SET_ASPECT]) {
            ChooseMode(row);
            return;
        }
    }
}

// A new aspect filter chooses its first mode; without one the mode stays.
void StepAspect(int32_t direction) {
    int32_t before = guiSettings[GUI_SET_ASPECT];
    Step(GUI_SET_ASPECT, direction, 3);
    if (guiSettings[GUI_SET_ASPECT] == before) {
        return;
    }
    int32_t count = G_ClampInt(numVidModes, 0, VID_MAX_MODES);
    for (int32_t row = 1; row < count; row++) {
        if (vidModes[row].aspect == guiSettings[GUI_SET_ASPECT]) {
            ChooseMode(row);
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
    ChooseMode(chosen);
    guiSettings[GUI_SET_ASPECT] = vidModes[chosen].aspect;
}

// A volume slider: the volume in force and its variable at once.
void SetVolume(const GuiItem& item, float* volume, const char* variable) {
    int32_t value = GUI_SliderFromPointer(item.x, 255);
    guiSettings[item.param] = value;
    *volume = (float)value / 255.0f;
    Cfg_Set(variable, value, "");
    Snd_ApplyVolumes();
}

// The setup page's settings.
void ChangeSetupSetting(const GuiItem& item, int32_t direction) {
    switch (item.param) {
    case GUI_SET_WINDOW_MODE: Step(GUI_SET_WINDOW_MODE, direction, 2); break;
    case GUI_SET_SOUND_VOLUME: SetVolume(item, &sndSoundVolume, "snd_soundvol"); break;
    case GUI_SET_MUSIC_VOLUME: SetVolume(item, &sndMusicVolume, "snd_musicvol"); break;
    case GUI_SET_VOICEOVER:
        sndVoiceoverEnabled = Flip(GUI_SET_VOICEOVER);
        Cfg_Set("snd_voiceover", sndVoiceoverEnabled, "");
        break;
    case GUI_SET_FRAME_CAP: StepFrameCap(direction); break;
    case GUI_SET_WARP:
        vidWarp = Flip(GUI_SET_WARP);
        Cfg_Set("vid_warp", vidWarp, "");
        break;
    case GUI_SET_VIDEO_MODE: StepVideoMode(direction); break;
    case GUI_SET_ASPECT: StepAspect(direction); break;
    case GUI_SET_UPSCALE: Step(GUI_SET_UPSCALE, direction, 2); break;
    case GUI_SET_VSYNC: vidVsync = Flip(GUI_SET_VSYNC); break;
    case GUI_SET_BORDER: vidFrames = G_ClampInt(vidFrames + direction, 0, 4); break;
    default: break;
    }
}

// The controls and developer pages' settings, and the text pages' scroll.
void ChangeOtherSetting(const GuiItem& item) {
    switch (item.param) {
    case GUI_SET_MOUSE_SPEED:
        guiSettings[item.param] = GUI_SliderFromPointer(item.x, 255);
        inputMouseSpeed = (uint8_t)guiSettings[item.param];
        break;
    case GUI_SET_MOUSE_SENS:
        guiSettings[item.param] = GUI_SliderFromPointer(item.x, 255);
        inputMouseSens = guiSettings[item.param];
        break;
    case GUI_SET_GAMEPAD: inputGamepadOn = Flip(GUI_SET_GAMEPAD); break;
    case GUI_SET_ANALOGUE: inputAnalogue = Flip(GUI_SET_ANALOGUE); break;
    case GUI_SET_PEEK: inputPeek = Flip(GUI_SET_PEEK); break;
    case GUI_SET_AUTOSWITCH: gameAutoSwitch = Flip(GUI_SET_AUTOSWITCH); break;
    case GUI_SET_TEXT_SCROLL: {
        int32_t scroll = GUI_SliderFromPointer(item.x, guiTextLines[0] - GUI_TEXT_BOX_LINES);
        guiTextScroll = scroll > 0 ? scroll : 0;
        break;
    }
    case GUI_SET_SHOW_FPS: sysShowFps = Flip(GUI_SET_SHOW_FPS); break;
    case GUI_SET_BOUNDS: sysShowBoxes = Flip(GUI_SET_BOUNDS); break;
    case GUI_SET_START_SAVE: Flip(GUI_SET_START_SAVE); break;
    case GUI_SET_LOBOTOMY: sysLobotomy = Flip(GUI_SET_LOBOTOMY); break;
    default: break;
    }
}

void WriteUserConfig() {
    Cfg_WriteConfig(sysUserName);
}

// Reads the user's configuration file back over the variables; when it
// cannot be read they keep what the page set.
void ReadUserConfig() {
    char path[512];
    Cfg_ConfigPath(path, sizeof(path), sysUserName);
    Script_Load(path, SCRIPT_PLAIN);
}

void OpenMainPage() {
    GUI_OpenMenu(GUI_PAGE_MAIN, 0, 1);
}

void CloseMenu() {
    guiCloseOnBack = 1;
    GUI_Toggle();
}

void AcceptDeveloper() {
    Cfg_Set("user_fps", guiSettings[GUI_SET_SHOW_FPS], "");
    Cfg_Set("user_bbox", guiSettings[GUI_SET_BOUNDS], "");
    Cfg_Set("user_lobotomy", guiSettings[GUI_SET_LOBOTOMY], "");
    Cfg_Set("user_startsave", guiSettings[GUI_SET_START_SAVE], "");
    WriteUserConfig();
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
        Cfg_Set("vid_windowmode", guiSettings[GUI_SET_WINDOW_MODE], "");
        Cfg_Set("vid_upscale", guiSettings[GUI_SET_UPSCALE], "");
        if (windowChanged) {
            Cfg_Set("vid_width", guiSettings[GUI_SET_MODE_WIDTH], "");
            Cfg_Set("vid_height", guiSettings[GUI_SET_MODE_HEIGHT], "");
            Sys_Printf("Changing game window dimensions...");
            GUI_DrawLoading(0, 0, 0);
            Sys_Resize();
        }
        CPLIXO_ApplyUpscale();
    }
    Cfg_Set("vid_frames", vidFrames, "");
    WriteUserConfig();
    guiHovering = 0;
    guiTooltipItem.id = -1;
    guiHoverItem.id = -1;
    OpenMainPage();
}

void CancelDeveloper() {
    ReadUserConfig();
    sysShowFps = Cfg_GetInt("user_fps") == 1;
    sysShowBoxes = Cfg_GetInt("user_bbox") == 1;
    sysLobotomy = Cfg_GetInt("user_lobotomy") == 1;
    CloseMenu();
}

void CancelSetup() {
    ReadUserConfig();
    sndSoundVolume = (float)G_ClampInt(Cfg_GetInt("snd_soundvol"), 0, 255) / 255.0f;
    sndMusicVolume = (float)G_ClampInt(Cfg_GetInt("snd_musicvol"), 0, 255) / 255.0f;
    sndVoiceoverEnabled = Cfg_GetInt("snd_voiceover") == 1;
    vidWarp = Cfg_GetInt("vid_warp") > 0;
    vidVsync = Cfg_GetInt("vid_vsync") > 0;
    sysFrameCap = (uint8_t)G_ClampInt(Cfg_GetInt("vid_maxfps"), 30, 120);
    vidFrames = guiSetupFrames;
    // The restored volumes are heard at once, not only after the next
    // change.
    Snd_ApplyVolumes();
    OpenMainPage();
}

void AcceptControls() {
    Cfg_Set("input_mousespeed", inputMouseSpeed, "");
    Cfg_Set("input_mousesens", inputMouseSens, "");
    Cfg_Set("input_gamepad", inputGamepadOn, "");
    Cfg_Set("input_analogue", inputAnalogue, "");
    Cfg_Set("input_peek", inputPeek, "");
    Cfg_Set("input_autoswitch", gameAutoSwitch, "");
    Input_SaveBindings();
    WriteUserConfig();
    OpenMainPage();
}

void CancelControls() {
    ReadUserConfig();
    inputMouseSpeed = (uint8_t)G_ClampInt(Cfg_GetInt("input_mousespeed"), 0, 255);
    inputMouseSens = Cfg_GetInt("input_mousesens");
    inputGamepadOn = Cfg_GetInt("input_gamepad") > 0;
    inputAnalogue = Cfg_GetInt("input_analogue") > 0;
    inputPeek = Cfg_GetInt("input_peek");
    gameAutoSwitch = Cfg_GetInt("input_autoswitch") == 1;
    Input_LoadBindings();
    OpenMainPage();
}

void LoadSlot(int32_t slot) {
    char path[512];
    Save_SlotPath(path, sizeof(path), slot);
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
    if (!sysCheats) {
        return;
    }
    const char* state = "";
    if (item.param == GUI_ACTION_CHEAT_GOD) {
        state = gameImmortal ? " OFF" : " ON";
    }
    char text[GUI_NOTICE_LENGTH];
    snprintf(text, sizeof(text), "CHEATER: %s%s", item.label, state);
    G_CheatGive(GUI_ACTION_CHEAT_GOD - item.param);
    GUI_Notice(text, 0);
    CloseMenu();
}

void NewGame(int32_t skill) {
    Cfg_Set("user_skill", skill, "");
    Snd_PlaySample2D(SND_GUI_MENU_UP);
    GUI_StartNewGameSequence();
}

void DoAction(const GuiItem& item) {
    int32_t id = item.param;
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
    if (item.kind == GUI_KIND_KEY) {
        guiKeyCapture = item.param;
        return;
    }
    if (item.param < 0 || item.param > GUI_ACTION_LAST) {
        return;
    }
    int32_t direction = item.kind == GUI_KIND_ARROW_RIGHT ? 1 : (item.kind == GUI_KIND_ARROW_LEFT ? -1 : 0);
    if (item.param < GUI_SETTINGS) {
        ChangeSetupSetting(item, direction);
        ChangeOtherSetting(item);
    } else {
        DoAction(item);
    }
}

PLIXO_GAME_END
