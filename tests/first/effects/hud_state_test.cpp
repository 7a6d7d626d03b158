// The HUD's state: what a counter change does to the counter and to its
// box's timers, the swell of a box, the boss boxes, the use prompt and the
// resets.
#include <gtest/gtest.h>

#include "effects/hud.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/sys/sys.h"
#include "tests/first/effects/hud_fixture.h"

namespace {

class FirstHudState : public FirstHudTest {};

TEST_F(FirstHudState, ACounterChangeSetsItsValueAndItsTimers) {
    const struct {
        int32_t stat, start, delta;
        int32_t value;          // afterwards (-999: the stat has no counter)
        uint32_t gain, loss;    // ahead of now, 0 untouched
    } cases[] = {
        {13, 0, 5, 5, 1650, 0},     // an empty slot's row stays longer
        {13, 4, 5, 9, 1500, 0},
        {10, 0, 6, 6, 300, 0},      // slot 0 blinks briefly
        {10, 3, 6, 9, 150, 0},
        {0, 80, 20, 100, 150, 0},
        {1, 0, 1, 1, 300, 0},
        {5, 2, 0, 2, 150, 0},       // delta 0 only flashes the box
        {0, 50, -20, 30, 0, 150},
        {5, 0, -1, 0, 0, 0},        // nothing to take from an empty counter
        {9, 3, 4, 3, 150, 0},       // the current slot never changes here
        {9, 3, -1, 3, 0, 0},
        {20, -999, 1, -999, 300, 0},
        {21, -999, 1, -999, 150, 0},
        {20, -999, -1, -999, 0, 150},
        {22, -999, 1, -999, 0, 0},  // no such stat
        {-1, -999, 1, -999, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stat " << c.stat << " from " << c.start << " by " << c.delta);
        memset(hudStatBlink, 0, sizeof(hudStatBlink));
        int32_t* counter = G_PlayerCounter(c.stat);
        if (counter) {
            *counter = c.start;
        }
        G_PlayerStat(c.stat, c.delta);
        if (counter) {
            EXPECT_EQ(*counter, c.value);
        }
        if (c.stat >= 0 && c.stat < HUD_STAT_ENTRIES) {
            EXPECT_EQ(hudStatBlink[c.stat].gainTime, c.gain ? 10000 + c.gain : 0u);
            EXPECT_EQ(hudStatBlink[c.stat].lossTime, c.loss ? 10000 + c.loss : 0u);
        }
    }
}

TEST_F(FirstHudState, CountersAreTheRecordsFields) {
    Entity& p = players[0];
    int32_t* const expected[HUD_PLAYER_STATS] = {&p.health, &p.lives,  &p.overdose,   &p.invulnerable, &p.speedUp,
                                                 &p.keys,   &p.unlockable, &p.quad,   &p.akimbo,       &p.weaponSlot,
                                                 &p.ammo[0], &p.ammo[1], &p.ammo[2], &p.ammo[3],      &p.ammo[4],
                                                 &p.ammo[5], &p.ammo[6], &p.ammo[7], &p.ammo[8],      &p.ammo[9]};
    for (int32_t k = 0; k < HUD_PLAYER_STATS; k++) {
        EXPECT_EQ(G_PlayerCounter(k), expected[k]) << k;
    }
    EXPECT_EQ(G_PlayerCounter(20), nullptr);
    // A huge gain stops at the counter's limit instead of wrapping.
    p.ammo[2] = 2147483000;
    G_PlayerStat(12, 10000);
    EXPECT_EQ(p.ammo[2], 2147483647);
}

TEST_F(FirstHudState, AGainSwellsABoxAndALossShrinksIt) {
    // A plain gain: 1.2 that eases back to 1 over its last 60 ms.
    players[0].keys = 1;
    G_PlayerStat(5, 1);
    uint32_t gain = hudStatBlink[5].gainTime;
    EXPECT_FLOAT_EQ(G_StatPulse(gain, 5), 1.2f);
    SetNow(gain - 30);
    EXPECT_FLOAT_EQ(G_StatPulse(gain, 5), 1.1f);
    SetNow(gain);
    EXPECT_FLOAT_EQ(G_StatPulse(gain, 5), 1.0f);
    // From empty the swell first grows from 1 over 60 ms.
    players[0].keys = 0;
    G_PlayerStat(5, 1);
    gain = hudStatBlink[5].gainTime;
    EXPECT_FLOAT_EQ(G_StatPulse(gain, 5), 1.0f);
    SetNow(gain - 270);
    EXPECT_FLOAT_EQ(G_StatPulse(gain, 5), 1.1f);

    // Slot 3 from empty: swells during its first 300 ms only, and its row
    // stays 1.65 s.
    SetNow(20000);
    G_PlayerStat(13, 4);
    gain = hudStatBlink[13].gainTime;
    EXPECT_EQ(gain, 21650u);
    SetNow(20100);
    EXPECT_FLOAT_EQ(G_StatPulse(gain, 13), 1.2f);
    SetNow(20400);
    EXPECT_FLOAT_EQ(G_StatPulse(gain, 13), 1.0f);

    // Slot 0's short gain gives no swell at all.
    SetNow(30000);
    G_PlayerStat(10, 4);
    gain = hudStatBlink[10].gainTime;
    for (uint32_t t = 30000; t <= gain; t += 25) {
        SetNow(t);
        EXPECT_FLOAT_EQ(G_StatPulse(gain, 10), 1.0f) << t;
    }

    // A loss: 0.85 returning to 1 over 150 ms; stat -1 ignores it.
    SetNow(40000);
    players[0].health = 50;
    G_PlayerStat(0, -5);
    EXPECT_FLOAT_EQ(G_StatPulse(0, 0), 0.85f);
    EXPECT_FLOAT_EQ(G_StatPulse(0, -1), 1.0f);
    SetNow(40150);
    EXPECT_FLOAT_EQ(G_StatPulse(0, 0), 1.0f);
}

class FirstHudBosses : public FirstHudState {
protected:
    void SetUp() override {
        FirstHudState::SetUp();
        icon = Define("boss_icon", AI_NONE, -1);
        boss = Define("boss", AI_ZOMBIE, -1);
        entityDefs[boss].stats[STAT_ICON] = icon;
        entityTemplates[boss].health = 200;
    }
    Entity Boss(int32_t id, int32_t health) {
        Entity e = Make(boss, 0.0f, 0.0f);
        e.bossNumber = id;
        e.health = health;
        return e;
    }
    int32_t icon = -1, boss = -1;
};

TEST_F(FirstHudBosses, AtMostThreeBossesShowAndALeavingOneSlidesOut) {
    for (int32_t id = 1; id <= 4; id++) {
        G_UpdateBossBars(Boss(id, 200));
    }
    for (int32_t b = 0; b < HUD_BOSS_BARS; b++) {
        EXPECT_EQ(hudBossBars[b].entityId, b + 1);
        EXPECT_EQ(hudBossBars[b].value, 100);
        EXPECT_EQ(hudBossBars[b].iconDef, icon);
        EXPECT_EQ(hudBossBars[b].slideTime, 10200u);
    }
    // Boss 2 at 0.5 % still shows 1 and its number shrinks from the hit.
    G_UpdateBossBars(Boss(2, 1));
    EXPECT_EQ(hudBossBars[1].value, 1);
    EXPECT_EQ(hudBossBars[1].hitTime, 10150u);
    // Dead: 0, sliding out for 200 ms; the fourth waits until it is out.
    SetNow(11000);
    G_UpdateBossBars(Boss(2, -30));
    EXPECT_EQ(hudBossBars[1].value, 0);
    EXPECT_EQ(hudBossBars[1].slideTime, 11200u);
    G_UpdateBossBars(Boss(4, 200));
    EXPECT_EQ(hudBossBars[1].entityId, 2);
    SetNow(11201);
    G_UpdateBossBars(Boss(4, 200));
    EXPECT_EQ(hudBossBars[1].entityId, 4);
    EXPECT_EQ(hudBossBars[1].value, 100);

    // No icon definition: no box.
    Entity plain = Make(Define("grunt", AI_ZOMBIE, -1), 0.0f, 0.0f);
    plain.bossNumber = 9;
    G_UpdateBossBars(plain);
    for (const HudBossBar& bar : hudBossBars) {
        EXPECT_NE(bar.entityId, 9);
    }
}

TEST_F(FirstHudBosses, ATemplateOfNoHealthCountsAsOne) {
    entityTemplates[boss].health = 0;
    G_UpdateBossBars(Boss(1, 1));
    EXPECT_EQ(hudBossBars[0].value, 100);
    G_UpdateBossBars(Boss(1, 0));
    EXPECT_EQ(hudBossBars[0].value, 0);
}

TEST_F(FirstHudState, AnotherTargetWaitsUntilTheShownPromptHasGone) {
    G_SetUsePrompt(100, 200, 7);
    EXPECT_EQ(hudUsePrompt.target, 7);
    EXPECT_EQ(hudUsePrompt.appearTime, 10300u);
    EXPECT_EQ(hudUsePrompt.visibleUntil, 10200u);
    // Refreshed by its own target; the other is ignored while it shows.
    SetNow(10150);
    G_SetUsePrompt(100, 210, 7);
    G_SetUsePrompt(500, 600, 8);
    EXPECT_EQ(hudUsePrompt.target, 7);
    EXPECT_EQ(hudUsePrompt.y, 210);
    EXPECT_EQ(hudUsePrompt.visibleUntil, 10350u);
    // 200 ms without a refresh: the next target takes it.
    SetNow(10350);
    G_SetUsePrompt(500, 600, 8);
    EXPECT_EQ(hudUsePrompt.target, 8);
    EXPECT_EQ(hudUsePrompt.x, 500);
    EXPECT_EQ(hudUsePrompt.appearTime, 10650u);

    // A level message box over the spot hides it.
    hudMessageBoxes[1].endTime = 20000;
    hudMessageBoxes[1].x = 1000;
    hudMessageBoxes[1].width = 100;
    SetNow(11000);
    G_SetUsePrompt(1040, 0, 9);
    EXPECT_EQ(hudUsePrompt.target, 8);
    G_SetUsePrompt(1060, 0, 9);
    EXPECT_EQ(hudUsePrompt.target, 9);
}

TEST_F(FirstHudState, LevelStartResetsTimersAndAFocusKeepsShownBoxes) {
    hudMessageBoxes[0].endTime = 12000;
    hudMessageBoxes[1].endTime = 3000;
    G_ExtendHudTimers(5000);
    EXPECT_EQ(hudMessageBoxes[0].endTime, 17000u);
    EXPECT_EQ(hudMessageBoxes[1].endTime, 3000u);

    hudStatBlink[4].gainTime = 99999;
    hudUsePrompt.target = 3;
    hudBossBars[0].value = 50;
    fxScreenFlash = 1.0f;
    SetNow(0);
    sysRealClock = 5000;
    G_ResetHudTimers();
    EXPECT_EQ(hudStatBlink[4].gainTime, 0u);
    EXPECT_EQ(hudMessageBoxes[0].endTime, 0u);
    EXPECT_EQ(hudUsePrompt.target, -1);
    EXPECT_EQ(hudUsePrompt.visibleUntil, 5000u);
    EXPECT_EQ(fxScreenFlash, 0.0f);
    EXPECT_EQ(hudBossBars[0].value, 50);  // bosses carry over
}

TEST_F(FirstHudState, IconsComeFromTheItemsThatGiveEachCounter) {
    int32_t medkit = AddItem("medkit", 0, 25);
    int32_t keycard = AddItem("keycard", 5, 1);
    int32_t shells = AddItem("shells", 13, 8);
    int32_t shellsIcon = Define("shells_icon", AI_NONE, -1);
    entityDefs[shells].stats[STAT_ICON] = shellsIcon;
    int32_t target = Define("target", AI_ZOMBIE, -1);
    entityDefs[target].flags[DEF_OBJECTIVE] = 1;
    AddItem("bigkit", 0, 100);  // the first item wins
    G_InitHudIcons();
    EXPECT_EQ(hudIcons[0].defIndex, target);
    EXPECT_EQ(hudIcons[1].defIndex, medkit);
    EXPECT_EQ(hudIcons[6].defIndex, keycard);
    EXPECT_EQ(hudIcons[14].defIndex, shellsIcon);
    EXPECT_EQ(hudIcons[1].hudPicture[0], 1);
    EXPECT_EQ(hudIcons[1].hudPicture[1], 1);
    EXPECT_EQ(hudIcons[1].hudPicture[2], 0);
    EXPECT_EQ(hudIcons[3].defIndex, 0);  // nothing gives overdose: left alone

    G_SetHudIcon(medkit);
    EXPECT_EQ(hudIcons[0].defIndex, medkit);
    G_SetHudIcon(9999);
    EXPECT_EQ(hudIcons[0].defIndex, medkit);
}

}  // namespace
