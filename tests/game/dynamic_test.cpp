// The on-demand walk: which definitions a level needs for the sprites and
// samples that load on demand.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

#include "game/entity.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "tests/game/game_test_support.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

// Builds small definition tables by hand, runs the on-demand walk over them and checks which
// definitions end up on the need list. A test makes its definitions with Def, links them by index,
// and only then calls Prepare and measures, because the flags are spread over links that must
// already exist. Needed gives the result as a sorted copy, while MeasureLines counts walks through
// the log, which tells how often a definition was visited and not just whether it is listed.
class DynamicTest : public EngineTest {
protected:
    // A definition; with a name, its first sprite loads on demand.
    int32_t Def(const char* name, const char* dynamicSprite = nullptr) {
        int32_t d = AddTestDefinition(name, AI_ZOMBIE, G_DefaultEntity());
        if (dynamicSprite) {
            // No script is parsed here, so the definition's flag and the sprite's own flag are
            // both set by hand. The name goes into slot 0 to match sprites[0].
            entityDefs[d].dynamicSprites = 1;
            entityDefs[d].sprites[0].dynamic = 1;
            entityDefs[d].spriteCount = 1;
            snprintf(entityDefs[d].dynamicSpriteNames[0], ENTITY_TEXT_LENGTH, "%s", dynamicSprite);
        }
        return d;
    }

    // What the game start and the map clear do before a level measures.
    void Prepare() {
        // Links set after this loop would not show up in the flags, so a test calls Prepare once
        // its table is complete.
        for (int32_t d = 0; d < numEntityDefs; d++) {
            G_PropagateDynamicFlags(d);
        }
        G_ClearDynamicData();
    }

    std::vector<int32_t> Needed() {
        // Sorting hides the order of the walk. Expected lists are therefore written in ascending
        // index order, which is the order of the Def calls.
        std::vector<int32_t> v(entityNeedList, entityNeedList + numEntityNeeded);
        std::sort(v.begin(), v.end());
        return v;
    }

    int MeasureLines(const char* name) {
        int n = 0;
        // The whole line is compared, so a name that merely begins with the wanted one is not
        // counted.
        std::string line = std::string("\t\t\t- Measuring dynamic data for: ") + name;
        for (const std::string& l : ReadLogLines()) {
            n += l == line ? 1 : 0;
        }
        return n;
    }
};

TEST_F(DynamicTest, AMissileReachedThroughAWeaponGetsItsSpritesRegistered) {
    int32_t missile = Def("rocket", "rocket_fly");
    int32_t soldier = Def("soldier");
    // The soldier has no dynamic sprite of its own. It reaches the missile through weapon slot 3,
    // so the flag checked after Prepare can only have come from there.
    weaponSlots[3].primary = missile;
    entityTemplates[soldier].weaponSlot = 3;
    Prepare();
    EXPECT_EQ(entityDefs[soldier].dynamicSprites, 1);

    G_MeasureEntity(soldier);
    EXPECT_THAT(Needed(), ::testing::ElementsAre(missile, soldier));
    G_LoadDynamicData();
    int32_t sprite = entityDefs[missile].spriteIndexes[0];
    // The index is used on glDynamicSprites below, so both bounds are asserted first.
    ASSERT_GE(sprite, 0);
    ASSERT_LT(sprite, numGlDynamicSprites);
    EXPECT_STREQ(glDynamicSprites[sprite].name, "rocket_fly");
}

TEST_F(DynamicTest, OnlyStaticResourcesAreNeverNeeded) {
    int32_t plain = Def("plain");
    int32_t other = Def("other");
    entityDefs[plain].corpseDef = other;
    Prepare();
    G_MeasureEntity(plain);
    EXPECT_EQ(numEntityNeeded, 0);
}

TEST_F(DynamicTest, ATransformRangeOf3NeedsTheTargetAndTheThreeAfterIt) {
    int32_t first = Def("form0", "f0");
    int32_t changer = Def("form1", "f1");  // lies inside its own range
    int32_t second = Def("form2", "f2");
    int32_t third = Def("form3", "f3");
    int32_t beyond = Def("form4", "f4");
    entityDefs[changer].transformDef = first;
    // The range counts the definitions after the target: form0 plus 3 reaches form3 and leaves out
    // form4. The changer is form1, so its own range leads back to it, yet it is logged once.
    entityDefs[changer].values[DV_AI_TRANSFORM_RANDOMIZER] = 3;
    Prepare();
    G_MeasureEntity(changer);
    EXPECT_THAT(Needed(), ::testing::ElementsAre(first, changer, second, third));
    EXPECT_EQ(MeasureLines("form1"), 1);
    (void)beyond;
}

TEST_F(DynamicTest, ARangeWhoseFirstIsMeasuredStillNeedsTheRest) {
    int32_t first = Def("form0", "f0");
    int32_t second = Def("form1", "f1");
    int32_t third = Def("form2", "f2");
    int32_t changer = Def("changer");
    entityDefs[changer].transformDef = first;
    entityDefs[changer].values[DV_AI_TRANSFORM_RANDOMIZER] = 2;
    Prepare();
    // The level places the range's first definition before the changer.
    G_MeasureEntity(first);
    // The target is already measured at this point. The walk must skip only that one and still go
    // on to form1 and form2.
    G_MeasureEntity(changer);
    EXPECT_THAT(Needed(), ::testing::ElementsAre(first, second, third, changer));
    EXPECT_EQ(MeasureLines("form0"), 1);
}

TEST_F(DynamicTest, AnAttachmentsOwnReferencesAreNotFollowed) {
    int32_t part = Def("turret", "turret_spr");
    int32_t wreck = Def("wreck", "wreck_spr");
    int32_t tank = Def("tank");
    // The wreck is two steps away, tank to turret to wreck. It has a dynamic sprite, so it would
    // be listed if the turret's corpse link were followed.
    entityDefs[part].corpseDef = wreck;
    entityDefs[tank].objects[0][0].def = part;
    entityDefs[tank].objectCounts[0] = 1;
    Prepare();
    G_MeasureEntity(tank);
    EXPECT_THAT(Needed(), ::testing::ElementsAre(part, tank));
}

TEST_F(DynamicTest, ADefinitionPlacedTwiceIsWalkedOnce) {
    int32_t drone = Def("drone", "drone_spr");
    Prepare();
    G_MeasureEntity(drone);
    G_MeasureEntity(drone);
    EXPECT_EQ(MeasureLines("drone"), 1);
    EXPECT_EQ(numEntityNeeded, 1);
    // The next level measures it again.
    G_ClearDynamicData();
    G_MeasureEntity(drone);
    // The log keeps the line from the first level, so the second walk brings the count to 2.
    EXPECT_EQ(MeasureLines("drone"), 2);
}

TEST_F(DynamicTest, RangesAndIndexesStopAtTheEndOfTheTable) {
    int32_t last = Def("last", "last_spr");
    // The definition names itself as target and as item, and both ranges of 50 run far past the
    // last entry.
    entityDefs[last].transformDef = last;
    entityDefs[last].values[DV_AI_TRANSFORM_RANDOMIZER] = 50;
    entityDefs[last].itemDefs[0] = last;
    entityDefs[last].values[DV_AI_ITEM_RANDOMIZER] = 50;
    // Rubbish beyond the definitions read must never be reached.
    G_ClearEntityDef(numEntityDefs);
    entityDefs[numEntityDefs].dynamicSprites = 1;
    snprintf(entityDefs[numEntityDefs].name, ENTITY_NAME_LENGTH, "stale");
    Prepare();
    // One past the last valid index and -1 are both ignored, although the entry behind the first
    // is marked dynamic.
    G_MeasureEntity(numEntityDefs);
    G_MeasureEntity(-1);
    EXPECT_EQ(numEntityNeeded, 0);
    G_MeasureEntity(last);
    EXPECT_THAT(Needed(), ::testing::ElementsAre(last));
    EXPECT_EQ(MeasureLines("stale"), 0);
}

TEST_F(DynamicTest, AGroupMemberThatLeadsBackToItsLeaderIsWalkedOnce) {
    // fixtures/group_cycle.txt: the hive is made with a larva, and the larva
    // turns into a hive; group_cycle.map places a hive.
    LoadTestWorld();
    ASSERT_TRUE(Script_Load((std::string(testSourceDir) + "/tests/game/fixtures/group_cycle.txt").c_str(), SCRIPT_PLAIN));
    Cfg_Set("user_mapdir", 0, (std::string(testSourceDir) + "/tests/game/fixtures/").c_str());
    // Loading the map does the measuring itself, so this test calls neither Prepare nor
    // G_MeasureEntity.
    ASSERT_TRUE(Map_Load("group_cycle", false, false, false, false));
    int32_t larva = G_EntityIndex("larva");
    int32_t hive = G_EntityIndex("hive");
    ASSERT_EQ(hive, larva + 1);
    EXPECT_THAT(Needed(), ::testing::ElementsAre(larva, hive));
    EXPECT_EQ(MeasureLines("hive"), 1);
    EXPECT_EQ(MeasureLines("larva"), 1);
}

}  // namespace
