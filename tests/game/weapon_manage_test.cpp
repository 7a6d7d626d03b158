// The players' weapons: cycling, the best slot, selection, reload, refused
// pulls, automatic switching, the give command, enemy weapon responses,
// auto-aim, assists and thrown grenades.
#include <gmock/gmock.h>

#include <cmath>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/game/move_test_support.h"
#include "tests/game/weapon_test_support.h"
#include "tests/platform/snd/snd_fixture.h"
#include "world/map.h"

namespace {

// Slot 0 holds the pistol and every later player slot a hit-scan gun of its own. The hero is
// copied from the template once, so a test that needs him untouched in the middle of its run
// copies entityTemplates[heroDef] again.
class WeaponManageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The arena sets the clocks and registers the shared target and shooter definitions, and
        // needs the engine state that the base SetUp prepares.
        SetUpArena();
        Entity hero = G_DefaultEntity();
        hero.health = 100;
        hero.width = 10;
        hero.height = 30;
        heroDef = AddTestDefinition("hero", AI_USER, hero);
        players[0] = entityTemplates[heroDef];
        pistol = AddFireDef("pistol", false);
        // ammo[1] of the default weapon's template is its magazine size. The reload, give and
        // refill tests rest on it: 12 rounds for one pistol, 24 with akimbo.
        entityTemplates[pistol].ammo[1] = 12;
        SetWeapon(0, pistol);
        // One definition per slot lets a test change the interval, damage or splash of one slot
        // and leave the others as they were.
        for (int32_t s = 1; s < WEAPON_PLAYER_SLOTS; s++) {
            SetWeapon(s, AddFireDef("gun", false));
        }
    }

    Entity& Hero() { return players[0]; }

    int32_t heroDef = 0;
    int32_t pistol = 0;
};

TEST_F(WeaponManageTest, CyclingWalksToTheNextSlotWithAmmunition) {
    struct Case {
        int32_t from;
        int32_t dir;
        int32_t to;
    } cases[] = {
        {8, 1, 0},    // 9 is empty; 0 always stops the walk
        {0, 1, 2},
        {2, 1, 0},
        {2, -1, 0},
        {0, -1, 2},   // wraps to 9 and walks down
        {12, 1, 2},   // a slot outside the ten starts from 0
        {-1, 1, 2},
    };
    // Slot 2 is the only loaded one, so each walk must end at 2 or at 0. From 2 upwards it passes
    // the empty slots 3 to 9, wraps and stops at 0.
    Hero().ammo[2] = 5;
    for (const Case& c : cases) {
        Hero().weaponSlot = c.from;
        G_CycleWeapon(0, c.dir);
        EXPECT_EQ(Hero().weaponSlot, c.to) << c.from << " " << c.dir;
    }
    // A slot whose fire is missing is passed over.
    Hero().ammo[5] = 5;
    // Slot 5 now has ammunition but no definition. Going up from 2 the walk would meet it first,
    // yet ends at 0.
    SetWeapon(5, -1);
    Hero().weaponSlot = 2;
    G_CycleWeapon(0, 1);
    EXPECT_EQ(Hero().weaponSlot, 0);
    // Busy: nothing moves.
    Hero().timers[TIMER_FIRST] = gameClocks[CLOCK_PLAYER] + 100;
    // With slot 2 still loaded, a step up from 0 would land there, so staying at 0 shows that the
    // running timer refused the change.
    G_CycleWeapon(0, 1);
    EXPECT_EQ(Hero().weaponSlot, 0);
}

TEST_F(WeaponManageTest, TheBestWeaponLooksUpThenDownAndSkipsExplosives) {
    Hero().ammo[3] = 5;
    Hero().ammo[6] = 5;
    struct Case {
        int32_t current;
        int32_t best;
    } cases[] = {{5, 6}, {7, 6}, {0, 3}, {3, 3}, {9, 6}, {-1, 3}};
    // With 3 and 6 loaded the search begins at the current slot itself: 3 stays 3. From 5 it goes
    // up to 6. From 7 it finds 8 and 9 empty and turns down to 6. A current slot of -1 searches up
    // from the bottom and finds 3.
    for (const Case& c : cases) {
        Hero().weaponSlot = c.current;
        EXPECT_EQ(G_BestWeapon(0), c.best) << c.current;
    }
    // Only grenades left: the default weapon.
    Hero().ammo[3] = 0;
    // Slot 6 is now the only loaded slot besides the default one, so a refusal of its fire can
    // only lead to 0.
    int32_t grenade = weaponSlots[6].primary;
    entityDefs[grenade].spriteCount = 1;
    entityTemplates[grenade].splashRadius = 50;
    Hero().weaponSlot = 7;
    EXPECT_EQ(G_BestWeapon(0), 0);
    // Weak EMP guns and summons are not picked either.
    entityTemplates[grenade].splashRadius = 0;
    // The splash was cleared above, so only the EMP value can refuse the weapon now. Damage 5
    // still counts as weak and damage 6 is enough.
    entityDefs[grenade].values[DV_DAMAGE_EMP] = 1;
    entityDefs[grenade].values[DV_DAMAGE] = 5;
    EXPECT_EQ(G_BestWeapon(0), 0);
    entityDefs[grenade].values[DV_DAMAGE] = 6;
    EXPECT_EQ(G_BestWeapon(0), 6);
}

TEST_F(WeaponManageTest, SelectingAnEmptySlotOnlyStoresTheFavourites) {
    Hero().weaponSlot = 0;
    // Slot 4 has no ammunition yet, so the weapon stays, but both favourite entries are marked as
    // stored all the same.
    G_SelectWeapon(0, 4);
    EXPECT_EQ(Hero().weaponSlot, 0);
    EXPECT_TRUE(playerStates[0].favouriteStored[0]);
    EXPECT_TRUE(playerStates[0].favouriteStored[1]);
    EXPECT_FALSE(Hero().weaponSwitch);
    // A single round is enough to make the slot selectable, and only a real change raises
    // weaponSwitch.
    Hero().ammo[4] = 1;
    G_SelectWeapon(0, 4);
    EXPECT_EQ(Hero().weaponSlot, 4);
    EXPECT_TRUE(Hero().weaponSwitch);
    // Out of the ten slots: nothing.
    G_SelectWeapon(0, 10);
    G_SelectWeapon(0, -1);
    EXPECT_EQ(Hero().weaponSlot, 4);
}

TEST_F(WeaponManageTest, TheReloadRefillsAnEmptyMagazineAndLocksFiringFor600Ms) {
    Hero().weaponSlot = 0;
    // 12 rounds are a full single magazine, so the reload refuses and leaves the timer at 0. With
    // akimbo the capacity doubles to 24, the same 12 rounds are only half of it, and the next call
    // fills up.
    Hero().ammo[0] = 12;
    G_ReloadDefaultWeapon(0);
    EXPECT_EQ(Hero().timers[TIMER_FIRST], 0u);
    Hero().akimbo = 1;
    G_ReloadDefaultWeapon(0);
    EXPECT_EQ(Hero().ammo[0], 24);
    EXPECT_EQ(Hero().timers[TIMER_FIRST], gameClocks[CLOCK_PLAYER] + 600);
    // A full dual magazine refuses.
    Hero().timers[TIMER_FIRST] = 0;
    G_ReloadDefaultWeapon(0);
    EXPECT_EQ(Hero().timers[TIMER_FIRST], 0u);

    // An empty magazine reloads on the pull instead of firing.
    Hero().akimbo = 0;
    Hero().ammo[0] = 0;
    // The count ends at 12 and not 11: this pull is spent on the reload and fires nothing.
    G_PlayerFireWeapon(0, false);
    EXPECT_EQ(Hero().ammo[0], 12);
    // The lock is exclusive at its end. A pull at 599 ms changes nothing, while one at exactly 600
    // ms fires and takes the count from 12 to 11.
    uint32_t unlock = gameClocks[CLOCK_PLAYER] + 600;
    gameClocks[CLOCK_PLAYER] += 599;
    G_PlayerFireWeapon(0, false);
    EXPECT_EQ(Hero().ammo[0], 12);
    gameClocks[CLOCK_PLAYER] = unlock;
    G_PlayerFireWeapon(0, false);
    EXPECT_EQ(Hero().ammo[0], 11);
}

TEST_F(WeaponManageTest, FreeLoadKeepsAmmunitionButNotTheMagazine) {
    // freeLoad does two things here: slot 1 keeps its 5 rounds after a shot, and the interval
    // shrinks to three quarters. The default weapon's magazine is still spent, from 12 to 11.
    Hero().freeLoad = 1;
    Hero().weaponSlot = 1;
    Hero().ammo[1] = 5;
    G_PlayerFireWeapon(0, false);
    EXPECT_EQ(Hero().ammo[1], 5);
    // 0.75 of the 200 ms interval.
    EXPECT_EQ(Hero().timers[TIMER_FIRST], gameClocks[CLOCK_PLAYER] + 150);
    // The clock does not move between the two shots, so the lock of the first must be cleared or
    // the second pull would be refused.
    Hero().timers[TIMER_FIRST] = 0;
    Hero().weaponSlot = 0;
    Hero().ammo[0] = 12;
    G_PlayerFireWeapon(0, false);
    EXPECT_EQ(Hero().ammo[0], 11);
}

TEST_F(WeaponManageTest, GiveFillsTenSecondsOfFire) {
    // The amount is 10000 ms divided by the time per shot. 250 ms gives 40. A charge adds to the
    // interval, so 500 + 500 gives 10. The highrof flag raises the 100 shots of a 100 ms interval
    // to 140. An interval of 0 cannot be divided by and gives 999.
    struct Case {
        int32_t slot;
        int32_t interval;
        bool highrof;
        bool charge;
        int32_t ammo;
    } cases[] = {
        {1, 250, false, false, 40},
        {2, 100, true, false, 140},
        {3, 500, false, true, 10},
        {4, 0, false, false, 999},  // no interval: the most a slot shows
    };
    for (const Case& c : cases) {
        int32_t w = weaponSlots[c.slot].primary;
        entityDefs[w].attackInterval = c.interval;
        entityDefs[w].flags[DF_HIGHROF] = c.highrof;
        entityDefs[w].values[DV_CHARGE] = c.charge ? 500 : 0;
    }
    // A slot without a fire must stay at 0 although the same call fills the others.
    SetWeapon(9, -1);
    G_CheatGive(6);
    for (const Case& c : cases) {
        EXPECT_EQ(Hero().ammo[c.slot], c.ammo) << c.slot;
        EXPECT_TRUE(weaponSeenFlags[0][c.slot]);
    }
    EXPECT_EQ(Hero().ammo[9], 0);
    // The same give also hands over the second pistol, so the default magazine is filled to 2 x
    // 12.
    EXPECT_EQ(Hero().akimbo, 1);
    EXPECT_EQ(Hero().ammo[0], 24);
    // 0 toggles god mode.
    G_CheatGive(0);
    EXPECT_TRUE(cheatGodMode);
    G_CheatGive(0);
    EXPECT_FALSE(cheatGodMode);
}

TEST_F(WeaponManageTest, AutoSwitchWaitsForTheFireKeyAndSeenFlagsFollowAmmunition) {
    weaponAutoSwitch = 1;
    Hero().weaponSlot = 0;
    Hero().ammo[3] = 5;
    playerStates[0].controls[CONTROL_FIRE] = 1;
    // Holding fire blocks the switch, but the slot is marked as seen anyway. The chance is used
    // up: the call after the key is released finds the flag set and does nothing.
    G_AutoSwitchWeapon(0, 3);
    EXPECT_EQ(Hero().weaponSlot, 0);
    EXPECT_TRUE(weaponSeenFlags[0][3]);
    // Seen once, a weapon is not switched to again.
    playerStates[0].controls[CONTROL_FIRE] = 0;
    G_AutoSwitchWeapon(0, 3);
    EXPECT_EQ(Hero().weaponSlot, 0);
    // Slot 4 has not been seen and fire is released, so this time the switch happens.
    Hero().ammo[4] = 5;
    G_AutoSwitchWeapon(0, 4);
    EXPECT_EQ(Hero().weaponSlot, 4);

    // The reset clears every later slot but leaves the default weapon seen. G_SetWeaponsSeen then
    // marks the slots that hold ammunition: 3 has 5 rounds, 5 has none.
    G_ResetWeaponsSeen();
    EXPECT_TRUE(weaponSeenFlags[0][0]);
    EXPECT_FALSE(weaponSeenFlags[0][3]);
    G_SetWeaponsSeen(0);
    EXPECT_TRUE(weaponSeenFlags[0][3]);
    EXPECT_FALSE(weaponSeenFlags[0][5]);
    Hero().akimbo = 1;
    G_RefillDefaultAmmo(0);
    EXPECT_EQ(Hero().ammo[0], 24);
}

TEST_F(WeaponManageTest, AnEnemyAnswersThePlayersWeaponFromItsResponseTable) {
    gameLevelStartPending = 0;
    int32_t s = AddShooter(0, 0, 1);
    int32_t def = entities[s].def;
    // The table answers slot 2 with 5. The template's slot 1 is what the enemy falls back to when
    // the table has no answer.
    entityTemplates[def].weaponSlot = 1;
    entityDefs[def].weaponResponse[2] = 5;
    struct Case {
        int32_t playerSlot;
        bool copy;
        uint32_t attackAhead;
        int32_t expected;
    } cases[] = {
        {2, false, 0, 5},
        {3, false, 0, 1},    // no response: the template's slot
        {3, true, 0, 3},     // or the player's own
        {12, false, 0, 1},   // a special slot has no response
        {2, false, 100, 7},  // never in the middle of an attack
    };
    for (const Case& c : cases) {
        // Slot 7 is neither an answer in the table nor the fallback, so a result of 7 can only
        // mean that the enemy was left alone.
        entities[s].weaponSlot = 7;
        // An enemy's attack timer runs on the world clock, unlike the player's. 0 ahead means the
        // attack is over, 100 ahead that it still runs.
        entities[s].timers[TIMER_FIRST] = gameClocks[CLOCK_WORLD] + c.attackAhead;
        entityDefs[def].flags[DF_AI_COPY_PLAYER_GUN] = c.copy;
        Hero().weaponSlot = c.playerSlot;
        // The changed enemy is the return value, so the check reads that and not entities[s].
        EXPECT_EQ(G_ApplyWeaponResponse(entities[s], false).weaponSlot, c.expected) << c.playerSlot;
    }
}

TEST_F(WeaponManageTest, AutoAimTakesTheNearestAngleWithinFiveDegreesAndReach) {
    Entity foe = G_DefaultEntity();
    foe.width = 2;
    foe.height = 2;
    foe.health = 10;
    foe.damageMode = TAKEDAMAGE_SURFACE;
    foe.awake = 1;
    int32_t foeDef = AddTestDefinition("foe", AI_ZOMBIE, foe);
    entityDefs[foeDef].flags[DF_FRAG] = 1;
    // AddTargetAt takes the next index and tells the grid the position. Copying the foe's template
    // then overwrites the whole entity, so x and y must be set again, to the same point.
    auto place = [&](float angle, float dist) {
        int32_t i = AddTargetAt(0, 0, angle, dist);
        entities[i] = entityTemplates[foeDef];
        entities[i].x = dist * cosf(angle * 3.14159265f / 180.0f);
        entities[i].y = dist * sinf(angle * 3.14159265f / 180.0f);
        return i;
    };
    Vec2 o = {0, 0};
    // 2 wins over 4 because the smaller angle counts. The entry at 1 degree would be nearer still
    // but lies out of reach, and -6 is outside the five degrees.
    place(4, 200);
    place(2, 200);
    place(-6, 200);
    place(1, 400);   // too far
    place(179, 100); // behind
    EXPECT_NEAR(G_AutoAim(Hero(), 0, o, false), 2.0f, 0.05f);
    // Setting the count to 0 empties the arena, and the next placement starts again at index 0.
    // Only targets that must be refused follow, and without a target the correction is 0.
    numEntities = 0;
    place(-6, 200);
    place(1, 400);
    EXPECT_EQ(G_AutoAim(Hero(), 0, o, false), 0.0f);
    // Only fragging enemies and awake ones count.
    numEntities = 0;
    // At 3 degrees and 200 units this foe would be taken if it were awake.
    int32_t asleep = place(3, 200);
    entities[asleep].awake = 0;
    EXPECT_EQ(G_AutoAim(Hero(), 0, o, false), 0.0f);
}

TEST_F(WeaponManageTest, AssistsComeOnlyWhenTheLevelNamesOneThatExists) {
    int32_t helper = AddFireDef("helper", true);
    entityAssists[0] = entityTemplates[helper];
    // mapAssist counts from 1: 1 names entityAssists[0] and 0 names none. With one assist
    // registered, 2 is past the end, and -1 is refused too.
    numEntityAssists = 1;
    for (int32_t assist : {0, 2, -1}) {
        mapAssist = assist;
        G_SummonAssist(0);
        EXPECT_EQ(numEntities, 0) << assist;
    }
    mapAssist = 1;
    // Away from the origin the check below shows that the entry point follows the player: beyond
    // 1300 is more than 300 units ahead of him.
    Hero().x = 1000;
    G_SummonAssist(0);
    ASSERT_EQ(numEntities, 1);
    // Facing right, the assist comes from the right and faces left.
    EXPECT_GT(entities[0].x, 1300.0f);
    EXPECT_EQ(entities[0].owner, ENTITY_PLAYER1);
    EXPECT_EQ(gameFocusEndTime, gameClocks[CLOCK_REAL] + 3000);
}

TEST_F(WeaponManageTest, WalkingGrenadesAreLobbedAndPlayersThrowOnlyWhatTheyCarry) {
    int32_t grenade = AddFireDef("grenade", true);
    entityTemplates[grenade].moveType = MOVE_WALK;
    entityDefs[heroDef].missileDef = grenade;
    // The lift is 25 degrees at level aim and shrinks to nothing at the vertical. At 45 degrees
    // half of it is left, so 45 + 12.5 gives 57.5, while 90 and -90 stay as they are.
    struct Case {
        float aim;
        float thrown;
    } cases[] = {{0, 25}, {90, 90}, {-90, -90}, {45, 57.5f}};
    for (const Case& c : cases) {
        numEntities = 0;
        Hero() = entityTemplates[heroDef];
        Hero().weaponSlot = -1;
        Hero().grenades = 1;
        Hero().angle = c.aim;
        // The throw works on a copy and returns it. Without the assignment the spent grenade and
        // the new timers would be lost.
        Hero() = G_ThrowItem(Hero(), ENTITY_PLAYER1);
        ASSERT_EQ(numEntities, 1);
        EXPECT_FLOAT_EQ(LaunchAngle(0), c.thrown) << c.aim;
    }
    // One grenade, one throw.
    EXPECT_EQ(Hero().grenades, 0);
    // With the timer cleared, only the grenade count of 0 can refuse the second throw.
    Hero().timers[TIMER_FIRST] = 0;
    Hero() = G_ThrowItem(Hero(), ENTITY_PLAYER1);
    EXPECT_EQ(numEntities, 1);
}

// A computer thrower without a gun aims in the world's frame: facing left
// its level aim is 180 (or -180), and the grenade is lobbed up and away,
// not into the floor at its feet.
TEST_F(WeaponManageTest, AnUnarmedThrowerLobsForwardOnEitherSide) {
    int32_t grenade = AddFireDef("grenade", true);
    entityTemplates[grenade].moveType = MOVE_WALK;
    int32_t thrower = AddTestDefinition("thrower", AI_ZOMBIE, G_DefaultEntity());
    entityDefs[thrower].missileDef = grenade;
    // The lift works against the level direction of the side faced. At 180 the full 25 degrees
    // turn the heading to 155. An aim of 170 is 10 degrees off level, so 80/90 of the lift is
    // left, about 22.2, and the heading is about 147.8.
    struct Case {
        uint8_t facing;
        float aim;
        float heading;
    } cases[] = {{0, 0.0f, 25.0f}, {1, -180.0f, 155.0f}, {1, 180.0f, 155.0f}, {1, 170.0f, 170.0f - 25.0f * 8.0f / 9.0f}};
    for (const Case& c : cases) {
        numEntities = 0;
        // The thrower occupies index 0, so its grenade appears at index 1.
        int32_t i = numEntities++;
        entities[i] = entityTemplates[thrower];
        entities[i].weaponSlot = -1;
        entities[i].facing = c.facing;
        entities[i].angle = c.aim;
        entities[i] = G_ThrowItem(entities[i], i);
        ASSERT_EQ(numEntities, 2);
        // The heading comes from the velocity, so the check covers the real flight. atan2f yields
        // -180 to 180, and negative results are moved up by 360 to compare with the table.
        float h = atan2f(entities[1].velocityY, entities[1].velocityX) * 57.29578f;
        h = h < 0.0f ? h + 360.0f : h;
        EXPECT_NEAR(h, c.heading, 0.1f) << (int)c.facing << " " << c.aim;
    }
}

// A charged weapon's shot leaves when its charge has run: the fire that
// was charged, primary or alternate.
TEST_F(WeaponManageTest, AChargedShotReleasesTheFireThatCharged) {
    // Both fires are projectiles, so the definition of the entity that appears tells which of them
    // was released.
    int32_t bolt = AddFireDef("bolt", true);
    int32_t fan = AddFireDef("fan", true);
    entityDefs[bolt].values[DV_CHARGE] = 500;
    entityDefs[fan].values[DV_CHARGE] = 500;
    SetWeapon(2, bolt, fan);
    for (int32_t alt : {1, 0}) {
        numEntities = 0;
        // A fresh hero for each pass drops the charge state and the timers left by the previous
        // shot.
        Hero() = entityTemplates[heroDef];
        Hero().weaponSlot = 2;
        Hero().ammo[2] = 8;
        G_FireWeapon(ENTITY_PLAYER1, 2, alt, false, false);
        ASSERT_EQ(numEntities, 0) << "charging";
        ASSERT_EQ(Hero().attackOnTimer, 1);
        // 600 ms is past the charge of 500. All three clocks move together, so the release is due
        // whichever of them times it.
        gameClocks[CLOCK_REAL] += 600;
        gameClocks[CLOCK_WORLD] += 600;
        gameClocks[CLOCK_PLAYER] += 600;
        G_PlayerThink(0);
        ASSERT_EQ(numEntities, 1) << alt;
        EXPECT_EQ(entities[0].def, alt ? fan : bolt) << alt;
    }
}

TEST_F(WeaponManageTest, TheMouseAimTurnsThePlayerTowardThePointer) {
    // dx and dy are offsets from the pointer position 400, 300, with positive dy upwards. A limit
    // of 0 leaves the 44.77 degrees alone, and a limit of 30 cuts them to 30 on either side.
    struct Case {
        int32_t dx, dy;
        int32_t limit;
        uint8_t facing;
        float angle;
    } cases[] = {
        {100, 100, 0, 0, 44.77f},
        {100, -100, 0, 0, -44.77f},
        {-100, 100, 0, 1, -44.77f},   // left: the angle of the mirrored frame
        {0, 100, 0, 1, -89.0f},       // straight up
        {100, 100, 30, 0, 30.0f},     // the definition's limit
        {-100, 100, 30, 1, -30.0f},   // up-left is the negative side
    };
    cameraX = 0;
    cameraY = 0;
    playerStates[0].device = -1;
    for (const Case& c : cases) {
        entityDefs[heroDef].values[DV_AI_LIMIT_ANGLE] = c.limit;
        // Each case starts facing right, so facing left must come from the call itself.
        Hero().facing = 0;
        inputPointerX = 400 + c.dx;
        inputPointerY = 300 + c.dy;
        G_PlayerMouseAim(true);
        EXPECT_EQ(Hero().facing, c.facing) << c.dx << " " << c.dy;
        EXPECT_NEAR(Hero().angle, c.angle, 0.05f) << c.dx << " " << c.dy;
        // The aim must keep the stored direction in step with the angle and set prevAngle to the
        // same value.
        EXPECT_NEAR(Hero().angleDirY, sinf(c.angle * 3.14159265f / 180.0f), 0.001f);
        EXPECT_EQ(Hero().prevAngle, Hero().angle);
    }
    // Without motion nothing changes unless forced.
    inputMouseMove[0] = inputMouseMove[1] = 0.0f;
    inputMouseRightReleased = 0;
    // 500 lies to the right of 400, so an aim that followed the pointer would turn the hero round.
    // He keeps the left side and the -30 of the last case.
    inputPointerX = 500;
    G_PlayerMouseAim(false);
    EXPECT_EQ(Hero().facing, 1);
    EXPECT_NEAR(Hero().angle, -30.0f, 0.05f);
}

// Counting the sound channels needs the sound fixture, which has no arena or hero, so the test
// builds both itself.
class WeaponSoundTest : public SoundTest {};

TEST_F(WeaponSoundTest, AnAlternateFireTooCostlyClicksAndLocksFiring) {
    SetUpArena();
    LoadBuiltin(SND_WORLD_DRYFIRE);
    Entity hero = G_DefaultEntity();
    hero.health = 100;
    int32_t heroDef = AddTestDefinition("hero", AI_USER, hero);
    players[0] = entityTemplates[heroDef];
    int32_t gun = AddFireDef("gun", false);
    int32_t lob = AddFireDef("lob", true);
    // One shot costs 3 rounds and the slot holds 1. The alternate fire is a projectile, so a shot
    // that left would show up in numEntities.
    entityTemplates[lob].ammoSpend = 3;
    SetWeapon(2, gun, lob);
    players[0].weaponSlot = 2;
    players[0].ammo[2] = 1;
    G_PlayerFireWeapon(0, true);
    EXPECT_EQ(numEntities, 0);
    EXPECT_EQ(players[0].timers[TIMER_FIRST], gameClocks[CLOCK_PLAYER] + 500);
    int plays = 0;
    // The refused pull must start the click on exactly one channel.
    for (const SoundChannel& channel : sndChannels) {
        plays += channel.sample == SND_WORLD_DRYFIRE ? 1 : 0;
    }
    EXPECT_EQ(plays, 1);
    // With enough ammunition it leaves.
    players[0].timers[TIMER_FIRST] = 0;
    players[0].timers[TIMER_ATTACK_END] = 0;
    players[0].ammo[2] = 3;
    G_PlayerFireWeapon(0, true);
    EXPECT_EQ(numEntities, 1);
    EXPECT_EQ(players[0].ammo[2], 0);
}

}  // namespace
