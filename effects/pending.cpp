// Placeholders for effect and HUD functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "effects/effects.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

// The distortion is not built yet: the frame calls it, and it draws
// nothing.
void FX_ScreenDistortion(const Entity&, int32_t, bool, bool, uint32_t) {}

// --- Called by the tick and the movement step -----------------------------

void FX_LandingDust(int32_t, float, float, int32_t, int32_t) {}
void FX_LiquidSplash(float, int32_t, bool) {}
// Leaving gas: no cough yet.
Entity FX_GasCough(Entity e) {
    return e;
}

// --- Called by the trigger code -------------------------------------------
// The effects of breaking, blowing and switching things show nothing yet.

void FX_BreakTrigger(int32_t, bool, bool) {}
void FX_BeamSparks(int32_t, float, float, float, float, float, float, float, float, uint8_t, int32_t) {}

// --- Called by damage, death and teleport ----------------------------------

void FX_BloodBurst(int32_t, float, float, bool) {}

// --- Called by the weapons ----------------------------------------------------
// No shot, muzzle, casing or blood effects yet.
void FX_ShotBeam(Vec2, float, float, float, int32_t) {}
void FX_BulletTracer(Vec2, Vec2, float, float, float, float, int32_t) {}
void FX_MuzzleFlash(int32_t, Vec2, float, bool, bool, float) {}
void FX_EjectShells(int32_t, Vec2, float, int32_t, int32_t, bool, bool) {}
void FX_MuzzleSmoke(int32_t, Vec2, float, const EntityLight&, bool) {}

// --- Effect generators the EFFECT dispatch calls ----------------------------
// Until the generators are built most of them make nothing; a few make the
// least that shows where an effect happened.

namespace {

// One growing sprite at the point, for the stand-ins below.
Explosion GrowingSprite(float x, float y, float size, uint32_t endTime) {
    Explosion blast = {};
    blast.x = x;
    blast.y = y;
    blast.size = size;
    blast.endTime = endTime;
    blast.grow = 1;
    return blast;
}

}  // namespace

// A blast: one growing fire sprite with its ring.
void FX_Explosion(int32_t, float x, float y, float size) {
    Explosion blast = GrowingSprite(x, y, size, 500);
    blast.flash = 1;
    FX_AddExplosion(blast, false, 1);
}
// A plasma blast: one growing cyan sprite with its ring.
void FX_ExplosionPlasma(int32_t, float x, float y, float, float, float, float size, bool, bool, bool) {
    FX_AddExplosion(GrowingSprite(x, y, size, 500), true, 1);
}
void FX_LiquidBurst(int32_t, float, float, float, int32_t) {}
void FX_BulletImpact(int32_t, float, float, float, bool, int32_t, bool) {}
void FX_ShieldImpact(int32_t, float, float, float, bool) {}
void FX_Impact(int32_t, float, float, float, bool, const Entity&) {}
// A gib thrown up and away from the point.
Particle FX_GoreParticle(Particle* p, float x, float y, int32_t lift, int32_t, bool) {
    p->x = x;
    p->y = y;
    p->vx = (float)(FX_Random(41) - 20) * 0.1f;
    p->vy = (float)lift * 0.5f + (float)FX_Random(20) * 0.1f;
    G_SetColor(p->colour, 0.6f, 0.0f, 0.0f);
    return *p;
}
void FX_BloodSplash(int32_t, float, float, bool) {}
void FX_DebrisConcrete(int32_t, float, float, float, bool, bool) {}
void FX_DebrisMetal(int32_t, float, float, float, bool, bool) {}
void FX_DebrisGlass(int32_t, float, float, float, bool, bool) {}
void FX_DebrisPiece(int32_t, float, float, int32_t) {}
void FX_Paper(int32_t, float, float, float) {}
void FX_Leaves(int32_t, float, float, float) {}
void FX_Smoke(int32_t, float, float, float) {}
void FX_Puff(int32_t, float, float, float, float, int32_t, bool) {}
void FX_Flash(float, float, float) {}
// Sparks: a few streaks flying up from the point.
void FX_Sparks(int32_t, float x, float y, int32_t layer, bool, bool) {
    for (int32_t i = 0; i < 3; i++) {
        Particle spark = FX_EmptyParticle();
        spark.kind = FX_KIND_STREAK;
        spark.x = x;
        spark.y = y;
        spark.rotation = (float)(60 + FX_Random(60));
        spark.vx = (float)(FX_Random(21) - 10) * 0.1f;
        spark.vy = 2.0f;
        spark.baseSize = 0.5f;
        spark.endTime = 400;
        G_SetColor(spark.colour, 1.0f, 0.8f, 0.3f);
        FX_SpawnParticle(&spark, layer, 1.0f, false);
    }
}
void FX_Glitter(int32_t, float, float, float, float, float, float) {}
// A teleport: one growing teleport sprite.
void FX_Teleport(float x, float y, bool, float size, float) {
    Explosion flash = GrowingSprite(x, y, size, 600);
    flash.tinted = 1;
    G_SetColor(flash.colour, 0.5f, 0.7f, 1.0f);
    FX_AddExplosion(flash, false, 0);
}
void FX_AddRipple(float, float, int32_t) {}
void FX_Bubbles(int32_t, float, float, float, float, int32_t, bool) {}
void FX_Liquid(int32_t, float, float, float, int32_t, int32_t) {}
// --- Called by entity drawing ----------------------------------------------

// Teleport glows, entity pulses and rings and muzzle charge lights come with
// their generators: until then entities are drawn without them.
void FX_TeleportGlow(const Entity&) {}
void FX_EntityPulse(const Entity&) {}
void FX_DrawEntityRing(const Entity&, float) {}
void FX_MuzzleLight(Vec2, float, const EntityLight*, float) {}

// --- Called by the status tick, the trigger contact and the constant --------
// --- effects -----------------------------------------------------------------
// The weather, gas, odor, drip, spray, trail and jet generators make
// nothing yet.
void FX_RainSplashes() {}
void FX_GasTrigger(int32_t) {}
void FX_OdorTrigger(int32_t) {}
void FX_EdgeDrips(int32_t) {}
void FX_WaterfallSpray(int32_t) {}
void FX_SmokeTrail(int32_t, float, float, float, int32_t, float, float, int32_t, uint8_t) {}
void FX_TrailPuff(const Entity&) {}
void FX_GrassBlade(const Entity&) {}
void FX_ColourSparks(Vec2, float, float, float, float) {}
void FX_GlowLight(const Entity&, Vec2) {}
void FX_ExhaustSparks(Vec2, float) {}
void FX_GroundDust(int32_t, float, float, int32_t, int32_t, float, uint8_t) {}
void FX_EntityRipple(int32_t, float, float, float) {}
void FX_Drips(const Entity&) {}

// --- Called by the trigger-object drawers ----------------------------------

// Bubbles and smoke stirred by a fan come with the puff generators.
void FX_TriggerPuff(int32_t, int32_t) {}
