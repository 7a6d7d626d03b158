// Security monitors show a live picture of a player: at the end of a view,
// while the tick reports a monitor in view, the window area around the
// player is copied into glMonitorTexture, which the monitor drawer shows
// in the next frame.
#include "game/game.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

uint8_t gameMonitorLive = 0;
uint32_t gameMonitorNextCapture = 0;

namespace {

const int32_t kCaptureWidth = 128;
const int32_t kCaptureHeight = 105;

void Postpone(uint32_t now) {
    gameMonitorNextCapture = now + 550;
    gameMonitorLive = 0;
}

int32_t WindowUnits(int64_t value) {
    return (int32_t)(value < -1000000000 ? -1000000000 : (value > 1000000000 ? 1000000000 : value));
}

}  // namespace

void G_CaptureMonitor() {
    drawLayer.mark("G_CaptureMonitor", glViewIndex, 0);
    uint32_t now = gameClocks[CLOCK_REAL];
    if (now < gameMonitorNextCapture) {
        if (!gameMonitorVisible) {
            Postpone(now);
        }
        return;
    }
    if (!gameMonitorVisible) {
        Postpone(now);
        return;
    }
    // Split screen shows each player for 2100 ms of world time, captured in
    // the player's own view.
    int32_t view = glViewIndex;
    int32_t p = 0;
    if (view > 0) {
        p = gameClocks[CLOCK_WORLD] % 4200 <= 2100 ? 0 : 1;
        if (view != p + 1) {
            return;
        }
    }
    // A dead player's monitor shows the other player, when there is one.
    if (players[p].health <= 0 && numPlayers >= 2) {
        p = 1 - p;
    }
    if (players[p].health < 1 || cameraFocusStart > now) {
        gameMonitorLive = 0;
        return;
    }
    int64_t x = (int64_t)(int32_t)G_ClampFloat(players[p].x, -1e9f, 1e9f);
    int64_t y = (int64_t)(int32_t)G_ClampFloat(players[p].y, -1e9f, 1e9f);
    int64_t left = x + (vidViewportX - cameraX) + 336;
    int64_t bottom = y + (vidViewportY - cameraY) + 284 + (view == 1 ? 300 : 0);
    int32_t cornerX = G_ClampInt(WindowUnits(left), vidViewportX, vidWidth - kCaptureWidth);
    int32_t cornerY = G_ClampInt(WindowUnits(bottom), vidViewportY, vidHeight - kCaptureHeight);
    drawLayer.copyToTexture(glMonitorTexture, cornerX, cornerY, kCaptureWidth, kCaptureHeight);
    gameMonitorLive = 1;
    gameMonitorNextCapture = now + (view > 0 ? 35 : 20);
}

PLIXO_GAME_END
