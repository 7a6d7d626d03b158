// Streams: opening music and ambience files, the music's tags, the ambience
// stream and its fade, and the sequence clock that follows a stream.
#include <cstring>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/theme.h"

// Handles one music stream and one ambience stream, each described by a name, a sound, a channel
// and an active flag. Both are opened by Snd_OpenStream and played in their own group;
// Snd_UpdateAmbience then sets the ambience's levels each frame and ends its fade. During a
// sequence Snd_MusicTimeStep replaces the frame time with the distance a stream has played,
// measured from sndLastStreamPosition, so that the picture keeps to the sound.
PLIXO_GAME_BEGIN

char sndMusicName[SND_NAME_LENGTH] = "";
uint8_t sndMusicActive = 0;
OSSound* sndMusicSound = nullptr;
OSChannel sndMusicChannel = 0;
uint8_t sndPauseSong = 0;
uint8_t sndNoLoop = 0;

char sndAmbienceName[SND_NAME_LENGTH] = "";
uint8_t sndAmbienceActive = 0;
OSSound* sndAmbienceSound = nullptr;
OSChannel sndAmbienceChannel = 0;
// Counted on CLOCK_REAL and meaningful only while sndAmbienceFading is set; 0 by itself does not
// mean that no fade runs.
uint32_t sndAmbienceFadeEnd = 0;
uint8_t sndAmbienceFading = 0;

char sndMusicQueueName[SND_NAME_LENGTH] = "";
int32_t sndMusicQueueMode = 0;
uint32_t sndMusicQueueTime = 0;

uint32_t sndLastStreamPosition = 0;

namespace {

void StopAmbienceStream() {
    Snd_ReleaseStream(&sndAmbienceSound, &sndAmbienceChannel);
    sndAmbienceName[0] = 0;
    sndAmbienceActive = 0;
}

// The stream whose position drives a sequence's clock; 0 when none does.
bool SequenceStreamPosition(uint32_t* position) {
    // Ambience drives the clock whenever it is active. Music does so only with sndPauseSong set,
    // and only when there is no ambience.
    if (!seqActive || !(sndAmbienceActive || (sndMusicActive && sndPauseSong))) {
        return false;
    }
    OSChannel channel = sndAmbienceActive ? sndAmbienceChannel : sndMusicChannel;
    return OS_ChannelGetPosition(channel, position) == OS_SOUND_OK;
}

}  // namespace

// The caller owns the returned stream and must release it; null means it could not be opened, with
// the reason in sndLastResult.
OSSound* Snd_OpenStream(const char* name, const char* folder) {
    const uint32_t mode = OS_SOUND_STREAM | OS_SOUND_LOOP_NORMAL;
    char path[512];
    snprintf(path, sizeof(path), "%ssound/%s/%s.ogg", sysDataDir, folder, name);
    OSSound* stream = nullptr;
    sndLastResult = OS_SoundLoad(path, mode, &stream);
    // Only a missing file leads to the fallback folder. Any other error is kept, so a damaged file
    // is not hidden by a second copy.
    if (sndLastResult == OS_SOUND_ERR_FILE_NOT_FOUND) {
        snprintf(path, sizeof(path), SYS_FALLBACK_FOLDER "sound/%s/%s.ogg", folder, name);
        sndLastResult = OS_SoundLoad(path, mode, &stream);
    }
    return stream;
}

int32_t Snd_GetMusicTag(const char* tag) {
    char value[SND_NAME_LENGTH];
    if (OS_SoundGetTag(sndMusicSound, tag, value, sizeof(value)) != OS_SOUND_OK) {
        return 0;
    }
    // Starts at 0 so that a tag whose text is no number can read the same as a missing one.
    int32_t number = 0;
    Str_ToInt(value, &number);
    return number;
}

// Expects sndMusicSound to be open already. If playback fails it releases the stream itself, so
// the caller has nothing to clean up.
bool Snd_PlayMusicStream() {
    if (OS_SoundPlay(sndMusicSound, sndGroups[SND_GROUP_MUSIC], false, &sndMusicChannel) != OS_SOUND_OK) {
        Sys_Printf("**WARNING [Snd_LoadMusic]: Stream playback failed");
        OS_SoundRelease(sndMusicSound);
        sndMusicSound = nullptr;
        sndMusicActive = 0;
        return false;
    }
    // Music has the highest priority of all.
    OS_ChannelSetVolume(sndMusicChannel, 1.0f);
    OS_ChannelSetPriority(sndMusicChannel, 0);
    int32_t loopStart = 0;
    int32_t loopEnd = 0;
    int32_t numTags = 0;
    // With sndNoLoop set the tags are not read and both loop points stay 0.
    if (!sndNoLoop && OS_SoundGetNumTags(sndMusicSound, &numTags) == OS_SOUND_OK && numTags > 0) {
        loopStart = Snd_GetMusicTag("START");
        loopEnd = Snd_GetMusicTag("END");
    }
    // Negative tags mean nothing: the song then loops whole.
    OS_SoundSetLoopPoints(sndMusicSound, (uint32_t)(loopStart > 0 ? loopStart : 0),
                          (uint32_t)(loopEnd > 0 ? loopEnd : 0));
    sndMusicActive = 1;
    return true;
}

bool Snd_StartSong(const char* song) {
    Str_Copy(sndMusicName, song, sizeof(sndMusicName));
    Sys_Printf("\t\t- Streaming soundtrack %s", song);
    sndMusicSound = Snd_OpenStream(song, "music");
    if (!sndMusicSound) {
        Sys_WarningOncePerLevel("Unable to load song", song, "Snd_LoadMusic", "");
        sndMusicActive = 0;
        return false;
    }
    return Snd_PlayMusicStream();
}

void Snd_LoadAmbience(const char* name, bool fade) {
    // Asking for the stream that is already named changes nothing, so callers may repeat the
    // request without restarting it.
    if (sndDisabled || strcmp(name, sndAmbienceName) == 0) {
        return;
    }
    sndAmbienceFadeEnd = 0;
    sndAmbienceFading = 0;
    if (sndAmbienceActive) {
        // Only a change to silence fades; a change to another stream cuts the old one at once.
        if (fade && strcmp(name, "off") == 0) {
            sndAmbienceFadeEnd = gameClocks[CLOCK_REAL] + 2000;
            sndAmbienceFading = 1;
            // The stream plays on through its fade, but its name is dropped now. Asking for the
            // same ambience again then passes the name test and starts it afresh.
            sndAmbienceName[0] = 0;
            return;
        }
        StopAmbienceStream();
    }
    if (strcmp(name, "off") == 0) {
        return;
    }
    Str_Copy(sndAmbienceName, name, sizeof(sndAmbienceName));
    Sys_Printf("\t\t- Streaming background audio %s", name);
    // A new stream starts at its beginning, so the sequence clock must measure from 0 and not from
    // the old stream's position.
    sndLastStreamPosition = 0;
#if PLIXO_GAME == 1
    // The first game keeps a sequence's streams apart from the world's.
    sndAmbienceSound = Snd_OpenStream(name, seqActive ? "sequences" : "world");
#else
    sndAmbienceSound = Snd_OpenStream(name, "stream");
#endif
    if (!sndAmbienceSound) {
        Sys_WarningOncePerLevel("Unable to load stream", name, "Snd_LoadAmbience", "");
        // The name stays set, so repeated requests for a stream that cannot be opened end at the
        // name test and do not search the disk again.
        sndAmbienceActive = 0;
        return;
    }
    if (OS_SoundPlay(sndAmbienceSound, sndGroups[SND_GROUP_WORLD], false, &sndAmbienceChannel) != OS_SOUND_OK) {
        Sys_Printf("**WARNING [Snd_LoadAmbience]: Stream playback failed");
        OS_SoundRelease(sndAmbienceSound);
        sndAmbienceSound = nullptr;
        sndAmbienceActive = 0;
        return;
    }
    sndAmbienceActive = 1;
    // The stream was started unpaused, so its volume and pause state are set at once and not left
    // to the next frame.
    Snd_UpdateAmbience();
}

void Snd_UpdateAmbience() {
    if (sndDisabled || !sndAmbienceActive) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    float volume = 1.0f;
    if (gameOver && !seqActive) {
        volume = G_ClampFloat((float)(int32_t)(gameOverTime - now) / 250.0f, 0.0f, 1.0f);
    }
    float frequency = Snd_SlowMotionFrequency();
    int32_t fadeLeft = (int32_t)(sndAmbienceFadeEnd - now);
    if (sndAmbienceFading && fadeLeft > 0) {
        // The fade lasts 2000, so 500 left scales the volume by 0.25.
        volume *= (float)fadeLeft / 2000.0f;
    } else if (sndAmbienceFading) {
        // The fade has run out. Leave right after stopping, because the handle is now 0 and the
        // settings below would address no stream.
        StopAmbienceStream();
        sndAmbienceFading = 0;
        return;
    }
    // A sequence's own sound is not dimmed by the screen fade.
    if (!seqActive) {
#if PLIXO_GAME == 1
        volume *= gameFadeLevel;
#else
        volume *= themeOutdoor * gameFadeLevel;
#endif
    }
    OS_ChannelSetVolume(sndAmbienceChannel, volume);
    OS_ChannelSetPan(sndAmbienceChannel, 0.0f);
    OS_ChannelSetFrequency(sndAmbienceChannel, frequency);
    OS_ChannelSetPaused(sndAmbienceChannel, sysPaused || guiActive || !sysActive);
}

void Snd_MusicTimeStep() {
    uint32_t position = 0;
    if (sndDisabled || !SequenceStreamPosition(&position)) {
        return;
    }
    // From 1000 to 1016 the frame takes 16. When a stream loops, its position jumps back; the
    // subtraction would wrap to a huge step, so sysFrameMs keeps its value and only the mark
    // moves.
    if (position >= sndLastStreamPosition) {
        sysFrameMs = position - sndLastStreamPosition;
    }
    sndLastStreamPosition = position;
}

// Moves the mark without touching sysFrameMs, so the next step counts only what is played from
// here on.
void Snd_MusicTimeReset() {
    uint32_t position = 0;
    if (sndDisabled || !SequenceStreamPosition(&position)) {
        return;
    }
    sndLastStreamPosition = position;
}

PLIXO_GAME_END
