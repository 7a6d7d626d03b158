// The tables a sequence script fills that both games share, their reset,
// and whether a sequence runs, which the rest of the engine reads.
#include <cstdio>
#include <cstring>

#include "frontend/seq.h"

// Keeps the buttons, texts, flags, timed events and trigger timers of a sequence in fixed arrays,
// and returns them to their defaults in place. Seq_Update and the button code read the arrays
// directly, so an entry left from one sequence would act in the next. Seq_ResetTables clears the
// shared state first and the game's own tables last; it leaves seqActive as it is.
PLIXO_GAME_BEGIN

uint8_t seqActive = 0;
GuiItem seqButtons[SEQ_MAX_BUTTONS];
int32_t numSeqButtons = 0;
char seqButtonActions[SEQ_MAX_BUTTONS][SEQ_ACTION_LENGTH];
GuiItem seqTexts[SEQ_MAX_TEXTS];
int32_t numSeqTexts = 0;
int32_t seqSounds[SEQ_MAX_BUTTONS];
int32_t seqTriggerTimers[SEQ_MAX_TRIGGER_TIMERS];
int32_t seqTriggerTimes[SEQ_MAX_TRIGGER_TIMERS];
int32_t numSeqTriggerTimers = 0;
SequenceFlag seqPictureFlags[SEQ_MAX_PICTURES][SEQ_FLAGS];
PictureState seqPictureStates[SEQ_MAX_PICTURES];
SequenceFlag seqViewFlags[SEQ_FLAGS];
PictureState seqViewState;
uint8_t seqEvents[SEQ_EVENTS];
uint32_t seqEventTimes[SEQ_EVENTS];
uint8_t seqEndMap = 0;
uint8_t seqEndNewGame = 0;
uint8_t seqEndRestart = 0;
uint8_t seqViewScissor = 0;
uint8_t seqShownWhole = 0;

namespace {

void ResetFlags(SequenceFlag* flags) {
    for (int32_t slot = 0; slot < SEQ_FLAGS; slot++) {
        flags[slot] = {0.0f, 0.0f};
    }
    // Scale rests at 1, not 0 like the other flags, so this has to follow the loop.
    flags[SEQ_FLAG_SCALE] = {1.0f, 1.0f};
}

}  // namespace

void Seq_ResetTables() {
    for (int32_t p = 0; p < SEQ_MAX_PICTURES; p++) {
        ResetFlags(seqPictureFlags[p]);
        seqPictureStates[p] = PictureState();
    }
    for (GuiItem& text : seqTexts) {
        text = GuiItem();
        text.param = -1;
    }
    ResetFlags(seqViewFlags);
    seqViewState = PictureState();
    for (int32_t b = 0; b < SEQ_MAX_BUTTONS; b++) {
        // One character: an unset action falls back to map_nextmap or
        // map_sequence.
        snprintf(seqButtonActions[b], SEQ_ACTION_LENGTH, "_");
        seqSounds[b] = -1;
    }
    numSeqTriggerTimers = 0;
    numSeqButtons = 0;
    numSeqTexts = 0;
    for (int32_t i = 0; i < SEQ_MAX_TRIGGER_TIMERS; i++) {
        // Zero is a valid trigger index, so -1 marks a free timer; Seq_FireTriggerTimers skips it
        // and writes it back after firing.
        seqTriggerTimers[i] = -1;
        seqTriggerTimes[i] = 0;
    }
    memset(seqEvents, 0, sizeof(seqEvents));
    memset(seqEventTimes, 0, sizeof(seqEventTimes));
    seqEndMap = seqEndNewGame = seqEndRestart = 0;
    seqViewScissor = 0;
    // Button presses are ignored until Seq_Update finds the screen faded in again.
    seqShownWhole = 0;
    Seq_ResetGameTables();
}

PLIXO_GAME_END
