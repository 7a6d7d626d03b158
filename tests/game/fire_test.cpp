// Firing and entity attacks: the angles of hit-scan and projectile fans,
// charge, bursts, fire sounds and the refusals of bad slots.
#include <gmock/gmock.h>

#include <vector>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/snd/snd.h"
#include "tests/game/game_test_support.h"
#include "tests/game/move_test_support.h"
#include "tests/game/weapon_test_support.h"
#include "tests/platform/snd/snd_fixture.h"
#include "world/map.h"

namespace {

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
        std::vector<int32_t> out;
        for (float a : angles) {
            out.push_back(AddTargetAt(0, 0, a, 200));
        }
        return out;
    }

    // Angles of the entities launched after index first.
    std::vector<float> Launched(int32_t first) {
        std::vector<float> out;
        for (int32_t k = first; k < numEntities; k++) {
            out.push_back(LaunchAngle(k));
        }
        return out;
    }
};

TEST_F(FireTest, HitscanFansSpreadSixDegreesApart) {
    struct Case {
        int32_t multishot;
        bool highrof;
        int32_t quad;
        int32_t range;
        std::vector<float> hit;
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
        numEntities = 0;
        entityDefs[gun].values[DV_MULTISHOT] = c.multishot;
        entityDefs[gun].flags[DF_HIGHROF] = c.highrof ? 1 : 0;
        entityDefs[gun].values[DV_AI_RANGE] = c.range;
        int32_t s = AddShooter(0, 0, 1);
        entities[s].x = -2;
        entities[s].quad = c.quad;
        std::vector<float> all = c.hit;
        all.insert(all.end(), c.missed.begin(), c.missed.end());
        int32_t first = numEntities;
        // Within reach of a short gun.
        float dist = c.range > 0 && c.range < 200 ? (float)c.range - 10.0f : 200.0f;
        for (float a : all) {
            AddTargetAt(-2, 0, a, dist);
        }
        G_FireWeapon(s, 1, 0, false, false);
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
    entities[s].y = -20;
    entities[s].angle = 95;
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
    numEntities = 1;
    entities[s].timers[TIMER_FIRST] = 0;
    entityTemplates[rocket].expand = 1;
    G_FireWeapon(s, 2, 0, false, false);
    EXPECT_THAT(Launched(s + 1), ::testing::ElementsAre(-36, -18, 0, 18, 36));
    // Facing left the fan is built around 180.
    numEntities = 1;
    entities[s].facing = 1;
    entityDefs[rocket].values[DV_MULTISHOT] = 1;
    G_FireWeapon(s, 2, 0, false, false);
    EXPECT_THAT(Launched(s + 1), ::testing::ElementsAre(-180));
}

TEST_F(FireTest, BadSlotsAndEmptyFiresDoNothing) {
    int32_t rocket = AddFireDef("rocket", true);
    SetWeapon(3, rocket);  // no alternate fire
    int32_t s = AddShooter(0, 0, 3);
    uint32_t before = entities[s].timers[TIMER_FIRST];
    for (int32_t slot : {-1, 128, 1000}) {
        G_FireWeapon(s, slot, 0, false, false);
    }
    G_FireWeapon(s, 3, 1, false, false);  // the missing alternate
    G_FireWeapon(s, 4, 0, false, false);  // an empty slot
    G_FireWeapon(ENTITY_NONE, 3, 0, false, false);
    G_FireWeapon(-7, 3, 0, false, false);
    G_FireWeapon(numEntities, 3, 0, false, false);
    EXPECT_EQ(numEntities, 1);
    EXPECT_EQ(entities[s].timers[TIMER_FIRST], before);
    G_FireWeapon(s, 3, 0, false, false);
    EXPECT_EQ(numEntities, 2);
}

TEST_F(FireTest, ABurstGunFiresThreeShotsThenPauses) {
    int32_t rocket = AddFireDef("rocket", true);
    entityDefs[rocket].values[DV_AI_BURST] = 3;
    entityDefs[rocket].values[DV_AI_BURST_TIME] = 1000;
    SetWeapon(5, rocket);
    int32_t s = AddShooter(0, 0, 5);
    uint32_t start = gameClocks[1];
    std::vector<uint32_t> shots;
    for (uint32_t t = 0; t < 1700; t += 10) {
        gameClocks[1] = start + t;
        if (entities[s].timers[TIMER_FIRST] <= gameClocks[1]) {
            int32_t before = numEntities;
            G_FireWeapon(s, 5, 0, false, false);
            if (numEntities > before) {
                shots.push_back(t);
            }
        }
    }
    EXPECT_THAT(shots, ::testing::ElementsAre(0, 200, 400, 1600));
}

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
    entityDefs[def].missileDef = bolt;
    s = AddShooter(-2, 0, -1);
    entities[s].attackKind = AI_FIRE;
    entities[s].angle = 20;
    int32_t first = numEntities;
    for (float a : {16.0f, 22.0f, 28.0f, 20.0f, 10.0f, 30.0f}) {
        AddTargetAt(-2, 0, a, 200);
    }
    G_EntityAttack(s);
    for (int32_t k = 0; k < 6; k++) {
        EXPECT_EQ(WasShot(first + k), k < 3) << k;
    }
}

TEST_F(FireTest, AnArmedEntityFiresItsMissileLevelAndAGrenadierNeverFiresIt) {
    int32_t rocket = AddFireDef("rocket", true);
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
    entities[s].weaponSlot = -1;
    entities[s].timers[TIMER_FIRST] = 0;
    entities[s].timers[TIMER_CHARGE] = 0;
    entityDefs[def].values[DV_AI_GRENADE_TIME] = 1000;
    entities[s].timers[TIMER_NEXT_GRENADE] = gameClocks[1] + 500;
    G_EntityAttack(s);
    EXPECT_EQ(numEntities, 1);
    entities[s].timers[TIMER_NEXT_GRENADE] = gameClocks[1];
    G_EntityAttack(s);
    EXPECT_EQ(numEntities, 2);
    EXPECT_EQ(entities[s].timers[TIMER_NEXT_GRENADE], gameClocks[1] + 1000);
}

TEST_F(FireTest, AttackReadiness) {
    int32_t s = AddShooter(0, 0, -1);
    int32_t def = entities[s].def;
    entityDefs[def].values[DV_AI_BURST] = 3;
    struct Case {
        uint32_t timerAhead;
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
        entities[s].timers[TIMER_FIRST] = gameClocks[1] + c.timerAhead;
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
    entities[s].ammoLife = 2;
    G_FireWeapon(s, 1, 0, false, false);
    EXPECT_EQ(entities[s].ammoLife, 0);
    EXPECT_EQ(entities[s].timers[TIMER_FIRST], gameClocks[1] + 500);
}

TEST_F(FireTest, TheMuzzleSitsAtTheWeaponOffsetMirroredByTheFacing) {
    int32_t gun = AddFireDef("gun", false);
    entityDefs[gun].offsets[DO_WEAPON_ORIGIN][1] = 10;
    entityDefs[gun].offsets[DO_WEAPON_OFFSET][0] = 16;
    entityDefs[gun].offsets[DO_WEAPON_OFFSET][1] = 3;
    entityDefs[gun].offsets[DO_WEAPON_CASING][0] = 4;
    SetWeapon(1, gun);
    int32_t s = AddShooter(100, 50, 1);
    Vec2 right = G_WeaponMuzzlePoint(entities[s], WEAPON_POINT_MUZZLE, 0, 1, false);
    Vec2 casing = G_WeaponMuzzlePoint(entities[s], WEAPON_POINT_CASING, 0, 1, false);
    entities[s].facing = 1;
    Vec2 left = G_WeaponMuzzlePoint(entities[s], WEAPON_POINT_MUZZLE, 0, 1, false);
    EXPECT_NEAR(right.x - 100.0f, 16.0f, 0.01f);
    EXPECT_NEAR(left.x - 100.0f, -16.0f, 0.01f);
    EXPECT_NEAR(right.y, left.y, 0.01f);
    EXPECT_GT(right.y, 50.0f);
    EXPECT_NEAR(casing.x - 100.0f, 4.0f, 0.01f);
    // Turning the aim up raises the muzzle.
    entities[s].facing = 0;
    Vec2 up = G_WeaponMuzzlePoint(entities[s], WEAPON_POINT_MUZZLE, 45, 1, false);
    EXPECT_GT(up.y, right.y + 5.0f);
    // Slot -1 takes the shooter's own definition: no offsets.
    Vec2 own = G_WeaponMuzzlePoint(entities[s], WEAPON_POINT_MUZZLE, 0, -1, false);
    EXPECT_NEAR(own.x, 100.0f, 0.01f);
    EXPECT_NEAR(own.y, 50.0f, 0.01f);
}

class BlowTest : public FireTest {
protected:
    void SetUp() override {
        FireTest::SetUp();
        Entity hero = G_DefaultEntity();
        hero.health = 100;
        hero.width = 10;
        hero.height = 30;
        hero.damageMode = TAKEDAMAGE_SURFACE;
        int32_t heroDef = AddTestDefinition("hero", AI_USER, hero);
        players[0] = entityTemplates[heroDef];
        Entity mine = G_DefaultEntity();
        mine.width = 6;
        mine.height = 6;
        mine.health = 1;
        mine.attackKind = AI_BLOW;
        mineDef = AddTestDefinition("mine", AI_MISSILE, mine);
        entityDefs[mineDef].values[DV_DAMAGE] = 10;
    }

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
            EXPECT_EQ(entities[m].timers[TIMER_FIRST], gameClocks[1] + 1200);
        }
    }
}

TEST_F(BlowTest, ABlowerHitsTheFirstEntityItTouchesButNotItsKindOrOwner) {
    players[0].x = 5000;
    int32_t m = Mine(0, 0, ENTITY_PLAYER1);
    int32_t same = Mine(2, 0, ENTITY_NONE);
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

    int Plays(int32_t sample) {
        int n = 0;
        for (const SoundChannel& channel : sndChannels) {
            n += channel.sample == sample ? 1 : 0;
        }
        return n;
    }

    int32_t bang = -1;
    int32_t hum = -1;
};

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
    uint32_t start = gameClocks[1];
    int shots = 0;
    for (uint32_t t = 0; t <= 2400; t += 10) {
        gameClocks[1] = start + t;
        if (entities[s].timers[TIMER_FIRST] <= gameClocks[1]) {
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
    G_PlayerFireWeapon(0, false);
    EXPECT_EQ(players[0].timers[TIMER_CHARGE], gameClocks[2] + 500);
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
    EXPECT_EQ(players[0].timers[TIMER_FIRST], gameClocks[2] + 200);
    EXPECT_EQ(players[0].ammo[1], 9);
}

TEST_F(FireSoundTest, ReloadEffectsPlayWhileTheAttackTimerRuns) {
    int32_t gun = AddFireDef("gun", false);
    entityDefs[gun].flags[DF_FX_RELOAD] = 1;
    entityDefs[gun].attackInterval = 1000;
    entityDefs[gun].sampleIndexes[S_RESPAWN] = bang;
    SetWeapon(2, gun);
    int32_t s = AddShooter(0, 0, 2);
    entities[s].timers[TIMER_FIRST] = gameClocks[1] + 2000;
    entities[s].timers[TIMER_RELOAD] = gameClocks[1] + 600;
    entities[s].reloadClick = 1;
    EXPECT_FALSE(G_EntityAttackReady(s, 100, true));
    EXPECT_EQ(Plays(bang), 0);
    entities[s].timers[TIMER_RELOAD] = gameClocks[1] + 500;
    EXPECT_FALSE(G_EntityAttackReady(s, 100, true));
    EXPECT_EQ(Plays(bang), 1);
    EXPECT_FALSE(entities[s].reloadClick);
    // A reload time already passed never clicks.
    entities[s].reloadClick = 1;
    entities[s].timers[TIMER_RELOAD] = gameClocks[1] - 10;
    EXPECT_FALSE(G_EntityAttackReady(s, 100, true));
    EXPECT_EQ(Plays(bang), 1);
    EXPECT_TRUE(entities[s].reloadClick);
}

}  // namespace
