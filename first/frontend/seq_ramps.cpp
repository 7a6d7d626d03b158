// The first game's moves and turns of a SEQFLAG pair on the sequence
// clock: nothing moves before the picture's start, whatever the rate's
// sign; and only a falling turn with a positive limit runs back to 0 (a
// rising one against a negative limit turns on).
#include "frontend/seq.h"
#include "game/game.h"

PLIXO_GAME_BEGIN

namespace {

// Milliseconds since the start, none before it.
double SinceStart(float startSeconds) {
    double s = (double)gameClocks[CLOCK_REAL] - (double)startSeconds * 1000.0;
    return s > 0.0 ? s : 0.0;
}

}  // namespace

float Seq_FlagMove(float a, float b, float startSeconds) {
    double d = SinceStart(startSeconds);
    if (b != 0.0f) {
        d /= (double)b;
    }
    if (a < 0.0f) {
        d = -d;
    }
    // Stopped at 0 from either side; no offset stays none.
    double r = (double)a - d;
    if ((a < 0.0f && r > 0.0) || (a >= 0.0f && r < 0.0)) {
        return 0.0f;
    }
    return (float)r;
}

float Seq_FlagRotate(float a, float b, float startSeconds) {
    double angle = SinceStart(startSeconds) * 0.001 * (double)a;
    if (a < 0.0f && b > 0.0f) {
        double back = angle + (double)b;
        return (float)(back < 0.0 ? 0.0 : back > (double)b ? (double)b : back);
    }
    if (b == 0.0f) {
        return (float)angle;
    }
    if (b < 0.0f) {
        return (float)(angle < (double)b ? (double)b : angle);
    }
    return (float)(angle > (double)b ? (double)b : angle);
}

PLIXO_GAME_END
