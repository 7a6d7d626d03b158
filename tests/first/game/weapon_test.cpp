// The first game's weapon slots: the WEAPON line, the twin pistols' name,
// the refill of the default weapon and which weapons are unlocked.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "game/entity.h"
#include "game/weapon.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Gives each test the same three entities to arm its weapon slots with. They are loaded before the
// test's own lines and stay known through later ReadScript calls, so a test can still look them up
// with G_EntityIndex.
class FirstWeaponTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ReadScript(
            "ENTITY_START pistol_shot\nAMMO 1 12\nSTAT AI_UNLOCKABLE 1\nENTITY_END\n"
            "ENTITY_START plasma_ball\nAMMO 1 30\nENTITY_END\n"
            "ENTITY_START plasma_burst\nENTITY_END\n");
        // Removed only after the entities are read, so that the messages a test counts come from
        // its own lines alone.
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
    }

    // Each call overwrites script.txt and adds the end marker, so callers pass bare lines. A
    // failed ASSERT_TRUE leaves only this helper, not the test that called it.
    static void ReadScript(const std::string& text) {
        WriteTextFile("script.txt", text + "PLIXO_END\n");
        ASSERT_TRUE(Script_Load("script.txt", SCRIPT_PLAIN));
    }
};

TEST_F(FirstWeaponTest, AnUnknownAlternateStillTakesTheRestOfTheLine) {
    // The alternate "nothing" names no entity. It becomes -1 with one warning, while the name
    // behind it is still read and the line as a whole is not refused.
    ReadScript("WEAPON 0 pistol_shot nothing Pistol\n");
    EXPECT_EQ(weaponSlots[0].primary, G_EntityIndex("pistol_shot"));
    EXPECT_EQ(weaponSlots[0].alternate, -1);
    EXPECT_STREQ(weaponNames[0], "Pistol");
    EXPECT_STREQ(weaponTwinName, "Twin Pistols");
    std::string log = ReadLog();
    EXPECT_EQ(LogLineCount("**WARNING [G_EntityIndex]: Unknown entity [value: nothing]"), 1);
    EXPECT_THAT(log, Not(HasSubstr("G_ParseWeapon")));
}

TEST_F(FirstWeaponTest, ALaterLineForASlotReplacesIt) {
    // Both lines stand in one script, so the second has to overwrite entity, alternate and name
    // during the same load.
    ReadScript("WEAPON 1 plasma_ball plasma_burst Plasma_Gun\nWEAPON 1 pistol_shot plasma_ball Popper\n");
    EXPECT_EQ(weaponSlots[1].primary, G_EntityIndex("pistol_shot"));
    EXPECT_EQ(weaponSlots[1].alternate, G_EntityIndex("plasma_ball"));
    EXPECT_STREQ(weaponNames[1], "Popper");
    // Only slot 0 names the twin pistols; slots without a line fire nothing.
    EXPECT_STREQ(weaponTwinName, "");
    EXPECT_EQ(weaponSlots[2].primary, -1);
}

// The tables have 32 slots, and the twin name 31 characters.
TEST_F(FirstWeaponTest, SlotsOutsideTheTableAndLongTwinNamesAreRefused) {
    // Valid slots run from 0 to 31, so 32 and -1 lie just outside and 31 is the last that works.
    // The final line's twin name would be "Twin " (5) + 26 + "s" (1) = 32 characters, one too
    // many.
    ReadScript("WEAPON 0 pistol_shot NONE Pistol\nWEAPON 32 plasma_ball NONE Far\nWEAPON -1 plasma_ball NONE Low\n"
               "WEAPON 31 plasma_ball NONE Last\nWEAPON 0 plasma_ball NONE " + std::string(26, 'N') + "\n");
    EXPECT_EQ(weaponSlots[31].primary, G_EntityIndex("plasma_ball"));
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("WARNING [G_ParseWeapon]: Invalid weapon slot [value: 32]"));
    EXPECT_THAT(log, HasSubstr("Invalid weapon slot [value: -1]"));
    // The line is taken; its twin name would not fit and the last one stays.
    EXPECT_EQ(weaponSlots[0].primary, G_EntityIndex("plasma_ball"));
    EXPECT_STREQ(weaponNames[0], std::string(26, 'N').c_str());
    EXPECT_STREQ(weaponTwinName, "Twin Pistols");
    EXPECT_THAT(log, HasSubstr("Twin weapon name too long"));
    // Twenty-five characters still fit.
    ReadScript("WEAPON 0 pistol_shot NONE " + std::string(25, 'M') + "\n");
    // 5 + 25 + 1 = 31 characters, exactly the limit.
    EXPECT_EQ(std::string(weaponTwinName), "Twin " + std::string(25, 'M') + "s");
}

TEST_F(FirstWeaponTest, TheDefaultWeaponIsRefilledTwiceWithAkimbo) {
    ReadScript("WEAPON 0 pistol_shot NONE Pistol\n");
    // The refill sets the count to the entity's AMMO value instead of adding to it: 3 becomes 12,
    // not 15. With akimbo it is 2 * 12 = 24.
    players[0].ammo[0] = 3;
    G_RefillDefaultAmmo();
    EXPECT_EQ(players[0].ammo[0], 12);
    players[0].akimbo = 1;
    G_RefillDefaultAmmo();
    EXPECT_EQ(players[0].ammo[0], 24);
    // Without a default weapon nothing changes.
    weaponSlots[0].primary = -1;
    // 5 is neither 12 nor 24, so a refill of either kind would show.
    players[0].ammo[0] = 5;
    G_RefillDefaultAmmo();
    EXPECT_EQ(players[0].ammo[0], 5);
}

TEST_F(FirstWeaponTest, AWeaponIsUnlockedWhenItAndThePlayerAreUnlockable) {
    ReadScript("WEAPON 0 pistol_shot NONE Pistol\nWEAPON 1 plasma_ball NONE Plasma\n");
    struct Case {
        int32_t slot;
        int32_t playerUnlockable;
        bool twin;
    };
    // Slot 0 fires pistol_shot, which has AI_UNLOCKABLE, so the player's flag decides. Slot 1
    // fires plasma_ball, which lacks it, and stays false even with the flag set. Slot 5 has no
    // WEAPON line, and -1 and 32 lie outside the table; these must give false too.
    const Case cases[] = {
        {0, 1, true}, {0, 0, false}, {1, 1, false}, {5, 1, false}, {-1, 1, false}, {32, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        players[0].unlockable = c.playerUnlockable;
        EXPECT_EQ(G_WeaponIsTwin(c.slot), c.twin);
    }
}

}  // namespace
