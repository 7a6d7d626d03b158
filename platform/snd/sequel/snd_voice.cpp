// The sequel's VOICEOVER blocks of the game scripts, with their icons and
// negative flags.
#include <cstring>

#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

void Snd_ParseVoice(const char* line, FILE* file, const char* path) {
    if (numSndVoiceovers >= SND_MAX_VOICEOVERS) {
        // The block's lines then reach the keyword table one by one.
        Sys_WarningInt("Too many voiceovers", SND_MAX_VOICEOVERS, "Snd_ParseVoice", path);
        return;
    }
    Voiceover* voiceover = &sndVoiceovers[numSndVoiceovers];
    *voiceover = Voiceover();
    voiceover->lastPick = -1;
    voiceover->icon = -1;

    const char* cursor = line;
    char word[SND_NAME_LENGTH];
    Str_NextWord(&cursor, word, sizeof(word));
    // A name longer than the field is not taken, and neither is the number.
    if (Str_NextWord(&cursor, word, sizeof(word)) && strlen(word) < sizeof(voiceover->name)) {
        Str_Copy(voiceover->name, word, sizeof(voiceover->name));
        int32_t number = 0;
        if (Str_NextWord(&cursor, word, sizeof(word))) {
            Str_ToInt(word, &number);
        }
        voiceover->noRepeat = number > 0 ? 1 : 0;
        voiceover->negative = number < 0 ? 1 : 0;
    }

    char buffer[SCRIPT_LINE_SIZE];
    bool ended = false;
    while (!ended && Script_ReadLine(file, buffer)) {
        cursor = buffer;
        char keyword[SCRIPT_KEYWORD_LENGTH] = "";
        Str_NextWord(&cursor, keyword, sizeof(keyword));
        if (strcmp(keyword, "END") == 0) {
            ended = true;
            continue;
        }
        if (strcmp(keyword, "VOICE") == 0) {
            if (!Str_NextWord(&cursor, word, sizeof(word))) {
                continue;
            }
            char sample[SND_NAME_LENGTH];
            snprintf(sample, sizeof(sample), "voiceover/%s", word);
            int32_t index = Snd_GetSample(sample, 0, 1);
            if (index >= 1 && voiceover->numSamples < SND_VOICE_LINES) {
                voiceover->samples[voiceover->numSamples++] = index;
            }
        } else if (strcmp(keyword, "ICON") == 0) {
            if (Str_NextWord(&cursor, word, sizeof(word))) {
                voiceover->icon = G_EntityIndex(word);
            }
        }
    }
    // A block the file cut off before its END does not count.
    if (!ended) {
        Sys_Warning("Voiceover block without END", voiceover->name, "Snd_ParseVoice", path);
        return;
    }
    numSndVoiceovers++;
}

bool Snd_VoiceNegative(int32_t index) {
    if (index <= 0 || index >= numSndVoiceovers) {
        return false;
    }
    return sndVoiceovers[index].negative != 0;
}

int32_t Snd_VoiceIcon(int32_t index) {
    if (index < 0 || index >= numSndVoiceovers) {
        return -1;
    }
    return sndVoiceovers[index].icon;
}

PLIXO_GAME_END
