// Script lines both games read alike: the timed events of SEQUENCE TIMER,
// the words, label and place of an item and its place in the text or
// button table, a button's sound (SEQSOUND) and a trigger fired at a time
// of the world clock (SEQTIMER).
#include <cstring>

#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"

// Each parser presets its locals, lets G_ScanLine fill them from the line, then writes to the
// shared sequence tables. An item line passes through several steps: Seq_ScanItem fills the item
// or hands a TIMER line to Seq_ParseTimedEvent, Seq_FindKindWord looks up a kind, Seq_PlaceItem
// aligns the item and Seq_AddItem stores it. Seq_PlaceItem reads the kind and the label, so both
// must be final before it runs. Seq_StoreFlag relies on the index check made in Seq_ScanFlag.
PLIXO_GAME_BEGIN

void Seq_ParseTimedEvent(const char* line) {
    char timer[SEQ_WORD_LENGTH];
    int32_t time = 0;
    char event[SEQ_WORD_LENGTH] = "";
    char argument[SEQ_ACTION_LENGTH] = "";
    G_ScanLine(line, "sdss", timer, sizeof(timer), &time, event, sizeof(event), argument, sizeof(argument));
    // A time before the start is the start.
    uint32_t at = (uint32_t)(time > 0 ? time : 0);
    // The events after the end, as far as the game has them.
    const char* const timed[] = {"FREEZEAI", "STOPSOUND", "STOPSTREAM", "STOPACID"};
    // The words stand in the order of the event slots after END: STOPSOUND is k = 1 and sets slot
    // 2. A match returns early and leaves the end event as it was.
    for (int32_t k = 0; k < SEQ_EVENTS - 1 && k < 4; k++) {
        if (strcmp(event, timed[k]) == 0) {
            seqEvents[SEQ_EVENT_FREEZEAI + k] = 1;
            seqEventTimes[SEQ_EVENT_FREEZEAI + k] = at;
            return;
        }
    }
    // Each branch below sets all three end flags, so a later end line fully replaces the choice of
    // an earlier one.
    bool newGame = strcmp(event, "NEWGAME") == 0;
    if (newGame || strcmp(event, "MAP") == 0) {
        seqEndMap = 1;
        seqEndNewGame = newGame ? 1 : 0;
        seqEndRestart = 0;
        // An argument of one character or none leaves the next level unchanged.
        if (strlen(argument) > 1) {
            Map_SetNextLevel(argument);
        }
    } else if (strcmp(event, "RESTART") == 0) {
        seqEndMap = seqEndNewGame = 0;
        seqEndRestart = 1;
    } else {
        // Any other word, even an empty one, is an end event whose argument names the next
        // sequence.
        seqEndMap = seqEndNewGame = seqEndRestart = 0;
        Cfg_Set("map_sequence", 0, argument);
    }
    seqEvents[SEQ_EVENT_END] = 1;
    seqEventTimes[SEQ_EVENT_END] = at;
}

const SeqKindWord* Seq_FindKindWord(const char* word) {
    static const SeqKindWord kWords[] = {
        {"MAP", SEQ_KIND_BUTTON, SEQ_ACTION_MAP},
        {"MENU", SEQ_KIND_BUTTON, SEQ_ACTION_MENU},
        {"NEWGAME", SEQ_KIND_BUTTON, SEQ_ACTION_NEWGAME},
        {"RESTART", SEQ_KIND_BUTTON, SEQ_ACTION_RESTART},
        {"SAVE", SEQ_KIND_BUTTON, SEQ_ACTION_SAVE},
        {"SEQ", SEQ_KIND_BUTTON, SEQ_ACTION_SEQ},
        {"TEXT_LARGE", SEQ_KIND_TEXT_LARGE, -1},
        {"TEXT_WHITE", SEQ_KIND_TEXT_WHITE, -1},
        {"TEXT_WHITE_DIM", SEQ_KIND_TEXT_WHITE_DIM, -1},
        {"TEXT_LARGE_DIM", SEQ_KIND_TEXT_LARGE_DIM, -1},
        {"TEXT_DIM", SEQ_KIND_TEXT_DIM, -1},
    };
    for (const SeqKindWord& entry : kWords) {
        if (strcmp(entry.word, word) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

// On false the item is only a copy of guiItemTemplate, without label or place, and must not be
// added.
bool Seq_ScanItem(const char* line, SeqItemLine* words, GuiItem* item) {
    *words = SeqItemLine();
    *item = guiItemTemplate;
    int32_t x = 0, y = 0;
    G_ScanLine(line, "sddsds", words->word, sizeof(words->word), &x, &y, words->label, sizeof(words->label),
               &words->placement, words->action, sizeof(words->action));
    if (strcmp(words->word, "TIMER") == 0) {
        Seq_ParseTimedEvent(line);
        return false;
    }
    Str_Copy(item->label, words->label, sizeof(item->label));
    if (words->label[0] == '+') {
        // A missing string leaves the key itself to be seen.
        GUI_GetStrings(item, item, words->label);
    } else {
        GL_TextToGlyphs(item->label);
        // A literal label has no tips of its own, so those copied from the template are cleared.
        item->tip1[0] = 0;
        item->tip2[0] = 0;
    }
    item->x = x;
    item->y = y;
    item->h = 18;
    return true;
}

// With x 400 and a width of 101, placement -1 moves a text to 299, and -2 or -3 to 350. A text
// placed with -3 returns 1, which sends it to the button table. Kinds that are not aligned keep
// their placement, even a negative one.
int32_t Seq_PlaceItem(GuiItem* item, int32_t placement) {
    bool large = item->kind == SEQ_KIND_TEXT_LARGE || item->kind == SEQ_KIND_TEXT_LARGE_DIM;
    item->w = GL_TextWidth(item->label, large ? 1 : 0);
    bool aligned = item->kind == SEQ_KIND_BUTTON || item->kind >= SEQ_KIND_TEXT;
    if (!aligned || placement >= 0) {
        return placement;
    }
    int64_t shift = placement == -1 ? item->w : item->w / 2;
    item->x = G_SaturateInt((int64_t)item->x - shift);
    return item->kind == SEQ_KIND_BUTTON || placement == -3 ? 1 : 0;
}

void Seq_AddItem(GuiItem item, int32_t placement, const char* action) {
    if (placement == 0) {
        if (numSeqTexts >= SEQ_MAX_TEXTS) {
            Sys_WarningInt("Sequence texts full", SEQ_MAX_TEXTS, "Seq_ParseItem", "");
            return;
        }
        // Ids count from 1 in both tables; the cursor code subtracts 1 to get back to the index.
        item.id = numSeqTexts + 1;
        seqTexts[numSeqTexts++] = item;
        return;
    }
    if (numSeqButtons >= SEQ_MAX_BUTTONS) {
        Sys_WarningInt("Sequence buttons full", SEQ_MAX_BUTTONS, "Seq_ParseItem", "");
        return;
    }
    item.id = numSeqButtons + 1;
    // The action shares the button's index, so it is copied before the count moves on.
    Str_Copy(seqButtonActions[numSeqButtons], action, SEQ_ACTION_LENGTH);
    seqButtons[numSeqButtons++] = item;
}

void Seq_ParseSound(const char* line) {
    int32_t slot = 0, sound = 0;
    G_ScanLine(line, "dd", &slot, &sound);
    if (slot < 0 || slot >= SEQ_MAX_BUTTONS) {
        Sys_WarningInt("Invalid sequence sound slot", slot, "Seq_ParseSound", "");
        return;
    }
    // A negative sound becomes sound 0, not the -1 that stands for none.
    seqSounds[slot] = G_ClampInt(sound, 0, SND_NUM_BUILTIN - 1);
}

void Seq_ParseTimer(const char* line) {
    int32_t trigger = 0;
    float seconds = 0.0f;
    G_ScanLine(line, "df", &trigger, &seconds);
    // Negative values are kept out because -1 marks a timer that has fired.
    if (trigger < 0) {
        return;
    }
    if (numSeqTriggerTimers >= SEQ_MAX_TRIGGER_TIMERS) {
        Sys_WarningInt("Sequence trigger timers full", SEQ_MAX_TRIGGER_TIMERS, "Seq_ParseTimer", "");
        return;
    }
    seqTriggerTimers[numSeqTriggerTimers] = trigger;
    // Kept in milliseconds: 2.5 seconds is stored as 2500.
    seqTriggerTimes[numSeqTriggerTimers] = G_FloatToInt(seconds * 1000.0f);
    numSeqTriggerTimers++;
}

bool Seq_ScanFlag(const char* line, SeqFlagLine* flag) {
    flag->name[0] = 0;
    flag->index = -2;
    flag->a = 0.0f;
    flag->b = 0.0f;
    G_ScanLine(line, "sdff", flag->name, sizeof(flag->name), &flag->index, &flag->a, &flag->b);
    // Only the upper end is checked here; negative indices pass through to the caller.
    if (flag->index >= SEQ_MAX_PICTURES) {
        Sys_WarningInt("Invalid sequence picture", flag->index, "Seq_ParseFlag", "");
        return false;
    }
    return true;
}

void Seq_StoreFlag(int32_t slot, int32_t index, float a, float b, int32_t buttons) {
    Seq_PrimeFlagState(slot, index, a, b);
    bool picture = index >= 0;
    if (slot == SEQ_FLAG_FRONT && !picture) {
        seqViewScissor = 1;
    }
    // Only an a of exactly 1 ties a button to the picture. Seq_AddItem overwrites a whole row, so
    // the button must be in the table before this changes its kind and aux.
    if (slot == SEQ_FLAG_BUTTON && picture && a == 1.0f) {
        int32_t button = G_FloatToInt(b);
        if (button < 0 || button >= buttons) {
            Sys_WarningInt("Invalid sequence button", button, "Seq_ParseFlag", "");
            return;
        }
        seqButtons[button].kind = SEQ_KIND_PICTURE_BUTTON;
        seqButtons[button].aux = index;
    }
    if (picture) {
        seqPictureFlags[index][slot] = {a, b};
    } else {
        seqViewFlags[slot] = {a, b};
    }
}

PLIXO_GAME_END
