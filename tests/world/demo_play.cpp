/*
 * Steps a loaded level by hand: game time moves in fixed 16 ms frames, while keys and the player's
 * position are written straight into the engine's globals. Whatever has to wait here does so by
 * running Frame, so the clocks advance by the same amount on each run. Start a level before
 * placing the player or pressing keys. The wall queries read the current line table and run no
 * frames.
 */
#include "tests/world/demo_play.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "game/game.h"
#include "game/player.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/support/test_paths.h"
#include "world/map.h"
#if PLIXO_GAME == 1
#include "tests/first/support/demo_game.h"
#else
#include "tests/support/demo_content.h"
#endif

namespace demo_play {

namespace {

#if PLIXO_GAME == 1
const char* const kMapFolder = "/content/data/script/maps/";
#else
const char* const kMapFolder = "/content/plixo2/script/maps/";
#endif

}  // namespace

std::vector<std::string> DemoLevels() {
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(testSourceDir) + kMapFolder)) {
        if (entry.path().extension() == ".map") {
            levels.push_back(entry.path().stem().string());
        }
    }
    // Directory iteration has no specified order; sorting makes the list the same everywhere.
    std::sort(levels.begin(), levels.end());
    return levels;
}

int32_t UseKey() {
#if PLIXO_GAME == 1
    return inputBindings[CONTROL_DOWN];
#else
    return inputBindings[CONTROL_USE];
#endif
}

float& VelocityX(Entity& p) {
#if PLIXO_GAME == 1
    return p.velX;
#else
    return p.velocityX;
#endif
}

void StopPlayer(Entity& p) {
#if PLIXO_GAME == 1
    p.velX = p.velY = 0.0f;
#else
    p.velocityX = p.velocityY = 0.0f;
#endif
}

::testing::AssertionResult StartLevel(const std::string& level) {
#if PLIXO_GAME == 1
    if (!LoadDemoGame()) {
        return ::testing::AssertionFailure() << "the game's script did not load";
    }
    if (!Map_Load(level.c_str(), false, false, true)) {
        return ::testing::AssertionFailure() << level << " did not load";
    }
#else
    ::testing::AssertionResult loaded = LoadDemoLevel(level.c_str());
    if (!loaded) {
        return loaded;
    }
#endif
    sysStartRequest = 0;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult StartQuietLevel(const std::string& level) {
    ::testing::AssertionResult started = StartLevel(level);
    if (!started) {
        return started;
    }
    Input_LoadBindings();
    memset(inputKeys, 0, sizeof(inputKeys));
    if (!FramesUntil([] { return gameLevelStartPending == 0; }, 200)) {
        return ::testing::AssertionFailure() << level << " never started";
    }
    // 250 frames of 16 ms give what the start set going 4 seconds of game time.
    for (int k = 0; k < 250; k++) {
        Frame();
    }
    // Set only after those frames, and still set on return: the caller puts it back to 0 when done
    // with the level.
    sysLobotomy = 1;
    return ::testing::AssertionSuccess();
}

void Frame() {
    const uint32_t dt = 16;
    gameClocks[CLOCK_REAL] += dt;
    sysRealClock += dt;
    sysTickMs = dt;
    sysFrameMs = dt;
    G_RunFrame();
#if PLIXO_GAME == 1
    G_PlaceCamera();
#endif
}

void PressKey(int32_t key) {
    inputKeys[key] = 1;
    Frame();
    // The release is seen only in the next frame, so two calls in a row look like one held key.
    inputKeys[key] = 0;
}

bool StandAt(float x, float feet) {
    Entity& p = players[0];
    p.x = x;
    // y is the body's centre, width its half height: feet 100 and width 20 give y 122, 2 above the
    // floor.
    p.y = feet + p.width + 2.0f;
    StopPlayer(p);
    // Cleared so that the wait below cannot end at once on the ground flag from the previous
    // place.
    p.onGround = 0;
    p.visColumn = Map_VisColumn(x);
    FramesUntil([&] { return players[0].onGround != 0; }, 120);
    // A few frames more: a landing settles, and the contact pass and the use
    // prompt see the player where it stands.
    for (int k = 0; k < 5; k++) {
        Frame();
    }
    return players[0].onGround && fabsf(players[0].y - players[0].width - feet) <= 20.0f;
}

bool Blocks(const Linedef& line, float feet) {
    // With feet at 100, a wall must rise above 108 and begin below 140, so a step 8 high does not
    // count.
    return line.vertical && !line.open && std::max(line.y1, line.y2) > feet + 8.0f &&
           std::min(line.y1, line.y2) < feet + 40.0f;
}

bool WalledOff(float x1, float x2, float feet) {
    float from = std::min(x1, x2);
    float to = std::max(x1, x2);
    for (int32_t l = 0; l < numMapLinedefs; l++) {
        const Linedef& line = mapLinedefs[l];
        if (Blocks(line, feet) && line.x1 >= from && line.x1 <= to) {
            return true;
        }
    }
    return false;
}

float NearestWall(float from, float dir, float feet, float within) {
    float nearest = NAN;
    for (int32_t l = 0; l < numMapLinedefs; l++) {
        const Linedef& line = mapLinedefs[l];
        // Distance in the walking direction: from 500 going left, a wall at 460 gives 40, one at
        // 540 gives -40 and is skipped.
        const float along = (line.x1 - from) * dir;
        if (Blocks(line, feet) && along >= 0.0f && along <= within &&
            (std::isnan(nearest) || along < (nearest - from) * dir)) {
            nearest = line.x1;
        }
    }
    return nearest;
}

}  // namespace demo_play
