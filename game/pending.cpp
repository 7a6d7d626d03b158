// Placeholders for game functions whose real versions are not built yet.
// Each one goes when its real function lands.
#include "frontend/gui.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/os/os.h"
#include "platform/script.h"
#include "platform/sys.h"

int32_t playerFavourites[2][2] = {{3, 9}, {3, 9}};

// Reads the game scripts and ends the start-up, so the program runs on
// what exists so far.
void G_Init() {
    Sys_Printf("Initializing the game...");
    Script_LoadGameScripts();
    gameClocks[0] = gameClocks[1] = gameClocks[2] = 0;
    sysBooting = 0;
    sysRealClock = OS_Milliseconds();
    GUI_StartNotice();
}
void G_RunFrame() {}
void G_RunPausedFrame() {}
void G_PlayerMouseAim(bool) {}

void G_MeasureEntity(int32_t) {}
void G_AttachToParent(int32_t) {}
// Waits for the level's trigger table.
void G_ShiftTriggerEntityLinks(int32_t, int32_t) {}
