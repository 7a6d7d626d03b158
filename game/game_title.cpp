// What follows a level that cannot be read: the title, from which the
// player can act, instead of an empty screen or a load tried again every
// tick.
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

namespace {

// Set while the title starts: a title whose own level is missing does not
// ask for the title again.
bool titleStarting = false;

}  // namespace

void G_StartTitle() {
    if (titleStarting) {
        return;
    }
    titleStarting = true;
    // The name is a variable's text, which the sequence's clear may change.
    char name[CFG_STRING_LENGTH];
    Str_Copy(name, Cfg_GetString("user_seq_start"), sizeof(name));
    Seq_Load(name);
    titleStarting = false;
}

void G_LevelMissing() {
    // The load has reported the level once; what asked for it does not ask
    // again, the title is shown.
    G_StartTitle();
}

void G_PlayLevelSequence() {
    if (!Seq_Load(Cfg_GetString("map_sequence"))) {
        Seq_Load("none");
    }
}

PLIXO_GAME_END
