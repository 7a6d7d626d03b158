// Sound loops: the SOUNDLOOP table and the loop instances that the world
// drawing asks for every frame; an instance that is not asked for stops.
#include <cstring>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/render.h"

// Keeps the looping sounds of the world in fixed slots that live only as long as they are asked
// for. Script lines fill the loop table; each frame the drawing calls Snd_RequestLoop, which notes
// a source's place and reach in its slot, starts or keeps its channel and marks the slot as asked
// for. Snd_UpdateLoop then sets volume, pan, pitch and pause from one or two cameras. The
// instance, request and box edge arrays are shared by these steps, and sndViewVolumes must be
// filled before pans are blended.
PLIXO_GAME_BEGIN

SoundLoop sndLoops[SND_MAX_LOOPS];
int32_t numSndLoops = 0;
SoundLoopInstance sndLoopInstances[SND_LOOP_SLOTS];
uint8_t sndLoopRequests[SND_LOOP_SLOTS];
int32_t sndLoopRight[SND_LOOP_INSTANCES];
int32_t sndLoopBottom[SND_LOOP_INSTANCES];

namespace {

const int32_t kPriorityNear = 128;
const int32_t kPriorityFar = 132;

// A dead player's view fades its distance out over two seconds.
float DeathDistance(int32_t player, uint32_t now) {
    if (!playerDying[player]) {
        return 0.0f;
    }
    // Up to 1000 units are added as the fade factor falls from 1 to 0, which takes a box of range
    // 1 to silence for that view.
    return (1.0f - G_TimeFadeOut(playerDeathTime[player], now, 0, 2000)) * 1000.0f;
}

}  // namespace

void Snd_ParseSoundLoop(const char* line) {
    if (numSndLoops >= SND_MAX_LOOPS) {
        Sys_WarningInt("Sound loops full", SND_MAX_LOOPS, "Snd_ParseSoundLoop", "");
        return;
    }
    char kind[32] = "";
    char name[SND_NAME_LENGTH] = "";
    char sample[SND_NAME_LENGTH] = "";
    if (G_ScanLine(line, "sss", kind, sizeof(kind), name, sizeof(name), sample, sizeof(sample)) < 3) {
        Sys_Warning("Invalid sound loop", name, "Snd_ParseSoundLoop", "");
        return;
    }
    SoundLoop* loop = &sndLoops[numSndLoops];
    Str_Copy(loop->name, name, sizeof(loop->name));
    Str_Copy(loop->sampleName, sample, sizeof(loop->sampleName));
    // Any kind other than DYNAMIC counts as static, and its sample is looked up, or registered as
    // looping, right here.
    loop->dynamic = strcmp(kind, "DYNAMIC") == 0 ? 1 : 0;
    // A DYNAMIC loop gets its sample when a level registers it.
    loop->sample = loop->dynamic ? -1 : Snd_GetSample(sample, 1, 1);
    // Counted only once the record is filled, so a rejected line uses up no index.
    numSndLoops++;
}

void Snd_RequestLoop(int32_t index, int32_t set, int32_t sample, uint8_t dynamic, float range, float x, float y,
                     int32_t right, int32_t bottom, uint8_t box, float volume) {
    // Written as !(volume > 0) so that a volume that is not a number is turned down too.
    if (sndDisabled || index < 0 || index >= SND_LOOP_INSTANCES || set < 0 || set >= SND_LOOP_SETS ||
        gameFadeLevel <= 0.1f || !(volume > 0.0f)) {
        return;
    }
    int32_t slot = set * SND_LOOP_INSTANCES + index;
    SoundLoopInstance* instance = &sndLoopInstances[slot];
    // The first accepted request at a given sysRealClock wins. One turned down as out of view
    // leaves no stamp, so a later request for the same slot can still get in.
    if (instance->requestTime == sysRealClock) {
        return;
    }
    // Worked on as a copy, so a request that fails the view test leaves the playing instance as it
    // was.
    SoundLoopInstance request = *instance;
    request.x = x;
    request.y = y;
    // Only set 0 has stored right and bottom edges, so a box in another set is treated as a point.
    request.box = box && set == 0 ? 1 : 0;
    int32_t margin = 0;
    if (!Snd_LoopMargin(range, &margin)) {
        return;
    }
    bool visible =
        Snd_LoopInView(request.x, request.y, right, bottom, request.box, margin, (float)cameraX, (float)cameraY) ||
        (glViewIndex >= 1 &&
         Snd_LoopInView(request.x, request.y, right, bottom, request.box, margin, (float)cameraX2, (float)cameraY2));
    if (!visible) {
        return;
    }
    // Used only when a channel starts; a loop that plays on keeps the priority it started with.
    int32_t priority = range >= 0.8f ? kPriorityNear : kPriorityFar;
    request.range = range;
    request.volume = volume;
    request.requestTime = sysRealClock;
    *instance = request;
    if (set == 0) {
        sndLoopRight[index] = right;
        sndLoopBottom[index] = bottom;
    }
    // The same index means another sound in the other table, so the dynamic flag has to match as
    // well.
    bool same = instance->sample == sample && instance->dynamic == dynamic;
    if (same && Snd_ChannelPlaying(instance->channel)) {
        sndLoopRequests[slot] = 1;
        return;
    }
    // Stopped before a new handle replaces it, or the old sound would loop on with no slot to stop
    // it.
    if (!same) {
        Snd_StopChannel(instance->channel);
    }
    instance->sample = sample;
    instance->dynamic = dynamic;
    if (sample < 0) {
        return;
    }
    OSChannel channel = 0;
    // Starts paused; Snd_UpdateLoop sets volume and pan before it lets the channel run.
    if (OS_SoundPlay(Snd_SampleHandle(sample, dynamic), sndGroups[SND_GROUP_WORLD], true, &channel) == OS_SOUND_OK) {
        instance->channel = channel;
        OS_ChannelSetPriority(channel, priority);
        Snd_UpdateLoop(set, index);
    }
    // Marked even when the start failed; the next frame's request finds no playing channel and
    // tries again.
    sndLoopRequests[slot] = 1;
}

void Snd_UpdateLoop(int32_t set, int32_t index) {
    if (sndDisabled || index < 0 || index >= SND_LOOP_INSTANCES || set < 0 || set >= SND_LOOP_SETS) {
        return;
    }
    const SoundLoopInstance& instance = sndLoopInstances[set * SND_LOOP_INSTANCES + index];
    if (!Snd_ChannelPlaying(instance.channel) || Snd_IsStreamChannel(instance.channel)) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    float frequency = Snd_SlowMotionFrequency();
    float fade = 1.0f;
    if (gameOver && !seqActive) {
        // The last 250 ms before gameOverTime fade the loops: 100 ms left gives 0.4. The signed
        // difference goes negative once the time has passed and clamps to 0.
        fade = G_ClampFloat((float)(int32_t)(gameOverTime - now) / 250.0f, 0.0f, 1.0f);
    }
    fade *= gameFadeLevel;
    float volume = 0.0f;
    float pan = 0.0f;
    if (!instance.box) {
        // Must come before Snd_Pan, which in two views blends by the view volumes this call
        // stores.
        volume = Snd_DistanceVolume(instance.x, instance.y, instance.range);
        pan = Snd_Pan(instance.x);
    } else {
        float left = instance.x;
        float top = instance.y;
        float right = (float)sndLoopRight[index];
        float bottom = (float)sndLoopBottom[index];
        if (glViewIndex < 1) {
            float distance = G_DistanceToBox((float)cameraX, (float)cameraY, left, bottom, right, top);
            volume = Snd_BoxVolume(distance, instance.range);
            pan = Snd_BoxPan(left, right, (float)cameraX);
            sndViewVolumes[0] = volume;
            sndViewVolumes[1] = volume;
        } else {
            // The first camera goes with player 1's death and the second with player 0's, as in
            // Snd_DistanceVolume.
            float first = G_DistanceToBox((float)cameraX, (float)(cameraY - 150), left, bottom, right, top) +
                          DeathDistance(1, now);
            float second = G_DistanceToBox((float)cameraX2, (float)(cameraY2 - 150), left, bottom, right, top) +
                           DeathDistance(0, now);
            // The blend below weighs the pans by these two volumes.
            sndViewVolumes[0] = Snd_BoxVolume(first, instance.range);
            sndViewVolumes[1] = Snd_BoxVolume(second, instance.range);
            volume = sndViewVolumes[0] > sndViewVolumes[1] ? sndViewVolumes[0] : sndViewVolumes[1];
            // The louder view sets the volume, while the pan moves over gradually: volumes of 0.5
            // and 0.65 give a weight of 0.15 / 0.3, halfway between both pans.
            pan = Snd_BlendViews(Snd_BoxPan(left, right, (float)cameraX), Snd_BoxPan(left, right, (float)cameraX2));
        }
    }
    volume *= fade * instance.volume;
    OS_ChannelSetVolume(instance.channel, volume);
    OS_ChannelSetFrequency(instance.channel, frequency);
    OS_ChannelSetPan(instance.channel, pan);
    OS_ChannelSetPaused(instance.channel, sysPaused || guiActive || !sysActive);
}

void Snd_StopLoop(int32_t uniqueId) {
    if (sndDisabled || uniqueId < 0 || uniqueId >= SND_LOOP_INSTANCES) {
        return;
    }
    // Unique ids live in set 1, so id 5 is slot SND_LOOP_INSTANCES + 5. The request time stays, so
    // a request at the same sysRealClock does not restart it.
    int32_t slot = SND_LOOP_INSTANCES + uniqueId;
    Snd_StopChannel(sndLoopInstances[slot].channel);
    sndLoopRequests[slot] = 0;
}

PLIXO_GAME_END
