// Placeholders for world functions whose real versions are not built yet.
// Each one goes when its real function lands.
#include "frontend/seq.h"
#include "game/player.h"
#include "world/map.h"
#include "world/theme.h"

float themeOutdoor = 1.0f;
uint32_t mapFocusEnd = 0;
uint32_t mapFocusEase = 0;

void G_UnqueueEntityTriggers(int32_t) {}

// The theme run time is not built yet: the colours stand still at the
// current theme's normal colours, without shifts, crossfades, flashes,
// wind or drug trips.
float themeLayerColor[3] = {1.0f, 1.0f, 1.0f};
float themeFlash[2] = {0.0f, 0.0f};
void G_UpdateThemeColors() {
    const Theme& theme = G_CurrentTheme();
    const float* shade = theme.colors[theme.backgroundToDim ? 1 : 0][0];
    G_SetColor(glWorldColor, theme.colors[0][0][0], theme.colors[0][0][1], theme.colors[0][0][2]);
    G_SetColor(themeLayerColor, theme.colors[1][0][0], theme.colors[1][0][1], theme.colors[1][0][2]);
    G_SetColor(glShadeColor, shade[0], shade[1], shade[2]);
}
void G_UpdateDrugTrip() {}

// The focus run time is not built yet: the camera stays where it was.
void G_FocusCamera() {}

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
// Without the queue only the players' contacts run.
void G_UpdateTriggers() {
    G_PlayerTouchTriggers(0);
    if (numPlayers > 1 && !seqActive) {
        G_PlayerTouchTriggers(1);
    }
}
void G_ShatterTrigger(int32_t) {}

// --- Called by the players' trigger contact and the power-ups -------------

// Activations and firings of triggers go nowhere yet.
void G_ActivateTrigger(int32_t, int32_t, int32_t) {}
void G_FireTrigger(int32_t, int32_t, int32_t) {}
// Every button may be used.
bool G_ButtonUsable(int32_t) {
    return true;
}
// No drug-trip theme steps on.
void G_NextDrugTripTheme() {}
float drugTripLevel = 0.0f;
float drugTripLateLevel = 0.0f;
