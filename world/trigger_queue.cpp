// The queue of delayed trigger activations: the tick runs the due entries
// in order, and those that target an entity follow the entity table when
// one is deleted.
#include <cstring>

#include "game/entity.h"
#include "platform/sys/sys.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

TriggerQueueEntry triggerQueue[TRIGGER_QUEUE_MAX];
int32_t numTriggerQueue = 0;

namespace {

// The pass of the queue that is running: the entry it examines next and
// the end of the entries that were there when it began. An activation may
// add entries (a delay of 0 comes due at once) or remove some; what it
// adds waits for the next pass, so a delay that re-arms itself cannot hold
// the tick. -1 while no pass runs.
int32_t passNext = -1;
int32_t passEnd = -1;

// Reported once a level: a level that keeps the queue full would otherwise
// warn on every activation it loses.
bool queueFullReported = false;

}  // namespace

void G_ResetTriggerQueueReport() {
    queueFullReported = false;
}

bool G_TriggerQueueRefuses(int32_t target) {
    if (numTriggerQueue < TRIGGER_QUEUE_MAX) {
        return false;
    }
    if (!queueFullReported) {
        queueFullReported = true;
        Sys_WarningInt("Trigger queue full", target, "G_QueueTrigger", "");
    }
    return true;
}

bool G_QueueTrigger(int32_t target, int32_t source, int32_t delay) {
    // The queue never grows past its table; the activation is lost.
    if (G_TriggerQueueRefuses(target)) {
        return false;
    }
    if (!G_ValidTrigger(source)) {
        return false;
    }
    triggerQueue[numTriggerQueue].target = target;
    triggerQueue[numTriggerQueue].source = source;
    numTriggerQueue++;
    Trigger* s = &mapTriggers[source];
    s->timer1 = G_TriggerClock(*s) + (uint32_t)delay;
    return true;
}

void G_DequeueTrigger(int32_t index) {
    if (index < 0 || index >= numTriggerQueue) {
        return;
    }
    // One move of the tail: a full queue that a pass empties entry by entry
    // must not cost a loop over the tail each time.
    memmove(&triggerQueue[index], &triggerQueue[index + 1],
            (size_t)(numTriggerQueue - index - 1) * sizeof(triggerQueue[0]));
    numTriggerQueue--;
    if (index < passEnd) {
        passEnd--;
    }
    if (index < passNext) {
        passNext--;
    }
}

void G_RunTriggerQueue() {
    // A pass started from inside an activation would disturb the one that
    // runs; the outer pass sees its entries.
    if (passEnd >= 0) {
        return;
    }
    // Activations kept from an earlier tick go first: they were asked for
    // before anything the queue now holds came due.
    G_RunKeptActivations();
    passNext = 0;
    passEnd = numTriggerQueue;
    // Entries left when the tick's activations run out stay for the next
    // tick.
    while (passNext < passEnd && passNext < numTriggerQueue && !G_TriggerTickBudgetSpent()) {
        TriggerQueueEntry entry = triggerQueue[passNext];
        if (!G_ValidTrigger(entry.source)) {
            passNext++;
            continue;
        }
        const Trigger& s = mapTriggers[entry.source];
        if ((int32_t)(G_TriggerClock(s) - s.timer1) < 0) {
            passNext++;
            continue;
        }
        G_DequeueTrigger(passNext);
        if (entry.target >= 0) {
            G_ActivateTrigger(entry.target, entry.source, mapTriggers[entry.source].linkClass);
        }
    }
    passNext = -1;
    passEnd = -1;
}

void G_UnqueueEntityTriggers(int32_t entity) {
    G_UnkeepEntityActivations(entity);
    int32_t k = 0;
    while (k < numTriggerQueue) {
        TriggerQueueEntry& entry = triggerQueue[k];
        bool entityLink = entry.source >= 0 && entry.source < numMapTriggers && entry.source < MAP_MAX_TRIGGERS && mapTriggers[entry.source].linkClass == LNK_ENTITY;
        if (!entityLink) {
            k++;
            continue;
        }
        // numEntities still counts the entity that is going.
        if (entry.target == entity || numEntities < 2) {
            G_DequeueTrigger(k);
            continue;
        }
        if (entry.target > entity) {
            entry.target--;
        }
        k++;
    }
}

PLIXO_GAME_END
