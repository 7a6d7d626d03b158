// Odor areas: while an odor trigger is on, the particle of its odor kind
// rises at random points of its box near a view, as densely as its last
// number asks; a RAIN odor drips from the box's lower edge instead.
#include "effects/effects.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// Densities of 112 and more would sample every 0 units or fewer and never
// get across the box.
const int32_t kMaxOdorDensity = 111;

// A box wider than a whole level is sampled no further than a level
// reaches.
const int64_t kMaxSampledWidth = (int64_t)MAP_VIS_COLUMNS * MAP_VIS_COLUMN_WIDTH;

// Units of the box's width between two samples.
int32_t OdorStep(int32_t density) {
    int32_t n = density < kMaxOdorDensity ? density : kMaxOdorDensity;
    return G_SaturateInt((112 - (int64_t)n) * 4);
}

}  // namespace

void FX_OdorTrigger(int32_t trigger, int32_t odorKind) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    if (t.entity.timers[TIMER_TOGGLE_FADE] > gameClocks[CLOCK_WORLD] || t.state != TRIGGER_STATE_ON) {
        return;
    }
    if (odorKind == ODOR_RAIN) {
        FX_EdgeDrips(trigger);
        return;
    }
    if (t.width < 1 || t.height < 1) {
        return;
    }
    int32_t step = OdorStep(Map_OdorDensity(t));
    for (int64_t d = 0; d < t.width && d < kMaxSampledWidth; d += step) {
        float x = (float)((int64_t)t.xMin + FX_Random(t.width));
        if (!G_InViewX(x, 500)) {
            continue;
        }
        float y = (float)((int64_t)t.yMin + FX_Random(t.height));
        if (G_InViewY(y, 400)) {
            FX_OdorParticle(x, y, odorKind);
        }
    }
}

PLIXO_GAME_END
