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
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tools/sound_kit.h"

namespace {

// ---------------------------------------------------------------------------
// The built-in samples
// ---------------------------------------------------------------------------

void MakeInterfaceSounds() {
    // Menus: short, bright, soft-edged blips. Wave files.
    Wave("gui/item_adjust", Tone(R, 0.05f, 1760, 1760, {1.0f, 0.2f}, 70.0f), 0.5f);
    // The last Mix argument is a delay in samples, written as seconds times R. The second tone, a
    // fifth above the first (880 to 1320 Hz), enters at 0.06 s while the first still sounds, so
    // the two read as one rising blip.
    Wave("gui/item_select",
         Mix(Tone(R, 0.12f, 880, 880, {1.0f, 0.3f}, 30.0f), Tone(R, 0.14f, 1320, 1320, {1.0f, 0.2f}, 25.0f), 1.0f,
             (size_t)(0.06f * R)),
         0.55f);
    Wave("gui/item_toggle", Tone(R, 0.08f, 660, 660, {1.0f, 0.0f, 0.3f}, 45.0f), 0.5f);
    // Note counts semitones from A4, so 3, 7, 10 and 15 climb C, E, G and the next C: a major
    // chord, one step each 0.09 s.
    Wave("gui/achievement", Notes(R, {Note(3), Note(7), Note(10), Note(15)}, 0.09f, {1.0f, 0.0f, 0.11f}, 6.0f), 0.6f);
    Wave("gui/database", Notes(R, {Note(3), Note(10)}, 0.12f, {1.0f, 0.25f, 0.1f}, 5.0f), 0.55f);
    // The second thump enters at 0.22 s, just before the first ends at 0.25 s, and is weaker and
    // slightly lower, which gives the uneven double beat.
    Wave("gui/heartbeat",
         Mix(Tone(R, 0.25f, 70, 45, {1.0f, 0.3f}, 14.0f), Tone(R, 0.25f, 65, 42, {1.0f, 0.3f}, 16.0f), 0.7f,
             (size_t)(0.22f * R)),
         0.7f);
    // This and menu_up are the same sweep run in opposite directions between 900 and 520 Hz;
    // change both together to keep them a pair.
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
    // Each pass writes one variant of three materials. File names count from 1 while i counts from
    // 0, so break_glass_1 starts at 1900 Hz and break_glass_4 at 2590 Hz; metal goes from 240 to
    // 375 Hz.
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

// Sparks and water draw from Random01, and MakeLoopSounds draws from it again later. Adding,
// removing or moving a draw therefore changes the sounds made after it, not just the one edited.
void MakeWorldSounds() {
    Ogg("world/button", Mix(Tone(R, 0.05f, 1200, 1200, {1.0f}, 90.0f), Tone(R, 0.08f, 600, 600, {1.0f}, 50.0f), 0.7f),
        0.5f);
    Ogg("world/closet", Mix(Tone(R, 0.25f, 210, 190, {1.0f, 0.4f, 0.2f}, 18.0f), Tone(R, 0.2f, 420, 400, {1.0f}, 25.0f),
                            0.4f, (size_t)(0.12f * R)));
    Ogg("world/coopswitch_end", Notes(R, {Note(0), Note(4), Note(7)}, 0.1f, {1.0f, 0.2f}, 7.0f), 0.6f);
    Ogg("world/coopswitch_lock", Notes(R, {Note(-5), Note(0)}, 0.12f, {1.0f, 0.0f, 0.2f}, 8.0f), 0.6f);
    Ogg("world/counter", Tone(R, 0.06f, 2000, 2000, {1.0f}, 60.0f), 0.45f);
    // The glide lasts 0.2 s and the bell is struck at 0.18 s, so it lands on the top of the rise
    // without a gap.
    Ogg("world/dispenser", Mix(Tone(R, 0.2f, 300, 700, {1.0f, 0.3f}, 10.0f), Strike(R, 0.5f, 1320, {1.0f, 2.0f}, 6.0f),
                               0.6f, (size_t)(0.18f * R)));
    Ogg("world/door_base", Mix(Tone(R, 0.7f, 70, 110, {1.0f, 0.5f, 0.25f}, 3.5f, 0.08f),
                               SoftNoise(R, 0.7f, 400, 3.0f, 0.1f), 0.25f));
    Ogg("world/door_large", Mix(Tone(R, 1.2f, 50, 80, {1.0f, 0.6f, 0.3f}, 2.0f, 0.15f),
                                SoftNoise(R, 1.2f, 300, 2.0f, 0.2f), 0.3f));
    Ogg("world/door_latch", Mix(Tone(R, 0.06f, 900, 700, {1.0f, 0.4f}, 60.0f), Tone(R, 0.08f, 500, 450, {1.0f}, 50.0f),
                                0.6f, (size_t)(0.05f * R)),
        0.5f);
    // The inner Mix makes two equal clicks 0.08 s apart. The outer delay counts from the start of
    // that result, so the chime at 0.16 s falls one more equal step later.
    Ogg("world/door_unlock", Mix(Mix(Tone(R, 0.05f, 800, 800, {1.0f}, 80.0f), Tone(R, 0.05f, 800, 800, {1.0f}, 80.0f),
                                     1.0f, (size_t)(0.08f * R)),
                                 Strike(R, 0.6f, 1046, {1.0f, 2.0f, 3.0f}, 5.0f), 0.7f, (size_t)(0.16f * R)),
        0.55f);
    Ogg("world/dryfire", Tone(R, 0.04f, 1500, 900, {1.0f, 0.5f}, 100.0f), 0.5f);
    // Off glides from 160 down to 90 Hz and on runs the same span upward; forcewall_off and
    // forcewall_on mirror each other the same way.
    Ogg("world/elevator_off", Tone(R, 0.8f, 160, 90, {1.0f, 0.5f, 0.3f}, 3.0f, 0.02f));
    Ogg("world/elevator_on", Tone(R, 0.8f, 90, 160, {1.0f, 0.5f, 0.3f}, 3.0f, 0.05f));
    Ogg("world/explosion", Mix(Tone(R, 1.6f, 70, 30, {1.0f, 0.5f, 0.25f}, 2.6f), SoftNoise(R, 1.6f, 600, 2.5f), 0.45f),
        0.8f);
    Ogg("world/explosion_concrete",
        Mix(Mix(Tone(R, 1.4f, 60, 28, {1.0f, 0.5f}, 2.8f), SoftNoise(R, 1.4f, 700, 3.0f), 0.4f),
            Tone(R, 0.3f, 140, 60, {1.0f, 0.4f}, 12.0f), 0.6f, (size_t)(0.15f * R)),
        0.8f);
    // The silence is the bed the thumps are added to. The last thump starts at 0.51 s and lasts
    // 0.3 s, so it ends at 0.81 s, inside the 0.9 s.
    std::vector<float> fall = Silence(R, 0.9f);
    for (int i = 0; i < 4; i++) {
        // Each thump is lower and weaker than the one before: 110, 98, 86 and 74 Hz at strengths
        // 1.0, 0.82, 0.64 and 0.46, one every 0.15 s.
        fall = Mix(fall, Tone(R, 0.3f, 110.0f - 12.0f * (float)i, 50.0f, {1.0f, 0.4f}, 14.0f), 1.0f - 0.18f * (float)i,
                   (size_t)((0.06f + 0.15f * (float)i) * R));
    }
    Ogg("world/fall", fall);
    Ogg("world/forcewall_off", Tone(R, 0.5f, 660, 180, {1.0f, 0.4f, 0.3f, 0.2f}, 5.0f));
    Ogg("world/forcewall_on", Tone(R, 0.5f, 180, 660, {1.0f, 0.4f, 0.3f, 0.2f}, 5.0f, 0.03f));
    for (int i = 0; i < 6; i++) {
        // The pitch repeats after three files: 90, 110, 130 Hz and again. So gore_4 has the same
        // tone as gore_1, and it is the noise that can set them apart. The tone falls from 1.6
        // times this pitch, for example from 144 to 90 Hz.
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
    // The 0.0f entries are frequencies of zero and act as rests: three equal beeps with gaps as
    // long as the beeps.
    Ogg("world/overrun", Notes(R, {Note(7), 0.0f, Note(7), 0.0f, Note(7)}, 0.12f, {1.0f, 0.0f, 0.33f}, 9.0f), 0.6f);
    Ogg("world/reward", Notes(R, {Note(0), Note(4), Note(7), Note(12), Note(16)}, 0.07f, {1.0f, 0.25f}, 5.0f), 0.6f);
    for (int i = 0; i < 3; i++) {
        std::vector<float> spark = Silence(R, 0.3f);
        // Five short crackles at random times. The latest can start at 0.22 s and lasts 0.03 s, so
        // it is over by 0.25 s, inside the 0.3 s bed; raise the bed's length with the 0.22 if the
        // sparks should spread wider.
        for (int k = 0; k < 5; k++) {
            spark = Mix(spark, Tone(R, 0.03f, 2500.0f + 900.0f * Random01(), 1800.0f, {1.0f}, 120.0f),
                        0.5f + 0.5f * Random01(), (size_t)(Random01() * 0.22f * R));
        }
        Ogg("world/spark_" + std::to_string(i + 1), spark, 0.5f);
    }
    // Both voices rise fivefold in the same second, 300 to 1500 Hz and 450 to 2250 Hz, so they
    // start and finish a fifth apart.
    Ogg("world/teleport", Mix(Tone(R, 1.0f, 300, 1500, {1.0f, 0.0f, 0.3f}, 2.0f, 0.05f),
                              Tone(R, 1.0f, 450, 2250, {1.0f}, 2.5f, 0.05f), 0.5f));
    Ogg("world/teleport_focus", Tone(R, 0.6f, 1500, 500, {1.0f, 0.0f, 0.3f}, 3.0f, 0.02f));
    Ogg("world/teleport_open", Strike(R, 1.2f, 660, {1.0f, 1.5f, 2.0f, 3.0f}, 2.5f));
    Ogg("world/terminal", Notes(R, {Note(12), Note(7), Note(15)}, 0.07f, {1.0f, 0.0f, 0.33f}, 20.0f), 0.5f);
    Ogg("world/terminal_restore",
        Notes(R, {Note(0), Note(3), Note(7), Note(12), Note(15), Note(19)}, 0.06f, {1.0f, 0.0f, 0.33f}, 14.0f), 0.5f);
    // The delay equals the first tone's length, so the click is followed at once by the higher
    // note instead of overlapping it.
    Ogg("world/trigger", Mix(Tone(R, 0.04f, 1000, 1000, {1.0f}, 80.0f), Tone(R, 0.12f, 1500, 1500, {1.0f}, 30.0f), 0.6f,
                             (size_t)(0.04f * R)),
        0.5f);
    for (int i = 0; i < 3; i++) {
        std::vector<float> bubbles = Silence(R, 0.5f);
        // Six blips that each bend upward to 1.8 times their starting pitch, for example from 300
        // to 540 Hz, which suggests a bubble. The latest starts at 0.4 s and ends by 0.48 s,
        // inside the 0.5 s.
        for (int k = 0; k < 6; k++) {
            float f = 300.0f + 400.0f * Random01();
            bubbles = Mix(bubbles, Tone(R, 0.08f, f, f * 1.8f, {1.0f}, 30.0f), 0.6f + 0.4f * Random01(),
                          (size_t)(Random01() * 0.4f * R));
        }
        // The same bubbles serve twice: alone here, and at half strength under the noise of the
        // splash with the same number.
        Ogg("world/water_blow_" + std::to_string(i + 1), bubbles, 0.5f);
        Ogg("world/water_splash_" + std::to_string(i + 1),
            Mix(SoftNoise(R, 0.6f, 1500.0f + 300.0f * (float)i, 7.0f), bubbles, 0.5f), 0.6f);
    }
}

void MakeLoopSounds() {
    std::vector<float> active = Drone(2.0f, {{110.0f, 0.4f}}, 0.5f, 0.2f);
    // A beep every quarter second, low (990 Hz) when k is 0, 3 or 6 and high (1320 Hz) otherwise.
    // The last starts at 1.75 s and ends at 1.81 s, clear of the join.
    for (int k = 0; k < 8; k++) {
        active = Mix(active, Tone(R, 0.06f, k % 3 ? 1320.0f : 990.0f, k % 3 ? 1320.0f : 990.0f, {1.0f}, 40.0f), 0.5f,
                     (size_t)(0.25f * (float)k * R));
    }
    // Pins the length to exactly the drone's 2 s, whatever the mixing left, because extra samples
    // would break the join.
    active.resize((size_t)(2.0f * R));
    LoopSample("world/loop_computer_active", active, 0.45f);
    std::vector<float> compile = Drone(1.0f, {{100.0f, 0.3f}}, 0.0f, 0.0f);
    // Sixteen ticks of random pitch between 800 and 2400 Hz, one each sixteenth of a second. Each
    // lasts 0.04 s, so the last ends at about 0.98 s, before the loop turns over.
    for (int k = 0; k < 16; k++) {
        float f = 800.0f + 1600.0f * Random01();
        compile = Mix(compile, Tone(R, 0.04f, f, f, {1.0f}, 60.0f), 0.4f, (size_t)(0.0625f * (float)k * R));
    }
    compile.resize((size_t)R);
    LoopSample("world/loop_computer_compile", compile, 0.4f);
    LoopSample("world/loop_computer_hum", Drone(2.0f, {{60.0f, 1.0f}, {120.0f, 0.5f}, {180.0f, 0.2f}}, 0.5f, 0.15f),
               0.4f);
    // The two coopswitch loops differ in pitch alone, 440 against 554 Hz, about a major third, so
    // they can be told apart and still agree when heard together.
    LoopSample("world/loop_coopswitch1", Drone(2.0f, {{440.0f, 1.0f}, {880.0f, 0.2f}}, 2.0f, 0.6f), 0.35f);
    LoopSample("world/loop_coopswitch2", Drone(2.0f, {{554.0f, 1.0f}, {1108.0f, 0.2f}}, 2.0f, 0.6f), 0.35f);
    LoopSample("world/loop_elevator", Drone(2.0f, {{90.0f, 1.0f}, {135.0f, 0.4f}, {270.0f, 0.15f}}, 6.0f, 0.2f),
               0.45f);
    LoopSample("world/loop_forcewall", Drone(2.0f, {{220.0f, 1.0f}, {440.0f, 0.4f}, {660.0f, 0.25f}}, 5.0f, 0.5f),
               0.35f);
    LoopSample("world/loop_light", Drone(1.0f, {{100.0f, 1.0f}, {200.0f, 0.3f}, {300.0f, 0.15f}}, 0.0f, 0.0f), 0.25f);
    std::vector<float> rain = LoopingNoise(3.0f, 2500.0f);
    // Drops scattered over the noise. None starts after 2.8 s and each lasts 0.05 s, so no drop is
    // cut off at the 3 s join.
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
    // The same octave rise as the plain jump, started a fifth higher: 450 to 900 Hz instead of 300
    // to 600 Hz.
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
    // Kept in a variable because the burst below is built from this very shot, so a change here
    // alters both weapons' sounds.
    std::vector<float> shot =
        Mix(Tone(R, 0.25f, 160, 50, {1.0f, 0.4f}, 18.0f), SoftNoise(R, 0.12f, 3500, 35.0f, 0.0005f), 0.6f);
    Ogg("weapons/pistol_fire", shot, 0.7f);
    Ogg("weapons/pistol_reload", Mix(Tone(R, 0.05f, 1100, 900, {1.0f, 0.4f}, 70.0f),
                                     Tone(R, 0.06f, 800, 700, {1.0f, 0.4f}, 60.0f), 0.9f, (size_t)(0.18f * R)),
        0.5f);
    // Three copies of the shot at 0, 0.08 and 0.16 s with strengths 1.0, 0.85 and 0.7. A shot
    // lasts 0.25 s, so they overlap, and the last ends at 0.41 s, inside the 0.45 s.
    std::vector<float> burst = Silence(R, 0.45f);
    for (int i = 0; i < 3; i++) {
        burst = Mix(burst, shot, 1.0f - 0.15f * (float)i, (size_t)(0.08f * (float)i * R));
    }
    Ogg("weapons/pistol_burst", burst, 0.7f);
    Ogg("weapons/rifle_fire",
        Mix(Tone(R, 0.3f, 220, 60, {1.0f, 0.5f}, 14.0f), SoftNoise(R, 0.15f, 5000, 28.0f, 0.0005f), 0.7f), 0.75f);
    Ogg("weapons/rocket_fire", Mix(Tone(R, 0.7f, 90, 140, {1.0f, 0.5f}, 4.0f, 0.02f), SoftNoise(R, 0.7f, 1200, 4.0f),
                                   0.5f));
    // Hum and noise are both exactly one second long, so both come round at the same moment.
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

// The level song: A minor, 120 beats a minute. Two bars of intro, eight bars
// that loop (START to END), two bars of ending the loop never reaches. The
// loop joins without a seam: the pad and the last pluck of a bar ring on
// into the next, so the bar before START plays the same chord, pad and
// plucks as the bar before END, and what rings on past START is what would
// ring on past END. Nothing else of a bar sounds beyond its end.
void MakeSong() {
    // Half a second a beat makes a bar two seconds. The START and END tags at the bottom are fixed
    // numbers that rely on this.
    const float beat = 0.5f;
    const float bar = 4.0f * beat;
    // Twelve bars take 24 s; the extra second gives the last bar's pad and pluck room to ring out.
    Sound song(M, 12.0f * bar + 1.0f, 2);
    // Am, F, C, G: root (semitones from A4) and the chord's notes.
    const int roots[4] = {-24, -28, -33, -26};
    const int chords[4][3] = {{0, 3, 7}, {-4, 0, 3}, {-9, -5, -2}, {-2, 2, 5}};
    const int melody[16] = {7, 5, 3, 0, 3, 5, 7, 10, 8, 7, 5, 3, 2, 3, 5, 2};
    // The chords repeat every four bars and the loop is eight bars long, so bar 10, where END
    // falls, has the same chord as bar 2, where START falls.
    for (int b = 0; b < 12; b++) {
        int chord = b % 4;
        float start = (float)b * bar;
        bool intro = b < 2;
        // Only the very first bar has its own levels. Bar 1 must already play at the normal ones,
        // because its ringing pad and pluck have to match those of bar 9 at the join.
        bool quiet = b == 0;
        bool ending = b >= 10;
        // Pad: the whole chord, held for the bar.
        for (int n = 0; n < 3; n++) {
            // The notes sound an octave below the table and are spread left, middle and right.
            // Each lasts 0.3 s longer than the bar, so one chord melts into the next.
            Add(&song, Instrument(Note(chords[chord][n] - 12), bar + 0.3f, 3), start, quiet ? 0.09f : 0.07f,
                -0.4f + 0.4f * (float)n);
        }
        // Arpeggio in eighths.
        for (int e = 0; e < 8; e++) {
            // Walks up the chord, again an octave higher, then starts over: for the first chord 0,
            // 3, 7, 12, 15, 19, 0, 3.
            int n = chords[chord][e % 3] + (e >= 3 && e < 6 ? 12 : 0);
            // A pluck lasts a whole beat but the next follows after half of one, so neighbours
            // overlap and the eighth rings 0.25 s into the next bar.
            Add(&song, Instrument(Note(n), beat, 1), start + (float)e * beat / 2.0f, quiet ? 0.08f : 0.1f, 0.35f);
        }
        // The two intro bars stop here with pad and arpeggio alone. Anything added below this
        // point must end within its bar, or bar 9 would ring past END with something that bar 1
        // does not carry past START.
        if (intro) {
            continue;
        }
        // Bass on each beat.
        for (int q = 0; q < 4; q++) {
            // The third beat jumps a fifth above the root. Each note lasts exactly one beat, so
            // the fourth stops on the bar line.
            Add(&song, Instrument(Note(roots[chord] + (q == 2 ? 7 : 0)), beat, 0), start + (float)q * beat, 0.3f);
        }
        // Drums.
        for (int q = 0; q < 4; q++) {
            // Kick on the first and third beats, snare on the second and fourth, and a hat halfway
            // after each. The two ending bars drop the snare.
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
                // Bar 4 plays entries 0 and 1, bar 5 entries 2 and 3, and so on up to 10 and 11 in
                // bar 9. Both notes last two beats and so fill the bar without crossing its end.
                int n = melody[((b - 4) * 2 + h) % 16];
                Add(&song, Instrument(Note(n), 2.0f * beat, 2), start + (float)h * 2.0f * beat, 0.16f, -0.2f);
            }
        }
    }
    // Levels are set once everything has been added, since each added part can raise the peak.
    Normalize(&song, 0.8f);
    Soften(&song, 0.01f);
    // The tags are in milliseconds: 4000 is two bars of 2 s and 20000 is ten. They are not
    // computed, so a new tempo or a different number of intro bars needs new values here.
    WriteOgg("music/music", song, {{"TITLE", "Demo theme"}, {"START", "4000"}, {"END", "20000"}});
}

// The song of the title and the intro: D minor at 90 beats a minute, soft
// pads under a slow pluck, then a bass pulse and a melody; eight bars that
// loop whole. What rings on past the loop's end is folded into its start,
// so the loop has no seam.
void MakeTitleSong() {
    // Two thirds of a second a beat, so a bar lasts about 2.67 s and the eight bars about 21.3 s.
    const float beat = 60.0f / 90.0f;
    const float bar = 4.0f * beat;
    const int bars = 8;
    const float loop = (float)bars * bar;
    // Room for what rings past the last bar. The pad needs 0.4 s, and the last pluck and melody
    // note half a beat each, about 0.33 s.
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
            // Steps through the chord as lowest, highest, middle, and moves up an octave for the
            // second half of the bar. For the third chord that gives -16, -9, -12, -16, 3, 0, -4,
            // 3.
            int n = chords[chord][(q * 2) % 3] + (q >= 4 ? 12 : 0);
            Add(&song, Instrument(Note(n), beat, 1), start + (float)q * beat / 2.0f, 0.07f, 0.3f);
        }
        // Bars 0 and 1 have pads and plucks alone. As the whole song loops, this thin opening
        // comes back on each round.
        if (b < 2) {
            continue;
        }
        for (int q = 0; q < 4; q += 2) {
            Add(&song, Instrument(Note(roots[chord]), 2.0f * beat, 0), start + (float)q * beat, 0.25f);
            Kick(&song, start + (float)q * beat);
        }
        // The melody enters at bar 4, so the four rows of its table are each played once, under
        // their own chord.
        if (b >= 4) {
            for (int q = 0; q < 4; q++) {
                // Notes last one and a half beats but start one beat apart, so each overlaps the
                // next by half a beat.
                Add(&song, Instrument(Note(melody[chord][q]), beat * 1.5f, 2), start + (float)q * beat, 0.12f, -0.2f);
            }
        }
    }
    // Fold the tail into the start, then keep the loop alone.
    size_t loopFrames = (size_t)(loop * (float)M);
    // Frame loopFrames is added to frame 0, the next to frame 1, and so on, so the start of the
    // loop already holds the ringing that a listener would expect after its end.
    for (size_t i = loopFrames; i < song.Frames(); i++) {
        song.left[i - loopFrames] += song.left[i];
        song.right[i - loopFrames] += song.right[i];
    }
    // Cutting comes after folding, as it discards the tail. Levels are set after both, because the
    // fold can make the start louder.
    song.left.resize(loopFrames);
    song.right.resize(loopFrames);
    Normalize(&song, 0.75f);
    // Without loop tags the song loops whole.
    WriteOgg("music/title", song, {{"TITLE", "Title theme"}});
}

// The reinforcements sting: a short rising fanfare.
void MakeSting() {
    // The closing chord starts at 0.65 s and lasts 2.3 s, ending at 2.95 s, just inside these 3 s.
    Sound sting(M, 3.0f, 2);
    const int notes[4] = {-2, 3, 7, 10};
    // Four rising notes 0.15 s apart, each 0.5 s long, so they pile up; the last is still sounding
    // when the chord enters at 0.65 s. They drift from left to right, from -0.2 to 0.19.
    for (int i = 0; i < 4; i++) {
        Add(&sting, Tone(M, 0.5f, Note(notes[i]), Note(notes[i]), {1.0f, 0.6f, 0.4f, 0.25f, 0.15f}, 3.0f, 0.02f),
            0.15f * (float)i, 0.25f, -0.2f + 0.13f * (float)i);
    }
    // The chord holds the four notes of the rise and adds the C above them.
    for (int n : {-2, 3, 7, 10, 15}) {
        Add(&sting, Tone(M, 2.3f, Note(n), Note(n), {1.0f, 0.5f, 0.3f, 0.2f}, 1.5f, 0.05f), 0.65f, 0.15f);
    }
    Normalize(&sting, 0.8f);
    Soften(&sting, 0.01f);
    WriteOgg("music/Reinforcements", sting);
}

// The ambience: a soft low chord that breathes slowly, with a little wind.
void MakeAmbience() {
    // One breath takes six seconds, so these 12 s hold exactly two and the swell is at the same
    // point at both ends. Pick a multiple of six if the length changes.
    const float seconds = 12.0f;
    std::vector<float> drone = Drone(seconds, {{110.0f, 0.5f}, {164.8f, 0.35f}, {220.0f, 0.25f}, {329.6f, 0.1f}},
                                     1.0f / 6.0f, 0.5f);
    drone = Mix(drone, LoopingNoise(seconds, 400.0f), 0.15f);
    // Holds the mix to the planned length before it is copied into the sound, so the breaths still
    // fit.
    drone.resize((size_t)(seconds * R));
    Sound ambience(R, seconds);
    Add(&ambience, drone, 0.0f, 1.0f);
    Normalize(&ambience, 0.5f);
    WriteOgg("stream/drone", ambience);
}

// One row is one file: its name below voiceover/ and the three values handed to Speak. The rows
// keep each speaker in a pitch range of its own: player_ 125 to 135, player2_ 190 to 200, radio_
// 105 to 115.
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

// Exactly one argument is accepted; otherwise the usage goes to stderr and the program returns 2
// before it makes any sound.
int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: make_sounds <output folder>\n");
        return 2;
    }
    // Must be set before the first generator runs, as the names passed to the writers are
    // relative, such as "gui/item_adjust", and do not carry the folder.
    outputFolder = argv[1];
    // The order matters where sounds use random numbers: a generator that draws some, moved ahead
    // of another, changes what the other one gets.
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
