// Cannon-fodder lists and the weapon slot table.
#include <gtest/gtest.h>

#include <string>

#include "game/entity.h"
#include "game/fodder.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "tests/game/game_test_support.h"
#include "tests/support/test_support.h"

namespace {

// Checks how script lines fill the fodder lists and the weapon slot table, and how entries are
// then looked up, picked and reset. The fixture first loads two walking and two flying
// definitions, since fodder and weapon lines name entities that must already be known. Each test
// then loads its own lines as a further script and reads the global tables the parser filled,
// along with the warnings it logged. Tests of random picks replace the random source with a fixed
// sequence, so that the member drawn is known in advance.
class FodderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Load("ENTITY walker\nMOVETYPE WALK 1\nEND\n"
             "ENTITY walker2\nMOVETYPE WALK 1\nEND\n"
             "ENTITY flyer\nMOVETYPE FLY 1\nEND\n"
             "ENTITY flyer2\nMOVETYPE FLY 1\nEND\n");
    }
    // Every call overwrites the same file, yet definitions and slots from earlier loads stay in
    // the tables, so tests can load in steps. A failed ASSERT here ends only this helper, not the
    // calling test.
    void Load(const std::string& text) {
        WriteTextFile("script.txt", text + "PLIXO_END\n");
        ASSERT_TRUE(Script_Load("script.txt", SCRIPT_PLAIN));
    }
};

// A random source that returns its values in turn.
int randomValues[8];
// Doubles as a count of the draws made: tests set it to 0 to replay the sequence and read it to
// see whether a pick drew at all.
int randomNext = 0;
int ScriptedRandom() {
    return randomValues[randomNext++ % 8];
}

TEST_F(FodderTest, ListsCollectTheirMembers) {
    // The unknown "nobody" adds no member, so four alley lines leave three, and NONE opens no
    // list, so calm becomes list 1 and zigzag list 2.
    Load("CANNONFODDER alley walker\n"
         "CANNONFODDER alley FODDER_OPTION2\n"
         "CANNONFODDER alley nobody\n"
         "CANNONFODDER alley flyer\n"
         "CANNONFODDER NONE walker\n"
         "CANNONFODDER calm walker\n"
         "CANNONFODDER calm walker2\n"
         "CANNONFODDER zigzag walker\n"
         "CANNONFODDER zigzag walker2\n"
         "CANNONFODDER zigzag flyer\n"
         "CANNONFODDER zigzag flyer2\n");
    ASSERT_EQ(numFodderLists, 3);
    const FodderList& alley = fodderLists[0];
    EXPECT_STREQ(alley.name, "alley");
    ASSERT_EQ(alley.count, 3);
    EXPECT_EQ(alley.members[0], G_EntityIndex("walker"));
    // A placeholder is stored as a negative number, apart from definition indices and from the -1
    // that means no entity; -3 resolves through mapFodderOptions[1].
    EXPECT_EQ(alley.members[1], -3);
    EXPECT_EQ(alley.members[2], G_EntityIndex("flyer"));  // took the unknown one's place
    EXPECT_EQ(alley.mixedMoveTypes, 0);                    // only the member before counts
    EXPECT_EQ(fodderLists[1].mixedMoveTypes, 0);
    // Going from walker2 to flyer sets the flag, and the matching pair flyer and flyer2 after it
    // does not clear it.
    EXPECT_EQ(fodderLists[2].mixedMoveTypes, 1);
    EXPECT_EQ(CountWarnings("G_EntityIndex", "Unknown entity"), 1);

    EXPECT_EQ(G_SelectFodder("calm", true), 1);
    EXPECT_EQ(G_SelectFodder("NONE", true), -1);
    // An unknown name gives the number of lists, here 3, whether or not the second argument asks
    // for a warning; only NONE gives -1.
    EXPECT_EQ(G_SelectFodder("quiet", false), 3);
    EXPECT_EQ(CountWarnings("G_SelectFodder", "Unknown cannon fodder"), 0);
    EXPECT_EQ(G_SelectFodder("quiet", true), 3);
    EXPECT_EQ(CountWarnings("G_SelectFodder", "Unknown cannon fodder"), 1);
    EXPECT_EQ(G_PickFodderMember(3), -1);  // the empty list past the last

    char name[128];
    G_FodderName(name, 2);
    EXPECT_STREQ(name, "zigzag");
    G_FodderName(name, 3);
    EXPECT_STREQ(name, "NONE");
    G_FodderName(name, -1);
    EXPECT_STREQ(name, "NONE");
}

TEST_F(FodderTest, LongListNamesAreCutAlike) {
    // Both names share their first 15 characters, so the second line joins the first list. The
    // name searched for is cut too, or the full name would not be found.
    Load("CANNONFODDER a_very_long_list_name walker\nCANNONFODDER a_very_long_list_name_2 flyer\n");
    ASSERT_EQ(numFodderLists, 1);
    EXPECT_STREQ(fodderLists[0].name, "a_very_long_lis");
    EXPECT_EQ(fodderLists[0].count, 2);
    EXPECT_EQ(G_SelectFodder("a_very_long_list_name", true), 0);
}

TEST_F(FodderTest, FullListsAndTables) {
    std::string lines;
    // The 33rd walker is one more than a list holds. With "big" as list 0, list0 to list30 fill
    // the table to 32 and list31 is refused.
    for (int i = 0; i < 33; i++) {
        lines += "CANNONFODDER big walker\n";
    }
    for (int i = 0; i < 32; i++) {
        lines += "CANNONFODDER list" + std::to_string(i) + " walker\n";
    }
    Load(lines);
    EXPECT_EQ(fodderLists[0].count, 32);
    EXPECT_EQ(numFodderLists, 32);
    EXPECT_EQ(CountWarnings("G_ParseCannonFodder", "Too many entities in fodder list"), 1);
    EXPECT_NE(ReadLog().find("Too many entities in fodder list [value: 0]"), std::string::npos);
    EXPECT_EQ(CountWarnings("G_ParseCannonFodder", "Cannon fodders are full"), 1);
    EXPECT_NE(ReadLog().find("Cannon fodders are full [value: 32]"), std::string::npos);
}

TEST_F(FodderTest, PickingResolvesPlaceholders) {
    int32_t walker = G_EntityIndex("walker");
    int32_t flyer = G_EntityIndex("flyer");
    Load("CANNONFODDER lonely FODDER_OPTION2\n"
         "CANNONFODDER mixed FODDER_OPTION1\nCANNONFODDER mixed walker\nCANNONFODDER mixed flyer\n"
         "CANNONFODDER single walker\n");
    // G_RandomInt (n) is trunc((rand mod 1000) / 1000 x (n + 1)).
    OS_SetRandomHook(ScriptedRandom);
    randomNext = 0;
    // With three members n is 2: 0 gives 0, 999 gives 0.999 x 3 = 2.997, cut to 2, and 500 gives
    // 1.5, cut to 1.
    randomValues[0] = 0;    // member 0 of 3
    randomValues[1] = 999;  // member 2 of 3
    randomValues[2] = 500;  // member 1 of 3

    // Neither pick from this one-member list draws a number, so the mixed list below still starts
    // at the first value.
    EXPECT_EQ(G_PickFodderMember(0), -1);  // only a placeholder the level left unset
    mapFodderOptions[1] = flyer;
    EXPECT_EQ(G_PickFodderMember(0), flyer);

    EXPECT_EQ(G_PickFodderMember(1), walker);  // the placeholder stands for the first real member
    EXPECT_EQ(G_PickFodderMember(1), flyer);
    EXPECT_EQ(G_PickFodderMember(1), walker);
    mapFodderOptions[0] = flyer;
    // Replaying the first draw lands on the placeholder again, which now gives the level's option
    // instead of the first real member.
    randomNext = 0;
    EXPECT_EQ(G_PickFodderMember(1), flyer);

    EXPECT_EQ(G_PickFodderMember(2), walker);  // one member: no draw
    EXPECT_EQ(randomNext, 1);
    EXPECT_EQ(G_PickFodderMember(-1), -1);
    EXPECT_EQ(G_PickFodderMember(32), -1);

    // Member 1 is a real entry, so the third argument comes back unchanged, as it does for list
    // 40, outside the table. Only a placeholder replaces it.
    EXPECT_EQ(G_ResolveFodderMember(1, 1, 77), 77);
    EXPECT_EQ(G_ResolveFodderMember(1, 0, 77), flyer);
    mapFodderOptions[0] = -1;
    EXPECT_EQ(G_ResolveFodderMember(1, 0, 77), walker);
    EXPECT_EQ(G_ResolveFodderMember(40, 0, 77), 77);
}

TEST_F(FodderTest, ConfigurationNamesADefinition) {
    Cfg_Register("map_fodderopt1", 0, "flyer", 0);
    Cfg_Register("map_fodderopt2", 0, "NONE", 0);
    Cfg_Register("map_fodderopt3", 0, "ghost", 0);
    EXPECT_EQ(G_CvarEntityIndex("map_fodderopt1"), G_EntityIndex("flyer"));
    EXPECT_EQ(G_CvarEntityIndex("map_fodderopt2"), -1);
    EXPECT_EQ(G_CvarEntityIndex("map_fodderopt3"), -1);
    // The warning comes from "ghost"; NONE gives the same -1 silently.
    EXPECT_EQ(CountWarnings("G_EntityIndex", "Unknown entity"), 1);
}

class WeaponSlotTest : public FodderTest {};

TEST_F(WeaponSlotTest, WeaponLinesFillSlots) {
    Load("WEAPON 3 walker flyer\n");
    EXPECT_EQ(weaponSlots[3].primary, G_EntityIndex("walker"));
    EXPECT_EQ(weaponSlots[3].alternate, G_EntityIndex("flyer"));
    // A later line replaces both halves of a slot. An unknown alternate costs only itself: slot
    // 127, the last one, keeps its primary.
    Load("WEAPON 3 flyer2 walker2\nWEAPON 127 walker ghost\n");
    EXPECT_EQ(weaponSlots[3].primary, G_EntityIndex("flyer2"));
    EXPECT_EQ(weaponSlots[3].alternate, G_EntityIndex("walker2"));
    EXPECT_EQ(weaponSlots[127].primary, G_EntityIndex("walker"));
    EXPECT_EQ(weaponSlots[127].alternate, -1);
    EXPECT_EQ(CountWarnings("G_EntityIndex", "Unknown entity"), 1);
}

TEST_F(WeaponSlotTest, WeaponWithoutAnAlternateFireHasNone) {
    // The second line must clear the flyer left by the first, and a missing name is no unknown
    // entity, so nothing is logged.
    Load("WEAPON 4 walker flyer\nWEAPON 4 walker2\n");
    EXPECT_EQ(weaponSlots[4].primary, G_EntityIndex("walker2"));
    EXPECT_EQ(weaponSlots[4].alternate, -1);
    EXPECT_EQ(CountWarnings("G_EntityIndex", "Unknown entity"), 0);
}

TEST_F(WeaponSlotTest, FaultyWeaponLinesAreRefused) {
    // Slots 128 and -1 are out of range. The other three count as incomplete, including "x", which
    // is not read as slot 0.
    Load("WEAPON 128 walker flyer\nWEAPON -1 walker\nWEAPON 0\nWEAPON\nWEAPON x walker flyer\n");
    EXPECT_EQ(CountWarnings("G_ParseWeapon", "Invalid weapon slot"), 2);
    EXPECT_EQ(CountWarnings("G_ParseWeapon", "Incomplete weapon line"), 3);
    EXPECT_EQ(weaponSlots[0].primary, -1);  // slot 0 untouched
    EXPECT_EQ(weaponSlots[0].alternate, -1);
}

TEST_F(WeaponSlotTest, InitResetsSlotsAndSeenFlags) {
    weaponSlots[50].primary = 2;
    players[0].ammo[4] = 10;
    players[1].ammo[9] = 1;
    G_InitWeapons();
    for (int k = 0; k < WEAPON_MAX_SLOTS; k++) {
        EXPECT_EQ(weaponSlots[k].primary, -1);
        EXPECT_EQ(weaponSlots[k].alternate, -1);
    }
    // Slot 0 counts as seen for both players without ammo; other slots follow each player's own
    // ammo.
    EXPECT_EQ(weaponSeenFlags[0][0], 1);
    EXPECT_EQ(weaponSeenFlags[1][0], 1);
    EXPECT_EQ(weaponSeenFlags[0][4], 1);
    EXPECT_EQ(weaponSeenFlags[0][9], 0);
    EXPECT_EQ(weaponSeenFlags[1][9], 1);

    EXPECT_EQ(weaponAutoSwitch, 0);
    // A setting of 2 leaves switching off, so not just any nonzero value turns it on.
    Cfg_Register("input_autoswitch", 2, "", 1);
    G_InitWeapons();
    EXPECT_EQ(weaponAutoSwitch, 0);
    Cfg_Set("input_autoswitch", 1, "");
    G_InitWeapons();
    EXPECT_EQ(weaponAutoSwitch, 1);
}

TEST_F(WeaponSlotTest, ForcedSlotOverridesFromTen) {
    Entity e = G_DefaultEntity();
    e.weaponSlot = 4;
    e.forcedSlot = 12;
    EXPECT_EQ(G_EntityWeaponSlot(e), 12);
    // Below ten the forced slot is ignored and the entity's own slot 4 is used; ten itself already
    // overrides.
    e.forcedSlot = 9;
    EXPECT_EQ(G_EntityWeaponSlot(e), 4);
    e.forcedSlot = 10;
    EXPECT_EQ(G_EntityWeaponSlot(e), 10);
}

}  // namespace
