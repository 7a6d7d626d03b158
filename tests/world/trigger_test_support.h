// A world for the trigger tests: the test game, a level built from a
// fixture or made in place, the built-in world samples on the null sound
// output, and a tick that steps the clocks and runs the movers and the
// trigger queue, noting every sample that starts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

class TriggerWorldTest : public EngineTest {
protected:
    void SetUp() override;
    // Reads a level of tests/world/fixtures and builds it.
    void LoadLevel(const std::string& name);
    // Builds what was added in place.
    void Build();
    // Advances the real, world and player clocks by ms and runs the movers
    // and the triggers, as the tick does.
    void Step(uint32_t ms);
    // Steps until the condition holds or the time runs out; the time it
    // took, or -1.
    template <typename F>
    int32_t StepUntil(F condition, uint32_t limit, uint32_t ms = 10) {
        for (uint32_t t = 0; t <= limit; t += ms) {
            if (condition()) {
                return (int32_t)t;
            }
            Step(ms);
        }
        return -1;
    }
    // The built-in samples started since the last call (in start order).
    std::vector<int32_t> TakeSounds();
    bool Played(int32_t sample);
    int32_t ObjectState(int32_t trigger) const;
    void LookAt(float x, float y);

    std::vector<int32_t> sounds;

private:
    void NoteSounds();
    uint32_t noted[64] = {};  // the channel handle last noted per slot
};
