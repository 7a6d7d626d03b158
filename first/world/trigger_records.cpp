// Trigger records: clearing one, a type's defaults over a placed trigger,
// and finding a type by its word.
#include <cstring>

#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"

// Trigger values are passed and returned as copies, so a caller must store the result, and the two
// lookups depend on triggerTypes being filled first.
PLIXO_GAME_BEGIN

Trigger G_ClearTrigger(Trigger t) {
    t.linkClass = LNK_NONE;
    Str_Copy(t.value, "NULL", sizeof(t.value));
    t.link = 0;
    t.state = 0.0f;
    // Minus one means no object, since 0 is a real index.
    t.object = -1;
    t.extra = 0;
    t.number = 0;
    t.flag = 0;
    t.flag2 = 0;
    return t;
}

// The placed trigger keeps its box, while its link, value and state are replaced by the type's. An
// unknown type returns it unchanged.
Trigger G_CopyTriggerDefaults(const Trigger& trigger, int32_t type) {
    if (type < 0 || type >= TRIGGER_TYPE_COUNT) {
        return trigger;
    }
    Trigger out = triggerTypes[type].defaults;
    out.xMin = trigger.xMin;
    out.yMax = trigger.yMax;
    out.xMax = trigger.xMax;
    out.yMin = trigger.yMin;
    out.width = trigger.width;
    out.height = trigger.height;
    return out;
}

int32_t G_TriggerIndex(const char* name) {
    for (int32_t i = 0; i < TRIGGER_TYPE_COUNT; i++) {
        if (strcmp(triggerTypes[i].name, name) == 0) {
            return i;
        }
    }
    Sys_Warning("Unknown trigger", name, "G_TriggerIndex", "");
    return -1;
}

PLIXO_GAME_END
