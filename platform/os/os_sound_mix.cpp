// The mixer: every playing channel resampled (linear interpolation) to the
// output rate, scaled by its volume, its groups and its pan, and summed.
// It runs in the audio callback with the engine's lock held, so it touches
// only fixed buffers: no allocation, no files, no waiting.
#include <cstring>

#include "platform/os/os_sound_internal.h"

namespace {

const int32_t kBlockFrames = 1024;
float mixBuffer[kBlockFrames * 2];

const float kFractionScale = 1.0f / 4294967296.0f;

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

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Mixes a sample's frames; false when it ended.
bool MixSample(OSVoice* voice, float* out, int32_t frames, uint64_t step, float left, float right, float stepLeft,
               float stepRight) {
    const OSSound* sound = voice->sound;
    const int16_t* data = sound->data;
    uint64_t position = voice->position;
    bool playing = true;
    if (left == 0.0f && right == 0.0f && stepLeft == 0.0f && stepRight == 0.0f) {
        // Silent: only time passes.
        playing = Advance(sound, &position, step * (uint64_t)frames);
        voice->position = position;
        return playing;
    }
    for (int32_t i = 0; i < frames; i++) {
        uint32_t index = (uint32_t)(position >> 32);
        uint32_t next = OSSound_NextFrame(sound, index);
        if (next >= sound->frames) {
            next = index;
        }
        float t = (float)(uint32_t)position * kFractionScale;
        if (sound->channels == 1) {
            float value = Lerp(data[index], data[next], t);
            out[2 * i] += value * left;
            out[2 * i + 1] += value * right;
        } else {
            out[2 * i] += Lerp(data[2 * index], data[2 * next], t) * left;
            out[2 * i + 1] += Lerp(data[2 * index + 1], data[2 * next + 1], t) * right;
        }
        left += stepLeft;
        right += stepRight;
        if (!Advance(sound, &position, step)) {
            playing = false;
            break;
        }
    }
    voice->position = position;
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
        uint64_t available = stream->written > consumed ? stream->written - consumed : 0;
        if (available == 0 || (available == 1 && !stream->ended)) {
            playing = !(available == 0 && stream->ended);
            break;
        }
        uint64_t a = consumed & mask;
        uint64_t b = available >= 2 ? (consumed + 1) & mask : a;
        float t = (float)(uint32_t)ringPosition * kFractionScale;
        if (sound->channels == 1) {
            float value = Lerp(ring[a], ring[b], t);
            out[2 * i] += value * left;
            out[2 * i + 1] += value * right;
        } else {
            out[2 * i] += Lerp(ring[2 * a], ring[2 * b], t) * left;
            out[2 * i + 1] += Lerp(ring[2 * a + 1], ring[2 * b + 1], t) * right;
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
    float stepLeft = (targetLeft - voice->gainLeft) / (float)frames;
    float stepRight = (targetRight - voice->gainRight) / (float)frames;
    uint64_t step = (uint64_t)((double)voice->frequency / OS_SOUND_OUTPUT_RATE * 4294967296.0);
    bool playing = voice->sound->stream >= 0
                       ? MixStream(voice, out, frames, step, voice->gainLeft, voice->gainRight, stepLeft, stepRight)
                       : MixSample(voice, out, frames, step, voice->gainLeft, voice->gainRight, stepLeft, stepRight);
    voice->gainLeft = targetLeft;
    voice->gainRight = targetRight;
    if (!playing) {
        if (voice->sound->stream >= 0) {
            osStreams[voice->sound->stream].voice = -1;
        }
        voice->active = 0;
        voice->sound = nullptr;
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
            for (int32_t i = 0; i < osSound.numVoices; i++) {
                OSVoice* voice = &osSound.voices[i];
                if (voice->active && !voice->paused) {
                    MixVoice(voice, mixBuffer, block);
                }
            }
        }
        for (int32_t i = 0; i < 2 * block; i++) {
            out[i] = ToSample(mixBuffer[i]);
        }
        out += 2 * block;
        frames -= block;
    }
}
