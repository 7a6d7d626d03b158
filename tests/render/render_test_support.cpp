/*
 * Sets up the small level that renderer tests draw and fills the engine's global map arrays by
 * hand. SetUp installs the recording draw layer, defines two players and a plain entity, then
 * places the players and starts the clocks. The Add helpers append to a global array and, for
 * polygons and triggers, enter the new index in the visibility block of their column. AddBox
 * builds on AddTrigger and AddTriggerObject. SetUp must run first, because AddEntity copies the
 * plain template it creates.
 */
#include "tests/render/render_test_support.h"

#include <cstring>

#include "game/game.h"
#include "game/player.h"
#include "tests/game/game_test_support.h"

void RenderTest::SetUp() {
    EngineTest::SetUp();
    DrawRecorder::Install();
    Entity tmpl = G_DefaultEntity();
    tmpl.health = 100;
    player1Def = AddTestDefinition("player1", AI_USER, tmpl);
    player2Def = AddTestDefinition("player2", AI_USER, tmpl);
    entityDefs[player2Def].playerSlot = 1;
    entityDefs[player1Def].values[DV_FX_CAMERA] = 40;
    entityDefs[player2Def].values[DV_FX_CAMERA] = 40;
    plainDef = AddTestDefinition("plain", AI_NONE, tmpl);
    // The players are copies, so changing a template or its definition's template later does not
    // change them.
    players[0] = entityTemplates[player1Def];
    players[1] = entityTemplates[player2Def];
    players[0].x = 1100.0f;
    players[0].y = 500.0f;
    players[1].x = 3000.0f;
    players[1].y = 200.0f;
    // Columns start at the level's left edge.
    mapLeft = 0.0f;
    gameClocks[CLOCK_REAL] = 10000;
    gameClocks[CLOCK_WORLD] = 10000;
}

VisBlock& RenderTest::BlockAt(float x) {
    return mapVisBlocks[Map_VisColumn(x)];
}

// The returned index counts within the list chosen by front, so a front polygon and a level
// polygon can both have index 0.
int32_t RenderTest::AddPolygon(float x, float y, int32_t texture, bool front) {
    MapPolygon polygon = {};
    polygon.numPoints = 4;
    const float corners[4][2] = {{x, y}, {x + 64, y}, {x + 64, y + 64}, {x, y + 64}};
    memcpy(polygon.points, corners, sizeof(corners));
    polygon.texture = texture;
    VisBlock& block = BlockAt(x);
    if (front) {
        mapFrontPolygons[numMapFrontPolygons] = polygon;
        block.frontPolygons[block.numFrontPolygons++] = (uint16_t)numMapFrontPolygons;
        return numMapFrontPolygons++;
    }
    mapPolygons[numMapPolygons] = polygon;
    block.polygons[block.numPolygons++] = (uint16_t)numMapPolygons;
    return numMapPolygons++;
}

int32_t RenderTest::AddTrigger(int32_t type, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax) {
    int32_t t = numMapTriggers++;
    Trigger& trigger = mapTriggers[t];
    trigger.type = (uint16_t)type;
    G_ClearTrigger(&trigger);
    // The box is written after the clear, which therefore cannot wipe it.
    trigger.xMin = xMin;
    trigger.yMin = yMin;
    trigger.xMax = xMax;
    trigger.yMax = yMax;
    VisBlock& block = BlockAt((float)xMin);
    block.triggers[block.numTriggers++] = (uint16_t)t;
    return t;
}

int32_t RenderTest::AddTriggerObject(int32_t trigger) {
    int32_t o = numMapTriggerObjects++;
    mapTriggerObjects[o] = {-1, trigger, 0};
    return o;
}

int32_t RenderTest::AddBox(int32_t type, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax) {
    int32_t t = AddTrigger(type, xMin, yMin, xMax, yMax);
    Trigger& tr = mapTriggers[t];
    tr.width = xMax - xMin;
    tr.height = yMax - yMin;
    // The sum is halved as a float, so an odd sum keeps its half: 300 and 401 give 350.5.
    tr.centerX = (float)(xMin + xMax) / 2.0f;
    tr.centerY = (float)(yMin + yMax) / 2.0f;
    tr.object = AddTriggerObject(t);
    return t;
}

int32_t RenderTest::AddEntity(float x, float y) const {
    int32_t e = numEntities++;
    entities[e] = entityTemplates[plainDef];
    entities[e].x = x;
    entities[e].y = y;
    return e;
}

std::vector<std::string> RenderTest::PassNames() {
    return DrawRecorder::Names({"color", "blend"});
}
