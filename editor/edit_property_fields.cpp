// What both games' properties pages share: the text fields of the level's
// settings and layer pictures, and the statistics block.
#include <cstdio>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/text/text.h"

// Fills the text fields of the properties pages from the configuration, the level's name and its
// layer names, and lays out the statistics block. Data goes one way here, from the level into the
// fields and labels; nothing is written back. The statistics are worked out when the panel is
// built, so the labels show the counts of that moment.
PLIXO_GAME_BEGIN

void Edit_LoadPropertyFields() {
    // The size passed is the field's characters plus one for the terminator.
    Str_Copy(editTextFields[EDIT_FIELD_TITLE], Cfg_GetString("map_title"), EDIT_FIELD_CHARS + 1);
    Str_Copy(editTextFields[EDIT_FIELD_FILE], mapName, EDIT_FIELD_CHARS + 1);
    Str_Copy(editTextFields[EDIT_FIELD_NEXT], Cfg_GetString("map_nextmap"), EDIT_FIELD_CHARS + 1);
    Str_Copy(editTextFields[EDIT_FIELD_SEQUENCE], Cfg_GetString("map_sequence"), EDIT_FIELD_CHARS + 1);
    Str_Copy(editTextFields[EDIT_FIELD_MUSIC], Cfg_GetString("snd_song"), EDIT_FIELD_CHARS + 1);
    for (int32_t layer = 0; layer < EDIT_FIELD_LAYERS; layer++) {
        // The layer fields must follow one another from EDIT_FIELD_LAYER0, in the order of the
        // layers.
        Str_Copy(editTextFields[EDIT_FIELD_LAYER0 + layer], mapLayerNames[layer], EDIT_FIELD_CHARS + 1);
    }
}

void Edit_StatisticsPanel() {
    Edit_AddButton(180, 150, "*stat_stat", EDIT_KIND_TITLE, 0);
    Edit_AddButton(770, 158, "*stat_prev", EDIT_KIND_PLAIN, EDIT_CMD_STATISTICS);
    const char* names[] = {"Linedefs:", "Entities:", "Triggers:", "Polygons:", "Multitaps:"};
    for (int32_t k = 0; k < 5; k++) {
        // The rows fall at 130, 110, 90, 70 and 50, the heights the counts below are placed at, so
        // a new row needs both.
        Edit_AddLabel(180, 130 - 20 * k, names[k]);
    }
    int32_t points = 0, links = 0;
    for (int32_t i = 0; i < numMapPolygons && i < MAP_MAX_POLYGONS; i++) {
        int32_t n = mapPolygons[i].numPoints;
        // A negative vertex count adds its size: -4 counts as 4 points.
        points += n < 0 ? -n : n;
    }
    for (int32_t i = 0; i < numMapMultitaps && i < MAP_MAX_MULTITAPS; i++) {
        links += mapMultitaps[i].count;
    }
    char text[64];
    snprintf(text, sizeof(text), "%d/%d", numMapLinedefs, EDIT_MAX_LINEDEFS);
    Edit_AddLabel(280, 130, text);
    snprintf(text, sizeof(text), "%d/%d", numEntities, EDIT_MAX_ENTITIES);
    Edit_AddLabel(280, 110, text);
    snprintf(text, sizeof(text), "%d/%d", numMapTriggers, EDIT_MAX_TRIGGERS);
    Edit_AddLabel(280, 90, text);
    snprintf(text, sizeof(text), "%d/%d (%d points)", numMapPolygons, EDIT_MAX_POLYGONS, points);
    Edit_AddLabel(280, 70, text);
    snprintf(text, sizeof(text), "%d/%d (%d links)", numMapMultitaps, MAP_MAX_MULTITAPS, links);
    Edit_AddLabel(280, 50, text);
}

PLIXO_GAME_END
