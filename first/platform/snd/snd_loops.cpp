// The first game's sound loops: the SOUNDLOOP table, and the looping sounds
// that the drawers ask for every frame, one slot per sound source; a slot
// that is not asked for in a frame stops.
#include <cstring>

#include "frontend/gui.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

SoundLoop sndLoops[SND_MAX_LOOPS];
int32_t sndLoopSamples[SND_MAX_LOOPS];
int32_t numSndLoops = 0;
SoundLoopInstance sndLoopInstances[SND_LOOP_INSTANCES];
int32_t sndLoopCorners[SND_LOOP_INSTANCES][2];
uint8_t sndLoopRequests[SND_LOOP_INSTANCES];

namespace {

const int32_t kPriorityNear = 128;
const int32_t kPriorityFar = 132;

// Whether the source overlaps the square of half-width margin round the
// camera.
bool NearCamera(float x, float y, int32_t right, int32_t bottom, uint8_t box, int32_t margin) {
    float cx = (float)cameraX;
    float cy = (float)cameraY;
    float m = (float)margin;
    if (!box) {
        return cx - m <= x && x <= cx + m && cy - m < y && y < cy + m;
    }
    return x <= cx + m && (float)right >= cx - m && (float)bottom < cy + m && y > cy - m;
}

}  // namespace

void Snd_ParseSoundLoop(const char* line) {
    if (numSndLoops >= SND_MAX_LOOPS) {
        Sys_WarningInt("Sound loops full", SND_MAX_LOOPS, "Snd_ParseSoundLoop", "");
        return;
    }
    const char* cursor = line;
    char keyword[32];
    char name[SND_NAME_LENGTH] = "";
    char sample[SND_NAME_LENGTH] = "";
    Str_NextWord(&cursor, keyword, sizeof(keyword));
    if (!Str_NextWord(&cursor, name, sizeof(name)) || !Str_NextWord(&cursor, sample, sizeof(sample))) {
        Sys_Warning("Invalid sound loop", name, "Snd_ParseSoundLoop", "");
        return;
    }
    // Loop samples always come from the world folder.
    char path[SND_NAME_LENGTH];
    snprintf(path, sizeof(path), "world/%s", sample);
    Str_Copy(sndLoops[numSndLoops].name, name, sizeof(sndLoops[numSndLoops].name));
    sndLoopSamples[numSndLoops] = Snd_GetSample(path, true, true);
    numSndLoops++;
}

void Snd_RequestLoop(int32_t slot, int32_t sample, float range, float x, float y, int32_t right, int32_t bottom,
                     uint8_t box) {
    if (sndDisabled || slot < 0 || slot >= SND_LOOP_INSTANCES || gameFadeLevel <= 0.1f) {
        return;
    }
    SoundLoopInstance& instance = sndLoopInstances[slot];
    if (instance.requestTime == sysRealClock) {
        return;
    }
    int32_t margin = 32 + (int32_t)(1000.0f * range);
    if (!NearCamera(x, y, right, bottom, box, margin)) {
        return;
    }
    instance.range = range;
    instance.requestTime = sysRealClock;
    instance.box = box;
    instance.x = x;
    instance.y = y;
    sndLoopCorners[slot][0] = box ? right : (int32_t)x;
    sndLoopCorners[slot][1] = box ? bottom : (int32_t)y;
    if (sample >= numSndSamples) {
        sample = -1;
    }
    if (sample >= 0 && instance.sample == sample && Snd_ChannelPlaying(instance.channel)) {
        sndLoopRequests[slot] = 1;
        return;
    }
    Snd_StopChannel(instance.channel);
    instance.sample = sample;
    if (sample < 0) {
        return;
    }
    OSChannel channel = 0;
    if (OS_SoundPlay(sndSamples[sample], sndGroups[SND_GROUP_WORLD], true, &channel) == OS_SOUND_OK) {
        instance.channel = channel;
        OS_ChannelSetPriority(channel, range >= 0.8f ? kPriorityNear : kPriorityFar);
        Snd_UpdateLoop(slot);
    }
    sndLoopRequests[slot] = 1;
}

void Snd_UpdateLoop(int32_t slot) {
    if (sndDisabled || slot < 0 || slot >= SND_LOOP_INSTANCES) {
        return;
    }
    const SoundLoopInstance& instance = sndLoopInstances[slot];
    if (!Snd_ChannelPlaying(instance.channel) || Snd_IsStreamChannel(instance.channel)) {
        return;
    }
    float fade = Snd_SlowMotionVolume() * gameFadeLevel;
    float cx = (float)cameraX;
    float volume = 0.0f;
    float pan = 0.0f;
    if (instance.box) {
        float right = (float)sndLoopCorners[slot][0];
        float bottom = (float)sndLoopCorners[slot][1];
        float d = G_DistanceToBox(cx, (float)cameraY, instance.x, bottom, right, instance.y);
        float reach = instance.range * 1000.0f;
        volume = reach > 0.0f ? G_ClampFloat(1.0f - d / reach, 0.0f, 1.0f) : 0.0f;
        if (cx > right) {
            pan = G_ClampFloat((right - cx) / 900.0f, -1.0f, 1.0f);
        } else if (cx < instance.x) {
            pan = G_ClampFloat((instance.x - cx) / 900.0f, -1.0f, 1.0f);
        }
    } else {
        volume = Snd_DistanceVolume(instance.x, instance.y, instance.range);
        pan = G_ClampFloat((instance.x - cx) / 900.0f, -1.0f, 1.0f);
    }
    OS_ChannelSetVolume(instance.channel, volume * fade);
    OS_ChannelSetFrequency(instance.channel, Snd_SlowMotionFrequency());
    OS_ChannelSetPan(instance.channel, pan);
    OS_ChannelSetPaused(instance.channel, sysPaused || guiActive || !sysActive);
}

void Snd_UpdateLoops() {
    for (int32_t slot = 0; slot < SND_LOOP_INSTANCES; slot++) {
        SoundLoopInstance& instance = sndLoopInstances[slot];
        if (sndLoopRequests[slot]) {
            Snd_UpdateLoop(slot);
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
