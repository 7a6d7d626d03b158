// The one random generator of the program: a 15-bit linear congruential
// generator, so a seed always gives the same sequence on every machine.
#include "platform/os/os.h"

PLIXO_GAME_BEGIN

namespace {
uint32_t randomState = 1;
int (*randomHook)() = nullptr;
}  // namespace

void OS_SeedRandom(uint32_t seed) {
    randomState = seed;
}

int OS_Random() {
    if (randomHook) {
        return randomHook() & 0x7fff;
    }
    randomState = randomState * 214013u + 2531011u;
    return (int)((randomState >> 16) & 0x7fff);
}

void OS_SetRandomHook(int (*generator)()) {
    randomHook = generator;
}

PLIXO_GAME_END
