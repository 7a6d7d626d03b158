// Placeholders for first-game world functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "game/player.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

// The delayed trigger activations come with the trigger actions.
void G_UnqueueEntityTriggers(int32_t) {}
// Breaking and activation by damage and deaths come with the trigger
// actions.
void G_BreakTrigger(int32_t) {}
void G_ActivateTrigger(int32_t, int32_t, int32_t) {}
// Trigger firing, the movers and shattering come with the trigger actions.
void G_UpdateTriggers() {}
void G_UpdateMovers() {}
void G_ShatterTrigger(int32_t) {}
void G_PlayerUse(int32_t) {}

PLIXO_GAME_END
