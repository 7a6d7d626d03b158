// Which trigger of a type lies at a point.
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

bool BoxHolds(const Trigger& t, float x, float y) {
    return (float)t.xMin <= x && x <= (float)t.xMax && (float)t.yMin <= y && y <= (float)t.yMax;
}

}  // namespace

int32_t G_TriggerOfTypeAt(float x, float y, int32_t type, int32_t column) {
    if (column < 0) {
        for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
            if (mapTriggers[i].type == type && BoxHolds(mapTriggers[i], x, y)) {
                return i;
            }
        }
        return -1;
    }
    if (column >= MAP_VIS_COLUMNS) {
        return -1;
    }
    const VisBlock& block = mapVisBlocks[column];
    int32_t count = block.numTriggers < VIS_MAX_TRIGGERS ? block.numTriggers : VIS_MAX_TRIGGERS;
    for (int32_t k = 0; k < count; k++) {
        int32_t i = block.triggers[k];
        if (i < numMapTriggers && mapTriggers[i].type == type && BoxHolds(mapTriggers[i], x, y)) {
            return i;
        }
    }
    return -1;
}

PLIXO_GAME_END
