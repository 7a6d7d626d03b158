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

// Empties the particle layers, beams and explosions and zeroes the shakes
// and flashes.
void FX_ClearParticles();
// Shows a definition in the HUD's pick-up pop-up (mode 0 a swap, -1 a use).
void G_ShowPickup(int32_t def, int32_t mode);
// The item definition the HUD shows for player stat 0..21 (stat k + 11 is
// the weapon of slot k); -1 none.
int32_t G_HudIconDef(int32_t stat);
