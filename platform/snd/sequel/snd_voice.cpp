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
    Voiceover* voiceover = Snd_NewVoiceover(path);
    if (!voiceover) {
        return;
    }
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

    // A block the file cut off before its END does not count.
    if (Snd_ReadVoiceBlock(file, voiceover, path)) {
        numSndVoiceovers++;
    }
}

void Snd_ParseVoiceLine(Voiceover* voiceover, const char* keyword, const char* line) {
    char word[SND_NAME_LENGTH];
    if (strcmp(keyword, "ICON") == 0 && G_ScanLine(line, "s", word, sizeof(word)) == 1) {
        voiceover->icon = G_EntityIndex(word);
    }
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
