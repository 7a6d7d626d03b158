// The end of an entity: what an item gives the player (its sums, the caps,
// the easy skill's bonus, a revive, the first twin weapon's refill), the
// level end an ending entity asks for, and the count of objectives left.
#include <gmock/gmock.h>

#include <cstring>
#include <string>

#include "effects/hud.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "tests/first/game/combat_fixture.h"
#include "world/map.h"

using ::testing::HasSubstr;

namespace {

class FirstFinishTest : public FirstCombatTest {
protected:
    // The entity of the definition placed at the player and finished as
    // the entity pass finishes it: an item the player took, or a body done.
    // Whether it was deleted.
    static bool Finish(int32_t def, bool pickedUp) {
        int32_t i = Place(def, 0.0f, 0.0f);
        entities[i].pickedUp = pickedUp ? 1 : 0;
        entities[i].removeRequest = 1;
        return G_FinishEntity(i);
    }
};

// A health item of 30: at 90 health the player has 120 and the surplus
// starts a drug trip of trunc(30 x 0.7) = 21 s, cut to the 15 s one call
// gives; at 110 health is capped at 125. Ammunition adds up to 999; below
// skill 0 an item gives a quarter more, unless it hands out its amount
// exactly (AI_AMMO_ALL).
TEST_F(FirstFinishTest, AnItemAddsToThePlayerWithinTheCaps) {
    int32_t medkit = Define("medkit", "THINK AI_ITEM 0 NONE 0\nOFFSET SIZE 12 12\nSTAT S_HEALTH 30\n");
    int32_t cells = Define("cells", "THINK AI_ITEM 0 NONE 0\nOFFSET SIZE 12 12\nAMMO 1 20\n");
    int32_t exact = Define("exact", "THINK AI_ITEM 0 NONE 0\nOFFSET SIZE 12 12\nAMMO 1 20\nSTAT AI_AMMO_ALL 1\n");
    const uint32_t real = gameClocks[CLOCK_REAL];
    struct HealthCase {
        int32_t before, after;
    } healthCases[] = {{90, 120}, {110, 125}, {40, 70}};
    for (const HealthCase& c : healthCases) {
        SCOPED_TRACE(c.before);
        players[0].health = c.before;
        players[0].timers[TIMER_OVERDOSE] = 0;
        Finish(medkit, true);
        EXPECT_EQ(players[0].health, c.after);
        bool trip = c.before + 30 > 100;
        EXPECT_EQ(players[0].timers[TIMER_OVERDOSE], trip ? real + 15000u : 0u);
    }
    struct AmmoCase {
        int32_t skill, def, before, after;
    } ammoCases[] = {
        {0, cells, 5, 25}, {0, cells, 990, 999}, {-1, cells, 0, 25}, {-1, exact, 0, 20},
    };
    for (const AmmoCase& c : ammoCases) {
        SCOPED_TRACE(std::to_string(c.skill) + " " + entityDefs[c.def].name + " " + std::to_string(c.before));
        gameSkill = c.skill;
        players[0].ammo[1] = c.before;
        Finish(c.def, true);
        EXPECT_EQ(players[0].ammo[1], c.after);
    }
    gameSkill = 0;
    // An item the player did not take gives nothing.
    players[0].health = 50;
    Finish(medkit, false);
    EXPECT_EQ(players[0].health, 50);
}

// A revive brings the player up to full health first, then its own health
// adds to that (the overheal capped at 125).
TEST_F(FirstFinishTest, AReviveFillsHealthBeforeTheItemsOwn) {
    int32_t revive = Define("revive", "THINK AI_ITEM 0 NONE 0\nOFFSET SIZE 12 12\nSTAT REVIVE 1\n");
    int32_t strong = Define("strong", "THINK AI_ITEM 0 NONE 0\nOFFSET SIZE 12 12\nSTAT REVIVE 1\nSTAT S_HEALTH 10\n");
    players[0].health = 40;
    Finish(revive, true);
    EXPECT_EQ(players[0].health, 100);
    players[0].health = 120;
    Finish(revive, true);
    EXPECT_EQ(players[0].health, 120);
    players[0].health = 40;
    Finish(strong, true);
    EXPECT_EQ(players[0].health, 110);
}

// The first twin weapon fills the default weapon for two hands and holds
// the second gun until the switch is done; a second one refills nothing.
TEST_F(FirstFinishTest, TheFirstTwinWeaponRefillsTheDefaultWeaponForTwo) {
    int32_t pistol = Define("pistol", "THINK NONE 0 NONE 0.3\nSTAT DAMAGE 12\nAMMO 1 12\n");
    weaponSlots[0] = {pistol, -1};
    int32_t twin = Define("twin", "THINK AI_ITEM 0 NONE 0\nOFFSET SIZE 12 12\nSTAT S_AKIMBO 1\n");
    players[0].akimbo = 0;
    players[0].ammo[0] = 3;
    players[0].weaponSwitchPending = 0;
    Finish(twin, true);
    EXPECT_EQ(players[0].akimbo, 1);
    EXPECT_EQ(players[0].ammo[0], 24);
    EXPECT_EQ(players[0].weaponSwitchPending, 1);

    players[0].ammo[0] = 3;
    players[0].weaponSwitchPending = 0;
    Finish(twin, true);
    EXPECT_EQ(players[0].ammo[0], 3);
    EXPECT_EQ(players[0].weaponSwitchPending, 0);
}

// An ending entity ends the level half a second later while the player
// lives; after the finale it plays the level's sequence instead and is not
// deleted (the sequence clears the level).
TEST_F(FirstFinishTest, AnEndingEntityEndsTheLevelForALivingPlayer) {
    Cfg_RegisterVariables();
    Cfg_Set("map_sequence", 0, "no_such_sequence");
    int32_t exit = Define("exit_pad", "THINK NONE 0 NONE 0\nOFFSET SIZE 16 16\nSTAT AI_ENDING 1\n");
    const uint32_t real = gameClocks[CLOCK_REAL];
    struct Case {
        int32_t health;
        uint8_t finaleDone;
        bool ends, deleted;
    } cases[] = {{100, 0, true, true}, {0, 0, false, true}, {100, 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.health) + " " + std::to_string(c.finaleDone));
        numEntities = 0;
        mapEndRequest = 0;
        mapEndTime = 0;
        gameFinaleDone = c.finaleDone;
        players[0].health = c.health;
        EXPECT_EQ(Finish(exit, false), c.deleted);
        EXPECT_EQ(mapEndRequest, c.ends ? 1 : 0);
        EXPECT_EQ(mapEndTime, c.ends ? real + 500u : 0u);
    }
    EXPECT_THAT(ReadLog(), HasSubstr("Loading sequence no_such_sequence"));
    gameFinaleDone = 0;
}

// Three objectives: finishing one says two more are to go, the next one
// more, and the last says nothing; the count follows each.
TEST_F(FirstFinishTest, ObjectivesCountDownWithAMessageUntilTheLast) {
    int32_t target = Define("target", "THINK NONE 0 NONE 0\nOFFSET SIZE 16 16\nSTAT OBJECTIVE 1\n");
    mapObjectivesLeft = 3;
    const char* const messages[] = {"2 more to go!", "1 more to go!", ""};
    for (int32_t k = 0; k < 3; k++) {
        SCOPED_TRACE(k);
        memset(hudMessageBoxes, 0, sizeof(hudMessageBoxes));
        Finish(target, false);
        EXPECT_EQ(mapObjectivesLeft, 2 - k);
        EXPECT_STREQ(hudMessageBoxes[0].lines[0], messages[k]);
    }
}

}  // namespace
