// The first game's sound: its built-in samples, channel records, sound
// loops and voiceovers. platform/snd/snd.h includes this header in place of
// the sequel's declarations when PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

#include "platform/os/os.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// The built-in samples by index and file name, registered first into an
// empty table, so each name's index is its place in this list. The last
// eighteen loop.
#define SND_BUILTIN_SAMPLES(X)                                          \
    X(SND_GUI_WARNING, "gui/warning")                                   \
    X(SND_GUI_ACHIEVEMENT, "gui/achievement")                           \
    X(SND_GUI_HEARTBEAT, "gui/heartbeat")                               \
    X(SND_GUI_ITEM_ADJUST, "gui/item_adjust")                           \
    X(SND_GUI_ITEM_SELECT, "gui/item_select")                           \
    X(SND_GUI_ITEM_TOGGLE, "gui/item_toggle")                           \
    X(SND_GUI_MENU_DOWN, "gui/menu_down")                               \
    X(SND_GUI_MENU_UP, "gui/menu_up")                                   \
    X(SND_WORLD_AMBIENT_LIGHT_OFF, "world/ambient_light_off")           \
    X(SND_WORLD_AMBIENT_LIGHT_ON, "world/ambient_light_on")             \
    SND_BREAK_SAMPLES(X)                                                \
    X(SND_WORLD_BREAK_FISHTANK, "world/break_fishtank")                 \
    X(SND_WORLD_BREAK_PANEL, "world/break_panel")                       \
    X(SND_WORLD_BREAK_PAPERBOX, "world/break_paperbox")                 \
    X(SND_WORLD_BUTTON, "world/button")                                 \
    X(SND_WORLD_COUNTER, "world/counter")                               \
    X(SND_WORLD_DOOR_BASE, "world/door_base")                           \
    X(SND_WORLD_DOOR_LARGE, "world/door_large")                         \
    SND_MACHINE_SAMPLES(X)                                              \
    X(SND_WORLD_GAS, "world/gas")                                       \
    SND_IMPACT_SAMPLES(X)                                               \
    X(SND_WORLD_INFOCOMP, "world/infocomp")                             \
    SND_EVENT_SAMPLES(X)                                                \
    X(SND_WORLD_TERMINAL, "world/terminal")                             \
    X(SND_WORLD_TRIGGER, "world/trigger")                               \
    X(SND_WORLD_WATER_BLOW, "world/water_blow")                         \
    X(SND_WORLD_WATER_SPLASH_1, "world/water_splash_1")                 \
    X(SND_WORLD_WATER_SPLASH_2, "world/water_splash_2")                 \
    X(SND_WORLD_WATER_SPLASH_3, "world/water_splash_3")                 \
    X(SND_WORLD_LOOP_CLOCK, "world/loop_clock")                         \
    X(SND_WORLD_LOOP_COMPUTER_ACTIVE, "world/loop_computer_active")     \
    X(SND_WORLD_LOOP_COMPUTER_BROKEN, "world/loop_computer_broken")     \
    X(SND_WORLD_LOOP_COMPUTER_COMPILE, "world/loop_computer_compile")   \
    X(SND_WORLD_LOOP_COMPUTER_FLATLINE, "world/loop_computer_flatline") \
    X(SND_WORLD_LOOP_COMPUTER_HUM, "world/loop_computer_hum")           \
    X(SND_WORLD_LOOP_ELEVATOR, "world/loop_elevator")                   \
    X(SND_WORLD_LOOP_FAN, "world/loop_fan")                             \
    X(SND_WORLD_LOOP_FISHTANK, "world/loop_fishtank")                   \
    X(SND_WORLD_LOOP_FORCEWALL, "world/loop_forcewall")                 \
    X(SND_WORLD_LOOP_HOLOGRAM, "world/loop_hologram")                   \
    X(SND_WORLD_LOOP_LAVA, "world/loop_lava")                           \
    X(SND_WORLD_LOOP_RAIN, "world/loop_rain")                           \
    X(SND_WORLD_LOOP_RAIN_INT, "world/loop_rain_int")                   \
    X(SND_WORLD_LOOP_TELEPORT, "world/loop_teleport")                   \
    X(SND_WORLD_LOOP_WATER, "world/loop_water")                         \
    X(SND_WORLD_LOOP_WATERFALL, "world/loop_waterfall")                 \
    X(SND_WORLD_LOOP_WHITENOISE, "world/loop_whitenoise")

// The sample whose starts weigh five in the start limit.
#define SND_RATE_HEAVY_SAMPLE SND_GUI_WARNING

// Room of the sample table.
#define SND_MAX_SAMPLES 20564

// ---------------------------------------------------------------------------
// Sample channels
// ---------------------------------------------------------------------------

struct SoundChannel {
    float x, y;
    uint8_t positional;      // volume by distance to the camera, pan by side
    float volume;            // positional: audible range in units of 900; else 0..1
    uint8_t voice;
    uint8_t unscaled;        // an interface sound: fixed rate, not faded with the picture
    uint8_t themeScaled;     // times sndThemeVolume
    uint8_t pausable;        // paused with the game and in menus
    uint32_t startTime;      // sysRealClock at the start
    int32_t sample;          // after the variant choice; -1 after Snd_StopAll
    OSChannel channel;
};

// The theme's own factor of theme-scaled (outdoor) sounds: 1, or 0 while
// the theme mutes them.
extern float sndThemeVolume;
// What the sound update applies to theme-scaled sounds: reset to the
// theme's factor by the theme colours each frame, raised by the views to
// the outside (exits and windows) drawn after them.
extern float sndOutdoorLevel;

// The common start of every sample; a voice is never refused by the start
// limit, and a positional one never starts while the picture is faded out.
void Snd_SetSample(int32_t sample, float volume, float x, float y, uint8_t positional, uint8_t voice,
                   uint8_t interfaceSound, uint8_t themeScaled, uint8_t pausable);
// A plain pausable sound at a volume.
void Snd_PlaySample(int32_t sample, float volume, uint8_t themeScaled);
// A positional sound of range x 900 units, only inside the view window.
void Snd_PlaySampleAt(float x, float y, int32_t sample, float range);
// A sound at an entity's or effect's point: positional inside the view
// window, or unpositioned wherever the point is when forced.
void Snd_PlaySampleAtPoint(Vec2 point, int32_t sample, bool interfaceSound, bool forced);

// The first game's part of the shared start, update and stop: one camera,
// no voice ducking, no sting and no dynamic samples.
inline void Snd_VoiceStarted(OSSound*) {}
inline void Snd_UpdateEffectsGroup() {}
inline void Snd_LoadGameSounds() {}
inline void Snd_ReleaseGameStreams() {}
inline void Snd_ReleaseGameSamples() {}
inline void Snd_StopGameStreams() {}
// A voice line waits for the one before it, in a sequence too.
#define SND_VOICES_WAIT_IN_SEQUENCES 1

// ---------------------------------------------------------------------------
// Music and sound loops
// ---------------------------------------------------------------------------

void Snd_UpdateMusic();

#define SND_MAX_LOOPS 64
// One slot per sound source; the drawers number them.
#define SND_LOOP_INSTANCES 1024
#define SND_LOOP_SLOTS SND_LOOP_INSTANCES

struct SoundLoop {
    char name[128];
};
// The sample of each loop.
extern int32_t sndLoopSamples[SND_MAX_LOOPS];

struct SoundLoopInstance {
    float x, y;              // the point, or the box's left and top
    uint8_t box;
    float range;             // thousands of units for a box, units of 900 for a point
    uint32_t requestTime;    // sysRealClock of the last request
    int32_t sample;          // -1 none
    OSChannel channel;
};

// Per slot the box's right and bottom, or the point as integers.
extern int32_t sndLoopCorners[SND_LOOP_INSTANCES][2];

// Keeps a looping sample sounding at a point or over a box for this frame.
void Snd_RequestLoop(int32_t slot, int32_t sample, float range, float x, float y, int32_t right, int32_t bottom,
                     uint8_t box);
void Snd_UpdateLoop(int32_t slot);
inline void Snd_UpdateLoopSlot(int32_t slot) {
    Snd_UpdateLoop(slot);
}

// ---------------------------------------------------------------------------
// Voiceovers
// ---------------------------------------------------------------------------

#define SND_MAX_VOICEOVERS 16
// The line that ends a VOICEOVER block.
#define SND_VOICE_BLOCK_END "VOICEOVER_END"

struct Voiceover {
    char name[SND_VOICE_NAME];
    int32_t samples[SND_VOICE_LINES];
    int32_t numSamples;
    uint8_t noRepeat;   // not played again while it is the last voiceover
    int32_t lastPick;   // the sample played last time, -1 none
};

// The first game's VOICEOVER blocks hold nothing but VOICE lines.
inline void Snd_ParseVoiceLine(Voiceover*, const char*, const char*) {}

PLIXO_GAME_END
