// The sequel's themes: its tables, the defaults of a record and the lines
// of a THEME block that are its own.
#include <cstring>

#include "game/entity.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/theme.h"

// Holds the sequel's theme tables and run-time theme state, and turns the lines of a THEME block
// into fields of one Theme record. G_ThemeDefaults fills a record with neutral values, and
// G_ApplyThemeLine then overwrites fields one line at a time. A line writes only the fields it is
// about, so the defaults have to be set before the first line is applied.
PLIXO_GAME_BEGIN

Theme themes[THEME_MAX];
int32_t numThemes = 0;
Theme drugTripThemes[THEME_MAX_DRUG_TRIPS];
int32_t numDrugTripThemes = 0;

int32_t themeCurrent = 0;
int32_t themePrevious = 0;
uint32_t themeTransitionEnd = 0;
uint32_t themeTransitionTime = 0;
uint8_t themeShiftOn[2][THEME_CHANNELS];
uint32_t themeShiftTime[2][THEME_CHANNELS];

// ENV_NONE has no word here; a record has it from G_ThemeDefaults.
const ThemeEnvironmentWord themeEnvironmentWords[] = {
    {"SNOW", ENV_SNOW},
    {"RAIN_LIGHT", ENV_RAIN_LIGHT},
    {"RAIN_HEAVY", ENV_RAIN_HEAVY},
    {"RAIN_INT", ENV_RAIN_INT},
    {"RAIN_ACID", ENV_RAIN_ACID},
    {"RAIN_BLOOD", ENV_RAIN_BLOOD},
    {"RAIN_BLOOD_LIGHT", ENV_RAIN_BLOOD_LIGHT},
    {"UNDERWATER", ENV_UNDERWATER},
};
// Worked out from the table, so a new row is counted without another edit.
const int32_t numThemeEnvironmentWords = (int32_t)(sizeof(themeEnvironmentWords) / sizeof(themeEnvironmentWords[0]));

namespace {

bool ValidChannel(int32_t channel) {
    return channel >= 0 && channel < THEME_CHANNELS;
}

}  // namespace

// Channel, pair and colour numbers outside the record have no place in it.
bool G_ApplyThemeLine(Theme* t, const char* keyword, const char* line) {
    // Shared keywords are tried first. Only THEME_LINE_OTHER goes on to the sequel's own; a shared
    // line that was not applied ends here with false.
    ThemeLineResult shared = G_ApplySharedThemeLine(t, keyword, line);
    if (shared != THEME_LINE_OTHER) {
        return shared == THEME_LINE_APPLIED;
    }
    if (strcmp(keyword, "INTERIOR_AMBIENCE") == 0) {
        t->interior = 1;
        return true;
    }
    if (strcmp(keyword, "COLOR") == 0) {
        int32_t pair, colour, r, g, b;
        // The count is tested first, so pair and colour are not looked at unless the scan filled
        // them. A rejected line leaves the record unchanged.
        if (G_ScanLine(line, "ddddd", &pair, &colour, &r, &g, &b) < 5 || pair < 0 || pair >= THEME_COLOR_PAIRS ||
            colour < 0 || colour > 1) {
            return false;
        }
        // Script colours run from 0 to 255 and the record holds fractions: 51 becomes 0.2 and 255
        // becomes 1.0.
        G_SetColor(t->colors[pair][colour], (float)r / 255.0f, (float)g / 255.0f, (float)b / 255.0f);
        if (pair == 2) {
            t->thirdColor = 1;
        }
        return true;
    }
    if (strcmp(keyword, "SHIFT") == 0) {
        int32_t channel, first, second;
        char mode[SCRIPT_KEYWORD_LENGTH];
        if (G_ScanLine(line, "dsdd", &channel, mode, sizeof(mode), &first, &second) < 4 || !ValidChannel(channel)) {
            return false;
        }
        if (strcmp(mode, "PULSATE") == 0) {
            t->shiftMode[channel] = SHIFT_PULSATE;
        } else if (strcmp(mode, "DELAY") == 0) {
            t->shiftMode[channel] = SHIFT_DELAY;
        } else if (strcmp(mode, "FLASH") == 0) {
            // FLASH is timed as DELAY is; the flag belongs to the whole theme, not to the channel,
            // and a later SHIFT line does not clear it.
            t->shiftMode[channel] = SHIFT_DELAY;
            t->flash = 1;
        } else {
            // An unknown mode word turns the channel's shift off, yet the line counts as applied
            // and its two numbers are stored.
            t->shiftMode[channel] = SHIFT_NONE;
        }
        t->shift[channel][0] = first;
        t->shift[channel][1] = second;
        return true;
    }
    if (strcmp(keyword, "SHIFTSOUND") == 0) {
        char kind[SCRIPT_KEYWORD_LENGTH];
        char name[THEME_TEXT_LENGTH];
        if (G_ScanLine(line, "ss", kind, sizeof(kind), name, sizeof(name)) < 2) {
            return false;
        }
        // A dynamic sound keeps its name to be resolved per level; with any other kind word the
        // sample is fetched now. shiftDynamic tells which of the two fields counts.
        if (strcmp(kind, "DYNAMIC") == 0) {
            t->shiftDynamic = 1;
            Str_Copy(t->shiftSoundName, name, sizeof(t->shiftSoundName));
        } else {
            t->shiftDynamic = 0;
            t->shiftSample = Snd_GetSample(name, false, true);
        }
        return true;
    }
    // These three keywords share one form, two floats, so only the destination differs. It stays
    // null for an unknown keyword, which gives false at the end.
    float* pair = nullptr;
    if (strcmp(keyword, "TIMEFLUX") == 0) {
        pair = t->timeFlux;
    } else if (strcmp(keyword, "VELOCITY") == 0) {
        pair = t->velocity;
    } else if (strcmp(keyword, "WOBBLE") == 0) {
        pair = t->wobble;
    }
    if (pair) {
        // Read into locals first, so a line with a single number changes neither value.
        float a, b;
        if (G_ScanLine(line, "ff", &a, &b) < 2) {
            return false;
        }
        pair[0] = a;
        pair[1] = b;
        return true;
    }
    return false;
}

// The record's name is not written here.
void G_ThemeDefaults(Theme* t) {
    t->shiftSoundName[0] = 0;
    Str_Copy(t->stream, "off", sizeof(t->stream));
    for (int32_t pair = 0; pair < THEME_COLOR_PAIRS; pair++) {
        for (int32_t colour = 0; colour < 2; colour++) {
            for (int32_t c = 0; c < 3; c++) {
                // White for both the normal and the shifted colour, so a pair without COLOR lines
                // looks the same in either state.
                t->colors[pair][colour][c] = 1.0f;
            }
        }
    }
    t->flash = 0;
    t->gravity = 1.0f;
    memset(t->darkness, 0, sizeof(t->darkness));
    // Zero is SHIFT_NONE: a channel does not shift until a SHIFT line names it.
    memset(t->shiftMode, 0, sizeof(t->shiftMode));
    memset(t->shift, 0, sizeof(t->shift));
    memset(t->shiftRand, 0, sizeof(t->shiftRand));
    t->shiftSample = -1;
    t->interior = 0;
    t->shiftDynamic = 0;
    t->environment = ENV_NONE;
    t->backgroundToDim = 0;
    t->thirdColor = 0;
    t->timeFlux[0] = t->timeFlux[1] = 0.0f;
    t->velocity[0] = t->velocity[1] = 0.0f;
    t->wobble[0] = t->wobble[1] = 0.0f;
}

PLIXO_GAME_END
