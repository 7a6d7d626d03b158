// One input of a play target (`play`, `first_play`): a level loaded as the
// game loads one and played with keys, then drawn and broken. Shared by
// the two targets and by the tests that check an input plays the same
// whatever ran before it in the process.
#pragma once

#include <cstddef>
#include <cstdint>

// Once per process, from LLVMFuzzerInitialize: the working folder, the log
// and the engine as Fuzz_StartEngine leaves them, then Fuzz_StartPlay.
void Fuzz_StartPlayTarget();

// The engine in the state the target's start leaves it: every table and
// count as at the program's start, the variables registered, the demo
// game's scripts read, the key bindings and the draw recorder in place.
// Needs a working folder (the target's, or a test's).
void Fuzz_StartPlay();

// Plays one input from the state Fuzz_StartPlay leaves, whatever the input
// before it left: the level up to its PLIXO_END line, the bytes after it
// the keys of one tick each, read round and round (bits 0 to 3 walk left
// and right, jump and crouch, bits 4 to 6 are the mouse buttons, bit 7
// throws a grenade in the sequel and peeks in the first game), for a few
// hundred ticks; then a few frames of drawing and breaking.
void Fuzz_PlayInput(const uint8_t* data, size_t size);
