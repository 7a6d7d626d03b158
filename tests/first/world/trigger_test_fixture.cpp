// The first game's trigger test fixture.
#include "tests/first/world/trigger_test_fixture.h"

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

// Builds a small level from text and drives it by hand, outside the full game loop. Load gives
// player 0 a known living, motionless state, and Step then moves time on and runs the movers
// before the triggers. The other helpers arrange the view outside or read results back from the
// trigger objects and the log. All of them work on the game's globals, so they act on whatever
// level is current.
void FirstTriggerTest::SetUp() {
    FirstLevelTest::SetUp();
}

void FirstTriggerTest::Load(const std::string& lines, float x, float y) {
    ASSERT_TRUE(LoadLevel("LINEDEF -1000 0 5000 0 0\n" + lines));
    players[0].health = 100;
    players[0].velX = players[0].velY = 0.0f;
    players[0].timers[TIMER_APPEAR] = gameClocks[CLOCK_WORLD];
    gameFocusEndTime = gameClocks[CLOCK_REAL];
    mapEndRequest = 0;
    PlacePlayer(x, y);
}

void FirstTriggerTest::PlacePlayer(float x, float y) {
    players[0].x = x;
    players[0].y = y;
    // The column index and its block are set along with x, or they would still describe the old
    // place. The result indexes mapVisBlocks directly, so x has to lie on the map.
    int32_t column = Map_VisColumn(x);
    mapVisCurrent = mapVisBlocks[column];
    mapVisCurrentColumn = column;
}

void FirstTriggerTest::Step(uint32_t ms) {
    // The clocks advance together and before the two updates, which therefore see the new time.
    for (uint32_t& clock : gameClocks) {
        clock += ms;
    }
    sysFrameMs = ms;
    G_UpdateMovers();
    G_UpdateTriggers();
}

void FirstTriggerTest::Outside(int32_t environment, int32_t layerMode) {
    numThemes = 1;
    themeCurrent = 0;
    G_ThemeDefaults(&themes[0]);
    themes[0].environment = environment;
    numMapLayers = 1;
    mapLayers[0] = {};
    mapLayers[0].mode = layerMode;
    // 500 - 372 = 128, the picture's height, so the layer spans exactly one picture.
    mapLayers[0].top = 500;
    mapLayers[0].bottom = 372;
    mapLayerImages[0] = glEmptyImage;
    mapLayerImages[0].width = 256;
    mapLayerImages[0].height = 128;
}

int32_t FirstTriggerTest::ObjectState(int32_t trigger) {
    int32_t o = mapTriggers[trigger].object;
    // A trigger without an object holds -1 and so reports -1, as does an index past the objects in
    // use.
    return o >= 0 && o < numMapTriggerObjects ? mapTriggerObjects[o].state : -1;
}

int FirstTriggerTest::LogLinesWith(const char* text) {
    int n = 0;
    for (const std::string& line : ReadLogLines()) {
        n += line.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}
