// A stranger's eyes on the demo's levels as the game draws them: an enemy
// is seen where the frame shows it, at the place it shows, and not in the
// dark, under the HUD or beyond the view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/first/support/first_gl_game.h"
#include "tests/first/support/stranger_eyes.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"

namespace {

const int32_t kNormal = 1;

class FirstStrangerEyesGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartDemoGraphics());
        ASSERT_TRUE(StartFirstDemoGame(kNormal));
    }

    void TearDown() override {
        sysLobotomy = 0;
        GlTest::TearDown();
    }

    static void Frame() {
        gameClocks[CLOCK_REAL] += 16;
        sysRealClock += 16;
        sysFrameMs = sysFrameMsFull = sysTickMs = 16;
        G_RunFrame();
        G_PlaceCamera();
    }
};

// Each case puts the player somewhere in a demo level and an enemy, held
// still, somewhere near it, and looks at the drawn frame once the level's
// light has settled there.
TEST_F(FirstStrangerEyesGl, SeeAnEnemyOnlyWhereTheDrawnFrameShowsIt) {
    struct Case {
        const char* what;
        const char* kind;
        const char* level;
        float playerX, playerY;
        // The grunt's place from the player's.
        float dx, dy;
        bool seen;
    };
    const Case cases[] = {
        {"a grunt in the lit yard", "grunt", "Level_1-B", 1300.0f, 16.0f, 200.0f, 0.0f, true},
        {"a grunt behind the player in the yard", "grunt", "Level_1-B", 1300.0f, 16.0f, -250.0f, 0.0f, true},
        {"a drone in the night sky by the entrance", "drone", "Level_1-A", 200.0f, 66.0f, 150.0f, 250.0f, true},
        {"a grunt in the dark cellar, behind the player's torch", "grunt", "Level_1-A", 1580.0f, -284.0f, -130.0f,
         0.0f, false},
        {"a drone under the HUD's health box", "drone", "Level_1-A", 200.0f, 66.0f, -315.0f, 340.0f, false},
        {"a grunt beyond the view's edge", "grunt", "Level_1-B", 1300.0f, 16.0f, 560.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cfg_Set("map_nextmap", 0, c.level);
        GUI_StartNewGame(0);
        ASSERT_STREQ(mapName, c.level);
        sysLobotomy = 1;
        numEntities = 0;
        players[0].x = c.playerX;
        players[0].y = c.playerY;
        // The torch, which follows the aim, points away from the enemy.
        players[0].facingLeft = c.dx > 0.0f ? 1 : 0;
        G_SpawnEntity(c.kind, c.playerX + c.dx, c.playerY + c.dy, 0, 0, 1);
        ASSERT_EQ(numEntities, 1);
        for (int32_t k = 0; k < 300; k++) {
            players[0].x = c.playerX;
            players[0].velX = 0.0f;
            Frame();
        }
        const Entity& g = entities[0];
        std::vector<EnemySighting> seen;
        bool drew = Stranger_LookAtScreen(&seen);
        std::string name = std::string("stranger_eyes_") + c.kind + "_" + c.level + "_" +
                           std::to_string((int)c.dx) + "_" + std::to_string((int)c.dy);
        if (drew) {
            // The frame as it was looked at, for a person to see: drawn
            // again with the time standing still.
            sysFrameMs = sysTickMs = 0;
            GL_BeginFrame();
            G_DrawFrame(false);
            SaveArtifact(name);
        }
        ASSERT_EQ(seen.size(), c.seen ? 1u : 0u) << (seen.empty() ? 0 : seen[0].pixels) << " pixels";
        if (c.seen) {
            // Where it shows: the middle of its body.
            EXPECT_NEAR(seen[0].x, g.x, 24.0f);
            EXPECT_NEAR(seen[0].y, g.y + g.height * 0.5f, 32.0f);
            EXPECT_GE(seen[0].pixels, 200);
        }
    }
}

// The pump hall once its lockdown has lifted, where the grunt and the
// trooper its hatches let out are still to be fought: a grunt at the
// player's side, on either, shows on the screen with the player's torch
// pointing away from it. The hall went back to the station's dark, and a
// grunt clawing at the player there was a shadow on a shadow: a stranger
// saw nothing to shoot at while it lost life after life.
TEST_F(FirstStrangerEyesGl, SeeAGruntAtThePlayersSideInThePumpHallOnceItsLockdownLifts) {
    Cfg_Set("map_nextmap", 0, "Level_1-C");
    GUI_StartNewGame(0);
    ASSERT_STREQ(mapName, "Level_1-C");
    int32_t field = -1;
    int32_t exit = -1;
    for (int32_t t = 0; t < numMapTriggers; t++) {
        field = mapTriggers[t].type == TRIGGER_FIELD ? t : field;
        exit = mapTriggers[t].type == TRIGGER_EXIT ? t : exit;
    }
    ASSERT_GE(field, 0);
    ASSERT_GE(exit, 0);
    sysLobotomy = 1;
    const float x = 1800.0f;
    const float y = 16.0f;
    players[0].x = x;
    players[0].y = y;
    G_FireTrigger(field, -1);
    ASSERT_TRUE(G_FocusRuns()) << "no lockdown";
    for (int32_t k = 0; k < 2000 && mapTriggers[exit].state != TRIGGER_STATE_ON; k++) {
        players[0].x = x;
        players[0].velX = 0.0f;
        Frame();
    }
    ASSERT_FLOAT_EQ(mapTriggers[exit].state, TRIGGER_STATE_ON) << "the lockdown did not lift";
    const float sides[] = {-40.0f, 40.0f};
    for (float dx : sides) {
        SCOPED_TRACE(dx < 0.0f ? "behind" : "ahead");
        numEntities = 0;
        players[0].facingLeft = dx > 0.0f ? 1 : 0;
        G_SpawnEntity("grunt", x + dx, y, 0, 0, 1);
        ASSERT_EQ(numEntities, 1);
        for (int32_t k = 0; k < 120; k++) {
            players[0].x = x;
            players[0].velX = 0.0f;
            Frame();
        }
        std::vector<EnemySighting> seen;
        ASSERT_TRUE(Stranger_LookAtScreen(&seen));
        ASSERT_EQ(seen.size(), 1u) << "the grunt at the player's side does not show";
        EXPECT_NEAR(seen[0].x, entities[0].x, 24.0f);
    }
}

}  // namespace
