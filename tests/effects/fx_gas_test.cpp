// Gas and odor areas: the puffs a gas trigger gives off in its box and
// under its ceiling, how densely an odor trigger samples its width, and
// what keeps either quiet.
#include <array>
#include <vector>

#include "effects/effects.h"
#include "game/game.h"
#include "render/render.h"
#include "tests/effects/fx_test_support.h"
#include "world/map.h"

namespace {

class GasTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // AddLine appends to this list, so lines left from before would act as extra ceilings.
        mapVisCurrent = {};
    }

    // A line of the camera's column; kind 1 is a ceiling.
    static int32_t AddLine(float x1, float y1, float x2, float y2, uint8_t kind) {
        int32_t l = numMapLinedefs++;
        Linedef& line = mapLinedefs[l];
        line = {};
        line.x1 = x1;
        line.y1 = y1;
        line.x2 = x2;
        line.y2 = y2;
        line.vertical = x1 == x2;
        // A vertical line has no run to divide by, so its slope is set to 0.
        line.slope = line.vertical ? 0.0f : (y2 - y1) / (x2 - x1);
        mapLinedefKinds[l] = kind;
        // A line must be in the visible list as well as in the map, because the ceilings are
        // looked for in the camera's column.
        mapVisCurrent.linedefs[mapVisCurrent.numLinedefs++] = (uint16_t)l;
        return l;
    }

    // Live particles of a puff size: 2 under the ceiling, 4 in the box.
    static int32_t PuffsOfSize(float size) {
        int32_t n = 0;
        for (const Spawned& s : Spawns()) {
            // Sizes are compared exactly, which works because 2 and 4 have exact float values.
            n += s.p.kind == FX_TEX_SMOKE1 && s.p.baseSize == size ? 1 : 0;
        }
        return n;
    }

    int32_t AddArea(int32_t type, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax) {
        int32_t t = AddBox(type, xMin, yMin, xMax, yMax);
        // An area that is not on gives off nothing, so tests that want silence change the state
        // afterwards.
        mapTriggers[t].state = TRIGGER_STATE_ON;
        return t;
    }
};

TEST_F(GasTest, AGasTrigger100WideGivesThreePuffsUnderItsCeilingAndThreeInItsBox) {
    int32_t gas = AddArea(TRIGGER_GAS, -50, -50, 50, 50);
    AddLine(-200.0f, 40.0f, 200.0f, 40.0f, 1);
    FX_GasTrigger(gas);
    EXPECT_EQ(PuffsOfSize(2.0f), 3);
    EXPECT_EQ(PuffsOfSize(4.0f), 3);
    // Ceiling puffs gather 16 units under it, in the box's width.
    for (const Spawned& s : Spawns()) {
        if (s.p.baseSize == 2.0f) {
            EXPECT_EQ(s.p.y, 24.0f);
            EXPECT_GT(s.p.x, -50.0f);
            EXPECT_LT(s.p.x, 50.0f);
        } else {
            // Box puffs may start anywhere in the height, the bottom included and the top not.
            EXPECT_GE(s.p.y, -50.0f);
            EXPECT_LT(s.p.y, 50.0f);
        }
    }
}

TEST_F(GasTest, OnlyTheNearestCeilingInsideTheBoxGathersPuffs) {
    struct Case {
        const char* name;
        std::vector<std::array<float, 5>> lines;  // x1 y1 x2 y2 kind
        int32_t under;
        float y;
    };
    // With ceilings at 45 and 30 the lower one wins, and its puffs lie at 30 - 16 = 14. The higher
    // line comes first in the list, so taking the first match would give 29 and fail. Where no
    // puffs are expected, y is not used.
    const Case cases[] = {
        {"above the box", {{-200, 80, 200, 80, 1}}, 0, 0.0f},
        {"a floor", {{-200, 40, 200, 40, 0}}, 0, 0.0f},
        {"vertical", {{0, -100, 0, 100, 1}}, 0, 0.0f},
        {"the nearer of two", {{-200, 45, 200, 45, 1}, {-200, 30, 200, 30, 1}}, 3, 14.0f},
        {"below the box's bottom", {{-200, -60, 200, -60, 1}}, 0, 0.0f},
    };
    for (const Case& c : cases) {
        FX_ClearParticles();
        // Lines and triggers of the case before must go, or an old ceiling could gather this
        // case's puffs.
        mapVisCurrent = {};
        numMapLinedefs = 0;
        numMapTriggers = 0;
        for (const auto& l : c.lines) {
            AddLine(l[0], l[1], l[2], l[3], (uint8_t)l[4]);
        }
        int32_t gas = AddArea(TRIGGER_GAS, -50, -50, 50, 50);
        FX_GasTrigger(gas);
        EXPECT_EQ(PuffsOfSize(2.0f), c.under) << c.name;
        // Puffs in the box do not depend on a ceiling, so their number stays at three.
        EXPECT_EQ(PuffsOfSize(4.0f), 3) << c.name;
        for (const Spawned& s : Spawns()) {
            if (s.p.baseSize == 2.0f) {
                EXPECT_EQ(s.p.y, c.y) << c.name;
            }
        }
    }
    // A line that is open (a door standing open) is no ceiling.
    FX_ClearParticles();
    // The last case's gas is still in place, and its own line lies below the box. If this line
    // were not open, it would gather three puffs at 24.
    mapLinedefs[AddLine(-200.0f, 40.0f, 200.0f, 40.0f, 1)].open = 1;
    FX_GasTrigger(numMapTriggers - 1);
    EXPECT_EQ(PuffsOfSize(2.0f), 0);
}

TEST_F(GasTest, GasIsQuietWhenOffSwitchingOrFarAway) {
    // The ceiling reaches past the far box too, so silence there comes from the distance and not
    // from a lack of ceiling.
    AddLine(-2000.0f, 40.0f, 2000.0f, 40.0f, 1);
    struct Case {
        const char* name;
        int32_t state;
        uint32_t switchAhead;
        int32_t xMin, xMax;
    };
    const Case cases[] = {
        {"off", TRIGGER_STATE_OFF, 0, -50, 50},
        {"switching on", TRIGGER_STATE_ON, 100, -50, 50},
        {"no width", TRIGGER_STATE_ON, 0, 50, 50},
        {"far from the camera", TRIGGER_STATE_ON, 0, 1000, 1100},
    };
    for (const Case& c : cases) {
        FX_ClearParticles();
        int32_t gas = AddArea(TRIGGER_GAS, c.xMin, -50, c.xMax, 50);
        mapTriggers[gas].state = c.state;
        // A timer ahead of the world clock means the switch is still running; with 0 added it has
        // just finished.
        mapTriggers[gas].timer1 = gameClocks[CLOCK_WORLD] + c.switchAhead;
        FX_GasTrigger(gas);
        EXPECT_TRUE(Spawns().empty()) << c.name;
    }
    // In split screen the second camera counts too.
    glViewIndex = 2;
    // The second camera stands in the middle of the box from 1000 to 1100, the same place that was
    // silent with one view.
    cameraX2 = 1050;
    FX_ClearParticles();
    FX_GasTrigger(AddArea(TRIGGER_GAS, 1000, -50, 1100, 50));
    EXPECT_EQ(PuffsOfSize(4.0f), 3);
    // Indices outside the table must simply return; nothing is checked after them.
    FX_GasTrigger(-1);
    FX_GasTrigger(numMapTriggers + 10);
}

TEST_F(GasTest, AnOdorSamplesItsWidthByItsDensity) {
    struct Case {
        int32_t density;
        int32_t samples;  // over 480 units
    };
    // The step is 448 - 4 * density, and the samples are 480 / step rounded up: 100 gives 48 and
    // so 10, 0 gives 448 and so 2. At 112 the step would be 0 and the walk along the width would
    // not advance, hence the limit of 111. The extreme values check that the multiplication does
    // not overflow.
    const Case cases[] = {
        {100, 10},        // every 48 units
        {0, 2},           // every 448 units
        {111, 120},       // every 4 units
        {112, 120},       // held at 111: the step stays positive
        {INT32_MAX, 120},
        {-1000, 1},
        {INT32_MIN, 1},
    };
    for (const Case& c : cases) {
        DrawRecorder::Clear();
        GeneratorRecorder::Clear();
        numMapTriggers = 0;
        int32_t odor = AddArea(TRIGGER_ODOR, -240, -50, 240, 50);
        mapTriggers[odor].extra = c.density;
        FX_OdorTrigger(odor, ODOR_SMOKE);
        // Runs of the generator are counted, one per sample, whatever number of particles each
        // makes.
        EXPECT_EQ(CountRuns("FX_Puff"), c.samples) << c.density;
    }
}

TEST_F(GasTest, ARainOdorDripsFromItsEdgeAndQuietOdorsGiveNothing) {
    int32_t odor = AddArea(TRIGGER_ODOR, -240, -50, 240, 50);
    mapTriggers[odor].extra = 100;
    FX_OdorTrigger(odor, ODOR_RAIN);
    // Rain spawns its drops without going through FX_Puff, so they are counted as particles
    // instead.
    EXPECT_EQ(CountRuns("FX_Puff"), 0);
    std::vector<Spawned> drops = Spawns();
    // Density 100 gives ten samples over 480 units, with three drops at each.
    ASSERT_EQ(drops.size(), 30u);
    for (const Spawned& d : drops) {
        EXPECT_EQ(d.p.kind, FX_TEX_LIQUID3);
        // The drops start 4 units below the bottom of the box at -50.
        EXPECT_EQ(d.p.y, -54.0f);
    }

    struct Case {
        const char* name;
        int32_t state;
        uint32_t switchAhead;
        int32_t yMax;
    };
    const Case cases[] = {
        {"off", TRIGGER_STATE_OFF, 0, 50},
        {"fading after a switch", TRIGGER_STATE_ON, 200, 50},
        {"no height", TRIGGER_STATE_ON, 0, -50},
    };
    for (const Case& c : cases) {
        DrawRecorder::Clear();
        GeneratorRecorder::Clear();
        FX_ClearParticles();
        numMapTriggers = 0;
        odor = AddArea(TRIGGER_ODOR, -240, -50, 240, c.yMax);
        mapTriggers[odor].state = c.state;
        // An odor's switch is timed by its entity's fade timer, where the gas test sets timer1.
        mapTriggers[odor].entity.timers[TIMER_TOGGLE_FADE] = gameClocks[CLOCK_WORLD] + c.switchAhead;
        // At this density an active odor would run FX_Puff ten times, so a count of 0 shows that
        // the case itself keeps it quiet.
        mapTriggers[odor].extra = 100;
        FX_OdorTrigger(odor, ODOR_SMOKE);
        EXPECT_EQ(CountRuns("FX_Puff"), 0) << c.name;
    }
}

}  // namespace
