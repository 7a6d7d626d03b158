// The fixture of the entity drawing tests: a four-frame sprite in the
// per-level table, one-sprite definitions read through the real definition
// parser, and a runner that draws a table of sprite cases through the
// recording draw layer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/entity.h"
#include "tests/render/render_test_support.h"

constexpr uint32_t kNow = 10000;
constexpr double kFirstFrame = 101.0;  // texture of frame 0 of the test sprite

typedef std::vector<std::pair<std::string, int32_t>> Vars;

// One sprite drawn as its own owner's body: its variables, what the test
// sets on the entity and its definition, and the sprite call expected
// (frame, point, angle, alpha and mirror), or none.
struct SpriteCase {
    const char* name;
    Vars vars;
    std::function<void(Entity&, EntityDef&)> setup;
    bool drawn;
    double frame, x, y, angle, alpha, flip;
};

class EntityDrawTest : public RenderTest {
protected:
    void SetUp() override;

    int32_t baseDefs = 0;

    // A definition of one sprite (relocated by 3, 4) with the variables
    // given, read through the definition parser.
    static int32_t Define(int32_t thinkKind, const Vars& vars, int32_t spriteIndex = 0, const char* animType = "NONE");
    static Entity At(int32_t def, float x, float y);
    static std::vector<DrawCall> Sprites();
    // Draws each case as the body of an entity at (100, 200) whose one
    // sprite has the animation type, and compares the sprite recorded.
    void ExpectSprites(const std::vector<SpriteCase>& cases, const char* animType = "NONE");
};
