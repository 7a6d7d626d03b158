// The keys of a played input, shared by the targets that play a level or
// a sequence of either game: where they begin, and one frame of the loop
// with the keys of one byte.
#pragma once

#include <cstddef>
#include <cstdint>

// Where the keys of an input that is played begin: after its PLIXO_END
// line, or at its end when it has none.
size_t Fuzz_KeysStart(const uint8_t* data, size_t size);

// One frame of a level on a steady 16 ms clock: bits 0 to 3 hold left,
// right, jump and crouch, bits 4 to 6 the mouse buttons (fire, alternate
// fire, use) and bit 7 holds bit7Control, through the key bindings.
void Fuzz_LevelTick(uint8_t bits, int32_t bit7Control);

// One tick of a running sequence on a steady 16 ms clock: bits 0 to 3
// press up, down, left and right, bit 4 Enter, bit 5 clicks where the
// pointer stands.
void Fuzz_SequenceTick(uint8_t bits);
