// State and geometry queries on entities and players, and the entity
// predicates of the shared utilities.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// Shared fixture for queries that read global tables. A test registers a definition with Def,
// shapes an entity with Make, sets flags or player state in the globals and compares the answer
// with a number worked out by hand.
class EntityQueriesTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the rotation table is built on the state it leaves
        // behind.
        EngineTest::SetUp();
        GL_BuildRotationTable();
    }
    // A definition and an entity of it with the given size.
    int32_t Def(const char* name, int32_t thinkKind) {
        // The returned index serves both entityDefs and entityTemplates. AI_USER as the think kind
        // is what makes a definition a player's in these tests.
        return AddTestDefinition(name, thinkKind, G_DefaultEntity());
    }
    // The entity is a copy of the template and is not placed in the entities table. Template
    // changes made after this call do not reach it, but changes in entityDefs do, because the
    // queries look the definition up through the entity's def index.
    Entity Make(int32_t def, float width, float height) {
        Entity e = entityTemplates[def];
        e.width = width;
        e.height = height;
        return e;
    }
};

// Each record gets its own x, so the value read back shows which record an index resolved to.
// Negative numbers other than the two player constants, and indices from numEntities up, lead to
// the default record instead of reading outside the table.
TEST_F(EntityQueriesTest, RecordsByReference) {
    int32_t d = Def("thing", AI_NONE);
    entities[0] = Make(d, 4, 4);
    entities[0].x = 11.0f;
    // With a count of 1 only index 0 is live, which is why index 1 below falls back to the default
    // record.
    numEntities = 1;
    players[0].x = 22.0f;
    players[1].x = 33.0f;
    entityDefaultRecord.x = 44.0f;
    EXPECT_FLOAT_EQ(G_EntityRecord(0).x, 11.0f);
    EXPECT_FLOAT_EQ(G_EntityRecord(ENTITY_PLAYER1).x, 22.0f);
    EXPECT_FLOAT_EQ(G_EntityRecord(ENTITY_PLAYER2).x, 33.0f);
    EXPECT_FLOAT_EQ(G_EntityRecord(-1).x, 44.0f);
    EXPECT_FLOAT_EQ(G_EntityRecord(-7).x, 44.0f);
    EXPECT_FLOAT_EQ(G_EntityRecord(1).x, 44.0f);  // beyond the table
}

// The rule for a stored index once a table row is gone: larger indices drop by one, the removed
// index becomes the replacement, and smaller or negative values stay. References to players are
// negative, so they survive a removal.
TEST_F(EntityQueriesTest, IndexAfterRemoval) {
    struct Case {
        int32_t value, removed, replacement, expected;
    };
    // With 3 removed, 5 becomes 4 and 3 becomes the replacement. The last case shows that a
    // replacement of 9 is returned as it is, not shifted to 8. A removed index of -1 changes
    // nothing, so 7 stays 7.
    const Case cases[] = {
        {5, 3, -1, 4}, {3, 3, -1, -1}, {-2, 3, -1, -2}, {2, 3, -1, 2},
        {-3, 0, -1, -3}, {7, -1, -1, 7}, {3, 3, 9, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(G_FixIndexAfterRemoval(c.value, c.removed, c.replacement), c.expected)
            << c.value << " " << c.removed;
    }
}

TEST_F(EntityQueriesTest, SizesOfEntitiesAndPlayers) {
    int32_t d = Def("box", AI_NONE);
    int32_t hero = Def("hero", AI_USER);
    // A body taller than it is wide counts its width on top of its height field: 40 + 20 = 60.
    // When both are equal the size is counted once, giving 20.
    EXPECT_FLOAT_EQ(G_EntityHeight(Make(d, 20, 40)), 60.0f);
    EXPECT_FLOAT_EQ(G_EntityHeight(Make(d, 20, 20)), 20.0f);
    EXPECT_FLOAT_EQ(G_EntityWidth(Make(d, 20, 40)), 20.0f);
    EXPECT_FLOAT_EQ(G_EntitySpan(Make(d, 20, 40), false), 40.0f);
    // The flag adds the width at both ends: 40 + 2 x 20 = 80. With equal sides only the two widths
    // remain, 2 x 20 = 40.
    EXPECT_FLOAT_EQ(G_EntitySpan(Make(d, 20, 40), true), 80.0f);
    EXPECT_FLOAT_EQ(G_EntitySpan(Make(d, 20, 20), true), 40.0f);

    Entity player = Make(hero, 16, 48);
    player.y = 100.0f;
    EXPECT_FLOAT_EQ(G_EntityHeight(player), 64.0f);
    // Half-way into the slide the player gets wider, from 16 to 24, and lower, from 64 to 32. The
    // transform is read from playerStates and not from the entity, so the same copy gives new
    // sizes without being rebuilt.
    playerStates[0].transform = 0.5f;
    EXPECT_FLOAT_EQ(G_EntityWidth(player), 24.0f);
    // The slide blends the body's height field, not the height with the
    // width added, into the width.
    EXPECT_FLOAT_EQ(G_EntityHeight(player), 32.0f);
    // The top is the position plus the blended height: 100 + 32 = 132.
    EXPECT_FLOAT_EQ(G_EntityTop(player), 132.0f);
    // Only the player's own state counts: a player-two definition reads
    // the second record.
    entityDefs[hero].playerSlot = 1;
    EXPECT_FLOAT_EQ(G_EntityWidth(player), 16.0f);

    Entity ball = Make(d, 10, 30);
    ball.keepAwake = 1;
    // A rolled ball is measured by half its width plus half its height, 5 + 15 = 20. The negative
    // roll does not turn the result negative.
    ball.bodyRoll = -45.0f;
    EXPECT_FLOAT_EQ(G_EntityTop(ball), 0.5f * 10 + 0.5f * 30);
}

// Start health comes from the template unless two players are in the game and the definition has a
// co-op value. An index without a definition gives 0.
TEST_F(EntityQueriesTest, StartHealthAndDamageRules) {
    int32_t d = Def("grunt", AI_NONE);
    entityTemplates[d].health = 30;
    EXPECT_EQ(G_StartHealth(d), 30);
    entityDefs[d].values[DV_S_HEALTH_COOP] = 50;
    EXPECT_EQ(G_StartHealth(d), 30);
    numPlayers = 2;
    EXPECT_EQ(G_StartHealth(d), 50);
    EXPECT_EQ(G_StartHealth(999), 0);

    int32_t acid = Def("acid", AI_NONE);
    int32_t hero = Def("hero", AI_USER);
    int32_t flesh = Def("flesh", AI_NONE);
    // Organic damage needs a target that bleeds. The plain grunt lacks that flag and is spared,
    // while flesh has it and can be hurt.
    entityDefs[acid].flags[DF_DAMAGE_ORGANIC] = 1;
    entityDefs[flesh].flags[DF_TAKEDAMAGE_BLEED] = 1;
    EXPECT_FALSE(G_CanDamage(Make(acid, 1, 1), Make(d, 1, 1)));
    EXPECT_TRUE(G_CanDamage(Make(acid, 1, 1), Make(flesh, 1, 1)));
    entityDefs[acid].flags[DF_DAMAGE_NOT_PLAYER] = 1;
    // The hero is made to bleed as well, so the organic rule would let the hit through and the
    // refusal below can only come from the not-player flag.
    entityDefs[hero].flags[DF_TAKEDAMAGE_BLEED] = 1;
    EXPECT_FALSE(G_CanDamage(Make(acid, 1, 1), Make(hero, 1, 1)));
    EXPECT_TRUE(G_CanDamage(Make(acid, 1, 1), Make(flesh, 1, 1)));
    // An attacker with neither flag can hurt the hero, so being a player does not protect by
    // itself.
    EXPECT_TRUE(G_CanDamage(Make(d, 1, 1), Make(hero, 1, 1)));
}

// The shield depends on a condition chosen by the modifier: 0 takes the hidden flag, 1 is true
// without a collective member, -1 is true with one. A shield value of 1 protects while the
// condition holds, -1 while it does not, and 0 gives no shield. The weak point is open just when
// the shield is down.
TEST_F(EntityQueriesTest, InvulnerabilityAndWeakPoints) {
    int32_t d = Def("shielded", AI_NONE);
    EntityDef& def = entityDefs[d];
    // The third weak point value must be non-zero for the point to exist. It is set before the
    // table so that the shield alone decides whether the point is open.
    def.weakPoint[2] = 6;
    struct Case {
        int32_t invulnerable, modifier;
        uint8_t hidden;
        bool collective;
        bool expectInvulnerable, expectWeakOpen;
    };
    const Case cases[] = {
        {0, 0, 0, false, false, true},   // no shield at all
        {1, 0, 1, false, true, false},   // shielded while hidden
        {1, 0, 0, false, false, true},
        {-1, 0, 0, false, true, false},  // shielded while visible
        {-1, 0, 1, false, false, true},
        {1, 1, 0, true, false, true},    // collective members hold the shield down...
        {1, 1, 0, false, true, false},   // ...until the last is gone
        {1, -1, 0, true, true, false},
        {-1, 1, 0, false, false, true},
        {-1, 1, 0, true, true, false},
    };
    for (const Case& c : cases) {
        def.values[DV_AI_INVULACTIVE] = c.invulnerable;
        def.values[DV_AI_ACTIVE_MODIFIER] = c.modifier;
        Entity e = Make(d, 10, 10);
        e.hidden = c.hidden;
        e.groupCount = 1;
        // The group always has one slot. A removed member keeps its slot but no longer counts as
        // collective, so the slot's kind decides and not groupCount.
        e.groupMembers[0].membership = c.collective ? MEMBER_COLLECTIVE : MEMBER_REMOVED;
        EXPECT_EQ(G_EntityInvulnerable(e), c.expectInvulnerable)
            << c.invulnerable << " " << c.modifier << " " << (int)c.hidden << " " << c.collective;
        EXPECT_EQ(G_WeakPointOpen(e), c.expectWeakOpen)
            << c.invulnerable << " " << c.modifier << " " << (int)c.hidden << " " << c.collective;
    }
    // The last case leaves shield -1 and modifier 1 in the definition. A fresh entity has no
    // collective member, so its shield is down and the zero size is what closes the point.
    def.weakPoint[2] = 0;
    EXPECT_FALSE(G_WeakPointOpen(Make(d, 10, 10)));

    // The third modifier follows the delayed wake sound.
    def.weakPoint[2] = 6;
    def.values[DV_AI_INVULACTIVE] = 1;
    def.values[DV_AI_ACTIVE_MODIFIER] = 3;
    Entity e = Make(d, 10, 10);
    EXPECT_TRUE(G_EntityInvulnerable(e));
    // Modifier 3 holds until a wake sound is pending. Setting the flag makes the condition false,
    // and a shield of value 1 falls with it.
    e.wakeSoundPending = 1;
    EXPECT_FALSE(G_EntityInvulnerable(e));

    int32_t hero = Def("hero", AI_USER);
    entityDefs[hero].values[DV_AI_INVULACTIVE] = 1;
    entityDefs[hero].weakPoint[2] = 3;
    EXPECT_FALSE(G_EntityInvulnerable(Make(hero, 10, 10)));
    EXPECT_TRUE(G_WeakPointOpen(Make(hero, 10, 10)));
}

// Facing right, a slope is held between -limitA and limitB. Facing left, the range and the sign
// are mirrored, so it runs from -limitB to limitA and a target above gives a negative angle.
TEST_F(EntityQueriesTest, ClampedAimAngles) {
    int32_t d = Def("aimer", AI_NONE);
    Entity right = Make(d, 10, 10);
    Entity left = right;
    left.facing = 1;
    struct Case {
        const Entity* e;
        float x1, y1, x2, y2, limitA, limitB;
        bool towardLeft;
        float expected;
    };
    // The conversion uses 57 degrees per radian, so an even diagonal comes out near 44.77 and not
    // 45. Expecting 45 would miss the 1e-3 tolerance.
    float slope45 = atanf(1.0f) * 57.0f;
    // A target straight above, below or behind has no usable slope and takes limitA with the sign
    // of the vertical direction. The sixth case shows this: its target is above, yet it gives
    // limitA's 70 and not limitB's 89. Upward slopes clamp to limitB, as the third case does at
    // 30.
    const Case cases[] = {
        {&right, 0, 0, 100, 100, 89, 89, false, slope45},
        {&right, 0, 0, 100, -1000, 60, 30, false, -60.0f},  // clamped to -limitA
        {&right, 0, 0, 10, 1000, 89, 30, false, 30.0f},     // clamped to limitB
        {&right, 0, 0, 0, 50, 89, 89, false, 89.0f},        // straight above
        {&right, 0, 0, 0, -50, 89, 89, false, -89.0f},
        {&right, 50, 0, 0, 10, 70, 89, false, 70.0f},       // behind: vertical case
        {&left, 100, 0, 0, 100, 89, 89, true, -slope45},
        {&left, 0, 0, 50, -10, 60, 89, true, 60.0f},        // behind to the right
        {&left, 100, 0, 0, 1000, 89, 20, true, -20.0f},     // clamped to -limitB
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(G_ClampedAimAngle(*c.e, c.x1, c.y1, c.x2, c.y2, c.limitA, c.limitB, c.towardLeft),
                    c.expected, 1e-3)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
}

TEST_F(EntityQueriesTest, LineAngleAndSplitTime) {
    // A vertical line is answered with exactly 90. Through the arctangent and the factor of 57 it
    // would come out near 89.5.
    EXPECT_FLOAT_EQ(G_LineAngle(5, 0, 5, 10), 90.0f);
    EXPECT_FLOAT_EQ(G_LineAngle(0, 3, 10, 3), 0.0f);
    // The diagonal goes through the factor of 57, so 45 degrees shrinks to about 44.77.
    EXPECT_NEAR(G_LineAngle(0, 0, 10, 10), 45.0f * 57.0f / 57.2958f, 0.01f);

    int32_t parts[3];
    // Without the flag the input is in seconds: 3725 = 1 x 3600 + 2 x 60 + 5.
    G_SplitTime(parts, 3725, false);
    EXPECT_EQ(parts[0], 1);
    EXPECT_EQ(parts[1], 2);
    EXPECT_EQ(parts[2], 5);
    // With the flag the input is in milliseconds. The remaining 999 ms are dropped, not rounded up
    // to a sixth second.
    G_SplitTime(parts, 3725999, true);
    EXPECT_EQ(parts[0], 1);
    EXPECT_EQ(parts[1], 2);
    EXPECT_EQ(parts[2], 5);
    G_SplitTime(parts, 59, false);
    EXPECT_EQ(parts[0], 0);
    EXPECT_EQ(parts[1], 0);
    EXPECT_EQ(parts[2], 59);
    // The ends of the range: hours times 3600 leave the i32 range below.
    G_SplitTime(parts, INT32_MIN, false);
    // Hours round down, so minutes and seconds stay positive. -596524 x 3600 is -2147486400, and
    // the 2752 seconds from there up to the input are 45 minutes and 52 seconds.
    EXPECT_EQ(parts[0], -596524);
    EXPECT_EQ(parts[1], 45);
    EXPECT_EQ(parts[2], 52);
    G_SplitTime(parts, INT32_MAX, false);
    // 596523 x 3600 is 2147482800, which leaves 847 seconds, or 14 minutes and 7 seconds.
    EXPECT_EQ(parts[0], 596523);
    EXPECT_EQ(parts[1], 14);
    EXPECT_EQ(parts[2], 7);
}

TEST_F(EntityQueriesTest, ScreenTests) {
    int32_t d = Def("thing", AI_NONE);
    Entity e = Make(d, 20, 20);
    cameraX = 1000;
    cameraY = 500;
    // For this 20 unit body the edge lies 688 units from the camera. The test stands one unit
    // inside it and then steps two units to the other side.
    e.x = 1000.0f + 688.0f - 1.0f;
    e.y = 500.0f;
    EXPECT_TRUE(G_EntityOnScreen(e));
    e.x += 2.0f;
    EXPECT_FALSE(G_EntityOnScreen(e));
    // The size value widens the visible range enough to take in one unit past the edge. It is
    // still a finite range, so the entity far away below stays off screen.
    entityDefs[d].values[DV_AI_SIZE_MOVE] = 2;
    EXPECT_TRUE(G_EntityOnScreen(e));
    e.x = 99999.0f;
    EXPECT_FALSE(G_EntityOnScreen(e));
    entityDefs[d].flags[DF_FX_RENDERALWAYS] = 1;
    EXPECT_TRUE(G_EntityOnScreen(e));
    // The flag is cleared again so that the running sequence is the sole reason for the next
    // positive answer.
    entityDefs[d].flags[DF_FX_RENDERALWAYS] = 0;
    seqActive = 1;
    EXPECT_TRUE(G_EntityOnScreen(e));
    EXPECT_TRUE(G_PointOnScreen(99999, 0, 0, 0, 0));
    seqActive = 0;
    EXPECT_TRUE(G_PointOnScreen(431, -331, 0, 0, 0));
    // The horizontal limit is exclusive: 431 is inside and 432 is outside. A last argument of 1
    // widens the range enough to bring 432 back in.
    EXPECT_FALSE(G_PointOnScreen(432, 0, 0, 0, 0));
    EXPECT_TRUE(G_PointOnScreen(432, 0, 0, 0, 1));
}

TEST_F(EntityQueriesTest, FadeAndDrawnBehind) {
    int32_t d = Def("ghost", AI_NONE);
    Entity e = Make(d, 10, 10);
    gameClocks[CLOCK_WORLD] = 1000;
    sysFrameMs = 20;
    // A fade timer ahead of the world clock means the entity is fading out. One frame of 20 ms
    // takes 0.1 from the opacity, leaving 0.9.
    e.timers[TIMER_FADE_OUT] = 1500;
    e = G_StepEntityFade(e);
    EXPECT_FLOAT_EQ(e.opacity, 0.9f);
    // With no fade running the opacity climbs back. Two steps are taken although only 0.1 is
    // missing, to show that it stops at 1.
    e.timers[TIMER_FADE_OUT] = 0;
    e = G_StepEntityFade(e);
    e = G_StepEntityFade(e);
    EXPECT_FLOAT_EQ(e.opacity, 1.0f);
    EXPECT_FALSE(G_EntityDrawnBehind(e));
    // One millisecond ahead of the world clock is enough for the walk-out to count as running.
    e.timers[TIMER_WALK_OUT] = 1001;
    EXPECT_TRUE(G_EntityDrawnBehind(e));
}

// The offset is mirrored for the facing first and then turned by the angle. In the third case (10,
// 2) becomes (-10, 2), and a quarter turn makes that (-2, -10).
TEST_F(EntityQueriesTest, WeaponOffsetPoints) {
    int32_t gunner = Def("gunner", AI_NONE);
    int32_t fire = Def("fire", AI_NONE);
    entityDefs[gunner].offsets[DO_WEAPON_ALTER][0] = 3;
    entityDefs[gunner].offsets[DO_WEAPON_ALTER][1] = 4;
    Entity e = Make(gunner, 10, 10);
    struct Case {
        uint8_t facing;
        int32_t akimbo;
        uint8_t prevFacing;
        bool second, alter;
        int32_t ownerDef;
        float angle;
        float x, y;
    };
    // With dual guns the side comes from prevFacing and not from facing. The second gun is 9
    // further along x and 5 higher than an offset facing right, giving (19, 7). The alternate
    // shift of (3, 4) has its x part mirrored with the facing, hence 13 and -13.
    const Case cases[] = {
        {0, 0, 0, false, false, 1, 0, 10, 2},     // own definition, facing right
        {1, 0, 0, false, false, 1, 0, -10, 2},    // facing left flips the x offset
        {1, 0, 0, false, false, 1, 90, -2, -10},  // turned by the angle
        {0, 1, 1, false, false, 1, 0, -10, 2},    // dual guns: the first follows the aim side
        {0, 1, 1, true, false, 1, 0, 19, 7},      // the second gun sits beside it
        {0, 0, 0, false, true, 1, 0, 13, 6},      // the alternate shift
        {1, 0, 0, false, true, 1, 0, -13, 6},
    };
    for (const Case& c : cases) {
        e.facing = c.facing;
        e.akimbo = c.akimbo;
        e.prevFacing = c.prevFacing;
        Vec2 point = {0, 0};
        // The 1 in the table is a selector for the gunner and not a definition index.
        int32_t owner = c.ownerDef == 1 ? gunner : fire;
        G_WeaponOffsetPoint(&point, e, 10, 2, c.angle, owner, c.second, c.alter, false);
        EXPECT_NEAR(point.x, c.x, 1e-3) << (int)c.facing << " " << c.akimbo << " " << c.angle;
        EXPECT_NEAR(point.y, c.y, 1e-3) << (int)c.facing << " " << c.akimbo << " " << c.angle;
    }

    // A throw in progress tilts the point by the fire definition's angle.
    entityDefs[fire].values[DV_FX_GRENADE_ANGLE] = 90;
    entityDefs[gunner].clockIndex = 1;
    gameClocks[CLOCK_WORLD] = 1000;
    e.facing = 0;
    e.akimbo = 0;
    e.timers[TIMER_GRENADE] = 1400;  // 400 ms left: rising, k = 1 - 0.5
    // The weight is 0.5 at this moment, so 90 x 0.5 = 45. The last argument flips the sign for the
    // other side.
    EXPECT_NEAR(G_ThrowAngleOffset(e, fire, 1, false), 45.0f, 1e-3);
    EXPECT_NEAR(G_ThrowAngleOffset(e, fire, 1, true), -45.0f, 1e-3);
    Vec2 point = {0, 0};
    // The owner is now the fire definition, so the throw takes part. Its tilt of 45 cancels the
    // aim angle of 45 and the offset comes out unturned at (10, 0).
    G_WeaponOffsetPoint(&point, e, 10, 0, 45, fire, false, false, false);
    EXPECT_NEAR(point.x, 10.0f, 1e-3);
    EXPECT_NEAR(point.y, 0.0f, 1e-3);
    e.timers[TIMER_GRENADE] = 1150;  // 150 ms left: falling, k = 0.5
    EXPECT_NEAR(G_ThrowAngleOffset(e, fire, 1, false), 45.0f, 1e-3);
    // A timer behind the world clock of 1000 adds no tilt.
    e.timers[TIMER_GRENADE] = 900;  // done
    EXPECT_NEAR(G_ThrowAngleOffset(e, fire, 1, false), 0.0f, 1e-3);

    // A sliding player's points move back and up.
    int32_t hero = Def("hero", AI_USER);
    Entity player = Make(hero, 16, 16);
    playerStates[0].transform = 0.5f;
    point = {0, 0};
    G_WeaponOffsetPoint(&point, player, 10, 0, 20, hero, false, false, false);
    float halved = 10.0f * 3.14159265f / 180.0f;  // the aim angle is halved
    // An aim of 20 degrees becomes 10, so the turned offset is about (9.85, 1.74). The slide then
    // moves it back by 8 and up by 3.5, to about (1.85, 5.24).
    EXPECT_NEAR(point.x, 10.0f * cosf(halved) - 8.0f, 1e-3);
    EXPECT_NEAR(point.y, 10.0f * sinf(halved) + 3.5f, 1e-3);
}

// An attachment is built on demand from its own definition's template, then takes position and
// angle from the parent's object state and the column, hidden flag and switch timer from the
// parent itself.
TEST_F(EntityQueriesTest, AttachmentInstances) {
    int32_t head = Def("head", AI_NONE);
    int32_t arm = Def("arm", AI_CONSTANT);
    int32_t body = Def("body", AI_NONE);
    entityTemplates[head].health = 7;
    entityDefs[body].objects[0][0].def = head;
    entityDefs[body].objects[1][2].def = arm;
    Entity parent = Make(body, 10, 10);
    parent.visColumn = 5;
    parent.angle = 33.0f;
    parent.hidden = 1;
    parent.timers[TIMER_SWITCH] = 777;
    // objectStates is indexed like the definition's objects table, so the state at [0][0] belongs
    // to the head and the one at [1][2] to the arm.
    parent.objectStates[0][0] = {4.0f, 5.0f, 60.0f, 2.0f, 0.0f};
    parent.objectStates[1][2] = {6.0f, 7.0f, 80.0f, 0.0f, 0.0f};
    Entity a = G_AttachmentInstance(parent, 0, 0);
    EXPECT_EQ(a.def, head);
    EXPECT_EQ(a.health, 7);
    EXPECT_EQ(a.visColumn, 5);
    EXPECT_FLOAT_EQ(a.x, 4.0f);
    EXPECT_FLOAT_EQ(a.angle, 60.0f);
    EXPECT_EQ(a.hidden, 1);
    EXPECT_EQ(a.timers[TIMER_SWITCH], 777u);
    Entity b = G_AttachmentInstance(parent, 1, 2);
    // The arm's own state holds 80, but a constant part ignores it.
    EXPECT_FLOAT_EQ(b.angle, 33.0f);  // constant parts take the parent's angle
    EXPECT_FLOAT_EQ(b.baseAngle, 33.0f);
    entityDefs[body].flags[DF_FX_KEEP_EFFECTS] = 1;
    // The parent is still hidden here. The keep-effects flag stops the attachment from taking that
    // over.
    EXPECT_EQ(G_AttachmentInstance(parent, 0, 0).hidden, 0);
    EXPECT_EQ(G_AttachmentInstance(parent, 0, 5).def, 0);  // an empty entry
}

TEST_F(EntityQueriesTest, MirrorAndDrawnAngles) {
    int32_t d = Def("turret", AI_NONE);
    Entity e = Make(d, 10, 10);
    EXPECT_FLOAT_EQ(G_MirrorAngle(e, 30, false), 30.0f);
    // Without a weapon slot the angle is mirrored across the vertical axis, 180 - 30 = 150. With a
    // slot set it just changes sign.
    EXPECT_FLOAT_EQ(G_MirrorAngle(e, 30, true), 150.0f);
    e.weaponSlot = 0;
    EXPECT_FLOAT_EQ(G_MirrorAngle(e, 30, true), -30.0f);

    // Without a full model only a ball's roll turns it.
    e.keepAwake = 1;
    e.bodyRoll = 400.0f;
    // The roll is returned as it stands and is not wrapped into one turn.
    EXPECT_FLOAT_EQ(G_EntityAngle(e, e, false), 400.0f);
    e.keepAwake = 0;
    EntityDef& def = entityDefs[d];
    def.flags[DF_FX_FULLMODEL] = 1;
    def.values[DV_FX_FULLANGLE_OFFSET] = 30;
    // The roll of 400 is still stored, but with keepAwake at 0 it no longer counts and the full
    // model's offset is what remains.
    EXPECT_FLOAT_EQ(G_EntityAngle(e, e, false), 30.0f);
    EXPECT_FLOAT_EQ(G_EntityAngle(e, e, true), 0.0f);  // ignored
    e.facing = 1;
    // The offset turns the other way when facing left, and -30 wraps to 330.
    EXPECT_FLOAT_EQ(G_EntityAngle(e, e, false), 330.0f);
    def.values[DV_FX_FULLANGLE_AIM] = 2;
    e.angle = 10.0f;
    EXPECT_FLOAT_EQ(G_EntityAngle(e, e, false), 160.0f);  // -30 + 10 + 180
    // The factor is a percentage applied to the finished sum: 160 x 50 / 100 = 80.
    def.values[DV_FX_FULLANGLE_FACTOR] = 50;
    EXPECT_FLOAT_EQ(G_EntityAngle(e, e, false), 80.0f);

    // A sliding player tilts what it carries.
    int32_t hero = Def("hero", AI_USER);
    Entity player = Make(hero, 16, 16);
    playerStates[0].transform = 0.5f;
    playerStates[0].flipAngle = 10.0f;
    Entity gun = Make(d, 4, 4);
    // The full-model flag is taken off so that the offset, aim and factor set above do not mix
    // into the carried gun's angle.
    def.flags[DF_FX_FULLMODEL] = 0;
    // Half a slide is worth 45 degrees, added to the flip angle of 10. Facing right it is
    // subtracted, 10 - 45 = -35, and facing left it is added, 10 + 45 = 55.
    EXPECT_FLOAT_EQ(G_EntityAngle(gun, player, false), -35.0f);
    player.facing = 1;
    EXPECT_FLOAT_EQ(G_EntityAngle(gun, player, false), 55.0f);
    // The player still faces left here, yet the player's own body gets -35. The facing matters for
    // what is carried and not for the body.
    EXPECT_FLOAT_EQ(G_EntityAngle(player, player, false), -35.0f);
}

TEST_F(EntityQueriesTest, DrawnAngleOfScriptValuesAtTheEndsOfTheRange) {
    // Mirrored, the offset, hide and bias values turn the other way; a
    // script may give them as the most negative integer.
    int32_t d = Def("vane", AI_NONE);
    EntityDef& def = entityDefs[d];
    def.flags[DF_FX_FULLMODEL] = 1;
    def.values[DV_FX_FULLANGLE_OFFSET] = INT32_MIN;
    def.values[DV_FX_FULLANGLE_HIDE] = INT32_MIN;
    def.values[DV_FX_FULLANGLE_BIAS] = 1;
    def.values[DV_FX_FULLANGLE_BIASCONST] = INT32_MIN;
    Entity e = Make(d, 10, 10);
    // Facing left is what makes the values change sign. The most negative i32 has no positive
    // counterpart, as 2147483648 is one past the largest value. The test checks that the angle
    // stays within one turn and does not fix its exact value.
    e.facing = 1;
    float a = G_EntityAngle(e, e, false);
    EXPECT_GE(a, 0.0f);
    EXPECT_LE(a, 360.0f);
}

TEST_F(EntityQueriesTest, TouchingBodiesAndWeakPoints) {
    int32_t shot = Def("shot", AI_NONE);
    int32_t body = Def("body", AI_NONE);
    Entity a = Make(shot, 2, 2);
    Entity b = Make(body, 10, 30);
    b.x = 100.0f;
    b.y = 50.0f;
    // The widths add up to a reach of 10 + 2 = 12, so 11 units apart touches and 13 does not.
    a.x = 111.0f;
    a.y = 50.0f;
    EXPECT_TRUE(G_EntitiesTouch(a, b, false, false));
    a.x = 113.0f;
    EXPECT_FALSE(G_EntitiesTouch(a, b, false, false));
    a.y = 75.0f;  // above the centre, within its height: horizontal distance
    a.x = 111.0f;
    EXPECT_TRUE(G_EntitiesTouch(a, b, false, false));
    // The third argument takes away the allowance for height. The two centres are about 27.3 units
    // apart, well past the reach.
    EXPECT_FALSE(G_EntitiesTouch(a, b, true, false));

    // A weak point ahead of the body.
    entityDefs[body].weakPoint[0] = 40;
    entityDefs[body].weakPoint[2] = 5;
    a.x = 142.0f;
    a.y = 50.0f;
    EXPECT_FALSE(G_EntitiesTouch(a, b, false, false));
    EXPECT_TRUE(G_EntitiesTouch(a, b, false, true));
    EXPECT_EQ(gameWeakPointHit, 1);
    // The point moves to x 60, out of reach. The miss also clears gameWeakPointHit, so the value
    // describes the latest test and not an earlier hit.
    b.facing = 1;  // mirrored to the other side
    EXPECT_FALSE(G_EntitiesTouch(a, b, false, true));
    EXPECT_EQ(gameWeakPointHit, 0);
    b.facing = 0;
    // A shield closes it while the entity is hidden.
    entityDefs[body].values[DV_AI_INVULACTIVE] = 1;
    b.hidden = 1;
    EXPECT_FALSE(G_EntitiesTouch(a, b, false, true));
    b.hidden = 0;
    EXPECT_TRUE(G_EntitiesTouch(a, b, false, true));

    // A line body is a segment across its aim.
    int32_t beam = Def("beam", AI_NONE);
    entityDefs[beam].flags[DF_AI_LINE] = 1;
    Entity line = Make(beam, 5, 40);
    line.x = 0.0f;
    line.y = 0.0f;
    Linedef segment;
    // A line entity gets a segment of the given length centred on the point, so 100 units reach
    // from -50 to 50.
    G_EntitySegment(line, 0, 0, 100, &segment, true);
    EXPECT_NEAR(segment.x1, 0.0f, 1e-3);
    EXPECT_NEAR(segment.y1, -50.0f, 1e-3);
    EXPECT_NEAR(segment.y2, 50.0f, 1e-3);
    a.x = 6.0f;
    a.y = 20.0f;
    EXPECT_TRUE(G_EntitiesTouch(a, line, false, false));
    // A length of 50 centred on y 0 ends at 25, which leaves the shot 5 units past the end.
    a.y = 30.0f;  // beyond the segment's end: span 40 + 2 x 5 = 50
    EXPECT_FALSE(G_EntitiesTouch(a, line, false, false));

    Entity plain = Make(shot, 3, 3);
    // Other bodies get an upright segment from the point to the point plus the length, 20 + 30 =
    // 50. The flag lowers the start by the width, 20 - 3 = 17, and leaves the end alone.
    G_EntitySegment(plain, 10, 20, 30, &segment, true);
    EXPECT_FLOAT_EQ(segment.x1, 10.0f);
    EXPECT_FLOAT_EQ(segment.y1, 17.0f);
    EXPECT_FLOAT_EQ(segment.y2, 50.0f);
    G_EntitySegment(plain, 10, 20, 30, &segment, false);
    EXPECT_FLOAT_EQ(segment.y1, 20.0f);
}

TEST_F(EntityQueriesTest, CanActAndCondition) {
    int32_t d = Def("thing", AI_NONE);
    int32_t hero = Def("hero", AI_USER);
    gameClocks[CLOCK_WORLD] = 2000;
    // Both clocks hold the same time, so the results do not depend on which of them a timer is
    // compared with.
    gameClocks[CLOCK_REAL] = 2000;
    Entity e = Make(d, 10, 10);
    EXPECT_TRUE(G_EntityCanAct(e));
    for (EntityTimer timer : {TIMER_APPEAR, TIMER_DOOR_HOLD, TIMER_WALK_OUT}) {
        // Every round works on a fresh copy, so one timer is tested at a time. A timer equal to
        // the clock has already run out.
        Entity held = e;
        held.timers[timer] = 2001;
        EXPECT_FALSE(G_EntityCanAct(held)) << timer;
        held.timers[timer] = 2000;
        EXPECT_TRUE(G_EntityCanAct(held)) << timer;
    }
    e.hidden = 1;
    EXPECT_TRUE(G_EntityCanAct(e));
    // Being hidden did not stop the entity above. Together with the invisible flag it does.
    entityDefs[d].flags[DF_INVISIBLE] = 1;
    EXPECT_FALSE(G_EntityCanAct(e));
    Entity player = Make(hero, 10, 10);
    // A player also needs health to act. The ordinary entity above could act without being given
    // any.
    EXPECT_FALSE(G_EntityCanAct(player));
    player.health = 1;
    EXPECT_TRUE(G_EntityCanAct(player));

    Entity other = Make(d, 10, 10);
    EXPECT_TRUE(G_EntityCondition(e, other));  // no modifier: e's hidden flag
    // The modifier is read from the first entity's definition, while the group, wake sound and
    // player state belong to the second. With -1 the condition waits for a collective member, and
    // with 1 for its absence.
    entityDefs[d].values[DV_AI_ACTIVE_MODIFIER] = -1;
    EXPECT_FALSE(G_EntityCondition(e, other));
    other.groupCount = 1;
    other.groupMembers[0].membership = MEMBER_COLLECTIVE;
    EXPECT_TRUE(G_EntityCondition(e, other));
    entityDefs[d].values[DV_AI_ACTIVE_MODIFIER] = 1;
    EXPECT_FALSE(G_EntityCondition(e, other));
    entityDefs[d].values[DV_AI_ACTIVE_MODIFIER] = -2;
    EXPECT_FALSE(G_EntityCondition(e, player));
    // Modifier -2 asks whether a player's jump kick is still running. Its end at 2500 is ahead of
    // the clock at 2000.
    playerStates[0].jumpKickEnd = 2500;
    EXPECT_TRUE(G_EntityCondition(e, player));
    EXPECT_FALSE(G_EntityCondition(e, other));  // not a player
    entityDefs[d].values[DV_AI_ACTIVE_MODIFIER] = 3;
    other.wakeSoundPending = 1;
    EXPECT_FALSE(G_EntityCondition(e, other));
}

}  // namespace
