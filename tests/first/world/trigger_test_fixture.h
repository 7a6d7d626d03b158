// A first-game level with triggers, stepped tick by tick through the
// movers and the trigger pass as the game tick runs them.
#pragma once

#include <cstdint>
#include <string>

#include "tests/first/support/level_fixture.h"

class FirstTriggerTest : public FirstLevelTest {
protected:
    void SetUp() override;
    // Loads the lines as a level (a floor from -1000 to 5000 first) and
    // puts the player at (x, y) with the camera's column current.
    void Load(const std::string& lines, float x = -500.0f, float y = 0.0f);

public:
    // The stepping helpers serve the tests of the demo's levels too.
    // Moves the player and makes its column the current one.
    static void PlacePlayer(float x, float y);
    // One tick of ms: the clocks, the movers, the trigger pass.
    static void Step(uint32_t ms);
    // Ticks of ms until done() holds; the time it took, -1 past limit ms.
    template <typename Done>
    static int32_t StepUntil(Done done, uint32_t ms, uint32_t limit) {
        for (uint32_t t = ms; t <= limit; t += ms) {
            Step(ms);
            if (done()) {
                return (int32_t)t;
            }
        }
        return -1;
    }
    static int32_t ObjectState(int32_t trigger);
    // The outside that exits and windows show: one theme of that weather
    // and one background layer (a 256 x 128 picture) of that mode.
    static void Outside(int32_t environment, int32_t layerMode);
    static int LogLinesWith(const char* text);
};
