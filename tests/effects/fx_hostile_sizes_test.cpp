// Effects spread along a level's widths, or sized by a level or a script,
// with sizes far beyond any real level: the work of one call stays that of
// what the views can show, the result in view stays what it is for a
// normal size, and no arithmetic overflows.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/os/os.h"
#include "render/render.h"
#include "tests/effects/fx_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// Random numbers drawn: the measure of a call's work that does not depend
// on the machine.
int64_t draws = 0;
uint32_t drawState = 1;

int CountedRandom() {
    draws++;
    drawState = drawState * 214013u + 2531011u;
    return (int)((drawState >> 16) & 0x7fff);
}

int64_t DrawsOf(const std::function<void()>& call) {
    FX_ClearParticles();
    numFxExplosions = 0;
    OS_SetRandomHook(CountedRandom);
    draws = 0;
    call();
    OS_SetRandomHook(nullptr);
    return draws;
}

class HostileSizeTest : public EffectsTest {
protected:
    // Every particle lies within a view window's reach (plus the margin an
    // effect may carry into view) of camera 1 at the origin.
    static void ExpectAllNearTheView(float margin) {
        for (const Spawned& s : Spawns()) {
            EXPECT_LE(std::fabs(s.p.x), G_VIEW_REACH_X + margin) << s.p.x;
        }
    }
};

TEST_F(HostileSizeTest, DripsAndRainSplashesWorkOnlyAlongWhatCanBeSeen) {
    struct Case {
        const char* name;
        std::function<void(int32_t halfWidth)> place;
        std::function<void()> run;
    };
    int32_t trigger = -1, line = -1;
    const Case cases[] = {
        {"drips along a rain trigger's edge",
         [&](int32_t half) {
             numMapTriggers = 0;
             trigger = AddBox(TRIGGER_RAIN, -half, 100, half, 200);
         },
         [&] { FX_EdgeDrips(trigger); }},
        {"splashes along a floor line",
         [&](int32_t half) {
             numMapLinedefs = 0;
             mapVisBlocks[0].numLinedefs = 0;
             line = AddFloorLine((float)-half, 0.0f, (float)half, 0.0f, -1);
         },
         [&] { FX_RainOnLinedef(0, line); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wider than any view, then a hundred times wider still: the same
        // work, and every drop where it can be seen.
        c.place(20000);
        int64_t wide = DrawsOf(c.run);
        c.place(2000000);
        int64_t hostile = DrawsOf(c.run);
        EXPECT_GT(wide, 0);
        EXPECT_LE(hostile, wide + 8);
        ExpectAllNearTheView(64.0f);
        EXPECT_GT((int32_t)Spawns().size(), 30);
    }
    // A trigger wholly in view drops one per 16 units, as ever, all along
    // its edge.
    numMapTriggers = 0;
    trigger = AddBox(TRIGGER_RAIN, -100, 100, 100, 200);
    FX_ClearParticles();
    FX_EdgeDrips(trigger);
    ASSERT_EQ(Spawns().size(), 13u);
    for (const Spawned& s : Spawns()) {
        EXPECT_GE(s.p.x, -100.0f);
        EXPECT_LT(s.p.x, 100.0f);
    }
}

TEST_F(HostileSizeTest, ABreakawayBreaksOnlyWhereItCanBeSeen) {
    auto place = [](int32_t half) {
        numMapTriggers = 0;
        int32_t t = AddBox(TRIGGER_BREAKAWAY, -half, 0, half, 64);
        mapTriggers[t].extra = 1;
        return t;
    };
    int32_t t = place(20000);
    int64_t wide = DrawsOf([&] { FX_BreakTrigger(t, false, false); });
    t = place(2000000);
    int64_t hostile = DrawsOf([&] { FX_BreakTrigger(t, false, false); });
    EXPECT_LE(hostile, wide + wide / 10);
    // The explosions stand at the spots in and near the view, 64 apart.
    std::vector<Explosion> blasts = Explosions();
    ASSERT_FALSE(blasts.empty());
    for (const Explosion& e : blasts) {
        EXPECT_LE(std::fabs(e.x), G_VIEW_REACH_X + 1024.0f + 64.0f) << e.x;
    }
    // A breakaway of 256 breaks at its four spots, as ever.
    t = place(128);
    numFxExplosions = 0;
    FX_BreakTrigger(t, false, false);
    std::vector<float> spots;
    for (const Explosion& e : Explosions()) {
        if (std::fabs(e.size - 0.8f) < 1e-4f) {
            spots.push_back(e.x);
        }
    }
    EXPECT_THAT(spots, ::testing::UnorderedElementsAre(-96.0f, -32.0f, 32.0f, 96.0f));
}

TEST_F(HostileSizeTest, HugeSmokeAndPulseSizesNeitherStallNorOverflow) {
    // Under water a cloud's bubbles all rise from one spot: beyond what the
    // particle layers hold, a bigger cloud costs nothing more.
    int32_t pool = AddWater(-1000, -1000, 1000, 1000);
    (void)pool;
    int64_t big = DrawsOf([] { FX_Smoke(0, 0.0f, 0.0f, 1000.0f); });
    int64_t hostile = DrawsOf([] { FX_Smoke(0, 0.0f, 0.0f, 100000.0f); });
    EXPECT_EQ(hostile, big);
    // Above water, a size whose spread doubled no longer fits an integer.
    numMapTriggers = 0;
    mapVisBlocks[0].numLiquids = 0;
    FX_ClearParticles();
    FX_Smoke(0, 0.0f, 0.0f, 3.0e7f);
    EXPECT_EQ(Spawns().size(), 12u);
    // A pulse whose period in milliseconds is past the integer range.
    int32_t def = AddEffectDefinition("pulsing", 16, 16);
    entityDefs[def].powerupSize = 100000000;
    Entity e = entityTemplates[def];
    e.timers[TIMER_FIRST] = gameClocks[CLOCK_WORLD] - 1000;
    numFxFlashes = 0;
    FX_EntityPulse(e);
    EXPECT_EQ(numFxFlashes, 1);
}

}  // namespace
