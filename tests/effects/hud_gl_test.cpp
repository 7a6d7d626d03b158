// The HUD on the screen over the demo street: one player's HUD, the two
// smaller co-op HUDs, the speech bubble with its tail and with a portrait,
// the use prompt at the demo's button and a boss box. Each picture is kept
// as a test artefact.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "effects/hud.h"
#include "frontend/gui.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// The number of pixels of the screen rectangle that pass the test.
int CountPixels(int x, int y, int width, int height, const std::function<bool(TestPixel)>& test) {
    int count = 0;
    for (int py = y; py < y + height; py++) {
        for (int px = x; px < x + width; px++) {
            count += test(ReadPixel(px, py)) ? 1 : 0;
        }
    }
    return count;
}

// The GUI colour (pure green) of the numbers.
bool Green(TestPixel p) {
    return p.g > 180 && p.r < 90 && p.b < 90;
}

// The panel's pale blue rim.
bool Rim(TestPixel p) {
    return p.b > 170 && p.g > 140 && p.r > 100 && p.r < 200;
}

class HudGl : public GlTest {
protected:
    void StartDemo() {
        StartDemoGraphics();
        // The challenge start-up reads the menu strings before the menu's.
        ASSERT_TRUE(Script_Load("script/gui/gui_menu.txt", SCRIPT_DATA));
        GUI_Init();
        ASSERT_TRUE(LoadBuiltDemoLevel());
        G_InitHudIcons();
        // The loading is over, as at the end of the game's start: a notice
        // queued from here on starts at once.
        sysBooting = 0;
        for (int32_t p = 0; p < 2; p++) {
            int32_t d = G_EntityIndex(p == 0 ? "player" : "player2");
            ASSERT_GE(d, 0);
            players[p] = entityTemplates[d];
            players[p].x = 600.0f;
            players[p].y = 0.0f;
            players[p].ammo[0] = 12;
            players[p].weaponSlot = 0;
        }
        numPlayers = 1;
        // The street in full light, well after the level start.
        themeDarkness = 0;
        gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 20000;
        sysRealClock = 20000;
        sysFrameMs = 0;
        G_ResetHudTimers();
    }

    static int32_t FindTrigger(int32_t type, const char* value, int32_t xMin) {
        for (int32_t t = 0; t < numMapTriggers; t++) {
            const Trigger& trigger = mapTriggers[t];
            if (trigger.type == type && (!value || strcmp(trigger.value, value) == 0) &&
                (xMin < 0 || trigger.xMin == xMin)) {
                return t;
            }
        }
        return -1;
    }

    // Time passes on all clocks.
    static void Advance(uint32_t ms) {
        for (uint32_t& clock : gameClocks) {
            clock += ms;
        }
        sysRealClock += ms;
    }
};

TEST_F(HudGl, OnePlayersHudShowsHealthWeaponAmmunitionScoreAndCounts) {
    StartDemo();
    players[0].health = 87;
    players[0].grenades = 3;
    players[0].lives = 2;
    gameScore = 12500;
    GUI_Notice("New database entry: Radio", 1);
    Advance(600);
    G_DrawFrame(false);
    GL_DrawNotification();
    SaveArtifact("hud_single");

    // Health: the panel's rim, the medical kit and the number in green.
    EXPECT_GT(CountPixels(30, 536, 112, 40, Rim), 100);
    EXPECT_GT(CountPixels(90, 540, 50, 32, Green), 40);
    // The pistol's magazine below it: its rounds and the count.
    EXPECT_GT(CountPixels(30, 496, 112, 40, Rim), 100);
    EXPECT_GT(CountPixels(40, 500, 30, 32, [](TestPixel p) { return p.r > 180 && p.g > 130 && p.b < 110; }), 30);
    EXPECT_GT(CountPixels(90, 500, 50, 32, Green), 40);
    // The score and the kills at the top right, the grenades and lives
    // below them.
    EXPECT_GT(CountPixels(600, 540, 160, 32, Green), 60);
    EXPECT_GT(CountPixels(630, 496, 144, 40, Rim), 150);
    // The notice pop-up at the lower left.
    EXPECT_GT(CountPixels(30, 40, 300, 40, Rim), 100);
}

// The kill count's box ends at its right border, beside a score of three
// digits or more: a count as narrow as "1" makes a box narrower than half
// the box picture, and none of the picture may spill past that border.
TEST_F(HudGl, TheKillBoxEndsAtItsRightBorderBesideALongScore) {
    StartDemo();
    players[0].health = 87;
    gameKills = 1;
    for (int32_t score : {100, 12500}) {
        SCOPED_TRACE(score);
        gameScore = score;
        G_DrawFrame(false);
        SaveArtifact("hud_kill_box_" + std::to_string(score));
        // The box spans to ten units right of the score's anchor at 760:
        // its rim closes it there, and nothing of it lies beyond.
        EXPECT_GT(CountPixels(764, 544, 6, 24, Rim), 10);
        EXPECT_EQ(CountPixels(771, 530, 20, 52, Rim), 0);
        // The kills' "1" stands inside it.
        EXPECT_GT(CountPixels(740, 540, 30, 32, Green), 5);
    }
}

TEST_F(HudGl, TwoPlayersHaveASmallerHudInEachHalf) {
    StartDemo();
    numPlayers = 2;
    players[1].x = 900.0f;
    players[1].health = 40;
    G_DrawFrame(false);
    SaveArtifact("hud_coop");
    // At 0.6 the health boxes are 67 by 24 units, from (14, 566) and
    // (14, 266).
    for (int32_t y : {566, 266}) {
        SCOPED_TRACE(y);
        EXPECT_GT(CountPixels(14, y, 67, 24, Rim), 50);
        EXPECT_EQ(CountPixels(90, y, 20, 24, Rim), 0);
        EXPECT_GT(CountPixels(40, y, 40, 24, Green), 15);
    }
}

TEST_F(HudGl, TheSpeechBubbleHasATailAndTheRadioMessageAPortrait) {
    StartDemo();
    int32_t welcome = FindTrigger(TRIGGER_DIALOGUE, "NULL", -1);
    int32_t radio = FindTrigger(TRIGGER_DIALOGUE, "radio", -1);
    ASSERT_GE(welcome, 0);
    ASSERT_GE(radio, 0);
    G_ActivateTrigger(welcome, -1, LNK_TRIGGER);
    Advance(1000);
    G_DrawFrame(true);
    SaveArtifact("hud_message_tail");
    // The tail hangs under the box, centred over the player.
    const int32_t playerX = (int32_t)players[0].x - cameraX + 400;
    const int32_t boxBottom = (int32_t)G_EntityTop(players[0]) - cameraY + 324 - 8;
    EXPECT_GT(CountPixels(playerX - 4, boxBottom - 10, 20, 10, Rim), 6);
    EXPECT_GT(CountPixels(playerX - 100, boxBottom, 200, 60,
                          [](TestPixel p) { return p.r > 110 && p.g > 110 && p.b > 110 && p.r < 170; }),
              40);

    G_ResetHudTimers();
    G_ActivateTrigger(radio, -1, LNK_TRIGGER);
    Advance(1000);
    G_DrawFrame(true);
    SaveArtifact("hud_message_portrait");
    // The radio operator's face in the box's left part, and no tail.
    EXPECT_GT(CountPixels(playerX - 200, boxBottom, 200, 70,
                          [](TestPixel p) { return p.r > 200 && p.g > 160 && p.g < 220 && p.b > 120 && p.b < 190; }),
              40);
    EXPECT_LE(CountPixels(playerX - 4, boxBottom - 10, 20, 10, Rim), 2);
}

TEST_F(HudGl, TheUsePromptFramesTheButton) {
    StartDemo();
    int32_t button = FindTrigger(TRIGGER_BUTTON, nullptr, 180);
    ASSERT_GE(button, 0);
    players[0].x = 212.0f;
    G_SetUsePromptTrigger(0, button);
    Advance(250);
    G_SetUsePromptTrigger(0, button);
    G_DrawFrame(true);
    SaveArtifact("hud_use_prompt");
    const Trigger& t = mapTriggers[button];
    // The corners of the plate: left + 10, right - 10, from 38 above the
    // bottom to 4 above the top.
    const int32_t x1 = t.xMin + 10 - cameraX + 400, x2 = t.xMax - 10 - cameraX + 400;
    const int32_t y1 = t.yMin + 38 - cameraY + 300, y2 = t.yMax + 4 - cameraY + 300;
    auto white = [](TestPixel p) { return p.r > 220 && p.g > 220 && p.b > 220; };
    EXPECT_GT(CountPixels(x1, y2 - 12, 12, 12, white), 12);  // upper left: right and down
    EXPECT_GT(CountPixels(x2 - 12, y2 - 12, 12, 12, white), 12);
    EXPECT_GT(CountPixels(x1, y1, 12, 12, white), 12);
    EXPECT_GT(CountPixels(x2 - 12, y1, 12, 12, white), 12);
    EXPECT_EQ(CountPixels(x1 - 14, y2 + 3, 10, 10, white), 0);
}

TEST_F(HudGl, AHurtBossShowsItsBoxWithItsPicture) {
    StartDemo();
    int32_t brute = G_EntityIndex("brute");
    ASSERT_GE(brute, 0);
    Entity boss = entityTemplates[brute];
    boss.bossBar = 0;
    boss.health = 200;
    G_BossHealthChanged(boss);
    Advance(500);
    G_DrawFrame(false);
    SaveArtifact("hud_boss_bar");
    // One box of 112 from x 344 at the bottom, the skull on its left end
    // and 228 (200 of 350 on a scale of 400) in green on its right.
    EXPECT_GT(CountPixels(344, 20, 112, 40, Rim), 100);
    EXPECT_GT(CountPixels(350, 24, 32, 32, [](TestPixel p) { return p.r > 200 && p.g > 200 && p.b > 180; }), 60);
    EXPECT_GT(CountPixels(400, 24, 52, 32, Green), 40);
}

}  // namespace
