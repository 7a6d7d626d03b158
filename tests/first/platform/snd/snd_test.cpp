// The first game's samples and channels on the null output: the built-in
// list, the start limit, distance, fade and power-up pitch, pausing, voice
// samples and stopping everything.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "tests/platform/snd/snd_fixture.h"

namespace {

class FirstSoundTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        gameClocks[CLOCK_REAL] = 50000;
        cameraX = 1000;
        cameraY = 500;
    }

    // The channel record that plays a sample, or null.
    static const SoundChannel* Playing(int32_t sample) {
        for (const SoundChannel& channel : sndChannels) {
            if (channel.sample == sample && Plays(channel.channel)) {
                return &channel;
            }
        }
        return nullptr;
    }

    static int CountPlaying() {
        int count = 0;
        for (const SoundChannel& channel : sndChannels) {
            count += Plays(channel.channel) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(FirstSoundTest, TheEightyFourBuiltInsAreRegisteredInOrderTheLastEighteenLooping) {
    ASSERT_EQ(numSndSamples, 84);
    const struct {
        int32_t index;
        const char* name;
    } probes[] = {
        {0, "gui/warning"},           {3, "gui/item_adjust"},        {7, "gui/menu_up"},
        {8, "world/ambient_light_off"}, {32, "world/gore_1"},        {62, "world/water_blow"},
        {65, "world/water_splash_3"}, {66, "world/loop_clock"},      {83, "world/loop_whitenoise"},
    };
    for (const auto& probe : probes) {
        EXPECT_STREQ(sndSampleNames[probe.index], probe.name) << probe.index;
    }
    for (int32_t i = 0; i < numSndSamples; i++) {
        EXPECT_EQ(sndSampleLoops[i], i >= 66 ? 1 : 0) << sndSampleNames[i];
        EXPECT_STREQ(sndSampleNames[i], sndBuiltinNames[i]);
    }
    // A script naming a built-in gets its index back, not a new entry.
    EXPECT_EQ(Snd_GetSample("world/loop_fan", false, true), SND_WORLD_LOOP_FAN);
    EXPECT_EQ(numSndSamples, 84);
    // Once started, a name that was never registered is warned about.
    sysBooting = 0;
    EXPECT_EQ(Snd_GetSample("world/never_named", false, false), -1);
    EXPECT_EQ(LogLineCount("**WARNING [Snd_GetSample]: Unknown sample [value: world/never_named]"), 1);
}

TEST_F(FirstSoundTest, TheFifthStartOfAVariantGroupWithinTenMillisecondsIsRefused) {
    for (int32_t sample = SND_WORLD_HIT_METAL_1; sample <= SND_WORLD_HIT_METAL_7; sample++) {
        LoadBuiltin(sample);
    }
    LoadBuiltin(SND_GUI_WARNING);
    LoadBuiltin(SND_WORLD_GORE_1);
    LoadBuiltin(SND_WORLD_GORE_2);
    LoadBuiltin(SND_WORLD_GORE_3);

    // hit_metal_2 and hit_metal_3 count as one sample.
    for (int i = 0; i < 4; i++) {
        SetRealClock(10000 + (uint32_t)i * 3);
        Snd_PlaySample(i % 2 ? SND_WORLD_HIT_METAL_3 : SND_WORLD_HIT_METAL_2, 1.0f, 0);
    }
    EXPECT_EQ(CountPlaying(), 4);
    Snd_PlaySample(SND_WORLD_HIT_METAL_2, 1.0f, 0);
    EXPECT_EQ(CountPlaying(), 4);
    // Another group, and the same group once the starts lie 11 ms back.
    Snd_PlaySample(SND_WORLD_HIT_METAL_5, 1.0f, 0);
    EXPECT_EQ(CountPlaying(), 5);
    SetRealClock(10020);
    Snd_PlaySample(SND_WORLD_HIT_METAL_4, 1.0f, 0);
    EXPECT_EQ(CountPlaying(), 6);
    // A voice is never refused by the limit.
    for (int i = 0; i < 5; i++) {
        sndLastVoiceover = -1;
        EXPECT_TRUE(Snd_PlayVoiceSample(SND_WORLD_HIT_METAL_4));
    }
    EXPECT_EQ(CountPlaying(), 11);
    // One warning playing is five starts already.
    Snd_PlaySample2D(SND_GUI_WARNING);
    Snd_PlaySample2D(SND_GUI_WARNING);
    EXPECT_EQ(CountPlaying(), 12);
    // Gore_1 plays one of gore_1..3, never another sample.
    OS_SetRandomHook([]() { return 999; });
    Snd_PlaySample(SND_WORLD_GORE_1, 1.0f, 0);
    EXPECT_NE(Playing(SND_WORLD_GORE_3), nullptr);
}

// The sounds the world throws in a tick come from the tick's pool of
// pieces, with its particles and blasts: past the pool a world sound does
// not start (and no channel search runs for it), while a menu sound and a
// voice sample still do, and the next tick the world sounds again.
TEST_F(FirstSoundTest, WorldSoundsPastTheTicksPoolWaitForTheNextTick) {
    LoadBuiltin(SND_WORLD_BUTTON);
    LoadBuiltin(SND_WORLD_COUNTER);
    LoadBuiltin(SND_GUI_MENU_UP);
    SetRealClock(30000);
    for (int32_t i = 0; i < TICK_EFFECT_BUDGET; i++) {
        Snd_PlaySample(SND_WORLD_BUTTON, 1.0f, 0);
    }
    ASSERT_EQ(CountPlaying(), 4);  // the start limit's four
    Snd_PlaySample(SND_WORLD_COUNTER, 1.0f, 0);
    Snd_PlaySampleAt(1000.0f, 500.0f, SND_WORLD_COUNTER, 1.0f);
    EXPECT_EQ(Playing(SND_WORLD_COUNTER), nullptr);
    Snd_PlaySample2D(SND_GUI_MENU_UP);
    sndLastVoiceover = -1;
    EXPECT_TRUE(Snd_PlayVoiceSample(SND_WORLD_COUNTER));
    EXPECT_EQ(CountPlaying(), 6);
    SetRealClock(30016);
    Snd_PlaySampleAt(1000.0f, 500.0f, SND_WORLD_COUNTER, 1.0f);
    EXPECT_EQ(CountPlaying(), 7);
}

TEST_F(FirstSoundTest, APositionalSoundFollowsItsDistanceAndSideAndTheWarningIsNeverPlaced) {
    LoadBuiltin(SND_WORLD_EXPLOSION);
    LoadBuiltin(SND_GUI_WARNING);
    Snd_PlaySampleAt(1450.0f, 500.0f, SND_WORLD_EXPLOSION, 1.0f);
    const SoundChannel* channel = Playing(SND_WORLD_EXPLOSION);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->positional, 1);
    OSChannelInfo info = Info(channel->channel);
    EXPECT_NEAR(info.volume, 0.5f, 1e-4f);
    EXPECT_NEAR(info.pan, 0.5f, 1e-4f);
    EXPECT_EQ(info.priority, 128);
    EXPECT_EQ(info.group, sndGroups[SND_GROUP_WORLD]);
    // The camera moves: the update follows it.
    cameraX = 1450;
    Snd_Update();
    info = Info(channel->channel);
    EXPECT_NEAR(info.volume, 1.0f, 1e-4f);
    EXPECT_NEAR(info.pan, 0.0f, 1e-4f);

    Snd_PlaySampleAt(1450.0f, 500.0f, SND_GUI_WARNING, 1.0f);
    Snd_PlaySampleAtPoint({1450.0f, 500.0f}, SND_GUI_WARNING, false, false);
    EXPECT_EQ(Playing(SND_GUI_WARNING), nullptr);
    // Outside the view window nothing starts; forced, it plays unplaced.
    Snd_PlaySampleAtPoint({1450.0f + 700.0f, 500.0f}, SND_WORLD_EXPLOSION, false, false);
    EXPECT_EQ(CountPlaying(), 1);
    Snd_PlaySampleAtPoint({1450.0f + 700.0f, 500.0f}, SND_WORLD_EXPLOSION, false, true);
    EXPECT_EQ(CountPlaying(), 2);
}

TEST_F(FirstSoundTest, AFadedPictureSilencesWorldSoundsButNotInterfaceSounds) {
    LoadBuiltin(SND_WORLD_BUTTON);
    LoadBuiltin(SND_WORLD_COUNTER);
    LoadBuiltin(SND_GUI_MENU_UP);
    gameFadeLevel = 0.1f;
    Snd_PlaySampleAt(1000.0f, 500.0f, SND_WORLD_BUTTON, 1.0f);
    EXPECT_EQ(Playing(SND_WORLD_BUTTON), nullptr);
    Snd_PlaySample(SND_WORLD_COUNTER, 1.0f, 0);
    Snd_PlaySample2D(SND_GUI_MENU_UP);
    ASSERT_NE(Playing(SND_WORLD_COUNTER), nullptr);
    ASSERT_NE(Playing(SND_GUI_MENU_UP), nullptr);
    EXPECT_NEAR(Info(Playing(SND_WORLD_COUNTER)->channel).volume, 0.1f, 1e-4f);
    EXPECT_NEAR(Info(Playing(SND_GUI_MENU_UP)->channel).volume, 1.0f, 1e-4f);
    EXPECT_EQ(Info(Playing(SND_GUI_MENU_UP)->channel).group, sndGroups[SND_GROUP_INTERFACE]);
    // A theme that mutes its sounds mutes the theme-scaled ones only (no
    // opening to the outside raises them this frame).
    gameFadeLevel = 1.0f;
    sndOutdoorLevel = 0.0f;
    Snd_PlaySample(SND_WORLD_BUTTON, 0.8f, 1);
    Snd_Update();
    EXPECT_NEAR(Info(Playing(SND_WORLD_BUTTON)->channel).volume, 0.0f, 1e-4f);
    EXPECT_NEAR(Info(Playing(SND_WORLD_COUNTER)->channel).volume, 1.0f, 1e-4f);
}

TEST_F(FirstSoundTest, PowerUpsBendThePitchOfWorldSounds) {
    LoadBuiltin(SND_WORLD_COUNTER, 5000);
    LoadBuiltin(SND_GUI_MENU_UP, 5000);
    Snd_PlaySample(SND_WORLD_COUNTER, 1.0f, 0);
    Snd_PlaySample2D(SND_GUI_MENU_UP);
    const struct {
        uint32_t overdoseLeft;
        uint32_t invulnerableLeft;
        uint32_t focusLeft;
        float hz;
    } cases[] = {
        {0, 0, 0, 22050.0f},     {3000, 0, 0, 5512.5f},    {500, 0, 0, 8820.0f},  // 1 / 2.5
        {0, 3000, 0, 44100.0f},  {0, 500, 0, 33075.0f},    {500, 3000, 0, 8820.0f},
        {500, 0, 4000, 22050.0f},
    };
    for (const auto& c : cases) {
        uint32_t now = gameClocks[CLOCK_REAL];
        sndOverdoseEnd = c.overdoseLeft ? now + c.overdoseLeft : 0;
        sndInvulnerableEnd = c.invulnerableLeft ? now + c.invulnerableLeft : 0;
        gameFocusEndTime = c.focusLeft ? now + c.focusLeft : 0;
        Snd_Update();
        EXPECT_NEAR(Info(Playing(SND_WORLD_COUNTER)->channel).frequency, c.hz, 0.5f)
            << c.overdoseLeft << " " << c.invulnerableLeft << " " << c.focusLeft;
        EXPECT_NEAR(Info(Playing(SND_GUI_MENU_UP)->channel).frequency, 22050.0f, 0.5f);
    }
}

TEST_F(FirstSoundTest, APausedGameOrAnOpenMenuPausesThePausableSounds) {
    LoadBuiltin(SND_WORLD_COUNTER);
    LoadBuiltin(SND_GUI_MENU_UP);
    Snd_PlaySample(SND_WORLD_COUNTER, 1.0f, 0);
    Snd_PlaySample2D(SND_GUI_MENU_UP);
    OSChannel world = Playing(SND_WORLD_COUNTER)->channel;
    OSChannel menu = Playing(SND_GUI_MENU_UP)->channel;
    EXPECT_FALSE(Info(world).paused);
    guiActive = 1;
    Snd_Update();
    EXPECT_TRUE(Info(world).paused);
    EXPECT_FALSE(Info(menu).paused);
    guiActive = 0;
    sysActive = 0;
    Snd_Update();
    EXPECT_TRUE(Info(menu).paused);
    sysActive = 1;
    Snd_Update();
    EXPECT_FALSE(Info(world).paused);
    EXPECT_FALSE(Info(menu).paused);
}

TEST_F(FirstSoundTest, AVoiceSampleWaitsForTheLastVoiceoverAndCountsAsSpokenWithoutSound) {
    LoadBuiltin(SND_WORLD_INFOCOMP);
    LoadBuiltin(SND_WORLD_TERMINAL);
    EXPECT_TRUE(Snd_PlayVoiceSample(SND_WORLD_INFOCOMP));
    const SoundChannel* voice = Playing(SND_WORLD_INFOCOMP);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->voice, 1);
    EXPECT_EQ(Info(voice->channel).priority, 28);
    EXPECT_EQ(Info(voice->channel).group, sndGroups[SND_GROUP_VOICE]);
    // No voiceover played it: the next voice may start beside it.
    EXPECT_TRUE(Snd_PlayVoiceSample(SND_WORLD_TERMINAL));
    sndLastVoiceover = 0;
    EXPECT_FALSE(Snd_PlayVoiceSample(SND_WORLD_TERMINAL));
    EXPECT_EQ(CountPlaying(), 2);

    Snd_StopVoices();
    EXPECT_EQ(CountPlaying(), 0);
    EXPECT_EQ(sndLastVoiceover, -1);
    // With sound off nothing reaches the closed engine and nothing is logged.
    sndDisabled = 1;
    int before = (int)ReadLogLines().size();
    EXPECT_TRUE(Snd_PlayVoiceSample(SND_WORLD_TERMINAL));
    EXPECT_EQ((int)ReadLogLines().size(), before);
    EXPECT_EQ(CountPlaying(), 0);
}

TEST_F(FirstSoundTest, StoppingEverythingSparesOnlyUnplacedInterfaceSounds) {
    LoadBuiltin(SND_WORLD_COUNTER);
    LoadBuiltin(SND_GUI_MENU_UP);
    LoadBuiltin(SND_WORLD_INFOCOMP);
    LoadBuiltin(SND_WORLD_LOOP_FAN);
    Snd_PlaySample(SND_WORLD_COUNTER, 1.0f, 0);
    Snd_PlaySample2D(SND_GUI_MENU_UP);
    Snd_PlayVoiceSample(SND_WORLD_INFOCOMP);
    Snd_PlaySampleAtPoint({1000.0f, 500.0f}, SND_WORLD_COUNTER, true, false);
    Snd_RequestLoop(3, SND_WORLD_LOOP_FAN, 1.0f, 1000.0f, 500.0f, 0, 0, 0);
    ASSERT_EQ(CountPlaying(), 4);
    ASSERT_TRUE(Plays(sndLoopInstances[3].channel));

    Snd_StopAll(false);
    EXPECT_EQ(CountPlaying(), 1);
    EXPECT_NE(Playing(SND_GUI_MENU_UP), nullptr);
    EXPECT_FALSE(Plays(sndLoopInstances[3].channel));
}

}  // namespace
