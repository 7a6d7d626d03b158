// Runs the real plixo2 on the demo content in a temporary folder: start-up,
// the files it writes, and the ways it ends.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <FreeImage.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/cfg/cfg.h"
#include "tests/support/program_fixture.h"
#include "tests/support/stderr_run.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class ProgramE2e : public ProgramFixture {
protected:
    ProgramE2e() : ProgramFixture("plixo2") {}

    // Writes a level, starts the program on it and lets three seconds pass
    // after the load; the program's window, 0 when that does not come.
    unsigned long StartOnLevel(X11Probe& probe, const std::string& name, const std::string& text) {
        WriteTextFile("plixo2/script/maps/" + name + ".map", text);
        unsigned long window = StartWithWindow(probe, {"+map_nextmap", name});
        if (window == 0 || !WaitForLogLine("\t\t- Loading image layers")) {
            return 0;
        }
        WaitForPlay(3000);
        return window;
    }
};

TEST_F(ProgramE2e, StartsWritesItsFilesAndEndsOnControlX) {
    Start({"+user_name", "Tester"});
    ASSERT_TRUE(WaitForLogLine("\t- Starting game loop")) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);

    ExpectInOrder({"PLIXO2 (v4.1)", "User: ", "Starting session...", "\t-  Command line: +user_name Tester",
                   "\t\t- Using non-default user name Tester", "Creating application window...",
                   "\t- Starting game thread", "\t- Starting game loop", "Terminating application...",
                   "end of session"});
    // The demo content is complete: the start-up reports nothing.
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
    // Sound starts on SDL's dummy output, loads its samples and plays the
    // title's song in the first frame.
    ExpectInOrder({"\t- Initializing FMOD", "\t\t- Creating the sound system", "\t\t- Verifying FMOD version",
                   "\t\t- Initializing FMOD sound system", "\t\t- Creating sound channel groups",
                   "\t- Loading sounds", "\t\t- Loading sound gui/item_adjust", "\t- Starting game loop",
                   "\t\t- Streaming soundtrack title", "\t- Closing FMOD"});

    // Both configuration files hold exactly the written variables in
    // registration order.
    Cfg_RegisterVariables();
    std::string expected = "//PLIXO_START\n";
    for (int i = 0; i < numCfgVars; i++) {
        if (cfgVars[i].writeFlag) {
            expected += std::string("CVAR ") + cfgVars[i].name + " ";
        }
    }
    for (const char* file : {"user/default.PLIXO2.cfg", "user/Tester.PLIXO2.cfg"}) {
        std::string text = ReadTextFile(file);
        std::string names;
        std::stringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            names += line.rfind("CVAR ", 0) == 0 ? line.substr(0, line.rfind(' ') + 1) : line + "\n";
        }
        EXPECT_EQ(names, expected + "PLIXO_END\n") << file;
    }
    std::string progress = ReadTextFile("user/Tester.PLIXO2");
    EXPECT_EQ(progress.rfind("//PLIXO_START\nCVAR user_p1f1 3\n", 0), 0u);
    EXPECT_THAT(progress, HasSubstr("CVAR _x_col 0\nCVAR _x_slot0 NULL\n"));
    EXPECT_THAT(progress, HasSubstr("UNLOCKED plixo\nPLIXO_END\n"));
}

TEST_F(ProgramE2e, CloseRequestWhileLoadingEndsOnceReady) {
    Start({});
    ASSERT_TRUE(WaitForLogLine("\t- Starting game thread")) << ReadLog();
    kill(pid, SIGUSR2);  // the test hook asks the window to close
    EXPECT_EQ(WaitForExit(), 0);
    ExpectInOrder({"\t- Starting game loop", "Terminating application...", "\t- Closing window", "end of session"});
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR [Sys_")));
}

TEST_F(ProgramE2e, AWindowAnotherProgramDestroysEndsTheSessionAsACloseDoes) {
    ExpectADestroyedWindowToEndTheSession();
}

TEST_F(ProgramE2e, ALostDisplayEndsTheSessionAsACloseDoes) {
    ExpectALostDisplayToEndTheSession();
}

TEST_F(ProgramE2e, WithoutTheGameScriptNoWindowOpens) {
    fs::remove("plixo2/script/game/game.txt");
    Start({});
    // A start that fails ends with status 1.
    EXPECT_EQ(WaitForExit(), 1);
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("** ERROR [Cfg_Init]: Game cannot be identified"));
    EXPECT_THAT(log, Not(HasSubstr("Creating application window")));
    EXPECT_THAT(log, Not(HasSubstr("end of session")));
}

TEST_F(ProgramE2e, RefusedFullScreenStartsWindowedAndRemembersIt) {
    WriteTextFile("user/Tester.PLIXO2.cfg",
                  "//PLIXO_START\nCVAR vid_windowmode 1\nCVAR vid_width 1234\nCVAR vid_height 777\nPLIXO_END\n");
    Start({"+user_name", "Tester"});
    ASSERT_TRUE(WaitForLogLine("\t- Starting game loop")) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(ReadLog(), HasSubstr("** ERROR [Sys_CreateWindow]: The requested fullscreen mode is not supported by"));
    EXPECT_THAT(ReadTextFile("user/Tester.PLIXO2.cfg"),
                HasSubstr("CVAR vid_windowmode 0\nCVAR vid_width 800\nCVAR vid_height 600\n"));
}

TEST_F(ProgramE2e, AQuickTapOfF12TakesAScreenshot) {
    X11Probe probe;
    unsigned long window = StartWithWindow(probe);
    ASSERT_NE(window, 0u) << ReadLog();
    // The title forgets the keys held while it loads: a press counts from
    // the frame after that on.
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack title")) << ReadLog();
    WaitForPasses(kPassesForKey);
    // Pressed and released at once: the key is never down when a frame
    // looks at the keyboard.
    probe.TapKey(window, "F12");
    EXPECT_TRUE(WaitForScreenshot()) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(ReadLog(), HasSubstr("\t\t- Writing screenshot user/screens/PLIXO2_"));
}

TEST_F(ProgramE2e, WindowCarriesTheGamesClassAndIcon) {
    X11Probe probe;
    unsigned long window = StartWithWindow(probe);
    ASSERT_NE(window, 0u) << ReadLog();
    EXPECT_EQ(probe.WindowClass(window), "PLIXO2");
    // The generated icon: 64 x 64, framed in green with a dark middle.
    std::vector<unsigned long> icon = probe.WindowIcon(window);
    ASSERT_EQ(icon.size(), 2u + 64u * 64u);
    EXPECT_EQ(icon[0], 64u);
    EXPECT_EQ(icon[1], 64u);
    auto pixel = [&](int x, int y) { return icon[2 + (size_t)y * 64 + (size_t)x] & 0xFFFFFFFFu; };
    EXPECT_EQ(pixel(3, 32), 0xFF00DC5Au);  // ARGB of the frame
    EXPECT_EQ(pixel(0, 0) >> 24, 0u);      // transparent corner
    EXPECT_EQ(EndWithControlX(), 0);
}

TEST_F(ProgramE2e, WithoutADisplayTheWindowErrorEndsTheProgram) {
    // Without a display SDL picks a driver that only pretends to show
    // windows; the game must end instead of running unseen, and say so to
    // whoever started it.
    int status = RunWithStderr((std::string(testBinaryDir) + "/plixo2").c_str(), {"DISPLAY", "WAYLAND_DISPLAY"}, "stderr.txt",
                               kProgramPatience);
    EXPECT_EQ(status, 1);
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("** ERROR [Sys_CreateWindow]: Failed to create application window"));
    EXPECT_THAT(log, Not(HasSubstr("Starting game thread")));
    EXPECT_THAT(ReadTextFile("stderr.txt"), HasSubstr("Failed to create application window (see user/log.PLIXO2.txt)"));
}

TEST_F(ProgramE2e, AGameThreadTheSystemRefusesEndsTheStartWithStatusOne) {
    // The window is up when the thread is refused: the start still ends
    // as every failed start does.
    setenv("PLIXO_TEST_REFUSE_THREAD", "1", 1);
    Start({});
    unsetenv("PLIXO_TEST_REFUSE_THREAD");
    EXPECT_EQ(WaitForExit(), 1);
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("** ERROR [WinMain]: Creation of game thread failed"));
    EXPECT_THAT(log, Not(HasSubstr("Starting game thread")));
}

TEST_F(ProgramE2e, NoSoundRunsSilent) {
    Start({"+nosound", "1"});
    ASSERT_TRUE(WaitForLogLine("\t- Starting game loop")) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    ExpectInOrder({"\t- Initializing FMOD", "\t\t- CVar override: sound disabled", "\t- Starting game loop"});
    std::string log = ReadLog();
    EXPECT_THAT(log, Not(HasSubstr("Creating the sound system")));
    EXPECT_THAT(log, Not(HasSubstr("Loading sound ")));
    EXPECT_THAT(log, Not(HasSubstr("Streaming soundtrack")));
}

TEST_F(ProgramE2e, TheFirstFrameOpensTheTitleSequence) {
    Start({});
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack title")) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    ExpectInOrder({"\t- Starting game loop", "\t-  Loading sequence start", "\t\t- Clearing map data",
                   "\t\t- Building map data", "\t\t- Loading image layers", "\t\t- Streaming soundtrack title",
                   "end of session"});
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Loading level")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
}

TEST_F(ProgramE2e, TheDemosFirstLevelStartsAsANewGameFromTheCommandLine) {
    Start({"+map_nextmap", "Level_1"});
    ASSERT_TRUE(WaitForLogLine("\t\t- Loading image layers")) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    ExpectInOrder({"\t- Starting game loop", "Starting new game...", "\t- Loading level Level_1",
                   "\t\t- Clearing map data", "\t\t- Loading level script", "\t\t- Building map data",
                   "\t\t- Building VIS-data", "\t\t- Loading image layers", "\t\t- Streaming soundtrack music",
                   "end of session"});
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Loading sequence")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
}

TEST_F(ProgramE2e, ALevelOnTheCommandLineStarts) {
    WriteTextFile("plixo2/script/maps/Small.map", "//PLIXO_START\nCVAR map_scheme BASE\nCVAR snd_song off\n"
                                                  "LINEDEF 0 0 800 0 0 street\nPLIXO_END\n");
    Start({"+map_nextmap", "Small"});
    ASSERT_TRUE(WaitForLogLine("\t\t- Loading image layers")) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    ExpectInOrder({"Starting new game...", "\t- Loading level Small", "\t\t- Building map data", "end of session"});
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

TEST_F(ProgramE2e, AMissingLevelOnTheCommandLineIsReportedOnceAndTheTitleFollows) {
    Start({"+map_nextmap", "Nowhere"});
    ASSERT_TRUE(WaitForLogLine("\t-  Loading sequence start")) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("**WARNING [Map_Load]: Invalid level script [value: plixo2/script/maps/Nowhere.map]"));
    EXPECT_EQ(log.find("Invalid level script"), log.rfind("Invalid level script"));
    EXPECT_THAT(log, HasSubstr("end of session"));
}

TEST_F(ProgramE2e, HoldingADirectionKeyWalksThePlayerAndTheViewFollows) {
    // A lit street with the demo's sky and skyline and nothing that moves
    // by itself, so only the walk changes the picture.
    X11Probe probe;
    unsigned long window =
        StartOnLevel(probe, "Walk",
                     "//PLIXO_START\nCVAR map_scheme BASE\nCVAR snd_song off\n"
                     "LAYER 10 0 0 0 sky.tga 1\nLAYER 40 260 0 0 skyline.tga 0\n"
                     "LINEDEF 0 0 3000 0 0 street\n"
                     "POLYGON concrete -1 1 0 0\nPOLYPOINT 0 0\nPOLYPOINT 3000 0\nPOLYPOINT 3000 -300\n"
                     "POLYPOINT 0 -300\nEND\nPLIXO_END\n");
    ASSERT_NE(window, 0u) << ReadLog();
    // Standing still the view comes to rest (the level fades in over game
    // time, which a busy machine draws slowly): two shots a second apart
    // that hardly differ.
    std::string first = TakeScreenshot(probe, window);
    std::string still;
    double idle = 1.0;
    WaitUntil([&] {
        WaitForPlay(1000);
        still = TakeScreenshot(probe, window);
        idle = first.empty() || still.empty() ? 1.0 : DifferentShare(first, still);
        if (first.empty() || still.empty() || idle < 0.05) {
            return true;
        }
        first = still;
        return false;
    });
    ASSERT_FALSE(first.empty() || still.empty()) << ReadLog();
    // The default binding of "right" is D. The walk is held until the
    // scenery has scrolled by (a busy machine draws fewer frames a second,
    // and the frame time is capped).
    probe.SendKey(window, "d", true);
    double moved = 0.0;
    std::string walked = ShotWhen(probe, window, [&](const std::string& path) {
        moved = DifferentShare(still, path);
        return moved > 0.08;
    });
    probe.SendKey(window, "d", false);
    ASSERT_FALSE(walked.empty()) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    // After the walk the scenery has scrolled by, far more than it changes
    // at rest.
    EXPECT_LT(idle, 0.05);
    EXPECT_GT(moved, 0.08) << idle;
    EXPECT_GT(moved, idle * 4.0);
}

TEST_F(ProgramE2e, AnEntityMovedInTheEditorIsInTheSavedLevel) {
    // The start point at (200, 0) puts the editor's view at (200, 400):
    // the lamp at (400, 140) shows at (600, 540) on the virtual screen.
    const std::string level = "plixo2/script/maps/Edit.map";
    const std::string original = "//PLIXO_START\nCVAR map_scheme BASE\nCVAR snd_song off\n"
                                 "LINEDEF 0 0 1200 0 0 street\n"
                                 "ENTITY_SET player 200 0 0 0 0\nENTITY_SET lamp 400 140 0 0 0\nPLIXO_END\n";
    WriteTextFile(level, original);
    X11Probe probe;
    unsigned long window = StartInEditor(probe, "Edit");
    ASSERT_NE(window, 0u) << ReadLog();
    // Each step in a frame of its own: the pointer moves half as far while
    // the button is held.
    auto settle = [&] { ASSERT_TRUE(Settle(probe)) << ReadLog(); };
    auto tapUntil = [&](const char* key, const std::string& line, int count) {
        return TapUntilLogged(probe, window, key, line, count);
    };
    ASSERT_TRUE(EditorPointerToCorner(probe, window)) << ReadLog();
    ASSERT_TRUE(MovePointerTo(probe, window, 600, 540)) << ReadLog();
    probe.PointerButton(1, true);
    settle();
    ASSERT_TRUE(MovePointerTo(probe, window, 632, 540, 0.5)) << ReadLog();
    probe.PointerButton(1, false);
    settle();
    std::string saved = SaveInEditor(probe, window, "Edit", level, original);
    EXPECT_THAT(saved, HasSubstr("ENTITY_SET lamp 432 144 ")) << saved;
    EXPECT_THAT(saved, HasSubstr("LINEDEF 0 0 1200 0 0 street\n"));

    // Leaving plays the level; entering again reloads it.
    ASSERT_TRUE(tapUntil("F6", "Ending Developer Mode...", 1)) << ReadLog();
    ASSERT_TRUE(WaitForLogCount("\t- Loading level Edit", 3)) << ReadLog();
    ASSERT_TRUE(tapUntil("F6", "Starting Developer Mode...", 2)) << ReadLog();
    ASSERT_TRUE(WaitForLogCount("\t- Loading level Edit", 4)) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);

    EXPECT_EQ(LogLineCount("Starting Developer Mode..."), 2);
    EXPECT_EQ(LogLineCount("Ending Developer Mode..."), 1);
    ExpectInOrder({"Starting Developer Mode...", "\t- Loading level Edit", "\t- Writing level Edit",
                   "Ending Developer Mode...", "Starting new game...", "\t- Loading level Edit",
                   "Starting Developer Mode...", "\t- Loading level Edit"});
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
}

}  // namespace

namespace {

// Pixels of a screenshot that are the force field's blue glow, and pixels
// that are not near black.
struct ShotCounts {
    int blue = 0;
    int lit = 0;
};

ShotCounts CountShot(const std::string& path) {
    ShotCounts counts;
    FIBITMAP* loaded = FreeImage_Load(FIF_TARGA, path.c_str(), 0);
    if (!loaded) {
        return counts;
    }
    FIBITMAP* bitmap = FreeImage_ConvertTo24Bits(loaded);
    FreeImage_Unload(loaded);
    unsigned width = FreeImage_GetWidth(bitmap), height = FreeImage_GetHeight(bitmap);
    for (unsigned y = 0; y < height; y++) {
        const BYTE* row = FreeImage_GetScanLine(bitmap, (int)y);
        for (unsigned x = 0; x < width; x++) {
            int b = row[x * 3 + FI_RGBA_BLUE], g = row[x * 3 + FI_RGBA_GREEN], r = row[x * 3 + FI_RGBA_RED];
            counts.blue += b > 200 && r < 170 && g > 80 ? 1 : 0;
            counts.lit += r + g + b > 90 ? 1 : 0;
        }
    }
    // Kept for a person to look at.
    std::string folder = std::string(testBinaryDir) + "/artifacts";
    fs::create_directories(folder);
    FreeImage_Save(FIF_PNG, bitmap, (folder + "/demo_street_screenshot.png").c_str(), 0);
    FreeImage_Unload(bitmap);
    return counts;
}

// The test bed's street, whose first screen holds the force field beside
// the start among most of the demo's entities.
TEST_F(ProgramE2e, TheDemoStreetIsDrawnWithItsEntitiesAndLightsInTheDusk) {
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+map_nextmap", "Testbed"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Loading image layers")) << ReadLog();
    // Starting the game lets go of every key: the taps come after it.
    WaitForPasses(kPassesForKey);
    // The first frames after the load draw nothing yet: take screenshots
    // until one shows the street.
    ShotCounts counts;
    bool shot = true;
    WaitUntil([&] {
        fs::remove_all("user/screens");
        probe.TapKey(window, "F12");
        shot = WaitForScreenshot();
        if (!shot) {
            return true;
        }
        WaitForPasses(kPassesForKey);
        counts = CountShot(fs::directory_iterator("user/screens")->path().string());
        return counts.blue >= 40;
    });
    ASSERT_TRUE(shot) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    // The force field glows blue; the dusk leaves most of the picture dark
    // but the street and its entities show.
    EXPECT_GE(counts.blue, 40);
    EXPECT_GE(counts.lit, 5000);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

}  // namespace

namespace {

// A screenshot's pixels, addressed in the virtual screen's units (origin
// at the lower left, 800 by 600): the picture is scaled to fit the window
// and centred in it.
struct Shot {
    std::vector<uint8_t> rgb;  // rows from the top
    unsigned width = 0, height = 0;

    explicit Shot(const std::string& path) {
        FIBITMAP* loaded = FreeImage_Load(FIF_TARGA, path.c_str(), 0);
        if (!loaded) {
            return;
        }
        FIBITMAP* bitmap = FreeImage_ConvertTo24Bits(loaded);
        FreeImage_Unload(loaded);
        width = FreeImage_GetWidth(bitmap);
        height = FreeImage_GetHeight(bitmap);
        rgb.resize((size_t)width * height * 3);
        for (unsigned y = 0; y < height; y++) {
            // FreeImage keeps the bottom row first.
            const BYTE* row = FreeImage_GetScanLine(bitmap, (int)(height - 1 - y));
            for (unsigned x = 0; x < width; x++) {
                uint8_t* out = &rgb[((size_t)y * width + x) * 3];
                out[0] = row[x * 3 + FI_RGBA_RED];
                out[1] = row[x * 3 + FI_RGBA_GREEN];
                out[2] = row[x * 3 + FI_RGBA_BLUE];
            }
        }
        FreeImage_Unload(bitmap);
    }

    const uint8_t* At(int vx, int vy) const {
        double scale = std::min(width / 800.0, height / 600.0);
        double left = (width - 800.0 * scale) / 2.0, top = (height - 600.0 * scale) / 2.0;
        long x = std::clamp((long)(left + (vx + 0.5) * scale), 0L, (long)width - 1);
        long y = std::clamp((long)(top + (599 - vy + 0.5) * scale), 0L, (long)height - 1);
        return &rgb[((size_t)y * width + (size_t)x) * 3];
    }

    // Pixels of the virtual rectangle that are clearly the GUI's green.
    int Green(int x, int y, int w, int h) const {
        int count = 0;
        for (int vy = y; vy < y + h; vy++) {
            for (int vx = x; vx < x + w; vx++) {
                const uint8_t* p = At(vx, vy);
                count += p[1] > 170 && p[0] < 100 && p[2] < 100 ? 1 : 0;
            }
        }
        return count;
    }

    // Pixels of the rectangle that differ clearly from the other shot.
    int Changed(const Shot& other, int x, int y, int w, int h) const {
        int count = 0;
        for (int vy = y; vy < y + h; vy++) {
            for (int vx = x; vx < x + w; vx++) {
                const uint8_t* a = At(vx, vy);
                const uint8_t* b = other.At(vx, vy);
                count += abs(a[0] - b[0]) + abs(a[1] - b[1]) + abs(a[2] - b[2]) > 90 ? 1 : 0;
            }
        }
        return count;
    }
};


// The HUD's health number, the weapon list below it (its first row holds
// the weapon in hand and its ammunition) and the current weapon's count.
const int kHealth[4] = {90, 540, 52, 32};
const int kWeapons[4] = {30, 416, 112, 120};
const int kAmmunition[4] = {90, 500, 52, 32};

TEST_F(ProgramE2e, TheHudShowsHealthWeaponAndAmmunitionAndTheyChangeInPlay) {
    // The player by a rocket launcher, and past it a pool of acid that
    // burns whoever walks in: the harm comes from the player's own walk,
    // never from an enemy's whims or the speed of the frames.
    X11Probe probe;
    unsigned long window =
        StartOnLevel(probe, "Hud",
                     "//PLIXO_START\nCVAR map_scheme BASE\nCVAR snd_song off\n"
                     "LINEDEF 0 0 3000 0 0 street\n"
                     "POLYGON concrete -1 1 0 0\nPOLYPOINT 0 0\nPOLYPOINT 3000 0\nPOLYPOINT 3000 -300\n"
                     "POLYPOINT 0 -300\nEND\n"
                     "ENTITY_SET player 100 0 0 0 0\nENTITY_SET rocket_pack 170 0 0 0 0\n"
                     "TRIGGER 400 60 3000 -20 2 water D_WATER NONE 0\nPLIXO_END\n");
    ASSERT_NE(window, 0u) << ReadLog();
    std::string first = TakeScreenshot(probe, window);
    ASSERT_FALSE(first.empty()) << ReadLog();
    KeepShot(first, "hud_e2e_start");
    Shot start(first);
    // Health, the weapon in hand and its magazine show.
    EXPECT_GT(start.Green(kHealth[0], kHealth[1], kHealth[2], kHealth[3]), 40);
    EXPECT_GT(start.Green(kAmmunition[0], kAmmunition[1], kAmmunition[2], kAmmunition[3]), 20);

    // A shot: the magazine's count goes down. The button is held until it
    // does: a busy machine may draw no frame in a short press.
    int spent = 0;
    probe.SendButton(window, 1, true);
    std::string firedPath = ShotWhen(probe, window, [&](const std::string& path) {
        spent = Shot(path).Changed(start, kAmmunition[0], kAmmunition[1], kAmmunition[2], kAmmunition[3]);
        return spent > 10;
    });
    probe.SendButton(window, 1, false);
    EXPECT_GT(spent, 10);
    Shot fired(firedPath);

    // Walking over the rocket launcher changes the weapon list (the pick-up
    // lands once the item's own short death is over); the walk is held
    // until it has.
    int changed = 0;
    probe.SendKey(window, "d", true);
    std::string picked = ShotWhen(probe, window, [&](const std::string& path) {
        changed = Shot(path).Changed(fired, kWeapons[0], kWeapons[1], kWeapons[2], kWeapons[3]);
        return changed > 40;
    });
    EXPECT_GT(changed, 40);
    KeepShot(picked, "hud_e2e_picked");

    // On into the acid: the health goes down. The walk is held until it
    // does.
    Shot before(picked);
    int hurt = 0;
    std::string hurtPath = ShotWhen(probe, window, [&](const std::string& path) {
        hurt = Shot(path).Changed(before, kHealth[0], kHealth[1], kHealth[2], kHealth[3]);
        return hurt > 10;
    });
    probe.SendKey(window, "d", false);
    KeepShot(hurtPath, "hud_e2e_hurt");
    EXPECT_GT(hurt, 10);
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

// The share of pixels inside a part of the picture (fractions of its width
// and height, from the bottom left) whose colour differs clearly between
// two screenshots; 1 when they cannot be compared.
double RegionChange(const std::string& a, const std::string& b, double left, double bottom, double right,
                    double top) {
    FIBITMAP* first = FreeImage_Load(FIF_TARGA, a.c_str(), 0);
    FIBITMAP* second = FreeImage_Load(FIF_TARGA, b.c_str(), 0);
    double share = 1.0;
    if (first && second) {
        FIBITMAP* pa = FreeImage_ConvertTo24Bits(first);
        FIBITMAP* pb = FreeImage_ConvertTo24Bits(second);
        unsigned width = FreeImage_GetWidth(pa), height = FreeImage_GetHeight(pa);
        if (width == FreeImage_GetWidth(pb) && height == FreeImage_GetHeight(pb)) {
            size_t pixels = 0, changed = 0;
            for (unsigned y = (unsigned)(bottom * height); y < (unsigned)(top * height); y++) {
                const BYTE* ra = FreeImage_GetScanLine(pa, (int)y);
                const BYTE* rb = FreeImage_GetScanLine(pb, (int)y);
                for (unsigned x = (unsigned)(left * width); x < (unsigned)(right * width); x++, pixels++) {
                    int d = 0;
                    for (int c = 0; c < 3; c++) {
                        d = std::max(d, abs((int)ra[x * 3 + c] - (int)rb[x * 3 + c]));
                    }
                    changed += d > 24 ? 1 : 0;
                }
            }
            share = pixels ? (double)changed / (double)pixels : 1.0;
        }
        FreeImage_Unload(pa);
        FreeImage_Unload(pb);
    }
    if (first) {
        FreeImage_Unload(first);
    }
    if (second) {
        FreeImage_Unload(second);
    }
    return share;
}

// The middle column of the menu, where its items stand.
double ItemColumnChange(const std::string& a, const std::string& b) {
    return RegionChange(a, b, 0.4, 100.0 / 600.0, 0.6, 420.0 / 600.0);
}

TEST_F(ProgramE2e, EscapeOpensTheMenuOverTheLevelTheKeysMoveItsHoverAndEscapeClosesIt) {
    // A street where nothing moves by itself (the demo's first level rains
    // and pours), so the game looks the same before and after the menu.
    X11Probe probe;
    unsigned long window =
        StartOnLevel(probe, "Still",
                     "//PLIXO_START\nCVAR map_scheme BASE\nCVAR snd_song off\n"
                     "LAYER 10 0 0 0 sky.tga 1\nLAYER 40 260 0 0 skyline.tga 0\n"
                     "LINEDEF 0 0 3000 0 0 street\n"
                     "POLYGON concrete -1 1 0 0\nPOLYPOINT 0 0\nPOLYPOINT 3000 0\nPOLYPOINT 3000 -300\n"
                     "POLYPOINT 0 -300\nEND\nPLIXO_END\n");
    ASSERT_NE(window, 0u) << ReadLog();
    std::string game = TakeScreenshot(probe, window);
    ASSERT_FALSE(game.empty()) << ReadLog();

    // Escape: the menu's items stand in the middle of the screen, over the
    // game.
    probe.TapKey(window, "Escape");
    double opened = 0.0;
    std::string menu = ShotWhen(probe, window, [&](const std::string& path) {
        opened = ItemColumnChange(game, path);
        return opened > 0.02;
    });
    EXPECT_GT(opened, 0.02);

    // Down moves the pointer onto the next item, which is lit in its place.
    probe.TapKey(window, "Down");
    double hover = 0.0;
    std::string moved = ShotWhen(probe, window, [&](const std::string& path) {
        hover = ItemColumnChange(menu, path);
        return hover > 0.0;
    });
    EXPECT_GT(hover, 0.0);
    EXPECT_LT(hover, opened);
    KeepShot(menu, "menu_over_level");
    KeepShot(moved, "menu_hover_moved");

    // Escape on the main page closes the menu: the game shows again.
    probe.TapKey(window, "Escape");
    double left = 1.0;
    ShotWhen(probe, window, [&](const std::string& path) {
        left = DifferentShare(game, path);
        return left < 0.05;
    });
    EXPECT_LT(left, 0.05);
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
}

// Walks the menu by keyboard: every link of the main page, and every text
// page of the help page, each drawn without a warning. The menu stays open
// (the game paused) but where a page's way back resumes the game.
class MenuWalkE2e : public ProgramE2e {
protected:
    // A key held for a few frames.
    // Down for the one pass that takes it: held longer, on a busy machine
    // whose passes are slow, the menu's repeat would move on by a second
    // item.
    void Press(X11Probe& probe, unsigned long window, const char* key) {
        probe.SendKey(window, key, true);
        WaitForTaken(probe);
        probe.SendKey(window, key, false);
        Settle(probe);
    }

    // A new screenshot once the test says it shows what is awaited; the
    // last one taken when that never comes.
    // A press is not lost once the page takes keys, so the wait is long;
    // the retries cover a press in the frames that take none.
    std::string ShotWhen(X11Probe& probe, unsigned long window, const std::function<bool(const std::string&)>& test) {
        return ProgramE2e::ShotWhen(probe, window, test, 300);
    }

    // Whether the menu's band shows: its top edge is a green line across the
    // screen at y 507 to 510. Only its left part is looked at: a tooltip,
    // which comes after the pointer has rested a while (so in a slow
    // machine's shots), stands right of its item and may cover the rest
    // (the save page's stands on the line).
    static bool MenuShows(const std::string& path) {
        Shot shot(path);
        for (int32_t vy = 504; vy < 512 && !shot.rgb.empty(); vy++) {
            int32_t green = 0;
            for (int32_t vx = 20; vx < 420; vx++) {
                const uint8_t* p = shot.At(vx, vy);
                green += p[1] > 110 && p[1] > p[0] + 60 && p[1] > p[2] + 30 ? 1 : 0;
            }
            if (green > 360) {
                return true;
            }
        }
        return false;
    }

    // The title of a page (the main page's is its picture).
    static double TitleChange(const std::string& a, const std::string& b) {
        return RegionChange(a, b, 0.35, 440.0 / 600.0, 0.65, 500.0 / 600.0);
    }

    // The height of the lit item's band in the item column, -1 when no item
    // is lit. Dim items are drawn at half the GUI colour, so only the lit
    // one (text and band) is bright green there; the title ends above 430.
    static int32_t LitRow(const std::string& path) {
        Shot shot(path);
        if (shot.rgb.empty()) {
            return -1;
        }
        int64_t sum = 0;
        int32_t count = 0;
        for (int32_t vy = 100; vy < 430; vy++) {
            int32_t green = shot.Green(300, vy, 200, 1);
            sum += (int64_t)vy * green;
            count += green;
        }
        return count > 20 ? (int32_t)(sum / count) : -1;
    }

    enum class Answer { Page, Closed, None };

    // A key that leads to another page or closes the menu, pressed again
    // while the screen shows no answer (a busy machine may draw a frame
    // slower than a short press). The shot of the answer goes to *shot.
    Answer Go(X11Probe& probe, unsigned long window, const char* key, const std::string& before, std::string* shot) {
        for (int32_t tries = 0; tries < 3 && !Exited(); tries++) {
            Press(probe, window, key);
            *shot = ShotWhen(probe, window, [&](const std::string& s) {
                return !MenuShows(s) || TitleChange(before, s) > 0.03;
            });
            if (!MenuShows(*shot)) {
                // Opening a page may draw a frame of the game alone (the
                // save page takes its picture so): closed only when the
                // menu stays away.
                WaitForPasses(kPassesForKey);
                std::string again = TakeScreenshot(probe, window);
                if (!MenuShows(again)) {
                    return Answer::Closed;
                }
                *shot = again;
            }
            if (TitleChange(before, *shot) > 0.03) {
                return Answer::Page;
            }
        }
        return Answer::None;
    }

    // Down, until the light has moved to another item; the shot after it.
    std::string Down(X11Probe& probe, unsigned long window, const std::string& before) {
        int32_t from = LitRow(before);
        std::string shot = before;
        for (int32_t tries = 0; tries < 3 && !Exited(); tries++) {
            Press(probe, window, "Down");
            shot = ShotWhen(probe, window, [&](const std::string& s) {
                int32_t row = LitRow(s);
                return row >= 0 && abs(row - from) > 8;
            });
            int32_t row = LitRow(shot);
            if (row >= 0 && abs(row - from) > 8) {
                break;
            }
        }
        return shot;
    }

    // Opens the main page over the game with the selection on item k.
    std::string OpenAt(X11Probe& probe, unsigned long window, int32_t k) {
        std::string page;
        for (int32_t tries = 0; tries < 3 && !Exited() && !MenuShows(page); tries++) {
            Press(probe, window, "Escape");
            page = ShotWhen(probe, window, MenuShows);
        }
        for (int32_t step = 0; step < k; step++) {
            page = Down(probe, window, page);
        }
        return page;
    }
};

TEST_F(MenuWalkE2e, EveryPageOfTheDemoMenuIsDrawnWithoutAWarning) {
    X11Probe probe;
    unsigned long window = StartWithWindow(probe);
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Loading image layers")) << ReadLog();
    WaitForPlay(2000);

    // Each link of the main page in turn, until the last one resumes; the
    // way back from a page puts the selection on the link that led there.
    std::string main = OpenAt(probe, window, 0);
    ASSERT_TRUE(MenuShows(main));
    KeepShot(main, "menu_walk_main");
    int32_t pages = 0;
    bool resumed = false;
    for (int32_t k = 0; k < 20 && !Exited(); k++) {
        std::string page;
        Answer answer = Go(probe, window, "Return", main, &page);
        if (answer == Answer::Closed) {
            resumed = true;
            break;
        }
        ASSERT_EQ(answer, Answer::Page) << k;
        pages++;
        KeepShot(page, "menu_walk_page" + std::to_string(k));
        std::string back;
        if (Go(probe, window, "Escape", page, &back) == Answer::Closed) {
            main = OpenAt(probe, window, k + 1);
            continue;
        }
        main = Down(probe, window, back);
    }
    EXPECT_TRUE(resumed);
    // New game, co-op, save, load, controls, setup, help, quit, database
    // and achievements at least.
    EXPECT_GE(pages, 10);

    // The help page (the seventh link) and each of its five text pages.
    std::string help;
    ASSERT_EQ(Go(probe, window, "Return", OpenAt(probe, window, 6), &help), Answer::Page);
    KeepShot(help, "menu_walk_help");
    for (int32_t k = 0; k < 5 && !Exited(); k++) {
        std::string text;
        ASSERT_EQ(Go(probe, window, "Return", help, &text), Answer::Page) << k;
        KeepShot(text, "menu_walk_help" + std::to_string(k));
        // Back on the help page, then on to the next text.
        std::string back;
        ASSERT_EQ(Go(probe, window, "Escape", text, &back), Answer::Page) << k;
        help = Down(probe, window, back);
    }
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
}

}  // namespace

namespace {

// Pixels of the rectangle (virtual units) that are the title logo's green.
int LogoGreen(const Shot& shot) {
    int count = 0;
    for (int vy = 420; vy < 520; vy += 2) {
        for (int vx = 220; vx < 580; vx += 2) {
            const uint8_t* p = shot.At(vx, vy);
            count += p[1] > 180 && p[0] < 160 && p[2] < 200 && p[1] > p[0] + 60 ? 1 : 0;
        }
    }
    return count;
}

TEST_F(ProgramE2e, TheProgramOpensOnTheTitleWhoseMenuButtonOpensTheMenu) {
    X11Probe probe;
    unsigned long window = StartWithWindow(probe);
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack title")) << ReadLog();
    // The logo fades in after a second.
    std::string title;
    int logo = 0;
    WaitUntil([&] {
        WaitForPlay(500);
        title = TakeScreenshot(probe, window);
        logo = title.empty() ? 0 : LogoGreen(Shot(title));
        return title.empty() || logo >= 400;
    });
    EXPECT_GE(logo, 400);
    KeepShot(title, "title_sequence");

    // The pointer stands on PLAY; Down moves it to MENU, and Enter opens
    // the menu over the title.
    probe.TapKey(window, "Down");
    WaitForPasses(kPassesForKey);
    std::string moved = TakeScreenshot(probe, window);
    KeepShot(moved, "title_menu_button_lit");
    probe.TapKey(window, "Return");
    double opened = 0.0;
    std::string menu = ShotWhen(probe, window, [&](const std::string& path) {
        opened = ItemColumnChange(title, path);
        return opened > 0.02;
    });
    EXPECT_GT(opened, 0.02);
    KeepShot(menu, "title_menu_open");
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Loading level")));
}

TEST_F(ProgramE2e, PlayOnTheTitleTellsTheIntroInTwoPartsAndStartsTheLevel) {
    // Enter presses PLAY on the title, then NEXT, then START.
    X11Probe probe;
    unsigned long window = StartWithWindow(probe);
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack title")) << ReadLog();
    // A sequence takes no keys in its first frames: each Return is tapped
    // again until the next step is logged, however slowly frames come.
    ASSERT_TRUE(TapUntilLogged(probe, window, "Return", "\t-  Loading sequence intro_Level_1", 1)) << ReadLog();
    WaitForPlay(1500);
    KeepShot(TakeScreenshot(probe, window), "intro_part_one");
    ASSERT_TRUE(TapUntilLogged(probe, window, "Return", "\t-  Loading sequence intro_Level_1_b", 1)) << ReadLog();
    WaitForPlay(1500);
    KeepShot(TakeScreenshot(probe, window), "intro_part_two");
    ASSERT_TRUE(TapUntilLogged(probe, window, "Return", "\t- Loading level Level_1", 1)) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack music")) << ReadLog();
    WaitForPlay(2000);
    KeepShot(TakeScreenshot(probe, window), "intro_then_level");
    EXPECT_EQ(EndWithControlX(), 0);
    // The intro follows the title and its second part the first, all with
    // one song started once; a new game starts the level after them.
    ExpectInOrder({"\t-  Loading sequence start", "\t\t- Streaming soundtrack title",
                   "\t-  Loading sequence intro_Level_1", "\t-  Loading sequence intro_Level_1_b",
                   "Starting new game...", "\t- Loading level Level_1", "\t\t- Streaming soundtrack music"});
    std::string log = ReadLog();
    EXPECT_EQ(log.find("Streaming soundtrack title"), log.rfind("Streaming soundtrack title"));
    EXPECT_THAT(log, Not(HasSubstr("WARNING")));
}

TEST_F(ProgramE2e, TheGameOverScreenSwimsUnderTheAcidAndSettles) {
    // The demo's game over lets the acid run five seconds of the real
    // clock, which a busy machine may spend before the first picture comes:
    // this copy of it runs the acid longer, the rest as the demo has it.
    const std::string path = "plixo2/script/sequences/gameover_sp.txt";
    const std::string timer = "SEQUENCE TIMER 5000 STOPACID";
    const uint64_t acidMs = 30000;
    std::string script = ReadTextFile(path);
    size_t at = script.find(timer);
    ASSERT_NE(at, std::string::npos) << script;
    script.replace(at, timer.size(), "SEQUENCE TIMER " + std::to_string(acidMs) + " STOPACID");
    WriteTextFile(path, script);

    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+map_sequence", "gameover_sp"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming background audio drone")) << ReadLog();
    // A picture while the acid runs (the shot is asked for at once, and
    // comes a few passes after the start), then two some play apart once
    // the acid and its second of fading out are over on the clock the
    // sequence times them with.
    std::string acid = TakeScreenshot(probe, window);
    uint64_t acidShotBy = Progress().realMs;
    EXPECT_TRUE(WaitUntil([&] { return Progress().realMs > acidMs + 1000; })) << ReadLog();
    std::string settled = TakeScreenshot(probe, window);
    WaitForPlay(700);
    std::string still = TakeScreenshot(probe, window);
    ASSERT_FALSE(acid.empty() || settled.empty() || still.empty()) << ReadLog();
    KeepShot(acid, "gameover_acid");
    KeepShot(settled, "gameover_settled");
    EXPECT_EQ(EndWithControlX(), 0);
    // The settled screen stands still; under the acid much of it was bent.
    EXPECT_LT(DifferentShare(settled, still), 0.01);
    EXPECT_GT(DifferentShare(acid, settled), 0.05) << "the first picture came by " << acidShotBy << " ms";
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

// Each level of the demo, started as a new game, is drawn from its first
// frames without a warning; its first picture is kept for a person to look
// at.
class DemoLevelStartE2e : public ProgramFixture, public ::testing::WithParamInterface<const char*> {
protected:
    DemoLevelStartE2e() : ProgramFixture("plixo2") {}
};

TEST_P(DemoLevelStartE2e, TheLevelStartsDrawnWithoutAWarning) {
    const std::string level = GetParam();
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+map_nextmap", level});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Loading image layers")) << ReadLog();
    WaitForPlay(1500);
    std::string shot = TakeScreenshot(probe, window);
    ASSERT_FALSE(shot.empty()) << ReadLog();
    KeepShot(shot, "sequel_" + level + "_start");
    EXPECT_EQ(EndWithControlX(), 0);
    ExpectInOrder({"Starting new game...", "\t- Loading level " + level, "\t\t- Loading image layers"});
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoLevelStartE2e, ::testing::Values("Level_1", "Level_2", "Level_3"));

}  // namespace
