// Sound: samples, channels, music, ambience, loops and voiceovers, on the
// OS layer's sound engine. Everything runs on the game thread.
#pragma once

#include "platform/sys/program.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/os/os.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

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

// A voiceover holds up to 16 lines; its name up to 7 characters.
#define SND_VOICE_LINES 16
#define SND_VOICE_NAME 8

// Numbered samples that stand for one another (first..last, inclusive):
// starts of any of them count together against the start limit.
struct SndVariantGroup {
    int32_t first;
    int32_t last;
};

// Runs of built-in samples both games have, in the same order: each
// game's SND_BUILTIN_SAMPLES takes them in its place.

// Breaking glass and walls.
#define SND_BREAK_SAMPLES(X)                            \
    X(SND_WORLD_BREAK_COMBINED, "world/break_combined") \
    X(SND_WORLD_BREAK_CONCRETE, "world/break_concrete") \
    X(SND_WORLD_BREAK_GLASS_1, "world/break_glass_1")   \
    X(SND_WORLD_BREAK_GLASS_2, "world/break_glass_2")   \
    X(SND_WORLD_BREAK_GLASS_3, "world/break_glass_3")   \
    X(SND_WORLD_BREAK_GLASS_4, "world/break_glass_4")

// Dry fire, lifts, blasts, falls and force walls.
#define SND_MACHINE_SAMPLES(X)                                  \
    X(SND_WORLD_DRYFIRE, "world/dryfire")                       \
    X(SND_WORLD_ELEVATOR_OFF, "world/elevator_off")             \
    X(SND_WORLD_ELEVATOR_ON, "world/elevator_on")               \
    X(SND_WORLD_EXPLOSION, "world/explosion")                   \
    X(SND_WORLD_EXPLOSION_CONCRETE, "world/explosion_concrete") \
    X(SND_WORLD_FALL, "world/fall")                             \
    X(SND_WORLD_FORCEWALL_OFF, "world/forcewall_off")           \
    X(SND_WORLD_FORCEWALL_ON, "world/forcewall_on")

// Gore and hits on concrete, metal and shields.
#define SND_IMPACT_SAMPLES(X)                           \
    X(SND_WORLD_GORE_1, "world/gore_1")                 \
    X(SND_WORLD_GORE_2, "world/gore_2")                 \
    X(SND_WORLD_GORE_3, "world/gore_3")                 \
    X(SND_WORLD_GORE_4, "world/gore_4")                 \
    X(SND_WORLD_GORE_5, "world/gore_5")                 \
    X(SND_WORLD_GORE_6, "world/gore_6")                 \
    X(SND_WORLD_HIT_CONCRETE_1, "world/hit_concrete_1") \
    X(SND_WORLD_HIT_CONCRETE_2, "world/hit_concrete_2") \
    X(SND_WORLD_HIT_CONCRETE_3, "world/hit_concrete_3") \
    X(SND_WORLD_HIT_CONCRETE_4, "world/hit_concrete_4") \
    X(SND_WORLD_HIT_METAL_1, "world/hit_metal_1")       \
    X(SND_WORLD_HIT_METAL_2, "world/hit_metal_2")       \
    X(SND_WORLD_HIT_METAL_3, "world/hit_metal_3")       \
    X(SND_WORLD_HIT_METAL_4, "world/hit_metal_4")       \
    X(SND_WORLD_HIT_METAL_5, "world/hit_metal_5")       \
    X(SND_WORLD_HIT_METAL_6, "world/hit_metal_6")       \
    X(SND_WORLD_HIT_METAL_7, "world/hit_metal_7")       \
    X(SND_WORLD_HIT_SHIELD, "world/hit_shield")

// Locks, power-ups, rewards, sparks and teleports.
#define SND_EVENT_SAMPLES(X)                            \
    X(SND_WORLD_LOCK, "world/lock")                     \
    X(SND_WORLD_OVERDOSE, "world/overdose")             \
    X(SND_WORLD_OVERRUN, "world/overrun")               \
    X(SND_WORLD_REWARD, "world/reward")                 \
    X(SND_WORLD_SPARK_1, "world/spark_1")               \
    X(SND_WORLD_SPARK_2, "world/spark_2")               \
    X(SND_WORLD_SPARK_3, "world/spark_3")               \
    X(SND_WORLD_TELEPORT, "world/teleport")             \
    X(SND_WORLD_TELEPORT_FOCUS, "world/teleport_focus")
PLIXO_GAME_END

// Each game's own records, tables and services.
#if PLIXO_GAME == 1
#include "first/platform/snd/snd.h"
#else
#include "platform/snd/sequel/snd.h"
#endif

PLIXO_GAME_BEGIN

// The built-in samples by index, from the game's SND_BUILTIN_SAMPLES.
enum SndBuiltinSample {
#define SND_BUILTIN_INDEX(sample, name) sample,
    SND_BUILTIN_SAMPLES(SND_BUILTIN_INDEX)
#undef SND_BUILTIN_INDEX
    SND_NUM_BUILTIN
};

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

// Starts a sample paused in a group, with a voice's priority or the plain
// one, in a cleared channel record that holds its handle, start time and
// sample; the caller fills the rest and brings it up to date with
// Snd_UpdateChannel. -1 when the sample cannot play.
int32_t Snd_StartSample(OSSound* sound, int32_t group, int32_t sample, bool voice);
// Whether a voice line plays.
bool Snd_VoiceTalking();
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

// Each game's own placing of a sound: the volume at a distance from its
// camera or cameras, and the pan.
float Snd_DistanceVolume(float x, float y, float range);
float Snd_Pan(float x);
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
// A queued song change: 0 none, 1 the old song slows to a stop, 2 it
// fades; it happens at the queue time (gameClocks[CLOCK_REAL]).
extern char sndMusicQueueName[SND_NAME_LENGTH];
extern int32_t sndMusicQueueMode;
extern uint32_t sndMusicQueueTime;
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
// Names the song playing, opens it from "music" and plays it; false (warned,
// the music inactive) when it cannot.
bool Snd_StartSong(const char* song);
void Snd_UpdateAmbience();
void Snd_MusicTimeStep();
void Snd_MusicTimeReset();

extern SoundLoop sndLoops[SND_MAX_LOOPS];
extern int32_t numSndLoops;
// The looping sounds the drawing asks for, one slot per source, and which
// slots were asked for during this frame.
extern SoundLoopInstance sndLoopInstances[SND_LOOP_SLOTS];
extern uint8_t sndLoopRequests[SND_LOOP_SLOTS];

// "SOUNDLOOP ..." line of the game scripts.
void Snd_ParseSoundLoop(const char* line);
int32_t Snd_LoopIndex(const char* name);
// The name of loop index: "NULL" for -1 and for a slot no loop was read
// into; an index outside the table is warned about and reads as loop 0.
void Snd_LoopName(char* buffer, size_t size, int32_t index);
void Snd_StopAllLoops();
// Every loop slot asked for this frame brought up to date, every other one
// stopped; then the requests are cleared.
void Snd_UpdateLoops();
// The reach of a loop request around its source, in world units; false for a
// range that is not a number or too large to reach anything sensible.
bool Snd_LoopMargin(float range, int32_t* margin);
// Whether a loop source lies within margin of a camera: a point inside the
// square, or a box (left x, top y, right, bottom) overlapping it.
bool Snd_LoopInView(float x, float y, int32_t right, int32_t bottom, bool box, int32_t margin, float cameraXValue,
                    float cameraYValue);
// Volume of a box heard from a distance: full inside, none at range x 1000
// units; a range of 0 is silent. The pan of a box seen from a camera's x:
// 0 while the camera is within its width.
float Snd_BoxVolume(float distance, float range);
float Snd_BoxPan(float left, float right, float cameraXValue);

// ---------------------------------------------------------------------------
// Voiceovers
// ---------------------------------------------------------------------------

extern Voiceover sndVoiceovers[SND_MAX_VOICEOVERS];
extern int32_t numSndVoiceovers;
// The voiceover played last, -1 none.
extern int32_t sndLastVoiceover;

// "VOICEOVER <name> <number>" block of the game scripts.
void Snd_ParseVoice(const char* line, FILE* file, const char* path);
// The next voiceover record, cleared, or null (warned) when the table is
// full.
Voiceover* Snd_NewVoiceover(const char* path);
// Reads a VOICEOVER block's lines up to its end line (SND_VOICE_BLOCK_END):
// VOICE lines register their "voiceover/<name>" samples while the record
// has room; other lines go to the game's Snd_ParseVoiceLine. False, with a
// warning, when the file ends first.
bool Snd_ReadVoiceBlock(FILE* file, Voiceover* voiceover, const char* path);
// Index of the first voiceover of that name, 0 when none.
int32_t Snd_VoiceIndex(const char* name);
void Snd_VoiceName(char* buffer, size_t size, int32_t index);
void Snd_PlayVoiceover(int32_t index);

// ---------------------------------------------------------------------------
// Each game's own part of the shared start, update and stop
// ---------------------------------------------------------------------------

// The sample a start plays: some numbered samples play a neighbour.
int32_t Snd_ChooseVariant(int32_t sample);
// At the start, before the built-in samples: the loops' samples unresolved.
void Snd_ResetLoopSamples();
// The loading screen after sample index has loaded.
void Snd_ShowSampleLoading(int32_t index);
// The pitch factor of world sounds this frame.
float Snd_PitchFactor();
// The factor of channels scaled by the theme (themeScaled).
float Snd_ThemeVolume();
// The music's update of a frame.
void Snd_UpdateSong();

PLIXO_GAME_END
