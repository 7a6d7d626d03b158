/*
 * Exercises the operating-system layer through its public calls: text files, folder listings,
 * masks, replacing writes, clocks, random numbers and the user name. The file tests write small
 * inputs with the support helpers, run one call and compare the exact result. Two helpers gather
 * output for them, one draining a file through the line reader and the other collecting names
 * passed to a callback. The clock tests depend on shared state, since the fake clock stays in
 * force until it is uninstalled.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/os.h"
#include "tests/support/test_support.h"

namespace {

// Reads through a 16-byte buffer, which holds 15 characters and the terminator, so a longer line
// comes back as several entries. Line breaks stay in the entries.
std::vector<std::string> ReadAllLines(const char* path) {
    std::vector<std::string> lines;
    FILE* file = OS_OpenFile(path, "rt");
    EXPECT_NE(file, nullptr);
    char buffer[16];
    // EXPECT_NE records a failed open but does not return, so the loop must test the pointer
    // itself.
    while (file && OS_ReadLine(file, buffer, sizeof(buffer))) {
        lines.push_back(buffer);
    }
    OS_CloseFile(file);
    return lines;
}

// The context is the caller's vector; push_back makes a std::string copy, so the collected name
// does not depend on the callback's pointer.
void CollectName(const char* name, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(name);
}

}  // namespace

class OsFiles : public EngineTest {};

TEST_F(OsFiles, EveryLineEndingReadsAsOneLineBreak) {
    WriteTextFile("lf.txt", "one\ntwo\n\nlast");
    WriteTextFile("crlf.txt", "one\r\ntwo\r\n\r\nlast");
    WriteTextFile("cr.txt", "one\rtwo\r\rlast");
    std::vector<std::string> expected = {"one\n", "two\n", "\n", "last"};
    EXPECT_EQ(ReadAllLines("lf.txt"), expected);
    EXPECT_EQ(ReadAllLines("crlf.txt"), expected);
    EXPECT_EQ(ReadAllLines("cr.txt"), expected);
}

TEST_F(OsFiles, LongLinesComeInPiecesOfTheBufferSize) {
    WriteTextFile("long.txt", std::string(20, 'x') + "\r\n");
    std::vector<std::string> lines = ReadAllLines("long.txt");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(15, 'x'));
    EXPECT_EQ(lines[1], std::string(5, 'x') + "\n");
}

TEST_F(OsFiles, FolderListingIsSortedWithoutCaseAndFiltered) {
    for (const char* name : {"b.tga", "A.tga", "a_overlay.tga", "C.TGA", "notes.txt"}) {
        WriteTextFile(std::string("pictures/") + name, "x");
    }
    // The name fits the mask, so only its being a folder keeps the count at 4.
    WriteTextFile("pictures/sub.tga/inner.tga", "x");  // a folder is never listed
    std::vector<std::string> names;
    EXPECT_EQ(OS_ListFolder("pictures", "*.tga", CollectName, &names), 4);
    // Byte order would put "C.TGA" before "a_overlay.tga". With case ignored, "A.tga" still
    // precedes "a_overlay.tga" because '.' sorts before '_'.
    EXPECT_EQ(names, (std::vector<std::string>{"A.tga", "a_overlay.tga", "b.tga", "C.TGA"}));
    EXPECT_EQ(OS_ListFolder("missing", "*", CollectName, &names), -1);
}

TEST(OsMasks, WildcardsMatchLikeTheFileDialogs) {
    struct Case {
        const char* mask;
        const char* name;
        bool match;
    };
    // The dot is literal, so "Bob.*" rejects "Bobby.PLIXO2.cfg", while a star may stand for
    // nothing, as "?ob*" on "Bob" shows.
    const Case cases[] = {
        {"*.cfg", "Bob.PLIXO2.cfg", true},   {"*.cfg", "Bob.PLIXO2", false},
        {"Bob.*", "Bob.PLIXO2.cfg", true},   {"Bob.*", "Bobby.PLIXO2.cfg", false},
        {"bob.*", "Bob.PLIXO2", true},       {"?ob*", "Bob", true},
        {"*", "", true},                     {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXbYY", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OS_MatchMask(c.mask, c.name), c.match) << c.mask << " / " << c.name;
    }
}

TEST_F(OsFiles, AtomicWriteReplacesOnlyWhenComplete) {
    WriteTextFile("user/data.cfg", "old");
    OSWriteFile write;
    ASSERT_TRUE(OS_BeginWrite(&write, "user/data.cfg"));
    fputs("new", write.file);
    // Until the write ends, the old file is whole.
    EXPECT_EQ(ReadTextFile("user/data.cfg"), "old");
    ASSERT_TRUE(OS_EndWrite(&write));
    EXPECT_EQ(ReadTextFile("user/data.cfg"), "new");
    EXPECT_FALSE(FileExists("user/data.cfg.tmp"));

    ASSERT_TRUE(OS_BeginWrite(&write, "user/data.cfg"));
    fputs("dropped", write.file);
    OS_CancelWrite(&write);
    EXPECT_EQ(ReadTextFile("user/data.cfg"), "new");
    EXPECT_FALSE(FileExists("user/data.cfg.tmp"));

    EXPECT_FALSE(OS_BeginWrite(&write, "no/such/folder/data.cfg"));
}

TEST_F(OsFiles, AFolderIsNoFileToOpen) {
    // On Linux, fopen can open a folder for reading and only the later read fails, so a null
    // result needs a check beyond fopen's own.
    std::filesystem::create_directories("script.txt");
    for (const char* mode : {"rt", "rb", "r"}) {
        EXPECT_EQ(OS_OpenFile("script.txt", mode), nullptr) << mode;
    }
    WriteTextFile("real.txt", "x");
    FILE* file = OS_OpenFile("real.txt", "rt");
    EXPECT_NE(file, nullptr);
    OS_CloseFile(file);
}

TEST_F(OsFiles, FoldersReportWhetherTheyExisted) {
    EXPECT_EQ(OS_CreateFolder("shots"), OS_FOLDER_CREATED);
    EXPECT_EQ(OS_CreateFolder("shots"), OS_FOLDER_EXISTED);
    WriteTextFile("plain", "x");
    EXPECT_EQ(OS_CreateFolder("plain"), OS_FOLDER_FAILED);
    // The parent "a" does not exist, and only a single level is made per call.
    EXPECT_EQ(OS_CreateFolder("a/b"), OS_FOLDER_FAILED);
}

namespace {

// Seconds since this process started, from the system's own records.
double ProcessSeconds() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Field 22 (start time in clock ticks after boot) counts from the ")"
    // that ends the command name.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    // The text begins just past ") ", at field 3, so the last pass leaves field 22 in the string.
    for (int i = 3; i <= 22; i++) {
        fields >> field;
    }
    double started = std::stod(field) / (double)sysconf(_SC_CLK_TCK);
    double uptime = 0.0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - started;
}

}  // namespace

TEST(OsClock, MillisecondsCountFromTheProgramsStartAndNeverLookUnset) {
    // Read before ProcessSeconds, so the process age used as the upper bound is taken later; the
    // extra 1000 ms absorbs rounding.
    uint32_t now = OS_Milliseconds();
    EXPECT_GE(now, 1000000u);
    // However long the machine has been up, the clock has only counted the
    // program's own time, so a session never gets near the u32's wrap.
    EXPECT_LE(now - 1000000u, (uint32_t)(ProcessSeconds() * 1000.0) + 1000u);
    EXPECT_GT(OS_PerformanceFrequency(), 0);
}

TEST(OsClock, HooksReplaceTheClocks) {
    FakeClock::Install(1000);
    EXPECT_EQ(OS_Milliseconds(), 1000u);
    // Sleeping moves the fake time on by 25, from 1000 to 1025.
    OS_Sleep(25);
    EXPECT_EQ(OS_Milliseconds(), 1025u);
    EXPECT_EQ(OS_PerformanceCounter(), 1025);
    EXPECT_EQ(OS_PerformanceFrequency(), 1000);
    FakeClock::Uninstall();
    EXPECT_GT(OS_PerformanceFrequency(), 1000);
}

TEST(OsRandom, FifteenBitsAndRepeatableFromASeed) {
    OS_SeedRandom(1234);
    std::vector<int> first;
    std::set<int> seen;
    for (int i = 0; i < 2000; i++) {
        int value = OS_Random();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
        first.push_back(value);
        seen.insert(value);
    }
    // Even draws from 32768 values would repeat about 60 times in 2000, so 1500 distinct values
    // leaves wide room.
    EXPECT_GT(seen.size(), 1500u);
    OS_SeedRandom(1234);
    for (int expected : first) {
        ASSERT_EQ(OS_Random(), expected);
    }
}

TEST(OsUser, NameIsNeverEmptyAndFitsItsBuffer) {
    // Four bytes leave three characters and the terminator, so a longer name has to be cut.
    char name[4];
    OS_UserName(name, sizeof(name));
    EXPECT_GT(strlen(name), 0u);
    EXPECT_LT(strlen(name), sizeof(name));
}
