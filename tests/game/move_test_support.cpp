#include "tests/game/move_test_support.h"

#include <cmath>
#include <cstdio>

#include "game/game.h"
#include "platform/sys.h"
#include "world/map.h"

void SetTestCollisionVectors(int32_t l) {
    const Linedef& line = mapLinedefs[l];
    float* n = mapLinedefNormals[l];
    if (line.vertical) {
        n[0] = 1.0f;
        n[1] = 0.0f;
    } else if (line.slope == 0.0f) {
        n[0] = 0.0f;
        n[1] = 1.0f;
    } else {
        float dx = line.x2 - line.x1;
        float dy = line.y2 - line.y1;
        float len = sqrtf(dx * dx + dy * dy);
        n[0] = dy / len;
        n[1] = -dx / len;
    }
    mapLinedefEnds[l][0] = line.x2;
    mapLinedefEnds[l][1] = line.y2;
}

int32_t AddTestLinedef(float x1, float y1, float x2, float y2, uint8_t kind) {
    int32_t l = numMapLinedefs++;
    Map_MakeLinedef(&mapLinedefs[l], x1, y1, x2, y2, true);
    SetTestCollisionVectors(l);
    mapLinedefKinds[l] = kind;
    mapLinedefFloors[l] = 0;
    mapLinedefObjects[l] = -1;
    return l;
}

namespace {

void ListLinedefs(float margin, bool all) {
    for (int32_t c = 0; c < MAP_VIS_COLUMNS; c++) {
        VisBlock& block = mapVisBlocks[c];
        float left = mapLeft + (float)c * MAP_VIS_COLUMN_WIDTH - margin;
        float right = left + MAP_VIS_COLUMN_WIDTH + 2.0f * margin;
        block.numLinedefs = 0;
        for (int pass = 0; pass < 2; pass++) {
            for (int32_t l = 0; l < numMapLinedefs; l++) {
                const Linedef& line = mapLinedefs[l];
                bool inReach = all || (line.x2 >= left && line.x1 <= right);
                if ((line.vertical != 0) == (pass == 1) && inReach) {
                    block.linedefs[block.numLinedefs++] = (uint16_t)l;
                }
            }
        }
    }
    mapVisCurrent = mapVisBlocks[0];
}

}  // namespace

void ListTestLinedefs() {
    ListLinedefs(0.0f, true);
}

void ListTestLinedefsByColumn(float margin) {
    ListLinedefs(margin, false);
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
    gameClocks[0] += dt;
    sysRealClock += dt;
    sysTickMs = dt;
    sysFrameMs = dt < 77 ? dt : 77;
    G_RunFrame();
}
