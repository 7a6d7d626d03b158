// The steps that open both games' frame and level start: a start the menu
// or the command line asked for, a pending level start, a running sequence,
// and the local time of day a level starts at.
#include "frontend/seq.h"
#include "game/game.h"
#include "game/game_frame.h"
#include "platform/cfg/cfg.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

bool G_TakeStartRequest(void (*startNewGame)()) {
    if (sysStartRequest <= 0) {
        return false;
    }
    // Taken once, even when what it starts cannot load.
    int32_t request = sysStartRequest;
    sysStartRequest = 0;
    if (request == 1) {
        startNewGame();
    } else {
        // The name is copied: loading a sequence may set the variable it
        // came from.
        char name[CFG_STRING_LENGTH];
        Str_Copy(name, Cfg_GetString(request == 2 ? "map_sequence" : "user_seq_start"), sizeof(name));
        Seq_Load(name);
    }
    sysSkipSoundUpdate = 1;
    return true;
}

bool G_RunLevelStartOrSequence() {
    if (gameLevelStartPending) {
        G_StartLevel();
        return true;
    }
    if (seqActive) {
        Seq_Update();
        return true;
    }
    return false;
}

int32_t G_LocalTimeOfDay() {
    OSLocalTime now;
    OS_LocalTime(&now);
    return ((now.hour * 60 + now.minute) * 60 + now.second) * 1000;
}

PLIXO_GAME_END
