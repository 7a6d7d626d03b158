// The pistol's box in the HUD as a player of the demo's first level sees
// it: its number from the level's first frames on and between shots, gone
// only while the pistol reloads.
#include <gtest/gtest.h>

#include <string>

#include "effects/hud.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/first/support/demo_game.h"
#include "tests/render/hud_draw_support.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// The mouse buttons that fire and reload.
const int32_t kFire = 0;
const int32_t kReload = 2;

// What a frame showed of the pistol's box, the current weapon's row.
struct AmmoBox {
    bool drawn = false;
    std::string number;
};

class FirstHudAmmoTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadDemoGame());
        DrawRecorder::Install();
        HudDrawSupport::FakeInterfacePictures();
        ASSERT_TRUE(Map_Load("Level_1-A", false, false, true));
    }

    // A pass of 20 ms with the mouse button (if any) pressed in it, then
    // the HUD drawn.
    static AmmoBox Frame(int32_t button = -1) {
        if (button >= 0) {
            inputMouse[button] = 1;
        }
        gameClocks[CLOCK_REAL] += 20;
        sysRealClock += 20;
        sysFrameMs = sysTickMs = 20;
        G_RunFrame();
        if (button >= 0) {
            inputMouse[button] = 0;
        }
        DrawRecorder::Clear();
        G_DrawHud(false);
        AmmoBox box;
        box.drawn = !HudDrawSupport::CallsWith("image", GUI_PIC_OVERLAY_AMMO).empty();
        // The number stands right-aligned in the box at (30, 496).
        for (const DrawCall& call : DrawRecorder::Calls()) {
            if ((call.name == "text" || call.name == "textScaled") && call.args[1] == 496 && call.args[0] >= 30 &&
                call.args[0] < 138) {
                box.number = call.text;
            }
        }
        return box;
    }
};

TEST_F(FirstHudAmmoTest, TheBoxShowsAFullClipFromTheLevelsFirstFrames) {
    int shown = 0;
    for (int k = 0; k < 150; k++) {
        AmmoBox box = Frame();
        if (box.drawn) {
            shown++;
            EXPECT_EQ(box.number, "12") << "at " << gameClocks[CLOCK_REAL] << " ms";
        }
    }
    EXPECT_GT(shown, 50) << "the HUD came up in the first three seconds";
    EXPECT_EQ(players[0].ammo[0], 12);
}

TEST_F(FirstHudAmmoTest, AShotLeavesTheNumberUpAndOnlyAReloadTakesItAway) {
    for (int k = 0; k < 150; k++) {
        Frame();
    }
    // A shot: the number counts down while the pistol is held back from
    // firing again.
    AmmoBox box = Frame(kFire);
    ASSERT_EQ(players[0].ammo[0], 11);
    ASSERT_GT(players[0].timers[TIMER_REFIRE], gameClocks[CLOCK_PLAYER]);
    EXPECT_TRUE(box.drawn);
    EXPECT_EQ(box.number, "11");
    for (int k = 0; k < 50; k++) {
        Frame();
    }
    // The reload: no number for its half second, then the full clip.
    Frame(kReload);
    ASSERT_EQ(players[0].ammo[0], 12);
    int blank = 0;
    for (int k = 0; k < 50; k++) {
        box = Frame();
        EXPECT_TRUE(box.drawn);
        bool reloading = players[0].timers[TIMER_RELOAD] > gameClocks[CLOCK_PLAYER];
        EXPECT_EQ(box.number, reloading ? "" : "12") << k;
        blank += box.number.empty() ? 1 : 0;
    }
    EXPECT_GE(blank, 20);
}

}  // namespace
