// Effects tied to entities and breakable triggers: the destruction laid
// along a trigger with its sounds and shakes, floor dust and landings, the
// light at a charging muzzle, pulse and shockwave rings, coughs and breath,
// and fan puffs.
#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/effects/fx_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class EntityEffectsTest : public EffectsTest {
protected:
    // A trigger object with its own box lines, as the map build gives a
    // brick: top, right, bottom (the third), left.
    static int32_t AddBrick(int32_t type, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax) {
        int32_t t = AddBox(type, xMin, yMin, xMax, yMax);
        int32_t o = mapTriggers[t].object;
        mapTriggerObjects[o].firstLinedef = numMapLinedefs;
        const float x0 = (float)xMin, x1 = (float)xMax, y0 = (float)yMin, y1 = (float)yMax;
        const float lines[4][4] = {{x0, y1, x1, y1}, {x1, y1, x1, y0}, {x1, y0, x0, y0}, {x0, y0, x0, y1}};
        for (const auto& l : lines) {
            int32_t k = numMapLinedefs++;
            Map_MakeLinedef(&mapLinedefs[k], l[0], l[1], l[2], l[3], true);
            mapLinedefObjects[k] = o;
        }
        return t;
    }

    // A level floor line at y from x1 to x2.
    static int32_t AddFloor(float x1, float x2, float y, int32_t style) {
        return AddFloorLine(x1, y, x2, y, style);
    }

    static int32_t CountPlayed(int32_t sample) {
        int32_t n = 0;
        for (int32_t s : PlayedSamples()) {
            n += s == sample ? 1 : 0;
        }
        return n;
    }
};

TEST_F(EntityEffectsTest, ABreakingTriggerSpreadsItsSpotsAndSoundsByHowItBreaks) {
    StartWorldSounds();
    // A brick2 dropping: a shake, no fall sound, smoke every 64 units at
    // the height of its object's third line.
    int32_t falling = AddBrick(TRIGGER_BRICK2, -64, 40, 64, 72);
    mapTriggers[falling].extra = 1;
    FX_BreakTrigger(falling, true, false);
    EXPECT_FLOAT_EQ(fxShakeSlow, 1.0f);
    EXPECT_EQ(CountPlayed(SND_WORLD_FALL), 0);
    EXPECT_TRUE(PlayedSamples().empty());
    // 128 wide: two clouds of twelve puffs, at -32 and 32 on the bottom.
    std::vector<Spawned> puffs = Spawns();
    ASSERT_EQ(puffs.size(), 24u);
    EXPECT_EQ(numFxExplosions, 0);
    // Any other dropping object plays its fall.
    FX_ClearParticles();
    FX_BreakTrigger(falling, true, true);
    EXPECT_EQ(CountPlayed(SND_WORLD_FALL), 1);
    Snd_StopAll(false);
    // Broken in place, concrete (last number 1) blows up in spots and
    // rubble, with its crash.
    FX_ClearParticles();
    FX_BreakTrigger(falling, false, true);
    EXPECT_EQ(CountPlayed(SND_WORLD_EXPLOSION_CONCRETE), 1);
    EXPECT_EQ(numFxExplosions, 2);
    EXPECT_EQ(CountKind(FX_TEX_RUBBLE), 2 * 36);
    ASSERT_EQ(numFxExplosions, 2);
    EXPECT_FLOAT_EQ(fxExplosions[0].x, -32.0f);
    EXPECT_FLOAT_EQ(fxExplosions[1].x, 32.0f);
    EXPECT_FLOAT_EQ(fxExplosions[0].y, 56.0f);
    Snd_StopAll(false);
    // Any other material only smokes, in silence.
    FX_ClearParticles();
    mapTriggers[falling].extra = 2;
    FX_BreakTrigger(falling, false, true);
    EXPECT_TRUE(PlayedSamples().empty());
    EXPECT_EQ(numFxExplosions, 0);
    EXPECT_EQ(CountKind(FX_TEX_SMOKE1), 24);
}

TEST_F(EntityEffectsTest, ATriggerWithoutItsLinesBreaksAtTheBottomOfItsBox) {
    struct Case {
        int32_t width;
        int32_t spots;
    } cases[] = {{64, 1}, {96, 1}, {128, 2}, {256, 4}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        FX_ClearParticles();
        // No object at all, then an object that owns no third line.
        int32_t bare = AddBox(TRIGGER_BRICK, 0, 40, c.width, 100);
        mapTriggers[bare].object = -1;
        mapTriggers[bare].extra = 2;
        FX_BreakTrigger(bare, true, false);
        int32_t lineless = AddBox(TRIGGER_BRICK, 0, 40, c.width, 100);
        mapTriggers[lineless].extra = 2;
        FX_BreakTrigger(lineless, true, false);
        std::vector<Spawned> puffs = Spawns();
        ASSERT_EQ((int32_t)puffs.size(), 2 * 12 * c.spots);
        for (const Spawned& s : puffs) {
            // Within a cloud's reach of the box's bottom.
            EXPECT_NEAR(s.p.y, 40.0f, 64.0f);
        }
    }
    FX_BreakTrigger(-1, true, true);
    FX_BreakTrigger(numMapTriggers, true, true);
}

TEST_F(EntityEffectsTest, HoveringThingsRaiseDustOnlyFromAFloorWithinReach) {
    int32_t solid = numFloorStyles++;
    floorStyles[solid] = {};
    int32_t glass = numFloorStyles++;
    floorStyles[glass] = {};
    floorStyles[glass].passThrough = 1;
    AddFloor(-100.0f, 100.0f, 0.0f, solid);
    // 300 units up: a body of 50 reaches 200, one of 120 reaches 360.
    FX_GroundDust(0, 0.0f, 300.0f, 100, 50, 50.0f, false);
    EXPECT_TRUE(Spawns().empty());
    FX_GroundDust(0, 0.0f, 300.0f, 100, 50, 120.0f, false);
    std::vector<Spawned> dust = Spawns();
    ASSERT_EQ(dust.size(), 1u);
    EXPECT_FLOAT_EQ(dust[0].p.y, 1.0f);
    EXPECT_FLOAT_EQ(dust[0].p.baseAlpha, 0.5f);
    EXPECT_TRUE(dust[0].p.fadeIn);
    // Sideways: two more puffs going opposite ways.
    FX_ClearParticles();
    FX_GroundDust(0, 0.0f, 100.0f, 100, 100, 10.0f, true);
    dust = Spawns();
    ASSERT_EQ(dust.size(), 3u);
    float sideways = 0.0f;
    for (const Spawned& s : dust) {
        sideways += s.p.baseSize == 0.7f ? s.p.vx : 0.0f;
    }
    EXPECT_FLOAT_EQ(sideways, 0.0f);
    // A closer floor that shots pass through raises none: the solid one
    // below still does.
    FX_ClearParticles();
    AddFloor(-100.0f, 100.0f, 80.0f, glass);
    FX_GroundDust(0, 0.0f, 100.0f, 100, 100, 10.0f, false);
    dust = Spawns();
    ASSERT_EQ(dust.size(), 1u);
    EXPECT_FLOAT_EQ(dust[0].p.y, 1.0f);
    // Nor does a force wall's line.
    FX_ClearParticles();
    int32_t wall = AddBox(TRIGGER_FORCEWALL, -100, 90, 100, 95);
    int32_t line = AddFloor(-100.0f, 100.0f, 95.0f, solid);
    mapLinedefObjects[line] = mapTriggers[wall].object;
    FX_GroundDust(0, 0.0f, 100.0f, 100, 100, 10.0f, false);
    EXPECT_TRUE(Spawns().empty());
}

TEST_F(EntityEffectsTest, HardLandingsShakeAndThrowWhatTheFloorIsMadeOf) {
    int32_t concrete = numFloorStyles++;
    floorStyles[concrete] = {};
    floorStyles[concrete].floorMaterial = 0;
    int32_t metal = numFloorStyles++;
    floorStyles[metal] = {};
    floorStyles[metal].floorMaterial = 1;
    int32_t street = AddFloor(-100.0f, 100.0f, 0.0f, concrete);
    int32_t ledge = AddFloor(-100.0f, 100.0f, 0.0f, metal);
    FX_LandingDust(0, 0.0f, 0.0f, 1, street);
    EXPECT_FLOAT_EQ(fxShakeSlow, 1.0f);
    EXPECT_EQ(CountKind(FX_TEX_RUBBLE), 36);
    EXPECT_EQ(CountKind(FX_TEX_SMOKE1), 12);
    FX_ClearParticles();
    FX_LandingDust(0, 0.0f, 0.0f, 2, ledge);
    EXPECT_EQ(CountKind(FX_TEX_RUBBLE), 0);
    EXPECT_EQ(CountKind(FX_TEX_SMOKE1), 12);
    // A line index the level cannot hold counts as no floor style.
    FX_ClearParticles();
    FX_LandingDust(0, 0.0f, 0.0f, 1, 99999);
    EXPECT_EQ(CountKind(FX_TEX_SMOKE1), 12);
    // Soft landings only puff.
    FX_ClearParticles();
    FX_LandingDust(0, 0.0f, 0.0f, 0, street);
    EXPECT_EQ(Spawns().size(), 2u);
    EXPECT_EQ(fxShakeSlow, 0.0f);
}

TEST_F(EntityEffectsTest, AChargingMuzzleGrowsItsLightOverTheCharge) {
    EntityLight light = {1.0f, 0.5f, 0.0f, 1.0f, 1.0f, 0, 0};
    fxFlicker = 1.0f;
    // At the start of a charge the light has no size and nothing is added.
    FX_MuzzleLight({0.0f, 0.0f}, 0.0f, 500, light, 0.8f);
    EXPECT_EQ(numFxLights, 0);
    EXPECT_EQ(numFxFlashes, 0);
    FX_MuzzleLight({0.0f, 0.0f}, 250.0f, 500, light, 0.8f);
    ASSERT_EQ(numFxLights, 1);
    EXPECT_NEAR(fxLights[0].size, 0.165f, 1e-5f);
    ASSERT_EQ(numFxFlashes, 1);
    // A charge of no length shows the light at full size.
    FX_MuzzleLight({0.0f, 0.0f}, 0.0f, 0, light, 0.8f);
    ASSERT_EQ(numFxLights, 2);
    EXPECT_NEAR(fxLights[1].size, 0.33f, 1e-5f);
    EXPECT_TRUE(std::isfinite(fxFlashes[1].scale));
}

TEST_F(EntityEffectsTest, PulseRingsStartThreeSecondsApartAndNeedAPeriod) {
    int32_t def = AddEffectDefinition("orb", 16, 16);
    Entity e = entityTemplates[def];
    e.lights[0] = {0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0, 0};
    e.timers[TIMER_FIRST] = gameClocks[CLOCK_WORLD] - 100;
    // Period 1200 ms: ring 0 at once, ring 1 after 3000 ms.
    entityDefs[def].powerupSize = 20;
    FX_EntityPulse(e);
    EXPECT_EQ(numFxFlashes, 1);
    EXPECT_NEAR(fxFlashes[0].alpha, std::pow(1.0f - 100.0f / 1200.0f, 2.0f), 1e-4f);
    numFxFlashes = 0;
    e.timers[TIMER_FIRST] = gameClocks[CLOCK_WORLD] - 3100;
    FX_EntityPulse(e);
    EXPECT_EQ(numFxFlashes, 2);
    numFxFlashes = 0;
    // No period: no rings, and nothing divided by it.
    entityDefs[def].powerupSize = 0;
    FX_EntityPulse(e);
    EXPECT_EQ(numFxFlashes, 0);
    // A temporary missile's rings fade with its life; without a life to
    // measure they are gone.
    entityDefs[def].powerupSize = 20;
    e.timers[TIMER_TEMPMISSILE] = gameClocks[CLOCK_WORLD] + 500;
    entityDefs[def].values[DV_TEMPMISSILE] = 1000;
    FX_EntityPulse(e);
    ASSERT_GE(numFxFlashes, 1);
    EXPECT_NEAR(fxFlashes[0].alpha, 0.5f, 1e-4f);
    numFxFlashes = 0;
    entityDefs[def].values[DV_TEMPMISSILE] = 0;
    FX_EntityPulse(e);
    EXPECT_EQ(numFxFlashes, 0);
}

TEST_F(EntityEffectsTest, TheShockwaveRingFadesInAfterItsStartAndOutAfterItsEnd) {
    int32_t def = AddEffectDefinition("ringed", 16, 64);
    entityDefs[def].clockIndex = 1;
    gameClocks[CLOCK_WORLD] = 100000;
    struct Case {
        int32_t sinceStart, untilEnd;
        double alpha;
    };
    // Alpha 0.5 given, times 0.7, times the lesser of the two ramps.
    const Case cases[] = {
        {50, 400, 0.35 * 0.5},   // halfway into its 100 ms fade-in
        {200, 400, 0.35},        // fully in
        {300, -150, 0.35 * 0.4}, // 150 ms after its end
        {0, 450, 0.0},           // the moment it starts: not yet seen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sinceStart << " " << c.untilEnd);
        Entity e = entityTemplates[def];
        e.timers[TIMER_RING_START] = gameClocks[CLOCK_WORLD] - (uint32_t)c.sinceStart;
        e.timers[TIMER_RING] = gameClocks[CLOCK_WORLD] + (uint32_t)c.untilEnd;
        DrawRecorder::Clear();
        FX_DrawEntityRing(e, 0.5f);
        double ring = 0.0;
        for (const DrawCall& strip : StripsOf(FX_TEX_SHOCKWAVE)) {
            for (size_t v = 0; v + 8 <= strip.args.size() - 2; v += 8) {
                ring = std::fmax(ring, strip.args[2 + v + 7]);
            }
        }
        EXPECT_NEAR(ring, c.alpha, 1e-4);
    }
}

TEST_F(EntityEffectsTest, LeavingGasCoughsAndBreathesOutOfTheMouth) {
    int32_t def = AddEffectDefinition("breather", 16, 32);
    Entity e = entityTemplates[def];
    e.breathFlag = 1;
    // Without FX_BREATHE nothing changes.
    Entity same = FX_Cough(e);
    EXPECT_EQ(same.breathFlag, 1);
    EXPECT_EQ(same.timers[TIMER_BREATH], e.timers[TIMER_BREATH]);
    entityDefs[def].flags[DF_FX_BREATHE] = 1;
    Entity coughed = FX_Cough(e);
    EXPECT_EQ(coughed.breathFlag, 0);
    EXPECT_EQ(coughed.timers[TIMER_BREATH], gameClocks[CLOCK_WORLD] + 700);
    // With the breath flag set no smoke comes out above water; under water
    // a bubble does.
    FX_TrailPuff(e);
    EXPECT_TRUE(Spawns().empty());
    FX_TrailPuff(coughed);
    ASSERT_EQ(Spawns().size(), 1u);
    EXPECT_EQ(Spawns()[0].p.kind, FX_TEX_SMOKE1);
    EXPECT_FLOAT_EQ(Spawns()[0].p.baseAlpha, 0.35f);
    FX_ClearParticles();
    themes[0].environment = ENV_UNDERWATER;
    FX_TrailPuff(e);
    ASSERT_EQ(Spawns().size(), 1u);
    EXPECT_EQ(Spawns()[0].p.kind, FX_TEX_BUBBLE);
}

TEST_F(EntityEffectsTest, AFanPuffsAtMostEveryTenthOfASecond) {
    int32_t fan = AddBox(TRIGGER_FAN, -32, 0, 32, 64);
    int32_t gas = AddBox(TRIGGER_GAS, -200, -100, 200, 200);
    mapTriggers[gas].state = TRIGGER_STATE_ON;
    FX_TriggerPuff(fan, gas);
    FX_TriggerPuff(fan, gas);
    ASSERT_EQ(Spawns().size(), 1u);
    EXPECT_EQ(Spawns()[0].p.kind, FX_TEX_SMOKE1);
    EXPECT_EQ(Spawns()[0].layer, 0);
    Advance(100);
    FX_TriggerPuff(fan, gas);
    EXPECT_EQ(Spawns().size(), 2u);
    // A gas that is off and faded stirs nothing.
    Advance(100);
    mapTriggers[gas].state = TRIGGER_STATE_OFF;
    FX_TriggerPuff(fan, gas);
    EXPECT_EQ(Spawns().size(), 2u);
    // In water the fan puffs bubbles.
    FX_ClearParticles();
    int32_t pool = AddWater(-200, -100, 200, 200);
    FX_TriggerPuff(fan, pool);
    ASSERT_FALSE(Spawns().empty());
    for (const Spawned& s : Spawns()) {
        EXPECT_EQ(s.p.kind, FX_TEX_BUBBLE);
    }
    FX_TriggerPuff(fan, -1);
    FX_TriggerPuff(-1, pool);
}

TEST_F(EntityEffectsTest, ThinEntitiesGlowAndShedWithoutAnEmptyRange) {
    Entity e = entityTemplates[plainDef];
    for (float w : {0.3f, 0.5f, 0.9f}) {
        e.width = e.height = w;
        FX_GlowLight(e, {0.0f, 0.0f});
        FX_GrassBlade(e, 0.0f, 0.0f);
    }
    EXPECT_EQ(numFxExplosions, 3);
    EXPECT_EQ(Spawns().size(), 3u);
    // No size: nothing at all.
    e.width = e.height = 0.0f;
    FX_GlowLight(e, {0.0f, 0.0f});
    FX_GrassBlade(e, 0.0f, 0.0f);
    EXPECT_EQ(numFxExplosions, 3);
    EXPECT_EQ(Spawns().size(), 3u);
}

TEST_F(EntityEffectsTest, AnAppearingEntityGlowsUpAsItsFlashShrinks) {
    Entity e = entityTemplates[plainDef];
    e.width = 32.0f;
    e.timers[TIMER_APPEAR] = gameClocks[CLOCK_WORLD] + 250;
    FX_TeleportGlow(e);
    ASSERT_EQ(numFxLights, 1);
    ASSERT_EQ(numFxFlashes, 1);
    EXPECT_NEAR(fxLights[0].intensity, 0.45f, 1e-4f);
    EXPECT_EQ(fxFlashes[0].kind, 2);
    // Once the time has passed the glow is over.
    numFxLights = numFxFlashes = 0;
    e.timers[TIMER_APPEAR] = gameClocks[CLOCK_WORLD] - 10;
    FX_TeleportGlow(e);
    EXPECT_EQ(numFxLights, 0);
    EXPECT_EQ(numFxFlashes, 0);
}

}  // namespace
