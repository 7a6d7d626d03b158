/*
 * Fills the engine's global sprite and definition tables by hand and reads drawn frames back from
 * the recorder. Sprite and Define each take the next free slot by raising a count, so a sprite is
 * made first and its index handed to Define or AddLayer. Make then copies the template that Define
 * left, so changes to a record do not reach the template.
 */
#include "tests/first/render/render_fixture.h"

#include <cstdio>
#include <cstring>

#include "platform/gl/gl.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

void FirstRenderTest::SetUp() {
    EngineTest::SetUp();
    // ResetRenderState puts OpenGL back into the draw layer, so the recorder has to go in after
    // any such reset.
    DrawRecorder::Install();
}

int32_t FirstRenderTest::Sprite(const char* name, int32_t frames) {
    int32_t index = numGlSprites++;
    SpriteRecord& s = glSprites[index];
    memset(&s, 0, sizeof(s));
    Str_Copy(s.name, name, sizeof(s.name));
    s.numFrames = frames;
    for (int32_t k = 0; k < frames && k < SPRITE_FRAMES; k++) {
        // Counting from index + 1 keeps texture 0 unused: sprite 0 gets 100, 101 and sprite 1 gets
        // 200, 201.
        s.frames[k].texture = (uint32_t)(100 * (index + 1) + k);
        s.frames[k].width = s.frames[k].height = 32;
        s.frames[k].loaded = 1;
    }
    return index;
}

int32_t FirstRenderTest::Define(const char* name, int32_t think, int32_t sprite) {
    int32_t d = numEntityDefs++;
    G_ClearEntityDef(d);
    EntityDef& def = entityDefs[d];
    Str_Copy(def.name, name, sizeof(def.name));
    def.stats[STAT_THINK] = think;
    // A negative sprite gives a definition without layers.
    if (sprite >= 0) {
        AddLayer(d, sprite);
    }
    entityTemplates[d] = G_DefaultEntity();
    entityTemplates[d].defIndex = d;
    entityTemplates[d].width = 16.0f;
    entityTemplates[d].height = 16.0f;
    return d;
}

int32_t FirstRenderTest::AddLayer(int32_t d, int32_t sprite) {
    EntityDef& def = entityDefs[d];
    int32_t k = def.spriteCount++;
    def.spriteIndexes[k] = sprite;
    def.sprites[k].angleFactor = 100;
    return k;
}

Entity FirstRenderTest::Make(int32_t d, float x, float y) {
    Entity e = entityTemplates[d];
    e.x = x;
    e.y = y;
    return e;
}

std::vector<int32_t> FirstRenderTest::Frames(const char* sprite) {
    std::vector<int32_t> frames;
    for (const DrawCall& call : DrawRecorder::Find("spriteFrame")) {
        if (call.text == sprite) {
            frames.push_back((int32_t)call.args[0]);
        }
    }
    return frames;
}
