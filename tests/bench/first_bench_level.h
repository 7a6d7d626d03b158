// The first game's benchmarks start on its demo level.
#pragma once

#include "game/game.h"
#include "tests/bench/bench_graphics.h"
#include "platform/script/script.h"
#include "world/map.h"

// The game scripts and graphics once (the window must be open), then the
// demo's first level afresh. The main game script names the scripts to
// include, as at start-up.
inline bool LoadDemoLevel() {
    if (!Bench_EnterRunFolder()) {
        return false;
    }
    static bool started = false;
    if (!started) {
        numScriptIncludes = 0;
        if (!Script_Load("script/game/game.txt", SCRIPT_DATA_ONLY)) {
            return false;
        }
        G_Init();
        started = true;
    }
    return Map_Load("Level_1-A", false, false, false);
}
