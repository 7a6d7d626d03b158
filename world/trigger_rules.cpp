// The trigger rules both games give the same trigger types.
#include "world/trigger_rules.h"

PLIXO_GAME_BEGIN

int32_t G_CommonTriggerBreaks(const Trigger& t) {
    switch (t.type) {
        case TRIGGER_COUNTER:
        case TRIGGER_ENVDAMAGE:
        case TRIGGER_INFOCOMP:
        case TRIGGER_MONITOR:
        case TRIGGER_SCREEN:
        case TRIGGER_TERMINAL:
        case TRIGGER_TICKER:
            return 1;
        case TRIGGER_WINDOW:
            // A window with link 2 gives 1, one with link 3 gives 0.
            return t.link < 3 ? 1 : 0;
        case TRIGGER_SIGN:
            return t.link != 1 ? 1 : 0;
        default:
            // Nonzero like a yes, so a caller must compare with 1 or test for below 0, not use the
            // result as a bool.
            return -1;
    }
}

PLIXO_GAME_END
