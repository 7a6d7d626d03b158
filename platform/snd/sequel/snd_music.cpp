// The music: song switches with their fades, loop points from the song's
// tags, the power-up pitch, and the reinforcements sting over the music.
#include <cstring>

#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"

// Switches songs, at once or through a queued fade, and sets the music's pitch and volume each
// frame. Snd_LoadMusic either starts a song or stores its name with a due time; Snd_UpdateMusic
// plays out the fade and, when the time comes, calls Snd_LoadMusic again with mode 0. The sting
// has its own channel, and its end time tells the update how long to hold the music down. Fades
// and the sting's end run on gameClocks[CLOCK_REAL].
PLIXO_GAME_BEGIN

int32_t sndFadeLength = 0;

OSSound* sndStingSound = nullptr;
uint32_t sndStingLength = 0;
OSChannel sndStingChannel = 0;
uint32_t sndStingEnd = 0;

namespace {

const int32_t kPrioritySting = 3;

void StopMusicStream() {
    Snd_ReleaseStream(&sndMusicSound, &sndMusicChannel);
    // An empty name lets the same song be asked for again; Snd_LoadMusic ignores a name equal to
    // this one.
    sndMusicName[0] = 0;
    sndMusicActive = 0;
}

}  // namespace

void Snd_LoadMusic(const char* name, int32_t mode) {
    if (sndDisabled) {
        return;
    }
    Sys_Printf("\t\t- Attempting to stream %s", name);
    // Dropped before any test, so asking for the song that already plays cancels a queued change
    // and keeps it.
    sndMusicQueueTime = 0;
    sndMusicQueueMode = 0;
    // The caller's text may be a trigger's value or a literal: work on a copy.
    char song[SND_NAME_LENGTH];
    Str_Copy(song, name, sizeof(song));
    if (strcmp(song, sndMusicName) == 0) {
        return;
    }
    if (strcmp(song, "resume") == 0) {
        const char* levelSong = Cfg_GetString("snd_song");
        if (strcmp(levelSong, sndMusicName) == 0) {
            return;
        }
        // With "resume" as the setting itself there is no song to go back to, so the setting takes
        // the name of the one playing.
        if (strcmp(levelSong, "resume") == 0) {
            Cfg_Set("snd_song", 0, sndMusicName);
            return;
        }
        Str_Copy(song, levelSong, sizeof(song));
    }
    if (!Map_NameInFolder(song, "Snd_LoadMusic")) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    if (sndMusicActive) {
        if (mode > 0) {
            Str_Copy(sndMusicQueueName, song, sizeof(sndMusicQueueName));
            // The 2000 ms of mode 1 must match the divisor that slows the pitch in
            // Snd_UpdateMusic.
            sndFadeLength = mode == 2 ? 1000 : 2000;
            if (mode == 2 && G_TimeAhead(gameLevelEndTime, now)) {
                sndFadeLength = 450;
            }
            sndMusicQueueMode = mode;
            sndMusicQueueTime = now + (uint32_t)sndFadeLength;
            return;
        }
        StopMusicStream();
    }
    // Tested after the stop, so "off" ends the old song and starts none; a queued "off" gets here
    // once its fade is over.
    if (strcmp(song, "off") == 0) {
        return;
    }
    if (Snd_StartSong(song)) {
        Snd_UpdateMusic(true);
    }
}

void Snd_UpdateMusic(bool initial) {
    if (sndDisabled) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    float frequency = SND_MUSIC_RATE;
    // Focus holds back both pitch changes, and overdose goes before invulnerability.
    if (!G_TimeAhead(gameFocusEndTime, now)) {
        if (G_TimeAhead(sndOverdoseEnd, now)) {
            float remaining = G_ClampFloat((float)(int32_t)(sndOverdoseEnd - now) / 1000.0f, 0.0f, 1.0f);
            // Divides by 1.5 until the last second, then eases back: 500 ms left gives 44100 /
            // 1.25 = 35280.
            frequency = SND_MUSIC_RATE / (1.0f + 0.5f * remaining);
        } else if (G_TimeAhead(sndInvulnerableEnd, now)) {
            float remaining = G_ClampFloat((float)(int32_t)(sndInvulnerableEnd - now) / 1000.0f, 0.0f, 1.0f);
            frequency = SND_MUSIC_RATE * (1.0f + 0.4f * remaining);
        }
    }
    float fade = 1.0f;
    if (sndMusicQueueMode > 0) {
        if (G_TimeAhead(sndMusicQueueTime, now)) {
            float remaining = (float)(int32_t)(sndMusicQueueTime - now);
            if (sndMusicQueueMode == 2) {
                fade = sndFadeLength > 0 ? remaining / (float)sndFadeLength : 0.0f;
            } else {
                // The song slows to a stop over two seconds and drops out in
                // its last quarter second.
                fade = remaining / 250.0f;
                // With 1000 ms left the song runs at half speed and full volume; with 125 ms left
                // its volume is 0.5.
                frequency *= remaining / 2000.0f;
            }
            fade = G_ClampFloat(fade, 0.0f, 1.0f);
        } else {
            fade = 1.0f;
            char pending[SND_NAME_LENGTH];
            Str_Copy(pending, sndMusicQueueName, sizeof(pending));
            // Snd_LoadMusic clears the queue mode before it calls back into Snd_UpdateMusic, so
            // the nested update cannot come through here again.
            Snd_LoadMusic(pending, 0);
            sndFadeLength = 0;
            sndMusicQueueMode = 0;
        }
    }
    float volume = 1.0f;
    int32_t stingLeft = (int32_t)(sndStingEnd - now);
    if (stingLeft > 0) {
        // Silent under the sting until its last second, then rising: 400 ms left gives 0.6.
        volume = stingLeft < 1000 ? 1.0f - G_ClampFloat((float)stingLeft / 1000.0f, 0.0f, 1.0f) : 0.0f;
    }
    bool songPaused = sndPauseSong && (sysPaused || guiActive);
    if (sndMusicActive) {
        OS_ChannelSetFrequency(sndMusicChannel, frequency);
        OS_ChannelSetVolume(sndMusicChannel, volume * fade);
        OS_ChannelSetPan(sndMusicChannel, 0.0f);
        // Resumes with 1100 ms left, a little before the volume starts to rise, so the stream
        // already runs when it is heard.
        OS_ChannelSetPaused(sndMusicChannel, !sysActive || stingLeft >= 1101 || songPaused);
    }
    if (!initial && Snd_ChannelPlaying(sndStingChannel)) {
        OS_ChannelSetFrequency(sndStingChannel, frequency);
        OS_ChannelSetVolume(sndStingChannel, 1.0f);
        OS_ChannelSetPan(sndStingChannel, 0.0f);
        OS_ChannelSetPaused(sndStingChannel, !sysActive || songPaused);
    }
}

void Snd_PlayReinforcements() {
    if (sndDisabled) {
        return;
    }
    // Set to now first, so a sting that fails to start does not mute the music.
    sndStingEnd = gameClocks[CLOCK_REAL];
    OSChannel channel = 0;
    if (OS_SoundPlay(sndStingSound, sndGroups[SND_GROUP_MUSIC], false, &channel) == OS_SOUND_OK) {
        OS_ChannelSetPriority(channel, kPrioritySting);
        sndStingChannel = channel;
        sndStingEnd += sndStingLength;
    }
}

void Snd_StopReinforcements() {
    if (sndDisabled) {
        return;
    }
    OS_ChannelStop(sndStingChannel);
    sndStingChannel = 0;
    // With no end time ahead, the next update gives the music its volume back without the one
    // second rise.
    sndStingEnd = 0;
}

PLIXO_GAME_END
