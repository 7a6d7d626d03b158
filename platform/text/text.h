// Text: glyph conversion for the bitmap font and bounded string helpers.
#pragma once

#include "platform/sys/program.h"

#include <cstddef>
#include <cstdint>

PLIXO_GAME_BEGIN

// Bytes consumed by the last GL_GlyphForChar (1, or 2 for a Cyrillic letter).
extern int glGlyphLength;

// The font glyph of a Latin-1 byte, or of a two-byte UTF-8 Cyrillic letter
// starting at it (next is the following byte, 0 at the end of a text).
uint8_t GL_GlyphForChar(uint8_t byte, uint8_t next);
// Converts a script text to glyph codes in place.
void GL_TextToGlyphs(char* text);

// Upper case of glyph codes, in place.
void G_StringToUpper(char* text);
// Cuts a text longer than n characters to n, ending in "...". With n below 3
// the text is cut without dots.
void G_TruncateString(char* text, int n);
// Every "_" becomes a blank, in place.
void G_UnderscoresToSpaces(char* text);

// Copies at most size - 1 characters and always terminates; returns dest.
char* Str_Copy(char* dest, const char* source, size_t size);

// Copies a text read from a file for the log or the screen: each byte that
// is no character (a control byte, or a byte above 127 that neither starts
// a UTF-8 character nor is a Latin-1 letter) becomes "\xNN". Cut to
// size - 1 characters, never inside a character or an escape. out and text
// are different buffers; returns out.
char* Str_Printable(char* out, size_t size, const char* text);

// Reads the next blank-separated word at *cursor into out (cut to size - 1
// characters) and moves *cursor past the whole word. False when no word is
// left.
bool Str_NextWord(const char** cursor, char* out, size_t size);
// The integer of a word: optional blanks and sign, then digits, with a
// fraction or exponent after them taken as part of the number and cut
// toward zero ("1e3" is 1000, "2.9" is 2); a hexadecimal number is read as
// a float field reads it ("0x10" is 16). Values beyond the i32 range are
// clamped. False when the word is no number, and out is 0: no digits, or
// more than blanks after the number ("12abc"), which a reader warns of and
// keeps as read rather than take.
bool Str_ToInt(const char* word, int32_t* out);
// Whether what follows a number read (strtod's end) ends the word: nothing
// but blanks.
bool Str_IsNumberEnd(const char* rest);
// Whether a word begins with a number and goes on past it ("12abc",
// "2.5x"): no number, though it looks like one at first.
bool Str_IsCutNumber(const char* word);

PLIXO_GAME_END
