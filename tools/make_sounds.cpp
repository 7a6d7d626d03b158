// Writes the demo's sounds: the built-in samples (22050 Hz, some as Ogg
// Vorbis, some only as Wave), a looping song with START and END tags and
// the reinforcements sting (44100 Hz), an ambience stream (22050 Hz) and a
// few voice lines, all synthesised from simple tones.
//
//     make_sounds <output folder>
//
// The output folder is the game's "sound/" folder. Everything is
// deterministic: the same program writes the same files.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/sound_writer.h"

namespace fs = std::filesystem;

namespace {

const float kPi = 3.14159265f;
const float kTwoPi = 6.2831853f;

// ---------------------------------------------------------------------------
// Sound buffers
// ---------------------------------------------------------------------------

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
void Add(Sound* out, const std::vector<float>& signal, float atSeconds, float gain, float pan = 0.0f) {
    size_t start = (size_t)(atSeconds * (float)out->rate);
    float leftGain = gain * (pan > 0.0f ? 1.0f - pan : 1.0f);
    float rightGain = gain * (pan < 0.0f ? 1.0f + pan : 1.0f);
    for (size_t i = 0; i < signal.size() && start + i < out->Frames(); i++) {
        if (out->channels == 2) {
            out->left[start + i] += signal[i] * leftGain;
            out->right[start + i] += signal[i] * rightGain;
        } else {
            out->left[start + i] += signal[i] * gain;
        }
    }
}

// Scales the sound so that its loudest sample reaches peak.
void Normalize(Sound* sound, float peak) {
    float loudest = 1e-6f;
    for (float v : sound->left) {
        loudest = fmaxf(loudest, fabsf(v));
    }
    for (float v : sound->right) {
        loudest = fmaxf(loudest, fabsf(v));
    }
    float scale = peak / loudest;
    for (float& v : sound->left) {
        v *= scale;
    }
    for (float& v : sound->right) {
        v *= scale;
    }
}

// Short fades at both ends so nothing clicks.
void Soften(Sound* sound, float seconds = 0.004f) {
    size_t n = (size_t)(seconds * (float)sound->rate);
    size_t frames = sound->Frames();
    for (size_t i = 0; i < n && i < frames; i++) {
        float g = (float)i / (float)n;
        sound->left[i] *= g;
        sound->left[frames - 1 - i] *= g;
        if (sound->channels == 2) {
            sound->right[i] *= g;
            sound->right[frames - 1 - i] *= g;
        }
    }
}

// Blends a loop's end into its start, so that playing it round and round
// has no seam.
void MakeSeamless(Sound* sound, float seconds) {
    size_t n = (size_t)(seconds * (float)sound->rate);
    size_t frames = sound->Frames();
    std::vector<float> blended(sound->left.begin(), sound->left.end() - (long)n);
    for (size_t i = 0; i < n; i++) {
        float g = (float)i / (float)n;
        blended[i] = sound->left[i] * g + sound->left[frames - n + i] * (1.0f - g);
    }
    sound->left = blended;
}

// ---------------------------------------------------------------------------
// Signals
// ---------------------------------------------------------------------------

// A small deterministic generator for noise and variations.
uint32_t randomState = 12345;
float Random01() {
    randomState = randomState * 1103515245u + 12345u;
    return (float)((randomState >> 8) & 0xffff) / 65535.0f;
}
float RandomSigned() {
    return Random01() * 2.0f - 1.0f;
}

std::vector<float> Silence(int rate, float seconds) {
    return std::vector<float>((size_t)(seconds * (float)rate), 0.0f);
}

// A tone whose frequency glides from f0 to f1, with harmonics of the given
// strengths (1 is the fundamental) and an exponential decay.
std::vector<float> Tone(int rate, float seconds, float f0, float f1, const std::vector<float>& harmonics,
                        float decay, float attack = 0.003f) {
    std::vector<float> out = Silence(rate, seconds);
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); i++) {
        float t = (float)i / (float)rate;
        float f = f0 + (f1 - f0) * (t / seconds);
        phase += kTwoPi * f / (float)rate;
        float value = 0.0f;
        for (size_t h = 0; h < harmonics.size(); h++) {
            if (f * (float)(h + 1) < (float)rate * 0.45f) {
                value += harmonics[h] * sinf(phase * (float)(h + 1));
            }
        }
        float envelope = (t < attack ? t / attack : 1.0f) * expf(-t * decay);
        out[i] = value * envelope;
    }
    return out;
}

// A struck object: partials at unrelated ratios, each dying at its own pace.
std::vector<float> Strike(int rate, float seconds, float base, const std::vector<float>& ratios, float decay) {
    std::vector<float> out = Silence(rate, seconds);
    for (size_t p = 0; p < ratios.size(); p++) {
        float f = base * ratios[p];
        if (f >= (float)rate * 0.45f) {
            continue;
        }
        float gain = 1.0f / (1.0f + (float)p * 0.6f);
        float partialDecay = decay * (1.0f + (float)p * 0.5f);
        for (size_t i = 0; i < out.size(); i++) {
            float t = (float)i / (float)rate;
            out[i] += gain * sinf(kTwoPi * f * t) * expf(-t * partialDecay) * (t < 0.002f ? t / 0.002f : 1.0f);
        }
    }
    return out;
}

// Noise through a one-pole low-pass filter (cutoff in Hz), with a decay.
std::vector<float> SoftNoise(int rate, float seconds, float cutoff, float decay, float attack = 0.002f) {
    std::vector<float> out = Silence(rate, seconds);
    float a = 1.0f - expf(-kTwoPi * cutoff / (float)rate);
    float state = 0.0f;
    float state2 = 0.0f;
    for (size_t i = 0; i < out.size(); i++) {
        float t = (float)i / (float)rate;
        state += a * (RandomSigned() - state);
        state2 += a * (state - state2);
        out[i] = state2 * 2.5f * (t < attack ? t / attack : 1.0f) * expf(-t * decay);
    }
    return out;
}

std::vector<float> Mix(std::vector<float> a, const std::vector<float>& b, float gainB, size_t offset = 0) {
    if (a.size() < b.size() + offset) {
        a.resize(b.size() + offset, 0.0f);
    }
    for (size_t i = 0; i < b.size(); i++) {
        a[i + offset] += b[i] * gainB;
    }
    return a;
}

// A run of notes (frequencies, 0 a rest), each step seconds apart.
std::vector<float> Notes(int rate, const std::vector<float>& notes, float step, const std::vector<float>& harmonics,
                         float decay) {
    std::vector<float> out = Silence(rate, step * (float)notes.size() + 0.4f);
    for (size_t n = 0; n < notes.size(); n++) {
        if (notes[n] > 0.0f) {
            out = Mix(out, Tone(rate, step + 0.35f, notes[n], notes[n], harmonics, decay),
                      1.0f, (size_t)(step * (float)n * (float)rate));
        }
    }
    return out;
}

float Note(int semitonesFromA4) {
    return 440.0f * powf(2.0f, (float)semitonesFromA4 / 12.0f);
}

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------

std::string outputFolder;
int filesWritten = 0;

std::string PathOf(const std::string& name, const char* extension) {
    return (fs::path(outputFolder) / (name + extension)).string();
}

void Written(bool ok, const std::string& path) {
    if (!ok) {
        fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
        exit(1);
    }
    filesWritten++;
}

int16_t ToSample(float v) {
    float s = v * 32767.0f;
    return (int16_t)(s > 32767.0f ? 32767.0f : (s < -32768.0f ? -32768.0f : s));
}

void WriteWave(const std::string& name, const Sound& sound) {
    std::vector<int16_t> pcm;
    for (size_t i = 0; i < sound.Frames(); i++) {
        pcm.push_back(ToSample(sound.left[i]));
        if (sound.channels == 2) {
            pcm.push_back(ToSample(sound.right[i]));
        }
    }
    std::string path = PathOf(name, ".wav");
    Written(SoundWriter_Wave16(path.c_str(), (uint32_t)sound.rate, sound.channels, pcm.data(), pcm.size()), path);
}

void WriteOgg(const std::string& name, const Sound& sound,
              const std::vector<std::pair<std::string, std::string>>& tags = {}) {
    std::vector<float> pcm;
    for (size_t i = 0; i < sound.Frames(); i++) {
        pcm.push_back(sound.left[i]);
        if (sound.channels == 2) {
            pcm.push_back(sound.right[i]);
        }
    }
    std::vector<SoundTag> comments = {{"ENCODER", "plixo make_sounds"}};
    for (const auto& tag : tags) {
        comments.push_back({tag.first.c_str(), tag.second.c_str()});
    }
    std::string path = PathOf(name, ".ogg");
    Written(SoundWriter_Ogg(path.c_str(), (uint32_t)sound.rate, sound.channels, pcm.data(), sound.Frames(), 0.4f,
                            comments.data(), comments.size()),
            path);
}

// A one-shot sample at 22050 Hz from a signal.
Sound Sample(const std::vector<float>& signal, float peak = 0.7f) {
    Sound sound(22050, (float)signal.size() / 22050.0f);
    Add(&sound, signal, 0.0f, 1.0f);
    Normalize(&sound, peak);
    Soften(&sound);
    return sound;
}

void Ogg(const std::string& name, const std::vector<float>& signal, float peak = 0.7f) {
    WriteOgg(name, Sample(signal, peak));
}

void Wave(const std::string& name, const std::vector<float>& signal, float peak = 0.7f) {
    WriteWave(name, Sample(signal, peak));
}

// ---------------------------------------------------------------------------
// The built-in samples
// ---------------------------------------------------------------------------

const int R = 22050;

void MakeInterfaceSounds() {
    // Menus: short, bright, soft-edged blips. Wave files.
    Wave("gui/item_adjust", Tone(R, 0.05f, 1760, 1760, {1.0f, 0.2f}, 70.0f), 0.5f);
    Wave("gui/item_select",
         Mix(Tone(R, 0.12f, 880, 880, {1.0f, 0.3f}, 30.0f), Tone(R, 0.14f, 1320, 1320, {1.0f, 0.2f}, 25.0f), 1.0f,
             (size_t)(0.06f * R)),
         0.55f);
    Wave("gui/item_toggle", Tone(R, 0.08f, 660, 660, {1.0f, 0.0f, 0.3f}, 45.0f), 0.5f);
    Wave("gui/achievement", Notes(R, {Note(3), Note(7), Note(10), Note(15)}, 0.09f, {1.0f, 0.0f, 0.11f}, 6.0f), 0.6f);
    Wave("gui/database", Notes(R, {Note(3), Note(10)}, 0.12f, {1.0f, 0.25f, 0.1f}, 5.0f), 0.55f);
    Wave("gui/heartbeat",
         Mix(Tone(R, 0.25f, 70, 45, {1.0f, 0.3f}, 14.0f), Tone(R, 0.25f, 65, 42, {1.0f, 0.3f}, 16.0f), 0.7f,
             (size_t)(0.22f * R)),
         0.7f);
    Wave("gui/menu_down", Tone(R, 0.1f, 900, 520, {1.0f, 0.2f}, 22.0f), 0.5f);
    Wave("gui/menu_up", Tone(R, 0.1f, 520, 900, {1.0f, 0.2f}, 22.0f), 0.5f);
}

void MakeImpactSounds() {
    // Breaking things: glassy and metallic partials over a soft body. Wave
    // files, so the Wave loader has work as well.
    Wave("world/break_combined",
         Mix(Strike(R, 0.9f, 1800, {1.0f, 2.32f, 3.1f, 4.7f}, 5.0f), Strike(R, 0.9f, 260, {1.0f, 2.76f, 5.4f}, 4.0f),
             0.8f));
    Wave("world/break_concrete", Mix(Tone(R, 0.5f, 90, 50, {1.0f, 0.4f}, 9.0f), SoftNoise(R, 0.5f, 900, 10.0f), 0.35f));
    for (int i = 0; i < 4; i++) {
        Wave("world/break_glass_" + std::to_string(i + 1),
             Strike(R, 0.8f, 1900.0f + 230.0f * (float)i, {1.0f, 1.47f, 2.09f, 2.56f, 3.3f}, 6.0f), 0.6f);
        Wave("world/break_metal_" + std::to_string(i + 1),
             Strike(R, 1.0f, 240.0f + 45.0f * (float)i, {1.0f, 2.76f, 5.4f, 8.9f}, 3.5f), 0.65f);
        Wave("world/hit_concrete_" + std::to_string(i + 1),
             Mix(Tone(R, 0.18f, 150.0f + 25.0f * (float)i, 70.0f, {1.0f, 0.5f}, 28.0f),
                 SoftNoise(R, 0.12f, 1200, 40.0f), 0.3f),
             0.6f);
    }
    Wave("world/break_panel", Strike(R, 0.6f, 420, {1.0f, 2.3f, 3.9f}, 7.0f));
    Wave("world/break_paperbox",
         Mix(Tone(R, 0.3f, 120, 80, {1.0f, 0.3f}, 16.0f), SoftNoise(R, 0.25f, 500, 18.0f), 0.3f), 0.55f);
}

void MakeWorldSounds() {
    Ogg("world/button", Mix(Tone(R, 0.05f, 1200, 1200, {1.0f}, 90.0f), Tone(R, 0.08f, 600, 600, {1.0f}, 50.0f), 0.7f),
        0.5f);
    Ogg("world/closet", Mix(Tone(R, 0.25f, 210, 190, {1.0f, 0.4f, 0.2f}, 18.0f), Tone(R, 0.2f, 420, 400, {1.0f}, 25.0f),
                            0.4f, (size_t)(0.12f * R)));
    Ogg("world/coopswitch_end", Notes(R, {Note(0), Note(4), Note(7)}, 0.1f, {1.0f, 0.2f}, 7.0f), 0.6f);
    Ogg("world/coopswitch_lock", Notes(R, {Note(-5), Note(0)}, 0.12f, {1.0f, 0.0f, 0.2f}, 8.0f), 0.6f);
    Ogg("world/counter", Tone(R, 0.06f, 2000, 2000, {1.0f}, 60.0f), 0.45f);
    Ogg("world/dispenser", Mix(Tone(R, 0.2f, 300, 700, {1.0f, 0.3f}, 10.0f), Strike(R, 0.5f, 1320, {1.0f, 2.0f}, 6.0f),
                               0.6f, (size_t)(0.18f * R)));
    Ogg("world/door_base", Mix(Tone(R, 0.7f, 70, 110, {1.0f, 0.5f, 0.25f}, 3.5f, 0.08f),
                               SoftNoise(R, 0.7f, 400, 3.0f, 0.1f), 0.25f));
    Ogg("world/door_large", Mix(Tone(R, 1.2f, 50, 80, {1.0f, 0.6f, 0.3f}, 2.0f, 0.15f),
                                SoftNoise(R, 1.2f, 300, 2.0f, 0.2f), 0.3f));
    Ogg("world/door_latch", Mix(Tone(R, 0.06f, 900, 700, {1.0f, 0.4f}, 60.0f), Tone(R, 0.08f, 500, 450, {1.0f}, 50.0f),
                                0.6f, (size_t)(0.05f * R)),
        0.5f);
    Ogg("world/door_unlock", Mix(Mix(Tone(R, 0.05f, 800, 800, {1.0f}, 80.0f), Tone(R, 0.05f, 800, 800, {1.0f}, 80.0f),
                                     1.0f, (size_t)(0.08f * R)),
                                 Strike(R, 0.6f, 1046, {1.0f, 2.0f, 3.0f}, 5.0f), 0.7f, (size_t)(0.16f * R)),
        0.55f);
    Ogg("world/dryfire", Tone(R, 0.04f, 1500, 900, {1.0f, 0.5f}, 100.0f), 0.5f);
    Ogg("world/elevator_off", Tone(R, 0.8f, 160, 90, {1.0f, 0.5f, 0.3f}, 3.0f, 0.02f));
    Ogg("world/elevator_on", Tone(R, 0.8f, 90, 160, {1.0f, 0.5f, 0.3f}, 3.0f, 0.05f));
    Ogg("world/explosion", Mix(Tone(R, 1.6f, 70, 30, {1.0f, 0.5f, 0.25f}, 2.6f), SoftNoise(R, 1.6f, 600, 2.5f), 0.45f),
        0.8f);
    Ogg("world/explosion_concrete",
        Mix(Mix(Tone(R, 1.4f, 60, 28, {1.0f, 0.5f}, 2.8f), SoftNoise(R, 1.4f, 700, 3.0f), 0.4f),
            Tone(R, 0.3f, 140, 60, {1.0f, 0.4f}, 12.0f), 0.6f, (size_t)(0.15f * R)),
        0.8f);
    std::vector<float> fall = Silence(R, 0.9f);
    for (int i = 0; i < 4; i++) {
        fall = Mix(fall, Tone(R, 0.3f, 110.0f - 12.0f * (float)i, 50.0f, {1.0f, 0.4f}, 14.0f), 1.0f - 0.18f * (float)i,
                   (size_t)((0.06f + 0.15f * (float)i) * R));
    }
    Ogg("world/fall", fall);
    Ogg("world/forcewall_off", Tone(R, 0.5f, 660, 180, {1.0f, 0.4f, 0.3f, 0.2f}, 5.0f));
    Ogg("world/forcewall_on", Tone(R, 0.5f, 180, 660, {1.0f, 0.4f, 0.3f, 0.2f}, 5.0f, 0.03f));
    for (int i = 0; i < 6; i++) {
        float pitch = 90.0f + 20.0f * (float)(i % 3);
        Ogg("world/gore_" + std::to_string(i + 1),
            Mix(Tone(R, 0.35f, pitch * 1.6f, pitch, {1.0f, 0.5f}, 11.0f), SoftNoise(R, 0.3f, 350, 12.0f), 0.6f), 0.6f);
    }
    for (int i = 0; i < 7; i++) {
        Ogg("world/hit_metal_" + std::to_string(i + 1),
            Strike(R, 0.5f, 520.0f + 70.0f * (float)i, {1.0f, 2.41f, 3.87f, 5.1f}, 9.0f), 0.55f);
    }
    Ogg("world/hit_shield", Mix(Strike(R, 0.7f, 1400, {1.0f, 1.5f, 2.0f}, 5.0f), Tone(R, 0.7f, 700, 1400, {1.0f}, 5.0f),
                                0.4f), 0.55f);
    Ogg("world/lock", Mix(Tone(R, 0.12f, 300, 220, {1.0f, 0.4f}, 30.0f), Tone(R, 0.1f, 600, 600, {1.0f}, 50.0f), 0.5f,
                          (size_t)(0.07f * R)));
    Ogg("world/overdose", Tone(R, 1.2f, 200, 1200, {1.0f, 0.3f, 0.2f}, 1.5f, 0.1f));
    Ogg("world/overrun", Notes(R, {Note(7), 0.0f, Note(7), 0.0f, Note(7)}, 0.12f, {1.0f, 0.0f, 0.33f}, 9.0f), 0.6f);
    Ogg("world/reward", Notes(R, {Note(0), Note(4), Note(7), Note(12), Note(16)}, 0.07f, {1.0f, 0.25f}, 5.0f), 0.6f);
    for (int i = 0; i < 3; i++) {
        std::vector<float> spark = Silence(R, 0.3f);
        for (int k = 0; k < 5; k++) {
            spark = Mix(spark, Tone(R, 0.03f, 2500.0f + 900.0f * Random01(), 1800.0f, {1.0f}, 120.0f),
                        0.5f + 0.5f * Random01(), (size_t)(Random01() * 0.22f * R));
        }
        Ogg("world/spark_" + std::to_string(i + 1), spark, 0.5f);
    }
    Ogg("world/teleport", Mix(Tone(R, 1.0f, 300, 1500, {1.0f, 0.0f, 0.3f}, 2.0f, 0.05f),
                              Tone(R, 1.0f, 450, 2250, {1.0f}, 2.5f, 0.05f), 0.5f));
    Ogg("world/teleport_focus", Tone(R, 0.6f, 1500, 500, {1.0f, 0.0f, 0.3f}, 3.0f, 0.02f));
    Ogg("world/teleport_open", Strike(R, 1.2f, 660, {1.0f, 1.5f, 2.0f, 3.0f}, 2.5f));
    Ogg("world/terminal", Notes(R, {Note(12), Note(7), Note(15)}, 0.07f, {1.0f, 0.0f, 0.33f}, 20.0f), 0.5f);
    Ogg("world/terminal_restore",
        Notes(R, {Note(0), Note(3), Note(7), Note(12), Note(15), Note(19)}, 0.06f, {1.0f, 0.0f, 0.33f}, 14.0f), 0.5f);
    Ogg("world/trigger", Mix(Tone(R, 0.04f, 1000, 1000, {1.0f}, 80.0f), Tone(R, 0.12f, 1500, 1500, {1.0f}, 30.0f), 0.6f,
                             (size_t)(0.04f * R)),
        0.5f);
    for (int i = 0; i < 3; i++) {
        std::vector<float> bubbles = Silence(R, 0.5f);
        for (int k = 0; k < 6; k++) {
            float f = 300.0f + 400.0f * Random01();
            bubbles = Mix(bubbles, Tone(R, 0.08f, f, f * 1.8f, {1.0f}, 30.0f), 0.6f + 0.4f * Random01(),
                          (size_t)(Random01() * 0.4f * R));
        }
        Ogg("world/water_blow_" + std::to_string(i + 1), bubbles, 0.5f);
        Ogg("world/water_splash_" + std::to_string(i + 1),
            Mix(SoftNoise(R, 0.6f, 1500.0f + 300.0f * (float)i, 7.0f), bubbles, 0.5f), 0.6f);
    }
}

// A loop of whole cycles of each tone, so it joins without a seam.
std::vector<float> Drone(float seconds, const std::vector<std::pair<float, float>>& tones, float tremoloHz,
                         float tremoloDepth) {
    std::vector<float> out = Silence(R, seconds);
    for (const auto& tone : tones) {
        float f = roundf(tone.first * seconds) / seconds;
        for (size_t i = 0; i < out.size(); i++) {
            out[i] += tone.second * sinf(kTwoPi * f * (float)i / (float)R);
        }
    }
    float tremolo = roundf(tremoloHz * seconds) / seconds;
    for (size_t i = 0; i < out.size(); i++) {
        out[i] *= 1.0f - tremoloDepth * 0.5f * (1.0f + sinf(kTwoPi * tremolo * (float)i / (float)R));
    }
    return out;
}

// Noise that loops: a crossfaded tail.
std::vector<float> LoopingNoise(float seconds, float cutoff) {
    Sound sound(R, seconds + 0.25f);
    Add(&sound, SoftNoise(R, seconds + 0.25f, cutoff, 0.0f), 0.0f, 1.0f);
    MakeSeamless(&sound, 0.25f);
    return sound.left;
}

void LoopSample(const std::string& name, const std::vector<float>& signal, float peak) {
    Sound sound(R, (float)signal.size() / (float)R);
    Add(&sound, signal, 0.0f, 1.0f);
    Normalize(&sound, peak);
    WriteOgg(name, sound);
}

void MakeLoopSounds() {
    std::vector<float> active = Drone(2.0f, {{110.0f, 0.4f}}, 0.5f, 0.2f);
    for (int k = 0; k < 8; k++) {
        active = Mix(active, Tone(R, 0.06f, k % 3 ? 1320.0f : 990.0f, k % 3 ? 1320.0f : 990.0f, {1.0f}, 40.0f), 0.5f,
                     (size_t)(0.25f * (float)k * R));
    }
    active.resize((size_t)(2.0f * R));
    LoopSample("world/loop_computer_active", active, 0.45f);
    std::vector<float> compile = Drone(1.0f, {{100.0f, 0.3f}}, 0.0f, 0.0f);
    for (int k = 0; k < 16; k++) {
        float f = 800.0f + 1600.0f * Random01();
        compile = Mix(compile, Tone(R, 0.04f, f, f, {1.0f}, 60.0f), 0.4f, (size_t)(0.0625f * (float)k * R));
    }
    compile.resize((size_t)R);
    LoopSample("world/loop_computer_compile", compile, 0.4f);
    LoopSample("world/loop_computer_hum", Drone(2.0f, {{60.0f, 1.0f}, {120.0f, 0.5f}, {180.0f, 0.2f}}, 0.5f, 0.15f),
               0.4f);
    LoopSample("world/loop_coopswitch1", Drone(2.0f, {{440.0f, 1.0f}, {880.0f, 0.2f}}, 2.0f, 0.6f), 0.35f);
    LoopSample("world/loop_coopswitch2", Drone(2.0f, {{554.0f, 1.0f}, {1108.0f, 0.2f}}, 2.0f, 0.6f), 0.35f);
    LoopSample("world/loop_elevator", Drone(2.0f, {{90.0f, 1.0f}, {135.0f, 0.4f}, {270.0f, 0.15f}}, 6.0f, 0.2f),
               0.45f);
    LoopSample("world/loop_forcewall", Drone(2.0f, {{220.0f, 1.0f}, {440.0f, 0.4f}, {660.0f, 0.25f}}, 5.0f, 0.5f),
               0.35f);
    LoopSample("world/loop_light", Drone(1.0f, {{100.0f, 1.0f}, {200.0f, 0.3f}, {300.0f, 0.15f}}, 0.0f, 0.0f), 0.25f);
    std::vector<float> rain = LoopingNoise(3.0f, 2500.0f);
    for (int k = 0; k < 12; k++) {
        float f = 1800.0f + 1500.0f * Random01();
        rain = Mix(rain, Tone(R, 0.05f, f, f * 0.8f, {1.0f}, 60.0f), 0.25f, (size_t)(Random01() * 2.8f * R));
    }
    rain.resize((size_t)(3.0f * R));
    LoopSample("world/loop_rain_int", rain, 0.35f);
    LoopSample("world/loop_steam", LoopingNoise(2.0f, 5000.0f), 0.25f);
    LoopSample("world/loop_teleport",
               Drone(2.0f, {{330.0f, 1.0f}, {495.0f, 0.6f}, {660.0f, 0.4f}, {990.0f, 0.2f}}, 3.0f, 0.4f), 0.35f);
    LoopSample("world/loop_whitenoise", LoopingNoise(2.0f, 8000.0f), 0.2f);
    // A fan: a low motor hum beating at the rate its blades pass.
    LoopSample("world/loop_fan", Drone(2.0f, {{50.0f, 1.0f}, {100.0f, 0.6f}, {200.0f, 0.25f}}, 24.0f, 0.3f), 0.35f);
    // The demo's DYNAMIC loop.
    LoopSample("ambient/machine", Drone(2.0f, {{75.0f, 1.0f}, {150.0f, 0.5f}, {225.0f, 0.3f}}, 4.0f, 0.35f), 0.4f);
}

// The samples the demo's entity and weapon definitions name.
void MakeGameSounds() {
    Ogg("player/die", Tone(R, 0.8f, 330, 110, {1.0f, 0.4f, 0.2f}, 3.0f, 0.01f));
    Ogg("player/jump", Tone(R, 0.15f, 300, 600, {1.0f, 0.2f}, 14.0f), 0.5f);
    Ogg("player/double_jump", Tone(R, 0.15f, 450, 900, {1.0f, 0.2f}, 14.0f), 0.5f);
    Ogg("player/respawn", Mix(Tone(R, 0.8f, 220, 880, {1.0f, 0.0f, 0.3f}, 2.5f, 0.05f),
                              Notes(R, {Note(0), Note(7), Note(12)}, 0.12f, {1.0f, 0.2f}, 6.0f), 0.5f));
    Ogg("items/pickup_health", Notes(R, {Note(7), Note(12)}, 0.07f, {1.0f, 0.2f}, 9.0f), 0.55f);
    Ogg("items/pickup_weapon", Mix(Tone(R, 0.08f, 400, 250, {1.0f, 0.5f}, 40.0f),
                                   Strike(R, 0.5f, 1320, {1.0f, 2.0f, 3.0f}, 7.0f), 0.6f, (size_t)(0.06f * R)));
    Ogg("items/pickup_powerup", Notes(R, {Note(0), Note(4), Note(7), Note(12)}, 0.06f, {1.0f, 0.3f}, 9.0f), 0.55f);
    Ogg("items/beacon", Tone(R, 0.12f, 880, 880, {1.0f, 0.3f}, 20.0f), 0.4f);
    Ogg("trooper/alert", Notes(R, {Note(-5), Note(2)}, 0.11f, {1.0f, 0.6f, 0.4f, 0.2f}, 8.0f), 0.6f);
    Ogg("trooper/die", Tone(R, 0.6f, 260, 90, {1.0f, 0.6f, 0.3f, 0.15f}, 4.0f, 0.01f));
    std::vector<float> shot =
        Mix(Tone(R, 0.25f, 160, 50, {1.0f, 0.4f}, 18.0f), SoftNoise(R, 0.12f, 3500, 35.0f, 0.0005f), 0.6f);
    Ogg("weapons/pistol_fire", shot, 0.7f);
    Ogg("weapons/pistol_reload", Mix(Tone(R, 0.05f, 1100, 900, {1.0f, 0.4f}, 70.0f),
                                     Tone(R, 0.06f, 800, 700, {1.0f, 0.4f}, 60.0f), 0.9f, (size_t)(0.18f * R)),
        0.5f);
    std::vector<float> burst = Silence(R, 0.45f);
    for (int i = 0; i < 3; i++) {
        burst = Mix(burst, shot, 1.0f - 0.15f * (float)i, (size_t)(0.08f * (float)i * R));
    }
    Ogg("weapons/pistol_burst", burst, 0.7f);
    Ogg("weapons/rifle_fire",
        Mix(Tone(R, 0.3f, 220, 60, {1.0f, 0.5f}, 14.0f), SoftNoise(R, 0.15f, 5000, 28.0f, 0.0005f), 0.7f), 0.75f);
    Ogg("weapons/rocket_fire", Mix(Tone(R, 0.7f, 90, 140, {1.0f, 0.5f}, 4.0f, 0.02f), SoftNoise(R, 0.7f, 1200, 4.0f),
                                   0.5f));
    LoopSample("weapons/rocket_loop", Mix(Drone(1.0f, {{110.0f, 1.0f}, {165.0f, 0.4f}}, 8.0f, 0.3f),
                                          LoopingNoise(1.0f, 1500.0f), 0.4f),
               0.4f);
    Ogg("weapons/charge_hum", Tone(R, 0.5f, 120, 480, {1.0f, 0.5f, 0.3f}, 1.0f, 0.02f), 0.5f);
    Ogg("weapons/charge_fire", Mix(Tone(R, 0.4f, 700, 200, {1.0f, 0.3f}, 8.0f), SoftNoise(R, 0.3f, 2500, 12.0f), 0.4f),
        0.7f);
    Ogg("weapons/bolt_fire", Tone(R, 0.2f, 900, 500, {1.0f, 0.4f}, 16.0f), 0.5f);
    Ogg("weapons/bolt_hit", Mix(Tone(R, 0.3f, 300, 120, {1.0f, 0.5f}, 10.0f), SoftNoise(R, 0.3f, 1800, 12.0f), 0.5f),
        0.6f);
    Ogg("weapons/grenade_throw", Tone(R, 0.12f, 500, 300, {1.0f, 0.3f}, 20.0f), 0.4f);
    Ogg("weapons/radio_call", Notes(R, {Note(12), Note(7), Note(12)}, 0.1f, {1.0f, 0.5f}, 8.0f), 0.5f);
    Ogg("weapons/explosion",
        Mix(Tone(R, 1.4f, 65, 30, {1.0f, 0.5f, 0.25f}, 3.0f), SoftNoise(R, 1.4f, 700, 3.0f), 0.45f), 0.8f);
}

// ---------------------------------------------------------------------------
// Music, ambience and voices
// ---------------------------------------------------------------------------

const int M = 44100;

// A plucked or held instrument note at the music rate.
// Every note ends with a short release, so none stops with a click.
std::vector<float> Instrument(float f, float seconds, int kind) {
    std::vector<float> note;
    switch (kind) {
        case 0:  // bass
            note = Tone(M, seconds, f, f, {1.0f, 0.5f, 0.2f}, 3.0f, 0.01f);
            break;
        case 1:  // arpeggio pluck
            note = Tone(M, seconds, f, f, {1.0f, 0.3f, 0.15f, 0.05f}, 7.0f, 0.004f);
            break;
        case 2:  // lead
            note = Tone(M, seconds, f, f * 1.002f, {1.0f, 0.0f, 0.25f, 0.0f, 0.1f}, 1.6f, 0.03f);
            break;
        default:  // pad
            note = Tone(M, seconds, f, f, {1.0f, 0.35f, 0.1f}, 0.4f, 0.4f);
            break;
    }
    size_t release = (size_t)(0.03f * M);
    for (size_t i = 0; i < release && i < note.size(); i++) {
        note[note.size() - 1 - i] *= (float)i / (float)release;
    }
    return note;
}

void Kick(Sound* song, float at) {
    Add(song, Tone(M, 0.3f, 110, 40, {1.0f}, 12.0f, 0.001f), at, 0.55f);
}

void Hat(Sound* song, float at, float gain) {
    std::vector<float> hat = SoftNoise(M, 0.06f, 9000, 60.0f, 0.001f);
    // Only the bright part: subtract a duller copy.
    std::vector<float> dull = SoftNoise(M, 0.06f, 2000, 60.0f, 0.001f);
    Add(song, Mix(hat, dull, -0.3f), at, gain, 0.3f);
}

void Snare(Sound* song, float at) {
    Add(song, Mix(Tone(M, 0.18f, 190, 170, {1.0f, 0.3f}, 22.0f), SoftNoise(M, 0.18f, 5000, 20.0f), 0.5f), at, 0.3f,
        -0.1f);
}

// The level song: A minor, 120 beats a minute. Two bars of intro, eight bars
// that loop (START to END), two bars of ending the loop never reaches. The
// loop joins without a seam: the pad and the last pluck of a bar ring on
// into the next, so the bar before START plays the same chord, pad and
// plucks as the bar before END, and what rings on past START is what would
// ring on past END. Nothing else of a bar sounds beyond its end.
void MakeSong() {
    const float beat = 0.5f;
    const float bar = 4.0f * beat;
    Sound song(M, 12.0f * bar + 1.0f, 2);
    // Am, F, C, G: root (semitones from A4) and the chord's notes.
    const int roots[4] = {-24, -28, -33, -26};
    const int chords[4][3] = {{0, 3, 7}, {-4, 0, 3}, {-9, -5, -2}, {-2, 2, 5}};
    const int melody[16] = {7, 5, 3, 0, 3, 5, 7, 10, 8, 7, 5, 3, 2, 3, 5, 2};
    for (int b = 0; b < 12; b++) {
        int chord = b % 4;
        float start = (float)b * bar;
        bool intro = b < 2;
        bool quiet = b == 0;
        bool ending = b >= 10;
        // Pad: the whole chord, held for the bar.
        for (int n = 0; n < 3; n++) {
            Add(&song, Instrument(Note(chords[chord][n] - 12), bar + 0.3f, 3), start, quiet ? 0.09f : 0.07f,
                -0.4f + 0.4f * (float)n);
        }
        // Arpeggio in eighths.
        for (int e = 0; e < 8; e++) {
            int n = chords[chord][e % 3] + (e >= 3 && e < 6 ? 12 : 0);
            Add(&song, Instrument(Note(n), beat, 1), start + (float)e * beat / 2.0f, quiet ? 0.08f : 0.1f, 0.35f);
        }
        if (intro) {
            continue;
        }
        // Bass on each beat.
        for (int q = 0; q < 4; q++) {
            Add(&song, Instrument(Note(roots[chord] + (q == 2 ? 7 : 0)), beat, 0), start + (float)q * beat, 0.3f);
        }
        // Drums.
        for (int q = 0; q < 4; q++) {
            if (q % 2 == 0) {
                Kick(&song, start + (float)q * beat);
            } else if (!ending) {
                Snare(&song, start + (float)q * beat);
            }
            Hat(&song, start + (float)q * beat + beat / 2.0f, 0.12f);
        }
        // Lead: two notes a bar over the middle of the loop.
        if (b >= 4 && b < 10) {
            for (int h = 0; h < 2; h++) {
                int n = melody[((b - 4) * 2 + h) % 16];
                Add(&song, Instrument(Note(n), 2.0f * beat, 2), start + (float)h * 2.0f * beat, 0.16f, -0.2f);
            }
        }
    }
    Normalize(&song, 0.8f);
    Soften(&song, 0.01f);
    WriteOgg("music/music", song, {{"TITLE", "Demo theme"}, {"START", "4000"}, {"END", "20000"}});
}

// The song of the title and the intro: D minor at 90 beats a minute, soft
// pads under a slow pluck, then a bass pulse and a melody; eight bars that
// loop whole. What rings on past the loop's end is folded into its start,
// so the loop has no seam.
void MakeTitleSong() {
    const float beat = 60.0f / 90.0f;
    const float bar = 4.0f * beat;
    const int bars = 8;
    const float loop = (float)bars * bar;
    const float tail = 1.5f;
    Sound song(M, loop + tail, 2);
    // Dm, Bb, F, C: the chord's notes and its root, in semitones from A4.
    const int chords[4][3] = {{-7, -3, 0}, {-11, -7, -4}, {-16, -12, -9}, {-9, -5, -2}};
    const int roots[4] = {-31, -35, -28, -33};
    const int melody[4][4] = {{5, 3, 0, 3}, {2, 0, -2, 0}, {0, -4, -2, 0}, {-2, 0, 3, 2}};
    for (int b = 0; b < bars; b++) {
        int chord = b % 4;
        float start = (float)b * bar;
        for (int n = 0; n < 3; n++) {
            Add(&song, Instrument(Note(chords[chord][n]), bar + 0.4f, 3), start, 0.08f, -0.5f + 0.5f * (float)n);
        }
        for (int q = 0; q < 8; q++) {
            int n = chords[chord][(q * 2) % 3] + (q >= 4 ? 12 : 0);
            Add(&song, Instrument(Note(n), beat, 1), start + (float)q * beat / 2.0f, 0.07f, 0.3f);
        }
        if (b < 2) {
            continue;
        }
        for (int q = 0; q < 4; q += 2) {
            Add(&song, Instrument(Note(roots[chord]), 2.0f * beat, 0), start + (float)q * beat, 0.25f);
            Kick(&song, start + (float)q * beat);
        }
        if (b >= 4) {
            for (int q = 0; q < 4; q++) {
                Add(&song, Instrument(Note(melody[chord][q]), beat * 1.5f, 2), start + (float)q * beat, 0.12f, -0.2f);
            }
        }
    }
    // Fold the tail into the start, then keep the loop alone.
    size_t loopFrames = (size_t)(loop * (float)M);
    for (size_t i = loopFrames; i < song.Frames(); i++) {
        song.left[i - loopFrames] += song.left[i];
        song.right[i - loopFrames] += song.right[i];
    }
    song.left.resize(loopFrames);
    song.right.resize(loopFrames);
    Normalize(&song, 0.75f);
    // Without loop tags the song loops whole.
    WriteOgg("music/title", song, {{"TITLE", "Title theme"}});
}

// The reinforcements sting: a short rising fanfare.
void MakeSting() {
    Sound sting(M, 3.0f, 2);
    const int notes[4] = {-2, 3, 7, 10};
    for (int i = 0; i < 4; i++) {
        Add(&sting, Tone(M, 0.5f, Note(notes[i]), Note(notes[i]), {1.0f, 0.6f, 0.4f, 0.25f, 0.15f}, 3.0f, 0.02f),
            0.15f * (float)i, 0.25f, -0.2f + 0.13f * (float)i);
    }
    for (int n : {-2, 3, 7, 10, 15}) {
        Add(&sting, Tone(M, 2.3f, Note(n), Note(n), {1.0f, 0.5f, 0.3f, 0.2f}, 1.5f, 0.05f), 0.65f, 0.15f);
    }
    Normalize(&sting, 0.8f);
    Soften(&sting, 0.01f);
    WriteOgg("music/Reinforcements", sting);
}

// The ambience: a soft low chord that breathes slowly, with a little wind.
void MakeAmbience() {
    const float seconds = 12.0f;
    std::vector<float> drone = Drone(seconds, {{110.0f, 0.5f}, {164.8f, 0.35f}, {220.0f, 0.25f}, {329.6f, 0.1f}},
                                     1.0f / 6.0f, 0.5f);
    drone = Mix(drone, LoopingNoise(seconds, 400.0f), 0.15f);
    drone.resize((size_t)(seconds * R));
    Sound ambience(R, seconds);
    Add(&ambience, drone, 0.0f, 1.0f);
    Normalize(&ambience, 0.5f);
    WriteOgg("stream/drone", ambience);
}

// A voice line: syllables of vowel sounds over a falling pitch, made from
// harmonics weighted by the vowel's two formants.
std::vector<float> Speak(int syllables, float pitch, float rise) {
    const float formants[5][2] = {{800, 1200}, {400, 2000}, {300, 2300}, {500, 900}, {350, 700}};
    const float syllable = 0.16f;
    std::vector<float> out = Silence(R, syllable * (float)syllables + 0.2f);
    float phase = 0.0f;
    for (int s = 0; s < syllables; s++) {
        const float* vowel = formants[(int)(Random01() * 4.99f)];
        float f0 = pitch * (1.0f + rise * (float)s / (float)syllables) * (0.95f + 0.1f * Random01());
        size_t first = (size_t)(syllable * (float)s * R);
        size_t length = (size_t)(syllable * 0.9f * R);
        for (size_t i = 0; i < length && first + i < out.size(); i++) {
            float t = (float)i / (float)length;
            phase += kTwoPi * f0 / (float)R;
            float value = 0.0f;
            for (int h = 1; f0 * (float)h < 3500.0f; h++) {
                float f = f0 * (float)h;
                float weight = expf(-powf((f - vowel[0]) / 180.0f, 2.0f)) +
                               0.6f * expf(-powf((f - vowel[1]) / 250.0f, 2.0f));
                value += (weight + 0.02f) / (float)h * sinf(phase * (float)h);
            }
            out[first + i] += value * sinf(kPi * t);
        }
    }
    return out;
}

void MakeVoices() {
    const struct {
        const char* name;
        int syllables;
        float pitch;
        float rise;
    } lines[] = {
        {"player_1", 3, 130.0f, -0.2f},  {"player_2", 4, 125.0f, -0.15f}, {"player_3", 2, 135.0f, 0.1f},
        {"player2_1", 3, 190.0f, -0.2f}, {"player2_2", 4, 200.0f, 0.1f},  {"radio_1", 6, 110.0f, -0.25f},
        {"radio_2", 5, 115.0f, 0.15f},   {"radio_3", 7, 105.0f, -0.3f},
    };
    for (const auto& line : lines) {
        Ogg(std::string("voiceover/") + line.name, Speak(line.syllables, line.pitch, line.rise), 0.7f);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: make_sounds <output folder>\n");
        return 2;
    }
    outputFolder = argv[1];
    MakeInterfaceSounds();
    MakeImpactSounds();
    MakeWorldSounds();
    MakeLoopSounds();
    MakeGameSounds();
    MakeSong();
    MakeTitleSong();
    MakeSting();
    MakeAmbience();
    MakeVoices();
    printf("make_sounds: %d files in %s\n", filesWritten, outputFolder.c_str());
    return 0;
}
