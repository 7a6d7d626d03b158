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
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_support.h"
#include "tests/support/x11_probe.h"

namespace fs = std::filesystem;

// Generous: a sanitizer build under a software renderer starts slowly.
const std::chrono::seconds kProgramPatience(90);

class ProgramFixture : public EngineTest {
protected:
    explicit ProgramFixture(const char* program) : programName(program) {}

    void SetUp() override {
        EngineTest::SetUp();
        if (!getenv("DISPLAY")) {
            GTEST_SKIP() << "no display";
        }
        fs::copy(PLIXO_SOURCE_DIR "/content", ".", fs::copy_options::recursive);
        if (fs::exists(PLIXO_BINARY_DIR "/generated")) {
            fs::copy(PLIXO_BINARY_DIR "/generated", ".",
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
        pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            for (const std::string& name : withoutEnvironment) {
                unsetenv(name.c_str());
            }
            std::vector<char*> argv;
            std::string program = std::string(PLIXO_BINARY_DIR "/") + programName;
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

    // Waits for a line of the log; false when the program ended or the
    // patience ran out first.
    bool WaitForLogLine(const std::string& line) {
        auto deadline = std::chrono::steady_clock::now() + kProgramPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            for (const std::string& logged : ReadLogLines()) {
                if (logged == line) {
                    return true;
                }
            }
            if (Exited()) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // The exit code, or -1 when the program did not end in time.
    int WaitForExit() {
        auto deadline = std::chrono::steady_clock::now() + kProgramPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            if (Exited()) {
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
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

    // Whether the log holds the line at least count times before the
    // patience runs out or the program ends.
    bool WaitForLogCount(const std::string& line, int count) {
        auto deadline = std::chrono::steady_clock::now() + kProgramPatience;
        while (std::chrono::steady_clock::now() < deadline && !Exited() && LogLineCount(line) < count) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return LogLineCount(line) >= count;
    }

    // Taps the key until the log holds the line count times: the first
    // frames of a level take no keys.
    bool TapUntilLogged(X11Probe& probe, unsigned long window, const char* key, const std::string& line,
                        int count) {
        for (int attempt = 0; attempt < 30 && !Exited() && LogLineCount(line) < count; attempt++) {
            probe.TapKey(window, key);
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (std::chrono::steady_clock::now() < deadline && LogLineCount(line) < count) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        return LogLineCount(line) >= count;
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
        probe.TapKey(window, "F3");
        if (!WaitForFrame(probe, window)) {
            return false;
        }
        probe.MovePointer(-2000, 2000);
        if (!WaitForFrame(probe, window)) {
            return false;
        }
        probe.TapKey(window, "F1");
        return WaitForFrame(probe, window);
    }

    // In the editor: Ctrl+S, then the level file once it differs from what
    // it was (the log line comes before the file, which replaces the old
    // one once whole).
    std::string SaveInEditor(X11Probe& probe, unsigned long window, const std::string& level,
                             const std::string& path, const std::string& before) {
        probe.SendKey(window, "Control_L", true);
        probe.TapKey(window, "s");
        probe.SendKey(window, "Control_L", false);
        if (!WaitForLogLine("\t- Writing level " + level)) {
            return before;
        }
        std::string saved = before;
        auto deadline = std::chrono::steady_clock::now() + kProgramPatience;
        while (saved == before && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            saved = ReadTextFile(path);
        }
        return saved;
    }

    // Presses Control and X through the test hook until the program ends:
    // a focus change that the window system delivers late would release
    // the keys of an earlier press.
    int EndWithControlX() {
        auto deadline = std::chrono::steady_clock::now() + kProgramPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            if (Exited()) {
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            kill(pid, SIGUSR1);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return -1;
    }

    // The program's window on the display, 0 when it does not show one in
    // time.
    unsigned long WaitForWindow(X11Probe& probe) {
        auto deadline = std::chrono::steady_clock::now() + kProgramPatience;
        while (std::chrono::steady_clock::now() < deadline && !Exited()) {
            if (unsigned long window = probe.WindowOf(pid)) {
                return window;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return 0;
    }

    // Starts the program without arguments and waits for its game loop;
    // its window on the display, 0 when that does not come.
    unsigned long StartWithWindow(X11Probe& probe, const std::vector<std::string>& arguments = {}) {
        if (!probe.Connected()) {
            return 0;
        }
        Start(arguments);
        return WaitForLogLine("\t- Starting game loop") ? WaitForWindow(probe) : 0;
    }

    // Whether a screenshot file appears before the patience runs out.
    bool WaitForScreenshot() {
        auto deadline = std::chrono::steady_clock::now() + kProgramPatience;
        while (std::chrono::steady_clock::now() < deadline && !Exited()) {
            if (fs::exists("user/screens") && !fs::is_empty("user/screens")) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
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
        auto deadline = std::chrono::steady_clock::now() + kProgramPatience;
        auto again = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() < deadline && !Exited()) {
            if (std::chrono::steady_clock::now() >= again) {
                probe.TapKey(window, "F12");
                again = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            }
            std::vector<std::string> names = Screenshots();
            if (names.size() > before) {
                return names.back();
            }
        }
        return "";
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
    // as the patience lasts: a busy machine draws few frames a second. The
    // last one taken; empty when none came.
    template <typename Test>
    std::string ShotWhen(X11Probe& probe, unsigned long window, Test test,
                         std::chrono::seconds patience = kProgramPatience) {
        std::string shot;
        auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline && !Exited()) {
            shot = TakeScreenshot(probe, window);
            if (!shot.empty() && test(shot)) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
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
        std::string folder = std::string(PLIXO_BINARY_DIR) + "/artifacts";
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

    const char* programName;
    pid_t pid = -1;
    int status = 0;
};
