// One tick of a running sequence: the screen level, the timed events and
// trigger timers, the world behind the pictures, and the button cursor that
// the arrow keys, Enter and the pads move and press; what the end event and
// a pressed button do; and the scene's sound as it starts.
#include <cstring>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

bool Reached(uint32_t time) {
    return gameClocks[CLOCK_REAL] >= time;
}

// Whether the screen at the view's DIM level is up: a rising DIM (rate and
// hold above 0) is the fade-in from black, done once it reaches 1; any
// other DIM brings none.
bool FadedIn(const SequenceFlag& dim, float level) {
    return dim.a <= 0.0f || dim.b <= 0.0f || level >= 1.0f;
}

}  // namespace

void Seq_StartSound() {
    sndPauseSong = Cfg_GetInt("snd_pausesong") != 0 ? 1 : 0;
    sndNoLoop = (uint8_t)G_ClampInt(Cfg_GetInt("snd_noloop"), 0, 255);
    Snd_MusicTimeReset();
    char name[CFG_STRING_LENGTH];
    Str_Copy(name, Cfg_GetString("snd_song"), sizeof(name));
    Snd_LoadMusic(name, 0);
    Str_Copy(name, Cfg_GetString("snd_stream"), sizeof(name));
    Snd_LoadAmbience(name, false);
}

void Seq_Update() {
    GUI_UpdateTooltip();
    const SequenceFlag& dim = seqViewFlags[SEQ_FLAG_DIM];
    float level = Seq_FlagFade(-1, dim.a, dim.b, SEQ_FLAG_DIM);
    gameFadeLevel = G_ClampFloat(level, 0.0f, 1.0f);

    if (seqEvents[SEQ_EVENT_END] && Reached(seqEventTimes[SEQ_EVENT_END])) {
        Seq_EndSequence();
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
    Seq_FireTriggerTimers();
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
    // Enter and the keypad's Enter arrive as the same key. Taken even
    // before the screen is whole, so that a key held on stays spent.
    if (G_MenuKeyPressed(SEQ_CONTROL_CONFIRM, KEY_ENTER, true)) {
        Seq_ActivateButton();
    }
    // The frame drawn after this tick shows the screen whole: presses from
    // the next frame on may act. A sequence or level a button loaded in
    // this tick has its start pending and has not been seen yet.
    if (seqActive && !gameLevelStartPending && FadedIn(dim, level)) {
        seqShownWhole = 1;
    }
}

void Seq_EndSequence() {
    seqEvents[SEQ_EVENT_END] = 0;
    // The clock ends a sequence, not a key: an Escape pressed in this pass
    // outlives the next start's input reset and still opens the menu, or
    // sequences that end at once into each other would never let the
    // player out.
    uint8_t escapeState = inputEscapeState;
    uint8_t escapeConsumed = inputEscapeConsumed;
    if (seqEndMap || seqEndRestart) {
        Seq_LeaveLook();
    }
    char name[CFG_STRING_LENGTH];
    if (seqEndMap && seqEndNewGame) {
        Seq_StartNewGame();
    } else if (seqEndMap) {
        Str_Copy(name, Cfg_GetString("map_nextmap"), sizeof(name));
        Seq_LoadLevel(name, true);
    } else if (seqEndRestart) {
        GUI_RestartGame();
    } else {
        Str_Copy(name, Cfg_GetString("map_sequence"), sizeof(name));
        Seq_Load(name);
    }
    inputEscapeState = escapeState;
    inputEscapeConsumed = escapeConsumed;
}

void Seq_FireTriggerTimers() {
    int32_t count = G_ClampInt(numSeqTriggerTimers, 0, SEQ_MAX_TRIGGER_TIMERS);
    for (int32_t i = 0; i < count; i++) {
        int32_t k = seqTriggerTimers[i];
        if (k < 0 || k >= numMapTriggers || (int64_t)gameClocks[CLOCK_WORLD] < (int64_t)seqTriggerTimes[i]) {
            continue;
        }
        Seq_FireTimedTrigger(k);
        seqTriggerTimers[i] = -1;
    }
}

void Seq_ActivateButton() {
    // A press made while the screen was black or still coming up was meant
    // for what came before it.
    if (!seqShownWhole) {
        return;
    }
    int32_t index = Seq_PressedButton();
    if (index < 0) {
        return;
    }
    // What the button names outlives the tables that the action clears.
    char action[SEQ_ACTION_LENGTH];
    Str_Copy(action, seqButtonActions[index], sizeof(action));
    bool named = strlen(action) > 1;
    char fallback[CFG_STRING_LENGTH];
    int32_t param = seqButtons[index].param;
    if (param == SEQ_ACTION_MAP || param == SEQ_ACTION_NEWGAME || param == SEQ_ACTION_RESTART) {
        Seq_LeaveLook();
    }
    switch (param) {
        case SEQ_ACTION_MAP:
            if (named) {
                Seq_LoadLevel(action, false);
            } else {
                Str_Copy(fallback, Cfg_GetString("map_nextmap"), sizeof(fallback));
                Seq_LoadLevel(fallback, true);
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
            Seq_StartNewGame();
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
