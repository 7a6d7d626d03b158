// The first game's own sequence limits and tables; included by
// frontend/seq.h when PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

#include "frontend/gui.h"

PLIXO_GAME_BEGIN

#define SEQ_MAX_TEXTS 64
#define SEQ_MAX_TRIGGER_TIMERS 512
// One flag set and state per picture; pictures are the level's layers.
#define SEQ_MAX_PICTURES 24
#define SEQ_FLAGS 18
// The pad control that presses a sequence button, beside Enter.
#define SEQ_CONTROL_CONFIRM CONTROL_USE
#define SEQ_EVENTS 4

#define SEQ_KIND_TEXT_LARGE_DIM 716
#define SEQ_KIND_TEXT_WHITE 717
#define SEQ_KIND_TEXT_WHITE_DIM 718
// The built-in samples a SEQSOUND line may name.
#define SEQ_MAX_SOUND 83
// The size of the score screens' progress goals.
#define SEQ_GOAL_SCORE 150001
#define SEQ_GOAL_TRIP 1800
#define SEQ_GOAL_PLAY 18000

// The map layers are drawn behind the pictures (FRONT -1 on one of the
// first three pictures).
extern uint8_t seqMapBackdrop;

// Whether a progress variable is still short of its goal.
bool Seq_ProgressUnmet(const char* name);

PLIXO_GAME_END
