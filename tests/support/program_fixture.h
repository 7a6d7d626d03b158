// Runs a built program on the demo content in a temporary folder: starting
// it, waiting on its log, its window and its screenshots, and ending it.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/own_display.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

namespace fs = std::filesystem;

// How long a test waits for what the program should do before it calls
// that a failure. Generous: it only ends a failing test, and a sanitizer
// build under a software renderer on a busy machine is slow. What the game
// needs time to do is waited for in its own passes and play time.
const std::chrono::seconds kProgramPatience(300);
// How long a wait lasts at most while the game still makes passes.
const std::chrono::seconds kProgramCeiling(1200);

// How far the program has run, as it last reported after a pass of its
// frame loop.
struct GameProgress {
    uint64_t passes = 0;
    uint64_t playMs = 0;
    // The real game clock: the whole time of every pass that ticked, from
    // the start of the running level or sequence.
    uint64_t realMs = 0;
    // Key and mouse-button events the game has taken.
    uint64_t inputs = 0;
    // The pointer has been left alone long enough to hide.
    bool pointerRests = false;
    // Where the pointer stands on the 800 by 600 virtual screen, y upward.
    int pointerX = 0;
    int pointerY = 0;
};

class ProgramFixture : public EngineTest {
protected:
    explicit ProgramFixture(const char* program) : programName(program) {}

    void SetUp() override {
        EngineTest::SetUp();
        if (!getenv("DISPLAY")) {
            GTEST_SKIP() << "no display";
        }
        fs::copy(fs::path(testSourceDir) / "content", ".", fs::copy_options::recursive);
        if (fs::exists(fs::path(testBinaryDir) / "generated")) {
            fs::copy(fs::path(testBinaryDir) / "generated", ".",
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }

    void TearDown() override {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        EngineTest::TearDown();
    }

    // Starts the program; the names in withoutEnvironment are unset for it.
    void Start(const std::vector<std::string>& arguments,
               const std::vector<std::string>& withoutEnvironment = {}) {
        // One that a failed wait left running would hold on to the test's
        // output, and its window.
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
        statePath = (fs::current_path() / "test_state").string();
        pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("PLIXO_TEST_STATE", statePath.c_str(), 1);
            for (const std::string& name : withoutEnvironment) {
                unsetenv(name.c_str());
            }
            std::vector<char*> argv;
            std::string program = std::string(testBinaryDir) + "/" + programName;
            argv.push_back(program.data());
            std::vector<std::string> copies = arguments;
            for (std::string& argument : copies) {
                argv.push_back(argument.data());
            }
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
    }

    // Polls the condition until it holds; whether it does in the end,
    // when the program has ended or the patience ran out. The patience
    // runs while the game stands still: a game that goes on making passes,
    // however slowly a busy machine lets it, is waited for up to
    // kProgramCeiling.
    template <typename Condition>
    bool WaitUntil(Condition condition) {
        auto now = std::chrono::steady_clock::now();
        auto stalled = now + kProgramPatience;
        auto ceiling = now + kProgramCeiling;
        uint64_t passes = Progress().passes;
        for (int32_t poll = 1; now < stalled && now < ceiling; poll++) {
            if (condition()) {
                return true;
            }
            if (Exited()) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            now = std::chrono::steady_clock::now();
            if (poll % 100 == 0) {
                uint64_t made = Progress().passes;
                if (made != passes) {
                    passes = made;
                    stalled = now + kProgramPatience;
                }
            }
        }
        return condition();
    }

    // Waits for a line of the log; false when the program ended or the
    // patience ran out first.
    bool WaitForLogLine(const std::string& line) { return WaitForLogCount(line, 1); }

    // The exit code, or -1 when the program did not end in time.
    int WaitForExit() {
        if (!WaitUntil([this] { return Exited(); })) {
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    bool Exited() {
        if (pid <= 0) {
            return true;
        }
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            return true;
        }
        return false;
    }

    // What the program reported last; zeros before its first pass.
    GameProgress Progress() const {
        GameProgress progress;
        std::istringstream words(ReadTextFile(statePath));
        std::string name;
        long long value = 0;
        while (words >> name >> value) {
            if (name == "passes") {
                progress.passes = (uint64_t)value;
            } else if (name == "playms") {
                progress.playMs = (uint64_t)value;
            } else if (name == "realms") {
                progress.realMs = (uint64_t)value;
            } else if (name == "inputs") {
                progress.inputs = (uint64_t)value;
            } else if (name == "pointerrests") {
                progress.pointerRests = value != 0;
            } else if (name == "pointerx") {
                progress.pointerX = (int)value;
            } else if (name == "pointery") {
                progress.pointerY = (int)value;
            }
        }
        return progress;
    }

    // Waits until the program has run that many more passes of its frame
    // loop, or the condition holds; whether the condition holds at the
    // end. False too when the program ended or stopped running its loop
    // for the whole patience. A key sent before the wait has reached the
    // game once two passes have run.
    template <typename Condition>
    bool WaitForPassesOr(uint64_t passes, Condition condition) {
        uint64_t until = Progress().passes + passes;
        WaitUntil([&] { return condition() || Progress().passes >= until; });
        return condition();
    }
    // The same counted in milliseconds of play the game ticked.
    template <typename Condition>
    bool WaitForPlayOr(uint64_t ms, Condition condition) {
        uint64_t until = Progress().playMs + ms;
        WaitUntil([&] { return condition() || Progress().playMs >= until; });
        return condition();
    }
    // Whether the program ran that many more passes, or ticked that much
    // more play.
    bool WaitForPasses(uint64_t passes) {
        uint64_t until = Progress().passes + passes;
        return WaitUntil([&] { return Progress().passes >= until; });
    }
    bool WaitForPlay(uint64_t ms) {
        uint64_t until = Progress().playMs + ms;
        return WaitUntil([&] { return Progress().playMs >= until; });
    }

    // Waits until a pass of the game has taken every key and button event
    // the probe sent (a frame that has seen a key has seen those before
    // it); false when that does not come.
    bool WaitForTaken(X11Probe& probe) {
        uint64_t sent = probe.Sent();
        return WaitUntil([&] { return Progress().inputs >= sent; });
    }

    // Waits until the game has taken every key and button event sent and
    // run a pass after that one: a key tapped or a button pressed next
    // comes in a frame of its own, and sees this one's keys up. Pointer
    // motion is not counted, but it reaches the game before any key or
    // button sent after it. False when that does not come.
    bool Settle(X11Probe& probe) { return WaitForTaken(probe) && WaitForPasses(1); }
    // The same after pointer motion, which the game does not count: a tap
    // of Scroll Lock, which nothing reads, follows the motion, and the
    // pass that takes it has taken the motion too.
    bool SettlePointer(X11Probe& probe, unsigned long window) {
        return TapInTurn(probe, window, "Scroll_Lock");
    }
    // Moves the pointer until the game has it at (x, y) on the virtual
    // screen: motion the window system clamps at its edge, or that the
    // game takes at another speed, is made up by the next step. Each unit
    // of motion sent moves the pointer unitsPerStep units (half a unit in
    // the editor while the button is held). False when it never gets there.
    bool MovePointerTo(X11Probe& probe, unsigned long window, int x, int y, double unitsPerStep = 1.0) {
        for (int step = 0; step < 12; step++) {
            GameProgress at = Progress();
            if (at.pointerX == x && at.pointerY == y) {
                return true;
            }
            probe.MovePointer((int)std::lround((x - at.pointerX) / unitsPerStep),
                              (int)std::lround((at.pointerY - y) / unitsPerStep));
            if (!SettlePointer(probe, window)) {
                return false;
            }
        }
        GameProgress at = Progress();
        return at.pointerX == x && at.pointerY == y;
    }
    // Taps the key in a frame of its own.
    bool TapInTurn(X11Probe& probe, unsigned long window, const char* key) {
        probe.TapKey(window, key);
        return Settle(probe);
    }

    // Waits until the game reports that the pointer rests.
    bool WaitForPointerRest() {
        return WaitUntil([&] { return Progress().pointerRests; });
    }

    // Waits until the file holds the text: a file the program writes is
    // renamed into place after the log line that tells of it.
    bool WaitForFileText(const std::string& path, const std::string& text) {
        return WaitUntil([&] { return FileExists(path) && ReadTextFile(path).find(text) != std::string::npos; });
    }

    // Whether the log holds the line at least count times before the
    // patience runs out or the program ends.
    bool WaitForLogCount(const std::string& line, int count) {
        return WaitUntil([&] { return LogLineCount(line) >= count; });
    }

    // Taps the key until the log holds the line count times: the first
    // frames of a level take no keys. Each tap has some passes of the game
    // to show its line before the next.
    bool TapUntilLogged(X11Probe& probe, unsigned long window, const char* key, const std::string& line,
                        int count) {
        auto logged = [&] { return LogLineCount(line) >= count; };
        for (int attempt = 0; attempt < 30 && !Exited() && !logged(); attempt++) {
            probe.TapKey(window, key);
            WaitForTaken(probe);
            WaitForPassesOr(kPassesForKey, logged);
        }
        return logged();
    }

    // Starts the program in developer mode on the level of that name (one
    // unit of pointer motion moves the editor's pointer one unit, half a
    // unit while the button is held) and enters the editor with F6, which
    // loads the level again; the window, 0 when a step does not come.
    unsigned long StartInEditor(X11Probe& probe, const std::string& level) {
        unsigned long window =
            StartWithWindow(probe, {"+user_developer", "1", "+input_mousespeed", "75", "+map_nextmap", level});
        if (window == 0 || !WaitForLogLine("\t\t- Loading image layers")) {
            return 0;
        }
        probe.Focus(window);
        if (!TapUntilLogged(probe, window, "F6", "Starting Developer Mode...", 1) ||
            !WaitForLogCount("\t- Loading level " + level, 2)) {
            return 0;
        }
        return window;
    }

    // In the editor: the pointer into the lower left corner of the virtual
    // screen on the properties page, where the view does not scroll, then
    // back to the object mode; false when a frame did not come.
    bool EditorPointerToCorner(X11Probe& probe, unsigned long window) {
        if (!TapInTurn(probe, window, "F3")) {
            return false;
        }
        probe.MovePointer(-2000, 2000);
        return SettlePointer(probe, window) && TapInTurn(probe, window, "F1");
    }

    // In the editor: Ctrl+S, then the level file once it differs from what
    // it was (the log line comes before the file, which replaces the old
    // one once whole). Control stays down until the save is logged: a slow
    // frame that takes the whole tap with Control's release sees Control up.
    std::string SaveInEditor(X11Probe& probe, unsigned long window, const std::string& level,
                             const std::string& path, const std::string& before) {
        probe.SendKey(window, "Control_L", true);
        bool logged = TapUntilLogged(probe, window, "s", "\t- Writing level " + level, 1);
        probe.SendKey(window, "Control_L", false);
        if (!logged) {
            return before;
        }
        std::string saved = before;
        WaitUntil([&] { return (saved = ReadTextFile(path)) != before; });
        return saved;
    }

    // Presses Control and X through the test hook until the program ends:
    // a focus change that the window system delivers late would release
    // the keys of an earlier press. Each signal (a press, then a release)
    // has some passes of the game to be seen.
    int EndWithControlX() {
        for (int signal = 0; signal < 20 && !Exited(); signal++) {
            kill(pid, SIGUSR1);
            WaitForPassesOr(3, [this] { return Exited(); });
        }
        return WaitForExit();
    }

    // The program's window on the display, 0 when it does not show one in
    // time.
    unsigned long WaitForWindow(X11Probe& probe) {
        unsigned long window = 0;
        WaitUntil([&] { return pid > 0 && (window = probe.WindowOf(pid)) != 0; });
        return window;
    }

    // Starts the program without arguments and waits for its game loop;
    // its window on the display, 0 when that does not come.
    unsigned long StartWithWindow(X11Probe& probe, const std::vector<std::string>& arguments = {}) {
        if (!probe.Connected()) {
            return 0;
        }
        probe.ResetSent();
        Start(arguments);
        return WaitForLogLine("\t- Starting game loop") ? WaitForWindow(probe) : 0;
    }

    // Whether a screenshot file appears before the patience runs out.
    bool WaitForScreenshot() {
        return WaitUntil([] { return fs::exists("user/screens") && !fs::is_empty("user/screens"); });
    }

    // The screenshots written so far, oldest first.
    std::vector<std::string> Screenshots() {
        std::vector<std::string> names;
        if (fs::exists("user/screens")) {
            for (const fs::directory_entry& entry : fs::directory_iterator("user/screens")) {
                // Only finished files: they are written under another name
                // and renamed once whole.
                if (entry.path().extension() == ".tga") {
                    names.push_back(entry.path().string());
                }
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Taps F12 and waits for the new screenshot to be written whole; its
    // name, empty when none came. A page that opens in the frame of the tap
    // lets go of the keys held then, so F12 is tapped again while no
    // picture comes.
    std::string TakeScreenshot(X11Probe& probe, unsigned long window) {
        size_t before = Screenshots().size();
        auto taken = [&] { return Screenshots().size() > before; };
        for (int attempt = 0; attempt < 30 && !Exited() && !taken(); attempt++) {
            probe.TapKey(window, "F12");
            WaitForTaken(probe);
            WaitForPassesOr(kPassesForKey, taken);
        }
        return taken() ? Screenshots().back() : "";
    }

    // Waits until a frame has taken all that was sent so far, so that what
    // is sent next comes in a later frame: a busy machine may take several
    // taps or a tap and a pointer move in one frame. A screenshot asked for
    // now is written in the pass after the one that took its key, and that
    // pass took everything sent before the key too. False when no picture
    // came.
    bool WaitForFrame(X11Probe& probe, unsigned long window) {
        return !TakeScreenshot(probe, window).empty();
    }

    // Takes screenshots until one shows what the test awaits, for as long
    // as the patience lasts (a busy machine draws few frames a second), or,
    // when passes is not 0, until the game has run that many passes. The
    // last one taken; empty when none came.
    template <typename Test>
    std::string ShotWhen(X11Probe& probe, unsigned long window, Test test, uint64_t passes = 0) {
        std::string shot;
        uint64_t until = Progress().passes + passes;
        bool seen = false;
        WaitUntil([&] {
            if (seen || Exited()) {
                return true;
            }
            shot = TakeScreenshot(probe, window);
            seen = (!shot.empty() && test(shot)) || (passes > 0 && Progress().passes >= until);
            return seen;
        });
        return shot;
    }

    // The share of pixels that differ clearly between two screenshots of
    // the same size (uncompressed Targa), 1 when they cannot be compared.
    static double DifferentShare(const std::string& a, const std::string& b) {
        std::string pa = ReadTextFile(a);
        std::string pb = ReadTextFile(b);
        if (pa.size() != pb.size() || pa.size() < 18) {
            return 1.0;
        }
        size_t start = 18 + (unsigned char)pa[0];
        size_t pixels = 0, different = 0;
        for (size_t k = start; k + 2 < pa.size() - 26; k += 3, pixels++) {
            for (int c = 0; c < 3; c++) {
                if (abs((int)(unsigned char)pa[k + c] - (int)(unsigned char)pb[k + c]) > 24) {
                    different++;
                    break;
                }
            }
        }
        return pixels ? (double)different / (double)pixels : 1.0;
    }

    // Keeps a screenshot as a picture for a person to look at.
    static void KeepShot(const std::string& path, const std::string& name) {
        FIBITMAP* loaded = FreeImage_Load(FIF_TARGA, path.c_str(), 0);
        if (!loaded) {
            return;
        }
        FIBITMAP* bitmap = FreeImage_ConvertTo24Bits(loaded);
        std::string folder = std::string(testBinaryDir) + "/artifacts";
        fs::create_directories(folder);
        FreeImage_Save(FIF_PNG, bitmap, (folder + "/" + name + ".png").c_str(), 0);
        FreeImage_Unload(bitmap);
        FreeImage_Unload(loaded);
    }

    // Whether the lines appear in the log in this order.
    void ExpectInOrder(const std::vector<std::string>& lines) {
        std::vector<std::string> log = ReadLogLines();
        size_t at = 0;
        for (const std::string& line : lines) {
            while (at < log.size() && log[at].find(line) == std::string::npos) {
                at++;
            }
            EXPECT_LT(at, log.size()) << "missing or out of order: " << line << "\n" << ReadLog();
        }
    }

    // Starts the program again and again and destroys its window, as a
    // window manager's kill or a script's windowclose does, at moments of
    // the program's life: as soon as the window shows (before or while
    // OpenGL starts), while the start-up loads with OpenGL running, and in
    // play. Each time the program ends as a close ends it: status 0, the
    // window closed and the session's end written, no error.
    void ExpectADestroyedWindowToEndTheSession() {
        X11Probe probe;
        ASSERT_TRUE(probe.Connected());
        const struct {
            const char* moment;
            bool beforeShow;   // the program stops just before it shows the window
            const char* line;  // the log line to wait for first, or none
            uint64_t passes;   // passes of the game loop to wait for then
        } moments[] = {
            {"between the look whether it is there and its showing", true, nullptr, 0},
            {"as soon as the window shows", false, nullptr, 0},
            {"while the start-up loads", false, "\t- Initializing GUI", 0},
            {"in play", false, "\t- Starting game loop", 30},
        };
        for (const auto& m : moments) {
            SCOPED_TRACE(m.moment);
            if (m.beforeShow) {
                setenv("PLIXO_TEST_STOP_BEFORE_SHOW", "1", 1);
            }
            Start({});
            unsetenv("PLIXO_TEST_STOP_BEFORE_SHOW");
            if (m.beforeShow) {
                ASSERT_TRUE(WaitUntil([this] { return Stopped(); })) << ReadLog();
            }
            unsigned long window = WaitForWindow(probe);
            ASSERT_NE(window, 0u) << ReadLog();
            if (m.beforeShow) {
                probe.DestroyWindow(window);
                kill(pid, SIGCONT);
            } else {
                ASSERT_TRUE(WaitUntil([&] { return probe.WindowShown(window); })) << ReadLog();
            }
            if (m.line) {
                ASSERT_TRUE(WaitForLogLine(m.line)) << ReadLog();
            }
            if (m.passes > 0) {
                ASSERT_TRUE(WaitForPasses(m.passes)) << ReadLog();
            }
            probe.DestroyWindow(window);
            EXPECT_EQ(WaitForExit(), 0) << ReadLog();
            ExpectInOrder({"Terminating application...", "\t- Closing window", "end of session"});
            EXPECT_EQ(ReadLog().find("ERROR"), std::string::npos) << ReadLog();
        }
    }

    // Starts the program on a display of its own and, in play, takes the
    // display away: the server drops the program's connections (as xkill
    // does), or the server ends. Each time the program ends as a close ends
    // it: status 0, the log naming the display it lost and then the
    // session's end, and the user's files as they were, none left half
    // written.
    void ExpectALostDisplayToEndTheSession() {
        const struct {
            const char* loss;
            bool serverEnds;
        } losses[] = {
            {"the server drops the program", false},
            {"the server ends", true},
        };
        for (const auto& l : losses) {
            SCOPED_TRACE(l.loss);
            pid_t server = -1;
            std::string number = StartVirtualScreen(&server);
            ASSERT_FALSE(number.empty());
            std::map<std::string, std::string> files;
            {
                std::string own = getenv("DISPLAY") ? getenv("DISPLAY") : "";
                setenv("DISPLAY", (":" + number).c_str(), 1);
                X11Probe probe;
                Start({});
                setenv("DISPLAY", own.c_str(), 1);
                ASSERT_TRUE(probe.Connected());
                unsigned long window = WaitForWindow(probe);
                ASSERT_NE(window, 0u) << ReadLog();
                ASSERT_TRUE(WaitForLogLine("\t- Starting game loop")) << ReadLog();
                ASSERT_TRUE(WaitForPasses(30)) << ReadLog();
                files = UserFiles();
                if (!l.serverEnds) {
                    probe.KillClientOf(window);
                }
            }
            if (l.serverEnds) {
                StopVirtualScreen(&server);
            }
            EXPECT_EQ(WaitForExit(), 0) << ReadLog();
            StopVirtualScreen(&server);
            ExpectInOrder({"Lost the connection to display :" + number, "Terminating application...",
                           "\t- Closing window", "end of session"});
            EXPECT_EQ(ReadLog().find("ERROR"), std::string::npos) << ReadLog();
            EXPECT_EQ(UserFiles(), files);
        }
    }

    // The user's files other than the log, by name.
    static std::map<std::string, std::string> UserFiles() {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator("user")) {
            std::string name = entry.path().filename().string();
            if (name.rfind("log.", 0) != 0) {
                files[name] = ReadTextFile(entry.path().string());
            }
        }
        return files;
    }

    // Whether the program has stopped itself (a test hook); an end seen on
    // the way is kept for WaitForExit.
    bool Stopped() {
        int seen = 0;
        if (pid <= 0 || waitpid(pid, &seen, WNOHANG | WUNTRACED) != pid) {
            return false;
        }
        if (WIFSTOPPED(seen)) {
            return true;
        }
        status = seen;
        pid = -1;
        return false;
    }

    // Passes a key the game has taken gets to show what it does before it
    // is sent again: a screenshot is written in the pass after the one
    // that took its key, and a page that opens in that pass lets go of it.
    static const uint32_t kPassesForKey = 12;

    const char* programName;
    pid_t pid = -1;
    int status = 0;
    std::string statePath;
};
