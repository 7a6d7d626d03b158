// The sequel's declarations of platform/snd/snd.h, which includes this header when
// PLIXO_GAME is 2; the first game's are in first/platform/snd/snd.h.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/os/os.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// The built-in samples by index and file name, registered first into an
// empty table, so each name's index is its place in this list. Index 0
// doubles as "no sound" for the world play calls.
#define SND_BUILTIN_SAMPLES(X)                                        \
    X(SND_GUI_ITEM_ADJUST, "gui/item_adjust")                         \
    X(SND_GUI_ITEM_SELECT, "gui/item_select")                         \
    X(SND_GUI_ITEM_TOGGLE, "gui/item_toggle")                         \
    X(SND_GUI_ACHIEVEMENT, "gui/achievement")                         \
    X(SND_GUI_DATABASE, "gui/database")                               \
    X(SND_GUI_HEARTBEAT, "gui/heartbeat")                             \
    X(SND_GUI_MENU_DOWN, "gui/menu_down")                             \
    X(SND_GUI_MENU_UP, "gui/menu_up")                                 \
    SND_BREAK_SAMPLES(X)                                              \
    X(SND_WORLD_BREAK_METAL_1, "world/break_metal_1")                 \
    X(SND_WORLD_BREAK_METAL_2, "world/break_metal_2")                 \
    X(SND_WORLD_BREAK_METAL_3, "world/break_metal_3")                 \
    X(SND_WORLD_BREAK_METAL_4, "world/break_metal_4")                 \
    X(SND_WORLD_BREAK_PANEL, "world/break_panel")                     \
    X(SND_WORLD_BREAK_PAPERBOX, "world/break_paperbox")               \
    X(SND_WORLD_BUTTON, "world/button")                               \
    X(SND_WORLD_CLOSET, "world/closet")                               \
    X(SND_WORLD_COOPSWITCH_END, "world/coopswitch_end")               \
    X(SND_WORLD_COOPSWITCH_LOCK, "world/coopswitch_lock")             \
    X(SND_WORLD_COUNTER, "world/counter")                             \
    X(SND_WORLD_DISPENSER, "world/dispenser")                         \
    X(SND_WORLD_DOOR_BASE, "world/door_base")                         \
    X(SND_WORLD_DOOR_LARGE, "world/door_large")                       \
    X(SND_WORLD_DOOR_LATCH, "world/door_latch")                       \
    X(SND_WORLD_DOOR_UNLOCK, "world/door_unlock")                     \
    SND_MACHINE_SAMPLES(X)                                            \
    SND_IMPACT_SAMPLES(X)                                             \
    SND_EVENT_SAMPLES(X)                                              \
    X(SND_WORLD_TELEPORT_OPEN, "world/teleport_open")                 \
    X(SND_WORLD_TERMINAL, "world/terminal")                           \
    X(SND_WORLD_TERMINAL_RESTORE, "world/terminal_restore")           \
    X(SND_WORLD_TRIGGER, "world/trigger")                             \
    X(SND_WORLD_WATER_BLOW_1, "world/water_blow_1")                   \
    X(SND_WORLD_WATER_BLOW_2, "world/water_blow_2")                   \
    X(SND_WORLD_WATER_BLOW_3, "world/water_blow_3")                   \
    X(SND_WORLD_WATER_SPLASH_1, "world/water_splash_1")               \
    X(SND_WORLD_WATER_SPLASH_2, "world/water_splash_2")               \
    X(SND_WORLD_WATER_SPLASH_3, "world/water_splash_3")               \
    X(SND_WORLD_LOOP_COMPUTER_ACTIVE, "world/loop_computer_active")   \
    X(SND_WORLD_LOOP_COMPUTER_COMPILE, "world/loop_computer_compile") \
    X(SND_WORLD_LOOP_COMPUTER_HUM, "world/loop_computer_hum")         \
    X(SND_WORLD_LOOP_COOPSWITCH1, "world/loop_coopswitch1")           \
    X(SND_WORLD_LOOP_COOPSWITCH2, "world/loop_coopswitch2")           \
    X(SND_WORLD_LOOP_ELEVATOR, "world/loop_elevator")                 \
    X(SND_WORLD_LOOP_FORCEWALL, "world/loop_forcewall")               \
    X(SND_WORLD_LOOP_LIGHT, "world/loop_light")                       \
    X(SND_WORLD_LOOP_RAIN_INT, "world/loop_rain_int")                 \
    X(SND_WORLD_LOOP_STEAM, "world/loop_steam")                       \
    X(SND_WORLD_LOOP_TELEPORT, "world/loop_teleport")                 \
    X(SND_WORLD_LOOP_WHITENOISE, "world/loop_whitenoise")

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
    uint8_t themeScaled;   // outdoor only: scaled by themeOutdoor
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
float Snd_DuckFactor();
// A voice line ducks the effects until it ends.
void Snd_VoiceStarted(OSSound* sound);
// The effects group follows the ducking each frame.
void Snd_UpdateEffectsGroup();
// Voice lines of a sequence may talk over one another.
#define SND_VOICES_WAIT_IN_SEQUENCES 0

#define SND_MAX_LOOPS 64
#define SND_LOOP_INSTANCES 4608
#define SND_LOOP_SETS 2
// Loop slots: set 0 by trigger index, set 1 by entity unique id.
#define SND_LOOP_SLOTS (SND_LOOP_SETS * SND_LOOP_INSTANCES)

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

// Right and bottom edges of the boxes of set 0.
extern int32_t sndLoopRight[SND_LOOP_INSTANCES];
extern int32_t sndLoopBottom[SND_LOOP_INSTANCES];

void Snd_RequestLoop(int32_t index, int32_t set, int32_t sample, uint8_t dynamic, float range, float x, float y,
                     int32_t right, int32_t bottom, uint8_t box, float volume);
void Snd_UpdateLoop(int32_t set, int32_t index);
inline void Snd_UpdateLoopSlot(int32_t slot) {
    Snd_UpdateLoop(slot / SND_LOOP_INSTANCES, slot % SND_LOOP_INSTANCES);
}
// Stops the looping sound of an entity's unique id.
void Snd_StopLoop(int32_t uniqueId);

// The length of the queued song switch's fade.
extern int32_t sndFadeLength;

// The reinforcements sting.
extern OSSound* sndStingSound;
extern uint32_t sndStingLength;
extern OSChannel sndStingChannel;
extern uint32_t sndStingEnd;

void Snd_UpdateMusic(bool initial);
void Snd_PlayReinforcements();
void Snd_StopReinforcements();

// The sequel's part of the shared start and end: the sting and the level's
// dynamic samples.
void Snd_LoadGameSounds();
void Snd_ReleaseGameStreams();
void Snd_ReleaseGameSamples();
inline void Snd_StopGameStreams() {
    Snd_StopReinforcements();
}

#define SND_MAX_VOICEOVERS 24
// The line that ends a VOICEOVER block.
#define SND_VOICE_BLOCK_END "END"

struct Voiceover {
    char name[SND_VOICE_NAME];
    int32_t samples[SND_VOICE_LINES];
    int32_t numSamples;
    uint8_t noRepeat;   // not played again while it is the last voiceover
    uint8_t negative;
    int32_t lastPick;
    int32_t icon;       // entity definition of the speaker's icon, -1 none
};

// An ICON line of a VOICEOVER block names the speaker's icon.
void Snd_ParseVoiceLine(Voiceover* voiceover, const char* keyword, const char* line);
bool Snd_VoiceNegative(int32_t index);
int32_t Snd_VoiceIcon(int32_t index);

PLIXO_GAME_END
