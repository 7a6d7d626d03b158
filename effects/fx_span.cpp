// Emitters along a range: the parts the views can show and how many
// emitters each takes, so that work spread along a level's widths stays
// bounded by the screen, not by the level.
#include <cmath>

#include "effects/effects.h"

PLIXO_GAME_BEGIN

int32_t FX_VisibleEmitters(const ViewWindows& windows, float from, int32_t length, int32_t spacing, bool roundUp,
                           float margin, FxEmitterSpan parts[2]) {
    if (length <= 0 || spacing <= 0 || !std::isfinite(from)) {
        return 0;
    }
    float to = from + (float)length;
    float spans[2][2];
    int32_t count = G_VisibleSpansX(windows, from, to, margin, spans);
    int32_t found = 0;
    for (int32_t k = 0; k < count; k++) {
        // Whole units from the range's own start, so a range in view is
        // spread exactly as a whole.
        float start = from + floorf(spans[k][0] - from);
        float end = from + ceilf(spans[k][1] - from);
        int32_t part = G_FloatToInt(fminf(end, to) - start);
        if (part <= 0) {
            continue;
        }
        parts[found].from = start;
        parts[found].length = part;
        parts[found].count = roundUp ? (part - 1) / spacing + 1 : part / spacing;
        found++;
    }
    return found;
}

PLIXO_GAME_END
