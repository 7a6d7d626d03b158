// TRIGGER lines of a level and the resolution of a trigger's value text.
#include <cstring>

#include "game/entity.h"
#include "game/fodder.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/map_write.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// Manholes and squads write their fodder count where others write the
// class word.
bool CountInClassWord(int32_t type) {
    return type == TRIGGER_MANHOLE || type == TRIGGER_SQUAD;
}

// Bounded like the corners: a counter at the integer's edge would overflow
// when it counts.
int32_t DecimalValue(const char* text) {
    int32_t value = 0;
    Str_ToInt(text, &value);
    return Map_BoundNumber(value);
}

}  // namespace

void Map_ParseTrigger(const char* line) {
    if (numMapTriggers >= MAP_FILE_TRIGGERS) {
        Sys_WarningIntOncePerLevel("Triggers full", MAP_FILE_TRIGGERS, "Map_ParseTrigger", "");
        Map_NoteCut(MAP_CUT_TRIGGERS);
        return;
    }
    int32_t xa, ya, xb, yb, link, extra;
    char typeName[MAP_TEXT_LENGTH];
    char value[MAP_TEXT_LENGTH];
    char word[32];
    // A line the level cannot use is kept, in its place among the
    // triggers, for the writer.
    int32_t n = numMapTriggers;
    if (G_ScanLine(line, "dddddsssd", &xa, &ya, &xb, &yb, &link, typeName, sizeof(typeName), value, sizeof(value),
                   word, sizeof(word), &extra) < 9) {
        Map_RefuseLine("Incomplete trigger", "Map_ParseTrigger", MAP_KEPT_TRIGGER, n, line);
        return;
    }
    Trigger* t = &mapTriggers[n];
    G_ClearTrigger(t);
    // The level's line is told of once, here.
    t->type = G_FindTriggerType(triggerTypes, TRIGGER_TYPE_COUNT, typeName);
    if (t->type == TRIGGER_TYPE_NONE) {
        Sys_Warning("Unknown trigger", typeName, "Map_ParseTrigger", "");
        Map_KeepUnusedLine(MAP_KEPT_TRIGGER, n, line);
        return;
    }
    // Corners beyond the bounds meet there: the box is checked as kept.
    xa = Map_BoundNumber(xa);
    xb = Map_BoundNumber(xb);
    ya = Map_BoundNumber(ya);
    yb = Map_BoundNumber(yb);
    if (xa == xb || ya == yb) {
        Map_RefuseLine("Invalid trigger; Width and height must be defined", "Map_ParseTrigger", MAP_KEPT_TRIGGER, n, line);
        return;
    }
    t->xMin = xa < xb ? xa : xb;
    t->xMax = xa < xb ? xb : xa;
    t->yMax = ya < yb ? yb : ya;
    t->yMin = ya < yb ? ya : yb;

    t->linkClass = Map_LinkClassOf(word);
    if (t->linkClass == LNK_NONE) {
        if (CountInClassWord(t->type)) {
            Map_FodderCount(*t) = G_ClampInt(DecimalValue(word), 0, 15);
        } else if (strcmp(word, "NONE") != 0) {
            Sys_Warning("Unknown trigger link class", word, "Map_ParseTrigger", "");
        }
    }
    Str_Copy(t->value, value, sizeof(t->value));
    t->link = Map_BoundNumber(link);
    t->extra = Map_BoundNumber(extra);
    Map_ResolveTriggerValue(n);
    numMapTriggers++;
    // A field past the nine, an unknown class word or a text past its room
    // is given back as read.
    char written[MAP_WRITTEN_LINE_SIZE];
    Map_FormatTrigger(written, sizeof(written), *t);
    Map_KeepLineAsRead(MAP_KEPT_TRIGGER, n, written, line);
}

void Map_ResolveTriggerValue(int32_t n) {
    if (n < 0 || n >= MAP_MAX_TRIGGERS) {
        return;
    }
    Trigger* t = &mapTriggers[n];
    if (t->type >= TRIGGER_TYPE_COUNT) {
        return;
    }
    if (triggerTypes[t->type].entityValue) {
        t->number = -1;
        if (strcmp(t->value, "NULL") != 0) {
            t->number = G_EntityIndex(t->value);
            if (G_ValidDef(t->number)) {
                t->entity = entityTemplates[t->number];
            }
        }
    }
    switch (t->type) {
        case TRIGGER_DIALOGUE:
            t->number = Snd_VoiceIndex(t->value);
            Map_VoicePlacement(*t) = Snd_VoiceNegative(t->number) ? 1 : 0;
            break;
        case TRIGGER_FOCUS:
        case TRIGGER_GUNCLOSET:
        case TRIGGER_ROTAWAY:
        case TRIGGER_SHADOW:
        case TRIGGER_TICKER:
        case TRIGGER_WATERFALL:
            t->number = DecimalValue(t->value);
            break;
        case TRIGGER_FODDER:
        case TRIGGER_MANHOLE:
        case TRIGGER_SQUAD:
            t->number = G_SelectFodder(t->value, true);
            break;
        case TRIGGER_LAYER:
            t->state = DecimalValue(t->value);
            break;
        case TRIGGER_ODOR:
            t->number = G_OdorForString(t->value);
            break;
        case TRIGGER_SOUND:
        case TRIGGER_WATER:
            t->number = Snd_LoopIndex(t->value);
            break;
        case TRIGGER_THEME:
            t->number = G_ThemeIndex(t->value);
            break;
        default:
            break;
    }
}

PLIXO_GAME_END
