// Constant effects: the end of a stun, sparks, blinking and breath.
#include <gmock/gmock.h>

#include "game/entity.h"
#include "game/game.h"
#include "render/render.h"
#include "tests/game/move_test_support.h"
#include "tests/support/test_support.h"

namespace {

// All clocks stand at 10000 and both cameras at the origin, so an entity made from the template is
// in view. The robot's full health is 40, which puts the sparking limit at 20.
class ConstEffectsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 10000;
        cameraX = cameraY = cameraX2 = cameraY2 = 0;
        robot = AddMoverDefinition("robot", AI_ZOMBIE, MOVE_WALK, 16.0f, 16.0f, 1.0f);
        entityDefs[robot].values[DV_S_HEALTH] = 40;
        entityDefs[robot].flags[DF_TAKEDAMAGE_ELECTRIC] = 1;
        entityDefs[robot].flags[DF_TAKEDAMAGE_EMP] = 1;
    }

    // The stun ran out 1000 ms ago but blocked is still set, so the next update is the one that
    // ends it.
    Entity Stunned(int32_t health) {
        Entity e = entityTemplates[robot];
        e.health = health;
        e.blocked = 1;
        e.timers[TIMER_STUN_END] = 9000;
        return e;
    }

    int32_t robot = -1;
};

// Half of 40 is 20, and the limit itself counts: 20 sparks, 21 does not. The end of the stun also
// stamps the wake time with the current clock and sets TIMER_FIRST 500 ms later.
TEST_F(ConstEffectsTest, AnElectricEntityAtHalfHealthKeepsSparkingAfterItsStun) {
    struct Case {
        int32_t health;
        uint8_t sparks;
    } cases[] = {{20, 1}, {21, 0}, {5, 1}};
    for (const Case& c : cases) {
        Entity e = G_UpdateEntityEffects(Stunned(c.health), false);
        EXPECT_EQ(e.blocked, 0) << c.health;
        EXPECT_EQ(e.sparks, c.sparks) << c.health;
        EXPECT_EQ(e.timers[TIMER_FIRST_WAKE], 10000u);
        EXPECT_EQ(e.timers[TIMER_FIRST], 10500u);
    }
    // While the stun lasts nothing ends.
    Entity still = Stunned(20);
    still.timers[TIMER_STUN_END] = 11000;
    EXPECT_EQ(G_UpdateEntityEffects(still, false).blocked, 1);
}

TEST_F(ConstEffectsTest, AFlyerKnockedDownLiftsOffWhenItsStunEnds) {
    // The template says what the entity is by nature, the entity how it moves now. Flying in the
    // one and walking in the other marks a flyer that was knocked down.
    entityTemplates[robot].moveType = MOVE_FLY;
    Entity e = Stunned(30);
    e.moveType = MOVE_WALK;
    e.onGround = 1;
    e.y = 16.0f;
    e = G_UpdateEntityEffects(e, false);
    EXPECT_EQ(e.moveType, MOVE_FLY);
    EXPECT_EQ(e.onGround, 0);
    EXPECT_FLOAT_EQ(e.velocityY, 0.1f);
    EXPECT_GT(e.y, 16.0f);
    EXPECT_EQ(e.timers[TIMER_RISE], 13000u);
}

// A burst lasts 200 ms, from 10000 to 10200, and the next one is due between 0 and 1500 ms after
// its end.
TEST_F(ConstEffectsTest, SparksComeInBurstsAndOnlyInView) {
    Entity e = entityTemplates[robot];
    e.sparks = 1;
    e = G_UpdateEntityEffects(e, false);
    EXPECT_EQ(e.timers[TIMER_SHOCK_END], 10200u);
    EXPECT_GE(e.timers[TIMER_SPARKS], 10200u);
    EXPECT_LE(e.timers[TIMER_SPARKS], 10200u + 5u * 300u);
    // Far outside the view window nothing runs.
    Entity away = entityTemplates[robot];
    away.sparks = 1;
    away.x = 5000.0f;
    EXPECT_EQ(G_UpdateEntityEffects(away, false).timers[TIMER_SHOCK_END], 0u);
}

TEST_F(ConstEffectsTest, EyesShutFor100MsAndBreathCloudsComeInTheCold) {
    Entity e = entityTemplates[robot];
    e.animateFace = 1;
    e = G_UpdateEntityEffects(e, false);
    EXPECT_EQ(e.blinkState, 1);
    EXPECT_EQ(e.timers[TIMER_BLINK], 10100u);
    // Exactly the end of the blink: the eyes are open again at that very millisecond, and the next
    // blink is at least 200 ms off.
    gameClocks[CLOCK_WORLD] = 10100;
    e = G_UpdateEntityEffects(e, false);
    EXPECT_EQ(e.blinkState, 0);
    EXPECT_GE(e.timers[TIMER_BLINK], 10300u);

    // The flag alone brings no breath; being in water does. The next breath is then due 1600 ms
    // after TIMER_BREATH.
    entityDefs[robot].flags[DF_FX_BREATHE] = 1;
    Entity dry = entityTemplates[robot];
    EXPECT_EQ(G_UpdateEntityEffects(dry, false).timers[TIMER_NEXT_BREATH], 0u);
    Entity wet = entityTemplates[robot];
    wet.inWater = 1;
    wet = G_UpdateEntityEffects(wet, false);
    EXPECT_EQ(wet.timers[TIMER_BREATH], 10800u);
    EXPECT_EQ(wet.timers[TIMER_NEXT_BREATH], 12400u);
    EXPECT_EQ(wet.breathFlag, 1);
}

}  // namespace
