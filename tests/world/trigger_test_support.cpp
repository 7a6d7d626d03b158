/*
 * Gives trigger tests a small world with sound loaded and time that moves only when a test says
 * so. After the triggers are placed, Build makes the map data and points the camera at them; each
 * Step then moves the clocks and runs movers before triggers. Sounds are gathered by polling the
 * channels into one shared list, which Played searches and TakeSounds empties.
 */
#include "tests/world/trigger_test_support.h"

#include <cstdio>

#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/platform/snd/snd_fixture.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/theme.h"

void TriggerWorldTest::SetUp() {
    EngineTest::SetUp();
    LoadTestWorld();
    SetTestTexture("(world-track-door)", 32, 64);
    SetTestTexture("(world-track-elevator)", 16, 64);
    // Short tones for the world samples, on the null output.
    for (int32_t i = 0; i < SND_NUM_BUILTIN; i++) {
        // Samples are limited to the world ones, which get a generated tone each.
        if (std::string(sndBuiltinNames[i]).compare(0, 6, "world/") != 0) {
            continue;
        }
        WriteWave(std::string(SYS_DATA_FOLDER) + "sound/" + sndBuiltinNames[i] + ".wav", 22050, 1,
                  SineTone(22050, 100, 440.0f, 0.5f));
    }
    Snd_Init();
    ASSERT_FALSE(sndDisabled);
    for (int32_t i = 0; i < SND_NUM_BUILTIN; i++) {
        if (std::string(sndBuiltinNames[i]).compare(0, 6, "world/") == 0) {
            Snd_LoadSample(sndBuiltinNames[i], i, sndSampleLoops[i]);
        }
    }
    gameFadeLevel = 1.0f;
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 10000;
    sysRealClock = 10000;
    players[0].health = 100;
    players[0].x = -2000.0f;
    players[0].y = 0.0f;
    numPlayers = 1;
}

void TriggerWorldTest::LoadLevel(const std::string& name) {
    ASSERT_TRUE(LoadTestLevel(WorldFixture(name)));
    Build();
}

void TriggerWorldTest::Build() {
    Map_BuildMapData(0, 2);
    LookAt(600.0f, 100.0f);
}

void TriggerWorldTest::LookAt(float x, float y) {
    cameraX = cameraX2 = (int32_t)x;
    cameraY = cameraY2 = (int32_t)y;
}

void TriggerWorldTest::NoteSounds() {
    for (int32_t i = 0; i < SND_CHANNELS; i++) {
        const SoundChannel& c = sndChannels[i];
        // A channel value is noted once per slot, so a sound that lasts several steps counts once,
        // while a new value in the same slot is a new sound.
        if (c.channel != 0 && c.channel != noted[i] && c.sample >= 0) {
            noted[i] = c.channel;
            sounds.push_back(c.sample);
        }
    }
}

void TriggerWorldTest::Step(uint32_t ms) {
    // Catches sounds started since the last step, before the updates can reuse their channels.
    NoteSounds();
    for (uint32_t& clock : gameClocks) {
        clock += ms;
    }
    sysRealClock += ms;
    sysFrameMs = sysTickMs = ms;
    G_UpdateMovers();
    G_UpdateTriggers();
    NoteSounds();
}

std::vector<int32_t> TriggerWorldTest::TakeSounds() {
    NoteSounds();
    std::vector<int32_t> out;
    // The noted channels stay as they are, so a sound still playing is not reported again.
    out.swap(sounds);
    return out;
}

bool TriggerWorldTest::Played(int32_t sample) {
    NoteSounds();
    for (int32_t s : sounds) {
        if (s == sample) {
            return true;
        }
    }
    return false;
}

int32_t TriggerWorldTest::ObjectState(int32_t trigger) const {
    int32_t o = mapTriggers[trigger].object;
    // Gives -1 for a trigger without an object.
    return o >= 0 ? mapTriggerObjects[o].state : -1;
}
