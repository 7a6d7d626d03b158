// The sequel's own runs of configuration variables, with their defaults:
// its settings and its content, which Cfg_RegisterVariables places between
// the runs both games share (platform/cfg/cfg_defaults.cpp).
#include "platform/cfg/cfg.h"

PLIXO_GAME_BEGIN

// After the keys: the rest of the input, sound, video and level settings;
// those up to user_startsave but vid_vsync are written to the user's file.
const CVarDefault cfgSettingDefaults[] = {
    {"input_keygren", 70, "", 1},
    {"input_keynext", 69, "", 1},
    {"input_keyprev", 81, "", 1},
    {"input_keyitem", 67, "", 1},
    {"input_keyshort1", 90, "", 1},
    {"input_keyshort2", 88, "", 1},
    {"input_peek", 1, "", 1},
    // Sound.
    {"snd_soundvol", 255, "", 1},
    {"snd_musicvol", 200, "", 1},
    {"snd_voiceover", 1, "", 1},
    // Video.
    {"vid_frames", 1, "", 1},
    {"vid_upscale", 1, "", 1},
    {"vid_maxfps", 60, "", 1},
    {"vid_vsync", 1, "", 0},
    {"vid_warp", 2, "", 1},
    {"vid_windowmode", 2, "", 1},
    {"vid_width", 1920, "", 1},
    {"vid_height", 1080, "", 1},
    // Developer settings.
    {"user_fps", 0, "", 1},
    {"user_startsave", 1, "", 1},
    // Level.
    {"map_assist", 0, "", 0},
    {"map_backitems", 0, "", 0},
    {"map_cannonfodder", 0, "NONE", 0},
    {"map_fodderopt1", 0, "NONE", 0},
    {"map_fodderopt2", 0, "NONE", 0},
    {"map_fodderopt3", 0, "NONE", 0},
    {"map_fodderrain", 0, "", 0},
    {"map_fodderspeed", 10, "", 0},
    {"map_guide", 0, "", 0},
    {"map_interior", 0, "", 0},
    {"map_nextmap", 0, "Level_1", 0},
    {"map_nextcoop", 0, "COOP_Level_1", 0},
    {"map_nosave", 0, "", 0},
    {"map_scheme", 0, "NULL", 0},
    {"map_sequence", 0, "intermission", 0},
    {"map_title", 0, "Untitled", 0},
};

// After user_game: the game's content and the progress.
const CVarDefault cfgContentDefaults[] = {
    {"user_mapdir", 0, "plixo2/script/maps/", 0},
    {"user_player", 0, "player", 0},
    {"user_seq_start", 0, "start", 0},
    {"user_seq_hid", 0, "extras", 0},
    {"user_sfx_master", 80, "", 0},
    {"user_tex_base", 0, "concrete", 0},
    {"user_vo1", 0, "!", 0},
    {"user_vo2", 0, "!_P2", 0},
    {"whitebox", 0, "", 0},
    {"user_soundcpu", 0, "", 0},
    // Player favourites and lifetime counters: the progress file holds
    // every variable from here on.
    {"user_p1f1", 3, "", 0},
    {"user_p1f2", 9, "", 0},
    {"user_p2f1", 3, "", 0},
    {"user_p2f2", 9, "", 0},
    {"_x_gun", 0, "", 0},
    {"_x_kil", 0, "", 0},
    {"_x_rew", 0, "", 0},
};

const size_t numCfgSettingDefaults = sizeof(cfgSettingDefaults) / sizeof(cfgSettingDefaults[0]);
const size_t numCfgContentDefaults = sizeof(cfgContentDefaults) / sizeof(cfgContentDefaults[0]);

PLIXO_GAME_END
