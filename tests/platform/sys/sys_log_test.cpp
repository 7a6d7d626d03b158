#include <gtest/gtest.h>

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
