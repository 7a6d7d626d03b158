// The program's entry: names the user, starts the log, builds the
// configuration, opens the window, starts the game thread and then only
// pumps window events until the game thread has ended.
#include <string>

#include "platform/cfg.h"
#include "platform/challenge.h"
#include "platform/os/os.h"
#include "platform/sys.h"
#include "platform/text.h"

int main(int argc, char** argv) {
    // The arguments after the program name, as one command line.
    std::string commandLine;
    for (int i = 1; i < argc; i++) {
        if (i > 1) {
            commandLine += ' ';
        }
        commandLine += argv[i];
    }

    // The desktop is measured before the window exists; without a display
    // the window creation reports the failure.
    OS_InitVideo();
    OS_SeedRandom(OS_Milliseconds());
    OS_UserName(sysUserName, sizeof(sysUserName));
    G_UnderscoresToSpaces(sysUserName);

    Sys_Printf("%s (v%d.%d)\n--------------\nUser: %s\n--------------\n", SYS_PROGRAM_WORD, SYS_VERSION_MAJOR,
               SYS_VERSION_MINOR, sysUserName);
    Sys_Printf("Starting session...");

    if (!Cfg_Init(commandLine.c_str())) {
        OS_ShutdownVideo();
        return 0;
    }
    Sys_ReadSwitches();
    if (!Sys_CreateWindow()) {
        OS_ShutdownVideo();
        return 0;
    }
    Sys_InitTimer();
    if (!OS_StartThread(Sys_InitThread)) {
        Sys_Error("Creation of game thread failed", "WinMain", false);
        return 3;
    }

    OS_Sleep(5);
    Sys_MessageLoop();

    OS_JoinThread();
    Sys_KillWindow();
    Cfg_Progress();
    Sys_Printf("\n--------------\nend of session");
    OS_ShutdownVideo();
    return 0;
}
