// A first-game level played: the input is loaded as the game loads a level
// on the demo game's definitions, and a player presses keys for a few
// hundred ticks while the enemies think, aim and attack and the cannon
// fodder comes. The bytes after the line that ends the level are the keys,
// one byte a tick, read round and round: bits 0 to 3 walk left and right,
// jump and crouch, bits 4 to 6 are the mouse buttons (fire, alternate fire,
// use) and bit 7 peeks. What is left is then drawn and broken for a few
// frames. Every input starts from the state the target's start leaves.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_play_input.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_MakePathsAbsolute(argc, argv);
    Fuzz_StartPlayTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_PlayInput(data, size);
    return 0;
}
