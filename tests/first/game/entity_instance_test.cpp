// The first game's entity instances: placement by name with its limit and
// facing rules, group members, and removal with the renumbering of every
// reference.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"
#include "world/map.h"

using ::testing::HasSubstr;

namespace {

// A player, enemies of every facing kind, an item, a boss objective and a
// group whose members stand around their parent.
const char* const kDefinitions =
    "ENTITY_START hero\nTHINK AI_USER 0 NONE 0\nMOVETYPE WALK 4\nSTAT S_WEAPON 12\nSTAT S_HEALTH 100\nENTITY_END\n"
    "ENTITY_START grunt\nTHINK AI_ZOMBIE 0 AI_MELEE 1\nMOVETYPE WALK 2\nSTAT S_HEALTH 20\n"
    "SPRITE DYNAMIC 1 NONE 0 0 grunt_body\nENTITY_END\n"
    "ENTITY_START turret\nTHINK AI_AIM 0 AI_FIRE 1\nMOVETYPE NONE 0\nENTITY_END\n"
    "ENTITY_START hover\nTHINK AI_FOLLOW 0 NONE 0\nMOVETYPE FLY 3\nENTITY_END\n"
    "ENTITY_START statue\nSTAT FX_NOFACE 1\nSPRITE STATIC 1 NONE 0 0 statue\nENTITY_END\n"
    "ENTITY_START medkit\nTHINK AI_ITEM 0 NONE 0\nENTITY_END\n"
    "ENTITY_START boss\nTHINK AI_AIM 0 AI_FIRE 1\nMOVETYPE WALK 1\nSTAT AI_BOSS 1\nSTAT OBJECTIVE 1\nENTITY_END\n"
    "ENTITY_START cannon\nTHINK AI_CONSTANT 0 AI_FIRE 1\nENTITY_END\n"
    "ENTITY_START hull\nTHINK AI_ZOMBIE 0 NONE 0\nMOVETYPE WALK 1\nGROUP cannon COLLECTIVE 30 40\n"
    "GROUP grunt MEMBER -20 0\nENTITY_END\n";

// Fixture that gives the tests below one set of definitions and ways to place entities and add
// triggers. Entities, triggers, the player and the clocks are globals, so a test that loops over
// cases has to reset what it counts itself.
class FirstEntityInstanceTest : public EngineTest {
protected:
    // The engine tables are built before the definitions are read. The log file is removed last,
    // so nothing logged while reading the definitions stays in it.
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
        G_InitTriggerTypes();
        GL_BuildRotationTable();
        ReadScript(kDefinitions);
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
    }

    // Overwrites script.txt with the text plus its end marker and loads it. A second call adds to
    // what was read before: a later group can name the cannon defined here. The assertion only
    // returns from this helper, so after a failed load the calling test still runs on.
    static void ReadScript(const std::string& text) {
        WriteTextFile("script.txt", text + "PLIXO_END\n");
        ASSERT_TRUE(Script_Load("script.txt", SCRIPT_PLAIN));
    }

    static void Place(const char* name, float x, float y, int32_t facing, uint8_t hidden = 0) {
        G_SpawnEntity(name, x, y, facing, hidden, 0);
    }

    // Takes the next trigger slot and clears it before setting the link. A link to an entity or
    // trigger is its index plus one, so 0 is left for no link and the sign is free to mean
    // starting off.
    static void AddTrigger(int32_t link, int32_t linkClass) {
        Trigger& t = mapTriggers[numMapTriggers++];
        t = G_ClearTrigger(t);
        t.link = link;
        t.linkClass = linkClass;
    }
};

TEST_F(FirstEntityInstanceTest, PlacementSetsFacingAngleAndPosition) {
    struct Case {
        const char* name;
        int32_t facing;
        uint8_t facingLeft;
        float angle;
    };
    // The facing number has two meanings. For most definitions it is 0 or 1 for right or left, but
    // for the turret, which aims without moving, 45 is an angle in degrees.
    const Case cases[] = {
        {"grunt", 1, 1, 0.0f},
        {"grunt", 0, 0, 0.0f},
        // An item faces right whatever it is given.
        {"medkit", 1, 0, 0.0f},
        // A fixed aimer takes the number as its angle and faces right.
        {"turret", 45, 0, 45.0f},
        // A gunless flyer that follows, and a walking aimer, point where
        // they face.
        {"hover", 1, 1, -180.0f},
        {"boss", 1, 1, -180.0f},
        // A definition that never faces stays right.
        {"statue", 1, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " facing " + std::to_string(c.facing));
        // Emptying the table makes each case land at index 0, which is the entry checked below.
        numEntities = 0;
        Place(c.name, 100.7f, -20.2f, c.facing);
        ASSERT_EQ(numEntities, 1);
        const Entity& e = entities[0];
        EXPECT_EQ(e.facingLeft, c.facingLeft);
        EXPECT_FLOAT_EQ(e.angle, c.angle);
        EXPECT_FLOAT_EQ(e.startAngle, c.angle);
        EXPECT_EQ(e.spawnAngle, (int32_t)c.angle);
        // The angle is in degrees, so it is converted for cosf and sinf. At -180 the cosine is -1
        // and the sine about 0.
        EXPECT_NEAR(e.angleCos, cosf(c.angle * (float)M_PI / 180.0f), 1e-3f);
        EXPECT_NEAR(e.angleSin, sinf(c.angle * (float)M_PI / 180.0f), 1e-3f);
        EXPECT_FLOAT_EQ(e.x, 100.7f);
        EXPECT_FLOAT_EQ(e.liftOffY, -20.2f);
        // The spawn position is kept in whole numbers, cut toward zero: 100.7 gives 100 and -20.2
        // gives -20, where rounding down would give -21.
        EXPECT_EQ(e.spawnX, 100);
        EXPECT_EQ(e.spawnY, -20);
    }
}

TEST_F(FirstEntityInstanceTest, HiddenPlacementsBossesAndObjectives) {
    // The fields after the name are x, y, facing and hidden. Of the seven lines four fill the
    // entity table: the hero goes to the player record, the ghost has no definition and the last
    // line stops after y.
    ReadScript("ENTITY_SET grunt 10 0 0 1\nENTITY_SET medkit 20 0 0 1\nENTITY_SET boss 30 0 0 0\n"
               "ENTITY_SET boss 40 0 0 0\nENTITY_SET hero 5 6 1 1\nENTITY_SET ghost 0 0 0 0\nENTITY_SET grunt 1 2\n");
    ASSERT_EQ(numEntities, 4);
    EXPECT_EQ(entities[0].hidden, 1);
    // An item is never placed hidden.
    EXPECT_EQ(entities[1].hidden, 0);
    // Bosses are numbered from 0 in the order they are placed, and the serial holds the next
    // number, so two bosses leave it at 2. Each boss also carries the objective stat, which makes
    // two objectives left.
    EXPECT_EQ(entities[2].bossNumber, 0);
    EXPECT_EQ(entities[3].bossNumber, 1);
    EXPECT_EQ(gameBossSerial, 2);
    EXPECT_EQ(mapObjectivesLeft, 2);
    // The player replaces the player record.
    EXPECT_EQ(players[0].defIndex, G_EntityIndex("hero"));
    EXPECT_FLOAT_EQ(players[0].x, 5.0f);
    EXPECT_EQ(players[0].facingLeft, 1);
    EXPECT_EQ(players[0].hidden, 1);
    // The slot comes from the S_WEAPON stat in the hero's definition, not from the placement line.
    EXPECT_EQ(players[0].forcedWeaponSlot, 12);
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("Unknown entity [value: ghost]"));
    EXPECT_THAT(log, HasSubstr("Incomplete entity placement"));
}

TEST_F(FirstEntityInstanceTest, TwoHundredFiftySixArePlacedByNameThePlayerAlways) {
    for (int i = 0; i < 256; i++) {
        Place("grunt", (float)i, 0.0f, 0);
    }
    ASSERT_EQ(numEntities, 256);
    // With all 256 places taken the grunt is refused, but the hero still gets through because it
    // uses no entry of the entity table.
    ReadScript("ENTITY_SET grunt 0 0 0 0\nENTITY_SET hero 77 0 0 0\n");
    EXPECT_EQ(numEntities, 256);
    EXPECT_FLOAT_EQ(players[0].x, 77.0f);
    // Launched entities are not placed by name and may go beyond.
    numEntities = 300;
    // Only the count is raised here, no entries are filled. The limit has to refuse any count of
    // 256 or more; a check for exactly 256 would let this grunt in.
    Place("grunt", 0.0f, 0.0f, 0);
    EXPECT_EQ(numEntities, 300);
}

// Placing one grunt must mark its definition as preloaded, load its dynamic sprite and store that
// sprite's index, 0 for the first one loaded, back in the definition.
TEST_F(FirstEntityInstanceTest, PlacementPreloadsTheDefinitionsSprites) {
    ReadScript("ENTITY_SET grunt 0 0 0 0\n");
    int32_t grunt = G_EntityIndex("grunt");
    EXPECT_EQ(entityDefs[grunt].flags[DEF_PRELOADED], 1);
    ASSERT_EQ(numGlDynamicSprites, 1);
    EXPECT_STREQ(glDynamicSprites[0].name, "grunt_body");
    EXPECT_EQ(entityDefs[grunt].spriteIndexes[0], 0);
}

TEST_F(FirstEntityInstanceTest, GroupMembersStandAroundTheirParentAndAreLinked) {
    struct Case {
        int32_t facing;
        float cannonX, gruntX;
        int32_t offsetX;
    };
    // With the parent at x 100, offsets of 30 and -20 give 130 and 80 when it faces right. Facing
    // left flips the sign, giving 70 and 120, while the stored offset stays 30.
    const Case cases[] = {
        {0, 130.0f, 80.0f, 30},
        // A parent facing left mirrors its members, and a constant member
        // keeps its offset toward the facing side.
        {1, 70.0f, 120.0f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        numEntities = 0;
        Place("hull", 100.0f, 10.0f, c.facing);
        // The timer and float offset are set on the parent before its members are made, so the
        // checks below can show that the members take them over.
        entities[0].timers[TIMER_DEATH_PHASE] = 1234;
        entities[0].floatOffset = 3.0f;
        G_SpawnChildren(0, 0);
        ASSERT_EQ(numEntities, 3);
        const Entity& hull = entities[0];
        const Entity& cannon = entities[1];
        const Entity& grunt = entities[2];
        EXPECT_EQ(hull.childCount, 2);
        EXPECT_FLOAT_EQ(cannon.x, c.cannonX);
        EXPECT_FLOAT_EQ(cannon.y, 50.0f);
        EXPECT_EQ(cannon.facingLeft, c.facing);
        EXPECT_FLOAT_EQ(grunt.x, c.gruntX);
        EXPECT_EQ(grunt.facingLeft, c.facing);
        for (const Entity* child : {&cannon, &grunt}) {
            EXPECT_EQ(child->parentIndex, 0);
            EXPECT_EQ(child->ownerIndex, 0);
            EXPECT_EQ(child->timers[TIMER_DEATH_PHASE], 1234u);
            EXPECT_EQ(child->childOffsetY, (int32_t)(child->y - hull.y));
        }
        EXPECT_EQ(cannon.membership, MEMBER_COLLECTIVE);
        // Slots follow the order of the GROUP lines in the parent's definition, cannon first and
        // grunt second.
        EXPECT_EQ(G_ChildSlot(cannon), 0);
        EXPECT_EQ(grunt.membership, MEMBER_MEMBER);
        EXPECT_EQ(G_ChildSlot(grunt), 1);
        EXPECT_EQ(cannon.parentOffsetX, c.offsetX);
        EXPECT_EQ(cannon.parentOffsetY, 40);
        EXPECT_FLOAT_EQ(cannon.floatOffset, 3.0f);

        // The constant member follows its parent.
        entities[0].x = 500.0f;
        G_FollowParent(1);
        // The side is worked out from the facing on each follow: 500 + 30 is 530 facing right and
        // 500 - 30 is 470 facing left. This is why the stored offset must stay unmirrored.
        EXPECT_FLOAT_EQ(entities[1].x, c.facing ? 470.0f : 530.0f);
    }
}

// The hull takes the last free place, index 255, so neither of its two members fits. The child
// count must then stay 0, or the parent would refer to entities that were never made.
TEST_F(FirstEntityInstanceTest, MembersRefusedByTheLimitAreNotLinked) {
    for (int i = 0; i < 255; i++) {
        Place("grunt", 0.0f, 0.0f, 0);
    }
    Place("hull", 0.0f, 0.0f, 0);
    G_SpawnChildren(255, 0);
    EXPECT_EQ(numEntities, 256);
    EXPECT_EQ(entities[255].childCount, 0);
}

TEST_F(FirstEntityInstanceTest, DeletingRenumbersEveryReference) {
    // Each x equals the index the entity was created with, so an entity can still be recognised
    // after the table has closed up.
    for (int i = 0; i < 10; i++) {
        Place("grunt", (float)i, 0.0f, 0);
    }
    // References on both sides of the removed index 3 are set up: those to 3 itself must become -1
    // and those above it must drop by one. The entities holding them also move, so entity 5 with
    // parent 7 is checked below as entity 4 with parent 6.
    entities[5].parentIndex = 7;
    entities[6].parentIndex = 3;
    entities[9].ownerIndex = 8;
    entities[4].ownerIndex = 3;
    players[0].attackerIndex = 9;
    AddTrigger(4, LNK_ENTITY);    // entity 3
    AddTrigger(9, LNK_ENTITY);    // entity 8
    AddTrigger(-9, LNK_ENTITY);   // entity 8, starting off
    AddTrigger(2, LNK_ENTITY);    // entity 1
    AddTrigger(9, LNK_TRIGGER);   // trigger 8
    Multitap& tap = mapMultitaps[numMapMultitaps++];
    // Multitap targets are plain indexes, without the plus one used by trigger links. The value 3
    // appears both as an entity and as a trigger, so the kind has to be looked at before a target
    // is removed or renumbered.
    tap = {{3, 8, 3, 2, -1, -1, -1, -1}, {LNK_ENTITY, LNK_ENTITY, LNK_TRIGGER, LNK_ENTITY, -1, -1, -1, -1}, 4};

    G_DeleteEntity(3);
    ASSERT_EQ(numEntities, 9);
    EXPECT_FLOAT_EQ(entities[3].x, 4.0f);
    EXPECT_EQ(entities[4].parentIndex, 6);
    EXPECT_EQ(entities[5].parentIndex, -1);
    EXPECT_EQ(entities[8].ownerIndex, 7);
    EXPECT_EQ(entities[3].ownerIndex, -1);
    EXPECT_EQ(players[0].attackerIndex, 8);
    EXPECT_EQ(mapTriggers[0].link, 0);
    // Entity 8 is now entity 7, so its link drops from 9 to 8. The starting-off link goes from -9
    // to -8: its size shrinks and the sign is kept.
    EXPECT_EQ(mapTriggers[1].link, 8);
    EXPECT_EQ(mapTriggers[2].link, -8);
    EXPECT_EQ(mapTriggers[3].link, 2);
    EXPECT_EQ(mapTriggers[4].link, 9);
    // The removed target leaves the multitap; later entity targets move down.
    EXPECT_EQ(tap.count, 3);
    EXPECT_EQ(tap.targets[0], 7);
    EXPECT_EQ(tap.kinds[0], LNK_ENTITY);
    EXPECT_EQ(tap.targets[1], 3);
    EXPECT_EQ(tap.kinds[1], LNK_TRIGGER);
    EXPECT_EQ(tap.targets[2], 2);
    // The slot freed at the end gets target -1 and kind 0, not the kind of -1 it was filled with
    // above.
    EXPECT_EQ(tap.targets[7], -1);
    EXPECT_EQ(tap.kinds[7], 0);

    // An index outside the table removes nothing.
    G_DeleteEntity(9);
    G_DeleteEntity(-1);
    EXPECT_EQ(numEntities, 9);
}

TEST_F(FirstEntityInstanceTest, DeletingAParentOrAMemberTellsTheGroup) {
    Place("hull", 100.0f, 0.0f, 0);
    G_SpawnChildren(0, 0);
    Place("grunt", 0.0f, 0.0f, 0);
    // Changed after the members were made, so the value found on the cannon later must have been
    // handed over when the parent was deleted, not when the cannon was spawned.
    entities[0].timers[TIMER_DEATH_PHASE] = 4321;

    // A member leaves its parent's list.
    G_DeleteEntity(2);
    EXPECT_EQ(entities[0].childCount, 1);
    EXPECT_EQ(entities[0].groupMembers[1].membership, MEMBER_NONE);
    EXPECT_EQ(entities[0].groupMembers[0].membership, MEMBER_COLLECTIVE);
    EXPECT_TRUE(G_HasCollectiveMember(entities[0]));

    // The parent goes: its children are to be removed with it.
    G_DeleteEntity(0);
    // Deleting the parent removes one entry only. The cannon stays in the table, marked for
    // removal with health -1 and the parent's death time, while the loose grunt is left unmarked.
    ASSERT_EQ(numEntities, 2);
    const Entity& cannon = entities[0];
    EXPECT_EQ(cannon.parentIndex, -1);
    EXPECT_EQ(cannon.removeRequest, 1);
    EXPECT_EQ(cannon.health, -1);
    EXPECT_EQ(cannon.timers[TIMER_DEATH_PHASE], 4321u);
    EXPECT_EQ(cannon.timers[TIMER_LIFE], 4321u);
    EXPECT_EQ(entities[1].removeRequest, 0);
}

TEST_F(FirstEntityInstanceTest, TheGroupsUserGoingEndsTheGroup) {
    ReadScript("ENTITY_START pilot\nTHINK AI_CONSTANT 0 NONE 0\nSOUND S_SLEEP world/trigger\nENTITY_END\n"
               "ENTITY_START mech\nGROUP pilot USER 0 10\nGROUP cannon MEMBER 5 0\nENTITY_END\n");
    Place("mech", 0.0f, 0.0f, 0);
    G_SpawnChildren(0, 0);
    ASSERT_EQ(numEntities, 3);
    gameClocks[CLOCK_WORLD] = 10000;
    G_DeleteEntity(1);
    ASSERT_EQ(numEntities, 2);
    // Index 1 was the pilot, so the mech and the cannon remain. Both are hidden and given a timed
    // life counted from the world clock: 10000 + 2500 for its end and 10000 + 4000 for the death
    // phase.
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entities[i].hidden, 1);
        EXPECT_EQ(entities[i].timedLife, 1);
        EXPECT_EQ(entities[i].timers[TIMER_LIFE], 12500u);
        EXPECT_EQ(entities[i].timers[TIMER_DEATH_PHASE], 14000u);
    }
    // In the editor a member only leaves the list.
    numEntities = 0;
    Place("mech", 0.0f, 0.0f, 0);
    G_SpawnChildren(0, 0);
    editActive = 1;
    G_DeleteEntity(1);
    EXPECT_EQ(entities[0].hidden, 0);
    EXPECT_EQ(entities[0].childCount, 1);
}

// The launched grunt is tied to the nest by its owner index. Deleting it must take one off the
// nest's count, 2 to 1, or places under the spawn limit would stay used up.
TEST_F(FirstEntityInstanceTest, RemovingALaunchedEntityFreesItsOwnersSpawnPlace) {
    ReadScript("ENTITY_START nest\nSTAT AI_SPAWNLIMIT 3\nENTITY_END\n");
    Place("nest", 0.0f, 0.0f, 0);
    Place("grunt", 0.0f, 0.0f, 0);
    entities[0].spawnedCount = 2;
    entities[1].ownerIndex = 0;
    G_DeleteEntity(1);
    EXPECT_EQ(entities[0].spawnedCount, 1);
}

TEST_F(FirstEntityInstanceTest, SpeedRandomisationAddsHundredths) {
    ReadScript("ENTITY_START runner\nMOVETYPE WALK 2\nSTAT AI_RANDOMIZE_SPEED 50\nENTITY_END\n"
               "ENTITY_START sitter\nMOVETYPE NONE 0\nSTAT AI_RANDOMIZE_SPEED 50\nENTITY_END\n");
    Entity runner = entityTemplates[G_EntityIndex("runner")];
    // The addition is random, so it is drawn repeatedly. A stat of 50 adds 0 to 49 hundredths,
    // never the full 50, to the base speed of 2, which gives 2.00 to 2.49.
    for (int i = 0; i < 20; i++) {
        float speed = G_PrepareEntity(runner).speed;
        EXPECT_GE(speed, 2.0f);
        EXPECT_LE(speed, 2.49f + 1e-4f);
        EXPECT_NEAR(speed * 100.0f, roundf(speed * 100.0f), 1e-3f);
    }
    // An entity with no movement type keeps its speed of 0 even though its definition asks for
    // randomising.
    EXPECT_FLOAT_EQ(G_PrepareEntity(entityTemplates[G_EntityIndex("sitter")]).speed, 0.0f);
}

// The facing rule the editor and placement share.
TEST_F(FirstEntityInstanceTest, TheFacingRule) {
    struct Case {
        const char* name;
        int32_t weaponSlot;
        bool facingLeft, negative;
        float angleBefore;
        uint8_t shift;
        uint8_t expectLeft;
        float expectAngle;
    };
    // A weapon slot of -1 means no gun. The turret is asked to face left but only turns: 90 + 45
    // is 135, which wraps to -225, and -225 - 45 is -270, which wraps to 90. The medkit and statue
    // keep their 30 degrees untouched.
    const Case cases[] = {
        {"grunt", -1, true, false, 30.0f, 0, 1, 0.0f},
        {"hover", -1, true, false, 30.0f, 0, 1, -180.0f},
        // With a gun a flyer still aims level.
        {"hover", 2, true, false, 30.0f, 0, 1, 0.0f},
        {"hover", -1, false, false, 30.0f, 0, 0, 0.0f},
        {"medkit", -1, true, false, 30.0f, 0, 0, 30.0f},
        {"statue", -1, true, false, 30.0f, 0, 0, 30.0f},
        // A free aimer turns by 45, or 1 with Shift, and wraps.
        {"turret", -1, true, false, 45.0f, 0, 0, 90.0f},
        {"turret", -1, true, false, 90.0f, 0, 0, -225.0f},
        {"turret", -1, true, true, -225.0f, 0, 0, 90.0f},
        {"turret", -1, true, true, 10.0f, 1, 0, 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.angleBefore));
        Entity e = entityTemplates[G_EntityIndex(c.name)];
        e.weaponSlot = c.weaponSlot;
        e.angle = c.angleBefore;
        // The aim angle starts equal to the angle, and both must come out the same, so a rule that
        // moved just one of them would fail.
        e.aimAngle = c.angleBefore;
        inputKeys[KEY_SHIFT] = c.shift;
        e = Edit_SetupEntityFacing(e, c.facingLeft, c.negative);
        EXPECT_EQ(e.facingLeft, c.expectLeft);
        EXPECT_EQ(e.lastFacing, c.expectLeft);
        EXPECT_FLOAT_EQ(e.angle, c.expectAngle);
        EXPECT_FLOAT_EQ(e.aimAngle, c.expectAngle);
    }
    // The key state is global and the last case holds Shift down, so it is released here.
    inputKeys[KEY_SHIFT] = 0;
}

}  // namespace
