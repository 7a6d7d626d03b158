// Scripted sequences: the script's tables, the run time and the drawing.
// What both games share is declared here; each game's limits, its own
// tables and its own script lines come from frontend/sequel/seq.h or
// first/frontend/seq.h.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

#include "frontend/gui.h"

PLIXO_GAME_BEGIN

// A sequence is running.
extern uint8_t seqActive;

// A button's action word, and the argument of a timed event.
#define SEQ_ACTION_LENGTH 255
// Words read from a line: a kind or flag name, and a label or action.
#define SEQ_WORD_LENGTH 32
#define SEQ_TEXT_LENGTH 128
#define SEQ_MAX_BUTTONS 64

// Item kinds only sequences use; the text kinds 713..718 (the rest of
// them each game's) are never hovered.
#define SEQ_KIND_BUTTON 0
#define SEQ_KIND_COUNTER -10
#define SEQ_KIND_SCORE -11
#define SEQ_KIND_PICTURE_BUTTON -12
#define SEQ_KIND_TEXT 713
#define SEQ_KIND_TEXT_DIM 714
#define SEQ_KIND_TEXT_LARGE 715

// What a button does (its param).
enum SeqAction {
    SEQ_ACTION_MENU = 1,
    SEQ_ACTION_MAP = 2,
    SEQ_ACTION_SEQ = 3,
    SEQ_ACTION_SAVE = 4,
    SEQ_ACTION_NEWGAME = 5,
    SEQ_ACTION_RESTART = 6,
};

// Flag slots both games give the same meaning. A picture and the whole
// view share the numbers; where the two kinds name a slot differently
// both names are given.
enum SeqFlagSlot {
    SEQ_FLAG_ROTATE = 0,
    SEQ_FLAG_ZOOM = 1,
    SEQ_FLAG_DIM = 2,
    SEQ_FLAG_MAGNIFY = 3,
    SEQ_FLAG_MOVEX = 4,
    SEQ_FLAG_MOVEY = 5,
    SEQ_FLAG_GLARE = 6,
    SEQ_FLAG_FRONT = 7,
    SEQ_VIEW_SCISSOR = 7,
    SEQ_FLAG_FADE = 8,
    SEQ_VIEW_SCISSORSIZE = 8,
    SEQ_FLAG_BLIT = 9,
    SEQ_FLAG_BLITRANDOMIZE = 10,
    SEQ_FLAG_BLITCONSTANT = 11,
    SEQ_FLAG_BLANK = 12,
    SEQ_FLAG_SWAP = 13,  // set by a "_x..." progress variable name
    SEQ_FLAG_SCALE = 14,
    SEQ_FLAG_BUTTON = 15,
    SEQ_FLAG_REPEAT = 16,
    SEQ_FLAG_DISABLE = 17,
};

// The timed events of a script both games know.
enum SeqEvent {
    SEQ_EVENT_END = 0,
    SEQ_EVENT_FREEZEAI = 1,
    SEQ_EVENT_STOPSOUND = 2,
    SEQ_EVENT_STOPSTREAM = 3,
};

// The two numbers of a SEQFLAG line; (0, 0) unset, SCALE (1, 1).
struct SequenceFlag {
    float a;
    float b;
};

// Ramp state of a picture or of the whole view.
struct PictureState {
    float dimLevel;
    float dimTime;    // falling: when the fall starts; rising: the ramp has peaked
    float zoom;
    float glareLevel;
    float glareTime;
    float fadeLevel;
    float fadeTime;   // the hold's end
};

// A blinking picture keeps its two times in the FADE fields.
inline float& Seq_BlinkNext(PictureState& state) { return state.fadeLevel; }
inline float& Seq_BlinkShownUntil(PictureState& state) { return state.fadeTime; }

PLIXO_GAME_END

#if PLIXO_GAME == 1
#include "first/frontend/seq.h"
#else
#include "frontend/sequel/seq.h"
#endif

PLIXO_GAME_BEGIN

extern GuiItem seqButtons[SEQ_MAX_BUTTONS];
extern int32_t numSeqButtons;
extern char seqButtonActions[SEQ_MAX_BUTTONS][SEQ_ACTION_LENGTH];
extern GuiItem seqTexts[SEQ_MAX_TEXTS];
extern int32_t numSeqTexts;
// Built-in sound of each button slot, -1 none.
extern int32_t seqSounds[SEQ_MAX_BUTTONS];
// Trigger index (-1 once fired) and its world-clock time.
extern int32_t seqTriggerTimers[SEQ_MAX_TRIGGER_TIMERS];
extern int32_t seqTriggerTimes[SEQ_MAX_TRIGGER_TIMERS];
extern int32_t numSeqTriggerTimers;
extern SequenceFlag seqPictureFlags[SEQ_MAX_PICTURES][SEQ_FLAGS];
extern PictureState seqPictureStates[SEQ_MAX_PICTURES];
extern SequenceFlag seqViewFlags[SEQ_FLAGS];
extern PictureState seqViewState;
extern uint8_t seqEvents[SEQ_EVENTS];
extern uint32_t seqEventTimes[SEQ_EVENTS];
// What the end event does: a level (and a new game), or a restart; none of
// them goes on to map_sequence.
extern uint8_t seqEndMap;
extern uint8_t seqEndNewGame;
extern uint8_t seqEndRestart;
// The view is clipped to SCISSOR and SCISSORSIZE.
extern uint8_t seqViewScissor;
// The screen has been shown whole since the sequence started (its fade-in
// from black done). Its buttons act only on a press made after that: a
// click or key meant for what came before, or held through the load,
// presses nothing the player has not seen.
extern uint8_t seqShownWhole;

// Empties every table as a script starts from them: SCALE (1, 1), the
// button actions "_", no sounds and no timers; then each game's own.
void Seq_ResetTables();
void Seq_ResetGameTables();

// ---------------------------------------------------------------------------
// Sequence script lines
// ---------------------------------------------------------------------------

void Seq_ParseFlag(const char* line);
// "SEQUENCE TIMER <ms> <event> <argument>": a timed event; the ones that
// end the sequence say what comes next.
void Seq_ParseTimedEvent(const char* line);
// Appends an item: placement 0 to the texts, any other to the buttons with
// its action; a full table warns and drops it.
void Seq_AddItem(GuiItem item, int32_t placement, const char* action);
void Seq_ParseItem(const char* line);
// The words of a SEQUENCE line: its item word, label, placement and action.
struct SeqItemLine {
    char word[SEQ_WORD_LENGTH];
    char label[SEQ_TEXT_LENGTH];
    char action[SEQ_TEXT_LENGTH];
    int32_t placement;
};
// Reads a SEQUENCE line into its words and an item from the template with
// its label (a "+" key's strings from the string table), place and height;
// false for a TIMER line, which it hands to the timed events.
bool Seq_ScanItem(const char* line, SeqItemLine* words, GuiItem* item);
// An item word that names a kind: a button with its action, or a text
// style (param -1: the template's).
struct SeqKindWord {
    const char* word;
    int32_t kind;
    int32_t param;
};
// The entry of an item word; null for COUNTER, SCORE, TEXT and words not
// known.
const SeqKindWord* Seq_FindKindWord(const char* word);
// The item's width from its label; a button or text placed by its right
// end (-1) or middle (-2, -3) moved there, within the integer limits. The
// placement the item is added with: 1 for such a button and for -3, 0 for
// such a text.
int32_t Seq_PlaceItem(GuiItem* item, int32_t placement);
// The words of a flag line: "<name> <index> <a> <b>".
struct SeqFlagLine {
    char name[SEQ_WORD_LENGTH];
    int32_t index;
    float a;
    float b;
};
// Reads a flag line; false, warned about, when its index is past the
// pictures (0 to SEQ_MAX_PICTURES - 1); -2 is the index left out, and
// each game says what a lower index names.
bool Seq_ScanFlag(const char* line, SeqFlagLine* flag);
// Stores a flag line's values for picture index (the whole view below 0)
// with the start states the flag sets first: a view's FRONT clips it (its
// SCISSOR); a picture's "BUTTON 1 b" makes button b a picture button, b
// within the first buttons of the table, else the line is warned about and
// dropped.
void Seq_StoreFlag(int32_t slot, int32_t index, float a, float b, int32_t buttons);
void Seq_ParseSound(const char* line);
void Seq_ParseTimer(const char* line);

// ---------------------------------------------------------------------------
// Loading and the run time
// ---------------------------------------------------------------------------

// Loads and starts "script/sequences/<name>.txt"; "none" loads the level in
// map_nextmap instead. False when the script cannot be read (reported).
bool Seq_Load(const char* name);
// One frame of the running sequence, in place of the game tick.
void Seq_Update();
// At a level start inside a sequence: starts the pictures' blinking.
void Seq_StartPictureTimers();
// Wakes the entities whose definitions wake them when a sequence starts.
void Seq_WakeActors();
// Starts the scene's song and stream from its sound variables, the music
// position as the sequence clock's base.
void Seq_StartSound();
// Refreshes the button hover; place also puts the pointer on the default
// button while the mouse is not in use and nothing is hovered.
void Seq_SetButtonCursor(bool place);
// The cursor walk: -1 to the previous selectable button, 1 to the next,
// 100 or more to the default one; the pointer goes onto it.
void Seq_SelectButton(int32_t step);
// A left press, or Enter, on a sequence button; nothing until the screen
// has been shown whole.
void Seq_ActivateButton();

// The cursor walk from button start in direction (-1 or 1): n passes that
// wrap at the ends and step past buttons that cannot be selected. The
// index it stops on, which is not selectable when none is; -1 without
// buttons.
int32_t Seq_CursorWalk(int32_t start, int32_t direction);
// Whether the cursor may stop on a button, and the button a sequence
// starts on (each game's rule).
bool Seq_ButtonSelectable(const GuiItem& button);
int32_t Seq_DefaultButton();
// Whether a button is drawn: a capture for the menu's backdrop leaves out
// what a player presses, which the menu covers and which cannot be pressed
// there.
bool Seq_ButtonDrawn(const GuiItem& button, bool capture);
// The hovered button a press performs (its sound played), after the
// hover is refreshed; -1 when none.
int32_t Seq_PressedButton();
// What a sequence's end event does: the next level (a new game's first),
// a restart, or the sequence in map_sequence.
void Seq_EndSequence();
// Fires the trigger timers that are due, each once; a trigger the scene
// does not have waits for ever.
void Seq_FireTriggerTimers();
// Each game's own side of these: how a due timer sets off trigger k, how a
// level is loaded (next: the level after the current one), how a new game
// starts, and what of a sequence's look ends when it leaves for a game.
void Seq_FireTimedTrigger(int32_t k);
void Seq_LoadLevel(const char* name, bool next);
void Seq_StartNewGame();
void Seq_LeaveLook();
// Puts the pointer on a button (its middle, one unit above its foot);
// an index that names no button leaves it where it is.
void Seq_PointAtButton(int32_t index);
// The hovered button's index, -1 when none.
int32_t Seq_HoveredButton();

// Flag ramps, read every drawn frame. index is a picture or -1 for the
// view; slot 2 (DIM), 6 (GLARE) or 8 (FADE) picks the state fields.
float Seq_FlagMove(float a, float b, float delaySeconds);
float Seq_FlagRotate(float a, float b, float delaySeconds);
float Seq_FlagZoom(int32_t index, float a, float b, float scale);
float Seq_FlagMagnify(float a, float b, float delaySeconds);
float Seq_FlagFade(int32_t index, float a, float b, int32_t slot);
float Seq_FlagFadeDelayed(int32_t index, float a, float b, int32_t slot);
// The timed side of a delayed fade: rise, hold b seconds, fall (a falling
// one holds 1 until its time). Steps the state when asked and returns the
// level before the step, not below 0.
float Seq_FlagFadeHold(int32_t index, float a, float b, int32_t slot, bool step);
// The start state a ZOOM, DIM, GLARE or FADE line sets before its values
// are stored (of picture index, or of the view for -1); other slots set
// nothing here.
void Seq_PrimeFlagState(int32_t slot, int32_t index, float a, float b);
// Whether a blinking picture shows this frame; moves its times on.
bool Seq_FlagBlink(int32_t picture, float a, float b, float randomA, float randomB);

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

// Renders the current sequence frame; a capture leaves out the tooltip and
// the pointer.
void Seq_Draw(bool capture);
// The pictures whose FRONT value is pass.
void Seq_DrawPictures(int32_t pass);
// The layer whose image picture p shows in a pass: its own, or the one its
// progress swap names (a loaded layer); -1 when it is not drawn in the
// pass (disabled, a button's, blanked, of another pass or swapped away).
int32_t Seq_PassImage(int32_t p, int32_t pass);
// Each game draws one picture its own way: picture p showing the image of
// layer, with its opacity, motion, turn, zoom and dim.
void Seq_DrawPicture(int32_t p, int32_t layer);
// A COUNTER's countdown.
void Seq_DrawTimer(const GuiItem& item);
// A picture's half sizes and texture range: its image's own, with the
// scroll of layer scrollLayer when that layer drifts and the REPEAT size
// added, along an axis where the image fills its texture.
struct SeqPictureQuad {
    float hw, hh;
    float s0, s1, t0, t1;
};
SeqPictureQuad Seq_PictureQuad(const ImageRecord& image, int32_t scrollLayer, const SequenceFlag& repeat);

PLIXO_GAME_END
