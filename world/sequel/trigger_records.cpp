// Trigger records: clearing one, and finding a type by its name.
#include <cstring>

#include "game/entity.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"

// Resets trigger records to neutral values and finds a type's index by exact name, where the first
// match wins. A failed search gives TRIGGER_TYPE_NONE, which callers must test before indexing the
// type table.
PLIXO_GAME_BEGIN

void G_ClearTrigger(Trigger* t) {
    // The type and the box are left as they are. The value becomes the text "NULL", which the
    // set-up of windows and infocomps compares against.
    Str_Copy(t->value, "NULL", sizeof(t->value));
    t->link = 0;
    t->state = 0;
    // Zero is a valid object index, so -1 stands for none.
    t->object = -1;
    t->linkClass = LNK_NONE;
    t->extra = 0;
    t->number = 0;
    t->aux = 0;
    t->flag = 0;
    t->flag2 = 0;
    t->entity = G_DefaultEntity();
    t->clock = 1;
    t->drawStamp = 0;
    t->deadScreen = 0;
    t->quiet = 0;
    // Run-time leftovers of the previous level go too.
    t->centerX = 0.0f;
    t->centerY = 0.0f;
    t->timer1 = 0;
    t->timer2 = 0;
    t->timer3 = 0;
    t->numTaggedPolygons = 0;
    t->ripples.count = 0;
    t->nextRipple = 0;
}

uint16_t G_FindTriggerType(const TriggerType* table, int32_t count, const char* name) {
    for (int32_t i = 0; i < count; i++) {
        if (strcmp(table[i].name, name) == 0) {
            return (uint16_t)i;
        }
    }
    return TRIGGER_TYPE_NONE;
}

// Same search, but an unknown name also raises a warning.
uint16_t G_TriggerIndexIn(const TriggerType* table, int32_t count, const char* name) {
    uint16_t type = G_FindTriggerType(table, count, name);
    if (type == TRIGGER_TYPE_NONE) {
        Sys_Warning("Unknown trigger", name, "G_TriggerIndex", "");
    }
    return type;
}

uint16_t G_TriggerIndex(const char* name) {
    return G_TriggerIndexIn(triggerTypes, TRIGGER_TYPE_COUNT, name);
}

PLIXO_GAME_END
