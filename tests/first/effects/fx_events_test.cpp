// The first game's effect events: amount and strength from the entity,
// the effect list played in order, the gib rules, and the blasts, smoke
// and gore the list names.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/os/os.h"
#include "tests/first/effects/fx_fixture.h"

namespace {

// Effect ids as a definition stores them.
enum { SMOKE = 14, EXPLOSION = 0, GORE_GIBS = 7, PAPER = 12, LIQUID_WATER = 11, TELEIN = 17 };

// The usual test fills a definition's effect list with List, shapes an entity with Thing and fires
// the event with Play at (400, 300), then counts what reached the particle and explosion tables.
class FirstEffectEventTest : public FirstEmitterTest {
protected:
    void SetUp() override {
        FirstEmitterTest::SetUp();
        def = Define("thing", AI_NONE, Sprite("thing", 1));
    }

    // Replaces the event's list: the count is reset and then doubles as the next free slot, so ids
    // are stored in the order given.
    void List(int32_t event, std::initializer_list<int32_t> ids) {
        EntityDef& d = entityDefs[def];
        d.effectCounts[event] = 0;
        for (int32_t id : ids) {
            d.effects[event][d.effectCounts[event]++] = id;
        }
    }

    // For a gib event splash is strength in hundredths: 500 gives 5.0, and the default 0 is raised
    // to the floor of 0.1.
    Entity Thing(float width, float height, int32_t splash = 0) {
        Entity e = Make(def, 400.0f, 300.0f);
        e.width = width;
        e.height = height;
        e.splashAmount = splash;
        return e;
    }

    void Play(const Entity& e, int32_t event, uint8_t large = 0) {
        FX_EntityEvent(e, def, -1, 400.0f, 300.0f, event, large);
    }

    int32_t def = 0;
};

TEST_F(FirstEffectEventTest, AmountFollowsTheEntitySizeUpToItsCeiling) {
    struct Case {
        float width, height, amount;
    };
    // The odd sizes test the bounds: an empty box gives 0.1 / 2048 rather than zero, a NaN must
    // land there too although it fails every ordered comparison, and doubling 2e9 passes the
    // signed 32-bit range yet must still meet the ceiling.
    const Case cases[] = {
        {16.0f, 16.0f, 0.5f},  // 2 x 16 x 32 / 2048
        {16.0f, 32.0f, 1.0f},  // 2 x 16 x (16 + 32 + 16) / 2048
        {64.0f, 64.0f, 3.0f},  // 6144 / 2048, the ceiling
        {500.0f, 9.0f, 3.0f},
        {0.0f, 0.0f, 0.1f / 2048.0f},
        {2e9f, 2e9f, 3.0f},
        {std::numeric_limits<float>::quiet_NaN(), 16.0f, 0.1f / 2048.0f},
    };
    for (const Case& c : cases) {
        Entity e = Thing(c.width, c.height);
        EXPECT_FLOAT_EQ(FX_EventAmount(e, FX_EVENT_GIB), c.amount) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(FX_EventAmount(e, FX_EVENT_DYING), 1.0f);
    }
}

TEST_F(FirstEffectEventTest, DyingEffectsUseAmountAndStrengthOne) {
    List(FX_EVENT_GIB, {EXPLOSION});
    List(FX_EVENT_DYING, {EXPLOSION});
    // Played as a gib event this entity would have amount 3 and strength 5, so a single explosion
    // of size 1 shows that the dying event ignores both.
    Entity big = Thing(64.0f, 64.0f, 500);
    EXPECT_FLOAT_EQ(FX_EventStrength(big, FX_EVENT_GIB), 5.0f);
    EXPECT_FLOAT_EQ(FX_EventStrength(big, FX_EVENT_DYING), 1.0f);
    EXPECT_FLOAT_EQ(FX_EventStrength(Thing(8.0f, 8.0f, 0), FX_EVENT_GIB), 0.1f);

    Play(big, FX_EVENT_DYING);
    ASSERT_EQ(numFxExplosions, 1);
    EXPECT_FLOAT_EQ(fxExplosions[0].size, 1.0f);
    EXPECT_EQ(fxExplosions[0].duration, 300u);
}

TEST_F(FirstEffectEventTest, AStrongExplosionAddsASecondGrowingRecordOfTwiceTheSize) {
    List(FX_EVENT_GIB, {EXPLOSION});
    // 1.8 itself is not enough for the second record; the strength must be above it.
    for (float s : {1.8f, 1.85f}) {
        FX_ClearParticles();
        // Rounding is needed since 1.8 and 1.85 have no exact float and a plain cast could drop a
        // hundredth.
        Play(Thing(16.0f, 16.0f, (int32_t)std::lround(s * 100.0f)), FX_EVENT_GIB);
        if (s < 1.85f) {
            EXPECT_EQ(numFxExplosions, 1) << s;
            continue;
        }
        ASSERT_EQ(numFxExplosions, 2) << s;
        EXPECT_FALSE(fxExplosions[0].grow);
        EXPECT_TRUE(fxExplosions[1].grow);
        EXPECT_FLOAT_EQ(fxExplosions[1].size, 2.0f * fxExplosions[0].size);
        EXPECT_EQ(fxExplosions[1].duration, fxExplosions[0].duration + 500u);
    }
}

TEST_F(FirstEffectEventTest, EachListedEffectPlaysSoSmokeTwiceIsTwoClouds) {
    List(FX_EVENT_GIB, {SMOKE});
    Play(Thing(16.0f, 16.0f), FX_EVENT_GIB);
    int32_t once = Count(FX_TEX_SMOKE);
    EXPECT_EQ(once, 12);
    FX_ClearParticles();
    List(FX_EVENT_GIB, {SMOKE, SMOKE});
    Play(Thing(16.0f, 16.0f), FX_EVENT_GIB);
    EXPECT_EQ(Count(FX_TEX_SMOKE), 2 * once);
}

TEST_F(FirstEffectEventTest, AFadingOrDyingEntityIsNotGibbedButItsDyingEffectsPlay) {
    List(FX_EVENT_GIB, {GORE_GIBS, SMOKE});
    List(FX_EVENT_DYING, {SMOKE});
    // One flag is set per round, so each must block the gib event on its own.
    for (int32_t flag = 0; flag < 3; flag++) {
        FX_ClearParticles();
        Entity e = Thing(16.0f, 16.0f);
        e.fxFade = flag == 0;
        e.deathJump = flag == 1;
        e.timedLife = flag == 2;
        Play(e, FX_EVENT_GIB);
        EXPECT_EQ(Total(), 0) << "flag " << flag;
        // Nothing has been spawned in this round yet, so the twelve puffs come from the dying
        // event alone.
        Play(e, FX_EVENT_DYING);
        EXPECT_EQ(Count(FX_TEX_SMOKE), 12) << "flag " << flag;
    }
}

// A thrown piece starts up to ten units left of or below the point and up
// to twelve right of or above it.
TEST_F(FirstEffectEventTest, PiecesAreThrownFromTenUnitsBeforeToTwelvePastThePoint) {
    float low[2] = {100.0f, 100.0f}, high[2] = {-100.0f, -100.0f};
    // A fixed seed keeps the run repeatable, and 3000 throws are enough to hit both ends exactly,
    // which the equality checks below rely on.
    OS_SeedRandom(11);
    for (int k = 0; k < 3000; k++) {
        Particle p = FX_ScatterParticle(FX_EmptyParticle(), 400.0f, 300.0f, 5, k % 30, false);
        const float d[2] = {p.x - 400.0f, p.y - 300.0f};
        for (int axis = 0; axis < 2; axis++) {
            low[axis] = std::fmin(low[axis], d[axis]);
            high[axis] = std::fmax(high[axis], d[axis]);
        }
    }
    for (int axis = 0; axis < 2; axis++) {
        EXPECT_EQ(low[axis], -10.0f) << axis;
        EXPECT_EQ(high[axis], 12.0f) << axis;
    }
}

TEST_F(FirstEffectEventTest, SmokeUnderWaterIsBubbles) {
    // The box has to exist before the event plays, and it must contain (400, 300), where Play
    // fires.
    Water(0, 0, 800, 600);
    List(FX_EVENT_GIB, {SMOKE});
    Play(Thing(16.0f, 16.0f), FX_EVENT_GIB);
    EXPECT_EQ(Count(FX_TEX_SMOKE), 0);
    // Strength clamp(0.5 x 0.4, 0.2, 1) = 0.2: ⌊16 x 0.2⌋ = 3, then eight small ones.
    EXPECT_EQ(Count(FX_TEX_BUBBLE), 3 + 8);
}

TEST_F(FirstEffectEventTest, GibsAreCountedFromAmountAndLargeAndShrinkFromThe25th) {
    List(FX_EVENT_GIB, {GORE_GIBS});
    // A 16 x 32 thing has amount 1 and large is 1, giving 36 pieces: the 2 and 34 counted below.
    Play(Thing(16.0f, 32.0f), FX_EVENT_GIB, 1);  // 24 + 12 x 1
    EXPECT_EQ(Count(FX_TEX_GIBS2), 2);
    EXPECT_EQ(Count(FX_TEX_GIBS1), 34);
    EXPECT_EQ(Count(FX_TEX_BLOODMESS), 3);
    int32_t small = 0;
    for (int32_t layer = 0; layer < 2; layer++) {
        for (int32_t i = 0; i < numFxParticles[layer]; i++) {
            // The twelve pieces after the first 24 are the ones expected below a base size of 1.
            if (fxParticles[layer][i].kind == FX_TEX_GIBS1 && fxParticles[layer][i].baseSize < 1.0f) {
                small++;
            }
        }
    }
    EXPECT_EQ(small, 36 - 24);
}

TEST_F(FirstEffectEventTest, AnEventOffTheMapOrOfAnUnknownDefinitionPlaysNothing) {
    List(FX_EVENT_GIB, {EXPLOSION, SMOKE, PAPER, LIQUID_WATER, TELEIN, 19, -1, 1000});
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    Entity e = Thing(16.0f, 16.0f, 100);
    for (float v : bad) {
        // x and y take the bad value in turn, so a check on one coordinate alone would not pass.
        FX_EntityEvent(e, def, -1, v, 300.0f, FX_EVENT_GIB, 0);
        FX_EntityEvent(e, def, -1, 400.0f, v, FX_EVENT_GIB, 0);
    }
    // A definition below the table, one past it and an unknown event number must be ignored too;
    // the totals after them cover all nine calls.
    FX_EntityEvent(e, -1, -1, 400.0f, 300.0f, FX_EVENT_GIB, 0);
    FX_EntityEvent(e, ENTITY_MAX_DEFS + 5, -1, 400.0f, 300.0f, FX_EVENT_GIB, 0);
    FX_EntityEvent(e, def, -1, 400.0f, 300.0f, 7, 0);
    EXPECT_EQ(Total(), 0);
    EXPECT_EQ(numFxExplosions, 0);
    // Ids past the table are skipped, the rest still play.
    Play(e, FX_EVENT_GIB);
    EXPECT_GT(Count(FX_TEX_PAPER), 0);
    EXPECT_GT(Count(FX_TEX_WATER), 0);
}

}  // namespace
