// The HUD's timing factors (box pulse, HUD fade, view brightness), its icon
// table, the pick-up box state and the level-start reset.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/player.h"
#include "platform/challenge/challenge.h"
#include "tests/effects/hud_test_support.h"
#include "tests/game/game_test_support.h"
#include "world/map.h"

namespace {

class HudStateTest : public HudTest {};

TEST_F(HudStateTest, ABoxSwellsAfterARiseAndShrinksWhileItsStatDips) {
    const uint32_t t0 = 10000;
    struct Case {
        int32_t entry;
        uint32_t pulseLength;  // pulse time - t0
        uint32_t dipLength;    // dip time - t0
        uint32_t elapsed;
        float expected;
    } cases[] = {
        // A rise: up to 1.2 within 60 ms, held, back to 1 at 300 ms.
        {0, 300, 0, 0, 1.0f},
        {0, 300, 0, 30, 1.1f},
        {0, 300, 0, 60, 1.2f},
        {0, 300, 0, 200, 1.2f},
        {0, 300, 0, 250, 1.0f + 50.0f / 300.0f},
        {0, 300, 0, 300, 1.0f},
        // Weapon ammunition pulses in the first 150 ms of its 1500.
        {12, 1500, 0, 0, 1.2f},
        {12, 1500, 0, 100, 1.0f + 50.0f / 300.0f},
        {12, 1500, 0, 150, 1.0f},
        {12, 1500, 0, 151, 1.0f},
        {12, 1500, 0, 1400, 1.0f},
        // A fall dims the box for 150 ms.
        {0, 0, 150, 0, 0.85f},
        {0, 0, 150, 100, 0.95f},
        {0, 0, 150, 150, 1.0f},
        // A box with no stat entry of its own takes no dip.
        {HUD_NO_ENTRY, 0, 150, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " at " << c.elapsed);
        playerStatBlinks[0][c.entry < 0 ? 0 : c.entry][1] = t0 + c.dipLength;
        SetNow(t0 + c.elapsed);
        EXPECT_NEAR(G_HudPulse(0, t0 + c.pulseLength, c.entry), c.expected, 1e-4f);
    }
}

TEST_F(HudStateTest, TheHudHidesDuringACameraFocusAndFadesWithTheWhiteOut) {
    const uint32_t now = 10000;
    SetNow(now);
    EXPECT_FLOAT_EQ(G_HudFade(0.8f), 0.8f);
    gameFocusEndTime = now + 500;
    EXPECT_FLOAT_EQ(G_HudFade(1.0f), 0.0f);
    gameFocusEndTime = now + 100;  // the last 200 ms bring it back
    EXPECT_FLOAT_EQ(G_HudFade(1.0f), 0.5f);
    gameFocusEndTime = 0;
    gameFadeOut = 1;
    gameClocks[CLOCK_WORLD] = 20000;
    gameFadeOutEnd = 20000 + 1950;
    EXPECT_FLOAT_EQ(G_HudFade(1.0f), 0.5f);
    gameClocks[CLOCK_WORLD] = gameFadeOutEnd;
    EXPECT_FLOAT_EQ(G_HudFade(1.0f), 0.0f);
}

TEST_F(HudStateTest, TheViewComesUpFromBlackLaterUnderATitle) {
    struct Case {
        uint8_t title;
        uint32_t black;  // the last millisecond of full black
        uint32_t lit;    // the first millisecond of full light
    } cases[] = {{1, 1198, 1998}, {0, 399, 1199}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title ? "with a title" : "without one");
        mapHasTitle = c.title;
        SetNow(c.black);
        EXPECT_FLOAT_EQ(G_ScreenFade(0), 0.0f);
        SetNow(c.black + 1);
        EXPECT_GT(G_ScreenFade(0), 0.0f);
        SetNow(c.lit - 1);
        EXPECT_LT(G_ScreenFade(0), 1.0f);
        SetNow(c.lit);
        EXPECT_FLOAT_EQ(G_ScreenFade(0), 1.0f);
    }
}

TEST_F(HudStateTest, ADeadPlayersViewDarkensOverTwoSeconds) {
    const uint32_t death = 30000;
    players[0].health = 0;
    playerStates[0].deathFadeEnd = death + 2000;
    SetNow(death);
    EXPECT_FLOAT_EQ(G_ScreenFade(0), 1.0f);
    SetNow(death + 1000);
    EXPECT_FLOAT_EQ(G_ScreenFade(0), 0.5f);
    SetNow(death + 2000);
    EXPECT_FLOAT_EQ(G_ScreenFade(0), 0.0f);
    // The living player's view stays lit.
    players[1].health = 50;
    EXPECT_FLOAT_EQ(G_ScreenFade(1), 1.0f);
}

TEST_F(HudStateTest, EachStatIsShownByTheFirstItemThatGivesIt) {
    int32_t scenery = AddTestDefinition("scenery", AI_NONE, G_DefaultEntity());
    entityTemplates[scenery].keys = 4;  // not an item: never an icon
    int32_t key = AddItem("key", 5, 1);
    AddItem("key2", 5, 3);
    int32_t picture = AddTestDefinition("key_picture", AI_NONE, G_DefaultEntity());
    int32_t rockets = AddItem("rockets", 12, 5);
    entityDefs[rockets].iconDef = picture;
    entityTemplates[key].floats = 1;
    G_InitHudIcons();

    EXPECT_EQ(G_HudIconDef(5), key);
    // The ICON of an item stands for it.
    EXPECT_EQ(G_HudIconDef(12), picture);
    for (int32_t none : {0, 9, 21, -1, 22, 1000}) {
        EXPECT_EQ(G_HudIconDef(none), -1) << none;
    }
    // Icons animate on the real clock, never bob, and are drawn full-bright.
    EXPECT_EQ(hudIcons[5].realtime, 1);
    EXPECT_EQ(hudIcons[5].floats, 0);
    EXPECT_EQ(hudIcons[5].allSpritesMode1, 1);
}

TEST_F(HudStateTest, APickUpShowsItsItemAndTimesTheBoxUnlessALevelLoads) {
    int32_t gadget = AddItem("gadget", 0, 10);
    numCfgUnlockables = 1;
    cfgUnlockables[0].unlocked = 0;
    entityDefs[gadget].unlockable = 0;

    // While a level loads only the picture is set.
    gameLevelStartPending = 1;
    G_ShowPickup(gadget, 0);
    EXPECT_EQ(hudIconEntity.def, gadget);
    EXPECT_EQ(playerStatBlinks[0][PSTAT_GADGET][0], 0u);
    EXPECT_EQ(cfgUnlockables[0].unlocked, 0);

    gameLevelStartPending = 0;
    SetNow(20000);
    G_ShowPickup(gadget, 0);
    EXPECT_EQ(playerStatBlinks[0][PSTAT_GADGET][0], 20300u);
    EXPECT_EQ(cfgUnlockables[0].unlocked, 1);
    G_ShowPickup(gadget, -1);
    EXPECT_EQ(playerStatBlinks[0][PSTAT_GADGET][1], 20150u);

    // No definition: an empty box picture.
    G_ShowPickup(-1, 0);
    EXPECT_EQ(hudIconEntity.def, -1);
    G_ShowPickup(numEntityDefs + 5, 0);
    EXPECT_EQ(hudIconEntity.def, -1);
}

TEST_F(HudStateTest, TheLevelStartResetsEveryTimerAndDropsTheLastLevelsBossBoxes) {
    SetNow(4000);
    playerStatBlinks[1][7][0] = 99999;
    hudWeaponTime[0] = 99999;
    playerStates[1].promptFade[1] = 99999;
    hudMessageBoxes[1].endTime = 99999;
    fxScreenFlash = 1.0f;
    fxShakeSlow = fxShakeFast = 0.5f;
    // A boss still standing when the last level ended.
    hudBossBars[2].owner = 0;
    hudBossBars[2].value = 37;
    G_ResetHudTimers();
    EXPECT_EQ(playerStatBlinks[1][7][0], 4000u);
    EXPECT_EQ(hudWeaponTime[0], 4000u);
    EXPECT_EQ(playerStates[1].promptFade[1], 4000u);
    EXPECT_EQ(hudMessageBoxes[1].endTime, 4000u);
    EXPECT_EQ(fxScreenFlash, 0.0f);
    EXPECT_EQ(fxShakeSlow + fxShakeFast, 0.0f);
    EXPECT_EQ(hudBossBars[2].value, 0);
    EXPECT_EQ(hudBossBars[2].owner, -1);
}

TEST_F(HudStateTest, AWeaponChangeShowsTheListForTwoSeconds) {
    SetNow(12345);
    G_ShowWeaponDisplay(1);
    EXPECT_EQ(hudWeaponTime[1], 14345u);
    G_ShowWeaponDisplay(2);  // no such player: nothing
    EXPECT_EQ(hudWeaponTime[0], 0u);
}

}  // namespace
