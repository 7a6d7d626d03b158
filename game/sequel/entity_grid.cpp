// The entity grid: every entity of the table filed by its position, so
// that a traced shot tests the entities near its ray instead of the whole
// table.
#include <cmath>

#include "game/entity.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

SpatialGrid entityGrid;

namespace {

// 256 columns of 128 units span the widest level (128 visibility columns
// of 200) with room to spare.
const float kCellSize = 128.0f;
// Shapes reaching further from their point than this are kept apart.
const float kReach = 128.0f;
// Room for the small nudges that damage and blasts give an entity that
// is not the one being updated, and for rounding.
const float kSlack = 4.0f;

// Whether the grid holds the table, and how many entities it holds.
bool gridValid = false;
int32_t gridCount = 0;

// Filed from rows far enough below the level that nothing standing in it
// falls into the edge row.
float GridBottom() {
    return (float)mapBottom - 1024.0f;
}

}  // namespace

float G_EntityShotExtent(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    // A player's body widens up to twice while it slides.
    float w = fabsf(e.width) * (d.thinkKind == AI_USER ? 2.0f : 1.0f);
    float h = fabsf(e.height);
    float lift = fabsf(e.floatOffset);
    // The body box (its top one width higher when height and width
    // differ), the body segment of a line entity and the weak point.
    float top = (e.height == e.width ? h : w + h) + lift;
    float extent = top > w + lift ? top : w + lift;
    if (d.flags[DF_AI_LINE]) {
        float half = (h + 2.0f * w) * 0.5f;
        extent = half > extent ? half : extent;
    }
    if (d.weakPoint[2] >= 1) {
        float weak = fabsf((float)d.weakPoint[0]) + fabsf((float)d.weakPoint[1]) + (float)d.weakPoint[2] + lift;
        extent = weak > extent ? weak : extent;
    }
    return extent + kSlack;
}

void G_RebuildEntityGrid() {
    G_GridReset(&entityGrid, mapLeft - kReach, GridBottom(), kCellSize, kReach);
    int32_t count = G_ClampInt(numEntities, 0, ENTITY_MAX);
    for (int32_t i = 0; i < count; i++) {
        const Entity& e = entities[i];
        G_GridPlace(&entityGrid, i, e.x, e.y, G_EntityShotExtent(e));
    }
    gridCount = count;
    gridValid = true;
}

void G_InvalidateEntityGrid() {
    gridValid = false;
}

void G_UpdateEntityCell(int32_t index) {
    if (!gridValid || index < 0 || index >= numEntities || index > gridCount) {
        return;
    }
    const Entity& e = entities[index];
    G_GridPlace(&entityGrid, index, e.x, e.y, G_EntityShotExtent(e));
    // An entity appended to the table joins the grid.
    if (index == gridCount) {
        gridCount++;
    }
}

int32_t G_EntitiesNearSegment(float x1, float y1, float x2, float y2, int32_t* out) {
    // A table that grew or shrank without the grid being told is filed
    // again.
    if (!gridValid || gridCount != numEntities) {
        G_RebuildEntityGrid();
    }
    return G_GridAlongSegment(&entityGrid, x1, y1, x2, y2, out, ENTITY_MAX);
}

PLIXO_GAME_END
