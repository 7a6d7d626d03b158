/*
 * Gives drawer tests a fixed clock and camera, empty trigger lists and made-up sprites, then reads
 * back what a draw did. SetUp registers the sprites under the names that Frames later matches in
 * the recorded calls. LoopSample depends on sysRealClock, so a test that draws repeatedly must
 * advance it to tell new loop requests from old ones.
 */
#include "tests/render/trigger_drawers_support.h"

#include <cstdio>

#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "render/render.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"

namespace {

// Entry i becomes world sprite i, so the order must match the world sprite indices.
const char* const kNames[NUM_WORLD_SPRITES] = {
    "world/coopswitch", "world/dispenser", "world/door_front", "world/door_side", "world/elevator",
    "world/emitter",    "world/grass",     "world/guncloset",  "world/lock",      "world/screen",
    "world/teleport",   "world/terminal",  "world/trigger",    "world/video",     "world/x_icons1",
    "world/x_icons2",   "world/x_icons3",
};

}  // namespace

void TriggerDrawTest::SetUp() {
    RenderTest::SetUp();
    for (int32_t i = 0; i < NUM_WORLD_SPRITES; i++) {
        SpriteRecord& s = glSprites[100 + i];
        snprintf(s.name, sizeof(s.name), "%s", kNames[i]);
        s.numFrames = SPRITE_FRAMES;
        for (int32_t f = 0; f < SPRITE_FRAMES; f++) {
            s.frames[f].width = 64;
            s.frames[f].height = 16;
            // Gives each frame its own texture number as long as SPRITE_FRAMES is at most 16:
            // sprite 2, frame 3 gets 1035.
            s.frames[f].texture = (uint32_t)(1000 + 16 * i + f);
        }
        glWorldSprites[i] = 100 + i;
    }
    sysRealClock = 5000;
    cfgTextColor[0] = cfgTextColor[1] = cfgTextColor[2] = 1.0f;
    cameraX = 400;
    cameraY = 300;
    numMapTriggers = 0;
    numMapTriggerObjects = 0;
}

std::vector<DrawCall> TriggerDrawTest::Frames(const std::string& sprite, int32_t frame) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : DrawRecorder::Find("spriteFrame")) {
        // A negative frame matches every frame of the sprite.
        if (c.text == sprite && (frame < 0 || (int32_t)c.args[0] == frame)) {
            out.push_back(c);
        }
    }
    return out;
}

int32_t TriggerDrawTest::LoopSample(int32_t slot) {
    const SoundLoopInstance& l = sndLoopInstances[slot];
    return l.requestTime == sysRealClock ? l.sample : -1;
}
