// Playing a demo level frame by frame, for the tests that walk a player
// through each game's demo levels: the levels, starting one quietly, the
// frames, the keys and where a player stands.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/entity.h"

namespace demo_play {

// The demo's levels by name, sorted.
std::vector<std::string> DemoLevels();

// The key the game uses with, as the demo binds it: the first game's down
// key doubles as its use key.
int32_t UseKey();

// The player's speed across.
float& VelocityX(Entity& p);
void StopPlayer(Entity& p);

// The level loaded and its start requested.
::testing::AssertionResult StartLevel(const std::string& level);
// The level loaded with the demo's key bindings and no key down, its start
// and what the start sets going (a lift sent up, a camera focus) run their
// course, and nobody fighting or spawning.
::testing::AssertionResult StartQuietLevel(const std::string& level);

// One game frame of 16 ms as the frame loop runs it; the first game's
// camera, placed as each drawn frame places it, chooses the triggers the
// player meets.
void Frame();

template <typename Done>
bool FramesUntil(Done done, int frames) {
    for (int k = 0; k < frames && !done(); k++) {
        Frame();
    }
    return done();
}

// A key pressed for a frame and let go.
void PressKey(int32_t key);

// Sets player 1 down above (x, feet) and lets it fall to what lies below,
// lifts and all; whether it came to stand within a few units of feet.
bool StandAt(float x, float feet);

// Whether the line is a closed upright one that a player standing at feet
// walks into.
bool Blocks(const Linedef& line, float feet);

// Whether a solid wall rises between x1 and x2 at the height of a player
// standing at feet.
bool WalledOff(float x1, float x2, float feet);

// The x of the nearest such wall from x from in direction dir (+1 right,
// -1 left), no farther than within; NAN where there is none.
float NearestWall(float from, float dir, float feet, float within);

}  // namespace demo_play
