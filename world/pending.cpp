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

// --- Called by the game tick ----------------------------------------------

Vec2 themeWindVelocity = {0.0f, 0.0f};
Vec2 themeWindStep = {0.0f, 0.0f};

// No theme blows yet.
void G_UpdateThemeWind() {
    themeWindVelocity.x = themeWindVelocity.y = 0.0f;
    themeWindStep.x = themeWindStep.y = 0.0f;
}
void G_SetTheme(int32_t, bool, int32_t) {}
// Trigger objects stand still; only the wind is updated.
void G_UpdateMovers() {
    G_UpdateThemeWind();
}
void G_UpdateTriggers() {}
void G_ShatterTrigger(int32_t) {}
