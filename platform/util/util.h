// Small shared helpers: clamps, the random integer, distances, time ramps,
// angle and vector operations over the rotation table.
#pragma once

#include "platform/sys/program.h"

#include <cmath>
#include <cstdint>

PLIXO_GAME_BEGIN

struct Entity;
struct Linedef;

struct Vec2 {
    float x;
    float y;
};

float G_ClampFloat(float value, float min, float max);
int32_t G_ClampInt(int32_t value, int32_t min, int32_t max);
// A wide integer kept within the i32 range: sums and products of numbers
// from files are taken in 64 bits and brought back through it.
int32_t G_SaturateInt(int64_t value);
// A float truncated toward zero and kept within the i32 range: NaN gives 0,
// a value beyond the range the range's nearest end. Numbers from files and
// the arithmetic on them convert through it.
int32_t G_FloatToInt(float value);
// A wide integer (a sum or product of numbers from files) kept within the
// i32 range.
int32_t G_ClampInt32(int64_t value);
// A value 0..n (n included); 0 for n = 0.
int32_t G_RandomInt(int32_t n);
float G_FlipFloat(float value, bool flag);
int32_t G_FlipInt(int32_t value, bool flag);
float G_AbsDiff(float a, float b);
// A step along x from before to *x that goes deeper into the span of
// half-width half around centre ends at the span's side, or where it
// started when it started inside; returns whether it was stopped. A step
// that leads out, or stays outside, is free.
bool G_StopAtSpanSide(float before, float* x, float centre, float half);
float G_Distance(float x1, float y1, float x2, float y2);
// Distance to the segment when the foot of the perpendicular lies on it,
// else 10000 (also for a segment of zero length).
float G_DistanceToSegment(float x, float y, float x1, float y1, float x2, float y2);
// 0 inside the box, else the least distance to a corner or, within the
// box's span, to a side.
float G_DistanceToBox(float x, float y, float left, float bottom, float right, float top);
// The minimum when the value is below it, else the smallest power of two at
// or above the value.
int32_t G_NextPowerOfTwo(int32_t value, int32_t minimum);
// Stores three colour components, each clamped to 0..1.
void G_SetColor(float* colour, float r, float g, float b);

// Whether a point lies in the view window of a camera: always while a
// sequence plays; within 667 x 567 units of camera 1, or of camera 2 while
// a split-screen view is set up or drawn.
bool G_InViewWindow(float x, float y);
// The same windows taken once, for a loop that tests many points while the
// cameras stand still.
struct ViewWindows {
    bool everywhere;
    int32_t count;
    float cameras[2][2];
};
void G_TakeViewWindows(ViewWindows* windows);
// How far from its camera a view window reaches.
#define G_VIEW_REACH_X 667.0f
#define G_VIEW_REACH_Y 567.0f
inline bool G_InViewWindows(const ViewWindows& windows, float x, float y) {
    if (windows.everywhere) {
        return true;
    }
    for (int32_t k = 0; k < windows.count; k++) {
        if (fabsf(x - windows.cameras[k][0]) < G_VIEW_REACH_X && fabsf(y - windows.cameras[k][1]) < G_VIEW_REACH_Y) {
            return true;
        }
    }
    return false;
}
// The parts of the x range from..to that the view windows can show, each
// window's widened by margin on each side (for what an effect may carry
// into view): for work spread along a range whose size a level sets, which
// must not grow with it. Up to two spans (one per window, overlapping ones
// joined) go into spans as (from, to) in increasing x; returns how many.
// While a sequence plays every point counts as seen; the range is then cut
// to G_SEQUENCE_REACH_X around camera 1, far more than a scene spans.
#define G_SEQUENCE_REACH_X 8192.0f
int32_t G_VisibleSpansX(const ViewWindows& windows, float from, float to, float margin, float spans[2][2]);
// The steps k (0 <= k < count) of a row of points start + k * step (step
// not 0, either sign) whose points lie within from..to: the first and the
// last in *first and *last, false when there are none. For rows of tiles
// or cells as long as a level makes them, walked only where they are seen.
bool G_StepsWithin(double start, double step, int64_t count, double from, double to, int64_t* first,
                   int64_t* last);
// How many of 0, step, 2 step, ... lie below limit; 0 for a limit of 0 or
// less.
int64_t G_StepCount(int64_t limit, int64_t step);
// A grid of points over a box: column c at x0 + c * stepX (c below
// columns), row r at y0 + r * stepY (r below rows); a negative step runs
// leftward or downward.
struct CellGrid {
    double x0, stepX;
    int64_t columns;
    double y0, stepY;
    int64_t rows;
    bool rowsOuter;  // walked row by row, else column by column
};
// One point of a walk: its column, its row and its number in the walk of
// the whole grid.
struct GridCell {
    int64_t column, row, number;
};
// Walks a grid's points in its order: every point of a grid of at most
// budget points; of a larger one only those the view windows can show
// (each widened by margin), thinned evenly to at most budget. A box of any
// size then costs what a screenful does. Returns how many it walked.
int64_t G_WalkGridCells(const CellGrid& grid, int64_t budget, double margin,
                        void (*cell)(const GridCell& cell, void* context), void* context);
template <typename Fn>
int64_t G_WalkGridCells(const CellGrid& grid, int64_t budget, double margin, Fn& fn) {
    return G_WalkGridCells(grid, budget, margin, [](const GridCell& cell, void* context) { (*(Fn*)context)(cell); },
                           &fn);
}

// Work pools: what a level's sizes ask for is bounded per frame across all
// the objects of a kind, not per object, so that a level of hundreds of the
// largest objects still costs what one does. The drawing pools are filled
// when the world's frame starts to draw, the tick's pools when the game
// tick starts, all of them when a level is cleared, and each again when
// the frame clock (sysRealClock) has moved on since it last gave out work
// (the editor and the sequences draw the world too).
enum WorkPool {
    WORK_DISPLAY_CELLS,     // the tiles of wall displays drawn in a frame
    WORK_TEXTURE_ENTITIES,  // the entities textures repeat, drawn in a frame
    WORK_BREAK_CELLS,       // the points breaks throw their debris from, in a tick
    // What the world throws in a tick, whatever throws it (breaks,
    // blasts, spawners, deaths): a particle, blast, beam or ripple is one
    // piece, a world sound started TICK_SOUND_COST, a break point
    // BREAK_POINT_COST with the debris it throws. The break points are
    // this pool counted in points.
    WORK_TICK_EFFECTS,
    NUM_WORK_POOLS,
};
#define DISPLAY_CELL_BUDGET 1024
#define TEXTURE_ENTITY_BUDGET 1024
#define TICK_EFFECT_BUDGET 16384
#define BREAK_POINT_COST 16
#define TICK_SOUND_COST 16
#define BREAK_CELL_BUDGET (TICK_EFFECT_BUDGET / BREAK_POINT_COST)
// A pool's whole size, one of the budgets above.
int64_t G_WorkPoolSize(int32_t pool);
void G_RefillWorkPool(int32_t pool);
// Fills the pools of the world's drawing (display cells, texture entities),
// or every pool.
void G_RefillDrawPools();
void G_RefillWorkPools();
// Fills the pool of the game tick: what the world throws, break points
// included.
void G_RefillTickPools();
// Takes pieces of work from a pool (in its own count: points of the break
// points' pool): false, taking nothing, when it has not that much left.
bool G_TakeWork(int32_t pool, int64_t pieces);
// Between a cover and its end, what the world throws takes nothing from
// the tick's pool: the debris of a break point, paid with the point.
void G_CoverTickWork(bool cover);
int64_t G_WorkPoolLeft(int32_t pool);
// Walks a grid (G_WalkGridCells) within what the pool has left, and takes
// what it walked from it. A grid no view window shows (widened by margin)
// may take only what the pool holds beyond half its size: whatever a level
// puts out of sight first, the half is kept for what the views show.
int64_t G_WalkPooledCells(int32_t pool, const CellGrid& grid, double margin,
                          void (*cell)(const GridCell& cell, void* context), void* context);
template <typename Fn>
int64_t G_WalkPooledCells(int32_t pool, const CellGrid& grid, double margin, Fn& fn) {
    return G_WalkPooledCells(pool, grid, margin, [](const GridCell& cell, void* context) { (*(Fn*)context)(cell); },
                             &fn);
}

// Time ramps over unsigned millisecond stamps. A stamp of 500 ms or less
// (10 while a sequence plays) is unset. FadeIn rises to 1 over the last
// length milliseconds before t + delay; FadeOut falls to 0 over the last
// length milliseconds before t - delay.
float G_TimeFadeIn(uint32_t t, uint32_t now, uint32_t delay, int32_t length);
float G_TimeFadeOut(uint32_t t, uint32_t now, uint32_t delay, int32_t length);
// Whether a time stamp counts as unset for the ramps.
bool G_TimeUnset(uint32_t t);
// Whether stamp t lies after now on the wrapping millisecond clock.
bool G_TimeAhead(uint32_t t, uint32_t now);
// Milliseconds from now until t, negative once t has passed.
float G_TimeLeft(uint32_t t, uint32_t now);

// The rotation-table entry of an angle in degrees (any value).
int32_t G_AngleIndex(float angle);
// Moves a point forward along an angle and sideways across it.
void G_MoveByAngle(Vec2* point, float angle, float forward, float side, bool mirrored);

// Entity reference: an index of the entity table, or -2 for player 1.
bool G_IsEntityRef(int32_t index);
// The target of a stored trigger link number: -1 for 0, n - 1 for n above 0,
// and the one's complement for a negative (inverted) link.
int32_t G_TriggerLinkTarget(int32_t link);

// ---------------------------------------------------------------------------
// Spatial grid
// ---------------------------------------------------------------------------

const int32_t GRID_COLUMNS = 256;
const int32_t GRID_ROWS = 64;
const int32_t GRID_MAX_ITEMS = 8192;

// Items (indices of a table) filed by a point into square cells. An item
// whose shape reaches further from its point than the grid's reach, or
// that stands at no finite point, is kept apart and offered to every
// query. Points beyond the grid's edges fall into its edge cells.
struct SpatialGrid {
    float originX;
    float originY;
    float cellSize;
    float reach;
    int32_t head[GRID_COLUMNS * GRID_ROWS];  // first item of each cell, -1 none
    int32_t apart;                           // first item kept apart, -1 none
    int32_t next[GRID_MAX_ITEMS];
    int32_t prev[GRID_MAX_ITEMS];
    int32_t cell[GRID_MAX_ITEMS];  // -1 not filed, -2 kept apart
};

// Empties the grid; cell (0, 0) starts at the origin.
void G_GridReset(SpatialGrid* grid, float originX, float originY, float cellSize, float reach);
// Files an item by its point and how far its shape reaches from it (moving
// it when it was filed before).
void G_GridPlace(SpatialGrid* grid, int32_t item, float x, float y, float extent);
void G_GridRemove(SpatialGrid* grid, int32_t item);
// The items whose shape may touch the segment, in ascending order, as many
// as the room takes (GRID_MAX_ITEMS takes all). Returns their count.
int32_t G_GridAlongSegment(const SpatialGrid* grid, float x1, float y1, float x2, float y2, int32_t* out,
                           int32_t room);

// ---------------------------------------------------------------------------
// Entity predicates
// ---------------------------------------------------------------------------

// With the flag: 180 - angle for an entity without a weapon, else -angle.
float G_MirrorAngle(const Entity& e, float angle, bool flag);
// The angle at which e is drawn and its attachments and muzzles sit;
// controller is the entity whose pose drives it (often e itself).
float G_EntityAngle(const Entity& e, const Entity& controller, bool ignore);
// Whether a (typically a shot) touches b's body or, when asked, its weak
// point; a weak-point hit is left in gameWeakPointHit.
bool G_EntitiesTouch(const Entity& a, const Entity& b, bool ignoreShape, bool weakPoint);
// The entity's height; with the width added once (round bodies) or twice.
float G_EntitySpan(const Entity& e, bool withWidth);
// y of the entity's top.
float G_EntityTop(const Entity& e);
// The body segment of an entity standing at (x, y): along its aim for
// AI_LINE bodies, else vertical.
void G_EntitySegment(const Entity& e, float x, float y, float length, Linedef* out, bool withWidth);
// Its hold timers have passed, it is not an invisible hidden one, and a
// player has health left.
bool G_EntityCanAct(const Entity& e);
// The activity condition of e's AI_ACTIVE_MODIFIER, looked at on other.
bool G_EntityCondition(const Entity& e, const Entity& other);

PLIXO_GAME_END
