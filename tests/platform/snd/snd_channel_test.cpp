// Sample channels: the start limit, interface and world sounds, variants,
// distance and pan, slow motion, voice ducking, stealing and stopping.
#include <gtest/gtest.h>

#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "tests/platform/snd/snd_fixture.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// The channel record that holds the sample started last.
const SoundChannel& Newest() {
    // The first record is also the answer when nothing plays, so the result means something only
    // while a sample is playing.
    const SoundChannel* newest = &sndChannels[0];
    for (const SoundChannel& channel : sndChannels) {
        // On equal start times the later record wins, which need not be the later start. Tests
        // that tell sounds apart therefore move the clock between them.
        if (Plays(channel.channel) && channel.startTime >= newest->startTime) {
            newest = &channel;
        }
    }
    return *newest;
}

class SndChannelTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // The two clocks get different values on purpose of the checks: the start limit, ticks and
        // voice ducking run on the one set here, while power-ups, game over and death fades run on
        // gameClocks[CLOCK_REAL]. Code that read the wrong one would be 30000 ms off.
        SetRealClock(20000);
        gameClocks[CLOCK_REAL] = 50000;
    }

    // The file has to be written before it can be loaded. Its length matters, since the effects
    // stay ducked until the line ends. The result is the index that Snd_PlayVoiceSample takes.
    int32_t LoadVoiceLine(const std::string& name, uint32_t milliseconds) {
        WriteSample("voiceover/" + name, "wav", milliseconds);
        return LoadNamedSample("voiceover/" + name);
    }

    float EffectsVolume() {
        // No group has a volume of -1, so a query that leaves the variable alone cannot pass for
        // silence.
        float volume = -1.0f;
        OS_SoundGetGroupVolume(sndGroups[SND_GROUP_EFFECTS], &volume);
        return volume;
    }
};

TEST_F(SndChannelTest, AtMostFourStartsOfAVariantGroupWithinTenMilliseconds) {
    for (int32_t i = 0; i < 7; i++) {
        LoadBuiltin(SND_WORLD_HIT_METAL_1 + i);
    }
    for (int32_t i = 0; i < 3; i++) {
        Snd_PlaySample(SND_WORLD_HIT_METAL_1 + i, 0, 1.0f, 0);
    }
    ASSERT_EQ(OS_SoundChannelsPlaying(), 3);
    Snd_PlaySample(SND_WORLD_HIT_METAL_4, 0, 1.0f, 0);  // a fourth plays
    EXPECT_EQ(OS_SoundChannelsPlaying(), 4);
    // Metal 2 was asked for only once before. It is refused because the limit counts the group,
    // metal 1 to 4, and not the single sample.
    Snd_PlaySample(SND_WORLD_HIT_METAL_2, 0, 1.0f, 0);  // a fifth does not
    EXPECT_EQ(OS_SoundChannelsPlaying(), 4);
    Snd_PlaySample(SND_WORLD_HIT_METAL_5, 0, 1.0f, 0);  // another group is free
    EXPECT_EQ(OS_SoundChannelsPlaying(), 5);
    // Ten milliseconds after the first four starts is still inside the window; eleven, below, is
    // outside.
    SetRealClock(20010);
    Snd_PlaySample(SND_WORLD_HIT_METAL_3, 0, 1.0f, 0);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 5);
    SetRealClock(20011);
    Snd_PlaySample(SND_WORLD_HIT_METAL_3, 0, 1.0f, 0);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 6);
    // Starts on either side of the clock count.
    SetRealClock(20005);
    Snd_PlaySample(SND_WORLD_HIT_METAL_1, 0, 1.0f, 0);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 6);
}

// The sounds the world throws in a tick come from the tick's pool of
// pieces, with its particles and blasts: past the pool a world sound does
// not start (and no channel search runs for it), while a menu sound and a
// voice line still do, and the next tick the world sounds again.
TEST_F(SndChannelTest, WorldSoundsPastTheTicksPoolWaitForTheNextTick) {
    LoadBuiltin(SND_WORLD_TRIGGER);
    LoadBuiltin(SND_WORLD_HIT_METAL_5);
    LoadBuiltin(SND_GUI_ITEM_SELECT);
    int32_t line = LoadVoiceLine("radio", 500);
    // The camera stands where the positional calls play, so distance cannot be what keeps them
    // silent.
    cameraX = 1000;
    cameraY = 500;
    // Only four of these calls start a channel, yet the pool is used up afterwards: a call draws
    // its piece even when the start limit turns it down.
    for (int32_t i = 0; i < TICK_EFFECT_BUDGET; i++) {
        Snd_PlaySample(SND_WORLD_TRIGGER, 0, 1.0f, 0);
    }
    ASSERT_EQ(OS_SoundChannelsPlaying(), 4);  // the start limit's four
    // Metal 5 has its own group with no starts so far, which leaves the empty pool as the reason
    // for the refusal.
    Snd_PlaySample(SND_WORLD_HIT_METAL_5, 0, 1.0f, 0);
    Snd_PlaySampleAt(1000.0f, 500.0f, SND_WORLD_HIT_METAL_5, 0, 1.0f);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 4);
    Snd_PlaySample2D(SND_GUI_ITEM_SELECT);
    EXPECT_TRUE(Snd_PlayVoiceSample(line));
    EXPECT_EQ(OS_SoundChannelsPlaying(), 6);
    // Moving the clock to the next tick is enough to fill the pool again; no Snd_Update comes
    // between.
    SetRealClock(20016);
    Snd_PlaySampleAt(1000.0f, 500.0f, SND_WORLD_HIT_METAL_5, 0, 1.0f);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 7);
    EXPECT_EQ(Newest().sample, SND_WORLD_HIT_METAL_5);
}

TEST_F(SndChannelTest, TheMenuClickPlaysOncePerFrame) {
    LoadBuiltin(SND_GUI_ITEM_ADJUST);
    LoadBuiltin(SND_GUI_ITEM_SELECT);
    Snd_PlaySample2D(SND_GUI_ITEM_ADJUST);
    Snd_PlaySample2D(SND_GUI_ITEM_ADJUST);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 1);
    for (int i = 0; i < 5; i++) {
        Snd_PlaySample2D(SND_GUI_ITEM_SELECT);
    }
    // The rule of once per frame does not cover this sound, but the limit of four starts does: 1 +
    // 4 = 5.
    EXPECT_EQ(OS_SoundChannelsPlaying(), 5);
    SetRealClock(20016);
    Snd_PlaySample2D(SND_GUI_ITEM_ADJUST);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 6);

    // A dynamic channel's index names another table: it does not count.
    WriteSample("level/hum", "wav");
    // The name must be registered before the load call below can fetch it. As the first dynamic
    // sample it gets index 0, the number SND_GUI_ITEM_ADJUST has among the builtin ones.
    Snd_GetSampleDynamic("level/hum", 0);
    Snd_LoadDynamicSamples();
    SetRealClock(20100);
    // Same index and same millisecond, but another table: the click after it is still the first of
    // its frame, so 6 becomes 8.
    Snd_PlaySample(0, 1, 1.0f, 0);
    Snd_PlaySample2D(SND_GUI_ITEM_ADJUST);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 8);
}

TEST_F(SndChannelTest, InterfaceSoundsKeepTheirRateAndPlayThroughThePause) {
    LoadBuiltin(SND_WORLD_TRIGGER);
    LoadBuiltin(SND_GUI_ITEM_SELECT);
    // A time scale of 2 halves the rate of the world sound, 22050 / 2 = 11025 Hz, and leaves the
    // menu sound at 22050.
    gameTimeScale = 2.0f;
    Snd_PlaySample(SND_WORLD_TRIGGER, 0, 1.0f, 0);
    OSChannel world = Newest().channel;
    SetRealClock(20001);
    Snd_PlaySample2D(SND_GUI_ITEM_SELECT);
    OSChannel menu = Newest().channel;
    Snd_Update();

    EXPECT_FLOAT_EQ(Info(world).frequency, 11025.0f);
    EXPECT_EQ(Info(world).group, sndGroups[SND_GROUP_WORLD]);
    EXPECT_FLOAT_EQ(Info(menu).frequency, 22050.0f);
    EXPECT_EQ(Info(menu).group, sndGroups[SND_GROUP_INTERFACE]);
    EXPECT_EQ(Info(menu).priority, 128);

    // A row sets all three flags, so nothing carries over from the one before. A pause or an open
    // menu holds the world sound only; an inactive system holds both.
    const struct {
        uint8_t paused;
        uint8_t menuOpen;
        uint8_t active;
        bool worldPaused;
        bool menuPaused;
    } cases[] = {
        {0, 0, 1, false, false}, {1, 0, 1, true, false}, {0, 1, 1, true, false}, {0, 0, 0, true, true}};
    for (const auto& c : cases) {
        sysPaused = c.paused;
        guiActive = c.menuOpen;
        sysActive = c.active;
        Snd_Update();
        EXPECT_EQ(Info(world).paused, c.worldPaused);
        EXPECT_EQ(Info(menu).paused, c.menuPaused);
    }
}

TEST_F(SndChannelTest, WorldSamplesFollowTheTimeScaleAndThePowerUps) {
    LoadBuiltin(SND_WORLD_TRIGGER);
    // The rate is 22050 divided by the time scale. Invulnerability raises it: 500 ms left give 1.5
    // times, 33075 Hz, and 1500 ms give 2 times rather than 2.5. Focus cancels the rise, and a
    // time scale of 0 keeps the plain rate instead of dividing by zero.
    const struct {
        float timeScale;
        int32_t invulnerable;  // milliseconds left
        bool focusing;
        float hz;
    } cases[] = {
        {1.0f, 0, false, 22050.0f},   {2.0f, 0, false, 11025.0f},   {0.5f, 0, false, 44100.0f},
        {1.0f, 500, false, 33075.0f}, {1.0f, 1500, false, 44100.0f}, {1.0f, 500, true, 22050.0f},
        {0.0f, 0, false, 22050.0f},
    };
    Snd_PlaySample(SND_WORLD_TRIGGER, 0, 1.0f, 0);
    OSChannel channel = Newest().channel;
    for (const auto& c : cases) {
        gameTimeScale = c.timeScale;
        sndInvulnerableEnd = gameClocks[CLOCK_REAL] + (uint32_t)c.invulnerable;
        gameFocusEndTime = c.focusing ? gameClocks[CLOCK_REAL] + 100 : 0;
        Snd_Update();
        EXPECT_FLOAT_EQ(Info(channel).frequency, c.hz) << c.timeScale << " " << c.invulnerable;
    }
    // A game over winds the world down over two seconds.
    gameTimeScale = 1.0f;
    sndInvulnerableEnd = 0;
    gameOver = 1;
    // With 1000 of the 2000 ms left the factor is 0.5, so 11025 Hz; at gameOverTime itself it
    // reaches 0.
    gameOverTime = gameClocks[CLOCK_REAL] + 1000;
    Snd_Update();
    EXPECT_FLOAT_EQ(Info(channel).frequency, 11025.0f);
    gameClocks[CLOCK_REAL] = gameOverTime;
    Snd_Update();
    EXPECT_FLOAT_EQ(Info(channel).frequency, 0.0f);
}

TEST_F(SndChannelTest, PositionalVolumeAndPanFollowTheCamera) {
    LoadBuiltin(SND_WORLD_TRIGGER);
    cameraX = 1000;
    cameraY = 500;
    // Volume falls in a straight line to 0 over 900 units times the range: 450 units away it is
    // 0.5 at range 1 and 0 at range 0.5. Pan is the x distance over 900, held at 1 for the sound
    // 2000 units to the right, and a sound straight above or below stays centred.
    const struct {
        float x, y, range;
        float volume, pan;
    } cases[] = {
        {1000, 500, 1.0f, 1.0f, 0.0f},  {1450, 500, 1.0f, 0.5f, 0.5f}, {550, 500, 1.0f, 0.5f, -0.5f},
        {1000, 950, 0.5f, 0.0f, 0.0f},  // exactly at the range: silent but playing
        {1000, 500, 0.0f, 0.0f, 0.0f},  // no range: silent
        {3000, 500, 1.0f, 0.0f, 1.0f},
    };
    for (const auto& c : cases) {
        // Eleven milliseconds step past the start limit; without them the fifth case would not
        // start.
        SetRealClock(sysRealClock + 11);
        Snd_SetSample(SND_WORLD_TRIGGER, 0, c.range, c.x, c.y, 1, 0, 0, 0, 1);
        OSChannel channel = Newest().channel;
        ASSERT_TRUE(Plays(channel));
        EXPECT_NEAR(Info(channel).volume, c.volume, 1e-5) << c.x << " " << c.y << " " << c.range;
        EXPECT_NEAR(Info(channel).pan, c.pan, 1e-5) << c.x << " " << c.y;
    }
}

TEST_F(SndChannelTest, SplitScreenHearsTheNearerViewAndBlendsThePan) {
    LoadBuiltin(SND_WORLD_TRIGGER);
    glViewIndex = 2;
    // Both cameras are at y 150 and the sounds at y 0, yet the expected volumes follow from the x
    // distance alone.
    cameraX = 0;
    cameraY = 150;
    cameraX2 = 300;
    cameraY2 = 150;
    // At x 200 the views are 200 and 100 units away, giving 0.7778 and 0.8889, and the louder one
    // counts. Their pans are 0.2222 to the right and 0.1111 to the left; the expected 0.0987654
    // equals their sum, 0.1111, times 0.8889.
    const struct {
        float x;
        float volume, pan;
    } cases[] = {
        {-450, 0.5f, -0.5f},                  // only the first view hears it
        {1000, 1.0f - 700.0f / 900.0f, 0.7777778f},  // the second view is nearer
        {200, 1.0f - 100.0f / 900.0f, 0.0987654f},   // both: the pans blend
    };
    for (const auto& c : cases) {
        SetRealClock(sysRealClock + 11);
        Snd_SetSample(SND_WORLD_TRIGGER, 0, 1.0f, c.x, 0.0f, 1, 0, 0, 0, 1);
        OSChannel channel = Newest().channel;
        EXPECT_NEAR(Info(channel).volume, c.volume, 1e-4) << c.x;
        EXPECT_NEAR(Info(channel).pan, c.pan, 1e-4) << c.x;
    }
    // A player's final death fades its view out.
    playerDying[1] = 1;
    playerDeathTime[1] = gameClocks[CLOCK_REAL] + 1000;
    SetRealClock(sysRealClock + 11);
    Snd_SetSample(SND_WORLD_TRIGGER, 0, 1.0f, -450, 0.0f, 1, 0, 0, 0, 1);
    EXPECT_NEAR(Info(Newest().channel).volume, 0.25f, 1e-4);
}

TEST_F(SndChannelTest, ADarkScreenStartsNoPositionalSounds) {
    LoadBuiltin(SND_GUI_ITEM_ADJUST);
    LoadBuiltin(SND_WORLD_TRIGGER);
    Snd_SetSample(SND_GUI_ITEM_ADJUST, 0, 1.0f, 0, 0, 1, 0, 0, 0, 1);  // index 0 is no world sound
    EXPECT_EQ(OS_SoundChannelsPlaying(), 0);
    // Nor through the world play calls without a position: the menu click
    // is the menus' own.
    Snd_PlaySample(SND_GUI_ITEM_ADJUST, 0, 1.0f, 0);
    Snd_PlaySampleAtPoint(Vec2{0.0f, 0.0f}, SND_GUI_ITEM_ADJUST, false, false, true);
    Snd_PlaySampleAtPoint(Vec2{0.0f, 0.0f}, SND_GUI_ITEM_ADJUST, false, true, true);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 0);
    // At this level the positional call is refused outright, while the plain call still starts and
    // takes the level as a factor: 1.0 * 0.1.
    gameFadeLevel = 0.1f;
    Snd_SetSample(SND_WORLD_TRIGGER, 0, 1.0f, 0, 0, 1, 0, 0, 0, 1);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 0);
    Snd_PlaySample(SND_WORLD_TRIGGER, 0, 1.0f, 0);
    ASSERT_EQ(OS_SoundChannelsPlaying(), 1);
    EXPECT_NEAR(Info(Newest().channel).volume, 0.1f, 1e-6);
    // Outdoor-only sounds are silent indoors.
    gameFadeLevel = 1.0f;
    themeOutdoor = 0.0f;
    SetRealClock(20011);
    // The last argument marks the sound as outdoor-only. It does start, at volume 0, and is not
    // refused.
    Snd_PlaySample(SND_WORLD_TRIGGER, 0, 1.0f, 1);
    EXPECT_EQ(Info(Newest().channel).volume, 0.0f);
}

TEST_F(SndChannelTest, VariantsPickANeighbour) {
    // Whole ranges are loaded so that whichever neighbour is picked has a sample to play.
    for (int32_t i = SND_WORLD_BREAK_METAL_1; i <= SND_WORLD_BREAK_METAL_4; i++) {
        LoadBuiltin(i);
    }
    for (int32_t i = SND_WORLD_GORE_1; i <= SND_WORLD_GORE_6; i++) {
        LoadBuiltin(i);
    }
    OS_SetRandomHook([]() { return 500; });  // G_RandomInt(2) gives 1, and 500 % 3 is 2
    // The draw of 1 is added to the sample asked for: gore 1 becomes 2 and, below, gore 4 becomes
    // 5. Breaking metal uses the other draw, so 1 + 2 gives 3.
    Snd_PlaySample(SND_WORLD_GORE_1, 0, 1.0f, 0);
    EXPECT_EQ(Newest().sample, SND_WORLD_GORE_2);
    SetRealClock(20001);
    Snd_PlaySample(SND_WORLD_GORE_4, 0, 1.0f, 0);
    EXPECT_EQ(Newest().sample, SND_WORLD_GORE_5);
    SetRealClock(20002);
    Snd_PlaySample(SND_WORLD_BREAK_METAL_1, 0, 1.0f, 0);
    EXPECT_EQ(Newest().sample, SND_WORLD_BREAK_METAL_3);
    SetRealClock(20003);
    // Gore 2 does not start a group, so it plays as asked although the hook still returns the same
    // number.
    Snd_PlaySample(SND_WORLD_GORE_2, 0, 1.0f, 0);
    EXPECT_EQ(Newest().sample, SND_WORLD_GORE_2);
}

TEST_F(SndChannelTest, VoiceLinesDuckTheEffectsAlongTheirRamps) {
    int32_t longLine = LoadVoiceLine("long", 1000);
    int32_t shortLine = LoadVoiceLine("short", 200);
    SetRealClock(10000);
    ASSERT_TRUE(Snd_PlayVoiceSample(longLine));
    // The effects go down over 150 ms, and the window closes with the line itself, 10000 + 1000.
    EXPECT_EQ(sndVoiceRampEnd, 10150u);
    EXPECT_EQ(sndVoiceEnd, 11000u);
    const OSChannel voice = Newest().channel;
    EXPECT_EQ(Info(voice).group, sndGroups[SND_GROUP_VOICE]);
    EXPECT_EQ(Info(voice).priority, 28);

    // Fully ducked means 0.6. Half way down, at 75 of 150 ms, half of the 0.4 is gone, which gives
    // 0.8. The way up takes the last 200 ms, so 100 ms before the end it is 0.8 again.
    const struct {
        uint32_t now;
        float factor;
    } ramp[] = {{10000, 1.0f}, {10075, 0.8f}, {10150, 0.6f}, {10500, 0.6f}, {10900, 0.8f}, {11000, 1.0f}};
    for (const auto& r : ramp) {
        SetRealClock(r.now);
        Snd_Update();
        EXPECT_NEAR(EffectsVolume(), r.factor * sndMasterVolume, 1e-5) << r.now;
    }
    // A second line while the first talks keeps the ramp and only lengthens
    // the window.
    SetRealClock(10500);
    Snd_PlayVoiceSample(shortLine);
    EXPECT_EQ(sndVoiceRampEnd, 10150u);
    EXPECT_EQ(sndVoiceEnd, 11000u);
    SetRealClock(10600);
    Snd_PlayVoiceSample(longLine);
    EXPECT_EQ(sndVoiceRampEnd, 10150u);
    EXPECT_EQ(sndVoiceEnd, 11600u);
}

TEST_F(SndChannelTest, AFullSetOfChannelsGivesUpTheLeastImportant) {
    LoadBuiltin(SND_WORLD_TRIGGER);
    LoadBuiltin(SND_WORLD_LOOP_STEAM);
    LoadBuiltin(SND_GUI_ITEM_SELECT);
    for (int i = 0; i < SND_CHANNELS - 1; i++) {
        // Starts 11 ms apart stay clear of the start limit, so each one gets a channel and a
        // record.
        SetRealClock(20000 + 11 * (uint32_t)i);
        Snd_PlaySample(SND_WORLD_TRIGGER, 0, 1.0f, 0);
    }
    // A loop keeps its channel in sndLoopInstances. The system's channels are now all taken, while
    // the last record of sndChannels is still free.
    Snd_RequestLoop(0, 0, SND_WORLD_LOOP_STEAM, 0, 0.5f, 0, 0, 0, 0, 0, 1.0f);
    OSChannel loop = sndLoopInstances[0].channel;
    // A higher number is less important: the loop's 132 is given up before the menu sound's 128.
    ASSERT_EQ(Info(loop).priority, 132);
    ASSERT_EQ(OS_SoundChannelsPlaying(), SND_CHANNELS);
    OSChannel firstWorld = sndChannels[0].channel;

    // The loop is the least important of the 64 the system plays.
    Snd_PlaySample2D(SND_GUI_ITEM_SELECT);
    EXPECT_FALSE(Plays(loop));
    EXPECT_TRUE(Plays(firstWorld));
    // The menu sound gets the loop's place in the system but the free last record here.
    EXPECT_EQ(sndChannels[SND_CHANNELS - 1].sample, SND_GUI_ITEM_SELECT);
    EXPECT_TRUE(Plays(sndChannels[SND_CHANNELS - 1].channel));
    EXPECT_EQ(OS_SoundChannelsPlaying(), SND_CHANNELS);

    // Every record holds a playing sample now. The next one takes over the
    // channel the system gives up, here the oldest but the first, and its
    // record: every sound that plays on keeps a record, so stopping them
    // all reaches each.
    OS_ChannelSetPriority(firstWorld, 100);
    OSChannel secondWorld = sndChannels[1].channel;
    SetRealClock(30000);
    Snd_PlaySample(SND_WORLD_TRIGGER, 0, 1.0f, 0);
    EXPECT_FALSE(Plays(secondWorld));
    // Record 1 is taken over with a new handle: the record plays while the old handle is dead.
    EXPECT_TRUE(Plays(sndChannels[1].channel));
    EXPECT_EQ(sndChannels[0].channel, firstWorld);
    Snd_StopAll(false);
    EXPECT_FALSE(Plays(firstWorld));
    EXPECT_EQ(OS_SoundChannelsPlaying(), 1);  // the menu sound plays on
}

TEST_F(SndChannelTest, StopAllKeepsTheMusicAndTheMenuClicks) {
    LoadBuiltin(SND_WORLD_TRIGGER);
    LoadBuiltin(SND_GUI_ITEM_SELECT);
    LoadBuiltin(SND_WORLD_LOOP_STEAM);
    int32_t line = LoadVoiceLine("hello", 1000);
    // The music file has to exist before Snd_LoadMusic is called.
    WriteOgg(SYS_DATA_FOLDER "sound/music/song.ogg", 44100, 1, SineTone(44100, 1000, 220.0f, 0.3f));
    Snd_LoadMusic("song", 0);
    ASSERT_TRUE(sndMusicActive);
    Snd_PlaySample(SND_WORLD_TRIGGER, 0, 1.0f, 0);
    // A reference to the live record, as its sample is looked at after the stop; the handle is
    // copied while it still names the playing sound.
    const SoundChannel& world = Newest();
    OSChannel worldChannel = world.channel;
    SetRealClock(20001);
    Snd_PlaySample2D(SND_GUI_ITEM_SELECT);
    OSChannel menu = Newest().channel;
    SetRealClock(20002);
    Snd_PlayVoiceSample(line);
    OSChannel voice = Newest().channel;
    // The second argument picks the second set of instances, so slot 3 is found at
    // SND_LOOP_INSTANCES + 3.
    Snd_RequestLoop(3, 1, SND_WORLD_LOOP_STEAM, 0, 1.0f, 0, 0, 0, 0, 0, 1.0f);
    OSChannel loop = sndLoopInstances[SND_LOOP_INSTANCES + 3].channel;
    // Music, world sound, menu sound, voice line and loop.
    ASSERT_EQ(OS_SoundChannelsPlaying(), 5);

    Snd_StopAll(false);
    EXPECT_TRUE(Plays(sndMusicChannel));
    EXPECT_TRUE(Plays(menu));
    EXPECT_FALSE(Plays(worldChannel));
    EXPECT_FALSE(Plays(voice));
    EXPECT_FALSE(Plays(loop));
    // A sample of -1 marks the record as empty; stopping clears the record as well as the channel.
    EXPECT_EQ(world.sample, -1);
    EXPECT_EQ(sndLoopRequests[SND_LOOP_INSTANCES + 3], 0);

    // With true the music stops too and its name is emptied. The menu sound is spared either way.
    Snd_StopAll(true);
    EXPECT_FALSE(sndMusicActive);
    EXPECT_STREQ(sndMusicName, "");
    EXPECT_TRUE(Plays(menu));
    EXPECT_EQ(OS_SoundChannelsPlaying(), 1);
}

}  // namespace
