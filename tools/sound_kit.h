// What the sound generators share: sounds in memory, the signals they are
// made of (tones, struck partials, noise, drones, instruments, speech), and
// writing them as Wave or Ogg Vorbis files below one output folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Frames per second of the samples and of the music.
const int R = 22050;
const int M = 44100;

// Mono or stereo samples in -1..1.
struct Sound {
    int rate;
    int channels;
    std::vector<float> left;
    std::vector<float> right;  // empty for mono

    Sound(int sampleRate, float seconds, int channelCount = 1)
        : rate(sampleRate), channels(channelCount), left((size_t)(seconds * (float)sampleRate), 0.0f) {
        if (channels == 2) {
            right.assign(left.size(), 0.0f);
        }
    }
    size_t Frames() const { return left.size(); }
    float Seconds() const { return (float)left.size() / (float)rate; }
};

// Adds a mono signal at a time with a stereo position (-1 left .. 1 right).
void Add(Sound* out, const std::vector<float>& signal, float atSeconds, float gain, float pan = 0.0f);
// Scales the sound so that its loudest sample reaches peak.
void Normalize(Sound* sound, float peak);
// Short fades at both ends so nothing clicks.
void Soften(Sound* sound, float seconds = 0.004f);
// Blends a loop's end into its start, so that playing it round and round
// has no seam.
void MakeSeamless(Sound* sound, float seconds);

// A small deterministic generator for noise and variations.
float Random01();
float RandomSigned();

std::vector<float> Silence(int rate, float seconds);
// A tone whose frequency glides from f0 to f1, with harmonics of the given
// strengths (1 is the fundamental) and an exponential decay.
std::vector<float> Tone(int rate, float seconds, float f0, float f1, const std::vector<float>& harmonics,
                        float decay, float attack = 0.003f);
// A struck object: partials at unrelated ratios, each dying at its own pace.
std::vector<float> Strike(int rate, float seconds, float base, const std::vector<float>& ratios, float decay);
// Noise through a one-pole low-pass filter (cutoff in Hz), with a decay.
std::vector<float> SoftNoise(int rate, float seconds, float cutoff, float decay, float attack = 0.002f);
std::vector<float> Mix(std::vector<float> a, const std::vector<float>& b, float gainB, size_t offset = 0);
// A run of notes (frequencies, 0 a rest), each step seconds apart.
std::vector<float> Notes(int rate, const std::vector<float>& notes, float step, const std::vector<float>& harmonics,
                         float decay);
float Note(int semitonesFromA4);
// A loop of whole cycles of each tone (frequency, strength) at the sample
// rate, so it joins without a seam.
std::vector<float> Drone(float seconds, const std::vector<std::pair<float, float>>& tones, float tremoloHz,
                         float tremoloDepth);
// Noise that loops: a crossfaded tail.
std::vector<float> LoopingNoise(float seconds, float cutoff);
// A plucked or held instrument note at the music rate: 0 bass, 1 pluck,
// 2 lead, 3 pad.
std::vector<float> Instrument(float f, float seconds, int kind);
void Kick(Sound* song, float at);
void Hat(Sound* song, float at, float gain);
void Snare(Sound* song, float at);
// A voice line: syllables of vowel sounds over a falling pitch.
std::vector<float> Speak(int syllables, float pitch, float rise);

// ---------------------------------------------------------------------------
// Files below the output folder; a file that cannot be written ends the
// generator.
// ---------------------------------------------------------------------------

extern std::string outputFolder;
extern int filesWritten;

void WriteWave(const std::string& name, const Sound& sound);
void WriteOgg(const std::string& name, const Sound& sound,
              const std::vector<std::pair<std::string, std::string>>& tags = {});
// A one-shot sample at the sample rate from a signal.
Sound Sample(const std::vector<float>& signal, float peak = 0.7f);
void Ogg(const std::string& name, const std::vector<float>& signal, float peak = 0.7f);
void Wave(const std::string& name, const std::vector<float>& signal, float peak = 0.7f);
// A looping sample: no fades at its ends.
void LoopSample(const std::string& name, const std::vector<float>& signal, float peak);
