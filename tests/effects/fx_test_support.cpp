#include "tests/effects/fx_test_support.h"

#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "world/map.h"
#include "world/theme.h"

void EffectsTest::SetUp() {
    RenderTest::SetUp();
    GL_BuildRotationTable();
    for (int32_t i = 0; i < FX_NUM_TEXTURES; i++) {
        ImageRecord& image = fxTextures[i];
        image = glEmptyImage;
        image.width = image.height = 64;
        image.fileWidth = image.fileHeight = 64;
        image.texture = 100 + (uint32_t)i;
        image.hasTexture = 1;
        image.loaded = 1;
    }
    cameraX = cameraY = 0;
    cameraX2 = cameraY2 = 0;
    glViewIndex = 0;
    numPlayers = 1;
    sysFrameMs = 10;
    sysPaused = 0;
    themeCurrent = 0;
    themes[0].gravity = 1.0f;
    themes[0].environment = ENV_NONE;
    themeWindStep = {0.0f, 0.0f};
}

Particle EffectsTest::MakeParticle(int32_t kind, float x, float y, uint32_t lifetime) {
    Particle p = FX_EmptyParticle();
    p.kind = kind;
    p.x = x;
    p.y = y;
    p.endTime = lifetime;
    p.baseSize = 1.0f;
    return p;
}

void EffectsTest::Advance(uint32_t milliseconds) {
    gameClocks[0] += milliseconds;
    gameClocks[1] += milliseconds;
}

int32_t EffectsTest::AddWater(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax) {
    int32_t t = AddTrigger(TRIGGER_WATER, xMin, yMin, xMax, yMax);
    VisBlock& block = BlockAt((float)xMin);
    mapLiquidTriggers[numMapLiquidTriggers] = t;
    block.liquids[block.numLiquids++] = (uint16_t)numMapLiquidTriggers++;
    return t;
}

std::vector<DrawCall> EffectsTest::StripsOf(int32_t slot) {
    std::vector<DrawCall> found;
    for (const DrawCall& call : DrawRecorder::Find("strip")) {
        if (call.args[0] == 100.0 + slot) {
            found.push_back(call);
        }
    }
    return found;
}

int32_t EffectsTest::CountMarks(const std::string& name) {
    return (int32_t)DrawRecorder::Find(name).size();
}

int32_t EffectsTest::AddEffectDefinition(const char* name, float width, float height) {
    Entity tmpl = G_DefaultEntity();
    tmpl.width = width;
    tmpl.height = height;
    tmpl.health = 10;
    return AddTestDefinition(name, AI_NONE, tmpl);
}

void EffectsTest::ParseEffects(int32_t def, const std::vector<std::string>& lines) {
    // The parser fills the definition being read: the one after the last
    // counted.
    int32_t saved = numEntityDefs;
    numEntityDefs = def;
    for (const std::string& line : lines) {
        FX_ParseEffect(line.c_str(), "fixture");
    }
    numEntityDefs = saved;
}
