// Sound: samples, channels, music, ambience, loops and voiceovers, on the
// OS layer's sound engine. Everything runs on the game thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/os/os.h"
#include "platform/util/util.h"

// ---------------------------------------------------------------------------
// System and groups
// ---------------------------------------------------------------------------

#define SND_CHANNELS 64
#define SND_GROUPS 5
#define SND_NAME_LENGTH 128
// The sound system version the game needs at least (2.02.15).
#define SND_REQUIRED_VERSION 0x00020215u
// Playback rates: world samples and ambience, and music.
#define SND_SAMPLE_RATE 22050.0f
#define SND_MUSIC_RATE 44100.0f

// Channel groups.
enum SndGroup {
    SND_GROUP_WORLD = 0,      // world samples, ambience, loops
    SND_GROUP_INTERFACE = 1,  // menu and interface sounds
    SND_GROUP_MUSIC = 2,      // music and the reinforcements sting
    SND_GROUP_EFFECTS = 3,    // parent of groups 0 and 1
    SND_GROUP_VOICE = 4,
};

// Numbered samples that stand for one another (first..last, inclusive):
// starts of any of them count together against the start limit.
struct SndVariantGroup {
    int32_t first;
    int32_t last;
};

#if PLIXO_GAME == 1
// The first game's built-in samples, channel, loop and voiceover records.
#include "first/platform/snd/snd.h"
#else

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

#endif  // PLIXO_GAME

// The built-in names, in the order of their indexes.
extern const char* const sndBuiltinNames[SND_NUM_BUILTIN];
// The sound of a notice by its kind; later kinds take the last.
#define SND_NOTICE_KINDS 3
extern const int32_t sndNoticeSamples[SND_NOTICE_KINDS];
// The variant groups of the start limit.
extern const SndVariantGroup sndVariantGroups[];
extern const int32_t numSndVariantGroups;

// Sound is off: from nosound, or after the sound system failed to start.
// Every sound call returns at once while it is set.
extern uint8_t sndDisabled;
extern OSSoundGroup sndGroups[SND_GROUPS];
extern float sndMusicVolume;
extern float sndSoundVolume;
extern float sndMasterVolume;
extern uint8_t sndVoiceoverEnabled;
// Result of the last sound-engine call that loads a file.
extern int32_t sndLastResult;

// Static samples: the built-in names, then every name the scripts register.
extern char sndSampleNames[SND_MAX_SAMPLES][SND_NAME_LENGTH];
extern uint8_t sndSampleLoops[SND_MAX_SAMPLES];
extern OSSound* sndSamples[SND_MAX_SAMPLES];
extern int32_t numSndSamples;

void Snd_Init();
bool Snd_Initialize();
bool Snd_GroupCreate(int32_t index);
void Snd_Shutdown();
void Snd_ApplyVolumes();

void Snd_LoadSamples();
void Snd_LoadSample(const char* name, int32_t index, uint8_t loop);
// Loads a sample file, Ogg before Wave, into a slot, releasing what the
// slot held; a failure is warned about with the reporter's name.
void Snd_LoadSoundFile(OSSound** slot, const char* name, uint8_t loop, const char* reporter);
OSSound* Snd_SamplePath(const char* name, const char* extension);
// Static index of a sample name; a new name is registered when add is set,
// else -1.
int32_t Snd_GetSample(const char* name, bool loop, bool add);

// ---------------------------------------------------------------------------
// Sample channels and the sound update
// ---------------------------------------------------------------------------

extern SoundChannel sndChannels[SND_CHANNELS];
extern float sndPitchFactor;
// Copies of player 1's power-up end times, kept by the power-up code.
extern uint32_t sndOverdoseEnd;
extern uint32_t sndInvulnerableEnd;

// Plays an interface sound without position.
void Snd_PlaySample2D(int32_t sample);
// False when refused because another voice line still talks.
bool Snd_PlayVoiceSample(int32_t sample);
// Starts a sound paused in a group and returns the channel record for it:
// the first free one. When every record held a playing sample, the system
// gave one of them up for the new sound, and that one's record is taken,
// so that no sound that plays on is left without its record. -1 (logged)
// when the sound cannot play.
int32_t Snd_StartPaused(OSSound* sound, int32_t group, OSChannel* out);
OSChannel Snd_StopChannel(OSChannel channel);
// Whether a channel plays (a paused one does); false for 0 and for a
// channel that ended or was taken over.
bool Snd_ChannelPlaying(OSChannel channel);
// The channel of the music or the ambience stream while it plays; the
// sample and loop code leaves those alone.
bool Snd_IsStreamChannel(OSChannel channel);
// Stops a stream's channel and releases the stream; both become none.
void Snd_ReleaseStream(OSSound** stream, OSChannel* channel);
void Snd_StopVoices();
void Snd_StopAll(bool stopMusic);
int32_t Snd_FreeChannel();
bool Snd_SampleAllowed(int32_t sample);

float Snd_DistanceVolume(float x, float y, float range);
float Snd_SlowMotionFrequency();
float Snd_SlowMotionVolume();
void Snd_UpdateChannel(int32_t index);
void Snd_Update();

// ---------------------------------------------------------------------------
// Music, ambience and sound loops
// ---------------------------------------------------------------------------

// Music.
extern char sndMusicName[SND_NAME_LENGTH];
extern uint8_t sndMusicActive;
extern OSSound* sndMusicSound;
extern OSChannel sndMusicChannel;
// snd_pausesong and snd_noloop, read when a sequence loads.
extern uint8_t sndPauseSong;
extern uint8_t sndNoLoop;

// Ambience.
extern char sndAmbienceName[SND_NAME_LENGTH];
extern uint8_t sndAmbienceActive;
extern OSSound* sndAmbienceSound;
extern OSChannel sndAmbienceChannel;
extern uint32_t sndAmbienceFadeEnd;
extern uint8_t sndAmbienceFading;

// The sequence clock's last stream position.
extern uint32_t sndLastStreamPosition;

void Snd_LoadMusic(const char* name, int32_t mode);
int32_t Snd_GetMusicTag(const char* tag);
void Snd_LoadAmbience(const char* name, bool fade);
OSSound* Snd_OpenStream(const char* name, const char* folder);
// Plays the opened song (sndMusicSound) at full volume and the highest
// priority, looping between its START and END tags unless sndNoLoop;
// false (the song released, the music inactive) when it cannot play.
bool Snd_PlayMusicStream();
void Snd_UpdateAmbience();
void Snd_MusicTimeStep();
void Snd_MusicTimeReset();

extern SoundLoop sndLoops[SND_MAX_LOOPS];
extern int32_t numSndLoops;

// "SOUNDLOOP ..." line of the game scripts.
void Snd_ParseSoundLoop(const char* line);
int32_t Snd_LoopIndex(const char* name);
void Snd_LoopName(char* buffer, size_t size, int32_t index);
void Snd_StopAllLoops();
void Snd_UpdateLoops();

// ---------------------------------------------------------------------------
// Voiceovers
// ---------------------------------------------------------------------------

extern Voiceover sndVoiceovers[SND_MAX_VOICEOVERS];
extern int32_t numSndVoiceovers;
// The voiceover played last, -1 none.
extern int32_t sndLastVoiceover;

// "VOICEOVER <name> <number>" block of the game scripts.
void Snd_ParseVoice(const char* line, FILE* file, const char* path);
// Index of the first voiceover of that name, 0 when none.
int32_t Snd_VoiceIndex(const char* name);
void Snd_VoiceName(char* buffer, size_t size, int32_t index);
void Snd_PlayVoiceover(int32_t index);
