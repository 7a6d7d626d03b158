// Runs a built program to its end with some environment names unset, its
// standard error kept in a file: for start-ups that fail before any window
// exists, where only the exit status and standard error tell the user.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

// The exit status, or -1 when the program did not end within the patience
// (it is then killed).
inline int RunWithStderr(const std::string& program, const std::vector<std::string>& withoutEnvironment,
                         const std::string& stderrPath, std::chrono::seconds patience) {
    pid_t pid = fork();
    if (pid < 0) {
        return -1;
    }
    if (pid == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        for (const std::string& name : withoutEnvironment) {
            unsetenv(name.c_str());
        }
        int file = open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file >= 0) {
            dup2(file, 2);
            close(file);
        }
        std::string path = program;
        char* argv[] = {path.data(), nullptr};
        execv(path.c_str(), argv);
        _exit(127);
    }
    auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}
