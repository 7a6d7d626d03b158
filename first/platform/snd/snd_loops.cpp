// The first game's sound loops: the SOUNDLOOP table, and the looping sounds
// that the drawers ask for every frame, one slot per sound source; a slot
// that is not asked for in a frame stops.
#include <cstring>

#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/render.h"

// Keeps looping sounds alive by repeated request. Snd_ParseSoundLoop fills a table of names and
// samples; Snd_RequestLoop drops requests that are out of view, then keeps or replaces the slot's
// channel and marks the slot as wanted. Snd_UpdateLoop derives volume, pan, pitch and pause from
// what the last accepted request stored, so the slot's position must be written before it runs.
PLIXO_GAME_BEGIN

SoundLoop sndLoops[SND_MAX_LOOPS];
// Runs parallel to sndLoops: the same index gives a loop's name and its sample.
int32_t sndLoopSamples[SND_MAX_LOOPS];
int32_t numSndLoops = 0;
SoundLoopInstance sndLoopInstances[SND_LOOP_INSTANCES];
int32_t sndLoopCorners[SND_LOOP_INSTANCES][2];
// Set to 1 when a request leaves the slot with a sample to play.
uint8_t sndLoopRequests[SND_LOOP_INSTANCES];

namespace {

const int32_t kPriorityNear = 128;
const int32_t kPriorityFar = 132;

}  // namespace

// A full table or a line with fewer than two words gives a warning and adds nothing.
void Snd_ParseSoundLoop(const char* line) {
    if (numSndLoops >= SND_MAX_LOOPS) {
        Sys_WarningInt("Sound loops full", SND_MAX_LOOPS, "Snd_ParseSoundLoop", "");
        return;
    }
    char name[SND_NAME_LENGTH] = "";
    char sample[SND_NAME_LENGTH] = "";
    if (G_ScanLine(line, "ss", name, sizeof(name), sample, sizeof(sample)) < 2) {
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
    // The first accepted request at a given clock value wins; later ones for the slot are ignored,
    // even with another sample.
    if (instance.requestTime == sysRealClock) {
        return;
    }
    int32_t margin = 0;
    // Rejected before requestTime is written, so another request for this slot can still succeed
    // at the same clock value.
    if (!Snd_LoopMargin(range, &margin) || !Snd_LoopInView(x, y, right, bottom, box != 0, margin, (float)cameraX, (float)cameraY)) {
        return;
    }
    instance.range = range;
    instance.requestTime = sysRealClock;
    instance.box = box;
    instance.x = x;
    instance.y = y;
    sndLoopCorners[slot][0] = box ? right : (int32_t)x;
    sndLoopCorners[slot][1] = box ? bottom : (int32_t)y;
    // A number past the table counts as no sample, which stops the old sound and leaves the slot
    // unmarked.
    if (sample >= numSndSamples) {
        sample = -1;
    }
    // The same sample already sounding is left to run, since a restart each frame would keep it at
    // its beginning. The new position is heard at the next Snd_UpdateLoop.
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
    // If the start fails, the slot keeps its sample number and is still marked.
    if (OS_SoundPlay(sndSamples[sample], sndGroups[SND_GROUP_WORLD], true, &channel) == OS_SOUND_OK) {
        instance.channel = channel;
        OS_ChannelSetPriority(channel, range >= 0.8f ? kPriorityNear : kPriorityFar);
        // Gives the new channel its volume and pan at once instead of leaving it at its starting
        // values.
        Snd_UpdateLoop(slot);
    }
    sndLoopRequests[slot] = 1;
}

void Snd_UpdateLoop(int32_t slot) {
    if (sndDisabled || slot < 0 || slot >= SND_LOOP_INSTANCES) {
        return;
    }
    const SoundLoopInstance& instance = sndLoopInstances[slot];
    // A channel that belongs to a stream is left alone, so a loop's settings never land on it.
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
        // The corners go in as left, bottom, right, top; the instance's y is the top.
        float d = G_DistanceToBox(cx, (float)cameraY, instance.x, bottom, right, instance.y);
        volume = Snd_BoxVolume(d, instance.range);
        pan = Snd_BoxPan(instance.x, right, cx);
    } else {
        volume = Snd_DistanceVolume(instance.x, instance.y, instance.range);
        pan = Snd_Pan(instance.x);
    }
    // Distance and fade multiply: 0.5 by distance under a 0.5 fade plays at 0.25.
    OS_ChannelSetVolume(instance.channel, volume * fade);
    OS_ChannelSetFrequency(instance.channel, Snd_SlowMotionFrequency());
    OS_ChannelSetPan(instance.channel, pan);
    OS_ChannelSetPaused(instance.channel, sysPaused || guiActive || !sysActive);
}

PLIXO_GAME_END
