#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "frontend/gui.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"

class SysLog : public EngineTest {};

TEST_F(SysLog, FirstLineOfARunReplacesThePreviousLog) {
    WriteTextFile("user/log." SYS_PROGRAM_WORD ".txt", "previous run\n");
    Sys_Printf("\t- Initializing %s", "configuration");
    Sys_Printf("second %d", 2);
    EXPECT_EQ(ReadLog(), "\t- Initializing configuration\nsecond 2\n");
}

TEST_F(SysLog, FirstLineOfAFirstStartCreatesTheUserFolder) {
    std::filesystem::remove_all("user");
    Sys_Printf("PLIXO2 (v4.1)");
    Sys_Printf("Starting session...");
    EXPECT_EQ(ReadLog(), "PLIXO2 (v4.1)\nStarting session...\n");
}

TEST_F(SysLog, UnwritableLogLosesTheLineAndTriesAgain) {
    // A plain file where the folder belongs: nothing can be written.
    std::filesystem::remove_all("user");
    WriteTextFile("user", "");
    Sys_Printf("lost");
    EXPECT_EQ(sysLogStarted, 0);
    std::filesystem::remove("user");
    std::filesystem::create_directories("user");
    WriteTextFile("user/log." SYS_PROGRAM_WORD ".txt", "stale\n");
    Sys_Printf("kept");
    EXPECT_EQ(ReadLog(), "kept\n");
}

TEST_F(SysLog, ReportsHaveTheirExactForms) {
    Sys_Error("Game cannot be identified", "Cfg_Init", false);
    Sys_Warning("Invalid command", "TEXLIT", "Script_Load", "script/game/a.txt");
    Sys_Warning("Polygon requires minimum of 3 polypoints", "", "Map_ParsePolygon", nullptr);
    Sys_WarningInt("Too many entities", 0, "G_LoadEntity", "");
    Sys_Warning("100% of %s", "50%d", "Tag", "");
    EXPECT_EQ(ReadLogLines(), (std::vector<std::string>{
                                  "--------------",
                                  "** ERROR [Cfg_Init]: Game cannot be identified",
                                  "--------------",
                                  "**WARNING [Script_Load]: Invalid command [value: TEXLIT] [event: script/game/a.txt]",
                                  "**WARNING [Map_ParsePolygon]: Polygon requires minimum of 3 polypoints",
                                  "**WARNING [G_LoadEntity]: Too many entities [value: 0]",
                                  "**WARNING [Tag]: 100% of %s [value: 50%d]",
                              }));
    ASSERT_EQ(numGuiNotices, 5);
    EXPECT_STREQ(guiNotices[0], "ERROR [Cfg_Init]: Game cannot be identified");
    // The screen shows neither the event nor the reporter.
    EXPECT_STREQ(guiNotices[1], "WARNING: Invalid command [value: TEXLIT]");
    EXPECT_STREQ(guiNotices[3], "WARNING: Too many entities [value: 0]");
    for (int i = 0; i < numGuiNotices; i++) {
        EXPECT_EQ(guiNoticeKinds[i], 2);
    }
}

TEST_F(SysLog, LongReportPartsAreCut) {
    std::string value(500, 'v');
    Sys_Warning("Long", value.c_str(), "Tag", value.c_str());
    std::vector<std::string> lines = ReadLogLines();
    ASSERT_EQ(lines.size(), 1u);
    // " [value: " and " [event: " parts hold at most 127 characters each.
    EXPECT_EQ(lines[0], "**WARNING [Tag]: Long [value: " + value.substr(0, 118) + " [event: " + value.substr(0, 118));
    EXPECT_LE(strlen(guiNotices[0]), 92u);
}

TEST_F(SysLog, AReportIsOneLineWhateverItsParts) {
    Sys_Warning("Bad line", "LINE one\n", "Tag", "event\r\nmore");
    Sys_Warning("Bad line", "\rhidden", "Tag", "");
    EXPECT_EQ(ReadLogLines(), (std::vector<std::string>{
                                  "**WARNING [Tag]: Bad line [value: LINE one] [event: event]",
                                  "**WARNING [Tag]: Bad line",
                              }));
    EXPECT_STREQ(guiNotices[0], "WARNING: Bad line [value: LINE one]");
}

// A value is often a word of a file, which may hold any byte: the log and
// the screen show those that are no character escaped.
TEST_F(SysLog, AReportEscapesTheBytesOfAFileThatAreNoCharacters) {
    Sys_Warning("Invalid command", "\x01\x1B[2J\x7F\xC2\x9Bok", "Script_Load", "user/saves/\x07.sav");
    EXPECT_EQ(ReadLogLines(), (std::vector<std::string>{
                                  "**WARNING [Script_Load]: Invalid command [value: \\x01\\x1B[2J\\x7F\xC2\\x9Bok] "
                                  "[event: user/saves/\\x07.sav]",
                              }));
    EXPECT_STREQ(guiNotices[0], "WARNING: Invalid command [value: \\x01\\x1B[2J\\x7F\xC2\\x9Bok]");
}

TEST_F(SysLog, TwoThreadsWriteWholeLines) {
    auto writer = [](char letter) {
        for (int i = 0; i < 200; i++) {
            Sys_Printf("%s %03d", std::string(60, letter).c_str(), i);
        }
    };
    std::thread a(writer, 'a');
    std::thread b(writer, 'b');
    a.join();
    b.join();
    std::vector<std::string> lines = ReadLogLines();
    ASSERT_EQ(lines.size(), 400u);
    for (const std::string& line : lines) {
        ASSERT_EQ(line.size(), 64u) << line;
        ASSERT_TRUE(line.compare(0, 60, std::string(60, 'a')) == 0 || line.compare(0, 60, std::string(60, 'b')) == 0)
            << line;
    }
}

TEST_F(SysLog, ALineThatKeepsComingIsCountedAndTheCountWrittenWhenItsSecondIsUp) {
    FakeClock::Install(100000);
    for (int i = 0; i < 12; i++) {
        Sys_Printf("same");
    }
    FakeClock::Advance(500);
    Sys_Printf("same");
    FakeClock::Advance(499);
    Sys_Printf("same");
    EXPECT_EQ(ReadLogLines(), std::vector<std::string>(8, "same"));
    // A second after counting began, the count is written.
    FakeClock::Advance(1);
    Sys_Printf("same");
    Sys_Printf("same");
    // Another line comes after the count of what came before it.
    Sys_Printf("other");
    // Quiet for a second, the line is written again as new.
    FakeClock::Advance(1000);
    Sys_Printf("same");
    Sys_Printf("same");
    std::vector<std::string> expected(8, "same");
    expected.insert(expected.end(),
                    {"same [6 more like it]", "same [2 more like it]", "other", "same", "same"});
    EXPECT_EQ(ReadLogLines(), expected);
}

TEST_F(SysLog, ARingOfLinesEveryTickIsBoundedAndEveryLineAccountedFor) {
    // Two music triggers switching the song every tick for twelve seconds:
    // four lines a switch, round and round.
    FakeClock::Install(100000);
    const std::vector<std::string> ring = {"\t\t- Attempting to stream music", "\t\t- Streaming soundtrack music",
                                           "\t\t- Attempting to stream title", "\t\t- Streaming soundtrack title"};
    const int ticks = 12000 / 16;
    for (int tick = 0; tick < ticks; tick++) {
        for (const std::string& line : ring) {
            Sys_Printf("%s", line.c_str());
        }
        FakeClock::Advance(16);
    }
    Sys_Printf("end of session");
    std::vector<std::string> lines = ReadLogLines();
    EXPECT_LT(lines.size(), 100u);
    for (const std::string& line : ring) {
        int written = 0, counted = 0, counts = 0;
        const std::string countStart = line + " [";
        for (const std::string& logged : lines) {
            if (logged == line) {
                written++;
            } else if (logged.compare(0, countStart.size(), countStart) == 0) {
                counts++;
                counted += atoi(logged.c_str() + countStart.size());
                EXPECT_EQ(logged.substr(logged.size() - 14), " more like it]") << logged;
            }
        }
        EXPECT_EQ(written + counted, ticks) << line;
        // A count a second, and the last one at the end.
        EXPECT_GE(counts, 11) << line;
        EXPECT_LE(counts, 13) << line;
    }
}

TEST_F(SysLog, AStartsManyDifferentLinesAndFewRepeatsAreAllWritten) {
    FakeClock::Install(100000);
    std::vector<std::string> expected;
    for (int i = 0; i < 300; i++) {
        std::string line = "\t\t- Loading sprite " + std::to_string(i % 100);
        // Up to a few of the same within a second are a start's own.
        if (i % 100 < 8 || i < 100) {
            Sys_Printf("%s", line.c_str());
            expected.push_back(line);
        }
    }
    EXPECT_EQ(ReadLogLines(), expected);
}

namespace {

// How many lines of the game a log stands for: a line, the lines its
// "[N more like it]" counted, and the lines a "[N lines left out]" left out.
struct LogTally {
    int lines = 0;
    int accounted = 0;
    int summaries = 0;
};

LogTally TallyLog() {
    LogTally tally;
    const std::string more = " more like it]";
    const std::string leftOut = " lines left out]";
    for (const std::string& line : ReadLogLines()) {
        tally.lines++;
        size_t open = line.rfind('[');
        if (line.size() > leftOut.size() && line.compare(line.size() - leftOut.size(), leftOut.size(), leftOut) == 0) {
            tally.summaries++;
            tally.accounted += atoi(line.c_str() + 1);
        } else if (open != std::string::npos && line.size() > more.size() &&
                   line.compare(line.size() - more.size(), more.size(), more) == 0) {
            tally.accounted += atoi(line.c_str() + open + 1);
        } else {
            tally.accounted++;
        }
    }
    return tally;
}

}  // namespace

TEST_F(SysLog, ManyDifferentLinesKeepingComingAreBoundedOverallAndEveryLineAccountedFor) {
    // Rings of music triggers with their own songs, each switch two lines,
    // for a level's first seconds at sixty ticks a second: one switch a
    // tick round forty songs, forty switches a tick (pulses fanning out to
    // them), one switch every other tick (each song back after more than a
    // second), two songs, and lines that never come twice.
    struct Case {
        const char* name;
        int songs;
        int switchesPerTick;
        int ticksPerSwitch;
        int seconds;
        int mostLines;
    };
    // Lines that never come twice have the new lines' burst, which a start
    // and a few level loads fit in, and a few a second after it.
    const Case cases[] = {
        {"a ring of forty songs", 40, 1, 1, 15, 400},
        {"pulses to forty songs", 40, 40, 1, 15, 400},
        {"a slow ring of forty songs", 40, 1, 2, 15, 400},
        {"a ring of two songs", 2, 1, 1, 12, 200},
        {"a new song every switch", 0, 4, 1, 15, 1400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sysLogStarted = 0;
        FakeClock::Install(100000);
        int made = 0;
        int song = 0;
        int linesAtFiveSeconds = 0;
        for (int tick = 0; tick < c.seconds * 60; tick++) {
            if (tick == 5 * 60) {
                linesAtFiveSeconds = (int)ReadLogLines().size();
            }
            for (int k = 0; tick % c.ticksPerSwitch == 0 && k < c.switchesPerTick; k++) {
                std::string name = "song" + std::to_string(c.songs ? song % c.songs : song);
                song++;
                Sys_Printf("\t\t- Attempting to stream %s", name.c_str());
                Sys_Printf("\t\t- Streaming soundtrack %s", name.c_str());
                made += 2;
            }
            FakeClock::Advance(tick % 3 == 2 ? 16 : 17);
        }
        LogTally during = TallyLog();
        EXPECT_LT(during.lines, c.mostLines);
        // Once the bursts are spent, a few lines and a summary a second.
        EXPECT_LE(during.lines - linesAtFiveSeconds, (c.seconds - 5) * 20);
        EXPECT_LE(during.summaries, c.seconds + 1);
        // A new line after a quiet second is written; what is left out is
        // said by the session's end.
        FakeClock::Advance(1000);
        Sys_Printf("Terminating application...");
        EXPECT_EQ(ReadLogLines().back(), "Terminating application...");
        Sys_FlushLog();
        EXPECT_EQ(TallyLog().accounted, made + 1);
        FakeClock::Uninstall();
    }
}

TEST_F(SysLog, AStartAndTheLevelLoadsAfterItAreWrittenWhole) {
    // More lines at once than a start and a level load write, then a level
    // load a few seconds later, one after that, and that level restarted
    // again and again as a player dies.
    FakeClock::Install(100000);
    std::vector<std::string> expected;
    auto load = [&](const std::string& what, int lines) {
        for (int i = 0; i < lines; i++) {
            expected.push_back("\t\t- Loading " + what + " " + std::to_string(i));
            Sys_Printf("%s", expected.back().c_str());
        }
    };
    load("start", 450);
    FakeClock::Advance(5000);
    load("level", 120);
    FakeClock::Advance(10000);
    load("next level", 200);
    for (int restart = 0; restart < 6; restart++) {
        FakeClock::Advance(2000);
        load("next level", 20);
    }
    EXPECT_EQ(ReadLogLines(), expected);
    FakeClock::Uninstall();
}

TEST_F(SysLog, AnErrorInAFloodIsWrittenAndWhatIsLeftOutIsSaid) {
    // Once the repeats' share is spent, repeats are left out; an error that
    // comes meanwhile is a new line and is written, after the summary of
    // what was left out before it.
    FakeClock::Install(100000);
    for (int i = 0; i < 400; i++) {
        Sys_Printf("line %d", i % 100);
    }
    Sys_Error("Unable to load song", "Snd_LoadMusic", false);
    std::vector<std::string> lines = ReadLogLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 3], "--------------");
    EXPECT_EQ(lines[lines.size() - 2], "** ERROR [Snd_LoadMusic]: Unable to load song");
    EXPECT_EQ(lines[lines.size() - 4].substr(0, 1), "[");
    EXPECT_NE(lines[lines.size() - 4].find(" lines left out]"), std::string::npos) << lines[lines.size() - 4];
    EXPECT_EQ(TallyLog().accounted, 400 + 3);
    FakeClock::Uninstall();
}

namespace {

// A level's music triggers switching among many songs, two lines a switch,
// in the formats the music code writes: at most one switch a tick.
struct SongRing {
    int songs;
    int ticksPerSwitch;
    int tick = 0;
    int song = 0;
    int made = 0;

    // Ticks on until the clock has moved by the milliseconds.
    void Run(uint32_t ms) {
        const uint32_t end = FakeClock::Now() + ms;
        while ((int32_t)(FakeClock::Now() - end) < 0) {
            if (tick % ticksPerSwitch == 0) {
                std::string name = "song" + std::to_string(song++ % songs);
                Sys_Printf("\t\t- Attempting to stream %s", name.c_str());
                Sys_Printf("\t\t- Streaming soundtrack %s", name.c_str());
                made += 2;
            }
            FakeClock::Advance(tick % 3 == 2 ? 16 : 17);
            tick++;
        }
    }
};

}  // namespace

TEST_F(SysLog, AFloodOfMoreDistinctLinesThanTheLogRemembersIsAFewLinesASecond) {
    // More songs than the log keeps lines in mind, switched every tick, every
    // few ticks, and every eight ticks (fifteen lines a second, which take
    // over a minute to spend the first burst): once it is spent, a few lines
    // a second (and each second's summary), whatever the number of songs and
    // however fast they come.
    struct Case {
        int songs;
        int ticksPerSwitch;
        uint32_t burstMs;  // long enough for the first burst to be spent
    };
    const Case cases[] = {{320, 1, 10000}, {320, 4, 60000}, {1000, 8, 120000}, {5000, 1, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE("songs " + std::to_string(c.songs) + ", a switch every " + std::to_string(c.ticksPerSwitch) +
                     " ticks");
        sysLogStarted = 0;
        FakeClock::Install(100000);
        SongRing ring{c.songs, c.ticksPerSwitch};
        ring.Run(c.burstMs);
        const int afterBurst = (int)ReadLogLines().size();
        ring.Run(20000);
        EXPECT_LT((int)ReadLogLines().size() - afterBurst, 150);
        Sys_FlushLog();
        EXPECT_EQ(TallyLog().accounted, ring.made);
        FakeClock::Uninstall();
    }
}

TEST_F(SysLog, ALevelLoadedAfterAFloodIsWrittenWhole) {
    // A minute of a ring of 320 songs switched every tick, then the next
    // level's load: the flood does not spend what the load is written with.
    sysLogStarted = 0;
    FakeClock::Install(100000);
    SongRing ring{320, 1};
    ring.Run(60000);
    std::vector<std::string> load;
    load.push_back("\t- Loading level Level_2");
    Sys_Printf("\t- Loading level %s", "Level_2");
    for (int i = 0; i < 150; i++) {
        load.push_back("\t\t- Loading texture wall" + std::to_string(i));
        Sys_Printf("\t\t- Loading texture %s", ("wall" + std::to_string(i)).c_str());
    }
    std::vector<std::string> lines = ReadLogLines();
    std::vector<std::string> written;
    for (const std::string& line : lines) {
        if (line.find("Loading") != std::string::npos) {
            written.push_back(line);
        }
    }
    EXPECT_EQ(written, load);
    FakeClock::Uninstall();
}

TEST_F(SysLog, AWarningOrErrorOfAKindTheFloodIsNotIsWritten) {
    // A start, then a level load that warns of 900 unknown trigger types
    // twice each in one moment, far past the allowance: a warning and an
    // error of other kinds in the same moment are written, and so is a
    // warning that last came many seconds ago; the flood's own kind is held
    // back.
    sysLogStarted = 0;
    FakeClock::Install(100000);
    Sys_Warning("Unknown entity", "hoverbike", "G_EntityIndex", "");
    FakeClock::Advance(30000);
    for (int i = 0; i < 300; i++) {
        Sys_Printf("\t\t- Loading sprite %s", ("sprite" + std::to_string(i)).c_str());
    }
    FakeClock::Advance(2000);
    for (int i = 0; i < 900; i++) {
        std::string type = "type" + std::to_string(i);
        Sys_Warning("Unknown trigger", type.c_str(), "G_TriggerIndex", "");
        Sys_Warning("Unknown trigger", type.c_str(), "Map_ParseTrigger", "");
    }
    Sys_Warning("Unknown entity", "jetpack", "G_EntityIndex", "");
    Sys_Error("Unable to load song", "Snd_LoadMusic", false);
    Sys_Warning("Unknown trigger", "type900", "Map_ParseTrigger", "");
    std::vector<std::string> lines = ReadLogLines();
    auto has = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(has("**WARNING [G_EntityIndex]: Unknown entity [value: jetpack]"));
    EXPECT_TRUE(has("** ERROR [Snd_LoadMusic]: Unable to load song"));
    EXPECT_FALSE(has("**WARNING [Map_ParseTrigger]: Unknown trigger [value: type900]"));
    Sys_FlushLog();
    EXPECT_EQ(TallyLog().accounted, 1 + 300 + 1800 + 1 + 3 + 1);
    FakeClock::Uninstall();
}

// A level's load that warns a thousand times of each of two kinds (bad
// placement lines, sounds of unknown names): each kind tells of its first
// few, the load's other lines are all written, and the load's end says how
// many more of each kind came. The next load, and play after it, start
// afresh.
TEST_F(SysLog, ALoadWritesTheFirstFewReportsOfEachKindAndAllItsOtherLines) {
    sysLogStarted = 0;
    FakeClock::Install(100000);
    std::vector<std::string> expected;
    auto progress = [&](const std::string& line) {
        Sys_Printf("%s", line.c_str());
        expected.push_back(line);
    };
    auto load = [&](int bad) {
        Sys_BeginLoad();
        progress("\t- Loading level Flood");
        for (int i = 0; i < bad; i++) {
            std::string placement = "ENTITY_SET crate " + std::to_string(i) + " 0 x";
            std::string sound = "hum" + std::to_string(i);
            Sys_Warning("Incomplete entity placement", placement.c_str(), "G_ParseEntitySet", "");
            Sys_Warning("Unknown loop", sound.c_str(), "Snd_LoopIndex", "");
            if (i < 10) {
                expected.push_back("**WARNING [G_ParseEntitySet]: Incomplete entity placement [value: " + placement +
                                   "]");
                expected.push_back("**WARNING [Snd_LoopIndex]: Unknown loop [value: " + sound + "]");
            }
        }
        for (int i = 0; i < 150; i++) {
            progress("\t\t- Loading sprite sprite" + std::to_string(i));
        }
        progress("\t\t- Streaming soundtrack music");
        Sys_EndLoad();
        if (bad > 10) {
            expected.push_back("**WARNING [G_ParseEntitySet]: Incomplete entity placement [" +
                               std::to_string(bad - 10) + " more like it]");
            expected.push_back("**WARNING [Snd_LoopIndex]: Unknown loop [" + std::to_string(bad - 10) +
                               " more like it]");
        }
    };
    load(1040);
    EXPECT_EQ(ReadLogLines(), expected);
    FakeClock::Advance(15000);
    load(12);
    EXPECT_EQ(ReadLogLines(), expected);
    // In play, a warning of the same kind is written as any other.
    FakeClock::Advance(5000);
    Sys_Warning("Unknown loop", "drone", "Snd_LoopIndex", "");
    EXPECT_EQ(ReadLogLines().back(), "**WARNING [Snd_LoopIndex]: Unknown loop [value: drone]");
    FakeClock::Uninstall();
}

// A load within a load (a start that loads a level) counts until the
// outer one ends; a session that ends within a load still says how many
// more came.
TEST_F(SysLog, ANestedLoadCountsToTheOuterEndAndTheSessionsEndWritesTheCount) {
    sysLogStarted = 0;
    FakeClock::Install(100000);
    std::vector<std::string> expected;
    Sys_BeginLoad();
    Sys_BeginLoad();
    for (int i = 0; i < 30; i++) {
        std::string sprite = "sprite" + std::to_string(i);
        Sys_Warning("Unable to load sprite", sprite.c_str(), "GL_LoadSprite", "");
        if (i < 10) {
            expected.push_back("**WARNING [GL_LoadSprite]: Unable to load sprite [value: " + sprite + "]");
        }
    }
    Sys_EndLoad();
    Sys_Warning("Unknown entity", "hoverbike", "G_EntityIndex", "");
    expected.push_back("**WARNING [G_EntityIndex]: Unknown entity [value: hoverbike]");
    EXPECT_EQ(ReadLogLines(), expected);
    Sys_FlushLog();
    EXPECT_EQ(ReadLogLines().back(), "**WARNING [GL_LoadSprite]: Unable to load sprite [20 more like it]");
    EXPECT_EQ(TallyLog().accounted, 31);
    // The count is written once; ended, the outer load ends nothing more.
    Sys_EndLoad();
    Sys_EndLoad();
    EXPECT_EQ(TallyLog().accounted, 31);
    FakeClock::Uninstall();
}

// A load's first ten reports of a kind are written even when they are the
// same line over and over: the repeat rule of play does not cut them again.
TEST_F(SysLog, ALoadWritesTheFirstTenReportsOfAKindThoughTheyAreOneLine) {
    sysLogStarted = 0;
    FakeClock::Install(100000);
    Sys_BeginLoad();
    for (int i = 0; i < 12; i++) {
        Sys_Warning("Not allowed in a level", "FONTW", "Script_Load", "maps/Level_1.map");
    }
    Sys_Printf("\t\t- Building map data");
    Sys_EndLoad();
    std::vector<std::string> expected(10, "**WARNING [Script_Load]: Not allowed in a level [value: FONTW] [event: "
                                          "maps/Level_1.map]");
    expected.push_back("\t\t- Building map data");
    expected.push_back("**WARNING [Script_Load]: Not allowed in a level [2 more like it]");
    EXPECT_EQ(ReadLogLines(), expected);
    FakeClock::Uninstall();
}

// Past the first ten of its kind, a load writes the first report of each
// name a named warning gives (keywords, variables), up to a bound, and
// counts the rest with the others of its kind.
TEST_F(SysLog, ALoadNamesEachNameOfANamedWarningUpToABound) {
    sysLogStarted = 0;
    FakeClock::Install(100000);
    Sys_BeginLoad();
    for (int i = 0; i < 30; i++) {
        Sys_WarningNamed("Not allowed in a level", "FONTW", "Script_Load", "");
    }
    Sys_WarningNamed("Not allowed in a level", "SOUNDLOOP", "Script_Load", "");
    Sys_WarningNamed("Not allowed in a level", "SOUNDLOOP", "Script_Load", "");
    for (int i = 0; i < 2000; i++) {
        Sys_WarningNamed("Not a level variable", ("var" + std::to_string(i)).c_str(), "Map_ParseLevelCvar", "");
    }
    Sys_Printf("\t\t- Building map data");
    Sys_EndLoad();
    auto count = [](const std::string& text) {
        int n = 0;
        for (const std::string& line : ReadLogLines()) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(count("[value: FONTW]"), 10);
    EXPECT_EQ(count("[value: SOUNDLOOP]"), 1);
    EXPECT_EQ(count("Not allowed in a level [21 more like it]"), 1);
    // Many names at once are bounded, and the load's other lines written.
    const int variables = count("Not a level variable [value: var");
    EXPECT_GE(variables, 200);
    EXPECT_LE(variables, 300);
    EXPECT_EQ(count("Not a level variable [" + std::to_string(2000 - variables) + " more like it]"), 1);
    EXPECT_EQ(count("\t\t- Building map data"), 1);
    EXPECT_EQ(TallyLog().accounted, 32 + 2000 + 1);
    FakeClock::Uninstall();
}
