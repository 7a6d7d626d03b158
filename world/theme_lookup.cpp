// Themes by name and index.
#include <cstring>

#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/theme.h"

// Searches a theme table by name or reads a name by index, with the plain versions passing the
// main table and its count to the "In" versions.
PLIXO_GAME_BEGIN

int32_t G_ThemeIndexIn(const Theme* table, int32_t count, const char* name) {
    for (int32_t i = 0; i < count; i++) {
        if (strcmp(table[i].name, name) == 0) {
            return i;
        }
    }
    Sys_Warning("Unknown theme", name, "G_ThemeIndex", "");
    return -1;
}

int32_t G_ThemeIndex(const char* name) {
    return G_ThemeIndexIn(themes, numThemes, name);
}

void G_ThemeNameIn(char* out, const Theme* table, int32_t count, int32_t index) {
    // The warning reports the index as given, before it falls back to 0. Record 0 is read even
    // when count is 0, so the table must hold at least one record.
    if (index < 0 || index >= count) {
        Sys_WarningInt("Invalid theme index", index, "G_ThemeName", "");
        index = 0;
    }
    Str_Copy(out, table[index].name, THEME_TEXT_LENGTH);
}

void G_ThemeName(char* out, int32_t index) {
    G_ThemeNameIn(out, themes, numThemes, index);
}

const Theme& G_CurrentTheme() {
    // A level whose theme name matched nothing keeps theme 0.
    return themes[themeCurrent >= 0 && themeCurrent < numThemes ? themeCurrent : 0];
}

PLIXO_GAME_END
