// The flag ramps that turn a SEQFLAG pair into a zoom factor, a
// magnification or a level as the sequence clock runs, and the blinking of
// pictures, with the blink's start at a level start. Fades, zooms and
// blinks step their state once per call. Moves and turns follow each
// game's own rule (frontend/sequel/, first/frontend/seq_ramps.cpp).
#include <cmath>

#include "frontend/seq.h"
#include "game/game.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

double Now() {
    return (double)gameClocks[CLOCK_REAL];
}

// lo when the value is below it, else the smaller of the value and hi.
double Kept(double value, double lo, double hi) {
    if (value < lo) {
        return lo;
    }
    return value < hi ? value : hi;
}

PictureState& State(int32_t index) {
    if (index >= 0 && index < SEQ_MAX_PICTURES) {
        return seqPictureStates[index];
    }
    return seqViewState;
}

// The level and time fields of a fade slot.
void FadeFields(PictureState& state, int32_t slot, float** level, float** time) {
    switch (slot) {
        case SEQ_FLAG_DIM:
            *level = &state.dimLevel;
            *time = &state.dimTime;
            break;
        case SEQ_FLAG_GLARE:
            *level = &state.glareLevel;
            *time = &state.glareTime;
            break;
        default:
            *level = &state.fadeLevel;
            *time = &state.fadeTime;
            break;
    }
}

// The falling side shared by both fades: hold 1 until the time, then fall.
void StepFalling(float* level, float time, float step) {
    if (Now() > (double)time) {
        *level += step;
    } else {
        *level = 1.0f;
    }
}

}  // namespace

float Seq_FlagZoom(int32_t index, float a, float b, float scale) {
    PictureState& state = State(index);
    float z = state.zoom;
    state.zoom = z + a * 0.0001f * (float)sysFrameMs;
    if (b > 0.0f) {
        return (float)Kept(z, 0.0, b);
    }
    return (float)Kept(z, -b, scale);
}

float Seq_FlagMagnify(float a, float b, float delaySeconds) {
    double elapsed = Now() - (double)delaySeconds * 1000.0;
    double m = elapsed > 0.0 ? elapsed : 0.0;
    double limit = b != 0.0f ? (double)b : 4.0;
    if (a < 0.0f) {
        return (float)Kept(limit - m * 0.0001 * -(double)a, 1.0, limit);
    }
    if (limit >= 1.0) {
        return (float)Kept(1.0 + (double)a * 0.0001 * m, 1.0 / limit, limit);
    }
    return (float)Kept(1.0 - (double)a * 0.0001 * m, limit, 1.0);
}

float Seq_FlagFade(int32_t index, float a, float b, int32_t slot) {
    if (a == 0.0f) {
        return slot == SEQ_FLAG_FADE ? 0.0f : 1.0f;
    }
    float* level;
    float* time;
    FadeFields(State(index), slot, &level, &time);
    float result;
    if (b > 0.0f) {
        float before = *level;
        float step = a * 0.0001f * (float)sysFrameMs;
        if (a > 0.0f) {
            if (*level < 1.0f || *time > 1.0f) {
                *level += step;
            } else {
                // Peaked: the time marks it.
                *time = (float)(Now() + (double)b * 1000.0);
                *level = 1.0f;
            }
        } else {
            StepFalling(level, *time, step);
        }
        result = before > 0.0f ? before : 0.0f;
    } else {
        double pulse = sin(fabs((double)a) * 0.001 * Now()) * (1.0 - (double)b);
        result = pulse > 0.0 ? (float)pulse : 0.0f;
    }
    if (a < 0.0f && b <= 0.0f) {
        result = 1.0f - result;
    }
    return result;
}

float Seq_FlagFadeHold(int32_t index, float a, float b, int32_t slot, bool step) {
    float* level;
    float* time;
    FadeFields(State(index), slot, &level, &time);
    float before = *level;
    if (step) {
        float amount = a * 0.0001f * (float)sysFrameMs;
        if (a > 0.0f) {
            if (*time > 1.0f && Now() > (double)*time) {
                *level -= amount;
            } else if (*level < 1.0f || *time > 1.0f) {
                *level += amount;
            } else {
                *time = (float)(Now() + (double)b * 1000.0);
                *level = 1.0f;
            }
        } else {
            StepFalling(level, *time, amount);
        }
    }
    return before > 0.0f ? before : 0.0f;
}

bool Seq_FlagBlink(int32_t picture, float a, float b, float randomA, float randomB) {
    PictureState& state = State(picture);
    float& next = Seq_BlinkNext(state);
    float& shownUntil = Seq_BlinkShownUntil(state);
    double now = Now();
    bool visible = now < (double)shownUntil;
    if (a < 0.0f) {
        visible = !visible;
    }
    if (now > (double)next) {
        int32_t rangeA = G_FloatToInt(randomA * 1000.0f);
        int32_t rangeB = G_FloatToInt(randomB * 1000.0f);
        int32_t extraA = rangeA > 0 ? (OS_Random() & rangeA) : 0;
        int32_t extraB = rangeB > 0 ? (OS_Random() & rangeB) : 0;
        shownUntil = (float)(now + (double)b * 1000.0 + extraB);
        // An inverted blink (a below 0) shows for |a| seconds and hides for
        // b: its period is counted by the size of a. Counted as written, the
        // period would end before the shown phase does, a new one would
        // start every frame and the picture would never blink.
        next = (float)((double)shownUntil + fabs((double)a) * 1000.0 + extraA);
    }
    return visible;
}


void Seq_StartPictureTimers() {
    Seq_WakeActors();
    float now = (float)gameClocks[CLOCK_REAL];
    int32_t count = G_ClampInt(numMapLayers, 0, SEQ_MAX_PICTURES);
    for (int32_t p = 0; p < count; p++) {
        const SequenceFlag* flags = seqPictureFlags[p];
        if (flags[SEQ_FLAG_BLIT].a == 0.0f) {
            continue;
        }
        PictureState& state = seqPictureStates[p];
        Seq_BlinkShownUntil(state) = now;
        float constant = flags[SEQ_FLAG_BLITCONSTANT].a;
        Seq_BlinkNext(state) = constant > 0.0f ? now + constant * 1000.0f
                                               : now + (flags[SEQ_FLAG_BLIT].a + flags[SEQ_FLAG_BLITRANDOMIZE].a) * 1000.0f;
    }
}

void Seq_PrimeFlagState(int32_t slot, int32_t index, float a, float b) {
    bool picture = index >= 0;
    PictureState& state = picture ? seqPictureStates[index] : seqViewState;
    float t = b * 1000.0f;
    switch (slot) {
        case SEQ_FLAG_ZOOM:
            if (a < 0.0f) {
                state.zoom = 1.0f;
            }
            break;
        case SEQ_FLAG_DIM:
            if (a < 0.0f || (!picture && b <= 0.0f)) {
                state.dimLevel = 1.0f;
                state.dimTime = t;
            }
            break;
        case SEQ_FLAG_GLARE:
            if (a < 0.0f) {
                state.glareLevel = 1.0f;
                state.glareTime = t;
            }
            break;
        case SEQ_FLAG_FADE:  // SCISSORSIZE of the view
            if (picture && a < 0.0f) {
                state.fadeLevel = 1.0f;
                state.fadeTime = t;
            }
            break;
        default:
            break;
    }
}

PLIXO_GAME_END
