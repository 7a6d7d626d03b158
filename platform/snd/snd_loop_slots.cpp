// What both games' sound loops share: a slot sounds only while it is asked
// for every frame, and a source is heard by its box or its point.
#include <cstring>

#include "platform/snd/snd.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

bool Snd_LoopMargin(float range, int32_t* margin) {
    // A range comes from a level's records: NaN, infinity or a value whose
    // margin leaves the integer range would convert out of range.
    if (!(range >= -1000.0f && range <= 1000000.0f)) {
        return false;
    }
    *margin = (int32_t)(32.0f + range * 1000.0f);
    return true;
}

bool Snd_LoopInView(float x, float y, int32_t right, int32_t bottom, bool box, int32_t margin, float cameraXValue,
                    float cameraYValue) {
    float m = (float)margin;
    if (!box) {
        return cameraXValue - m <= x && x <= cameraXValue + m && cameraYValue - m < y && y < cameraYValue + m;
    }
    return x <= cameraXValue + m && (float)right >= cameraXValue - m && (float)bottom < cameraYValue + m &&
           y > cameraYValue - m;
}

float Snd_BoxVolume(float distance, float range) {
    float d = range * 1000.0f;
    if (!(d > 0.0f)) {
        return 0.0f;
    }
    return G_ClampFloat(1.0f - distance / d, 0.0f, 1.0f);
}

float Snd_BoxPan(float left, float right, float cameraXValue) {
    if (cameraXValue > right) {
        return G_ClampFloat((right - cameraXValue) / 900.0f, -1.0f, 1.0f);
    }
    if (left > cameraXValue) {
        return G_ClampFloat((left - cameraXValue) / 900.0f, -1.0f, 1.0f);
    }
    return 0.0f;
}

void Snd_UpdateLoops() {
    for (int32_t slot = 0; slot < SND_LOOP_SLOTS; slot++) {
        SoundLoopInstance& instance = sndLoopInstances[slot];
        if (sndLoopRequests[slot]) {
            Snd_UpdateLoopSlot(slot);
        } else if (instance.channel != 0) {
            Snd_StopChannel(instance.channel);
            instance.channel = 0;
        }
    }
    memset(sndLoopRequests, 0, sizeof(sndLoopRequests));
}

void Snd_StopAllLoops() {
    if (sndDisabled) {
        return;
    }
    for (SoundLoopInstance& instance : sndLoopInstances) {
        Snd_StopChannel(instance.channel);
    }
    memset(sndLoopRequests, 0, sizeof(sndLoopRequests));
}

PLIXO_GAME_END
