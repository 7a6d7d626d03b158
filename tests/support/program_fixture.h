// Runs a built program on the demo content in a temporary folder: starting
// it, waiting on its log, its window and its screenshots, and ending it.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // name, empty when none came.
    std::string TakeScreenshot(X11Probe& probe, unsigned long window) {
        size_t before = Screenshots().size();
        probe.TapKey(window, "F12");
        auto deadline = std::chrono::steady_clock::now() + kProgramPatience;
        while (std::chrono::steady_clock::now() < deadline && !Exited()) {
            std::vector<std::string> names = Screenshots();
            if (names.size() > before) {
                return names.back();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return "";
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
