// Gas vents: while a gas trigger is on, smoke puffs fill its box near a
// view, some of them gathering under the ceiling above it.
#include "effects/effects.h"
#include "platform/os/os.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// A box wider than a whole level is sampled no further than a level
// reaches.
const int64_t kMaxSampledWidth = (int64_t)MAP_VIS_COLUMNS * MAP_VIS_COLUMN_WIDTH;

// The height at x of the nearest ceiling at or above `from` in the
// camera's column; false when none spans x.
bool CeilingAt(float x, float from, float* height) {
    bool found = false;
    float best = 0.0f;
    int32_t count = G_ClampInt(mapVisCurrent.numLinedefs, 0, VIS_MAX_LINEDEFS);
    for (int32_t k = 0; k < count; k++) {
        int32_t l = mapVisCurrent.linedefs[k];
        if (l >= numMapLinedefs || l >= MAP_MAX_LINEDEFS) {
            continue;
        }
        const Linedef& line = mapLinedefs[l];
        if (!mapLinedefKinds[l] || line.vertical || line.open || x < line.x1 || x > line.x2) {
            continue;
        }
        float h = Map_LineYAt(line, x);
        if (h >= from && (!found || h - from < best - from)) {
            best = h;
            found = true;
        }
    }
    *height = best;
    return found;
}

// Through the generator table, as the EFFECT dispatch does, so the puffs a
// vent or an odor gives can be counted.
void Puff(float x, float y, float size, int32_t lifetime, bool back) {
    fxGenerators.puff(-1, x, y, size, 1.0f, lifetime, back);
}

}  // namespace

void FX_GasTrigger(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    if (t.timer1 > gameClocks[CLOCK_WORLD] || t.state != TRIGGER_STATE_ON || t.width < 1) {
        return;
    }
    float left = (float)t.xMin + 0.1f, right = (float)t.xMax - 0.1f;
    for (int64_t d = 0; d < t.width && d < kMaxSampledWidth; d += 48) {
        float x = G_ClampFloat((float)((int64_t)t.xMin + d + (OS_Random() & 32)), left, right);
        float ceiling;
        if (G_InViewX(x, 400) && CeilingAt(x, (float)t.yMin, &ceiling) && ceiling > (float)t.yMin &&
            ceiling <= (float)t.yMax && G_InViewY(ceiling, 300)) {
            Puff(x, ceiling - 16.0f, 2.0f, -800, false);
        }
        x = (float)((int64_t)t.xMin + FX_Random(t.width));
        if (!G_InViewX(x, 400)) {
            continue;
        }
        float y = (float)((int64_t)t.yMin + FX_Random(t.height));
        if (G_InViewY(y, 300)) {
            Puff(x, y, 4.0f, -1300, (OS_Random() & 1) != 0);
        }
    }
}

PLIXO_GAME_END
