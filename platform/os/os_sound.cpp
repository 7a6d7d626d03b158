// The sound engine's system, groups, sounds and channels, and its output:
// the SDL audio device, or the null output that mixes only when asked.
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/os/os_sound_internal.h"

// Manages fixed tables of groups, sounds, streams and voices, and feeds the mixer from SDL's audio
// callback or from OS_SoundRender. The order of calls is OS_SoundCreateSystem, OS_SoundInit, then
// loading and playing, with OS_SoundUpdate decoding streams ahead, and OS_SoundClose at the end.
// OS_SoundPlay binds a sound to a voice and returns a handle made of the voice's index and a
// generation count, which the channel calls check before they touch the voice. Mixer state is
// guarded by osSoundLock and stream decoding by osDecodeLock; where both are held, osDecodeLock is
// taken first.
PLIXO_GAME_BEGIN

OSSoundEngine osSound;
// Callers hold pointers straight into this table, so its entries must not move; the used flag
// tells a loaded sound from a free slot.
OSSound osSounds[OS_SOUND_MAX_SOUNDS];
OSStream osStreams[OS_SOUND_MAX_STREAMS];
// Taken by the audio callback for the whole mix, so slow work such as seeking a stream is done
// after letting go of it. It is not recursive.
std::mutex osSoundLock;

namespace {

// A copy of the caller's hooks, so the caller's struct need not outlive the call that sets them.
OSSoundHooks hooks = {};
SDL_AudioDeviceID device = 0;
// True only while this code is the one that started SDL audio. If it was already running,
// CloseDevice leaves it running for its other user.
bool audioSubsystemStarted = false;

// Frames the device asks for at a time: about 23 ms.
const int kDeviceFrames = 1024;
// Frequencies are held to this range; a negative or absurd rate stalls or
// races rather than reading outside the sound.
const float kMaxFrequency = 384000.0f;
void AudioCallback(void*, Uint8* stream, int length) {
    std::lock_guard<std::mutex> guard(osSoundLock);
    // SDL gives the length in bytes. A stereo frame of two 16-bit samples takes 4, so 4096 bytes
    // are 1024 frames.
    OSSound_MixLocked(reinterpret_cast<int16_t*>(stream), length / (int)(2 * sizeof(int16_t)));
}

bool OpenDevice() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        audioSubsystemStarted = true;
    }
    SDL_AudioSpec want = {};
    SDL_AudioSpec have = {};
    want.freq = OS_SOUND_OUTPUT_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = AudioCallback;
    // No changes allowed: SDL converts our format to the device's.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // A failed open also undoes the subsystem start above, so a later attempt begins from the same
    // state.
    if (device == 0) {
        if (audioSubsystemStarted) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            audioSubsystemStarted = false;
        }
        return false;
    }
    // SDL opens devices paused; from here on AudioCallback may run on SDL's audio thread.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void CloseDevice() {
    // Closing waits for a running callback, which takes the lock: the lock
    // must not be held here.
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        device = 0;
    }
    if (audioSubsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystemStarted = false;
    }
}

// Group 0 is the master, set up by OS_SoundInit. Call with the lock held.
bool ValidGroup(OSSoundGroup group) {
    return group >= 0 && group < OS_SOUND_MAX_GROUPS && osSound.groups[group].used;
}

// The range test comes before used is read, so a null pointer or one from outside the table is
// refused without being followed.
bool ValidSound(const OSSound* sound) {
    return sound && sound >= osSounds && sound < osSounds + OS_SOUND_MAX_SOUNDS && sound->used;
}

// The voice a handle names while it still plays that sound; -1 otherwise.
// Call with the lock held.
int32_t VoiceOf(OSChannel channel) {
    // The low byte holds the index plus one and the upper 24 bits the generation: handle 0x305
    // means voice 4, generation 3. Handle 0 gives index -1 and is refused.
    int32_t index = (int32_t)(channel & 0xffu) - 1;
    if (index < 0 || index >= osSound.numVoices) {
        return -1;
    }
    const OSVoice& voice = osSound.voices[index];
    // The generation changes whenever the voice is played again, so an old handle cannot reach the
    // sound that took its place.
    if (!voice.active || voice.generation != (channel >> 8)) {
        return -1;
    }
    return index;
}

// Stops a channel: it fades out over the next few milliseconds, after it
// is free.
void Silence(OSVoice* voice) {
    OSSound_FadeOutLocked(voice);
    OSSound_EndVoiceLocked(voice);
}

// The channel that yields when every one plays: the least important, among
// those the least audible, among those the oldest. Call with the lock held.
int32_t StealableVoice() {
    // Needs at least one voice, which OS_SoundInit guarantees.
    int32_t chosen = 0;
    float chosenAudibility = 0.0f;
    for (int32_t i = 0; i < osSound.numVoices; i++) {
        const OSVoice& voice = osSound.voices[i];
        const OSVoice& best = osSound.voices[chosen];
        float audibility = voice.volume * OSSound_GroupGain(voice.group);
        // A larger priority number means less important. With priorities 128, 200, 200 and
        // audibilities 0.1, 0.5, 0.2 the third voice is chosen: the first is more important, the
        // second louder.
        bool better = i == 0 || voice.priority > best.priority ||
                      (voice.priority == best.priority &&
                       (audibility < chosenAudibility ||
                        (audibility == chosenAudibility && voice.order < best.order)));
        if (better) {
            chosen = i;
            chosenAudibility = audibility;
        }
    }
    return chosen;
}

// Clamps to min..max. NaN gives min and positive infinity gives max, so the result is finite
// whenever the bounds are.
float Finite(float value, float min, float max) {
    if (!(value >= min)) {  // NaN lands here too
        return min;
    }
    return value < max ? value : max;
}

// Starts the engine afresh. Channel generations carry over, so a handle
// from before never names a channel of the new system.
void ResetEngine(bool created) {
    // Saved around the reset because assigning a new OSSoundEngine replaces the voices as well. If
    // a voice stood at generation 7, its next play gives 8, and a handle kept from the old system
    // still fails.
    uint32_t generations[OS_SOUND_MAX_CHANNELS];
    for (int i = 0; i < OS_SOUND_MAX_CHANNELS; i++) {
        generations[i] = osSound.voices[i].generation;
    }
    osSound = OSSoundEngine();
    osSound.created = created;
    for (int i = 0; i < OS_SOUND_MAX_CHANNELS; i++) {
        osSound.voices[i].generation = generations[i];
    }
}

// The frames a playing stream decoded ahead followed its old mode and loop
// points: drop them, so that decoding starts again from where the channel
// is. True, with that frame, when the caller must move the decoder there
// (after letting go of the lock, still holding the decoder's).
bool DropDecodedLocked(OSSound* sound, uint32_t* frame) {
    // A plain sound, or a stream no voice is playing, has nothing decoded ahead for a voice; frame
    // is then left as it was.
    if (sound->stream < 0 || osStreams[sound->stream].voice < 0) {
        return false;
    }
    OSStream* stream = &osStreams[sound->stream];
    OSVoice& voice = osSound.voices[stream->voice];
    *frame = (uint32_t)(voice.position >> 32);
    // Positions carry the frame in the upper 32 bits and the fraction in the lower. At frame
    // 44100.5 decoding restarts at 44100, and the ring position becomes 0.5 because the ring is
    // refilled from its start.
    voice.ringPosition &= 0xffffffffu;
    stream->written = 0;
    stream->ended = false;
    return true;
}

// Frees a sound whose channels were stopped. A stream's slot changes under
// the decoder's lock.
void FreeSound(OSSound* sound) {
    // Locked only for a stream and then held to the end of the function, so the slot is cleared
    // under it too. The caller must hold neither this lock nor osSoundLock, which comes second in
    // the order.
    std::unique_lock<std::mutex> decoding(osDecodeLock, std::defer_lock);
    if (sound->stream >= 0) {
        decoding.lock();
        OSSound_CloseStream(&osStreams[sound->stream]);
    }
    free(sound->data);
    *sound = OSSound();
}

}  // namespace

// ---------------------------------------------------------------------------
// System
// ---------------------------------------------------------------------------

void OS_SetSoundHooks(const OSSoundHooks* newHooks) {
    // Null restores the defaults. OS_SoundInit reads the output and decoder hooks, so changing
    // those later has no effect until the next initialisation.
    hooks = newHooks ? *newHooks : OSSoundHooks();
}

OSSoundResult OS_SoundCreateSystem() {
    // A second call succeeds without resetting anything, so running sounds are not disturbed.
    if (osSound.created) {
        return OS_SOUND_OK;
    }
    ResetEngine(true);
    return OS_SOUND_OK;
}

OSSoundResult OS_SoundGetVersion(uint32_t* version) {
    if (!osSound.created) {
        return OS_SOUND_ERR_UNINITIALIZED;
    }
    if (!version) {
        return OS_SOUND_ERR_INVALID_PARAM;
    }
    *version = hooks.version ? hooks.version : OS_SOUND_VERSION;
    return OS_SOUND_OK;
}

OSSoundResult OS_SoundInit(int32_t channels) {
    // A system that is already initialised is refused with the same error as one that was not
    // created; OS_SoundClose must come between two successful initialisations.
    if (!osSound.created || osSound.initialised) {
        return OS_SOUND_ERR_UNINITIALIZED;
    }
    if (channels < 1 || channels > OS_SOUND_MAX_CHANNELS) {
        return OS_SOUND_ERR_INVALID_PARAM;
    }
    if (hooks.failInit) {
        return OS_SOUND_ERR_OUTPUT;
    }
    {
        std::lock_guard<std::mutex> guard(osSoundLock);
        // The voices and the master group are ready before the device opens, since the callback
        // can start mixing at once.
        osSound.numVoices = channels;
        OSGroup& master = osSound.groups[0];
        master.used = 1;
        snprintf(master.name, sizeof(master.name), "Master");
        // The parent of -1 ends the walks up the tree in OSSound_GroupGain and OS_SoundAddGroup.
        master.parent = -1;
        master.volume = 1.0f;
        osSound.initialised = true;
    }
    if (!hooks.nullOutput && !OpenDevice()) {
        std::lock_guard<std::mutex> guard(osSoundLock);
        // Lets OS_SoundInit be tried again without creating the system anew.
        osSound.initialised = false;
        return OS_SOUND_ERR_OUTPUT;
    }
    osSound.deviceOpen = device != 0;
    // With the null output no decoder is started unless the hook asks for one; decoding ahead is
    // then left to OS_SoundUpdate.
    if (osSound.deviceOpen || hooks.decodeThread) {
        OSSound_StartDecoder();
    }
    return OS_SOUND_OK;
}

void OS_SoundClose() {
    // The decoder and the device stop first, without osSoundLock held, so neither is still using
    // the voices, streams and sample data taken down below.
    OSSound_StopDecoder();
    CloseDevice();
    {
        std::lock_guard<std::mutex> guard(osSoundLock);
        for (OSVoice& voice : osSound.voices) {
            // Voices point at their sounds, so they end before the sounds are freed.
            OSSound_EndVoiceLocked(&voice);
        }
        OSSound_ResetMixerLocked();
        osSound.initialised = false;
    }
    for (OSSound& sound : osSounds) {
        if (sound.used) {
            FreeSound(&sound);
        }
    }
    // Leaves the system not created: OS_SoundCreateSystem has to run again before OS_SoundInit.
    ResetEngine(false);
}

OSSoundResult OS_SoundUpdate() {
    if (!osSound.initialised) {
        return OS_SOUND_ERR_UNINITIALIZED;
    }
    OSSound_DecodeAhead();
    return OS_SOUND_OK;
}

// Mixes on the caller's thread, the way to get sound from the null output. The buffer needs room
// for two samples per frame; with a count of zero or less it is left untouched.
void OS_SoundRender(int16_t* out, int32_t frames) {
    if (!out || frames <= 0) {
        return;
    }
    std::lock_guard<std::mutex> guard(osSoundLock);
    OSSound_MixLocked(out, frames);
}

// ---------------------------------------------------------------------------
// Groups
// ---------------------------------------------------------------------------

OSSoundResult OS_SoundCreateGroup(const char* name, OSSoundGroup* out) {
    if (!osSound.initialised) {
        return OS_SOUND_ERR_UNINITIALIZED;
    }
    if (!out) {
        return OS_SOUND_ERR_INVALID_PARAM;
    }
    std::lock_guard<std::mutex> guard(osSoundLock);
    // Starts at 1 because slot 0 is the master, under which a new group is placed at full volume.
    // A name too long for the field is cut off.
    for (int32_t i = 1; i < OS_SOUND_MAX_GROUPS; i++) {
        OSGroup& group = osSound.groups[i];
        if (group.used) {
            continue;
        }
        group.used = 1;
        snprintf(group.name, sizeof(group.name), "%s", name ? name : "");
        group.parent = 0;
        group.volume = 1.0f;
        *out = i;
        return OS_SOUND_OK;
    }
    return OS_SOUND_ERR_MEMORY;
}

OSSoundResult OS_SoundAddGroup(OSSoundGroup parent, OSSoundGroup child) {
    std::lock_guard<std::mutex> guard(osSoundLock);
    // The master cannot be a child, as it must stay the root.
    if (!ValidGroup(parent) || !ValidGroup(child) || child == 0) {
        return OS_SOUND_ERR_INVALID_HANDLE;
    }
    // A group cannot hang below itself.
    for (OSSoundGroup at = parent; at >= 0; at = osSound.groups[at].parent) {
        // If group 2 hangs below group 1, putting 1 below 2 walks from 2 to 1, meets the child and
        // is refused. A group given as its own parent is caught at the first step.
        if (at == child) {
            return OS_SOUND_ERR_INVALID_PARAM;
        }
    }
    osSound.groups[child].parent = parent;
    return OS_SOUND_OK;
}

OSSoundResult OS_SoundSetGroupVolume(OSSoundGroup group, float volume) {
    std::lock_guard<std::mutex> guard(osSoundLock);
    if (!ValidGroup(group)) {
        return OS_SOUND_ERR_INVALID_HANDLE;
    }
    // Values above 1 amplify, up to 16 times; a negative volume or NaN becomes silence.
    osSound.groups[group].volume = Finite(volume, 0.0f, 16.0f);
    return OS_SOUND_OK;
}

OSSoundResult OS_SoundGetGroupVolume(OSSoundGroup group, float* volume) {
    std::lock_guard<std::mutex> guard(osSoundLock);
    if (!ValidGroup(group) || !volume) {
        return OS_SOUND_ERR_INVALID_HANDLE;
    }
    *volume = osSound.groups[group].volume;
    return OS_SOUND_OK;
}

OSSoundResult OS_SoundReleaseGroup(OSSoundGroup group) {
    std::lock_guard<std::mutex> guard(osSoundLock);
    if (!ValidGroup(group) || group == 0) {
        return OS_SOUND_ERR_INVALID_HANDLE;
    }
    // Subgroups and voices move to the master before the slot is cleared; otherwise a later group
    // given the same slot would take them over.
    for (OSGroup& other : osSound.groups) {
        if (other.used && other.parent == group) {
            other.parent = 0;
        }
    }
    for (OSVoice& voice : osSound.voices) {
        if (voice.group == group) {
            voice.group = 0;
        }
    }
    osSound.groups[group] = OSGroup();
    return OS_SOUND_OK;
}

float OSSound_GroupGain(OSSoundGroup group) {
    float gain = 1.0f;
    // The tree has no cycles (OS_SoundAddGroup refuses them); the bound
    // guards against a broken table all the same.
    for (int depth = 0; depth < OS_SOUND_MAX_GROUPS && group >= 0 && group < OS_SOUND_MAX_GROUPS; depth++) {
        const OSGroup& at = osSound.groups[group];
        if (!at.used) {
            break;
        }
        gain *= at.volume;
        group = at.parent;
    }
    return gain;
}

// ---------------------------------------------------------------------------
// Sounds
// ---------------------------------------------------------------------------

OSSoundResult OS_SoundLoad(const char* path, uint32_t mode, OSSound** out) {
    if (!out) {
        return OS_SOUND_ERR_INVALID_PARAM;
    }
    *out = nullptr;
    if (!osSound.initialised) {
        return OS_SOUND_ERR_UNINITIALIZED;
    }
    OSSound* sound = nullptr;
    for (OSSound& slot : osSounds) {
        if (!slot.used) {
            sound = &slot;
            break;
        }
    }
    if (!sound) {
        return OS_SOUND_ERR_MEMORY;
    }
    *sound = OSSound();
    // -1 means the sound has no stream slot; the other functions test for it before they index
    // osStreams.
    sound->stream = -1;
    // A new stream joins the decoder's table under its lock.
    std::unique_lock<std::mutex> decoding(osDecodeLock, std::defer_lock);
    // Held until the function returns, so the decoder does not see a half-built stream.
    if (mode & OS_SOUND_STREAM) {
        decoding.lock();
    }
    OSSoundResult result = OSSound_LoadFile(path, mode, sound);
    if (result != OS_SOUND_OK) {
        *sound = OSSound();
        return result;
    }
    // Set last, so ValidSound refuses the slot until loading has succeeded. A failed load clears
    // the slot, leaving it free for the next call.
    sound->used = 1;
    *out = sound;
    return OS_SOUND_OK;
}

OSSoundResult OS_SoundSetMode(OSSound* sound, uint32_t loopMode) {
    if (!ValidSound(sound)) {
        return OS_SOUND_ERR_INVALID_HANDLE;
    }
    // Held across both steps: the decoder cannot add frames between the drop and the seek, while
    // osSoundLock is released before the seek so that the mixer does not wait for it.
    std::lock_guard<std::mutex> decoding(osDecodeLock);
    uint32_t restart = 0;
    bool reseek = false;
    {
        std::lock_guard<std::mutex> guard(osSoundLock);
        sound->loop = (loopMode & OS_SOUND_LOOP_NORMAL) ? 1 : 0;
        reseek = DropDecodedLocked(sound, &restart);
    }
    if (reseek) {
        OSSound_SeekStream(&osStreams[sound->stream], restart);
    }
    return OS_SOUND_OK;
}

OSSoundResult OS_SoundSetLoopPoints(OSSound* sound, uint32_t startMs, uint32_t endMs) {
    if (!ValidSound(sound)) {
        return OS_SOUND_ERR_INVALID_HANDLE;
    }
    // Milliseconds to frames, rounded down: 500 ms at 44100 Hz is frame 22050. The product needs
    // 64 bits, as 100000 ms at that rate already passes 32.
    uint64_t start = (uint64_t)startMs * sound->rate / 1000u;
    uint64_t end = (uint64_t)endMs * sound->rate / 1000u;
    if (end > sound->frames) {
        end = sound->frames;
    }
    // An empty or reversed range, such as 0 and 0 or a start past the end of the sound, selects
    // the whole sound.
    if (end <= start) {
        start = 0;
        end = sound->frames;
    }
    std::lock_guard<std::mutex> decoding(osDecodeLock);
    uint32_t restart = 0;
    bool reseek = false;
    {
        std::lock_guard<std::mutex> guard(osSoundLock);
        sound->loopStart = (uint32_t)start;
        sound->loopEnd = (uint32_t)end;
        reseek = DropDecodedLocked(sound, &restart);
    }
    if (reseek) {
        OSSound_SeekStream(&osStreams[sound->stream], restart);
    }
    return OS_SOUND_OK;
}

// Rounds down: 66150 frames at 44100 Hz are 1500 ms. The sound's own rate counts, not a channel's
// frequency.
OSSoundResult OS_SoundGetLength(OSSound* sound, uint32_t* milliseconds) {
    if (!ValidSound(sound) || !milliseconds) {
        return OS_SOUND_ERR_INVALID_HANDLE;
    }
    *milliseconds = (uint32_t)((uint64_t)sound->frames * 1000u / sound->rate);
    return OS_SOUND_OK;
}

OSSoundResult OS_SoundRelease(OSSound* sound) {
    if (!ValidSound(sound)) {
        return OS_SOUND_ERR_INVALID_HANDLE;
    }
    {
        // The lock is released before FreeSound, which may take osDecodeLock; holding it there
        // would reverse the lock order and could deadlock with OS_SoundPlay.
        std::lock_guard<std::mutex> guard(osSoundLock);
        for (OSVoice& voice : osSound.voices) {
            if (voice.active && voice.sound == sound) {
                Silence(&voice);
            }
        }
    }
    FreeSound(sound);
    return OS_SOUND_OK;
}

// ---------------------------------------------------------------------------
// Channels
// ---------------------------------------------------------------------------

OSSoundResult OS_SoundPlay(OSSound* sound, OSSoundGroup group, bool paused, OSChannel* out) {
    if (out) {
        *out = 0;
    }
    if (!osSound.initialised) {
        return OS_SOUND_ERR_UNINITIALIZED;
    }
    // A stream's decoder starts again from the beginning: the decoder may
    // not be half way through a step meanwhile.
    std::unique_lock<std::mutex> decoding(osDecodeLock, std::defer_lock);
    // This first check only decides whether the decoder's lock is needed, which has to be settled
    // before osSoundLock is taken. The sound is checked again under that lock below.
    if (ValidSound(sound) && sound->stream >= 0) {
        decoding.lock();
    }
    std::unique_lock<std::mutex> guard(osSoundLock);
    if (!ValidSound(sound)) {
        return OS_SOUND_ERR_INVALID_HANDLE;
    }
    if (!ValidGroup(group)) {
        return OS_SOUND_ERR_INVALID_HANDLE;
    }
    int32_t chosen = -1;
    for (int32_t i = 0; i < osSound.numVoices; i++) {
        if (!osSound.voices[i].active) {
            chosen = i;
            break;
        }
    }
    if (chosen < 0) {
        chosen = StealableVoice();
        // A new channel starts at the default priority, so it may replace one of equal or lesser
        // importance but not a more important one. As the least important voice was chosen, no
        // other could yield either.
        if (osSound.voices[chosen].priority < OS_SOUND_PRIORITY_DEFAULT) {
            return OS_SOUND_ERR_NO_CHANNEL;
        }
        Silence(&osSound.voices[chosen]);
    }
    OSStream* stream = sound->stream >= 0 ? &osStreams[sound->stream] : nullptr;
    if (stream) {
        // A stream has one decoding position and so one voice at a time: playing it again stops
        // the channel it was on.
        if (stream->voice >= 0) {
            Silence(&osSound.voices[stream->voice]);
        }
        stream->voice = chosen;
        stream->written = 0;
        stream->ended = false;
    }
    OSVoice& voice = osSound.voices[chosen];
    // Counts in 24 bits, to fit above the index byte of a handle. After 0xffffff it goes on with
    // 1, so 0 is not given out.
    uint32_t generation = (voice.generation + 1) & 0xffffffu;
    voice = OSVoice();
    voice.generation = generation ? generation : 1;
    voice.active = 1;
    voice.paused = paused ? 1 : 0;
    voice.fresh = 1;
    voice.sound = sound;
    voice.group = group;
    voice.volume = 1.0f;
    voice.pan = 0.0f;
    voice.frequency = (float)sound->rate;
    voice.priority = OS_SOUND_PRIORITY_DEFAULT;
    // Numbers the plays in sequence, which lets StealableVoice tell the oldest channel.
    voice.order = ++osSound.playCount;
    // Voice 4 at generation 3 becomes 0x305. The added one keeps a valid handle from being 0, the
    // value out holds on failure, and the single byte limits the voices to 255.
    OSChannel handle = (voice.generation << 8) | (uint32_t)(chosen + 1);
    // The mixer may go on while the stream seeks; osDecodeLock stays held until the function
    // returns.
    guard.unlock();
    if (stream) {
        // The mixer waits (silent, not advancing) until the next update has
        // decoded the first frames.
        OSSound_SeekStream(stream, 0);
    }
    if (out) {
        *out = handle;
    }
    return OS_SOUND_OK;
}

namespace {

// Runs change on the voice of a handle under the lock.
template <typename Change>
OSSoundResult WithVoice(OSChannel channel, Change change) {
    // The change runs with the lock held, so it may call the functions marked Locked but none that
    // takes osSoundLock itself.
    std::lock_guard<std::mutex> guard(osSoundLock);
    int32_t index = VoiceOf(channel);
    if (index < 0) {
        return OS_SOUND_ERR_INVALID_HANDLE;
    }
    change(osSound.voices[index]);
    return OS_SOUND_OK;
}

}  // namespace

OSSoundResult OS_ChannelSetVolume(OSChannel channel, float volume) {
    return WithVoice(channel, [volume](OSVoice& voice) { voice.volume = Finite(volume, 0.0f, 16.0f); });
}

OSSoundResult OS_ChannelSetPan(OSChannel channel, float pan) {
    // NaN is sorted out first and becomes 0, the pan a new channel has; Finite alone would turn it
    // into -1.
    return WithVoice(channel, [pan](OSVoice& voice) { voice.pan = pan == pan ? Finite(pan, -1.0f, 1.0f) : 0.0f; });
}

OSSoundResult OS_ChannelSetFrequency(OSChannel channel, float hz) {
    return WithVoice(channel, [hz](OSVoice& voice) { voice.frequency = Finite(hz, 0.0f, kMaxFrequency); });
}

OSSoundResult OS_ChannelSetPriority(OSChannel channel, int32_t priority) {
    // 0 is the most important. A number below OS_SOUND_PRIORITY_DEFAULT keeps the channel from
    // being taken by a new sound.
    if (priority < 0 || priority > OS_SOUND_PRIORITY_LEAST) {
        return OS_SOUND_ERR_INVALID_PARAM;
    }
    return WithVoice(channel, [priority](OSVoice& voice) { voice.priority = priority; });
}

OSSoundResult OS_ChannelSetPaused(OSChannel channel, bool paused) {
    return WithVoice(channel, [paused](OSVoice& voice) {
        if (paused && !voice.paused) {
            // It fades out first; its sound may end on the way.
            OSSound_FadeOutLocked(&voice);
            // If the sound ended during the fade, active is 0 and the voice is not marked paused.
            // Pausing a paused channel skips this branch, so it does not fade twice.
            voice.paused = voice.active;
        } else if (!paused && voice.paused) {
            // From silence back up to its gains over the next block.
            voice.gainLeft = 0.0f;
            voice.gainRight = 0.0f;
            voice.paused = 0;
        }
    });
}

OSSoundResult OS_ChannelStop(OSChannel channel) {
    return WithVoice(channel, [](OSVoice& voice) { Silence(&voice); });
}

OSSoundResult OS_ChannelIsPlaying(OSChannel channel, bool* playing) {
    if (!playing) {
        return OS_SOUND_ERR_INVALID_PARAM;
    }
    *playing = false;
    std::lock_guard<std::mutex> guard(osSoundLock);
    int32_t index = (int32_t)(channel & 0xffu) - 1;
    // A handle whose sound has ended is no error: the call succeeds with playing false. Only 0 or
    // an index beyond the voices in use is refused.
    if (channel == 0 || index >= osSound.numVoices) {
        return OS_SOUND_ERR_INVALID_HANDLE;
    }
    *playing = VoiceOf(channel) >= 0;
    return OS_SOUND_OK;
}

OSSoundResult OS_ChannelGetPosition(OSChannel channel, uint32_t* milliseconds) {
    if (!milliseconds) {
        return OS_SOUND_ERR_INVALID_PARAM;
    }
    *milliseconds = 0;
    // The upper half of position counts frames of the sound, so frame 22050 of a 44100 Hz sound is
    // 500 ms, whatever frequency the channel plays at.
    return WithVoice(channel, [milliseconds](OSVoice& voice) {
        *milliseconds = (uint32_t)((voice.position >> 32) * 1000u / voice.sound->rate);
    });
}

OSSoundResult OS_ChannelGetInfo(OSChannel channel, OSChannelInfo* out) {
    if (!out) {
        return OS_SOUND_ERR_INVALID_PARAM;
    }
    *out = OSChannelInfo();
    // Stays -1 when the handle is stale, since 0 would name the master group.
    out->group = -1;
    return WithVoice(channel, [out](OSVoice& voice) {
        // Copies just the settings part of the voice; paused and audibility are filled in
        // separately below.
        static_cast<OSChannelSettings&>(*out) = voice;
        out->paused = voice.paused != 0;
        out->audibility = voice.volume * OSSound_GroupGain(voice.group);
    });
}

int32_t OS_SoundChannelsPlaying() {
    std::lock_guard<std::mutex> guard(osSoundLock);
    int32_t count = 0;
    for (int32_t i = 0; i < osSound.numVoices; i++) {
        // Paused channels count too, as they remain active.
        count += osSound.voices[i].active ? 1 : 0;
    }
    return count;
}

PLIXO_GAME_END
