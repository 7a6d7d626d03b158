// The first game's numbered cannon-fodder lists, the pick of a member, and
// the registration of the dynamic sprites a level needs.
#include <gmock/gmock.h>

#include <cstdio>
#include <set>
#include <string>

#include "game/entity.h"
#include "game/fodder.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"
#include "world/map.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Every test starts with three definitions: walker and runner move by walking, bat flies, and only
// walker and bat have a dynamic sprite. The tests rely on these differences to tell mixed lists
// from plain ones and to see which definition was preloaded.
class FirstFodderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The order matters: PickingAMember expects walker, runner and bat at indices 1, 2 and 3.
        ReadScript(
            "ENTITY_START walker\nMOVETYPE WALK 2\nSPRITE DYNAMIC 1 NONE 0 0 walker_body\nENTITY_END\n"
            "ENTITY_START runner\nMOVETYPE WALK 4\nENTITY_END\n"
            "ENTITY_START bat\nMOVETYPE FLY 3\nSPRITE DYNAMIC 1 NONE 0 0 bat_wings\nENTITY_END\n");
        // The log is emptied after the definitions are read, so the warnings a test looks for or
        // counts come from its own steps.
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
    }

    // Each call overwrites script.txt and adds the closing word, but definitions from earlier
    // calls stay, so a test can list walker or bat without defining them again. A failed load ends
    // only this helper; the calling test runs on.
    static void ReadScript(const std::string& text) {
        WriteTextFile("script.txt", text + "PLIXO_END\n");
        ASSERT_TRUE(Script_Load("script.txt", SCRIPT_PLAIN));
    }
};

TEST_F(FirstFodderTest, ListsAreNumberedOneToSixteen) {
    // 17 and 0 lie just outside the valid numbers on either side. List n is stored at index n - 1,
    // so list 16 is fodderLists[15].
    ReadScript("CANNONFODDER 1 walker\nCANNONFODDER 16 bat\nCANNONFODDER 17 bat\nCANNONFODDER 0 bat\n"
               "CANNONFODDER 2 nobody\nCANNONFODDER 2 runner\n");
    EXPECT_EQ(fodderLists[0].count, 1);
    EXPECT_EQ(fodderLists[0].members[0], G_EntityIndex("walker"));
    EXPECT_EQ(fodderLists[15].count, 1);
    // An unknown member is not counted; the next one takes its place.
    EXPECT_EQ(fodderLists[1].count, 1);
    EXPECT_EQ(fodderLists[1].members[0], G_EntityIndex("runner"));
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("WARNING [G_ParseCannonFodder]: Invalid cannon fodder index [value: 17]"));
    EXPECT_THAT(log, HasSubstr("Invalid cannon fodder index [value: 0]"));
    EXPECT_THAT(log, HasSubstr("Unknown entity [value: nobody]"));
}

TEST_F(FirstFodderTest, AListHoldsThirtyTwoMembers) {
    std::string text;
    // The 33rd line is one more than a list holds. The same member repeated counts each time, so
    // one name is enough to fill the list.
    for (int i = 0; i < 33; i++) {
        text += "CANNONFODDER 3 walker\n";
    }
    // List 4 comes after the overflow to show that a full list neither stops the reading nor
    // spills into its neighbour.
    ReadScript(text + "CANNONFODDER 4 bat\n");
    EXPECT_EQ(fodderLists[2].count, FODDER_MAX_MEMBERS);
    EXPECT_EQ(fodderLists[3].count, 1);
    EXPECT_EQ(LogLineCount("**WARNING [G_ParseCannonFodder]: Too many entities in fodder list [value: 3]"), 1);
}

TEST_F(FirstFodderTest, AListOfWalkersAndFlyersIsMixed) {
    // Walker and runner differ in the number after WALK but share the move type, so list 1 is not
    // mixed. In list 3 the unknown name between two bats must not count as a second type.
    ReadScript("CANNONFODDER 1 walker\nCANNONFODDER 1 runner\nCANNONFODDER 2 walker\nCANNONFODDER 2 bat\n"
               "CANNONFODDER 3 bat\nCANNONFODDER 3 nobody\nCANNONFODDER 3 bat\n");
    EXPECT_EQ(fodderLists[0].mixedMoveTypes, 0);
    EXPECT_EQ(fodderLists[1].mixedMoveTypes, 1);
    EXPECT_EQ(fodderLists[2].mixedMoveTypes, 0);
}

TEST_F(FirstFodderTest, PickingAMember) {
    ReadScript("CANNONFODDER 1 bat\nCANNONFODDER 2 walker\nCANNONFODDER 2 runner\nCANNONFODDER 2 bat\n");
    // 0, 17 and -1 number no list; 5 is a valid number whose list has no members. All of them give
    // -1.
    for (int32_t list : {0, 17, -1, 5}) {
        mapFodderList = list;
        EXPECT_EQ(G_PickFodderMember(), -1) << list;
    }
    mapFodderList = 1;
    for (int i = 0; i < 20; i++) {
        EXPECT_EQ(G_PickFodderMember(), G_EntityIndex("bat"));
    }
    mapFodderList = 2;
    std::set<int32_t> picked;
    // With three members picked evenly, the chance that 300 picks miss one of them is around 1 in
    // 10^52, so the size check below does not fail by bad luck.
    for (int i = 0; i < 300; i++) {
        int32_t d = G_PickFodderMember();
        ASSERT_TRUE(d == 1 || d == 2 || d == 3) << d;
        picked.insert(d);
    }
    EXPECT_EQ(picked.size(), 3u);
}

TEST_F(FirstFodderTest, PreloadingRegistersADefinitionsSpritesOncePerLevel) {
    int32_t walker = G_EntityIndex("walker");
    G_PreloadEntity(walker);
    ASSERT_EQ(numGlDynamicSprites, 1);
    EXPECT_STREQ(glDynamicSprites[0].name, "walker_body");
    // The level's sprites are forgotten; the definition counts as preloaded
    // until the next level.
    GL_ClearDynamicSprites();
    G_PreloadEntity(walker);
    EXPECT_EQ(numGlDynamicSprites, 0);
    // Clearing the mark by hand does what a new level would, and the sprite is registered again.
    entityDefs[walker].flags[DEF_PRELOADED] = 0;
    G_PreloadEntity(walker);
    EXPECT_EQ(numGlDynamicSprites, 1);
}

TEST_F(FirstFodderTest, PreloadingFollowsOneLevelOfReferences) {
    // The randomiser of 2 reaches the two definitions after dart, so dart_red and dart_blue must
    // directly follow it, and dart_far, one further on, must stay out. The nest's own sprite is
    // static and so is not among the dynamic names.
    ReadScript(
        "ENTITY_START dart\nSPRITE DYNAMIC 1 NONE 0 0 dart\nENTITY_END\n"
        "ENTITY_START dart_red\nSPRITE DYNAMIC 1 NONE 0 0 dart_red\nENTITY_END\n"
        "ENTITY_START dart_blue\nSPRITE DYNAMIC 1 NONE 0 0 dart_blue\nENTITY_END\n"
        "ENTITY_START dart_far\nSPRITE DYNAMIC 1 NONE 0 0 dart_far\nENTITY_END\n"
        "ENTITY_START nest\nMISSILE dart\nSTAT MISSILE_RANDOMIZER 2\nGIB walker 2\nGROUP bat MEMBER 0 0\n"
        "SPRITE STATIC 1 NONE 0 0 nest\nENTITY_END\n"
        "ENTITY_START far\nMISSILE dart_far\nSTAT MISSILE_RANDOMIZER 2000000000\nENTITY_END\n");
    G_PreloadEntity(G_EntityIndex("nest"));
    std::set<std::string> names;
    for (int32_t i = 0; i < numGlDynamicSprites; i++) {
        names.insert(glDynamicSprites[i].name);
    }
    EXPECT_EQ(names, (std::set<std::string>{"dart", "dart_red", "dart_blue", "walker_body", "bat_wings"}));
    // A randomiser reaching past the table stops at its end.
    GL_ClearDynamicSprites();
    // From dart_far to the end of the table, only dart_far itself has a dynamic sprite, hence the
    // count of 1.
    G_PreloadEntity(G_EntityIndex("far"));
    EXPECT_EQ(numGlDynamicSprites, 1);
}

// Fodder comes long after the level is built: a member that no placed
// entity or trigger names still has its sprites, or it would fly about
// unseen and shoot. That holds for the level's own list and for a list a
// fodder trigger switches to.
TEST_F(FirstFodderTest, ALevelRegistersTheSpritesOfItsFodderLists) {
    // No case uses list 4, so rat_body turning up would mean that lists the level never names are
    // loaded too.
    ReadScript("ENTITY_START rat\nMOVETYPE WALK 3\nSPRITE DYNAMIC 1 NONE 0 0 rat_body\nENTITY_END\n"
               "CANNONFODDER 2 walker\nCANNONFODDER 3 bat\nCANNONFODDER 4 rat\n");
    // The maps below set a variable and name a trigger type, so both are registered before the
    // first load.
    Cfg_RegisterVariables();
    G_InitTriggerTypes();
    Cfg_Set("user_mapdir", 0, "maps/");
    struct Case {
        const char* level;
        std::set<std::string> sprites;
    } cases[] = {
        {"CVAR map_cannonfodder 2\n", {"walker_body"}},
        {"CVAR map_cannonfodder 0\nTRIGGER 0 64 64 0 3 fodder NULL NONE 0\n", {"bat_wings"}},
        {"CVAR map_cannonfodder 2\nTRIGGER 0 64 64 0 3 fodder NULL NONE 0\n", {"walker_body", "bat_wings"}},
    };
    // Walker is expected in the first and third cases but not in the second, so each load must
    // drop the previous level's sprites and its preloaded marks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        WriteTextFile("maps/Yard.map", std::string("//PLIXO_START\n") + c.level + "LINEDEF -400 0 400 0 0\nPLIXO_END\n");
        ASSERT_TRUE(Map_Load("Yard", false, false, true));
        std::set<std::string> names;
        for (int32_t i = 0; i < numGlDynamicSprites; i++) {
            names.insert(glDynamicSprites[i].name);
        }
        EXPECT_EQ(names, c.sprites);
    }
}

// The texture, darkness, trigger and voiceover stats name no definition:
// their numbers are not taken for one.
TEST_F(FirstFodderTest, ReferencesThatNameNoDefinitionAreNotPreloaded) {
    // Both indices belong to definitions with dynamic sprites, so a stat wrongly taken for a
    // reference would show up in the sprite count.
    int32_t bat = G_EntityIndex("bat");
    int32_t walker = G_EntityIndex("walker");
    ReadScript("ENTITY_START sign\nENTITY_END\n");
    EntityDef& sign = entityDefs[G_EntityIndex("sign")];
    sign.stats[STAT_TEXPOLY] = bat;
    sign.stats[STAT_AI_DARKNESS_ACTIVE] = walker;
    sign.stats[STAT_AI_TRIGGER_ON_DEATH] = bat;
    sign.stats[STAT_S_VOICEOVER] = walker;
    // Unlike the stats above, this one does name a definition, but its index lies past the end of
    // the table; it must be passed over without a warning.
    sign.stats[STAT_MISSILE] = ENTITY_MAX_DEFS + 5;
    G_PreloadEntity(G_EntityIndex("sign"));
    EXPECT_EQ(numGlDynamicSprites, 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

}  // namespace
