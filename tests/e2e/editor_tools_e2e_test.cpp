// Runs the real plixo2 in developer mode and draws with the editor's tools
// by keys and the pointer: a linedef in object mode and a box polygon in
// polygon mode, then saves the level and reads the file.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "tests/support/program_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class EditorToolsE2e : public ProgramFixture {
protected:
    EditorToolsE2e() : ProgramFixture("plixo2") {}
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
    // Gives the game a few frames to take what was sent.
    auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(700)); };
    settle();
    // The pointer into the lower left corner on the properties page, where
    // the view does not scroll; back in object mode to map (0, 64).
    probe.TapKey(window, "F3");
    settle();
    probe.MovePointer(-2000, 2000);
    settle();
    probe.TapKey(window, "F1");
    settle();
    probe.MovePointer(200, -464);
    settle();
    probe.TapKey(window, "space");
    settle();
    probe.MovePointer(128, 0);
    settle();
    probe.TapKey(window, "space");
    settle();
    // A box from (128, 64) to (192, 96) in polygon mode.
    probe.TapKey(window, "F2");
    settle();
    probe.TapKey(window, "t");
    settle();
    probe.MovePointer(64, -32);
    settle();
    probe.TapKey(window, "t");
    settle();
    probe.SendKey(window, "Control_L", true);
    probe.TapKey(window, "s");
    probe.SendKey(window, "Control_L", false);
    ASSERT_TRUE(WaitForLogLine("\t- Writing level Tools")) << ReadLog();
    // The line comes before the file, which replaces the old one once whole.
    std::string saved = original;
    auto deadline = std::chrono::steady_clock::now() + kProgramPatience;
    while (saved == original && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        saved = ReadTextFile(level);
    }
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(saved, HasSubstr("LINEDEF 0 0 1200 0 0 street\nLINEDEF 0 64 128 64 0 street\n")) << saved;
    EXPECT_THAT(saved, HasSubstr("POLYPOINT 128 96\nPOLYPOINT 192 96\nPOLYPOINT 192 64\nPOLYPOINT 128 64\nEND\n"))
        << saved;
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
}

}  // namespace
