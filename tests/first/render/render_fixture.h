// A first-game drawing test: the recorder in place of OpenGL, sprites with
// numbered frames, and definitions of one or more sprite layers.
#pragma once

#include <cstdint>
#include <vector>

#include "game/entity.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/test_support.h"

class FirstRenderTest : public EngineTest {
protected:
    void SetUp() override;

    // A static sprite of that many frames; frame k's texture is
    // 100 x (index + 1) + k.
    static int32_t Sprite(const char* name, int32_t frames);
    // A definition of that think kind with one layer of the sprite; its
    // template is returned through the definition index.
    static int32_t Define(const char* name, int32_t think, int32_t sprite);
    // Adds a layer of the sprite to definition d; returns its layer index.
    static int32_t AddLayer(int32_t d, int32_t sprite);
    // A record of the definition at (x, y).
    static Entity Make(int32_t d, float x, float y);
    // The frames of the "spriteFrame" calls of one sprite name.
    static std::vector<int32_t> Frames(const char* sprite);
};
