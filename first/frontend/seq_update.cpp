// The first game's side of a sequence's tick: how its levels and new games
// start from a sequence, how its trigger timers fire, and its buttons.
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "game/player.h"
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

// A terminal or a switch is used as the player would use it; any other
// trigger is activated.
void Seq_FireTimedTrigger(int32_t k) {
    if (k >= 0 && k < numMapTriggers &&
        (mapTriggers[k].type == TRIGGER_TERMINAL || mapTriggers[k].type == TRIGGER_TRIGGER)) {
        G_PlayerUse(k);
        return;
    }
    G_ActivateTrigger(k, -1, 2);
}

bool Seq_ButtonSelectable(const GuiItem& button) {
    return button.kind < SEQ_KIND_TEXT;
}

int32_t Seq_DefaultButton() {
    return 0;
}

PLIXO_GAME_END
