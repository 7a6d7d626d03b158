// The first game's side of a sequence's tick: how its levels and new games
// start from a sequence, how its trigger timers fire, and its buttons.
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

void Seq_LoadLevel(const char* name, bool next) {
    if (!Map_Load(name, next, false, false)) {
        G_LevelMissing();
    }
}

void Seq_StartNewGame() {
    GUI_StartNewGame(0);
}

// The first game's sequences leave nothing of their look behind.
void Seq_LeaveLook() {}

// Every type is activated as the game would activate it, terminals and
// plain triggers too: a timer on one of them is meant to set it off.
void Seq_FireTimedTrigger(int32_t k) {
    G_ActivateTrigger(k, -1, 2);
}

bool Seq_ButtonSelectable(const GuiItem& button) {
    return button.kind < SEQ_KIND_TEXT;
}

int32_t Seq_DefaultButton() {
    return 0;
}

PLIXO_GAME_END
