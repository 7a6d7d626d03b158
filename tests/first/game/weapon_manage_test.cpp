// The player's weapons: cycling and selection over usable slots, pick-ups
// and the seen marks, the reload with twin pistols, the fall-back from an
// empty weapon, ammunition spent by the fire control, and the developer's
// give command.
#include <gtest/gtest.h>

#include <string>

#include "game/entity.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/first/game/combat_fixture.h"

namespace {

class FirstWeaponManageTest : public FirstCombatTest {
protected:
    void SetUp() override {
        FirstCombatTest::SetUp();
        pistol = Define("pistol", "THINK NONE 0 NONE 0.3\nAMMO 1 12\n");
        gun = Define("gun", "THINK NONE 0 NONE 0.1\nAMMO 2 50\n");
        rocket = Define("rocket", "THINK AI_MISSILE 4 NONE 0.5\nSTAT DAMAGE_SPLASH 40\n");
        entityDefs[rocket].spriteCount = 1;
        ReadScript("WEAPON 0 pistol NONE Pistol\nWEAPON 2 gun NONE Gun\nWEAPON 5 rocket NONE Rockets\n"
                   "WEAPON 9 gun NONE Last\n");
    }
    int32_t pistol = -1, gun = -1, rocket = -1;
};

TEST_F(FirstWeaponManageTest, CyclingVisitsUsableSlotsAndWraps) {
    Entity& p = players[0];
    p.ammo[2] = 10;
    p.ammo[5] = 3;
    p.ammo[9] = 1;
    struct Case {
        int32_t from, step;
        uint8_t skipSplash;
        int32_t to;
    };
    // Slots without a weapon or without ammunition are passed over; 9 wraps
    // to 0 and 0 back to 9; a splash weapon seen flying is skipped on request.
    const Case cases[] = {{0, 1, 0, 2}, {2, 1, 0, 5}, {5, 1, 0, 9}, {9, 1, 0, 0},
                          {0, -1, 0, 9}, {2, 1, 1, 9}, {9, -1, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " step " << c.step << " skip " << (int)c.skipSplash);
        p.weaponSlot = c.from;
        p.timers[TIMER_REFIRE] = p.timers[TIMER_WEAPON_SWITCH] = 0;
        G_CycleWeapon(c.step, c.skipSplash);
        EXPECT_EQ(p.weaponSlot, c.to);
    }
    // A hold still running blocks the cycle.
    p.weaponSlot = 0;
    p.timers[TIMER_WEAPON_SWITCH] = gameClocks[CLOCK_PLAYER] + 1;
    G_CycleWeapon(1, 0);
    EXPECT_EQ(p.weaponSlot, 0);
}

TEST_F(FirstWeaponManageTest, AnUnlockedWeaponIsUsableWithoutAmmunition) {
    Entity& p = players[0];
    entityTemplates[gun].unlockable = 1;
    G_CycleWeapon(1, 0);
    EXPECT_EQ(p.weaponSlot, 0) << "the player has not unlocked weapons";
    p.unlockable = 1;
    G_CycleWeapon(1, 0);
    EXPECT_EQ(p.weaponSlot, 2);
}

// A data set whose every weapon but slot 0's is empty, and slot 0's a
// visible splash weapon: the search ends and the slot stays.
TEST_F(FirstWeaponManageTest, ASearchWithoutAnyQualifyingSlotEnds) {
    weaponSlots[0].primary = rocket;
    entityTemplates[rocket].splashAmount = 40;
    players[0].weaponSlot = 0;
    G_CycleWeapon(1, 1);
    EXPECT_EQ(players[0].weaponSlot, 0);
    players[0].weaponSlot = 2;
    G_WeaponEmptySwitch();
    EXPECT_EQ(players[0].weaponSlot, 2);
}

TEST_F(FirstWeaponManageTest, SelectionNeedsAWeaponWithAmmunition) {
    Entity& p = players[0];
    G_SelectWeapon(2);
    EXPECT_EQ(p.weaponSlot, 0);
    p.ammo[2] = 1;
    G_SelectWeapon(2);
    EXPECT_EQ(p.weaponSlot, 2);
    EXPECT_EQ(p.weaponSwap, 1);
    G_SelectWeapon(0);
    EXPECT_EQ(p.weaponSlot, 0);
    G_SelectWeapon(7);
    G_SelectWeapon(40);
    EXPECT_EQ(p.weaponSlot, 0);
}

TEST_F(FirstWeaponManageTest, OnlyAFirstPickUpSwitchesAndOnlyWithAutoSwitchAndNoFire) {
    Entity& p = players[0];
    G_ResetWeaponsSeen();
    p.ammo[2] = 10;
    gameAutoSwitch = 0;
    G_WeaponPickup(2);
    EXPECT_EQ(p.weaponSlot, 0) << "auto switch off";
    EXPECT_EQ(weaponSeenFlags[2], 1);

    G_ResetWeaponsSeen();
    gameAutoSwitch = 1;
    playerControls[CONTROL_FIRE] = 1;
    G_WeaponPickup(2);
    EXPECT_EQ(p.weaponSlot, 0) << "fire held";
    playerControls[CONTROL_FIRE] = 0;
    G_WeaponPickup(2);
    EXPECT_EQ(p.weaponSlot, 0) << "seen before";

    G_ResetWeaponsSeen();
    G_WeaponPickup(2);
    EXPECT_EQ(p.weaponSlot, 2);
    EXPECT_EQ(p.weaponSwitchPending, 1);
}

TEST_F(FirstWeaponManageTest, AnUnlockedWeaponsAmmunitionIsKeptToItsLoad) {
    entityTemplates[gun].unlockable = 1;
    players[0].ammo[2] = 80;
    G_WeaponPickup(2);
    EXPECT_EQ(players[0].ammo[2], 50);
}

TEST_F(FirstWeaponManageTest, SeenMarksFollowHeldAndUnlockedWeapons) {
    players[0].ammo[5] = 1;
    entityTemplates[gun].unlockable = 1;
    G_SetWeaponsSeen();
    EXPECT_EQ(weaponSeenFlags[0], 1);
    EXPECT_EQ(weaponSeenFlags[5], 1);
    EXPECT_EQ(weaponSeenFlags[2], 0);
    players[0].unlockable = 1;
    G_ResetWeaponsSeen();
    EXPECT_EQ(weaponSeenFlags[2], 1);
    EXPECT_EQ(weaponSeenFlags[5], 0) << "held weapons are forgotten by a new game";
}

TEST_F(FirstWeaponManageTest, TheReloadFillsTheClipTwiceWithTwinPistols) {
    Entity& p = players[0];
    p.ammo[0] = 3;
    G_ReloadWeapon();
    EXPECT_EQ(p.ammo[0], 12);
    EXPECT_EQ(p.timers[TIMER_REFIRE], gameClocks[CLOCK_PLAYER] + 600);
    EXPECT_EQ(p.timers[TIMER_RELOAD], gameClocks[CLOCK_PLAYER] + 500);
    p.akimbo = 1;
    G_ReloadWeapon();
    EXPECT_EQ(p.ammo[0], 12) << "the hold still runs";
    SetClocks(200000);
    G_ReloadWeapon();
    EXPECT_EQ(p.ammo[0], 24);
}

TEST_F(FirstWeaponManageTest, FiringSpendsAmmunitionAndAnEmptyWeaponGivesWay) {
    Entity& p = players[0];
    p.ammo[0] = 24;
    p.akimbo = 1;
    G_PlayerFire(0);
    EXPECT_EQ(p.ammo[0], 23) << "one unit a shot, twin pistols or not";
    G_PlayerFireTwin();
    EXPECT_EQ(p.ammo[0], 22);

    p.ammo[2] = 1;
    p.weaponSlot = 2;
    SetClocks(200000);
    G_PlayerFire(0);
    EXPECT_EQ(p.ammo[2], 0);
    SetClocks(300000);
    G_PlayerFire(0);
    EXPECT_EQ(p.weaponSlot, 0) << "the empty gun gives way to the pistol";
    EXPECT_EQ(p.timers[TIMER_REFIRE], gameClocks[CLOCK_PLAYER] + 400);
}

// A spend a script set to the i32 minimum gives back what it would take:
// the most a counter holds, not an overflow.
TEST_F(FirstWeaponManageTest, TheLowestSpendOfAScriptGivesBackWithoutOverflow) {
    Entity& p = players[0];
    entityTemplates[gun].ammoSpend = INT32_MIN;
    p.ammo[2] = 5;
    p.weaponSlot = 2;
    SetClocks(200000);
    G_PlayerFire(0);
    EXPECT_EQ(p.ammo[2], INT32_MAX);
}

// Ten seconds of fire: 10 / think time; half for a charged weapon; 0.7 of
// it twice over for a fast one; twice everything with the switch.
TEST_F(FirstWeaponManageTest, TheGiveCommandGivesTenSecondsOfFire) {
    struct Case {
        const char* stats;
        bool doubled;
        int32_t ammo;
    };
    const Case cases[] = {{"", false, 100},         {"STAT CHARGE 500\n", false, 50},
                          {"STAT HIGHROF 1\n", false, 140}, {"", true, 200},
                          {"STAT HIGHROF 1\n", true, 280}};
    Cfg_RegisterVariables();
    int32_t k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stats) + (c.doubled ? " doubled" : ""));
        std::string name = "given" + std::to_string(k++);
        Define(name, std::string("THINK NONE 0 NONE 0.1\n") + c.stats);
        ReadScript("WEAPON 3 " + name + " NONE Given\n");
        Cfg_Set(SYS_CHALLENGE_SWITCH, c.doubled ? 1 : 0, "");
        players[0].ammo[3] = 0;
        G_CheatGive(-1);
        EXPECT_EQ(players[0].ammo[3], c.ammo);
        EXPECT_EQ(weaponSeenFlags[3], 1);
    }
    EXPECT_EQ(players[0].akimbo, 1);
    EXPECT_EQ(players[0].ammo[0], 24);
}

// A weapon that names no think time has no rate: a fixed amount, and no
// division by zero.
TEST_F(FirstWeaponManageTest, TheGiveCommandCopesWithAWeaponWithoutThinkTime) {
    Define("still", "THINK NONE 0 NONE 0\n");
    ReadScript("WEAPON 4 still NONE Still\n");
    G_CheatGive(-1);
    EXPECT_GT(players[0].ammo[4], 0);
}

TEST_F(FirstWeaponManageTest, AnEnemyAnswersThePlayersWeapon) {
    int32_t copier = Define("copier", "THINK AI_AIM 0 AI_FIRE 1\nSTAT S_WEAPON 12\nWEAPON_RESPONSE 2 14\n");
    int32_t e = Place(copier, 100.0f, 0.0f);
    players[0].weaponSlot = 2;
    G_ApplyWeaponResponse(e);
    EXPECT_EQ(entities[e].weaponSlot, 14);
    players[0].weaponSlot = 0;
    G_ApplyWeaponResponse(e);
    EXPECT_EQ(entities[e].weaponSlot, 12) << "no answer: the template's own slot";
    entities[e].attackLatch = 1;
    players[0].weaponSlot = 2;
    G_ApplyWeaponResponse(e);
    EXPECT_EQ(entities[e].weaponSlot, 12) << "never in the middle of an attack";
}

}  // namespace
