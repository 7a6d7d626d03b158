// Voiceovers: the table, and playing one line of a voiceover without
// repeating the line played just before.
#include "frontend/seq.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

Voiceover sndVoiceovers[SND_MAX_VOICEOVERS];
int32_t numSndVoiceovers = 0;
int32_t sndLastVoiceover = -1;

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
