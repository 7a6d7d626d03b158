// The sequel's moves and turns of a SEQFLAG pair on the sequence clock: a
// move's rate divides the time before it is held at 0, and a turn against
// its limit's sign runs back to 0 and stops there.
#include "frontend/seq.h"
#include "game/game.h"

PLIXO_GAME_BEGIN

float Seq_FlagMove(float a, float b, float delaySeconds) {
    double t = (double)gameClocks[CLOCK_REAL] - (double)delaySeconds * 1000.0;
    if (b != 0.0f) {
        t /= (double)b;
    }
    double m = t > 0.0 ? t : 0.0;
    if (a < 0.0f) {
        double value = (double)a + m;
        return value > 0.0 ? 0.0f : (float)value;
    }
    double value = (double)a - m;
    return value < 0.0 ? 0.0f : (float)value;
}

float Seq_FlagRotate(float a, float b, float delaySeconds) {
    double elapsed = (double)gameClocks[CLOCK_REAL] - (double)delaySeconds * 1000.0;
    double t = (elapsed > 0.0 ? elapsed : 0.0) * 0.001 * (double)a;
    if ((a < 0.0f && b > 0.0f) || (a > 0.0f && b < 0.0f)) {
        // From b back to 0, and no further.
        double angle = (double)b + t;
        double lo = b > 0.0f ? 0.0 : (double)b;
        double hi = b > 0.0f ? (double)b : 0.0;
        return (float)(angle < lo ? lo : angle < hi ? angle : hi);
    }
    if (b == 0.0f) {
        return (float)t;
    }
    return (float)(b > 0.0f ? (t < b ? t : b) : (t > b ? t : b));
}

PLIXO_GAME_END
