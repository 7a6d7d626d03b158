// The first game's VOICEOVER blocks of the game scripts.
#include <cstring>

#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

void Snd_ParseVoice(const char* line, FILE* file, const char* event) {
    if (numSndVoiceovers >= SND_MAX_VOICEOVERS) {
        // The block's lines then reach the keyword table one by one.
        Sys_WarningInt("Too many voiceovers", SND_MAX_VOICEOVERS, "Snd_ParseVoice", event);
        return;
    }
    Voiceover* voiceover = &sndVoiceovers[numSndVoiceovers];
    *voiceover = Voiceover();
    voiceover->lastPick = -1;
    const char* cursor = line;
    char word[SND_NAME_LENGTH];
    Str_NextWord(&cursor, word, sizeof(word));
    // A longer name is cut to the field.
    if (Str_NextWord(&cursor, word, sizeof(word))) {
        Str_Copy(voiceover->name, word, sizeof(voiceover->name));
    }
    int32_t number = 0;
    if (Str_NextWord(&cursor, word, sizeof(word))) {
        Str_ToInt(word, &number);
    }
    voiceover->noRepeat = number > 0 ? 1 : 0;

    char buffer[SCRIPT_LINE_SIZE];
    bool ended = false;
    while (!ended && Script_ReadLine(file, buffer)) {
        cursor = buffer;
        char keyword[SCRIPT_KEYWORD_LENGTH] = "";
        Str_NextWord(&cursor, keyword, sizeof(keyword));
        if (strcmp(keyword, "VOICEOVER_END") == 0) {
            ended = true;
        } else if (strcmp(keyword, "VOICE") == 0 && voiceover->numSamples < SND_VOICE_LINES &&
                   Str_NextWord(&cursor, word, sizeof(word))) {
            char sample[SND_NAME_LENGTH];
            snprintf(sample, sizeof(sample), "voiceover/%s", word);
            int32_t index = Snd_GetSample(sample, false, true);
            if (index >= 1) {
                voiceover->samples[voiceover->numSamples++] = index;
            }
        }
    }
    // A block the file cut off before its end does not count.
    if (!ended) {
        Sys_Warning("Voiceover block without VOICEOVER_END", voiceover->name, "Snd_ParseVoice", event);
        return;
    }
    numSndVoiceovers++;
}

PLIXO_GAME_END
