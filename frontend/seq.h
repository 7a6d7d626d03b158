// Scripted sequences.
#pragma once

#include <cstdint>

// A sequence is running.
extern uint8_t seqActive;

// Sequence script lines.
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

// Renders the current sequence frame; a capture leaves out the tooltip and
// the pointer.
void Seq_Draw(bool capture);
// Refreshes the button hover; place also puts the pointer on the default
// button.
void Seq_SetButtonCursor(bool place);
// A left press on a sequence button.
void Seq_ActivateButton();

// The sequence view's scale (1 / its zoom; 1 outside sequences), and
// whether the sequence shows the level's layers as parallax bands.
extern float glViewScale;
extern uint8_t seqParallaxLayers;

// Loads and starts "script/sequences/<name>.txt"; "none" loads the level in
// map_nextmap instead.
void Seq_Load(const char* name);
// One frame of the running sequence, in place of the game tick.
void Seq_Update();
// At a level start inside a sequence: wakes the flagged entities and starts
// the pictures' timed flags.
void Seq_StartPictureTimers();
