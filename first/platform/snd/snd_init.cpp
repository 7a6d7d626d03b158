// The first game's notice sounds and variant groups, and its part of the
// sound start: the loop slots' samples and the loading screen's steps.
#include "frontend/gui.h"
#include "platform/snd/snd.h"

PLIXO_GAME_BEGIN

// Messages, achievements, warnings.
const int32_t sndNoticeSamples[SND_NOTICE_KINDS] = {SND_GUI_ITEM_ADJUST, SND_GUI_ACHIEVEMENT, SND_GUI_WARNING};

const SndVariantGroup sndVariantGroups[] = {
    {SND_WORLD_WATER_SPLASH_1, SND_WORLD_WATER_SPLASH_2},
    {SND_WORLD_GORE_1, SND_WORLD_GORE_3},
    {SND_WORLD_GORE_4, SND_WORLD_GORE_6},
    {SND_WORLD_SPARK_1, SND_WORLD_SPARK_2},
    {SND_WORLD_HIT_CONCRETE_1, SND_WORLD_HIT_CONCRETE_4},
    {SND_WORLD_HIT_METAL_1, SND_WORLD_HIT_METAL_4},
    {SND_WORLD_HIT_METAL_5, SND_WORLD_HIT_METAL_7},
};
const int32_t numSndVariantGroups = sizeof(sndVariantGroups) / sizeof(sndVariantGroups[0]);

float sndThemeVolume = 1.0f;
float sndOutdoorLevel = 1.0f;

void Snd_ResetLoopSamples() {
    for (SoundLoopInstance& instance : sndLoopInstances) {
        instance.sample = -1;
    }
}

void Snd_ShowSampleLoading(int32_t index) {
    GUI_DrawLoading(3, index + 1, numSndSamples);
}

PLIXO_GAME_END
