// Breaks that set off breaks: a breaking trigger's entity blows up, and its
// blast breaks the breakables around it. Each such break waits for the
// running one to end and then goes off in turn, in the same tick, so a
// row of explosive breakables neither nests one break in the last until
// the stack runs out nor leaves any unbroken.
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

int32_t waitingBreaks[MAP_MAX_TRIGGERS];
int32_t numWaitingBreaks = 0;
// Per trigger: 1 while it waits, 2 while it waits for a forced break.
uint8_t breakWaits[MAP_MAX_TRIGGERS];
bool breakRunning = false;

}  // namespace

void G_RunBreak(int32_t trigger, bool forced, void (*breakNow)(int32_t trigger, bool forced)) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    if (breakRunning) {
        if (breakWaits[trigger] == 0 && numWaitingBreaks < MAP_MAX_TRIGGERS) {
            waitingBreaks[numWaitingBreaks++] = trigger;
            breakWaits[trigger] = forced ? 2 : 1;
        } else if (breakWaits[trigger] != 0 && forced) {
            breakWaits[trigger] = 2;
        }
        return;
    }
    breakRunning = true;
    breakNow(trigger, forced);
    // What the breaks here set off joins the end of the list.
    for (int32_t k = 0; k < numWaitingBreaks; k++) {
        int32_t t = waitingBreaks[k];
        bool waitForced = breakWaits[t] == 2;
        breakWaits[t] = 0;
        if (G_ValidTrigger(t)) {
            breakNow(t, waitForced);
        }
    }
    numWaitingBreaks = 0;
    breakRunning = false;
}

PLIXO_GAME_END
