/*
 * Feeds script text through a file and the script loader to make entity templates, then copies
 * those templates into the player slot and the entity list. SetUp comes first, as it defines the
 * hero that players[0] is copied from.
 */
#include "tests/first/game/combat_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "render/render.h"
#include "world/map.h"

void FirstCombatTest::SetUp() {
    EngineTest::SetUp();
    GL_BuildRotationTable();
    gameLevelStartPending = 0;
    int32_t hero = Define("hero", "THINK AI_USER 0 NONE 0\nMOVETYPE WALK 4\nOFFSET SIZE 16 48\nSTAT S_HEALTH 100\n"
                                  "STAT TAKEDAMAGE_BLEED 1\n");
    players[0] = entityTemplates[hero];
    players[0].defIndex = hero;
    players[0].health = 100;
    players[0].lives = 0;
    players[0].weaponSlot = 0;
    players[0].forcedWeaponSlot = 0;
    players[0].visColumn = Map_VisColumn(0.0f);
    cameraX = cameraY = 0;
    SetClocks(100000);
}

void FirstCombatTest::ReadScript(const std::string& text) {
    WriteTextFile("combat.txt", text + "PLIXO_END\n");
    // A failed load returns from this function only, so Define still goes on to look the name up.
    ASSERT_TRUE(Script_Load("combat.txt", SCRIPT_PLAIN));
}

int32_t FirstCombatTest::Define(const std::string& name, const std::string& body) {
    ReadScript("ENTITY_START " + name + "\n" + body + "ENTITY_END\n");
    return G_EntityIndex(name.c_str());
}

int32_t FirstCombatTest::Place(int32_t def, float x, float y) {
    // The old count is the new entity's index: with two entities placed, the next gets 2 and the
    // count becomes 3.
    int32_t i = numEntities++;
    // Health and lives stay as the template has them; a test needing other values sets them
    // afterwards.
    entities[i] = entityTemplates[def];
    entities[i].defIndex = def;
    entities[i].x = x;
    entities[i].y = y;
    entities[i].visColumn = Map_VisColumn(x);
    return i;
}

void FirstCombatTest::SetClocks(uint32_t ms) {
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = ms;
}
