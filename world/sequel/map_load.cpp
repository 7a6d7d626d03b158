// The level load: a level name becomes a running level.
#include <cstdint>
#include <cstring>

#include "editor/editor.h"
#include "effects/effects.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/save.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// Checked before anything is cleared, so that a name without a level
// leaves the running level alone.
bool LevelFileOpens(const char* path) {
    if (!OS_FileExists(path)) {
        return false;
    }
    FILE* file = OS_OpenFile(path, "rt");
    if (!file) {
        return false;
    }
    OS_CloseFile(file);
    return true;
}

// What the floor query answers when no line lies below a point.
const float kNoFloorDistance = 999999.0f;

// 400 less a level coordinate truncated, within the integer range.
int32_t CameraFrom(float coordinate) {
    return G_ClampInt32(400 - (int64_t)G_FloatToInt(coordinate));
}

// The players step into the level: carried on, restarted or fresh, each
// takes its definition's level-start gifts, and the level start becomes
// checkpoint 0 unless this is a restart of it.
void StartPlayers(bool keepPlayers, bool restart) {
    int32_t count = G_ClampInt(numPlayers, 1, ENTITY_MAX_PLAYERS);
    if (count > 1) {
        char next[CFG_STRING_LENGTH];
        Str_Copy(next, Cfg_GetString("map_nextmap"), sizeof(next));
        Cfg_Set("map_nextcoop", 0, next);
    }
    gameLevelStartPending = 1;
    char title[MAP_TITLE_LENGTH];
    Str_Copy(title, Cfg_GetString("map_title"), sizeof(title));
    Str_Copy(mapTitle, title, sizeof(mapTitle));
    GL_TextToGlyphs(mapTitle);
    Save_RestoreCheckpoint(keepPlayers && !restart ? 1 : 0);
    for (int32_t p = 0; p < count; p++) {
        G_PlayerLevelStart(p, keepPlayers);
    }
    G_ShowPickup(playerGadget.def, 0);
    if (!restart) {
        if (keepPlayers && (gameSkill < 2 || count > 1) && players[0].lives < 1) {
            players[0].lives = 1;
        }
        Save_StoreCheckpoint(0);
    }
    mapHasTitle = strcmp(title, "Untitled") != 0 ? 1 : 0;
}

// After a load that failed there is no level to restart, and a level
// whose start lies below it would restart for ever: either way the
// fall-out rule waits until the player stands on something.
void HoldFallOut() {
    for (uint8_t& held : playerFallOutHeld) {
        held = 1;
    }
}

// Every load holds the fall-out until each player has stood on something:
// a start below the level or over nothing (beside the floor, a level
// without lines) would otherwise restart the level every time the player
// fell out of it. Such a start is reported once.
void HoldPlayersFallOut() {
    int32_t count = G_ClampInt(numPlayers, 1, ENTITY_MAX_PLAYERS);
    bool below = false;
    bool overNothing = false;
    for (int32_t p = 0; p < ENTITY_MAX_PLAYERS; p++) {
        playerFallOutHeld[p] = p < count ? 1 : 0;
        if (p >= count) {
            continue;
        }
        if (G_PlayerBelowLevel(p)) {
            below = true;
        } else if (!(Map_FloorDistance(players[p].x, players[p].y, -1) < kNoFloorDistance)) {
            overNothing = true;
        }
    }
    if (below) {
        Sys_Warning("Player start below the level", mapName, "Map_Load", "");
    } else if (overNothing) {
        Sys_Warning("Player start over nothing", mapName, "Map_Load", "");
    }
}

}  // namespace

void Map_TakeLevelValues() {
    // A scheme that names no theme keeps the current theme (in a load the
    // clear's BASE) rather than none.
    int32_t theme = G_ThemeIndex(Cfg_GetString("map_scheme"));
    if (theme >= 0) {
        themeCurrent = theme;
    }
    mapFodderList = G_SelectFodder(Cfg_GetString("map_cannonfodder"), true);
    mapFodderRain = Cfg_GetInt("map_fodderrain");
    mapFodderSpeed = Cfg_GetInt("map_fodderspeed");
    mapInterior = Cfg_GetInt("map_interior") == 1 ? 1 : 0;
    mapAssist = Cfg_GetInt("map_assist");
    gameSkill = Cfg_GetInt("user_skill");
    mapGuide = Cfg_GetInt("map_guide");
    mapFodderOptions[0] = G_CvarEntityIndex("map_fodderopt1");
    mapFodderOptions[1] = G_CvarEntityIndex("map_fodderopt2");
    mapFodderOptions[2] = G_CvarEntityIndex("map_fodderopt3");
    // What the writer writes of them now is what the level's lines say.
    Map_SettleSettingLines();
}

namespace {

bool LoadLevel(const char* name, bool keepPlayers, bool restart, bool newGame, bool autosave) {
    // The name may be mapName or a variable's text, both of which change
    // below: work on a copy.
    char level[MAP_TEXT_LENGTH];
    Str_Copy(level, name ? name : "", sizeof(level));
    bool fromSequence = !restart && seqActive;
    bool savingAllowed = Cfg_GetInt("map_nosave") != 1 || Cfg_GetInt("user_extras") != 0;

    if (!editActive) {
        GUI_DrawLoading(-1, 0, 0);
    }
    Cfg_Progress();
    Sys_Printf("\t- Loading level %s", level);
    if (!Map_CheckLevelName(level)) {
        HoldFallOut();
        return false;
    }
    char path[512];
    snprintf(path, sizeof(path), "%s%s.map", Cfg_GetString("user_mapdir"), level);
    if (!LevelFileOpens(path)) {
        Sys_Warning("Invalid level script", path, "Map_Load", "");
        HoldFallOut();
        return false;
    }

    if (fromSequence && savingAllowed) {
        gameKillStreak = 0;
        gameKills = 0;
    }
    Str_Copy(mapName, level, sizeof(mapName));
    Map_Clear(false, false, false);
    Snd_LoadAmbience("off", false);
    Sys_Printf("\t\t- Loading level script");

    if (keepPlayers) {
        Save_StoreCheckpoint(1);
        if (autosave && sysChallengesOn) {
            Save_Save(SAVE_AUTOSAVE_SLOT, 1);
        }
        int64_t left = (int64_t)gameTimerEnd - (int64_t)gameClocks[CLOCK_PLAYER];
        gameTimerLeft = (fromSequence && savingAllowed) || left <= 0 ? 0 : (uint32_t)left;
    } else {
        G_ResetPlayers(newGame);
        Save_StoreCheckpoint(1);
    }

    G_ResetPlayerStates();
    if (!Script_Load(path, SCRIPT_LEVEL)) {
        // It opened a moment ago; what was cleared stays cleared.
        Sys_Warning("Invalid level script", path, "Map_Load", "");
        Map_Clear(true, false, false);
        HoldFallOut();
        return false;
    }

    Map_TakeLevelValues();
    if (editActive) {
        Map_MakeRoomForSaveLines();
        cameraX = CameraFrom(players[0].x);
        cameraY = CameraFrom(players[0].y);
        GL_MarkDynamicTextures();
        GL_LoadUsedTextures();
    } else {
        StartPlayers(keepPlayers, restart);
        Map_BuildMapData(0, 0);
        Snd_LoadMusic(Cfg_GetString("snd_song"), 0);
        G_ResetPlayerDevices();
    }
    gameClocks[CLOCK_REAL] = 0;
    G_StartLevel();
    G_SpawnFollowers();
    if (!editActive) {
        HoldPlayersFallOut();
    }
    sysSkipDraw = 1;
    gameLevelStartPending = 1;
    GUI_HoldNoticeForLoad();
    return true;
}

}  // namespace

bool Map_Load(const char* name, bool keepPlayers, bool restart, bool newGame, bool autosave) {
    // The load's reports are bounded kind by kind, so that a level of many
    // bad lines of one kind still has its build, pictures and music told.
    Sys_BeginLoad();
    bool loaded = LoadLevel(name, keepPlayers, restart, newGame, autosave);
    Sys_EndLoad();
    return loaded;
}

PLIXO_GAME_END
