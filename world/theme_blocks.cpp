// THEME blocks of the game scripts read into the theme tables, and the
// reset of those tables at game and level start. What a block's lines mean
// beyond the shared keywords is each game's own (G_ApplyThemeLine).
#include <cstring>

#include "game/entity.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

const char* const kReporter = "G_ParseTheme";

}  // namespace

void G_ResetThemes(bool full) {
    if (full) {
        // Every record, a spare one behind the last included, keeps an
        // empty name.
        for (Theme& t : themes) {
            G_ThemeDefaults(&t);
            t.name[0] = 0;
        }
    }
    for (auto& set : themeShiftOn) {
        for (uint8_t& on : set) {
            on = 0;
        }
    }
    for (auto& set : themeShiftTime) {
        for (uint32_t& time : set) {
            time = gameClocks[CLOCK_REAL];
        }
    }
}

void G_ParseTheme(const char* line, FILE* file) {
    char text[SCRIPT_LINE_SIZE];
    char keyword[SCRIPT_KEYWORD_LENGTH];
    Theme t;
    memset(&t, 0, sizeof(t));
    G_ThemeDefaults(&t);
    if (G_ScanLine(line, "s", t.name, sizeof(t.name)) < 1 || !t.name[0]) {
        // A theme without a name can never be chosen; its block is dropped.
        Sys_Warning("Theme without a name", "", kReporter, "");
        while (Script_ReadBlockLineUntil(file, text, keyword, sizeof(keyword), THEME_BLOCK_END)) {
        }
        return;
    }
    bool drugTrip = t.name[0] == '_';
    // A refused block leaves its lines to the script reader.
    if (!drugTrip && numThemes >= THEME_MAX) {
        Sys_WarningInt("Themes full", THEME_MAX, kReporter, "");
        return;
    }
    if (drugTrip && numDrugTripThemes >= THEME_MAX_DRUG_TRIPS) {
        Sys_WarningInt("Drug trip themes full", THEME_MAX_DRUG_TRIPS, kReporter, "");
        return;
    }
    // A block that the file ends before its end word is kept as read.
    while (Script_ReadBlockLineUntil(file, text, keyword, sizeof(keyword), THEME_BLOCK_END)) {
        if (!G_ApplyThemeLine(&t, keyword, text)) {
            Sys_Warning("Unknown theme syntax", keyword, kReporter, "");
        }
    }
    if (drugTrip) {
        drugTripThemes[numDrugTripThemes++] = t;
    } else {
        themes[numThemes++] = t;
    }
}

PLIXO_GAME_END
