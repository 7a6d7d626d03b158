// The values each numeric setting of either game takes when it is read,
// and the warning for one read outside them.
#include <climits>
#include <cstring>

#include "game/fodder.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

namespace {

// Every integer variable of both games' sets, by what the code that reads
// it accepts. A name ending in '*' stands for every name that begins so.
// A variable one game keeps as a string is not looked up.
const CVarRange kRanges[] = {
    // Input: switches, the mouse's 0..255 sliders, and keys by their
    // virtual-key code (-1 binds none; code 0 is no key).
    {"input_analogue", 0, 1, false},
    {"input_autoswitch", 0, 1, false},
    {"input_gamepad", 0, 1, false},
    {"input_key*", 1, 255, true},
    {"input_mousesens", 0, 255, false},
    {"input_mousespeed", 0, 255, false},
    {"input_peek", 0, 1, false},
    // Sound.
    {"snd_musicvol", 0, 255, false},
    {"snd_noloop", 0, 1, false},
    {"snd_pausesong", 0, 1, false},
    {"snd_soundvol", 0, 255, false},
    {"snd_voiceover", 0, 1, false},
    // Video: the frame styles, filters, caps and window modes there are,
    // and window sizes a system can make.
    {"vid_frames", 0, 4, false},
    {"vid_height", 480, 16384, false},
    {"vid_maxfps", 30, 120, false},
    {"vid_upscale", 0, 2, false},
    {"vid_vsync", 0, 1, false},
    {"vid_warp", 0, 2, false},
    {"vid_width", 640, 16384, false},
    {"vid_windowmode", 0, 2, false},
    // The level's: the sequel's sixteen assists, the first game's numbered
    // fodder lists, how fodder comes in, its interval in tenths of a second
    // (a day and more at the top) and the guide height, a level height.
    {"map_assist", 0, 16, false},
    {"map_backitems", 0, 1, false},
    {"map_cannonfodder", 0, FODDER_MAX_LISTS, false},
    {"map_fodderrain", 0, CFG_LAST_FODDER_RAIN, false},
    {"map_fodderspeed", 0, 1000000, false},
    {"map_guide", -100000000, 100000000, false},
    {"map_interior", 0, 1, false},
    {"map_nosave", 0, 1, false},
    // Switches; noreload keeps the sprites (1) or the level's pictures and
    // sounds as well (2).
    {"noreload", 0, 2, false},
    {"nosound", 0, 1, false},
    {"safemode", 0, 1, false},
    {SYS_CHALLENGE_SWITCH, 0, 1, false},
    // The user's.
    {"user_bbox", 0, 1, false},
    {"user_cheats", 0, 1, false},
    {"user_color_*", 0, 255, false},
    {"user_developer", 0, 1, false},
    {"user_extras", 0, 1, false},
    {"user_fps", 0, 1, false},
    {"user_lobotomy", 0, 1, false},
    {"user_promo", 0, 2, false},
    {"user_sfx_master", 0, 100, false},
    {"user_skill", CFG_LOWEST_SKILL, 3, false},
    {"user_soundcpu", 0, 1, false},
    {"user_startsave", 0, 1, false},
    {"whitebox", 0, 1, false},
    // The sequel's favourite weapons: a player's slot 0..9, -1 none.
    {"user_p1f1", 0, 9, true},
    {"user_p1f2", 0, 9, true},
    {"user_p2f1", 0, 9, true},
    {"user_p2f2", 0, 9, true},
    // Progress: flags, counts and times, none below 0.
    {"_x_*", 0, INT_MAX, false},
};

bool NameMatches(const char* pattern, const char* name) {
    size_t length = strlen(pattern);
    if (length > 0 && pattern[length - 1] == '*') {
        return strncmp(pattern, name, length - 1) == 0;
    }
    return strcmp(pattern, name) == 0;
}

}  // namespace

const CVarRange* Cfg_FindRange(const char* name) {
    for (const CVarRange& range : kRanges) {
        if (NameMatches(range.name, name)) {
            return &range;
        }
    }
    return nullptr;
}

int32_t Cfg_HoldInRange(const char* name, int32_t value, const char* word) {
    const CVarRange* range = Cfg_FindRange(name);
    if (!range || (value >= range->min && value <= range->max) || (range->index && value == -1)) {
        return value;
    }
    Sys_Warning("Setting out of range", name, "Cfg_ParseCvar", word);
    if (range->index) {
        return -1;
    }
    return value < range->min ? range->min : range->max;
}

PLIXO_GAME_END
