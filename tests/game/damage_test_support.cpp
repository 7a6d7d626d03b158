/*
 * Sets up just enough of the engine to run the damage rules without loading a level, then fills
 * the game's own global tables with definitions and entities. SetUp has to run before LoadDefs,
 * and LoadDefs before Place, MakePlayer or CountOf, which look names up among the loaded
 * definitions. Since the tables are the live ones, tests may change an entity directly between
 * calls.
 */
#include "tests/game/damage_test_support.h"

#include <gtest/gtest.h>

#include "effects/effects.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"

void DamageFixture::SetUp() {
    EngineTest::SetUp();
    Cfg_RegisterVariables();
    GL_BuildRotationTable();
    // Stamps of 500 ms or less read as unset: run well past them.
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 20000;
    sysFrameMs = 20;
    // Sequence-only challenges and the progress file stay out of the way.
    sysChallengesOn = 0;
}

int32_t DamageFixture::LoadDefs(const std::string& blocks) {
    WriteTextFile("defs.txt", blocks + "PLIXO_END\n");
    // Taken before the load, when the count is still the index the next definition will get.
    int32_t first = numEntityDefs;
    EXPECT_TRUE(Script_Load("defs.txt", SCRIPT_PLAIN));
    // As the game start does once its scripts are read.
    G_InitHudIcons();
    return first;
}

int32_t DamageFixture::Place(const char* name, float x, float y) {
    int32_t d = G_EntityIndex(name);
    EXPECT_GE(d, 1) << name;
    int32_t i = numEntities++;
    // The template is only the starting point: the entity goes through G_PrepareEntity, while
    // MakePlayer copies the template as it is.
    entities[i] = G_PrepareEntity(entityTemplates[d], true);
    entities[i].x = x;
    entities[i].y = y;
    entities[i].spawnY = y;
    entities[i].awake = 1;
    return i;
}

void DamageFixture::MakePlayer(int32_t player, const char* name, float x, float y) {
    int32_t d = G_EntityIndex(name);
    EXPECT_GE(d, 1) << name;
    players[player] = entityTemplates[d];
    players[player].x = x;
    players[player].y = y;
}

int DamageFixture::CountOf(const char* name) {
    int32_t d = G_EntityIndex(name);
    int n = 0;
    for (int32_t i = 0; i < numEntities; i++) {
        n += entities[i].def == d ? 1 : 0;
    }
    return n;
}

int DamageFixture::LogCount(const std::string& line) {
    int n = 0;
    for (const std::string& l : ReadLogLines()) {
        n += l == line ? 1 : 0;
    }
    return n;
}
