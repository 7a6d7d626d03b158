// The whole demo end to end: the title, the intro, every level in the
// order the level files chain them, each finished as a player finishes it,
// each sequence between them left by its first button, the end and the
// title again, with nothing warned about on the way.
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/first/e2e/level_walker.h"
#include "tests/support/test_support.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// What a level file says about the way on: the next level, and the
// sequence its exit plays (an exit's own value, else the level's).
struct LevelWay {
    std::string next;
    std::string sequence;
};

LevelWay ReadLevelWay(const std::string& name) {
    std::istringstream lines(ReadTextFile("data/script/maps/" + name + ".map"));
    LevelWay way;
    std::string exitSequence;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string first, second, third;
        words >> first >> second >> third;
        if (first == "CVAR" && second == "map_nextmap") {
            way.next = third;
        } else if (first == "CVAR" && second == "map_sequence") {
            way.sequence = third;
        } else if (first == "TRIGGER") {
            // TRIGGER x1 y1 x2 y2 link type value class last
            std::istringstream fields(line);
            std::vector<std::string> f;
            for (std::string w; fields >> w;) {
                f.push_back(w);
            }
            if (f.size() >= 8 && f[6] == "exit" && f[7] != "NULL") {
                exitSequence = f[7];
            }
        }
    }
    if (!exitSequence.empty()) {
        way.sequence = exitSequence;
    }
    return way;
}

// The level the intro's new game starts on: the last word of its NEWGAME
// timer.
std::string FirstLevel() {
    std::istringstream lines(ReadTextFile("data/script/sequences/intro.txt"));
    std::string first;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("NEWGAME") != std::string::npos && line.find("TIMER") != std::string::npos) {
            first = line.substr(line.find_last_of(' ') + 1);
        }
    }
    return first;
}

class FirstChainE2e : public FirstWalkFixture {};

TEST_F(FirstChainE2e, TheTitleLeadsThroughEveryLevelToTheEndAndBackToTheTitle) {
    const std::string level = "\t- Loading level ";
    const std::string sequence = "\t- Loading sequence ";
    std::string first = FirstLevel();
    ASSERT_FALSE(first.empty());

    // Developer immortality, so that enemy fire does not decide the run.
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+user_developer", "1", "+user_cheats",
                                                   "1", "+czwjsbrz", "1"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine(sequence + "start")) << ReadLog();
    probe.Focus(window);
    EXPECT_TRUE(Keep(probe, window, "first_chain_e2e_title"));
    ASSERT_TRUE(TapPatientlyUntil(probe, window, "Return", sequence + "intro", 1)) << ReadLog();
    ASSERT_TRUE(TapPatientlyUntil(probe, window, "Return", level + first, 1)) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack music")) << ReadLog();
    // Tab is only the immortality toggle: it reloads nothing.
    ASSERT_TRUE(TapUntilLogged(probe, window, "Tab", "**CHEATER:  Immortality ON", 1)) << ReadLog();
    EXPECT_EQ(LogLineCount(level + first), 1) << ReadLog();
    // Each level's start as a player first sees it, kept for a person to
    // look at: a level's load ends with its layers, which no sequence has.
    const std::string layers = "\t\t- Loading image layers";
    EXPECT_TRUE(Keep(probe, window, ("first_chain_e2e_" + first + "_start").c_str()));

    std::vector<std::string> order = {sequence + "start", sequence + "intro", level + first};
    std::set<std::string> visited;
    std::string name = first;
    std::map<std::string, int> sequencesSeen;
    bool ended = false;
    while (!ended) {
        ASSERT_TRUE(visited.insert(name).second) << "the levels chain back to " << name;
        LevelWay way = ReadLevelWay(name);
        ASSERT_FALSE(way.sequence.empty()) << name;
        int seen = ++sequencesSeen[way.sequence];
        Walk walk;
        walk.fire = true;
        walk.jumpEvery = 5;
        walk.backEvery = 4;
        walk.rounds = 300;
        walk.shotAt = 8;
        walk.shotName = "first_chain_e2e_" + name + "_walk";
        ASSERT_TRUE(WalkRightUntil(probe, window, sequence + way.sequence, seen, walk))
            << name << " never ended\n"
            << ReadLog();
        order.push_back(sequence + way.sequence);
        if (way.sequence == "end") {
            EXPECT_TRUE(Keep(probe, window, "first_chain_e2e_end"));
            ASSERT_TRUE(LeaveByFirstButton(probe, window, sequence + "start", 2)) << ReadLog();
            order.push_back(sequence + "start");
            ended = true;
        } else {
            if (seen == 1) {
                EXPECT_TRUE(Keep(probe, window, "first_chain_e2e_complete"));
            }
            ASSERT_FALSE(way.next.empty()) << name;
            ASSERT_TRUE(LeaveByFirstButton(probe, window, level + way.next, 1)) << ReadLog();
            order.push_back(level + way.next);
            name = way.next;
            // A level fades in from black: its first second of play shows it.
            ASSERT_TRUE(WaitForLogCount(layers, (int)visited.size() + 1)) << ReadLog();
            EXPECT_TRUE(WaitForPlay(1000));
            EXPECT_TRUE(Keep(probe, window, ("first_chain_e2e_" + name + "_start").c_str()));
        }
    }
    EXPECT_TRUE(Keep(probe, window, "first_chain_e2e_title_again"));
    EXPECT_EQ(EndWithControlX(), 0);

    // Every level came once, in the chain's order, and nothing reloaded.
    ExpectInOrder(order);
    for (const std::string& played : visited) {
        EXPECT_EQ(LogLineCount(level + played), 1) << played << "\n" << ReadLog();
    }
    EXPECT_GE(visited.size(), 3u);
    std::string log = ReadLog();
    EXPECT_THAT(log, Not(HasSubstr("Immortality OFF")));
    EXPECT_THAT(log, Not(HasSubstr("WARNING"))) << log;
    EXPECT_THAT(log, Not(HasSubstr("ERROR"))) << log;
}

}  // namespace
