// The first game's side of a sequence's tick: what its end event and its
// buttons do, and how its trigger timers fire.
#include <cstring>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

void Seq_EndSequence() {
    seqEvents[SEQ_EVENT_END] = 0;
    char name[CFG_STRING_LENGTH];
    if (seqEndMap && seqEndNewGame) {
        GUI_StartNewGame(0);
    } else if (seqEndMap) {
        Str_Copy(name, Cfg_GetString("map_nextmap"), sizeof(name));
        Map_Load(name, true, false, false);
    } else if (seqEndRestart) {
        GUI_RestartGame();
    } else {
        Str_Copy(name, Cfg_GetString("map_sequence"), sizeof(name));
        Seq_Load(name);
    }
}

// Every type is activated as the game would activate it, terminals and
// plain triggers too: a timer on one of them is meant to set it off.
void Seq_FireTriggerTimers() {
    int32_t count = G_ClampInt(numSeqTriggerTimers, 0, SEQ_MAX_TRIGGER_TIMERS);
    for (int32_t i = 0; i < count; i++) {
        int32_t k = seqTriggerTimers[i];
        // A trigger the scene does not have waits for ever.
        if (k < 0 || k >= numMapTriggers || (int64_t)gameClocks[CLOCK_WORLD] < (int64_t)seqTriggerTimes[i]) {
            continue;
        }
        G_ActivateTrigger(k, -1, 2);
        seqTriggerTimers[i] = -1;
    }
}

bool Seq_ButtonSelectable(const GuiItem& button) {
    return button.kind < SEQ_KIND_TEXT;
}

int32_t Seq_DefaultButton() {
    return 0;
}

void Seq_ActivateButton() {
    int32_t index = Seq_PressedButton();
    if (index < 0) {
        return;
    }
    // What the button names outlives the tables that the action clears.
    char action[SEQ_ACTION_LENGTH];
    Str_Copy(action, seqButtonActions[index], sizeof(action));
    bool named = strlen(action) > 1;
    char fallback[CFG_STRING_LENGTH];
    switch (seqButtons[index].param) {
        case SEQ_ACTION_MAP:
            if (named) {
                Map_Load(action, false, false, false);
            } else {
                Str_Copy(fallback, Cfg_GetString("map_nextmap"), sizeof(fallback));
                Map_Load(fallback, true, false, false);
            }
            Input_KeyOnce(INPUT_RESET_CODE);
            break;
        case SEQ_ACTION_SEQ:
            if (!named) {
                Str_Copy(action, Cfg_GetString("map_sequence"), sizeof(action));
            }
            Seq_Load(action);
            break;
        case SEQ_ACTION_SAVE:
            GUI_Show(GUI_PAGE_SAVE);
            break;
        case SEQ_ACTION_NEWGAME:
            GUI_StartNewGame(0);
            break;
        case SEQ_ACTION_RESTART:
            GUI_RestartGame();
            break;
        default:
            GUI_Toggle();
            break;
    }
    if (seqActive && !guiActive) {
        GUI_HoverItems(seqButtons, numSeqButtons);
    }
}

PLIXO_GAME_END
