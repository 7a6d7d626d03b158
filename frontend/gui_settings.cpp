// The settings pages' working values and the user's configuration behind
// them: toggles and arrows on a working value, the frame cap, the video
// mode rows, the sliders, what the pages open with, what accept writes and
// what cancel reads back.
#include <cstdio>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

// Moves settings between the pages' working values in guiSettings, the live variables, the Cfg
// variables and the user's configuration file. Flips, steps and video rows change only
// guiSettings, while the frame cap and the known sliders change live variables at once.
// GUI_WriteUserConfig writes the file. The control and developer restores load it first and then
// set the live variables from Cfg.
PLIXO_GAME_BEGIN

namespace {

// The frame caps the arrows step through; a cap that is none of them
// counts as the middle one.
const int32_t kFrameCaps[] = {30, 50, 60, 100, 120};
const int32_t kNumFrameCaps = 5;
const int32_t kMiddleFrameCap = 2;

// A volume read back from the file: 0..255 as a fraction.
float VolumeFromConfig(const char* variable) {
    return (float)G_ClampInt(Cfg_GetInt(variable), 0, 255) / 255.0f;
}

}  // namespace

int32_t GUI_FlipSetting(int32_t setting) {
    guiSettings[setting] = guiSettings[setting] == 0 ? 1 : 0;
    return guiSettings[setting];
}

// A direction of 0 only reads the value, without clamping it. With highest at 2, a step of 1 from
// 2 stays at 2: the ends don't wrap.
int32_t GUI_StepSetting(int32_t setting, int32_t direction, int32_t highest) {
    if (direction != 0) {
        guiSettings[setting] = G_ClampInt(guiSettings[setting] + direction, 0, highest);
    }
    return guiSettings[setting];
}

// From a cap of 75, which is not in the list, a step of 1 starts at index 2 and gives 100; from
// 120 it stays at 120. Even a direction of 0 stores a cap, turning 75 into 60.
uint8_t GUI_StepFrameCap(int32_t direction) {
    int32_t index = kMiddleFrameCap;
    for (int32_t i = 0; i < kNumFrameCaps; i++) {
        if (kFrameCaps[i] == sysFrameCap) {
            index = i;
        }
    }
    index = G_ClampInt(index + direction, 0, kNumFrameCaps - 1);
    sysFrameCap = (uint8_t)kFrameCaps[index];
    Cfg_Set("vid_maxfps", sysFrameCap, "");
    return sysFrameCap;
}

void GUI_ChooseVideoMode(int32_t row) {
    // The count is also held to VID_MAX_MODES, so a larger numVidModes can't let a row through
    // past that limit.
    if (row < 0 || row >= G_ClampInt(numVidModes, 0, VID_MAX_MODES)) {
        return;
    }
    guiSettings[GUI_SET_VIDEO_MODE] = row;
    guiSettings[GUI_SET_MODE_WIDTH] = vidModes[row].width;
    guiSettings[GUI_SET_MODE_HEIGHT] = vidModes[row].height;
}

// A pointer 50 units right of item->x gives 127 of 255, a volume of about 0.5. Volumes go to Cfg
// at once, while the mouse values wait for GUI_WriteControls.
void GUI_SetSlider(const GuiItem* item) {
    if (item->param < 0 || item->param >= GUI_SETTINGS) {
        return;
    }
    int32_t value = GUI_SliderFromPointer(item->x, 255);
    guiSettings[item->param] = value;
    switch (item->param) {
        case GUI_SET_SOUND_VOLUME:
            sndSoundVolume = (float)value / 255.0f;
            Cfg_Set("snd_soundvol", value, "");
            Snd_ApplyVolumes();
            break;
        case GUI_SET_MUSIC_VOLUME:
            sndMusicVolume = (float)value / 255.0f;
            Cfg_Set("snd_musicvol", value, "");
            Snd_ApplyVolumes();
            break;
        case GUI_SET_MOUSE_SPEED:
            inputMouseSpeed = (uint8_t)value;
            break;
        case GUI_SET_MOUSE_SENS:
            inputMouseSens = value;
            break;
        default:
            break;
    }
}

void GUI_WriteUserConfig() {
    Cfg_WriteConfig(sysUserName);
}

void GUI_ReadUserConfig() {
    char path[512];
    Cfg_ConfigPath(path, sizeof(path), sysUserName);
    Script_Load(path, SCRIPT_PLAIN);
}

// Both items are cleared because GUI_UpdateTooltip copies guiHoverItem into guiTooltipItem, which
// would bring the old tooltip back. GUI_ShownTooltip shows nothing for an id below 1.
void GUI_ForgetHover() {
    guiHovering = 0;
    guiTooltipItem.id = -1;
    guiHoverItem.id = -1;
}

void GUI_ReadControlSettings() {
    guiSettings[GUI_SET_MOUSE_SPEED] = Cfg_GetInt("input_mousespeed");
    guiSettings[GUI_SET_MOUSE_SENS] = Cfg_GetInt("input_mousesens");
    guiSettings[GUI_SET_GAMEPAD] = Cfg_GetInt("input_gamepad");
    guiSettings[GUI_SET_ANALOGUE] = Cfg_GetInt("input_analogue");
    guiSettings[GUI_SET_PEEK] = Cfg_GetInt("input_peek");
    guiSettings[GUI_SET_AUTOSWITCH] = Cfg_GetInt("input_autoswitch");
}

// Stores the live input variables, not guiSettings; only autoSwitch comes from the caller. The
// file is written last, once values and bindings are set.
void GUI_WriteControls(uint8_t autoSwitch) {
    Cfg_Set("input_mousespeed", inputMouseSpeed, "");
    Cfg_Set("input_mousesens", inputMouseSens, "");
    Cfg_Set("input_gamepad", inputGamepadOn, "");
    Cfg_Set("input_analogue", inputAnalogue, "");
    Cfg_Set("input_peek", inputPeek, "");
    Cfg_Set("input_autoswitch", autoSwitch, "");
    Input_SaveBindings();
    GUI_WriteUserConfig();
}

void GUI_RestoreControls(uint8_t* autoSwitch) {
    GUI_ReadUserConfig();
    // Clamped before the cast to a byte, where 300 would wrap to 44.
    inputMouseSpeed = (uint8_t)G_ClampInt(Cfg_GetInt("input_mousespeed"), 0, 255);
    inputMouseSens = Cfg_GetInt("input_mousesens");
    inputGamepadOn = Cfg_GetInt("input_gamepad") > 0;
    inputAnalogue = Cfg_GetInt("input_analogue") > 0;
    inputPeek = Cfg_GetInt("input_peek");
    *autoSwitch = Cfg_GetInt("input_autoswitch") == 1;
    Input_LoadBindings();
}

// Goes by the items in guiItems, so they must be added and their values read first. A slider at
// 300 becomes 255, a window mode of 7 becomes 2.
void GUI_ClampPageSettings() {
    // The arrow pairs whose choices are fixed; the others show values the
    // page works out itself.
    const struct {
        int32_t setting;
        int32_t highest;
    } arrowRanges[] = {{GUI_SET_WINDOW_MODE, 2}, {GUI_SET_UPSCALE, 2}, {GUI_SET_WARP, 2}};
    int32_t count = G_ClampInt(numGuiItems, 0, GUI_MAX_ITEMS);
    for (int32_t i = 0; i < count; i++) {
        const GuiItem& item = guiItems[i];
        if (item.param < 0 || item.param >= GUI_SETTINGS || item.param == GUI_SET_TEXT_SCROLL) {
            continue;
        }
        // Stays -1 when no range is known, and the value is then left alone.
        int32_t highest = -1;
        if (item.kind == GUI_KIND_SLIDER) {
            highest = 255;
        } else if (item.kind == GUI_KIND_TOGGLE) {
            highest = 1;
        } else if (item.kind == GUI_KIND_ARROW_LEFT) {
            for (const auto& range : arrowRanges) {
                highest = range.setting == item.param ? range.highest : highest;
            }
        }
        if (highest >= 0) {
            guiSettings[item.param] = G_ClampInt(guiSettings[item.param], 0, highest);
        }
    }
}

void GUI_ReadDeveloperSettings() {
    guiSettings[GUI_SET_SHOW_FPS] = Cfg_GetInt("user_fps");
    guiSettings[GUI_SET_BOUNDS] = Cfg_GetInt("user_bbox");
    guiSettings[GUI_SET_LOBOTOMY] = Cfg_GetInt("user_lobotomy");
    guiSettings[GUI_SET_START_SAVE] = Cfg_GetInt("user_startsave");
}

void GUI_WriteDeveloperSettings() {
    Cfg_Set("user_fps", guiSettings[GUI_SET_SHOW_FPS], "");
    Cfg_Set("user_bbox", guiSettings[GUI_SET_BOUNDS], "");
    Cfg_Set("user_lobotomy", guiSettings[GUI_SET_LOBOTOMY], "");
    Cfg_Set("user_startsave", guiSettings[GUI_SET_START_SAVE], "");
    GUI_WriteUserConfig();
}

// Only a stored 1 turns a flag on; 2 or -1 reads as off.
void GUI_RestoreDeveloperSettings() {
    GUI_ReadUserConfig();
    sysShowFps = Cfg_GetInt("user_fps") == 1;
    sysShowBoxes = Cfg_GetInt("user_bbox") == 1;
    sysLobotomy = Cfg_GetInt("user_lobotomy") == 1;
}

// The mode and upscale are stored even when windowChanged is false; the size and the resize depend
// on it. The upscale is applied last, after any resize.
void GUI_ApplyWindowSettings(bool windowChanged) {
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

// Unlike the other restores this doesn't load the file, so a caller that wants the file's values
// runs GUI_ReadUserConfig first.
void GUI_RestoreSoundAndFrameCap() {
    // A hand-edited file may hold any number: the volumes stay within
    // their range.
    sndSoundVolume = VolumeFromConfig("snd_soundvol");
    sndMusicVolume = VolumeFromConfig("snd_musicvol");
    sndVoiceoverEnabled = Cfg_GetInt("snd_voiceover") == 1;
    sysFrameCap = (uint8_t)G_ClampInt(Cfg_GetInt("vid_maxfps"), 30, 120);
}

// godModeOn is taken as the state before the switch, so true gives OFF. With cheats off, text is
// left untouched; a long label is cut to size.
bool GUI_CheatNotice(char* text, size_t size, const GuiItem& item, bool godModeOn) {
    if (!sysCheats) {
        return false;
    }
    const char* state = "";
    if (item.param == GUI_ACTION_CHEAT_GOD) {
        state = godModeOn ? " OFF" : " ON";
    }
    snprintf(text, size, "CHEATER: %s%s", item.label, state);
    return true;
}

PLIXO_GAME_END
