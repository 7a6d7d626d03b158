// The first game's effect textures and its own effect drawers; included by
// effects/effects.h.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

#include "platform/util/util.h"

PLIXO_GAME_BEGIN

struct Particle;
struct Entity;
struct Trigger;

#define FX_NUM_TEXTURES 28

// Effect textures by slot; a particle's kind is the slot of its texture.
enum FxTexture {
    FX_TEX_EXPLOSION = 0, FX_TEX_TELEPORT = 1, FX_TEX_LIGHT = 2, FX_TEX_WATERFALL = 3,
    FX_TEX_SHELL1 = 4, FX_TEX_SHELL2 = 5, FX_TEX_SMOKE = 6, FX_TEX_RUBBLE = 7,
    FX_TEX_DEBRIS = 8, FX_TEX_GLASS = 9, FX_TEX_BUBBLE = 10, FX_TEX_WATER = 11,
    FX_TEX_WATER_TOXIC = 12, FX_TEX_WATER_TANK = 13, FX_TEX_WATER_LAVA = 14, FX_TEX_GIBS1 = 15,
    FX_TEX_GIBS2 = 16, FX_TEX_BLOOD = 17, FX_TEX_RAIN = 18, FX_TEX_SNOW = 19,
    FX_TEX_BLOODMESS = 20, FX_TEX_POWERUP = 21, FX_TEX_FLASHLIGHT = 22, FX_TEX_WATERFALL_TOP = 23,
    FX_TEX_ELECTRIC = 24, FX_TEX_LIGHTNING = 25, FX_TEX_GAS = 26, FX_TEX_PAPER = 27,
};

// The beam mode of a travelling tracer.
#define FX_BEAM_TRACER 1

// The slots in the order they are loaded.
extern const int32_t fxTextureLoadOrder[FX_NUM_TEXTURES];

// The scrolling lightning band of beam `beam` from (x, y) over length.
void FX_DrawLightningStrip(float x, float y, int32_t beam, float length);
// The two clamps the effect start-up applies to the display settings.
uint8_t FX_FrameCapOf(int32_t maxFps);


// ---------------------------------------------------------------------------
// The first game's emitters whose arguments differ from the sequel's
// ---------------------------------------------------------------------------

// Liquid a particle spawned at a point lies in (the column's water
// triggers), and whether that is water at all.
int32_t FX_WaterOf(float x, float y, int32_t column);
bool FX_InWater(float x, float y, int32_t column);
// The punch of a blast of strength s in the view window: white flash and
// shake, each held to 0..2.
void FX_ScreenPunch(float x, float y, float s);
// A light-only explosion record: a short glow of a lifetime and largest
// scale, orange or (plasma) cyan.
void FX_LightRecord(float x, float y, uint32_t lifetime, float scale, bool plasma);
// The number of emitters a strength or amount asks for, cut to 1..most; a
// strength that is not a number asks for the fewest.
int32_t FX_CountOf(float value, int32_t most);

// How much of an effect an entity's event plays (amount, from its size) and
// how strong (strength, from its splash damage); 1 and 1 for DYING.
float FX_EventAmount(const Entity& e, int32_t event);
float FX_EventStrength(const Entity& e, int32_t event);
// A particle template thrown out of (x, y): the gore throw of both games.
Particle FX_ScatterParticle(Particle p, float x, float y, int32_t up, int32_t index, bool large);
// A plasma blast: glow records in the colour, sparks and, with smoke, a
// smoke cloud; flash makes its records flash.
void FX_ExplosionPlasma(int32_t column, float x, float y, float r, float g, float b, float size, bool flash,
                        bool smoke);
// Drops of liquid 1 water, 2 toxic, 3 tank, 4 lava.
void FX_Liquid(int32_t column, float x, float y, float amount, int32_t liquid);
// A blue or orange shot impact: puffs (bubbles in water) and a light.
void FX_Impact(int32_t column, float x, float y, float angle, bool mirrored, bool plasma);
// The puff where a shot hits at (x, y), thrown back along dir from 2 units
// behind the point: bubbles under water, else a short smoke puff and a
// slower cloud. Returns the moved start's x.
struct FxImpactPuff {
    bool bulletJitter;     // each shove 0 or 0.2, else -0.05..0.1
    uint32_t smokeLife;
    uint32_t cloudLife;    // the cloud's least lifetime, plus random
    int32_t cloudSpread;   // 0..spread - 1
    bool cloudFromHit;     // the cloud lies at most 16 units from (x, y), else 16 x velocity from the moved start
};
float FX_ImpactPuff(int32_t column, float x, float y, const float* dir, bool mirrored, const FxImpactPuff& puff);
// A muzzle's puff and short light; the puff drifts with the shooter's
// motion (vx, vy).
void FX_MuzzleFlash(int32_t column, Vec2 muzzle, float vx, float vy, bool behind, float strength);
// The glow of a charging weapon: a light and a rotating flash of size
// divided by divisor (nothing for a divisor of 0).
void FX_MuzzleLight(Vec2 point, float size, int32_t divisor, float r, float g, float b);
// The earliest world-clock time a fan blows its next puff.
uint32_t& FX_FanPuffTime(Trigger& fan);
// The bubbles (and a bleeding clone's gibs) of a fishtank's water.
void FX_DrawTankBubbles(int32_t x, int32_t y, float phase, int32_t trigger);
// The swirl or squeeze of the finished picture, the squeeze alone.
void FX_DrawInvulnerableWarp();

PLIXO_GAME_END
