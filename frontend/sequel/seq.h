// The sequel's own sequence limits, tables and script lines; included by
// frontend/seq.h when PLIXO_GAME is 2.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstdint>

#include "frontend/gui.h"

PLIXO_GAME_BEGIN

#define SEQ_MAX_TEXTS 128
#define SEQ_MAX_CUTS 3
#define SEQ_MAX_TRIGGER_TIMERS 128
// One flag set and state per picture; pictures are the level's layers.
#define SEQ_MAX_PICTURES 32
#define SEQ_FLAGS 22
// The pad control that presses a sequence button, beside Enter.
#define SEQ_CONTROL_CONFIRM CONTROL_SLIDE
#define SEQ_EVENTS 5

#define SEQ_KIND_TEXT_WHITE 716
#define SEQ_KIND_TEXT_LARGE_DIM 717
#define SEQ_KIND_TEXT_WHITE_DIM 718

// The sequel's further flag slots.
#define SEQ_VIEW_ACID 10
#define SEQ_VIEW_ALT_MOVEX 11
#define SEQ_VIEW_ALT_MOVEY 12
#define SEQ_FLAG_HARDLIGHT 18
#define SEQ_FLAG_ALPHA 19
#define SEQ_FLAG_OFFSET 20
#define SEQ_FLAG_ANGLE 21

#define SEQ_EVENT_STOPACID 4

// A camera cut: the view's translation and zoom from start on (ms of the
// sequence clock; 0 or less never).
struct CameraCut {
    int32_t x;
    int32_t y;
    int32_t zoom;   // per cent
    int32_t start;
};

extern CameraCut seqCuts[SEQ_MAX_CUTS];
extern int32_t numSeqCuts;
// Start delay in ms of each whole-view flag.
extern int32_t seqViewDelays[SEQ_FLAGS];
// Condition of the next SEQUENCE or SEQCVAR line: -1 none, 0 one player,
// 1 two players, anything else never.
extern int16_t seqCoop;
// The button the cursor goes to first, + 1; 0 none.
extern uint8_t seqSelect;
// The texts move and zoom with the view (map_backitems).
extern uint8_t seqBackItems;

// The sequence view's scale (1 / its zoom; 1 outside sequences), and
// whether the sequence shows the level's layers as parallax bands.
extern float glViewScale;
extern uint8_t seqParallaxLayers;

void Seq_ParseCoop(const char* line);
void Seq_ParseCut(const char* line);
void Seq_ParseCvar(const char* line);
void Seq_ParseDelay(const char* line);
void Seq_ParsePicture(const char* line);
void Seq_ParseSelect(const char* line);

// Slot of a flag name for a picture (index 0 or more) or the whole view
// (index below 0); -1 when the name is no flag of that kind.
int32_t Seq_FlagIndex(const char* name, int32_t index);
// A copy of the item with the label of a SCORE item built from the value
// the action names.
GuiItem Seq_ScoreText(GuiItem item, const char* action);

void Seq_DrawItems();
void Seq_DrawPictureButton(const GuiItem& item);
void Seq_DrawFlash(float glare);
void Seq_DrawBlackFade(float dim);

PLIXO_GAME_END
