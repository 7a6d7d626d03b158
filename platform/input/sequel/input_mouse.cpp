// The sequel's input start-up and mouse update.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

bool Input_Init() {
    Sys_Printf("\t- Initializing input devices");
    if (!Input_RawInputInit()) {
        return false;
    }
    Input_SetGamepadCvars();
    Input_LoadBindings();
    return true;
}

void Input_UpdateMouse() {
    int32_t dx, dy;
    uint8_t rightBefore;
    Input_TakeMouse(G_ControlsLive(0) || (numPlayers == 2 && G_ControlsLive(1)), &dx, &dy, &rightBefore);
    // A scroll bar held in the menu lets go with the button.
    if (!inputMouse[0] && guiActive && guiScrollDrag != -1) {
        guiScrollDrag = -1;
        GUI_UpdateHover();
    }
    Input_RouteMouse(dx, dy, rightBefore);
}

PLIXO_GAME_END
