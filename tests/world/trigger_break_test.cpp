// Breaks throw their debris over the trigger's box: a box of a usual size
// exactly as its grid says, one of any size only where the views can see
// it, in the time of a screenful.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/support/shatter_count.h"
#include "tests/world/trigger_test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

class TriggerBreakTest : public TriggerWorldTest {
protected:
    void SetUp() override {
        TriggerWorldTest::SetUp();
        AddTestLinedef(-400, 0, 1600, 0, 0, 0);
        SetTestTexture("metal", 64, 64);
    }
};

// A usual box throws the debris of every point of its grid, in its order:
// the same pieces as the effects called at those points one by one.
TEST_F(TriggerBreakTest, ABreakableOfAUsualSizeThrowsTheDebrisOfItsWholeGrid) {
    int32_t window = AddTestTrigger(TRIGGER_WINDOW, 100, 100, 400, 300, 0, 0);
    int32_t wall = AddTestTrigger(TRIGGER_ENVDAMAGE, 600, 132, 728, 164, 5, 0, "metal");
    int32_t screen = AddTestTrigger(TRIGGER_MONITOR, 900, 100, 1100, 250, 0, 0);
    int32_t breakaway = AddTestTrigger(TRIGGER_BREAKAWAY, 1300, 100, 1528, 328, 3, 0, "metal");
    Build();
    LookAt(50000.0f, 0.0f);  // far away: a usual box breaks whole wherever the views are
    const Trigger& w = mapTriggers[window];
    const Trigger& m = mapTriggers[wall];
    const Trigger& s = mapTriggers[screen];
    const Trigger& b = mapTriggers[breakaway];
    ASSERT_GT(w.xMax - w.xMin, 128);
    ASSERT_EQ(b.state, TRIGGER_STATE_ON);

    // A large pane: glass 48 inside its top-left corner, every 32 each way.
    std::string broken = ParticlesThrownBy([&] { G_BreakTrigger(window, false); });
    std::string expected = ParticlesThrownBy([&] {
        for (int32_t i = 0; i * 32 < w.xMax - w.xMin - 64; i++) {
            for (int32_t j = 0; j * 32 < w.yMax - w.yMin - 64; j++) {
                FX_DebrisGlass(w.entity.visColumn, (float)(w.xMin + 48 + i * 32), (float)(w.yMax - 48 - j * 32), 1.3f,
                               false, true);
            }
        }
    });
    EXPECT_EQ(broken, expected) << "window";

    // A combined wall 128 wide runs through concrete, panel, glass and paper.
    broken = ParticlesThrownBy([&] { G_BreakTrigger(wall, false); });
    expected = ParticlesThrownBy([&] {
        int32_t column = m.entity.visColumn;
        float y = (float)(m.yMax - 32);
        for (int32_t k = 0; k < 4; k++) {
            float x = (float)(m.xMin + 32 + 32 * k);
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

    // A monitor: smoke and glass 68 apart across and 58 down, a spark at
    // each point when the spark is defined (it is not here).
    ASSERT_FALSE(G_ValidDef(gameSparkDef));
    broken = ParticlesThrownBy([&] { G_BreakTrigger(screen, false); });
    expected = ParticlesThrownBy([&] {
        for (int32_t y = 0; y < s.yMax - s.yMin - 58; y += 58) {
            for (int32_t x = 0; x < s.xMax - s.xMin - 34; x += 68) {
                float px = (float)(s.xMin + 32 + x), py = (float)(s.yMax - 32 - y);
                FX_Smoke(s.entity.visColumn, px, py, 0.5f);
                FX_DebrisGlass(s.entity.visColumn, px, py, 1.0f, false, true);
            }
        }
    });
    EXPECT_EQ(broken, expected) << "monitor";

    // A breakaway: rows of concrete 64 apart over the next power of two of
    // its size, metal too on its last row, then the explosion.
    broken = ParticlesThrownBy([&] { G_ShatterTrigger(breakaway); });
    expected = ParticlesThrownBy([&] {
        int32_t width = b.xMax - b.xMin, height = b.yMax - b.yMin;
        int32_t pw = G_NextPowerOfTwo(width - 32, 64), ph = G_NextPowerOfTwo(height - 32, 64);
        for (int32_t y = 32; y < ph; y += 64) {
            for (int32_t x = 32; x < pw; x += 64) {
                float px = b.centerX - (float)pw * 0.5f + (float)x, py = b.centerY - (float)ph * 0.5f + (float)y;
                if (y >= ph - 63) {
                    FX_DebrisMetal(b.entity.visColumn, px, py, 1.0f, false, false);
                }
                FX_DebrisConcrete(b.entity.visColumn, px, py, 1.0f, false, false);
            }
        }
        FX_Explosion(b.entity.visColumn, b.centerX, b.centerY,
                     G_ClampFloat((float)(width + height) / 256.0f, 1.0f, 4.0f));
    });
    EXPECT_EQ(broken, expected) << "breakaway";
}

// A box far larger than the view throws debris only where the views can
// see it; before, its first points, far outside the view, took every
// piece, and a larger box froze the game.
TEST_F(TriggerBreakTest, ABreakableLargerThanTheViewThrowsItsDebrisWhereTheViewIs) {
    int32_t window = AddTestTrigger(TRIGGER_WINDOW, -10000, 100, 10000, 2100, 0, 0);
    int32_t wall = AddTestTrigger(TRIGGER_ENVDAMAGE, -30000, 100, 30000, 3000, 3, 0, "metal");
    // Its explosion goes off at its centre, which the view is on.
    int32_t breakaway = AddTestTrigger(TRIGGER_BREAKAWAY, -997000, 100, 1003000, 300, 0, 0, "metal");
    Build();
    LookAt(3000.0f, 200.0f);
    for (int32_t t : {window, wall}) {
        FX_ClearParticles();
        G_BreakTrigger(t, false);
        ExpectParticlesNear((float)cameraX, (float)cameraY, G_VIEW_REACH_X + 200.0f, G_VIEW_REACH_Y + 200.0f);
    }
    // The two-million-wide breakaway of the report, activated.
    FX_ClearParticles();
    G_ActivateTrigger(breakaway, -1, LNK_TRIGGER);
    EXPECT_EQ(mapTriggers[breakaway].state, TRIGGER_STATE_SPENT);
    ExpectParticlesNear((float)cameraX, (float)cameraY, G_VIEW_REACH_X + 200.0f, G_VIEW_REACH_Y + 200.0f);
}

// Any number of breaks in one tick throw their debris from one pool of
// points, what the views show first: each point of a sparking wall
// launches a spark, and forty level-wide walls launched a screenful each.
TEST_F(TriggerBreakTest, ManyBreaksInOneTickShareOnePoolOfPointsWhatTheViewShowsFirst) {
    gameSparkDef = AddTestDefinition("spark", AI_NONE, G_DefaultEntity());
    std::vector<int32_t> huge, far;
    for (int32_t k = 0; k < 40; k++) {
        huge.push_back(AddTestTrigger(TRIGGER_ENVDAMAGE, -30000, 100, 30000, 3000, 4, 0, "metal"));
    }
    // Walls of 320 points far to the left, and a small one in the view.
    for (int32_t k = 0; k < 10; k++) {
        far.push_back(AddTestTrigger(TRIGGER_ENVDAMAGE, -90000 + 1000 * k, 100, -89360 + 1000 * k, 612, 4, 0, "metal"));
    }
    int32_t seen = AddTestTrigger(TRIGGER_ENVDAMAGE, 2900, 100, 3028, 160, 4, 0, "metal");
    Build();
    LookAt(3000.0f, 200.0f);
    auto sparks = [](const std::vector<int32_t>& walls) {
        int32_t before = numEntities;
        for (int32_t t : walls) {
            G_BreakTrigger(t, false);
            EXPECT_EQ(Map_Broken(mapTriggers[t]), 1);
        }
        return numEntities - before;
    };
    int32_t thrown = sparks(huge);
    EXPECT_LE(thrown, BREAK_CELL_BUDGET);
    EXPECT_GE(thrown, BREAK_CELL_BUDGET / 2);

    // The next tick: the far walls first, and still the whole of the one
    // in the view (four points across, one down).
    sysRealClock++;
    thrown = sparks(far);
    EXPECT_GE(thrown, 320);
    EXPECT_LE(thrown, BREAK_CELL_BUDGET / 2);
    EXPECT_EQ(sparks({seen}), 4);
}

// What hundreds of walls shattered in one tick throw (their blasts,
// debris and sounds) comes from the tick's one pool of pieces, however
// many there are: before, each wall threw its own blast, and three times
// the walls threw three times the work.
TEST_F(TriggerBreakTest, ManyShattersInOneTickThrowNoMoreThanTheTicksPool) {
    std::vector<int32_t> walls;
    for (int32_t k = 0; k < 1200; k++) {
        int32_t x = 2600 + (k % 16) * 50, y = 100 + (k / 16 % 8) * 50;
        walls.push_back(AddTestTrigger(TRIGGER_BREAKAWAY, x, y, x + 64, y + 64, 0, 0, "metal"));
    }
    Build();
    LookAt(3000.0f, 200.0f);
    auto thrown = [&walls](int32_t from, int32_t to, int32_t* blasts) {
        auto shatter = [&walls, from](int32_t k) {
            EXPECT_EQ(mapTriggers[walls[from + k]].state, TRIGGER_STATE_ON);
            G_ShatterTrigger(walls[from + k]);
        };
        return EffectsThrownInOneTick(to - from, shatter, blasts);
    };
    int32_t blasts = 0, more = 0;
    int32_t pieces = thrown(0, 300, &blasts);
    int32_t morePieces = thrown(300, 1200, &more);
    EXPECT_GT(blasts, 100);
    EXPECT_LT(more, blasts + blasts / 4);
    EXPECT_LT(morePieces, pieces + pieces / 4);
}

}  // namespace
