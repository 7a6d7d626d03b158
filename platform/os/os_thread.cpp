// The game thread and thread priorities.
#include <errno.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/os/os.h"

// Runs one game thread at a time and sets the nice value of whichever thread asks. OS_StartThread
// refuses a second start until OS_JoinThread has collected the first, even if its body has already
// returned.
PLIXO_GAME_BEGIN

namespace {

pthread_t gameThread;
bool gameThreadRunning = false;

// Nice value of each thread when it first asked for a priority; priorities
// are relative to it.
thread_local bool baseKnown = false;
thread_local int baseNice = 0;

void* RunThread(void* body) {
    ((void (*)())body)();
    return nullptr;
}

}  // namespace

bool OS_StartThread(void (*body)()) {
    if (gameThreadRunning) {
        return false;
    }
    if (pthread_create(&gameThread, nullptr, RunThread, (void*)body) != 0) {
        return false;
    }
    gameThreadRunning = true;
    return true;
}

void OS_JoinThread() {
    if (gameThreadRunning) {
        pthread_join(gameThread, nullptr);
        gameThreadRunning = false;
    }
}

bool OS_SetThreadPriority(OSThreadPriority priority) {
    pid_t thread = (pid_t)syscall(SYS_gettid);
    if (!baseKnown) {
        // -1 is also a valid nice value, so errno, cleared beforehand, tells a failure from it.
        errno = 0;
        int nice = getpriority(PRIO_PROCESS, (id_t)thread);
        if (nice == -1 && errno != 0) {
            return false;
        }
        baseNice = nice;
        baseKnown = true;
    }
    // Added to the thread's first nice value, so repeated calls don't add up. From a base of -18
    // the last entry gives -23, which is clamped to -20.
    static const int kOffsets[] = {2, 0, -2, -5};
    int target = baseNice + kOffsets[priority];
    if (target < -20) {
        target = -20;
    } else if (target > 19) {
        target = 19;
    }
    return setpriority(PRIO_PROCESS, (id_t)thread, target) == 0;
}

PLIXO_GAME_END
