// The sound generators' kit: signals, instruments and file writing.
#include "tools/sound_kit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tools/sound_writer.h"

namespace fs = std::filesystem;

namespace {

const float kPi = 3.14159265f;
const float kTwoPi = 6.2831853f;

}  // namespace

// ---------------------------------------------------------------------------
// Sound buffers
// ---------------------------------------------------------------------------

// Adds a mono signal at a time with a stereo position (-1 left .. 1 right).
void Add(Sound* out, const std::vector<float>& signal, float atSeconds, float gain, float pan) {
    // Times are cut down to a whole frame, so two signals added at the same time start on the same
    // sample.
    size_t start = (size_t)(atSeconds * (float)out->rate);
    // The side the pan leans towards keeps the full gain and the other falls in a straight line: a
    // pan of 0.3 leaves the right at gain and the left at 0.7 of it.
    float leftGain = gain * (pan > 0.0f ? 1.0f - pan : 1.0f);
    float rightGain = gain * (pan < 0.0f ? 1.0f + pan : 1.0f);
    // A signal that runs past the end of the sound is cut off there; the sound never grows.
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
    // The tiny floor keeps silence from dividing by zero: all its samples stay 0.
    float loudest = 1e-6f;
    for (float v : sound->left) {
        loudest = fmaxf(loudest, fabsf(v));
    }
    for (float v : sound->right) {
        loudest = fmaxf(loudest, fabsf(v));
    }
    // One scale serves both sides, so the stereo balance is kept.
    float scale = peak / loudest;
    for (float& v : sound->left) {
        v *= scale;
    }
    for (float& v : sound->right) {
        v *= scale;
    }
}

// Short fades at both ends so nothing clicks.
void Soften(Sound* sound, float seconds) {
    size_t n = (size_t)(seconds * (float)sound->rate);
    size_t frames = sound->Frames();
    // The first and last samples become exactly 0. In a sound shorter than two fades they overlap,
    // and the middle samples are scaled by both.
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
    // The last n frames are dropped here and live on only in the blend below, so the loop comes
    // out n frames shorter. The sound must hold at least 2n frames, or the blend would write past
    // the end of what is kept.
    std::vector<float> blended(sound->left.begin(), sound->left.end() - (long)n);
    for (size_t i = 0; i < n; i++) {
        float g = (float)i / (float)n;
        // Frame 0 is wholly the first dropped frame, the very one that followed the last frame
        // kept, so the wrap carries on the old waveform. With n = 4 the tail's share goes 1, 0.75,
        // 0.5, 0.25, and after that the sound is its own again.
        blended[i] = sound->left[i] * g + sound->left[frames - n + i] * (1.0f - g);
    }
    sound->left = blended;
}

// ---------------------------------------------------------------------------
// Signals
// ---------------------------------------------------------------------------

// A small deterministic generator for noise and variations.
namespace {
// One state feeds every noise and voice. The fixed seed makes a run repeatable, but one more or
// one fewer draw anywhere changes all the random sounds made after it.
uint32_t randomState = 12345;
}  // namespace

float Random01() {
    // The unsigned product wraps at 32 bits, as this kind of generator needs. The lowest bits
    // repeat after short periods, so the result comes from bits 8 to 23. Both 0 and 1 can come
    // out.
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
                        float decay, float attack) {
    std::vector<float> out = Silence(rate, seconds);
    // The phase is summed sample by sample, not taken as f * t, so a gliding frequency bends the
    // wave smoothly and ends on f1 as asked.
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); i++) {
        float t = (float)i / (float)rate;
        float f = f0 + (f1 - f0) * (t / seconds);
        phase += kTwoPi * f / (float)rate;
        float value = 0.0f;
        for (size_t h = 0; h < harmonics.size(); h++) {
            // Harmonics near or above half the rate would fold back as false lower tones. At 22050
            // Hz the limit is 9922.5 Hz; it is checked for each sample because a glide can carry a
            // harmonic across it.
            if (f * (float)(h + 1) < (float)rate * 0.45f) {
                value += harmonics[h] * sinf(phase * (float)(h + 1));
            }
        }
        // An attack of 0 is allowed: t is never below it, so the division is not reached.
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
        // Later partials are weaker and die sooner: the gains run 1, 0.625, 0.45 and the decays 1,
        // 1.5, 2 times the given one. A skipped partial still uses up its place in this order.
        float gain = 1.0f / (1.0f + (float)p * 0.6f);
        float partialDecay = decay * (1.0f + (float)p * 0.5f);
        for (size_t i = 0; i < out.size(); i++) {
            float t = (float)i / (float)rate;
            // The 2 ms ramp keeps the onset from clicking.
            out[i] += gain * sinf(kTwoPi * f * t) * expf(-t * partialDecay) * (t < 0.002f ? t / 0.002f : 1.0f);
        }
    }
    return out;
}

// Noise through a one-pole low-pass filter (cutoff in Hz), with a decay.
std::vector<float> SoftNoise(int rate, float seconds, float cutoff, float decay, float attack) {
    std::vector<float> out = Silence(rate, seconds);
    // The filter's step towards each new value, between 0 and 1: a cutoff of 2000 Hz at 22050 Hz
    // gives about 0.43.
    float a = 1.0f - expf(-kTwoPi * cutoff / (float)rate);
    float state = 0.0f;
    float state2 = 0.0f;
    for (size_t i = 0; i < out.size(); i++) {
        float t = (float)i / (float)rate;
        state += a * (RandomSigned() - state);
        // The same filter again on its own output, which makes the highs fall off more steeply
        // than one pass would.
        state2 += a * (state - state2);
        out[i] = state2 * 2.5f * (t < attack ? t / attack : 1.0f) * expf(-t * decay);
    }
    return out;
}

// Adds b, scaled, into a copy of a from the sample at offset on. The result grows with silence
// when b reaches past the end of a, and a longer a keeps its tail.
std::vector<float> Mix(std::vector<float> a, const std::vector<float>& b, float gainB, size_t offset) {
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
    // The last note starts one step before the end of the run and lasts step + 0.35 seconds, so
    // 0.4 seconds extra hold its whole tail.
    std::vector<float> out = Silence(rate, step * (float)notes.size() + 0.4f);
    for (size_t n = 0; n < notes.size(); n++) {
        if (notes[n] > 0.0f) {
            // Each note rings 0.35 seconds into the next step, so neighbours overlap instead of
            // stopping dead.
            out = Mix(out, Tone(rate, step + 0.35f, notes[n], notes[n], harmonics, decay),
                      1.0f, (size_t)(step * (float)n * (float)rate));
        }
    }
    return out;
}

// Equal temperament around A4: 12 gives 880 Hz, -12 gives 220 Hz and 3 about 523 Hz.
float Note(int semitonesFromA4) {
    return 440.0f * powf(2.0f, (float)semitonesFromA4 / 12.0f);
}

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------

std::string outputFolder;
int filesWritten = 0;

namespace {

std::string PathOf(const std::string& name, const char* extension) {
    return (fs::path(outputFolder) / (name + extension)).string();
}

// A failed write ends the whole program with status 1, so callers have no result to check and
// filesWritten counts only successes.
void Written(bool ok, const std::string& path) {
    if (!ok) {
        fprintf(stderr, "sound generator: cannot write %s\n", path.c_str());
        exit(1);
    }
    filesWritten++;
}

// The clamp comes before the cast, since converting a float outside the range of int16_t is
// undefined. 1.0 becomes 32767 and 1.2 is held there too.
int16_t ToSample(float v) {
    float s = v * 32767.0f;
    return (int16_t)(s > 32767.0f ? 32767.0f : (s < -32768.0f ? -32768.0f : s));
}

}  // namespace

void WriteWave(const std::string& name, const Sound& sound) {
    std::vector<int16_t> pcm;
    for (size_t i = 0; i < sound.Frames(); i++) {
        pcm.push_back(ToSample(sound.left[i]));
        if (sound.channels == 2) {
            pcm.push_back(ToSample(sound.right[i]));
        }
    }
    std::string path = PathOf(name, ".wav");
    // The length passed here counts the samples of both sides, while WriteOgg passes frames: 100
    // stereo frames are 200 here and 100 there.
    Written(SoundWriter_Wave16(path.c_str(), (uint32_t)sound.rate, sound.channels, pcm.data(), pcm.size()), path);
}

void WriteOgg(const std::string& name, const Sound& sound,
              const std::vector<std::pair<std::string, std::string>>& tags) {
    std::vector<float> pcm;
    for (size_t i = 0; i < sound.Frames(); i++) {
        pcm.push_back(sound.left[i]);
        if (sound.channels == 2) {
            pcm.push_back(sound.right[i]);
        }
    }
    std::vector<SoundTag> comments = {{"ENCODER", "plixo sound generator"}};
    // The tags are bound by reference, so the c_str() pointers lead into the caller's strings,
    // which outlive the write.
    for (const auto& tag : tags) {
        comments.push_back({tag.first.c_str(), tag.second.c_str()});
    }
    std::string path = PathOf(name, ".ogg");
    Written(SoundWriter_Ogg(path.c_str(), (uint32_t)sound.rate, sound.channels, pcm.data(), sound.Frames(), 0.4f,
                            comments.data(), comments.size()),
            path);
}

// A one-shot sample at 22050 Hz from a signal.
Sound Sample(const std::vector<float>& signal, float peak) {
    Sound sound(22050, (float)signal.size() / 22050.0f);
    Add(&sound, signal, 0.0f, 1.0f);
    Normalize(&sound, peak);
    Soften(&sound);
    return sound;
}

// For one-shots: Sample fades both ends, which in a loop would be heard as a dip each time round.
// Loops go through LoopSample.
void Ogg(const std::string& name, const std::vector<float>& signal, float peak) {
    WriteOgg(name, Sample(signal, peak));
}

void Wave(const std::string& name, const std::vector<float>& signal, float peak) {
    WriteWave(name, Sample(signal, peak));
}


// A loop of whole cycles of each tone, so it joins without a seam.
std::vector<float> Drone(float seconds, const std::vector<std::pair<float, float>>& tones, float tremoloHz,
                         float tremoloDepth) {
    std::vector<float> out = Silence(R, seconds);
    for (const auto& tone : tones) {
        // Rounds the tone to whole cycles in the loop: 55.3 Hz over 4 seconds is 221.2 cycles, so
        // 221 are played at 55.25 Hz. A tone of less than half a cycle rounds to 0 and is silent.
        float f = roundf(tone.first * seconds) / seconds;
        for (size_t i = 0; i < out.size(); i++) {
            out[i] += tone.second * sinf(kTwoPi * f * (float)i / (float)R);
        }
    }
    // The tremolo has to close its cycle at the seam as well.
    float tremolo = roundf(tremoloHz * seconds) / seconds;
    for (size_t i = 0; i < out.size(); i++) {
        // The level swings between 1 and 1 - tremoloDepth.
        out[i] *= 1.0f - tremoloDepth * 0.5f * (1.0f + sinf(kTwoPi * tremolo * (float)i / (float)R));
    }
    return out;
}

// Noise that loops: a crossfaded tail.
std::vector<float> LoopingNoise(float seconds, float cutoff) {
    // MakeSeamless uses up the extra quarter second, so the loop comes back at the length asked
    // for. The noise has no decay, as its two ends must be equally loud to blend.
    Sound sound(R, seconds + 0.25f);
    Add(&sound, SoftNoise(R, seconds + 0.25f, cutoff, 0.0f), 0.0f, 1.0f);
    MakeSeamless(&sound, 0.25f);
    return sound.left;
}

void LoopSample(const std::string& name, const std::vector<float>& signal, float peak) {
    Sound sound(R, (float)signal.size() / (float)R);
    Add(&sound, signal, 0.0f, 1.0f);
    // Only the level changes; there is no Soften, because the signal's ends already have to meet.
    Normalize(&sound, peak);
    WriteOgg(name, sound);
}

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
            // The pitch creeps up by 0.2 percent over the note, and only the odd harmonics sound.
            note = Tone(M, seconds, f, f * 1.002f, {1.0f, 0.0f, 0.25f, 0.0f, 0.1f}, 1.6f, 0.03f);
            break;
        default:  // pad
            // The attack takes 0.4 seconds, so a shorter pad never reaches its full level.
            note = Tone(M, seconds, f, f, {1.0f, 0.35f, 0.1f}, 0.4f, 0.4f);
            break;
    }
    size_t release = (size_t)(0.03f * M);
    for (size_t i = 0; i < release && i < note.size(); i++) {
        // Counts back from the last sample, which becomes 0. Slow decays need this: a pad is still
        // at about 67 percent after a second.
        note[note.size() - 1 - i] *= (float)i / (float)release;
    }
    return note;
}

void Kick(Sound* song, float at) {
    // The drop from 110 to 40 Hz makes the thump; by its end the decay has left about 3 percent.
    Add(song, Tone(M, 0.3f, 110, 40, {1.0f}, 12.0f, 0.001f), at, 0.55f);
}

void Hat(Sound* song, float at, float gain) {
    std::vector<float> hat = SoftNoise(M, 0.06f, 9000, 60.0f, 0.001f);
    // Only the bright part: subtract a duller copy.
    std::vector<float> dull = SoftNoise(M, 0.06f, 2000, 60.0f, 0.001f);
    // Both noises draw on the shared generator, so repeated hats differ a little.
    Add(song, Mix(hat, dull, -0.3f), at, gain, 0.3f);
}

void Snare(Sound* song, float at) {
    // A short pitched body with noise at half strength over it, set slightly left while the hat
    // sits to the right.
    Add(song, Mix(Tone(M, 0.18f, 190, 170, {1.0f, 0.3f}, 22.0f), SoftNoise(M, 0.18f, 5000, 20.0f), 0.5f), at, 0.3f,
        -0.1f);
}

// A voice line: syllables of vowel sounds over a falling pitch, made from
// harmonics weighted by the vowel's two formants.
std::vector<float> Speak(int syllables, float pitch, float rise) {
    const float formants[5][2] = {{800, 1200}, {400, 2000}, {300, 2300}, {500, 900}, {350, 700}};
    const float syllable = 0.16f;
    std::vector<float> out = Silence(R, syllable * (float)syllables + 0.2f);
    float phase = 0.0f;
    for (int s = 0; s < syllables; s++) {
        // Random01 can return exactly 1, and 4.99 keeps the index at 4 or below.
        const float* vowel = formants[(int)(Random01() * 4.99f)];
        // A negative rise lowers the voice: at -0.2 the last of four syllables starts from 0.85 of
        // the pitch. Up to 5 percent either way is then added by chance.
        float f0 = pitch * (1.0f + rise * (float)s / (float)syllables) * (0.95f + 0.1f * Random01());
        size_t first = (size_t)(syllable * (float)s * R);
        // A tenth of each syllable stays silent, which sets it apart from the next.
        size_t length = (size_t)(syllable * 0.9f * R);
        for (size_t i = 0; i < length && first + i < out.size(); i++) {
            float t = (float)i / (float)length;
            phase += kTwoPi * f0 / (float)R;
            float value = 0.0f;
            // The pitch must be above 0, or this loop would never reach its limit.
            for (int h = 1; f0 * (float)h < 3500.0f; h++) {
                float f = f0 * (float)h;
                // Each formant is a bell around its frequency: a harmonic right on the first
                // weighs about 1, one 180 Hz away about 0.37.
                float weight = expf(-powf((f - vowel[0]) / 180.0f, 2.0f)) +
                               0.6f * expf(-powf((f - vowel[1]) / 250.0f, 2.0f));
                // The 0.02 keeps harmonics between the formants faintly audible.
                value += (weight + 0.02f) / (float)h * sinf(phase * (float)h);
            }
            // Half a sine swells each syllable from 0 and back, so none begins or ends with a
            // click.
            out[first + i] += value * sinf(kPi * t);
        }
    }
    return out;
}
