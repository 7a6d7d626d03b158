// The first game's benchmarks start on its demo level.
#pragma once

#include "game/game.h"
#include "world/map.h"

// The game scripts and graphics once (the window must be open), then the
// demo's first level afresh.
inline bool LoadDemoLevel() {
    static bool started = false;
    if (!started) {
        G_Init();
        started = true;
    }
    return Map_Load("Level_1-A", false, false, false);
}
