// The first game's own runs of configuration variables, with their defaults:
// its settings and its content, which Cfg_RegisterVariables places between
// the runs both games share (platform/cfg/cfg_defaults.cpp).
#include "platform/cfg/cfg.h"

PLIXO_GAME_BEGIN

// After the keys: the rest of the input, sound, video and level settings;
// those up to user_startsave are written to the user's file.
const CVarDefault cfgSettingDefaults[] = {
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
};

// After user_game: the game's content and the progress.
const CVarDefault cfgContentDefaults[] = {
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

const size_t numCfgSettingDefaults = sizeof(cfgSettingDefaults) / sizeof(cfgSettingDefaults[0]);
const size_t numCfgContentDefaults = sizeof(cfgContentDefaults) / sizeof(cfgContentDefaults[0]);

PLIXO_GAME_END
