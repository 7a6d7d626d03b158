// Traced shots and firing: what a shot hits along its line (walls from
// their solid side, boxes, piercing, filters), and how one pull turns into
// shots: charge, fans, spreads, the turn past straight up, quad and bursts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/entity.h"
#include "game/player.h"
#include "game/weapon.h"
#include "tests/first/game/combat_fixture.h"
#include "world/map.h"

namespace {

class FirstShotTest : public FirstCombatTest {
protected:
    void SetUp() override {
        FirstCombatTest::SetUp();
        target = Define("target", "THINK NONE 0 NONE 0\nOFFSET SIZE 10 10\nSTAT S_HEALTH 100\nSTAT TAKEDAMAGE_BLEED 1\n");
        entityTemplates[target].health = 100;
    }

    int32_t Target(float x, float y, float size) {
        int32_t i = Place(target, x, y);
        entities[i].width = entities[i].height = size;
        return i;
    }

    // A traced bullet of these stats, 1000 units of range.
    int32_t Bullet(const std::string& name, const std::string& stats) {
        return Define(name, "THINK NONE 0 NONE 0.2\nSTAT AI_RANGE 1000\nSTAT DAMAGE 10\n" + stats);
    }

    void Shoot(int32_t bullet, Vec2 origin, float angle, uint8_t left, int32_t shot) {
        shotTrace.pierced = 0;
        G_TraceShot(players[0], ENTITY_PLAYER1, &origin, angle, 1000.0f, left, 10, entityTemplates[bullet], shot, 1);
    }

    // A linedef of a kind in the camera's block and in the column's block.
    static int32_t Line(float x1, float y1, float x2, float y2, int32_t kind) {
        int32_t i = numMapLinedefs++;
        Map_MakeLinedef(&mapLinedefs[i], x1, y1, x2, y2, true);
        mapLinedefKinds[i] = kind;
        mapLinedefObjects[i] = -1;
        mapVisCurrent.linedefs[mapVisCurrent.numLinedefs++] = i;
        VisBlock& b = mapVisBlocks[Map_VisColumn(0.0f)];
        b.linedefs[b.numLinedefs++] = i;
        return i;
    }

    int32_t target = -1;
};

// Four bodies in a row: an IMPALE 2 shot goes through two and stops in the
// third, hitting each once.
TEST_F(FirstShotTest, APiercingShotHitsItsImpaleCountPlusOne) {
    int32_t bullet = Bullet("spike", "STAT IMPALE 2\n");
    int32_t a = Target(100, 0, 10), b = Target(150, 0, 10), c = Target(200, 0, 10), d = Target(250, 0, 10);
    Shoot(bullet, Vec2{0, 5}, 0.0f, 0, 7);
    EXPECT_EQ(entities[a].health, 90);
    EXPECT_EQ(entities[b].health, 90);
    EXPECT_EQ(entities[c].health, 90);
    EXPECT_EQ(entities[d].health, 100);
    EXPECT_EQ(shotTrace.pierced, 2);
}

// An organic bullet passes a body that does not bleed; a body already
// marked with the shot's number is passed over too.
TEST_F(FirstShotTest, FilteredAndMarkedBodiesLetTheShotThrough) {
    int32_t bullet = Bullet("dart", "STAT DAMAGE_ORGANIC 1\n");
    int32_t metal = Target(100, 0, 10);
    entities[metal].takeDamage = TAKEDAMAGE_SURFACE;
    int32_t flesh = Target(200, 0, 10);
    Shoot(bullet, Vec2{0, 5}, 0.0f, 0, 7);
    EXPECT_EQ(entities[metal].health, 100);
    EXPECT_EQ(entities[flesh].health, 90);

    int32_t plain = Bullet("plain", "");
    Shoot(plain, Vec2{0, 5}, 0.0f, 0, 9);
    EXPECT_EQ(entities[metal].health, 90);
    // The same number again: the body carries it and is passed over.
    Shoot(plain, Vec2{0, 5}, 0.0f, 0, 9);
    EXPECT_EQ(entities[metal].health, 90);
    EXPECT_EQ(entities[flesh].health, 80);
}

TEST_F(FirstShotTest, FloorsAreSolidFromAboveAndCeilingsFromBelow) {
    Linedef flat;
    Map_MakeLinedef(&flat, 0, 20, 100, 20, true);
    struct Case {
        float rx1, ry1, rx2, ry2;  // the ray, facing right
        uint8_t ceiling;
        bool hit;
    };
    const Case cases[] = {
        {0, 0, 100, 50, 0, false},   // rising into a floor from below
        {0, 0, 100, 50, 1, true},    // rising into a ceiling from below
        {0, 40, 100, -10, 0, true},  // falling onto a floor from above
        {0, 40, 100, -10, 1, false}, // falling onto a ceiling from above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ry1 << " to " << c.ry2 << " ceiling " << (int)c.ceiling);
        Linedef ray;
        Map_MakeLinedef(&ray, c.rx1, c.ry1, c.rx2, c.ry2, false);
        float d = G_RaySegmentHit(ray, flat, Vec2{c.rx1, c.ry1}, c.ceiling, 0);
        if (c.hit) {
            EXPECT_NEAR(d, sqrtf(40.0f * 40.0f + 20.0f * 20.0f), 0.01f);
            EXPECT_NEAR(shotTrace.candidate.x, 40.0f, 0.01f);
        } else {
            EXPECT_EQ(d, SHOT_MISS);
        }
    }
    // Behind the origin nothing is hit, facing left the same line is.
    Linedef ray;
    Map_MakeLinedef(&ray, -100, -10, 100, 40, false);
    EXPECT_EQ(G_RaySegmentHit(ray, flat, Vec2{100, 40}, 0, 0), SHOT_MISS);
    EXPECT_LT(G_RaySegmentHit(ray, flat, Vec2{100, 40}, 0, 1), SHOT_MISS);
}

// Straight up only the ceilings right above count; a degree off it the
// ray test runs and a wall beside the origin stops it.
TEST_F(FirstShotTest, AStraightUpShotTestsOnlyCeilingsAbove) {
    int32_t high = Line(-50, 100, 50, 100, LINEDEF_CEIL);
    Line(10, 60, 50, 60, LINEDEF_CEIL);
    Line(-50, 80, 50, 80, LINEDEF_FLOOR);
    int32_t wall = Line(1, 0, 1, 200, LINEDEF_FLOOR);
    int32_t bullet = Bullet("pea", "");
    Vec2 origin = {0, 0};
    G_TraceShot(players[0], ENTITY_PLAYER1, &origin, 90.0f, 1000.0f, 0, 0, entityTemplates[bullet], 3, 1);
    EXPECT_EQ(shotTrace.linedef, high);
    EXPECT_NEAR(shotTrace.point.y, 100.0f, 0.01f);
    G_TraceShot(players[0], ENTITY_PLAYER1, &origin, 89.0f, 1000.0f, 0, 0, entityTemplates[bullet], 3, 1);
    EXPECT_EQ(shotTrace.linedef, wall);
    EXPECT_NEAR(shotTrace.point.y, tanf(89.0f * 3.14159265f / 180.0f), 0.2f);
}

TEST_F(FirstShotTest, AShotFromInsideABoxHitsTheSideAhead) {
    Entity t = entityTemplates[target];
    t.x = t.y = 0.0f;
    t.width = t.height = 20.0f;
    for (uint8_t left : {0, 1}) {
        SCOPED_TRACE((int)left);
        shotTrace.nearest = 1000.0f;
        shotTrace.entity = SHOT_NO_ENTITY;
        Vec2 p = {5, 5};
        Linedef ray;
        Map_MakeLinedef(&ray, 5, 5, left ? -995.0f : 1005.0f, 5, false);
        G_RayEntityHit(t, ENTITY_PLAYER1, 4, p, ray, left);
        EXPECT_EQ(shotTrace.entity, 4);
        EXPECT_NEAR(shotTrace.point.x, left ? -20.0f : 20.0f, 0.01f);
    }
}

TEST_F(FirstShotTest, ALightBeamThatHitsNothingEndsAtItsRange) {
    int32_t beam = Bullet("beam", "LIGHT 40 255 0 0 255\n");
    ASSERT_TRUE(entityTemplates[beam].hasLight);
    Shoot(beam, Vec2{0, 5}, 30.0f, 1, 2);
    EXPECT_EQ(shotTrace.hit, 0);
    EXPECT_NEAR(shotTrace.point.x, -1000.0f * cosf(30.0f * 3.14159265f / 180.0f), 0.5f);
    EXPECT_NEAR(shotTrace.point.y, 5.0f - 500.0f, 0.5f);
}

class FirstFireTest : public FirstShotTest {
protected:
    void SetUp() override {
        FirstShotTest::SetUp();
        Entity& p = players[0];
        p.angle = p.aimAngle = 0.0f;
        p.angleCos = p.aimCos = 1.0f;
        p.angleSin = p.aimSin = 0.0f;
        p.x = p.y = 0.0f;
    }

    // Slot 1 fires a projectile of these stats.
    int32_t Projectile(const std::string& name, const std::string& stats) {
        int32_t d = Define(name, "THINK AI_MISSILE 5 NONE 0.5\n" + stats);
        entityDefs[d].spriteCount = 1;
        return d;
    }

    std::multiset<int> LaunchedAngles(int32_t from) {
        std::multiset<int> angles;
        for (int32_t i = from; i < numEntities; i++) {
            angles.insert((int)lroundf(entities[i].angle));
        }
        return angles;
    }
};

TEST_F(FirstFireTest, AChargedWeaponFiresOnItsSecondCall) {
    int32_t orb = Projectile("orb", "STAT CHARGE 700\n");
    weaponSlots[1].primary = orb;
    G_FireWeapon(ENTITY_PLAYER1, 1, 0, 0, 0);
    EXPECT_EQ(numEntities, 0);
    EXPECT_EQ(players[0].attackLatch, 1);
    EXPECT_EQ(players[0].timers[TIMER_CHARGE], gameClocks[CLOCK_PLAYER] + 700);
    G_FireWeapon(ENTITY_PLAYER1, 1, 0, 0, 1);
    EXPECT_EQ(numEntities, 1);
    EXPECT_EQ(players[0].attackLatch, 0);
}

TEST_F(FirstFireTest, ProjectilesFanAroundTheFireAngle) {
    struct Case {
        const char* stats;
        std::multiset<int> angles;
    };
    const Case cases[] = {{"STAT MULTISHOT 5\n", {-20, -10, 0, 10, 20}},
                          {"STAT MULTISHOT 5\nSTAT FX_EXPAND 1\n", {-36, -18, 0, 18, 36}},
                          {"", {0}}};
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stats);
        weaponSlots[1].primary = Projectile("fan" + std::to_string(k++), c.stats);
        int32_t from = numEntities;
        players[0].timers[TIMER_REFIRE] = 0;
        G_FireWeapon(ENTITY_PLAYER1, 1, 0, 0, 0);
        EXPECT_EQ(LaunchedAngles(from), c.angles);
    }
}

// Three light shots (no jitter) at -6, 0 and +6 degrees: each body on one
// of those lines is hit once, one at +12 degrees not at all.
TEST_F(FirstFireTest, ATracedSpreadFiresSixDegreesApart) {
    weaponSlots[1].primary = Bullet("spread", "STAT MULTISHOT 3\nLIGHT 10 255 255 255 255\n");
    int32_t bodies[4];
    const float angles[4] = {-6.0f, 0.0f, 6.0f, 12.0f};
    for (int k = 0; k < 4; k++) {
        float a = angles[k] * 3.14159265f / 180.0f;
        bodies[k] = Target(200.0f * cosf(a), 200.0f * sinf(a), 3.0f);
    }
    G_FireWeapon(ENTITY_PLAYER1, 1, 0, 0, 0);
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(entities[bodies[k]].health, 90) << angles[k];
    }
    EXPECT_EQ(entities[bodies[3]].health, 100);
}

// A shot aimed past straight up turns into one aimed down the other way.
TEST_F(FirstFireTest, AShotPastStraightUpTurnsToTheOtherSide) {
    weaponSlots[1].primary = Bullet("lamp", "LIGHT 10 255 255 255 255\n");
    float a = 100.0f * 3.14159265f / 180.0f;
    int32_t body = Target(200.0f * cosf(a), 200.0f * sinf(a), 4.0f);
    players[0].angle = 100.0f;
    G_FireWeapon(ENTITY_PLAYER1, 1, 0, 0, 0);
    EXPECT_EQ(entities[body].health, 90);
}

// Quad multiplies a short-range traced weapon's damage, any other
// weapon's shots; the alternate fire gets neither.
TEST_F(FirstFireTest, QuadMultipliesDamageOrShots) {
    players[0].quad = 1;
    weaponSlots[1].primary = Bullet("knife", "STAT AI_RANGE 60\nLIGHT 10 255 255 255 255\n");
    int32_t body = Target(40, 0, 10);
    G_FireWeapon(ENTITY_PLAYER1, 1, 0, 0, 0);
    EXPECT_EQ(entities[body].health, 60);

    int32_t bolt = Projectile("bolt", "");
    weaponSlots[2] = {bolt, bolt};
    int32_t from = numEntities;
    G_FireWeapon(ENTITY_PLAYER1, 2, 0, 0, 0);
    EXPECT_EQ(numEntities - from, 4);
    from = numEntities;
    G_FireWeapon(ENTITY_PLAYER1, 2, 1, 0, 0);
    EXPECT_EQ(numEntities - from, 1);
}

// A script's damage near the limit: four times it, and the half more an
// electric body takes, stop at the largest hit instead of wrapping into a
// heal.
TEST_F(FirstFireTest, AQuadHitOfAHugeDamageStillKills) {
    players[0].quad = 1;
    weaponSlots[1].primary = Bullet("axe", "STAT AI_RANGE 60\nSTAT DAMAGE 1000000000\nSTAT FX_ELECTRIC 1\n"
                                           "LIGHT 10 255 255 255 255\n");
    int32_t plain = Target(40, 0, 10);
    G_FireWeapon(ENTITY_PLAYER1, 1, 0, 0, 0);
    EXPECT_LT(entities[plain].health, 1);
    entityDefs[target].flags[DEF_TAKEDAMAGE_ELECTRIC] = 1;
    numEntities = 0;
    int32_t electric = Target(40, 0, 10);
    players[0].timers[TIMER_REFIRE] = 0;
    G_FireWeapon(ENTITY_PLAYER1, 1, 0, 0, 0);
    EXPECT_LT(entities[electric].health, 1);
}

// A burst of 3 at the normal rate, then the burst's pause on top.
TEST_F(FirstFireTest, AnEnemyBurstPausesAfterItsLastShot) {
    int32_t bolt = Projectile("burst_bolt", "STAT AI_BURST 3\nSTAT AI_BURST_TIME 900\n");
    weaponSlots[20].primary = bolt;
    int32_t shooter = Define("shooter", "THINK AI_AIM 0 AI_FIRE 1\n");
    int32_t e = Place(shooter, 300, 0);
    uint32_t world = gameClocks[CLOCK_WORLD];
    for (int k = 1; k <= 3; k++) {
        SCOPED_TRACE(k);
        G_FireWeapon(e, 20, 0, 0, 0);
        EXPECT_EQ(entities[e].burstPause, k == 3 ? 1 : 0);
        EXPECT_EQ(entities[e].timers[TIMER_REFIRE], world + 500 + (k == 3 ? 900 : 0));
    }
    EXPECT_EQ(entities[e].ammo[0], 0);
    EXPECT_EQ(numEntities, 4);
}

// Slots named by a definition are checked: one past the table fires
// nothing, and so does a slot without a fire definition.
TEST_F(FirstFireTest, AForcedSlotOutsideTheTableFiresNothing) {
    players[0].forcedWeaponSlot = 40;
    G_PlayerFire(0);
    G_FireWeapon(ENTITY_PLAYER1, 32, 0, 0, 0);
    G_FireWeapon(ENTITY_PLAYER1, 3, 0, 0, 0);
    G_FireWeapon(7, 1, 0, 0, 0);
    EXPECT_EQ(numEntities, 0);
}

}  // namespace
