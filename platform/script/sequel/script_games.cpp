// The game scripts the main game script names, read under the loading
// screen.
#include "frontend/gui.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

void Script_LoadGameScripts() {
    Sys_Printf("\t- Loading game scripts");
    // The count is read again each time: an included script may include more.
    for (int i = 0; i < numScriptIncludes; i++) {
        Script_Load(scriptIncludes[i], SCRIPT_DATA);
        GUI_DrawLoading(0, i + 3, numScriptIncludes + 6);
    }
}

PLIXO_GAME_END
