// A real program on a copy of a demo level (the sequel's test bed, the
// first game's first level) with hostile values added before its end:
// breakables far larger than any view broken at the start, a monitor box
// of 2e8, a texture's entity repeated over a breakaway, and names outside
// their folders. Each test gives its level, its lines and the names it
// expects refused.
#pragma once

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/snd/snd_fixture.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

class HostileLevelFixture : public ProgramFixture {
protected:
    explicit HostileLevelFixture(const char* program) : ProgramFixture(program) {}

    // A reporter and the name it refuses.
    using Refusal = std::pair<std::string, std::string>;

    // How many lines of the level begin with the word: its triggers or its
    // multitaps, which the lines a test adds count on from.
    static int LevelLines(const std::string& folder, const std::string& level, const std::string& word) {
        std::istringstream lines(ReadTextFile(folder + "script/maps/" + level + ".map"));
        int count = 0;
        for (std::string line; std::getline(lines, line);) {
            count += line == word || line.rfind(word + " ", 0) == 0 ? 1 : 0;
        }
        return count;
    }

    // Writes <folder>script/maps/Hostile.map from the level with lines
    // added before its end, and the texture lines into the game's
    // graphics; and the file the refused names would reach, there to be
    // played.
    static void WriteHostileLevel(const std::string& folder, const std::string& level, const std::string& lines,
                                  const std::string& textures) {
        std::string text = ReadTextFile(folder + "script/maps/" + level + ".map");
        size_t end = text.rfind("PLIXO_END");
        ASSERT_NE(end, std::string::npos);
        text.insert(end, lines);
        WriteTextFile(folder + "script/maps/Hostile.map", text);
        std::string graphics = ReadTextFile(folder + "script/game/graphics.txt");
        size_t graphicsEnd = graphics.rfind("PLIXO_END");
        graphics.insert(graphicsEnd == std::string::npos ? graphics.size() : graphicsEnd, textures);
        WriteTextFile(folder + "script/game/graphics.txt", graphics);
        WriteOgg("outside.ogg", 22050, 1, SineTone(22050, 1000, 220.0f, 0.3f));
    }

    // Plays the level: the game goes on drawing frames past the breaks,
    // reports each refused name once although the start fires its
    // trigger every frame, and streams nothing from outside its folders.
    void PlaysOn(const std::vector<Refusal>& refused, const std::string& shotName) {
        using ::testing::HasSubstr;
        using ::testing::Not;
        ASSERT_FALSE(refused.empty());
        X11Probe probe;
        unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Hostile"});
        ASSERT_NE(window, 0u) << ReadLog();
        ASSERT_TRUE(WaitForLogLine(Line(refused[0]))) << ReadLog();
        // The breaks went off in that frame; the game goes on after them.
        ASSERT_TRUE(WaitForPasses(30)) << ReadLog();
        std::string shot = TakeScreenshot(probe, window);
        ASSERT_FALSE(shot.empty()) << ReadLog();
        KeepShot(shot, shotName);
        EXPECT_FALSE(TakeScreenshot(probe, window).empty());
        EXPECT_EQ(EndWithControlX(), 0);
        std::string log = ReadLog();
        for (const Refusal& r : refused) {
            EXPECT_EQ(LogLineCount(Line(r)), 1) << log;
        }
        EXPECT_THAT(log, Not(HasSubstr("Streaming soundtrack ../")));
        EXPECT_THAT(log, Not(HasSubstr("Streaming background audio ../")));
    }

private:
    static std::string Line(const Refusal& r) {
        return "**WARNING [" + r.first + "]: Name outside its folder [value: " + r.second + "]";
    }
};
