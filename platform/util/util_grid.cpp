// The spatial grid: items filed by a point into square cells, so that a
// question about what lies near a segment walks a few cells instead of a
// whole table.
#include <cmath>
#include <cstring>

#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

// Cell of an item kept apart (offered to every query) and of one not filed.
const int32_t kApart = -2;
const int32_t kNotFiled = -1;

bool ValidItem(int32_t item) {
    return item >= 0 && item < GRID_MAX_ITEMS;
}

// Column or row of a coordinate; beyond the grid, the edge one.
int32_t Band(float value, float origin, float cellSize, int32_t count) {
    float band = floorf((value - origin) / cellSize);
    if (!(band >= 0.0f)) {
        return 0;
    }
    return band >= (float)(count - 1) ? count - 1 : (int32_t)band;
}

int32_t* ListHead(SpatialGrid* grid, int32_t cell) {
    return cell == kApart ? &grid->apart : &grid->head[cell];
}

void Unlink(SpatialGrid* grid, int32_t item) {
    int32_t cell = grid->cell[item];
    if (cell == kNotFiled) {
        return;
    }
    int32_t before = grid->prev[item];
    int32_t after = grid->next[item];
    if (before >= 0) {
        grid->next[before] = after;
    } else {
        *ListHead(grid, cell) = after;
    }
    if (after >= 0) {
        grid->prev[after] = before;
    }
    grid->cell[item] = kNotFiled;
}

void Link(SpatialGrid* grid, int32_t item, int32_t cell) {
    int32_t* head = ListHead(grid, cell);
    grid->prev[item] = -1;
    grid->next[item] = *head;
    if (*head >= 0) {
        grid->prev[*head] = item;
    }
    *head = item;
    grid->cell[item] = cell;
}

// Marks the items of one list in a bit set of the items.
void MarkList(const SpatialGrid* grid, int32_t first, uint64_t* marks, int32_t* low, int32_t* high) {
    for (int32_t item = first; item >= 0; item = grid->next[item]) {
        marks[item >> 6] |= (uint64_t)1 << (item & 63);
        *low = item < *low ? item : *low;
        *high = item > *high ? item : *high;
    }
}

}  // namespace

void G_GridReset(SpatialGrid* grid, float originX, float originY, float cellSize, float reach) {
    grid->originX = std::isfinite(originX) ? originX : 0.0f;
    grid->originY = std::isfinite(originY) ? originY : 0.0f;
    grid->cellSize = cellSize > 1.0f ? cellSize : 1.0f;
    grid->reach = reach > 0.0f ? reach : 0.0f;
    grid->apart = -1;
    memset(grid->head, 0xff, sizeof(grid->head));
    memset(grid->cell, 0xff, sizeof(grid->cell));
}

void G_GridPlace(SpatialGrid* grid, int32_t item, float x, float y, float extent) {
    if (!ValidItem(item)) {
        return;
    }
    int32_t cell = kApart;
    // What reaches beyond the cells' margin, or stands nowhere, is offered
    // to every query.
    if (std::isfinite(x) && std::isfinite(y) && extent <= grid->reach) {
        int32_t column = Band(x, grid->originX, grid->cellSize, GRID_COLUMNS);
        int32_t row = Band(y, grid->originY, grid->cellSize, GRID_ROWS);
        cell = row * GRID_COLUMNS + column;
    }
    if (grid->cell[item] == cell) {
        return;
    }
    Unlink(grid, item);
    Link(grid, item, cell);
}

void G_GridRemove(SpatialGrid* grid, int32_t item) {
    if (ValidItem(item)) {
        Unlink(grid, item);
    }
}

int32_t G_GridAlongSegment(const SpatialGrid* grid, float x1, float y1, float x2, float y2, int32_t* out,
                           int32_t room) {
    // The items found are marked in a bit set and read back in order.
    uint64_t marks[GRID_MAX_ITEMS / 64] = {};
    int32_t low = GRID_MAX_ITEMS;
    int32_t high = -1;
    MarkList(grid, grid->apart, marks, &low, &high);
    if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)) {
        // A unit more than the reach covers the rounding of the cell bands.
        float reach = grid->reach + 1.0f;
        float size = grid->cellSize;
        float left = x1 < x2 ? x1 : x2;
        float right = x1 < x2 ? x2 : x1;
        float slope = x1 != x2 ? (y2 - y1) / (x2 - x1) : 0.0f;
        int32_t first = Band(left - reach, grid->originX, size, GRID_COLUMNS);
        int32_t last = Band(right + reach, grid->originX, size, GRID_COLUMNS);
        for (int32_t column = first; column <= last; column++) {
            // The part of the segment within reach of the column; the edge
            // columns hold everything beyond them.
            float from = left;
            float to = right;
            if (column > 0) {
                from = fmaxf(left, grid->originX + (float)column * size - reach);
            }
            if (column < GRID_COLUMNS - 1) {
                to = fminf(right, grid->originX + (float)(column + 1) * size + reach);
            }
            if (from > to) {
                continue;
            }
            float ya = x1 != x2 ? y1 + (from - x1) * slope : fminf(y1, y2);
            float yb = x1 != x2 ? y1 + (to - x1) * slope : fmaxf(y1, y2);
            int32_t bottom = Band(fminf(ya, yb) - reach, grid->originY, size, GRID_ROWS);
            int32_t top = Band(fmaxf(ya, yb) + reach, grid->originY, size, GRID_ROWS);
            for (int32_t row = bottom; row <= top; row++) {
                MarkList(grid, grid->head[row * GRID_COLUMNS + column], marks, &low, &high);
            }
        }
    }
    int32_t count = 0;
    for (int32_t word = low >> 6; word <= (high >> 6) && high >= 0; word++) {
        for (uint64_t bits = marks[word]; bits != 0 && count < room; bits &= bits - 1) {
            out[count++] = (word << 6) + __builtin_ctzll(bits);
        }
    }
    return count;
}

PLIXO_GAME_END
