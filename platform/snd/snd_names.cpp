// Looking up sound loops and voiceovers by name, and their names by index.
#include <cstring>

#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

int32_t Snd_LoopIndex(const char* name) {
    for (int32_t i = 0; i < numSndLoops; i++) {
        if (strcmp(sndLoops[i].name, name) == 0) {
            return i;
        }
    }
    if (strcmp(name, "NULL") != 0) {
        Sys_Warning("Unknown loop", name, "Snd_LoopIndex", "");
    }
    return -1;
}

void Snd_LoopName(char* buffer, size_t size, int32_t index) {
    if (index == -1) {
        Str_Copy(buffer, "NULL", size);
        return;
    }
    if (index < 0 || index >= SND_MAX_LOOPS) {
        Sys_WarningInt("Unknown loop index", index, "Snd_LoopName", "");
        index = 0;
    }
    // A slot no loop was read into names none: its empty or stale name
    // would be a missing or wrong word in a level file.
    if (index >= numSndLoops) {
        Str_Copy(buffer, "NULL", size);
        return;
    }
    Str_Copy(buffer, sndLoops[index].name, size);
}

int32_t Snd_VoiceIndex(const char* name) {
    for (int32_t i = 0; i < numSndVoiceovers; i++) {
        if (strcmp(sndVoiceovers[i].name, name) == 0) {
            return i;
        }
    }
    // The first voiceover doubles as the answer for a missing name.
    return 0;
}

void Snd_VoiceName(char* buffer, size_t size, int32_t index) {
    if (index < 0 || index >= numSndVoiceovers) {
        Str_Copy(buffer, "", size);
        return;
    }
    Str_Copy(buffer, sndVoiceovers[index].name, size);
}

PLIXO_GAME_END
