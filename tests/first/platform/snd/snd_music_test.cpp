// The first game's music and ambience on the null output: loop points from
// the song's tags, queued changes that slow down or fade the old song,
// "resume", the power-up pitch, and the ambience stream and its fade.
#include <gtest/gtest.h>

#include <string>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/platform/snd/snd_fixture.h"
#include "world/map.h"

namespace {

// Each test writes its own sound files, changes music or ambience through the load calls, and
// reads the result from the channel settings or from rendered output. Fades and queued changes
// follow gameClocks[CLOCK_REAL], which the tests set by hand, so nothing moves on until the clock
// is changed and Snd_Update runs.
class FirstMusicTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        gameClocks[CLOCK_REAL] = 50000;
    }

    // Three seconds of tone without loop tags. The 44100 Hz rate is the base of the music
    // frequencies expected below.
    static void WriteSong(const std::string& name, float hz = 220.0f) {
        WriteOgg(SYS_DATA_FOLDER "sound/music/" + name + ".ogg", 44100, 1, SineTone(44100, 3000, hz, 0.3f));
    }

    static void WriteStream(const std::string& folder, const std::string& name) {
        WriteOgg(SYS_DATA_FOLDER "sound/" + folder + "/" + name + ".ogg", 22050, 1,
                 SineTone(22050, 2000, 110.0f, 0.3f));
    }

    // The music channel's settings after an update at a time.
    static OSChannelInfo MusicAt(uint32_t now) {
        // The clock goes first because the update works from it. The channel is looked up after
        // the update, so if that update changed songs, the settings returned are the new song's.
        gameClocks[CLOCK_REAL] = now;
        Snd_Update();
        return Info(sndMusicChannel);
    }
};

TEST_F(FirstMusicTest, TheStartAndEndTagsSetTheLoopPointsAndASongWithoutThemLoopsWhole) {
    // One second of silence, one of a tone, one of silence.
    Pcm silence = ConstantPcm(44100, 0);
    Pcm song = Concat(Concat(silence, SineTone(44100, 1000, 330.0f, 0.5f)), silence);
    WriteOgg(SYS_DATA_FOLDER "sound/music/looped.ogg", 44100, 1, song, {{"START", "1000"}, {"END", "2000"}});
    WriteOgg(SYS_DATA_FOLDER "sound/music/whole.ogg", 44100, 1, song, {{"TITLE", "no loop points"}});

    Snd_LoadMusic("looped", 0);
    ASSERT_TRUE(sndMusicActive);
    EXPECT_STREQ(sndMusicName, "looped");
    OSChannelInfo info = Info(sndMusicChannel);
    EXPECT_EQ(info.priority, 0);
    EXPECT_EQ(info.group, sndGroups[SND_GROUP_MUSIC]);
    EXPECT_NEAR(info.frequency, 44100.0f, 0.5f);
    // With the tags, the output is silence up to 1000 ms and tone up to 2000 ms, then jumps back
    // to 1000 ms in the song. Output at 2200 ms and at 3200 ms is therefore song position 1200 ms,
    // inside the tone. The windows stay clear of the edges between tone and silence.
    std::vector<int16_t> out = Listen(3600);
    EXPECT_LT(Rms(out, 200, 800), 300.0);
    EXPECT_GT(Rms(out, 1200, 1800), 3000.0);
    EXPECT_GT(Rms(out, 2200, 2800), 3000.0);  // back at the loop start, not on to the silence
    EXPECT_GT(Rms(out, 3200, 3500), 3000.0);

    Snd_LoadMusic("whole", 0);
    out = Listen(2800);
    // Played whole, the song is in its closing second of silence here; looping by tags would give
    // the tone.
    EXPECT_LT(Rms(out, 2200, 2700), 300.0);
    // snd_noloop, read with a sequence, plays a tagged song whole too.
    sndNoLoop = 1;
    Snd_LoadMusic("looped", 0);
    out = Listen(2800);
    EXPECT_LT(Rms(out, 2200, 2700), 300.0);
    EXPECT_EQ(LogLineCount("\t\t- Streaming soundtrack looped"), 2);
}

TEST_F(FirstMusicTest, AQueuedChangeSlowsOrFadesTheOldSongUntilTheNewOneStarts) {
    WriteSong("old");
    WriteSong("new", 330.0f);
    // Mode 1 scales the frequency by the time left out of 2000 ms: at 1875 ms, 125 are left, so
    // 44100 * 125 / 2000 = 2756.25. Its volume holds until the last 250 ms and then falls in step,
    // 125 / 250 = 0.5. Mode 2 scales only the volume, by the time left out of 1000 ms.
    const struct {
        int32_t mode;
        // Milliseconds from the request for the change to the update that is checked.
        uint32_t at;
        float hz;
        float volume;
    } cases[] = {
        // Mode 1: slower and slower over two seconds, silent in the last quarter.
        {1, 0, 44100.0f, 1.0f},    {1, 1000, 22050.0f, 1.0f}, {1, 1750, 5512.5f, 1.0f},
        {1, 1875, 2756.25f, 0.5f}, {1, 1990, 220.5f, 0.04f},
        // Mode 2: a one-second fade at full speed.
        {2, 0, 44100.0f, 1.0f},    {2, 500, 44100.0f, 0.5f},  {2, 900, 44100.0f, 0.1f},
    };
    for (const auto& c : cases) {
        Snd_LoadMusic("old", 0);
        uint32_t start = 60000;
        // Set before the change is queued, since its delay counts from the clock at the request.
        gameClocks[CLOCK_REAL] = start;
        Snd_LoadMusic("new", c.mode);
        EXPECT_STREQ(sndMusicName, "old");
        OSChannelInfo info = MusicAt(start + c.at);
        EXPECT_NEAR(info.frequency, c.hz, 0.5f) << c.mode << " at " << c.at;
        EXPECT_NEAR(info.volume, c.volume, 1e-3f) << c.mode << " at " << c.at;
        // The change itself, when its time has come.
        OSChannel old = sndMusicChannel;
        // The change is due exactly at the full delay, not one tick later.
        MusicAt(start + (c.mode == 1 ? 2000 : 1000));
        EXPECT_STREQ(sndMusicName, "new");
        EXPECT_FALSE(Plays(old));
        EXPECT_TRUE(Plays(sndMusicChannel));
        EXPECT_EQ(sndMusicQueueMode, 0);
        Snd_StopAll(true);
    }
}

TEST_F(FirstMusicTest, ACallWithThePlayingSongsNameStillCancelsTheQueuedChange) {
    WriteSong("old");
    WriteSong("new");
    Snd_LoadMusic("old", 0);
    OSChannel channel = sndMusicChannel;
    Snd_LoadMusic("new", 1);
    // The name already plays, so mode 2 queues nothing and the song keeps its channel.
    Snd_LoadMusic("old", 2);
    EXPECT_EQ(sndMusicQueueMode, 0);
    // 2500 ms is past the delay of either mode, so a change still queued would have happened by
    // now.
    OSChannelInfo info = MusicAt(gameClocks[CLOCK_REAL] + 2500);
    EXPECT_STREQ(sndMusicName, "old");
    EXPECT_EQ(sndMusicChannel, channel);
    EXPECT_NEAR(info.volume, 1.0f, 1e-4f);
    EXPECT_NEAR(info.frequency, 44100.0f, 0.5f);
}

TEST_F(FirstMusicTest, ResumeStartsTheLevelsSongOutsideSequencesAndNeverRestartsIt) {
    WriteSong("level");
    WriteSong("boss");
    Cfg_Set("snd_song", 0, "level");
    Snd_LoadMusic("boss", 0);
    seqActive = 1;
    // During a sequence "resume" is ignored and the current song stays.
    Snd_LoadMusic("resume", 0);
    EXPECT_STREQ(sndMusicName, "boss");
    seqActive = 0;
    Snd_LoadMusic("resume", 0);
    EXPECT_STREQ(sndMusicName, "level");
    OSChannel channel = sndMusicChannel;
    // Moves the song on, so that a restart would show as a position near zero.
    Listen(300);
    Snd_LoadMusic("resume", 0);
    EXPECT_EQ(sndMusicChannel, channel);
    uint32_t position = 0;
    OS_ChannelGetPosition(channel, &position);
    EXPECT_GE(position, 250u);
    // Queued, it stands for the level's song as well.
    Snd_LoadMusic("boss", 0);
    Snd_LoadMusic("resume", 2);
    // The name is resolved when the change is queued, not when it takes place.
    EXPECT_STREQ(sndMusicQueueName, "level");
}

TEST_F(FirstMusicTest, AChangeQueuedInSilenceStartsWhenItsTimeComes) {
    WriteSong("new");
    Snd_LoadMusic("off", 0);
    EXPECT_FALSE(sndMusicActive);
    uint32_t start = gameClocks[CLOCK_REAL];
    // There is no song to fade, yet the full second of mode 2 still has to pass.
    Snd_LoadMusic("new", 2);
    gameClocks[CLOCK_REAL] = start + 500;
    Snd_Update();
    EXPECT_FALSE(sndMusicActive);
    gameClocks[CLOCK_REAL] = start + 1000;
    Snd_Update();
    EXPECT_TRUE(sndMusicActive);
    EXPECT_STREQ(sndMusicName, "new");
}

TEST_F(FirstMusicTest, PowerUpsBendTheMusicAndAMissingSongIsWarnedAbout) {
    WriteSong("level");
    Snd_LoadMusic("level", 0);
    uint32_t now = gameClocks[CLOCK_REAL];
    sndOverdoseEnd = now + 500;
    EXPECT_NEAR(MusicAt(now).frequency, 44100.0f / 1.25f, 0.5f);
    // Cleared so that the next reading shows invulnerability alone.
    sndOverdoseEnd = 0;
    sndInvulnerableEnd = now + 3000;
    EXPECT_NEAR(MusicAt(now).frequency, 44100.0f * 1.4f, 0.5f);
    // Invulnerability is still running here; focus overrides it and restores the normal pitch.
    gameFocusEndTime = now + 100;
    EXPECT_NEAR(MusicAt(now).frequency, 44100.0f, 0.5f);

    Snd_LoadMusic("missing", 0);
    EXPECT_FALSE(sndMusicActive);
    EXPECT_EQ(LogLineCount("**WARNING [Snd_LoadMusic]: Unable to load song [value: missing]"), 1);
}

// Two music triggers that set each other off keep asking for their missing
// songs: each is warned about once a level, and again in the next level.
TEST_F(FirstMusicTest, ARingOfMissingSongsIsWarnedAboutOnceALevel) {
    for (int level = 1; level <= 2; level++) {
        SCOPED_TRACE(level);
        // Starting a level lets the same names be warned about again. The log keeps earlier lines,
        // so the expected count equals the level number.
        Map_Clear(true, false, false);
        // The two names alternate, so remembering only the last missing song would not keep the
        // warnings to one each.
        for (int pulse = 0; pulse < 5; pulse++) {
            Snd_LoadMusic("lost_a", 0);
            Snd_LoadMusic("lost_b", 0);
        }
        EXPECT_EQ(LogLineCount("**WARNING [Snd_LoadMusic]: Unable to load song [value: lost_a]"), level);
        EXPECT_EQ(LogLineCount("**WARNING [Snd_LoadMusic]: Unable to load song [value: lost_b]"), level);
    }
}

TEST_F(FirstMusicTest, TheAmbienceFadesOutOverTwoSecondsOrStopsAtOnce) {
    WriteStream("world", "wind");
    WriteStream("sequences", "talk");
    Snd_LoadAmbience("wind", false);
    ASSERT_TRUE(sndAmbienceActive);
    EXPECT_EQ(Info(sndAmbienceChannel).group, sndGroups[SND_GROUP_WORLD]);
    OSChannel channel = sndAmbienceChannel;
    uint32_t start = gameClocks[CLOCK_REAL];
    // The flag asks for the fade: the volume is the time left out of 2000 ms, so 0.5 after 1000 ms
    // and 0.25 after 1500 ms.
    Snd_LoadAmbience("off", true);
    EXPECT_TRUE(Plays(channel));
    gameClocks[CLOCK_REAL] = start + 1000;
    Snd_Update();
    EXPECT_NEAR(Info(channel).volume, 0.5f, 1e-3f);
    gameClocks[CLOCK_REAL] = start + 1500;
    Snd_Update();
    EXPECT_NEAR(Info(channel).volume, 0.25f, 1e-3f);
    gameClocks[CLOCK_REAL] = start + 2000;
    Snd_Update();
    EXPECT_FALSE(Plays(channel));
    EXPECT_FALSE(sndAmbienceActive);

    Snd_LoadAmbience("wind", false);
    channel = sndAmbienceChannel;
    Snd_LoadAmbience("off", false);
    EXPECT_FALSE(Plays(channel));
    // A sequence's streams are its own.
    seqActive = 1;
    Snd_LoadAmbience("talk", false);
    EXPECT_TRUE(sndAmbienceActive);
    // The file exists in the world folder, but during a sequence it is not found there. The failed
    // load also ends the stream that was playing.
    Snd_LoadAmbience("wind", false);
    EXPECT_FALSE(sndAmbienceActive);
    EXPECT_EQ(LogLineCount("**WARNING [Snd_LoadAmbience]: Unable to load stream [value: wind]"), 1);
}

}  // namespace
