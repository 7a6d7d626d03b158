// The run-time triggers of each visibility column grouped by type, so that
// a question about one type at a point (the water or gas an entity stands
// in, each tick) walks the triggers of that type and not the column's
// hundreds of others.
#include <cstring>

#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

struct ColumnTypes {
    // The column list's triggers, those of type k at starts[k] up to
    // starts[k + 1], in list order.
    uint16_t triggers[VIS_MAX_TRIGGERS];
    uint16_t starts[TRIGGER_TYPE_COUNT + 1];
    // What the lists were made from: a column list of another length, a
    // table of another size or a forgotten generation is grouped again.
    uint32_t generation;
    int32_t listed;
    int32_t tableSize;
};

ColumnTypes columnTypes[MAP_VIS_COLUMNS];
// 0 is never current: a column starts out ungrouped.
uint32_t typeGeneration = 1;

// The type of the trigger a list entry names, -1 for an entry past the
// table or a type outside the known ones.
int32_t TypeOfEntry(int32_t i) {
    if (i < 0 || i >= numMapTriggers || i >= MAP_MAX_TRIGGERS) {
        return -1;
    }
    int32_t type = (int32_t)mapTriggers[i].type;
    return type >= 0 && type < TRIGGER_TYPE_COUNT ? type : -1;
}

bool Current(const ColumnTypes& c, const VisBlock& block) {
    return c.generation == typeGeneration && c.listed == (int32_t)block.numTriggers && c.tableSize == numMapTriggers;
}

// A counting sort of the column list by type, keeping the list's order
// within a type; entries that name no trigger of the table are left out.
void Group(ColumnTypes* c, const VisBlock& block) {
    int32_t count = (int32_t)block.numTriggers < VIS_MAX_TRIGGERS ? (int32_t)block.numTriggers : VIS_MAX_TRIGGERS;
    uint16_t sizes[TRIGGER_TYPE_COUNT + 1];
    memset(sizes, 0, sizeof(sizes));
    for (int32_t k = 0; k < count; k++) {
        int32_t type = TypeOfEntry((int32_t)block.triggers[k]);
        if (type >= 0) {
            sizes[type + 1]++;
        }
    }
    c->starts[0] = 0;
    for (int32_t type = 0; type < TRIGGER_TYPE_COUNT; type++) {
        c->starts[type + 1] = (uint16_t)(c->starts[type] + sizes[type + 1]);
    }
    uint16_t next[TRIGGER_TYPE_COUNT];
    memcpy(next, c->starts, sizeof(next));
    for (int32_t k = 0; k < count; k++) {
        int32_t type = TypeOfEntry((int32_t)block.triggers[k]);
        if (type >= 0) {
            c->triggers[next[type]++] = (uint16_t)block.triggers[k];
        }
    }
    c->generation = typeGeneration;
    c->listed = (int32_t)block.numTriggers;
    c->tableSize = numMapTriggers;
}

}  // namespace

void Map_ForgetTriggerTypes() {
    typeGeneration++;
    if (typeGeneration == 0) {
        typeGeneration = 1;
        for (ColumnTypes& c : columnTypes) {
            c.generation = 0;
        }
    }
}

const uint16_t* Map_ColumnTriggersOfType(int32_t column, int32_t type, int32_t* count) {
    *count = 0;
    if (column < 0 || column >= MAP_VIS_COLUMNS || type < 0 || type >= TRIGGER_TYPE_COUNT) {
        return nullptr;
    }
    ColumnTypes* c = &columnTypes[column];
    if (!Current(*c, mapVisBlocks[column])) {
        Group(c, mapVisBlocks[column]);
    }
    *count = c->starts[type + 1] - c->starts[type];
    return &c->triggers[c->starts[type]];
}

PLIXO_GAME_END
