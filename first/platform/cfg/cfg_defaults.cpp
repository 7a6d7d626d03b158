// The first game's configuration variables with their defaults, in the
// fixed order that the configuration and progress files follow.
#include <cstring>

#include "platform/cfg/cfg.h"

namespace {

struct CVarDefault {
    const char* name;
    int32_t integer;
    const char* string;  // non-empty for a string variable
    uint8_t write;
};

// Key defaults are virtual-key codes.
const CVarDefault kDefaults[] = {
    // Written to the user's file.
    {"input_analogue", 1, "", 1},
    {"input_autoswitch", 1, "", 1},
    {"input_gamepad", 0, "", 1},
    {"input_mousespeed", 170, "", 1},
    {"input_mousesens", 210, "", 1},
    {"input_keyleft", 65, "", 1},
    {"input_keyright", 68, "", 1},
    {"input_keyjump", 87, "", 1},
    {"input_keydown", 83, "", 1},
    {"input_keypeek", 32, "", 1},
    {"input_keyload", 82, "", 1},
    {"input_keynext", 69, "", 1},
    {"input_keyprev", 81, "", 1},
    {"input_peek", 1, "", 1},
    {"snd_musicvol", 255, "", 1},
    {"snd_soundvol", 205, "", 1},
    {"snd_voiceover", 1, "", 1},
    {"vid_frames", 1, "", 1},
    {"vid_maxfps", 60, "", 1},
    {"vid_windowmode", 0, "", 1},
    {"vid_vsync", 1, "", 1},
    {"vid_upscale", 1, "", 1},
    {"vid_warp", 1, "", 1},
    {"vid_width", 1920, "", 1},
    {"vid_height", 1080, "", 1},
    {"user_fps", 0, "", 1},
    {"user_startsave", 1, "", 1},
    // The level's variables.
    {"map_cannonfodder", 0, "", 0},
    {"map_fodderrain", 0, "", 0},
    {"map_fodderspeed", 10, "", 0},
    {"map_interior", 0, "", 0},
    {"map_nextmap", 0, "Level_1-A", 0},
    {"map_nosave", 0, "", 0},
    {"map_scheme", 0, "NULL", 0},
    {"map_sequence", 0, "intermission", 0},
    {"map_title", 0, "Untitled", 0},
    {"noreload", 0, "", 0},
    {"nosound", 0, "", 0},
    {"safemode", 0, "", 0},
    {"snd_noloop", 0, "", 0},
    {"snd_pausesong", 0, "", 0},
    {"snd_song", 0, "music", 0},
    {"snd_stream", 0, "off", 0},
    // Developer switches, the user and the game's data.
    {"czwjsbrz", 0, "", 0},
    {"user_bbox", 0, "", 0},
    {"user_cheats", 0, "", 0},
    {"user_developer", 0, "", 0},
    {"user_hijack", 0, "_", 0},
    {"user_lobotomy", 0, "", 0},
    {"user_name", 0, "_", 0},
    {"user_promo", 0, "", 0},
    {"user_skill", 1, "", 0},
    {"user_color_text_r", 0, "", 0},
    {"user_color_text_g", 255, "", 0},
    {"user_color_text_b", 0, "", 0},
    {"user_color_gui_r", 0, "", 0},
    {"user_color_gui_g", 255, "", 0},
    {"user_color_gui_b", 0, "", 0},
    {"user_extras", 0, "", 0},
    {"user_fx_spark", 0, "tempspark", 0},
    {"user_game", 0, "PLIXO", 0},
    {"user_info", 0, " ", 0},
    {"user_mapdir", 0, "data/script/maps/", 0},
    {"user_seq_start", 0, "start", 0},
    {"user_seq_newgame", 0, "intro", 0},
    {"user_seq_gameover", 0, "gameover", 0},
    {"user_seq_hid", 0, "hid/index", 0},
    {"user_sfx_master", 80, "", 0},
    {"user_tex_base", 0, "concrete", 0},
    {"user_tex_crack", 0, "crack", 0},
    {"user_vo_ex", 0, "!", 0},
    {"user_vo_neg", 0, "DENY", 0},
    {"user_vo_pos", 0, "BONUS", 0},
    {"whitebox", 0, "", 0},
    {"user_soundcpu", 0, "", 0},
    // Progress: the progress file holds every variable from here on.
    {"_x_cp1", 0, "", 0},
    {"_x_cp2", 0, "", 0},
    {"_x_cp3", 0, "", 0},
    {"_x_cp4", 0, "", 0},
    {"_x_cp5", 0, "", 0},
    {"_x_cp6", 0, "", 0},
    {"_x_cp7", 0, "", 0},
    {"_x_cp8", 0, "", 0},
    {"_x_cp9", 0, "", 0},
    {"_x_cp10", 0, "", 0},
    {"_x_dis", 0, "", 0},
    {"_x_sco", 150000, "", 0},
    {"_x_frg", 0, "", 0},
    {"_x_ove", 0, "", 0},
    {"_x_add", 0, "", 0},
    {"_x_col", 0, "", 0},
    {"_x_dmc", 0, "", 0},
    {"_x_gun", 0, "", 0},
    {"_x_kil", 0, "", 0},
    {"_x_rew", 0, "", 0},
    {"_x_ite", 0, "", 0},
    {"_x_dea", 0, "", 0},
    {"_x_kam", 0, "", 0},
    {"_x_spi", 0, "", 0},
    {"_x_pha", 0, "", 0},
};

}  // namespace

void Cfg_RegisterVariables() {
    for (const CVarDefault& var : kDefaults) {
        if (strcmp(var.name, "_x_cp1") == 0) {
            cfgProgressFirst = numCfgVars;
        }
        Cfg_Register(var.name, var.integer, var.string, var.write);
    }
}
