// Effect definitions, effects of entities and the HUD.
#pragma once

#include <cstdint>

#include "game/entity.h"
#include "platform/gl/gl.h"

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
void FX_ScreenDistortion(const Entity& viewEntity, int32_t view, bool rings, bool swirl, uint32_t time);
// The use prompt of a player (0 or 1) in a view, and the message boxes
// over the view's player; false when none shows.
void G_DrawUsePrompt(uint8_t player, int32_t view);
bool GL_DrawMessageBox(const Entity& player);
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
// Dust of a hard landing at the feet.
void FX_LandingDust(int32_t column, float x, float y, int32_t strength, int32_t linedef);
// Splash drops on the surface of a liquid trigger at x.
void FX_LiquidSplash(float x, int32_t trigger, bool ripple);
// The cough of an entity leaving a gas cloud.
Entity FX_GasCough(Entity e);
// A light screen shake.
void FX_ShakeLight(float amount);
// The use prompt of a player, asked for every frame: a box in world units
// and its target id, or a trigger the player may use.
void G_SetUsePrompt(int32_t player, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t id);
void G_SetUsePromptTrigger(int32_t player, int32_t trigger);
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
// Level message `message` as a message box: slot 0 over player 0 or 1,
// slot 1 at (x, y); speaker is the definition of the portrait (-1 none);
// a plain message has no box. False when not shown (the same text still
// showing in the slot).
bool G_ShowLevelMessage(int32_t message, float x, float y, int32_t speaker, uint8_t slot, uint8_t player,
                        uint8_t plain);
// A one-line speech bubble over player 0 or 1.
bool G_ShowMessage(int32_t player, const char* text);

// Blood and gibs at a hit body, sprayed toward smaller x when towardLeft.
void FX_BloodBurst(int32_t visColumn, float x, float y, bool towardLeft);
// A teleport flash at a point.
void FX_Teleport(float x, float y, bool incoming, float scale, float value);

// Impact of a shot on a surface kind 0..5.
void FX_SurfaceImpact(int32_t column, float x, float y, float angle, int32_t surface, bool flipped);
// A short shot beam (tracer bullets).
void FX_ShotBeam(Vec2 from, float toX, float toY, float angle, int32_t surface);
void FX_BulletTracer(Vec2 from, Vec2 to, float r, float g, float b, float size, int32_t duration);
void FX_MuzzleFlash(int32_t column, Vec2 muzzle, float angle, bool flipped, bool secondGun, float value);
void FX_EjectShells(int32_t column, Vec2 port, float angle, int32_t count, int32_t rateKind, bool secondGun,
                    bool below);
void FX_MuzzleSmoke(int32_t column, Vec2 muzzle, float angle, const EntityLight& light, bool flipped);
// Shows a player's weapon display on the HUD for two seconds.
void G_ShowWeaponDisplay(int32_t player);
// Effect core: textures, tables, particles, explosions, beams and the
// EFFECT dispatch
// ---------------------------------------------------------------------------

#define FX_NUM_TEXTURES 35
#define FX_PARTICLE_LAYERS 3
#define FX_MAX_PARTICLES 1024
#define FX_MAX_EXPLOSIONS 64
#define FX_MAX_BEAMS 64
#define FX_EFFECT_TYPES 27
#define FX_WORD_LENGTH 32  // EFFECT words: 31 characters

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
// A random 0 or 1.
int32_t FX_RandomBit();

void FX_AddScreenFlash(float amount);
void FX_Shake(float amount);

// Particles.
void FX_SpawnParticle(Particle* p, int32_t layer, float alpha, bool fadeIn);
void FX_RemoveParticle(int32_t index, int32_t layer);
Particle FX_UpdateParticle(Particle p);
void FX_SpinParticle(Particle* p, float dt);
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

// ---------------------------------------------------------------------------
// Effect generators the dispatch calls
// ---------------------------------------------------------------------------

void FX_Explosion(int32_t column, float x, float y, float size);
void FX_ExplosionPlasma(int32_t column, float x, float y, float r, float g, float b, float size, bool plasma,
                        bool smoke, bool full);
void FX_LiquidBurst(int32_t column, float x, float y, float size, int32_t liquid);
void FX_BulletImpact(int32_t column, float x, float y, float angle, bool mirrored, int32_t material,
                     bool damage);
void FX_ShieldImpact(int32_t column, float x, float y, float angle, bool mirrored);
void FX_Impact(int32_t column, float x, float y, float angle, bool mirrored, const Entity& e);
Particle FX_GoreParticle(Particle* p, float x, float y, int32_t lift, int32_t index, bool explosive);
void FX_BloodSplash(int32_t column, float x, float y, bool reduced);
void FX_DebrisConcrete(int32_t column, float x, float y, float scale, bool smoke, bool explosive);
void FX_DebrisMetal(int32_t column, float x, float y, float scale, bool smoke, bool explosive);
void FX_DebrisGlass(int32_t column, float x, float y, float scale, bool drop, bool explosive);
void FX_DebrisPiece(int32_t column, float x, float y, int32_t kind);
void FX_Paper(int32_t column, float x, float y, float scale);
void FX_Leaves(int32_t column, float x, float y, float scale);
void FX_Smoke(int32_t column, float x, float y, float size);
void FX_Puff(int32_t column, float x, float y, float size, float alpha, int32_t lifetime, bool back);
void FX_Flash(float x, float y, float size);
void FX_Sparks(int32_t column, float x, float y, int32_t layer, bool silent, bool downward);
void FX_Glitter(int32_t column, float x, float y, float spread, float r, float g, float b);
void FX_Teleport(float x, float y, bool in, float size, float flash);
void FX_AddRipple(float x, float strength, int32_t trigger);
void FX_Bubbles(int32_t column, float x, float y, float angle, float speed, int32_t layerMode, bool fadeIn);
void FX_Liquid(int32_t column, float x, float y, float angle, int32_t strength, int32_t liquid);

// Effects entity drawing adds
// The teleport glow of an appearing entity, the pulse of an FX_360
// entity, the ring around an entity and the charge light at a muzzle.
void FX_TeleportGlow(const Entity& e);
void FX_EntityPulse(const Entity& e);
void FX_DrawEntityRing(const Entity& e, float alpha);
void FX_MuzzleLight(Vec2 point, float charge, const EntityLight* lights, float alpha);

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
void FX_TrailPuff(const Entity& e);
void FX_GrassBlade(const Entity& e);
void FX_ColourSparks(Vec2 point, float size, float r, float g, float b);
void FX_GlowLight(const Entity& e, Vec2 point);
void FX_ExhaustSparks(Vec2 point, float angle);
void FX_GroundDust(int32_t column, float x, float y, int32_t range, int32_t alpha, float width, uint8_t hovering);
void FX_EntityRipple(int32_t column, float x, float y, float strength);
void FX_Drips(const Entity& e);

// Bubbles (water) or smoke (gas) from a turning fan into the trigger around it.
void FX_TriggerPuff(int32_t trigger, int32_t medium);
