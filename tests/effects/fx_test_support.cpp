/*
 * Builds the small world the effect tests run in and reads back what the effects did to it. SetUp
 * puts the shared globals (clocks, camera, theme, textures, view lists) into a known state, so it
 * has to run before the other helpers. Some helpers then append triggers, floor lines or
 * definitions to the global tables, and others copy live particles, explosions, recorded draws or
 * sound channels into vectors for the checks. Sound is left out of SetUp, and a test that needs it
 * calls StartWorldSounds itself.
 */
#include "tests/effects/fx_test_support.h"

#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/platform/snd/snd_fixture.h"
#include "world/map.h"
#include "world/theme.h"

void EffectsTest::SetUp() {
    RenderTest::SetUp();
    GeneratorRecorder::Install();
    GL_BuildRotationTable();
    for (int32_t i = 0; i < FX_NUM_TEXTURES; i++) {
        ImageRecord& image = fxTextures[i];
        // Starting from the empty image clears the fields not set below, so nothing carries over
        // from an earlier test.
        image = glEmptyImage;
        image.width = image.height = 64;
        image.fileWidth = image.fileHeight = 64;
        // A different number for each slot lets StripsOf tell from a recorded draw which effect
        // texture was used.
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
    // The light and flash lists of the view start empty, as a view does.
    numFxLights = numFxFlashes = 0;
}

void EffectsTest::TearDown() {
    // Undone in the reverse order of SetUp: the recorder goes before the base fixture it was
    // installed on.
    GeneratorRecorder::Remove();
    RenderTest::TearDown();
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

// Only the clocks move. sysFrameMs keeps its value, so code that works by frame length sees no
// longer frame.
void EffectsTest::Advance(uint32_t milliseconds) {
    gameClocks[CLOCK_REAL] += milliseconds;
    gameClocks[CLOCK_WORLD] += milliseconds;
}

int32_t EffectsTest::AddWater(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax) {
    int32_t t = AddTrigger(TRIGGER_WATER, xMin, yMin, xMax, yMax);
    // The water is listed only in the column that holds its left edge, even when the box is wider
    // than that column.
    VisBlock& block = BlockAt((float)xMin);
    mapLiquidTriggers[numMapLiquidTriggers] = t;
    // The block stores the position in mapLiquidTriggers, not the trigger index. With two liquids
    // present, t goes into entry 2, the block gets 2 and the count becomes 3.
    block.liquids[block.numLiquids++] = (uint16_t)numMapLiquidTriggers++;
    return t;
}

std::vector<DrawCall> EffectsTest::StripsOf(int32_t slot) {
    std::vector<DrawCall> found;
    for (const DrawCall& call : DrawRecorder::Find("strip")) {
        // The first recorded argument is the texture name, so slot 3 matches 103.
        if (call.args[0] == 100.0 + slot) {
            found.push_back(call);
        }
    }
    return found;
}

int32_t EffectsTest::CountRuns(const std::string& name) {
    return (int32_t)GeneratorRecorder::Find(name).size();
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
    // Restoring the count keeps def among the counted definitions, and the next one added does not
    // overwrite it.
    numEntityDefs = saved;
}

std::vector<Spawned> EffectsTest::Spawns() {
    std::vector<Spawned> out;
    for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
        for (int32_t i = 0; i < numFxParticles[layer]; i++) {
            Spawned s = {layer, fxParticles[layer][i]};
            // Only the copy is changed; the live particle keeps its variant kind.
            if (s.p.kind == FX_TEX_DEBRIS2 || s.p.kind == FX_TEX_LIQUID2) {
                s.p.kind--;
            }
            out.push_back(s);
        }
    }
    return out;
}

// Asking for a variant kind itself gives 0, since Spawns has already lowered it to the base kind.
int32_t EffectsTest::CountKind(int32_t kind) {
    int32_t n = 0;
    for (const Spawned& s : Spawns()) {
        n += s.p.kind == kind ? 1 : 0;
    }
    return n;
}

int32_t EffectsTest::AddFloorLine(float x1, float y1, float x2, float y2, int32_t style) {
    // The new index is shared by the parallel linedef arrays, so each of them needs its entry
    // filled here.
    int32_t l = numMapLinedefs++;
    Map_MakeLinedef(&mapLinedefs[l], x1, y1, x2, y2, true);
    mapLinedefKinds[l] = 0;
    mapLinedefFloors[l] = style;
    mapLinedefObjects[l] = -1;
    // Block 0 is used whatever x1 is, so a line at x 340 is still found by a player whose
    // visColumn is 0.
    VisBlock& block = mapVisBlocks[0];
    block.linedefs[block.numLinedefs++] = (uint16_t)l;
    return l;
}

std::vector<Explosion> EffectsTest::Explosions() {
    return std::vector<Explosion>(fxExplosions, fxExplosions + numFxExplosions);
}

void EffectsTest::StartWorldSounds() {
    Cfg_RegisterVariables();
    sysRealClock = 10000;
    Snd_Init();
    // A failed ASSERT leaves only this function; the calling test goes on without samples.
    ASSERT_FALSE(sndDisabled);
    for (int32_t i = 0; i < SND_NUM_BUILTIN; i++) {
        if (std::string(sndBuiltinNames[i]).compare(0, 6, "world/") != 0) {
            continue;
        }
        // The wave file is written first because the load that follows looks for the sample by the
        // same name.
        WriteWave(std::string(SYS_DATA_FOLDER) + "sound/" + sndBuiltinNames[i] + ".wav", 22050, 1,
                  SineTone(22050, 100, 440.0f, 0.5f));
        Snd_LoadSample(sndBuiltinNames[i], i, sndSampleLoops[i]);
    }
}

std::vector<int32_t> EffectsTest::PlayedSamples() {
    std::vector<int32_t> played;
    for (int32_t i = 0; i < SND_CHANNELS; i++) {
        // Sample 0 is a real sample, hence >= 0. A sample playing on two channels is listed twice.
        if (sndChannels[i].channel != 0 && sndChannels[i].sample >= 0) {
            played.push_back(sndChannels[i].sample);
        }
    }
    return played;
}
