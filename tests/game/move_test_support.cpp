/*
 * Fills the engine's global tables directly, so a test gets linedefs, entity definitions, entities
 * and ticks without reading them from data. A definition has to exist before it is placed, because
 * placing copies the template stored under its index. The linedef lists are a snapshot and have to
 * be built again after another linedef is added.
 */
#include "tests/game/move_test_support.h"

#include <cstdio>

#include "game/game.h"
#include "platform/sys/sys.h"
#include "world/map.h"

void ListTestLinedefs() {
    Map_BuildCollisionVectors(mapLinedefs, mapLinedefNormals, mapLinedefEnds, numMapLinedefs);
    for (VisBlock& block : mapVisBlocks) {
        block.numLinedefs = 0;
        // The first pass takes the linedefs whose vertical is zero, the second the rest, and index
        // order holds within both groups.
        for (int pass = 0; pass < 2; pass++) {
            for (int32_t l = 0; l < numMapLinedefs; l++) {
                if ((mapLinedefs[l].vertical != 0) == (pass == 1)) {
                    block.linedefs[block.numLinedefs++] = (uint16_t)l;
                }
            }
        }
    }
    mapVisCurrent = mapVisBlocks[0];
}

int32_t AddMoverDefinition(const char* name, int32_t thinkKind, int32_t moveType, float width, float height,
                           float speed) {
    Entity tmpl = G_DefaultEntity();
    tmpl.moveType = moveType;
    tmpl.width = width;
    tmpl.height = height;
    tmpl.speed = speed;
    tmpl.health = 10;
    tmpl.damageMode = TAKEDAMAGE_SURFACE;
    int32_t index = numEntityDefs++;
    G_ClearEntityDef(index);
    snprintf(entityDefs[index].name, sizeof(entityDefs[index].name), "%s", name);
    entityDefs[index].thinkKind = thinkKind;
    entityDefs[index].clockIndex = thinkKind == AI_USER ? 2 : 1;
    entityTemplates[index] = tmpl;
    entityTemplates[index].def = index;
    return index;
}

int32_t PlaceEntity(int32_t def, float x, float y) {
    int32_t i = numEntities++;
    entities[i] = entityTemplates[def];
    entities[i].x = x;
    entities[i].y = y;
    entities[i].spawnY = y;
    return i;
}

void RunWorldTick(uint32_t dt) {
    gameClocks[CLOCK_REAL] += dt;
    sysRealClock += dt;
    sysTickMs = dt;
    // A dt of 250 moves both clocks by 250 but gives the frame 77.
    sysFrameMs = dt < 77 ? dt : 77;
    G_RunFrame();
}
