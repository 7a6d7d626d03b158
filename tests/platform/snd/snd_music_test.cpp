// Music and ambience: loop points from tags, song switches and their fades,
// "resume", the sting, the ambience fade and the sequence clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "editor/editor.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/platform/snd/snd_fixture.h"
#include "world/theme.h"

namespace {

// Matches whole lines, including the leading tabs of the streaming messages.
int CountLines(const std::string& text) {
    std::vector<std::string> lines = ReadLogLines();
    return (int)std::count(lines.begin(), lines.end(), text);
}

// Fades and switches here run on gameClocks[CLOCK_REAL], which starts at 50000 and moves only when
// a test sets it. Listen moves the streams on but not this clock. Songs are written at 44100 Hz
// and ambience streams at 22050 Hz, which are the rates the frequency checks start from.
class SndMusicTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        gameClocks[CLOCK_REAL] = 50000;
    }

    static void WriteSong(const std::string& name, uint32_t milliseconds = 3000) {
        WriteOgg(SYS_DATA_FOLDER "sound/music/" + name + ".ogg", 44100, 1,
                 SineTone(44100, milliseconds, 220.0f, 0.3f));
    }

    static void WriteStream(const std::string& name) {
        WriteOgg(SYS_DATA_FOLDER "sound/stream/" + name + ".ogg", 22050, 1, SineTone(22050, 2000, 110.0f, 0.3f));
    }
};

TEST_F(SndMusicTest, ATaggedSongLoopsBetweenItsPointsAndAnUntaggedOneWhole) {
    // One second of silence, one of a tone, one of silence.
    Pcm silence = ConstantPcm(44100, 0);
    Pcm song = Concat(Concat(silence, SineTone(44100, 1000, 330.0f, 0.5f)), silence);
    // The tags are in milliseconds and enclose just the tone, so any silence heard after the first
    // second means the loop points were missed.
    WriteOgg(SYS_DATA_FOLDER "sound/music/looped.ogg", 44100, 1, song, {{"START", "1000"}, {"END", "2000"}});
    WriteOgg(SYS_DATA_FOLDER "sound/music/whole.ogg", 44100, 1, song);

    Snd_LoadMusic("looped", 0);
    ASSERT_TRUE(sndMusicActive);
    EXPECT_EQ(Snd_GetMusicTag("START"), 1000);
    EXPECT_EQ(Snd_GetMusicTag("MISSING"), 0);
    // Output and song agree up to 2000 ms, then the song jumps back to 1000: output 2200 is song
    // 1200, and so is output 3200. The measured windows keep clear of the jumps.
    std::vector<int16_t> out = Listen(3600);
    EXPECT_LT(Rms(out, 200, 800), 300.0);
    EXPECT_GT(Rms(out, 1200, 1800), 3000.0);
    EXPECT_GT(Rms(out, 2200, 2800), 3000.0);  // back at the loop start, not on to the silence
    EXPECT_GT(Rms(out, 3200, 3500), 3000.0);

    // Loop tags behind many other comments, in any case, still count.
    std::vector<std::pair<std::string, std::string>> comments;
    // Together with the two loop tags this makes 40 comments, with the tags last.
    for (int i = 0; i < 38; i++) {
        comments.push_back({"COMMENT" + std::to_string(i), "text"});
    }
    comments.push_back({"Start", "1000"});
    comments.push_back({"end", "2000"});
    WriteOgg(SYS_DATA_FOLDER "sound/music/chatty.ogg", 44100, 1, song, comments);
    Snd_LoadMusic("chatty", 0);
    ASSERT_TRUE(sndMusicActive);
    EXPECT_EQ(Snd_GetMusicTag("START"), 1000);
    EXPECT_EQ(Snd_GetMusicTag("END"), 2000);
    out = Listen(2800);
    EXPECT_GT(Rms(out, 2200, 2700), 3000.0);

    Snd_LoadMusic("whole", 0);
    ASSERT_STREQ(sndMusicName, "whole");
    // With no tags the song runs its full 3000 ms: silence from 2000, the opening silence again
    // from 3000, and the tone back at 4000.
    out = Listen(4600);
    EXPECT_GT(Rms(out, 1200, 1800), 3000.0);
    EXPECT_LT(Rms(out, 2200, 2800), 300.0);
    EXPECT_LT(Rms(out, 3200, 3800), 300.0);  // from the start again
    EXPECT_GT(Rms(out, 4200, 4500), 3000.0);

    // snd_noloop keeps the default points even for a tagged song.
    sndNoLoop = 1;
    Snd_LoadMusic("looped", 0);
    out = Listen(2800);
    // With the tags in force this stretch would be the tone again; here the song has run on into
    // its closing silence.
    EXPECT_LT(Rms(out, 2200, 2700), 300.0);
}

TEST_F(SndMusicTest, AModeOneSwitchSlowsTheSongToAStop) {
    WriteSong("first");
    WriteSong("second");
    Snd_LoadMusic("first", 0);
    OSChannel first = sndMusicChannel;
    EXPECT_EQ(Info(first).group, sndGroups[SND_GROUP_MUSIC]);
    EXPECT_EQ(Info(first).priority, 0);
    // Mode 1 only queues the song, to start 2000 ms on at 52000; until then "first" stays the
    // current one.
    Snd_LoadMusic("second", 1);
    EXPECT_STREQ(sndMusicName, "first");
    EXPECT_EQ(sndMusicQueueTime, 52000u);

    const struct {
        uint32_t now;
        float hz;
        float volume;
    } ramp[] = {{50000, 44100.0f, 1.0f}, {51000, 22050.0f, 1.0f}, {51875, 2756.25f, 0.5f}, {51999, 22.05f, 0.004f}};
    for (const auto& r : ramp) {
        gameClocks[CLOCK_REAL] = r.now;
        Snd_Update();
        EXPECT_NEAR(Info(first).frequency, r.hz, 0.01f) << r.now;
        EXPECT_NEAR(Info(first).volume, r.volume, 1e-5f) << r.now;
    }
    // Exactly at the queue time the new song takes over, at full rate and volume, with nothing
    // left of the slow-down.
    gameClocks[CLOCK_REAL] = 52000;
    Snd_Update();
    EXPECT_STREQ(sndMusicName, "second");
    EXPECT_FALSE(Plays(first));
    EXPECT_FLOAT_EQ(Info(sndMusicChannel).frequency, 44100.0f);
    EXPECT_FLOAT_EQ(Info(sndMusicChannel).volume, 1.0f);
    EXPECT_EQ(sndMusicQueueMode, 0);
}

TEST_F(SndMusicTest, AModeTwoSwitchFadesOverASecondOrFasterAtALevelEnd) {
    WriteSong("first");
    WriteSong("second");
    WriteSong("third");
    Snd_LoadMusic("first", 0);
    // Mode 2 takes 1000 ms and fades the volume alone: halfway, at 50500, it is 0.5 while the rate
    // stays at 44100.
    Snd_LoadMusic("second", 2);
    EXPECT_EQ(sndMusicQueueTime, 51000u);
    gameClocks[CLOCK_REAL] = 50500;
    Snd_Update();
    EXPECT_FLOAT_EQ(Info(sndMusicChannel).volume, 0.5f);
    EXPECT_FLOAT_EQ(Info(sndMusicChannel).frequency, 44100.0f);

    // With the level end 1000 ms away the fade is cut to 450 ms, counted from now: 50500 + 450 =
    // 50950.
    gameLevelEndTime = gameClocks[CLOCK_REAL] + 1000;
    Snd_LoadMusic("third", 2);  // replaces the pending switch
    EXPECT_EQ(sndFadeLength, 450);
    EXPECT_EQ(sndMusicQueueTime, 50950u);
    EXPECT_STREQ(sndMusicQueueName, "third");
    // Asking for the song that plays cancels a pending switch.
    Snd_LoadMusic("first", 2);
    EXPECT_EQ(sndMusicQueueMode, 0);
    // Past both queue times, so a switch that was still pending would have happened by this
    // update.
    gameClocks[CLOCK_REAL] = 51000;
    Snd_Update();
    EXPECT_STREQ(sndMusicName, "first");
    EXPECT_FLOAT_EQ(Info(sndMusicChannel).volume, 1.0f);
}

TEST_F(SndMusicTest, ResumeReturnsToTheLevelSongWithoutTouchingTheCallersText) {
    WriteSong("first");
    WriteSong("second");
    Cfg_Set("snd_song", 0, "first");
    Snd_LoadMusic("first", 0);
    OSChannel first = sndMusicChannel;
    // A writable array, so that a load which put the song's name over its argument would show up
    // in the check further down.
    char value[] = "resume";
    Snd_LoadMusic(value, 0);
    EXPECT_EQ(sndMusicChannel, first);  // the level song already plays

    Snd_LoadMusic("second", 0);
    Snd_LoadMusic(value, 0);
    EXPECT_STREQ(sndMusicName, "first");
    EXPECT_STREQ(value, "resume");

    // The variable now holds the word itself and no longer names a song. The load must end with
    // "first" in both the variable and the player.
    Cfg_Set("snd_song", 0, "resume");
    Snd_LoadMusic("resume", 0);
    EXPECT_STREQ(Cfg_GetString("snd_song"), "first");
    EXPECT_STREQ(sndMusicName, "first");
}

TEST_F(SndMusicTest, MissingSongsWarnOnceAndOffStopsTheMusic) {
    WriteSong("first");
    // Written to data/sound/music and not below SYS_DATA_FOLDER, so loading it shows that this
    // folder is searched as well.
    WriteOgg("data/sound/music/fallback.ogg", 44100, 1, SineTone(44100, 500, 220.0f, 0.3f));
    Snd_LoadMusic("nowhere", 0);
    Snd_LoadMusic("nowhere", 0);
    EXPECT_FALSE(sndMusicActive);
    // Both calls log their attempt, but the streaming line and the warning appear once, so asking
    // again for a missing song does not repeat them.
    EXPECT_EQ(CountLines("**WARNING [Snd_LoadMusic]: Unable to load song [value: nowhere]"), 1);
    EXPECT_EQ(CountLines("\t\t- Attempting to stream nowhere"), 2);
    EXPECT_EQ(CountLines("\t\t- Streaming soundtrack nowhere"), 1);

    Snd_LoadMusic("fallback", 0);
    EXPECT_TRUE(sndMusicActive);
    Snd_LoadMusic("off", 1);  // mode 1 while playing: a switch to silence
    // The full length of a mode 1 switch, so a single update completes it and leaves silence.
    gameClocks[CLOCK_REAL] += 2000;
    Snd_Update();
    EXPECT_FALSE(sndMusicActive);
    EXPECT_EQ(OS_SoundChannelsPlaying(), 0);
}

TEST_F(SndMusicTest, TheStingSilencesAndPausesTheMusicUntilItsLastSecond) {
    WriteSong("first");
    WriteOgg(SYS_DATA_FOLDER "sound/music/Reinforcements.ogg", 44100, 1, SineTone(44100, 3000, 440.0f, 0.3f));
    // The sting's file must exist before this call, which is where its length of 3000 ms is found;
    // the end time is then 50000 + 3000.
    Snd_LoadSamples();
    ASSERT_EQ(sndStingLength, 3000u);
    Snd_LoadMusic("first", 0);
    Snd_PlayReinforcements();
    EXPECT_EQ(sndStingEnd, 53000u);
    ASSERT_TRUE(Plays(sndStingChannel));
    EXPECT_EQ(Info(sndStingChannel).priority, 3);
    EXPECT_EQ(Info(sndStingChannel).group, sndGroups[SND_GROUP_MUSIC]);

    // The volume returns over the last second: at 52500 it is 500 / 1000 = 0.5. The pause ends
    // earlier, between 51899 and 51950, so the song is already running, still silent, when the
    // volume starts to rise.
    const struct {
        uint32_t now;
        bool paused;
        float volume;
    } steps[] = {{50000, true, 0.0f}, {51899, true, 0.0f}, {51950, false, 0.0f}, {52500, false, 0.5f},
                 {53000, false, 1.0f}};
    for (const auto& s : steps) {
        gameClocks[CLOCK_REAL] = s.now;
        Snd_Update();
        EXPECT_EQ(Info(sndMusicChannel).paused, s.paused) << s.now;
        EXPECT_FLOAT_EQ(Info(sndMusicChannel).volume, s.volume) << s.now;
    }
    Snd_StopReinforcements();
    EXPECT_EQ(sndStingEnd, 0u);
}

TEST_F(SndMusicTest, SwitchingTheAmbienceOffFadesItOverTwoSeconds) {
    WriteStream("wind");
    WriteStream("rain");
    Snd_LoadAmbience("wind", false);
    ASSERT_TRUE(sndAmbienceActive);
    EXPECT_EQ(CountLines("\t\t- Streaming background audio wind"), 1);
    OSChannel wind = sndAmbienceChannel;
    EXPECT_EQ(Info(wind).group, sndGroups[SND_GROUP_WORLD]);
    EXPECT_FLOAT_EQ(Info(wind).frequency, 22050.0f);

    // The fade starts at 50000 and lasts 2000 ms, so 51000 is halfway; the stream is closed only
    // by the update at 52000.
    Snd_LoadAmbience("off", true);
    EXPECT_TRUE(sndAmbienceFading);
    gameClocks[CLOCK_REAL] = 51000;
    Snd_Update();
    EXPECT_FLOAT_EQ(Info(wind).volume, 0.5f);
    gameClocks[CLOCK_REAL] = 52000;
    Snd_Update();
    EXPECT_FALSE(sndAmbienceActive);
    EXPECT_FALSE(Plays(wind));

    // A new name during a fade replaces the old stream at once.
    Snd_LoadAmbience("wind", false);
    wind = sndAmbienceChannel;
    Snd_LoadAmbience("off", true);
    // The clock has not moved since the fade began, so the old stream is stopped by this load and
    // not by the fade running out.
    Snd_LoadAmbience("rain", false);
    EXPECT_FALSE(Plays(wind));
    EXPECT_TRUE(Plays(sndAmbienceChannel));
    EXPECT_FALSE(sndAmbienceFading);

    // Indoors it is silent; slow motion slows it.
    themeOutdoor = 0.0f;
    gameTimeScale = 2.0f;
    Snd_Update();
    EXPECT_EQ(Info(sndAmbienceChannel).volume, 0.0f);
    EXPECT_FLOAT_EQ(Info(sndAmbienceChannel).frequency, 11025.0f);

    Snd_LoadAmbience("nowhere", false);
    EXPECT_EQ(CountLines("**WARNING [Snd_LoadAmbience]: Unable to load stream [value: nowhere]"), 1);
    // The failed load has also ended the rain stream that was playing.
    EXPECT_FALSE(sndAmbienceActive);
}

TEST_F(SndMusicTest, SequencesTakeTheirFrameTimeFromTheStream) {
    WriteStream("wind");
    Snd_LoadAmbience("wind", false);
    Listen(500);
    // A marker value: outside a sequence the step must leave the frame time alone.
    sysFrameMs = 999;
    Snd_MusicTimeStep();
    EXPECT_EQ(sysFrameMs, 999u);  // not in a sequence
    seqActive = 1;
    // Takes the stream's present position as the starting point, so the next step counts only what
    // is played from here. The tolerance of 30 ms is a little more than one 1024-frame block,
    // about 23 ms.
    Snd_MusicTimeReset();
    uint32_t start = sndLastStreamPosition;
    EXPECT_NEAR(start, 500u, 30u);
    Listen(200);
    Snd_MusicTimeStep();
    EXPECT_NEAR(sysFrameMs, 200u, 30u);
    // The stored position moves on by exactly the frame time handed out, so no time is lost or
    // counted twice between steps.
    EXPECT_EQ(sndLastStreamPosition, start + sysFrameMs);
}

TEST_F(SndMusicTest, TheMusicPlaysOnUnderTheEditor) {
    // Longer than the 4500 ms listened to, so the song does not reach its end and start over
    // before the position is checked.
    WriteSong("first", 6000);
    Snd_LoadMusic("first", 0);
    editActive = 1;
    gameTimeScale = 2.0f;  // the editor touches no channel settings
    std::vector<int16_t> out = Listen(4500);
    EXPECT_GT(Rms(out, 4000, 4500), 1000.0);
    // Updates ran with the time scale at 2, yet the factor is still 1, and the position below has
    // kept pace with the output.
    EXPECT_FLOAT_EQ(sndPitchFactor, 1.0f);
    uint32_t position = 0;
    OS_ChannelGetPosition(sndMusicChannel, &position);
    EXPECT_NEAR(position, 4500u, 30u);
}

}  // namespace
