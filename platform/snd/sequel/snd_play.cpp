// The sequel's sample starts: world sounds with and without position, from
// the static or the level's dynamic table, and the voice lines' ducking.
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/snd/snd_start.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

uint32_t sndVoiceEnd = 0;
uint32_t sndVoiceRampEnd = 0;

namespace {

// The world play calls take static index 0 (the menu click) and every
// negative index as no sound.
bool NoWorldSound(int32_t sample, bool dynamic) {
    return dynamic ? sample < 0 : sample < 1;
}

}  // namespace

int32_t Snd_ChooseVariant(int32_t sample) {
    if (sample == SND_WORLD_GORE_1 || sample == SND_WORLD_GORE_4) {
        return sample + G_RandomInt(2);
    }
    if (sample == SND_WORLD_BREAK_METAL_1) {
        // break_metal_4 plays only when asked for by name.
        return sample + OS_Random() % 3;
    }
    return sample;
}

// A voice line ducks the effects: the ramp starts with the first line, and
// the window lasts until the longest line ends.
void Snd_VoiceStarted(OSSound* sound) {
    uint32_t now = sysRealClock;
    if (!G_TimeAhead(sndVoiceEnd, now)) {
        sndVoiceRampEnd = now + 150;
    }
    uint32_t length = 0;
    OS_SoundGetLength(sound, &length);
    if (G_TimeAhead(now + length, sndVoiceEnd)) {
        sndVoiceEnd = now + length;
    }
}

void Snd_SetSample(int32_t sample, uint8_t dynamic, float volume, float x, float y, uint8_t positional,
                   uint8_t voice, uint8_t unscaled, uint8_t outdoorOnly, uint8_t pausable) {
    if (sndDisabled || (positional && gameFadeLevel <= 0.1f) || (positional && !dynamic && sample == 0) ||
        sample < 0) {
        return;
    }
    if (!Snd_WorldSoundRoom(positional, voice, unscaled)) {
        return;
    }
    OSSound* sound = nullptr;
    if (dynamic) {
        // An index past the level's samples plays nothing.
        if (sample >= numSndDynamicSamples) {
            return;
        }
        sound = sndDynamicSamples[sample];
    } else {
        if (sample >= numSndSamples) {
            return;
        }
        if (!voice && !Snd_SampleAllowed(sample)) {
            return;
        }
        sample = Snd_ChooseVariant(sample);
        sound = Snd_SampleHandle(sample, 0);
    }
    int32_t index = Snd_StartPlacedSample(sound, sample, volume, x, y, positional, voice, unscaled, outdoorOnly, pausable);
    if (index < 0) {
        return;
    }
    sndChannels[index].dynamic = dynamic;
    if (voice) {
        Snd_VoiceStarted(sound);
    }
    Snd_UpdateChannel(index);
}

void Snd_PlaySample(int32_t sample, uint8_t dynamic, float volume, uint8_t outdoorOnly) {
    if (NoWorldSound(sample, dynamic)) {
        return;
    }
    Snd_SetSample(sample, dynamic, volume, 0.0f, 0.0f, 0, 0, 0, outdoorOnly, 1);
}

void Snd_PlaySampleAt(float x, float y, int32_t sample, uint8_t dynamic, float range) {
    if (NoWorldSound(sample, dynamic) || !G_InViewWindow(x, y)) {
        return;
    }
    Snd_SetSample(sample, dynamic, range, x, y, 1, 0, 0, 0, 1);
}

void Snd_PlaySampleAtPoint(Vec2 point, int32_t sample, bool dynamic, bool unscaled, bool forced) {
    if (NoWorldSound(sample, dynamic)) {
        return;
    }
    if (forced) {
        Snd_SetSample(sample, dynamic, 1.0f, point.x, point.y, 0, 0, unscaled, 0, 1);
        return;
    }
    if (!G_InViewWindow(point.x, point.y)) {
        return;
    }
    Snd_SetSample(sample, dynamic, 1.0f, point.x, point.y, 1, 0, unscaled, 0, 1);
}

PLIXO_GAME_END
