// The HUD's boxes and counters: the three-piece panel, the counter box
// and its clamp, the boxed text, the health box as the player appears,
// the weapon list and the score.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/text/text.h"
#include "tests/effects/hud_test_support.h"
#include "tests/game/game_test_support.h"

namespace {

class HudElementsTest : public HudTest {
protected:
    // The x of every recorded text, in order.
    static std::vector<double> TextXs() {
        std::vector<double> xs;
        for (const DrawCall& call : DrawRecorder::Calls()) {
            if (call.name == "text" || call.name == "textScaled") {
                xs.push_back(call.args[0]);
            }
        }
        return xs;
    }
};

TEST_F(HudElementsTest, APanelIsTheBoxPicturesTwoHalvesAndItsStretchedMiddle) {
    GL_DrawPanel(10, 20, 200, 0.5f, true);
    std::vector<DrawCall> pieces = CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE);
    ASSERT_EQ(pieces.size(), 3u);
    // x, y, width, height, s0, t0, s1, t1, the dim grey, alpha.
    EXPECT_EQ(pieces[0].args, (std::vector<double>{PictureTexture(GUI_PIC_OVERLAY_BASE), 10, 20, 32, 40, 0, 0, 0.5,
                                                   1, 0.5, 0.5, 0.5, 0.5}));
    EXPECT_EQ(pieces[1].args[1], 42.0);
    EXPECT_EQ(pieces[1].args[3], 136.0);
    EXPECT_EQ(pieces[1].args[5], 0.5);
    EXPECT_EQ(pieces[1].args[7], 0.5);
    EXPECT_EQ(pieces[2].args[1], 178.0);
    EXPECT_EQ(pieces[2].args[7], 1.0);

    // More than one line is a nine-slice box 22 units a line taller.
    DrawRecorder::Clear();
    GL_DrawPanelLines(5, 6, 100, 3, 1.0f);
    std::vector<DrawCall> tall = CallsWith("nineSlice", GUI_PIC_OVERLAY_BASE);
    ASSERT_EQ(tall.size(), 1u);
    EXPECT_EQ(tall[0].args[4], 40.0 - 22 + 66);
    DrawRecorder::Clear();
    GL_DrawPanelLines(5, 6, 100, 1, 1.0f);
    EXPECT_EQ(CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE).size(), 3u);
    DrawRecorder::Clear();
    GL_DrawPanelTall(5, 6, 100, 30, 1.0f);
    EXPECT_EQ(CallsWith("nineSlice", GUI_PIC_OVERLAY_BASE)[0].args[4], 70.0);
}

TEST_F(HudElementsTest, ACounterShowsAtMost999AndAtLeastMinus99) {
    struct Case {
        int32_t value;
        bool left;
        const char* text;
        double x;
    } cases[] = {
        {1500, false, "999", 100 + 108 - 48},
        {-150, false, "-99", 100 + 108 - 48},
        {7, false, "7", 100 + 108 - 16},
        {42, true, "42", 100 + 5},
    };
    for (const Case& c : cases) {
        DrawRecorder::Clear();
        G_DrawStatBox(100, 50, 1.0f, 1.0f, 1.0f, c.value, c.left, true, false, false);
        ASSERT_EQ(Texts(), std::vector<std::string>{c.text});
        EXPECT_EQ(TextXs()[0], c.x) << c.value;
    }
    // A small box has no number and is 44 wide: the picture's two halves
    // overlapping.
    DrawRecorder::Clear();
    G_DrawStatBox(100, 50, 1.0f, 1.0f, 1.0f, 5, false, true, true, false);
    EXPECT_TRUE(Texts().empty());
    std::vector<DrawCall> halves = CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[1].args[1], 100.0 + 44 - 32);
}

TEST_F(HudElementsTest, APulseWhitensTheNumberAndAScaleGrowsIt) {
    G_DrawStatBox(0, 0, 1.2f, 1.2f, 1.0f, 5, false, true, false, false);
    std::vector<DrawCall> scaled = DrawRecorder::Find("textScaled");
    ASSERT_EQ(scaled.size(), 1u);
    // Green moved 0.6 of the way to white; scale 1.2.
    EXPECT_NEAR(scaled[0].args[2], 0.6, 1e-5);
    EXPECT_NEAR(scaled[0].args[3], 1.0, 1e-5);
    EXPECT_NEAR(scaled[0].args[7], 1.2, 1e-5);
}

TEST_F(HudElementsTest, BoxedTextIsCentredWhenItsXIs0AndGlowsInTheFirstSecond) {
    SetNow(250);
    GL_DrawBoxedText(0, 78, "TITLE", 1.0f, true);
    std::vector<DrawCall> text = DrawRecorder::Find("text");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].args[0], 400.0 - 40);
    EXPECT_NEAR(text[0].args[2], 0.75, 1e-5);  // green plus the glow
    EXPECT_EQ(CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE)[0].args[1], 400.0 - 40 - 10);
}

TEST_F(HudElementsTest, AnAppearingPlayersHealthCountsUpTo100) {
    gameClocks[CLOCK_WORLD] = 10000;
    players[0].timers[TIMER_APPEAR] = 10600;
    players[0].teleportInPending = 0;
    G_DrawHealthBox(0, 30, 536, 1.0f);
    EXPECT_EQ(Texts(), std::vector<std::string>{"60"});
    // Still arriving (the appear effect not yet played): the health itself.
    DrawRecorder::Clear();
    players[0].teleportInPending = 1;
    G_DrawHealthBox(0, 30, 536, 1.0f);
    EXPECT_EQ(Texts(), std::vector<std::string>{"100"});
}

class HudWeaponListTest : public HudElementsTest {
protected:
    void SetUp() override {
        HudElementsTest::SetUp();
        for (int32_t slot = 0; slot < 3; slot++) {
            Entity fire = G_DefaultEntity();
            fire.ammo[1] = 10;
            weaponSlots[slot].primary = AddTestDefinition(slot == 0 ? "pistol" : "gun", AI_NONE, fire);
        }
        Str_Copy(entityDefs[weaponSlots[1].primary].description, "RIFLE", ENTITY_TEXT_LENGTH);
        players[0].ammo[0] = 12;
        players[0].ammo[1] = 30;
        players[0].ammo[2] = 4;
        players[0].weaponSlot = 1;
        players[0].forcedSlot = 0;
    }

    // The y of each weapon box in drawing order, with its alpha in
    // hundredths.
    static std::vector<std::pair<double, int>> Rows() {
        std::vector<std::pair<double, int>> rows;
        for (const DrawCall& call : CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE)) {
            if (call.args[1] == 30.0) {
                rows.push_back({call.args[2], (int)std::lround(call.args[12] * 100.0)});
            }
        }
        return rows;
    }
};

TEST_F(HudWeaponListTest, WhileShownEveryOwnedWeaponIsListedWithTheCurrentOneBright) {
    hudWeaponTime[0] = gameClocks[CLOCK_REAL] + 2000;
    SetNow(gameClocks[CLOCK_REAL] + 500);
    G_DrawWeaponList(0, 30, 496, 1.0f);
    // Slots 0 and 2 dim, then slot 1 drawn last at full alpha in its row.
    EXPECT_EQ(Rows(), (std::vector<std::pair<double, int>>{{496, 40}, {416, 40}, {456, 100}}));
    // With one player the weapon's name stands over the HUD.
    std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "RIFLE"), texts.end());
}

TEST_F(HudWeaponListTest, OnceClosedOnlyTheCurrentWeaponAndOneWhoseAmmunitionRoseShow) {
    SetNow(20000);
    G_DrawWeaponList(0, 30, 496, 1.0f);
    EXPECT_EQ(Rows(), (std::vector<std::pair<double, int>>{{496, 100}}));
    std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "RIFLE"), texts.end());

    // Ammunition for slot 2 came in: it shows under the current weapon.
    playerStatBlinks[0][13][0] = 20000 + 1500;
    DrawRecorder::Clear();
    G_DrawWeaponList(0, 30, 496, 1.0f);
    EXPECT_EQ(Rows(), (std::vector<std::pair<double, int>>{{456, 40}, {496, 100}}));
}

TEST_F(HudWeaponListTest, APlayerInAnotherFormHasNoWeaponList) {
    players[0].forcedSlot = 10;
    G_DrawWeaponList(0, 30, 496, 1.0f);
    EXPECT_TRUE(DrawRecorder::Calls().empty());
}

TEST_F(HudElementsTest, TheScoreIsDrawnDigitByDigitInGroupsOfThree) {
    gameKills = 0;
    G_DrawScore(760, 536, 1234567, 1.0f);
    // The kills "0" (12 units at 0.75), then the digits from the right.
    std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0], "0");
    std::vector<double> xs = TextXs();
    const double last = 760 - 12 - 44;
    EXPECT_EQ(std::vector<double>(xs.begin() + 1, xs.end()),
              (std::vector<double>{last, last - 20, last - 40, last - 71, last - 91, last - 111, last - 142}));
    EXPECT_EQ(texts[1], "7");
    EXPECT_EQ(texts[7], "1");
}

}  // namespace
