// Placeholders for effect and HUD functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "effects/effects.h"
#include "game/player.h"
#include "platform/cfg.h"
#include "platform/sys.h"
#include "platform/util.h"

void FX_ParseEffect(const char*, const char*) {}
void FX_EntityEvent(const Entity&, int32_t, int32_t, float, float, int32_t, uint8_t) {}
void G_BossHealthChanged(const Entity&) {}
void FX_ClearEffects() {}

// Of the effect start-up only the frame cap exists so far.
void FX_LoadEffects() {
    Sys_Printf("\t- Loading effects");
    sysFrameCap = (uint8_t)G_ClampInt(Cfg_GetInt("vid_maxfps"), 30, 60);
}

// The effect tables, the distortion, the use prompt, the message boxes and
// the HUD are not built yet: the frame calls these, which draw nothing.
float fxShakeSlow = 0.0f;
float fxShakeFast = 0.0f;
void FX_Update() {}
void FX_DrawParticles(int32_t) {}
void FX_DrawBeams() {}
void FX_DrawExplosions() {}
void FX_ScreenDistortion(const Entity&, int32_t, bool, bool, uint32_t) {}
void G_DrawUsePrompt(uint8_t, int32_t) {}
bool GL_DrawMessageBox(const Entity&) {
    return false;
}
void G_DrawHud(bool) {}

// --- Called by the tick and the movement step -----------------------------

void G_InitHudIcons() {}
void FX_ClearParticles() {}
void G_ResetHudTimers() {}
void FX_LandingDust(int32_t, float, float, int32_t, int32_t) {}
void FX_LiquidSplash(float, int32_t, bool) {}
// Leaving gas: no cough yet.
Entity FX_GasCough(Entity e) {
    return e;
}
void FX_ShakeLight(float) {}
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

// --- Called by the power-ups, the trigger contact and the constant effects --
// The particles and flashes are not built yet: these show nothing.
void FX_AddScreenFlash(float) {}
void FX_RainSplashes() {}
void FX_GasTrigger(int32_t) {}
void FX_OdorTrigger(int32_t) {}
void FX_EdgeDrips(int32_t) {}
void FX_WaterfallSpray(int32_t) {}
void FX_SmokeTrail(int32_t, float, float, float, int32_t, float, float, int32_t, uint8_t) {}
void FX_Teleport(float, float, bool, float, float) {}
void FX_Puff(int32_t, float, float, float, float, int32_t, uint8_t) {}
void FX_TrailPuff(const Entity&) {}
void FX_GrassBlade(const Entity&) {}
void FX_Bubbles(int32_t, float, float, float, float, uint8_t) {}
void FX_Liquid(int32_t, float, float, float, int32_t, int32_t) {}
void FX_Glitter(int32_t, float, float, float, float, float, float) {}
void FX_ColourSparks(Vec2, float, float, float, float) {}
void FX_GlowLight(const Entity&, Vec2) {}
void FX_ExhaustSparks(Vec2, float) {}
void FX_GroundDust(int32_t, float, float, int32_t, int32_t, float, uint8_t) {}
void FX_EntityRipple(int32_t, float, float, float) {}
void FX_Drips(const Entity&) {}
