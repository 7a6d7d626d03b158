// The first game's VOICEOVER blocks of the game scripts.
#include <cstring>

#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

void Snd_ParseVoice(const char* line, FILE* file, const char* event) {
    Voiceover* voiceover = Snd_NewVoiceover(event);
    if (!voiceover) {
        return;
    }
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

    // A block the file cut off before its end does not count.
    if (Snd_ReadVoiceBlock(file, voiceover, event)) {
        numSndVoiceovers++;
    }
}

PLIXO_GAME_END
