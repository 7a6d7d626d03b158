// Effect definitions, effects of entities and the HUD.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// The sequel's entity light; the first game's entities carry no such record.
struct EntityLight;

// Effect events of a definition's EFFECT lines.
#if PLIXO_GAME == 1
enum EffectEvent {
    FX_EVENT_GIB = 0,
    FX_EVENT_DYING = 1,
    FX_EVENT_WEAPON = 2,
};
#else
enum EffectEvent {
    FX_EVENT_GIB = 0,
    FX_EVENT_DYING = 1,
    FX_EVENT_TOGGLE = 2,
    FX_EVENT_WEAPON = 3,
};
#endif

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
// sets the frame cap from vid_maxfps and the liquid warp level.
bool FX_LoadEffects();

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
#if PLIXO_GAME == 1
void FX_ScreenDistortion();
#else
void FX_ScreenDistortion(const Entity& viewEntity, int32_t view, bool rings, bool swirl, uint32_t time);
#endif
// Its pieces: the overdose's pinch, one lens ring at phase 0..1, the four
// (x, y, s, t) points of one ring spoke at a rotation-table index, and the
// swirling smear turned by angle.
void FX_DrawOverdoseDistortion(const Entity& viewEntity, int32_t view);
void FX_DrawDistortionRing(float cx, float cy, float phase);
void FX_DistortionSpoke(float cx, float cy, float* out, int32_t angle, float phase);
void FX_DrawSwirl(float cx, float cy, float angle, int32_t segments);
// The middle of the screen copy stretched over the screen, the sides
// pulled in by 200 x level and tinted cyan by 0.8 x level.
void FX_DrawScreenSqueeze(float level);
#if PLIXO_GAME == 2
// The use prompt of a player (0 or 1) in a view, and the message boxes
// over the view's player; false when none shows.
void G_DrawUsePrompt(uint8_t player, int32_t view);
bool GL_DrawMessageBox(const Entity& player);
#endif
// The HUD over the whole screen; the white flash alone for sequences.
void G_DrawHud(bool skipPointers);
void G_DrawScreenFlash();

// ---------------------------------------------------------------------------
// Effects and HUD services of the tick and the movement step
// ---------------------------------------------------------------------------

// The HUD icon of each player stat; built once after the definitions.
void G_InitHudIcons();
// Zeroes the particle layers, beams, explosions, shakes and flashes.
void FX_ClearParticles();
// Sets all HUD animation timers to the current time.
void G_ResetHudTimers();
// A light screen shake.
void FX_ShakeLight(float amount);
#if PLIXO_GAME == 2
// The use prompt of a player, asked for every frame: a box in world units
// and its target id, or a trigger the player may use.
void G_SetUsePrompt(int32_t player, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t id);
void G_SetUsePromptTrigger(int32_t player, int32_t trigger);
// Shows a definition in the HUD's pick-up pop-up (mode 0 a swap, -1 a use).
void G_ShowPickup(int32_t def, int32_t mode);
#endif
// The item definition the HUD shows for a player counter (the weapon of
// ammunition slot k for the ammunition counter); -1 none.
int32_t G_HudIconDef(int32_t stat);

// ---------------------------------------------------------------------------
// Effects and messages the trigger code starts
// ---------------------------------------------------------------------------

void FX_AddScreenFlash(float amount);
void FX_Shake(float amount);
#if PLIXO_GAME == 1
// Level message `index` as a message box: slot 0 over the player, slot 1
// at (x, y). False when not shown (the same text still showing in the
// slot, or no such message).
bool G_ShowLevelMessage(int32_t index, int32_t x, int32_t y, uint8_t slot);
// A one-line speech box over the player.
bool G_ShowMessage(const char* text);
#else
// Level message `message` as a message box: slot 0 over player 0 or 1,
// slot 1 at (x, y); speaker is the definition of the portrait (-1 none);
// a plain message has no box. False when not shown (the same text still
// showing in the slot).
bool G_ShowLevelMessage(int32_t message, float x, float y, int32_t speaker, uint8_t slot, uint8_t player,
                        uint8_t plain);
// A one-line speech bubble over player 0 or 1.
bool G_ShowMessage(int32_t player, const char* text);
#endif

// Impact of a shot on a surface kind 0..5.
void FX_SurfaceImpact(int32_t column, float x, float y, float angle, int32_t surface, bool flipped);
// Shows the weapon display on the HUD for two seconds.
#if PLIXO_GAME == 1
void G_ShowWeaponDisplay();
#else
void G_ShowWeaponDisplay(int32_t player);
#endif
// Effect core: textures, tables, particles, explosions, beams and the
// EFFECT dispatch
// ---------------------------------------------------------------------------

#define FX_PARTICLE_LAYERS 3
#define FX_MAX_PARTICLES 1024
#define FX_MAX_EXPLOSIONS 64
#define FX_MAX_BEAMS 64
#define FX_EFFECT_TYPES 27
#define FX_WORD_LENGTH 32  // EFFECT words: 31 characters

#if PLIXO_GAME == 2
#define FX_NUM_TEXTURES 35
// Effect textures by slot; a particle's kind is the slot of its texture.
enum FxTexture {
    FX_TEX_EXPLOSION = 0, FX_TEX_TELEPORT = 1, FX_TEX_LIGHT = 2, FX_TEX_SHOCKWAVE = 3,
    FX_TEX_WATERFALL = 4, FX_TEX_SHELL1 = 5, FX_TEX_SHELL2 = 6, FX_TEX_SMOKE1 = 7,
    FX_TEX_SMOKE2 = 8, FX_TEX_RUBBLE = 9, FX_TEX_DEBRIS1 = 10, FX_TEX_DEBRIS2 = 11,
    FX_TEX_GLASS = 12, FX_TEX_BUBBLE = 13, FX_TEX_LIQUID1 = 14, FX_TEX_LIQUID2 = 15,
    FX_TEX_LIQUID3 = 16, FX_TEX_GIBS1 = 17, FX_TEX_GIBS2 = 18, FX_TEX_BLOOD = 19,
    FX_TEX_RAIN1 = 20, FX_TEX_RAIN2 = 21, FX_TEX_SNOW = 22, FX_TEX_BLOODMESS = 23,
    FX_TEX_FOCUS = 24, FX_TEX_FLASHLIGHT = 25, FX_TEX_ELECTRIC = 26, FX_TEX_LIGHTNING = 27,
    FX_TEX_PLASMA = 28, FX_TEX_PAPER = 29, FX_TEX_GRASS = 30, FX_TEX_QUAD1 = 31,
    FX_TEX_QUAD2 = 32, FX_TEX_FREELOAD1 = 33, FX_TEX_FREELOAD2 = 34,
};
// The beam mode of a travelling tracer.
#define FX_BEAM_TRACER -1

#else
PLIXO_GAME_END
#include "first/effects/fx.h"
PLIXO_GAME_BEGIN
#endif

// Untextured particle kinds.
#define FX_KIND_STREAK -1
#define FX_KIND_STREAK_BEAM -2
#define FX_KIND_GLOW -3

// Effect types of EFFECT lines, in keyword order.
enum EffectType {
    FX_EXPIRE, FX_EXPLOSION, FX_EXPLOSION_PLASMA, FX_EXPLOSION_PUSH, FX_BULLET,
    FX_DEBRIS_CONCRETE, FX_DEBRIS_GLASS, FX_DEBRIS_METAL, FX_FLASH, FX_FORCEFIELD,
    FX_GORE_BLOOD, FX_GORE_GIBS, FX_LEAVES, FX_LIQUID_BLOOD, FX_LIQUID_WATER,
    FX_LIQUID_MUD, FX_LIQUID_SLIME, FX_LIQUID_CLONE, FX_LIQUID_LAVA, FX_PAPER,
    FX_POWEROUT, FX_SHAKE, FX_SMOKE, FX_SPARKS, FX_IMPACT, FX_TELEIN, FX_TELEOUT,
};

// Odor kinds of odor triggers.
enum OdorKind {
    ODOR_BUBBLE, ODOR_DEBRIS, ODOR_GLASS, ODOR_MIST, ODOR_RAIN, ODOR_RUBBLE, ODOR_SMOKE,
    ODOR_SPARK, ODOR_SPARKLE,
};

// One particle. Times are on the world clock; velocities in units per
// 10 ms. The caller of FX_SpawnParticle puts the lifetime in endTime.
struct Particle {
    uint8_t active;
    uint32_t endTime;
    uint32_t duration;
    uint8_t fadeIn;
    float alpha;
    float baseAlpha;
    uint8_t flip;
    float size;
    int32_t kind;        // FxTexture slot, or FX_KIND_*
    int32_t water;       // water trigger, -2 the theme is under water, -1 none
    float colour[3];
    float x, y;
    float baseSize;
    float rotation;      // degrees 0..360
    float vx, vy;
};

// The core of a blast: a light, maybe a sprite, a flash and a ring. In a
// template handed to FX_AddExplosion, endTime holds the lifetime.
struct Explosion {
    uint8_t active;
    uint32_t endTime;
    uint32_t duration;
    float fade;
    float colour[3];
    float scale;
    int32_t rotation;
    int32_t baseRotation;
    uint8_t texture;     // 0 fx_explosion, 1 fx_teleport
    uint8_t lightOnly;
    uint8_t grow;
    uint8_t tinted;
    uint8_t flash;
    uint8_t shockwave;
    float x, y;
    float size;
};

// A timed straight effect between two points.
struct Beam {
    uint8_t active;
    uint32_t endTime;
    uint32_t duration;
    float fade;
    float angle;
    float colour[3];
    float length;
    float width;
    int32_t x1, y1;
    int32_t x2, y2;
    int32_t mode;        // -1 tracer, 1 arc, 2 and 3 plasma bolt, 4 plasma streak, else a glow line
    float impactAngle;
    int32_t impactMaterial;  // -1 none
};

extern ImageRecord fxTextures[FX_NUM_TEXTURES];
extern const char* const fxTextureNames[FX_NUM_TEXTURES];
extern Particle fxParticles[FX_PARTICLE_LAYERS][FX_MAX_PARTICLES];
extern int32_t numFxParticles[FX_PARTICLE_LAYERS];
extern Explosion fxExplosions[FX_MAX_EXPLOSIONS];
extern int32_t numFxExplosions;
extern Beam fxBeams[FX_MAX_BEAMS];
extern int32_t numFxBeams;

// Screen values raised by effects: the white flash and its decay belong to
// the HUD, the shakes to the camera.
extern float fxScreenFlash;
// Height ratio of the two smoke pictures; big smoke uses the second.
extern float fxSmokeScale;
// Liquid warping: 0 off, 1 full-screen views only, 2 always.
extern int32_t fxWarpLevel;
extern const char* const fxEffectEventNames[ENTITY_EFFECT_EVENTS];
extern const char* const fxEffectTypeNames[FX_EFFECT_TYPES];

// The random value 0..n - 1 every effect draws from; 0 for n of 0 or less.
int32_t FX_Random(int32_t n);
// A random value low..high, both included; low when high is below it.
int32_t FX_RandomBetween(int32_t low, int32_t high);
// A random 0 or 1.
int32_t FX_RandomBit();
// The direction from the first point to the second in degrees 0..360:
// straight up or down where the two x values agree.
float FX_BeamAngle(float x1, float y1, float x2, float y2);
// The screen-shake level a light shake raises (each game names its own).
float* FX_LightShakeLevel();

// Emitters spread along the x range [from, from + length), one every
// spacing units, only where the view windows (widened by margin) can show
// them, so that a level's width never sets the work of a call. Each
// visible part's start, length and emitter count goes into parts (at most
// two, one per view); returns how many. A range wholly in view is one part
// of its own start and length. With roundUp a part's count is rounded up
// (one per started spacing), else down.
struct FxEmitterSpan {
    float from;
    int32_t length;
    int32_t count;
};
int32_t FX_VisibleEmitters(const ViewWindows& windows, float from, int32_t length, int32_t spacing, bool roundUp,
                           float margin, FxEmitterSpan parts[2]);

// Particles.
void FX_SpawnParticle(Particle* p, int32_t layer, float alpha, bool fadeIn);
void FX_RemoveParticle(int32_t index, int32_t layer);
Particle FX_UpdateParticle(Particle p);
// How a kind of particle turns as it ages (each game's FX_SpinOf says).
enum FxSpin {
    FX_SPIN_NONE,     // keeps its rotation
    FX_SPIN_SHELL,    // turns one way, by its flip
    FX_SPIN_SMOKE,    // turns with its sideways drift
    FX_SPIN_TUMBLE,   // turns the other way, by its flip
    FX_SPIN_FALL,     // points along its fall
    FX_SPIN_FLUTTER,  // rocks with its height
};
FxSpin FX_SpinOf(int32_t kind);
// Turns a record by its kind's spin over dt ms, kept within 0..360.
void FX_SpinParticle(Particle* p, float dt);
// The effect texture of the record's kind; nullptr for an untextured kind
// or one past the table.
const ImageRecord* FX_ParticlePicture(const Particle& p);
// The record's picture at a scale, turned by its rotation, mirrored by its
// flip, in a colour at its alpha.
void FX_DrawParticleQuad(const ImageRecord* image, const Particle& p, float scale, const float* colour);
// One record as its kind draws it (each game's own).
void FX_DrawParticle(const Particle& p);
void FX_DrawParticleSprite(const Particle& p);
void FX_DrawParticleStreak(const Particle& p);
void FX_DrawParticleGlow(const Particle& p);
// The water trigger at a point for particles (a trigger, -2 or -1).
int32_t FX_ParticleWater(float x, float y);
// A record with every field 0 but kind -1 and water -1.
Particle FX_EmptyParticle();

// Explosions.
void FX_AddExplosion(const Explosion& tmpl, bool plasma, uint8_t shockwave);
void FX_UpdateExplosion(Explosion* e);
void FX_DrawExplosionSprite(const Explosion& e);
void FX_DrawShockwave(float x, float y, float size, float ringAlpha, float centreAlpha, float shift,
                      float ringPosition, float r, float g, float b, bool mirrored);
void FX_RemoveExplosion(int32_t index);

// Beams.
void FX_AddBeam(float x1, float y1, float x2, float y2, float impactAngle, int32_t impactMaterial, float r,
                float g, float b, float width, int32_t mode, int32_t time);
void FX_UpdateBeam(int32_t index);
void FX_RemoveBeam(int32_t index);
// Each game's own fade 0..1 of a running beam (its fx_beams.cpp).
float FX_BeamFade(const Beam& beam, uint32_t now);
void FX_DrawTracer(const Beam& beam, float x1, float y1);
// A scrolling band along the angle; texture counts from fx_lightning. With
// endTime and duration 0 the band slides with the world clock.
void FX_DrawBeamStrip(float x, float y, float length, float angle, int32_t texture, float endAlpha,
                      float startAlpha, float width, bool mirrored, const float* colour, uint32_t endTime,
                      uint32_t duration);

// A shot or beam hitting a surface of a material (below 0: none).
void FX_SurfaceImpact(int32_t column, float x, float y, float angle, int32_t material, bool flip);
// One burst of an odor trigger's particles.
void FX_OdorParticle(float x, float y, int32_t kind);

// The particles of gas and odor triggers that are on, near a view: smoke
// puffs in a gas box (some under its ceiling), the odor kind's particle in
// an odor box.
void FX_GasTrigger(int32_t trigger);
void FX_OdorTrigger(int32_t trigger, int32_t odorKind);

// ---------------------------------------------------------------------------
// Effect generators: each fills a particle or explosion template and hands
// it on; a full table drops the request. Layers, alphas and lifetimes are
// those of the particle and explosion records above. A column argument is
// the visibility column the water look-up searches (below 0: every
// trigger). Names the generators read under their owners' names:
//   trigger "number" (liquid kind)    Trigger link
//   trigger "last number" (material,  Trigger extra
//     waterfall spout mode)
//   waterfall pool, off flag,         Map_WaterBelow, Map_WaterfallOff,
//     switch time                       Map_WaterfallSwitchTime (world/map.h)
//   trigger activity timer (fans,     Trigger timer1
//     gas)
//   item-bob height                   Entity drawOffsetY
//   hit flag                          Entity lineHit
//   breath flag                       Entity breathFlag
//   reference index                   Entity weaponSlot (-1 none)
//   second aim angle                  Entity prevAngle
//   theme wind step                   themeWindStep (world/theme.h)
// ---------------------------------------------------------------------------

// The velocity of a record along an angle (degrees) at a speed.
void FX_SetParticleVelocity(Particle* p, float angle, float speed);
// The particle colour of a liquid kind; any other kind is water.
void FX_LiquidColour(Particle* p, int32_t liquid);
// The liquid the weather rains: slime in acid rain, blood in blood rain
// (also while a theme transition leaves them), else water.
int32_t FX_RainLiquid();

// Water surfaces and splashes.
// A ripple on a water trigger's surface at x, kept only near a view and
// while the trigger's list has room.
void FX_AddRipple(float x, float strength, int32_t trigger);
// Removes one ripple, keeping the order of the others; an index outside
// the list does nothing.
void FX_RemoveRipple(int32_t trigger, int32_t index);
// One frame of a water trigger's ripples: each weakens by 0.001 per
// millisecond and goes when it is spent.
void FX_AgeRipples(int32_t trigger, uint32_t frameMs);
// Sixteen drops and five heavier ones where something breaks the surface
// of a water trigger at x; with ripple, a ripple there first.
void FX_LiquidSplash(float x, int32_t trigger, bool ripple);
// Ripples, and splashes over the water, on every surface of the column
// within the radius of the point.
void FX_SplashWater(int32_t column, float x, float y, int32_t radius);
// The ripple a wading entity makes at its front edge.
void FX_EntityRipple(int32_t column, float x, float y, float speed);
// Four air bubbles, only under water. Layer mode 0 or 1: the big bubble in
// a random layer up to the mode; 2 or more: layer 1.
void FX_Bubbles(int32_t column, float x, float y, float angle, float speed, int32_t layerMode, bool fadeIn);
#if PLIXO_GAME == 2
// A jet of one drop (two above strength 100) of a liquid, only out of water.
void FX_Liquid(int32_t column, float x, float y, float angle, int32_t strength, int32_t liquid);
#endif
// One rain drop falling from an entity's top, coloured by the weather.
void FX_Drips(const Entity& e);

// Waterfall spray, edge drips and rain splashes.
// The earliest world-clock time of the next rain-splash pass.
extern uint32_t fxRainSplashTime;
void FX_WaterfallSpray(int32_t trigger);
// Drops along the lower edge of a trigger's box, one per 16 units.
void FX_EdgeDrips(int32_t trigger);
// While the theme rains hard: splashes along the floor lines in view.
void FX_RainSplashes();
void FX_RainOnLinedef(int32_t column, int32_t linedef);

// Shots and weapons.
void FX_BulletTracer(Vec2 from, Vec2 to, float r, float g, float b, float width, int32_t time);
// A travelling tracer whose end sets off the surface impact of a material.
void FX_ShotBeam(Vec2 from, float x2, float y2, float impactAngle, int32_t material);
// A beam and, with sparks, three sparks thrown back from its end.
void FX_BeamSparks(int32_t column, float x1, float y1, float x2, float y2, float r, float g, float b, float width,
                   uint8_t sparks, int32_t mode);
#if PLIXO_GAME == 2
// Smoke (a bubble under water) and the light core at a muzzle; back puts the
// smoke behind the entities.
void FX_MuzzleFlash(int32_t column, Vec2 muzzle, float angle, bool mirrored, bool back, float size);
#endif
// Casings of shell type 1 or 2 thrown out of the port.
void FX_EjectShells(int32_t column, Vec2 point, float angle, int32_t shellType, int32_t count, bool back,
                    bool reverse);
// Smoke (bubbles under water) and three glow streaks in the light's colour.
void FX_MuzzleSmoke(int32_t column, Vec2 muzzle, float angle, const EntityLight& light, bool mirrored);
#if PLIXO_GAME == 1
// The first game's back-blast: smoke along the heading (cos, sin) in the
// fire's light colour.
void FX_MuzzleSmoke(int32_t column, Vec2 muzzle, float angle, float headingCos, float headingSin, float r, float g,
                    float b, bool mirrored);
#endif
#if PLIXO_GAME == 2
// The light and flash growing at a muzzle over a charge of duration ms.
void FX_MuzzleLight(Vec2 muzzle, float elapsed, int32_t duration, const EntityLight& light, float intensity);
#endif
// The glowing trail of an expiring projectile ending at the point.
void FX_ExpireTrail(int32_t unused, const Entity& e, float x, float y);

// Impacts. Material 1 rubble, 0 sparks thrown back, -1 sparks all round.
void FX_BulletImpact(int32_t column, float x, float y, float angle, bool mirrored, int32_t material,
                     bool damage);
void FX_ShieldImpact(int32_t column, float x, float y, float angle, bool mirrored);
#if PLIXO_GAME == 2
void FX_Impact(int32_t column, float x, float y, float angle, bool mirrored, const Entity& e);
#endif

// Gore.
// A spurt of blood and two gibs at a hit body, mirrored toward smaller x.
void FX_BloodBurst(int32_t column, float x, float y, bool mirrored);
// The sideways speed of one of its gibs (each game's own pick).
float FX_BurstGibSpeed();
// Where a thrown piece starts on each axis, from a random 0..22 (each
// game's own rule: the sequel -12..10, the first game -10..12).
float FX_ScatterOffset(int32_t random);
// Sets up one flying gib or clot around the point; returns a copy.
Particle FX_GoreParticle(Particle* p, float x, float y, int32_t lift, int32_t index, bool explosive);
void FX_BloodSplash(int32_t column, float x, float y, bool reduced);
void FX_GoreBlood(int32_t column, float x, float y, float scale, bool explosive, bool reduced);
void FX_GoreGibs(int32_t column, float x, float y, float scale, bool explosive);

// Debris, paper and leaves.
void FX_DebrisConcrete(int32_t column, float x, float y, float scale, bool smoke, bool explosive);
void FX_DebrisMetal(int32_t column, float x, float y, float scale, bool smoke, bool explosive);
// With drop the shards fall instead of flying up.
void FX_DebrisGlass(int32_t column, float x, float y, float scale, bool drop, bool explosive);
void FX_DebrisPiece(int32_t column, float x, float y, int32_t kind);
void FX_Paper(int32_t column, float x, float y, float scale);
void FX_Leaves(int32_t column, float x, float y, float scale);
// One grass blade from a random point of the entity's box around (x, y).
void FX_GrassBlade(const Entity& e, float x, float y);

// Smoke, dust and small glows.
// One puff (bubbles under water). Lifetime 0 is 500 ms; a negative one
// lasts its size and fades in. A column below 0 is that of x.
void FX_Puff(int32_t column, float x, float y, float size, float alpha, int32_t lifetime, bool back);
// A directed smoke jet; size in hundredths.
void FX_SmokeTrail(int32_t column, float x, float y, float angle, int32_t sizePercent, float speed, float alpha,
                   int32_t layerMode, bool fadeIn);
// A cloud of twelve puffs, or bubbles and a blow under water.
void FX_Smoke(int32_t column, float x, float y, float size);
// Dust raised from the floor line below a point within reach of height.
void FX_GroundDust(int32_t column, float x, float y, int32_t strength, int32_t alphaPercent, float height,
                   bool sideways);
// The dust (or debris and shake) of a landing of a kind on a floor line.
void FX_LandingDust(int32_t column, float x, float y, int32_t kind, int32_t linedef);
void FX_ExhaustSparks(Vec2 point, float angle);
void FX_GlowLight(const Entity& e, Vec2 point);
void FX_SparkleGlow(int32_t column, float x, float y, float size, float r, float g, float b);

// Explosions, breakage and heavy splashes.
void FX_Explosion(int32_t column, float x, float y, float size);
#if PLIXO_GAME == 2
void FX_ExplosionPlasma(int32_t column, float x, float y, float r, float g, float b, float size, bool plasma,
                        bool smoke, bool full);
#endif
void FX_LiquidBurst(int32_t column, float x, float y, float size, int32_t liquid);
// The destruction effect every 64 units along a breakable trigger.
void FX_BreakTrigger(int32_t trigger, bool falling, bool sound);

// Small generators and entity rings.
void FX_Teleport(float x, float y, bool in, float size, float flash);
void FX_TeleportGlow(const Entity& e);
void FX_Flash(float x, float y, float size);
void FX_VanishFlash(float x, float y, float size);
void FX_Sparks(int32_t column, float x, float y, int32_t layer, bool silent, bool downward);
void FX_Glitter(int32_t column, float x, float y, float spread, float r, float g, float b);
// The cough of an entity that leaves a gas cloud; the breath follows.
Entity FX_Cough(Entity e);
void FX_TrailPuff(const Entity& e);
// Bubbles (water) or smoke (gas) from a turning fan, at most every 100 ms.
void FX_TriggerPuff(int32_t fan, int32_t medium);
void FX_ColourSparks(Vec2 point, float size, float r, float g, float b);
void FX_EntityPulse(const Entity& e);
void FX_DrawEntityRing(const Entity& e, float alpha);

// ---------------------------------------------------------------------------
// The generators the effect dispatch runs
// ---------------------------------------------------------------------------

// FX_EntityEvent, FX_SurfaceImpact and FX_OdorParticle run their generators
// through this table, so that a test can put recorders in their place and
// read back what ran with which arguments; it holds the generators
// themselves unless a test has swapped them.
struct FxGeneratorTable {
    void (*splashWater)(int32_t column, float x, float y, int32_t radius);
    void (*expireTrail)(int32_t unused, const Entity& e, float x, float y);
    void (*explosion)(int32_t column, float x, float y, float size);
    void (*explosionPlasma)(int32_t column, float x, float y, float r, float g, float b, float size, bool plasma,
                            bool smoke, bool full);
    void (*bulletImpact)(int32_t column, float x, float y, float angle, bool mirrored, int32_t material, bool damage);
    void (*debrisConcrete)(int32_t column, float x, float y, float scale, bool smoke, bool explosive);
    void (*debrisGlass)(int32_t column, float x, float y, float scale, bool drop, bool explosive);
    void (*debrisMetal)(int32_t column, float x, float y, float scale, bool smoke, bool explosive);
    void (*flash)(float x, float y, float size);
    void (*goreBlood)(int32_t column, float x, float y, float scale, bool explosive, bool reduced);
    void (*goreGibs)(int32_t column, float x, float y, float scale, bool explosive);
    void (*leaves)(int32_t column, float x, float y, float scale);
    void (*liquid)(int32_t column, float x, float y, float angle, int32_t strength, int32_t liquid);
    void (*liquidBurst)(int32_t column, float x, float y, float size, int32_t liquid);
    void (*paper)(int32_t column, float x, float y, float scale);
    void (*smoke)(int32_t column, float x, float y, float size);
    void (*sparks)(int32_t column, float x, float y, int32_t layer, bool silent, bool downward);
    void (*impact)(int32_t column, float x, float y, float angle, bool mirrored, const Entity& e);
    void (*teleport)(float x, float y, bool in, float size, float flash);
    void (*bloodBurst)(int32_t column, float x, float y, bool mirrored);
    void (*shieldImpact)(int32_t column, float x, float y, float angle, bool mirrored);
    void (*radiusDamage)(int32_t column, Vec2 p, float radius, bool damages, bool emp, bool hitEntities,
                         bool skipPhysicsIgnore);
    void (*bubbles)(int32_t column, float x, float y, float angle, float speed, int32_t layerMode, bool fadeIn);
    void (*debrisPiece)(int32_t column, float x, float y, int32_t kind);
    void (*puff)(int32_t column, float x, float y, float size, float alpha, int32_t lifetime, bool back);
    void (*glitter)(int32_t column, float x, float y, float spread, float r, float g, float b);
    void (*sparkleGlow)(int32_t column, float x, float y, float size, float r, float g, float b);
};

extern FxGeneratorTable fxGenerators;
// The generators themselves: copying them back undoes a test's recorders.
extern const FxGeneratorTable fxRealGenerators;

PLIXO_GAME_END
