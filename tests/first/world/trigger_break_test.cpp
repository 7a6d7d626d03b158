// The first game's breaks throw their debris over the trigger's box: a
// box of a usual size exactly as its grid says, one of any size only where
// the view can see it, in the time of a screenful.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "tests/first/world/trigger_test_fixture.h"
#include "tests/support/shatter_count.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

using FirstTriggerBreakTest = FirstTriggerTest;

// A usual box throws the debris of every point of its grid, in its order:
// the same pieces as the effects called at those points one by one.
TEST_F(FirstTriggerBreakTest, ABreakableOfAUsualSizeThrowsTheDebrisOfItsWholeGrid) {
    Load("TRIGGER 100 300 400 100 0 window NULL NONE 0\n"
         "TRIGGER 600 164 728 132 5 envdamage concrete NONE 0\n"
         "TRIGGER 900 250 1100 100 0 counter NULL NONE 0\n"
         "TRIGGER 1300 328 1528 100 3 breakaway concrete NONE 0\n",
         1000.0f, 100.0f);
    cameraX = 50000;  // far away: a usual box breaks whole wherever the view is
    cameraY = 0;
    const Trigger& window = mapTriggers[0];
    const Trigger& wall = mapTriggers[1];
    const Trigger& counter = mapTriggers[2];
    const Trigger& breakaway = mapTriggers[3];
    ASSERT_EQ(window.type, TRIGGER_WINDOW);
    ASSERT_EQ(breakaway.state, TRIGGER_STATE_ON);

    // A window: glass 48 inside its top-left corner, every 32 across and
    // every 58 down.
    std::string broken = ParticlesThrownBy([] { G_BreakTrigger(0); });
    std::string expected = ParticlesThrownBy([&] {
        int32_t column = Map_VisColumn(window.centerX);
        for (int32_t x = 0; x < window.width - 64; x += 32) {
            for (int32_t y = 0; y < window.height - 58; y += 58) {
                FX_DebrisGlass(column, (float)(window.xMin + 48 + x), (float)(window.yMax - 48 - y), 1.0f, false,
                               true);
            }
        }
    });
    EXPECT_EQ(broken, expected) << "window";

    // A combined wall 128 wide runs through concrete, panel, glass and paper.
    broken = ParticlesThrownBy([] { G_BreakTrigger(1); });
    expected = ParticlesThrownBy([&] {
        int32_t column = Map_VisColumn(wall.centerX);
        float y = (float)(wall.yMax - 32);
        for (int32_t k = 0; k < 4; k++) {
            float x = (float)(wall.xMin + 32 + 32 * k);
            FX_Smoke(column, x, y, 0.5f);
            if (k == 0) {
                FX_DebrisConcrete(column, x, y, 1.0f, false, false);
            } else if (k == 1) {
                FX_DebrisMetal(column, x, y, 0.9f, false, false);
            } else if (k == 2) {
                FX_DebrisGlass(column, x, y, 1.0f, false, true);
            } else {
                FX_DebrisMetal(column, x, y, 0.8f, false, false);
                FX_Paper(column, x, y, 0.5f);
            }
        }
    });
    EXPECT_EQ(broken, expected) << "combined wall";

    // A counter: smoke and glass 68 apart across and 58 down.
    broken = ParticlesThrownBy([] { G_BreakTrigger(2); });
    expected = ParticlesThrownBy([&] {
        int32_t column = Map_VisColumn(counter.centerX);
        for (int32_t x = 0; x < counter.width - 34; x += 68) {
            for (int32_t y = 0; y < counter.height - 58; y += 58) {
                float px = (float)(counter.xMin + 32 + x), py = (float)(counter.yMax - 32 - y);
                FX_Smoke(column, px, py, 0.5f);
                FX_DebrisGlass(column, px, py, 1.0f, false, true);
            }
        }
    });
    EXPECT_EQ(broken, expected) << "counter";

    // A breakaway: rows of concrete 64 apart over the next power of two of
    // its size, metal too on its last row, then the explosion.
    broken = ParticlesThrownBy([] { G_ShatterTrigger(3); });
    expected = ParticlesThrownBy([&] {
        int32_t column = Map_VisColumn(breakaway.centerX);
        int32_t w = G_NextPowerOfTwo(breakaway.width - 32, 64), h = G_NextPowerOfTwo(breakaway.height - 32, 64);
        for (int32_t r = 32; r < h; r += 64) {
            float y = (float)((int32_t)breakaway.centerY - h / 2 + r);
            for (int32_t c = 32; c < w; c += 64) {
                float x = (float)((int32_t)breakaway.centerX - w / 2 + c);
                if (r >= h - 63) {
                    FX_DebrisMetal(column, x, y, 1.0f, false, true);
                }
                FX_DebrisConcrete(column, x, y, 1.0f, false, true);
            }
        }
        FX_Explosion(column, breakaway.centerX, breakaway.centerY,
                     G_ClampFloat((float)(breakaway.width + breakaway.height) * 0.5f / 128.0f, 1.0f, 4.0f));
    });
    EXPECT_EQ(broken, expected) << "breakaway";
}

// A box far larger than the view throws debris only where the view can
// see it; before, its first points, far outside the view, took every
// piece, and a larger box froze the game.
TEST_F(FirstTriggerBreakTest, ABreakableLargerThanTheViewThrowsItsDebrisWhereTheViewIs) {
    Load("TRIGGER -10000 2100 10000 100 0 window NULL NONE 0\n"
         "TRIGGER -30000 3000 30000 100 3 envdamage concrete NONE 0\n"
         "TRIGGER -997000 300 1003000 100 0 breakaway concrete NONE 0\n",
         3000.0f, 100.0f);
    cameraX = 3000;
    cameraY = 1000;
    for (int32_t t = 0; t < 2; t++) {
        FX_ClearParticles();
        G_BreakTrigger(t);
        EXPECT_EQ(Map_TriggerBroken(mapTriggers[t]), 1);
        ExpectParticlesNear((float)cameraX, (float)cameraY, G_VIEW_REACH_X + 200.0f, G_VIEW_REACH_Y + 200.0f);
    }
    // The two-million-wide breakaway of the report, activated in a tick of
    // its own: the two walls above spent this tick's pool.
    FX_ClearParticles();
    sysRealClock += 16;
    cameraY = 200;
    G_ActivateTrigger(2, -1, LNK_TRIGGER);
    EXPECT_EQ(mapTriggers[2].state, TRIGGER_STATE_SPENT);
    ExpectParticlesNear((float)cameraX, (float)cameraY, G_VIEW_REACH_X + 200.0f, G_VIEW_REACH_Y + 200.0f);
}

// Any number of breaks in one tick throw their debris from one pool of
// points: each point of a sparking wall launches a spark, and forty
// level-wide walls launched a screenful each.
TEST_F(FirstTriggerBreakTest, ManyBreaksInOneTickShareOnePoolOfPoints) {
    std::string lines;
    for (int32_t k = 0; k < 40; k++) {
        lines += "TRIGGER -30000 3000 30000 100 4 envdamage concrete NONE 0\n";
    }
    Load(lines, 3000.0f, 100.0f);
    ASSERT_EQ(numMapTriggers, 40);
    gameSparkDef = numEntityDefs++;
    G_ClearEntityDef(gameSparkDef);
    entityTemplates[gameSparkDef] = G_DefaultEntity();
    entityTemplates[gameSparkDef].defIndex = gameSparkDef;
    cameraX = 3000;
    cameraY = 1000;
    for (int32_t tick = 0; tick < 2; tick++) {
        sysRealClock += 1000;
        int32_t before = numEntities;
        for (int32_t t = tick * 20; t < tick * 20 + 20; t++) {
            G_BreakTrigger(t);
            EXPECT_EQ(Map_TriggerBroken(mapTriggers[t]), 1);
        }
        int32_t sparks = numEntities - before;
        EXPECT_LE(sparks, BREAK_CELL_BUDGET) << tick;
        EXPECT_GE(sparks, BREAK_CELL_BUDGET / 2) << tick;
    }
}

TEST_F(FirstTriggerBreakTest, AShatterGrowsLouderRowByRowUpToAFiniteRange) {
    EXPECT_FLOAT_EQ(G_ShatterLoudness(0), 1.0f);
    EXPECT_FLOAT_EQ(G_ShatterLoudness(3), 1.5f * 1.5f * 1.5f);
    // A level-high wall: a number, not infinity.
    EXPECT_TRUE(std::isfinite(G_ShatterLoudness(2000000)));
    EXPECT_GT(G_ShatterLoudness(2000000), 1e29f);
}

// What hundreds of walls shattered in one tick throw (their blasts,
// debris and sounds) comes from the tick's one pool of pieces, however
// many there are: before, each wall threw its own blast, and three times
// the walls threw three times the work.
TEST_F(FirstTriggerBreakTest, ManyShattersInOneTickThrowNoMoreThanTheTicksPool) {
    std::string lines;
    for (int32_t k = 0; k < 500; k++) {
        int32_t x = 2600 + (k % 16) * 50, y = 100 + (k / 16 % 8) * 50;
        lines += "TRIGGER " + std::to_string(x) + " " + std::to_string(y + 256) + " " + std::to_string(x + 256) + " " +
                 std::to_string(y) + " 0 breakaway concrete NONE 0\n";
    }
    Load(lines, 3000.0f, 100.0f);
    ASSERT_EQ(numMapTriggers, 500);
    cameraX = 3000;
    cameraY = 200;
    auto thrown = [](int32_t from, int32_t to, int32_t* blasts) {
        auto shatter = [from](int32_t k) {
            EXPECT_EQ(mapTriggers[from + k].state, TRIGGER_STATE_ON);
            G_ShatterTrigger(from + k);
        };
        return EffectsThrownInOneTick(to - from, shatter, blasts);
    };
    int32_t blasts = 0, more = 0;
    int32_t pieces = thrown(0, 120, &blasts);
    int32_t morePieces = thrown(120, 500, &more);
    EXPECT_GT(blasts, 50);
    EXPECT_LT(more, blasts + blasts / 4);
    EXPECT_LT(morePieces, pieces + pieces / 4);
}

}  // namespace
