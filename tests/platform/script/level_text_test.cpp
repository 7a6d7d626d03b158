// A level's text as both games read it: a line indented with a tab is
// skipped as one indented with a blank, and a number with letters after it
// is no number.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "tests/support/level_edit_fixture.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

#if PLIXO_GAME == 1
// A small level as the first game's editor writes it.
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

}  // namespace
