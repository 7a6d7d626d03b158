// SOUNDLOOP and VOICEOVER lines of the game scripts, and the name look-ups
// that level triggers make on them.
#include <cstddef>
#include <cstdint>

#include "platform/snd/snd.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
const char* const kKeywords[] = {"SOUNDLOOP", "VOICEOVER", nullptr};
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz_Start(argc, argv);
    Fuzz_KeepBaseline(FUZZ_SOUND);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_ReadInputScript(data, size, kKeywords);
    for (int32_t i = 0; i < numSndLoops && i < 4; i++) {
        Snd_LoopIndex(sndLoops[i].name);
    }
    for (int32_t i = 0; i < numSndVoiceovers && i < 4; i++) {
        Snd_VoiceNegative(Snd_VoiceIndex(sndVoiceovers[i].name));
    }
    return 0;
}
