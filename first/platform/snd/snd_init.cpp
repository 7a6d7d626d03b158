// The first game's sound start-up and shut-down: its built-in samples and
// their variant groups, and the loading of every registered sample once the
// game scripts have named theirs.
#include <cstring>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

const char* const sndBuiltinNames[SND_NUM_BUILTIN] = {
    "gui/warning",
    "gui/achievement",
    "gui/heartbeat",
    "gui/item_adjust",
    "gui/item_select",
    "gui/item_toggle",
    "gui/menu_down",
    "gui/menu_up",
    "world/ambient_light_off",
    "world/ambient_light_on",
    "world/break_combined",
    "world/break_concrete",
    "world/break_glass_1",
    "world/break_glass_2",
    "world/break_glass_3",
    "world/break_glass_4",
    "world/break_fishtank",
    "world/break_panel",
    "world/break_paperbox",
    "world/button",
    "world/counter",
    "world/door_base",
    "world/door_large",
    "world/dryfire",
    "world/elevator_off",
    "world/elevator_on",
    "world/explosion",
    "world/explosion_concrete",
    "world/fall",
    "world/forcewall_off",
    "world/forcewall_on",
    "world/gas",
    "world/gore_1",
    "world/gore_2",
    "world/gore_3",
    "world/gore_4",
    "world/gore_5",
    "world/gore_6",
    "world/hit_concrete_1",
    "world/hit_concrete_2",
    "world/hit_concrete_3",
    "world/hit_concrete_4",
    "world/hit_metal_1",
    "world/hit_metal_2",
    "world/hit_metal_3",
    "world/hit_metal_4",
    "world/hit_metal_5",
    "world/hit_metal_6",
    "world/hit_metal_7",
    "world/hit_shield",
    "world/infocomp",
    "world/lock",
    "world/overdose",
    "world/overrun",
    "world/reward",
    "world/spark_1",
    "world/spark_2",
    "world/spark_3",
    "world/teleport",
    "world/teleport_focus",
    "world/terminal",
    "world/trigger",
    "world/water_blow",
    "world/water_splash_1",
    "world/water_splash_2",
    "world/water_splash_3",
    "world/loop_clock",
    "world/loop_computer_active",
    "world/loop_computer_broken",
    "world/loop_computer_compile",
    "world/loop_computer_flatline",
    "world/loop_computer_hum",
    "world/loop_elevator",
    "world/loop_fan",
    "world/loop_fishtank",
    "world/loop_forcewall",
    "world/loop_hologram",
    "world/loop_lava",
    "world/loop_rain",
    "world/loop_rain_int",
    "world/loop_teleport",
    "world/loop_water",
    "world/loop_waterfall",
    "world/loop_whitenoise",
};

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

void Snd_Init() {
    sndDisabled = Cfg_GetInt("nosound") != 0 ? 1 : 0;
    memset(sndChannels, 0, sizeof(sndChannels));
    memset(sndLoopInstances, 0, sizeof(sndLoopInstances));
    memset(sndLoopRequests, 0, sizeof(sndLoopRequests));
    Str_Copy(sndMusicName, "off", sizeof(sndMusicName));
    if (!Snd_Initialize()) {
        sndDisabled = 1;
        return;
    }
    for (SoundChannel& channel : sndChannels) {
        channel = SoundChannel();
        channel.volume = 1.0f;
    }
    for (SoundLoopInstance& instance : sndLoopInstances) {
        instance.sample = -1;
    }
    memset(sndSampleLoops, 0, sizeof(sndSampleLoops));
    for (const char* name : sndBuiltinNames) {
        uint8_t loop = strncmp(name, "world/loop_", 11) == 0 ? 1 : 0;
        Snd_GetSample(name, loop, true);
    }
}

void Snd_LoadSamples() {
    if (!sndDisabled) {
        Sys_Printf("\t- Loading sounds");
        for (int32_t i = 0; i < numSndSamples; i++) {
            Snd_LoadSample(sndSampleNames[i], i, sndSampleLoops[i]);
            GUI_DrawLoading(3, i + 1, numSndSamples);
        }
    }
    GUI_DrawLoading(3, 1, 1);
}

void Snd_Shutdown() {
    if (sndDisabled) {
        return;
    }
    Sys_Printf("\t- Closing FMOD");
    Snd_StopAll(true);
    Sys_Printf("\t\t- Stopping streams");
    if (sndAmbienceActive) {
        Snd_ReleaseStream(&sndAmbienceSound, &sndAmbienceChannel);
    }
    if (sndMusicActive) {
        Snd_ReleaseStream(&sndMusicSound, &sndMusicChannel);
    }
    sndAmbienceActive = 0;
    sndMusicActive = 0;
    Sys_Printf("\t\t- Stopping samples");
    for (SoundChannel& channel : sndChannels) {
        OS_ChannelStop(channel.channel);
        channel.channel = 0;
    }
    Sys_Printf("\t\t- Releasing channel groups");
    for (int32_t i = 0; i < SND_GROUPS; i++) {
        if (OS_SoundReleaseGroup(sndGroups[i]) != OS_SOUND_OK) {
            Sys_WarningInt("Unable to release sound group", i, "Snd_Shutdown", "");
        }
        sndGroups[i] = -1;
    }
    Sys_Printf("\t\t- Unloading sound samples");
    for (OSSound*& sample : sndSamples) {
        if (sample) {
            OS_SoundRelease(sample);
            sample = nullptr;
        }
    }
    Sys_Printf("\t\t- Closing the sound engine");
    OS_SoundClose();
    // Nothing may reach the closed system.
    sndDisabled = 1;
}

PLIXO_GAME_END
