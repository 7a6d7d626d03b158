// Sound fixtures: Wave and Ogg Vorbis files written by the tests, and a
// fixture that starts the sound code on the null output.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/os.h"
#include "tests/support/test_support.h"

// Interleaved 16-bit frames.
typedef std::vector<int16_t> Pcm;

// A sine tone (mono) of the given length.
Pcm SineTone(uint32_t rate, uint32_t milliseconds, float hz, float amplitude);
// Every frame the same value (mono): mixing it gives exact levels.
Pcm ConstantPcm(uint32_t frames, int16_t value);
Pcm Concat(const Pcm& a, const Pcm& b);

// Writes a 16-bit PCM Wave file, creating its folders.
void WriteWave(const std::string& path, uint32_t rate, int channels, const Pcm& pcm);
// Writes an Ogg Vorbis file with "NAME=value" comments, creating its folders.
void WriteOgg(const std::string& path, uint32_t rate, int channels, const Pcm& pcm,
              const std::vector<std::pair<std::string, std::string>>& comments = {});

// Root mean square of one output channel (0 left, 1 right) of interleaved
// stereo frames [first, first + count).
double ChannelRms(const std::vector<int16_t>& stereo, size_t first, size_t count, int channel);

// Renders frames from the null output.
std::vector<int16_t> RenderFrames(int32_t frames);
// Plays on for a while the way the frame loop does: a sound update, then
// the output mixes a frame's worth.
std::vector<int16_t> Listen(uint32_t milliseconds);
// Root mean square of the left channel of listened output between two
// times.
double Rms(const std::vector<int16_t>& out, uint32_t fromMs, uint32_t toMs);

// Registers the configuration variables and starts the sound code on the
// null output (Snd_Init). Files go below the temporary folder.
// A channel's state as the engine reports it.
OSChannelInfo Info(OSChannel channel);
// Whether the channel is playing (false once ended or taken over).
bool Plays(OSChannel channel);

class SoundTest : public EngineTest {
protected:
    void SetUp() override;
    // A short tone as "<data folder>sound/<name>.<ext>".
    void WriteSample(const std::string& name, const std::string& extension, uint32_t milliseconds = 200);
    // Registers and loads one static sample by name, returning its index.
    int32_t LoadNamedSample(const std::string& name, bool loop = false);
    // Writes and loads a built-in sample.
    void LoadBuiltin(int32_t index, uint32_t milliseconds = 1000);
    // Sets the frame clock that channel starts and ducking read.
    void SetRealClock(uint32_t now);
};
