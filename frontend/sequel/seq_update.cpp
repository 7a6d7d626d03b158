// One tick of a running sequence: the screen level, the timed events and
// trigger timers, the world behind the pictures, and the button cursor that
// the arrow keys, Enter and the pads move and press.
#include <cstring>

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

bool Inactive(const GuiItem& button) {
    return button.kind >= SEQ_KIND_TEXT || button.kind == SEQ_KIND_COUNTER;
}

bool Reached(uint32_t time) {
    return gameClocks[CLOCK_REAL] >= time;
}

// The acid of a sequence stays with it: the game that follows starts
// without.
void LeaveSequenceLook() {
    drugTripLevel = 0.0f;
}

// The end event, taken once: a level, a new game, a restart or the next
// sequence. A level that cannot load leaves the sequence as it stands.
void EndSequence() {
    seqEvents[SEQ_EVENT_END] = 0;
    if (seqEndMap || seqEndRestart) {
        LeaveSequenceLook();
    }
    char name[CFG_STRING_LENGTH];
    if (seqEndMap && seqEndNewGame) {
        GUI_StartNewGame(numPlayers, false, false, false);
    } else if (seqEndMap) {
        Str_Copy(name, Cfg_GetString("map_nextmap"), sizeof(name));
        Map_Load(name, true, false, false, true);
    } else if (seqEndRestart) {
        GUI_RestartGame();
    } else {
        Str_Copy(name, Cfg_GetString("map_sequence"), sizeof(name));
        Seq_Load(name);
    }
}

void FireTriggerTimers() {
    int32_t count = G_ClampInt(numSeqTriggerTimers, 0, SEQ_MAX_TRIGGER_TIMERS);
    for (int32_t i = 0; i < count; i++) {
        int32_t k = seqTriggerTimers[i];
        // A trigger the scene does not have waits for ever.
        if (k < 0 || k >= numMapTriggers || (int64_t)gameClocks[CLOCK_WORLD] < (int64_t)seqTriggerTimes[i]) {
            continue;
        }
        int32_t type = mapTriggers[k].type;
        if (UsedByPlayer(type)) {
            G_PlayerUse(0, k);
        } else if (type == TRIGGER_PULSE) {
            G_FireTrigger(k, 1, -1);
        } else {
            G_ActivateTrigger(k, -1, 2);
        }
        seqTriggerTimers[i] = -1;
    }
}

// The button the cursor walk lands on from start in direction d; -1 when
// there are no buttons.
int32_t CursorWalk(int32_t start, int32_t direction) {
    int32_t n = G_ClampInt(numSeqButtons, 0, SEQ_MAX_BUTTONS);
    if (n == 0) {
        return -1;
    }
    int32_t s = start;
    for (int32_t k = 0; k <= n; k++) {
        if (s < 0) {
            s = n - 1;
        } else if (s > n - 1) {
            s = 0;
        }
        if (k == n || !Inactive(seqButtons[s])) {
            break;
        }
        s += direction;
    }
    return s;
}

void PointAt(int32_t index) {
    if (index < 0 || index >= numSeqButtons) {
        return;
    }
    const GuiItem& button = seqButtons[index];
    // Positions come from the script: work in 64 bits so a huge one cannot
    // overflow on its way to the screen's edge.
    inputPointerX = G_ClampInt(G_SaturateInt((int64_t)button.x + button.w / 2), 0, 800);
    inputPointerY = G_ClampInt(G_SaturateInt((int64_t)button.y + 1), 0, 600);
}

// The hovered button's index, -1 when none.
int32_t HoveredButton() {
    if (!guiHovering) {
        return -1;
    }
    int32_t index = guiHoverItem.id - 1;
    return index >= 0 && index < numSeqButtons ? index : -1;
}

}  // namespace

void Seq_SelectButton(int32_t step) {
    int32_t hovered = HoveredButton();
    int32_t target;
    if (step >= 100) {
        target = CursorWalk(seqSelect > 0 ? seqSelect - 1 : 0, 1);
    } else if (step < 0) {
        target = CursorWalk(hovered >= 0 ? hovered - 1 : numSeqButtons - 1, -1);
    } else {
        target = CursorWalk(hovered >= 0 ? hovered + 1 : 0, 1);
    }
    PointAt(target);
    GUI_HoverItems(seqButtons, numSeqButtons);
}

void Seq_SetButtonCursor(bool place) {
    GUI_HoverItems(seqButtons, numSeqButtons);
    bool mouseInUse = inputMouseShowUntil > sysRealClock;
    if (!place || mouseInUse || guiHovering) {
        return;
    }
    Seq_SelectButton(100);
}

void Seq_ActivateButton() {
    GUI_HoverItems(seqButtons, numSeqButtons);
    if (!guiHovering || guiHoverItem.kind >= SEQ_KIND_TEXT || guiHoverItem.id < 0) {
        return;
    }
    int32_t index = guiHoverItem.id - 1;
    if (index < 0 || index >= numSeqButtons) {
        return;
    }
    if (seqSounds[index] >= 0) {
        Snd_PlaySample2D(seqSounds[index]);
    }
    // What the button names outlives the tables that the action clears.
    char action[SEQ_ACTION_LENGTH];
    Str_Copy(action, seqButtonActions[index], sizeof(action));
    bool named = strlen(action) > 1;
    char fallback[CFG_STRING_LENGTH];
    int32_t param = seqButtons[index].param;
    if (param == SEQ_ACTION_MAP || param == SEQ_ACTION_NEWGAME || param == SEQ_ACTION_RESTART) {
        LeaveSequenceLook();
    }
    switch (param) {
        case SEQ_ACTION_MAP:
            if (named) {
                Map_Load(action, false, false, false, true);
            } else {
                Str_Copy(fallback, Cfg_GetString("map_nextmap"), sizeof(fallback));
                Map_Load(fallback, true, false, false, true);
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
            GUI_StartNewGame(numPlayers, false, false, false);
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

void Seq_Update() {
    GUI_UpdateTooltip();
    const SequenceFlag& dim = seqViewFlags[SEQ_FLAG_DIM];
    gameFadeLevel = G_ClampFloat(Seq_FlagFade(-1, dim.a, dim.b, SEQ_FLAG_DIM), 0.0f, 1.0f);

    if (seqEvents[SEQ_EVENT_END] && Reached(seqEventTimes[SEQ_EVENT_END])) {
        EndSequence();
        return;
    }
    if (seqEvents[SEQ_EVENT_STOPSOUND] && Reached(seqEventTimes[SEQ_EVENT_STOPSOUND])) {
        Snd_StopAll(false);
        seqEvents[SEQ_EVENT_STOPSOUND] = 0;
    }
    if (seqEvents[SEQ_EVENT_STOPSTREAM] && Reached(seqEventTimes[SEQ_EVENT_STOPSTREAM])) {
        Snd_LoadAmbience("off", false);
        seqEvents[SEQ_EVENT_STOPSTREAM] = 0;
    }
    FireTriggerTimers();
    bool frozen = seqEvents[SEQ_EVENT_FREEZEAI] && Reached(seqEventTimes[SEQ_EVENT_FREEZEAI]);
    if (!frozen) {
        G_UpdateMovers();
        if (numEntities > 0) {
            G_RunEntities();
        }
        gameClocks[CLOCK_WORLD] += sysFrameMs;
    }

    Input_GamepadMenuControls();
    if (G_MenuKeyPressed(CONTROL_JUMP, KEY_UP, true) || G_MenuKeyPressed(CONTROL_LEFT, KEY_LEFT, true)) {
        Seq_SelectButton(-1);
        Seq_SetButtonCursor(false);
    }
    if (G_MenuKeyPressed(CONTROL_DOWN, KEY_DOWN, true) || G_MenuKeyPressed(CONTROL_RIGHT, KEY_RIGHT, true)) {
        Seq_SelectButton(1);
        Seq_SetButtonCursor(false);
    }
    // Enter and the keypad's Enter arrive as the same key.
    if (G_MenuKeyPressed(CONTROL_SLIDE, KEY_ENTER, true)) {
        Seq_ActivateButton();
    }
}

PLIXO_GAME_END
