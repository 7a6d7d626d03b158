/*
 * Checks which points count as seen around the two cameras. The reach is 666 units sideways and
 * 566 up or down, glViewIndex picks the cameras that count, and a playing sequence puts everything
 * in view.
 */
#include <gtest/gtest.h>

#include "frontend/seq.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "tests/support/test_support.h"

namespace {

TEST(ViewWindowTest, PointsNearACameraAreInView) {
    ResetEngineState();
    cameraX = 1000;
    cameraY = 500;
    cameraX2 = 5000;
    cameraY2 = 500;
    const struct {
        float x, y;
        int32_t view;
        bool inView;
    } cases[] = {
        {1000, 500, 0, true},   {1666, 500, 0, true},   {1667, 500, 0, false}, {334, 1066, 0, true},
        {1000, 1067, 0, false}, {5000, 500, 0, false},  {5000, 500, 1, true},  {5000, 500, 2, true},
        {5667, 500, 2, false},  {1000, -66, 2, true},
    };
    for (const auto& c : cases) {
        glViewIndex = c.view;
        EXPECT_EQ(G_InViewWindow(c.x, c.y), c.inView) << c.x << " " << c.y << " view " << c.view;
    }
    // Everything is in view while a sequence plays.
    glViewIndex = 0;
    seqActive = 1;
    EXPECT_TRUE(G_InViewWindow(-90000, 90000));
    // This plain TEST has no fixture, so it resets the changed globals itself.
    ResetEngineState();
}

}  // namespace
