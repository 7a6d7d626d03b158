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

uint32_t gameClocks[3];
float gameFadeLevel = 1.0f;
int32_t numPlayers = 1;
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

void G_LoadEntity(const char*, FILE* file, const char*) {
    Script_SkipBlock(file);
}
void G_ParseEntitySet(const char*) {}
void GL_ParseTextureModulation(const char*) {}
void G_ParseCannonFodder(const char*) {}
void G_ParseWeapon(const char*) {}
