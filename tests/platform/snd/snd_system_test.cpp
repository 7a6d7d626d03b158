// Sound start-up, groups and volumes, the built-in samples, and the static
// and dynamic sample tables with their loading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/platform/snd/snd_fixture.h"

namespace {

// Matches whole lines only, so the tabs before a start-up step and the bracketed values after a
// warning must be exact. A result of 0 is how the tests show that a step was never logged.
int CountLines(const std::string& text) {
    std::vector<std::string> lines = ReadLogLines();
    return (int)std::count(lines.begin(), lines.end(), text);
}

// The log lines in the order given appear in the log in that order.
void ExpectInOrder(const std::vector<std::string>& expected) {
    std::vector<std::string> lines = ReadLogLines();
    // Index of the next line wanted. The log is walked once and other lines may lie between the
    // wanted ones, so this reaches the full count only if each was found after the one before it.
    size_t at = 0;
    for (const std::string& line : lines) {
        if (at < expected.size() && line == expected[at]) {
            at++;
        }
    }
    // When the walk stops short, the message names the first wanted line that was not reached. The
    // size check keeps the index in bounds when all were found.
    EXPECT_EQ(at, expected.size()) << "missing or out of order: " << (at < expected.size() ? expected[at] : "");
}

// Measures the volume a group gives its sounds by playing a looping probe in it and reading back
// the channel's audibility. The probe holds only zeros, so the figure comes from the volume
// settings and not from the wave data. It is copied into a local before the sound is released.
float Audibility(OSSoundGroup group) {
    WriteWave("probe.wav", 22050, 1, ConstantPcm(100, 0));
    OSSound* sound = nullptr;
    OS_SoundLoad("probe.wav", OS_SOUND_LOOP_NORMAL, &sound);
    OSChannel channel = 0;
    OS_SoundPlay(sound, group, true, &channel);
    OSChannelInfo info;
    OS_ChannelGetInfo(channel, &info);
    OS_SoundRelease(sound);
    return info.audibility;
}

// Builds on EngineTest and not on SoundTest, because SoundTest already calls Snd_Init in its
// set-up. These tests have to set variables or hooks first and then start the sound themselves.
class SndStartTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The variables must exist before a test changes one with Cfg_Set or calls Snd_Init, which
        // takes its volumes from their defaults.
        Cfg_RegisterVariables();
    }
};

TEST_F(SndStartTest, StartsTheSystemWithFiveGroupsAndTheBuiltInSamples) {
    Snd_Init();
    ASSERT_FALSE(sndDisabled);
    // The version is verified before the system is initialized, and the groups come last.
    ExpectInOrder({"\t- Initializing FMOD", "\t\t- Creating the sound system", "\t\t- Verifying FMOD version",
                   "\t\t- Initializing FMOD sound system", "\t\t- Creating sound channel groups"});
    EXPECT_STREQ(sndMusicName, "off");

    ASSERT_EQ(numSndSamples, SND_NUM_BUILTIN);
    ASSERT_EQ(SND_NUM_BUILTIN, 87);
    int loops = 0;
    for (int32_t i = 0; i < numSndSamples; i++) {
        // The sample table must start as a copy of the built-in names in the same order, since the
        // SND_ constants are used as indexes into it.
        EXPECT_STREQ(sndSampleNames[i], sndBuiltinNames[i]);
        // 11 is the length of "world/loop_", so only the prefix is compared. The name alone
        // decides which built-in samples loop: 12 of the 87.
        bool loopName = strncmp(sndSampleNames[i], "world/loop_", 11) == 0;
        EXPECT_EQ(sndSampleLoops[i], loopName ? 1 : 0) << sndSampleNames[i];
        loops += sndSampleLoops[i];
    }
    EXPECT_EQ(loops, 12);
    // Spot checks that constants and names still line up. A name inserted without its constant
    // would shift all later ones and play the wrong sound.
    EXPECT_STREQ(sndSampleNames[SND_GUI_ITEM_ADJUST], "gui/item_adjust");
    EXPECT_STREQ(sndSampleNames[SND_WORLD_HIT_METAL_1], "world/hit_metal_1");
    EXPECT_STREQ(sndSampleNames[SND_WORLD_WATER_SPLASH_3], "world/water_splash_3");
    EXPECT_STREQ(sndSampleNames[SND_WORLD_LOOP_WHITENOISE], "world/loop_whitenoise");

    // Defaults: sound 255, music 200, master 80 %.
    EXPECT_FLOAT_EQ(sndSoundVolume, 1.0f);
    EXPECT_FLOAT_EQ(sndMusicVolume, 200.0f / 255.0f);
    EXPECT_FLOAT_EQ(sndMasterVolume, 0.8f);
    EXPECT_EQ(sndVoiceoverEnabled, 1);
    // World and interface sounds are scaled by the sound volume and the master volume, 1.0 * 0.8 =
    // 0.8. Music and voices leave the master out: music stays at 200 / 255, about 0.78, and voices
    // at 1.0.
    EXPECT_FLOAT_EQ(Audibility(sndGroups[SND_GROUP_WORLD]), 0.8f);
    EXPECT_FLOAT_EQ(Audibility(sndGroups[SND_GROUP_INTERFACE]), 0.8f);
    EXPECT_FLOAT_EQ(Audibility(sndGroups[SND_GROUP_MUSIC]), 200.0f / 255.0f);
    EXPECT_FLOAT_EQ(Audibility(sndGroups[SND_GROUP_VOICE]), 1.0f);
}

TEST_F(SndStartTest, NosoundLogsTheOverrideAndPlaysNothing) {
    // Has to be set before Snd_Init, which reads the override while starting.
    Cfg_Set("nosound", 1, "");
    Snd_Init();
    EXPECT_TRUE(sndDisabled);
    ExpectInOrder({"\t- Initializing FMOD", "\t\t- CVar override: sound disabled"});
    EXPECT_EQ(CountLines("\t\t- Creating the sound system"), 0);
    // The file really exists, so the silence below comes from the disabled system and not from a
    // missing sample.
    WriteWave(SYS_DATA_FOLDER "sound/gui/item_adjust.wav", 22050, 1, ConstantPcm(100, 100));
    Snd_LoadSamples();
    EXPECT_EQ(CountLines("\t- Loading sounds"), 0);
    Snd_PlaySample2D(SND_GUI_ITEM_ADJUST);
    Snd_LoadMusic("music", 0);
    Snd_Update();
    EXPECT_EQ(OS_SoundChannelsPlaying(), 0);
    // With sound off the answer is 0 although nothing was registered, so the count is checked as
    // well.
    EXPECT_EQ(Snd_GetSampleDynamic("level/thing", 0), 0);
    EXPECT_EQ(numSndDynamicSamples, 0);
}

TEST_F(SndStartTest, AnOldOrFailingSystemLeavesTheGameSilent) {
    const struct {
        uint32_t version;
        bool failInit;
        const char* error;
    } cases[] = {
        {0x00020214, false, "** ERROR [Snd_Initialize]: Incorrect FMOD DLL version"},
        {0, true, "** ERROR [Snd_Initialize]: Unable to initialize FMOD Sound Engine"},
    };
    for (const auto& c : cases) {
        // Both cases run in one test, so the state of the first is cleared and the variables are
        // registered again before the next start.
        ResetEngineState();
        Cfg_RegisterVariables();
        OSSoundHooks hooks = {};
        hooks.nullOutput = true;
        hooks.version = c.version;
        hooks.failInit = c.failInit;
        // The hooks must be in place before Snd_Init, which meets the faked version or failure.
        OS_SetSoundHooks(&hooks);
        Snd_Init();
        EXPECT_TRUE(sndDisabled) << c.error;
        EXPECT_EQ(CountLines(c.error), 1) << c.error;
        EXPECT_EQ(numSndSamples, 0);
        // After a failed start the usual calls, shutdown included, must still be harmless.
        Snd_PlaySample2D(SND_GUI_ITEM_ADJUST);
        Snd_Update();
        Snd_Shutdown();
        EXPECT_EQ(OS_SoundChannelsPlaying(), 0);
    }
}

TEST_F(SndStartTest, ShutdownReleasesEverythingAndLogsItsSteps) {
    Snd_Init();
    // 22050 frames at 22050 Hz last one second, so the sample is still playing when the channels
    // are counted and shutdown has something to stop.
    WriteWave(SYS_DATA_FOLDER "sound/gui/item_select.wav", 22050, 1, ConstantPcm(22050, 100));
    Snd_LoadSamples();
    Snd_PlaySample2D(SND_GUI_ITEM_SELECT);
    ASSERT_EQ(OS_SoundChannelsPlaying(), 1);
    Snd_Shutdown();
    ExpectInOrder({"\t- Closing FMOD", "\t\t- Stopping streams", "\t\t- Stopping samples",
                   "\t\t- Releasing channel groups", "\t\t- Unloading sound samples"});
    EXPECT_EQ(OS_SoundChannelsPlaying(), 0);
    // The table entry must be cleared along with the release, or a later play would use a released
    // sound.
    EXPECT_EQ(sndSamples[SND_GUI_ITEM_SELECT], nullptr);
    // Calls after the end reach nothing.
    Snd_PlaySample2D(SND_GUI_ITEM_SELECT);
    Snd_Update();
    EXPECT_EQ(OS_SoundChannelsPlaying(), 0);
}

// The sound system is already running here, started by the set-up of SoundTest with the default
// volumes.
class SndSampleTest : public SoundTest {};

TEST_F(SndSampleTest, ASoundVolumeOfZeroSilencesEffectsAndVoicesButNotMusic) {
    sndSoundVolume = 0.0f;
    // Changing the global alone does not reach the groups; this call carries it over to them.
    Snd_ApplyVolumes();
    EXPECT_EQ(Audibility(sndGroups[SND_GROUP_EFFECTS]), 0.0f);
    EXPECT_EQ(Audibility(sndGroups[SND_GROUP_WORLD]), 0.0f);
    EXPECT_EQ(Audibility(sndGroups[SND_GROUP_INTERFACE]), 0.0f);
    EXPECT_EQ(Audibility(sndGroups[SND_GROUP_VOICE]), 0.0f);
    EXPECT_FLOAT_EQ(Audibility(sndGroups[SND_GROUP_MUSIC]), 200.0f / 255.0f);
}

TEST_F(SndSampleTest, LoadsOggBeforeWaveAndFallsBackToTheDataFolder) {
    // The same name gets two files of different length, so the length read back tells which one
    // was loaded: 300 ms is the ogg, 100 ms would be the wave.
    WriteSample("world/button", "ogg", 300);
    WriteSample("world/button", "wav", 100);
    WriteSample("world/closet", "wav", 100);
    // Lies only in the plain data folder. 11025 frames at 22050 Hz give the 500 ms expected below.
    WriteWave("data/sound/world/counter.wav", 22050, 1, ConstantPcm(22050 / 2, 100));
    WriteOgg(SYS_DATA_FOLDER "sound/music/Reinforcements.ogg", 44100, 1, SineTone(44100, 1500, 220.0f, 0.3f));
    Snd_LoadSamples();

    EXPECT_EQ(CountLines("\t- Loading sounds"), 1);
    EXPECT_EQ(CountLines("\t\t- Loading sound world/button"), 1);
    uint32_t ms = 0;
    ASSERT_NE(sndSamples[SND_WORLD_BUTTON], nullptr);
    OS_SoundGetLength(sndSamples[SND_WORLD_BUTTON], &ms);
    EXPECT_EQ(ms, 300u);
    ASSERT_NE(sndSamples[SND_WORLD_CLOSET], nullptr);
    OS_SoundGetLength(sndSamples[SND_WORLD_CLOSET], &ms);
    EXPECT_EQ(ms, 100u);
    ASSERT_NE(sndSamples[SND_WORLD_COUNTER], nullptr);
    OS_SoundGetLength(sndSamples[SND_WORLD_COUNTER], &ms);
    EXPECT_EQ(ms, 500u);
    // Snd_LoadSamples also measures this song, written above with 1500 ms, and keeps its length.
    EXPECT_EQ(sndStingLength, 1500u);

    // A sample found nowhere warns once and stays silent.
    EXPECT_EQ(sndSamples[SND_WORLD_DISPENSER], nullptr);
    EXPECT_EQ(CountLines("**WARNING [Snd_LoadSample]: Unable to load sound [value: world/dispenser]"), 1);
    Snd_PlaySample(SND_WORLD_DISPENSER, 0, 1.0f, 0);
    EXPECT_EQ(CountLines("**WARNING [Snd_SetSample]: Sample playback failed"), 1);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 0);
}

TEST_F(SndSampleTest, LooksUpAndRegistersNames) {
    EXPECT_EQ(Snd_GetSample("world/trigger", 0, 0), SND_WORLD_TRIGGER);
    // Asking for a known name with the loop flag set finds the old entry and leaves its flag
    // alone.
    EXPECT_EQ(Snd_GetSample("world/trigger", 1, 1), SND_WORLD_TRIGGER);
    EXPECT_EQ(sndSampleLoops[SND_WORLD_TRIGGER], 0);

    // Unknown names are silent while the game starts, warned about after.
    EXPECT_EQ(Snd_GetSample("enemy/roar", 0, 0), -1);
    EXPECT_EQ(CountLines("**WARNING [Snd_GetSample]: Unknown sample [value: enemy/roar]"), 0);
    sysBooting = 0;
    EXPECT_EQ(Snd_GetSample("enemy/roar", 0, 0), -1);
    EXPECT_EQ(CountLines("**WARNING [Snd_GetSample]: Unknown sample [value: enemy/roar]"), 1);

    // A name added after the loading gets an index but no sound.
    Snd_LoadSamples();
    // The third argument allows adding. Registering only fills the name and loop tables, at index
    // 87 right behind the built-ins; the sound itself would need a separate load.
    int32_t late = Snd_GetSample("enemy/roar", 1, 1);
    EXPECT_EQ(late, SND_NUM_BUILTIN);
    EXPECT_EQ(sndSampleLoops[late], 1);
    EXPECT_EQ(Snd_SampleHandle(late, 0), nullptr);

    // A name too long for its field is cut, and found again as it is stored.
    std::string longName = "level/" + std::string(150, 'x');
    // The name has 156 characters. The lookup must compare the cut form, or each call would miss
    // the stored entry and add another one.
    int32_t cut = Snd_GetSample(longName.c_str(), 0, 1);
    EXPECT_EQ(strlen(sndSampleNames[cut]), (size_t)SND_NAME_LENGTH - 1);
    EXPECT_EQ(Snd_GetSample(longName.c_str(), 0, 1), cut);
    EXPECT_EQ(Snd_GetSample(longName.c_str(), 0, 0), cut);
    EXPECT_EQ(numSndSamples, cut + 1);
    EXPECT_EQ(Snd_GetSampleDynamic(longName.c_str(), 0), 0);
    EXPECT_EQ(Snd_GetSampleDynamic(longName.c_str(), 0), 0);
    EXPECT_EQ(numSndDynamicSamples, 1);

    // A full table refuses further names.
    char name[32];
    // The current count is part of the name, so each pass adds a new entry and the loop ends.
    while (numSndSamples < SND_MAX_SAMPLES) {
        snprintf(name, sizeof(name), "filler/%d", numSndSamples);
        Snd_GetSample(name, 0, 1);
    }
    EXPECT_EQ(Snd_GetSample("one/too/many", 0, 1), -1);
    EXPECT_EQ(numSndSamples, SND_MAX_SAMPLES);
}

TEST_F(SndSampleTest, DynamicSamplesFillUpAndClearWithTheLevel) {
    char name[32];
    for (int i = 0; i < SND_MAX_DYNAMIC; i++) {
        snprintf(name, sizeof(name), "level/dyn_%d", i);
        // Only dyn_1 is registered as a loop; it is the sample played further down. The names get
        // the indexes 0 to 63 in order.
        ASSERT_EQ(Snd_GetSampleDynamic(name, i == 1 ? 1 : 0), i);
    }
    // A full table still finds the names it holds. A new name gets 0, which is also a valid index,
    // so the warning is the only sign of the refusal.
    EXPECT_EQ(Snd_GetSampleDynamic("level/dyn_5", 0), 5);
    EXPECT_EQ(Snd_GetSampleDynamic("level/dyn_64", 0), 0);
    EXPECT_EQ(CountLines("**WARNING [Snd_GetSampleDynamic]: Dynamic sounds are full [value: 64] [event: level/dyn_64]"),
              1);

    WriteSample("level/dyn_1", "wav", 500);
    WriteSample("level/dyn_2", "ogg", 500);
    Snd_LoadDynamicSamples();
    EXPECT_EQ(CountLines("**WARNING [Snd_LoadSampleDynamic]: Unable to load sound [value: level/dyn_3]"), 1);
    ASSERT_NE(Snd_SampleHandle(1, 1), nullptr);
    ASSERT_NE(Snd_SampleHandle(2, 1), nullptr);

    Snd_ParseSoundLoop("SOUNDLOOP DYNAMIC hum level/dyn_1\n");
    sndLoops[0].sample = 1;
    Snd_PlaySample(1, 1, 1.0f, 0);
    // Snd_PlaySample does not hand back its channel, so it is looked up by its dynamic flag.
    int32_t dynamicChannel = -1;
    for (int32_t i = 0; i < SND_CHANNELS; i++) {
        if (sndChannels[i].dynamic) {
            dynamicChannel = i;
        }
    }
    ASSERT_GE(dynamicChannel, 0);
    Snd_ClearDynamic();
    EXPECT_EQ(CountLines("\t\t- Clearing dynamic sounds"), 1);
    // Starts as true, so the check passes only if the query really reports a stopped channel.
    bool playing = true;
    OS_ChannelIsPlaying(sndChannels[dynamicChannel].channel, &playing);
    EXPECT_FALSE(playing);
    EXPECT_EQ(numSndDynamicSamples, 0);
    // The loop must forget its index too, since the next level fills the same table with other
    // samples.
    EXPECT_EQ(sndLoops[0].sample, -1);
    EXPECT_EQ(Snd_SampleHandle(1, 1), nullptr);
}

TEST_F(SndSampleTest, IndexesOutsideTheirTablesPlayNothing) {
    WriteSample("gui/item_adjust", "wav");
    WriteSample("gui/item_select", "wav");
    WriteSample("level/only", "wav");
    Snd_LoadSamples();
    Snd_GetSampleDynamic("level/only", 0);
    Snd_LoadDynamicSamples();

    EXPECT_EQ(Snd_SampleHandle(numSndSamples, 0), nullptr);
    EXPECT_EQ(Snd_SampleHandle(5000, 0), nullptr);
    EXPECT_EQ(Snd_SampleHandle(1, 1), nullptr);   // past the level's one sample
    EXPECT_EQ(Snd_SampleHandle(-1, 1), nullptr);
    // The tables differ on negative indexes: a built-in lookup falls back to sample 0, a dynamic
    // one gives nothing.
    EXPECT_EQ(Snd_SampleHandle(-3, 0), sndSamples[0]);

    Snd_PlaySample(numSndSamples + 10, 0, 1.0f, 0);
    Snd_PlaySample2D(numSndSamples);
    Snd_PlayVoiceSample(numSndSamples);
    // A dynamic index past the level's samples never reaches a built-in one.
    Snd_PlaySample(SND_GUI_ITEM_ADJUST + 1, 1, 1.0f, 0);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 0);
    // The valid index 0 does play, which shows that the silence before came from the range checks.
    Snd_PlaySample(0, 1, 1.0f, 0);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 1);
}

}  // namespace
