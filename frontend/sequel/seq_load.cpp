// Starting a sequence: the level cleared, the script read into the
// sequence tables, the scene built as a level of its own and its music
// started.
#include <cstdio>
#include <cstring>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/save.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// The scene's theme: none named keeps the first.
void TakeTheme() {
    const char* scheme = Cfg_GetString("map_scheme");
    int32_t theme = strcmp(scheme, "NULL") == 0 ? -1 : G_ThemeIndex(scheme);
    if (theme < 0) {
        theme = 0;
    }
    themeCurrent = theme;
    themePrevious = theme;
}

// A picture button is as large as its picture as it was in its file.
void SizePictureButtons() {
    for (int32_t i = 0; i < numSeqButtons; i++) {
        GuiItem& button = seqButtons[i];
        if (button.kind != SEQ_KIND_PICTURE_BUTTON || button.aux < 0 || button.aux >= numMapLayers) {
            continue;
        }
        button.w = (int32_t)mapLayerImages[button.aux].fileWidth;
        button.h = (int32_t)mapLayerImages[button.aux].fileHeight;
    }
}

}  // namespace

bool Seq_Load(const char* name) {
    // The name may be a variable's text, which the clear below changes.
    char sequence[CFG_STRING_LENGTH];
    Str_Copy(sequence, name ? name : "", sizeof(sequence));
    int32_t noReload = Cfg_GetInt("noreload");
    bool keep = noReload != 0;
    int32_t sprites = keep ? numGlDynamicSprites : 0;
    if (strcmp(sequence, "none") == 0) {
        char level[CFG_STRING_LENGTH];
        Str_Copy(level, Cfg_GetString("map_nextmap"), sizeof(level));
        if (!Map_Load(level, true, false, false, true)) {
            G_LevelMissing();
        }
        return true;
    }
    Sys_Printf("\t-  Loading sequence %s", sequence);
    char path[SCRIPT_LINE_SIZE + 32];
    snprintf(path, sizeof(path), "script/sequences/%s.txt", sequence);

    bool chained = seqActive != 0;
    Map_Clear(true, true, keep);
    Cfg_Set("map_scheme", 0, "NULL");
    Cfg_Set("map_backitems", 0, "");
    Seq_ResetTables();
    // A sequence that follows another keeps its music and the progress
    // as it was written.
    if (!chained) {
        Cfg_Progress();
        Snd_StopAll(false);
    }
    gameFadeLevel = 0.0f;
    drugTripLevel = 0.0f;
    guiHovering = 0;
    sysPaused = 0;
    seqActive = 1;

    // What the players carry goes through the sequence unchanged.
    int32_t count = G_ClampInt(numPlayers, 1, ENTITY_MAX_PLAYERS);
    Entity carried[ENTITY_MAX_PLAYERS];
    for (int32_t p = 0; p < count; p++) {
        Save_CopyStats(&carried[p], players[p]);
    }
    G_ResetPlayerStates();

    // A name from a level, a save or the menu stays below the sequence
    // folder; one that leaves it reads as a script that is not there.
    if (!Map_NameInFolder(sequence, "Seq_Load") || !Script_Load(path, SCRIPT_DATA)) {
        Sys_Warning("Invalid sequence script", path, "Seq_Load", "");
        // Nothing of the cleared level may be drawn.
        mapVisCurrent = mapVisBlocks[0];
        return false;
    }

    TakeTheme();
    mapGuide = Cfg_GetInt("map_guide");
    seqBackItems = Cfg_GetInt("map_backitems") > 0 ? 1 : 0;
    gameLevelStartPending = 1;
    Save_RestoreCheckpoint(1);
    Map_BuildMapData(sprites, keep ? noReload : 0);
    if (seqViewScissor) {
        SequenceFlag& size = seqViewFlags[SEQ_VIEW_SCISSORSIZE];
        size.a = size.a == 0.0f ? 400.0f : size.a;
        size.b = size.b == 0.0f ? 300.0f : size.b;
    }
    for (Entity& player : players) {
        player.width = 0.0f;
        player.height = 0.0f;
        player.visColumn = 0;
    }
    mapVisCurrent = mapVisBlocks[0];
    for (int32_t p = 0; p < count; p++) {
        Save_CopyStats(&players[p], carried[p]);
    }
    if (seqEvents[SEQ_EVENT_STOPSOUND] && seqEventTimes[SEQ_EVENT_STOPSOUND] == 0) {
        Snd_StopAll(false);
        seqEvents[SEQ_EVENT_STOPSOUND] = 0;
    }
    SizePictureButtons();
    Input_KeyOnce(INPUT_RESET_CODE);
    mapInterior = Cfg_GetInt("map_interior") == 1 ? 1 : 0;

    G_StartLevel();
    sysSkipDraw = 1;
    gameLevelStartPending = 1;
    if (numPlayers > 1) {
        char next[CFG_STRING_LENGTH];
        Str_Copy(next, Cfg_GetString("map_nextcoop"), sizeof(next));
        Map_SetNextLevel(next);
    }
    Seq_StartSound();
    Seq_SetButtonCursor(true);
    guiTooltipShowTime = sysRealClock + 750;
    GUI_HoldNoticeForLoad();
    return true;
}

void Seq_WakeActors() {
    // The actors whose definitions wake them on their first wake
    // (AI_NUMB_WAKE) wake with the scene, numb for their AI_NUMB delay.
    uint32_t world = gameClocks[CLOCK_WORLD];
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        Entity& e = entities[i];
        const EntityDef& d = G_DefOf(e);
        if (d.flags[DF_AI_NUMB_WAKE]) {
            e.awake = 1;
            e.firstActivation = 1;
            e.timers[TIMER_NUMB] = world + (uint32_t)G_ClampInt(d.values[DV_AI_NUMB], 0, 9999999);
        }
    }
}

PLIXO_GAME_END
