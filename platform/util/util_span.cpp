// The parts of a range along x that the views can show: effects spread
// along a level's widths work only there.
#include <cmath>

#include "platform/util/util.h"

// Cuts ranges down to what is worth working on. G_VisibleSpansX intersects a range along x with
// the reach around one or two cameras and gives up to two separate spans, in increasing x.
// G_StepsWithin then suits evenly spaced items: it finds which indices fall inside such a span, so
// a loop can skip the others.
PLIXO_GAME_BEGIN

int32_t G_VisibleSpansX(const ViewWindows& windows, float from, float to, float margin, float spans[2][2]) {
    // The negated comparisons also reject NaN, which would pass from > to or margin < 0.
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
        // Joining keeps shared ground from being handed out twice: -600..600 and 400..1600 become
        // -600..1600.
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

// Finds the indices i from 0 to count - 1 whose start + i * step lies in from..to. With start 10,
// step 5, count 10 and the range 22..41, the quotients 2.4 and 6.2 give 3 to 6, positions 25 to
// 40. The outputs are written only when it returns true.
bool G_StepsWithin(double start, double step, int64_t count, double from, double to, int64_t* first,
                   int64_t* last) {
    if (count <= 0 || step == 0.0 || !std::isfinite(start) || !std::isfinite(step) || std::isnan(from) ||
        std::isnan(to) || from > to) {
        return false;
    }
    double a = (from - start) / step, b = (to - start) / step;
    // A negative step reverses the order of the two quotients.
    if (a > b) {
        double swap = a;
        a = b;
        b = swap;
    }
    double lo = ceil(a), hi = floor(b);
    lo = lo < 0.0 ? 0.0 : lo;
    // Limiting in doubles comes before the casts, since from and to may be infinite.
    hi = hi > (double)(count - 1) ? (double)(count - 1) : hi;
    if (lo > hi) {
        return false;
    }
    *first = (int64_t)lo;
    *last = (int64_t)hi;
    return true;
}

PLIXO_GAME_END
