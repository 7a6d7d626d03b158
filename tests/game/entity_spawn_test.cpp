// Placing entities by definition, their group members, unique ids and
// removal with every stored reference renumbered.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/entity.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "tests/game/game_test_support.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// Fixture with a small set of scripted definitions, so spawning is tested from script text through
// to the finished record. A test may add definitions with Load, places entities with
// G_SpawnEntity, adds group members with G_SpawnChildren and inspects the global tables.
class EntitySpawnTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GL_BuildRotationTable();
        // Sample index 0 means no sound; real samples come after it.
        Snd_GetSample("test/silence", false, true);
        numMapMultitaps = 0;
        WriteTextFile("defs.txt",
                      "ENTITY grunt\nTHINK AI_ZOMBIE 0 AI_FIRE 1\nMOVETYPE WALK 1\nSTAT S_HEALTH 30\n"
                      "STAT S_HEALTH_COOP 45\nEND\n"
                      "ENTITY hero\nTHINK AI_USER 0 NONE 0\nSTAT S_HEALTH 100\nSTAT S_WEAPON 12\nEND\n"
                      "ENTITY gun\nTHINK AI_AIM 1 AI_FIRE 1\nSTAT S_WEAPON 0\nEND\n"
                      "ENTITY crate\nTHINK AI_ITEM 0 NONE 0\nEND\n"
                      "ENTITY hum\nSOUND STATIC S_LOOP machine/hum\nEND\n"
                      "ENTITY becomes_hum\nTRANSFORM hum 100\nEND\n"
                      "ENTITY boss\nSTAT AI_BOSS 1\nEND\n"
                      "PLIXO_END\n");
        ASSERT_TRUE(Script_Load("defs.txt", SCRIPT_PLAIN));
    }
    void TearDown() override {
        // One test leaves a multitap behind. The count is therefore zeroed both before and after a
        // test, so that later ones do not see it.
        numMapMultitaps = 0;
        EngineTest::TearDown();
    }
    // Adds definitions and returns the index of the first one in the block. The count is read
    // before the script loads, because it is then the next free index. The check is an EXPECT
    // since a fatal assertion needs a function that returns void.
    int32_t Load(const std::string& block) {
        WriteTextFile("more.txt", block + "PLIXO_END\n");
        int32_t index = numEntityDefs;
        EXPECT_TRUE(Script_Load("more.txt", SCRIPT_PLAIN));
        return index;
    }
};

// Removal closes the gap in the table, so stored indices above 3 must drop by one and those equal
// to 3 must be cleared. The test plants references in entities, players, player states, multitaps
// and trigger links.
TEST_F(EntitySpawnTest, DeleteRenumbersEveryReference) {
    for (int32_t i = 0; i < 10; i++) {
        // The x position serves as a name tag: entity i stands at i x 100, so a moved record can
        // still be recognised afterwards.
        ASSERT_EQ(G_SpawnEntity("grunt", (float)(i * 100), 0.0f, 0, 0, 0, false), i);
    }
    entities[9].owner = 3;
    entities[9].aimTarget = 5;
    entities[8].lastAttacker = 3;
    entities[8].parent = 7;
    // References to players are negative constants. They must come through the renumbering
    // unchanged.
    entities[7].owner = ENTITY_PLAYER1;
    entities[6].aimTarget = ENTITY_PLAYER2;
    entities[5].owner = 2;
    players[0].lastAttacker = 4;
    playerStates[0].touchedPickup = 3;

    Multitap* tap = &mapMultitaps[0];
    numMapMultitaps = 1;
    // Kind 1 marks an entity target and kind 2 a trigger target. The number 3 appears under both
    // kinds to show that just the entity ones are removed.
    int32_t targets[] = {1, 3, 5, 3, 7, -1, -1, -1};
    int32_t kinds[] = {1, 2, 1, 1, 1, 0, 0, 0};
    for (int k = 0; k < MAP_MULTITAP_TARGETS; k++) {
        tap->targets[k] = targets[k];
        tap->kinds[k] = kinds[k];
    }
    tap->count = 5;
    // Triggers linked to the removed entity, to a later one, and a trigger
    // link; the first names nothing afterwards, class and all.
    numMapTriggers = 3;
    const int32_t linkClasses[3] = {LNK_ENTITY, LNK_ENTITY, LNK_TRIGGER};
    // A link stores the entity index plus one, with the sign for inversion, so that 0 can mean no
    // link. Here 4 names entity 3 and -8 names entity 7. The third 4 belongs to a trigger.
    const int32_t links[3] = {4, -8, 4};
    for (int32_t t = 0; t < 3; t++) {
        mapTriggers[t].linkClass = linkClasses[t];
        mapTriggers[t].link = links[t];
    }

    G_DeleteEntity(3);
    EXPECT_EQ(mapTriggers[0].link, 0);
    EXPECT_EQ(mapTriggers[0].linkClass, LNK_NONE);
    EXPECT_EQ(mapTriggers[1].link, -7);
    EXPECT_EQ(mapTriggers[1].linkClass, LNK_ENTITY);
    EXPECT_EQ(mapTriggers[2].link, 4);
    EXPECT_EQ(mapTriggers[2].linkClass, LNK_TRIGGER);
    ASSERT_EQ(numEntities, 9);
    EXPECT_FLOAT_EQ(entities[3].x, 400.0f);  // entity 4 is now 3
    // The records have moved as well, so what was planted in entity 9 is now read from entity 8,
    // and likewise down the list.
    EXPECT_EQ(entities[8].owner, -1);
    EXPECT_EQ(entities[8].aimTarget, 4);
    EXPECT_EQ(entities[7].lastAttacker, -1);
    EXPECT_EQ(entities[7].parent, 6);
    EXPECT_EQ(entities[6].owner, ENTITY_PLAYER1);
    EXPECT_EQ(entities[5].aimTarget, ENTITY_PLAYER2);
    EXPECT_EQ(entities[4].owner, 2);
    EXPECT_EQ(players[0].lastAttacker, 3);
    EXPECT_EQ(playerStates[0].touchedPickup, -1);

    // Entity targets: 3 leaves the list, later ones move down; the trigger
    // target 3 is not an entity and stays.
    int32_t expectTargets[] = {1, 3, 4, 6, -1, -1, -1, -1};
    int32_t expectKinds[] = {1, 2, 1, 1, 0, 0, 0, 0};
    for (int k = 0; k < MAP_MULTITAP_TARGETS; k++) {
        EXPECT_EQ(tap->targets[k], expectTargets[k]) << k;
        EXPECT_EQ(tap->kinds[k], expectKinds[k]) << k;
    }
    EXPECT_EQ(tap->count, 4);

    // The table now holds indices 0 to 8, so 9 is just past the end. Such an index and a negative
    // one are ignored.
    G_DeleteEntity(9);
    G_DeleteEntity(-1);
    EXPECT_EQ(numEntities, 9);
}

// The magnitude of a link is the entity index plus one and is shifted without touching its sign.
// The count is taken before the removal, so a count of 1 means the table becomes empty and a link
// clears even where plain shifting would leave 2 or 4.
TEST_F(EntitySpawnTest, TriggerEntityLinksFollowTheRemoval) {
    struct Case {
        int32_t link, removed, count, expected;
    };
    const Case cases[] = {
        {8, 3, 10, 7},    // names 7: now 6
        {-8, 3, 10, -7},  // inverted link to 7
        {4, 3, 10, 0},    // named the removed entity
        {-4, 3, 10, 0},
        {3, 3, 10, 3},    // names 2, before the removed one
        {0, 3, 10, 0},    // no link
        {3, 0, 1, 0},     // the only entity is removed: every link clears
        {5, 0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(G_ShiftEntityLink(c.link, c.removed, c.count), c.expected)
            << c.link << " " << c.removed << " " << c.count;
    }
}

TEST_F(EntitySpawnTest, FullTableRefusesAllButPlayers) {
    numEntities = ENTITY_MAX;
    // A full table is an expected state, so the spawn returns -1 without a warning. Callers have
    // to check the result.
    EXPECT_EQ(G_SpawnEntity("grunt", 0.0f, 0.0f, 0, 0, 0, false), -1);
    EXPECT_EQ(numEntities, ENTITY_MAX);
    EXPECT_EQ(CountAllWarnings(), 0);

    players[0].weaponSlot = 3;
    // Players have records of their own and use no table row, so the spawn succeeds with the table
    // full and returns the player constant.
    EXPECT_EQ(G_SpawnEntity("hero", 40.0f, 50.0f, 1, 1, 0, false), ENTITY_PLAYER1);
    EXPECT_EQ(numEntities, ENTITY_MAX);
    EXPECT_FLOAT_EQ(players[0].x, 40.0f);
    EXPECT_EQ(players[0].health, 100);
    EXPECT_EQ(players[0].weaponSlot, 3);  // the player keeps its weapon
    // The weapon number from the script goes into forcedSlot, which leaves the weapon in hand
    // untouched.
    EXPECT_EQ(players[0].forcedSlot, 12);
    EXPECT_EQ(players[0].hidden, 1);
    EXPECT_EQ(players[0].facing, 1);
}

TEST_F(EntitySpawnTest, PlacementSetsPositionFacingAndLink) {
    // The fourth argument means an angle for a fixed gun but a facing for a walker, so 135 here
    // leaves the facing at 0.
    int32_t gun = G_SpawnEntity("gun", 10.5f, 20.7f, 135, 1, 5, false);
    ASSERT_EQ(gun, 0);
    EXPECT_FLOAT_EQ(entities[gun].angle, 135.0f);  // a fixed gun by its angle
    EXPECT_EQ(entities[gun].facing, 0);
    EXPECT_EQ(entities[gun].angleInt, 135);
    // The direction is the unit vector of 135 degrees, (-0.7071, 0.7071).
    EXPECT_NEAR(entities[gun].angleDirX, -0.7071f, 1e-3);
    EXPECT_NEAR(entities[gun].angleDirY, 0.7071f, 1e-3);
    // The whole-number copies drop the fraction, so 20.7 becomes 20, while spawnY keeps the exact
    // value.
    EXPECT_EQ(entities[gun].spawnXi, 10);
    EXPECT_EQ(entities[gun].spawnYi, 20);
    EXPECT_FLOAT_EQ(entities[gun].spawnY, 20.7f);
    EXPECT_EQ(entities[gun].hidden, 1);
    EXPECT_EQ(entities[gun].link, 5);

    // A link must lie between 1 and MAP_MAX_TRIGGERS. One past the end here, and a negative number
    // further down, are stored as 0.
    int32_t grunt = G_SpawnEntity("grunt", 0.0f, 0.0f, 1, 0, MAP_MAX_TRIGGERS + 1, false);
    EXPECT_EQ(entities[grunt].facing, 1);
    EXPECT_FLOAT_EQ(entities[grunt].angle, -180.0f);  // no weapon: looks left
    EXPECT_EQ(entities[grunt].health, 30);
    EXPECT_EQ(entities[grunt].link, 0);  // beyond the trigger table: no link
    numPlayers = 2;
    int32_t coop = G_SpawnEntity("grunt", 0.0f, 0.0f, 0, 0, -4, false);
    // With two players the co-op value from the script replaces the 30 seen above.
    EXPECT_EQ(entities[coop].health, 45);
    EXPECT_EQ(entities[coop].link, 0);

    // An item takes neither the facing nor the hidden argument, though both are given as 1.
    int32_t crate = G_SpawnEntity("crate", 0.0f, 0.0f, 1, 1, 0, false);
    EXPECT_EQ(entities[crate].facing, 0);
    EXPECT_EQ(entities[crate].hidden, 0);  // an item keeps its template's

    // Bosses take the next free bar number in the order they are placed.
    int32_t first = G_SpawnEntity("boss", 0.0f, 0.0f, 0, 0, 0, false);
    int32_t second = G_SpawnEntity("boss", 0.0f, 0.0f, 0, 0, 0, false);
    EXPECT_EQ(entities[first].bossBar, 0);
    EXPECT_EQ(entities[second].bossBar, 1);

    EXPECT_EQ(G_SpawnEntity("nobody", 0.0f, 0.0f, 0, 0, 0, false), -1);
    // Unlike a full table, an unknown name is a mistake in the data and is reported once.
    EXPECT_EQ(CountWarnings("G_EntityIndex", "Unknown entity"), 1);
}

// Angles and offsets of a placement come from numbers of any size in level
// and script lines; their whole-number copies stay within the i32 range.
TEST_F(EntitySpawnTest, HugeAnglesAndOffsetsStayWholeNumbers) {
    WriteTextFile("level.txt",
                  "ENTITY_SET gun 0 0 2147483647 0 0\n"
                  "ENTITY_SET gun 0 0 -2147483648 0 0\n"
                  "PLIXO_END\n");
    ASSERT_TRUE(Script_Load("level.txt", SCRIPT_PLAIN));
    ASSERT_EQ(numEntities, 2);
    // As a float 2147483647 rounds to 2147483648, one past the i32 range. Converting that without
    // a limit would be undefined, so the copy stops at the largest value.
    EXPECT_EQ(entities[0].angleInt, INT32_MAX);
    EXPECT_EQ(entities[1].angleInt, INT32_MIN);

    Load("ENTITY vane\nSTAT AI_KEEPANGLE 1\nEND\n"
         "ENTITY limb\nTHINK AI_CONSTANT 0 NONE 0\nEND\n");
    Load("ENTITY tower\nGROUP vane MEMBER 0 0 -2147483648\nGROUP limb MEMBER 0 2147483647 0\nEND\n");
    // The tower faces left so that its members' angles are mirrored, which pushes the large
    // negative angle past the upper end of the range.
    int32_t p = G_SpawnEntity("tower", 0.0f, 0.0f, 1, 0, 0, false);
    G_SpawnChildren(p, false);
    ASSERT_EQ(numEntities, 5);
    const Entity& vane = entities[3];
    // 180 + 2147483648 is 2147483828, and floats of this size are 256 apart, so it becomes
    // 2147483904. The literal rounds to 2147483648, and the strict comparison holds.
    EXPECT_GT(vane.angle, 2147483647.0f);  // mirrored: 180 - angle
    EXPECT_EQ(vane.angleInt, INT32_MAX);
    const Entity& limb = entities[4];
    // The distance to the owner and the y offset both come from the second GROUP number and are
    // limited in the same way.
    EXPECT_EQ(limb.ownerDistance, INT32_MAX);
    EXPECT_EQ(limb.offsetY, INT32_MAX);
}

TEST_F(EntitySpawnTest, EntitySetLines) {
    WriteTextFile("level.txt",
                  "ENTITY_SET grunt 100 200 1 1 3\n"
                  "ENTITY_SET grunt 300 200 0 2 0\n"
                  "ENTITY_SET grunt 300\n"
                  "PLIXO_END\n");
    // The third line lacks most of its fields. It is skipped with a warning and the load still
    // succeeds, so one bad placement does not cost the level.
    ASSERT_TRUE(Script_Load("level.txt", SCRIPT_PLAIN));
    ASSERT_EQ(numEntities, 2);
    EXPECT_FLOAT_EQ(entities[0].x, 100.0f);
    EXPECT_EQ(entities[0].facing, 1);
    EXPECT_EQ(entities[0].hidden, 1);
    EXPECT_EQ(entities[0].link, 3);
    EXPECT_EQ(entities[1].hidden, 0);  // only 1 hides
    EXPECT_EQ(CountWarnings("G_ParseEntitySet", "Incomplete entity placement"), 1);
}

TEST_F(EntitySpawnTest, UniqueIdsGoToLoopingEntities) {
    int32_t plain = G_SpawnEntity("grunt", 0.0f, 0.0f, 0, 0, 0, false);
    EXPECT_EQ(entities[plain].uniqueId, -1);
    // Unique ids are shared between entities and players. With player 1 on id 0, the first looping
    // entity gets 1.
    players[0].uniqueId = 0;
    int32_t hum = G_SpawnEntity("hum", 0.0f, 0.0f, 0, 0, 0, false);
    EXPECT_EQ(entities[hum].uniqueId, 1);  // player 1 holds 0
    // This definition has no loop of its own but transforms into one that has, so it needs an id
    // from the start.
    int32_t later = G_SpawnEntity("becomes_hum", 0.0f, 0.0f, 0, 0, 0, false);
    EXPECT_EQ(entities[later].uniqueId, 2);

    EXPECT_FALSE(G_UniqueIdFree(1));
    EXPECT_FALSE(G_UniqueIdFree(0));
    EXPECT_TRUE(G_UniqueIdFree(3));
    players[1].uniqueId = 3;
    EXPECT_TRUE(G_UniqueIdFree(3));  // player 2 only counts in co-op
    numPlayers = 2;
    EXPECT_FALSE(G_UniqueIdFree(3));
    G_DeleteEntity(hum);
    // Removal frees the id, and the search returns the lowest free one. 0, 2 and 3 are taken, so 1
    // is used again.
    EXPECT_EQ(G_NewUniqueId(), 1);
}

TEST_F(EntitySpawnTest, PrepareRandomisesPerInstance) {
    int32_t d = Load(
        "ENTITY varied\nMOVETYPE FLY 2\nSTAT AI_RANDOMIZE_SPEED 50\nSTAT FX_RANDOM_FRAME 5\n"
        "STAT AI_AMMOLIFE 1\nAMMO 1 7\nEND\n");
    // The ammo life is read from the template's ammo count, so setting 9 here is what the prepared
    // entities must show.
    entityTemplates[d].ammo[0] = 9;
    // Repeated draws exercise the random ranges. A speed setting of 50 adds from 0 to 0.49 in
    // hundredths to the base of 2, and the frame range includes its upper end of 5.
    for (int n = 0; n < 20; n++) {
        Entity e = G_PrepareEntity(entityTemplates[d], true);
        EXPECT_GE(e.speed, 2.0f);
        EXPECT_LE(e.speed, 2.0f + 0.49f + 1e-4f);
        EXPECT_GE(e.randomFrame, 0);
        EXPECT_LE(e.randomFrame, 5);
        EXPECT_EQ(e.ammoLife, 9);
        EXPECT_EQ(e.uniqueId, -1);
    }
}

TEST_F(EntitySpawnTest, GroupMembersStandOnTheParentsSide) {
    Load("ENTITY turret\nSTAT AI_KEEPANGLE 30\nSTAT AI_INVULACTIVE 1\nEND\n"
         "ENTITY arm\nTHINK AI_CONSTANT 0 NONE 0\nEND\n");
    int32_t tank = Load(
        "ENTITY tank\nTHINK AI_ZOMBIE 0 NONE 0\nMOVETYPE WALK 1\n"
        "GROUP turret MEMBER 20 10 45\nGROUP arm COLLECTIVE 30 -4 0\nEND\n");
    ASSERT_GE(tank, 0);
    int32_t p = G_SpawnEntity("tank", 500.0f, 100.0f, 1, 0, 0, false);
    // The timer and boss bar are set before the children are spawned, because the members copy
    // them from the parent at that moment.
    entities[p].timers[TIMER_FIRST] = 1234;
    entities[p].bossBar = 4;
    // Spawning the parent does not create its group. This call appends the members after the
    // parent in the order of their GROUP lines.
    G_SpawnChildren(p, false);
    ASSERT_EQ(numEntities, 3);

    const Entity& turret = entities[1];
    EXPECT_FLOAT_EQ(turret.x, 480.0f);  // 20 to the left of a left-facing parent
    EXPECT_FLOAT_EQ(turret.y, 110.0f);
    EXPECT_EQ(turret.facing, 1);
    EXPECT_EQ(turret.parent, p);
    EXPECT_EQ(turret.owner, p);
    EXPECT_EQ(turret.membership, MEMBER_MEMBER);
    // The same field has two meanings: in the parent it holds the kind of each member, in the
    // member's first entry it holds the member's slot number. Removal needs that number to find
    // the right slot.
    EXPECT_EQ(turret.groupMembers[0].membership, 0);  // its slot in the parent
    EXPECT_EQ(turret.ownerDistance, 10);
    EXPECT_EQ(turret.timers[TIMER_FIRST], 1234u);
    EXPECT_EQ(turret.bossBar, 4);
    // The angle of 45 on the GROUP line replaces the 30 from the turret's own definition.
    EXPECT_EQ(turret.keepAngle, 45);
    EXPECT_FLOAT_EQ(turret.angle, 135.0f);  // mirrored: no weapon, 180 - 45

    const Entity& arm = entities[2];
    EXPECT_FLOAT_EQ(arm.x, 470.0f);
    EXPECT_EQ(arm.groupMembers[0].membership, 1);
    // The stored offset is 30 on either side, as the right-facing tank below shows. Just the
    // position is mirrored, 500 - 30 = 470.
    EXPECT_EQ(arm.offsetX, 30);  // mirrored offset from the parent
    EXPECT_EQ(arm.offsetY, -4);
    EXPECT_EQ(entities[p].childCount, 2);

    // Facing right the members stand to the right.
    int32_t q = G_SpawnEntity("tank", 0.0f, 0.0f, 0, 0, 0, false);
    G_SpawnChildren(q, false);
    EXPECT_FLOAT_EQ(entities[q + 1].x, 20.0f);
    EXPECT_FLOAT_EQ(entities[q + 1].angle, 45.0f);
    EXPECT_EQ(entities[q + 2].offsetX, 30);
}

TEST_F(EntitySpawnTest, RemovingGroupMembersAndParents) {
    Load("ENTITY part\nEND\n"
         "ENTITY pilot\nSTAT AI_DEATH_DELAY -400\nEND\n");
    // The group takes rows 1 to 4 behind the shell: two collective parts, the pilot and an
    // ordinary part. Each removal moves the rest up, so index 1 names a different member each
    // time.
    Load("ENTITY shell\nSTAT AI_ACTIVE_MODIFIER 1\nGROUP part COLLECTIVE 0 0 0\nGROUP part COLLECTIVE 5 0 0\n"
         "GROUP pilot USER 0 10 0\nGROUP part MEMBER 9 0 0\nEND\n");
    gameClocks[CLOCK_WORLD] = 5000;
    int32_t p = G_SpawnEntity("shell", 0.0f, 0.0f, 0, 0, 0, false);
    entities[p].timers[TIMER_FIRST] = 100;
    G_SpawnChildren(p, false);
    ASSERT_EQ(numEntities, 5);
    ASSERT_EQ(entities[p].childCount, 4);

    // One collective member goes: the other still holds the parent.
    G_DeleteEntity(1);
    EXPECT_EQ(entities[p].childCount, 3);
    // The slot is marked and not closed up, so the slot numbers kept by the other members stay
    // valid.
    EXPECT_EQ(entities[p].groupMembers[0].membership, MEMBER_REMOVED);
    EXPECT_TRUE(G_HasCollectiveMember(entities[p]));
    EXPECT_EQ(entities[p].timers[TIMER_SWITCH], 0u);
    // The last collective member goes: the parent switches.
    G_DeleteEntity(1);
    EXPECT_FALSE(G_HasCollectiveMember(entities[p]));
    // The switch timer is set to the current world clock when the last collective member is gone,
    // and not before.
    EXPECT_EQ(entities[p].timers[TIMER_SWITCH], 5000u);

    // The user goes: the whole group expires, and the delay shifts timers.
    ASSERT_EQ(numEntities, 3);
    // These values differ from the parent's, so it shows below that they are overwritten and not
    // merely shifted.
    entities[2].timers[TIMER_FIRST] = 700;
    entities[2].timers[TIMER_TEMPMISSILE] = 800;
    // Row 1 is the pilot by now. Its death delay of -400 moves the parent's attack timer from 100
    // to 500 and sets the dying effects to 5000 + 400.
    G_DeleteEntity(1);
    ASSERT_EQ(numEntities, 2);
    for (int32_t j = 0; j < 2; j++) {
        EXPECT_EQ(entities[j].expiring, 1) << j;
        EXPECT_EQ(entities[j].damageMode, TAKEDAMAGE_NONE) << j;
        EXPECT_EQ(entities[j].activeFire, 1) << j;
        EXPECT_EQ(entities[j].timers[TIMER_DYING_EFFECTS], 5400u) << j;
    }
    EXPECT_EQ(entities[0].timers[TIMER_FIRST], 500u);
    // The remaining member takes its parent's attack timer.
    EXPECT_EQ(entities[1].timers[TIMER_FIRST], 500u);
    EXPECT_EQ(entities[1].timers[TIMER_TEMPMISSILE], 500u);

    // The parent goes: its member loses it and dies.
    G_DeleteEntity(0);
    ASSERT_EQ(numEntities, 1);
    EXPECT_EQ(entities[0].parent, -1);
    EXPECT_EQ(entities[0].dying, 1);
    EXPECT_EQ(entities[0].timers[TIMER_TEMPMISSILE], 500u);
}

TEST_F(EntitySpawnTest, RemovingAMemberOfAParentWithoutADefinition) {
    Load("ENTITY part\nEND\n");
    Load("ENTITY shell\nGROUP part COLLECTIVE 0 0 0\nGROUP part MEMBER 5 0 0\nEND\n");
    int32_t p = G_SpawnEntity("shell", 0.0f, 0.0f, 0, 0, 0, false);
    G_SpawnChildren(p, false);
    ASSERT_EQ(numEntities, 3);
    // A record restored from a file may name a definition that is not
    // there: the parent then has no definition to switch by.
    entities[p].def = ENTITY_MAX_DEFS + 100000;
    // Losing the last collective member is the step that consults the parent's definition for its
    // modifier. The slot and the child count must still be updated when that index is far out of
    // range.
    G_DeleteEntity(1);
    ASSERT_EQ(numEntities, 2);
    EXPECT_EQ(entities[p].childCount, 1);
    EXPECT_EQ(entities[p].groupMembers[0].membership, MEMBER_REMOVED);
}

TEST_F(EntitySpawnTest, OwnersCountWhatTheyLaunched) {
    Load("ENTITY hive\nSTAT AI_SPAWN_LIMIT 3\nEND\n"
         "ENTITY bee\nSTAT AI_DRONE 1\nEND\n");
    int32_t hive = G_SpawnEntity("hive", 0.0f, 0.0f, 0, 0, 0, false);
    int32_t bee = G_SpawnEntity("bee", 0.0f, 0.0f, 0, 0, 0, false);
    // The count is set by hand, since placing the bee directly does not go through the hive.
    // Removing an owned entity gives one place back towards the owner's limit.
    entities[hive].spawnedCount = 2;
    entities[bee].owner = hive;
    G_DeleteEntity(bee);
    EXPECT_EQ(entities[hive].spawnedCount, 1);

    playerStates[1].droneCount = 2;
    int32_t follower = G_SpawnEntity("bee", 0.0f, 0.0f, 0, 0, 0, false);
    // For a drone owned by a player the count is kept in that player's state, so the second record
    // goes from 2 to 1.
    entities[follower].owner = ENTITY_PLAYER2;
    G_DeleteEntity(follower);
    EXPECT_EQ(playerStates[1].droneCount, 1);
}

}  // namespace
