// Firing and entity attacks: the angles of hit-scan and projectile fans,
// charge, bursts, fire sounds and the refusals of bad slots.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <vector>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/challenge/challenge.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/game/game_test_support.h"
#include "tests/game/move_test_support.h"
#include "tests/game/weapon_test_support.h"
#include "tests/platform/snd/snd_fixture.h"
#include "world/map.h"

namespace {

// Base for the tests that fire at geometry and entities. The engine state these tests use is
// global: setting numEntities back empties the entity list between cases, but definitions,
// templates and weapon slots keep their values, so a looping test must rewrite every definition
// field that its cases vary.
class FireTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetUpArena();
        ListTestLinedefs();
    }

    // Targets at the angles around a shooter at the origin; returns which
    // of them the next shots mark.
    std::vector<int32_t> Targets(std::initializer_list<float> angles) {
        // Holds entity indexes in the order of the angles given, so a caller can check out[k] with
        // WasShot after firing. The targets stand 200 from the origin, so a test with its shooter
        // elsewhere has to shift them.
        std::vector<int32_t> out;
        for (float a : angles) {
            out.push_back(AddTargetAt(0, 0, a, 200));
        }
        return out;
    }

    // Player 1 as a 10 x 30 hero with 100 health.
    static void AddHero() {
        // The last step overwrites the whole of players[0] with the new template, so anything a
        // test sets on the player, such as its weapon slot or ammunition, has to come after this
        // call.
        Entity hero = G_DefaultEntity();
        hero.health = 100;
        hero.width = 10;
        hero.height = 30;
        hero.damageMode = TAKEDAMAGE_SURFACE;
        players[0] = entityTemplates[AddTestDefinition("hero", AI_USER, hero)];
    }

    // Angles of the entities launched after index first.
    std::vector<float> Launched(int32_t first) {
        // The scan begins with first itself, so callers pass s + 1 to leave out the shooter. It
        // relies on new missiles being appended to the end of the entity list, which makes the
        // result follow launch order.
        std::vector<float> out;
        for (int32_t k = first; k < numEntities; k++) {
            out.push_back(LaunchAngle(k));
        }
        return out;
    }
};

// For n shots the fan starts at -3 * (n - 1) and steps by 6, which keeps it centred on the aim: 3
// shots give -6, 0, 6 and 4 give -9, -3, 3, 9. DF_HIGHROF doubles the count, so 3 becomes 6 shots
// from -15 to 15.
TEST_F(FireTest, HitscanFansSpreadSixDegreesApart) {
    struct Case {
        int32_t multishot;
        bool highrof;
        int32_t quad;
        int32_t range;
        std::vector<float> hit;
        // These angles lie between the expected shots and just outside the fan, so a wrong
        // spacing, a shifted centre or an extra shot marks one of them.
        std::vector<float> missed;
    } cases[] = {
        {3, false, 0, 0, {-6, 0, 6}, {-3, 3, -12, 12}},
        {3, true, 0, 0, {-15, -9, -3, 3, 9, 15}, {0, -6, 6, -21, 21}},
        {1, false, 0, 0, {0}, {-6, 6}},
        // Quad damage: four times the shots for a long gun, four times the
        // damage (not the shots) for a short one.
        {1, false, 1, 400, {-9, -3, 3, 9}, {0, -15, 15}},
        {1, false, 1, 80, {0}, {-6, 6}},
    };
    int32_t gun = AddFireDef("gun", false);
    SetWeapon(1, gun);
    for (const Case& c : cases) {
        // Starting from an empty list drops the marked targets of the previous case. The gun
        // definition survives, which is why its three varied fields are all written again below.
        numEntities = 0;
        entityDefs[gun].values[DV_MULTISHOT] = c.multishot;
        entityDefs[gun].flags[DF_HIGHROF] = c.highrof ? 1 : 0;
        entityDefs[gun].values[DV_AI_RANGE] = c.range;
        int32_t s = AddShooter(0, 0, 1);
        // The targets are placed around the same x of -2, so their angles are measured from where
        // the shooter really stands.
        entities[s].x = -2;
        entities[s].quad = c.quad;
        std::vector<float> all = c.hit;
        all.insert(all.end(), c.missed.begin(), c.missed.end());
        int32_t first = numEntities;
        // Within reach of a short gun.
        float dist = c.range > 0 && c.range < 200 ? (float)c.range - 10.0f : 200.0f;
        // The expected hits go in first and the expected misses after them. For the short gun with
        // range 80 the distance is 70; the ranges 0 and 400 both use 200.
        for (float a : all) {
            AddTargetAt(-2, 0, a, dist);
        }
        G_FireWeapon(s, 1, 0, false, false);
        // Target first + k belongs to all[k], and the hits fill the front of that list, so k <
        // c.hit.size() is exactly the set that should be marked.
        for (size_t k = 0; k < all.size(); k++) {
            EXPECT_EQ(WasShot(first + (int32_t)k), k < c.hit.size())
                << "multishot " << c.multishot << " highrof " << c.highrof << " angle " << all[k];
        }
    }
}

TEST_F(FireTest, AShotFannedPastNinetyDegreesLeavesFlippedAndLeftFacingShootersFireLeft) {
    int32_t gun = AddFireDef("gun", false);
    SetWeapon(1, gun);
    int32_t s = AddShooter(0, 0, 1);
    // Shooter and targets are lowered by the same 20, which leaves the angles between them
    // unchanged.
    entities[s].y = -20;
    entities[s].angle = 95;
    // 85 is the mirror image of 95 across straight up. A shot folded back to the side the shooter
    // faces would mark the second target instead of the first.
    std::vector<int32_t> t = Targets({95, 85});
    for (int32_t i : t) {
        entities[i].y -= 20;
    }
    G_FireWeapon(s, 1, 0, false, false);
    EXPECT_TRUE(WasShot(t[0]));
    EXPECT_FALSE(WasShot(t[1]));

    // A shooter facing left aims in its own frame: angle 0 is straight left.
    numEntities = 0;
    s = AddShooter(0, 0, 1);
    entities[s].facing = 1;
    int32_t left = AddTargetAt(0, 0, 180, 150);
    int32_t right = AddTargetAt(0, 0, 0, 150);
    G_FireWeapon(s, 1, 0, false, false);
    EXPECT_TRUE(WasShot(left));
    EXPECT_FALSE(WasShot(right));
}

TEST_F(FireTest, ProjectileFansOpenWiderWithExpand) {
    int32_t rocket = AddFireDef("rocket", true);
    SetWeapon(2, rocket);
    entityDefs[rocket].values[DV_MULTISHOT] = 5;
    int32_t s = AddShooter(0, 0, 2);
    G_FireWeapon(s, 2, 0, false, false);
    EXPECT_THAT(Launched(s + 1), ::testing::ElementsAre(-20, -10, 0, 10, 20));
    // A count of 1 discards the launched rockets but keeps the shooter at index 0, so s + 1 is
    // again the index of the first new rocket.
    numEntities = 1;
    entities[s].timers[TIMER_FIRST] = 0;
    entityTemplates[rocket].expand = 1;
    G_FireWeapon(s, 2, 0, false, false);
    EXPECT_THAT(Launched(s + 1), ::testing::ElementsAre(-36, -18, 0, 18, 36));
    // Facing left the fan is built around 180.
    numEntities = 1;
    entities[s].facing = 1;
    // The template still has expand set, but a lone shot sits in the middle of its fan, so the
    // wider step of 18 degrees has nothing to act on.
    entityDefs[rocket].values[DV_MULTISHOT] = 1;
    G_FireWeapon(s, 2, 0, false, false);
    // ElementsAre compares exactly, so this also fixes the sign: the heading is -180 and an
    // equivalent 180 would fail.
    EXPECT_THAT(Launched(s + 1), ::testing::ElementsAre(-180));
}

TEST_F(FireTest, BadSlotsAndEmptyFiresDoNothing) {
    int32_t rocket = AddFireDef("rocket", true);
    SetWeapon(3, rocket);  // no alternate fire
    int32_t s = AddShooter(0, 0, 3);
    // Kept to show that a refused pull leaves the attack timer alone, so a bad slot costs the
    // shooter no waiting time.
    uint32_t before = entities[s].timers[TIMER_FIRST];
    for (int32_t slot : {-1, 128, 1000}) {
        G_FireWeapon(s, slot, 0, false, false);
    }
    G_FireWeapon(s, 3, 1, false, false);  // the missing alternate
    G_FireWeapon(s, 4, 0, false, false);  // an empty slot
    G_FireWeapon(ENTITY_NONE, 3, 0, false, false);
    G_FireWeapon(-7, 3, 0, false, false);
    // numEntities is one past the last live entity, the nearest index above the range that must be
    // refused.
    G_FireWeapon(numEntities, 3, 0, false, false);
    EXPECT_EQ(numEntities, 1);
    EXPECT_EQ(entities[s].timers[TIMER_FIRST], before);
    // The same shooter and slot then fire normally. Without this the test would also pass if the
    // set-up could not launch anything at all.
    G_FireWeapon(s, 3, 0, false, false);
    EXPECT_EQ(numEntities, 2);
}

// Shots inside a burst are 200 ms apart. After the third, the burst time is added to that
// interval: 400 + 200 + 1000 = 1600. The loop ends before 1700, so the second shot of the next
// burst, due at 1800, is not reached.
TEST_F(FireTest, ABurstGunFiresThreeShotsThenPauses) {
    int32_t rocket = AddFireDef("rocket", true);
    entityDefs[rocket].values[DV_AI_BURST] = 3;
    entityDefs[rocket].values[DV_AI_BURST_TIME] = 1000;
    SetWeapon(5, rocket);
    int32_t s = AddShooter(0, 0, 5);
    uint32_t start = gameClocks[CLOCK_WORLD];
    std::vector<uint32_t> shots;
    // The clock moves in steps of 10 ms and the gun is fired on the first step at which its timer
    // is due. The expected times are multiples of 10, so the stepping adds no delay to them.
    for (uint32_t t = 0; t < 1700; t += 10) {
        gameClocks[CLOCK_WORLD] = start + t;
        if (entities[s].timers[TIMER_FIRST] <= gameClocks[CLOCK_WORLD]) {
            int32_t before = numEntities;
            G_FireWeapon(s, 5, 0, false, false);
            // Only a pull that really added a missile is recorded, so the list holds launches and
            // not mere calls.
            if (numEntities > before) {
                shots.push_back(t);
            }
        }
    }
    EXPECT_THAT(shots, ::testing::ElementsAre(0, 200, 400, 1600));
}

// Around an aim of 20, three projectiles leave at 10, 20 and 30. Three hit-scan shots start at 20
// - 2 * (3 - 1) = 16 and step by 6, giving 16, 22 and 28, so that fan is not centred on the aim.
TEST_F(FireTest, EntityMultishotFansAroundItsAim) {
    // Projectiles ten degrees apart, hit-scan missiles six apart from a - 4.
    int32_t rocket = AddFireDef("rocket", true);
    int32_t s = AddShooter(0, 0, -1);
    int32_t def = entities[s].def;
    entityDefs[def].missileDef = rocket;
    entityDefs[def].values[DV_MULTISHOT] = 3;
    entities[s].attackKind = AI_FIRE;
    entities[s].angle = 20;
    G_EntityAttack(s);
    EXPECT_THAT(Launched(s + 1), ::testing::ElementsAre(10, 20, 30));

    numEntities = 0;
    int32_t bolt = AddFireDef("bolt", false);
    // The missile is changed through the definition index read from the first shooter, so the test
    // relies on AddShooter giving the next shooter that same definition.
    entityDefs[def].missileDef = bolt;
    s = AddShooter(-2, 0, -1);
    entities[s].attackKind = AI_FIRE;
    entities[s].angle = 20;
    int32_t first = numEntities;
    // The first three angles are the hit-scan fan. The last three are where projectiles would have
    // gone, and they must stay unmarked.
    for (float a : {16.0f, 22.0f, 28.0f, 20.0f, 10.0f, 30.0f}) {
        AddTargetAt(-2, 0, a, 200);
    }
    G_EntityAttack(s);
    for (int32_t k = 0; k < 6; k++) {
        EXPECT_EQ(WasShot(first + k), k < 3) << k;
    }
}

TEST_F(FireTest, AnEntitysHitscanShotFliesAlongItsAimWhicheverWayItFaces) {
    // An entity's aim is an absolute direction; a shot past straight up or
    // down goes on the far side, it does not swing round by 180 degrees.
    struct Case {
        const char* what;
        uint8_t facing;
        bool keepFace;
        float aim;
        int32_t multishot;
    } cases[] = {
        {"right, level", 0, false, 0.0f, 1},
        {"right, past straight down", 0, false, -95.0f, 1},
        {"right, a fan across straight down", 0, false, -88.0f, 3},
        {"right, past straight up", 0, false, 95.0f, 1},
        {"left, level", 1, false, 180.0f, 1},
        {"left, down and back", 1, false, -100.0f, 1},
        {"left, aiming up the other way", 1, false, 60.0f, 1},
        {"left and kept, aiming down the other way", 1, true, -85.0f, 1},
    };
    int32_t bolt = AddFireDef("bolt", false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numEntities = 0;
        int32_t s = AddShooter(-2, 0, -1);
        int32_t def = entities[s].def;
        // The bolt is hit-scan, so the attack leaves marks on targets and no missile entity to
        // inspect.
        entityDefs[def].missileDef = bolt;
        entityDefs[def].values[DV_MULTISHOT] = c.multishot;
        entityDefs[def].flags[DF_AI_KEEPFACE] = c.keepFace ? 1 : 0;
        entities[s].attackKind = AI_FIRE;
        entities[s].facing = c.facing;
        entities[s].angle = c.aim;
        std::vector<int32_t> aimed, opposite;
        for (int32_t k = 0; k < c.multishot; k++) {
            // This repeats the hit-scan fan rule so that targets stand exactly in the line of
            // fire. For the aim of -88 with three shots it gives -92, -86 and -80, which puts one
            // shot on the far side of straight down.
            float a = c.aim - 2.0f * (float)(c.multishot - 1) + 6.0f * (float)k;
            aimed.push_back(AddTargetAt(-2, 0, a, 200));
            // A target directly behind each expected shot catches the case where the direction was
            // turned by 180 degrees because of the facing.
            opposite.push_back(AddTargetAt(-2, 0, a + 180.0f, 200));
        }
        G_EntityAttack(s);
        for (int32_t k = 0; k < c.multishot; k++) {
            EXPECT_TRUE(WasShot(aimed[k])) << k;
            EXPECT_FALSE(WasShot(opposite[k])) << k;
        }
    }
}

TEST_F(FireTest, AnArmedEntityFiresItsMissileLevelAndAGrenadierNeverFiresIt) {
    int32_t rocket = AddFireDef("rocket", true);
    // The held gun is hit-scan and adds no entity, so the rocket is the only thing Launched can
    // find. Its heading of 0 shows that the aim of 40 does not reach the missile.
    int32_t gun = AddFireDef("gun", false);
    entityDefs[gun].values[DV_DAMAGE] = 0;
    SetWeapon(1, gun);
    int32_t s = AddShooter(0, 0, 1);
    int32_t def = entities[s].def;
    entityDefs[def].missileDef = rocket;
    entities[s].attackKind = AI_FIRE;
    entities[s].angle = 40;
    G_EntityAttack(s);
    EXPECT_THAT(Launched(s + 1), ::testing::ElementsAre(0));

    // A grenadier waits for its grenade time and throws instead.
    numEntities = 1;
    // With no weapon slot the entity is unarmed, and clearing both timers leaves the grenade time
    // as the thing that holds the attack back.
    entities[s].weaponSlot = -1;
    entities[s].timers[TIMER_FIRST] = 0;
    entities[s].timers[TIMER_CHARGE] = 0;
    entityDefs[def].values[DV_AI_GRENADE_TIME] = 1000;
    // While the grenade is still 500 ms away nothing may leave, not even the rocket that is still
    // set as the missile.
    entities[s].timers[TIMER_NEXT_GRENADE] = gameClocks[CLOCK_WORLD] + 500;
    G_EntityAttack(s);
    EXPECT_EQ(numEntities, 1);
    // A grenade time equal to the clock already counts as due. The count then rises by exactly
    // one: the throw replaces the missile and does not come on top of it.
    entities[s].timers[TIMER_NEXT_GRENADE] = gameClocks[CLOCK_WORLD];
    G_EntityAttack(s);
    EXPECT_EQ(numEntities, 2);
    EXPECT_EQ(entities[s].timers[TIMER_NEXT_GRENADE], gameClocks[CLOCK_WORLD] + 1000);
}

// An armed entity's missile leaves level, but its held weapon fires where
// the entity aims: its angle is its own-frame aim, mirrored when it faces
// left.
TEST_F(FireTest, AnArmedEntitysGunFiresAlongItsAimOnEitherSide) {
    // Both definitions are projectiles, so the missile and the shot of the held weapon both appear
    // as entities and can be told apart by their def.
    int32_t rocket = AddFireDef("rocket", true);
    int32_t ball = AddFireDef("ball", true);
    SetWeapon(2, ball);
    struct Case {
        uint8_t facing;
        float aim;           // own frame
        // Facing right, the gun heading is the aim itself. Facing left, it is 180 plus the aim:
        // -40 gives 140 and 30 gives 210. The missile ignores the aim and leaves at 0 or 180.
        float missile, gun;  // headings of what leaves, degrees
    } cases[] = {{0, 40.0f, 0.0f, 40.0f}, {1, -40.0f, 180.0f, 140.0f}, {1, 30.0f, 180.0f, 210.0f}};
    for (const Case& c : cases) {
        numEntities = 0;
        int32_t s = AddShooter(0, 0, 2);
        entityDefs[entities[s].def].missileDef = rocket;
        entities[s].attackKind = AI_FIRE;
        entities[s].facing = c.facing;
        entities[s].angle = c.aim;
        G_EntityAttack(s);
        EXPECT_FLOAT_EQ(entities[s].angle, c.aim) << "the aim stays the entity's own";
        // -1 cannot come out of the conversion below, which leaves no heading under -0.01, so a
        // missile or shot that was not launched fails its check.
        float missile = -1.0f, gun = -1.0f;
        for (int32_t k = s + 1; k < numEntities; k++) {
            float h = atan2f(entities[k].velocityY, entities[k].velocityX) * 57.29578f;
            // atan2f yields -180 to 180, while the expected headings run from 0 upward. The small
            // margin keeps a level shot with a rounding error just below zero near 0 instead of
            // turning it into almost 360.
            h = h < -0.01f ? h + 360.0f : h;
            (entities[k].def == rocket ? missile : gun) = h;
        }
        EXPECT_NEAR(missile, c.missile, 0.1f) << (int)c.facing << " " << c.aim;
        EXPECT_NEAR(gun, c.gun, 0.1f) << (int)c.facing << " " << c.aim;
    }
}

// The timer is decisive even when the attack is forced. With the timer run out, a burst that has
// begun but is not full continues whatever the distance or lock; otherwise the target must be
// close enough, and the aim locked or the attack forced.
TEST_F(FireTest, AttackReadiness) {
    int32_t s = AddShooter(0, 0, -1);
    int32_t def = entities[s].def;
    entityDefs[def].values[DV_AI_BURST] = 3;
    struct Case {
        uint32_t timerAhead;
        // Shots already fired in the current burst of 3. A count of 1 means the burst is still
        // open, while 3 means it is complete, so the ordinary distance and lock conditions apply
        // again.
        int32_t burstShots;
        float distance;
        uint8_t aimLocked;
        bool force;
        bool ready;
    } cases[] = {
        {0, 0, 100, 1, false, true},
        {0, 0, 100, 0, false, false},
        {0, 0, 100, 0, true, true},
        {0, 0, 438, 1, false, false},  // beyond width + 430
        {0, 0, 437, 1, false, true},
        {0, 1, 900, 0, false, true},   // a burst under way goes on
        {0, 3, 900, 0, false, false},
        {50, 0, 100, 1, true, false},  // the timer still runs
    };
    for (const Case& c : cases) {
        entities[s].timers[TIMER_FIRST] = gameClocks[CLOCK_WORLD] + c.timerAhead;
        // The burst count is kept in ammunition slot 0 of the entity.
        entities[s].ammo[0] = c.burstShots;
        entities[s].aimLocked = c.aimLocked;
        EXPECT_EQ(G_EntityAttackReady(s, c.distance, c.force), c.ready)
            << c.timerAhead << " " << c.burstShots << " " << c.distance;
    }
}

TEST_F(FireTest, AnAmmoLifeShooterRunsDryAndRests) {
    int32_t gun = AddFireDef("gun", false);
    entityDefs[gun].flags[DF_HIGHROF] = 1;
    SetWeapon(1, gun);
    int32_t s = AddShooter(0, 0, 1);
    entityDefs[entities[s].def].flags[DF_AI_AMMOLIFE] = 1;
    // One pull of a DF_HIGHROF gun uses up both units. Reaching zero then sets the attack timer
    // half a second ahead as the rest period.
    entities[s].ammoLife = 2;
    G_FireWeapon(s, 1, 0, false, false);
    EXPECT_EQ(entities[s].ammoLife, 0);
    EXPECT_EQ(entities[s].timers[TIMER_FIRST], gameClocks[CLOCK_WORLD] + 500);
}

TEST_F(FireTest, TheMuzzleSitsAtTheWeaponOffsetMirroredByTheFacing) {
    int32_t gun = AddFireDef("gun", false);
    entityDefs[gun].offsets[DO_WEAPON_ORIGIN][1] = 10;
    entityDefs[gun].offsets[DO_WEAPON_OFFSET][0] = 16;
    entityDefs[gun].offsets[DO_WEAPON_OFFSET][1] = 3;
    entityDefs[gun].offsets[DO_WEAPON_CASING][0] = 4;
    SetWeapon(1, gun);
    int32_t s = AddShooter(100, 50, 1);
    // The angle and the slot are passed in, so the point can be asked for any aim without changing
    // the entity. Only its position and facing vary the result here.
    Vec2 right = G_WeaponMuzzlePoint(entities[s], WEAPON_POINT_MUZZLE, 0, 1, false);
    Vec2 casing = G_WeaponMuzzlePoint(entities[s], WEAPON_POINT_CASING, 0, 1, false);
    entities[s].facing = 1;
    Vec2 left = G_WeaponMuzzlePoint(entities[s], WEAPON_POINT_MUZZLE, 0, 1, false);
    EXPECT_NEAR(right.x - 100.0f, 16.0f, 0.01f);
    EXPECT_NEAR(left.x - 100.0f, -16.0f, 0.01f);
    // Turning round mirrors x about the shooter, from 116 to 84, but must leave the height alone.
    EXPECT_NEAR(right.y, left.y, 0.01f);
    EXPECT_GT(right.y, 50.0f);
    EXPECT_NEAR(casing.x - 100.0f, 4.0f, 0.01f);
    // Turning the aim up raises the muzzle.
    entities[s].facing = 0;
    // Turning the whole offset of (16, 3) by 45 degrees would lift its y from 3 to about 13.4, so
    // the required rise of 5 leaves ample room without fixing the exact pivot.
    Vec2 up = G_WeaponMuzzlePoint(entities[s], WEAPON_POINT_MUZZLE, 45, 1, false);
    EXPECT_GT(up.y, right.y + 5.0f);
    // Slot -1 takes the shooter's own definition: no offsets.
    Vec2 own = G_WeaponMuzzlePoint(entities[s], WEAPON_POINT_MUZZLE, 0, -1, false);
    EXPECT_NEAR(own.x, 100.0f, 0.01f);
    EXPECT_NEAR(own.y, 50.0f, 0.01f);
}

TEST_F(FireTest, TheOriginStandsAtTheWeaponOffsetsAndMovesOutAlongTheAim) {
    struct Case {
        const char* what;
        int32_t forward, side;  // WEAPON_MISSILE
        int32_t alterX, alterY;  // WEAPON_ALTER
        int32_t radius;          // MISSILE_OFFSETRADIUS
        // This is the size of a sine swing across the aim. With a level aim it moves the start in
        // y only, which is why the expected x stays 0.
        int32_t waddle;          // MISSILE_OFFSETWADDLE
        uint8_t facing;
        bool second, wall;
        float x, y;
    } cases[] = {
        {"at the shooter", 0, 0, 0, 0, 0, 0, 0, false, false, 0, 0},
        {"WEAPON_MISSILE forward and up", 10, 4, 0, 0, 0, 0, 0, false, false, 10, 4},
        {"mirrored with the facing", 10, 4, 0, 0, 0, 0, 1, false, false, -10, 4},
        {"WEAPON_ALTER against the facing", 0, 0, 6, 2, 0, 0, 1, false, false, -6, 2},
        {"the second gun 9 ahead and 5 up", 0, 0, 0, 0, 0, 0, 0, true, false, 9, 5},
        {"a radius inside the body", 0, 0, 0, 0, 5, 0, 0, false, false, 5, 0},
        {"a radius beyond the body", 0, 0, 0, 0, 20, 0, 0, false, false, 20, 0},
        // The ray of twice the shot's width plus the radius meets the wall
        // at 12: the shot starts 2 short of it.
        {"a wall in the way", 0, 0, 0, 0, 20, 0, 0, false, true, 10, 0},
        {"a waddle sways across the aim", 0, 0, 0, 0, 0, 10, 0, false, false, 0,
         10.0f * sinf(10000.0f * 0.1f)},
    };
    int32_t rocket = AddFireDef("rocket", true);
    SetWeapon(2, rocket);
    // The wall is a vertical line at x = 12. It stays in slot 0 for the whole test, and the line
    // count decides for each case whether it exists.
    Map_MakeLinedef(&mapLinedefs[0], 12, -50, 12, 50, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numMapLinedefs = c.wall ? 1 : 0;
        // The list has to be built again after the count changes, or the shot would be tested
        // against the lines of the previous case.
        ListTestLinedefs();
        numEntities = 0;
        EntityDef& d = entityDefs[rocket];
        d.offsets[DO_WEAPON_MISSILE][0] = c.forward;
        d.offsets[DO_WEAPON_MISSILE][1] = c.side;
        d.offsets[DO_WEAPON_ALTER][0] = c.alterX;
        d.offsets[DO_WEAPON_ALTER][1] = c.alterY;
        d.values[DV_MISSILE_OFFSETRADIUS] = c.radius;
        d.values[DV_MISSILE_OFFSETWADDLE] = c.waddle;
        int32_t s = AddShooter(0, 0, 2);
        entities[s].facing = c.facing;
        G_FireWeapon(s, 2, 0, c.second, false);
        // The shooter is entity 0 and the missile entity 1. The assertion stops the test before
        // the checks below read an entity that was not launched.
        ASSERT_EQ(numEntities, 2);
        EXPECT_NEAR(entities[1].x, c.x, 1e-3);
        EXPECT_NEAR(entities[1].y, c.y, 1e-3);
    }
}

TEST_F(FireTest, AThrownWalkerIsLobbedUpwardOnEitherSide) {
    int32_t grenade = AddFireDef("grenade", true);
    // Walking movement is what makes this missile a lobbed one; the rockets of the other tests
    // leave along the plain aim.
    entityTemplates[grenade].moveType = MOVE_WALK;
    SetWeapon(3, grenade);
    // 25 degrees at a level aim, less the steeper the aim.
    const float cases[][3] = {{0, 0, 25}, {0, 1, -205}, {45, 0, 57.5f}};
    for (const auto& c : cases) {
        numEntities = 0;
        int32_t s = AddShooter(0, 0, 3);
        entities[s].angle = c[0];
        entities[s].facing = (uint8_t)c[1];
        // The lift is 25 degrees when level and shrinks to half at 45, so 45 becomes 57.5. Facing
        // left, the lift is taken off -180 to give -205, which points as far above level as 25
        // does on the right.
        G_FireWeapon(s, 3, 0, false, false);
        ASSERT_EQ(numEntities, 2);
        EXPECT_FLOAT_EQ(LaunchAngle(1), c[2]) << c[0] << " " << c[1];
    }
}

// The push is 2 units of velocity along x in the direction faced. With DF_FX_NOFACE set on the
// shooter's definition the facing is ignored, so a shooter facing left is pushed to the right.
TEST_F(FireTest, ABoostPushesTheShooterInsteadOfFiring) {
    int32_t boost = AddFireDef("boost", true);
    entityDefs[boost].flags[DF_SPECIAL_BOOST] = 1;
    SetWeapon(4, boost);
    struct Case {
        uint8_t facing;
        bool noFace;
        float velocity;
    } cases[] = {{0, false, 2.0f}, {1, false, -2.0f}, {1, true, 2.0f}};
    for (const Case& c : cases) {
        numEntities = 0;
        int32_t s = AddShooter(0, 0, 4);
        entities[s].facing = c.facing;
        entityDefs[entities[s].def].flags[DF_FX_NOFACE] = c.noFace ? 1 : 0;
        G_FireWeapon(s, 4, 0, false, false);
        // The count still holds only the shooter, so the projectile definition in the slot was not
        // launched.
        EXPECT_EQ(numEntities, 1);
        EXPECT_FLOAT_EQ(entities[s].velocityX, c.velocity);
    }
    entityDefs[entities[0].def].flags[DF_FX_NOFACE] = 0;
}

// A player holding the test guns.
class PlayerFireTest : public FireTest {
protected:
    void SetUp() override {
        FireTest::SetUp();
        // The hero has to be in place before the weapon slot is set below, because this call
        // replaces the whole player record.
        AddHero();
        gun = AddFireDef("gun", false);
        SetWeapon(1, gun);
        players[0].weaponSlot = 1;
    }

    int32_t gun = 0;
};

// The recoil is limited at both ends: an interval of 200 gives 150, raised to 300, and 2000 gives
// 1500, cut to 1000. A free load shortens only the first timer, to 0.75 of 200 = 150, and the
// refire timer keeps the full interval.
TEST_F(PlayerFireTest, APullSetsTheRefireAttackAndRecoilTimers) {
    struct Case {
        const char* what;
        // Runs after the common reset below, so a case states only what differs from a plain gun
        // with an interval of 200.
        std::function<void(Entity&, EntityDef&)> prep;
        bool second;
        // Milliseconds ahead of the clocks, 0 for a timer left alone.
        uint32_t first, refire, attackEnd, firing, firing2;
    } cases[] = {
        // A recoil of 0.75 of the interval, at least 300 ms.
        {"the first gun", [](Entity&, EntityDef&) {}, false, 200, 200, 200, 300, 0},
        {"a free load refires sooner", [](Entity& p, EntityDef&) { p.freeLoad = 1; }, false, 150, 200, 200, 300, 0},
        {"the second gun only recoils", [](Entity&, EntityDef&) {}, true, 0, 0, 0, 0, 300},
        {"a charged summons keeps its attack end",
         [](Entity&, EntityDef& g) {
             g.flags[DF_AI_SUMMON] = 1;
             g.values[DV_CHARGE] = 500;
         },
         false, 200, 200, 0, 300, 0},
        {"a slow gun recoils at most a second", [](Entity&, EntityDef& g) { g.attackInterval = 2000; }, false, 2000,
         2000, 2000, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity& p = players[0];
        // Zero doubles as the mark for a timer the pull did not touch, so leftovers from the
        // previous case must go first.
        for (uint32_t& t : p.timers) {
            t = 0;
        }
        p.freeLoad = 0;
        EntityDef& g = entityDefs[gun];
        g.flags[DF_AI_SUMMON] = 0;
        g.values[DV_CHARGE] = 0;
        g.attackInterval = 200;
        c.prep(p, g);
        // A charge already run: the pull fires.
        G_FireWeapon(ENTITY_PLAYER1, 1, 0, c.second, true);
        // Player timers are measured on the player clock, not the world clock. The subtraction is
        // unsigned, so a timer set behind the clock would wrap to a huge number and fail the
        // comparison.
        auto ahead = [](uint32_t t) { return t == 0 ? 0u : t - gameClocks[CLOCK_PLAYER]; };
        EXPECT_EQ(ahead(p.timers[TIMER_FIRST]), c.first);
        EXPECT_EQ(ahead(p.timers[TIMER_REFIRE]), c.refire);
        EXPECT_EQ(ahead(p.timers[TIMER_ATTACK_END]), c.attackEnd);
        EXPECT_EQ(ahead(p.timers[TIMER_FIRING]), c.firing);
        EXPECT_EQ(ahead(p.timers[TIMER_FIRING2]), c.firing2);
    }
}

// The slot starts with 5 rounds. A fast gun pays its spend of 1 plus one more and leaves 3. Taking
// INT32_MIN away from 5 would overflow, so the counter must stop at INT32_MAX, and such a pull is
// not counted as a shot.
TEST_F(PlayerFireTest, APullSpendsTheSlotsAmmunitionAndCountsTheShot) {
    struct Case {
        const char* what;
        int32_t ammoSpend;
        bool highrof, all, otherSlot;
        int32_t ammoLeft, shotsCounted;
    } cases[] = {
        {"one round", 1, false, false, false, 4, 1},
        {"two rounds a shot", 2, false, false, false, 3, 1},
        {"a fast gun spends one more", 1, true, false, false, 3, 2},
        {"AI_AMMO_ALL spends everything", 1, false, true, false, 0, 1},
        {"a gun that spends nothing", 0, false, false, false, 5, 0},
        {"a slot not in hand spends nothing", 1, false, false, true, 5, 1},
        {"the lowest spend a script holds gives back the most a counter holds", INT32_MIN, false, false, false,
         INT32_MAX, 0},
    };
    sysChallengesOn = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity& p = players[0];
        p.ammo[1] = 5;
        // The pull is made for slot 1 either way; only the slot in hand changes. With slot 2 in
        // hand the ammunition of slot 1 stays at 5, yet the shot is still counted.
        p.weaponSlot = c.otherSlot ? 2 : 1;
        entityTemplates[gun].ammoSpend = c.ammoSpend;
        entityDefs[gun].flags[DF_HIGHROF] = c.highrof ? 1 : 0;
        entityDefs[gun].flags[DF_AI_AMMO_ALL] = c.all ? 1 : 0;
        // The counter is global and adds up over pulls, so it has to start from zero in each case.
        challengeShotsFired = 0;
        G_FireWeapon(ENTITY_PLAYER1, 1, 0, false, false);
        EXPECT_EQ(p.ammo[1], c.ammoLeft);
        EXPECT_EQ(challengeShotsFired, c.shotsCounted);
    }
    sysChallengesOn = 0;
}

TEST_F(PlayerFireTest, TheWeaponCounterRunsLongerOnHarderSkills) {
    entityDefs[gun].values[DV_AI_WEAPON_COUNTER] = 1000;
    // Indexed by skill, for a counter of 1000: half the length at 0, the plain length at 1, and
    // double at both 2 and 3.
    const uint32_t lengths[] = {500, 1000, 2000, 2000};
    for (int32_t skill = 0; skill < 4; skill++) {
        gameSkill = skill;
        // Cleared so that the check below sees this pull switch the counter on, not the one for
        // the previous skill.
        playerStates[0].showCounters = 0;
        players[0].ammo[1] = 5;
        G_FireWeapon(ENTITY_PLAYER1, 1, 0, false, false);
        EXPECT_EQ(gameTimerEnd, gameClocks[CLOCK_PLAYER] + lengths[skill]) << skill;
        EXPECT_EQ(playerStates[0].showCounters, 1) << skill;
    }
    gameSkill = 1;
}

// Gives the contact tests a hero as player 1 and a small 6 x 6 mine that attacks by blowing up.
// The tests call G_EntityBlowContact directly, which both reports a contact and starts the mine's
// death, so a mine that has blown up is used up and each case places a new one.
class BlowTest : public FireTest {
protected:
    void SetUp() override {
        FireTest::SetUp();
        AddHero();
        Entity mine = G_DefaultEntity();
        mine.width = 6;
        mine.height = 6;
        mine.health = 1;
        mine.attackKind = AI_BLOW;
        mineDef = AddTestDefinition("mine", AI_MISSILE, mine);
        entityDefs[mineDef].values[DV_DAMAGE] = 10;
    }

    // The mine is copied straight into the next entity slot without going through a weapon, so a
    // test controls its position and owner exactly. The owner matters because it decides whom the
    // mine spares.
    int32_t Mine(float x, float y, int32_t owner) {
        int32_t i = numEntities++;
        entities[i] = entityTemplates[mineDef];
        entities[i].x = x;
        entities[i].y = y;
        entities[i].owner = owner;
        return i;
    }

    int32_t mineDef = 0;
};

// A mine owned by either player spares player 1, so the mine of one player does not go off on the
// other. DF_DAMAGE_OWNER lifts that protection.
TEST_F(BlowTest, ABlowerBlowsUpOnThePlayerUnlessThePlayerOwnsIt) {
    struct Case {
        int32_t owner;
        bool damageOwner;
        bool blows;
    } cases[] = {
        {ENTITY_NONE, false, true},
        {ENTITY_PLAYER1, false, false},
        {ENTITY_PLAYER2, false, false},
        {ENTITY_PLAYER1, true, true},
    };
    for (const Case& c : cases) {
        numEntities = 0;
        entityDefs[mineDef].flags[DF_DAMAGE_OWNER] = c.damageOwner;
        int32_t m = Mine(0, 5, c.owner);
        EXPECT_EQ(G_EntityBlowContact(m), c.blows) << c.owner;
        EXPECT_EQ(entities[m].dying != 0, c.blows);
        if (c.blows) {
            // Its own death starts: held, off the ground, health spent.
            EXPECT_TRUE(entities[m].held);
            EXPECT_EQ(entities[m].groundLinedef, -1);
            EXPECT_EQ(entities[m].health, -200);
            EXPECT_EQ(entities[m].timers[TIMER_FIRST], gameClocks[CLOCK_WORLD] + 1200);
        }
    }
}

TEST_F(BlowTest, ABlowerHitsTheFirstEntityItTouchesButNotItsKindOrOwner) {
    // Moves the hero far out of reach, since the player would otherwise be a contact too and hide
    // the result for the entities.
    players[0].x = 5000;
    int32_t m = Mine(0, 0, ENTITY_PLAYER1);
    int32_t same = Mine(2, 0, ENTITY_NONE);
    // This target overlaps the mine but has the same owner, so it must be passed over like the
    // mine of the same kind above.
    int32_t owned = AddTargetAt(0, 0, 0, 3);
    entities[owned].owner = ENTITY_PLAYER1;
    EXPECT_FALSE(G_EntityBlowContact(m));
    EXPECT_FALSE(entities[same].dying);
    int32_t foe = AddTargetAt(0, 0, 180, 3);
    EXPECT_TRUE(G_EntityBlowContact(m));
    EXPECT_TRUE(entities[m].dying);
    // The blow's damage reaches the foe it touched.
    EXPECT_TRUE(entities[foe].dying || entities[foe].health < entityTemplates[entities[foe].def].health);
    // A victim that bleeds leaves the blower at -1 for the blood.
    numEntities = 0;
    m = Mine(0, 0, ENTITY_NONE);
    foe = AddTargetAt(0, 0, 0, 3);
    entityDefs[entities[foe].def].flags[DF_TAKEDAMAGE_BLEED] = 1;
    EXPECT_TRUE(G_EntityBlowContact(m));
    EXPECT_EQ(entities[m].health, -1);
}

// The path is traced back from where the shot stands after the frame. At 50 with velocity 10 and
// 77 ms it came from -27, so it crossed the hero; with velocity -10 it came from 127 and did not.
// In 16 ms it covers only 16 units, from 34 to 50.
TEST_F(BlowTest, AFastShotInASlowFrameHitsWhatItPassedThrough) {
    struct Case {
        const char* what;
        uint32_t frameMs;
        float velocityX;  // 10 carries it 77 units in 77 ms
        bool hits;
    } cases[] = {
        {"slow frame, passed through the player", 77, 10.0f, true},
        {"slow frame, coming from beyond the player", 77, -10.0f, false},
        {"usual frame, not yet at the player", 16, 10.0f, false},
        {"slow frame, standing still beside the player", 77, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numEntities = 0;
        // The first case hurts the hero, so the health is restored to let every case start from
        // the same state.
        players[0].health = 100;
        sysFrameMs = c.frameMs;
        // Where it stands after the frame: beyond the player's reach.
        int32_t m = Mine(50, 5, ENTITY_NONE);
        entities[m].velocityX = c.velocityX;
        EXPECT_EQ(G_EntityBlowContact(m), c.hits);
        EXPECT_EQ(entities[m].dying != 0, c.hits);
        // It bursts on the side it came from, so its push follows its way.
        if (c.hits) {
            // On a hit the shot is moved back from 50 to near the player before it bursts. On a
            // miss its position must stay exactly as it was.
            EXPECT_LT(entities[m].x, players[0].x + 16.0f);
        } else {
            EXPECT_EQ(entities[m].x, 50.0f);
        }
    }
    // The frame time is a global, so it is set back to zero for whatever runs next.
    sysFrameMs = 0;
}

// Builds on the sound fixture instead of FireTest, so it has to set up the arena and line list
// itself. Each sample file is written before it is loaded, and the indexes returned are what the
// tests store in sound slots and later look for on the channels.
class FireSoundTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        SetUpArena();
        ListTestLinedefs();
        WriteSample("test/bang", "wav");
        bang = LoadNamedSample("test/bang");
        WriteSample("test/hum", "wav");
        hum = LoadNamedSample("test/hum");
    }

    // Counts the channels that hold this sample, without asking whether they are still sounding.
    // That lets a test count how often a sound was started, as long as its channels have not been
    // reused.
    int Plays(int32_t sample) {
        int n = 0;
        for (const SoundChannel& channel : sndChannels) {
            n += channel.sample == sample ? 1 : 0;
        }
        return n;
    }

    // Channels that are playing something.
    int Busy() {
        int n = 0;
        for (const SoundChannel& channel : sndChannels) {
            n += Snd_ChannelPlaying(channel.channel) ? 1 : 0;
        }
        return n;
    }

    int32_t bang = -1;
    int32_t hum = -1;
};

TEST_F(FireSoundTest, ASoundSlotHoldsAnIndexOrADynamicSampleAndPlaysWhatIsLoaded) {
    int32_t def = AddFireDef("bolt", false);
    EntityDef& d = entityDefs[def];
    struct Case {
        int32_t slot;
        int32_t index;
        uint8_t dynamic;
        bool holds;
    } cases[] = {
        {S_ATTACK, -1, 0, false},
        {S_ATTACK, bang, 0, true},
        // A dynamic sample counts before the level has loaded it.
        {S_ATTACK, -1, 1, true},
        {S_DIE, 0, 1, true},
        {-1, bang, 0, false},
        {ENTITY_SOUND_SLOTS, bang, 0, false},
    };
    for (const Case& c : cases) {
        // The slots -1 and ENTITY_SOUND_SLOTS lie outside the arrays. They are handed to the query
        // to show that it answers false, but must not be written to here.
        if (c.slot >= 0 && c.slot < ENTITY_SOUND_SLOTS) {
            d.sampleIndexes[c.slot] = c.index;
            d.sampleDynamic[c.slot] = c.dynamic;
        }
        EXPECT_EQ(G_DefHasSound(d, c.slot), c.holds) << c.slot << " " << c.index << " " << (int)c.dynamic;
    }
    // Only the loaded sample sounds; the unloaded dynamic one stays quiet.
    d.sampleIndexes[S_ATTACK] = bang;
    d.sampleDynamic[S_ATTACK] = 0;
    G_PlayDefSound(d, S_ATTACK, {0.0f, 0.0f});
    EXPECT_EQ(Plays(bang), 1);
    // An unloaded sample has no index to look for, so silence is shown by the total of playing
    // channels staying the same across the call.
    int busy = Busy();
    d.sampleIndexes[S_ATTACK] = -1;
    d.sampleDynamic[S_ATTACK] = 1;
    G_PlayDefSound(d, S_ATTACK, {0.0f, 0.0f});
    EXPECT_EQ(Busy(), busy);
}

// With 200 ms between shots and 1000 more after the third, the attacks fall at 0, 200, 400, 1600,
// 1800 and 2000. The next is due at 3200, after the loop, which leaves six shots in two bursts and
// so two sounds.
TEST_F(FireSoundTest, ASoundOnFirstBurstSoundsOncePerBurst) {
    int32_t rocket = AddFireDef("rocket", true);
    int32_t s = AddShooter(0, 0, -1);
    int32_t def = entities[s].def;
    entityDefs[def].missileDef = rocket;
    entityDefs[def].attackInterval = 200;
    entityDefs[def].values[DV_AI_BURST] = 3;
    entityDefs[def].values[DV_AI_BURST_TIME] = 1000;
    entityDefs[def].flags[DF_FX_SOUND_ON_FIRST] = 1;
    entityDefs[def].sampleIndexes[S_ATTACK] = bang;
    entities[s].attackKind = AI_FIRE;
    uint32_t start = gameClocks[CLOCK_WORLD];
    int shots = 0;
    for (uint32_t t = 0; t <= 2400; t += 10) {
        gameClocks[CLOCK_WORLD] = start + t;
        if (entities[s].timers[TIMER_FIRST] <= gameClocks[CLOCK_WORLD]) {
            G_EntityAttack(s);
            shots++;
        }
    }
    EXPECT_EQ(shots, 6);
    EXPECT_EQ(Plays(bang), 2);
}

TEST_F(FireSoundTest, AChargedWeaponFirstOnlyCoughs) {
    Entity hero = G_DefaultEntity();
    hero.health = 100;
    hero.weaponSlot = 1;
    hero.ammo[1] = 10;
    int32_t heroDef = AddTestDefinition("hero", AI_USER, hero);
    players[0] = entityTemplates[heroDef];
    int32_t rocket = AddFireDef("rocket", true);
    entityDefs[rocket].values[DV_CHARGE] = 500;
    entityDefs[rocket].sampleIndexes[S_COUGH] = hum;
    entityDefs[rocket].sampleIndexes[S_ATTACK] = bang;
    SetWeapon(1, rocket);
    // The first pull only begins the charge: it sets the charge timer, marks the player as waiting
    // on it and plays S_COUGH. No missile leaves and no ammunition is spent yet.
    G_PlayerFireWeapon(0, false);
    EXPECT_EQ(players[0].timers[TIMER_CHARGE], gameClocks[CLOCK_PLAYER] + 500);
    EXPECT_TRUE(players[0].attackOnTimer);
    EXPECT_EQ(Plays(hum), 1);
    EXPECT_EQ(Plays(bang), 0);
    EXPECT_EQ(numEntities, 0);
    EXPECT_EQ(players[0].ammo[1], 10);
    // The player code fires again once the charge has run.
    G_FireWeapon(ENTITY_PLAYER1, 1, 0, false, true);
    EXPECT_EQ(numEntities, 1);
    EXPECT_EQ(Plays(bang), 1);
    EXPECT_FALSE(players[0].attackOnTimer);
    EXPECT_EQ(players[0].timers[TIMER_FIRST], gameClocks[CLOCK_PLAYER] + 200);
    EXPECT_EQ(players[0].ammo[1], 9);
}

// The reload sound comes from the gun's S_RESPAWN slot and is played by the readiness check
// itself. That check must therefore be called while the shooter is still waiting, although its
// answer is false throughout.
TEST_F(FireSoundTest, ReloadEffectsPlayWhileTheAttackTimerRuns) {
    int32_t gun = AddFireDef("gun", false);
    entityDefs[gun].flags[DF_FX_RELOAD] = 1;
    entityDefs[gun].attackInterval = 1000;
    entityDefs[gun].sampleIndexes[S_RESPAWN] = bang;
    SetWeapon(2, gun);
    int32_t s = AddShooter(0, 0, 2);
    entities[s].timers[TIMER_FIRST] = gameClocks[CLOCK_WORLD] + 2000;
    entities[s].timers[TIMER_RELOAD] = gameClocks[CLOCK_WORLD] + 600;
    entities[s].reloadClick = 1;
    EXPECT_FALSE(G_EntityAttackReady(s, 100, true));
    EXPECT_EQ(Plays(bang), 0);
    // At 600 ms ahead the sound was still held back; at 500 it is due. Playing it clears
    // reloadClick, so later checks do not repeat it until the mark is set again.
    entities[s].timers[TIMER_RELOAD] = gameClocks[CLOCK_WORLD] + 500;
    EXPECT_FALSE(G_EntityAttackReady(s, 100, true));
    EXPECT_EQ(Plays(bang), 1);
    EXPECT_FALSE(entities[s].reloadClick);
    // A reload time already passed never clicks.
    entities[s].reloadClick = 1;
    // With the time 10 ms in the past the sound count stays at 1 and the mark stays set, so only a
    // reload time that is still ahead uses it up.
    entities[s].timers[TIMER_RELOAD] = gameClocks[CLOCK_WORLD] - 10;
    EXPECT_FALSE(G_EntityAttackReady(s, 100, true));
    EXPECT_EQ(Plays(bang), 1);
    EXPECT_TRUE(entities[s].reloadClick);
}

}  // namespace
