// Monitor pictures: when captures are taken, from which view, of which
// player and from where in the window.
#include "game/game.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/render/render_test_support.h"

namespace {

struct Capture {
    int32_t view;
    std::vector<double> args;  // texture, x, y, width, height
};

class MonitorTest : public RenderTest {
protected:
    // One frame at real time t; the tick reports a monitor in view or not.
    std::vector<Capture> Frame(uint32_t t, bool request) {
        gameClocks[CLOCK_REAL] = t;
        gameMonitorVisible = request ? 1 : 0;
        DrawRecorder::Clear();
        G_DrawFrame(false);
        EXPECT_EQ(gameMonitorVisible, 0);
        std::vector<Capture> captures;
        int32_t view = -1;
        for (const DrawCall& call : DrawRecorder::Calls()) {
            if (call.name == "G_CaptureMonitor") {
                view = (int32_t)call.args[0];
            } else if (call.name == "copyToTexture") {
                captures.push_back({view, call.args});
            }
        }
        return captures;
    }
};

TEST_F(MonitorTest, TheFirstCaptureComes550MillisecondsAfterARequest) {
    gameMonitorNextCapture = 550;
    std::vector<uint32_t> times;
    for (uint32_t t = 10000; t <= 11100; t += 10) {
        if (!Frame(t, t >= 10500).empty()) {
            times.push_back(t);
        }
    }
    // The last frame without a request was at 10490.
    ASSERT_GE(times.size(), 2u);
    EXPECT_EQ(times[0], 10490u + 550u);
    EXPECT_EQ(times[1], times[0] + 20);
    EXPECT_EQ(gameMonitorLive, 1);
    // Without a request the picture goes stale.
    Frame(11200, false);
    EXPECT_EQ(gameMonitorLive, 0);
    EXPECT_EQ(gameMonitorNextCapture, 11750u);
}

TEST_F(MonitorTest, OneViewCapturesAroundThePlayer) {
    vidWidth = 1000;
    vidHeight = 700;
    vidViewportX = 100;
    vidViewportY = 50;
    struct Case {
        float x, y;
        double cornerX, cornerY;
    } cases[] = {
        {1100, 500, 100 + 336, 50 + 284 - 40},
        // Near the window's edges the rectangle stays inside it.
        {-5000, 500, 100, 50 + 284 - 40},
        {1100, 90000, 100 + 336, 700 - 105},
    };
    uint32_t t = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        players[0].x = c.x;
        players[0].y = c.y;
        // The camera stays on the old point while the test moves the player.
        gameFocusEndTime = c.x == 1100 && c.y == 500 ? 0 : t + 1;
        gameMonitorNextCapture = 0;
        std::vector<Capture> captures = Frame(t, true);
        ASSERT_EQ(captures.size(), 1u);
        EXPECT_EQ(captures[0].args, (std::vector<double>{(double)glMonitorTexture, c.cornerX, c.cornerY, 128, 105}));
        EXPECT_EQ(gameMonitorNextCapture, t + 20);
        t += 100;
    }
}

TEST_F(MonitorTest, SplitScreenTakesTurnsAndSkipsADeadPlayer) {
    numPlayers = 2;
    struct Case {
        uint32_t world;
        int32_t deadPlayer;
        int32_t view;
        double cornerX, cornerY;
    } cases[] = {
        {1000, -1, 1, 336, 500 - 665 + 284 + 300},
        {2100, -1, 1, 336, 500 - 665 + 284 + 300},
        {2101, -1, 2, 336, 200 - 365 + 284},
        {4199, -1, 2, 336, 200 - 365 + 284},
        {4200, -1, 1, 336, 500 - 665 + 284 + 300},
        // Player 1's turn with player 1 dead: player 2, seen from view 1.
        {1000, 0, 1, 800 - 128, 200 - 665 + 284 + 300},
        {3000, 0, 2, 336, 200 - 365 + 284},
        // Player 2's turn with player 2 dead: player 1, seen from view 2.
        {3000, 1, 2, 0, 500 - 365 + 284},
    };
    uint32_t t = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " " << c.deadPlayer);
        players[0].health = players[1].health = 100;
        if (c.deadPlayer >= 0) {
            players[c.deadPlayer].health = 0;
        }
        gameClocks[CLOCK_WORLD] = c.world;
        gameMonitorNextCapture = 0;
        std::vector<Capture> captures = Frame(t, true);
        ASSERT_EQ(captures.size(), 1u);
        EXPECT_EQ(captures[0].view, c.view);
        EXPECT_EQ(captures[0].args[1], c.cornerX);
        EXPECT_EQ(captures[0].args[2], c.cornerY);
        EXPECT_EQ(gameMonitorNextCapture, t + 35);
        t += 100;
    }
}

TEST_F(MonitorTest, NoCaptureWhileAnAssistPanRunsOrNobodyLives) {
    gameMonitorLive = 1;
    gameMonitorNextCapture = 0;
    cameraFocusStart = gameFocusEndTime = 20000 + 3000;
    EXPECT_TRUE(Frame(20000, true).empty());
    EXPECT_EQ(gameMonitorLive, 0);
    // Retried on the next frame.
    EXPECT_EQ(gameMonitorNextCapture, 0u);
    cameraFocusStart = gameFocusEndTime = 0;
    // A single dead player has nobody to show: player 2 does not play.
    players[0].health = 0;
    gameMonitorLive = 1;
    EXPECT_TRUE(Frame(20010, true).empty());
    EXPECT_EQ(gameMonitorLive, 0);
    players[0].health = 1;
    EXPECT_EQ(Frame(20020, true).size(), 1u);
}

}  // namespace
