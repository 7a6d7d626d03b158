// Owner spawning and the remains of a death: the launch, corpses, gibs and
// item drops.
#include <gtest/gtest.h>

#include <cmath>

#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/sys/sys.h"
#include "tests/game/damage_test_support.h"
#include "tests/game/move_test_support.h"
#include "world/map.h"

namespace {

// The tests lean on the differences between these: fused and scrap have a lifetime of their own
// while rocket has none, medkit has a speed of 3 that a drop must ignore, and grunt has three item
// slots to fill the whole fan of drops.
const char* kDefs =
    "ENTITY medkit\nTHINK AI_ITEM 0 NONE 0\nMOVETYPE WALK 3\nSTAT S_HEALTH 25\nEND\n"
    "ENTITY ammo\nTHINK AI_ITEM 0 NONE 0\nMOVETYPE WALK 3\nEND\n"
    "ENTITY shell\nTHINK AI_ITEM 0 NONE 0\nMOVETYPE WALK 3\nEND\n"
    "ENTITY meat\nTHINK NONE 0 NONE 0\nMOVETYPE FLY 1\nEND\n"
    "ENTITY body\nTHINK NONE 0 NONE 0\nMOVETYPE WALK 1\nEND\n"
    "ENTITY rocket\nTHINK AI_MISSILE 0 NONE 0\nEND\n"
    "ENTITY fused\nTHINK AI_MISSILE 0 NONE 0\nSTAT TEMPMISSILE 400\nEND\n"
    "ENTITY scrap\nTHINK NONE 0 NONE 0\nMOVETYPE WALK 1\nSTAT TEMPMISSILE 300\nEND\n"
    "ENTITY bomb\nTHINK NONE 0 NONE 0\nOFFSET SIZE 10 10\nSTAT S_HEALTH 1\nSTAT TAKEDAMAGE_SURFACE 1\n"
    "ITEM medkit 0 0\nCORPSE body 0\nGIB scrap 4\nEND\n"
    "ENTITY grunt\nTHINK AI_ZOMBIE 0 NONE 0\nMOVETYPE WALK 1\nOFFSET SIZE 10 10\nSTAT S_HEALTH 10\n"
    "STAT TAKEDAMAGE_SURFACE 1\nITEM medkit 0 0\nITEM ammo 0 0\nITEM shell 0 0\nCORPSE body 5\nGIB meat 3\nEND\n";

class LaunchTest : public DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        LoadDefs(kDefs);
    }
    // Direction of an entity's velocity in degrees, 0..360.
    static float Heading(const Entity& e) {
        // atan2f gives -180 to 180 degrees, so the lower half is moved up by a turn: a velocity
        // straight down is -90 and becomes 270.
        float a = atan2f(e.velocityY, e.velocityX) * 57.29578f;
        return a < 0.0f ? a + 360.0f : a;
    }
    // The owner's record and its index are passed separately, so a test can launch from a changed
    // copy, or from a record in no table by giving ENTITY_NONE. The launch point is the owner's
    // own position and the definition is not randomized.
    void Launch(const Entity& owner, int32_t ref, const char* name, float angle, bool temporary = false) {
        G_LaunchEntity(owner, ref, G_EntityIndex(name), 0, Vec2{owner.x, owner.y}, angle, temporary, false, false);
    }
};

TEST_F(LaunchTest, AFullTableOrAMissingDefinitionPlacesNothing) {
    int32_t grunt = Place("grunt", 100, 0);
    Entity owner = entities[grunt];
    // Raising the count is enough to make the table full; the records behind it are not filled in.
    numEntities = ENTITY_MAX;
    Launch(owner, grunt, "rocket", 0);
    G_KillEntity(owner, grunt, true);
    EXPECT_EQ(numEntities, ENTITY_MAX) << "no projectile, corpse, gib or item";

    // Back to the grunt alone, so that there is room and only the definition index can stop a
    // launch.
    numEntities = 1;
    // The cases are the first index past the end, zero, a negative one, and the last valid one
    // with a randomizer that can carry the choice past the end.
    const int32_t last = numEntityDefs - 1;
    struct Case {
        int32_t def;
        int32_t randomizer;
    } cases[] = {{numEntityDefs, 0}, {0, 0}, {-3, 0}, {last, 1000}};
    for (const Case& c : cases) {
        // The randomized case comes out differently from call to call, so each case is tried
        // repeatedly.
        for (int k = 0; k < 20; k++) {
            int32_t before = numEntities;
            G_LaunchEntity(owner, grunt, c.def, c.randomizer, Vec2{0, 0}, 0, false, false, false);
            if (numEntities > before) {
                EXPECT_EQ(entities[numEntities - 1].def, last) << "only the last definition is in range";
            }
        }
    }
    // The grunt plus at most one entity for each of the 20 randomized tries; the three bad indexes
    // add nothing.
    EXPECT_LE(numEntities, 1 + 20);
}

TEST_F(LaunchTest, ItemsFromAnEntityLeaveAtFourWhateverTheirSpeed) {
    int32_t grunt = Place("grunt", 0, 0);
    Launch(entities[grunt], grunt, "medkit", 45);
    const Entity& item = entities[numEntities - 1];
    // 4 x cos 45 = 2.83 on each axis. The medkit's own speed of 3 would give 2.12, as it does for
    // the loose record below.
    EXPECT_NEAR(item.velocityX, 2.83f, 0.01f);
    EXPECT_NEAR(item.velocityY, 2.83f, 0.01f);
    EXPECT_EQ(item.owner, grunt);
    EXPECT_EQ(item.launcherDef, entities[grunt].def);
    // From a record outside the tables its own speed counts.
    Entity loose = entities[grunt];
    Launch(loose, ENTITY_NONE, "medkit", 45);
    EXPECT_NEAR(entities[numEntities - 1].velocityX, 3.0f * 0.7071f, 0.01f);
}

TEST_F(LaunchTest, TheOwnerIsTheLaunchersPlayerElseTheLauncherElseItsGroupParent) {
    int32_t grunt = Place("grunt", 0, 0);
    int32_t parent = Place("bomb", 50, 0);
    // Gives player 1 a definition that differs from the launcher's and the parent's, so the
    // expected launcherDef shows which of them was used.
    players[0].def = G_EntityIndex("body");
    // The first case sets a group parent as well, which shows that the owning player goes before
    // it. In the second neither is set and the launcher itself is the owner.
    struct Case {
        const char* what;
        int32_t ownersOwner;   // the launcher's own owner
        int32_t ownersParent;  // the launcher's group parent
        int32_t owner;         // expected
        int32_t launcherDef;   // expected
    } cases[] = {
        {"a player's shot", ENTITY_PLAYER1, parent, ENTITY_PLAYER1, G_EntityIndex("body")},
        {"an entity of its own", ENTITY_NONE, -1, grunt, entities[grunt].def},
        {"a group member", ENTITY_NONE, parent, parent, entities[parent].def},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case; the grunt in the table keeps its own owner and parent.
        Entity launcher = entities[grunt];
        launcher.owner = c.ownersOwner;
        launcher.parent = c.ownersParent;
        Launch(launcher, grunt, "ammo", 0);
        EXPECT_EQ(entities[numEntities - 1].owner, c.owner) << c.what;
        EXPECT_EQ(entities[numEntities - 1].launcherDef, c.launcherDef) << c.what;
    }
}

TEST_F(LaunchTest, AnglesOfNinetyOrMoreAreStoredBelowIt) {
    Entity owner = entityDefaultRecord;
    Launch(owner, ENTITY_NONE, "ammo", 120);
    // 120 - 360 = -240, the same direction. The float and the integer angle must both be turned
    // back.
    EXPECT_FLOAT_EQ(entities[numEntities - 1].angle, -240.0f);
    EXPECT_EQ(entities[numEntities - 1].angleInt, -240);
}

TEST_F(LaunchTest, AnEarlyLaunchKeepsItsActivityStampUnset) {
    int32_t d = LoadDefs("ENTITY switcher\nTHINK NONE 0 NONE 0\nSTAT AI_ACTIVE_MODIFIER 1\nEND\n");
    // The stamp is one second before the clock. In unsigned 32-bit arithmetic 600 - 1000 is
    // 4294966896, so it is left at zero instead.
    gameClocks[CLOCK_WORLD] = 600;
    Launch(entityDefaultRecord, ENTITY_NONE, "switcher", 0);
    ASSERT_EQ(entities[numEntities - 1].def, d);
    // A second before the clock would wrap to the far future.
    EXPECT_EQ(entities[numEntities - 1].timers[TIMER_SWITCH], 0u);
    gameClocks[CLOCK_WORLD] = 5000;
    Launch(entityDefaultRecord, ENTITY_NONE, "switcher", 0);
    // 5000 - 1000: from one second on the subtraction is possible and the stamp is set.
    EXPECT_EQ(entities[numEntities - 1].timers[TIMER_SWITCH], 4000u);
}

TEST_F(LaunchTest, MissilesExpireAfterASecondUnlessTheirFuseSaysOtherwise) {
    sysStartRequest = 0;
    players[0].health = 100;
    // The clocks start level, so the fuse ends and the ticks below can be counted from 5000.
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 5000;
    Entity owner = entityDefaultRecord;
    // The owner is in no table, so the rocket becomes entity 0 and the fused one entity 1.
    Launch(owner, ENTITY_NONE, "rocket", 0, true);
    EXPECT_EQ(entities[0].timers[TIMER_TEMPMISSILE], 6000u);
    EXPECT_TRUE(entities[0].expiring);
    Launch(owner, ENTITY_NONE, "fused", 0, true);
    // Its TEMPMISSILE of 400 replaces the default second: 5000 + 400.
    EXPECT_EQ(entities[1].timers[TIMER_TEMPMISSILE], 5400u);
    // 19 ticks of 50 ms bring the clock to 5950, past the end of the fused missile at 5400 but
    // short of the rocket's at 6000.
    for (int k = 0; k < 19; k++) {
        RunWorldTick(50);
    }
    EXPECT_EQ(CountOf("rocket"), 1) << "950 ms after its launch";
    EXPECT_EQ(CountOf("fused"), 0);
    // Two ticks, to 6050, so the test does not depend on whether a missile goes exactly at its end
    // time or just after.
    RunWorldTick(50);
    RunWorldTick(50);
    EXPECT_EQ(CountOf("rocket"), 0);
}

TEST_F(LaunchTest, GibsSpreadOverTheCircleAndNoneMeansNone) {
    int32_t grunt = Place("grunt", 0, 0);
    int32_t meat = G_EntityIndex("meat");
    G_SpawnGibs(entities[grunt], grunt, meat, 3);
    ASSERT_EQ(numEntities, 4);
    // Three gibs lie 120 degrees apart, beginning at 135; the third is at 375, which Heading gives
    // as 15. A single gib goes straight up.
    const float expected[] = {135.0f, 255.0f, 15.0f};
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(Heading(entities[1 + k]), expected[k], 0.05f) << k;
    }
    G_SpawnGibs(entities[grunt], grunt, meat, 1);
    EXPECT_NEAR(Heading(entities[numEntities - 1]), 90.0f, 0.05f);
    int32_t before = numEntities;
    G_SpawnGibs(entities[grunt], grunt, meat, 0);
    // A negative count must behave like zero.
    G_SpawnGibs(entities[grunt], grunt, meat, -4);
    EXPECT_EQ(numEntities, before);
}

TEST_F(LaunchTest, ItemDropsTurnAwayFromAnAttackerOnTheRight) {
    struct Case {
        int32_t attackerX;
        float angles[3];
    } cases[] = {{0, {85, 75, 65}}, {100, {85, 75, 65}}, {160, {95, 105, 115}}};
    // Measured from straight up, the slots lean 5, 15 and 25 degrees. They lean right when the
    // attacker is on the left or at the same x of 100, and are mirrored to the left when it stands
    // at 160.
    for (const Case& c : cases) {
        // With the table emptied the grunt is entity 0 and the items follow in slot order from 1.
        numEntities = 0;
        int32_t grunt = Place("grunt", 100, 0);
        entities[grunt].lastAttackerX = c.attackerX;
        G_DropItems(entities[grunt], 100, 0, grunt);
        ASSERT_EQ(numEntities, 4);
        for (int k = 0; k < 3; k++) {
            EXPECT_NEAR(Heading(entities[1 + k]), c.angles[k], 0.05f) << c.attackerX << " slot " << k;
        }
    }
}

TEST_F(LaunchTest, CorpsesFallAwayFromTheirKiller) {
    // The angle varies within a band, so many corpses are made, with the killer in turn at the
    // same x, on the left and on the right.
    for (int k = 0; k < 40; k++) {
        numEntities = 0;
        int32_t grunt = Place("grunt", 100, 0);
        int32_t attacker = k % 3 == 0 ? 100 : (k % 3 == 1 ? 40 : 160);
        entities[grunt].lastAttackerX = attacker;
        G_SpawnCorpse(entities[grunt], grunt);
        ASSERT_EQ(numEntities, 2);
        const Entity& corpse = entities[1];
        EXPECT_EQ(corpse.keepAwake, 1);
        EXPECT_FLOAT_EQ(corpse.y, 5.0f);
        // The bands are 70 to 89 degrees for a killer at the same x, 61 to 85 for one on the left,
        // and its mirror image, 95 to 119, for one on the right. The limits are a tenth wider for
        // rounding.
        float h = Heading(corpse);
        if (attacker == 100) {
            EXPECT_TRUE(h >= 69.9f && h <= 89.1f) << h;
        } else if (attacker == 40) {
            EXPECT_TRUE(h >= 60.9f && h <= 85.1f) << h;
        } else {
            EXPECT_TRUE(h >= 94.9f && h <= 119.1f) << h;
        }
    }
}

TEST_F(LaunchTest, AKilledGruntLeavesCorpseGibsAndItems) {
    int32_t grunt = Place("grunt", 100, 0);
    G_KillEntity(entities[grunt], grunt, true);
    EXPECT_EQ(CountOf("body"), 1);
    EXPECT_EQ(CountOf("meat"), 3);
    // One item for each of the three slots; only the total is checked.
    EXPECT_EQ(CountOf("medkit") + CountOf("ammo") + CountOf("shell"), 3);
    // Without lives left only: a one-up drops nothing.
    numEntities = 0;
    // The table was emptied, so the zeros below speak for this death alone and not for the remains
    // of the first.
    grunt = Place("grunt", 100, 0);
    entities[grunt].lives = 1;
    G_KillEntity(entities[grunt], grunt, false);
    EXPECT_EQ(CountOf("medkit"), 0);
    EXPECT_EQ(CountOf("body"), 0);
}

TEST_F(LaunchTest, RemainsOfAPlacedEntityExpireByTheirOwnLifetime) {
    sysStartRequest = 0;
    players[0].health = 100;
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 5000;
    // Placed by the level, not launched: nothing about the bomb is temporary.
    int32_t bomb = Place("bomb", 100, 0);
    ASSERT_EQ(entities[bomb].temporary, 0);
    G_KillEntity(entities[bomb], bomb, true);
    ASSERT_EQ(CountOf("scrap"), 4);
    // Goes over everything in the table, so the corpse and the medkit are checked to have no fuse
    // as well as the scrap to have one.
    for (int32_t k = 0; k < numEntities; k++) {
        const Entity& r = entities[k];
        bool scrap = r.def == G_EntityIndex("scrap");
        EXPECT_EQ(r.temporary, scrap ? 1 : 0) << "only remains with a lifetime carry the fuse";
        EXPECT_EQ(r.expiring, scrap ? 1 : 0);
    }
    // 250 ms have passed, within the scrap's lifetime of 300.
    for (int k = 0; k < 5; k++) {
        RunWorldTick(50);
    }
    EXPECT_EQ(CountOf("scrap"), 4) << "250 ms after the blast";
    // Four more ticks make 450 ms, well past it.
    for (int k = 0; k < 4; k++) {
        RunWorldTick(50);
    }
    EXPECT_EQ(CountOf("scrap"), 0);
    EXPECT_EQ(CountOf("body"), 1) << "a corpse without a lifetime stays";
    EXPECT_EQ(CountOf("medkit"), 1) << "so does a dropped item";
}

TEST_F(LaunchTest, ATemporaryEntityTakesTheLifetimeOfItsNewForm) {
    gameClocks[CLOCK_WORLD] = 5000;
    int32_t later = LoadDefs("ENTITY later\nTHINK NONE 0 NONE 0\nSTAT TEMPMISSILE 800\nEND\n");
    Entity rocket = entityDefaultRecord;
    Launch(rocket, ENTITY_NONE, "rocket", 0, true);
    // At this point the rocket carries the default fuse, which would end at 6000.
    Entity launched = entities[numEntities - 1];
    EXPECT_EQ(launched.temporary, 1) << "a missile always has a fuse";
    Entity formed = G_TransformEntity(launched, entityTemplates[later], true);
    EXPECT_EQ(formed.temporary, 1);
    EXPECT_EQ(formed.expiring, 1);
    // 5000 + 800: the lifetime of the new form counts from the change and replaces the rocket's
    // end time.
    EXPECT_EQ(formed.timers[TIMER_TEMPMISSILE], 5800u);
    // A placed entity has no fuse to carry into the new form.
    int32_t grunt = Place("grunt", 0, 0);
    // The same new form with the same lifetime, so the difference comes only from the entity it
    // started as.
    formed = G_TransformEntity(entities[grunt], entityTemplates[later], true);
    EXPECT_EQ(formed.temporary, 0);
    EXPECT_EQ(formed.expiring, 0);
}

TEST_F(LaunchTest, ASpawnOfTheOwnersKindWalksOutWithIt) {
    // A single spawner at index 0, the one the grunt's spawnTrigger names.
    numMapTriggers = 1;
    mapTriggers[0].type = TRIGGER_SPAWNER;
    mapTriggers[0].link = 0;
    int32_t grunt = Place("grunt", 0, 0);
    // The two times differ, 700 and 900 ms ahead, so a timer copied into the wrong place would
    // show.
    entities[grunt].timers[TIMER_DOOR_HOLD] = gameClocks[CLOCK_WORLD] + 700;
    entities[grunt].timers[TIMER_WALK_OUT] = gameClocks[CLOCK_WORLD] + 900;
    entities[grunt].spawnTrigger = 0;
    // The launched definition is the owner's own, which is the condition for handing on both
    // timers and the spawner.
    Launch(entities[grunt], grunt, "grunt", 0);
    const Entity& spawn = entities[numEntities - 1];
    EXPECT_EQ(spawn.timers[TIMER_DOOR_HOLD], gameClocks[CLOCK_WORLD] + 700);
    EXPECT_EQ(spawn.timers[TIMER_WALK_OUT], gameClocks[CLOCK_WORLD] + 900);
    EXPECT_EQ(spawn.spawnTrigger, 0);
    EXPECT_EQ(spawn.owner, grunt);
}

}  // namespace
