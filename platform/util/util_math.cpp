// Clamps, random integers, distances, time ramps and angle helpers.
#include <cmath>
#include <cstdint>

#include "frontend/seq.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/util/util.h"
#include "world/map.h"

// Pins values to usable ranges and derives distances, fades and table indices from them. The
// clamps and G_FloatToInt are the base: colours, fades, the angle index and the map column go
// through them, so a change there reaches all of these. The helpers keep no state of their own,
// but the time tests and Map_VisColumn also depend on seqActive, and G_MoveByAngle reads
// glSinCosTable.
PLIXO_GAME_BEGIN

float G_ClampFloat(float value, float min, float max) {
    // NaN fails both comparisons and so comes out as max.
    if (min > value) {
        return min;
    }
    return value < max ? value : max;
}

int32_t G_ClampInt(int32_t value, int32_t min, int32_t max) {
    if (value < min) {
        return min;
    }
    return value < max ? value : max;
}

int32_t G_SaturateInt(int64_t value) {
    if (value > INT32_MAX) {
        return INT32_MAX;
    }
    return value < INT32_MIN ? INT32_MIN : (int32_t)value;
}

int32_t G_FloatToInt(float value) {
    // Only NaN differs from itself; it would pass both range tests below and reach the cast.
    if (value != value) {
        return 0;
    }
    // 2^31 and -2^31 are exact floats; the cast is defined between them.
    if (value >= 2147483648.0f) {
        return INT32_MAX;
    }
    if (value < -2147483648.0f) {
        return INT32_MIN;
    }
    return (int32_t)value;
}

int32_t G_ClampInt32(int64_t value) {
    return value > INT32_MAX ? INT32_MAX : (value < INT32_MIN ? INT32_MIN : (int32_t)value);
}

// Scales a remainder of 0 to 999 onto 0..n with n included: for n = 9, 999 gives 0.999 * 10 =
// 9.99, cut to 9. There are at most 1000 different results, however large n is.
int32_t G_RandomInt(int32_t n) {
    if (n == 0) {
        return 0;
    }
    // n + 1 taken in floats: a range read from a script may be the largest
    // integer.
    return (int32_t)((float)(OS_Random() % 1000) / 1000.0f * ((float)n + 1.0f));
}

float G_FlipFloat(float value, bool flag) {
    return flag ? -value : value;
}

int32_t G_FlipInt(int32_t value, bool flag) {
    return flag ? -value : value;
}

float G_AbsDiff(float a, float b) {
    return fabsf(a - b);
}

// Stops a move that goes deeper into the span centre - half..centre + half. A point that began
// outside is put on the side it came from: with centre 100 and half 10, a move from 85 to 95 ends
// at 90. One that began inside goes back to where it was. Moves outward, or ending outside, are
// left alone.
bool G_StopAtSpanSide(float before, float* x, float centre, float half) {
    float was = before - centre;
    float now = *x - centre;
    if (fabsf(now) >= half || fabsf(now) >= fabsf(was)) {
        return false;
    }
    *x = fabsf(was) >= half ? centre + (was > 0.0f ? half : -half) : before;
    return true;
}

float G_Distance(float x1, float y1, float x2, float y2) {
    float dx = x2 - x1;
    float dy = y2 - y1;
    return sqrtf(dx * dx + dy * dy);
}

float G_DistanceToSegment(float x, float y, float x1, float y1, float x2, float y2) {
    float dx = x2 - x1;
    float dy = y2 - y1;
    float lengthSquared = dx * dx + dy * dy;
    // A segment of no length would divide by zero below; it gets the same far-off 10000 as a point
    // beyond the ends.
    if (lengthSquared <= 0.0f) {
        return 10000.0f;
    }
    // t is the foot of the perpendicular as a fraction of the segment, 0 at the first end and 1 at
    // the second. Beyond either end the distance to that end is not measured.
    float t = ((x - x1) * dx + (y - y1) * dy) / lengthSquared;
    if (t < 0.0f || t > 1.0f) {
        return 10000.0f;
    }
    return G_Distance(x, y, x1 + t * dx, y1 + t * dy);
}

float G_DistanceToBox(float x, float y, float left, float bottom, float right, float top) {
    bool withinX = left <= x && x <= right;
    bool withinY = bottom <= y && y <= top;
    if (withinX && withinY) {
        return 0.0f;
    }
    float best = G_Distance(x, y, left, bottom);
    best = fminf(best, G_Distance(x, y, right, bottom));
    best = fminf(best, G_Distance(x, y, left, top));
    best = fminf(best, G_Distance(x, y, right, top));
    // A side is nearer than its corners only when the point lies level with it, so its straight
    // distance counts only then.
    if (withinX) {
        best = fminf(best, fminf(fabsf(y - bottom), fabsf(y - top)));
    }
    if (withinY) {
        best = fminf(best, fminf(fabsf(x - left), fabsf(x - right)));
    }
    return best;
}

int32_t G_NextPowerOfTwo(int32_t value, int32_t minimum) {
    if (value < minimum) {
        return minimum;
    }
    // Taking 1 off first keeps an exact power as it is: 8 becomes 7 and returns to 8, while 5
    // becomes 4, fills to 7 and gives 8.
    uint32_t v = (uint32_t)value - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return (int32_t)(v + 1u);
}

void G_SetColor(float* colour, float r, float g, float b) {
    colour[0] = G_ClampFloat(r, 0.0f, 1.0f);
    colour[1] = G_ClampFloat(g, 0.0f, 1.0f);
    colour[2] = G_ClampFloat(b, 0.0f, 1.0f);
}

bool G_TimeUnset(uint32_t t) {
    return t <= (seqActive ? 10u : 500u);
}

bool G_TimeAhead(uint32_t t, uint32_t now) {
    // The signed difference survives the clock's wrap: t = 5 is ahead of now = 0xFFFFFFFB by 10.
    // It holds while the two are less than 2^31 apart.
    return (int32_t)(t - now) > 0;
}

float G_TimeLeft(uint32_t t, uint32_t now) {
    return (float)((int64_t)t - (int64_t)now);
}

// Rises from 0 to 1 over the last length units before t + delay: with t = 1000, delay 500, length
// 200 and now 1400, 100 of 200 remain, giving 0.5. An unset time counts as fully faded in.
float G_TimeFadeIn(uint32_t t, uint32_t now, uint32_t delay, int32_t length) {
    uint32_t end = t + delay;
    if (G_TimeUnset(t) || end <= now) {
        return 1.0f;
    }
    if (length <= 0) {
        return 0.0f;
    }
    return 1.0f - G_ClampFloat((float)(end - now) / (float)length, 0.0f, 1.0f);
}

// Falls from 1 to 0, reaching 0 at delay units before t: with t = 1000, delay 200, length 100 and
// now 750, the result is 0.5.
float G_TimeFadeOut(uint32_t t, uint32_t now, uint32_t delay, int32_t length) {
    uint32_t end = t - delay;
    if (G_TimeUnset(t) || end <= now) {
        return 0.0f;
    }
    if (length <= 0) {
        return 1.0f;
    }
    return G_ClampFloat((float)(end - now) / (float)length, 0.0f, 1.0f);
}

int32_t G_AngleIndex(float angle) {
    // No direction can be told from NaN or infinity; for huge angles the
    // wrap is inexact and may land outside one turn.
    if (!std::isfinite(angle)) {
        return 0;
    }
    // floorf rounds down, so negative angles wrap upward too: -90 becomes 270,
    // hundredth-of-a-degree index 27000.
    float wrapped = angle - floorf(angle / 360.0f) * 360.0f;
    return G_ClampInt(G_FloatToInt(wrapped * 100.0f), 0, GL_SINCOS_ENTRIES - 1);
}

void G_MoveByAngle(Vec2* point, float angle, float forward, float side, bool mirrored) {
    float f = mirrored ? -forward : forward;
    if (angle == 0.0f) {
        point->x += f;
        point->y += side;
        return;
    }
    const float* entry = glSinCosTable[G_AngleIndex(angle)];
    point->x += f * entry[0] + side * entry[2];
    point->y += f * entry[1] + side * entry[3];
}

bool G_IsEntityRef(int32_t index) {
    return index >= 0 || index == -2;
}

// Both signs carry an index, with 0 meaning none (-1): link 3 gives 2, and so does link -3 through
// ~.
int32_t G_TriggerLinkTarget(int32_t link) {
    if (link < 0) {
        return ~link;
    }
    return link == 0 ? -1 : link - 1;
}

void Map_MakeLinedef(Linedef* out, float x1, float y1, float x2, float y2, bool withAngle) {
    // The ends are put in increasing x, or increasing y when vertical, so the slope's divisor is
    // never negative.
    if (x1 > x2 || (x1 == x2 && y1 > y2)) {
        float t = x1;
        x1 = x2;
        x2 = t;
        t = y1;
        y1 = y2;
        y2 = t;
    }
    out->x1 = x1;
    out->y1 = y1;
    out->x2 = x2;
    out->y2 = y2;
    out->vertical = x1 == x2 ? 1 : 0;
    out->slope = out->vertical ? 0.0f : (y2 - y1) / (x2 - x1);
    out->open = 0;
    // Without withAngle, out->angle keeps whatever it held.
    if (withAngle) {
        // The factor is 57, not 180 / pi: stored levels and the collision
        // code are tuned to it.
        out->angle = out->vertical ? 90.0f : atanf(out->slope) * 57.0f;
    }
}

int32_t Map_VisColumn(float x) {
    if (seqActive) {
        return 0;
    }
    float column = (x - mapLeft) / 200.0f;
    // Clamp before converting: a point far outside the map must not
    // overflow the integer.
    column = G_ClampFloat(column, 0.0f, 127.0f);
    return (int32_t)column;
}

PLIXO_GAME_END
