// The first game's sound: its built-in samples, channel records, sound
// loops and voiceovers. platform/snd/snd.h includes this header in place of
// the sequel's declarations when PLIXO_GAME is 1.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

#include "platform/os/os.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// The built-in samples, registered first into an empty table, so each
// name's index is its place in this list. The last eighteen loop.
enum SndBuiltinSample {
    SND_GUI_WARNING = 0,
    SND_GUI_ACHIEVEMENT,
    SND_GUI_HEARTBEAT,
    SND_GUI_ITEM_ADJUST,
    SND_GUI_ITEM_SELECT,
    SND_GUI_ITEM_TOGGLE,
    SND_GUI_MENU_DOWN,
    SND_GUI_MENU_UP,
    SND_WORLD_AMBIENT_LIGHT_OFF,
    SND_WORLD_AMBIENT_LIGHT_ON,
    SND_WORLD_BREAK_COMBINED,
    SND_WORLD_BREAK_CONCRETE,
    SND_WORLD_BREAK_GLASS_1,
    SND_WORLD_BREAK_GLASS_2,
    SND_WORLD_BREAK_GLASS_3,
    SND_WORLD_BREAK_GLASS_4,
    SND_WORLD_BREAK_FISHTANK,
    SND_WORLD_BREAK_PANEL,
    SND_WORLD_BREAK_PAPERBOX,
    SND_WORLD_BUTTON,
    SND_WORLD_COUNTER,
    SND_WORLD_DOOR_BASE,
    SND_WORLD_DOOR_LARGE,
    SND_WORLD_DRYFIRE,
    SND_WORLD_ELEVATOR_OFF,
    SND_WORLD_ELEVATOR_ON,
    SND_WORLD_EXPLOSION,
    SND_WORLD_EXPLOSION_CONCRETE,
    SND_WORLD_FALL,
    SND_WORLD_FORCEWALL_OFF,
    SND_WORLD_FORCEWALL_ON,
    SND_WORLD_GAS,
    SND_WORLD_GORE_1,
    SND_WORLD_GORE_2,
    SND_WORLD_GORE_3,
    SND_WORLD_GORE_4,
    SND_WORLD_GORE_5,
    SND_WORLD_GORE_6,
    SND_WORLD_HIT_CONCRETE_1,
    SND_WORLD_HIT_CONCRETE_2,
    SND_WORLD_HIT_CONCRETE_3,
    SND_WORLD_HIT_CONCRETE_4,
    SND_WORLD_HIT_METAL_1,
    SND_WORLD_HIT_METAL_2,
    SND_WORLD_HIT_METAL_3,
    SND_WORLD_HIT_METAL_4,
    SND_WORLD_HIT_METAL_5,
    SND_WORLD_HIT_METAL_6,
    SND_WORLD_HIT_METAL_7,
    SND_WORLD_HIT_SHIELD,
    SND_WORLD_INFOCOMP,
    SND_WORLD_LOCK,
    SND_WORLD_OVERDOSE,
    SND_WORLD_OVERRUN,
    SND_WORLD_REWARD,
    SND_WORLD_SPARK_1,
    SND_WORLD_SPARK_2,
    SND_WORLD_SPARK_3,
    SND_WORLD_TELEPORT,
    SND_WORLD_TELEPORT_FOCUS,
    SND_WORLD_TERMINAL,
    SND_WORLD_TRIGGER,
    SND_WORLD_WATER_BLOW,
    SND_WORLD_WATER_SPLASH_1,
    SND_WORLD_WATER_SPLASH_2,
    SND_WORLD_WATER_SPLASH_3,
    SND_WORLD_LOOP_CLOCK,
    SND_WORLD_LOOP_COMPUTER_ACTIVE,
    SND_WORLD_LOOP_COMPUTER_BROKEN,
    SND_WORLD_LOOP_COMPUTER_COMPILE,
    SND_WORLD_LOOP_COMPUTER_FLATLINE,
    SND_WORLD_LOOP_COMPUTER_HUM,
    SND_WORLD_LOOP_ELEVATOR,
    SND_WORLD_LOOP_FAN,
    SND_WORLD_LOOP_FISHTANK,
    SND_WORLD_LOOP_FORCEWALL,
    SND_WORLD_LOOP_HOLOGRAM,
    SND_WORLD_LOOP_LAVA,
    SND_WORLD_LOOP_RAIN,
    SND_WORLD_LOOP_RAIN_INT,
    SND_WORLD_LOOP_TELEPORT,
    SND_WORLD_LOOP_WATER,
    SND_WORLD_LOOP_WATERFALL,
    SND_WORLD_LOOP_WHITENOISE,
    SND_NUM_BUILTIN
};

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
    uint8_t interfaceSound;  // fixed rate, not faded with the picture
    uint8_t themeScaled;     // times sndThemeVolume
    uint8_t pausable;        // paused with the game and in menus
    uint32_t startTime;      // sysRealClock at the start
    int32_t sample;          // after the variant choice; -1 after Snd_StopAll
    OSChannel channel;
};

// Factor of theme-scaled sounds: 1, or 0 while the theme mutes them.
extern float sndThemeVolume;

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

// ---------------------------------------------------------------------------
// Music and sound loops
// ---------------------------------------------------------------------------

// A queued song change: 0 none, 1 the old song slows to a stop, 2 it fades.
extern char sndMusicQueueName[128];
extern int32_t sndMusicQueueMode;
extern uint32_t sndMusicQueueTime;  // gameClocks[CLOCK_REAL]

void Snd_UpdateMusic();

#define SND_MAX_LOOPS 64
// One slot per sound source; the drawers number them.
#define SND_LOOP_INSTANCES 1024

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

extern SoundLoopInstance sndLoopInstances[SND_LOOP_INSTANCES];
// Per slot the box's right and bottom, or the point as integers.
extern int32_t sndLoopCorners[SND_LOOP_INSTANCES][2];
// Requested during this frame.
extern uint8_t sndLoopRequests[SND_LOOP_INSTANCES];

// Keeps a looping sample sounding at a point or over a box for this frame.
void Snd_RequestLoop(int32_t slot, int32_t sample, float range, float x, float y, int32_t right, int32_t bottom,
                     uint8_t box);
void Snd_UpdateLoop(int32_t slot);

// ---------------------------------------------------------------------------
// Voiceovers
// ---------------------------------------------------------------------------

#define SND_MAX_VOICEOVERS 16
#define SND_VOICE_LINES 16
#define SND_VOICE_NAME 8

struct Voiceover {
    char name[SND_VOICE_NAME];
    int32_t samples[SND_VOICE_LINES];
    int32_t numSamples;
    uint8_t noRepeat;   // not played again while it is the last voiceover
    int32_t lastPick;   // the sample played last time, -1 none
};

PLIXO_GAME_END
