// The sequel's declarations of platform/snd/snd.h, which includes this header when
// PLIXO_GAME is 2; the first game's are in first/platform/snd/snd.h.
#pragma once

#include "platform/sys/program.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/os/os.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// The built-in samples, registered first into an empty table, so each name's
// index is its place in this list. Index 0 doubles as "no sound" for the
// world play calls.
enum SndBuiltinSample {
    SND_GUI_ITEM_ADJUST = 0,
    SND_GUI_ITEM_SELECT,
    SND_GUI_ITEM_TOGGLE,
    SND_GUI_ACHIEVEMENT,
    SND_GUI_DATABASE,
    SND_GUI_HEARTBEAT,
    SND_GUI_MENU_DOWN,
    SND_GUI_MENU_UP,
    SND_WORLD_BREAK_COMBINED,
    SND_WORLD_BREAK_CONCRETE,
    SND_WORLD_BREAK_GLASS_1,
    SND_WORLD_BREAK_GLASS_2,
    SND_WORLD_BREAK_GLASS_3,
    SND_WORLD_BREAK_GLASS_4,
    SND_WORLD_BREAK_METAL_1,
    SND_WORLD_BREAK_METAL_2,
    SND_WORLD_BREAK_METAL_3,
    SND_WORLD_BREAK_METAL_4,
    SND_WORLD_BREAK_PANEL,
    SND_WORLD_BREAK_PAPERBOX,
    SND_WORLD_BUTTON,
    SND_WORLD_CLOSET,
    SND_WORLD_COOPSWITCH_END,
    SND_WORLD_COOPSWITCH_LOCK,
    SND_WORLD_COUNTER,
    SND_WORLD_DISPENSER,
    SND_WORLD_DOOR_BASE,
    SND_WORLD_DOOR_LARGE,
    SND_WORLD_DOOR_LATCH,
    SND_WORLD_DOOR_UNLOCK,
    SND_WORLD_DRYFIRE,
    SND_WORLD_ELEVATOR_OFF,
    SND_WORLD_ELEVATOR_ON,
    SND_WORLD_EXPLOSION,
    SND_WORLD_EXPLOSION_CONCRETE,
    SND_WORLD_FALL,
    SND_WORLD_FORCEWALL_OFF,
    SND_WORLD_FORCEWALL_ON,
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
    SND_WORLD_LOCK,
    SND_WORLD_OVERDOSE,
    SND_WORLD_OVERRUN,
    SND_WORLD_REWARD,
    SND_WORLD_SPARK_1,
    SND_WORLD_SPARK_2,
    SND_WORLD_SPARK_3,
    SND_WORLD_TELEPORT,
    SND_WORLD_TELEPORT_FOCUS,
    SND_WORLD_TELEPORT_OPEN,
    SND_WORLD_TERMINAL,
    SND_WORLD_TERMINAL_RESTORE,
    SND_WORLD_TRIGGER,
    SND_WORLD_WATER_BLOW_1,
    SND_WORLD_WATER_BLOW_2,
    SND_WORLD_WATER_BLOW_3,
    SND_WORLD_WATER_SPLASH_1,
    SND_WORLD_WATER_SPLASH_2,
    SND_WORLD_WATER_SPLASH_3,
    SND_WORLD_LOOP_COMPUTER_ACTIVE,
    SND_WORLD_LOOP_COMPUTER_COMPILE,
    SND_WORLD_LOOP_COMPUTER_HUM,
    SND_WORLD_LOOP_COOPSWITCH1,
    SND_WORLD_LOOP_COOPSWITCH2,
    SND_WORLD_LOOP_ELEVATOR,
    SND_WORLD_LOOP_FORCEWALL,
    SND_WORLD_LOOP_LIGHT,
    SND_WORLD_LOOP_RAIN_INT,
    SND_WORLD_LOOP_STEAM,
    SND_WORLD_LOOP_TELEPORT,
    SND_WORLD_LOOP_WHITENOISE,
    SND_NUM_BUILTIN
};

// The sample whose starts weigh five in the start limit.
#define SND_RATE_HEAVY_SAMPLE SND_GUI_ITEM_ADJUST

#define SND_MAX_SAMPLES 1111
#define SND_MAX_DYNAMIC 64

// Dynamic samples of the current level.
extern char sndDynamicNames[SND_MAX_DYNAMIC][SND_NAME_LENGTH];
extern uint8_t sndDynamicLoops[SND_MAX_DYNAMIC];
extern OSSound* sndDynamicSamples[SND_MAX_DYNAMIC];
extern int32_t numSndDynamicSamples;

// Dynamic index of a sample name, registered when new.
int32_t Snd_GetSampleDynamic(const char* name, bool loop);
void Snd_LoadDynamicSamples();
void Snd_LoadSampleDynamic(const char* name, int32_t index, uint8_t loop);
void Snd_ClearDynamic();
// The sound of a sample index; null for an index outside its table.
OSSound* Snd_SampleHandle(int32_t index, uint8_t dynamic);

struct SoundChannel {
    float x, y;
    uint8_t positional;
    float volume;          // positional: audible range in units of 900
    uint8_t voice;
    uint8_t unscaled;      // ignores slow motion and the world fade
    uint8_t outdoorOnly;   // scaled by themeOutdoor
    uint8_t pausable;
    uint8_t dynamic;
    uint32_t startTime;    // sysRealClock at the start
    int32_t sample;        // -1 after Snd_StopAll
    OSChannel channel;
};

extern uint32_t sndVoiceEnd;
extern uint32_t sndVoiceRampEnd;
// Distance volumes from the first and the second camera, left by the last
// distance computation for Snd_BlendViews.
extern float sndViewVolumes[2];

void Snd_SetSample(int32_t sample, uint8_t dynamic, float volume, float x, float y, uint8_t positional,
                   uint8_t voice, uint8_t unscaled, uint8_t outdoorOnly, uint8_t pausable);
void Snd_PlaySample(int32_t sample, uint8_t dynamic, float volume, uint8_t outdoorOnly);
void Snd_PlaySampleAt(float x, float y, int32_t sample, uint8_t dynamic, float range);
// A world sample at a point: positional inside a view window, or wherever
// the point is when forced.
void Snd_PlaySampleAtPoint(Vec2 point, int32_t sample, bool dynamic, bool unscaled, bool forced);
float Snd_BlendViews(float first, float second);
float Snd_Pan(float x);
float Snd_DuckFactor();

#define SND_MAX_LOOPS 64
#define SND_LOOP_INSTANCES 4608
#define SND_LOOP_SETS 2

struct SoundLoop {
    char name[SND_NAME_LENGTH];
    char sampleName[SND_NAME_LENGTH];
    uint8_t dynamic;
    int32_t sample;  // static index, or for a DYNAMIC loop the level's dynamic index; -1 unresolved
};

struct SoundLoopInstance {
    float x;          // a box's left edge
    float y;          // a box's top edge
    uint8_t box;
    float range;      // units of 900 for a point, 1000 for a box
    float volume;
    uint8_t dynamic;
    uint32_t requestTime;
    int32_t sample;
    OSChannel channel;
};

// Set 0 by trigger index, set 1 by entity unique id.
extern SoundLoopInstance sndLoopInstances[SND_LOOP_SETS * SND_LOOP_INSTANCES];
extern uint8_t sndLoopRequested[SND_LOOP_SETS * SND_LOOP_INSTANCES];
// Right and bottom edges of the boxes of set 0.
extern int32_t sndLoopRight[SND_LOOP_INSTANCES];
extern int32_t sndLoopBottom[SND_LOOP_INSTANCES];

void Snd_RequestLoop(int32_t index, int32_t set, int32_t sample, uint8_t dynamic, float range, float x, float y,
                     int32_t right, int32_t bottom, uint8_t box, float volume);
void Snd_UpdateLoop(int32_t set, int32_t index);
// Stops the looping sound of an entity's unique id.
void Snd_StopLoop(int32_t uniqueId);

// A queued song switch.
extern char sndPendingSong[SND_NAME_LENGTH];
extern uint32_t sndSwitchTime;
extern int32_t sndSwitchMode;
extern int32_t sndFadeLength;

// The reinforcements sting.
extern OSSound* sndStingSound;
extern uint32_t sndStingLength;
extern OSChannel sndStingChannel;
extern uint32_t sndStingEnd;

void Snd_UpdateMusic(bool initial);
void Snd_PlayReinforcements();
void Snd_StopReinforcements();

#define SND_MAX_VOICEOVERS 24
#define SND_VOICE_LINES 16
#define SND_VOICE_NAME 8

struct Voiceover {
    char name[SND_VOICE_NAME];
    int32_t samples[SND_VOICE_LINES];
    int32_t numSamples;
    uint8_t noRepeat;   // not played again while it is the last voiceover
    uint8_t negative;
    int32_t lastPick;
    int32_t icon;       // entity definition of the speaker's icon, -1 none
};

bool Snd_VoiceNegative(int32_t index);
int32_t Snd_VoiceIcon(int32_t index);

PLIXO_GAME_END
