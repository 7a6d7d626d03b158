// Effect definitions, effects of entities and the HUD.
#pragma once

#include <cstdint>

#include "game/entity.h"
#include "platform/gl.h"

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
// Effects and messages the trigger code starts
// ---------------------------------------------------------------------------

void FX_AddScreenFlash(float amount);
void FX_Shake(float amount);
// Destruction effect along a trigger's box.
void FX_BreakTrigger(int32_t trigger, bool loud, bool flag);
void FX_BeamSparks(int32_t column, float x1, float y1, float x2, float y2, float r, float g, float b, float strength,
                   uint8_t sparks, int32_t beamEffect);
void FX_Explosion(int32_t column, float x, float y, float size);
void FX_DebrisConcrete(int32_t column, float x, float y, float size, bool flag, bool flag2);
void FX_DebrisGlass(int32_t column, float x, float y, float size, bool flag, bool glass);
void FX_DebrisMetal(int32_t column, float x, float y, float size, bool small, bool flag);
void FX_Paper(int32_t column, float x, float y, float size);
void FX_Smoke(int32_t column, float x, float y, float size);
// A level message as a message box at a point; false when not shown.
bool G_ShowLevelMessage(int32_t message, float x, float y, int32_t box, bool flag, bool flag2, uint8_t turn);
// A one-line message box for player 0 or 1.
bool G_ShowMessage(int32_t player, const char* text);

// Blood and gibs at a hit body, sprayed toward smaller x when towardLeft.
void FX_BloodBurst(int32_t visColumn, float x, float y, bool towardLeft);
// A teleport flash at a point.
void FX_Teleport(float x, float y, bool incoming, float scale, float value);
// Effect textures and the effects entity drawing adds
// ---------------------------------------------------------------------------

// The effect pictures by slot ("effects/<name>"); the slot of a texture is
// also the particle kind that uses it.
#define FX_NUM_TEXTURES 35
enum FxTexture {
    FX_TEX_TELEPORT = 1,
    FX_TEX_LIGHT = 2,
    FX_TEX_FOCUS = 24,
    FX_TEX_FLASHLIGHT = 25,
    FX_TEX_ELECTRIC = 26,
    FX_TEX_QUAD1 = 31,
    FX_TEX_QUAD2 = 32,
    FX_TEX_FREELOAD1 = 33,
    FX_TEX_FREELOAD2 = 34,
};
extern ImageRecord fxTextures[FX_NUM_TEXTURES];
// Strength 0..2 of the white screen flash.
extern float fxScreenFlash;

// The teleport glow of an appearing entity, the pulse of an FX_360
// entity, the ring around an entity and the charge light at a muzzle.
void FX_TeleportGlow(const Entity& e);
void FX_EntityPulse(const Entity& e);
void FX_DrawEntityRing(const Entity& e, float alpha);
void FX_MuzzleLight(Vec2 point, float charge, const EntityLight* lights, float alpha);

// ---------------------------------------------------------------------------
// Effects the trigger-object drawing starts
// ---------------------------------------------------------------------------

// Bubbles (water) or smoke (gas) from a turning fan into the trigger around it.
void FX_TriggerPuff(int32_t trigger, int32_t medium);
