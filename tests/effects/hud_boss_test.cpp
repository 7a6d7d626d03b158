// Boss health boxes: the scale a boss is shown on, the six boxes, and
// where they stand at the bottom of the screen.
#include <gtest/gtest.h>

#include "game/game.h"
#include "tests/effects/hud_test_support.h"
#include "tests/game/game_test_support.h"

namespace {

class HudBossTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        icon = AddTestDefinition("boss_icon", AI_NONE, G_DefaultEntity());
        G_ResetHudTimers();
    }

    // A boss definition starting with that health, and one of its
    // entities with the serial and the health now.
    Entity Boss(int32_t start, int32_t serial, int32_t health) {
        Entity tmpl = G_DefaultEntity();
        tmpl.health = start;
        int32_t d = AddTestDefinition("boss", AI_ZOMBIE, tmpl);
        entityDefs[d].flags[DF_AI_BOSS] = 1;
        entityDefs[d].iconDef = icon;
        Entity e = entityTemplates[d];
        e.bossBar = serial;
        e.health = health;
        return e;
    }

    static const HudBossBar* BarOf(int32_t serial) {
        for (const HudBossBar& bar : hudBossBars) {
            if (bar.owner == serial) {
                return &bar;
            }
        }
        return nullptr;
    }

    int32_t icon = -1;
};

TEST_F(HudBossTest, AStrongerBossIsShownOnALargerScale) {
    struct Case {
        int32_t start;
        int32_t health;
        int32_t value;
    } cases[] = {
        {350, 350, 400}, {350, 175, 200}, {350, 0, 0},    // 100, 200 and 300 exceeded
        {90, 90, 100},   {90, 45, 50},                      // none exceeded
        {100, 100, 100}, {101, 101, 200},                   // "exceeds" is strict
        {5000, 5000, 900}, {350, 9000, 400},                // the scale tops out; so does the value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.health);
        G_ResetHudTimers();
        G_BossHealthChanged(Boss(c.start, 3, c.health));
        const HudBossBar* bar = BarOf(3);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->value, c.value);
        EXPECT_EQ(bar->iconDef, icon);
    }
}

TEST_F(HudBossTest, ABossThatStartsWithNoHealthCountsAsOne) {
    G_BossHealthChanged(Boss(0, 1, 5));
    ASSERT_NE(BarOf(1), nullptr);
    EXPECT_EQ(BarOf(1)->value, 100);
    // Dead at a start of nothing: no division by zero, nothing shown.
    G_BossHealthChanged(Boss(0, 1, 0));
    EXPECT_EQ(BarOf(1)->value, 0);
}

TEST_F(HudBossTest, ASeventhBossGetsNoBox) {
    for (int32_t serial = 0; serial < HUD_BOSS_BARS; serial++) {
        G_BossHealthChanged(Boss(100, serial, 100));
    }
    G_BossHealthChanged(Boss(100, 6, 100));
    EXPECT_EQ(BarOf(6), nullptr);
    for (int32_t serial = 0; serial < HUD_BOSS_BARS; serial++) {
        EXPECT_NE(BarOf(serial), nullptr) << serial;
    }
    // Once a box has faded out its place is free again.
    G_BossHealthChanged(Boss(100, 0, 0));
    SetNow(gameClocks[CLOCK_REAL] + 201);
    G_BossHealthChanged(Boss(100, 6, 100));
    EXPECT_NE(BarOf(6), nullptr);
}

TEST_F(HudBossTest, AHitShrinksTheNumberAndAppearingOrDyingFadesTheBox) {
    const uint32_t now = gameClocks[CLOCK_REAL];
    G_BossHealthChanged(Boss(100, 2, 100));
    const HudBossBar* bar = BarOf(2);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->fadeTime, now + 200);
    EXPECT_EQ(bar->hitTime, 0u);
    SetNow(now + 1000);
    G_BossHealthChanged(Boss(100, 2, 60));
    EXPECT_EQ(bar->hitTime, now + 1150);
    EXPECT_EQ(bar->fadeTime, now + 200);
    G_BossHealthChanged(Boss(100, 2, 0));
    EXPECT_EQ(bar->fadeTime, now + 1200);
}

TEST_F(HudBossTest, APartReportsForItsBossAndAHiddenBossGetsNoBox) {
    Entity boss = Boss(100, 4, 80);
    entities[0] = boss;
    numEntities = 1;
    Entity part = G_DefaultEntity();
    part.def = plainDef;
    part.owner = 0;
    G_BossHealthChanged(part);
    ASSERT_NE(BarOf(4), nullptr);
    EXPECT_EQ(BarOf(4)->value, 80);

    Entity hidden = Boss(100, 5, 100);
    hidden.hidden = 1;
    G_BossHealthChanged(hidden);
    EXPECT_EQ(BarOf(5), nullptr);
}

TEST_F(HudBossTest, BoxesLineUpAtTheBottomMiddle) {
    G_BossHealthChanged(Boss(350, 0, 350));
    G_BossHealthChanged(Boss(90, 1, 45));
    // Both fully faded in: two boxes of 120 units centred on 404.
    SetNow(gameClocks[CLOCK_REAL] + 500);
    DrawRecorder::Clear();
    G_DrawBossBars(1.0f);
    std::vector<DrawCall> boxes = CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE);
    ASSERT_EQ(boxes.size(), 6u);  // three pieces each
    EXPECT_EQ(boxes[0].args[1], 284.0);
    EXPECT_EQ(boxes[0].args[2], 20.0);
    EXPECT_EQ(boxes[3].args[1], 404.0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"400", "50"}));
}

}  // namespace
