// Entity transforms and the entity a trigger carries.
#include <gmock/gmock.h>

#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "tests/game/game_test_support.h"
#include "tests/game/move_test_support.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// Checks how an entity becomes another definition, and how triggers and group members take their
// place and state. The transform functions take an entity by value and return the changed one, so
// most tests feed in a fresh HurtWalker and inspect the result without filling the entity table.
// Group and attachment tests do fill it, because members find their parent by index. SetUp makes
// the walker definition that the tests start from, and Form adds the targets.
class TransformTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A clock well away from 0 lets a deadline such as 5700 be told from a bare delay of 700.
        gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 5000;
        walker = AddMoverDefinition("walker", AI_ZOMBIE, MOVE_WALK, 16.0f, 16.0f, 1.0f);
        // With 100 at the start, the 70 of HurtWalker means 30 damage taken.
        entityTemplates[walker].health = 100;
    }

    // The returned index is good for both entityDefs and entityTemplates; width serves as both
    // dimensions.
    int32_t Form(const char* name, int32_t health, float width) {
        int32_t d = AddMoverDefinition(name, AI_ZOMBIE, MOVE_WALK, width, width, 1.0f);
        entityTemplates[d].health = health;
        return d;
    }

    // A hurt walker standing on linedef 3 at (100, 50).
    Entity HurtWalker() {
        // Starting from the template keeps def pointing at the walker, which the transforms use to
        // find their target.
        Entity e = entityTemplates[walker];
        e.x = 100.0f;
        e.y = 50.0f;
        e.health = 70;
        e.onGround = 1;
        e.groundLinedef = 3;
        e.facing = 1;
        e.link = 7;
        // An arbitrary mark, to show that running timers survive a transform.
        e.timers[TIMER_DAMAGE_THROTTLE] = 1234;
        return e;
    }

    int32_t walker = -1;
};

TEST_F(TransformTest, DamageTakenStaysWhenTheNewFormStartsWithTheSameHealth) {
    // Only a form starting with the walker's own 100 keeps the 70 left; one starting at 150 or 60
    // takes its own full health, even where that is less than the entity had.
    struct Case {
        int32_t startHealth;
        int32_t health;
    } cases[] = {{100, 70}, {150, 150}, {60, 60}};
    for (const Case& c : cases) {
        int32_t n = Form("form", c.startHealth, 16.0f);
        Entity e = G_TransformEntity(HurtWalker(), entityTemplates[n], true);
        EXPECT_EQ(e.def, n);
        EXPECT_EQ(e.health, c.health) << c.startHealth;
        // Place, links and running state are kept.
        EXPECT_EQ(e.x, 100.0f);
        EXPECT_EQ(e.y, 50.0f);
        EXPECT_EQ(e.facing, 1);
        EXPECT_EQ(e.link, 7);
        EXPECT_EQ(e.timers[TIMER_DAMAGE_THROTTLE], 1234u);
    }
}

// Against the walker's width of 16, equal and wider forms stay on their linedef; only the form of
// width 8 is taken off the ground.
TEST_F(TransformTest, ANarrowerWalkingFormLeavesTheGround) {
    int32_t same = Form("same", 100, 16.0f);
    int32_t wide = Form("wide", 100, 24.0f);
    int32_t narrow = Form("narrow", 100, 8.0f);
    EXPECT_EQ(G_TransformEntity(HurtWalker(), entityTemplates[same], false).onGround, 1);
    Entity w = G_TransformEntity(HurtWalker(), entityTemplates[wide], false);
    EXPECT_EQ(w.onGround, 1);
    EXPECT_EQ(w.groundLinedef, 3);
    EXPECT_EQ(G_TransformEntity(HurtWalker(), entityTemplates[narrow], false).onGround, 0);
}

TEST_F(TransformTest, ATransformMovesByTheNewFormsOffsetMirroredWhenFacingLeft) {
    int32_t n = Form("shifted", 100, 16.0f);
    // The walker faces left, so the 10 is subtracted: 100 - 10 = 90. The vertical 4 is never
    // mirrored: 50 + 4 = 54.
    entityDefs[n].offsets[DO_TRANSFORM][0] = 10;
    entityDefs[n].offsets[DO_TRANSFORM][1] = 4;
    entityDefs[walker].transformDef = n;
    // The index is -1 because this entity is a local copy with no place in the table.
    Entity e = G_ApplyTransform(HurtWalker(), -1);
    EXPECT_EQ(e.def, n);
    EXPECT_EQ(e.x, 90.0f);
    EXPECT_EQ(e.y, 54.0f);
}

TEST_F(TransformTest, ATargetOutsideTheTableSkipsTheTransform) {
    struct Case {
        // numEntityDefs is the first index past the end. The third case starts from a valid index,
        // and its randomizer of 5000 can carry it outside.
        int32_t target;
        int32_t randomizer;
    } cases[] = {{numEntityDefs, 0}, {numEntityDefs + 100, 0}, {numEntityDefs - 1, 5000}, {-1, 0}};
    for (const Case& c : cases) {
        entityDefs[walker].transformDef = c.target;
        entityDefs[walker].values[DV_AI_TRANSFORM_RANDOMIZER] = c.randomizer;
        Entity before = HurtWalker();
        Entity after = G_ApplyTransform(before, -1);
        // The outcome here is random, so the exact checks below would not hold for this case.
        if (c.randomizer > 0) {
            // The randomiser may land inside; when it does not, nothing changes.
            EXPECT_TRUE(after.def == before.def || after.def == c.target);
            continue;
        }
        EXPECT_EQ(after.def, walker) << c.target;
        EXPECT_EQ(after.health, 70);
        // Targets past the end and negative ones alike are reported as -1.
        EXPECT_EQ(G_TransformTarget(walker), -1);
    }
}

TEST_F(TransformTest, TheTransformTimerArmsOnceForAnEntityWithoutParent) {
    int32_t n = Form("later", 100, 16.0f);
    entityDefs[walker].transformDef = n;
    entityDefs[walker].transformDelay = 700;
    Entity e = G_StartTransformTimer(HurtWalker());
    EXPECT_EQ(e.transformPending, 1);
    // The deadline is the world clock plus the delay: 5000 + 700.
    EXPECT_EQ(e.timers[TIMER_TRANSFORM], 5700u);
    gameClocks[CLOCK_WORLD] = 6000;
    // A second call must leave the pending timer alone; arming it again at 6000 would give 6700.
    EXPECT_EQ(G_StartTransformTimer(e).timers[TIMER_TRANSFORM], 5700u);
    Entity child = HurtWalker();
    // Index 0 is a real parent, not a mark for none, so this entity's timer must stay unarmed.
    child.parent = 0;
    EXPECT_EQ(G_StartTransformTimer(child).transformPending, 0);
}

TEST_F(TransformTest, ATriggerCarriesTheTemplateAtItsCentreOrTheDefaultRecord) {
    numMapTriggers = 1;
    // Clearing first gives the fields this test does not set a known start.
    G_ClearTrigger(&mapTriggers[0]);
    mapTriggers[0].centerX = 320.0f;
    mapTriggers[0].centerY = 64.0f;
    G_TriggerSetEntity(0, walker, false);
    EXPECT_EQ(mapTriggers[0].number, walker);
    EXPECT_EQ(mapTriggers[0].entity.def, walker);
    EXPECT_EQ(mapTriggers[0].entity.x, 320.0f);
    EXPECT_EQ(mapTriggers[0].entity.y, 64.0f);
    EXPECT_EQ(mapTriggers[0].entity.awake, 1);
    // The switch timer is set to the current time and the temporary missile timer to 500 ms later.
    EXPECT_EQ(mapTriggers[0].entity.timers[TIMER_SWITCH], 5000u);
    EXPECT_EQ(mapTriggers[0].entity.timers[TIMER_TEMPMISSILE], 5500u);

    // A number of -1 replaces the whole carried entity with the default record, so the position
    // given from the trigger's centre goes too.
    G_TriggerSetEntity(0, -1, false);
    EXPECT_EQ(mapTriggers[0].number, -1);
    Entity plain = G_DefaultEntity();
    EXPECT_EQ(mapTriggers[0].entity.def, plain.def);
    EXPECT_EQ(mapTriggers[0].entity.x, plain.x);
    EXPECT_EQ(mapTriggers[0].entity.health, plain.health);
}

TEST_F(TransformTest, GroupMembersWithTargetsChangeWithTheirParent) {
    int32_t parentForm = Form("parent2", 100, 16.0f);
    int32_t memberForm = Form("member2", 100, 8.0f);
    int32_t member = Form("member", 100, 8.0f);
    entityDefs[walker].transformDef = parentForm;
    entityDefs[member].transformDef = memberForm;
    // The shift comes from the member's own new form, taking its y from 30 to 40.
    entityDefs[memberForm].offsets[DO_TRANSFORM][1] = 10;
    numEntities = 2;
    entities[0] = HurtWalker();
    // The parent's group count and the member's parent index have to agree, with the member placed
    // right after its parent.
    entities[0].groupCount = 1;
    entities[1] = entityTemplates[member];
    entities[1].parent = 0;
    entities[1].y = 30.0f;
    // The parent comes back as a return value and has to be stored, while the member is changed
    // directly in the table.
    entities[0] = G_ApplyTransform(entities[0], 0);
    EXPECT_EQ(entities[0].def, parentForm);
    EXPECT_EQ(entities[1].def, memberForm);
    EXPECT_EQ(entities[1].y, 40.0f);
}

TEST_F(TransformTest, AMemberIsHeldAtItsOffsetFromTheParentMirroredWhenItFacesLeft) {
    int32_t member = Form("turret", 100, 8.0f);
    // The parent stands at x 100 and the member's offset is 30: 130 facing right, 70 facing left.
    // A member with the NOFACE flag ignores the facing and stays at 130.
    struct Case {
        uint8_t facing;
        uint8_t noFace;
        float x;
    } cases[] = {{0, 0, 130.0f}, {1, 0, 70.0f}, {1, 1, 130.0f}};
    for (const Case& c : cases) {
        entityDefs[member].flags[DF_FX_NOFACE] = c.noFace;
        // The records are rebuilt for each case because attaching writes the position into the
        // member.
        numEntities = 2;
        entities[0] = HurtWalker();
        entities[0].facing = c.facing;
        entities[0].floatOffset = 3.0f;
        entities[0].held = 1;
        entities[1] = entityTemplates[member];
        entities[1].parent = 0;
        entities[1].offsetX = 30;
        entities[1].offsetY = 12;
        G_AttachToParent(1);
        EXPECT_FLOAT_EQ(entities[1].x, c.x) << (int)c.facing << (int)c.noFace;
        // The parent's y of 50 plus the offset of 12.
        EXPECT_FLOAT_EQ(entities[1].y, 62.0f);
        // The float offset and the held state are taken over from the parent, so a member moves
        // and is held along with it.
        EXPECT_FLOAT_EQ(entities[1].floatOffset, 3.0f);
        EXPECT_EQ(entities[1].held, 1);
    }
    // Without a parent, or one outside the table, nothing moves.
    entities[1].parent = 7;
    entities[1].x = 5.0f;
    // Parent 7 is beyond the two entities in the table, so the 5 written to x must remain.
    G_AttachToParent(1);
    EXPECT_EQ(entities[1].x, 5.0f);
    // One past the last entity: there is no result to compare, the call just has to return.
    G_AttachToParent(numEntities);
}

}  // namespace
