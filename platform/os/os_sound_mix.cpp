// The mixer: every playing channel resampled (4-point cubic interpolation)
// to the output rate, scaled by its volume, its groups and its pan, and
// summed, and the sum limited below full scale.
// It runs in the audio callback with the engine's lock held, so it touches
// only fixed buffers: no allocation, no files, no waiting.
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/os/os_sound_internal.h"

PLIXO_GAME_BEGIN

namespace {

const int32_t kBlockFrames = 1024;
float mixBuffer[kBlockFrames * 2];

const float kFractionScale = 1.0f / 4294967296.0f;

// The last moments of channels that stopped or paused, fading out, played
// on after them so that cutting a sound off does not click.
struct OSTail {
    int32_t remaining;  // frames still to play
    int32_t read;       // the next of them
    float frames[OS_SOUND_FADE_FRAMES * 2];
};
OSTail tails[OS_SOUND_MAX_CHANNELS];

// The limiter on the sum: no frame goes beyond kLimit. Its gain falls
// ahead of a peak over at most kAttackFrames (looking ahead within the
// block) and comes back from silence to 1 over kReleaseFrames.
const float kLimit = 30000.0f;
const float kAttackFrames = 32.0f;
const float kReleaseFrames = 22050.0f;
float limiterGain = 1.0f;
float limiterNeed[kBlockFrames];

// Moves a 32.32 position on by step, wrapping at the loop's end. False when
// a sound that does not loop ran out.
inline bool Advance(const OSSound* sound, uint64_t* position, uint64_t step) {
    uint32_t before = (uint32_t)(*position >> 32);
    uint64_t next = *position + step;
    uint64_t index = next >> 32;
    uint32_t boundary = OSSound_Boundary(sound, before);
    if (index < boundary) {
        *position = next;
        return true;
    }
    if (!sound->loop) {
        return false;
    }
    uint64_t length = sound->loopEnd - sound->loopStart;
    uint64_t over = (index - boundary) % length;
    *position = ((sound->loopStart + over) << 32) | (next & 0xffffffffu);
    return true;
}

// Catmull-Rom through four neighbouring frames, between b and c: images
// of the source rate stay far lower than with a straight line, and the
// passband stays flat.
inline float Cubic(float a, float b, float c, float d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

// The four frames around index in play order: the one before, index, and
// the two after, which wrap at the loop's end and stay on the last frame
// at the end of a sound that does not loop.
inline void Neighbours(const OSSound* sound, uint32_t index, uint32_t* at) {
    at[0] = index > 0 ? index - 1 : index;
    at[1] = index;
    if (index + 2 < OSSound_Boundary(sound, index)) {
        at[2] = index + 1;
        at[3] = index + 2;
        return;
    }
    at[2] = OSSound_NextFrame(sound, index);
    if (at[2] >= sound->frames) {
        at[2] = index;
    }
    at[3] = OSSound_NextFrame(sound, at[2]);
    if (at[3] >= sound->frames) {
        at[3] = at[2];
    }
}

// Where the mixing of a sample stands: its frames and the end that comes
// next (the loop's end or the sound's), its position and step, and the
// gains with their steps per frame.
struct SampleRun {
    const int16_t* data;
    uint32_t boundary;
    uint64_t position;
    uint64_t step;
    float left;
    float right;
    float stepLeft;
    float stepRight;
};

// Mixes frames of a sample from frame i on for as long as the four
// neighbours and the next position all lie before the boundary: there
// Neighbours and Advance come down to counting on, and the result is the
// same to the bit. Returns the first frame not mixed.
template <int Channels, bool Gliding>
int32_t MixSampleStretch(SampleRun* run, float* out, int32_t i, int32_t frames) {
    const int16_t* data = run->data;
    uint32_t boundary = run->boundary;
    uint64_t at = run->position;
    float l = run->left;
    float r = run->right;
    for (; i < frames; i++) {
        uint32_t index = (uint32_t)(at >> 32);
        uint64_t next = at + run->step;
        if (index >= boundary - 2 || (next >> 32) >= boundary) {
            break;
        }
        uint32_t before = index > 0 ? index - 1 : index;
        float t = (float)(uint32_t)at * kFractionScale;
        if (Channels == 1) {
            float value = Cubic(data[before], data[index], data[index + 1], data[index + 2], t);
            out[2 * i] += value * l;
            out[2 * i + 1] += value * r;
        } else {
            out[2 * i] += Cubic(data[2 * before], data[2 * index], data[2 * index + 2], data[2 * index + 4], t) * l;
            out[2 * i + 1] +=
                Cubic(data[2 * before + 1], data[2 * index + 1], data[2 * index + 3], data[2 * index + 5], t) * r;
        }
        // Held gains need no sum carried from frame to frame; adding a
        // step of 0 would change nothing.
        if (Gliding) {
            l += run->stepLeft;
            r += run->stepRight;
        }
        at = next;
    }
    run->position = at;
    run->left = l;
    run->right = r;
    return i;
}

#if defined(__SSE2__)
// The same run for a mono sample four frames at a time: each lane does
// Cubic's sums in Cubic's order and the gains step as one at a time, so
// the result is again the same to the bit. Stops where a group of four
// would reach the first frame or the boundary.
template <bool Gliding>
int32_t MixMonoStretchWide(SampleRun* run, float* out, int32_t i, int32_t frames) {
    const int16_t* data = run->data;
    uint32_t boundary = run->boundary;
    uint64_t step = run->step;
    uint64_t at = run->position;
    float l = run->left;
    float r = run->right;
    const __m128 two = _mm_set1_ps(2.0f);
    const __m128 three = _mm_set1_ps(3.0f);
    const __m128 four = _mm_set1_ps(4.0f);
    const __m128 five = _mm_set1_ps(5.0f);
    const __m128 half = _mm_set1_ps(0.5f);
    for (; i + 4 <= frames; i += 4) {
        uint64_t positions[4] = {at, at + step, at + 2 * step, at + 3 * step};
        uint64_t next = at + 4 * step;
        if ((positions[0] >> 32) < 1 || (positions[3] >> 32) >= boundary - 2 || (next >> 32) >= boundary) {
            break;
        }
        __m128 rows[4];
        float ts[4];
        for (int k = 0; k < 4; k++) {
            uint32_t index = (uint32_t)(positions[k] >> 32);
            __m128i taps = _mm_loadl_epi64((const __m128i*)(data + index - 1));
            rows[k] = _mm_cvtepi32_ps(_mm_srai_epi32(_mm_unpacklo_epi16(taps, taps), 16));
            ts[k] = (float)(uint32_t)positions[k] * kFractionScale;
        }
        _MM_TRANSPOSE4_PS(rows[0], rows[1], rows[2], rows[3]);
        __m128 a = rows[0];
        __m128 b = rows[1];
        __m128 c = rows[2];
        __m128 d = rows[3];
        __m128 t = _mm_setr_ps(ts[0], ts[1], ts[2], ts[3]);
        __m128 inner = _mm_sub_ps(_mm_add_ps(_mm_mul_ps(three, _mm_sub_ps(b, c)), d), a);
        __m128 middle = _mm_add_ps(
            _mm_sub_ps(_mm_add_ps(_mm_sub_ps(_mm_mul_ps(two, a), _mm_mul_ps(five, b)), _mm_mul_ps(four, c)), d),
            _mm_mul_ps(t, inner));
        __m128 outer = _mm_add_ps(_mm_sub_ps(c, a), _mm_mul_ps(t, middle));
        __m128 value = _mm_add_ps(b, _mm_mul_ps(_mm_mul_ps(half, t), outer));
        __m128 gainLeft;
        __m128 gainRight;
        if (Gliding) {
            float ls[4];
            float rs[4];
            for (int k = 0; k < 4; k++) {
                ls[k] = l;
                rs[k] = r;
                l += run->stepLeft;
                r += run->stepRight;
            }
            gainLeft = _mm_setr_ps(ls[0], ls[1], ls[2], ls[3]);
            gainRight = _mm_setr_ps(rs[0], rs[1], rs[2], rs[3]);
        } else {
            gainLeft = _mm_set1_ps(l);
            gainRight = _mm_set1_ps(r);
        }
        __m128 sideLeft = _mm_mul_ps(value, gainLeft);
        __m128 sideRight = _mm_mul_ps(value, gainRight);
        float* o = out + 2 * i;
        _mm_storeu_ps(o, _mm_add_ps(_mm_loadu_ps(o), _mm_unpacklo_ps(sideLeft, sideRight)));
        _mm_storeu_ps(o + 4, _mm_add_ps(_mm_loadu_ps(o + 4), _mm_unpackhi_ps(sideLeft, sideRight)));
        at = next;
    }
    run->position = at;
    run->left = l;
    run->right = r;
    return i;
}
#endif

// Mixes a sample's frames; false when it ended.
bool MixSample(OSVoice* voice, float* out, int32_t frames, uint64_t step, float left, float right, float stepLeft,
               float stepRight) {
    const OSSound* sound = voice->sound;
    const int16_t* data = sound->data;
    SampleRun run = {data, 0, voice->position, step, left, right, stepLeft, stepRight};
    bool playing = true;
    if (left == 0.0f && right == 0.0f && stepLeft == 0.0f && stepRight == 0.0f) {
        // Silent: only time passes.
        playing = Advance(sound, &run.position, step * (uint64_t)frames);
        voice->position = run.position;
        return playing;
    }
    bool gliding = stepLeft != 0.0f || stepRight != 0.0f;
    auto stretch = sound->channels == 1 ? (gliding ? MixSampleStretch<1, true> : MixSampleStretch<1, false>)
                                        : (gliding ? MixSampleStretch<2, true> : MixSampleStretch<2, false>);
    for (int32_t i = 0; i < frames; i++) {
        // Most frames lie well inside the sound: those are mixed in plain
        // runs, and the frames at the loop's end or the sound's end below,
        // one at a time.
        run.boundary = OSSound_Boundary(sound, (uint32_t)(run.position >> 32));
        if (run.boundary >= 3) {
#if defined(__SSE2__)
            if (sound->channels == 1) {
                i = (gliding ? MixMonoStretchWide<true> : MixMonoStretchWide<false>)(&run, out, i, frames);
            }
#endif
            i = stretch(&run, out, i, frames);
            if (i >= frames) {
                break;
            }
        }
        uint32_t at[4];
        Neighbours(sound, (uint32_t)(run.position >> 32), at);
        float t = (float)(uint32_t)run.position * kFractionScale;
        if (sound->channels == 1) {
            float value = Cubic(data[at[0]], data[at[1]], data[at[2]], data[at[3]], t);
            out[2 * i] += value * run.left;
            out[2 * i + 1] += value * run.right;
        } else {
            out[2 * i] += Cubic(data[2 * at[0]], data[2 * at[1]], data[2 * at[2]], data[2 * at[3]], t) * run.left;
            out[2 * i + 1] += Cubic(data[2 * at[0] + 1], data[2 * at[1] + 1], data[2 * at[2] + 1],
                                    data[2 * at[3] + 1], t) *
                              run.right;
        }
        run.left += stepLeft;
        run.right += stepRight;
        if (!Advance(sound, &run.position, step)) {
            playing = false;
            break;
        }
    }
    voice->position = run.position;
    return playing;
}

// Mixes a stream's decoded frames from its ring. When the decoder has not
// caught up the channel waits where it is; false when the stream ended.
bool MixStream(OSVoice* voice, float* out, int32_t frames, uint64_t step, float left, float right, float stepLeft,
               float stepRight) {
    const OSSound* sound = voice->sound;
    const OSStream* stream = &osStreams[sound->stream];
    const int16_t* ring = stream->ring;
    uint64_t mask = stream->capacity - 1;
    uint64_t ringPosition = voice->ringPosition;
    uint64_t position = voice->position;
    bool playing = true;
    for (int32_t i = 0; i < frames; i++) {
        uint64_t consumed = ringPosition >> 32;
        // A step of more than a frame can carry the channel past the last
        // decoded frame: it then waits until the decoder gets there.
        // The ring keeps the frame before the current one; the two after it
        // must be decoded unless the stream ended.
        uint64_t available = stream->written > consumed ? stream->written - consumed : 0;
        if (available == 0 || (available < 3 && !stream->ended)) {
            playing = !(available == 0 && stream->ended);
            break;
        }
        uint64_t at[4];
        at[0] = (consumed > 0 ? consumed - 1 : consumed) & mask;
        at[1] = consumed & mask;
        at[2] = available >= 2 ? (consumed + 1) & mask : at[1];
        at[3] = available >= 3 ? (consumed + 2) & mask : at[2];
        float t = (float)(uint32_t)ringPosition * kFractionScale;
        if (sound->channels == 1) {
            float value = Cubic(ring[at[0]], ring[at[1]], ring[at[2]], ring[at[3]], t);
            out[2 * i] += value * left;
            out[2 * i + 1] += value * right;
        } else {
            out[2 * i] += Cubic(ring[2 * at[0]], ring[2 * at[1]], ring[2 * at[2]], ring[2 * at[3]], t) * left;
            out[2 * i + 1] +=
                Cubic(ring[2 * at[0] + 1], ring[2 * at[1] + 1], ring[2 * at[2] + 1], ring[2 * at[3] + 1], t) * right;
        }
        left += stepLeft;
        right += stepRight;
        ringPosition += step;
        if (!Advance(sound, &position, step)) {
            playing = false;
            break;
        }
    }
    voice->ringPosition = ringPosition;
    voice->position = position;
    return playing;
}

// Mixes frames of a voice with its gains gliding linearly from where the
// last block left them to the given targets; false when the sound ended.
bool MixGliding(OSVoice* voice, float* out, int32_t frames, float targetLeft, float targetRight) {
    float stepLeft = (targetLeft - voice->gainLeft) / (float)frames;
    float stepRight = (targetRight - voice->gainRight) / (float)frames;
    uint64_t step = (uint64_t)((double)voice->frequency / OS_SOUND_OUTPUT_RATE * 4294967296.0);
    bool playing = voice->sound->stream >= 0
                       ? MixStream(voice, out, frames, step, voice->gainLeft, voice->gainRight, stepLeft, stepRight)
                       : MixSample(voice, out, frames, step, voice->gainLeft, voice->gainRight, stepLeft, stepRight);
    voice->gainLeft = targetLeft;
    voice->gainRight = targetRight;
    return playing;
}

void MixVoice(OSVoice* voice, float* out, int32_t frames) {
    float gain = voice->volume * OSSound_GroupGain(voice->group);
    float targetLeft = gain * (voice->pan > 0.0f ? 1.0f - voice->pan : 1.0f);
    float targetRight = gain * (voice->pan < 0.0f ? 1.0f + voice->pan : 1.0f);
    if (voice->fresh) {
        voice->gainLeft = targetLeft;
        voice->gainRight = targetRight;
        voice->fresh = 0;
    }
    // Gains glide to their new values over the block, so volume and pan
    // changes between frames do not click.
    if (!MixGliding(voice, out, frames, targetLeft, targetRight)) {
        OSSound_EndVoiceLocked(voice);
    }
}

// Adds what is left of the fading tails of stopped and paused channels.
void MixTails(float* out, int32_t frames) {
    for (OSTail& tail : tails) {
        int32_t count = tail.remaining < frames ? tail.remaining : frames;
        for (int32_t i = 0; i < 2 * count; i++) {
            out[i] += tail.frames[2 * tail.read + i];
        }
        tail.read += count;
        tail.remaining -= count;
    }
}

// Holds the loudest moments of the sum below full scale by turning the
// whole sum down smoothly, which keeps a loud chord a chord where clipping
// would add harsh overtones. Below the limit nothing changes.
void Limit(float* mix, int32_t frames) {
    for (int32_t i = 0; i < frames; i++) {
        float peak = fmaxf(fabsf(mix[2 * i]), fabsf(mix[2 * i + 1]));
        limiterNeed[i] = peak > kLimit ? kLimit / peak : 1.0f;
    }
    for (int32_t i = frames - 2; i >= 0; i--) {
        limiterNeed[i] = fminf(limiterNeed[i], limiterNeed[i + 1] + 1.0f / kAttackFrames);
    }
    for (int32_t i = 0; i < frames; i++) {
        limiterGain = fminf(limiterNeed[i], limiterGain + 1.0f / kReleaseFrames);
        mix[2 * i] *= limiterGain;
        mix[2 * i + 1] *= limiterGain;
    }
}

int16_t ToSample(float value) {
    if (value >= 32767.0f) {
        return 32767;
    }
    if (value <= -32768.0f) {
        return -32768;
    }
    return (int16_t)value;
}

}  // namespace

void OSSound_MixLocked(int16_t* out, int32_t frames) {
    while (frames > 0) {
        int32_t block = frames < kBlockFrames ? frames : kBlockFrames;
        memset(mixBuffer, 0, sizeof(float) * 2 * (size_t)block);
        if (osSound.initialised) {
            MixTails(mixBuffer, block);
            for (int32_t i = 0; i < osSound.numVoices; i++) {
                OSVoice* voice = &osSound.voices[i];
                if (voice->active && !voice->paused) {
                    MixVoice(voice, mixBuffer, block);
                }
            }
        }
        Limit(mixBuffer, block);
        for (int32_t i = 0; i < 2 * block; i++) {
            out[i] = ToSample(mixBuffer[i]);
        }
        out += 2 * block;
        frames -= block;
    }
}

void OSSound_EndVoiceLocked(OSVoice* voice) {
    if (voice->sound && voice->sound->stream >= 0) {
        OSStream* stream = &osStreams[voice->sound->stream];
        if (stream->voice == voice - osSound.voices) {
            stream->voice = -1;
        }
    }
    voice->active = 0;
    voice->sound = nullptr;
}

void OSSound_FadeOutLocked(OSVoice* voice) {
    // A channel that was never heard, or is silent, has nothing to fade.
    if (!voice->active || voice->paused || voice->fresh || (voice->gainLeft == 0.0f && voice->gainRight == 0.0f)) {
        return;
    }
    // The free tail, or else the one nearest its end.
    OSTail* tail = &tails[0];
    for (OSTail& candidate : tails) {
        if (candidate.remaining < tail->remaining) {
            tail = &candidate;
        }
    }
    memset(tail->frames, 0, sizeof(tail->frames));
    tail->read = 0;
    tail->remaining = OS_SOUND_FADE_FRAMES;
    if (!MixGliding(voice, tail->frames, OS_SOUND_FADE_FRAMES, 0.0f, 0.0f)) {
        OSSound_EndVoiceLocked(voice);
    }
}

void OSSound_ResetMixerLocked() {
    for (OSTail& tail : tails) {
        tail.remaining = 0;
    }
    limiterGain = 1.0f;
}

PLIXO_GAME_END
