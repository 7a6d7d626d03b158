// A level's text as both games read it: a line indented with a tab is
// skipped as one indented with a blank, a number with letters after it is
// no number, and the log of a load that warns a thousand times of one kind
// still tells of the rest of the load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "tests/support/level_edit_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// A small level as each game's editor writes it.
#if PLIXO_GAME == 1
const char* const kFixture = "/tests/first/platform/script/fixtures/words.map";
#else
const char* const kFixture = "/tests/platform/script/fixtures/words.map";
#endif

// What a level's tables hold of the lines read.
struct TableCounts {
    int32_t linedefs;
    int32_t triggers;
    int32_t entities;

    bool operator==(const TableCounts& other) const {
        return linedefs == other.linedefs && triggers == other.triggers && entities == other.entities;
    }
    TableCounts operator-(const TableCounts& other) const {
        return {linedefs - other.linedefs, triggers - other.triggers, entities - other.entities};
    }
};

void PrintTo(const TableCounts& counts, std::ostream* out) {
    *out << counts.linedefs << " linedefs, " << counts.triggers << " triggers, " << counts.entities << " entities";
}

class LevelTextTest : public LevelEditFixture {
protected:
    // The level of that text entered in the editor, with a fresh log.
    static TableCounts Enter(const std::string& text) {
        WriteTextFile(LevelPath("Words"), text);
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        sysLogStarted = 0;
        EnterEditor("Words");
        EXPECT_EQ(editActive, 1);
        return {numMapLinedefs, numMapTriggers, numEntities};
    }

    // The editor's save of the level entered writes the text.
    static void ExpectSavedAs(const std::string& text) {
        ASSERT_TRUE(Edit_SaveMap(false));
        EXPECT_EQ(ReadTextFile(LevelPath("Words")), text);
    }

    const std::string fixture = ReadTextFile(std::string(testSourceDir) + kFixture);
};

#if PLIXO_GAME == 1
const char* const kTrigger = "TRIGGER -300 120 -172 88 0 sign Entrance NONE 0\n";
const char* const kEntity = "ENTITY_SET crate 1000 250 0 0\n";
const char* const kLinedef = "LINEDEF 400 100 1300 100 0\n";
#else
const char* const kTrigger = "TRIGGER 100 160 228 0 0 door NULL NONE 0\n";
const char* const kEntity = "ENTITY_SET medkit 420 0 0 0 0\n";
const char* const kLinedef = "LINEDEF 1000 0 1100 100 0 street\n";
#endif

// A line indented with a tab is skipped as one indented with a blank: not
// played, told when it looks like a command (a comment is not), and given
// back by the editor's save as it was read.
TEST_F(LevelTextTest, ALineIndentedWithATabIsNotPlayedAndComesBackAsRead) {
    const TableCounts read = Enter(fixture);
    const struct {
        const char* name;
        std::string at;
        std::string added;
        bool toldOf;
    } lines[] = {
        {"a trigger", kTrigger, std::string("\t") + kTrigger, true},
        {"an entity", kEntity, std::string("\t") + kEntity, true},
        {"a linedef behind a blank and a tab", kLinedef, std::string(" \t") + kLinedef, true},
        {"a setting", "CVAR map_title Words\n", "\tCVAR map_title Tabbed\n", true},
        {"a comment", kTrigger, "\t// The doors, by hand.\n", false},
        {"a tab alone", kTrigger, "\t\n", false},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.name);
        const std::string text = Added(fixture, line.at, line.added, false);
        EXPECT_EQ(Enter(text), read);
        EXPECT_STREQ(Cfg_GetString("map_title"), "Words");
        EXPECT_EQ(LogLinesWith("Invalid command"), 0) << ReadLog();
        // The log shows the tab as the byte it is.
        std::string shown;
        for (char c : line.added.substr(0, line.added.size() - 1)) {
            shown += c == '\t' ? std::string("\\x09") : std::string(1, c);
        }
        EXPECT_EQ(LogLinesWith("Line begins with a blank, not read [value: " + shown + "]"), line.toldOf ? 1 : 0)
            << ReadLog();
        ExpectSavedAs(text);
    }
}

// A number field holding a number with letters after it is no number: the
// word is told of, the line is read as far as its numbers go (a record of
// too few fields is left out of play), and the save gives it back as read.
TEST_F(LevelTextTest, ANumberWithLettersAfterItIsToldOfAndTheLineKeptAsRead) {
    const TableCounts read = Enter(fixture);
    const struct {
        const char* name;
        std::string line;
        std::string read;
        const char* word;
        TableCounts less;  // what it takes from play
    } lines[] = {
#if PLIXO_GAME == 1
        // The first game reads a linedef of too few numbers with the rest 0.
        {"a linedef's corner", kLinedef, "LINEDEF 400 100 1300abc 100 0\n", "1300abc", {0, 0, 0}},
        {"a trigger's link", kTrigger, "TRIGGER -300 120 -172 88 12abc sign Entrance NONE 0\n", "12abc", {0, 1, 0}},
        {"an entity's facing", kEntity, "ENTITY_SET crate 1000 250 1abc 0\n", "1abc", {0, 0, 1}},
        {"an entity's height", kEntity, "ENTITY_SET crate 1000 250.5e 0 0\n", "250.5e", {0, 0, 1}},
#else
        {"a linedef's corner", kLinedef, "LINEDEF 1000 0 1100abc 100 0 street\n", "1100abc", {1, 0, 0}},
        {"a trigger's link", kTrigger, "TRIGGER 100 160 228 0 12abc door NULL NONE 0\n", "12abc", {0, 1, 0}},
        {"a trigger's last number", kTrigger, "TRIGGER 100 160 228 0 0 door NULL NONE 0x1g\n", "0x1g", {0, 1, 0}},
        {"an entity's facing", kEntity, "ENTITY_SET medkit 420 0 1abc 0 0\n", "1abc", {0, 0, 1}},
        {"an entity's height", kEntity, "ENTITY_SET medkit 420 0.5e 0 0 0\n", "0.5e", {0, 0, 1}},
#endif
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.name);
        const std::string text = Added(fixture, line.line, line.read, true);
        EXPECT_EQ(Enter(text), read - line.less);
        EXPECT_EQ(LogLinesWith(std::string("**WARNING [G_ScanLine]: Not a number [value: ") + line.word + "]"), 1)
            << ReadLog();
        ExpectSavedAs(text);
    }
}

// Levels of a thousand bad lines of one kind (placements of too few
// fields, sounds of unknown names), loaded after a start: the load tells
// of a few of them and how many more came, and writes every other line a
// load of the level without them writes, in order: its map build, VIS,
// sprites and soundtrack.
TEST_F(LevelTextTest, ALoadOfAThousandBadLinesOfOneKindStillWritesTheRestOfTheLoad) {
    auto startAndLoad = [&](const std::string& text) {
        WriteTextFile(LevelPath("Words"), text);
        FakeClock::Install(100000);
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        sysLogStarted = 0;
        // The lines of a start before it, in the same moment.
        for (int i = 0; i < 300; i++) {
            Sys_Printf("\t\t- Loading sprite %s", ("sprite" + std::to_string(i)).c_str());
        }
        EXPECT_TRUE(LoadInGame("Words"));
        Sys_FlushLog();
        std::vector<std::string> lines = ReadLogLines();
        FakeClock::Uninstall();
        return std::vector<std::string>(lines.begin() + std::min<size_t>(300, lines.size()), lines.end());
    };
    std::vector<std::string> clean = startAndLoad(fixture);
    for (const char* step : {"\t\t- Building map data", "\t\t- Building VIS-data", "\t\t- Attempting to stream music",
                             "\t\t- Streaming soundtrack music"}) {
        EXPECT_NE(std::find(clean.begin(), clean.end(), step), clean.end()) << step;
    }
#if PLIXO_GAME == 1
    EXPECT_NE(std::find(clean.begin(), clean.end(), "\t\t- Loading sprite gib_meat"), clean.end());
#endif
    // Loaded again, as the levels below are, the song it plays goes on.
    clean = startAndLoad(fixture);

    std::string placements;
    for (int i = 0; i < 1040; i++) {
        placements += "ENTITY_SET medkit " + std::to_string(i) + "\n";
    }
    std::string sounds;
    for (int i = 0; i < 1004; i++) {
        sounds += "TRIGGER 0 0 10 10 0 sound hum" + std::to_string(i) + " NONE 0\n";
    }
    const struct {
        const char* name;
        std::string text;
        std::string kind;
    } levels[] = {
        {"bad placements", Added(fixture, kEntity, placements, false),
         "**WARNING [G_ParseEntitySet]: Incomplete entity placement"},
        {"unknown sounds", Added(fixture, kTrigger, sounds, false), "**WARNING [Snd_LoopIndex]: Unknown loop"},
    };
    for (const auto& level : levels) {
        SCOPED_TRACE(level.name);
        const std::vector<std::string> lines = startAndLoad(level.text);
        // The clean load's lines, each in its turn.
        auto at = lines.begin();
        for (const std::string& line : clean) {
            at = std::find(at, lines.end(), line);
            ASSERT_NE(at, lines.end()) << line;
        }
        int written = 0;
        int counts = 0;
        for (const std::string& line : lines) {
            written += line.compare(0, level.kind.size() + 9, level.kind + " [value: ") == 0 ? 1 : 0;
            counts += line.compare(0, level.kind.size() + 2, level.kind + " [") == 0 &&
                              line.find(" more like it]") != std::string::npos
                          ? 1
                          : 0;
        }
        EXPECT_EQ(written, 10);
        EXPECT_EQ(counts, 1);
    }
}

}  // namespace
