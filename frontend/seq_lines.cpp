// The SEQSOUND and SEQTIMER lines of a sequence script: a button's sound
// and a trigger fired at a time of the world clock.
#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

void Seq_ParseSound(const char* line) {
    int32_t slot = 0, sound = 0;
    G_ScanLine(line, "dd", &slot, &sound);
    if (slot < 0 || slot >= SEQ_MAX_BUTTONS) {
        Sys_WarningInt("Invalid sequence sound slot", slot, "Seq_ParseSound", "");
        return;
    }
    seqSounds[slot] = G_ClampInt(sound, 0, SND_NUM_BUILTIN - 1);
}

void Seq_ParseTimer(const char* line) {
    int32_t trigger = 0;
    float seconds = 0.0f;
    G_ScanLine(line, "df", &trigger, &seconds);
    if (trigger < 0) {
        return;
    }
    if (numSeqTriggerTimers >= SEQ_MAX_TRIGGER_TIMERS) {
        Sys_WarningInt("Sequence trigger timers full", SEQ_MAX_TRIGGER_TIMERS, "Seq_ParseTimer", "");
        return;
    }
    seqTriggerTimers[numSeqTriggerTimers] = trigger;
    seqTriggerTimes[numSeqTriggerTimers] = G_FloatToInt(seconds * 1000.0f);
    numSeqTriggerTimers++;
}

PLIXO_GAME_END
