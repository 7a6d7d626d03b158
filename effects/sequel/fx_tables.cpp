// The effect textures, the clearing of every effect table, the split-screen
// update of the tables, and the screen flash and shakes effects raise.
#include "effects/effects.h"
#include "game/entity.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"

// Holds the screen-wide effect values and looks after the particle, beam and explosion tables.
// FX_LoadEffects fills the texture slots and ends by emptying the tables, FX_Update then advances
// them, and FX_ClearEffects empties them again and frees the textures. The shake levels are
// shared: FX_Shake raises them, FX_LightShakeLevel hands one out for writing, and
// FX_ClearParticles puts them back to zero.
PLIXO_GAME_BEGIN

const char* const fxTextureNames[FX_NUM_TEXTURES] = {
    "fx_explosion",     "fx_teleport",      "fx_light",         "fx_shockwave",   "fx_waterfall",
    "particle_shell1",  "particle_shell2",  "particle_smoke1",  "particle_smoke2", "particle_rubble",
    "particle_debris1", "particle_debris2", "particle_glass",   "particle_bubble", "particle_liquid1",
    "particle_liquid2", "particle_liquid3", "particle_gibs1",   "particle_gibs2",  "particle_blood",
    "fx_rain1",         "fx_rain2",         "fx_snow",          "particle_bloodmess", "fx_focus",
    "fx_flashlight",    "fx_electric",      "fx_lightning",     "fx_plasma",      "particle_paper",
    "particle_grass",   "fx_quad1",         "fx_quad2",         "fx_freeload1",   "fx_freeload2",
};

// FX_Shake keeps both shake levels between 0 and 2, and this one grows five times as fast as the
// other.
float fxShakeSlow = 0.0f;
float fxShakeFast = 0.0f;
float fxScreenFlash = 0.0f;
// Height of the first smoke picture over that of the second: 128 against 64 gives 2.
float fxSmokeScale = 1.0f;
int32_t fxWarpLevel = 0;

namespace {

// Pictures whose texture coordinates run past one picture (scrolling
// bands, rings, weather sheets) must repeat rather than clamp.
bool Repeats(int32_t slot) {
    return slot == FX_TEX_SHOCKWAVE || slot == FX_TEX_WATERFALL || slot == FX_TEX_RAIN1 ||
           slot == FX_TEX_RAIN2 || slot == FX_TEX_SNOW || slot == FX_TEX_LIGHTNING || slot == FX_TEX_PLASMA;
}

}  // namespace

bool FX_LoadEffects() {
    Sys_Printf("\t- Loading effects");
    for (int32_t i = 0; i < FX_NUM_TEXTURES; i++) {
        char name[IMAGE_NAME_LENGTH];
        // The slot number picks the name, so the name table must stay in the order of the FX_TEX
        // constants and hold one name for each slot.
        snprintf(name, sizeof(name), "effects/%s", fxTextureNames[i]);
        if (Repeats(i)) {
            GL_LoadRepeatingImage(&fxTextures[i], name);
        } else {
            GL_LoadImage(&fxTextures[i], name);
        }
    }
    // Guards the division; when the second smoke picture has no height, the scale keeps the value
    // it had.
    if (fxTextures[FX_TEX_SMOKE2].fileHeight > 0) {
        fxSmokeScale = (float)fxTextures[FX_TEX_SMOKE1].fileHeight / (float)fxTextures[FX_TEX_SMOKE2].fileHeight;
    }
    FX_ClearParticles();
    // The setting is clamped before it is narrowed to a byte: 144 becomes 60 and 0 becomes 30.
    sysFrameCap = (uint8_t)G_ClampInt(Cfg_GetInt("vid_maxfps"), 30, 60);
    fxWarpLevel = G_ClampInt(Cfg_GetInt("vid_warp"), FX_WARP_OFF, FX_WARP_ALWAYS);
    return true;
}

void FX_ClearParticles() {
    for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
        numFxParticles[layer] = 0;
        for (int32_t i = 0; i < FX_MAX_PARTICLES; i++) {
            fxParticles[layer][i] = FX_EmptyParticle();
        }
    }
    // For beams and explosions resetting the count is enough, because FX_Update walks only the
    // entries below it.
    numFxBeams = 0;
    numFxExplosions = 0;
    fxShakeOffset[0] = fxShakeOffset[1] = 0;
    cameraLookAhead[0] = cameraLookAhead[1] = 0.0f;
    playerStates[0].cameraValue = 0;
    playerStates[1].cameraValue = 0;
    fxShakeFast = 0.0f;
    fxShakeSlow = 0.0f;
    fxScreenFlash = 0.0f;
    // Liquid surfaces start each level from the same calm.
    for (float& phase : liquidWavePhases) {
        phase = 0.0f;
    }
}

void FX_ClearEffects() {
    Sys_Printf("\t\t- Clearing special effects");
    FX_ClearParticles();
    for (int32_t i = 0; i < FX_NUM_TEXTURES; i++) {
        GL_FreeImage(&fxTextures[i]);
    }
}

// Particles end by the clock or by their active flag; explosions and beams end here by the flag
// alone. Each loop removes dead entries in place while it walks the table.
void FX_Update() {
    uint32_t now = gameClocks[CLOCK_WORLD];
    for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
        for (int32_t i = 0; i < numFxParticles[layer];) {
            Particle& p = fxParticles[layer][i];
            if (!p.active || p.endTime <= now) {
                FX_RemoveParticle(i, layer);
                // The index stays put after a removal because another entry may now sit in this
                // slot. The loop relies on the removal lowering the count.
                continue;
            }
            p = FX_UpdateParticle(p);
            i++;
        }
    }
    for (int32_t i = 0; i < numFxExplosions;) {
        if (!fxExplosions[i].active) {
            FX_RemoveExplosion(i);
            continue;
        }
        FX_UpdateExplosion(&fxExplosions[i]);
        i++;
    }
    for (int32_t i = 0; i < numFxBeams;) {
        if (!fxBeams[i].active) {
            FX_RemoveBeam(i);
            continue;
        }
        FX_UpdateBeam(i);
        i++;
    }
}

// Gives out the live value, so whatever is written through the pointer skips the clamp in
// FX_Shake.
float* FX_LightShakeLevel() {
    return &fxShakeFast;
}

void FX_Shake(float amount) {
    if (sysPromo >= 2) {
        return;
    }
    // An amount of 2, as a heavy landing sends, adds 1 to the slow level and 0.2 to the fast one,
    // so two landings in a row fill the slow level.
    fxShakeSlow = G_ClampFloat(fxShakeSlow + amount * 0.5f, 0.0f, 2.0f);
    fxShakeFast = G_ClampFloat(fxShakeFast + amount * 0.1f, 0.0f, 2.0f);
}

PLIXO_GAME_END
