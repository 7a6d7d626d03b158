// The demo level's pool, waterfall, rain and breakables run for ten
// seconds of game ticks: the waterfall sprays and ripples its pool, hard
// rain splashes along the floor, the rain area drips, a hair-thin thing in
// the rain drips too, the concrete block over the pool bursts and drops
// into it, and nothing warns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "render/render.h"
#include "platform/sys/sys.h"
#include "tests/game/move_test_support.h"
#include "tests/support/demo_content.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class DemoEffectsTickTest : public EngineTest {};

TEST_F(DemoEffectsTickTest, ThePoolWaterfallAndRainRunTenSecondsWithoutWarnings) {
    ASSERT_TRUE(LoadDemoLevel(kDemoTestBed));
    sysStartRequest = 0;
    RunWorldTick(16);
    int32_t pool = G_TriggerOfTypeAt(3000.0f, 0.0f, TRIGGER_WATER, -1);
    int32_t fall = G_TriggerOfTypeAt(3120.0f, 200.0f, TRIGGER_WATERFALL, -1);
    ASSERT_GE(pool, 0);
    ASSERT_GE(fall, 0);
    EXPECT_EQ(Map_WaterBelow(mapTriggers[fall]), pool);

    // A thing narrower than half a unit stands in the rain by the pool.
    Entity& p = players[0];
    p.y = 100.0f + p.width;
    int32_t thin = G_SpawnEntity("beacon", 2800.0f, 160.0f, 0, 0, 0, false);
    ASSERT_GE(thin, 0);
    entities[thin].width = 0.3f;
    entities[thin].height = 0.3f;

    int32_t mostRipples = 0, poolBubbles = 0, rainDrops = 0, thinDrips = 0, rubble = 0;
    bool blockSplashed = false;
    for (int k = 0; k < 625; k++) {
        // The player walks in through the start of the rainy stretch and
        // stays on the bank, the camera on it as the drawing would keep it.
        p.x = k < 100 ? 2730.0f : 2860.0f;
        p.velocityX = 0.0f;
        cameraX = cameraX2 = (int32_t)p.x;
        cameraY = cameraY2 = (int32_t)p.y;
        RunWorldTick(16);
        const RippleList& ripples = mapTriggers[pool].ripples;
        mostRipples = std::max(mostRipples, ripples.count);
        for (int32_t i = 0; i < ripples.count; i++) {
            blockSplashed = blockSplashed || ripples.x[i] == 2940 || ripples.x[i] == 2972;
        }
        if (k % 60 == 59) {
            for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
                for (int32_t i = 0; i < numFxParticles[layer]; i++) {
                    const Particle& q = fxParticles[layer][i];
                    poolBubbles += q.kind == FX_TEX_BUBBLE && q.water == pool ? 1 : 0;
                    rainDrops += q.kind == FX_TEX_LIQUID3 && q.water == -1 && q.fadeIn ? 1 : 0;
                    rubble += q.kind == FX_TEX_RUBBLE ? 1 : 0;
                    // A drip of the thin thing leaves from its left edge.
                    thinDrips += q.kind == FX_TEX_LIQUID3 && std::fabs(q.x - 2799.7f) < 0.01f ? 1 : 0;
                }
            }
            // What nobody draws is let go, as drawing would.
            FX_ClearParticles();
        }
    }
    EXPECT_EQ(G_CurrentTheme().environment, ENV_RAIN_HEAVY);
    // The waterfall ripples its pool every half second, twenty times in
    // all; each fades within a second, so few stand at once.
    EXPECT_GE(mostRipples, 1);
    EXPECT_LT(mostRipples, 10);
    EXPECT_GT(poolBubbles, 0);
    EXPECT_GT(rainDrops, 0);
    EXPECT_GT(thinDrips, 0);
    // Walking over the bank set the block off: it burst in rubble, fell,
    // splashed in at both its edges and came to rest on the pool's floor.
    EXPECT_GT(rubble, 0);
    EXPECT_TRUE(blockSplashed);
    int32_t block = G_TriggerOfTypeAt(2956.0f, 284.0f, TRIGGER_BRICK, -1);
    ASSERT_GE(block, 0);
    const TriggerObject& o = mapTriggerObjects[mapTriggers[block].object];
    EXPECT_EQ(o.state, 0);
    EXPECT_FLOAT_EQ(mapLinedefs[o.firstLinedef + 2].y2, -60.0f);
    EXPECT_EQ(CountWarningsBesideGlAndSound(), 0) << ReadLog();
}

}  // namespace
