// The first game's themes: its tables, the defaults of a record and the
// lines of a THEME block that are its own.
#include <cstring>

#include "game/entity.h"
#include "game/game.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/theme.h"

// Keeps the theme tables and turns script text into fields of a Theme record. G_ThemeDefaults puts
// neutral values in a record, which script lines can then replace through G_ApplyThemeLine. That
// function offers a line to the shared parser first and looks at its own keywords when the shared
// one reports THEME_LINE_OTHER. The current index and the shift arrays are run-time state, which
// the theme switch and the per-frame colour code read and write.
PLIXO_GAME_BEGIN

Theme themes[THEME_MAX + 1];
int32_t numThemes = 0;
Theme drugTripThemes[THEME_MAX_DRUG_TRIPS];
int32_t numDrugTripThemes = 0;
// Index into themes, or -1 for a level without a theme; G_SetTheme then reads entry 0.
int32_t themeCurrent = 0;
// The first index is 0 for the level's theme and 1 for the drug trip. Nonzero means a blinking
// slot shows its second colour.
uint8_t themeShiftOn[THEME_SETS][THEME_SLOTS];
// For a blinking slot this is the time after which it changes colour; for a pulsating one it is
// the origin of its phase.
uint32_t themeShiftTime[THEME_SETS][THEME_SLOTS];

const ThemeEnvironmentWord themeEnvironmentWords[] = {
    {"RAIN", ENV_RAIN},
    {"RAININT", ENV_RAININT},
    {"SNOW", ENV_SNOW},
    {"UNDERWATER", ENV_UNDERWATER},
};
const int32_t numThemeEnvironmentWords = (int32_t)(sizeof(themeEnvironmentWords) / sizeof(themeEnvironmentWords[0]));

namespace {

bool ValidSlot(int32_t slot) {
    return slot >= 0 && slot < THEME_SLOTS;
}

// The colour of one slot and state: "COLOR <slot> <state> <r> <g> <b>".
// Slot and state numbers outside the record have no place in it.
bool ApplyColor(Theme* t, const char* line) {
    // A slot or state that the scan leaves unwritten stays -1 and fails the range check below.
    int32_t slot = -1, state = -1, r = 0, g = 0, b = 0;
    G_ScanLine(line, "ddddd", &slot, &state, &r, &g, &b);
    if (slot < 0 || slot >= THEME_COLOR_SLOTS || state < 0 || state > 1) {
        return false;
    }
    G_SetColor(t->colors[slot][state], (float)r / 255.0f, (float)g / 255.0f, (float)b / 255.0f);
    return true;
}

bool ApplyShift(Theme* t, const char* line) {
    int32_t slot = -1, a = 0, b = 0;
    char mode[SCRIPT_KEYWORD_LENGTH] = "";
    G_ScanLine(line, "dsdd", &slot, mode, sizeof(mode), &a, &b);
    if (!ValidSlot(slot)) {
        return false;
    }
    // A word other than PULSATE or DELAY, the empty one included, gives a steady slot.
    t->shiftMode[slot] = strcmp(mode, "PULSATE") == 0 ? SHIFT_PULSATE
                         : strcmp(mode, "DELAY") == 0  ? SHIFT_DELAY
                                                       : SHIFT_NONE;
    // The meaning depends on the mode: DELAY takes the two as the stay in the first and second
    // colour, PULSATE as phase offset and speed.
    t->shift[slot][0] = a;
    t->shift[slot][1] = b;
    return true;
}

}  // namespace

// A line whose slot has no place in the record is refused.
bool G_ApplyThemeLine(Theme* t, const char* keyword, const char* line) {
    ThemeLineResult shared = G_ApplySharedThemeLine(t, keyword, line);
    if (shared != THEME_LINE_OTHER) {
        // A line the shared parser knows but refuses gives false, the same result as an unknown
        // keyword.
        return shared == THEME_LINE_APPLIED;
    }
    if (strcmp(keyword, "COLOR") == 0) {
        return ApplyColor(t, line);
    }
    if (strcmp(keyword, "SHIFT") == 0) {
        return ApplyShift(t, line);
    }
    if (strcmp(keyword, "SHIFTSOUND") == 0) {
        char name[THEME_TEXT_LENGTH] = "";
        int32_t mute = 0;
        G_ScanLine(line, "sd", name, sizeof(name), &mute);
        t->shiftSound = Snd_GetSample(name, false, true);
        t->shiftSoundMute = mute != 0 ? 1 : 0;
        return true;
    }
    return false;
}

void G_ThemeDefaults(Theme* t) {
    Str_Copy(t->stream, "off", sizeof(t->stream));
    for (int32_t slot = 0; slot < THEME_COLOR_SLOTS; slot++) {
        for (int32_t state = 0; state < 2; state++) {
            G_SetColor(t->colors[slot][state], 1.0f, 1.0f, 1.0f);
        }
    }
    t->gravity = 1.0f;
    memset(t->darkness, 0, sizeof(t->darkness));
    memset(t->shiftMode, 0, sizeof(t->shiftMode));
    memset(t->shift, 0, sizeof(t->shift));
    memset(t->shiftRand, 0, sizeof(t->shiftRand));
    // Sample 0 would count as a real sound, because G_ThemeColor plays any number from 0 up.
    t->shiftSound = -1;
    t->shiftSoundMute = 0;
    t->environment = ENV_NONE;
    t->backgroundToDim = 0;
}

PLIXO_GAME_END
