// Placeholders for first-game effect functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "effects/effects.h"
#include "effects/hud.h"
#include "game/player.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

// The effect textures load with the effects; until then the glow line
// draws untextured records, and no screen flash runs.
ImageRecord fxTextures[FX_NUM_TEXTURES];
float fxScreenFlash = 0.0f;

void FX_ClearEffects() {}
// The map clear empties the particles; there are none yet.
void FX_ClearParticles() {}
void FX_LandingSound(const Entity&) {}
void G_ResetBossBarTimers(uint32_t) {}
void FX_LandingDust(int32_t, float, float, int32_t, int32_t) {}
void FX_LiquidSplash(float, int32_t, bool) {}
void FX_EntityEvent(const Entity&, int32_t, int32_t, float, float, int32_t, uint8_t) {}
void FX_BloodBurst(int32_t, float, float, bool) {}
void FX_AddScreenFlash(float) {}
bool G_ShowMessage(int32_t, const char*) {
    return false;
}
// The effects table and the HUD come with the effects; the frame cap is
// the game start's.
bool FX_LoadEffects() {
    return true;
}
void G_InitHudIcons() {}
void G_ResetHudTimers() {}
void FX_VanishFlash(float, float, float) {}
void G_UpdateBossBars(const Entity&) {}
void G_SetHudIcon(int32_t) {}
// The frame's particle, beam and explosion passes, the distortion and the
// HUD draw nothing yet; the FX_360 pulse adds nothing.
void FX_DrawParticles(int32_t) {}
void FX_DrawBeams() {}
void FX_DrawExplosions() {}
void FX_ScreenDistortion() {}
void G_DrawHud(bool) {}
void FX_EntityPulse(const Entity&) {}

// The weapon display comes with the HUD: until then a weapon change only
// marks the player's weapon as changed.
void G_ShowWeaponDisplay(int32_t) {
    players[0].weaponSwitchPending = 1;
}
// The HUD's icon of a stat comes with the HUD icons: until then the first
// item definition that gives the stat.
int32_t G_HudIconDef(int32_t stat) {
    if (stat < 0 || stat >= PLAYER_STATS) {
        return -1;
    }
    for (int32_t d = 1; d < numEntityDefs && d < ENTITY_MAX_DEFS; d++) {
        Entity t = entityTemplates[d];
        if (entityDefs[d].stats[STAT_THINK] == AI_ITEM && G_PlayerStatField(t, stat) > 0) {
            return d;
        }
    }
    return -1;
}
// The shot and weapon effects come with the effect generators.
void FX_SurfaceImpact(int32_t, float, float, float, int32_t, bool) {}
void FX_ShotBeam(Vec2, float, float, float, int32_t) {}
void FX_BulletTracer(Vec2, Vec2, float, float, float, float, int32_t) {}
void FX_BeamSparks(int32_t, float, float, float, float, float, float, float, float, uint8_t, int32_t) {}
void FX_MuzzleFlash(int32_t, Vec2, float, bool, bool, float) {}
void FX_EjectShells(int32_t, Vec2, float, int32_t, int32_t, bool, bool) {}
void FX_MuzzleSmoke(int32_t, Vec2, float, float, float, float, float, float, bool) {}

PLIXO_GAME_END
