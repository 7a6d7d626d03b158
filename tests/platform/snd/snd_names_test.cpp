// The sound loaders open songs, streams and samples below their own
// folders only, whoever names them (a level, a sequence, a definition):
// subfolders play, a name that climbs out opens nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/platform/snd/snd_fixture.h"

namespace {

class SoundNamesTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // A song beside the music and stream folders, and a sample beside
        // the sound folder: there, but outside where a name may lead.
        WriteOgg(SYS_DATA_FOLDER "sound/escaped.ogg", 22050, 1, SineTone(22050, 1000, 220.0f, 0.3f));
        WriteOgg(SYS_DATA_FOLDER "escaped.ogg", 22050, 1, SineTone(22050, 200, 440.0f, 0.3f));
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
    }
};

TEST_F(SoundNamesTest, ASongOrStreamOutsideItsFolderOpensNothingAndIsReportedOnce) {
    std::string song = sndMusicName;
    for (int k = 0; k < 3; k++) {
        Snd_LoadMusic("../escaped", 0);
        Snd_LoadAmbience("../../sound/escaped", false);
    }
    EXPECT_FALSE(sndMusicActive);
    EXPECT_EQ(sndMusicName, song);
    EXPECT_FALSE(sndAmbienceActive);
    EXPECT_STREQ(sndAmbienceName, "");
    EXPECT_EQ(Snd_OpenStream("../escaped", "music"), nullptr);
    EXPECT_EQ(LogLineCount("**WARNING [Snd_LoadMusic]: Name outside its folder [value: ../escaped]"), 1) << ReadLog();
    EXPECT_EQ(LogLineCount("**WARNING [Snd_LoadAmbience]: Name outside its folder [value: ../../sound/escaped]"), 1);
    EXPECT_EQ(ReadLog().find("Streaming"), std::string::npos) << ReadLog();

    // Below the folder, subfolders included, a song plays.
    WriteOgg(SYS_DATA_FOLDER "sound/music/boss/theme.ogg", 22050, 1, SineTone(22050, 1000, 220.0f, 0.3f));
    Snd_LoadMusic("boss/theme", 0);
    EXPECT_TRUE(sndMusicActive);
    EXPECT_STREQ(sndMusicName, "boss/theme");
}

TEST_F(SoundNamesTest, ASampleOutsideTheSoundFolderLoadsNothing) {
    OSSound* sound = nullptr;
    Snd_LoadSoundFile(&sound, "../escaped", 0, "Snd_LoadSampleDynamic");
    EXPECT_EQ(sound, nullptr);
    EXPECT_EQ(LogLineCount("**WARNING [Snd_LoadSampleDynamic]: Name outside its folder [value: ../escaped]"), 1)
        << ReadLog();
    // A sample in a subfolder loads.
    WriteSample("world/loop_rain", "ogg");
    Snd_LoadSoundFile(&sound, "world/loop_rain", 1, "Snd_LoadSampleDynamic");
    ASSERT_NE(sound, nullptr);
    OS_SoundRelease(sound);
}

}  // namespace
