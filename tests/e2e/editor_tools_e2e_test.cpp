// Runs the real plixo2 in developer mode and builds with the editor's tools
// by keys and the pointer, then saves the level, reads the file and plays
// it.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "tests/support/editor_session.h"
#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class EditorToolsE2e : public EditorSessionFixture {
protected:
    EditorToolsE2e() : EditorSessionFixture("plixo2") {}
};

TEST_F(EditorToolsE2e, ALineAndABoxDrawnWithTheKeysAreInTheSavedLevel) {
    // The start point at (200, 0) puts the editor's view at (200, 400): a
    // map point (x, y) shows at (x + 200, y + 400) on the virtual screen.
    const std::string level = "plixo2/script/maps/Tools.map";
    const std::string original = "//PLIXO_START\nCVAR map_scheme BASE\nCVAR snd_song off\n"
                                 "LINEDEF 0 0 1200 0 0 street\n"
                                 "ENTITY_SET player 200 0 0 0 0\nPLIXO_END\n";
    WriteTextFile(level, original);
    X11Probe probe;
    unsigned long window = StartInEditor(probe, "Tools");
    ASSERT_NE(window, 0u) << ReadLog();
    // Each step in a frame of its own: a line's end is the pointer's place
    // in the frame that takes the key.
    auto settle = [&] { ASSERT_TRUE(ProgramFixture::Settle(probe)) << ReadLog(); };
    // From the lower left corner to map (0, 64).
    ASSERT_TRUE(EditorPointerToCorner(probe, window)) << ReadLog();
    auto pointAt = [&](int x, int y) { ASSERT_TRUE(MovePointerTo(probe, window, x, y)) << ReadLog(); };
    pointAt(200, 464);
    probe.TapKey(window, "space");
    settle();
    pointAt(328, 464);
    probe.TapKey(window, "space");
    settle();
    // A box from (128, 64) to (192, 96) in polygon mode.
    probe.TapKey(window, "F2");
    settle();
    probe.TapKey(window, "t");
    settle();
    pointAt(392, 496);
    probe.TapKey(window, "t");
    settle();
    std::string saved = SaveInEditor(probe, window, "Tools", level, original);
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(saved, HasSubstr("LINEDEF 0 0 1200 0 0 street\nLINEDEF 0 64 128 64 0 street\n")) << saved;
    EXPECT_THAT(saved, HasSubstr("POLYPOINT 128 96\nPOLYPOINT 192 96\nPOLYPOINT 192 64\nPOLYPOINT 128 64\nEND\n"))
        << saved;
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
}

// A level designer's first level: from an empty file, in developer mode,
// the start point, a floor line, a ground polygon, an item, a door and a
// button linked to it, by keys and the pointer; saved, then played.
TEST_F(EditorToolsE2e, ALevelBuiltFromNothingIsSavedAndPlayed) {
    const std::string level = "plixo2/script/maps/Built.map";
    const std::string original = "//PLIXO_START\nCVAR map_scheme BASE\nCVAR snd_song off\nPLIXO_END\n";
    WriteTextFile(level, original);
    // From the lower left corner of the virtual screen. With the start
    // point at (0, 0) the view shows a map point (x, y) at (x + 400, y + 400).
    ASSERT_TRUE(StartSession("Built", 400, 400)) << ReadLog();
    // A trigger's box by two corners, then its type from the list that its
    // header opens (door and button stand at (257, 26) and (180, 10)).
    auto trigger = [&](int x1, int y1, int x2, int y2, int typeX, int typeY) {
        TapAtMap("t", x1, y1);
        TapAtMap("t", x2, y2);
        Click(190, 176);
        Click(typeX + 8, typeY + 5);
    };

    TapAtMap("Insert", -160, 16);
    TapAtMap("space", -288, 0);
    TapAtMap("space", 352, 0);
    PointAtMap(96, 16);
    // An item: with no type chosen yet, the key opens the palette of
    // items, and its first entry (at (180, 170)) is placed there.
    Tap("i");
    Click(190, 176);
    trigger(192, 96, 224, 0, 257, 26);
    trigger(-96, 48, -64, 16, 180, 10);
    // The button selected, the pointer on the door: L links them.
    TapAtMap("l", 208, 48);
    Tap("F2");
    TapAtMap("t", -288, 0);
    TapAtMap("t", 352, -64);
    std::string editing = TakeScreenshot(probe, window);
    std::string saved = SaveInEditor(probe, window, "Built", level, original);
    ASSERT_NE(saved, original) << ReadLog();

    // Leaving developer mode plays the level from its file.
    ASSERT_TRUE(TapUntilLogged(probe, window, "F6", "Ending Developer Mode...", 1)) << ReadLog();
    ASSERT_TRUE(WaitForLogCount("\t- Loading level Built", 3)) << ReadLog();
    WaitForPlay(3000);
    std::string playing = TakeScreenshot(probe, window);
    probe.SendKey(window, "d", true);
    double moved = 0.0;
    std::string walked = ShotWhen(probe, window, [&](const std::string& path) {
        moved = DifferentShare(playing, path);
        return moved > 0.02;
    });
    probe.SendKey(window, "d", false);
    EXPECT_EQ(EndWithControlX(), 0);
    KeepShot(editing, "editor_built_level");
    KeepShot(playing, "editor_built_level_played");
    KeepShot(walked, "editor_built_level_walked");

    EXPECT_THAT(saved, HasSubstr("LINEDEF -288 0 352 0 0 ")) << saved;
    EXPECT_THAT(saved, HasSubstr("POLYPOINT -288 0\nPOLYPOINT 352 0\nPOLYPOINT 352 -64\nPOLYPOINT -288 -64\nEND\n"))
        << saved;
    EXPECT_THAT(saved, ContainsRegex("ENTITY_SET [a-z_0-9]+ 96 16 ")) << saved;
    EXPECT_THAT(saved, HasSubstr("TRIGGER 192 96 224 0 ")) << saved;
    EXPECT_THAT(saved, HasSubstr(" door ")) << saved;
    EXPECT_THAT(saved, HasSubstr("TRIGGER -96 48 -64 16 1 button NULL LNK_TRIGGER ")) << saved;
    EXPECT_THAT(saved, HasSubstr("ENTITY_SET player -160 16 ")) << saved;
    EXPECT_GT(moved, 0.02);
    ExpectInOrder({"Starting Developer Mode...", "\t- Writing level Built", "Ending Developer Mode...",
                   "Starting new game...", "\t- Loading level Built"});
    // The empty file the editor starts from has no floor under its start,
    // which its load warns about; from the editor on, nothing may.
    std::string log = ReadLog();
    std::string fromEditor = log.substr(std::min(log.find("Starting Developer Mode..."), log.size()));
    EXPECT_THAT(fromEditor, Not(HasSubstr("WARNING"))) << log;
    EXPECT_THAT(log, Not(HasSubstr("ERROR")));
}

}  // namespace
