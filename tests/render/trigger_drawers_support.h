// A fixture for the drawers of trigger-driven world objects: the world
// sprites registered under their names with frames of known sizes, and
// helpers that read back the recorded sprite frames and loop requests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/render/render_test_support.h"

class TriggerDrawTest : public RenderTest {
protected:
    void SetUp() override;

    // Recorded spriteFrame calls of one world sprite ("world/elevator"),
    // optionally of one frame only.
    static std::vector<DrawCall> Frames(const std::string& sprite, int32_t frame = -1);
    // The sample requested this frame for loop slot `slot` of set 0, -1 none.
    static int32_t LoopSample(int32_t slot);
};
