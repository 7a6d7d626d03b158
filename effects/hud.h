// The HUD: its boxes and counters, its state, boss bars, message boxes,
// the use prompt and the notification pop-up. What the rest of the engine
// calls is declared in effects/effects.h; this header holds the HUD's own
// tables and drawing pieces. The boxes and the message comparison are the
// same in both games; each game's own tables follow from its own header.
#pragma once

#include "platform/sys/program.h"

#include <cstddef>
#include <cstdint>

#include "effects/effects.h"
#include "game/entity.h"

#if PLIXO_GAME == 1
#include "first/effects/hud.h"
#else
#include "effects/sequel/hud.h"
#endif

PLIXO_GAME_BEGIN

// The three-piece box of gui/overlay_base; dim draws it at half grey.
void GL_DrawPanel(int32_t x, int32_t y, int32_t width, float alpha, bool dim);
// Large text in a box; x 0 centres it on the screen. glow whitens it in
// the first second of a level.
void GL_DrawBoxedText(int32_t x, int32_t y, const char* text, float alpha, bool glow);
// A box for a number of text lines (22 units a line): the three-piece box
// for one, the nine-slice picture for more.
void GL_DrawPanelLines(int32_t x, int32_t y, int32_t width, int32_t lines, float alpha);
// The number a counter box shows, held to what fits its width (-99..999:
// a power-up's seconds may run far past what a box can show).
void GL_BoxNumberText(char* text, size_t size, int32_t value);
// Whether a record holds the same lines as a message-box slot.
bool G_SameMessageBox(const MessageBox& record, int32_t slot);

PLIXO_GAME_END
