// The sequel's sound start-up and shut-down: the built-in samples, their
// variant groups, and the loading of every static sample once the game
// scripts have named theirs.
#include <cstring>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

const char* const sndBuiltinNames[SND_NUM_BUILTIN] = {
    "gui/item_adjust",
    "gui/item_select",
    "gui/item_toggle",
    "gui/achievement",
    "gui/database",
    "gui/heartbeat",
    "gui/menu_down",
    "gui/menu_up",
    "world/break_combined",
    "world/break_concrete",
    "world/break_glass_1",
    "world/break_glass_2",
    "world/break_glass_3",
    "world/break_glass_4",
    "world/break_metal_1",
    "world/break_metal_2",
    "world/break_metal_3",
    "world/break_metal_4",
    "world/break_panel",
    "world/break_paperbox",
    "world/button",
    "world/closet",
    "world/coopswitch_end",
    "world/coopswitch_lock",
    "world/counter",
    "world/dispenser",
    "world/door_base",
    "world/door_large",
    "world/door_latch",
    "world/door_unlock",
    "world/dryfire",
    "world/elevator_off",
    "world/elevator_on",
    "world/explosion",
    "world/explosion_concrete",
    "world/fall",
    "world/forcewall_off",
    "world/forcewall_on",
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
    "world/lock",
    "world/overdose",
    "world/overrun",
    "world/reward",
    "world/spark_1",
    "world/spark_2",
    "world/spark_3",
    "world/teleport",
    "world/teleport_focus",
    "world/teleport_open",
    "world/terminal",
    "world/terminal_restore",
    "world/trigger",
    "world/water_blow_1",
    "world/water_blow_2",
    "world/water_blow_3",
    "world/water_splash_1",
    "world/water_splash_2",
    "world/water_splash_3",
    "world/loop_computer_active",
    "world/loop_computer_compile",
    "world/loop_computer_hum",
    "world/loop_coopswitch1",
    "world/loop_coopswitch2",
    "world/loop_elevator",
    "world/loop_forcewall",
    "world/loop_light",
    "world/loop_rain_int",
    "world/loop_steam",
    "world/loop_teleport",
    "world/loop_whitenoise",
};

const int32_t sndNoticeSamples[SND_NOTICE_KINDS] = {SND_GUI_ITEM_ADJUST, SND_GUI_DATABASE, SND_GUI_ACHIEVEMENT};

const SndVariantGroup sndVariantGroups[] = {
    {SND_WORLD_WATER_SPLASH_1, SND_WORLD_WATER_SPLASH_2},
    {SND_WORLD_GORE_1, SND_WORLD_GORE_3},
    {SND_WORLD_GORE_4, SND_WORLD_GORE_6},
    {SND_WORLD_SPARK_1, SND_WORLD_SPARK_2},
    {SND_WORLD_BREAK_METAL_1, SND_WORLD_BREAK_METAL_4},
    {SND_WORLD_HIT_CONCRETE_1, SND_WORLD_HIT_CONCRETE_4},
    {SND_WORLD_HIT_METAL_1, SND_WORLD_HIT_METAL_4},
    {SND_WORLD_HIT_METAL_5, SND_WORLD_HIT_METAL_7},
    {SND_WORLD_WATER_BLOW_1, SND_WORLD_WATER_BLOW_3},
};
const int32_t numSndVariantGroups = sizeof(sndVariantGroups) / sizeof(sndVariantGroups[0]);

void Snd_Init() {
    sndDisabled = Cfg_GetInt("nosound") != 0 ? 1 : 0;
    memset(sndChannels, 0, sizeof(sndChannels));
    memset(sndLoopInstances, 0, sizeof(sndLoopInstances));
    memset(sndLoopRequested, 0, sizeof(sndLoopRequested));
    snprintf(sndMusicName, sizeof(sndMusicName), "off");
    if (!Snd_Initialize()) {
        sndDisabled = 1;
        return;
    }
    for (SoundChannel& channel : sndChannels) {
        channel = SoundChannel();
        channel.volume = 1.0f;
    }
    memset(sndSampleLoops, 0, sizeof(sndSampleLoops));
    for (SoundLoop& loop : sndLoops) {
        loop.sample = -1;
        loop.dynamic = 0;
    }
    for (const char* name : sndBuiltinNames) {
        uint8_t loop = strncmp(name, "world/loop_", 11) == 0 ? 1 : 0;
        Snd_GetSample(name, loop, 1);
    }
}

void Snd_LoadSamples() {
    if (sndDisabled) {
        GUI_DrawLoading(3, 1, 1);
        return;
    }
    Sys_Printf("\t- Loading sounds");
    for (int32_t i = 0; i < numSndSamples; i++) {
        Snd_LoadSample(sndSampleNames[i], i, sndSampleLoops[i]);
        if (i % 2 == 0) {
            GUI_DrawLoading(3, i, numSndSamples + 1);
        }
    }
    // The sting is an Ogg file only.
    if (sndStingSound) {
        OS_SoundRelease(sndStingSound);
    }
    sndStingSound = Snd_SamplePath("music/Reinforcements", "ogg");
    sndStingLength = 0;
    if (sndStingSound) {
        OS_SoundGetLength(sndStingSound, &sndStingLength);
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
    // Snd_StopAll released the music and the ambience; the sting goes too.
    Snd_StopReinforcements();
    if (sndStingSound) {
        OS_SoundRelease(sndStingSound);
        sndStingSound = nullptr;
    }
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
    for (int32_t i = 0; i < SND_MAX_DYNAMIC; i++) {
        if (sndDynamicSamples[i]) {
            OS_SoundRelease(sndDynamicSamples[i]);
            sndDynamicSamples[i] = nullptr;
        }
    }
    for (int32_t i = 0; i < SND_MAX_SAMPLES; i++) {
        if (sndSamples[i]) {
            OS_SoundRelease(sndSamples[i]);
            sndSamples[i] = nullptr;
        }
    }
    OS_SoundClose();
    // Nothing may reach the closed system.
    sndDisabled = 1;
}

PLIXO_GAME_END
