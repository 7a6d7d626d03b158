// Writes the first game's demo sounds: its 84 built-in samples (22050 Hz,
// the interface ones as Wave, the rest as Ogg Vorbis, the last eighteen
// looping), the samples its weapons, sound loops and voiceovers name, its
// level song (44100 Hz, with START and END loop tags in milliseconds) and an
// ambience stream (22050 Hz), all synthesised from simple tones.
//
//     make_first_sounds <output folder>
//
// The output folder is the first game's "sound/" folder. Everything is
// deterministic: the same program writes the same files.
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tools/sound_kit.h"

namespace {

// ---------------------------------------------------------------------------
// One-shot samples
// ---------------------------------------------------------------------------

// A one-shot sample as the sum of up to three parts: a tone gliding from f0
// to f1, a struck body of partials, and filtered noise. A part whose first
// number is 0 is left out.
struct Recipe {
    const char* name;
    float seconds;
    float f0, f1, toneDecay;
    float strikeBase, strikeDecay;
    float noiseCutoff, noiseDecay, noiseGain;
    float peak;
};

const Recipe kRecipes[] = {
    {"gui/item_adjust", 0.05f, 1568.0f, 1568.0f, 70.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f},
    {"gui/item_toggle", 0.08f, 740.0f, 740.0f, 45.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f},
    {"gui/menu_down", 0.1f, 988.0f, 587.0f, 22.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f},
    {"gui/menu_up", 0.1f, 587.0f, 988.0f, 22.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f},
    {"world/ambient_light_off", 0.4f, 240.0f, 60.0f, 7.0f, 0.0f, 0.0f, 3000.0f, 30.0f, 0.3f, 0.5f},
    {"world/ambient_light_on", 0.4f, 60.0f, 240.0f, 6.0f, 1800.0f, 25.0f, 0.0f, 0.0f, 0.0f, 0.5f},
    {"world/break_combined", 0.9f, 0.0f, 0.0f, 0.0f, 1700.0f, 5.0f, 1500.0f, 5.0f, 0.5f, 0.7f},
    {"world/break_concrete", 0.6f, 85.0f, 45.0f, 8.0f, 0.0f, 0.0f, 800.0f, 8.0f, 0.5f, 0.7f},
    {"world/break_fishtank", 1.0f, 0.0f, 0.0f, 0.0f, 2100.0f, 5.0f, 2000.0f, 3.0f, 0.6f, 0.7f},
    {"world/break_panel", 0.6f, 0.0f, 0.0f, 0.0f, 460.0f, 7.0f, 1200.0f, 14.0f, 0.2f, 0.7f},
    {"world/break_paperbox", 0.3f, 130.0f, 85.0f, 16.0f, 0.0f, 0.0f, 600.0f, 16.0f, 0.4f, 0.55f},
    {"world/button", 0.07f, 1300.0f, 1100.0f, 80.0f, 2600.0f, 60.0f, 0.0f, 0.0f, 0.0f, 0.5f},
    {"world/counter", 0.05f, 2200.0f, 2200.0f, 70.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.45f},
    {"world/door_base", 0.7f, 75.0f, 115.0f, 3.5f, 0.0f, 0.0f, 420.0f, 3.0f, 0.3f, 0.7f},
    {"world/door_large", 1.2f, 48.0f, 82.0f, 2.0f, 0.0f, 0.0f, 320.0f, 2.0f, 0.35f, 0.7f},
    {"world/dryfire", 0.04f, 1600.0f, 950.0f, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f},
    {"world/elevator_off", 0.8f, 170.0f, 95.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.6f},
    {"world/elevator_on", 0.8f, 95.0f, 170.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.6f},
    {"world/explosion", 1.6f, 68.0f, 28.0f, 2.6f, 0.0f, 0.0f, 650.0f, 2.4f, 0.5f, 0.8f},
    {"world/explosion_concrete", 1.4f, 58.0f, 26.0f, 2.8f, 150.0f, 10.0f, 750.0f, 3.0f, 0.5f, 0.8f},
    {"world/fall", 0.5f, 105.0f, 48.0f, 9.0f, 0.0f, 0.0f, 500.0f, 12.0f, 0.3f, 0.7f},
    {"world/forcewall_off", 0.5f, 700.0f, 170.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.6f},
    {"world/forcewall_on", 0.5f, 170.0f, 700.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.6f},
    {"world/gas", 0.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 6000.0f, 2.5f, 1.0f, 0.45f},
    {"world/hit_shield", 0.7f, 720.0f, 1440.0f, 5.0f, 1400.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.55f},
    {"world/lock", 0.15f, 320.0f, 230.0f, 30.0f, 640.0f, 45.0f, 0.0f, 0.0f, 0.0f, 0.6f},
    {"world/overdose", 1.2f, 1100.0f, 180.0f, 1.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.7f},
    {"world/teleport_focus", 0.6f, 1450.0f, 480.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.6f},
    {"world/trigger", 0.12f, 1050.0f, 1500.0f, 30.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f},
    {"world/water_blow", 0.5f, 220.0f, 520.0f, 9.0f, 0.0f, 0.0f, 900.0f, 8.0f, 0.4f, 0.5f},
};

std::vector<float> FromRecipe(const Recipe& r) {
    std::vector<float> out = Silence(R, r.seconds);
    if (r.f0 > 0.0f) {
        out = Mix(out, Tone(R, r.seconds, r.f0, r.f1, {1.0f, 0.4f, 0.2f}, r.toneDecay), 1.0f);
    }
    if (r.strikeBase > 0.0f) {
        out = Mix(out, Strike(R, r.seconds, r.strikeBase, {1.0f, 2.32f, 3.7f, 5.1f}, r.strikeDecay), 0.8f);
    }
    if (r.noiseCutoff > 0.0f) {
        out = Mix(out, SoftNoise(R, r.seconds, r.noiseCutoff, r.noiseDecay), r.noiseGain);
    }
    return out;
}

// Numbered variants of one sound, each a step higher than the one before.
void MakeFamilies() {
    for (int i = 0; i < 4; i++) {
        float step = (float)i;
        Ogg("world/break_glass_" + std::to_string(i + 1),
            Strike(R, 0.8f, 2000.0f + 210.0f * step, {1.0f, 1.47f, 2.09f, 2.56f, 3.3f}, 6.0f), 0.6f);
        Ogg("world/hit_concrete_" + std::to_string(i + 1),
            Mix(Tone(R, 0.18f, 160.0f + 22.0f * step, 72.0f, {1.0f, 0.5f}, 28.0f), SoftNoise(R, 0.12f, 1300, 40.0f),
                0.35f),
            0.6f);
    }
    for (int i = 0; i < 7; i++) {
        Ogg("world/hit_metal_" + std::to_string(i + 1),
            Strike(R, 0.5f, 560.0f + 64.0f * (float)i, {1.0f, 2.41f, 3.87f, 5.1f}, 9.0f), 0.55f);
    }
    for (int i = 0; i < 6; i++) {
        float pitch = 85.0f + 18.0f * (float)(i % 3) + (i >= 3 ? 25.0f : 0.0f);
        Ogg("world/gore_" + std::to_string(i + 1),
            Mix(Tone(R, 0.35f, pitch * 1.5f, pitch, {1.0f, 0.5f}, 11.0f), SoftNoise(R, 0.3f, 380, 12.0f), 0.6f), 0.6f);
    }
    for (int i = 0; i < 3; i++) {
        std::vector<float> crackle = Silence(R, 0.3f);
        for (int k = 0; k < 6; k++) {
            float f = 2400.0f + 1000.0f * Random01();
            crackle = Mix(crackle, Tone(R, 0.03f, f, f * 0.7f, {1.0f}, 120.0f), 0.5f + 0.5f * Random01(),
                          (size_t)(Random01() * 0.24f * R));
        }
        Ogg("world/spark_" + std::to_string(i + 1), crackle, 0.5f);
        std::vector<float> bubbles = Silence(R, 0.6f);
        for (int k = 0; k < 5; k++) {
            float f = 300.0f + 500.0f * Random01();
            bubbles = Mix(bubbles, Tone(R, 0.1f, f, f * 1.8f, {1.0f}, 30.0f), 0.4f, (size_t)(Random01() * 0.4f * R));
        }
        Ogg("world/water_splash_" + std::to_string(i + 1),
            Mix(SoftNoise(R, 0.6f, 1400.0f + 350.0f * (float)i, 7.0f), bubbles, 0.5f), 0.6f);
    }
}

// Short tunes: notes in semitones from A4, one step apart.
struct Tune {
    const char* name;
    std::vector<int> notes;
    float step;
    float decay;
    bool wave;
};

void MakeTunes() {
    const Tune tunes[] = {
        {"gui/achievement", {0, 4, 7, 12, 16}, 0.08f, 6.0f, true},
        {"gui/item_select", {7, 12}, 0.06f, 25.0f, true},
        {"world/infocomp", {12, 19, 15, 24}, 0.07f, 14.0f, false},
        {"world/overrun", {5, -100, 5, -100, 5}, 0.12f, 9.0f, false},
        {"world/reward", {2, 6, 9, 14, 18}, 0.07f, 5.0f, false},
        {"world/teleport", {-12, -5, 0, 7, 12, 19}, 0.1f, 3.0f, false},
        {"world/terminal", {14, 9, 17}, 0.07f, 20.0f, false},
    };
    for (const Tune& tune : tunes) {
        std::vector<float> notes;
        for (int n : tune.notes) {
            notes.push_back(n > -100 ? Note(n) : 0.0f);
        }
        std::vector<float> signal = Notes(R, notes, tune.step, {1.0f, 0.0f, 0.3f}, tune.decay);
        if (tune.wave) {
            Wave(tune.name, signal, 0.55f);
        } else {
            Ogg(tune.name, signal, 0.55f);
        }
    }
}

void MakeInterfaceSounds() {
    // The warning: a two-tone beep, twice.
    std::vector<float> warning = Silence(R, 0.5f);
    for (int k = 0; k < 4; k++) {
        float f = k % 2 ? 660.0f : 880.0f;
        warning = Mix(warning, Tone(R, 0.11f, f, f, {1.0f, 0.0f, 0.3f}, 12.0f), 1.0f, (size_t)(0.12f * (float)k * R));
    }
    Wave("gui/warning", warning, 0.55f);
    // The heartbeat: a low double thump.
    std::vector<float> heart = Tone(R, 0.25f, 68.0f, 44.0f, {1.0f, 0.3f}, 14.0f);
    Wave("gui/heartbeat", Mix(heart, Tone(R, 0.25f, 62.0f, 40.0f, {1.0f, 0.3f}, 16.0f), 0.7f, (size_t)(0.2f * R)),
         0.7f);
    for (const Recipe& recipe : kRecipes) {
        std::string name = recipe.name;
        if (name.compare(0, 4, "gui/") == 0) {
            Wave(name, FromRecipe(recipe), recipe.peak);
        } else {
            Ogg(name, FromRecipe(recipe), recipe.peak);
        }
    }
}

// The weapons' samples the demo's entity definitions name: the pistol's
// shot and its reloads (one hand, two hands), the plasma gun's bolt and the
// hum of its orb charging, and the bolts the troopers, the wall guns, the
// drones and the warden fire.
void MakeWeaponSounds() {
    std::vector<float> shot =
        Mix(Tone(R, 0.25f, 170.0f, 55.0f, {1.0f, 0.4f}, 18.0f), SoftNoise(R, 0.12f, 3500.0f, 35.0f, 0.0005f), 0.6f);
    Ogg("weapons/pistol", shot, 0.7f);
    // The magazine out, then in: a pair of clicks, two pairs for two guns.
    std::vector<float> click = Tone(R, 0.05f, 1150.0f, 900.0f, {1.0f, 0.4f}, 70.0f);
    std::vector<float> clack = Mix(Tone(R, 0.07f, 780.0f, 680.0f, {1.0f, 0.4f}, 55.0f),
                                   Strike(R, 0.07f, 2300.0f, {1.0f, 1.6f}, 60.0f), 0.4f);
    std::vector<float> reload = Mix(Mix(Silence(R, 0.3f), click, 1.0f), clack, 0.9f, (size_t)(0.18f * R));
    Ogg("weapons/pistol_reload", reload, 0.5f);
    Ogg("weapons/pistol_reload_twin", Mix(Mix(Silence(R, 0.55f), reload, 1.0f), reload, 0.9f, (size_t)(0.24f * R)),
        0.5f);
    Ogg("weapons/plasma", Mix(Tone(R, 0.3f, 1300.0f, 420.0f, {1.0f, 0.35f, 0.2f}, 11.0f),
                              Strike(R, 0.2f, 1900.0f, {1.0f, 1.5f}, 25.0f), 0.3f),
        0.6f);
    // Rising over the 700 ms the orb takes to charge.
    Ogg("weapons/plasma_charge", Tone(R, 0.75f, 140.0f, 620.0f, {1.0f, 0.5f, 0.3f}, 0.6f, 0.04f), 0.5f);
    Ogg("weapons/enemy_plasma", Mix(Tone(R, 0.3f, 820.0f, 260.0f, {1.0f, 0.5f, 0.25f}, 10.0f),
                                    SoftNoise(R, 0.15f, 2600.0f, 25.0f), 0.25f),
        0.6f);
    Ogg("weapons/warden_plasma", Mix(Tone(R, 0.45f, 520.0f, 140.0f, {1.0f, 0.6f, 0.4f, 0.2f}, 7.0f),
                                     SoftNoise(R, 0.3f, 1600.0f, 12.0f), 0.4f),
        0.7f);
}

// ---------------------------------------------------------------------------
// Looping samples
// ---------------------------------------------------------------------------

// A loop: up to three tones of whole cycles with a tremolo, and looping
// noise beneath.
struct LoopRecipe {
    const char* name;
    float seconds;
    float tones[3][2];  // frequency and strength; 0 ends the list
    float tremoloHz, tremoloDepth;
    float noiseCutoff, noiseGain;
    float peak;
};

const LoopRecipe kLoops[] = {
    {"world/loop_computer_active", 2.0f, {{110.0f, 0.5f}, {1320.0f, 0.08f}}, 4.0f, 0.5f, 0.0f, 0.0f, 0.45f},
    {"world/loop_computer_broken", 2.0f, {{95.0f, 0.6f}, {190.0f, 0.2f}}, 7.0f, 0.8f, 3000.0f, 0.3f, 0.4f},
    {"world/loop_computer_compile", 1.0f, {{100.0f, 0.3f}, {1600.0f, 0.06f}}, 16.0f, 0.9f, 0.0f, 0.0f, 0.4f},
    {"world/loop_computer_flatline", 2.0f, {{1000.0f, 0.5f}}, 0.0f, 0.0f, 0.0f, 0.0f, 0.3f},
    {"world/loop_computer_hum", 2.0f, {{60.0f, 1.0f}, {120.0f, 0.5f}, {180.0f, 0.2f}}, 0.5f, 0.15f, 0.0f, 0.0f, 0.4f},
    {"world/loop_elevator", 2.0f, {{90.0f, 1.0f}, {135.0f, 0.4f}, {270.0f, 0.15f}}, 6.0f, 0.2f, 0.0f, 0.0f, 0.45f},
    {"world/loop_fan", 2.0f, {{50.0f, 1.0f}, {100.0f, 0.6f}, {200.0f, 0.25f}}, 24.0f, 0.3f, 900.0f, 0.3f, 0.35f},
    {"world/loop_fishtank", 3.0f, {{140.0f, 0.2f}}, 1.0f, 0.5f, 700.0f, 1.0f, 0.3f},
    {"world/loop_forcewall", 2.0f, {{220.0f, 1.0f}, {440.0f, 0.4f}, {660.0f, 0.25f}}, 5.0f, 0.5f, 0.0f, 0.0f, 0.35f},
    {"world/loop_hologram", 2.0f, {{523.0f, 0.6f}, {784.0f, 0.4f}, {1046.0f, 0.2f}}, 3.0f, 0.6f, 0.0f, 0.0f, 0.3f},
    {"world/loop_lava", 3.0f, {{40.0f, 1.0f}, {60.0f, 0.5f}}, 0.67f, 0.4f, 300.0f, 1.2f, 0.45f},
    {"world/loop_rain", 3.0f, {{0.0f, 0.0f}}, 0.0f, 0.0f, 4000.0f, 1.0f, 0.35f},
    {"world/loop_rain_int", 3.0f, {{0.0f, 0.0f}}, 0.0f, 0.0f, 1500.0f, 1.0f, 0.3f},
    {"world/loop_teleport", 2.0f, {{330.0f, 1.0f}, {495.0f, 0.6f}, {990.0f, 0.2f}}, 3.0f, 0.4f, 0.0f, 0.0f, 0.35f},
    {"world/loop_water", 3.0f, {{0.0f, 0.0f}}, 0.0f, 0.0f, 900.0f, 1.0f, 0.3f},
    {"world/loop_waterfall", 3.0f, {{0.0f, 0.0f}}, 0.0f, 0.0f, 2500.0f, 1.0f, 0.4f},
    {"world/loop_whitenoise", 2.0f, {{0.0f, 0.0f}}, 0.0f, 0.0f, 8000.0f, 1.0f, 0.2f},
    // Samples the demo's SOUNDLOOP lines name.
    {"world/machine_hall", 2.0f, {{75.0f, 1.0f}, {150.0f, 0.5f}, {225.0f, 0.3f}}, 4.0f, 0.35f, 0.0f, 0.0f, 0.4f},
    {"world/vent", 3.0f, {{55.0f, 0.4f}}, 0.33f, 0.3f, 1200.0f, 1.0f, 0.35f},
};

std::vector<float> FromLoop(const LoopRecipe& loop) {
    std::vector<std::pair<float, float>> tones;
    for (const auto& tone : loop.tones) {
        if (tone[0] > 0.0f) {
            tones.push_back({tone[0], tone[1]});
        }
    }
    std::vector<float> out = Drone(loop.seconds, tones, loop.tremoloHz, loop.tremoloDepth);
    if (loop.noiseCutoff > 0.0f) {
        std::vector<float> noise = LoopingNoise(loop.seconds, loop.noiseCutoff);
        noise.resize(out.size());
        out = Mix(out, noise, loop.noiseGain);
    }
    return out;
}

void MakeLoopSounds() {
    for (const LoopRecipe& loop : kLoops) {
        LoopSample(loop.name, FromLoop(loop), loop.peak);
    }
    // The clock ticks twice a second, the second tick a little lower.
    std::vector<float> clock = Silence(R, 1.0f);
    for (int k = 0; k < 2; k++) {
        float f = k ? 2600.0f : 3000.0f;
        clock = Mix(clock, Strike(R, 0.08f, f, {1.0f, 1.7f}, 60.0f), 1.0f, (size_t)(0.5f * (float)k * R));
    }
    clock.resize((size_t)R);
    LoopSample("world/loop_clock", clock, 0.4f);
}

// ---------------------------------------------------------------------------
// Music, ambience and voices
// ---------------------------------------------------------------------------

// The level song: D minor, 100 beats a minute, eleven bars of 2.4 seconds.
// Two bars of intro, eight that loop (START 4800 ms to END 24000 ms), one of
// ending the loop never reaches. Every note ends within its bar, so the
// loop joins at the bar lines without a seam.
void MakeSong() {
    const float beat = 0.6f;
    const float bar = 4.0f * beat;
    const int bars = 11;
    Sound song(M, (float)bars * bar + 0.5f, 2);
    // Dm, Bb, F, C: the chord's notes in semitones from A4.
    const int chords[4][3] = {{-7, -4, 0}, {-11, -7, -4}, {-4, 0, 3}, {-9, -5, -2}};
    const int bass[4] = {-31, -35, -28, -33};
    const int lead[16] = {5, 3, 0, 3, 5, 7, 8, 7, 3, 5, 7, 10, 12, 10, 7, 5};
    for (int b = 0; b < bars; b++) {
        int chord = b % 4;
        float start = (float)b * bar;
        bool intro = b < 2;
        bool ending = b == bars - 1;
        for (int n = 0; n < 3; n++) {
            Add(&song, Instrument(Note(chords[chord][n]), bar, 3), start, 0.08f, -0.5f + 0.5f * (float)n);
        }
        for (int s = 0; s < 8; s++) {
            int n = chords[chord][(s * 2) % 3] + (s >= 4 ? 12 : 0);
            Add(&song, Instrument(Note(n), beat / 2.0f, 1), start + (float)s * beat / 2.0f, 0.1f, 0.4f);
        }
        if (intro) {
            continue;
        }
        for (int q = 0; q < 4; q++) {
            float at = start + (float)q * beat;
            Add(&song, Instrument(Note(bass[chord] + (q == 3 ? 12 : 0)), beat, 0), at, 0.32f);
            if (q == 0 || q == 2) {
                Kick(&song, at);
            } else if (!ending) {
                Snare(&song, at);
            }
            Hat(&song, at + beat / 2.0f, 0.1f);
        }
        if (b >= 4 && !ending) {
            for (int h = 0; h < 2; h++) {
                int n = lead[((b - 4) * 2 + h) % 16];
                Add(&song, Instrument(Note(n), 2.0f * beat, 2), start + (float)h * 2.0f * beat, 0.15f, -0.25f);
            }
        }
    }
    Normalize(&song, 0.8f);
    Soften(&song, 0.01f);
    WriteOgg("music/music", song, {{"TITLE", "Entrance hall"}, {"START", "4800"}, {"END", "24000"}});
}

// The cellar's ambience: a slow low chord over distant air.
void MakeAmbience() {
    const float seconds = 10.0f;
    std::vector<float> hum = Drone(seconds, {{73.4f, 0.5f}, {110.0f, 0.3f}, {146.8f, 0.2f}}, 0.2f, 0.4f);
    hum = Mix(hum, LoopingNoise(seconds, 350.0f), 0.2f);
    hum.resize((size_t)(seconds * R));
    LoopSample("world/cellar", hum, 0.5f);
}

// The demo's voiceover samples: the hero's remarks, the infocomputer and
// the hero's short answers to a bonus, a refusal and a surprise.
void MakeVoices() {
    const struct {
        const char* name;
        int syllables;
        float pitch;
        float rise;
    } lines[] = {
        {"hero_1", 3, 128.0f, -0.2f}, {"hero_2", 4, 122.0f, 0.1f}, {"hero_3", 2, 134.0f, -0.1f},
        {"info_1", 6, 170.0f, -0.1f}, {"info_2", 5, 175.0f, 0.05f},
        {"bonus_1", 2, 140.0f, 0.3f},   {"deny_1", 2, 115.0f, -0.35f}, {"surprise_1", 1, 150.0f, 0.5f},
    };
    for (const auto& line : lines) {
        Ogg(std::string("voiceover/") + line.name, Speak(line.syllables, line.pitch, line.rise), 0.7f);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: make_first_sounds <output folder>\n");
        return 2;
    }
    outputFolder = argv[1];
    MakeInterfaceSounds();
    MakeFamilies();
    MakeTunes();
    MakeWeaponSounds();
    MakeLoopSounds();
    MakeSong();
    MakeAmbience();
    MakeVoices();
    printf("make_first_sounds: %d files in %s\n", filesWritten, outputFolder.c_str());
    return 0;
}
