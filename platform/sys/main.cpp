// The program's entry: names the user, starts the log, builds the
// configuration, opens the window, starts the game thread and then only
// pumps window events until the game thread has ended.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/challenge/challenge.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

#ifdef PLIXO_TEST_HOOKS
namespace {

// Where the tests read how far the game has run: PLIXO_TEST_STATE names
// the file, rewritten whole after every pass.
const char* testStatePath = nullptr;

void WriteTestState() {
    OSWriteFile write;
    if (OS_BeginWrite(&write, testStatePath)) {
        // The pointer rests once it has been left alone for a while: the
        // menus then show no pointer and choose by keyboard. The real game
        // clock times a sequence's events from its start.
        fprintf(write.file,
                "passes %u\nplayms %llu\nrealms %u\ninputs %u\npointerrests %d\npointerx %d\npointery %d\n",
                sysPassCount, (unsigned long long)sysPlayMs, gameClocks[CLOCK_REAL], inputPacketsTaken,
                inputMouseShowUntil <= sysRealClock ? 1 : 0, inputPointerX, inputPointerY);
        OS_EndWrite(&write);
    }
}

}  // namespace
#endif

namespace {

bool StartGameThread() {
#ifdef PLIXO_TEST_HOOKS
    // The system refuses a thread only when it runs out of room; the tests
    // ask for the refusal instead.
    const char* refuse = getenv("PLIXO_TEST_REFUSE_THREAD");
    if (refuse && strcmp(refuse, "1") == 0) {
        return false;
    }
#endif
    return OS_StartThread(Sys_InitThread);
}

}  // namespace

int main(int argc, char** argv) {
    // The arguments after the program name, as one command line (cut when
    // longer than the buffer).
    static char commandLine[4096];
    size_t used = 0;
    for (int i = 1; i < argc && used + 1 < sizeof(commandLine); i++) {
        int written = snprintf(commandLine + used, sizeof(commandLine) - used, "%s%s", i > 1 ? " " : "", argv[i]);
        used += written > 0 ? (size_t)written : 0;
        if (used >= sizeof(commandLine)) {
            used = sizeof(commandLine) - 1;
        }
    }

#ifdef PLIXO_TEST_HOOKS
    // Built for the end-to-end tests: they press keys and close the window
    // through signals, count the game's passes and play time, and may have
    // the program stop just before it shows its window.
    OS_EnableTestSignals();
    const char* stopBeforeShow = getenv("PLIXO_TEST_STOP_BEFORE_SHOW");
    if (stopBeforeShow && strcmp(stopBeforeShow, "1") == 0) {
        OS_StopBeforeFirstShow();
    }
    testStatePath = getenv("PLIXO_TEST_STATE");
    if (testStatePath && testStatePath[0]) {
        sysPassHook = WriteTestState;
    }
#endif
    // The desktop is measured before the window exists; without a display
    // the window creation reports the failure.
    OS_InitVideo(SYS_PROGRAM_WORD);
    OS_SeedRandom(OS_Milliseconds());
    // The account's name passes the same check as one given on the
    // command line; a refused one leaves the user "System".
    char account[256];
    OS_UserName(account, sizeof(account));
    G_UnderscoresToSpaces(account);
    Cfg_SetUserName(account, "WinMain");

    Sys_Printf("%s (v%d.%d)\n--------------\nUser: %s\n--------------\n", SYS_PROGRAM_WORD, SYS_VERSION_MAJOR,
               SYS_VERSION_MINOR, sysUserName);
    Sys_Printf("Starting session...");

    // A start-up that fails is reported in the log and, for whoever started
    // the program, on standard error with a failure status.
    if (!Cfg_Init(commandLine)) {
        OS_ShutdownVideo();
        return Sys_StartFailed(argv[0]);
    }
    Sys_ReadSwitches();
    if (!Sys_CreateWindow()) {
        OS_ShutdownVideo();
        return Sys_StartFailed(argv[0]);
    }
    Sys_InitTimer();
    if (!StartGameThread()) {
        Sys_Error("Creation of game thread failed", "WinMain", false);
        Sys_KillWindow();
        OS_ShutdownVideo();
        return Sys_StartFailed(argv[0]);
    }

    OS_Sleep(5);
    Sys_MessageLoop();

    OS_JoinThread();
    Sys_KillWindow();
    Cfg_Progress();
    Sys_Printf("\n--------------\nend of session");
    Sys_FlushLog();
    OS_ShutdownVideo();
    return sysStartFailed ? Sys_StartFailed(argv[0]) : 0;
}
