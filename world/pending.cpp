// Placeholders for world functions whose real versions are not built yet.
// Each one goes when its real function lands.
#include "world/map.h"
#include "world/theme.h"

float themeOutdoor = 1.0f;
uint32_t mapFocusEnd = 0;

void G_UnqueueEntityTriggers(int32_t) {}

// The delayed trigger queue comes with the trigger run time; the level
// clear empties it.
TriggerQueueEntry triggerQueue[MAP_MAX_TRIGGERS];
int32_t numTriggerQueue = 0;
