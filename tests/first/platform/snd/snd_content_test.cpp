// The first game's demo sounds as the build generates them: every sample
// its scripts register loads, samples run at 22050 Hz, and the level song
// runs at 44100 Hz and loops between its START and END tags.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/platform/snd/snd_fixture.h"

namespace {

uint32_t LittleEndian32(const unsigned char* at) {
    return (uint32_t)at[0] | (uint32_t)at[1] << 8 | (uint32_t)at[2] << 16 | (uint32_t)at[3] << 24;
}

// The sample rate a sound file's header gives: a Wave file's format chunk,
// or the identification packet on an Ogg Vorbis file's first page. 0 when
// the file is missing or neither.
uint32_t FileRate(const std::string& path) {
    unsigned char head[64] = {};
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) {
        return 0;
    }
    size_t read = fread(head, 1, sizeof(head), file);
    fclose(file);
    if (read < 44) {
        return 0;
    }
    if (std::string((const char*)head, 4) == "RIFF") {
        return LittleEndian32(head + 24);
    }
    // Page header of 27 bytes, a one-entry segment table, then "\x01vorbis",
    // the version, the channel count and the rate.
    if (std::string((const char*)head, 4) == "OggS" && head[26] == 1 &&
        std::string((const char*)head + 29, 6) == "vorbis") {
        return LittleEndian32(head + 40);
    }
    return 0;
}

bool LogHasWarning() {
    return ReadLog().find("**WARNING") != std::string::npos;
}

std::string SampleFile(const char* name) {
    for (const char* extension : {".ogg", ".wav"}) {
        std::string path = std::string(SYS_DATA_FOLDER "sound/") + name + extension;
        if (FILE* file = fopen(path.c_str(), "rb")) {
            fclose(file);
            return path;
        }
    }
    return "";
}

class FirstSoundContentTest : public SoundTest {};

TEST_F(FirstSoundContentTest, TheDemoSoundsCoverEverySampleAtTheirRates) {
    AssembleRunFolder();
    ASSERT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA));
    Script_LoadGameScripts();
    // The built-ins, the loop samples, the eight voice lines (the hero,
    // the infocomputer, and the answers to a bonus, a refusal and a
    // surprise) and the seven weapon sounds (the pistol's shot and its two
    // reloads, the plasma gun's bolt and its charge, and the bolts of the
    // enemies and of the warden).
    EXPECT_EQ(numSndSamples, SND_NUM_BUILTIN + 17);
    EXPECT_EQ(numSndLoops, 3);
    EXPECT_EQ(numSndVoiceovers, 5);

    Snd_LoadSamples();
    EXPECT_FALSE(LogHasWarning()) << ReadLog();
    for (int32_t i = 0; i < numSndSamples; i++) {
        EXPECT_NE(sndSamples[i], nullptr) << sndSampleNames[i];
        EXPECT_EQ(FileRate(SampleFile(sndSampleNames[i])), 22050u) << sndSampleNames[i];
    }
    EXPECT_EQ(FileRate(SYS_DATA_FOLDER "sound/music/music.ogg"), 44100u);
    EXPECT_EQ(FileRate(SYS_DATA_FOLDER "sound/world/cellar.ogg"), 22050u);

    // The level's song names its loop in milliseconds inside its length.
    Snd_LoadMusic("music", 0);
    ASSERT_TRUE(sndMusicActive);
    EXPECT_EQ(Snd_GetMusicTag("START"), 4800);
    EXPECT_EQ(Snd_GetMusicTag("END"), 24000);
    uint32_t length = 0;
    ASSERT_EQ(OS_SoundGetLength(sndMusicSound, &length), OS_SOUND_OK);
    EXPECT_GT(length, 24000u);
    EXPECT_NEAR(Info(sndMusicChannel).frequency, 44100.0f, 0.5f);
    // The song is heard, and so is the theme's ambience beside it.
    Snd_LoadAmbience("cellar", false);
    EXPECT_TRUE(sndAmbienceActive);
    std::vector<int16_t> out = Listen(500);
    EXPECT_GT(Rms(out, 100, 500), 100.0);
    EXPECT_FALSE(LogHasWarning()) << ReadLog();
}

}  // namespace
