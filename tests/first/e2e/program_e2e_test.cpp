// Runs the real plixo on the demo content in a temporary folder: its
// start-up, the level it loads, the files it writes, and Control and X.
#include <FreeImage.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "tests/first/e2e/screenshot_pixels.h"
#include "tests/support/menu_shot.h"
#include "tests/support/program_fixture.h"
#include "tests/support/stderr_run.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const char kWrittenNames[] =
    "input_analogue input_autoswitch input_gamepad input_mousespeed input_mousesens input_keyleft "
    "input_keyright input_keyjump input_keydown input_keypeek input_keyload input_keynext input_keyprev "
    "input_peek snd_musicvol snd_soundvol snd_voiceover vid_frames vid_maxfps vid_windowmode vid_vsync "
    "vid_upscale vid_warp vid_width vid_height user_fps user_startsave ";

class FirstProgramE2e : public ProgramFixture {
protected:
    FirstProgramE2e() : ProgramFixture("plixo") {}

    // The names of a configuration file's CVAR lines, each followed by a
    // blank, with the file's first and last line around them.
    static std::string CvarNames(const std::string& text) {
        std::string names;
        std::stringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("CVAR ", 0) == 0) {
                names += line.substr(5, line.rfind(' ') - 5) + " ";
            } else {
                names += line + "\n";
            }
        }
        return names;
    }
};

TEST_F(FirstProgramE2e, StartsLoadsItsLevelAndEndsOnControlX) {
    Start({"+user_name", "Tester", "+map_nextmap", "Level_1-A"});
    // The level's song is the last thing its load starts.
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack music")) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);

    ExpectInOrder({"PLIXO (v4.1)", "User: ", "Starting session...", "\t- Initializing configuration",
                   "\t\t- Using non-default user name Tester", "Creating application window...",
                   "\t- Starting game thread", "\t- Initializing OpenGL", "\t- Initializing input devices",
                   "\t- Initializing GUI", "\t- Initializing FMOD", "Initializing the game...",
                   "\t- Loading game scripts", "\t\t\t- 8 level themes", "\t- Loading sounds",
                   "\t\t- Loading sound gui/warning", "\t\t- Loading sound world/loop_whitenoise",
                   "\t\t- Loading sound voiceover/info_2", "\t- Starting game loop", "\t- Loading level Level_1-A",
                   "\t\t- Loading level script", "\t\t- Streaming soundtrack music", "Terminating application...",
                   "\t- Closing window", "end of session"});
    // The demo content is complete, every sample and the song included: the
    // start-up reports nothing.
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
    for (const char* file : {"user/default.PLIXO.cfg", "user/Tester.PLIXO.cfg"}) {
        EXPECT_EQ(CvarNames(ReadTextFile(file)), std::string("//PLIXO_START\n") + kWrittenNames + "PLIXO_END\n")
            << file;
    }
}

TEST_F(FirstProgramE2e, AWindowAnotherProgramDestroysEndsTheSessionAsACloseDoes) {
    ExpectADestroyedWindowToEndTheSession();
}

TEST_F(FirstProgramE2e, ALostDisplayEndsTheSessionAsACloseDoes) {
    ExpectALostDisplayToEndTheSession();
}

// The level named on the command line is read, built and given its layers;
// the demo's first level does all of it without a warning.
TEST_F(FirstProgramE2e, TheLevelFromTheCommandLineIsBuilt) {
    Start({"+user_name", "Tester", "+map_nextmap", "Level_1-A"});
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack music")) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    ExpectInOrder({"\t- Loading level Level_1-A", "\t\t- Clearing map data", "\t\t- Loading level script",
                   "\t\t- Building map data", "\t\t- Building collision vectors", "\t\t- Building VIS-data",
                   "\t\t- Loading image layers", "\t\t- Streaming soundtrack music"});
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("ERROR")));
}

// A level name that leaves the level folder is refused with one warning,
// and the program goes on without a level.
TEST_F(FirstProgramE2e, ALevelNameOutsideTheLevelFolderIsRefused) {
    Start({"+user_name", "Tester", "+map_nextmap", "../x"});
    ASSERT_TRUE(WaitForLogLine("**WARNING [Map_CheckLevelName]: Level name outside the level folder [value: ../x]"))
        << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    std::string log = ReadLog();
    EXPECT_EQ(log.find("WARNING"), log.rfind("WARNING")) << log;
    EXPECT_THAT(log, Not(HasSubstr("Loading level script")));
}

// A level that is not there is reported once, and the title follows, from
// which the player can act.
TEST_F(FirstProgramE2e, AMissingLevelIsReportedOnceAndTheTitleFollows) {
    Start({"+user_name", "Tester", "+map_nextmap", "Nowhere"});
    ASSERT_TRUE(WaitForLogLine("\t- Loading sequence start")) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("**WARNING [Map_Load]: Invalid level script [value: data/script/maps/Nowhere.map]"));
    EXPECT_EQ(log.find("Invalid level script"), log.rfind("Invalid level script")) << log;
}

// Started without a display the program ends at once, with a failure status
// and the reason on standard error as well as in its log.
TEST_F(FirstProgramE2e, WithoutADisplayTheStartFailsAndSaysSo) {
    int status = RunWithStderr((std::string(testBinaryDir) + "/plixo").c_str(), {"DISPLAY", "WAYLAND_DISPLAY"}, "stderr.txt",
                               kProgramPatience);
    EXPECT_NE(status, 0);
    EXPECT_NE(status, -1);
    EXPECT_THAT(ReadLog(), HasSubstr("** ERROR [Sys_CreateWindow]: Failed to create application window"));
    EXPECT_THAT(ReadTextFile("stderr.txt"), HasSubstr("Failed to create application window (see user/log.PLIXO.txt)"));
}

// The two programs share user/: a reset of this one leaves the sequel's
// configuration, progress and saves alone.
TEST_F(FirstProgramE2e, SafeModeLeavesTheSequelsFiles) {
    const char* const kept[] = {"user/default.PLIXO2.cfg", "user/Tester.PLIXO2.cfg", "user/Tester.PLIXO2",
                                "user/saves/Tester.PLIXO22.sav"};
    for (const char* file : kept) {
        WriteTextFile(file, "sequel");
    }
    WriteTextFile("user/Tester.PLIXO.cfg", "//PLIXO_START\nCVAR vid_width 640\nPLIXO_END\n");
    Start({"+user_name", "Tester", "+safemode", "1", "+map_nextmap", "Level_1-A"});
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack music")) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_EQ(LogLineCount("\t- Reseting configurations"), 1) << ReadLog();
    for (const char* file : kept) {
        EXPECT_EQ(ReadTextFile(file), "sequel") << file;
    }
    EXPECT_THAT(ReadTextFile("user/Tester.PLIXO.cfg"), Not(HasSubstr("CVAR vid_width 640")));
}

// The user's file, saved by an editor that puts a byte-order mark first,
// asks for 100 frames a second: the game starts with that cap, so one step
// up on the setup page's frame cap gives 120 (a cap kept to 60 would give
// 100), and Accept writes it.
TEST_F(FirstProgramE2e, TheUsersFrameCapIsTheGamesAndAMarkedFileReadsCleanly) {
    const char config[] = "user/Tester.PLIXO.cfg";
    const char written[] = "\t\t- Writing configuration user/Tester.PLIXO.cfg";
    WriteTextFile(config, "\xEF\xBB\xBF//PLIXO_START\nCVAR vid_maxfps 100\nPLIXO_END\n");
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Level_1-A"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Streaming soundtrack music")) << ReadLog();
    probe.Focus(window);
    int writes = LogLineCount(written);

    // F5 until the page shows its first slider (the first frames of a level
    // take no keys).
    auto sliderShown = [](const std::string& path) {
        Rgb p = MenuShot(path).At(418, 369);
        return p.g > 100 && p.r < 60 && p.b < 60;
    };
    bool shown = false;
    for (int attempt = 0; attempt < 10 && !shown && !Exited(); attempt++) {
        probe.TapKey(window, "F5");
        std::string shot = ShotWhen(probe, window, sliderShown, 120);
        shown = !shot.empty() && sliderShown(shot);
        if (shown) {
            KeepShot(shot, "first_program_e2e_setup");
        }
    }
    ASSERT_TRUE(shown) << ReadLog();
    // Each key in a frame of its own: nine rows down to the frame cap, one
    // step up, then up past the first row to Accept.
    auto keys = [&](const char* key, int times) {
        for (int i = 0; i < times; i++) {
            if (!TapInTurn(probe, window, key)) {
                return false;
            }
        }
        return true;
    };
    ASSERT_TRUE(keys("Down", 9));
    ASSERT_TRUE(keys("Right", 1));
    KeepShot(TakeScreenshot(probe, window), "first_program_e2e_frame_cap");
    ASSERT_TRUE(keys("Up", 11));
    probe.TapKey(window, "Return");
    ASSERT_TRUE(WaitForLogCount(written, writes + 1)) << ReadLog();
    // The file (which had a byte-order mark) is replaced once it is whole,
    // after the log line.
    EXPECT_TRUE(WaitForFileText(config, "CVAR vid_maxfps 120\n")) << ReadTextFile(config);
    EXPECT_EQ(EndWithControlX(), 0) << ReadLog();
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

TEST_F(FirstProgramE2e, AFirstStartInAnEmptyFolderWritesItsFilesAndStopsWithoutAGame) {
    std::filesystem::remove_all("data");
    std::filesystem::remove_all("plixo2");
    std::filesystem::remove_all("user");
    Start({"+user_developer", "1", "+map_nextmap", "Level_2"});
    // Without a game to identify the start fails: status 1.
    EXPECT_EQ(WaitForExit(), 1);

    EXPECT_EQ(CvarNames(ReadTextFile("user/default.PLIXO.cfg")),
              std::string("//PLIXO_START\n") + kWrittenNames + "PLIXO_END\n");
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("\t-  Command line: +user_developer 1 +map_nextmap Level_2"));
    EXPECT_THAT(log, HasSubstr("** ERROR [Cfg_Init]: Game cannot be identified"));
    EXPECT_THAT(log, Not(HasSubstr("Creating application window")));
    bool userFile = false;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator("user")) {
        std::string name = entry.path().filename().string();
        if (name != "default.PLIXO.cfg" && name.size() > 10 && name.substr(name.size() - 10) == ".PLIXO.cfg") {
            userFile = true;
            EXPECT_THAT(ReadTextFile(entry.path().string()), HasSubstr("CVAR vid_windowmode 2\n"));
        }
    }
    EXPECT_TRUE(userFile);
}

// The demo level as a player first sees it: the night sky above the
// skyline, the grey floor with its edge strip, the player standing on it.
TEST_F(FirstProgramE2e, TheDemoLevelShowsItsSkyAndFloor) {
    WriteTextFile("user/Tester.PLIXO.cfg", "//PLIXO_START\nCVAR vid_windowmode 0\nCVAR vid_width 800\n"
                                           "CVAR vid_height 600\nCVAR vid_frames 0\nPLIXO_END\n");
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Level_1-A"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Loading image layers")) << ReadLog();
    // Sky: dark and blue, right of the HUD's score boxes; floor: a lit grey
    // (pixels counted from the lower left of the 800 x 600 picture).
    auto shows = [](const std::string& shot) {
        ScreenshotPixels pixels(shot);
        if (pixels.Width() != 800u || pixels.Height() != 600u) {
            return false;
        }
        // The sky between the rain's streaks: the darkest of a stretch of
        // its row.
        int skyRed = 255, skyBlue = 255;
        for (int x = 580; x < 620; x++) {
            if (pixels.Channel(x, 560, FI_RGBA_BLUE) < skyBlue) {
                skyRed = pixels.Channel(x, 560, FI_RGBA_RED);
                skyBlue = pixels.Channel(x, 560, FI_RGBA_BLUE);
            }
        }
        int floorRed = pixels.Channel(530, 100, FI_RGBA_RED);
        int floorBlue = pixels.Channel(530, 100, FI_RGBA_BLUE);
        return skyBlue > skyRed && skyBlue < 120 && floorRed > 60 && abs(floorRed - floorBlue) < 40;
    };
    std::string shot = ShotWhen(probe, window, shows);
    ASSERT_FALSE(shot.empty()) << ReadLog();
    ScreenshotPixels pixels(shot);
    pixels.Keep("first_demo_level");
    EXPECT_TRUE(shows(shot));
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

// The floor's top in the middle of a screenshot, counted from the bottom:
// in each column of the middle band, the first pixel upward that is no
// longer the floor's lit grey; the highest of them (0 when the floor is out
// of view, -1 for a picture of another size).
int FloorTop(const std::string& shot) {
    ScreenshotPixels pixels(shot);
    if (pixels.Width() != 800u || pixels.Height() != 600u) {
        return -1;
    }
    int highest = 0;
    for (int x = 300; x <= 500; x += 10) {
        int y = 0;
        while (y < 600) {
            int red = pixels.Channel(x, y, FI_RGBA_RED);
            int blue = pixels.Channel(x, y, FI_RGBA_BLUE);
            if (!(red > 60 && abs(red - blue) < 40)) {
                break;
            }
            y++;
        }
        highest = std::max(highest, y);
    }
    return highest;
}

class FirstPlayE2e : public FirstProgramE2e {};

// Holding D walks the player along the demo level (the view follows, so
// the scenery moves); then W makes it jump: the view rises with it and the
// floor sinks in the picture. Both are polled for: a busy machine draws
// few frames a second.
TEST_F(FirstPlayE2e, HoldingDWalksAndWJumps) {
    WriteTextFile("user/Tester.PLIXO.cfg", "//PLIXO_START\nCVAR vid_windowmode 0\nCVAR vid_width 800\n"
                                           "CVAR vid_height 600\nCVAR vid_frames 0\nPLIXO_END\n");
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Level_1-A"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Loading image layers")) << ReadLog();
    probe.Focus(window);
    // Standing on the floor once the level has faded in.
    std::string still = ShotWhen(probe, window, [](const std::string& shot) { return FloorTop(shot) > 20; });
    ASSERT_GT(FloorTop(still), 20) << ReadLog();

    probe.SendKey(window, "d", true);
    std::string walked = ShotWhen(probe, window, [&](const std::string& shot) {
        return DifferentShare(still, shot) > 0.08;
    });
    probe.SendKey(window, "d", false);
    EXPECT_GT(DifferentShare(still, walked), 0.08) << ReadLog();

    // Back on the floor after the walk (it may end on a slope), then jumps:
    // W held, a look, W let go (a new jump needs a release), a look.
    std::string standing = ShotWhen(probe, window, [](const std::string& shot) { return FloorTop(shot) > 20; });
    int ground = FloorTop(standing);
    ASSERT_GT(ground, 20) << ReadLog();
    bool airborne = false;
    WaitUntil([&] {
        for (bool down : {true, false}) {
            probe.SendKey(window, "w", down);
            std::string shot = TakeScreenshot(probe, window);
            int top = shot.empty() ? -1 : FloorTop(shot);
            if (top >= 0 && top < ground - 30) {
                airborne = true;
                ScreenshotPixels(shot).Keep("first_play_jump");
            }
        }
        return airborne;
    });
    probe.SendKey(window, "w", false);
    EXPECT_TRUE(airborne) << ReadLog();
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

// Pixels of a screenshot that pass a test of their red, green and blue.
template <typename Test>
int CountPixels(const std::string& shot, Test test) {
    ScreenshotPixels pixels(shot);
    int count = 0;
    for (unsigned y = 0; y < pixels.Height(); y++) {
        for (unsigned x = 0; x < pixels.Width(); x++) {
            count += test(pixels.Channel(x, y, FI_RGBA_RED), pixels.Channel(x, y, FI_RGBA_GREEN),
                          pixels.Channel(x, y, FI_RGBA_BLUE));
        }
    }
    return count;
}

// The middle of the pixels that pass the test within the box (window
// pixels, y down); false when none do.
template <typename Test>
bool MiddleOf(const std::string& shot, int left, int top, int right, int bottom, Test test, int* x, int* y) {
    ScreenshotPixels pixels(shot);
    long sumX = 0, sumY = 0, count = 0;
    int height = (int)pixels.Height();
    for (int row = top; row < bottom && row < height; row++) {
        for (int column = left; column < right && column < (int)pixels.Width(); column++) {
            unsigned up = (unsigned)(height - 1 - row);
            if (test(pixels.Channel(column, up, FI_RGBA_RED), pixels.Channel(column, up, FI_RGBA_GREEN),
                     pixels.Channel(column, up, FI_RGBA_BLUE))) {
                sumX += column;
                sumY += row;
                count++;
            }
        }
    }
    if (count == 0) {
        return false;
    }
    *x = (int)(sumX / count);
    *y = (int)(sumY / count);
    return true;
}

// The supply crate's wood as the level's light shades it (nothing else in
// the first view has that brown).
bool IsCrateWood(int r, int g, int b) {
    return abs(r - 112) < 12 && abs(g - 83) < 12 && abs(b - 50) < 12;
}
int CrateWood(const std::string& shot) {
    return CountPixels(shot, IsCrateWood);
}

// Bright cyan: the glow of plasma cells (and the player's visor).
int Cyan(const std::string& shot) {
    return CountPixels(shot, [](int r, int g, int b) { return b >= 150 && g >= 110 && r <= 120 && g - r >= 50; });
}

// The same cyan in the HUD's corner, where the weapon list stands (pixels
// counted from the lower left).
int HudCyan(const std::string& shot) {
    ScreenshotPixels pixels(shot);
    int count = 0;
    for (unsigned y = 400; y < pixels.Height(); y++) {
        for (unsigned x = 0; x < 200 && x < pixels.Width(); x++) {
            int r = pixels.Channel(x, y, FI_RGBA_RED);
            int g = pixels.Channel(x, y, FI_RGBA_GREEN);
            int b = pixels.Channel(x, y, FI_RGBA_BLUE);
            count += b >= 150 && g >= 110 && r <= 120 && g - r >= 50;
        }
    }
    return count;
}

class FirstShootE2e : public FirstProgramE2e {};

// The supply crate in front of the player: clicks fire the pistol at it
// until it breaks, the plasma cells it held fall out, and walking over them
// picks them up. The pointer is moved (one unit a pixel at this mouse
// speed) from where the crosshair shows to the middle of the crate.
TEST_F(FirstShootE2e, ClicksBreakTheCrateAndWalkingOverItsCellsPicksThemUp) {
    WriteTextFile("user/Tester.PLIXO.cfg", "//PLIXO_START\nCVAR vid_windowmode 0\nCVAR vid_width 800\n"
                                           "CVAR vid_height 600\nCVAR vid_frames 0\nCVAR input_mousespeed 50\n"
                                           "PLIXO_END\n");
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Level_1-A"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Loading image layers")) << ReadLog();
    probe.Focus(window);
    // The crosshair shows once the level's opening focus is over.
    auto crosshair = [](int r, int g, int b) { return g > 240 && r < 40 && b < 40; };
    int crossX = 0, crossY = 0, crateX = 0, crateY = 0;
    std::string standing = ShotWhen(probe, window, [&](const std::string& shot) {
        return FloorTop(shot) > 20 && CrateWood(shot) > 400 &&
               MiddleOf(shot, 150, 120, 750, 470, crosshair, &crossX, &crossY);
    });
    ScreenshotPixels(standing).Keep("first_shoot_crate");
    ASSERT_GT(CrateWood(standing), 400) << ReadLog().substr(0, 4000);
    int visor = Cyan(standing);

    // The crosshair is pure green; the HUD's boxes above and the level's
    // name below are left out of the search.
    ASSERT_TRUE(MiddleOf(standing, 150, 120, 750, 470, crosshair, &crossX, &crossY));
    ASSERT_TRUE(MiddleOf(standing, 0, 0, 800, 600, IsCrateWood, &crateX, &crateY));
    probe.MovePointer(crateX - crossX, crateY - crossY);
    // Clicks until the crate is gone, each click in a frame of its own and
    // some play time after it to fire again; a look every third click.
    std::string broken;
    for (int click = 1; click <= 60 && broken.empty() && !Exited(); click++) {
        probe.PointerButton(1, true);
        ASSERT_TRUE(Settle(probe)) << ReadLog();
        probe.PointerButton(1, false);
        ASSERT_TRUE(Settle(probe)) << ReadLog();
        WaitForPlay(150);
        if (click % 3 == 0) {
            std::string shot = TakeScreenshot(probe, window);
            if (!shot.empty() && CrateWood(shot) < 40) {
                broken = shot;
            }
        }
    }
    ASSERT_FALSE(broken.empty()) << ReadLog().substr(0, 4000);
    // The cells fly out and land.
    std::string dropped = ShotWhen(probe, window, [&](const std::string& shot) { return Cyan(shot) > visor + 20; });
    ScreenshotPixels(dropped).Keep("first_shoot_cells");
    EXPECT_GT(Cyan(dropped), visor + 20);
    // Walking over the cells picks them up: the plasma gun's row, with its
    // cyan cell, joins the HUD's weapon list.
    int hudBefore = HudCyan(dropped);
    probe.SendKey(window, "d", true);
    std::string picked = ShotWhen(probe, window, [&](const std::string& shot) { return HudCyan(shot) > hudBefore + 20; });
    probe.SendKey(window, "d", false);
    ScreenshotPixels(picked).Keep("first_shoot_picked");
    EXPECT_GT(HudCyan(picked), hudBefore + 20);
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

// F12 saves the window's picture: the game's 800 x 600 picture at the full
// height of a 1280 x 720 window, the two frame pictures beside it.
TEST_F(FirstProgramE2e, F12SavesTheWindowWithItsFrames) {
    WriteTextFile("user/Tester.PLIXO.cfg", "//PLIXO_START\nCVAR vid_windowmode 0\nCVAR vid_width 1280\n"
                                           "CVAR vid_height 720\nCVAR vid_frames 4\nPLIXO_END\n");
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Level_1-A"});
    ASSERT_NE(window, 0u) << ReadLog();
    // The frames fade in as the start-up picture fades out.
    int sideBlue = 0;
    std::string shot;
    WaitUntil([&] {
        shot = TakeScreenshot(probe, window);
        if (shot.empty()) {
            return true;
        }
        ScreenshotPixels pixels(shot);
        sideBlue = pixels.Width() == 1280u && pixels.Height() == 720u ? pixels.Channel(100, 360, FI_RGBA_BLUE) : 0;
        return pixels.Width() != 1280u || pixels.Height() != 720u || sideBlue >= 60;
    });
    ASSERT_FALSE(shot.empty()) << ReadLog();
    ScreenshotPixels pixels(shot);
    ASSERT_EQ(pixels.Width(), 1280u);
    ASSERT_EQ(pixels.Height(), 720u);
    if (sideBlue >= 60) {
        pixels.Keep("first_program_screenshot");
        // The frames' bright edges meet the picture at 160 and 1120.
        EXPECT_GT(pixels.Channel(155, 360, FI_RGBA_GREEN), 150);
        EXPECT_GT(pixels.Channel(1125, 360, FI_RGBA_GREEN), 150);
        // Between them the level's night sky.
        EXPECT_LT(pixels.Channel(640, 360, FI_RGBA_GREEN), 100);
    }
    EXPECT_GE(sideBlue, 60);
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(ReadLog(), HasSubstr("\t\t- Writing screenshot user/screens/PLIXO_"));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

// The mean brightness (red + green + blue) over a box of a screenshot.
double MeanBrightness(const ScreenshotPixels& pixels, int x0, int y0, int x1, int y1) {
    double sum = 0.0;
    int count = 0;
    for (int y = y0; y < y1; y += 2) {
        for (int x = x0; x < x1; x += 2) {
            sum += pixels.Channel(x, y, FI_RGBA_RED) + pixels.Channel(x, y, FI_RGBA_GREEN) +
                   pixels.Channel(x, y, FI_RGBA_BLUE);
            count++;
        }
    }
    return count ? sum / count : 0.0;
}

class FirstEffectsE2e : public FirstProgramE2e {};

// The street of the first level lies under rain: light streaks over the
// dark sky, stronger toward the top of the screen.
TEST_F(FirstEffectsE2e, RainFallsOverTheStreet) {
    WriteTextFile("user/Tester.PLIXO.cfg", "//PLIXO_START\nCVAR vid_windowmode 0\nCVAR vid_width 800\n"
                                           "CVAR vid_height 600\nCVAR vid_frames 0\nPLIXO_END\n");
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Level_1-A"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Loading image layers")) << ReadLog();
    // Streaks: sky pixels far brighter than the sky's own dark blue.
    auto streaks = [](const std::string& shot) {
        ScreenshotPixels pixels(shot);
        if (pixels.Width() != 800u || pixels.Height() != 600u) {
            return 0;
        }
        int bright = 0;
        for (int y = 450; y < 600; y++) {
            for (int x = 0; x < 800; x += 2) {
                bright += pixels.Channel(x, y, FI_RGBA_RED) > 110 && pixels.Channel(x, y, FI_RGBA_BLUE) > 130;
            }
        }
        return bright;
    };
    std::string shot = ShotWhen(probe, window, [&](const std::string& s) { return streaks(s) > 40; });
    ASSERT_FALSE(shot.empty()) << ReadLog();
    ScreenshotPixels(shot).Keep("first_rain");
    EXPECT_GT(streaks(shot), 40);
    EXPECT_EQ(EndWithControlX(), 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

// In a dark room the player's torch throws a cone of light: the room is
// black but for a band of lit pixels that starts at the player.
TEST_F(FirstEffectsE2e, ADarkRoomShowsTheTorchCone) {
    WriteTextFile("user/Tester.PLIXO.cfg", "//PLIXO_START\nCVAR vid_windowmode 0\nCVAR vid_width 800\n"
                                           "CVAR vid_height 600\nCVAR vid_frames 0\nPLIXO_END\n");
    WriteTextFile("data/script/maps/Dark_Room.map",
                  "//PLIXO_START\nCVAR map_title Dark_Room\nCVAR map_scheme cellar\nCVAR map_interior 1\n"
                  "LINEDEF -1200 0 1200 0 0\nLINEDEF -1200 400 1200 400 0\n"
                  "ENTITY_SET player 0 0 0 0\nPLIXO_END\n");
    X11Probe probe;
    unsigned long window = StartWithWindow(probe, {"+user_name", "Tester", "+map_nextmap", "Dark_Room"});
    ASSERT_NE(window, 0u) << ReadLog();
    ASSERT_TRUE(WaitForLogLine("\t\t- Loading image layers")) << ReadLog();
    // Below the HUD: the lit pixels (the darkness squares the cone's light
    // down to a faint glow; the crosshair is green, not lit) and the mean
    // brightness of the whole view.
    struct Look {
        int lit = 0;
        double mean = 255.0;
    };
    auto look = [](const std::string& shot) {
        Look l;
        ScreenshotPixels pixels(shot);
        if (pixels.Width() != 800u || pixels.Height() != 600u) {
            return l;
        }
        for (int y = 0; y < 480; y += 2) {
            for (int x = 0; x < 800; x += 2) {
                int r = pixels.Channel(x, y, FI_RGBA_RED), g = pixels.Channel(x, y, FI_RGBA_GREEN);
                l.lit += r >= 10 && g >= 10 && g < 2 * r;
            }
        }
        l.mean = MeanBrightness(pixels, 0, 0, 800, 480) / 3.0;
        return l;
    };
    auto lit = [&](const std::string& shot) {
        Look l = look(shot);
        return l.lit > 150 && l.mean < 30.0 ? 100.0 : 0.0;
    };
    std::string shot = ShotWhen(probe, window, [&](const std::string& s) { return lit(s) > 30.0; });
    ASSERT_FALSE(shot.empty()) << ReadLog();
    ScreenshotPixels(shot).Keep("first_dark_torch");
    EXPECT_GT(lit(shot), 30.0) << look(shot).lit << " lit pixels, mean " << look(shot).mean;
    EXPECT_EQ(EndWithControlX(), 0);
}

}  // namespace
