// The first game's music: song changes at once or queued behind a
// slow-down or a fade, and the power-up pitch.
#include <cstring>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

void StopMusic() {
    if (sndMusicActive) {
        Snd_ReleaseStream(&sndMusicSound, &sndMusicChannel);
    }
    sndMusicName[0] = 0;
    sndMusicActive = 0;
}

void CancelQueue() {
    sndMusicQueueMode = 0;
    sndMusicQueueTime = 0;
}

}  // namespace

void Snd_LoadMusic(const char* name, int32_t mode) {
    if (sndDisabled) {
        return;
    }
    Sys_Printf("\t\t- Attempting to stream %s", name);
    CancelQueue();
    // The caller's text may be a trigger's value: work on a copy.
    char song[SND_NAME_LENGTH];
    Str_Copy(song, name, sizeof(song));
    if (strcmp(song, "resume") == 0) {
        // A sequence keeps its own music.
        if (seqActive) {
            return;
        }
        // Resuming the level's song that already plays leaves it playing.
        Str_Copy(song, Cfg_GetString("snd_song"), sizeof(song));
    }
    if (!Map_NameInFolder(song, "Snd_LoadMusic")) {
        return;
    }
    if (strcmp(song, sndMusicName) == 0) {
        return;
    }
    if (mode >= 1) {
        Str_Copy(sndMusicQueueName, song, sizeof(sndMusicQueueName));
        sndMusicQueueMode = mode;
        sndMusicQueueTime = gameClocks[CLOCK_REAL] + (mode == 1 ? 2000 : 1000);
        return;
    }
    StopMusic();
    // A song without tags, or with snd_noloop, loops whole.
    if (strcmp(song, "off") != 0) {
        Snd_StartSong(song);
    }
    Snd_UpdateMusic();
}

void Snd_UpdateMusic() {
    if (sndDisabled) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    float frequency = SND_MUSIC_RATE;
    float volume = 1.0f;
    if (!G_TimeAhead(gameFocusEndTime, now)) {
        if (G_TimeAhead(sndOverdoseEnd, now)) {
            float left = G_ClampFloat((float)(int32_t)(sndOverdoseEnd - now) / 1000.0f, 0.0f, 1.0f);
            frequency /= 1.0f + 0.5f * left;
        } else if (G_TimeAhead(sndInvulnerableEnd, now)) {
            float left = G_ClampFloat((float)(int32_t)(sndInvulnerableEnd - now) / 1000.0f, 0.0f, 1.0f);
            frequency *= 1.0f + 0.4f * left;
        }
    }
    if (sndMusicQueueMode > 0) {
        if (G_TimeAhead(sndMusicQueueTime, now)) {
            float left = (float)(int32_t)(sndMusicQueueTime - now);
            if (sndMusicQueueMode == 2) {
                volume = G_ClampFloat(left / 1000.0f, 0.0f, 1.0f);
            } else {
                // The song slows to a stop over two seconds and drops out in
                // its last quarter second.
                volume = G_ClampFloat(left / 250.0f, 0.0f, 1.0f);
                frequency *= left / 2000.0f;
            }
        } else {
            char song[SND_NAME_LENGTH];
            Str_Copy(song, sndMusicQueueName, sizeof(song));
            // The change updates the new song itself.
            Snd_LoadMusic(song, 0);
            CancelQueue();
            return;
        }
    }
    if (!sndMusicActive) {
        return;
    }
    bool paused = !sysActive || (sndPauseSong && (sysPaused || guiActive));
    OS_ChannelSetFrequency(sndMusicChannel, frequency);
    OS_ChannelSetVolume(sndMusicChannel, volume);
    OS_ChannelSetPan(sndMusicChannel, 0.0f);
    OS_ChannelSetPaused(sndMusicChannel, paused);
}

PLIXO_GAME_END
