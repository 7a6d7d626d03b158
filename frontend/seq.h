// Scripted sequences: the script's tables, the run time and the drawing.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

#include "frontend/gui.h"

PLIXO_GAME_BEGIN

// A sequence is running.
extern uint8_t seqActive;

// ---------------------------------------------------------------------------
// Tables a sequence script fills
// ---------------------------------------------------------------------------

#define SEQ_MAX_BUTTONS 64
#define SEQ_MAX_TEXTS 128
#define SEQ_MAX_CUTS 3
#define SEQ_MAX_TRIGGER_TIMERS 128
// One flag set and state per picture; pictures are the level's layers.
#define SEQ_MAX_PICTURES 32
#define SEQ_FLAGS 22
#define SEQ_EVENTS 5
// A button's action word, and the argument of a timed event.
#define SEQ_ACTION_LENGTH 255
// Words read from a line: a kind or flag name, and a label or action.
#define SEQ_WORD_LENGTH 32
#define SEQ_TEXT_LENGTH 128

// Item kinds only sequences use; the text kinds 713..718 are never hovered.
#define SEQ_KIND_BUTTON 0
#define SEQ_KIND_COUNTER -10
#define SEQ_KIND_SCORE -11
#define SEQ_KIND_PICTURE_BUTTON -12
#define SEQ_KIND_TEXT 713
#define SEQ_KIND_TEXT_DIM 714
#define SEQ_KIND_TEXT_LARGE 715
#define SEQ_KIND_TEXT_WHITE 716
#define SEQ_KIND_TEXT_LARGE_DIM 717
#define SEQ_KIND_TEXT_WHITE_DIM 718

// What a button does (its param).
enum SeqAction {
    SEQ_ACTION_MENU = 1,
    SEQ_ACTION_MAP = 2,
    SEQ_ACTION_SEQ = 3,
    SEQ_ACTION_SAVE = 4,
    SEQ_ACTION_NEWGAME = 5,
    SEQ_ACTION_RESTART = 6,
};

// Flag slots. A picture and the whole view share the numbers; where the two
// kinds name a slot differently both names are given.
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
    SEQ_VIEW_ACID = 10,
    SEQ_FLAG_BLITCONSTANT = 11,
    SEQ_VIEW_ALT_MOVEX = 11,
    SEQ_FLAG_BLANK = 12,
    SEQ_VIEW_ALT_MOVEY = 12,
    SEQ_FLAG_SWAP = 13,  // set by a "_x..." progress variable name
    SEQ_FLAG_SCALE = 14,
    SEQ_FLAG_BUTTON = 15,
    SEQ_FLAG_REPEAT = 16,
    SEQ_FLAG_DISABLE = 17,
    SEQ_FLAG_HARDLIGHT = 18,
    SEQ_FLAG_ALPHA = 19,
    SEQ_FLAG_OFFSET = 20,
    SEQ_FLAG_ANGLE = 21,
};

// The timed events of a script.
enum SeqEvent {
    SEQ_EVENT_END = 0,
    SEQ_EVENT_FREEZEAI = 1,
    SEQ_EVENT_STOPSOUND = 2,
    SEQ_EVENT_STOPSTREAM = 3,
    SEQ_EVENT_STOPACID = 4,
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

// A camera cut: the view's translation and zoom from start on (ms of the
// sequence clock; 0 or less never).
struct CameraCut {
    int32_t x;
    int32_t y;
    int32_t zoom;   // per cent
    int32_t start;
};

extern GuiItem seqButtons[SEQ_MAX_BUTTONS];
extern int32_t numSeqButtons;
extern char seqButtonActions[SEQ_MAX_BUTTONS][SEQ_ACTION_LENGTH];
extern GuiItem seqTexts[SEQ_MAX_TEXTS];
extern int32_t numSeqTexts;
// Built-in sound of each button slot, -1 none.
extern int32_t seqSounds[SEQ_MAX_BUTTONS];
extern CameraCut seqCuts[SEQ_MAX_CUTS];
extern int32_t numSeqCuts;
// Trigger index (-1 once fired) and its world-clock time.
extern int32_t seqTriggerTimers[SEQ_MAX_TRIGGER_TIMERS];
extern int32_t seqTriggerTimes[SEQ_MAX_TRIGGER_TIMERS];
extern int32_t numSeqTriggerTimers;
extern SequenceFlag seqPictureFlags[SEQ_MAX_PICTURES][SEQ_FLAGS];
extern PictureState seqPictureStates[SEQ_MAX_PICTURES];
extern SequenceFlag seqViewFlags[SEQ_FLAGS];
extern PictureState seqViewState;
// Start delay in ms of each whole-view flag.
extern int32_t seqViewDelays[SEQ_FLAGS];
extern uint8_t seqEvents[SEQ_EVENTS];
extern uint32_t seqEventTimes[SEQ_EVENTS];
// Condition of the next SEQUENCE or SEQCVAR line: -1 none, 0 one player,
// 1 two players, anything else never.
extern int16_t seqCoop;
// The button the cursor goes to first, + 1; 0 none.
extern uint8_t seqSelect;
// What the end event does: a level (and a new game), or a restart; none of
// them goes on to map_sequence.
extern uint8_t seqEndMap;
extern uint8_t seqEndNewGame;
extern uint8_t seqEndRestart;
// The view is clipped to SCISSOR and SCISSORSIZE.
extern uint8_t seqViewScissor;
// The texts move and zoom with the view (map_backitems).
extern uint8_t seqBackItems;

// The sequence view's scale (1 / its zoom; 1 outside sequences), and
// whether the sequence shows the level's layers as parallax bands.
extern float glViewScale;
extern uint8_t seqParallaxLayers;

// Empties every table as a script starts from them: SCALE (1, 1), no cuts,
// no timers, no condition and no selection.
void Seq_ResetTables();

// ---------------------------------------------------------------------------
// Sequence script lines
// ---------------------------------------------------------------------------

void Seq_ParseCoop(const char* line);
void Seq_ParseCut(const char* line);
void Seq_ParseCvar(const char* line);
void Seq_ParseDelay(const char* line);
void Seq_ParseFlag(const char* line);
void Seq_ParseItem(const char* line);
void Seq_ParsePicture(const char* line);
void Seq_ParseSelect(const char* line);
void Seq_ParseSound(const char* line);
void Seq_ParseTimer(const char* line);

// Slot of a flag name for a picture (index 0 or more) or the whole view
// (index below 0); -1 when the name is no flag of that kind.
int32_t Seq_FlagIndex(const char* name, int32_t index);
// A copy of the item with the label of a SCORE item built from the value
// the action names.
GuiItem Seq_ScoreText(GuiItem item, const char* action);

// ---------------------------------------------------------------------------
// Loading and the run time
// ---------------------------------------------------------------------------

// Loads and starts "script/sequences/<name>.txt"; "none" loads the level in
// map_nextmap instead.
void Seq_Load(const char* name);
// One frame of the running sequence, in place of the game tick.
void Seq_Update();
// At a level start inside a sequence: starts the pictures' blinking.
void Seq_StartPictureTimers();
// Refreshes the button hover; place also puts the pointer on the default
// button while the mouse is not in use and nothing is hovered.
void Seq_SetButtonCursor(bool place);
// The cursor walk: -1 to the previous active button, 1 to the next, 100
// or more to the default one; the pointer goes onto it.
void Seq_SelectButton(int32_t step);
// A left press, or Enter, on a sequence button.
void Seq_ActivateButton();

// Flag ramps, read every drawn frame. index is a picture or -1 for the
// view; slot 2 (DIM), 6 (GLARE) or 8 (FADE) picks the state fields.
float Seq_FlagMove(float a, float b, float delaySeconds);
float Seq_FlagRotate(float a, float b, float delaySeconds);
float Seq_FlagZoom(int32_t index, float a, float b, float scale);
float Seq_FlagMagnify(float a, float b, float delaySeconds);
float Seq_FlagFade(int32_t index, float a, float b, int32_t slot);
float Seq_FlagFadeDelayed(int32_t index, float a, float b, int32_t slot);
// Whether a blinking picture shows this frame; moves its times on.
bool Seq_FlagBlink(int32_t picture, float a, float b, float randomA, float randomB);

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

// Renders the current sequence frame; a capture leaves out the tooltip and
// the pointer.
void Seq_Draw(bool capture);
// The pictures whose FRONT value is pass (-2, 0, 1, 2 or 3).
void Seq_DrawPictures(int32_t pass);
void Seq_DrawItems();
// A COUNTER: "m:ss/m:ss" of the sequence clock and the total.
void Seq_DrawTimer(const GuiItem& item);
void Seq_DrawPictureButton(const GuiItem& item);
void Seq_DrawFlash(float glare);
void Seq_DrawBlackFade(float dim);

PLIXO_GAME_END
