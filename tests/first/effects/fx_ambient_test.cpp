// The first game's ambient, entity and trigger emitters: puffs, dust,
// wheel puffs, drips, pulses and breakage, and every emitter fed hostile
// sizes from a level file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/player.h"
#include "tests/first/effects/fx_fixture.h"

namespace {

class FirstAmbientEmitterTest : public FirstEmitterTest {
protected:
    // A floor line from (x1, y) to (x2, y), listed in the current block;
    // owned by a trigger object of the type when type is 0 or more.
    static int32_t Floor(float x1, float x2, float y, int32_t type = -1) {
        int32_t l = numMapLinedefs++;
        mapLinedefs[l] = {};
        mapLinedefs[l].x1 = x1;
        mapLinedefs[l].x2 = x2;
        mapLinedefs[l].y1 = y;
        mapLinedefs[l].y2 = y;
        mapLinedefObjects[l] = -1;
        // An owned line is tied up through two tables: the line names an object, and the object
        // names both the line and the trigger. The trigger's own object field stays -1, so the
        // owner can be found from the line but not the other way round.
        if (type >= 0) {
            int32_t t = numMapTriggers++;
            mapTriggers[t] = {};
            mapTriggers[t].type = type;
            mapTriggers[t].object = -1;
            int32_t o = numMapTriggerObjects++;
            mapTriggerObjects[o] = {l, t, OBJECT_ON};
            mapLinedefObjects[l] = o;
        }
        mapVisCurrent.linedefs[mapVisCurrent.numLinedefs++] = l;
        return l;
    }

    void SetUp() override {
        FirstEmitterTest::SetUp();
        // The visible list holds indices into the line table, so both are emptied together. An old
        // entry would otherwise name a line that a later Floor call fills with something else.
        numMapLinedefs = 0;
        numMapTriggerObjects = 0;
        mapVisCurrent.numLinedefs = 0;
    }

    // Takes the low corner and a size, and fills in the sides and the centre that follow from
    // them. The reference points into the table, so it names another trigger once the count is
    // reset and the slot used again.
    static Trigger& Box(int32_t type, int32_t xMin, int32_t yMin, int32_t width, int32_t height) {
        int32_t k = numMapTriggers++;
        Trigger& t = mapTriggers[k];
        t = {};
        t.type = type;
        t.object = -1;
        t.xMin = xMin;
        t.yMin = yMin;
        t.width = width;
        t.height = height;
        // The sum is made in 64 bits and cut at the top: 300 + INT32_MAX would overflow an int32_t
        // and becomes INT32_MAX. From a start of 0 or more, a negative size cannot pass the lower
        // end: 300 + INT32_MIN still fits.
        t.xMax = (int32_t)std::min<int64_t>((int64_t)xMin + width, INT32_MAX);
        t.yMax = (int32_t)std::min<int64_t>((int64_t)yMin + height, INT32_MAX);
        // Both parts turn into floats before they are added, so a huge size cannot overflow here
        // either.
        t.centerX = (float)xMin + (float)width / 2.0f;
        t.centerY = (float)yMin + (float)height / 2.0f;
        return t;
    }
};

TEST_F(FirstAmbientEmitterTest, ANegativeLifetimeGivesOneFadingPuffInAirAndOnlyTheSmallBubbleInWater) {
    // The sign of the lifetime is a switch and its size the time: -800 gives a single puff that
    // lasts 800 ms and fades in.
    FX_Puff(-1, 400.0f, 300.0f, 1.5f, 1.0f, -800, false);
    ASSERT_EQ(numFxParticles[1], 1);
    const Particle& puff = fxParticles[1][0];
    EXPECT_EQ(puff.kind, FX_TEX_SMOKE);
    EXPECT_EQ(puff.duration, 800u);
    EXPECT_TRUE(puff.fadeIn);
    EXPECT_FLOAT_EQ(puff.baseSize, 1.5f);

    FX_ClearParticles();
    // A lifetime of 0 stands for the default of 500 ms, without the fade in.
    FX_Puff(-1, 400.0f, 300.0f, 1.0f, 1.0f, 0, true);
    ASSERT_EQ(numFxParticles[0], 1);
    EXPECT_EQ(fxParticles[0][0].duration, 500u);
    EXPECT_FALSE(fxParticles[0][0].fadeIn);

    // The water covers the emitting point, so the same call as the first now makes a bubble in
    // place of smoke.
    Water(0, 0, 800, 600);
    FX_ClearParticles();
    FX_Puff(-1, 400.0f, 300.0f, 1.5f, 1.0f, -800, false);
    ASSERT_EQ(Total(), 1);
    EXPECT_EQ(Count(FX_TEX_BUBBLE), 1);
    EXPECT_FLOAT_EQ(fxParticles[2][0].baseSize, 0.5f);
    FX_ClearParticles();
    // A positive lifetime gives two bubbles; the negative one above left just the small one.
    FX_Puff(-1, 400.0f, 300.0f, 1.5f, 1.0f, 600, false);
    EXPECT_EQ(Count(FX_TEX_BUBBLE), 2);
}

TEST_F(FirstAmbientEmitterTest, GroundDustOverAForceWallRaisesNothingEvenWithAFloorBelowIt) {
    Floor(0.0f, 800.0f, 200.0f);
    // The floor is 100 units below the point, within the range of 150, so it raises dust.
    FX_GroundDust(-1, 400.0f, 300.0f, 150, 100, 0.0f, false);
    EXPECT_EQ(Count(FX_TEX_SMOKE), 3);
    for (int32_t layer = 0; layer < 2; layer++) {
        for (int32_t i = 0; i < numFxParticles[layer]; i++) {
            // Raised at the line, 6 x 1.5 units over it.
            EXPECT_FLOAT_EQ(fxParticles[layer][i].y, 201.0f + 9.0f);
        }
    }
    FX_ClearParticles();
    // The force wall is 40 units below the point and the plain floor 100, both in range. The
    // nearer line settles it: the search ends at the force wall and does not go on to the floor.
    Floor(0.0f, 800.0f, 260.0f, TRIGGER_FORCEWALL);
    FX_GroundDust(-1, 400.0f, 300.0f, 150, 100, 0.0f, false);
    EXPECT_EQ(Total(), 0);
    // Out of range, or a range below 50: nothing.
    FX_GroundDust(-1, 400.0f, 500.0f, 150, 100, 0.0f, false);
    // From y 230 the floor at 200 is 30 units down, within even a range of 49. So it is the lower
    // limit of 50 on the range that stops the dust here.
    FX_GroundDust(-1, 400.0f, 230.0f, 49, 100, 0.0f, false);
    EXPECT_EQ(Total(), 0);
}

TEST_F(FirstAmbientEmitterTest, AFanTurningEveryFrameBlowsAtMostTenPuffsASecond) {
    Trigger& fan = Box(TRIGGER_FAN, 300, 200, 64, 64);
    Box(TRIGGER_GAS, 0, 0, 32, 32).state = TRIGGER_STATE_ON;
    (void)fan;
    int32_t puffs = 0;
    // A hundred frames of 10 ms make one second. No particle is updated in between, so the growth
    // of Total in a frame is what that call added.
    for (int32_t frame = 0; frame < 100; frame++) {
        int32_t before = Total();
        FX_TriggerPuff(0, 1);
        puffs += Total() - before;
        gameClocks[CLOCK_WORLD] += 10;
    }
    EXPECT_LE(puffs, 10);
    // Nine is accepted as well as ten, since the last interval may not be complete when the second
    // ends.
    EXPECT_GE(puffs, 9);
    // A gas vent switched off and spent blows nothing.
    FX_ClearParticles();
    // The fan, trigger 0, is left as it was; changing trigger 1 alone silences it. The clock then
    // moves 200 ms, well past the time between two puffs, so the silence is not the rate limit at
    // work.
    mapTriggers[1].state = TRIGGER_STATE_OFF;
    mapTriggers[1].timer1 = gameClocks[CLOCK_WORLD] - 10;
    gameClocks[CLOCK_WORLD] += 200;
    FX_TriggerPuff(0, 1);
    // An index below 0 in either place must give nothing rather than read before the table.
    FX_TriggerPuff(0, -1);
    FX_TriggerPuff(-5, 1);
    EXPECT_EQ(Total(), 0);
}

TEST_F(FirstAmbientEmitterTest, EdgeDripsNeedAnEdgeWiderThan32Units) {
    struct Case {
        int32_t width, drops;
    };
    // Past 32 units there is one drop for each 16 units begun: 33 and 48 give 1, 49 gives 2, and
    // 160 gives (160 - 32) / 16 = 8.
    const Case cases[] = {{0, 0}, {32, 0}, {33, 1}, {48, 1}, {49, 2}, {160, 8}};
    for (const Case& c : cases) {
        FX_ClearParticles();
        // Setting the count back makes Box use slot 0 again, the index the emitter is called with.
        numMapTriggers = 0;
        Box(TRIGGER_WINDOW, 300, 300, c.width, 64);
        FX_EdgeDrips(0);
        EXPECT_EQ(numFxParticles[0], c.drops) << c.width;
    }
    // Nothing is checked after these two calls; they need only return when the index is outside
    // the table.
    FX_EdgeDrips(-1);
    FX_EdgeDrips(9999);
}

TEST_F(FirstAmbientEmitterTest, WaterfallDropsDieFallingIntoWaterAndItsBubblesLeavingIt) {
    Water(0, 0, 800, 200);
    Trigger& fall = Box(TRIGGER_WATERFALL, 380, 200, 40, 200);
    (void)fall;
    // The pool took index 0, so the waterfall is trigger 1. Its foot at y 200 meets the pool's
    // surface, which is why it makes both drops and bubbles.
    FX_WaterfallSpray(1);
    int32_t drops = Count(FX_TEX_WATER), bubbles = Count(FX_TEX_BUBBLE);
    EXPECT_EQ(drops, 2);
    EXPECT_EQ(bubbles, 2);
    // A drop set down in the pool dies at once; a bubble lifted out of it too.
    for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
        for (int32_t i = 0; i < numFxParticles[layer]; i++) {
            Particle& p = fxParticles[layer][i];
            // Each kind is put where it cannot last: a bubble at 400, above the pool's top at 200,
            // and a drop at 100, inside it.
            p.y = p.kind == FX_TEX_BUBBLE ? 400.0f : 100.0f;
            EXPECT_FALSE(FX_UpdateParticle(p).active) << p.kind;
        }
    }
}

TEST_F(FirstAmbientEmitterTest, APulseNeedsAPeriodOfAMillisecondAtLeast) {
    int32_t d = Define("ring", AI_NONE, Sprite("ring", 1));
    Entity e = Make(d, 400.0f, 300.0f);
    e.lightRed = e.lightGreen = e.lightBlue = 1.0f;
    e.pulseStart = gameClocks[CLOCK_WORLD] - 100;
    // The period is 60 ms for each unit of height, so 0.01 gives 0.6 ms, under the limit. NaN
    // fails every ordered comparison, so the limit has to be written so that a failed comparison
    // also refuses the pulse.
    for (float h : {0.0f, 0.01f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        e.height = h;
        FX_EntityPulse(e);
        EXPECT_EQ(numFxFlashes, 0) << h;
    }
    // A ring 100 ms old within a period of 6000 ms: size 100 / 60, fully lit.
    e.height = 100.0f;
    FX_EntityPulse(e);
    ASSERT_GE(numFxFlashes, 1);
    EXPECT_FLOAT_EQ(fxFlashes[0].alpha, 1.0f);
}

TEST_F(FirstAmbientEmitterTest, ABreakingWallBlastsEvery64UnitsOnlyWhereAViewCanSeeIt) {
    // The span that breaks is the width less 32. Here the centre is 336 + 80 = 416, so the two
    // blasts come at 384 and 448, 64 units apart.
    Trigger& wall = Box(TRIGGER_BREAKAWAY, 336, 300, 128 + 32, 64);
    // The break value has to be at least 1 for the wall to break at all.
    wall.extra = 1;
    FX_BreakTrigger(0, false, true);
    // Span 128: blasts at centre - 64 + 32 and + 96, twelve rubble each.
    EXPECT_EQ(Count(FX_TEX_RUBBLE), 2 * 12);

    // Without a limit to what a view shows, a width of 200000000 would take about 3 million blasts
    // at 64 units each. The wall is centred on x 400, so it crosses the view at both widths.
    for (int32_t width : {200000000, 2000000000}) {
        FX_ClearParticles();
        numMapTriggers = 0;
        Trigger& wide = Box(TRIGGER_BREAKAWAY, 400 - width / 2, 300, width, 64);
        wide.extra = 1;
        FX_BreakTrigger(0, false, true);
        // Twelve rubble pieces make one blast, so the division turns particles back into blasts.
        int32_t blasts = Count(FX_TEX_RUBBLE) / 12;
        EXPECT_GT(blasts, 0) << width;
        // The window and its margins are about 1600 units: 25 blasts at most.
        EXPECT_LE(blasts, 26) << width;
    }
    // A break value below 1 breaks nothing.
    FX_ClearParticles();
    // Slot 0 still holds the last wide wall, and only its break value changes.
    mapTriggers[0].extra = 0;
    FX_BreakTrigger(0, true, true);
    EXPECT_EQ(Total(), 0);
}

// Every emitter fed the sizes, widths and strengths a hostile level can
// hold, in air and under water: bounded work, bounded sizes, no report.
TEST_F(FirstAmbientEmitterTest, HostileSizesKeepEveryEmitterBounded) {
    const float inf = std::numeric_limits<float>::infinity();
    const float values[] = {2e8f, 2e9f, -2e9f, inf, -inf, std::numeric_limits<float>::quiet_NaN(), 0.0f};
    // Both arrays are read with the same k, so they must stay the same length. An int32_t has no
    // NaN, so a 0 stands in its place.
    const int32_t ints[] = {200000000, 2000000000, -2000000000, INT32_MAX, INT32_MIN, 0, 0};
    int32_t d = Define("hostile", AI_NONE, Sprite("hostile", 1));
    for (int32_t wet = 0; wet < 2; wet++) {
        for (size_t k = 0; k < sizeof(values) / sizeof(values[0]); k++) {
            // Each pass starts with empty tables. Particles left from the last pass would use up
            // room, and a new emitter's output might then not be stored and so not be checked.
            FX_ClearParticles();
            numFxFlashes = 0;
            numFxLights = 0;
            numMapTriggers = 0;
            if (wet) {
                Water(-1000, -1000, 2000, 2000);
            }
            float v = values[k];
            int32_t n = ints[k];
            // The value 1 in extra lets this box break, so the FX_BreakTrigger calls below do real
            // work on it.
            Box(TRIGGER_WINDOW, 300, 300, n, n).extra = 1;
            // Taken from the count because the index differs: the water of a wet pass is added
            // first and moves the box up.
            int32_t box = numMapTriggers - 1;
            Entity e = Make(d, 400.0f, 300.0f);
            e.width = e.height = v;
            e.splashAmount = n;
            e.lightRed = e.lightBlue = v;
            FX_Explosion(-1, 400.0f, 300.0f, v);
            FX_ExplosionPlasma(-1, 400.0f, 300.0f, 1.0f, 0.0f, 0.0f, v, true, true);
            FX_Smoke(-1, 400.0f, 300.0f, v);
            FX_DebrisConcrete(-1, 400.0f, 300.0f, v, true, true);
            FX_DebrisGlass(-1, 400.0f, 300.0f, v, true, true);
            FX_DebrisMetal(-1, 400.0f, 300.0f, v, true, true);
            FX_Liquid(-1, 400.0f, 300.0f, v, 4);
            FX_Paper(-1, 400.0f, 300.0f, v);
            FX_GoreBlood(-1, 400.0f, 300.0f, v, true, false);
            FX_GoreGibs(-1, 400.0f, 300.0f, v, true);
            FX_Teleport(400.0f, 300.0f, true, v, v);
            FX_MuzzleFlash(-1, Vec2{400.0f, 300.0f}, v, v, false, v);
            FX_MuzzleSmoke(-1, Vec2{400.0f, 300.0f}, v, v, v, 1.0f, 1.0f, 1.0f, true);
            FX_MuzzleLight(Vec2{400.0f, 300.0f}, v, 1, 1.0f, 1.0f, 1.0f);
            FX_EjectShells(-1, Vec2{400.0f, 300.0f}, v, 1, n, false, false);
            FX_SurfaceImpact(-1, 400.0f, 300.0f, v, 1, false);
            FX_Puff(-1, 400.0f, 300.0f, v, 1.0f, n, false);
            FX_SmokeTrail(-1, 400.0f, 300.0f, v, n, 1.0f, 1.0f, 1, false);
            FX_GlowLight(e, Vec2{400.0f, 300.0f});
            FX_GroundDust(-1, 400.0f, 300.0f, n, 100, 0.0f, false);
            FX_LandingDust(-1, 400.0f, 300.0f, n, -1);
            FX_Drips(e);
            FX_TrailPuff(e);
            FX_ColourSparks(Vec2{400.0f, 300.0f}, v, 1.0f, 1.0f, 1.0f);
            FX_EntityPulse(e);
            FX_VanishFlash(400.0f, 300.0f, v);
            FX_WaterfallSpray(box);
            FX_EdgeDrips(box);
            FX_BreakTrigger(box, false, true);
            FX_BreakTrigger(box, true, true);
            // The first splash gets the extreme value as its position. The second has an ordinary
            // position and finds the extreme value in the trigger's link instead.
            FX_LiquidSplash(v, box, false);
            mapTriggers[box].link = n;
            FX_LiquidSplash(400.0f, box, false);
            for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
                EXPECT_LE(numFxParticles[layer], FX_MAX_PARTICLES);
                for (int32_t i = 0; i < numFxParticles[layer]; i++) {
                    const Particle& p = fxParticles[layer][i];
                    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << v << " wet " << wet;
                    ASSERT_LE(p.baseSize, 64.0f) << v << " kind " << p.kind;
                    // The duration is unsigned, so a negative time that slipped through would show
                    // as a huge one: -2000000000 turns into 2294967296, far over 10000.
                    ASSERT_LE(p.duration, 10000u) << v << " kind " << p.kind;
                }
            }
            // Explosions have a table of their own, which the loop over particle layers does not
            // reach. The finite check is needed besides the limit, since minus infinity would pass
            // as below 64.
            for (int32_t i = 0; i < numFxExplosions; i++) {
                ASSERT_TRUE(std::isfinite(fxExplosions[i].size)) << v;
                ASSERT_LE(fxExplosions[i].size, 64.0f) << v;
            }
        }
    }
}

TEST_F(FirstAmbientEmitterTest, LeavingGasClearsTheBreathHoldAndSetsTheCoughTime) {
    int32_t d = Define("breather", AI_ZOMBIE, Sprite("breather", 1));
    Entity e = Make(d, 400.0f, 300.0f);
    e.breathHeld = 1;
    // The definition does not have the breathe flag yet, so the held breath must come back
    // unchanged.
    Entity same = FX_LandingSound(e);
    EXPECT_EQ(same.breathHeld, 1);
    entityDefs[d].flags[DEF_FX_BREATHE] = 1;
    Entity after = FX_LandingSound(e);
    EXPECT_EQ(after.breathHeld, 0);
    // The cough is due 700 ms after the present time on the world clock.
    EXPECT_EQ(after.timers[TIMER_SOUND], gameClocks[CLOCK_WORLD] + 700);
    // With the user's think type, the time comes from the real clock. Setting that to 50000 makes
    // the result plain: 50000 + 700 = 50700. The results above were kept in other variables and e
    // was not assigned again, so this call starts from the breath still held.
    entityDefs[d].stats[STAT_THINK] = AI_USER;
    gameClocks[CLOCK_REAL] = 50000;
    EXPECT_EQ(FX_LandingSound(e).timers[TIMER_SOUND], 50700u);
}

}  // namespace
