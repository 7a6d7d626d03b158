// Starting a sequence of the first game: the level cleared, the script
// read into the sequence tables, the pictures loaded, the scene built as a
// level of its own and its music started.
#include <cstdio>
#include <cstring>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"
#include "world/save.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// Every picture's image (unless the previous sequence's stay), its edges,
// and the size of the button it is the image of.
void LoadPictures(bool keep) {
    int32_t count = G_ClampInt(numMapLayers, 0, SEQ_MAX_PICTURES);
    for (int32_t i = 0; i < count; i++) {
        ImageRecord& image = mapLayerImages[i];
        if (!keep) {
            char path[MAP_TEXT_LENGTH + 32];
            snprintf(path, sizeof(path), "layers/sequences/%s", mapLayerNames[i]);
            GL_FreeImage(&image);
            GL_LoadImageExact(&image, path);
        }
        const SequenceFlag& button = seqPictureFlags[i][SEQ_FLAG_BUTTON];
        int32_t b = G_FloatToInt(button.b);
        if (button.a == 1.0f && b >= 0 && b < numSeqButtons) {
            seqButtons[b].w = (int32_t)image.fileWidth;
            seqButtons[b].h = (int32_t)image.fileHeight;
        }
        MapLayer& layer = mapLayers[i];
        layer.top = G_SaturateInt(600 - (int64_t)Map_PictureY(layer));
        layer.bottom = G_SaturateInt((int64_t)layer.top - (int64_t)image.height);
    }
}

// A scene that names no theme ("NULL", as the map clear leaves it) keeps
// the first without a word, as a level does; a name that is no theme is
// warned about.
void TakeTheme() {
    int32_t theme = G_LevelThemeIndex(Cfg_GetString("map_scheme"));
    themeCurrent = theme >= 0 ? theme : 0;
}

// The run-time state a new sequence starts from.
void ResetRun() {
    gameFadeLevel = 0.0f;
    guiHovering = 0;
    sysPaused = 0;
    seqActive = 1;
}

// The scene as a level of its own, once its script is read.
void BuildScene(bool keep) {
    LoadPictures(keep);
    TakeTheme();
    Map_BuildMapData(keep ? numGlDynamicSprites : 0);
    if (seqViewScissor) {
        SequenceFlag& size = seqViewFlags[SEQ_VIEW_SCISSORSIZE];
        size.a = size.a == 0.0f ? 400.0f : size.a;
        size.b = size.b == 0.0f ? 300.0f : size.b;
    }
    Entity& player = players[0];
    player.width = 0.0f;
    player.height = 0.0f;
    player.visColumn = 0;
    mapVisCurrent = mapVisBlocks[0];
}

}  // namespace

void Seq_ResetGameTables() {
    seqMapBackdrop = 0;
}

bool Seq_Load(const char* name) {
    // The name may be a variable's text, which the clear below changes.
    char sequence[CFG_STRING_LENGTH];
    Str_Copy(sequence, name ? name : "", sizeof(sequence));
    bool keep = Cfg_GetInt("noreload") != 0;
    if (strcmp(sequence, "none") == 0) {
        char level[CFG_STRING_LENGTH];
        Str_Copy(level, Cfg_GetString("map_nextmap"), sizeof(level));
        if (!Map_Load(level, true, false, false)) {
            G_LevelMissing();
        }
        return true;
    }
    Sys_Printf("\t- Loading sequence %s", sequence);
    char path[CFG_STRING_LENGTH + 32];
    snprintf(path, sizeof(path), "script/sequences/%s.txt", sequence);

    Map_Clear(true, true, keep);
    Seq_ResetTables();
    // A sequence that follows another keeps its music, and the progress
    // as it was written.
    if (!seqActive) {
        Cfg_Progress();
        Snd_StopAll(false);
    }
    Snd_Update();
    ResetRun();
    // What the player carries goes through the sequence unchanged.
    Entity carried = G_DefaultEntity();
    Save_CopyStats(&carried, players[0]);

    // A name from a level, a save or the menu stays below the sequence
    // folder; one that leaves it reads as a script that is not there.
    if (!Map_NameInFolder(sequence, "Seq_Load") || !Script_Load(path, SCRIPT_DATA)) {
        Sys_Warning("Invalid sequence script", path, "Seq_Load", "");
        // Nothing of the cleared level may be drawn.
        mapVisCurrent = mapVisBlocks[0];
        return false;
    }
    BuildScene(keep);
    Save_CopyStats(&players[0], carried);
    if (seqEvents[SEQ_EVENT_STOPSOUND] && seqEventTimes[SEQ_EVENT_STOPSOUND] == 0) {
        Snd_StopAll(false);
        seqEvents[SEQ_EVENT_STOPSOUND] = 0;
    }
    Input_KeyOnce(INPUT_RESET_CODE);
    G_StartLevel();
    sysSkipDraw = 1;
    gameLevelStartPending = 1;
    Seq_StartSound();
    Seq_SetButtonCursor(true);
    GUI_HoldNoticeForLoad();
    return true;
}

// The first game's definitions carry no flag that wakes an entity when a
// sequence starts: its actors wake as they do in play.
void Seq_WakeActors() {}

PLIXO_GAME_END
