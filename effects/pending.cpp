// Placeholders for effect and HUD functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "effects/effects.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

void G_BossHealthChanged(const Entity&) {}

// The distortion, the use prompt, the message boxes and the HUD are not
// built yet: the frame calls these, which draw nothing.
void FX_ScreenDistortion(const Entity&, int32_t, bool, bool, uint32_t) {}
void G_DrawUsePrompt(uint8_t, int32_t) {}
bool GL_DrawMessageBox(const Entity&) {
    return false;
}
void G_DrawHud(bool) {}

// --- Called by the tick and the movement step -----------------------------

void G_InitHudIcons() {}
void G_ResetHudTimers() {}
void G_SetUsePrompt(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void G_SetUsePromptTrigger(int32_t) {}
void G_ShowPickup(int32_t, int32_t) {}

// No HUD icon table yet: the first item definition that gives the stat.
int32_t G_HudIconDef(int32_t stat) {
    for (int32_t d = 1; d < numEntityDefs; d++) {
        if (entityDefs[d].thinkKind != AI_ITEM) {
            continue;
        }
        Entity tmpl = entityTemplates[d];
        const int32_t* field = G_PlayerStatField(&tmpl, stat);
        if (field && *field > 0) {
            return d;
        }
    }
    return -1;
}

// --- Called by the trigger code -------------------------------------------
// The message boxes show nothing yet.

bool G_ShowLevelMessage(int32_t, float, float, int32_t, bool, bool, uint8_t) {
    return false;
}
bool G_ShowMessage(int32_t, const char*) {
    return false;
}

// --- Called by the weapons ----------------------------------------------------
// No weapon display yet.
void G_ShowWeaponDisplay(int32_t) {}

// --- Called by the trigger contact -----------------------------------------
// The gas and odor trigger particles come with the liquid and weather
// drawing.
void FX_GasTrigger(int32_t) {}
void FX_OdorTrigger(int32_t) {}
