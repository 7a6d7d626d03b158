// Effect definitions, effects of entities and the HUD.
#pragma once

#include <cstdint>

#include "game/entity.h"

// Effect events of a definition's EFFECT lines.
enum EffectEvent {
    FX_EVENT_GIB = 0,
    FX_EVENT_DYING = 1,
    FX_EVENT_TOGGLE = 2,
    FX_EVENT_WEAPON = 3,
};

// "EFFECT <event> <type> <n1> <n2> <n3>" line of an ENTITY block: into the
// effect table of the definition being read.
void FX_ParseEffect(const char* line, const char* fileName);
// Runs the EFFECT entries of a definition for one event at (x, y).
void FX_EntityEvent(const Entity& e, int32_t def, int32_t visColumn, float x, float y, int32_t event,
                    uint8_t splash);
// Refreshes the boss bar of the entity (or of its parent).
void G_BossHealthChanged(const Entity& e);

// Clears the particle layers, beams, explosions, shakes and flashes and
// deletes the effect textures.
void FX_ClearEffects();

// Loads the effect textures and clears the effect tables at game start;
// sets the frame cap from vid_maxfps.
void FX_LoadEffects();

// ---------------------------------------------------------------------------
// Per-frame effects and the HUD, as the world view calls them
// ---------------------------------------------------------------------------

// Screen shake levels, each 0..2, raised by explosions and impacts and
// decayed by the camera's shake step.
extern float fxShakeSlow;
extern float fxShakeFast;

// Ages particles, beams and explosions once before a split-screen frame.
void FX_Update();
// The passes of the view: particle layers 0..2, beams, explosions.
void FX_DrawParticles(int32_t layer);
void FX_DrawBeams();
void FX_DrawExplosions();
// Ripples, swirl and acid distortion of the view's picture.
void FX_ScreenDistortion(const Entity& viewEntity, int32_t view, bool rings, bool swirl, uint32_t time);
// The use prompt of a player (0 or 1) in a view, and a player's message box.
void G_DrawUsePrompt(uint8_t player, int32_t view);
bool GL_DrawMessageBox(const Entity& player);
// The HUD over the whole screen.
void G_DrawHud(bool skipPointers);

// ---------------------------------------------------------------------------
// Effects and HUD services of the tick and the movement step
// ---------------------------------------------------------------------------

// The HUD icon of each player stat; built once after the definitions.
void G_InitHudIcons();
// Zeroes the particle layers, beams, explosions, shakes and flashes.
void FX_ClearParticles();
// Sets all HUD animation timers to the current time.
void G_ResetHudTimers();
// Dust of a hard landing at the feet.
void FX_LandingDust(int32_t column, float x, float y, int32_t strength, int32_t linedef);
// Splash drops on the surface of a liquid trigger at x.
void FX_LiquidSplash(float x, int32_t trigger, bool ripple);
// The cough of an entity leaving a gas cloud.
Entity FX_GasCough(Entity e);
// A light screen shake.
void FX_ShakeLight(float amount);
// The use prompt of a player: a box and its target id, or the trigger it
// may use.
void G_SetUsePrompt(int32_t player, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t id);
void G_SetUsePromptTrigger(int32_t player);
// Shows a definition in the HUD's pick-up pop-up (mode 0 a swap, -1 a use).
void G_ShowPickup(int32_t def, int32_t mode);
// The item definition the HUD shows for player stat 0..21 (stat k + 11 is
// the weapon of slot k); -1 none.
int32_t G_HudIconDef(int32_t stat);

// ---------------------------------------------------------------------------
// Effects of the power-ups, the trigger contact and the constant effects
// ---------------------------------------------------------------------------

// Adds 0.3 x amount to the white screen flash (0..2).
void FX_AddScreenFlash(float amount);
// Rain splashes on the floor lines in view while the theme rains.
void FX_RainSplashes();
// Emitters of triggers.
void FX_GasTrigger(int32_t trigger);
void FX_OdorTrigger(int32_t trigger);
void FX_EdgeDrips(int32_t trigger);
void FX_WaterfallSpray(int32_t trigger);
// A directed smoke jet; strength in hundredths.
void FX_SmokeTrail(int32_t column, float x, float y, float angle, int32_t strength, float speed, float alpha,
                   int32_t marked, uint8_t flag);
// A teleport flash; the scale is clamped to 1..3.
void FX_Teleport(float x, float y, bool incoming, float scale, float value);
// One smoke puff; lifetime 0 is 500 ms, -n lasts n ms.
void FX_Puff(int32_t column, float x, float y, float size, float alpha, int32_t lifetime, uint8_t marked);
void FX_TrailPuff(const Entity& e);
void FX_GrassBlade(const Entity& e);
void FX_Bubbles(int32_t column, float x, float y, float angle, float speed, uint8_t marked);
void FX_Liquid(int32_t column, float x, float y, float angle, int32_t kind, int32_t colour);
void FX_Glitter(int32_t column, float x, float y, float size, float r, float g, float b);
void FX_ColourSparks(Vec2 point, float size, float r, float g, float b);
void FX_GlowLight(const Entity& e, Vec2 point);
void FX_ExhaustSparks(Vec2 point, float angle);
void FX_GroundDust(int32_t column, float x, float y, int32_t range, int32_t alpha, float width, uint8_t hovering);
void FX_EntityRipple(int32_t column, float x, float y, float strength);
void FX_Drips(const Entity& e);
