// Writes Wave and Ogg Vorbis files. The demo's sound generator, the sound
// tests and the mixing benchmark all make their sounds with it.
#pragma once

#include <cstddef>
#include <cstdint>

// How a Wave file says its samples are stored.
struct SoundWaveFormat {
    uint16_t tag;       // 1 integer PCM, 3 float, or any other code
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;      // bits per sample
    bool extensible;    // a WAVE_FORMAT_EXTENSIBLE header that carries the tag in its sub-format
};

// A "NAME=value" comment of an Ogg Vorbis file.
struct SoundTag {
    const char* name;
    const char* value;
};

// Writes a Wave file around sample bytes stored as format says, creating
// its folders. False when the file cannot be written.
bool SoundWriter_WaveBytes(const char* path, const SoundWaveFormat& format, const void* data, size_t bytes);
// A Wave file of interleaved 16-bit integer samples.
bool SoundWriter_Wave16(const char* path, uint32_t rate, int channels, const int16_t* pcm, size_t samples);
// An Ogg Vorbis file of interleaved samples in -1..1 at a quality of 0..1,
// creating its folders. False when the file cannot be written or the
// encoder refuses the rate or channels.
bool SoundWriter_Ogg(const char* path, uint32_t rate, int channels, const float* pcm, size_t frames, float quality,
                     const SoundTag* tags, size_t numTags);
