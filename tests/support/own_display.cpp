// Gives a test process that runs a suite needing a display (its name ends
// in "Gl" or "E2e") an X server of its own: a virtual Xvfb screen started
// before the first test and ended after the last. CTest runs each test in
// a process of its own, so tests that run side by side never share a
// display, a keyboard focus or a pointer. PLIXO_OWN_DISPLAY=0 keeps the
// display the process was started with.
#include "tests/support/own_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// How long Xvfb may take to name its display: a loaded machine starts it
// slowly, and a test without a display cannot do anything useful.
const int kStartPatienceMs = 120000;

bool EndsWith(const char* text, const char* end) {
    size_t length = strlen(text);
    size_t endLength = strlen(end);
    return length >= endLength && strcmp(text + length - endLength, end) == 0;
}

// Whether any test that will run in this process needs a display.
bool DisplayNeeded() {
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit->total_test_suite_count(); i++) {
        const ::testing::TestSuite* suite = unit->GetTestSuite(i);
        if (suite->should_run() && (EndsWith(suite->name(), "Gl") || EndsWith(suite->name(), "E2e"))) {
            return true;
        }
    }
    return false;
}

// Xvfb writes the display's number and a line break once it takes
// connections.
std::string ReadDisplayNumber(int fd, pid_t* server) {
    std::string number;
    int waited = 0;
    while (waited < kStartPatienceMs) {
        struct pollfd ready = {fd, POLLIN, 0};
        if (poll(&ready, 1, 100) > 0) {
            char c;
            if (read(fd, &c, 1) != 1) {
                return "";
            }
            if (c == '\n') {
                return number;
            }
            number += c;
        } else {
            waited += 100;
            if (waitpid(*server, nullptr, WNOHANG) == *server) {
                *server = -1;
                return "";
            }
        }
    }
    return "";
}

}  // namespace

std::string StartVirtualScreen(pid_t* server) {
    *server = -1;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return "";
    }
    *server = fork();
    if (*server == 0) {
        // The server ends with the process that started it, even when
        // that one is killed or aborts on a sanitizer report.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(pipeEnds[0]);
        int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        char fd[16];
        snprintf(fd, sizeof(fd), "%d", pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd, "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset",
               (char*)nullptr);
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string number = *server > 0 ? ReadDisplayNumber(pipeEnds[0], server) : "";
    close(pipeEnds[0]);
    if (number.empty()) {
        StopVirtualScreen(server);
    }
    return number;
}

void StopVirtualScreen(pid_t* server) {
    if (*server > 0) {
        kill(*server, SIGTERM);
        waitpid(*server, nullptr, 0);
    }
    *server = -1;
}

namespace {

class OwnDisplay : public ::testing::Environment {
public:
    void SetUp() override {
        const char* wanted = getenv("PLIXO_OWN_DISPLAY");
        if ((wanted && strcmp(wanted, "0") == 0) || !DisplayNeeded()) {
            return;
        }
        std::string number = StartVirtualScreen(&server);
        if (number.empty()) {
            // Without Xvfb the tests use whatever display there is, or skip.
            fprintf(stderr, "Xvfb did not start; using DISPLAY=%s\n", getenv("DISPLAY") ? getenv("DISPLAY") : "");
            return;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
    }

    void TearDown() override { StopVirtualScreen(&server); }

private:
    pid_t server = -1;
};

// Registered before main runs; gtest owns it from then on.
const ::testing::Environment* const ownDisplay = ::testing::AddGlobalTestEnvironment(new OwnDisplay);

}  // namespace
