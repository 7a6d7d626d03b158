// The sequel's delayed fade of a picture: a negative hold waits that long
// before the ramp starts.
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

float Seq_FlagFadeDelayed(int32_t index, float a, float b, int32_t slot) {
    if (a == 0.0f) {
        return 0.0f;
    }
    bool pulse = b == 0.0f;
    double delay = 0.0;
    if (b < 0.0f) {
        b = -b;
        delay = (double)G_FloatToInt(b * 1000.0f);
    }
    float result = Seq_FlagFadeHold(index, a, b, slot, (double)gameClocks[CLOCK_REAL] >= delay);
    if (a < 0.0f && pulse) {
        result = 1.0f - result;
    }
    return result;
}

PLIXO_GAME_END
