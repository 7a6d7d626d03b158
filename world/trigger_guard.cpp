// The guard every trigger activation passes: relays that lead back to
// themselves, or fan out into each other, are cut off and reported once a
// level instead of hanging the tick.
#include "game/game.h"
#include "platform/sys/sys.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// Nesting of the activation running now, the activations the running
// chain has made, those of the tick (the one whose real clock is
// tickClock), and whether a loop was reported in this level.
int32_t activationDepth = 0;
int32_t activationsInChain = 0;
int32_t activationsInTick = 0;
uint32_t tickClock = 0;
bool loopReported = false;

// Reported once a level: a loop fed again and again (a pulse into a ring
// of relays) must not fill the log.
void ReportLoop(int32_t target) {
    if (!loopReported) {
        loopReported = true;
        Sys_WarningInt("Trigger links loop", target, "G_ActivateTrigger", "");
    }
}

}  // namespace

bool G_EnterActivation(int32_t target) {
    // A chain stops at a fixed depth and after a fixed number of
    // activations. A tick may start many chains (a full queue of delays
    // that each set off a ring), so the tick has a budget of its own.
    if (activationDepth == 0) {
        activationsInChain = 0;
        if (gameClocks[CLOCK_REAL] != tickClock) {
            tickClock = gameClocks[CLOCK_REAL];
            activationsInTick = 0;
        }
    }
    if (activationDepth >= TRIGGER_MAX_DEPTH || activationsInChain >= TRIGGER_CHAIN_BUDGET ||
        activationsInTick >= TRIGGER_TICK_BUDGET) {
        ReportLoop(target);
        return false;
    }
    activationsInChain++;
    activationsInTick++;
    activationDepth++;
    return true;
}

void G_LeaveActivation() {
    if (activationDepth > 0) {
        activationDepth--;
    }
}

bool G_TriggerTickBudgetSpent() {
    return gameClocks[CLOCK_REAL] == tickClock && activationsInTick >= TRIGGER_TICK_BUDGET;
}

void G_ResetTriggerLoopReport() {
    loopReported = false;
    activationsInTick = 0;
    G_ResetTriggerQueueReport();
}

bool G_ValidTrigger(int32_t t) {
    return t >= 0 && t < numMapTriggers && t < MAP_MAX_TRIGGERS;
}

TriggerObject* G_TriggerObjectOf(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return nullptr;
    }
    int32_t o = mapTriggers[trigger].object;
    if (o < 0 || o >= numMapTriggerObjects || o >= MAP_MAX_TRIGGER_OBJECTS) {
        return nullptr;
    }
    return &mapTriggerObjects[o];
}

PLIXO_GAME_END
