// Placeholders for first-game world functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "world/map.h"
#include "world/save.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

// The view window of the one camera, which the sound code asks before it
// places a sound; it belongs with the visibility blocks.
bool G_InViewWindow(float x, float y) {
    if (seqActive) {
        return true;
    }
    const float reach = 666.6666f;
    float cx = (float)cameraX;
    float cy = (float)cameraY;
    return cx - reach < x && x < cx + reach && cy - reach < y && y < cy + reach;
}

// Themes: only their names are known, so that levels can name them; the
// colours, weather and sounds come with the themes themselves.
Theme themes[THEME_MAX + 1];
int32_t numThemes = 0;
Theme drugTripThemes[THEME_MAX_DRUG_TRIPS];
int32_t numDrugTripThemes = 0;
int32_t themeCurrent = 0;

void G_ParseTheme(const char* line, FILE* file) {
    char name[THEME_TEXT_LENGTH] = "";
    G_ScanLine(line, "s", name, sizeof(name));
    bool drugTrip = name[0] == '_';
    if (drugTrip && numDrugTripThemes < THEME_MAX_DRUG_TRIPS) {
        Str_Copy(drugTripThemes[numDrugTripThemes++].name, name, THEME_TEXT_LENGTH);
    } else if (!drugTrip && numThemes < THEME_MAX) {
        Str_Copy(themes[numThemes++].name, name, THEME_TEXT_LENGTH);
    }
    char text[SCRIPT_LINE_SIZE];
    while (Script_ReadLine(file, text)) {
        if (strncmp(text, "THEME_END", 9) == 0) {
            return;
        }
    }
}

void G_ResetThemes(bool) {}
void G_SetTheme(int32_t, bool) {}
void G_UpdateThemeColors() {}
void G_UpdateDrugTrip() {}

// The map clear: the tables emptied, the level's sounds stopped and, when
// asked, the level's variables back to a new level's.
void Map_Clear(bool resetLevelVars, bool forSequence, bool) {
    Sys_Printf("\t\t- Clearing map data");
    Map_EmptyLevelTables();
    numEntities = 0;
    sndThemeVolume = 1.0f;
    sndLastVoiceover = -1;
    sndPauseSong = 0;
    sndNoLoop = 0;
    Snd_StopAllLoops();
    if (!forSequence && !editActive) {
        Snd_StopAll(false);
    }
    if (resetLevelVars) {
        Cfg_Set("map_title", 0, "Untitled");
        Cfg_Set("map_scheme", 0, "NULL");
        Cfg_Set("map_sequence", 0, "intermission");
        Cfg_Set("snd_song", 0, "off");
        Cfg_Set("snd_stream", 0, "off");
        if (!forSequence) {
            Str_Copy(mapName, "new", sizeof(mapName));
            Cfg_Set("map_nextmap", 0, "new");
        }
    }
}

// The map build: only the level's own records are marked, for the writer.
void Map_BuildMapData(int32_t) {
    Map_MarkLevelRecords();
}

// The level load: the file read, its values taken and its music started;
// no graphics or player statistics yet.
bool Map_Load(const char* name, bool, bool, bool recordStart) {
    Cfg_Progress();
    Sys_Printf("\t- Loading level %s", name);
    char path[512];
    snprintf(path, sizeof(path), "%s%s.map", Cfg_GetString("user_mapdir"), name);
    Str_Copy(mapName, name, sizeof(mapName));
    Map_Clear(false, false, false);
    Snd_LoadAmbience("off", false);
    Sys_Printf("\t\t- Loading level script");
    if (!Script_Load(path, SCRIPT_LEVEL)) {
        Sys_Warning("Invalid level script", path, "Map_Load", "");
        Map_Clear(true, false, false);
        return false;
    }
    // A level of a game without themes keeps the first.
    themeCurrent = numThemes > 0 ? G_ThemeIndex(Cfg_GetString("map_scheme")) : 0;
    mapFodderList = Cfg_GetInt("map_cannonfodder");
    mapFodderRain = Cfg_GetInt("map_fodderrain");
    mapFodderSpeed = Cfg_GetInt("map_fodderspeed");
    mapInterior = Cfg_GetInt("map_interior") == 1 ? 1 : 0;
    if (!editActive) {
        Map_BuildMapData(0);
    }
    Str_Copy(mapTitle, Cfg_GetString("map_title"), sizeof(mapTitle));
    GL_TextToGlyphs(mapTitle);
    mapTitled = strcmp(Cfg_GetString("map_title"), "Untitled") != 0 ? 1 : 0;
    if (!editActive) {
        Snd_LoadMusic(Cfg_GetString("snd_song"), 0);
    }
    if (recordStart) {
        Save_RecordLevelStart();
    }
    gameClocks[CLOCK_REAL] = 0;
    sysSkipDraw = 1;
    gameLevelStartPending = 1;
    return true;
}

PLIXO_GAME_END
