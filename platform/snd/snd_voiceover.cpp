// Voiceovers: the table, the lines of a VOICEOVER block both games read,
// and playing one line of a voiceover without repeating the line played
// just before.
#include <cstring>

#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

Voiceover sndVoiceovers[SND_MAX_VOICEOVERS];
int32_t numSndVoiceovers = 0;
int32_t sndLastVoiceover = -1;

Voiceover* Snd_NewVoiceover(const char* path) {
    if (numSndVoiceovers >= SND_MAX_VOICEOVERS) {
        // The block's lines then reach the keyword table one by one.
        Sys_WarningInt("Too many voiceovers", SND_MAX_VOICEOVERS, "Snd_ParseVoice", path);
        return nullptr;
    }
    Voiceover* voiceover = &sndVoiceovers[numSndVoiceovers];
    *voiceover = Voiceover();
    voiceover->lastPick = -1;
    return voiceover;
}

bool Snd_ReadVoiceBlock(FILE* file, Voiceover* voiceover, const char* path) {
    char buffer[SCRIPT_LINE_SIZE];
    char keyword[SCRIPT_KEYWORD_LENGTH] = "";
    while (Script_ReadBlockLineUntil(file, buffer, keyword, sizeof(keyword), SND_VOICE_BLOCK_END)) {
        if (strcmp(keyword, "VOICE") != 0) {
            Snd_ParseVoiceLine(voiceover, keyword, buffer);
            continue;
        }
        // Lines beyond the record's room are not registered at all.
        char word[SND_NAME_LENGTH];
        if (voiceover->numSamples >= SND_VOICE_LINES || G_ScanLine(buffer, "s", word, sizeof(word)) < 1) {
            continue;
        }
        char sample[SND_NAME_LENGTH];
        snprintf(sample, sizeof(sample), "voiceover/%s", word);
        int32_t index = Snd_GetSample(sample, false, true);
        if (index >= 1) {
            voiceover->samples[voiceover->numSamples++] = index;
        }
    }
    // At the end of the file the keyword is still the last line's.
    if (strcmp(keyword, SND_VOICE_BLOCK_END) != 0) {
        char message[64];
        snprintf(message, sizeof(message), "Voiceover block without %s", SND_VOICE_BLOCK_END);
        Sys_Warning(message, voiceover->name, "Snd_ParseVoice", path);
        return false;
    }
    return true;
}

void Snd_PlayVoiceover(int32_t index) {
    if (sndDisabled || index < 0 || index >= numSndVoiceovers) {
        return;
    }
    // Sequences always speak.
    if (!sndVoiceoverEnabled && !seqActive) {
        return;
    }
    Voiceover* voiceover = &sndVoiceovers[index];
    if (index == sndLastVoiceover && voiceover->noRepeat) {
        return;
    }
    int32_t count = voiceover->numSamples;
    if (count <= 0) {
        return;
    }
    int32_t pick = count == 1 ? 0 : G_ClampInt(G_RandomInt(count - 1), 0, count - 1);
    if (pick == voiceover->lastPick) {
        pick = pick + 1 < count ? pick + 1 : 0;
    }
    // A line refused because another voice still talks is dropped.
    if (Snd_PlayVoiceSample(voiceover->samples[pick])) {
        sndLastVoiceover = index;
        voiceover->lastPick = pick;
    }
}

PLIXO_GAME_END
