/*
 * Prepares a known sprite and fixed clocks, and turns tables of sprite cases into draws that are
 * checked against the recorded calls. Define builds a definition through the real parser, At
 * places a copy of its template, and ExpectSprites runs both for each case before drawing the
 * entity as its own owner. SetUp must come first, since Define adds to the definitions it finds
 * there.
 */
#include "tests/render/entity_draw_fixture.h"

#include <gtest/gtest.h>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/render.h"

void EntityDrawTest::SetUp() {
    RenderTest::SetUp();
    GL_BuildRotationTable();
    // All clocks agree, so a timer written as kNow plus or minus some time means the same on
    // whichever clock the code reads.
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = kNow;
    sysRealClock = kNow;
    fxFlicker = 1.0f;
    // A four-frame sprite and an empty one in the per-level table.
    SpriteRecord& sprite = glDynamicSprites[0];
    sprite = {};
    Str_Copy(sprite.name, "test/body", sizeof(sprite.name));
    sprite.numFrames = 4;
    for (int32_t f = 0; f < 4; f++) {
        // Frames get textures 101 to 104, so subtracting kFirstFrame from a recorded texture gives
        // the frame.
        sprite.frames[f].texture = (uint32_t)(kFirstFrame + f);
    }
    glDynamicSprites[1] = {};
    numGlDynamicSprites = 2;
    baseDefs = numEntityDefs;
}

int32_t EntityDrawTest::Define(int32_t thinkKind, const Vars& vars, int32_t spriteIndex, const char* animType) {
    int32_t index = numEntityDefs;
    G_ClearEntityDef(index);
    EntityDef& d = entityDefs[index];
    Str_Copy(d.name, "part", sizeof(d.name));
    d.thinkKind = thinkKind;
    d.clockIndex = thinkKind == AI_USER ? 2 : 1;
    Entity tmpl = G_DefaultEntity();
    tmpl.width = tmpl.height = 16.0f;
    tmpl.health = 10;
    tmpl = G_ParseSprite(tmpl, "DYNAMIC", 0, animType, 3, 4, "test/body");
    for (const auto& var : vars) {
        tmpl = G_ParseSpriteVar(tmpl, var.first.c_str(), 0, var.second);
    }
    // Replaces the index the parser chose, so a test can aim parsed variables at an empty or
    // absent sprite.
    d.spriteIndexes[0] = spriteIndex;
    entityTemplates[index] = tmpl;
    entityTemplates[index].def = index;
    numEntityDefs++;
    return index;
}

Entity EntityDrawTest::At(int32_t def, float x, float y) {
    Entity e = entityTemplates[def];
    e.x = x;
    e.y = y;
    return e;
}

std::vector<DrawCall> EntityDrawTest::Sprites() {
    return DrawRecorder::Find("sprite");
}

void EntityDrawTest::ExpectSprites(const std::vector<SpriteCase>& cases, const char* animType) {
    for (const SpriteCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Drops the previous case's definition, so its slot is used again and the table does not
        // grow.
        numEntityDefs = baseDefs;
        DrawRecorder::Clear();
        int32_t def = Define(AI_NONE, test.vars, 0, animType);
        Entity e = At(def, 100.0f, 200.0f);
        // Runs last before the draw and may change both the placed copy and its definition.
        test.setup(e, entityDefs[def]);
        G_DrawEntityPart(e, e, e.x, e.y, 1.0f, 1.0f, 0, false);
        std::vector<DrawCall> sprites = Sprites();
        if (!test.drawn) {
            EXPECT_TRUE(sprites.empty());
            continue;
        }
        ASSERT_EQ(sprites.size(), 1u);
        const std::vector<double>& v = sprites[0].args;
        EXPECT_EQ(v[0] - kFirstFrame, test.frame);
        EXPECT_NEAR(v[1], test.x, 1e-3);
        EXPECT_NEAR(v[2], test.y, 1e-3);
        EXPECT_NEAR(v[5], test.angle, 1e-3);
        EXPECT_NEAR(v[6], test.alpha, 1e-4);
        EXPECT_EQ(v[8], test.flip);
    }
}
