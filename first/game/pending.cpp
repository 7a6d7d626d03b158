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

FodderList fodderLists[FODDER_MAX_LISTS];
WeaponSlot weaponSlots[WEAPON_MAX_SLOTS];
char weaponNames[WEAPON_MAX_SLOTS][WEAPON_NAME_LENGTH];
char weaponTwinName[WEAPON_NAME_LENGTH];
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
    numThemes = 0;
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

// Level start: the clocks from zero; the next pass draws nothing.
void G_StartLevel() {
    memset(gameClocks, 0, sizeof(gameClocks));
    sysTickMs = 0;
    sysFrameMs = 0;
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
    gameClocks[CLOCK_WORLD] += sysFrameMs;
    gameClocks[CLOCK_PLAYER] += sysFrameMs;
}

void G_PlayerMouseAim(bool) {}

uint32_t G_PlayerHurtTime(int32_t) {
    return 0;
}

// Definitions: the name, think kind and move type of each block are read,
// enough to place entities; the rest of the block is passed over.
void G_LoadEntity(const char* line, FILE* file, const char*) {
    if (numEntityDefs >= ENTITY_MAX_DEFS) {
        Sys_WarningInt("Too many entities", ENTITY_MAX_DEFS, "G_LoadEntity", "");
        return;
    }
    int32_t n = numEntityDefs;
    G_ClearEntityDef(n);
    Entity t = G_DefaultEntity();
    t.defIndex = n;
    G_ScanLine(line, "s", entityDefs[n].name, sizeof(entityDefs[n].name));
    char text[SCRIPT_LINE_SIZE];
    while (Script_ReadLine(file, text)) {
        char word[32] = "";
        const char* cursor = text;
        Str_NextWord(&cursor, word, sizeof(word));
        if (strcmp(word, "ENTITY_END") == 0) {
            break;
        }
        char kind[32] = "";
        G_ScanLine(text, "s", kind, sizeof(kind));
        if (strcmp(word, "THINK") == 0) {
            entityDefs[n].stats[STAT_THINK] = strcmp(kind, "AI_USER") == 0  ? AI_USER
                                              : strcmp(kind, "AI_ITEM") == 0 ? AI_ITEM
                                              : strcmp(kind, "AI_AIM") == 0  ? AI_AIM
                                                                             : AI_NONE;
        } else if (strcmp(word, "MOVETYPE") == 0) {
            t.moveType = strcmp(kind, "FLY") == 0 ? MOVETYPE_FLY : strcmp(kind, "WALK") == 0 ? MOVETYPE_WALK : 0;
        }
    }
    entityTemplates[n] = t;
    if (entityDefs[n].stats[STAT_THINK] == AI_USER) {
        players[0] = t;
    }
    numEntityDefs = n + 1;
}

void G_ParseEntitySet(const char* line) {
    char name[ENTITY_NAME_LENGTH] = "";
    float x = 0.0f, y = 0.0f;
    int32_t facing = 0, hidden = 0;
    G_ScanLine(line, "sffdd", name, sizeof(name), &x, &y, &facing, &hidden);
    G_SpawnEntity(name, x, y, facing, hidden == 1 ? 1 : 0, 1);
}

// Placement: the template at its point with its facing; a fixed aimer
// keeps the angle it was given.
void G_SpawnEntity(const char* name, float x, float y, int32_t facing, uint8_t hidden, uint8_t) {
    int32_t d = G_EntityIndex(name);
    if (d < 0) {
        return;
    }
    int32_t think = entityDefs[d].stats[STAT_THINK];
    if (numEntities >= ENTITY_MAX_PLACED && think != AI_USER) {
        return;
    }
    Entity e = entityTemplates[d];
    if (think == AI_AIM && e.moveType == MOVETYPE_NONE) {
        e.angle = (float)facing;
        e.facingLeft = 0;
    } else {
        e.facingLeft = facing == 1 && think != AI_ITEM ? 1 : 0;
        e.lastFacing = e.facingLeft;
    }
    e.x = x;
    e.y = y;
    if (think == AI_USER) {
        e.hidden = hidden;
        players[0] = e;
        return;
    }
    // An item is never placed hidden.
    if (think != AI_ITEM) {
        e.hidden = hidden;
    }
    entities[numEntities++] = e;
}

void G_ParseCannonFodder(const char*) {}
void G_ParseWeapon(const char*) {}

PLIXO_GAME_END
