// The entity grid: every entity of the table filed by its position, so
// that a traced shot tests the entities near its ray instead of the whole
// table. How far an entity's shape reaches from its point is each game's
// own (G_EntityShotExtent).
#include <cmath>

#include "game/entity.h"
#include "game/entity_grid.h"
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

// Whether the grid holds the table, and how many entities it holds.
bool gridValid = false;
int32_t gridCount = 0;

// Filed from rows far enough below the level that nothing standing in it
// falls into the edge row.
float GridBottom() {
    return (float)mapBottom - 1024.0f;
}

// Whether the segment from a to b passes through the square of half size
// reach around (x, y).
bool SegmentNear(Vec2 a, Vec2 b, float x, float y, float reach) {
    float t0 = 0.0f;
    float t1 = 1.0f;
    const float from[2] = {a.x, a.y};
    const float step[2] = {b.x - a.x, b.y - a.y};
    const float low[2] = {x - reach, y - reach};
    const float high[2] = {x + reach, y + reach};
    for (int32_t k = 0; k < 2; k++) {
        if (step[k] == 0.0f) {
            if (from[k] < low[k] || from[k] > high[k]) {
                return false;
            }
            continue;
        }
        float enter = (low[k] - from[k]) / step[k];
        float leave = (high[k] - from[k]) / step[k];
        if (enter > leave) {
            float swap = enter;
            enter = leave;
            leave = swap;
        }
        t0 = enter > t0 ? enter : t0;
        t1 = leave < t1 ? leave : t1;
    }
    return t0 <= t1;
}

}  // namespace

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

int32_t G_EntitiesNearShot(Vec2 from, Vec2 to, int32_t* out) {
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y)) {
        // A ray without finite ends is nowhere in particular: every entity.
        int32_t count = G_ClampInt(numEntities, 0, ENTITY_MAX);
        for (int32_t j = 0; j < count; j++) {
            out[j] = j;
        }
        return count;
    }
    int32_t count = G_EntitiesNearSegment(from.x, from.y, to.x, to.y, out);
    // Of what the grid files near the ray, those whose shape reaches it
    // where they stand now.
    int32_t kept = 0;
    for (int32_t k = 0; k < count; k++) {
        const Entity& t = entities[out[k]];
        if (SegmentNear(from, to, t.x, t.y, G_EntityShotExtent(t))) {
            out[kept++] = out[k];
        }
    }
    return kept;
}

PLIXO_GAME_END
