// The parts of a range along x that the views can show: effects spread
// along a level's widths work only there.
#include <cmath>

#include "platform/util/util.h"

PLIXO_GAME_BEGIN

int32_t G_VisibleSpansX(const ViewWindows& windows, float from, float to, float margin, float spans[2][2]) {
    if (!(from <= to) || !std::isfinite(from) || !std::isfinite(to) || !(margin >= 0.0f)) {
        return 0;
    }
    float reach = (windows.everywhere ? G_SEQUENCE_REACH_X : G_VIEW_REACH_X) + margin;
    int32_t count = windows.everywhere ? 1 : (windows.count < 1 ? 1 : (windows.count > 2 ? 2 : windows.count));
    float windowSpans[2][2];
    for (int32_t k = 0; k < count; k++) {
        windowSpans[k][0] = windows.cameras[k][0] - reach;
        windowSpans[k][1] = windows.cameras[k][0] + reach;
    }
    if (count == 2) {
        // In increasing x, joined when they overlap.
        if (windowSpans[1][0] < windowSpans[0][0]) {
            for (int32_t e = 0; e < 2; e++) {
                float swap = windowSpans[0][e];
                windowSpans[0][e] = windowSpans[1][e];
                windowSpans[1][e] = swap;
            }
        }
        if (windowSpans[1][0] <= windowSpans[0][1]) {
            windowSpans[0][1] = fmaxf(windowSpans[0][1], windowSpans[1][1]);
            count = 1;
        }
    }
    int32_t found = 0;
    for (int32_t k = 0; k < count; k++) {
        float left = fmaxf(from, windowSpans[k][0]);
        float right = fminf(to, windowSpans[k][1]);
        if (left <= right) {
            spans[found][0] = left;
            spans[found][1] = right;
            found++;
        }
    }
    return found;
}

PLIXO_GAME_END
