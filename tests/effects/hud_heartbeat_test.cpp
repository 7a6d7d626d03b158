// The heartbeat of a badly hurt player and the health it gives back, heard
// through the null sound output.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/effects/hud_test_support.h"
#include "tests/platform/snd/snd_fixture.h"

namespace {

class HudHeartbeatTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Cfg_RegisterVariables();
        Snd_Init();
        ASSERT_FALSE(sndDisabled);
        WriteWave(std::string(SYS_DATA_FOLDER) + "sound/" + sndBuiltinNames[SND_GUI_HEARTBEAT] + ".wav", 22050, 1,
                  SineTone(22050, 100, 60.0f, 0.5f));
        Snd_LoadSample(sndBuiltinNames[SND_GUI_HEARTBEAT], SND_GUI_HEARTBEAT, 0);
        ASSERT_NE(sndSamples[SND_GUI_HEARTBEAT], nullptr);
    }

    // Draws the health box every 10 ms for the length of time; every beat
    // heard, as (milliseconds from the start, volume).
    std::vector<std::pair<uint32_t, float>> Listen(uint32_t start, uint32_t length) {
        std::vector<std::pair<uint32_t, float>> beats;
        for (uint32_t t = 0; t < length; t += 10) {
            SetNow(start + t);
            G_DrawHealthBox(0, 30, 536, 1.0f);
            for (const SoundChannel& channel : sndChannels) {
                if (channel.sample == SND_GUI_HEARTBEAT && channel.startTime == start + t && channel.channel != 0) {
                    beats.push_back({t, channel.volume});
                }
            }
        }
        return beats;
    }
};

TEST_F(HudHeartbeatTest, TheBeatQuickensAndLoudensAsHealthFallsAndHealsBelow25) {
    struct Case {
        int32_t health;
        uint32_t interval;
        float volume;       // of the first beat
        float secondVolume;
        int32_t after;      // health after three beats
    } cases[] = {
        // Each beat heals a point, so each sounds a little softer.
        {10, 400, 0.75f, 29.0f / 40.0f, 13},
        {30, 500, 0.25f, 0.25f, 30},
    };
    uint32_t start = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        players[0].health = c.health;
        std::vector<std::pair<uint32_t, float>> beats = Listen(start, 3 * c.interval - 10);
        ASSERT_EQ(beats.size(), 3u);
        for (uint32_t k = 0; k < 3; k++) {
            EXPECT_EQ(beats[k].first, k * c.interval);
        }
        EXPECT_FLOAT_EQ(beats[0].second, c.volume);
        EXPECT_FLOAT_EQ(beats[1].second, c.secondVolume);
        EXPECT_EQ(players[0].health, c.after);
        start += 10000;
    }
}

TEST_F(HudHeartbeatTest, HealthComesBackTo25Or20OnTheHarderSkills) {
    for (int32_t skill : {0, 1, 2, 3}) {
        SCOPED_TRACE(skill);
        gameSkill = skill;
        players[0].health = 10;
        playerStates[0].hudTimer = 0;
        Listen(30000 + (uint32_t)skill * 20000, 10000);
        EXPECT_EQ(players[0].health, skill > 1 ? 20 : 25);
    }
}

TEST_F(HudHeartbeatTest, AFreshHitOrTheRegenerationHoldStopsTheHealing) {
    players[0].health = 10;
    playerStates[0].healthTick = 20000 + 2000;  // set by the hit below 25
    Listen(20000, 1200);
    EXPECT_EQ(players[0].health, 10);
    playerStatBlinks[0][0][1] = 40000 + 150;  // the hit's dip
    Listen(40000, 100);
    EXPECT_EQ(players[0].health, 10);
    // Healthy players hear nothing.
    players[0].health = 60;
    EXPECT_TRUE(Listen(50000, 2000).empty());
}

}  // namespace
