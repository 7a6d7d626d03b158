// The lines of a THEME block that both games read alike.
#include <cstring>

#include "game/entity.h"
#include "platform/script/script.h"
#include "platform/util/util.h"
#include "world/theme.h"

// Matches the keyword against the shared ones in turn and writes the line's values into the theme
// record. Numbers are scanned into locals first, so a bad line leaves the record's old values, and
// an unmatched keyword is handed back to the caller as THEME_LINE_OTHER.
PLIXO_GAME_BEGIN

ThemeLineResult G_ApplySharedThemeLine(Theme* t, const char* keyword, const char* line) {
    if (strcmp(keyword, "BACKGROUND_TO_DIM") == 0) {
        t->backgroundToDim = 1;
        return THEME_LINE_APPLIED;
    }
    if (strcmp(keyword, "DARKNESS") == 0) {
        int32_t normal, shifted;
        if (G_ScanLine(line, "dd", &normal, &shifted) < 2) {
            return THEME_LINE_BAD;
        }
        // Levels out of range are pulled in, not refused: 5 and -1 become 3 and 0.
        t->darkness[0] = G_ClampInt(normal, 0, 3);
        t->darkness[1] = G_ClampInt(shifted, 0, 3);
        return THEME_LINE_APPLIED;
    }
    if (strcmp(keyword, "ENVIRONMENT") == 0) {
        char word[SCRIPT_KEYWORD_LENGTH] = "";
        G_ScanLine(line, "s", word, sizeof(word));
        t->environment = ENV_NONE;
        // The search runs through the whole table, so if a word were listed twice the later entry
        // would win.
        for (int32_t k = 0; k < numThemeEnvironmentWords; k++) {
            if (strcmp(themeEnvironmentWords[k].word, word) == 0) {
                t->environment = themeEnvironmentWords[k].environment;
            }
        }
        return THEME_LINE_APPLIED;
    }
    if (strcmp(keyword, "GRAVITY") == 0) {
        int32_t percent;
        if (G_ScanLine(line, "d", &percent) < 1) {
            return THEME_LINE_BAD;
        }
        // The record holds a factor: 150 percent is stored as 1.5. No range is applied here.
        t->gravity = (float)percent * 0.01f;
        return THEME_LINE_APPLIED;
    }
    if (strcmp(keyword, "SHIFTRAND") == 0) {
        // Taken from the array itself, so the slot check follows a change of its size.
        const int32_t slots = (int32_t)(sizeof(t->shiftRand) / sizeof(t->shiftRand[0]));
        int32_t slot, a, b;
        // A slot outside the record has no place in it.
        if (G_ScanLine(line, "ddd", &slot, &a, &b) < 3 || slot < 0 || slot >= slots) {
            return THEME_LINE_BAD;
        }
        t->shiftRand[slot][0] = a;
        t->shiftRand[slot][1] = b;
        return THEME_LINE_APPLIED;
    }
    if (strcmp(keyword, "STREAM") == 0) {
        return G_ScanLine(line, "s", t->stream, sizeof(t->stream)) == 1 ? THEME_LINE_APPLIED : THEME_LINE_BAD;
    }
    return THEME_LINE_OTHER;
}

PLIXO_GAME_END
