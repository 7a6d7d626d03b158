// The HUD over the demo's first level, drawn by OpenGL and kept as a
// picture: health, the weapon list with its name, the score with the kill
// count, the right-hand column, a level message, the player's speech, a
// boss box and a notice.
#include <GL/gl.h>

#include <gtest/gtest.h>

#include <string>

#include "effects/hud.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "tests/first/effects/demo_level_gl.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"

namespace {

class FirstHudGl : public FirstDemoLevelGl {
protected:
    void SetUp() override {
        GlTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartDemoLevel(false));
    }

    // The clocks of a level running for t ms.
    static void SetNow(uint32_t t) {
        gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = t;
        sysRealClock = 500000 + t;
    }

    static void Draw() {
        GL_BeginFrame();
        G_DrawFrame(false);
        GL_DrawNotification();
        ASSERT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    }

    // The light green rim of a HUD box.
    static bool Rim(TestPixel p) {
        return p.g > 150 && p.g > p.r + 40 && p.g > p.b + 40;
    }
};

TEST_F(FirstHudGl, TheHudInPlay) {
    SetNow(20000);
    Entity& p = players[0];
    p.health = 35;
    p.lives = 2;
    p.keys = 1;
    p.speedUp = 1;
    p.timers[TIMER_SPEEDUP] = 20000 + 7500;
    p.weaponSlot = 0;
    p.ammo[0] = 12;
    p.ammo[1] = 40;
    p.timers[TIMER_REFIRE] = 0;
    gameScore = 1234567;
    gameKills = 12;
    mapObjectivesLeft = 2;
    G_ShowWeaponDisplay();
    // A level message anchored near the player, and the player's speech.
    numMapMessages = 1;
    mapMessages[0].count = 2;
    Str_Copy(mapMessages[0].lines[0], "The generators power the gate.", sizeof(mapMessages[0].lines[0]));
    Str_Copy(mapMessages[0].lines[1], "Blow up both of them!", sizeof(mapMessages[0].lines[1]));
    ASSERT_TRUE(G_ShowLevelMessage(0, (int32_t)p.x + 120, (int32_t)p.y + 90, 1));
    ASSERT_TRUE(G_ShowMessage("I need a key!"));
    // The warden, hurt to 60 %.
    int32_t warden = G_EntityIndex("warden");
    ASSERT_GT(warden, 0);
    Entity boss = entityTemplates[warden];
    boss.defIndex = warden;
    boss.bossNumber = 1;
    boss.health = entityTemplates[warden].health * 60 / 100;
    G_UpdateBossBars(boss);
    // The test's data has no sounds: their warnings go.
    numGuiNotices = 0;
    GUI_Notice("Secret area found", 0);
    SetNow(20600);
    Draw();
    SaveArtifact("first_hud_play");

    // The health box at (30, 536) and the boss box at (344, 20) at their
    // right ends (their pictures cover the left ends), the objectives box
    // in the right column, the notice at (30, 40): each shows its rim.
    EXPECT_TRUE(Rim(ReadPixel(141, 556)));
    EXPECT_TRUE(Rim(ReadPixel(659, 516)));
    EXPECT_TRUE(Rim(ReadPixel(455, 40)));
    EXPECT_TRUE(Rim(ReadPixel(31, 60)));
    EXPECT_EQ(hudBossBars[0].value, 60);

    // The speed-up's box shows the speed-up's own picture, a blue badge,
    // at the box's right end.
    int badge = 0;
    for (int y = 425; y < 446; y++) {
        for (int x = 750; x < 772; x++) {
            TestPixel p = ReadPixel(x, y);
            badge += p.b > 150 && p.r < 110 ? 1 : 0;
        }
    }
    EXPECT_GT(badge, 40);
    // The speed-up's flash around the player has no picture here (the
    // effects are not loaded): nothing of its magenta covers the player.
    int magenta = 0;
    for (int y = 120; y < 330; y += 3) {
        for (int x = 290; x < 510; x += 3) {
            TestPixel p = ReadPixel(x, y);
            magenta += p.r > 150 && p.b > 150 && p.g < 110 ? 1 : 0;
        }
    }
    EXPECT_EQ(magenta, 0);
}

class FirstNoticeGl : public GlTest {};

TEST_F(FirstNoticeGl, AWarningBeforeTheMenuStartsKeepsItsTime) {
    StartDemoGraphics();
    sysBooting = 1;
    sysRealClock = 0;
    Sys_Warning("Early warning", "", "Test", "");
    GUI_Init();
    ASSERT_GE(numGuiNotices, 1);
    EXPECT_NE(std::string(guiNotices[0]).find("Early warning"), std::string::npos);
    // The end of loading starts it for its 2.5 s.
    sysBooting = 0;
    sysRealClock = 40000;
    GUI_StartNotice();
    EXPECT_EQ(guiNoticeTimes[0].start, 40000u);
    EXPECT_EQ(guiNoticeTimes[0].end, 42500u);
}

}  // namespace
