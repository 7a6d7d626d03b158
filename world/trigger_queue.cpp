// The queue of delayed trigger activations: entries leave it in order, and
// those that target an entity follow the entity table when one is deleted.
#include "game/entity.h"
#include "world/map.h"

TriggerQueueEntry triggerQueue[TRIGGER_QUEUE_MAX];
int32_t numTriggerQueue = 0;

void G_DequeueTrigger(int32_t index) {
    if (index < 0 || index >= numTriggerQueue) {
        return;
    }
    for (int32_t k = index; k + 1 < numTriggerQueue; k++) {
        triggerQueue[k] = triggerQueue[k + 1];
    }
    numTriggerQueue--;
}

void G_UnqueueEntityTriggers(int32_t entity) {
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
