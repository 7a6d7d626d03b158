// The guard every trigger activation passes: relays that lead back to
// themselves, or fan out into each other, are cut off and reported once a
// level instead of hanging the tick.
#include "game/game.h"
#include "platform/sys/sys.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// One running activation: what it activates and how.
struct RunningActivation {
    int32_t target;
    int32_t linkClass;
};

// The activations running now, outermost first: a target met again on this
// stack is a loop of links, and only that revisit is cut, so a long straight
// chain runs to its end and the other links of a multitap still act. The
// depth bound keeps the stack in its table (and the call stack bounded):
// what lies deeper is kept for the next tick.
RunningActivation runningActivations[TRIGGER_MAX_DEPTH];
int32_t activationDepth = 0;
// The activations the running chain has made, those of the tick (the one
// whose real clock is tickClock), and whether a loop was reported in this
// level.
int32_t activationsInChain = 0;
int32_t activationsInTick = 0;
uint32_t tickClock = 0;
bool loopReported = false;

// Activations that came once the tick had made all it may: kept, in order,
// for the next tick instead of lost. A ring of keptHead and numKept.
struct KeptActivation {
    int32_t target;
    int32_t activator;
    int32_t linkClass;
};
KeptActivation keptActivations[TRIGGER_KEPT_MAX];
int32_t keptHead = 0;
int32_t numKept = 0;
bool keptFullReported = false;

// Reported once a level: a loop fed again and again (a pulse into a ring
// of relays) must not fill the log.
void ReportLoop(int32_t target) {
    if (!loopReported) {
        loopReported = true;
        Sys_WarningInt("Trigger links loop", target, "G_ActivateTrigger", "");
    }
}

void ReportKeptFull(int32_t target) {
    if (!keptFullReported) {
        keptFullReported = true;
        Sys_WarningInt("Trigger activations full", target, "G_ActivateTrigger", "");
    }
}

void Keep(int32_t target, int32_t activator, int32_t linkClass) {
    if (numKept >= TRIGGER_KEPT_MAX) {
        ReportKeptFull(target);
        return;
    }
    KeptActivation& k = keptActivations[(keptHead + numKept) % TRIGGER_KEPT_MAX];
    k.target = target;
    k.activator = activator;
    k.linkClass = linkClass;
    numKept++;
}

bool Running(int32_t target, int32_t linkClass) {
    for (int32_t i = 0; i < activationDepth; i++) {
        if (runningActivations[i].target == target && runningActivations[i].linkClass == linkClass) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool G_EnterActivation(int32_t target, int32_t activator, int32_t linkClass) {
    if (activationDepth == 0) {
        activationsInChain = 0;
        if (gameClocks[CLOCK_REAL] != tickClock) {
            tickClock = gameClocks[CLOCK_REAL];
            activationsInTick = 0;
        }
    }
    // A tick may start many chains (a full queue of delays that each set off
    // a ring): what comes past its budget runs on the next tick.
    if (activationsInTick >= TRIGGER_TICK_BUDGET) {
        Keep(target, activator, linkClass);
        return false;
    }
    // A target already running is a loop, cut there.
    if (Running(target, linkClass)) {
        ReportLoop(target);
        return false;
    }
    // A chain deeper than the stack or longer than a chain's budget is no
    // loop: it goes on from here on the next tick.
    if (activationDepth >= TRIGGER_MAX_DEPTH || activationsInChain >= TRIGGER_CHAIN_BUDGET) {
        Keep(target, activator, linkClass);
        return false;
    }
    runningActivations[activationDepth].target = target;
    runningActivations[activationDepth].linkClass = linkClass;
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

bool G_ActivationRefused(int32_t target) {
    if (!G_TriggerTickBudgetSpent() || numKept < TRIGGER_KEPT_MAX) {
        return false;
    }
    ReportKeptFull(target);
    return true;
}

bool G_TriggerTickBudgetSpent() {
    return gameClocks[CLOCK_REAL] == tickClock && activationsInTick >= TRIGGER_TICK_BUDGET;
}

int32_t G_KeptActivations() {
    return numKept;
}

void G_RunKeptActivations() {
    // Only those kept before this pass: what the pass keeps again waits for
    // the tick after.
    int32_t count = numKept;
    while (count > 0 && numKept > 0 && !G_TriggerTickBudgetSpent()) {
        KeptActivation k = keptActivations[keptHead];
        keptHead = (keptHead + 1) % TRIGGER_KEPT_MAX;
        numKept--;
        count--;
        if (k.target >= 0) {
            G_ActivateTrigger(k.target, k.activator, k.linkClass);
        }
    }
}

void G_UnkeepEntityActivations(int32_t entity) {
    for (int32_t i = 0; i < numKept; i++) {
        KeptActivation& k = keptActivations[(keptHead + i) % TRIGGER_KEPT_MAX];
        if (k.linkClass != LNK_ENTITY || k.target < 0) {
            continue;
        }
        if (k.target == entity) {
            k.target = -1;
        } else if (k.target > entity) {
            k.target--;
        }
    }
}

void G_ResetTriggerLoopReport() {
    loopReported = false;
    keptFullReported = false;
    activationsInTick = 0;
    activationsInChain = 0;
    // A level cleared or loaded in the middle of an activation (a trigger
    // that loads a level) must not leave its chain running into the next:
    // a stale stack would cut that level's first links as loops.
    activationDepth = 0;
    keptHead = 0;
    numKept = 0;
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
