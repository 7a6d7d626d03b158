// The keys of a played input, shared by the targets that play a level or
// a sequence of either game: where they begin, and one frame of the loop
// with the keys of one byte.
#pragma once

#include <cstddef>
#include <cstdint>

// Where the keys of an input that is played begin: after its PLIXO_END
// line, or at its end when it has none.
size_t Fuzz_KeysStart(const uint8_t* data, size_t size);

// One tick of a running sequence on a steady 16 ms clock: bits 0 to 3
// press up, down, left and right, bit 4 Enter, bit 5 clicks where the
// pointer stands.
void Fuzz_SequenceTick(uint8_t bits);
