// The game scripts the main game script names.
#include "platform/script/script.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

void Script_LoadGameScripts() {
    Sys_Printf("\t- Loading game scripts");
    // The count is read again each time: an included script may include more,
    // which are read after the others.
    for (int i = 0; i < numScriptIncludes; i++) {
        Script_Load(scriptIncludes[i], SCRIPT_DATA);
    }
}

PLIXO_GAME_END
