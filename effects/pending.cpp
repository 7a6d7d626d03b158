// Placeholders for effect and HUD functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "effects/effects.h"
#include "platform/cfg.h"
#include "platform/sys.h"
#include "platform/util.h"

void FX_ParseEffect(const char*, const char*) {}
void FX_EntityEvent(const Entity&, int32_t, int32_t, float, float, int32_t, uint8_t) {}
void G_BossHealthChanged(const Entity&) {}

// Of the effect textures only those the lights and flashes use are loaded
// so far; the others stay empty.
ImageRecord fxTextures[FX_NUM_TEXTURES];
float fxScreenFlash = 0.0f;

void FX_ClearEffects() {
    for (ImageRecord& image : fxTextures) {
        GL_FreeImage(&image);
    }
}

// Of the effect start-up only the frame cap and the light textures exist
// so far.
void FX_LoadEffects() {
    Sys_Printf("\t- Loading effects");
    const struct {
        int32_t slot;
        const char* name;
    } lightTextures[] = {
        {FX_TEX_TELEPORT, "effects/fx_teleport"},     {FX_TEX_LIGHT, "effects/fx_light"},
        {FX_TEX_FOCUS, "effects/fx_focus"},           {FX_TEX_FLASHLIGHT, "effects/fx_flashlight"},
        {FX_TEX_ELECTRIC, "effects/fx_electric"},     {FX_TEX_QUAD1, "effects/fx_quad1"},
        {FX_TEX_QUAD2, "effects/fx_quad2"},           {FX_TEX_FREELOAD1, "effects/fx_freeload1"},
        {FX_TEX_FREELOAD2, "effects/fx_freeload2"},
    };
    for (const auto& texture : lightTextures) {
        GL_LoadImage(&fxTextures[texture.slot], texture.name);
    }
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

// No HUD icon table yet: no stat has an item.
int32_t G_HudIconDef(int32_t) {
    return -1;
}

// --- Called by the trigger code -------------------------------------------
// The effects of breaking, blowing and switching things, and the message
// boxes, show nothing yet.

void FX_AddScreenFlash(float) {}
void FX_Shake(float) {}
void FX_BreakTrigger(int32_t, bool, bool) {}
void FX_BeamSparks(int32_t, float, float, float, float, float, float, float, float, uint8_t, int32_t) {}
void FX_Explosion(int32_t, float, float, float) {}
void FX_DebrisConcrete(int32_t, float, float, float, bool, bool) {}
void FX_DebrisGlass(int32_t, float, float, float, bool, bool) {}
void FX_DebrisMetal(int32_t, float, float, float, bool, bool) {}
void FX_Paper(int32_t, float, float, float) {}
void FX_Smoke(int32_t, float, float, float) {}
bool G_ShowLevelMessage(int32_t, float, float, int32_t, bool, bool, uint8_t) {
    return false;
}
bool G_ShowMessage(int32_t, const char*) {
    return false;
}
// --- Called by damage, death and teleport ----------------------------------

void FX_BloodBurst(int32_t, float, float, bool) {}
void FX_Teleport(float, float, bool, float, float) {}
// --- Called by entity drawing ----------------------------------------------

// Teleport glows, entity pulses and rings and muzzle charge lights come with
// their generators: until then entities are drawn without them.
void FX_TeleportGlow(const Entity&) {}
void FX_EntityPulse(const Entity&) {}
void FX_DrawEntityRing(const Entity&, float) {}
void FX_MuzzleLight(Vec2, float, const EntityLight*, float) {}

// --- Called by the trigger-object drawing ----------------------------------

// Fan puffs come with the small effect generators: until then a fan stirs
// nothing.
void FX_TriggerPuff(int32_t, int32_t) {}
