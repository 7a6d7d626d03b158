// Placeholders for first-game entity and game functions whose real
// versions are not built yet. Each one goes when its real function lands.
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

uint8_t gameLevelStartPending = 1;
// State of the game start and the tick that the sound, progress and save
// code read.
int32_t gameScore = 0;
uint32_t gameFocusEndTime = 0;

// Game start: the definitions reset, the game scripts read, the samples and
// the game's graphics loaded and the trigger types built; no effects yet.
void G_Init() {
    Sys_Printf("Initializing the game...");
    Sys_Printf("\t- Reseting all variables");
    for (WeaponSlot& slot : weaponSlots) {
        slot.primary = slot.alternate = -1;
    }
    for (int32_t i = 0; i < ENTITY_MAX_DEFS; i++) {
        entityTemplates[i] = G_DefaultEntity();
        G_ClearEntityDef(i);
    }
    numEntityDefs = 1;
    memset(fodderLists, 0, sizeof(fodderLists));
    G_ResetThemes(true);
    numThemes = 0;
    numDrugTripThemes = 0;
    Script_LoadGameScripts();

    int32_t usable = 0;
    for (int32_t i = 0; i < numEntityDefs; i++) {
        usable += entityDefs[i].flags[DEF_NOLIST] ? 0 : 1;
    }
    Sys_Printf("\t\t- Game summary:");
    Sys_Printf("\t\t\t- %d entities (%d usable)\n\t\t\t- %d level themes", numEntityDefs, usable, numThemes);
    GL_PrintTextureStats();
    Sys_Printf("\t\t\t- %d user interface strings", numGuiStrings);
    GUI_DrawLoading(0, 4, 6);
    Snd_LoadSamples();
    memset(gameClocks, 0, sizeof(gameClocks));
    GUI_DrawLoading(0, 5, 6);
    GUI_DrawLoading(0, 6, 6);
    GL_LoadGameGraphics();
    mapVisCurrentColumn = -200;
    G_InitTriggerTypes();
    sysRealClock = OS_Milliseconds();
    sysBooting = 0;
    GUI_StartNotice();
}

// Level start: the clocks from zero and the level's theme; the next pass
// draws nothing.
void G_StartLevel() {
    memset(gameClocks, 0, sizeof(gameClocks));
    sysTickMs = 0;
    sysFrameMs = 0;
    if (!editActive) {
        G_ResetThemes(false);
        G_SetTheme(themeCurrent, true);
    }
    gameLevelStartPending = 0;
    sysSkipDraw = 1;
}

// The tick: with no sequences yet every start request begins a new game at
// the level in map_nextmap; then the world and player clocks run.
void G_RunFrame() {
    if (sysStartRequest > 0) {
        sysStartRequest = 0;
        Map_Load(Cfg_GetString("map_nextmap"), false, false, true);
        sysSkipSoundUpdate = 1;
        return;
    }
    if (gameLevelStartPending) {
        G_StartLevel();
        return;
    }
    gameClocks[1] += sysFrameMs;
    gameClocks[2] += sysFrameMs;
}

void G_PlayerMouseAim(bool) {}

uint32_t G_PlayerHurtTime(int32_t) {
    return 0;
}

// The weapons' cycling and what the player has seen come with the player
// code.
void G_CycleWeapon(int32_t, uint8_t) {}
void G_SetWeaponsSeen() {}
void G_ResetWeaponsSeen() {}

PLIXO_GAME_END
