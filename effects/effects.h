// Effects and HUD: effect definitions and generators, particles, beams,
// explosions, screen distortion and the HUD.
#pragma once

// Clears the particle layers, beams, explosions, shakes and flashes and
// deletes the effect textures.
void FX_ClearEffects();
