// What triggers say: a dialogue shows its level message with its speaker
// and speaks its voiceover; a lock used without a key says so in the
// player's own voice.
#include <gtest/gtest.h>

#include <string>

#include "effects/hud.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/platform/snd/snd_fixture.h"
#include "tests/world/trigger_test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

// Puts a flat floor, three short voice recordings and one two-line level message on top of the
// base fixture's sound set-up. Speaking and VoiceLine then compare what a channel is playing with
// what the script names, both as sample indexes.
class TriggerMessageTest : public TriggerWorldTest {
protected:
    void SetUp() override {
        TriggerWorldTest::SetUp();
        AddTestLinedef(-400, 0, 1600, 0, 0, 0);
        // The two players' voices and the radio line get different recordings, so a wrong speaker
        // shows up as a wrong sample index. The radio voiceover alone has an ICON, the entity the
        // dialogue test expects as the box's speaker.
        WriteTextFile("voices.txt",
                      "//PLIXO_START\nENTITY operator\nTHINK NONE 0 NONE 0\nEND\n"
                      "VOICEOVER ! 0\nVOICE p1\nEND\nVOICEOVER !_P2 0\nVOICE p2\nEND\n"
                      "VOICEOVER radio 0\nVOICE radio\nICON operator\nEND\nPLIXO_END\n");
        // The recordings are new to this test, so their files are written here before
        // Snd_LoadSample reads them below.
        for (const char* line : {"p1", "p2", "radio"}) {
            std::string name = std::string("voiceover/") + line;
            WriteWave(std::string(SYS_DATA_FOLDER) + "sound/" + name + ".wav", 22050, 1,
                      SineTone(22050, 300, 300.0f, 0.5f));
        }
        ASSERT_TRUE(Script_Load("voices.txt", SCRIPT_PLAIN));
        for (const char* line : {"p1", "p2", "radio"}) {
            std::string name = std::string("voiceover/") + line;
            Snd_LoadSample(name.c_str(), Snd_GetSample(name.c_str(), 0, 0), 0);
        }
        // The indexes are looked up after Script_Load, which brings in the voiceovers they name.
        gameVoice1 = Snd_VoiceIndex("!");
        gameVoice2 = Snd_VoiceIndex("!_P2");
        numMapMessages = 1;
        mapMessages[0].count = 2;
        Str_Copy(mapMessages[0].lines[0], "Radio here.", MAP_TEXT_LENGTH);
        Str_Copy(mapMessages[0].lines[1], "Over.", MAP_TEXT_LENGTH);
        G_ResetHudTimers();
    }

    // The voice line playing, -1 none.
    static int32_t Speaking() {
        // Returns the sample of the first channel that is both marked as voice and still playing,
        // so other sounds do not count. The flag starts false, so a query that leaves it unset
        // reads as silence.
        for (const SoundChannel& channel : sndChannels) {
            bool playing = false;
            OS_ChannelIsPlaying(channel.channel, &playing);
            if (channel.voice && playing) {
                return channel.sample;
            }
        }
        return -1;
    }

    static int32_t VoiceLine(const char* voiceover) {
        return sndVoiceovers[Snd_VoiceIndex(voiceover)].samples[0];
    }
};

// Both cases use the same message and voiceover and differ in extra: 0 fills box 0 and speaks, 2
// fills box 1 and stays silent. Stopping all sound first matters for the second case, which would
// otherwise find the first one's line still playing.
TEST_F(TriggerMessageTest, ADialogueShowsItsMessageWithItsSpeakerAndSpeaksOverThePlayer) {
    struct Case {
        int32_t extra;
        int32_t slot;
        bool speaks;
    } cases[] = {
        {0, 0, true},   // over player 1
        {2, 1, false},  // a box at the dialogue's place, silent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        Snd_StopAll(false);
        G_ResetHudTimers();
        int32_t dialogue = AddTestTrigger(TRIGGER_DIALOGUE, 100, 0, 164, 64, 0, c.extra, "radio");
        Build();
        G_ActivateTrigger(dialogue, -1, LNK_TRIGGER);
        const MessageBox& box = hudMessageBoxes[c.slot];
        // A box is showing while its end time lies ahead of the real clock. After the reset, the
        // unused box must still end exactly now.
        ASSERT_GT(box.endTime, gameClocks[CLOCK_REAL]);
        EXPECT_EQ(hudMessageBoxes[1 - c.slot].endTime, gameClocks[CLOCK_REAL]);
        EXPECT_EQ(box.lineCount, 2);
        EXPECT_STREQ(box.lines[0], "Radio here.");
        EXPECT_EQ(box.speaker, G_EntityIndex("operator"));
        if (c.slot == 1) {
            // The box is centred over the trigger and sits at its top: (100 + 164) / 2 = 132, and
            // yMax is 64.
            EXPECT_EQ(box.x, 132);
            EXPECT_EQ(box.y, 64);
        }
        EXPECT_EQ(Speaking(), c.speaks ? VoiceLine("radio") : -1);
    }
}

TEST_F(TriggerMessageTest, ALockUsedWithoutAKeySaysSoInThePlayersVoice) {
    struct Case {
        int32_t players;
        int32_t user;
        const char* text;
        const char* voice;
    } cases[] = {{1, 0, "I need a key!", "!"}, {2, 1, "We need a key!", "!_P2"}};
    // The lock needs something to open. Links count from 1, hence target + 1.
    int32_t target = AddTestTrigger(TRIGGER_AMBIENT, 600, 0, 664, 64, 0, 0);
    int32_t lock = AddTestTrigger(TRIGGER_LOCK, 100, 0, 164, 64, target + 1, 0);
    mapTriggers[lock].linkClass = LNK_TRIGGER;
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Snd_StopAll(false);
        G_ResetHudTimers();
        numPlayers = c.players;
        players[1].health = 100;
        mapTriggers[lock].state = TRIGGER_STATE_ON;
        players[0].keys = 0;
        // The prompt is set by hand, so the use reaches the lock without walking the player up to
        // it.
        playerStates[c.user].promptTrigger = lock;
        playerStates[c.user].touchedPickup = -1;
        G_PlayerUse(c.user, -1);
        // The HUD keeps its text as glyphs, so the expected text goes through the same in-place
        // conversion, on a copy because the literal cannot be written to.
        char expected[HUD_MESSAGE_LENGTH];
        Str_Copy(expected, c.text, sizeof(expected));
        GL_TextToGlyphs(expected);
        EXPECT_STREQ(hudMessageBoxes[0].lines[0], expected);
        EXPECT_EQ(hudMessageBoxes[0].player, c.user);
        EXPECT_EQ(Speaking(), VoiceLine(c.voice));
        // A refused use leaves the lock on, so it can be tried again with a key.
        EXPECT_EQ(mapTriggers[lock].state, TRIGGER_STATE_ON);
    }
}

}  // namespace
