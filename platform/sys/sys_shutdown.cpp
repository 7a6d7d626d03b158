// The end of the game thread, whichever game it ran.
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"

// Graphics and sound are shut down only if they were started, both before the GL context goes. The
// quit flags are set before the event loop is woken, so it finds them.
PLIXO_GAME_BEGIN

void Sys_ShutdownThread(bool graphicsStarted, bool soundStarted) {
    Sys_Printf("Terminating application...");
    if (vidWindowMode == OS_FULLSCREEN) {
        OS_ShowCursor(true);
        OS_RestoreDesktopMode();
    }
    if (graphicsStarted) {
        GL_Shutdown();
    }
    if (soundStarted) {
        Snd_Shutdown();
    }
    OS_GL_DeleteContext();
    sysTerminate = 1;
    sysQuitRequest = 2;
    OS_WakeEventLoop();
}

PLIXO_GAME_END
