// The sound engine's own records, shared by its loader, its channel calls
// and its mixer. Nothing outside platform/os/ includes this.
#pragma once

#include "platform/sys/program.h"

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>
#include <mutex>

#include "platform/os/os.h"

PLIXO_GAME_BEGIN

enum OSDecoderKind {
    OS_DECODER_NONE = 0,
    OS_DECODER_OGG,
    OS_DECODER_WAVE,
};

// Where a stream's frames come from while it plays.
struct OSDecoder {
    int32_t kind;
    FILE* file;
    OggVorbis_File ogg;
    // Wave: where the frames start and how each sample is stored.
    long dataOffset;
    int32_t format;          // 1 integer PCM, 3 float
    int32_t bytesPerSample;  // 1 to 4, 8 for 64-bit float
    uint32_t next;           // the frame the decoder produces next
    bool pastLoop;           // it started or ran beyond the loop's end
    bool done;               // a stream that does not loop reached its end
};

struct OSSound {
    uint8_t used;
    uint8_t loop;
    int32_t channels;   // 1 or 2
    uint32_t rate;      // frames per second of the file
    uint32_t frames;    // length, at least 1
    // The loop runs over [loopStart, loopEnd); a channel that is past
    // loopEnd (the points moved behind it) runs on to the sound's end.
    uint32_t loopStart;
    uint32_t loopEnd;
    int16_t* data;      // a sample's frames, interleaved
    int32_t stream;     // index in osStreams, -1 for a sample
};

// A stream's decoder and the frames it decoded ahead of the mixer: the
// decoder thread (or, without it, OS_SoundUpdate) writes the ring, the
// mixer reads it. An Ogg Vorbis stream's tags are its comments, which
// vorbisfile keeps while the stream is open.
struct OSStream {
    uint8_t used;
    OSSound* sound;
    OSDecoder decoder;
    int16_t* ring;
    uint32_t capacity;  // frames, a power of two
    uint64_t written;   // frames written since the channel started
    bool ended;         // the decoder reached the end of a stream that does not loop
    int32_t voice;      // the channel that plays it, -1 none
};

struct OSVoice : OSChannelSettings {
    uint8_t active;
    uint8_t paused;
    uint8_t fresh;       // not mixed yet: its gains start at their targets
    uint32_t generation;
    uint64_t order;      // when it started, for stealing among equally audible ones
    // 32.32 fixed point: the place in the sound, and for a stream the place
    // in its ring (frames since the channel started).
    uint64_t position;
    uint64_t ringPosition;
    float gainLeft;      // gains the last mixed block ended with
    float gainRight;
};

struct OSGroup {
    uint8_t used;
    char name[32];
    OSSoundGroup parent;  // -1 for the master group
    float volume;
};

struct OSSoundEngine {
    bool created;
    bool initialised;
    bool deviceOpen;
    int32_t numVoices;
    uint64_t playCount;
    OSVoice voices[OS_SOUND_MAX_CHANNELS];
    OSGroup groups[OS_SOUND_MAX_GROUPS];
};

extern OSSoundEngine osSound;
extern OSSound osSounds[OS_SOUND_MAX_SOUNDS];
extern OSStream osStreams[OS_SOUND_MAX_STREAMS];
// Held by the mixer while it mixes and by every call that changes what it
// reads.
extern std::mutex osSoundLock;
// Held by the decoder while it decodes a step, and by every call that
// changes a stream's decoder, its loop or its slot in osStreams. Taken
// before osSoundLock, never while holding it.
extern std::mutex osDecodeLock;

// Loader (os_sound_decode.cpp).
OSSoundResult OSSound_LoadFile(const char* path, uint32_t mode, OSSound* sound);
// Moves a stream's decoder to a frame.
void OSSound_SeekStream(OSStream* stream, uint32_t frame);
// Decodes up to frames frames in play order (looping as the sound says)
// into out; returns the number decoded, fewer only at the end of a stream
// that does not loop.
uint32_t OSSound_DecodeStream(OSStream* stream, int16_t* out, uint32_t frames);
void OSSound_CloseStream(OSStream* stream);

// Where play order wraps for a channel at index: the loop's end inside the
// loop, the sound's end past it or when the sound does not loop.
inline uint32_t OSSound_Boundary(const OSSound* sound, uint32_t index) {
    return sound->loop && index < sound->loopEnd ? sound->loopEnd : sound->frames;
}

// The frame after the one at index in play order: the loop start at the
// loop's end, and frames (the end) for a sound that does not loop.
inline uint32_t OSSound_NextFrame(const OSSound* sound, uint32_t index) {
    uint32_t next = index + 1;
    if (next >= OSSound_Boundary(sound, index) && sound->loop) {
        return sound->loopStart;
    }
    return next;
}

// Frames over which a channel fades out when it stops or pauses (about
// 6 ms), and fades back in when it goes on.
#define OS_SOUND_FADE_FRAMES 256

// Streams (os_sound_stream.cpp). The decoder thread runs from the start of
// a system with an output device (or when the hooks ask for it) until it
// closes.
void OSSound_StartDecoder();
void OSSound_StopDecoder();
// Once per frame: wakes the decoder thread, or without one decodes a
// share of each stream's ring here.
void OSSound_DecodeAhead();

// Mixer (os_sound_mix.cpp), all with the lock held. Mixes frames into out.
void OSSound_MixLocked(int16_t* out, int32_t frames);
// Frees a channel at once.
void OSSound_EndVoiceLocked(OSVoice* voice);
// Mixes a channel's next frames, fading to silence, into a tail that the
// mixer plays after it; the channel moves on past them (and ends if its
// sound does).
void OSSound_FadeOutLocked(OSVoice* voice);
// Drops every tail and the limiter's state, for a system that closes.
void OSSound_ResetMixerLocked();
// A group's volume times those of the groups above it.
float OSSound_GroupGain(OSSoundGroup group);

PLIXO_GAME_END
