// The sequel's side of a sequence's tick: how its levels and new games
// start from a sequence, how its trigger timers fire, and its buttons.
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// Triggers a sequence timer uses as a player's use key would.
bool UsedByPlayer(int32_t type) {
    return type == TRIGGER_TRIGGER || type == TRIGGER_BUTTON || type == TRIGGER_TERMINAL;
}

}  // namespace

void Seq_LoadLevel(const char* name, bool next) {
    if (!Map_Load(name, next, false, false, true)) {
        G_LevelMissing();
    }
}

void Seq_StartNewGame() {
    GUI_StartNewGame(numPlayers, false, false, false);
}

// The acid of a sequence stays with it: the game that follows starts
// without.
void Seq_LeaveLook() {
    drugTripLevel = 0.0f;
}

void Seq_FireTimedTrigger(int32_t k) {
    int32_t type = mapTriggers[k].type;
    if (UsedByPlayer(type)) {
        G_PlayerUse(0, k);
    } else if (type == TRIGGER_PULSE) {
        G_FireTrigger(k, 1, -1);
    } else {
        G_ActivateTrigger(k, -1, 2);
    }
}

bool Seq_ButtonSelectable(const GuiItem& button) {
    return button.kind < SEQ_KIND_TEXT && button.kind != SEQ_KIND_COUNTER;
}

int32_t Seq_DefaultButton() {
    return seqSelect > 0 ? seqSelect - 1 : 0;
}

PLIXO_GAME_END
