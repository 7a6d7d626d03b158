// The HUD as G_DrawHud draws it: the score in groups of three with the
// kill count, the heartbeat and its trickle, the right-hand column without
// gaps, the weapon list, what promo levels, a camera focus and death leave
// out, and the boss boxes sliding in.
#include <gtest/gtest.h>

#include <algorithm>

#include "effects/hud.h"
#include "frontend/gui.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/sys/sys.h"
#include "tests/first/effects/hud_fixture.h"
#include "world/map.h"

namespace {

class FirstHudDraw : public FirstHudTest {
protected:
    // The x of every one-character text, in drawing order.
    static std::vector<int32_t> DigitXs() {
        std::vector<int32_t> xs;
        for (const DrawCall& call : DrawRecorder::Find("text")) {
            if (call.text.size() == 1) {
                xs.push_back((int32_t)call.args[0]);
            }
        }
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    // The panels whose left edge is at x, by y from the top of the screen.
    static std::vector<int32_t> PanelYsAt(int32_t x) {
        std::vector<int32_t> ys;
        for (const Panel& p : Panels()) {
            if (p.x == x) {
                ys.push_back(p.y);
            }
        }
        std::sort(ys.rbegin(), ys.rend());
        return ys;
    }
};

TEST_F(FirstHudDraw, TheScoreIsDrawnInGroupsOfThreeWithTheKillsBeside) {
    gameKills = 12;
    GL_DrawCounterBox(0, 536, 1234567, 1.0f, true, false);
    std::vector<Panel> panels = Panels();
    ASSERT_EQ(panels.size(), 2u);
    // W = 7 x 21 + 2 x 11 = 169; the pair is centred on the screen.
    EXPECT_EQ(panels[0].width, 189);
    int32_t kw = 24;  // "12" at 0.75
    int32_t x0 = (800 - 169) / 2 - (kw + 24) / 2;
    EXPECT_EQ(panels[0].x, x0 - 10);
    // The kill count's panel 14 units to the right, its number at 0.75.
    EXPECT_EQ(panels[1].x, x0 + 169 + 14);
    EXPECT_EQ(panels[1].width, kw + 20);
    std::vector<DrawCall> kills = DrawRecorder::Find("textScaled");
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].text, "12");
    EXPECT_FLOAT_EQ((float)kills[0].args[7], 0.75f);
    // 1 234 567: the digits 21 apart, 11 more between the groups, the last
    // one place inside the panel's right end.
    std::vector<int32_t> xs = DigitXs();
    ASSERT_EQ(xs.size(), 7u);
    const int32_t steps[6] = {32, 21, 21, 32, 21, 21};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(xs[i + 1] - xs[i], steps[i]) << i;
    }
    EXPECT_EQ(xs[6], x0 + 169 - 21);

    // A negative score: the minus sign counts, W = 42.
    DrawRecorder::Clear();
    GL_DrawCounterBox(100, 536, -5, 1.0f, false, false);
    panels = Panels();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].x, 90);
    EXPECT_EQ(panels[0].width, 62);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"5", "-"}));
}

TEST_F(FirstHudDraw, AtVeryLowHealthEachHeartbeatHealsAPointAfterTheHold) {
    const struct {
        int32_t skill, health;
        uint32_t hold;     // trickle hold, ahead of the start
        int32_t expected;  // after 3 s of frames
    } cases[] = {
        {0, 24, 0, 25},
        {0, 21, 0, 25},      // one point a beat, about 7 beats in 3 s
        {1, 24, 0, 24},      // harder skills stop at 20
        {1, 17, 0, 20},
        {0, 24, 5000, 24},   // held: no trickle yet
        {0, 30, 0, 30},      // beats, but no trickle above 24
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skill << " health " << c.health);
        gameSkill = c.skill;
        players[0].health = c.health;
        hudHeartbeatArmed = 0;
        playerHealthTime = 20000 + c.hold;
        int32_t beats = 0;
        int32_t last = c.health;
        for (uint32_t t = 20000; t < 23000; t += 10) {
            SetNow(t);
            G_DrawHud(false);
            beats += players[0].health != last ? 1 : 0;
            last = players[0].health;
        }
        EXPECT_EQ(players[0].health, c.expected);
        EXPECT_LE(beats, 8);  // never more than one point a beat
    }
}

TEST_F(FirstHudDraw, TheHealthBoxThrobsBelowFifty) {
    auto throbs = [&](int32_t health) {
        players[0].health = health;
        bool scaled = false;
        for (uint32_t t = 20000; t < 20500; t += 10) {
            DrawRecorder::Clear();
            SetNow(t);
            G_DrawHud(false);
            for (const DrawCall& call : DrawRecorder::Find("textScaled")) {
                scaled = scaled || (call.text == std::to_string(health) && call.args[7] > 1.0);
            }
        }
        return scaled;
    };
    EXPECT_FALSE(throbs(50));
    EXPECT_TRUE(throbs(49));
}

TEST_F(FirstHudDraw, TheRightColumnHasNoGaps) {
    mapObjectivesLeft = 0;
    players[0].keys = 2;
    players[0].speedUp = 1;
    players[0].timers[TIMER_SPEEDUP] = 10000 + 4500;
    G_DrawHud(false);
    EXPECT_EQ(PanelYsAt(658), (std::vector<int32_t>{536, 496}));
    std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "5"), texts.end());  // 4.5 s: 4 + 1

    // Every box shown: lives, objectives, keys, quad, overdose,
    // invulnerability and speed-up, 40 apart.
    DrawRecorder::Clear();
    players[0].lives = 1;
    mapObjectivesLeft = 3;
    players[0].quad = players[0].overdose = players[0].invulnerable = 1;
    for (int32_t timer : {TIMER_QUAD, TIMER_OVERDOSE, TIMER_INVULNERABLE}) {
        players[0].timers[timer] = 10000 + 9000;
    }
    G_DrawHud(false);
    EXPECT_EQ(PanelYsAt(658), (std::vector<int32_t>{536, 496, 456, 416, 376, 336, 296}));
    EXPECT_EQ(CallsWith("image", GUI_PIC_OVERLAY_OVERDOSE).size(), 1u);
}

TEST_F(FirstHudDraw, APowerUpLongerThanItsBoxCanShowShowsWhatFits) {
    // A quad of INT_MAX seconds lasts to the end of the clock: its box in
    // the right column (numbers from x 663) shows three digits at most.
    players[0].quad = 1;
    players[0].timers[TIMER_QUAD] = UINT32_MAX;
    G_DrawHud(false);
    std::vector<std::string> shown;
    for (const DrawCall& call : DrawRecorder::Calls()) {
        if ((call.name == "text" || call.name == "textScaled") && call.args[0] == 658 + 5) {
            shown.push_back(call.text);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"999"}));
}

TEST_F(FirstHudDraw, TheWeaponListSkipsMissingAndEmptySlotsWithoutGaps) {
    for (WeaponSlot& slot : weaponSlots) {
        slot.primary = slot.alternate = -1;
    }
    int32_t pistol = Define("pistol", AI_NONE, -1);
    int32_t shotgun = Define("shotgun", AI_NONE, -1);
    int32_t rifle = Define("rifle", AI_NONE, -1);
    weaponSlots[0].primary = pistol;
    weaponSlots[2].primary = shotgun;
    weaponSlots[3].primary = rifle;
    snprintf(weaponNames[0], sizeof(weaponNames[0]), "Pistol");
    players[0].ammo[2] = 5;
    players[0].ammo[3] = 0;
    hudWeaponDisplayTime = 10000 + 2000;
    G_DrawWeaponList(1.0f);
    // Slot 0 is current at 496, slot 2 right below it; slot 1 has no
    // weapon and slot 3 no ammunition.
    EXPECT_EQ(PanelYsAt(30), (std::vector<int32_t>{496, 456}));
    std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Pistol"), texts.end());
    EXPECT_EQ(CallsWith("image", GUI_PIC_OVERLAY_AMMO).size(), 1u);

    // The display over: only the current weapon's box, dimmed neighbours gone.
    DrawRecorder::Clear();
    SetNow(12001);
    G_DrawWeaponList(1.0f);
    EXPECT_EQ(PanelYsAt(30), (std::vector<int32_t>{496}));
    // A weapon outside the ten slots hides the list.
    DrawRecorder::Clear();
    players[0].forcedWeaponSlot = 12;
    G_DrawWeaponList(1.0f);
    EXPECT_TRUE(Panels().empty());
}

TEST_F(FirstHudDraw, PromoLevelsFocusAndDeathLeaveOutTheirParts) {
    auto pointers = [&] { return CallsWith("imageRegion", GUI_PIC_MOUSE_AIM).size(); };
    fxScreenFlash = 0.3f;
    sysPromo = 1;
    G_DrawHud(false);
    EXPECT_EQ(pointers(), 1u);
    EXPECT_TRUE(Panels().empty());
    EXPECT_EQ(DrawRecorder::Find("rect").size(), 1u);  // the flash only

    DrawRecorder::Clear();
    sysPromo = 2;
    G_DrawHud(false);
    EXPECT_EQ(pointers(), 0u);

    // A camera focus: no pointer, no panels, the bars 64 high until its
    // last 200 ms.
    DrawRecorder::Clear();
    sysPromo = 0;
    gameFocusEndTime = 10000 + 1000;
    G_DrawHud(false);
    EXPECT_EQ(pointers(), 0u);
    EXPECT_TRUE(Panels().empty());
    std::vector<DrawCall> bars = CallsWith("imageRegion", GUI_PIC_OVERLAY_CELL);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].args[2], 0.0);
    EXPECT_EQ(bars[1].args[2], 536.0);
    DrawRecorder::Clear();
    SetNow(10900);
    G_DrawHud(false);
    bars = CallsWith("imageRegion", GUI_PIC_OVERLAY_CELL);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].args[2], -32.0);  // half slid out
    EXPECT_FALSE(Panels().empty());

    // Dead: "GAME OVER" over a darkening screen, nothing else.
    DrawRecorder::Clear();
    gameFocusEndTime = 0;
    players[0].health = 0;
    playerDeathTime[0] = 10900 + 1005;
    G_DrawHud(false);
    EXPECT_EQ(Texts(), std::vector<std::string>{"GAME OVER"});
    std::vector<DrawCall> rects = DrawRecorder::Find("rect");
    ASSERT_FALSE(rects.empty());
    EXPECT_NEAR(rects.back().args[7], 0.5, 0.01);
}

TEST_F(FirstHudDraw, ABossBoxSlidesUpIntoPlace) {
    hudBossBars[1] = {80, 10000 + 100, 0, 0, -1, 5};
    G_DrawBossBars(1.0f);
    EXPECT_EQ(PanelYsAt(224), (std::vector<int32_t>{0}));  // halfway up
    DrawRecorder::Clear();
    SetNow(10300);
    G_DrawBossBars(1.0f);
    EXPECT_EQ(PanelYsAt(224), (std::vector<int32_t>{20}));
    EXPECT_EQ(Texts(), std::vector<std::string>{"80"});
}

TEST_F(FirstHudDraw, TheLevelTitleFadesInAndOutOverThreeSeconds) {
    mapHasTitle = 1;
    snprintf(mapTitle, sizeof(mapTitle), "The Docks");
    const struct {
        uint32_t now;
        double alpha;  // -1: not drawn
    } cases[] = {{150, 0.5}, {300, 1.0}, {2500, 0.5}, {3000, -1.0}};
    for (const auto& c : cases) {
        DrawRecorder::Clear();
        SetNow(c.now);
        G_DrawHud(false);
        bool drawn = false;
        for (const DrawCall& call : DrawRecorder::Find("text")) {
            if (call.text == "The Docks") {
                drawn = true;
                EXPECT_NEAR(call.args[6], c.alpha, 1e-3) << c.now;
            }
        }
        EXPECT_EQ(drawn, c.alpha >= 0.0) << c.now;
    }
}

}  // namespace
