// The first game as strangers play it on Normal: a new game from the first
// level, each next level entered as the intermission's CONTINUE enters it,
// with all the player carries. Each stranger sees only what the drawn
// frame shows, looks at it a few times a second at most, acts 0.3 to 0.5
// seconds after each look, aims where an enemy showed 1 to 1.5 seconds
// before with a spread, walks by presses it has learnt the length of,
// clicks at its own pace and goes on to each step of the way at once or
// after a look about; each must reach every exit with a spare life, lose
// no more than one life in the game, and a death must give it a new try,
// not a second death straight after. Each stranger is a test of its own
// (it draws the frames it looks at, in a window of its own).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/entity.h"
#include "tests/first/support/first_gl_game.h"
#include "tests/first/support/stranger.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"

namespace {

// Skill value of the menu's Normal.
const int32_t kNormal = 1;
// Patience with one level, in game time: the slowest strangers, standing a
// while before each step, take over six minutes on the Entrance Hall.
const uint32_t kLevelPatienceMs = 10 * 60 * 1000;
// After a death the player has at least this long before the next one.
const uint32_t kNewTryMs = 10000;
// Lives a stranger may lose in the whole game: the spare lives are there
// to learn with, and a level fought as it goes takes at most one.
const int32_t kLivesLost = 1;

struct Level {
    const char* name;
    std::vector<StrangerStep> route;
    // The way of one who walks straight on along the floor where the route
    // goes up and over; empty where there is none.
    std::vector<StrangerStep> straightOn;
};

// Where a stranger goes in each level, as its messages, signs and use
// prompts lead: the information terminals it passes, what lies on the way
// (the yard's catwalk), the switches, terminals, lifts and teleports, and
// the exit, used until it opens.
std::vector<Level> Levels() {
    return {
        // The information terminals before the hall's door and in the
        // hall; the switch opens the hall's door; the switch by the shaft
        // calls the lift up; on the lift, use takes it down to the cellar;
        // the teleport at the cellar's end leads up past the wall by the
        // shaft, to the exit.
        {"Level_1-A",
         {StrangerWalk(450.0f), StrangerUse(440.0f, 504.0f), StrangerUse(560.0f, 624.0f), StrangerWait(1000),
          StrangerUse(960.0f, 1024.0f), StrangerUse(1236.0f, 1300.0f), StrangerWait(2500),
          StrangerUseUntil(1330.0f, 1398.0f, -200.0f, false), StrangerWalk(2432.0f),
          StrangerUseUntil(2400.0f, 2464.0f, 50.0f, true), StrangerUseExit(1900.0f, 2028.0f)},
         {}},
        // The information terminal at the start; the switch opens the
        // door; up on the catwalk with its speed-up; the terminal drops the
        // force wall before the warden and the gate.
        {"Level_1-B",
         {StrangerUse(-180.0f, -116.0f), StrangerUse(516.0f, 580.0f), StrangerWalk(820.0f),
          StrangerJump(870.0f, 1180.0f), StrangerWalk(1250.0f), StrangerUse(1640.0f, 1704.0f),
          StrangerUseExit(2420.0f, 2548.0f)},
         // Through the door and on along the yard's floor.
         {StrangerUse(-180.0f, -116.0f), StrangerUse(516.0f, 580.0f), StrangerWalk(1250.0f),
          StrangerUse(1640.0f, 1704.0f), StrangerUseExit(2420.0f, 2548.0f)}},
        // The information terminal at the start, the keycard, the card
        // reader's door, the blasting lever and the cracked wall; into the
        // pump hall, whose second terminal tells how the lockdown ends; the
        // exit, which opens when the lockdown is over.
        {"Level_1-C",
         {StrangerUse(-120.0f, -56.0f), StrangerWalk(420.0f), StrangerUse(536.0f, 600.0f), StrangerWait(1000),
          StrangerUse(1136.0f, 1200.0f), StrangerWait(3000), StrangerUse(2700.0f, 2764.0f),
          StrangerUseExit(3280.0f, 3400.0f)},
         {}},
    };
}

// Strangers from brisk to slow: more looks a second or fewer, a narrower
// spread or a wider one, quicker clicks or slower ones and no look about
// before a step or a long one. The brisk ones walk through each door at
// once after its switch, a place however far in one press; the briskest
// hold the fire button down while an enemy shows, as many players do, walk
// on along the floor where the way goes up and over, and stand to fight
// what shows close ahead. Still they play as people: a few looks a second,
// each acted on 0.3 to 0.5 s later, and late, spread aim. The slowest look at the screen
// once a second and click once in two, as a player driving the game from
// screenshots does. A new player may stand a while before each step,
// reading what the screen says and finding the way: the slowest here
// reach the Cargo Yard's first door about a minute in, as such a player
// did, the brisk ones in about ten seconds. Those with 40 ms frames play
// on a busy machine, at 25 frames a second. Most walk on as new players
// do; some stand and fight what shows on either side.
const StrangerLimits kStrangers[] = {
    // seed, look, spread, click, ponder, frame, react, walks on
    {1, 250, 32.0f, 800, 12000, 16, 500, false},  {2, 333, 48.0f, 1000, 24000, 16, 500, true},
    {3, 500, 64.0f, 1200, 30000, 16, 500, true},  {4, 333, 80.0f, 1400, 36000, 16, 500, true},
    {5, 500, 96.0f, 1600, 36000, 40, 500, true},  {6, 250, 48.0f, 1200, 6000, 40, 500, false},
    {7, 500, 64.0f, 1800, 24000, 16, 500, true},  {8, 1000, 96.0f, 2000, 12000, 40, 500, true},
    // seed, look, spread, click, ponder, frame, react, walks on, brisk, holds fire, stands to fight
    {9, 200, 32.0f, 300, 0, 16, 300, true, true, true, true},
    {10, 250, 48.0f, 400, 0, 16, 400, true, true, true, true},
    {11, 333, 64.0f, 500, 0, 40, 500, true, true, true, true},
    {12, 250, 48.0f, 400, 0, 16, 400, false, true, true, true},
    {13, 250, 48.0f, 500, 3000, 40, 400, true, true}, {14, 333, 64.0f, 800, 6000, 16, 500, true, false},
};

// Deaths and where and when each came, lives and health at the end, the
// game time the level took and the looks that drew a frame.
std::string Summary(const StrangerResult& r) {
    std::string deaths;
    for (size_t d = 0; d < r.deathMs.size() && d < r.deathX.size(); d++) {
        char one[48];
        snprintf(one, sizeof(one), "%sx %.0f at %.1f s", d == 0 ? " (" : ", ", (double)r.deathX[d],
                 (double)r.deathMs[d] / 1000.0);
        deaths += one;
    }
    if (!deaths.empty()) {
        deaths += ")";
    }
    char line[128];
    snprintf(line, sizeof(line), ", %d lives, health %d, %.0f s, %d frames looked at", (int)r.livesLeft,
             (int)r.health, (double)r.gameMs / 1000.0, (int)r.framesLooked);
    return std::to_string(r.deaths) + " deaths" + deaths + line;
}

class FirstStrangerGl : public GlTest, public ::testing::WithParamInterface<StrangerLimits> {
protected:
    void SetUp() override {
        GlTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartDemoGraphics());
        ASSERT_TRUE(StartFirstDemoGame(kNormal));
    }
};

TEST_P(FirstStrangerGl, FinishesTheGameWithASpareLifeAtEachExit) {
    const StrangerLimits& limits = GetParam();
    std::vector<Level> levels = Levels();
    Stranger_NewGame(levels[0].name);
    int32_t deaths = 0;
    for (size_t k = 0; k < levels.size(); k++) {
        ASSERT_STREQ(mapName, levels[k].name);
        bool straightOn = limits.standsToFight && !levels[k].straightOn.empty();
        StrangerResult r =
            Stranger_Play(straightOn ? levels[k].straightOn : levels[k].route, limits, kLevelPatienceMs);
        SCOPED_TRACE(std::string(levels[k].name) + ":\n" + r.trace);
        RecordProperty(levels[k].name, Summary(r));
        ASSERT_TRUE(r.reachedExit) << (r.gameOver ? "game over" : "the patience ran out") << " at step " << r.step;
        EXPECT_GE(r.livesLeft, 1) << "no spare life left at the exit";
        deaths += r.deaths;
        EXPECT_LE(deaths, kLivesLost) << "lives lost so far in the game";
        for (size_t d = 1; d < r.deathMs.size(); d++) {
            EXPECT_GE(r.deathMs[d] - r.deathMs[d - 1], kNewTryMs) << "a death straight after a death";
        }
        if (k + 1 < levels.size()) {
            Stranger_NextLevel();
        }
    }
}

std::string StrangerName(const ::testing::TestParamInfo<StrangerLimits>& info) {
    return "Stranger" + std::to_string(info.param.seed);
}

INSTANTIATE_TEST_SUITE_P(Demo, FirstStrangerGl, ::testing::ValuesIn(kStrangers), StrangerName);

}  // namespace
