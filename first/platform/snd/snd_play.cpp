// Starting samples in the first game: plain, positional and point sounds,
// all through one starter.
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/snd/snd_start.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

int32_t Snd_ChooseVariant(int32_t sample) {
    // The first of each gore group plays itself or one of the two after it.
    if (sample == SND_WORLD_GORE_1 || sample == SND_WORLD_GORE_4) {
        return sample + G_RandomInt(2);
    }
    return sample;
}

void Snd_SetSample(int32_t sample, float volume, float x, float y, uint8_t positional, uint8_t voice,
                   uint8_t interfaceSound, uint8_t themeScaled, uint8_t pausable) {
    if (sndDisabled || sample < 0 || sample >= numSndSamples) {
        return;
    }
    // The warning beep is never placed in the world.
    if (positional && (gameFadeLevel <= 0.1f || sample == SND_GUI_WARNING)) {
        return;
    }
    if (!Snd_WorldSoundRoom(positional, voice, interfaceSound) || (!voice && !Snd_SampleAllowed(sample))) {
        return;
    }
    sample = Snd_ChooseVariant(sample);
    int32_t index = Snd_StartPlacedSample(sndSamples[sample], sample, volume, x, y, positional, voice, interfaceSound,
                                          themeScaled, pausable);
    if (index >= 0) {
        Snd_UpdateChannel(index);
    }
}

void Snd_PlaySample(int32_t sample, float volume, uint8_t themeScaled) {
    Snd_SetSample(sample, volume, 0.0f, 0.0f, 0, 0, 0, themeScaled, 1);
}

void Snd_PlaySampleAt(float x, float y, int32_t sample, float range) {
    if (sndDisabled || sample < 0 || !G_InViewWindow(x, y)) {
        return;
    }
    Snd_SetSample(sample, range, x, y, 1, 0, 0, 0, 1);
}

void Snd_PlaySampleAtPoint(Vec2 point, int32_t sample, bool interfaceSound, bool forced) {
    if (sndDisabled || sample < 0 || (!forced && !G_InViewWindow(point.x, point.y))) {
        return;
    }
    Snd_SetSample(sample, 1.0f, point.x, point.y, forced ? 0 : 1, 0, interfaceSound ? 1 : 0, 0, 1);
}

PLIXO_GAME_END
