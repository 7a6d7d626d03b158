// Blasts in a level: which breakable triggers a blast breaks by its radius
// and by the part of their box that counts.
#include <gtest/gtest.h>

#include <string>

#include "game/damage.h"
#include "game/entity.h"
#include "tests/first/support/level_fixture.h"
#include "world/map.h"

namespace {

using FirstAreaDamageTest = FirstLevelTest;

// A monitor (64 x 64), a window (128 x 128) and an info computer (64 x
// 112), of which only the top 64 units break. A blast breaks what lies closer to
// it than its radius; one of radius 0 breaks the trigger it lies in.
TEST_F(FirstAreaDamageTest, ABlastBreaksTheTriggersWithinItsRadius) {
    const std::string level =
        "LINEDEF -1000 0 2000 0 0\n"
        "TRIGGER 100 390 164 326 1 monitor NULL NONE 0\n"
        "TRIGGER 300 390 428 262 1 window NULL NONE 0\n"
        "TRIGGER 600 212 664 100 0 infocomp info NONE 0\n";
    struct Case {
        const char* what;
        Vec2 point;
        float radius;
        bool monitor, window, infocomp;
    };
    const Case cases[] = {
        {"16 from the monitor, radius 20", {180, 358}, 20.0f, true, false, false},
        {"16 from the monitor, radius 10", {180, 358}, 10.0f, false, false, false},
        {"between monitor and window", {232, 358}, 70.0f, true, true, false},
        {"beside the info computer's foot", {680, 120}, 20.0f, false, false, false},
        {"beside the info computer's top", {680, 180}, 20.0f, false, false, true},
        {"in the window, radius 0", {350, 300}, 0.0f, false, true, false},
        {"in the info computer's foot, radius 0", {632, 120}, 0.0f, false, false, false},
        {"in the info computer's top, radius 0", {632, 190}, 0.0f, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(LoadLevel(level));
        ASSERT_EQ(numMapTriggers, 3);
        G_RadiusDamage(c.point, c.radius);
        EXPECT_EQ(Map_TriggerBroken(mapTriggers[0]) != 0, c.monitor);
        EXPECT_EQ(Map_TriggerBroken(mapTriggers[1]) != 0, c.window);
        EXPECT_EQ(Map_TriggerBroken(mapTriggers[2]) != 0, c.infocomp);
    }
}

}  // namespace
