// The configuration variables in their fixed order, which the
// configuration and progress files follow: the runs both games register
// alike, and between them each game's own settings and content (its
// cfgSettingDefaults and cfgContentDefaults).
#include "platform/cfg/cfg.h"

PLIXO_GAME_BEGIN

namespace {

// The input settings and the movement keys, written to the user's file
// (key defaults are virtual-key codes).
const CVarDefault kKeyDefaults[] = {
    {"input_analogue", 1, "", 1},
    {"input_autoswitch", 1, "", 1},
    {"input_gamepad", 0, "", 1},
    {"input_mousespeed", CFG_MOUSE_SPEED, "", 1},
    {"input_mousesens", 210, "", 1},
    {"input_keyleft", 65, "", 1},
    {"input_keyright", 68, "", 1},
    {"input_keyjump", 87, "", 1},
    {"input_keydown", 83, "", 1},
    {"input_keypeek", 32, "", 1},
    {"input_keyload", 82, "", 1},
};

const CVarDefault kSwitchDefaults[] = {
    // Switches.
    {"noreload", 0, "", 0},
    {"nosound", 0, "", 0},
    {"safemode", 0, "", 0},
    // Music.
    {"snd_noloop", 0, "", 0},
    {"snd_pausesong", 0, "", 0},
    {"snd_song", 0, "music", 0},
    {"snd_stream", 0, "off", 0},
    // Developer.
    {SYS_CHALLENGE_SWITCH, 0, "", 0},
    {"user_bbox", 0, "", 0},
    {"user_cheats", 0, "", 0},
    {"user_developer", 0, "", 0},
    // User.
    {"user_hijack", 0, "_", 0},
    {"user_lobotomy", 0, "", 0},
    {"user_name", 0, "_", 0},
    {"user_promo", 0, "", 0},
    {"user_skill", 1, "", 0},
    // Colours.
    {"user_color_text_r", 0, "", 0},
    {"user_color_text_g", 255, "", 0},
    {"user_color_text_b", 0, "", 0},
    {"user_color_gui_r", 0, "", 0},
    {"user_color_gui_g", 255, "", 0},
    {"user_color_gui_b", 0, "", 0},
    // Game content.
    {"user_extras", 0, "", 0},
    {"user_fx_spark", 0, "tempspark", 0},
    {"user_game", 0, SYS_PROGRAM_WORD, 0},
};

}  // namespace

void Cfg_RegisterVariables() {
    Cfg_RegisterDefaults(kKeyDefaults, sizeof(kKeyDefaults) / sizeof(kKeyDefaults[0]), CFG_FIRST_PROGRESS);
    Cfg_RegisterDefaults(cfgSettingDefaults, numCfgSettingDefaults, CFG_FIRST_PROGRESS);
    Cfg_RegisterDefaults(kSwitchDefaults, sizeof(kSwitchDefaults) / sizeof(kSwitchDefaults[0]), CFG_FIRST_PROGRESS);
    Cfg_RegisterDefaults(cfgContentDefaults, numCfgContentDefaults, CFG_FIRST_PROGRESS);
}

PLIXO_GAME_END
