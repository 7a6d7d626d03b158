// The first game's effect textures, their loading at game start and the
// clearing of every effect table.
#include <cstdio>

#include "effects/effects.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"

// Fills the effect texture table from the image files and puts the counters and camera offsets
// that effects share back to rest. Loading also empties the particle tables and reads two video
// settings, so a changed setting takes effect here at the next load. Clearing particles keeps the
// textures, while clearing effects frees them too.
PLIXO_GAME_BEGIN

const char* const fxTextureNames[FX_NUM_TEXTURES] = {
    "fx_explosion",         "fx_teleport",      "fx_light",           "fx_waterfall",
    "particle_shell1",      "particle_shell2",  "particle_smoke",     "particle_rubble",
    "particle_debris",      "particle_glass",   "particle_bubble",    "particle_water",
    "particle_water_toxic", "particle_water_tank", "particle_water_lava", "particle_gibs1",
    "particle_gibs2",       "particle_blood",   "fx_rain",            "fx_snow",
    "particle_bloodmess",   "fx_powerup",       "fx_flashlight",      "fx_waterfall_top",
    "fx_electric",          "fx_lightning",     "fx_gas",             "particle_paper",
};

// Each entry is a slot that picks both the name and the record, so reordering changes only the
// loading sequence. Every slot must appear once: a missing entry would be zero-filled and load
// slot 0 again.
const int32_t fxTextureLoadOrder[FX_NUM_TEXTURES] = {
    FX_TEX_ELECTRIC,    FX_TEX_EXPLOSION,   FX_TEX_FLASHLIGHT, FX_TEX_GAS,       FX_TEX_TELEPORT,
    FX_TEX_LIGHT,       FX_TEX_LIGHTNING,   FX_TEX_POWERUP,    FX_TEX_RAIN,      FX_TEX_SNOW,
    FX_TEX_WATERFALL,   FX_TEX_WATERFALL_TOP, FX_TEX_SHELL1,   FX_TEX_SHELL2,    FX_TEX_SMOKE,
    FX_TEX_RUBBLE,      FX_TEX_DEBRIS,      FX_TEX_BUBBLE,     FX_TEX_GLASS,     FX_TEX_PAPER,
    FX_TEX_BLOOD,       FX_TEX_BLOODMESS,   FX_TEX_GIBS1,      FX_TEX_GIBS2,     FX_TEX_WATER,
    FX_TEX_WATER_LAVA,  FX_TEX_WATER_TANK,  FX_TEX_WATER_TOXIC,
};

// 1 when the underwater view and the water refraction warp the picture.
int32_t fxWarpLevel = 0;

float* FX_LightShakeLevel() {
    return &fxShake;
}

// The limits keep the result inside a byte: 0 gives 30 and 240 gives 120.
uint8_t FX_FrameCapOf(int32_t maxFps) {
    return (uint8_t)G_ClampInt(maxFps, 30, 120);
}

bool FX_LoadEffects() {
    Sys_Printf("\t- Loading effects");
    for (int32_t slot : fxTextureLoadOrder) {
        char name[IMAGE_NAME_LENGTH];
        snprintf(name, sizeof(name), "effects/%s", fxTextureNames[slot]);
        GL_LoadImageExact(&fxTextures[slot], name);
    }
    FX_ClearParticles();
    sysFrameCap = FX_FrameCapOf(Cfg_GetInt("vid_maxfps"));
    // A switch here: the one view always fills the screen.
    fxWarpLevel = Cfg_GetInt("vid_warp") > 0 ? FX_WARP_FULL_VIEW : FX_WARP_OFF;
    return true;
}

// Zeroing the counts is enough, since spawning writes at the count and overwrites the old records.
void FX_ClearParticles() {
    for (int32_t& count : numFxParticles) {
        count = 0;
    }
    numFxBeams = 0;
    numFxExplosions = 0;
    fxShake = 0.0f;
    fxScreenFlash = 0.0f;
    cameraLookAhead = 0.0f;
    cameraLookOffset[0] = cameraLookOffset[1] = 0.0f;
    fxShakeOffset[0] = fxShakeOffset[1] = 0;
}

void FX_ClearEffects() {
    FX_ClearParticles();
    for (ImageRecord& image : fxTextures) {
        GL_FreeImage(&image);
    }
}

PLIXO_GAME_END
