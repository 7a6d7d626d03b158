// Visual motion and attachments: the waddle's threshold and airborne pose,
// the attachment slots, a dropping shadow and the shared real-time phase.
#include <gtest/gtest.h>

#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "platform/sys/sys.h"
#include "tests/game/move_test_support.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

class MoveVisualTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The floor is one horizontal linedef at y 100. It has to be added before the lists are
        // built, or the floor search would have nothing to find in the visibility blocks.
        AddTestLinedef(-1000, 100, 1000, 100, 0, 0);
        ListTestLinedefs();
        // The expected swing and sink amounts below are multiplied by this frame time of 16.
        sysFrameMs = 16;
    }
};

TEST_F(MoveVisualTest, AWalkerSwingsFromATenthAndABallTakesTheAirbornePose) {
    int32_t d = AddMoverDefinition("waddler", AI_ZOMBIE, MOVE_WALK, 8, 8, 1.0f);
    struct Case {
        float vx;
        uint8_t ball;
        bool swings;
        float angle;  // when it does not swing
    } cases[] = {{0.099f, 0, false, 0.0f}, {0.1f, 0, true, 0.0f}, {-0.5f, 0, true, 0.0f}, {0.5f, 1, false, 8.0f}};
    // 0.099 lies just under the threshold and 0.1 exactly on it, so the pair pins down that the
    // limit itself already swings.
    for (const Case& c : cases) {
        Entity e = entityTemplates[d];
        e.x = 0.0f;
        // 108 is the floor's 100 plus the body's 8, the height at which the entity rests on the
        // linedef.
        e.y = 108.0f;
        e = G_FindFloor(e, true);
        ASSERT_TRUE(e.onGround);
        e.velocityX = c.vx;
        e.keepAwake = c.ball;
        // A ball rolls along by itself, without a command.
        e.moveRight = c.ball ? 0 : 1;
        e = G_EntityWaddle(e);
        if (c.swings) {
            // The speed is squared, so direction drops out: -0.5 gives 0.25 x 1.15 x 16 = 4.6, a
            // positive angle.
            EXPECT_NEAR(e.waddleAngle, c.vx * c.vx * 1.15f * 16.0f, 0.0001f) << c.vx;
        } else {
            EXPECT_FLOAT_EQ(e.waddleAngle, c.angle) << c.vx << " ball " << (int)c.ball;
        }
    }
}

TEST_F(MoveVisualTest, EveryObjectOfBothListsGetsItsSlot) {
    int32_t part = AddMoverDefinition("part", AI_NONE, MOVE_NONE, 2, 2, 0.0f);
    int32_t d = AddMoverDefinition("carrier", AI_ZOMBIE, MOVE_NONE, 8, 8, 0.0f);
    EntityDef& def = entityDefs[d];
    for (int32_t list = 0; list < 2; list++) {
        for (int32_t k = 0; k < 4; k++) {
            // All four slots of both lists are filled although the counts are 3 and 2, so an
            // update that ignored the counts would show up in the unused slots.
            def.objects[list][k] = EntityObject{part, 10 * (k + 1), 0, 0, 0, OBJECT_NONE, 0};
        }
    }
    def.objectCounts[0] = 3;
    def.objectCounts[1] = 2;
    Entity e = entityTemplates[d];
    e.x = 500.0f;
    e.y = 300.0f;
    for (auto& list : e.objectStates) {
        for (ObjectState& slot : list) {
            // -1 marks a slot as untouched. The objects land at 510 to 540, so a written slot
            // cannot be mistaken for the marker.
            slot.x = -1.0f;
        }
    }
    e = G_UpdateEntityObjects(e, false, false);
    for (int32_t list = 0; list < 2; list++) {
        for (int32_t k = 0; k < 4; k++) {
            bool used = k < def.objectCounts[list];
            EXPECT_EQ(e.objectStates[list][k].x != -1.0f, used) << list << " " << k;
        }
    }
    // Slot 1 has the offset 20, which added to the carrier's 500 gives 520.
    EXPECT_NEAR(e.objectStates[1][1].x, 520.0f, 0.01f);
}

TEST_F(MoveVisualTest, ADroppingShadowRisesAtOnceAndSinksAtTheFallRate) {
    int32_t shadow = AddMoverDefinition("shadow", AI_NONE, MOVE_NONE, 4, 4, 0.0f);
    int32_t d = AddMoverDefinition("jumper", AI_ZOMBIE, MOVE_NONE, 8, 8, 0.0f);
    entityDefs[d].objects[0][0] = EntityObject{shadow, 0, 0, 150, 10, OBJECT_DROP, 0};
    entityDefs[d].objectCounts[0] = 1;
    Entity e = entityTemplates[d];
    e.x = 0.0f;
    // The shadow rests 103 up: the floor plus its radius less one.
    e.y = 200.0f;
    e = G_UpdateEntityObjects(e, true, false);
    // The drop is the shadow's offset from its carrier: 103 - 200 = -97, and adding it to the
    // carrier's y gives 103 again.
    EXPECT_FLOAT_EQ(e.objectStates[0][0].drop, -97.0f);
    EXPECT_FLOAT_EQ(e.objectStates[0][0].y, 103.0f);
    // Nearer the floor it follows at once.
    e.y = 150.0f;
    e = G_UpdateEntityObjects(e, false, false);
    // The target is now 103 - 150 = -47, reached within a single update.
    EXPECT_FLOAT_EQ(e.objectStates[0][0].drop, -47.0f);
    // Higher again it sinks by gravity x 3 x 0.05 per millisecond.
    e.y = 250.0f;
    e = G_UpdateEntityObjects(e, false, false);
    // Resting on the floor would need -147, but one frame of 16 ms sinks the shadow by just 2.4,
    // to -49.4.
    EXPECT_NEAR(e.objectStates[0][0].drop, -47.0f - 0.15f * 16.0f, 0.0001f);
}

TEST_F(MoveVisualTest, RealTimeDefinitionsShareTheirPhase) {
    int32_t d = AddMoverDefinition("sign", AI_NONE, MOVE_NONE, 8, 8, 0.0f);
    entityDefs[d].values[DV_FX_PANSPEED] = 37;
    entityTemplates[d].realtime = 1;
    Entity a = entityTemplates[d];
    Entity b = entityTemplates[d];
    a.animPhase = 0.3f;
    b.hidden = 1;
    // The two entities differ in stored phase and in hidden, so equal results show that neither
    // enters the shared phase. The last time exceeds the signed 32-bit range, where a signed
    // conversion could push the phase below zero.
    for (uint32_t now : {0u, 1234u, 987654u, 4000000000u}) {
        sysRealClock = now;
        float pa = G_AnimationPhase(a.animPhase, a);
        EXPECT_FLOAT_EQ(pa, G_AnimationPhase(b.animPhase, b)) << now;
        EXPECT_GE(pa, 0.0f);
        EXPECT_LT(pa, 1.0f);
    }
}

}  // namespace
