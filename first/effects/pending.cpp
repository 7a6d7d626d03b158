// Placeholders for first-game effect functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "effects/effects.h"
#include "effects/hud.h"
#include "game/player.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

void FX_LandingSound(const Entity&) {}
void FX_LandingDust(int32_t, float, float, int32_t, int32_t) {}
void FX_LiquidSplash(float, int32_t, bool) {}
void FX_EntityEvent(const Entity&, int32_t, int32_t, float, float, int32_t, uint8_t) {}
void FX_BloodBurst(int32_t, float, float, bool) {}
// The impact at a beam's end comes with the weapon and impact effects.
void FX_SurfaceImpact(int32_t, float, float, float, int32_t, bool) {}
void FX_AddScreenFlash(float) {}
void FX_VanishFlash(float, float, float) {}
// The distortion draws nothing yet; the FX_360 pulse adds nothing.
void FX_ScreenDistortion() {}
void FX_EntityPulse(const Entity&) {}
// The emitters of the entities' constant effects, arrivals and shakes.
void FX_Teleport(float, float, bool, float, float) {}
void FX_TrailPuff(const Entity&) {}
void FX_Puff(int32_t, float, float, float, float, int32_t, bool) {}
void FX_SmokeTrail(int32_t, float, float, float, int32_t, float, float, int32_t, bool) {}
void FX_Glitter(int32_t, float, float, float, float, float, float) {}
void FX_ColourSparks(Vec2, float, float, float, float) {}
void FX_GlowLight(const Entity&, Vec2) {}
void FX_Drips(const Entity&) {}
void FX_Sparks(int32_t, float, float, int32_t, bool, bool) {}
void FX_GroundDust(int32_t, float, float, int32_t, int32_t, float, bool) {}
// Breakage, the force wall's sparks and the water effects of triggers.
void FX_BreakTrigger(int32_t, bool, bool) {}
void FX_DebrisGlass(int32_t, float, float, float, bool, bool) {}
void FX_DebrisMetal(int32_t, float, float, float, bool, bool) {}
void FX_DebrisConcrete(int32_t, float, float, float, bool, bool) {}
void FX_Paper(int32_t, float, float, float) {}
void FX_Smoke(int32_t, float, float, float) {}
void FX_Explosion(int32_t, float, float, float) {}
void FX_Liquid(int32_t, float, float, float, int32_t, int32_t) {}
void FX_WaterfallSpray(int32_t) {}
void FX_EdgeDrips(int32_t) {}
void FX_TriggerPuff(int32_t, int32_t) {}
// The bubbles rising in a fish tank.
void FX_DrawTankBubbles(float, float, float, int32_t) {}

// The shot and weapon effects come with the effect generators.
void FX_MuzzleFlash(int32_t, Vec2, float, bool, bool, float) {}
void FX_EjectShells(int32_t, Vec2, float, int32_t, int32_t, bool, bool) {}
void FX_MuzzleSmoke(int32_t, Vec2, float, float, float, float, float, float, bool) {}

PLIXO_GAME_END
