// The first game's level load: a level name becomes the running level,
// with the player carried over, restarted or placed afresh by the skill.
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/input/input.h"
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

LevelEntryStats levelEntryStats;

namespace {

void TakeLevelValues() {
    themeCurrent = G_LevelThemeIndex(Cfg_GetString("map_scheme"));
    mapFodderList = Cfg_GetInt("map_cannonfodder");
    mapFodderRain = Cfg_GetInt("map_fodderrain");
    mapFodderSpeed = Cfg_GetInt("map_fodderspeed");
    mapInterior = Cfg_GetInt("map_interior") == 1 ? 1 : 0;
    gameSkill = Cfg_GetInt("user_skill");
    // What the writer writes of them now is what the level's lines say.
    Map_SettleSettingLines();
}

void TakeTitle() {
    Str_Copy(mapTitle, Cfg_GetString("map_title"), sizeof(mapTitle));
    GL_TextToGlyphs(mapTitle);
}

// The player the level file placed takes what it carries over, or is
// marked as it was placed.
void CarryPlayer(bool keepPlayer, bool restart, const Entity& carried) {
    Entity& player = players[0];
    if (keepPlayer) {
        Save_CopyStats(&player, carried);
        if (player.akimbo == 0 && G_ValidDef(player.defIndex) && entityTemplates[player.defIndex].akimbo != 0) {
            player.akimbo = 1;
        }
    } else {
        G_SetWeaponsSeen();
    }
    if (restart && !keepPlayer) {
        Save_CopyStats(&player, levelEntryStats.player);
        gameScore = levelEntryStats.score;
        G_SetWeaponsSeen();
    } else {
        Save_CopyStats(&levelEntryStats.player, player);
        levelEntryStats.score = gameScore;
    }
}

// Lives by skill for a new game; a carried player at the easiest skill
// always has one.
void ApplySkill(bool keepPlayer) {
    Entity& player = players[0];
    int32_t skill = Cfg_GetInt("user_skill");
    if (!keepPlayer) {
        if (skill == 2) {
            player.lives = 1;
        } else if (skill >= 3) {
            player.lives = 0;
        } else if (skill <= 0) {
            player.lives = G_FloatToInt((float)player.lives * 1.7f);
        }
        levelEntryStats.player.lives = player.lives;
        player.unlockable = Cfg_GetInt("_x_dis") > 0 ? 1 : 0;
    } else if (skill <= 0 && player.lives < 1) {
        player.lives = 1;
    }
}

// The first slot of 0..9 with an unlockable weapon the player holds (or
// all are unlocked) unlocks; a fresh entry fills its ammunition with the
// weapon's own count, where it has one: a pistol counted by its clip keeps
// the clip the refill gave it, rather than entering empty and reloading.
void UnlockWeapon(bool fresh) {
    Entity& player = players[0];
    bool allUnlocked = Cfg_GetInt("_x_dis") > 0;
    for (int32_t s = 0; s < ENTITY_AMMO_SLOTS && s < WEAPON_MAX_SLOTS; s++) {
        int32_t primary = weaponSlots[s].primary;
        if (!G_ValidDef(primary) || entityTemplates[primary].unlockable <= 0) {
            continue;
        }
        if (player.ammo[s] <= 0 && !allUnlocked) {
            continue;
        }
        player.unlockable = 1;
        if (fresh && entityTemplates[primary].ammo[s] > 0) {
            player.ammo[s] = entityTemplates[primary].ammo[s];
        }
        return;
    }
}

bool LoadLevel(const char* name, bool keepPlayer, bool restart, bool recordStart) {
    // The name may be mapName or a variable's text, which change below.
    char level[MAP_TEXT_LENGTH];
    Str_Copy(level, name ? name : "", sizeof(level));
    bool fromIntermission = !restart && seqActive;
    bool savingPermitted = !(Cfg_GetInt("map_nosave") == 1 && Cfg_GetInt("user_extras") == 0);
    if (!editActive) {
        GUI_DrawLoading(-1, 0, 0);
    }
    Cfg_Progress();
    Sys_Printf("\t- Loading level %s", level);
    // Names come from files and the command line: nothing outside the
    // level folder is read.
    if (!Map_CheckLevelName(level)) {
        return false;
    }
    if (fromIntermission && Cfg_GetInt("map_nosave") != 1) {
        Sys_Printf("\t\t- Coming from intermission; saving permitted");
        gameKills = 0;
        gameKillStreak = 0;
        recordStart = true;
    }
    char path[512];
    snprintf(path, sizeof(path), "%s%s.map", Cfg_GetString("user_mapdir"), level);
    Str_Copy(mapName, level, sizeof(mapName));
    Map_Clear(false, false, false);
    Snd_LoadAmbience("off", false);
    Sys_Printf("\t\t- Loading level script");

    Entity carried = G_DefaultEntity();
    if (keepPlayer) {
        Save_CopyStats(&carried, players[0]);
        if (fromIntermission && sysChallengesOn && savingPermitted) {
            Save_Save(SAVE_AUTOSAVE_SLOT, players[0], gameScore, mapName);
        }
    } else {
        gameKills = 0;
        gameKillStreak = 0;
        gameScore = 0;
    }
    if (!Script_Load(path, SCRIPT_LEVEL)) {
        Sys_Warning("Invalid level script", path, "Map_Load", "");
        Map_Clear(true, false, false);
        return false;
    }
    TakeLevelValues();
    if (editActive) {
        Map_MakeRoomForSaveLines();
        cameraX = G_SaturateInt(400 - (int64_t)G_FloatToInt(players[0].x));
        cameraY = G_SaturateInt(400 - (int64_t)G_FloatToInt(players[0].y));
    } else {
        Map_BuildMapData(0);
        TakeTitle();
        Map_LoadImageLayers();
        Snd_LoadMusic(Cfg_GetString("snd_song"), 0);
        CarryPlayer(keepPlayer, restart, carried);
        G_RefillDefaultAmmo();
        Input_ResetPadAim();
        if (!restart) {
            ApplySkill(keepPlayer);
        }
        UnlockWeapon(!keepPlayer && !restart);
        mapHasTitle = strcmp(Cfg_GetString("map_title"), "Untitled") != 0 ? 1 : 0;
        if (recordStart) {
            Save_RecordLevelStart();
        }
    }
    gameClocks[CLOCK_REAL] = 0;
    G_StartLevel();
    sysSkipDraw = 1;
    gameLevelStartPending = 1;
    GUI_HoldNoticeForLoad();
    return true;
}

}  // namespace

bool Map_Load(const char* name, bool keepPlayer, bool restart, bool recordStart) {
    // The load's reports are bounded kind by kind, so that a level of many
    // bad lines of one kind still has its build, pictures and music told.
    Sys_BeginLoad();
    bool loaded = LoadLevel(name, keepPlayer, restart, recordStart);
    Sys_EndLoad();
    return loaded;
}

PLIXO_GAME_END
