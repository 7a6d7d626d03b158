// What a finished level leaves behind when its exit leads on: the demo's
// levels played through the game frame into the intermission and on to the
// next level, read back from the drawing.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "effects/effects.h"
#include "effects/hud.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/first/support/demo_game.h"
#include "tests/first/world/trigger_test_fixture.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/save.h"
#include "world/theme.h"

namespace {

const uint32_t kRainTexture = 7001;
const uint32_t kSnowTexture = 7002;

class FirstLevelChangeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadDemoGame());
        DrawRecorder::Install();
        // The weather pictures, told apart by their texture numbers.
        for (int32_t k : {FX_TEX_RAIN, FX_TEX_SNOW}) {
            ImageRecord& image = fxTextures[k];
            image.texture = k == FX_TEX_RAIN ? kRainTexture : kSnowTexture;
            image.width = image.height = image.fileWidth = image.fileHeight = 256;
            image.loaded = image.hasTexture = 1;
        }
    }

    static int32_t TriggerOf(int32_t type, const char* value = nullptr) {
        for (int32_t i = 0; i < numMapTriggers; i++) {
            if (mapTriggers[i].type == type && (!value || strcmp(mapTriggers[i].value, value) == 0)) {
                return i;
            }
        }
        return -1;
    }

    static void StandIn(int32_t t) {
        FirstTriggerTest::PlacePlayer((float)(mapTriggers[t].xMin + mapTriggers[t].xMax) * 0.5f,
                                      (float)mapTriggers[t].yMin + 16.0f);
    }

    // Game frames of 20 ms, the real clock run as the frame pass runs it,
    // until done() holds; false past two minutes.
    template <typename Done>
    static bool RunUntil(Done done) {
        for (int k = 0; k < 6000; k++) {
            gameClocks[CLOCK_REAL] += 20;
            sysFrameMs = sysFrameMsFull = 20;
            G_RunFrame();
            if (done()) {
                return true;
            }
        }
        return false;
    }

    // The player at the level's exit with the use key, and the frames on
    // until the level's sequence runs.
    static bool LeaveThroughTheExit() {
        int32_t exit = TriggerOf(TRIGGER_EXIT);
        if (exit < 0) {
            return false;
        }
        mapObjectivesLeft = 0;
        players[0].health = 100;
        StandIn(exit);
        G_PlayerUse(-1);
        FirstTriggerTest::Step(20);
        return mapEndRequest == 1 && RunUntil([] { return seqActive != 0 && !gameLevelStartPending; });
    }

    // The boss boxes the HUD draws: those with a value and those still
    // sliding out.
    static int BossBarsShown() {
        int shown = 0;
        for (const HudBossBar& bar : hudBossBars) {
            shown += bar.value > 0 || bar.slideTime > gameClocks[CLOCK_REAL] ? 1 : 0;
        }
        return shown;
    }

    // The textures of the weather strips one drawn frame lays over the view.
    static std::vector<double> WeatherDrawn() {
        DrawRecorder::Clear();
        G_DrawFrame(false);
        std::vector<double> textures;
        for (const DrawCall& call : DrawRecorder::Find("strip")) {
            if (call.args[0] == kRainTexture || call.args[0] == kSnowTexture) {
                textures.push_back(call.args[0]);
            }
        }
        return textures;
    }
};

// The street's rain fades out over three seconds when the player walks
// into the cellar; the exit taken half a minute into the level, those
// seconds are long past. The intermission behind it is dry from its first
// frame, and the snowy yard after it shows snow, not the street's rain.
TEST_F(FirstLevelChangeTest, TheRainOfAFinishedLevelDoesNotFallOnWhatComesNext) {
    ASSERT_TRUE(Map_Load("Level_1-A", false, false, true));
    RunUntil([] { return !gameLevelStartPending; });
    ASSERT_STREQ(G_CurrentTheme().name, "outside");
    gameClocks[CLOCK_WORLD] += 30000;
    StandIn(TriggerOf(TRIGGER_THEME, "cellar"));
    FirstTriggerTest::Step(20);
    ASSERT_STREQ(G_CurrentTheme().name, "cellar");
    EXPECT_THAT(WeatherDrawn(), testing::ElementsAre(kRainTexture)) << "the rain's tail in the level itself";

    ASSERT_TRUE(LeaveThroughTheExit());
    ASSERT_STREQ(G_CurrentTheme().name, "hall");
    EXPECT_THAT(WeatherDrawn(), testing::IsEmpty());
    RunUntil([] { return gameClocks[CLOCK_WORLD] >= 1000; });
    EXPECT_THAT(WeatherDrawn(), testing::IsEmpty());

    ASSERT_TRUE(Map_Load(Cfg_GetString("map_nextmap"), true, false, true));
    // Its title card must not read like a loading message.
    ASSERT_STREQ(Cfg_GetString("map_title"), "Cargo_Yard");
    RunUntil([] { return !gameLevelStartPending; });
    ASSERT_STREQ(G_CurrentTheme().name, "yard");
    EXPECT_THAT(WeatherDrawn(), testing::Each(kSnowTexture));
    EXPECT_THAT(WeatherDrawn(), testing::Not(testing::IsEmpty()));
}

// An exit whose sequence is missing goes on as a sequence of none would:
// the next level, with the one warning about the sequence; and when that
// level is missing too, the title.
TEST_F(FirstLevelChangeTest, AnExitIntoAMissingSequenceGoesOnToTheNextLevel) {
    struct Case {
        const char* next;
        const char* reached;  // a level, or "" for the title
    } cases[] = {{"Level_1-B", "Level_1-B"}, {"NoSuchLevel", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        ASSERT_TRUE(Map_Load("Level_1-A", false, false, true));
        RunUntil([] { return !gameLevelStartPending; });
        Cfg_Set("map_sequence", 0, "NoSuchSequence");
        Cfg_Set("map_nextmap", 0, c.next);
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        mapObjectivesLeft = 0;
        StandIn(TriggerOf(TRIGGER_EXIT));
        G_PlayerUse(-1);
        FirstTriggerTest::Step(20);
        ASSERT_EQ(mapEndRequest, 1);
        if (c.reached[0]) {
            ASSERT_TRUE(RunUntil([&] { return strcmp(mapName, c.reached) == 0 && !gameLevelStartPending; }))
                << ReadLog();
            EXPECT_EQ(seqActive, 0);
        } else {
            ASSERT_TRUE(RunUntil([] { return seqActive != 0 && !gameLevelStartPending; })) << ReadLog();
            EXPECT_THAT(ReadLog(), testing::HasSubstr("\t- Loading sequence start"));
            EXPECT_EQ(LogLineCount("**WARNING [Map_Load]: Invalid level script [value: " +
                                   std::string(Cfg_GetString("user_mapdir")) + "NoSuchLevel.map]"),
                      1);
        }
        EXPECT_EQ(LogLineCount("**WARNING [Seq_Load]: Invalid sequence script "
                               "[value: script/sequences/NoSuchSequence.txt]"),
                  1);
    }
}

// A restart, or a saved game, whose level has gone since is reported once
// and the title follows; the game does not sit in an empty level that
// loads "new" again and again.
TEST_F(FirstLevelChangeTest, ARestartOrASaveOfALevelThatIsGoneShowsTheTitle) {
    const std::string folder = Cfg_GetString("user_mapdir");
    for (bool restart : {true, false}) {
        SCOPED_TRACE(restart ? "restart" : "saved game");
        WriteTextFile(folder + "Gone.map", ReadTextFile(folder + "Level_1-A.map"));
        ASSERT_TRUE(Map_Load("Gone", false, false, true));
        RunUntil([] { return !gameLevelStartPending; });
        std::remove((folder + "Gone.map").c_str());
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        if (restart) {
            GUI_RestartGame();
        } else {
            Save_ParseSave("SAVE label Gone 1 100");
            GUI_StartLoadedGame();
        }
        EXPECT_THAT(ReadLog(), testing::HasSubstr("\t- Loading sequence start"));
        // Ten seconds on, still the one warning.
        RunUntil([] { return gameClocks[CLOCK_REAL] > 10000 && !gameLevelStartPending; });
        EXPECT_EQ(seqActive, 1);
        EXPECT_EQ(LogLineCount("**WARNING [Map_Load]: Invalid level script [value: " + folder + "Gone.map]"), 1)
            << ReadLog();
        // No level is loaded again behind the title.
        std::string log = ReadLog();
        EXPECT_EQ(log.find("\n\t- Loading level "), log.rfind("\n\t- Loading level ")) << log;
    }
}

// The yard's warden, hit, puts up its bar; the player runs past it and out.
// Neither the intermission nor the pump station after it shows that bar.
TEST_F(FirstLevelChangeTest, ABossBarStaysWithItsLevel) {
    ASSERT_TRUE(Map_Load("Level_1-B", false, false, true));
    RunUntil([] { return !gameLevelStartPending; });
    int32_t warden = -1;
    for (int32_t i = 0; i < numEntities; i++) {
        warden = strcmp(G_DefOf(entities[i]).name, "warden") == 0 ? i : warden;
    }
    ASSERT_GE(warden, 0);
    gameClocks[CLOCK_WORLD] += 30000;
    gameClocks[CLOCK_REAL] += 30000;
    G_DamageEntity(warden, ENTITY_PLAYER1, players[0].defIndex, {entities[warden].x, entities[warden].y}, 100, 0);
    ASSERT_GT(entities[warden].health, 0);
    ASSERT_EQ(BossBarsShown(), 1) << "the warden's bar";

    ASSERT_TRUE(LeaveThroughTheExit());
    EXPECT_EQ(BossBarsShown(), 0);
    for (const HudBossBar& bar : hudBossBars) {
        EXPECT_EQ(bar.entityId, -1);
    }

    ASSERT_TRUE(Map_Load(Cfg_GetString("map_nextmap"), true, false, true));
    ASSERT_STREQ(Cfg_GetString("map_title"), "Pump_Station");
    RunUntil([] { return !gameLevelStartPending && gameClocks[CLOCK_REAL] >= 1000; });
    EXPECT_EQ(BossBarsShown(), 0);
}

// The flooded cellar under the street is heard: once the picture has faded
// in, the frame drawn over its pool asks for the water's loop along the
// pool's surface.
TEST_F(FirstLevelChangeTest, TheCellarsPoolIsHeardAlongItsSurface) {
    Snd_Init();
    ASSERT_FALSE(sndDisabled);
    ASSERT_TRUE(Map_Load("Level_1-A", false, false, true));
    ASSERT_TRUE(RunUntil([] { return !gameLevelStartPending && gameFadeLevel >= 1.0f; }));
    int32_t pool = TriggerOf(TRIGGER_WATER);
    ASSERT_GE(pool, 0);
    const Trigger& water = mapTriggers[pool];
    FirstTriggerTest::PlacePlayer(water.centerX, (float)water.yMax + 20.0f);
    sysRealClock += 16;
    G_DrawFrame(false);
    const SoundLoopInstance& loop = sndLoopInstances[pool];
    EXPECT_EQ(loop.requestTime, sysRealClock);
    EXPECT_EQ(loop.sample, SND_WORLD_LOOP_WATER);
    EXPECT_FLOAT_EQ(loop.x, (float)water.xMin);
    EXPECT_FLOAT_EQ(loop.y, (float)water.yMax);
}

}  // namespace
